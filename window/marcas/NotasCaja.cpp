#include "window/marcas/NotasCaja.h"

#include <QStringList>
#include <QVariant>

#include "window/accesible/EventosAccesibles.h"

namespace tramo {

namespace {

// Each note is kept on the box itself, as a property of this name and the note's number.
constexpr const char* PrefijoPropiedad = "notaCaja";

QByteArray Propiedad(NotaCaja nota) {
  return PrefijoPropiedad + QByteArray::number(static_cast<int>(nota));
}

}  // namespace

void PonerNotaCaja(QLineEdit* caja, NotaCaja nota, const QString& texto) {
  caja->setProperty(Propiedad(nota).constData(), texto);

  QStringList lineas;
  for (const NotaCaja una : {NotaCaja::TextoEntero, NotaCaja::Lectura}) {
    const QString linea = caja->property(Propiedad(una).constData()).toString();
    if (!linea.isEmpty())
      lineas << linea;
  }
  const QString descripcion = lineas.join('\n');

  if (caja->toolTip() != descripcion)
    caja->setToolTip(descripcion);
  if (caja->accessibleDescription() != descripcion)
    PonerDescripcionAccesible(caja, descripcion);
}

}  // namespace tramo
