#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "linea/Linea.h"
#include "linea/Presion.h"
#include "linea/SumaCaudales.h"
#include "orden/CalculoTramo.h"

// A line read once, for every flow it is computed at: what does not change with the end flow.

namespace tramo {

// The limits that are set, read; none where the text is blank. Pressures in the line's unit.
struct LimitesLeidos {
  std::optional<double> PresionMinima;
  std::optional<double> PresionMinimaFinal;
  std::optional<double> PresionMaxima;
  std::optional<double> VelocMinima;
  std::optional<double> VelocMaxima;
  bool ClaseContraEstatica = true;
};

struct TramoLeido {
  std::string Nombre;           // "Tramo 2 (Acometida)"
  TextosTramo Textos;           // all but the flow, which depends on the end flow
  LecturasTramo Leidas;         // those texts read, as CALCULAR reads them
  SumaCaudales Extracciones;    // drawn off at its end point and at every point after it
  double Long = 0;              // [m]
  double CotaFinal = 0;         // [m]
  std::optional<double> Clase;  // [MPa]; none where blank
};

struct LineaLeida {
  std::string Marca;
  UnidadPresion Unidad = UnidadPresion::MetrosAgua;
  CargaFuente Fuente{};
  LimitesLeidos Limites;
  std::vector<TramoLeido> Tramos;
  std::string CaudalFinal;  // the end flow as typed
};

LineaLeida LeerLinea(const Linea& linea, std::string_view marcaDecimal);

// The end flow a line is computed at: as typed, or a number of hundredths of l/s.
struct CaudalFinal {
  std::string_view Texto;
  std::optional<std::int64_t> Centesimas;
};

// The text of section i's flow (from 0 here) at that end flow.
std::string CaudalDelTramo(const LineaLeida& linea, std::size_t i, const CaudalFinal& final);

}  // namespace tramo

namespace tramo {

// The line at one end flow, whole: every section, every point, every warning, the totals.
struct CalculoLinea;
CalculoLinea CalcularLineaLeida(const LineaLeida& linea, const CaudalFinal& final);

// The first thing along the line that a larger end flow can only make worse, at `centesimas`
// hundredths of l/s at the end: a section that cannot be computed, a velocity above the
// highest, a point below the atmosphere or the least pressure. None where all hold. The same
// arithmetic as CalcularLineaLeida, without the texts of the figures.
struct AvisoLinea;
std::optional<AvisoLinea> PrimerLimiteQueEndurece(const LineaLeida& linea, std::int64_t centesimas);

}  // namespace tramo
