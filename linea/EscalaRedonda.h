#pragma once

#include <string>
#include <string_view>
#include <vector>

// An axis whose ticks fall on round values: a step of 1, 2 or 5 times a power of ten, the ends
// on whole steps, and each tick's text exact in decimals (0,3, not 0,30000000000000004).

namespace tramo {

struct MarcaEscala {
  double Valor;
  std::string Texto;  // with the decimal mark given: "0,5", "250"
};

struct Escala {
  double Minimo = 0;  // the axis's ends, on ticks
  double Maximo = 1;
  double Paso = 1;
  std::vector<MarcaEscala> Marcas;  // from Minimo to Maximo
};

// The scale that holds [minimo, maximo] with at most `marcasMaximas` ticks (at least 2), the
// fewest steps to it. An empty range is widened to one unit each way.
Escala EscalaRedonda(double minimo, double maximo, int marcasMaximas,
                     std::string_view marcaDecimal);

}  // namespace tramo
