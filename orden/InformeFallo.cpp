#include "orden/InformeFallo.h"

#include <vector>

#include "orden/DescripcionCajas.h"
#include "orden/TextoNumero.h"

namespace tramo {

namespace {

// The box whose result the step writes, named as the report names it: "la velocidad".
std::string_view QueSeCalculaba(PasoCalculo paso) {
  const Parte parte = [paso] {
    switch (paso) {
      case PasoCalculo::AreaTubo:
        return Parte::TXT_AreaTubo;
      case PasoCalculo::Veloc:
        return Parte::TXT_Veloc;
      case PasoCalculo::PerdFricc:
        return Parte::TXT_PerdFricc;
      case PasoCalculo::PerdMenores:
        return Parte::TXT_PerdMenores;
      case PasoCalculo::PerdTotal:
        return Parte::TXT_PerdTotal;
      case PasoCalculo::Ninguno:
        break;
    }
    return Parte::Ninguna;
  }();
  const DescripcionCaja* caja = DescripcionDe(parte);
  return caja != nullptr ? caja->Sustantivo : std::string_view();
}

// A data box as the report names it, with its unit, and the value read from it.
struct Caja {
  const DescripcionCaja& descripcion;
  double LecturasTramo::*valor;
};

constexpr Caja Dato(Parte parte, double LecturasTramo::*valor) {
  return {*DescripcionDe(parte), valor};
}

constexpr Caja ViscCinem = Dato(Parte::txtViscCinem, &LecturasTramo::ViscCinem);
constexpr Caja CoefRugos = Dato(Parte::txtCoefRugos, &LecturasTramo::CoefRugos);
constexpr Caja CoefPerdMenores = Dato(Parte::txtPerdMenores, &LecturasTramo::CoefPerdMenores);
constexpr Caja Long = Dato(Parte::txtLong, &LecturasTramo::Long);
constexpr Caja Caudal = Dato(Parte::txtCaudal, &LecturasTramo::Caudal);
constexpr Caja DiamComerc = Dato(Parte::txtDiamComerc, &LecturasTramo::DiamComerc);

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
    const DescripcionCaja& caja = cajas[i].descripcion;
    texto += caja.Sustantivo;
    if (leidas != nullptr) {
      texto += " (";
      texto += MostrarNumero(leidas->*cajas[i].valor, marcaDecimal);
      // Km has no unit, and no blank after its value.
      const std::string_view unidad = hablado ? caja.UnidadCaja.Palabras : caja.UnidadCaja.Simbolo;
      if (!unidad.empty()) {
        texto += ' ';
        texto += unidad;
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
