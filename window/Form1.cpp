#include "window/Form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "orden/CalculoTramo.h"
#include "orden/FraseResultados.h"
#include "orden/InformeFallo.h"
#include "window/LugarVentana.h"
#include "window/MarcaDecimal.h"
#include "window/TablaControles.h"
#include "window/Twips.h"
#include "window/UnidadesEnteras.h"
#include "window/ayuda/VentanaAyuda.h"

namespace tramo {

Form1::Form1(QWidget* parent)
    : QWidget(parent), informeFallo_(MostrarInformeFallo), elegirImpresora_(DialogoImprimir) {
  PrepararAccesible();
  setObjectName("Form1");
  setWindowTitle("CALCULO DE PERDIDAS EN UN TRAMO DE TUBERIA");
  setFixedSize(TwipsTamano(9135, 5130));
  if (const QScreen* pantalla = screen()) {
    move(LugarVentana(size().grownBy(MarcoUsual), pantalla->geometry(),
                      pantalla->availableGeometry()));
  }

  CrearControles();
  OrdenarFoco();
  anuncio_ = new Anuncio(this);
  HacerAccesible();
  PrepararRegistro();
  PrepararLinea();
  AyudaConF1(this);

  connect(Buscar<QPushButton>("cmdCalcular"), &QPushButton::clicked, this,
          &Form1::cmdCalcular_Click);
  connect(Buscar<QPushButton>("cmdClose"), &QPushButton::clicked, this, &Form1::cmdClose_Click);
}

// The box that holds `magnitud`, as the table says.
QLineEdit* Form1::CajaDe(Magnitud magnitud) const {
  const FilaControl* fila = FilaDe(magnitud);
  Q_ASSERT(fila != nullptr);
  return Buscar<QLineEdit>(fila->nombre);
}

void Form1::cmdCalcular_Click() {
  TextosTramo textos;
  for (const Magnitud dato : DatosCalcular)
    textos[dato] = CajaDe(dato)->text().toStdString();

  // The report takes the focus; the control that had it gets it back afterwards.
  QWidget* const foco = focusWidget();

  // The results of an earlier press are no longer told.
  anuncio_->hide();

  const CalculoTramo calculo = CalcularTramo(textos, MarcaDecimal(this));
  // Every result box is written, those a failure did not reach with nothing, so that no result
  // of an earlier press stands beside the new data.
  for (const Magnitud resultado : ResultadosCalcular) {
    QLineEdit* caja = CajaDe(resultado);
    caja->setText(QString::fromStdString(calculo.Mostrados[resultado]));
    caja->setCursorPosition(0);
  }

  if (!calculo.Fallo) {
    // Heard at once, with the focus left where it is.
    anuncio_->Decir(QString::fromStdString(FraseResultados(calculo.Mostrados)));
    return;
  }
  informeFallo_(this, *calculo.Fallo);
  // Without a window manager nobody hands the keyboard back once the report closes.
  activateWindow();
  if (foco != nullptr)
    foco->setFocus();
}

void Form1::cmdClose_Click() {
  close();
}

void MostrarInformeFallo(QWidget* ventana, const FalloAritmetico& fallo) {
  const TextoInforme informe = RedactarInformeFallo(fallo, MarcaDecimal(ventana));
  QMessageBox mensaje(QMessageBox::Critical, QString::fromStdString(informe.Titulo),
                      UnidadesEnteras(QString::fromStdString(informe.Mensaje)), QMessageBox::Ok,
                      ventana);
  // A screen reader hears the units in words, not "l barra s". The message's label is found by
  // the object name QMessageBox gives it (Qt 6.4); if a later Qt renames it, the report is
  // still shown and read, with the units as written.
  if (auto* texto = mensaje.findChild<QLabel*>("qt_msgbox_label"))
    texto->setAccessibleName(QString::fromStdString(informe.MensajeHablado));
  mensaje.exec();
}

}  // namespace tramo
