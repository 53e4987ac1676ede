#include "window/accesible/ListaConValor.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QTimer>

namespace tramo {

namespace {

// Owned by the list. A dialog refills a list with the list's signals blocked, which no change
// signal then tells: the caption is named afresh once a refill of the list's items is over, and
// as the list takes the focus.
class NombreConValor : public QObject {
 public:
  NombreConValor(QLabel* rotulo, QComboBox* lista, const QString& nombre)
      : QObject(lista), rotulo_(rotulo), lista_(lista), nombre_(nombre) {
    Nombrar();
    connect(lista, &QComboBox::currentTextChanged, this, &NombreConValor::Nombrar);
    const auto luego = [this] { QTimer::singleShot(0, this, &NombreConValor::Nombrar); };
    connect(lista->model(), &QAbstractItemModel::rowsInserted, this, luego);
    connect(lista->model(), &QAbstractItemModel::rowsRemoved, this, luego);
    connect(lista->model(), &QAbstractItemModel::modelReset, this, luego);
    lista->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::FocusIn)
      Nombrar();
    return false;
  }

 private:
  void Nombrar() {
    const QString valor = lista_->currentText();
    rotulo_->setAccessibleName(valor.isEmpty() ? nombre_ : nombre_ + ": " + valor);
  }

  QLabel* rotulo_;
  QComboBox* lista_;
  QString nombre_;
};

}  // namespace

void NombrarConValor(QLabel* rotulo, QComboBox* lista, const QString& nombre) {
  new NombreConValor(rotulo, lista, nombre);
}

QString ConEleccionEnfocada(std::initializer_list<const QComboBox*> listas, const QString& dicho) {
  for (const QComboBox* lista : listas) {
    if (lista->hasFocus())
      return lista->currentText() + ". " + dicho;
  }
  return dicho;
}

}  // namespace tramo
