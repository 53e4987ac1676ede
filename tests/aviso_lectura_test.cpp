#include <gtest/gtest.h>

#include <ostream>

#include "orden/AvisoLectura.h"

namespace {

using tramo::AvisoLectura;

struct CasoAviso {
  const char* texto;
  const char* marca;
  const char* aviso;  // empty: the whole text is read
};

void PrintTo(const CasoAviso& caso, std::ostream* os) {
  *os << '"' << caso.texto << "\" with mark \"" << caso.marca << '"';
}

class AvisoLecturaTabla : public ::testing::TestWithParam<CasoAviso> {};

TEST_P(AvisoLecturaTabla, DiceLoQueSeLeeYLoQueSeIgnora) {
  EXPECT_EQ(AvisoLectura(GetParam().texto, GetParam().marca), GetParam().aviso);
}

INSTANTIATE_TEST_SUITE_P(LeidoEntero, AvisoLecturaTabla,
                         ::testing::Values(CasoAviso{"", ".", ""}, CasoAviso{" \t\n ", ",", ""},
                                           CasoAviso{"25", ".", ""}, CasoAviso{" 1 000 ", ".", ""},
                                           CasoAviso{"25,4", ",", ""},
                                           CasoAviso{"1.007E-06", ",", ""},
                                           CasoAviso{"1,007E-06 ", ",", ""},
                                           CasoAviso{"- 3 e 2", ".", ""},
                                           CasoAviso{"1e400", ".", ""}));

INSTANTIATE_TEST_SUITE_P(
    LeidoEnParte, AvisoLecturaTabla,
    ::testing::Values(CasoAviso{"25 mm", ".", "Se lee 25; se ignora «mm»"},
                      CasoAviso{"25,4", ".", "Se lee 25; se ignora «,4»"},
                      CasoAviso{"1.234,5", ",", "Se lee 1,234; se ignora «,5»"},
                      CasoAviso{"1.234,5", ".", "Se lee 1.234; se ignora «,5»"},
                      CasoAviso{"abc", ",", "Se lee 0; se ignora «abc»"},
                      CasoAviso{"1,007E-06", ".", "Se lee 1; se ignora «,007E-06»"},
                      CasoAviso{"1.5E-06 m", ",", "Se lee 1,5E-06; se ignora «m»"},
                      // Blanks around what is ignored are trimmed; those inside it stay.
                      CasoAviso{" 2 5  tubo de acero\t", ".",
                                "Se lee 25; se ignora «tubo de acero»"},
                      // An exponent without digits, a sign or a mark alone are no part of a number.
                      CasoAviso{"2E", ".", "Se lee 2; se ignora «E»"},
                      CasoAviso{"2 e+ ", ",", "Se lee 2; se ignora «e+»"},
                      CasoAviso{"-", ".", "Se lee 0; se ignora «-»"},
                      CasoAviso{",", ",", "Se lee 0; se ignora «,»"},
                      CasoAviso{"-0,5", ".", "Se lee 0; se ignora «,5»"}));

// Under the decimal comma, a point followed by exactly three digits and nothing else is how a
// Spaniard writes thousands: read as a decimal all the same, and said so. Not under the point,
// nor where something else makes the text a decimal (a 0 first, more or fewer digits, an
// exponent, a second mark).
INSTANTIATE_TEST_SUITE_P(
    PuntoDeMillares, AvisoLecturaTabla,
    ::testing::Values(
        CasoAviso{"1.000", ",",
                  "Se lee 1: el punto es la marca decimal; para 1000, escríbalo sin el punto"},
        CasoAviso{
            " -12.500 ", ",",
            "Se lee -12,5: el punto es la marca decimal; para -12500, escríbalo sin el punto"},
        CasoAviso{"250.000", ",",
                  "Se lee 250: el punto es la marca decimal; para 250000, escríbalo sin el punto"},
        CasoAviso{"1.000", ".", ""}, CasoAviso{"0.500", ",", ""}, CasoAviso{"1.00", ",", ""},
        CasoAviso{"1.0000", ",", ""}, CasoAviso{"1234.567", ",", ""}, CasoAviso{"1.000E3", ",", ""},
        CasoAviso{"1,000", ",", ""},
        // A second point: the reading stops there, which the note of a partial reading says.
        CasoAviso{"1.000.000", ",", "Se lee 1; se ignora «.000»"}));

}  // namespace
