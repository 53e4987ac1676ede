#pragma once

#include <cstddef>
#include <vector>

// Where the drawing's words go, decided once for the page's SVG and the window's painter, each
// of which measures its own letters: every point's label near its point where no other label
// lies, and the legend in as many rows as the width needs. In the painter's units, Y down.

namespace tramo {

struct Rectangulo {
  double X = 0;  // left
  double Y = 0;  // top
  double Ancho = 0;
  double Alto = 0;

  bool Cruza(const Rectangulo& otro) const;
};

// One point's label: the point, and the width of its whole label ("Punto 3: 24,53 m c.a.") and
// of its name alone ("Punto 3").
struct RotuloAColocar {
  double X = 0;
  double Y = 0;
  double AnchoEntero = 0;
  double AnchoNombre = 0;
};

struct SitioRotulo {
  Rectangulo Caja;
  bool SoloNombre = false;  // the whole label had no free place: the name stands for it
};

// Each label, in order, in the first place beside its point, inside `marco`, that neither an
// earlier label nor anything in `ocupados` (the legend) takes: above the point, below it, then
// further away. Where the whole label finds none, its name alone is tried the same way; where
// that finds none either, the name goes just above the point over what is there. The table
// beside the drawing says every label whole.
std::vector<SitioRotulo> ColocarRotulos(const std::vector<RotuloAColocar>& rotulos,
                                        double altoLinea, const Rectangulo& marco,
                                        std::vector<Rectangulo> ocupados);

// The legend's entries, each `anchos[i]` wide with its pen's stroke, from `izquierda` on, in rows
// no wider than `ancho`, `separacion` apart: each entry's left and row (from 0).
struct SitioLeyenda {
  double X = 0;
  std::size_t Fila = 0;
};
std::vector<SitioLeyenda> ColocarLeyenda(const std::vector<double>& anchos, double izquierda,
                                         double ancho, double separacion);

}  // namespace tramo
