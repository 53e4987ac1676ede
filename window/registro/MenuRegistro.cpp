#include "window/registro/MenuRegistro.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace tramo {

void MenuRegistro(QMenu& menu, QLineEdit& caja) {
  for (const char* nombre : {AccionCopiarCalculo, AccionImprimirCalculo}) {
    if (auto* accion = caja.window()->findChild<QAction*>(nombre))
      menu.addAction(accion);
  }
}

}  // namespace tramo
