#pragma once

#include <cstdint>

#include "core/BitCast.h"

namespace tramo {

// The n-th random argument of the logarithm's checks, from one draw of a 64-bit generator:
// even draws are uniform over the bits of every positive finite double, odd ones over the
// binades from 2^−27 to 2^7, where Colebrook's argument lies.
inline double ArgumentoLnAlAzar(std::uint64_t bits, long long n) {
  constexpr std::uint64_t kInfinito = 0x7FF0000000000000;
  if (n % 2 == 0)
    return bit_cast<double>(1 + bits % (kInfinito - 1));
  const std::uint64_t binade = 1023 - 27 + (bits >> 52) % 34;
  return bit_cast<double>((binade << 52) | (bits & ((std::uint64_t{1} << 52) - 1)));
}

}  // namespace tramo
