#pragma once

#include <QRectF>

#include "linea/DibujoLinea.h"

class QPainter;

// The head line's drawing (linea/DibujoLinea.h) painted with QPainter inside `area`, in the
// painter's font: the same call on the screen and on the printer's page.

namespace tramo {

void PintarDibujo(QPainter& pintor, const QRectF& area, const DibujoLinea& dibujo);

}  // namespace tramo
