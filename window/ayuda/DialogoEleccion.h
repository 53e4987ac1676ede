#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTableWidget>
#include <QTimer>

#include "orden/EleccionTubo.h"
#include "window/accesible/Anuncio.h"

namespace tramo {

// "Elegir tubería…": every size of a material and class with what CALCULAR gives for its bore
// on the section's data, the rows within the limits marked in words, the smallest of them
// chosen. Accepted, DiametroInterior() is the bore of the row chosen, with the window's mark, and
// DeTabla() what the record names it by.
class DialogoEleccion : public QDialog {
 public:
  // `seccion`: the texts of the window's data boxes; `clase`: the class box's text, whose class
  // is the one chosen first where the material has it; `limites`: the limits' texts it opens
  // with, those of its last opening.
  DialogoEleccion(TextosTramo seccion, const QString& clase, const LimitesEleccion& limites,
                  QWidget* parent);

  // The limits as their boxes hold them, for the next opening.
  LimitesEleccion Limites() const;
  QString DiametroInterior() const;
  ValorDeTabla DeTabla() const;

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void LlenarClases();
  void Actualizar();
  void AjustarColumnas();
  int AnchoParaLaTabla() const;
  void DecirResultado();
  void ElegirFila(int fila);
  const FilaEleccion* Elegida() const;  // none where the table is empty

  TextosTramo seccion_;
  std::string marca_;
  int claseVentana_;  // in hundredths of MPa; 0 where the class box holds none
  Eleccion eleccion_;
  int anchoColumnas_ = 0;  // the table's columns together, as AjustarColumnas left them

  QComboBox* material_;
  QComboBox* clase_;
  QLineEdit* perdTotalMaxima_;
  QLineEdit* velocMinima_;
  QLineEdit* velocMaxima_;
  QTableWidget* tabla_;
  QLabel* aviso_;
  Anuncio* anuncio_;
  QTimer decir_;  // the answer is said once typing in a limit pauses
};

}  // namespace tramo
