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
  const char* unidad;  // after the value, with its blank; empty for Km
  double LecturasTramo::*valor;
};

constexpr Caja ViscCinem{"la viscosidad cinemática", " m²/s", &LecturasTramo::ViscCinem};
constexpr Caja CoefRugos{"el coeficiente de rugosidad", " m", &LecturasTramo::CoefRugos};
constexpr Caja CoefPerdMenores{"el coeficiente de pérdidas menores", "",
                               &LecturasTramo::CoefPerdMenores};
constexpr Caja Long{"la longitud", " m", &LecturasTramo::Long};
constexpr Caja Caudal{"el caudal", " l/s", &LecturasTramo::Caudal};
constexpr Caja DiamComerc{"el diámetro", " mm", &LecturasTramo::DiamComerc};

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
std::string Revise(PasoCalculo paso, const LecturasTramo* leidas, std::string_view marcaDecimal) {
  const std::vector<Caja> cajas = CajasQueLee(paso);
  std::string texto = "Revise ";
  for (std::size_t i = 0; i < cajas.size(); ++i) {
    if (i > 0)
      texto += i + 1 == cajas.size() ? " y " : ", ";
    texto += cajas[i].nombre;
    if (leidas != nullptr) {
      texto += " (";
      texto += MostrarNumero(leidas->*cajas[i].valor, marcaDecimal);
      texto += cajas[i].unidad;
      texto += ")";
    }
  }
  return texto;
}

}  // namespace

TextoInforme RedactarInformeFallo(const FalloAritmetico& fallo, std::string_view marcaDecimal) {
  std::string mensaje = "No se pudo calcular el tramo: ";
  mensaje += DescribirFallo(fallo.Tipo());
  const PasoCalculo paso = fallo.Paso();
  if (paso == PasoCalculo::Ninguno)
    return {"Error de cálculo", mensaje};

  if (fallo.Tipo() == TipoFallo::NoConverge) {
    // The kind already names the step; what the user can act on is why.
    mensaje +=
        ". El flujo está probablemente muy lejos del régimen turbulento para el que sirve "
        "el método de cálculo. ";
  } else {
    mensaje += " al calcular ";
    mensaje += QueSeCalculaba(paso);
    mensaje += ". ";
  }
  const auto* conLecturas = dynamic_cast<const FalloTramo*>(&fallo);
  mensaje += Revise(paso, conLecturas != nullptr ? &conLecturas->Leidas() : nullptr, marcaDecimal);
  return {"Error de cálculo", mensaje};
}

}  // namespace tramo
