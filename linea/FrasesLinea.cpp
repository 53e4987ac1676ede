#include "linea/FrasesLinea.h"

#include <cmath>
#include <vector>

#include "orden/AvisoLectura.h"
#include "orden/CalculoTramo.h"
#include "orden/InformeFallo.h"
#include "orden/TextoNumero.h"

namespace tramo {

Redactor& Redactor::operator<<(std::string_view texto) {
  frase_.Texto += texto;
  frase_.Hablado += texto;
  return *this;
}

Redactor& Redactor::Cantidad(double valor, NombreUnidad unidad) {
  const std::string cifra = MostrarNumero(valor, marca_);
  frase_.Texto += cifra + " " + std::string(unidad.Simbolo);
  frase_.Hablado += cifra + " " + std::string(unidad.Palabras);
  return *this;
}

std::string NombrePunto(std::size_t numero) {
  return numero == 0 ? "Origen" : "Punto " + std::to_string(numero);
}

double EnCentesimas(double valor) {
  try {
    return RedondearCentesimas(valor);
  } catch (const FalloAritmetico&) {
    return valor;
  }
}

std::string Cifra(double valor, std::string_view marcaDecimal) {
  try {
    return MostrarResultado(valor, marcaDecimal);
  } catch (const FalloAritmetico&) {
    return MostrarNumero(valor, marcaDecimal);
  }
}

Frase FrasePresion(TipoAviso tipo, std::string_view punto, double presion, double limite,
                   UnidadPresion unidad, std::string_view marcaDecimal) {
  const NombreUnidad nombre = NombreDe(unidad);
  Redactor r(marcaDecimal);
  if (tipo == TipoAviso::PresionMinimaFinal)
    r << "Final de la línea (" << punto << ")";
  else
    r << punto;
  r << ": presión ";
  r.Cantidad(presion, nombre);
  switch (tipo) {
    case TipoAviso::BajoAtmosfera:
      r << ", por debajo de la atmosférica: ahí la tubería no va llena y el cálculo deja de "
           "valer";
      return r.Terminar();
    case TipoAviso::PresionMaxima:
      r << ", por encima de la máxima de ";
      break;
    case TipoAviso::PresionMinimaFinal:
      r << ", por debajo de la mínima en el final de ";
      break;
    default:
      r << ", por debajo de la mínima de ";
      break;
  }
  r.Cantidad(limite, nombre);
  return r.Terminar();
}

Frase FraseVelocidad(TipoAviso tipo, std::string_view tramo, double veloc, double limite,
                     std::string_view marcaDecimal) {
  Redactor r(marcaDecimal);
  r << tramo << ": velocidad ";
  r.Cantidad(veloc, MetrosPorSegundo);
  r << (tipo == TipoAviso::VelocMaxima ? ", por encima de la máxima de "
                                       : ", por debajo de la mínima de ");
  r.Cantidad(limite, MetrosPorSegundo);
  return r.Terminar();
}

Frase FraseClase(std::string_view tramo, double clase, double estatica,
                 std::string_view marcaDecimal) {
  Redactor r(marcaDecimal);
  r << tramo << ": la clase ";
  r.Cantidad(clase, Megapascales);
  r << " no resiste la presión estática de ";
  r.Cantidad(EnCentesimas(MetrosAguaAKilopascales(estatica)), Kilopascales);
  r << " (";
  r.Cantidad(EnCentesimas(estatica), MetrosAgua);
  r << ") que soporta";
  return r.Terminar();
}

namespace {

// "12,34 m c.a. (121,02 kPa)", "121,02 kPa (12,34 m c.a.)".
void PresionConOtraUnidad(Redactor& r, double metrosAgua, UnidadPresion unidad) {
  r.Cantidad(EnCentesimas(EnUnidad(metrosAgua, unidad)), NombreDe(unidad));
  r << " (";
  if (unidad == UnidadPresion::MetrosAgua)
    r.Cantidad(EnCentesimas(MetrosAguaAKilopascales(metrosAgua)), Kilopascales);
  else
    r.Cantidad(EnCentesimas(metrosAgua), MetrosAgua);
  r << ")";
}

}  // namespace

Frase FrasePresionFinal(std::optional<double> presion, UnidadPresion unidad,
                        std::string_view marcaDecimal) {
  Redactor r(marcaDecimal);
  r << "Presión en el final: ";
  if (presion.has_value())
    PresionConOtraUnidad(r, *presion, unidad);
  else
    r << "sin calcular";
  return r.Terminar();
}

Frase FrasePresionMasBaja(std::optional<double> presion, std::size_t punto, UnidadPresion unidad,
                          std::string_view marcaDecimal) {
  Redactor r(marcaDecimal);
  r << "Presión más baja: ";
  if (!presion.has_value()) {
    r << "sin calcular";
    return r.Terminar();
  }
  PresionConOtraUnidad(r, *presion, unidad);
  r << ", en el punto " << std::to_string(punto);
  return r.Terminar();
}

namespace {

// The boxes of the line that each step of CALCULAR reads, directly or through the quantities
// before it; the section's flow is the end flow and the draw-offs.
std::vector<CajaLinea> CajasQueLee(PasoCalculo paso) {
  using enum CajaLinea;
  switch (paso) {
    case PasoCalculo::AreaTubo:
      return {DiamComerc};
    case PasoCalculo::Veloc:
      return {CaudalFinal, Extraccion, DiamComerc};
    case PasoCalculo::PerdFricc:
      return {ViscCinem, CoefRugos, Long, CaudalFinal, Extraccion, DiamComerc};
    case PasoCalculo::PerdMenores:
      return {PerdMenores, CaudalFinal, Extraccion, DiamComerc};
    case PasoCalculo::PerdTotal:
      return {ViscCinem, CoefRugos, PerdMenores, Long, CaudalFinal, Extraccion, DiamComerc};
    case PasoCalculo::Ninguno:
      break;
  }
  return {};
}

}  // namespace

FalloTramoLinea DescribirFalloTramo(std::string_view tramo, const TextosTramo& textos,
                                    const FalloTramo& fallo, std::string_view marcaDecimal) {
  FalloTramoLinea descrito{fallo.Tipo(), fallo.Paso(), CajasQueLee(fallo.Paso()), {}};
  const TextoInforme informe = RedactarInformeFallo(fallo, marcaDecimal);
  const std::string lugar = std::string(tramo) + ": ";
  descrito.Informe = {lugar + informe.Mensaje, lugar + informe.MensajeHablado};

  // A text not read whole is most often the fault itself: a letter in a length reads as 0.
  for (const Magnitud dato : DatosCalcular) {
    // The water is the line's box; the flow is no box's, but the draw-offs summed.
    const CampoTramo* campo = CampoDe(dato);
    if (campo == nullptr && dato != Magnitud::ViscCinem)
      continue;
    const CajaLinea caja = campo != nullptr ? campo->Caja : CajaLinea::ViscCinem;
    bool leeLaCaja = false;
    for (CajaLinea leida : descrito.Cajas)
      leeLaCaja = leeLaCaja || leida == caja;
    const std::string aviso = AvisoLectura(textos[dato], marcaDecimal);
    if (!leeLaCaja || aviso.empty())
      continue;
    const std::string nota =
        ". En " + std::string(DescripcionDe(dato).Sustantivo) + ", s" + aviso.substr(1);
    descrito.Informe.Texto += nota;
    descrito.Informe.Hablado += nota;
  }
  return descrito;
}

}  // namespace tramo
