#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A text made shorter by copies of what came before it (LZ77), so that a line whose sections
// repeat their keys, their sources and most of their values fits in a link. The stream is a
// sequence of pieces, each starting with one byte t:
//   t < 0x80   t + 1 bytes follow, copied as they are;
//   t >= 0x80  copy (t & 0x7F) + 3 bytes from `distancia` bytes back, where one byte d < 0x80
//              gives the distance d + 1, and two bytes d e with d >= 0x80 give
//              ((d & 0x7F) << 8 | e) + 129, at most 32 896.
// A copy may overlap what it makes ("abababab" is "ab" and a copy of 6 from 2 back).

namespace tramo {

std::string Compactar(std::string_view texto);

// Nothing where the stream ends inside a piece, copies from before its start, or makes more
// than `largoMaximo` bytes.
std::optional<std::string> Descompactar(std::string_view compactado, std::size_t largoMaximo);

}  // namespace tramo
