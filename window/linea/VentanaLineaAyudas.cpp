#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

#include "window/ayuda/MenusTipicos.h"
#include "window/ayuda/ValorDeTablaCaja.h"
#include "window/linea/ModeloTramos.h"
#include "window/linea/VentanaLinea.h"

// A section's cells offer the helps of the main window's boxes: the roughness, the fittings
// summed, the commercial pipe. The helps write into a box (window/ayuda/MenusTipicos.h); here
// that box is one of this window's own, never shown, whose value and citation then go into the
// cell as one edit. It can go once the helps hand their value and citation to a callback.

namespace tramo {

void VentanaLinea::CrearAyudasCeldas() {
  puente_ = new QLineEdit(this);
  puente_->setObjectName("puenteAyudas");
  puente_->hide();
  tabla_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tabla_, &QWidget::customContextMenuRequested, this, [this](const QPoint& donde) {
    QModelIndex indice = tabla_->indexAt(donde);
    // From the keyboard (Menu, Shift+F10) the menu is the current cell's.
    if (!indice.isValid() || tabla_->hasFocus())
      indice = tabla_->currentIndex().isValid() ? tabla_->currentIndex() : indice;
    QMenu menu(this);
    menu.addActions(tabla_->actions());
    if (indice.isValid()) {
      puente_->setText(indice.data(Qt::EditRole).toString());
      menu.addSeparator();
      switch (ColumnaTramo(indice.column())) {
        case ColumnaTramo::CoefRugos:
          MenuRugosidad(menu, *puente_);
          break;
        case ColumnaTramo::PerdMenores:
          MenuSumarAccesorios(menu, *puente_);
          break;
        case ColumnaTramo::DiamComerc:
          MenuTuboComercial(menu, *puente_);
          break;
        default:
          break;
      }
    }
    const QString antes = puente_->text();
    menu.exec(tabla_->viewport()->mapToGlobal(donde));
    if (indice.isValid() && puente_->text() != antes) {
      if (const auto cita = ValorDeTablaVigente(*puente_))
        modelo_->PonerValorDeTabla(indice, puente_->text(), *cita);
      else
        modelo_->setData(indice, puente_->text(), Qt::EditRole);
    }
    activateWindow();
    tabla_->setFocus();
  });
}

}  // namespace tramo
