#include "tablas/ViscosidadAgua.h"

#include "magnitudes/Magnitudes.h"
#include "tablas/Centesimas.h"
#include "tablas/ConMarca.h"
#include "tablas/TablasCalculadas.h"

namespace tramo {

const std::string_view FuenteViscosidad =
    "Calculada como μ/ρ a 101 325 Pa: viscosidad μ según IAPWS R12-08, «Release on the IAPWS "
    "Formulation 2008 for the Viscosity of Ordinary Water Substance» (uso industrial, sin el "
    "término crítico); densidad ρ según IAPWS R7-97(2012), «IAPWS Industrial Formulation 1997 "
    "for the Thermodynamic Properties of Water and Steam», región 1";

std::span<const ViscosidadAgua> TablaViscosidadAgua() {
  return calculadas::Viscosidad;
}

std::string EntradaViscosidad(const ViscosidadAgua& fila, std::string_view marcaDecimal) {
  std::string entrada = TextoEntero(fila.Celsius) + " °C: ";
  entrada += ConMarca(fila.Valor, marcaDecimal);
  entrada += ' ';
  entrada += DescripcionDe(Magnitud::ViscCinem).UnidadMagnitud.Palabras;
  return entrada;
}

}  // namespace tramo
