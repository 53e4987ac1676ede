#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orden/CalculoTramo.h"
#include "orden/InformeFallo.h"
#include "orden/TextoNumero.h"
#include "tests/Fallos.h"

namespace {

using tramo::CalcularTramo;
using tramo::CalculoTramo;
using tramo::TipoFallo;

enum Dato { Visc, Rugos, Km, Long, Caudal, Diam };

using Textos = std::array<std::string, 5>;  // V, A, hf, hm, HT as shown

// The example section as typed: water at 1 l/s through 10 m of smooth 25 mm pipe, Km = 2.
const std::array<std::string, 6> DatosEjemplo{"1.007E-06", "1.5E-06", "2", "10", "1", "25"};
const Textos ResultadosEjemplo{"2.04", "4.91", "1.78", "0.42", "2.2"};

// The six texts of a section, the example's with the changes typed over it.
class Seccion {
 public:
  void Teclear(Dato dato, std::string texto) { datos_[dato] = std::move(texto); }

  CalculoTramo Calcular(std::string_view marca) const {
    return CalcularTramo(
        {datos_[Visc], datos_[Rugos], datos_[Km], datos_[Long], datos_[Caudal], datos_[Diam]},
        marca);
  }

  // The press's failure under the decimal mark; it fails the test if there is none.
  std::optional<tramo::FalloTramo> Fallo(std::string_view marca) const {
    const CalculoTramo calculo = Calcular(marca);
    if (!calculo.Fallo)
      ADD_FAILURE() << "CALCULAR did not fail; it showed "
                    << ::testing::PrintToString(Mostrados(calculo));
    return calculo.Fallo;
  }

  static Textos Mostrados(const CalculoTramo& calculo) { return calculo.Mostrados.Valores; }

