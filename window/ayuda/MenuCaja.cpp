#include "window/ayuda/MenuCaja.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

namespace tramo {

namespace {

// Opens the box's menu from any of its keys or clicks; one at a time, so that a platform that
// sends both the key and a context-menu event for one press opens it once.
class AbridorMenu : public QObject {
 public:
  AbridorMenu(QLineEdit* caja, AnadirAlMenu anadir) : QObject(caja), caja_(caja), anadir_(anadir) {}

  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::ContextMenu) {
      const auto* menu = static_cast<QContextMenuEvent*>(evento);
      Abrir(menu->reason() == QContextMenuEvent::Mouse ? menu->globalPos() : PuntoDelCursor());
      return true;
    }
    if (evento->type() == QEvent::KeyPress) {
      const auto* tecla = static_cast<QKeyEvent*>(evento);
      const bool teclaMenu = tecla->key() == Qt::Key_Menu && tecla->modifiers() == Qt::NoModifier;
      const bool mayusF10 = tecla->key() == Qt::Key_F10 && tecla->modifiers() == Qt::ShiftModifier;
      if (teclaMenu || mayusF10) {
        Abrir(PuntoDelCursor());
        return true;
      }
    }
    return false;
  }

 private:
  // From the keyboard, the menu opens under the box's text cursor.
  QPoint PuntoDelCursor() const {
    const QRect cursor = caja_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return caja_->mapToGlobal(cursor.bottomLeft());
  }

  void Abrir(const QPoint& donde) {
    if (abierto_ != nullptr && abierto_->isVisible())
      return;
    // The last menu lives on, hidden, until the next one opens: an entry may open a modal
    // dialog, and a nested event loop may run a deferred deletion while the menu that
    // triggered it is still at work on the stack.
    delete abierto_.data();
    abierto_ = caja_->createStandardContextMenu();
    abierto_->addSeparator();
    anadir_(*abierto_, *caja_);
    abierto_->popup(donde);
  }

  QLineEdit* caja_;
  AnadirAlMenu anadir_;
  QPointer<QMenu> abierto_;
};

}  // namespace

void AmpliarMenuContextual(QLineEdit* caja, AnadirAlMenu anadir) {
  caja->installEventFilter(new AbridorMenu(caja, anadir));
}

void PonerValor(QLineEdit* caja, const QString& valor) {
  caja->setFocus();
  // Through the box's own editing, so that its undo history holds the change.
  caja->selectAll();
  caja->insert(valor);
}

}  // namespace tramo
