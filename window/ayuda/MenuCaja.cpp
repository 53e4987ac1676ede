#include "window/ayuda/MenuCaja.h"

#include <QAccessible>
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

// The handler that CallarTexto stands in front of; none: the platform's own delivery.
QAccessible::UpdateHandler siguiente = nullptr;

// Drops what a box says of its text changing; everything else goes on to the screen reader.
void CallarTexto(QAccessibleEvent* evento) {
  switch (evento->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextCaretMoved:
    case QAccessible::ValueChanged:
      return;
    default:
      break;
  }
  if (siguiente != nullptr) {
    siguiente(evento);
    return;
  }
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(evento);
  QAccessible::installUpdateHandler(CallarTexto);
}

}  // namespace

void AmpliarMenuContextual(QLineEdit* caja, AnadirAlMenu anadir) {
  caja->installEventFilter(new AbridorMenu(caja, anadir));
}

void PonerValor(QLineEdit* caja, const QString& valor) {
  caja->setFocus();
  // A box whose window is not active (a dialog has just closed, and the window manager has not
  // yet handed the keyboard back) keeps its edit to itself: Orca 43.1 takes the text and
  // selection events of such a box, from Qt 6.4.2, for its focus without a word, fails in its
  // braille code on them (an AttributeError), and is then silent when the focus does come. The
  // reader reads the new value with the focus. escuchar_con_orca shows it: without this it fails
  // at the step that accepts the fittings' dialog.
  const bool callar = !caja->hasFocus();
  if (callar)
    siguiente = QAccessible::installUpdateHandler(CallarTexto);
  // Through the box's own editing, so that its undo history holds the change.
  caja->selectAll();
  caja->insert(valor);
  if (callar)
    QAccessible::installUpdateHandler(siguiente);
}

}  // namespace tramo
