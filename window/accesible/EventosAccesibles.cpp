#include "window/accesible/EventosAccesibles.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>

namespace tramo {

namespace {

void Descartar(QAccessibleEvent*) {}

// From a box's FocusIn or FocusOut until Qt announces the focus: selection and caret events are
// dropped, every other event goes on to the screen reader, and the focus event ends the wait.
void HastaElFoco(QAccessibleEvent* evento) {
  const QAccessible::Event tipo = evento->type();
  if (tipo == QAccessible::TextSelectionChanged || tipo == QAccessible::TextCaretMoved)
    return;
  QAccessible::installUpdateHandler(nullptr);  // the platform's own delivery
  QAccessible::updateAccessibility(evento);
  if (tipo != QAccessible::Focus)
    QAccessible::installUpdateHandler(HastaElFoco);
}

class FocoPrimero : public QObject {
 public:
  explicit FocoPrimero(QLineEdit* caja) : QObject(caja) { caja->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    const bool foco = evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut;
    if (foco && QAccessible::isActive()) {
      QAccessible::installUpdateHandler(HastaElFoco);
      // Should no focus event follow (a focus given while the window is inactive), the events
      // flow again once this one is handled.
      QTimer::singleShot(0, this, [] { QAccessible::installUpdateHandler(nullptr); });
    }
    return false;
  }
};

}  // namespace

void PonerDescripcionAccesible(QWidget* control, const QString& descripcion) {
  const QAccessible::UpdateHandler antes = QAccessible::installUpdateHandler(Descartar);
  control->setAccessibleDescription(descripcion);
  QAccessible::installUpdateHandler(antes);
}

void AnunciarFocoAntesQueSeleccion(QLineEdit* caja) {
  new FocoPrimero(caja);  // owned by the box
}

}  // namespace tramo
