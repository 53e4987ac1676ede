#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The flow in a section is the end flow plus what is drawn off at its own end point and at
// every point after it. It reaches CALCULAR as a text, as every other datum does, so that the
// section shows what typing that text into the window shows: the text is the exact decimal sum
// of the flows read, and reading it gives that sum rounded once, as typing it would, not the
// sum of doubles rounded at every step (0.1 + 0.2 is 0.3 here, not 0.30000000000000004).

namespace tramo {

class SumaCaudales {
 public:
  // Adds the number read from `texto` (l/s, by the leading-number rule with the point or
  // `marcaDecimal`).
  void Sumar(std::string_view texto, std::string_view marcaDecimal);
  // Adds `centesimas` hundredths of l/s.
  void SumarCentesimas(std::int64_t centesimas);

  // The sum as a text with `marcaDecimal` as its mark: plain digits ("1,25", "0,3", "12"), or
  // with an exponent where they would be too many ("1,5E-30"). Where the exact sum no longer
  // fits 64 bits of digits, the shortest text of the sum in doubles (added in the order given),
  // which reads back as exactly that double.
  std::string Texto(std::string_view marcaDecimal) const;

 private:
  void SumarDecimal(std::int64_t cifras, int exponente);

  // cifras × 10^exponente, exact while `exacta`.
  std::int64_t cifras_ = 0;
  int exponente_ = 0;
  bool exacta_ = true;
  double doble_ = 0;  // the same sum in doubles
};

}  // namespace tramo