 private:
  std::array<std::string, 6> datos_ = DatosEjemplo;
};

// ---------------------------------------------------------------------------------------------
// Presses that succeed

struct CasoCalculo {
  const char* nombre;
  std::vector<std::pair<Dato, const char*>> tecleado;  // changes to the example's data
  const char* marca;
  Textos resultados;
};

void PrintTo(const CasoCalculo& caso, std::ostream* os) {
  *os << caso.nombre;
}

class CalcularBien : public ::testing::TestWithParam<CasoCalculo> {
 protected:
  Seccion seccion_;
};

TEST_P(CalcularBien, MuestraLosCincoResultados) {
  for (const auto& [dato, texto] : GetParam().tecleado)
    seccion_.Teclear(dato, texto);

  const CalculoTramo calculo = seccion_.Calcular(GetParam().marca);

  EXPECT_TRUE(calculo.Completo());
  EXPECT_EQ(Seccion::Mostrados(calculo), GetParam().resultados);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CalcularBien,
    ::testing::Values(
        // The example as typed, with the point, under the comma: the point is always a mark.
        CasoCalculo{"EjemploConComa", {}, ",", {"2,04", "4,91", "1,78", "0,42", "2,2"}},
        // Under the comma, a comma is a decimal mark in every data box. Each value is the
        // example's within a few parts in 10^7, and every result of the example lies at least a
        // part in 10^4 from where its rounding would change, so the results are the example's;
        // a box read up to its comma instead (ν = 1 m²/s, ks = 1 m, Km = 1, L = 9 m, Q = 0,
        // D = 24 mm) would change them or make the press fail.
        CasoCalculo{"CadaDatoConComa",
                    {{Visc, "1,007E-06"},
                     {Rugos, "1,5E-06"},
                     {Km, "1,9999999"},
                     {Long, "9,9999999"},
                     {Caudal, "0,99999999"},
                     {Diam, "24,9999999"}},
                    ",",
                    {"2,04", "4,91", "1,78", "0,42", "2,2"}},
        // Under the point, the comma ends the number: "25,4" is 25 mm.
        CasoCalculo{"DiametroConComaBajoElPunto", {{Diam, "25,4"}}, ".", ResultadosEjemplo},
        CasoCalculo{"DatosEnOtraForma",
                    {{Visc, " 1.007e-6"}, {Rugos, "0.0000015"}, {Diam, "2.5E1 mm"}},
                    ".",
                    ResultadosEjemplo},
        // The total is the sum of the unrounded losses: 1.7817 + 0.4240 shows as 2.21, though
        // the two losses shown add up to 2.20.
        CasoCalculo{"TotalDeLasPerdidasSinRedondear",
                    {{Km, "2.0043"}},
                    ".",
                    {"2.04", "4.91", "1.78", "0.42", "2.21"}},
        CasoCalculo{
            "PerdidaMenorNegativa", {{Km, "-2"}}, ".", {"2.04", "4.91", "1.78", "-0.42", "1.36"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// What a press reads and reaches, unrounded: the reading in the boxes' units, the results in SI.
TEST(CalcularTramo, GuardaLoLeidoYLoCalculadoSinRedondear) {
  Seccion seccion;
  seccion.Teclear(Caudal, "2,5");
  const CalculoTramo calculo = seccion.Calcular(",");
  EXPECT_EQ(calculo.Leidas[tramo::Magnitud::ViscCinem], 1.007E-06);
  EXPECT_EQ(calculo.Leidas[tramo::Magnitud::Caudal], 2.5);        // l/s, as typed
  EXPECT_EQ(calculo.Leidas[tramo::Magnitud::DiamComerc], 25);     // mm, as typed
  EXPECT_EQ(calculo.Resultados.AreaTubo, 0.0004908737500000001);  // m²
  // The example's velocity, two and a half times over.
  EXPECT_NEAR(calculo.Resultados.Veloc, 2.5 * 2.0371836954002935, 1E-12);
}

// ---------------------------------------------------------------------------------------------
// Presses that fail: the boxes written before the failure keep their new text, the rest are
// empty, and no result of an earlier press is left beside the new data. The report names the
// kind, the step and the boxes that step reads, with what was read from them (under a comma).

struct CasoFallo {
  const char* nombre;
  std::vector<std::pair<Dato, const char*>> tecleado;  // changes to the example's data
  TipoFallo tipo;
  Textos resultados;
  const char* informe;  // the report's message, under a comma
};

void PrintTo(const CasoFallo& caso, std::ostream* os) {
  *os << caso.nombre;
}

class CalcularFalla : public ::testing::TestWithParam<CasoFallo> {
 protected:
  void SetUp() override {
    for (const auto& [dato, texto] : GetParam().tecleado)
      seccion_.Teclear(dato, texto);
  }

  Seccion seccion_;
};

TEST_P(CalcularFalla, DejaVaciosLosResultadosQueNoAlcanzo) {
  const CalculoTramo calculo = seccion_.Calcular(".");

  ASSERT_TRUE(calculo.Fallo);
  EXPECT_EQ(calculo.Fallo->Tipo(), GetParam().tipo);
  EXPECT_EQ(Seccion::Mostrados(calculo), GetParam().resultados);
  // The failure carries what was read, for its report.
  EXPECT_EQ(calculo.Fallo->Leidas(), calculo.Leidas);
}

TEST_P(CalcularFalla, InformaDelPasoYDeLoLeido) {
  const auto fallo = seccion_.Fallo(",");
  ASSERT_TRUE(fallo);

  const tramo::TextoInforme informe = tramo::RedactarInformeFallo(*fallo, ",");

  EXPECT_EQ(informe.Titulo, "Error de cálculo");
  EXPECT_EQ(informe.Mensaje, GetParam().informe);
  // A screen reader speaks the symbols of the captions ("barra"): the spoken report has none.
  EXPECT_EQ(informe.MensajeHablado.find_first_of("[]/="), std::string::npos)
      << informe.MensajeHablado;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CalcularFalla,
    ::testing::Values(
        // No diameter: the area is zero and the velocity divides by it. An empty box reads as
        // 0, as do "0" and a text without a number.
        CasoFallo{"DiametroVacio",
                  {{Diam, ""}},
                  TipoFallo::DivisionPorCero,
                  {},
                  "El diámetro es 0 mm: escriba el diámetro interior, mayor que 0. "
                  "No se pudo calcular el tramo: División por cero al calcular la velocidad. "
                  "Revise el caudal (1 l/s) y el diámetro (0 mm)"},
        // The report shows what was read, as a result is shown, not what was typed.
        CasoFallo{"LoLeidoNoLoTecleado",
                  {{Diam, " 0abc"}, {Caudal, "2,50"}},
                  TipoFallo::DivisionPorCero,
                  {},
                  "El diámetro es 0 mm: escriba el diámetro interior, mayor que 0. "
                  "No se pudo calcular el tramo: División por cero al calcular la velocidad. "
                  "Revise el caudal (2,5 l/s) y el diámetro (0 mm)"},
        // So small that its square is no longer a double above zero.
        CasoFallo{"DiametroDiminuto",
                  {{Diam, "1e-160"}},
                  TipoFallo::DivisionPorCero,
                  {},
                  "El diámetro es demasiado pequeño para calcular con él (1E-160 mm): compruebe el "
                  "número y su unidad. "
                  "No se pudo calcular el tramo: División por cero al calcular la velocidad. "
                  "Revise el caudal (1 l/s) y el diámetro (1E-160 mm)"},
        // So large that its square is beyond the doubles: the area's own step.
        CasoFallo{"DiametroEnorme",
                  {{Diam, "1e160"}},
                  TipoFallo::Desbordamiento,
                  {},
                  "El diámetro es demasiado grande para calcular con él (1E+160 mm): compruebe el "
                  "número y su unidad. "
                  "No se pudo calcular el tramo: Desbordamiento al calcular el área. "
                  "Revise el diámetro (1E+160 mm)"},
        // A negative diameter gives a proper area, but the friction loss takes its root.
        CasoFallo{"DiametroNegativo",
                  {{Diam, "-25"}},
                  TipoFallo::RaizNegativa,
                  {"2.04", "4.91", "", "", ""},
                  "El diámetro es negativo (-25 mm): escriba el diámetro interior, mayor que 0. "
                  "No se pudo calcular el tramo: Raíz cuadrada de un número negativo al calcular "
                  "la pérdida por fricción. Revise la viscosidad cinemática (1,007E-06 m²/s), el "
                  "coeficiente de rugosidad (1,5E-06 m), la longitud (10 m), el caudal (1 l/s) y "
                  "el diámetro (-25 mm)"},
        // No flow: the friction-loss estimate falls to zero and the next one divides by it.
        CasoFallo{"CaudalVacio",
                  {{Caudal, ""}},
                  TipoFallo::DivisionPorCero,
                  {"0", "4.91", "", "", ""},
                  "El caudal es 0 l/s: escriba un caudal positivo. "
                  "No se pudo calcular el tramo: División por cero al calcular la pérdida por "
                  "fricción. Revise la viscosidad cinemática (1,007E-06 m²/s), el coeficiente de "
                  "rugosidad (1,5E-06 m), la longitud (10 m), el caudal (0 l/s) y el diámetro "
                  "(25 mm)"},
        CasoFallo{"LongitudVacia",
                  {{Long, ""}},
                  TipoFallo::DivisionPorCero,
                  {"2.04", "4.91", "", "", ""},
                  "La longitud es 0 m: escriba una longitud positiva. "
                  "No se pudo calcular el tramo: División por cero al calcular la pérdida por "
                  "fricción. Revise la viscosidad cinemática (1,007E-06 m²/s), el coeficiente de "
                  "rugosidad (1,5E-06 m), la longitud (0 m), el caudal (1 l/s) y el diámetro "
                  "(25 mm)"},
        CasoFallo{"LongitudNegativa",
                  {{Long, "-10"}},
                  TipoFallo::RaizNegativa,
                  {"2.04", "4.91", "", "", ""},
                  "La longitud es negativa (-10 m): escriba una longitud positiva. "
                  "No se pudo calcular el tramo: Raíz cuadrada de un número negativo al calcular "
                  "la pérdida por fricción. Revise la viscosidad cinemática (1,007E-06 m²/s), el "
                  "coeficiente de rugosidad (1,5E-06 m), la longitud (-10 m), el caudal (1 l/s) y "
                  "el diámetro (25 mm)"},
        // A perfectly smooth wall and no viscosity: Colebrook–White's logarithm of zero.
        CasoFallo{
            "SinRugosidadNiViscosidad",
            {{Visc, "0"}, {Rugos, "0"}},
            TipoFallo::LogaritmoNoPositivo,
            {"2.04", "4.91", "", "", ""},
            "La viscosidad cinemática es 0 m²/s: escriba la viscosidad del líquido, mayor que 0. "
            "No se pudo calcular el tramo: Logaritmo de un número no positivo al calcular "
            "la pérdida por fricción. Revise la viscosidad cinemática (0 m²/s), el "
            "coeficiente de rugosidad (0 m), la longitud (10 m), el caudal (1 l/s) y el "
            "diámetro (25 mm)"},
        // A viscous liquid creeping through the pipe: far below the turbulent range, the
        // iteration reaches its bound. The report says why instead of repeating the step.
        CasoFallo{
            "SinConvergencia",
            {{Visc, "1E-03"}, {Long, "100"}, {Caudal, "0.1"}},
            TipoFallo::NoConverge,
            {"0.2", "4.91", "", "", ""},
            "El flujo está probablemente muy lejos del régimen turbulento para el que sirve el "
            "método de cálculo: revise los datos y sus unidades. "
            "No se pudo calcular el tramo: La pérdida por fricción no converge. Revise la "
            "viscosidad cinemática (0,001 m²/s), el "
            "coeficiente de rugosidad (1,5E-06 m), la longitud (100 m), el caudal "
            "(0,1 l/s) y el diámetro (25 mm)"},
        // Each result below is finite, but not a hundred times over: it overflows while being
        // rounded for its box, and no infinity is ever shown. The rounding is its result's step.
        CasoFallo{"VelocidadDesbordaAlRedondear",  // V ≈ 2.04E+306 m/s
                  {{Caudal, "1e306"}},
                  TipoFallo::Desbordamiento,
                  {},
                  "El caudal es demasiado grande para calcular con él (1E+306 l/s): compruebe el "
                  "número y su unidad. "
                  "No se pudo calcular el tramo: Desbordamiento al calcular la velocidad. "
                  "Revise el caudal (1E+306 l/s) y el diámetro (25 mm)"},
        CasoFallo{"AreaDesbordaAlRedondear",  // A ≈ 7.85E+307 cm²
                  {{Diam, "1e155"}},
                  TipoFallo::Desbordamiento,
                  {"0", "", "", "", ""},
                  "El diámetro es demasiado grande para calcular con él (1E+155 mm): compruebe el "
                  "número y su unidad. "
                  "No se pudo calcular el tramo: Desbordamiento al calcular el área. "
                  "Revise el diámetro (1E+155 mm)"},
        // V ≈ 1E+150 m/s through a wall so rough, for so tiny a viscosity, that the first
        // estimate is already final: hf ≈ 1E+307 m.
        CasoFallo{"PerdidaFriccionDesbordaAlRedondear",
                  {{Visc, "1e-20"}, {Caudal, "4.909e149"}, {Long, "4.5e8"}},
                  TipoFallo::Desbordamiento,
                  {"1E+150", "4.91", "", "", ""},
                  "La viscosidad cinemática es demasiado pequeña para calcular con ella (1E-20 "
                  "m²/s): compruebe el número y su unidad. El caudal es demasiado grande para "
                  "calcular con él (4,909E+149 l/s): compruebe el número y su unidad. "
                  "No se pudo calcular el tramo: Desbordamiento al calcular la pérdida por "
                  "fricción. Revise la viscosidad cinemática (1E-20 m²/s), el coeficiente de "
                  "rugosidad (1,5E-06 m), la longitud (450000000 m), el caudal (4,909E+149 l/s) "
                  "y el diámetro (25 mm)"},
        CasoFallo{"PerdidaMenorDesbordaAlRedondear",  // hm ≈ 2.12E+306 m
                  {{Km, "1e307"}},
                  TipoFallo::Desbordamiento,
                  {"2.04", "4.91", "1.78", "", ""},
                  "El coeficiente de pérdidas menores es demasiado grande para calcular con él "
                  "(1E+307): compruebe el número. "
                  "No se pudo calcular el tramo: Desbordamiento al calcular la pérdida por "
                  "accesorios. Revise el coeficiente de pérdidas menores (1E+307), el caudal "
                  "(1 l/s) y el diámetro (25 mm)"},
        // hf ≈ 1.75E+308 m and hm ≈ 7.6E+306 m are doubles; their sum is not.
        CasoFallo{"PerdidaTotalDesborda",
                  {{Visc, "1e-20"}, {Caudal, "4.909e149"}, {Long, "7.9e9"}, {Km, "1.5e8"}},
                  TipoFallo::Desbordamiento,
                  {"1E+150", "4.91", "", "", ""},
                  "La viscosidad cinemática es demasiado pequeña para calcular con ella (1E-20 "
                  "m²/s): compruebe el número y su unidad. El caudal es demasiado grande para "
                  "calcular con él (4,909E+149 l/s): compruebe el número y su unidad. "
                  "No se pudo calcular el tramo: Desbordamiento al calcular la pérdida total. "
                  "Revise la viscosidad cinemática (1E-20 m²/s), el coeficiente de rugosidad "
                  "(1,5E-06 m), el coeficiente de pérdidas menores (150000000), la longitud "
                  "(7900000000 m), el caudal (4,909E+149 l/s) y el diámetro (25 mm)"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace

namespace tramo {

namespace {

// A result is shown from its whole number of hundredths where that is below 10^15, a quicker way
// than MostrarNumero's, which must give the same text for every value: halves, both signs, every
// magnitude up to where it hands over.
TEST(MostrarResultado, EsMostrarNumeroDeLoRedondeado) {
  std::vector<double> valores = {
      0,    0.004,   0.005, -0.005, 0.125, -0.125,  1.005,   37.905, -3.095,  99.995, 100,
      1e13, 9.99e12, -1e13, 1e15,   1e16,  1.5e300, -2e-300, 9.2e16, -4.5e18, 0.0999, 1234.5678};
  std::mt19937_64 azar(31);  // any values will do: both texts must agree on each
  std::uniform_real_distribution<double> mantisa(1, 10);
  std::uniform_int_distribution<int> exponente(-6, 16);
  for (int i = 0; i < 20000; ++i) {
    const double x = mantisa(azar) * std::pow(10.0, exponente(azar));
    valores.push_back(i % 2 == 0 ? x : -x);
    // On a half of the hundredth, as a typed figure often is.
    valores.push_back(std::floor(x * 100) / 100 + 0.005);
  }
  for (const double x : valores) {
    ASSERT_EQ(MostrarResultado(x, ","), MostrarNumero(RedondearCentesimas(x), ",")) << x;
    ASSERT_EQ(MostrarResultado(x, "."), MostrarNumero(RedondearCentesimas(x), ".")) << x;
  }
}

}  // namespace

}  // namespace tramo
