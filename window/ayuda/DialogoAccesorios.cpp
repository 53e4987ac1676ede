#include "window/ayuda/DialogoAccesorios.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "tablas/Accesorios.h"
#include "tablas/TextosAyudas.h"
#include "window/LugarVentana.h"
#include "window/ayuda/BotonesDialogo.h"
#include "window/ayuda/TextoConMarca.h"

namespace tramo {

DialogoAccesorios::DialogoAccesorios(const QList<FilaAccesorio>& filas, Sumar sumar,
                                     QWidget* parent)
    : QDialog(parent), sumar_(std::move(sumar)) {
  setObjectName("DialogoAccesorios");
  setWindowTitle(QString::fromUtf8(TextosDe(Ayuda::SumarAccesorios).Titulo.data(),
                                   qsizetype(TextosDe(Ayuda::SumarAccesorios).Titulo.size())));

  // Two halves side by side, so that a long table fits a small screen; the Tab key goes down
  // the first half, then down the second.
  auto* tabla = new QGridLayout;
  tabla->setHorizontalSpacing(12);
  const int mitad = int(filas.size() + 1) / 2;
  for (int columna : {0, 4}) {
    if (columna > 0 && filas.size() < 2)
      break;
    tabla->addWidget(new QLabel("<b>Accesorio</b>"), 0, columna);
    tabla->addWidget(new QLabel("<b>K</b>"), 0, columna + 1, Qt::AlignRight);
    tabla->addWidget(new QLabel("<b>Cantidad</b>"), 0, columna + 2);
  }
  tabla->setColumnMinimumWidth(3, 24);
  for (int i = 0; i < filas.size(); ++i) {
    const FilaAccesorio& fila = filas[i];
    const int renglon = 1 + i % mitad, columna = i < mitad ? 0 : 4;
    auto* nombre = new QLabel(fila.nombre);
    auto* cuenta = new QSpinBox;
    cuenta->setObjectName(QString("cuenta%1").arg(i));
    cuenta->setRange(0, CuentaMaximaAccesorio);
    // Heard as the focus comes to the count: which fitting, and what each one adds. A reader
    // says the caption that labels a control as well as the control's name where they differ,
    // so both carry the same words.
    const QString hablado =
        QString::fromStdString(DichoAccesorio(fila.nombre.toStdString(), fila.k.toStdString()));
    cuenta->setAccessibleName(hablado);
    nombre->setAccessibleName(hablado);
    nombre->setBuddy(cuenta);
    tabla->addWidget(nombre, renglon, columna);
    tabla->addWidget(new QLabel(fila.k), renglon, columna + 1, Qt::AlignRight);
    tabla->addWidget(cuenta, renglon, columna + 2);
    connect(cuenta, &QSpinBox::valueChanged, this, &DialogoAccesorios::Recalcular);
    cuentas_ << cuenta;
  }

  auto* pie = new QHBoxLayout;
  // The caption and the sum in one label, so that a reader hears them together, the sum
  // included, as soon as the dialog opens.
  sumaVista_ = new QLabel;
  sumaVista_->setObjectName("suma");
  pie->addWidget(sumaVista_);
  pie->addStretch();

  auto* botones = BotonesAceptarCancelar(this);

  // On a screen too small for the whole table, the table scrolls (Tab brings each count into
  // sight) and the sum and the buttons stay in view below it.
  auto* lista = new QWidget;
  tabla->setContentsMargins(0, 0, 0, 0);  // the dialog's own margins are around it
  lista->setLayout(tabla);
  auto* desplazable = new QScrollArea;
  desplazable->setFrameShape(QFrame::NoFrame);
  desplazable->setWidgetResizable(true);
  desplazable->setWidget(lista);

  auto* todo = new QVBoxLayout(this);
  todo->addWidget(desplazable, 1);
  todo->addLayout(pie);
  todo->addWidget(botones);
  anuncio_ = new Anuncio(this);

  Recalcular();
  anuncio_->hide();  // nothing to tell before the first change
  // The whole table in sight where the screen has room for it.
  desplazable->setMinimumSize(lista->sizeHint());
  const QSize entero = sizeHint();
  desplazable->setMinimumSize(0, 0);
  AjustarAPantalla(*this, entero);
  if (!cuentas_.isEmpty())
    cuentas_.first()->setFocus();
}

QList<int> DialogoAccesorios::Cuentas() const {
  QList<int> cuentas;
  for (const QSpinBox* cuenta : cuentas_)
    cuentas << cuenta->value();
  return cuentas;
}

void DialogoAccesorios::Recalcular() {
  suma_ = sumar_(Cuentas());
  const QString suma = ConMarcaDecimal(suma_.toStdString(), this);
  sumaVista_->setText("Suma de los K (Km): " + suma);
  anuncio_->Decir(QString::fromStdString(DichoSuma(suma.toStdString())));
}

// Without a window manager a new window does not get the keyboard by itself.
void DialogoAccesorios::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  activateWindow();
}

}  // namespace tramo
