#pragma once

#include <string>
#include <string_view>

// What a data box tells the user when its text holds more than the number read from it.

namespace tramo {

// "Se lee 25; se ignora «mm»" for "25 mm": the value read, shown with the given decimal mark,
// and what follows the number, blanks trimmed at both ends. Empty where the whole text is read,
// blanks aside; an empty text and a text of blanks are read whole, as 0. Under the decimal comma,
// a text read whole that a Spaniard writes for a thousand is said too: "1.000" gives "Se lee 1:
// el punto es la marca decimal; para 1000, escríbalo sin el punto".
std::string AvisoLectura(std::string_view texto, std::string_view marcaDecimal);

}  // namespace tramo
