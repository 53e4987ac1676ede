#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>

#include "window/Form1.h"
#include "window/TablaControles.h"
#include "window/accesible/Anuncio.h"
#include "window/accesible/CajaAccesible.h"

// What a screen reader says of the window: the window as a window named by its caption; the
// two frames as the parts named by their titles, said as the focus comes into them; each box
// labelled by its caption, and the caption named as a person would say it, with the quantity
// and its unit in words, while it keeps its text on screen (a reader prefers the caption that
// labels a box to the box's own name, so both carry the words).

namespace tramo {

namespace {

QAccessibleInterface* InterfazAccesible(const QString&, QObject* objeto) {
  // Qt 6.4.2 (Debian 12) exposes a plain QWidget, even a top-level one, as a bare client area
  // (a "filler" to AT-SPI), not as a window; Form1 is the application's window. arreglos_qt_test
  // (ventanaLlanaSinRolDeVentana) fails the day Qt gives a top-level widget a window's role of its
  // own.
  if (auto* form = dynamic_cast<Form1*>(objeto))
    return new QAccessibleWidget(form, QAccessible::Window);
  if (auto* anuncio = dynamic_cast<Anuncio*>(objeto))
    return new AnuncioAccesible(anuncio);
  auto* widget = qobject_cast<QWidget*>(objeto);
  if (widget == nullptr)
    return nullptr;
  // Every box is read whole as the window's are, the dialogs' too (the limits of Elegir tubería,
  // the pipe's bore), but the one inside a spin box or a list. Asked for as soon as a box
  // exists, often before it has a parent: the window it will be in is not known yet.
  if (auto* caja = qobject_cast<QLineEdit*>(widget);
      caja != nullptr && qobject_cast<QAbstractSpinBox*>(caja->parentWidget()) == nullptr &&
      qobject_cast<QComboBox*>(caja->parentWidget()) == nullptr)
    return new CajaAccesible(caja);
  if (dynamic_cast<Form1*>(widget->window()) == nullptr)
    return nullptr;
  if (auto* marco = qobject_cast<QFrame*>(widget); marco != nullptr &&
                                                   !marco->accessibleName().isEmpty() &&
                                                   marco->metaObject() == &QFrame::staticMetaObject)
    return new QAccessibleWidget(marco, QAccessible::Grouping);
  return nullptr;
}

}  // namespace

// A control's interface is made the first time anything asks for it, which a screen reader
// does as soon as the control exists.
void Form1::PrepararAccesible() {
  QAccessible::installFactory(InterfazAccesible);
}

void Form1::HacerAccesible() {
  for (const FilaControl& fila : TablaControles) {
    if (fila.Hablado().empty())
      continue;
    const QString nombre = QTexto(fila.Hablado());
    QWidget* control = Buscar(fila.nombre);
    if (!fila.Rotulo().empty()) {
      auto* rotulo = Buscar<QLabel>(fila.Rotulo());
      rotulo->setBuddy(control);
      rotulo->setAccessibleName(nombre);
    }
    control->setAccessibleName(nombre);
  }
}

}  // namespace tramo
