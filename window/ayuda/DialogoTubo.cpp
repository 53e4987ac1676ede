#include "window/ayuda/DialogoTubo.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "window/ayuda/BotonesDialogo.h"
#include "window/ayuda/TextoConMarca.h"

namespace tramo {

namespace {

QString Texto(std::string_view texto) {
  return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
}

}  // namespace

DialogoTubo::DialogoTubo(QWidget* parent) : QDialog(parent) {
  setObjectName("DialogoTubo");
  setWindowTitle("Tubo comercial");

  material_ = new QComboBox;
  material_->setObjectName("material");
  for (const MaterialTubo& m : MaterialesTubo())
    material_->addItem(Texto(m.Material));
  diametro_ = new QComboBox;
  diametro_->setObjectName("diametro");
  clase_ = new QComboBox;
  clase_->setObjectName("clase");
  norma_ = new QLabel;
  pared_ = new QLabel;
  // Read, not typed: it is the table's, and it takes the focus so that a reader can hear it.
  interior_ = new QLineEdit;
  interior_->setObjectName("interior");
  interior_->setReadOnly(true);

  auto* formulario = new QFormLayout;
  formulario->addRow("&Material:", material_);
  formulario->addRow("", norma_);
  formulario->addRow("Diámetro &nominal (exterior), en mm:", diametro_);
  formulario->addRow("&Clase, en MPa:", clase_);
  formulario->addRow("Espesor de la pared, en mm:", pared_);
  formulario->addRow("Diámetro &interior, en mm:", interior_);
  material_->setAccessibleName("Material");
  diametro_->setAccessibleName("Diámetro nominal, exterior, en milímetros");
  clase_->setAccessibleName("Clase, en megapascales");
  interior_->setAccessibleName("Diámetro interior, en milímetros");

  auto* nota = new QLabel(
      "El cálculo toma el diámetro interior: «Aceptar» lo escribe en la casilla del diámetro.");
  nota->setWordWrap(true);

  auto* botones = BotonesAceptarCancelar(this);

  auto* todo = new QVBoxLayout(this);
  todo->addLayout(formulario);
  todo->addWidget(nota);
  todo->addWidget(botones);
  anuncio_ = new Anuncio(this);

  connect(material_, &QComboBox::currentIndexChanged, this, &DialogoTubo::LlenarDiametros);
  connect(diametro_, &QComboBox::currentIndexChanged, this, &DialogoTubo::LlenarClases);
  connect(clase_, &QComboBox::currentIndexChanged, this, &DialogoTubo::MostrarInterior);
  LlenarDiametros();
  anuncio_->hide();  // nothing to tell before the first change
  material_->setFocus();
}

std::vector<const TuboPlastico*> DialogoTubo::Filas(bool soloDiametro) const {
  std::vector<const TuboPlastico*> filas;
  const QString material = material_->currentText();
  const int diametro = diametro_->currentData().toInt();
  for (const TuboPlastico& tubo : TablaTubosPlasticos()) {
    if (Texto(tubo.Material) == material && (!soloDiametro || tubo.DiametroNominal == diametro))
      filas.push_back(&tubo);
  }
  return filas;
}

void DialogoTubo::LlenarDiametros() {
  for (const MaterialTubo& m : MaterialesTubo()) {
    if (Texto(m.Material) == material_->currentText())
      norma_->setText(Texto(m.Norma));
  }
  const QSignalBlocker sinAvisos(diametro_);
  diametro_->clear();
  for (const TuboPlastico* tubo : Filas(false)) {
    if (diametro_->findData(tubo->DiametroNominal) < 0)
      diametro_->addItem(QString::number(tubo->DiametroNominal), tubo->DiametroNominal);
  }
  LlenarClases();
}

void DialogoTubo::LlenarClases() {
  const QSignalBlocker sinAvisos(clase_);
  const QString antes = clase_->currentText();
  clase_->clear();
  for (const TuboPlastico* tubo : Filas(true)) {
    clase_->addItem(ConMarcaDecimal(TextoPresionMPa(tubo->PresionCentesimasMPa), this),
                    tubo->PresionCentesimasMPa);
  }
  // The class chosen stays where the new diameter has it.
  if (const int i = clase_->findText(antes); i >= 0)
    clase_->setCurrentIndex(i);
  MostrarInterior();
}

void DialogoTubo::MostrarInterior() {
  for (const TuboPlastico* tubo : Filas(true)) {
    if (tubo->PresionCentesimasMPa == clase_->currentData().toInt()) {
      pared_->setText(ConMarcaDecimal(TextoDecimas(tubo->EspesorDecimas), this));
      escrito_ = QString::fromStdString(TextoDiametroInterior(*tubo));
      tubo_ = QString("%1, DN %2, %3 MPa, pared %4 mm")
                  .arg(material_->currentText(), diametro_->currentText(), clase_->currentText(),
                       pared_->text());
      interior_->setText(ConMarcaDecimal(TextoDiametroInterior(*tubo), this));
      anuncio_->Decir(QString("Diámetro interior %1 milímetros").arg(interior_->text()));
      return;
    }
  }
  pared_->clear();
  interior_->clear();
  escrito_.clear();
  tubo_.clear();
}

QString DialogoTubo::Norma() const {
  return norma_->text();
}

// Without a window manager a new window does not get the keyboard by itself.
void DialogoTubo::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  activateWindow();
}

}  // namespace tramo
