#pragma once

#include <optional>
#include <ostream>

#include "core/FalloAritmetico.h"

// What the arithmetic suites share about failures.

namespace tramo {

// So that a wrong kind reads in a failed expectation as the sentence the window reports.
inline void PrintTo(TipoFallo tipo, std::ostream* os) {
  *os << DescribirFallo(tipo);
}

// The kind raised by the call, or nothing when it went through.
template <class Llamada>
std::optional<TipoFallo> FalloDe(Llamada&& llamada) {
  try {
    llamada();
  } catch (const FalloAritmetico& fallo) {
    return fallo.Tipo();
  }
  return std::nullopt;
}

}  // namespace tramo
