#pragma once

#include <string>
#include <vector>

#include "linea/CalculoLinea.h"
#include "linea/DibujoLinea.h"
#include "linea/Linea.h"

class QPrinter;

// The line on paper: the heading, the drawing, the table of sections, the totals and every
// warning. A line of up to a dozen sections fits one A4 sheet; a longer one goes on over more
// sheets, each with the heading and the table's header again.

namespace tramo {

struct HojaLinea {
  std::string Titulo;                     // "Línea de tramos: Suministro de la vivienda"
  std::string Subtitulo;                  // the date and the program
  std::string Origen;                     // the source, the water and the end flow, as typed
  std::vector<std::string> Conclusiones;  // the totals, the flow it can carry, the warnings
};

inline constexpr int TramosPrimeraHoja = 12;

// False where the printer cannot be painted on (no file, no device).
bool ImprimirLinea(QPrinter& impresora, const HojaLinea& hoja, const Linea& linea,
                   const CalculoLinea& calculo, const DibujoLinea& dibujo);

}  // namespace tramo
