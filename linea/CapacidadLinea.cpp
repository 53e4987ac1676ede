#include <cmath>
#include <cstdint>

#include "linea/CalculoLinea.h"
#include "linea/FrasesLinea.h"
#include "linea/LineaLeida.h"
#include "orden/TextoNumero.h"

// The flow the line can carry. The limits split in two by how the end flow acts on them:
// - a larger flow loses more head in every section it crosses (hf and hm grow with V), so the
//   pressures fall and the velocities rise: the least pressures, the atmosphere and the highest
//   velocity hold up to some flow and break beyond it;
// - the highest pressure and the least velocity only ease with more flow, and the class against
//   the static pressure does not depend on it.
// So the largest flow that meets them all is the edge of the first kind, found by bisection on
// whole hundredths, if the second kind holds there; if it does not, no flow meets them all.
// Bisection keeps "meets at the lower bound, breaks at the upper" at every step, so the answer
// is checkable as stated even where a negative Km or draw-off makes the head not fall with the
// flow: it is then an edge, not necessarily the largest one.

namespace tramo {

namespace {

// 10^7 l/s: ten thousand cubic metres a second, beyond any pipe this is for.
constexpr std::int64_t CentesimasMaximas = 1'000'000'000;
// Where nothing is typed at the end, the search starts from 1 l/s.
constexpr std::int64_t CentesimasIniciales = 100;

std::int64_t CentesimasTipeadas(const LineaLeida& linea) {
  const double caudal = LeerNumero(linea.CaudalFinal, linea.Marca);
  const double centesimas = std::floor(caudal * 100 + 0.5);
  if (!(centesimas >= 1))
    return CentesimasIniciales;
  if (centesimas >= static_cast<double>(CentesimasMaximas))
    return CentesimasMaximas;
  return static_cast<std::int64_t>(centesimas);
}

Frase Seguida(Frase primera, const Frase& segunda) {
  primera.Texto += segunda.Texto;
  primera.Hablado += segunda.Hablado;
  return primera;
}

std::string Caudal(std::int64_t centesimas, std::string_view marca) {
  return MostrarNumero(static_cast<double>(centesimas) / 100, marca);
}

}  // namespace

CapacidadLinea CalcularCapacidad(const Linea& linea, std::string_view marcaDecimal) {
  const LineaLeida leida = LeerLinea(linea, marcaDecimal);
  const auto cumple = [&leida](std::int64_t centesimas) {
    return !PrimerLimiteQueEndurece(leida, centesimas).has_value();
  };

  CapacidadLinea capacidad;
  Redactor r(marcaDecimal);

  // A bracket [cumple, no cumple] around the flow typed, widened by doubling.
  std::int64_t cumpleEn = 0;  // 0: not found yet
  std::int64_t fallaEn = 0;
  const std::int64_t tipeado = CentesimasTipeadas(leida);
  if (cumple(tipeado)) {
    cumpleEn = tipeado;
    for (std::int64_t c = tipeado; fallaEn == 0;) {
      if (c == CentesimasMaximas) {
        capacidad.Resultado = CapacidadLinea::Estado::SinTope;
        capacidad.Centesimas = c;
        capacidad.CaudalMostrado = Caudal(c, marcaDecimal);
        r << "Caudal que puede llevar: más de ";
        r.Cantidad(static_cast<double>(c) / 100, LitrosPorSegundo);
        r << " en el final: ningún límite lo frena";
        capacidad.Mensaje = r.Terminar();
        return capacidad;
      }
      c = c > CentesimasMaximas / 2 ? CentesimasMaximas : 2 * c;
      if (cumple(c))
        cumpleEn = c;
      else
        fallaEn = c;
    }
  } else {
    fallaEn = tipeado;
    for (std::int64_t c = tipeado / 2; c >= 1 && cumpleEn == 0; c /= 2) {
      if (cumple(c))
        cumpleEn = c;
      else
        fallaEn = c;
    }
    if (cumpleEn == 0 && fallaEn != 1 && cumple(1))
      cumpleEn = 1;
    if (cumpleEn == 0) {
      capacidad.Resultado = CapacidadLinea::Estado::NiUnHilo;
      capacidad.Limite = PrimerLimiteQueEndurece(leida, 1);
      r << "Ni un hilo de agua: con ";
      r.Cantidad(0.01, LitrosPorSegundo);
      r << " en el final ya no se cumplen los límites. ";
      capacidad.Mensaje = Seguida(r.Terminar(), capacidad.Limite->Mensaje);
      return capacidad;
    }
  }
  while (fallaEn - cumpleEn > 1) {
    const std::int64_t medio = cumpleEn + (fallaEn - cumpleEn) / 2;
    if (cumple(medio))
      cumpleEn = medio;
    else
      fallaEn = medio;
  }

  capacidad.Centesimas = cumpleEn;
  capacidad.CaudalMostrado = Caudal(cumpleEn, marcaDecimal);
  // The limits that more flow eases, and the classes, at the edge found.
  const CalculoLinea enElBorde = CalcularLineaLeida(leida, {{}, cumpleEn});
  if (!enElBorde.Avisos.empty()) {
    capacidad.Resultado = CapacidadLinea::Estado::NiUnHilo;
    capacidad.Limite = enElBorde.Avisos.front();
    r << "Ningún caudal en el final cumple todos los límites: con ";
    r.Cantidad(static_cast<double>(cumpleEn) / 100, LitrosPorSegundo);
    r << ", el mayor que cumple los demás, ";
  } else {
    capacidad.Resultado = CapacidadLinea::Estado::Cumple;
    capacidad.Limite = PrimerLimiteQueEndurece(leida, fallaEn);
    r << "Caudal que puede llevar: ";
    r.Cantidad(static_cast<double>(cumpleEn) / 100, LitrosPorSegundo);
    r << " en el final; con ";
    r.Cantidad(static_cast<double>(fallaEn) / 100, LitrosPorSegundo);
    r << ", ";
  }
  capacidad.Mensaje = Seguida(r.Terminar(), capacidad.Limite->Mensaje);
  return capacidad;
}

}  // namespace tramo
