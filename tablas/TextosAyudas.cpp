#include "tablas/TextosAyudas.h"

namespace tramo {

std::string DichoSuma(std::string_view suma) {
  return "Suma " + std::string(suma);
}

std::string DichoDiametroInterior(std::string_view interior) {
  return "Diámetro interior " + std::string(interior) + " milímetros";
}

}  // namespace tramo
