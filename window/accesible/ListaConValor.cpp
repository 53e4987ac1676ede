#include "window/accesible/ListaConValor.h"

#include <QEvent>

namespace tramo {

namespace {

// Owned by the list. The caption is named afresh as the list takes the focus too: a dialog
// refills a list with its signals blocked, which no change signal then tells.
class NombreConValor : public QObject {
 public:
  NombreConValor(QLabel* rotulo, QComboBox* lista, const QString& nombre)
      : QObject(lista), rotulo_(rotulo), lista_(lista), nombre_(nombre) {
    Nombrar();
    connect(lista, &QComboBox::currentTextChanged, this, &NombreConValor::Nombrar);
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

}  // namespace tramo
