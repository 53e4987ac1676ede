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

}  // namespace

std::string AvisoLectura(std::string_view texto, std::string_view marcaDecimal) {
  const Lectura lectura = LeerInicioNumero(texto, marcaDecimal);
  const std::string_view ignorado = SinBlancosEnLosExtremos(texto.substr(lectura.fin));
  if (ignorado.empty())
    return {};
  return "Se lee " + MostrarNumero(lectura.valor, marcaDecimal) + "; se ignora «" +
         std::string(ignorado) + "»";
}

}  // namespace tramo
