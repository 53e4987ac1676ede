#pragma once

#include <span>
#include <string>
#include <string_view>

// Kinematic viscosity of liquid water at atmospheric pressure, by temperature.

namespace tramo {

struct ViscosidadAgua {
  int Celsius;             // t [°C]
  std::string_view Valor;  // ν [m²/s], four significant digits, as the box's default is written
};

// The formulations the table was computed from.
extern const std::string_view FuenteViscosidad;

// From 0 °C to 90 °C, rising.
std::span<const ViscosidadAgua> TablaViscosidadAgua();

// The menu entry: "20 °C: 1,003E-06", with the given decimal mark. No unit: the box's is m²/s,
// and a screen reader would say the slash.
std::string EntradaViscosidad(const ViscosidadAgua& fila, std::string_view marcaDecimal);

}  // namespace tramo
