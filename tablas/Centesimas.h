#pragma once

#include <cstdint>
#include <string>

namespace tramo {

// Hundredths written as a typed value is: the point, no trailing zeros, "0" for none
// (235 → "2.35", 150 → "1.5", 1000 → "10", −5 → "-0.05").
std::string TextoCentesimas(std::int64_t centesimas);

// A whole number in plain digits (−5 → "-5"): std::to_string would bring printf into the
// page's WebAssembly.
std::string TextoEntero(std::int64_t n);

}  // namespace tramo
