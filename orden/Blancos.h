#pragma once

#include <string_view>

// The blanks that reading a box passes over wherever they stand: before, inside and after the
// number. A carriage return is none of them: it ends the number.

namespace tramo {

inline constexpr std::string_view Blancos = " \t\n";

constexpr bool EsBlanco(char c) {
  return Blancos.find(c) != std::string_view::npos;
}

}  // namespace tramo
