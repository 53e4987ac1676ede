// The sentence that says the results, with each unit in words from the boxes' description.

#include <gtest/gtest.h>

#include "orden/FraseResultados.h"

namespace tramo {
namespace {

TEST(FraseResultados, CadaValorConSuUnidadEnPalabras) {
  EXPECT_EQ(FraseResultados({"2,04", "4,91", "1,78", "0,42", "2,2"}),
            "Velocidad 2,04 metros por segundo; área 4,91 centímetros cuadrados; pérdida por "
            "fricción 1,78 metros; por accesorios 0,42; total 2,2");
  // Each value in its place, whatever it holds.
  EXPECT_EQ(FraseResultados({"1", "2", "3", "4", "5"}),
            "Velocidad 1 metros por segundo; área 2 centímetros cuadrados; pérdida por fricción 3 "
            "metros; por accesorios 4; total 5");
}

}  // namespace
}  // namespace tramo
