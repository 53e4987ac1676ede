#include "tablas/TextosAyudas.h"

namespace tramo {

std::string DichoSuma(std::string_view suma) {
  return "Suma " + std::string(suma);
}

std::string DichoAccesorio(std::string_view nombre, std::string_view k) {
  return std::string(nombre) + ", K " + std::string(k);
}

std::string DichoDiametroInterior(std::string_view interior) {
  return "Diámetro interior medio " + std::string(interior) + " milímetros";
}

}  // namespace tramo
