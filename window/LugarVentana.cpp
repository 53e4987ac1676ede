#include "window/LugarVentana.h"

#include <QScreen>
#include <QWidget>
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

QSize TamanoVentana(QSize deseado, QSize minimo, QSize disponible, QMargins marco) {
  return deseado.boundedTo(disponible.shrunkBy(marco)).expandedTo(minimo);
}

void AjustarAPantalla(QWidget& ventana, QSize deseado) {
  const QWidget& junto = ventana.parentWidget() != nullptr ? *ventana.parentWidget() : ventana;
  const QScreen* pantalla = junto.screen();
  if (pantalla == nullptr) {
    ventana.resize(deseado);
    return;
  }
  ventana.resize(TamanoVentana(deseado, ventana.minimumSizeHint(),
                               pantalla->availableGeometry().size(), MarcoUsual));
}

}  // namespace tramo
