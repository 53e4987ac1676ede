#include <cmath>

#include "linea/CalculoLinea.h"
#include "linea/Presion.h"
#include "orden/TextoNumero.h"

// The figures of the Código Técnico de la Edificación, Documento Básico HS Salubridad, sección
// HS 4 "Suministro de agua": section 2.1.3, points 2 and 3 (least pressure at the points of use:
// 100 kPa for ordinary taps, 150 kPa for flush valves and heaters; at no point of use above
// 500 kPa), and section 4.2.1 (velocity between 0.50 and 2.00 m/s in metal pipes, between 0.50
// and 3.50 m/s in thermoplastic and multilayer ones). They are that code's, for a building's
// supply; a project may set others, and the user may type over any of them.

namespace tramo {

namespace {

constexpr double PresionMinimaGrifoKPa = 100;
constexpr double PresionMinimaFluxorKPa = 150;
constexpr double PresionMaximaKPa = 500;
constexpr const char* VelocMinima = "0.50";
constexpr const char* VelocMaximaMetalica = "2.00";
constexpr const char* VelocMaximaTermoplastica = "3.50";

// A figure in kPa in the line's unit; in m c.a. to the hundredth on the safe side (a least
// pressure up, a highest down), as the point is the mark every reading takes.
std::string EnLaUnidad(double kilopascales, UnidadPresion unidad, bool minima) {
  switch (unidad) {
    case UnidadPresion::Kilopascales:
      return MostrarNumero(kilopascales, ".");
    case UnidadPresion::Bares:
      return MostrarNumero(kilopascales / KilopascalesPorBar, ".");
    case UnidadPresion::MetrosAgua:
      break;
  }
  const double centesimas = kilopascales / KilopascalesPorMetroAgua * 100;
  return MostrarNumero((minima ? std::ceil(centesimas) : std::floor(centesimas)) / 100, ".");
}

}  // namespace

LimitesLinea LimitesCte(AparatoCte aparato, MaterialCte material, UnidadPresion unidad) {
  LimitesLinea limites;
  limites.PresionMinima = EnLaUnidad(PresionMinimaGrifoKPa, unidad, true);
  limites.PresionMinimaFinal =
      EnLaUnidad(aparato == AparatoCte::GrifoComun ? PresionMinimaGrifoKPa : PresionMinimaFluxorKPa,
                 unidad, true);
  limites.PresionMaxima = EnLaUnidad(PresionMaximaKPa, unidad, false);
  limites.VelocMinima = VelocMinima;
  limites.VelocMaxima =
      material == MaterialCte::Metalico ? VelocMaximaMetalica : VelocMaximaTermoplastica;
  limites.ClaseContraEstatica = true;
  limites.Norma = "CTE DB HS 4";
  return limites;
}

}  // namespace tramo
