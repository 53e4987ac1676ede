#pragma once

#include "orden/RegistroCalculo.h"

class QPrinter;

namespace tramo {

// The record laid out as one sheet on `impresora`: its table across the page inside the
// printer's margins, in black on white, shrunk to fit where typed texts make it longer than a
// page. False where the printer cannot be painted on (no file, no device).
bool ImprimirRegistro(QPrinter& impresora, const RegistroCalculo& registro);

}  // namespace tramo
