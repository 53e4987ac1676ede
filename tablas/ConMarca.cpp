#include "tablas/ConMarca.h"

namespace tramo {

std::string ConMarca(std::string_view conPunto, std::string_view marcaDecimal) {
  std::string texto;
  for (const char c : conPunto) {
    if (c == '.')
      texto += marcaDecimal;
    else
      texto += c;
  }
  return texto;
}

}  // namespace tramo
