// LogNatural without a reference library, so that every platform runs it (the Windows and ARM64
// builds have no MPFR): the hard cases with their correctly rounded bits, the logarithms the
// calculation takes of constants, and what it answers outside its domain.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>

#include "core/BitCast.h"
#include "core/LogNatural.h"
#include "core/LogNaturalCamino.h"
#include "tests/ArgumentoLnAlAzar.h"
#include "tests/CasosDificilesLn.h"

namespace tramo {
namespace {

std::uint64_t Bits(double x) {
  return bit_cast<std::uint64_t>(x);
}

TEST(LogNatural, CasosDificiles) {
  for (const CasoDificilLn& caso : kCasosDificilesLn)
    EXPECT_EQ(Bits(LogNatural(caso.x)), Bits(caso.ln)) << std::hexfloat << caso.x;
}

TEST(LogNatural, Constantes) {
  EXPECT_EQ(LogNatural(2.0), 0x1.62e42fefa39efp-1);
  EXPECT_EQ(LogNatural(10.0), 0x1.26bb1bbb55516p+1);  // the divisor of Colebrook's log10
  EXPECT_EQ(LogNatural(0x1p-1074), -0x1.74385446d71c3p+9);
  EXPECT_EQ(LogNatural(std::numeric_limits<double>::max()), 0x1.62e42fefa39efp+9);
  EXPECT_EQ(Bits(LogNatural(1.0)), Bits(0.0));  // +0, exactly
}

// What the C library's log gives there.
TEST(LogNatural, FueraDelDominio) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const auto esNaN = [](double y) { return y != y; };
  EXPECT_EQ(LogNatural(0.0), -inf);
  EXPECT_EQ(LogNatural(-0.0), -inf);
  EXPECT_TRUE(esNaN(LogNatural(-1.0)));
  EXPECT_TRUE(esNaN(LogNatural(-0x1p-1074)));
  EXPECT_TRUE(esNaN(LogNatural(-inf)));
  EXPECT_TRUE(esNaN(LogNatural(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_EQ(LogNatural(inf), inf);
}

// The three spreads of arguments the accurate path's rate is measured over: every positive
// double, the binades from 2^−27 to 2^7, and the calculation's own, Colebrook's argument from
// 10^−8 to 10^2 (uniform over the doubles' bits between them: nearly uniform in the exponent).
constexpr const char* kRepartos[] = {"every positive double", "2^-27 to 2^7", "1e-8 to 1e2"};

double ArgumentoDelReparto(int reparto, std::uint64_t bits) {
  if (reparto < 2)
    return ArgumentoLnAlAzar(bits, reparto);
  const std::uint64_t desde = Bits(1e-8), hasta = Bits(1e2);
  return bit_cast<double>(desde + bits % (hasta - desde));
}

// How often the fast path's rounding test sends an argument to the accurate path: on each
// spread, the rate core/LogNatural.cpp states, within a factor of 1.5 either way. A test that
// never rejects (its factor 1 + c lost) or a c doubled fails here; so does a fast path whose
// error grew enough to reject far more often. The same seed gives the same count on every
// platform. LOG_NATURAL_MUESTRAS_CAMINO sets how many arguments each spread draws (3·10^6 by
// default), for a longer measurement by hand.
TEST(LogNatural, FrecuenciaDelCaminoPreciso) {
  constexpr double kTasaEnunciada = 1.0 / 33000;
  long long muestras = 3000000;
  if (const char* texto = std::getenv("LOG_NATURAL_MUESTRAS_CAMINO"))
    muestras = std::atoll(texto);
  ASSERT_GT(muestras, 0);
  for (int reparto = 0; reparto < 3; ++reparto) {
    std::mt19937_64 azar(33);
    long long precisos = 0;
    for (long long n = 0; n < muestras; ++n)
      precisos += LogNaturalPorCaminoPreciso(ArgumentoDelReparto(reparto, azar())) ? 1 : 0;
    const double tasa = static_cast<double>(precisos) / static_cast<double>(muestras);
    std::printf("%s: %lld of %lld to the accurate path, 1 in %.0f\n", kRepartos[reparto], precisos,
                muestras, precisos > 0 ? 1 / tasa : 0.0);
    EXPECT_GT(tasa, kTasaEnunciada / 1.5) << kRepartos[reparto];
    EXPECT_LT(tasa, kTasaEnunciada * 1.5) << kRepartos[reparto];
  }
}

// Where neither path runs, the answer is no.
TEST(LogNatural, FueraDelDominioNingunCamino) {
  for (const double x : {0.0, -1.0, std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()})
    EXPECT_FALSE(LogNaturalPorCaminoPreciso(x)) << x;
}

}  // namespace
}  // namespace tramo
