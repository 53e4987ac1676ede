#include <QAction>
#include <QCloseEvent>

#include "window/Form1.h"
#include "window/ayuda/ValorDeTablaCaja.h"
#include "window/linea/VentanaLinea.h"

// "Línea de tramos…" (Ctrl+L): the calculator's way into the line's window, from the
// background's menu or from anywhere in the window by its key.

namespace tramo {

void Form1::PrepararLinea() {
  auto* abrir = new QAction("Línea de tramos…", this);
  abrir->setObjectName("lineaTramos");
  abrir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  connect(abrir, &QAction::triggered, this, &Form1::AbrirLinea);
  addAction(abrir);
}

void Form1::AbrirLinea() {
  if (linea_ == nullptr)
    linea_ = new VentanaLinea([this] { return LineaDesdeCajas(); }, this);
  linea_->show();
  linea_->raise();
  linea_->activateWindow();
}

Linea Form1::LineaDesdeCajas() const {
  auto texto = [this](std::string_view nombre) {
    return Buscar<QLineEdit>(nombre)->text().toStdString();
  };
  Linea linea;
  const QLineEdit* visc = CajaDe(Magnitud::ViscCinem);
  linea.ViscCinem = visc->text().toStdString();
  linea.AguaDeTabla = ValorDeTablaVigente(*visc);
  linea.CaudalFinal = CajaDe(Magnitud::Caudal)->text().toStdString();
  TramoLinea tramo;
  tramo.Long = CajaDe(Magnitud::Long)->text().toStdString();
  const QLineEdit* diam = CajaDe(Magnitud::DiamComerc);
  tramo.DiamComerc = diam->text().toStdString();
  tramo.TuboDeTabla = ValorDeTablaVigente(*diam);
  const QLineEdit* rugos = CajaDe(Magnitud::CoefRugos);
  tramo.CoefRugos = rugos->text().toStdString();
  tramo.RugosidadDeTabla = ValorDeTablaVigente(*rugos);
  const QLineEdit* menores = CajaDe(Magnitud::CoefPerdMenores);
  tramo.PerdMenores = menores->text().toStdString();
  tramo.AccesoriosDeTabla = ValorDeTablaVigente(*menores);
  tramo.Clase = texto("txtClase");
  // H, the difference of heights between the section's ends: the source that far above the end.
  const std::string altura = texto("txtAltura");
  if (!altura.empty()) {
    linea.Fuente.Cota = altura;
    // Not `= "0"`: there GCC 12 at -O2 warns of a memcpy beyond any object's size, which cannot
    // happen (GCC bug 105329); the assignment can come back with GCC 13.
    tramo.CotaFinal.push_back('0');
  }
  linea.Tramos.push_back(std::move(tramo));
  return linea;
}

void Form1::closeEvent(QCloseEvent* evento) {
  if (linea_ != nullptr && linea_->isVisible() && !linea_->close()) {
    evento->ignore();
    return;
  }
  evento->accept();
}

}  // namespace tramo
