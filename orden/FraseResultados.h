#pragma once

#include <string>
#include <string_view>

// The results of a press as a screen reader hears them, built once for the window and the page.

namespace tramo {

// The result boxes' texts, as CALCULAR wrote them.
struct TextosResultados {
  std::string_view Veloc, AreaTubo, PerdFricc, PerdMenores, PerdTotal;
};

// "Velocidad 2,04 metros por segundo; área 4,91 centímetros cuadrados; pérdida por fricción
// 1,78 metros; por accesorios 0,42; total 2,2": each value with its unit in words, from the
// boxes' description; the three losses share their unit, said once.
std::string FraseResultados(const TextosResultados& textos);

}  // namespace tramo
