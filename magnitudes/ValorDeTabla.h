#pragma once

#include <string>

// Where a value came from when a help wrote it: read by the tables that word it (tablas/), the
// record that names it (orden/) and the line that keeps it (linea/), so it sits below them all.

namespace tramo {

// A value that a help wrote into a data box: the table's entry and the table's source.
struct ValorDeTabla {
  std::string Entrada;  // "Acero comercial, nuevo"
  std::string Fuente;  // "F. M. White, Fluid Mechanics, 7.ª ed. (McGraw-Hill, 2011), tabla 6.1…"
};

}  // namespace tramo
