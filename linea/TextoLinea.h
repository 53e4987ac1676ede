#pragma once

#include <string>
#include <string_view>

#include "linea/ArchivoLinea.h"

// The line's JSON text, shared by the file and the link: the link carries the same text,
// minified, so that both are read by one reader and refuse alike.

namespace tramo {

// The line as JSON: pretty-printed with two blanks for the file (`sangria` 2), minified for
// the link (`sangria` -1).
std::string TextoJsonLinea(const Linea& linea, int sangria);

// Reads a line's JSON text; `sujeto` starts every message ("«tramo.json»", "El enlace").
LecturaLinea LeerTextoJsonLinea(std::string_view texto, std::string_view sujeto);

}  // namespace tramo
