#include "window/ayuda/DialogoTubo.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "tablas/CitasAyudas.h"
#include "tablas/TextosAyudas.h"
#include "window/accesible/EventosAccesibles.h"
#include "window/accesible/ListaConValor.h"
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
  setWindowTitle(Texto(TextosDe(Ayuda::TuboComercial).Titulo));

  material_ = new QComboBox;
  material_->setObjectName("material");
  for (const MaterialTubo& m : MaterialesTubo())
    material_->addItem(Texto(m.Material));
  diametro_ = new QComboBox;
  diametro_->setObjectName("diametro");
  clase_ = new QComboBox;
  clase_->setObjectName("clase");
  norma_ = new QLabel;
  norma_->setWordWrap(true);
  // Two lines kept for it: the dialog is sized once, and the longest standard's name takes two.
  norma_->setMinimumHeight(2 * norma_->fontMetrics().lineSpacing());
  exterior_ = new QLabel;
  pared_ = new QLabel;
  revestimiento_ = new QLabel;
  // Read, not typed: it is the table's, and it takes the focus so that a reader can hear it.
  interior_ = new QLineEdit;
  interior_->setObjectName("interior");
  interior_->setReadOnly(true);

  formulario_ = new QFormLayout;
  formulario_->addRow("&Material:", material_);
  formulario_->addRow(norma_);  // the whole width, to wrap in
  formulario_->addRow("Diámetro &nominal, DN:", diametro_);
  formulario_->addRow("&Clase, en MPa:", clase_);
  formulario_->addRow("Diámetro exterior, en mm:", exterior_);
  formulario_->addRow("Espesor nominal de la pared, en mm:", pared_);
  formulario_->addRow("Revestimiento de mortero, en mm:", revestimiento_);
  formulario_->addRow("Diámetro &interior medio, en mm:", interior_);
  material_->setAccessibleName("Material");
  diametro_->setAccessibleName("Diámetro nominal");
  clase_->setAccessibleName("Clase, en megapascales");
  interior_->setAccessibleName("Diámetro interior medio, en milímetros");
  // Heard by its name, with its unit in words, and from the focus first, as the window's boxes.
  formulario_->labelForField(interior_)->setAccessibleName(interior_->accessibleName());
  AnunciarFocoAntesQueSeleccion(interior_);
  for (QComboBox* lista : {material_, diametro_, clase_}) {
    NombrarConValor(qobject_cast<QLabel*>(formulario_->labelForField(lista)), lista,
                    lista->accessibleName());
  }

  auto* nota = new QLabel(
      "El cálculo toma el diámetro interior medio: el exterior medio menos dos veces la pared "
      "media y el revestimiento, si lo hay. «Aceptar» lo escribe en la casilla del diámetro.");
  nota->setWordWrap(true);

  auto* botones = BotonesAceptarCancelar(this);

  auto* todo = new QVBoxLayout(this);
  todo->addLayout(formulario_);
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

std::vector<const TuboComercial*> DialogoTubo::Filas(bool soloDiametro) const {
  std::vector<const TuboComercial*> filas;
  const QString material = material_->currentText();
  const int diametro = diametro_->currentData().toInt();
  for (const TuboComercial& tubo : TablaTubos()) {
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
  for (const TuboComercial* tubo : Filas(false)) {
    if (diametro_->findData(tubo->DiametroNominal) < 0)
      diametro_->addItem(Texto(TextoMedida(*tubo)), tubo->DiametroNominal);
  }
  LlenarClases();
}

void DialogoTubo::LlenarClases() {
  const QSignalBlocker sinAvisos(clase_);
  const QVariant antes = clase_->currentData();
  clase_->clear();
  for (const TuboComercial* tubo : Filas(true)) {
    // "1 (PN 10)": the MPa first, so that typing the class's figure finds it; a material with
    // no pressure class, its series' name alone.
    const QString nombre = ConMarcaDecimal(TextoClase(*tubo), this);
    clase_->addItem(tubo->ClaseCentesimasMPa == 0
                        ? nombre
                        : ConMarcaDecimal(TextoPresionMPa(tubo->ClaseCentesimasMPa), this) + " (" +
                              nombre + ")",
                    tubo->ClaseCentesimasMPa);
  }
  // The class chosen stays where the new diameter has it.
  if (const int i = clase_->findData(antes); i >= 0)
    clase_->setCurrentIndex(i);
  MostrarInterior();
}

void DialogoTubo::MostrarInterior() {
  for (const TuboComercial* tubo : Filas(true)) {
    if (tubo->ClaseCentesimasMPa == clase_->currentData().toInt()) {
      exterior_->setText(ConMarcaDecimal(TextoDiametroExterior(*tubo), this));
      pared_->setText(ConMarcaDecimal(TextoDecimas(tubo->EspesorDecimas), this));
      revestimiento_->setText(ConMarcaDecimal(TextoDecimas(tubo->RevestimientoDecimas), this));
      formulario_->setRowVisible(revestimiento_, tubo->RevestimientoDecimas > 0);
      escrito_ = QString::fromStdString(TextoDiametroInterior(*tubo));
      tubo_ = tubo;
      interior_->setText(ConMarcaDecimal(TextoDiametroInterior(*tubo), this));
      // The list's new choice first, which a reader does not say itself (ListaConValor.h).
      anuncio_->Decir(ConEleccionEnfocada(
          {material_, diametro_, clase_},
          QString::fromStdString(DichoDiametroInterior(interior_->text().toStdString()))));
      return;
    }
  }
  exterior_->clear();
  pared_->clear();
  revestimiento_->clear();
  interior_->clear();
  escrito_.clear();
  tubo_ = nullptr;
}

ValorDeTabla DialogoTubo::DeTabla() const {
  return tubo_ != nullptr ? CitaTubo(*tubo_, MarcaDecimal(this)) : ValorDeTabla{};
}

// Without a window manager a new window does not get the keyboard by itself.
void DialogoTubo::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  activateWindow();
}

}  // namespace tramo
