#pragma once

#include <charconv>

// std::from_chars and std::to_chars for a double, with the same answers. The libc++ of
// Emscripten 3.1.6 (Debian 12) has neither for floating point; there the ...Decimal stand-ins
// below do the work, by exact decimal arithmetic. They are built everywhere, so that a test
// holds them to the standard functions where those exist. They can go with that Emscripten.
// Debian's fast_float and {fmt} give the same texts but make the page's core about 25 KB
// heavier each (docs/web.md has the figures).

namespace tramo {

// from_chars for a double in its plain decimal form only (digits with at most one point, then
// perhaps e, a sign and digits; nothing else): the correctly rounded nearest double, or
// result_out_of_range, `valor` untouched, where that is infinite or zero while the digits are
// not.
std::from_chars_result LeerDoble(const char* inicio, const char* fin, double& valor);

// to_chars for a finite double that is not zero: the shortest digits that read back as x, the
// nearest to x among them, in plain digits (fixed) or with an exponent (scientific).
std::to_chars_result EscribirDoble(char* inicio, char* fin, double x, std::chars_format formato);

// to_chars with an exponent (scientific) and `decimales` digits after the point, correctly
// rounded, halves to even.
std::to_chars_result EscribirDoble(char* inicio, char* fin, double x, std::chars_format formato,
                                   int decimales);

std::from_chars_result LeerDobleDecimal(const char* inicio, const char* fin, double& valor);
std::to_chars_result EscribirDobleDecimal(char* inicio, char* fin, double x,
                                          std::chars_format formato);
std::to_chars_result EscribirDobleDecimal(char* inicio, char* fin, double x,
                                          std::chars_format formato, int decimales);

}  // namespace tramo
