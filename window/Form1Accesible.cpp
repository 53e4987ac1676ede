#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include "window/Anuncio.h"
#include "window/CajaAccesible.h"
#include "window/Form1.h"
#include "window/TablaControles.h"

// What a screen reader says of the window: the window as a window named by its caption; the
// two frames as the parts named by their titles, said as the focus comes into them; each box
// labelled by its caption, and the caption named as a person would say it, with the quantity
// and its unit in words, while it keeps its text on screen (a reader prefers the caption that
// labels a box to the box's own name, so both carry the words).

namespace tramo {

namespace {

QAccessibleInterface* InterfazAccesible(const QString&, QObject* objeto) {
  // A plain QWidget is exposed as a bare client area (a "filler" to AT-SPI); Form1 is the
  // application's window.
  if (auto* form = dynamic_cast<Form1*>(objeto))
    return new QAccessibleWidget(form, QAccessible::Window);
  if (auto* anuncio = dynamic_cast<Anuncio*>(objeto))
    return new AnuncioAccesible(anuncio);
  auto* widget = qobject_cast<QWidget*>(objeto);
  if (widget == nullptr || dynamic_cast<Form1*>(widget->window()) == nullptr)
    return nullptr;
  if (auto* caja = qobject_cast<QLineEdit*>(widget))
    return new CajaAccesible(caja);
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
    if (fila.hablado == nullptr)
      continue;
    const QString nombre = QString::fromUtf8(fila.hablado);
    QWidget* control = Buscar(fila.nombre);
    if (fila.rotulo != nullptr) {
      auto* rotulo = Buscar<QLabel>(fila.rotulo);
      rotulo->setBuddy(control);
      rotulo->setAccessibleName(nombre);
    }
    control->setAccessibleName(nombre);
  }
}

}  // namespace tramo
