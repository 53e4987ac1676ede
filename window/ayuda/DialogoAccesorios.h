#pragma once

#include <QDialog>
#include <QList>
#include <QSpinBox>
#include <QString>
#include <functional>

#include "window/accesible/Anuncio.h"

class QLabel;

namespace tramo {

// One fitting as the dialog lists it: its name and its loss coefficient, as written.
struct FilaAccesorio {
  QString nombre;
  QString k;
};

// "Sumar accesorios…": the fittings of the section counted one by one, and the sum of their K
// kept in view as the counts change. Accepted, Suma() goes into the Km box, with the mark the
// results are shown with.
class DialogoAccesorios : public QDialog {
 public:
  // `sumar` takes the counts, in the order of `filas`, and writes their sum with the point, as
  // typed values are written; the dialog shows it with the region's decimal mark.
  using Sumar = std::function<QString(const QList<int>& cuentas)>;

  DialogoAccesorios(const QList<FilaAccesorio>& filas, Sumar sumar, QWidget* parent);

  QString Suma() const { return suma_; }
  // How many of each fitting, in the order of the rows.
  QList<int> Cuentas() const;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void Recalcular();

  Sumar sumar_;
  QList<QSpinBox*> cuentas_;
  QLabel* sumaVista_;
  Anuncio* anuncio_;  // the sum, said to a screen reader as a count changes
  QString suma_;      // with the point
};

}  // namespace tramo
