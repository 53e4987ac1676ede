#pragma once

#include <QWidget>

#include "linea/DibujoLinea.h"

// The head line's drawing on the screen. A screen reader hears its name, which says the lowest
// pressure and where; the table beside it is its text equivalent.

namespace tramo {

class VistaDibujo : public QWidget {
 public:
  explicit VistaDibujo(QWidget* padre = nullptr);

  void Poner(DibujoLinea dibujo);
  const DibujoLinea& Dibujo() const { return dibujo_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  DibujoLinea dibujo_;
};

}  // namespace tramo
