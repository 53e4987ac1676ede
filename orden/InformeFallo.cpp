#include "orden/InformeFallo.h"

#include <vector>

#include "orden/TextoNumero.h"

namespace tramo {

namespace {

const char* QueSeCalculaba(PasoCalculo paso) {
  switch (paso) {
    case PasoCalculo::AreaTubo:
      return "el área";
    case PasoCalculo::Veloc:
      return "la velocidad";
    case PasoCalculo::PerdFricc:
      return "la pérdida por fricción";
    case PasoCalculo::PerdMenores:
      return "la pérdida por accesorios";
    case PasoCalculo::PerdTotal:
      return "la pérdida total";
    case PasoCalculo::Ninguno:
      break;
  }
  return "";
}

// A data box as the report names it, and the value read from it.
struct Caja {
  const char* nombre;
  const char* unidad;         // after the value, with its blank; empty for Km
  const char* unidadHablada;  // the same in words: a screen reader speaks no symbol
  double LecturasTramo::*valor;
};

constexpr Caja ViscCinem{"la viscosidad cinemática", " m²/s", " metros cuadrados por segundo",
                         &LecturasTramo::ViscCinem};
constexpr Caja CoefRugos{"el coeficiente de rugosidad", " m", " metros", &LecturasTramo::CoefRugos};
constexpr Caja CoefPerdMenores{"el coeficiente de pérdidas menores", "", "",
                               &LecturasTramo::CoefPerdMenores};
constexpr Caja Long{"la longitud", " m", " metros", &LecturasTramo::Long};
constexpr Caja Caudal{"el caudal", " l/s", " litros por segundo", &LecturasTramo::Caudal};
constexpr Caja DiamComerc{"el diámetro", " mm", " milímetros", &LecturasTramo::DiamComerc};

// The boxes each step reads, directly or through the quantities before it, in the window's order.
std::vector<Caja> CajasQueLee(PasoCalculo paso) {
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
  const std::vector<Caja> cajas = CajasQueLee(paso);
  std::string texto = "Revise ";
  for (std::size_t i = 0; i < cajas.size(); ++i) {
    if (i > 0)
      texto += i + 1 == cajas.size() ? " y " : ", ";
    texto += cajas[i].nombre;
    if (leidas != nullptr) {
      texto += " (";
      texto += MostrarNumero(leidas->*cajas[i].valor, marcaDecimal);
      texto += hablado ? cajas[i].unidadHablada : cajas[i].unidad;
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
