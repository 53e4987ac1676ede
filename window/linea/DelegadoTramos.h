#pragma once

#include <QStyledItemDelegate>

// How a typed cell of the sections' table is edited: a line edit whose every key is handed to
// the model at once, so that the line is computed again as the user types, and whose text is not
// put back from the model while the user types into it (which would move the cursor).

namespace tramo {

class ModeloTramos;

class DelegadoTramos : public QStyledItemDelegate {
 public:
  DelegadoTramos(ModeloTramos& modelo, QObject* padre);

  QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion,
                        const QModelIndex& indice) const override;
  void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& indice) const override;

 private:
  ModeloTramos& modelo_;
  mutable int sesiones_ = 0;
};

}  // namespace tramo
