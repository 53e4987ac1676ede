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

// The menu entry: "20 °C: 1,003E-06 metros cuadrados por segundo", with the given decimal mark.
// The unit in words, as the box's spoken name has it: a screen reader would spell "m²/s".
std::string EntradaViscosidad(const ViscosidadAgua& fila, std::string_view marcaDecimal);

}  // namespace tramo
