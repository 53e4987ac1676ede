#include "window/linea/VistaDibujo.h"

#include <QPainter>

#include "window/linea/PintarDibujo.h"

namespace tramo {

VistaDibujo::VistaDibujo(QWidget* padre) : QWidget(padre) {
  setObjectName("dibujoLinea");
  // Reached by Tab, so that a screen reader says its name.
  setFocusPolicy(Qt::TabFocus);
}

void VistaDibujo::Poner(DibujoLinea dibujo) {
  dibujo_ = std::move(dibujo);
  setAccessibleName(QString::fromStdString(dibujo_.Nombre));
  setToolTip(accessibleName());
  update();
}

QSize VistaDibujo::sizeHint() const {
  const int alto = fontMetrics().height();
  return {alto * 40, alto * 16};
}

QSize VistaDibujo::minimumSizeHint() const {
  const int alto = fontMetrics().height();
  return {alto * 20, alto * 10};
}

void VistaDibujo::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  pintor.fillRect(rect(), Qt::white);
  if (hasFocus()) {
    pintor.setPen(QPen(palette().highlight().color(), 2));
    pintor.drawRect(rect().adjusted(1, 1, -1, -1));
  }
  PintarDibujo(pintor, QRectF(rect()).adjusted(4, 4, -4, -4), dibujo_);
}

}  // namespace tramo
