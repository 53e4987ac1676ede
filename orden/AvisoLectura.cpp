#include "orden/AvisoLectura.h"

#include "orden/Blancos.h"
#include "orden/TextoNumero.h"

namespace tramo {

namespace {

std::string_view SinBlancosEnLosExtremos(std::string_view texto) {
  const size_t primero = texto.find_first_not_of(Blancos);
  if (primero == std::string_view::npos)
    return {};
  return texto.substr(primero, texto.find_last_not_of(Blancos) + 1 - primero);
}

// "1.000", "-12.500": a point between a group of one to three digits, the first not 0, and
// exactly three more, nothing else but blanks, which the reading skips. A Spaniard writes a
// thousand so; where the comma is the decimal mark, the point is read as one all the same.
bool PareceMillares(std::string_view texto) {
  std::string cifras;
  for (const char c : texto) {
    if (!EsBlanco(c))
      cifras += c;
  }
  std::string_view resto = cifras;
  if (resto.starts_with('+') || resto.starts_with('-'))
    resto.remove_prefix(1);
  const size_t punto = resto.find('.');
  if (punto == std::string_view::npos || punto < 1 || punto > 3 || resto.front() == '0' ||
      resto.size() != punto + 4)
    return false;
  for (size_t i = 0; i < resto.size(); ++i) {
    if (i != punto && (resto[i] < '0' || resto[i] > '9'))
      return false;
  }
  return true;
}

}  // namespace

std::string AvisoLectura(std::string_view texto, std::string_view marcaDecimal) {
  const Lectura lectura = LeerInicioNumero(texto, marcaDecimal);
  const std::string_view ignorado = SinBlancosEnLosExtremos(texto.substr(lectura.fin));
  if (ignorado.empty()) {
    if (marcaDecimal != "," || !PareceMillares(texto))
      return {};
    // Read as typed, as CALCULAR reads it; only said, so that a thousand read as 1 is seen.
    std::string sinPunto;
    for (const char c : texto) {
      if (c != '.' && !EsBlanco(c))
        sinPunto += c;
    }
    return "Se lee " + MostrarNumero(lectura.valor, marcaDecimal) +
           ": el punto es la marca decimal; para " + sinPunto + ", escríbalo sin el punto";
  }
  return "Se lee " + MostrarNumero(lectura.valor, marcaDecimal) + "; se ignora «" +
         std::string(ignorado) + "»";
}

}  // namespace tramo
