#pragma once

#include <QDialog>
#include <QDialogButtonBox>

namespace tramo {

// "Aceptar", the default, and "Cancelar", which accept or reject `dialogo`: the two buttons of
// the boxes' dialogs.
QDialogButtonBox* BotonesAceptarCancelar(QDialog* dialogo);

}  // namespace tramo
