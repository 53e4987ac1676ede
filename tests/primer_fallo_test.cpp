// When one step of a formula holds two faults, the one reported is the first met reading it as
// written: operands before their operation, the left operand before the right. C++ leaves the
// order of evaluating operands to the compiler, so these cases are what must give the same kind
// whether the suite is built with GCC or with Clang.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "core/FalloAritmetico.h"
#include "core/Real.h"
#include "orden/CalculoTramo.h"
#include "tests/Fallos.h"

namespace tramo {

namespace {

constexpr double Maximo = std::numeric_limits<double>::max();

// ---------------------------------------------------------------------------------------------
// The rule on single steps of checked arithmetic.

struct CasoPaso {
  const char* nombre;
  std::function<void()> paso;
  TipoFallo tipo;
};

void PrintTo(const CasoPaso& caso, std::ostream* os) {
  *os << caso.nombre;
}

class PrimerFalloPaso : public testing::TestWithParam<CasoPaso> {};

TEST_P(PrimerFalloPaso, DaElPrimeroEnOrdenDeLectura) {
  EXPECT_EQ(FalloDe(GetParam().paso), GetParam().tipo);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PrimerFalloPaso,
    testing::Values(
        // The same two faults on either side of +: the left one is reported.
        CasoPaso{"IzquierdaAntesQueDerecha", [] { (void)Real(Raiz(-1) + Real(Maximo) * 2); },
                 TipoFallo::RaizNegativa},
        CasoPaso{"DerechaSoloTrasLaIzquierda", [] { (void)Real(Real(Maximo) * 2 + Raiz(-1)); },
                 TipoFallo::Desbordamiento},
        // An operand's fault comes before the fault of the operation it feeds.
        CasoPaso{"DividendoAntesQueDivisionPorCero", [] { (void)Real((Real(Maximo) * 2) / 0); },
                 TipoFallo::Desbordamiento},
        CasoPaso{"ArgumentoAntesQueRaiz", [] { (void)Real(Raiz(Real(-Maximo) * 2)); },
                 TipoFallo::Desbordamiento},
        // The divisor is faulty, not zero: the value a fault leaves behind does not count.
        CasoPaso{"DivisorFallido", [] { (void)Real(Real(1) / Ln(0)); },
                 TipoFallo::LogaritmoNoPositivo},
        // The quotient by an overflowed divisor is zero, finite: the fault is still reported.
        CasoPaso{"DivisorDesbordado", [] { (void)Real(1 / (Real(Maximo) * 2) + 1); },
                 TipoFallo::Desbordamiento},
        CasoPaso{"DivisorDesbordadoHondo",
                 [] { (void)Real(Abs(2 / (1 + 1 / (-Real(Maximo) * 4)))); },
                 TipoFallo::Desbordamiento},
        // Deep in the right operand, the left of the inner − still comes first.
        CasoPaso{"AnidadoRaizPrimero", [] { (void)Real(1 + 2 * (Raiz(-1) - Ln(0))); },
                 TipoFallo::RaizNegativa},
        CasoPaso{"AnidadoLogaritmoPrimero", [] { (void)Real(1 + 2 * (Ln(0) - Raiz(-1))); },
                 TipoFallo::LogaritmoNoPositivo},
        // Operations that cannot fail themselves pass the fault on, and zero does not absorb it.
        CasoPaso{"SinBorrarse", [] { (void)Real(Abs(-Piso(Raiz(-4))) * 0); },
                 TipoFallo::RaizNegativa},
        // A comparison ends a step: its left side's fault, then its right side's.
        CasoPaso{"ComparacionIzquierda", [] { (void)(Raiz(-1) < Ln(0)); }, TipoFallo::RaizNegativa},
        CasoPaso{"ComparacionDerecha", [] { (void)(Ln(0) < Raiz(-1)); },
                 TipoFallo::LogaritmoNoPositivo},
        // Taking the double out ends a step too.
        CasoPaso{"AlSalir", [] { (void)(Ln(-1) / 0 + Real(Maximo) * 2).Valor(); },
                 TipoFallo::LogaritmoNoPositivo}),
    [](const testing::TestParamInfo<CasoPaso>& info) { return std::string(info.param.nombre); });

// A number that is already infinite or NaN carries no fault of its own: operations that cannot
// fail on it give it back as it is, with no fault raised, as a step without it would.
TEST(NumeroNoFinito, NoEsUnFallo) {
  constexpr double Infinito = std::numeric_limits<double>::infinity();
  const Real infinito = Infinito;
  const Real nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Real(Raiz(Abs(-infinito))).Valor(), Infinito);
  EXPECT_EQ(Real(Ln(Piso(infinito))).Valor(), Infinito);
  EXPECT_TRUE(std::isnan(Real(Abs(-nan)).Valor()));
  EXPECT_EQ(Real(1 / infinito).Valor(), 0.0);
  // Once an operation that can fail meets it, its check holds.
  EXPECT_EQ(FalloDe([&] { (void)Real(infinito * 2); }), TipoFallo::Desbordamiento);
}

// ---------------------------------------------------------------------------------------------
// The rule on whole presses of CALCULAR, with the data typed as in the window.

struct CasoTramo {
  const char* nombre;
  std::array<const char*, 6> tecleado;  // ν [m²/s], ks [m], Km, L [m], Q [l/s], D [mm]
  TipoFallo tipo;
};

void PrintTo(const CasoTramo& caso, std::ostream* os) {
  *os << caso.nombre;
}

class PrimerFalloTramo : public testing::TestWithParam<CasoTramo> {};

TEST_P(PrimerFalloTramo, DaElPrimeroEnOrdenDeLectura) {
  const auto& t = GetParam().tecleado;
  const CalculoTramo calculo = CalcularTramo(TextosTramo{t[0], t[1], t[2], t[3], t[4], t[5]}, ".");

  ASSERT_TRUE(calculo.Fallo);
  EXPECT_EQ(calculo.Fallo->Tipo(), GetParam().tipo);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PrimerFalloTramo,
    testing::Values(
        // In arg = ks ÷ (3.7 × D) + ((2.51 × ν) × √L) ÷ (D × s), ks ÷ (3.7 × D) overflows before
        // √L is met. Beyond the double range, 1e400 reads as the largest double.
        CasoTramo{"RugosidadEnormeLongitudNegativa",
                  {"1.007E-06", "1e400", "2", "-1e400", "1", "25"},
                  TipoFallo::Desbordamiento},
        CasoTramo{"RugosidadGrandeLongitudNegativa",
                  {"1e-5", "1e308", "0", "-10", "50", "100"},
                  TipoFallo::Desbordamiento},
        // 2.51 × ν overflows before √L is met, whichever sign ν has.
        CasoTramo{"ViscosidadEnormeLongitudNegativa",
                  {"-1e400", "1.5E-06", "2", "-1e400", "1", "25"},
                  TipoFallo::Desbordamiento},
        CasoTramo{"ViscosidadGrandeLongitudNegativa",
                  {"1e308", "0", "2", "-1", "0.1", "25"},
                  TipoFallo::Desbordamiento},
        // With a negative diameter the root of the step before fails first: s = √((2·g·D)·|hf|).
        CasoTramo{"RugosidadEnormeDiametroNegativo",
                  {"1.007E-06", "1e400", "2", "-1e400", "1", "-25"},
                  TipoFallo::RaizNegativa},
        // ks ÷ (3.7 × D) = 1 exactly and ν = 0, so k = 0; but (−V) × √L overflows before the
        // division by k.
        CasoTramo{"VelocidadEnormeYKCero",
                  {"0", "3.7", "0", "1e10", "1e308", "1000"},
                  TipoFallo::Desbordamiento},
        // The same with a small length: now the division by k = 0 is the first fault.
        CasoTramo{
            "SoloKCero", {"0", "3.7", "0", "10", "1e308", "1000"}, TipoFallo::DivisionPorCero}),
    [](const testing::TestParamInfo<CasoTramo>& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace tramo
