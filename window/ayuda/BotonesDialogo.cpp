#include "window/ayuda/BotonesDialogo.h"

#include <QPushButton>

namespace tramo {

QDialogButtonBox* BotonesAceptarCancelar(QDialog* dialogo) {
  auto* botones = new QDialogButtonBox;
  botones->addButton("Aceptar", QDialogButtonBox::AcceptRole)->setDefault(true);
  botones->addButton("Cancelar", QDialogButtonBox::RejectRole);
  QObject::connect(botones, &QDialogButtonBox::accepted, dialogo, &QDialog::accept);
  QObject::connect(botones, &QDialogButtonBox::rejected, dialogo, &QDialog::reject);
  return botones;
}

}  // namespace tramo
