#include "orden/InformeFallo.h"

#include <vector>

#include "orden/TextoNumero.h"

namespace tramo {

namespace {

// The quantity the step gives, named as the report names it: "la velocidad".
std::string_view QueSeCalculaba(PasoCalculo paso) {
  switch (paso) {
    case PasoCalculo::AreaTubo:
      return DescripcionDe(Magnitud::AreaTubo).Sustantivo;
    case PasoCalculo::Veloc:
      return DescripcionDe(Magnitud::Veloc).Sustantivo;
    case PasoCalculo::PerdFricc:
      return DescripcionDe(Magnitud::PerdFricc).Sustantivo;
    case PasoCalculo::PerdMenores:
      return DescripcionDe(Magnitud::PerdMenores).Sustantivo;
    case PasoCalculo::PerdTotal:
      return DescripcionDe(Magnitud::PerdTotal).Sustantivo;
    case PasoCalculo::Ninguno:
      break;
  }
  return {};
}

// The data each step reads, directly or through the quantities before it, in CALCULAR's order.
std::vector<Magnitud> DatosQueLee(PasoCalculo paso) {
  using enum Magnitud;
  switch (paso) {
    case PasoCalculo::AreaTubo:
      return {DiamComerc};
    case PasoCalculo::Veloc:
      return {Caudal, DiamComerc};
    case PasoCalculo::PerdFricc:
      return {ViscCinem, CoefRugos, Long, Caudal, DiamComerc};
    case PasoCalculo::PerdMenores:
      return {CoefPerdMenores, Caudal, DiamComerc};
    case PasoCalculo::PerdTotal:
      return {ViscCinem, CoefRugos, CoefPerdMenores, Long, Caudal, DiamComerc};
    case PasoCalculo::Ninguno:
      break;
  }
  return {};
}

// "Revise el caudal (1 l/s) y el diámetro (0 mm)"; without the values read, the names alone.
std::string Revise(PasoCalculo paso, const LecturasTramo* leidas, std::string_view marcaDecimal,
                   bool hablado) {
  const std::vector<Magnitud> datos = DatosQueLee(paso);
  std::string texto = "Revise ";
  for (std::size_t i = 0; i < datos.size(); ++i) {
    if (i > 0)
      texto += i + 1 == datos.size() ? " y " : ", ";
    const DescripcionMagnitud& dato = DescripcionDe(datos[i]);
    texto += dato.Sustantivo;
    if (leidas != nullptr) {
      texto += " (";
      texto += MostrarNumero((*leidas)[datos[i]], marcaDecimal);
      // Km has no unit, and no blank after its value.
      const Unidad& unidad = dato.UnidadMagnitud;
      if (const std::string_view u = hablado ? unidad.Palabras : unidad.Simbolo; !u.empty()) {
        texto += ' ';
        texto += u;
      }
      texto += ")";
    }
  }
  return texto;
}

}  // namespace

TextoInforme RedactarInformeFallo(const FalloAritmetico& fallo, std::string_view marcaDecimal) {
  TextoInforme informe{"Error de cálculo", "No se pudo calcular el tramo: ", ""};
  std::string& mensaje = informe.Mensaje;
  mensaje += DescribirFallo(fallo.Tipo());
  const PasoCalculo paso = fallo.Paso();
  if (paso != PasoCalculo::Ninguno) {
    if (fallo.Tipo() == TipoFallo::NoConverge) {
      // The kind already names the step; what the user can act on is why.
      mensaje +=
          ". El flujo está probablemente muy lejos del régimen turbulento para el que "
          "sirve el método de cálculo. ";
    } else {
      mensaje += " al calcular ";
      mensaje += QueSeCalculaba(paso);
      mensaje += ". ";
    }
  }
  informe.MensajeHablado = mensaje;
  if (paso != PasoCalculo::Ninguno) {
    const auto* conLecturas = dynamic_cast<const FalloTramo*>(&fallo);
    const LecturasTramo* leidas = conLecturas != nullptr ? &conLecturas->Leidas() : nullptr;
    mensaje += Revise(paso, leidas, marcaDecimal, false);
    informe.MensajeHablado += Revise(paso, leidas, marcaDecimal, true);
  }
  return informe;
}

}  // namespace tramo
