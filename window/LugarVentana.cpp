#include "window/LugarVentana.h"

#include <algorithm>

#include "window/Twips.h"

namespace tramo {

QPoint LugarVentana(QSize conMarco, const QRect& pantalla, const QRect& disponible) {
  const QRect enDiseno(pantalla.topLeft() + QPoint(Pixeles(3630), Pixeles(3150)), conMarco);
  if (disponible.contains(enDiseno))
    return enDiseno.topLeft();

  const QSize holgura = disponible.size() - conMarco;
  return disponible.topLeft() +
         QPoint(std::max(holgura.width() / 2, 0), std::max(holgura.height() / 2, 0));
}

}  // namespace tramo
