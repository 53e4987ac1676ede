#include "window/ayuda/ValorDeTablaCaja.h"

#include <QLineEdit>
#include <QStringList>
#include <QVariant>

namespace tramo {

namespace {

// The box's text as the help wrote it, the entry and the source.
constexpr char Propiedad[] = "valorDeTabla";

}  // namespace

void RecordarValorDeTabla(QLineEdit& caja, const ValorDeTabla& valor) {
  caja.setProperty(Propiedad, QStringList{caja.text(), QString::fromStdString(valor.Entrada),
                                          QString::fromStdString(valor.Fuente)});
}

std::optional<ValorDeTabla> ValorDeTablaVigente(const QLineEdit& caja) {
  const QStringList recordado = caja.property(Propiedad).toStringList();
  if (recordado.size() != 3 || recordado[0] != caja.text())
    return std::nullopt;
  return ValorDeTabla{recordado[1].toStdString(), recordado[2].toStdString()};
}

}  // namespace tramo
