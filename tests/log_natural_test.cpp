// LogNatural without a reference library, so that every platform runs it (the Windows and ARM64
// builds have no MPFR): the hard cases with their correctly rounded bits, the logarithms the
// calculation takes of constants, and what it answers outside its domain.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/BitCast.h"
#include "core/LogNatural.h"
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

}  // namespace
}  // namespace tramo
