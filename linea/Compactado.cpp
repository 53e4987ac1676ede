#include "linea/Compactado.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tramo {

namespace {

constexpr std::size_t CopiaMinima = 3;
constexpr std::size_t CopiaMaxima = 0x7F + CopiaMinima;
constexpr std::size_t LiteralMaximo = 0x80;
constexpr std::size_t DistanciaCorta = 0x80;
constexpr std::size_t DistanciaMaxima = (std::size_t{0x7F} << 8 | 0xFF) + DistanciaCorta + 1;
// How many earlier places with the same three bytes are tried: enough for a line's file,
// whose repeats are near, and a bound on the time of a long one.
constexpr int Intentos = 256;
constexpr unsigned BitsHash = 13;

std::size_t Hash(std::string_view t, std::size_t i) {
  const std::uint32_t v = static_cast<std::uint32_t>(static_cast<unsigned char>(t[i])) |
                          static_cast<std::uint32_t>(static_cast<unsigned char>(t[i + 1])) << 8 |
                          static_cast<std::uint32_t>(static_cast<unsigned char>(t[i + 2])) << 16;
  return (v * 2654435761u) >> (32 - BitsHash);
}

void Literales(std::string& salida, std::string_view texto, std::size_t desde, std::size_t hasta) {
  while (desde < hasta) {
    const std::size_t n = std::min(hasta - desde, LiteralMaximo);
    salida += static_cast<char>(n - 1);
    salida.append(texto.substr(desde, n));
    desde += n;
  }
}

}  // namespace

std::string Compactar(std::string_view texto) {
  std::string salida;
  // For each place, the last earlier place whose three bytes hashed alike; -1 where none.
  std::vector<std::ptrdiff_t> ultima(std::size_t{1} << BitsHash, -1);
  std::vector<std::ptrdiff_t> anterior(texto.size(), -1);
  const auto Anotar = [&](std::size_t i) {
    if (i + CopiaMinima > texto.size())
      return;
    const std::size_t h = Hash(texto, i);
    anterior[i] = ultima[h];
    ultima[h] = static_cast<std::ptrdiff_t>(i);
  };

  std::size_t literalDesde = 0;
  std::size_t i = 0;
  while (i < texto.size()) {
    std::size_t mejorLargo = 0;
    std::size_t mejorDistancia = 0;
    if (i + CopiaMinima <= texto.size()) {
      std::ptrdiff_t j = ultima[Hash(texto, i)];
      for (int intento = 0; j >= 0 && intento < Intentos;
           ++intento, j = anterior[static_cast<std::size_t>(j)]) {
        const auto desde = static_cast<std::size_t>(j);
        if (i - desde > DistanciaMaxima)
          break;
        std::size_t largo = 0;
        while (largo < CopiaMaxima && i + largo < texto.size() &&
               texto[desde + largo] == texto[i + largo])
          ++largo;
        if (largo > mejorLargo) {
          mejorLargo = largo;
          mejorDistancia = i - desde;
        }
      }
    }
    if (mejorLargo < CopiaMinima) {
      Anotar(i);
      ++i;
      continue;
    }
    Literales(salida, texto, literalDesde, i);
    salida += static_cast<char>(0x80 | (mejorLargo - CopiaMinima));
    if (mejorDistancia <= DistanciaCorta) {
      salida += static_cast<char>(mejorDistancia - 1);
    } else {
      const std::size_t d = mejorDistancia - DistanciaCorta - 1;
      salida += static_cast<char>(0x80 | (d >> 8));
      salida += static_cast<char>(d & 0xFF);
    }
    for (std::size_t k = 0; k < mejorLargo; ++k)
      Anotar(i + k);
    i += mejorLargo;
    literalDesde = i;
  }
  Literales(salida, texto, literalDesde, texto.size());
  return salida;
}

std::optional<std::string> Descompactar(std::string_view compactado, std::size_t largoMaximo) {
  std::string texto;
  std::size_t i = 0;
  while (i < compactado.size()) {
    const auto t = static_cast<unsigned char>(compactado[i++]);
    if (t < 0x80) {
      const std::size_t n = std::size_t{t} + 1;
      if (compactado.size() - i < n || texto.size() + n > largoMaximo)
        return std::nullopt;
      texto.append(compactado.substr(i, n));
      i += n;
      continue;
    }
    const std::size_t largo = (t & 0x7Fu) + CopiaMinima;
    if (i == compactado.size())
      return std::nullopt;
    const auto d = static_cast<unsigned char>(compactado[i++]);
    std::size_t distancia = std::size_t{d} + 1;
    if (d >= 0x80) {
      if (i == compactado.size())
        return std::nullopt;
      const auto e = static_cast<unsigned char>(compactado[i++]);
      distancia = (std::size_t{d & 0x7Fu} << 8 | e) + DistanciaCorta + 1;
    }
    if (distancia > texto.size() || texto.size() + largo > largoMaximo)
      return std::nullopt;
    // Byte by byte: the copy may take what it has just made.
    const std::size_t desde = texto.size() - distancia;
    for (std::size_t k = 0; k < largo; ++k)
      texto += texto[desde + k];
  }
  return texto;
}

}  // namespace tramo
