#pragma once

#include <string>

#include "linea/DibujoLinea.h"

// The drawing as SVG, for the page to place inline and for the tests to read: one <svg> of
// `ancho` × `alto` user units, its name as its <title> (role="img"), every text escaped (and
// each control character shown as its picture, which XML could not hold). Each line, point and
// section carries its style as a class ("trazo piezometrica", "punto fuera"), with the colours
// and dashes drawn here as attributes that the page's style may override.

namespace tramo {

std::string DibujoSvg(const DibujoLinea& dibujo, double ancho, double alto);

}  // namespace tramo
