#include "window/accesible/CajaAccesible.h"

#include <QFontMetrics>
#include <QLabel>

namespace tramo {

CajaAccesible::CajaAccesible(QLineEdit* caja)
    : QAccessibleWidget(caja, QAccessible::EditableText) {}

QString CajaAccesible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value)
    return Caja()->text();
  const QString texto = QAccessibleWidget::text(t);
  // What an empty box stands for ("sin límite"), said only while it is empty.
  if (t == QAccessible::Description && texto.isEmpty() && Caja()->text().isEmpty())
    return Caja()->placeholderText();
  return texto;
}

QAccessible::State CajaAccesible::state() const {
  QAccessible::State estado = QAccessibleWidget::state();
  estado.editable = true;
  estado.readOnly = Caja()->isReadOnly();
  estado.selectableText = true;
  return estado;
}

QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> CajaAccesible::relations(
    QAccessible::Relation match) const {
  auto relaciones = QAccessibleWidget::relations(match);
  if (match & QAccessible::Label) {
    for (QLabel* rotulo : widget()->window()->findChildren<QLabel*>()) {
      QAccessibleInterface* accesible = QAccessible::queryAccessibleInterface(rotulo);
      // A caption beside the box in a dialog is among its siblings, already found.
      if (rotulo->buddy() == widget() &&
          !relaciones.contains(std::pair{accesible, QAccessible::Relation(QAccessible::Label)}))
        relaciones.append({accesible, QAccessible::Label});
    }
  }
  return relaciones;
}

void* CajaAccesible::interface_cast(QAccessible::InterfaceType tipo) {
  if (tipo == QAccessible::TextInterface)
    return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(tipo);
}

QString CajaAccesible::attributes(int, int* inicio, int* fin) const {
  *inicio = 0;
  *fin = characterCount();
  return QString();
}

void CajaAccesible::selection(int indice, int* inicio, int* fin) const {
  *inicio = *fin = 0;
  if (indice == 0 && Caja()->hasSelectedText()) {
    *inicio = Caja()->selectionStart();
    *fin = Caja()->selectionEnd();
  }
}

int CajaAccesible::selectionCount() const {
  return Caja()->hasSelectedText() ? 1 : 0;
}

void CajaAccesible::addSelection(int inicio, int fin) {
  setSelection(0, inicio, fin);
}

void CajaAccesible::removeSelection(int indice) {
  if (indice == 0)
    Caja()->deselect();
}

void CajaAccesible::setSelection(int indice, int inicio, int fin) {
  if (indice == 0)
    Caja()->setSelection(inicio, fin - inicio);
}

int CajaAccesible::cursorPosition() const {
  return Caja()->cursorPosition();
}

void CajaAccesible::setCursorPosition(int posicion) {
  Caja()->setCursorPosition(posicion);
}

QString CajaAccesible::text(int inicio, int fin) const {
  if (inicio > fin)
    return QString();
  return Caja()->text().mid(inicio, fin - inicio);
}

int CajaAccesible::characterCount() const {
  return int(Caja()->text().size());
}

// Where the character stands, in screen coordinates, as drawn from the left of the text with
// the box unscrolled: close enough for a magnifier to follow.
QRect CajaAccesible::characterRect(int offset) const {
  const QString letra = text(offset, offset + 1);
  if (letra.isEmpty())
    return QRect();
  const QFontMetrics medidas(Caja()->font());
  const QRect contenido = Caja()->contentsRect().marginsRemoved(Caja()->textMargins());
  const QRect lugar(contenido.left() + medidas.horizontalAdvance(Caja()->text().left(offset)),
                    contenido.top() + (contenido.height() - medidas.height()) / 2,
                    medidas.horizontalAdvance(letra), medidas.height());
  return lugar.translated(Caja()->mapToGlobal(QPoint(0, 0)));
}

int CajaAccesible::offsetAtPoint(const QPoint& punto) const {
  return Caja()->cursorPositionAt(Caja()->mapFromGlobal(punto));
}

void CajaAccesible::scrollToSubstring(int inicio, int fin) {
  Caja()->setCursorPosition(fin);
  Caja()->setCursorPosition(inicio);
}

}  // namespace tramo
