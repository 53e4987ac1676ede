#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>

#include "window/Form1.h"
#include "window/MarcaDecimal.h"
#include "window/ayuda/ValorDeTablaCaja.h"
#include "window/registro/ImprimirRegistro.h"
#include "window/registro/MenuRegistro.h"

// Copiar el cálculo and Imprimir el cálculo: the record of the calculation
// (orden/RegistroCalculo.h) handed on through the clipboard or the system's printing, from the
// result boxes' menus, the background's menu, and keys that work anywhere in the window.

namespace tramo {

namespace {

constexpr char Programa[] = "Pérdidas en un tramo de tubería " PERDIDAS_VERSION;

// What a word processor takes as HTML: the table, marked as the fragment pasted (the markers
// are what Windows' clipboard format looks for), in UTF-8 said so.
QString HtmlPortapapeles(const std::string& tabla) {
  return "<html><head><meta charset=\"utf-8\"></head><body><!--StartFragment-->" +
         QString::fromStdString(tabla) + "<!--EndFragment--></body></html>";
}

}  // namespace

void Form1::PrepararRegistro() {
  // Ctrl+C stays the boxes' own: it copies the selection.
  auto* copiar = new QAction("Copiar el cálculo", this);
  copiar->setObjectName(AccionCopiarCalculo);
  copiar->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  connect(copiar, &QAction::triggered, this, &Form1::CopiarCalculo);
  auto* imprimir = new QAction("Imprimir el cálculo…", this);
  imprimir->setObjectName(AccionImprimirCalculo);
  imprimir->setShortcut(QKeySequence::Print);
  connect(imprimir, &QAction::triggered, this, &Form1::ImprimirCalculo);
  // Added to the window, their keys work wherever the focus is in it.
  addActions({copiar, imprimir});
}

RegistroCalculo Form1::Registro() const {
  DatosRegistro datos;
  datos.Titulo = windowTitle().toStdString();
  datos.FechaHora =
      locale().toString(QDateTime::currentDateTime(), QLocale::LongFormat).toStdString();
  datos.Programa = Programa;
  for (const Magnitud dato : DatosCalcular) {
    const QLineEdit* caja = CajaDe(dato);
    datos.Textos[dato] = caja->text().toStdString();
    datos.DeTabla[dato] = ValorDeTablaVigente(*caja);
  }
  datos.MarcaDecimal = MarcaDecimal(this);
  return RedactarRegistro(datos);
}

void Form1::CopiarCalculo() {
  const RegistroCalculo registro = Registro();
  auto* datos = new QMimeData;
  datos->setText(QString::fromStdString(registro.Texto));
  datos->setHtml(HtmlPortapapeles(registro.Html));
  QGuiApplication::clipboard()->setMimeData(datos);
  anuncio_->Decir("Cálculo copiado al portapapeles");
}

void Form1::ImprimirCalculo() {
  QWidget* const foco = focusWidget();
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setPageSize(QPageSize(QPageSize::A4));
  impresora.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  impresora.setDocName("Cálculo de pérdidas en un tramo de tubería");
  if (elegirImpresora_(this, impresora) && !ImprimirRegistro(impresora, Registro())) {
    QMessageBox::warning(this, "Imprimir el cálculo",
                         "No se pudo imprimir el cálculo: la impresora no lo aceptó.");
  }
  // Without a window manager nobody hands the keyboard back once the dialog closes.
  activateWindow();
  if (foco != nullptr)
    foco->setFocus();
}

void Form1::contextMenuEvent(QContextMenuEvent* evento) {
  QMenu menu(this);
  menu.addActions(actions());
  menu.exec(evento->globalPos());
}

bool DialogoImprimir(QWidget* ventana, QPrinter& impresora) {
  QPrintDialog dialogo(&impresora, ventana);
  dialogo.setWindowTitle("Imprimir el cálculo");
  return dialogo.exec() == QDialog::Accepted;
}

}  // namespace tramo
