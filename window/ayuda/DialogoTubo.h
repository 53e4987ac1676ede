#pragma once

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <vector>

#include "orden/RegistroCalculo.h"
#include "tablas/TubosComerciales.h"
#include "window/accesible/Anuncio.h"

namespace tramo {

// "Tubo comercial…": a pressure pipe chosen by material, nominal diameter and class, what its
// standard prints of it, and the bore that the calculation takes as the diameter. Accepted,
// DiametroInterior() (with the point) goes into the diameter box, with the mark the results are
// shown with.
class DialogoTubo : public QDialog {
 public:
  explicit DialogoTubo(QWidget* parent);

  QString DiametroInterior() const { return escrito_; }
  // What the record names the pipe chosen by: "PVC-U, DN 110, PN 10, pared 4,2 mm", and the
  // standard its wall is from.
  ValorDeTabla DeTabla() const;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void LlenarDiametros();
  void LlenarClases();
  void MostrarInterior();

  // The rows of the table for the material and diameter chosen, in its order.
  std::vector<const TuboComercial*> Filas(bool soloDiametro) const;

  QComboBox* material_;
  QComboBox* diametro_;
  QComboBox* clase_;
  QLabel* norma_;
  QFormLayout* formulario_;
  QLabel* exterior_;
  QLabel* pared_;
  QLabel* revestimiento_;  // its row shown only for a lined pipe
  QLineEdit* interior_;    // the bore, with the decimal mark of the region
  QString escrito_;        // the bore, written with the point as typed values are
  Anuncio* anuncio_;       // the bore, said to a screen reader as a choice changes it

  const TuboComercial* tubo_ = nullptr;  // the row chosen
};

}  // namespace tramo
