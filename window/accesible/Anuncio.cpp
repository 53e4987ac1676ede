#include "window/accesible/Anuncio.h"

namespace tramo {

Anuncio::Anuncio(QWidget* parent) : QWidget(parent) {
  setObjectName("Anuncio");
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 0, 0);
  hide();
}

// Shown anew each time: the reader speaks a notification when it appears.
void Anuncio::Decir(const QString& texto) {
  hide();
  texto_ = texto;
  show();
}

}  // namespace tramo
