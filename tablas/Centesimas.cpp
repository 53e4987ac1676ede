#include "tablas/Centesimas.h"

#include <charconv>

namespace tramo {

std::string TextoEntero(std::int64_t n) {
  char cifras[24];
  const auto fin = std::to_chars(cifras, cifras + sizeof cifras, n).ptr;
  return std::string(cifras, fin);
}

std::string TextoCentesimas(std::int64_t centesimas) {
  // The magnitude as unsigned, so that the most negative count cannot overflow.
  const bool negativo = centesimas < 0;
  const std::uint64_t magnitud = negativo ? 0 - static_cast<std::uint64_t>(centesimas)
                                          : static_cast<std::uint64_t>(centesimas);
  std::string texto = negativo ? "-" : "";
  texto += TextoEntero(static_cast<std::int64_t>(magnitud / 100));
  const std::uint64_t resto = magnitud % 100;
  if (resto != 0) {
    texto += '.';
    texto += static_cast<char>('0' + resto / 10);
    if (resto % 10 != 0)
      texto += static_cast<char>('0' + resto % 10);
  }
  return texto;
}

}  // namespace tramo
