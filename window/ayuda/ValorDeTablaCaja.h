#pragma once

#include <optional>

#include "orden/RegistroCalculo.h"

class QLineEdit;

// Which help entry wrote a data box's text, for the record of the calculation to name its
// table. Kept on the box itself, and true only while the box holds what the help wrote: typing,
// pasting or Ctrl+Z makes it no longer so.

namespace tramo {

// `caja`'s present text came from `valor`.
void RecordarValorDeTabla(QLineEdit& caja, const ValorDeTabla& valor);

// The entry that wrote the text `caja` holds now; none where the text is the user's.
std::optional<ValorDeTabla> ValorDeTablaVigente(const QLineEdit& caja);

}  // namespace tramo
