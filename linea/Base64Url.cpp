#include "linea/Base64Url.h"

#include <cstddef>
#include <cstdint>

namespace tramo {

namespace {

constexpr std::string_view Letras =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int Valor(char c) {
  const std::size_t i = Letras.find(c);
  return i == std::string_view::npos ? -1 : static_cast<int>(i);
}

}  // namespace

std::string CodificarBase64Url(std::string_view bytes) {
  std::string texto;
  texto.reserve((bytes.size() * 4 + 2) / 3);
  std::uint32_t bits = 0;
  int cuantos = 0;
  for (const char c : bytes) {
    bits = (bits << 8) | static_cast<unsigned char>(c);
    cuantos += 8;
    while (cuantos >= 6) {
      cuantos -= 6;
      texto += Letras[(bits >> cuantos) & 0x3F];
    }
  }
  if (cuantos > 0)
    texto += Letras[(bits << (6 - cuantos)) & 0x3F];
  return texto;
}

std::optional<std::string> DecodificarBase64Url(std::string_view texto) {
  if (texto.size() % 4 == 1)
    return std::nullopt;
  std::string bytes;
  bytes.reserve(texto.size() * 3 / 4);
  std::uint32_t bits = 0;
  int cuantos = 0;
  for (const char c : texto) {
    const int v = Valor(c);
    if (v < 0)
      return std::nullopt;
    bits = (bits << 6) | static_cast<std::uint32_t>(v);
    cuantos += 6;
    if (cuantos >= 8) {
      cuantos -= 8;
      bytes += static_cast<char>((bits >> cuantos) & 0xFF);
    }
  }
  if ((bits & ((1u << cuantos) - 1)) != 0)
    return std::nullopt;
  return bytes;
}

}  // namespace tramo
