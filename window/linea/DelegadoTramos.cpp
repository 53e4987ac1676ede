#include "window/linea/DelegadoTramos.h"

#include <QLineEdit>

#include "window/linea/ModeloTramos.h"

namespace tramo {

DelegadoTramos::DelegadoTramos(ModeloTramos& modelo, QObject* padre)
    : QStyledItemDelegate(padre), modelo_(modelo) {}

QWidget* DelegadoTramos::createEditor(QWidget* padre, const QStyleOptionViewItem&,
                                      const QModelIndex& indice) const {
  auto* editor = new QLineEdit(padre);
  editor->setFrame(false);
  editor->setAccessibleName(
      modelo_.headerData(indice.column(), Qt::Horizontal, Qt::AccessibleTextRole).toString());
  modelo_.PonerSesion(++sesiones_);
  connect(editor, &QLineEdit::textEdited, this, [this, editor] {
    // Every key to the model, as one edit to undo with the rest of this cell's.
    emit const_cast<DelegadoTramos*>(this)->commitData(editor);
  });
  return editor;
}

void DelegadoTramos::setEditorData(QWidget* editor, const QModelIndex& indice) const {
  auto* caja = static_cast<QLineEdit*>(editor);
  const QString texto = indice.data(Qt::EditRole).toString();
  if (caja->text() != texto)
    caja->setText(texto);
}

void DelegadoTramos::destroyEditor(QWidget* editor, const QModelIndex& indice) const {
  modelo_.PonerSesion(0);
  QStyledItemDelegate::destroyEditor(editor, indice);
}

}  // namespace tramo
