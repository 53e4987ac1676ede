#pragma once

#include <string>

#include "linea/CalculoLinea.h"
#include "linea/Linea.h"

// The record of a line that a user hands on, built once for the window and the page: as text
// to read in a message, and as HTML that pastes into a spreadsheet as one row per section and
// one per point, the figures with the user's decimal mark so that the sheet reads them as
// numbers. The same words (headings, units, warnings) in both.

namespace tramo {

// What the record is made of besides the line. The caller knows the clock and the program.
struct DatosRegistroLinea {
  std::string FechaHora;     // as the user's region writes them
  std::string Programa;      // the program's name and version
  std::string MarcaDecimal;  // the results' mark, for every number the record writes
};

struct RegistroLinea {
  std::string Texto;  // lines ended by '\n'
  std::string Html;   // one <table>, well formed as XML too, every typed text escaped
};

// `calculo` is CalcularLinea(linea, datos.MarcaDecimal); `capacidad`, where the flow the line
// can carry was asked for, CalcularCapacidad on the same line. Each typed value is shown as it
// was read, with the mark given; where a text holds more than its number, what was left out is
// said beside it. Never fails.
RegistroLinea RedactarRegistroLinea(const Linea& linea, const CalculoLinea& calculo,
                                    const CapacidadLinea* capacidad,
                                    const DatosRegistroLinea& datos);

}  // namespace tramo
