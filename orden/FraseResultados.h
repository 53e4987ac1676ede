#pragma once

#include <string>

#include "magnitudes/Magnitudes.h"

// The results of a press as a screen reader hears them, built once for the window and the page.

namespace tramo {

// "Velocidad 2,04 metros por segundo; área 4,91 centímetros cuadrados; pérdida por fricción
// 1,78 metros; por accesorios 0,42; total 2,2": each result's text, as CALCULAR shows it, with
// its unit in words; the three losses share their unit, said once.
std::string FraseResultados(const PorResultado<std::string>& mostrados);

}  // namespace tramo
