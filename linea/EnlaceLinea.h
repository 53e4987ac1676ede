#pragma once

#include <string>
#include <string_view>

#include "linea/ArchivoLinea.h"

// A link that carries the line in its fragment, so that whoever opens it sees the same line:
// "linea=1." and the line's file, minified and compacted (linea/Compactado.h), followed by the
// file's CRC-32 so that a letter changed on the way is found, all in the letters of base64url.
// The version after "linea=" is the fragment's encoding; the file inside carries its own.
// docs/archivo-linea.md gives the lengths a line of 20 sections makes.

namespace tramo {

inline constexpr std::string_view PrefijoEnlaceLinea = "linea=";
inline constexpr int VersionEnlaceLinea = 1;

// The fragment, without the '#'.
std::string FragmentoEnlaceLinea(const Linea& linea);

// Reads a fragment (without the '#'), refusing as the file's reader does; its messages call it
// "El enlace".
LecturaLinea LeerFragmentoEnlaceLinea(std::string_view fragmento);

// Whether a fragment is meant as a line's, well formed or not: the page then reads it as one,
// and leaves any other fragment to the calculator.
bool EsFragmentoDeLinea(std::string_view fragmento);

}  // namespace tramo
