#pragma once

#include <string_view>

#include "linea/Linea.h"

// A pressure in metres of water and in the units a line may be typed in. The metre of water is
// the conventional one, 9.80665 kPa (standard gravity on water of 1000 kg/m³), which is what
// gauges and tables mean by m c.a.; it is not the calculation's g of 9.8088 m/s², which belongs
// to the losses. A bar is 100 kPa.

namespace tramo {

inline constexpr double KilopascalesPorMetroAgua = 9.80665;
inline constexpr double KilopascalesPorBar = 100;
inline constexpr double KilopascalesPorMegapascal = 1000;

double MetrosAguaAKilopascales(double metrosAgua);

// From metres of water to `unidad`, and back.
double EnUnidad(double metrosAgua, UnidadPresion unidad);
double AMetrosAgua(double valor, UnidadPresion unidad);

struct NombreUnidad {
  std::string_view Simbolo;   // "m c.a."
  std::string_view Palabras;  // "metros de columna de agua"
};
NombreUnidad NombreDe(UnidadPresion unidad);

// The head where the line starts [m]: a tank's level, or the height of the known pressure
// plus that pressure in metres of water. And the height of the source's point: the level
// itself for a tank, whose surface is at the atmosphere.
struct CargaFuente {
  double Carga;
  double Cota;
};
CargaFuente LeerFuente(const FuenteLinea& fuente, UnidadPresion unidad,
                       std::string_view marcaDecimal);

}  // namespace tramo
