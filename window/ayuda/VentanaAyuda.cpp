#include "window/ayuda/VentanaAyuda.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QTextDocument>
#include <QUrl>

#include "orden/AyudaPorPuerta.h"
#include "window/LugarVentana.h"

namespace tramo {

VentanaAyuda::VentanaAyuda(QWidget* principal) : QTextEdit(principal) {
  // A window of its own, not a dialog: nothing waits for it to close.
  setWindowFlag(Qt::Window);
  setWindowModality(Qt::NonModal);
  setObjectName("VentanaAyuda");
  setAccessibleName("Ayuda");
  // The help is the page's too: what is written for the page alone stays out of the window, and
  // the page's style sheet, which it names, is looked for among the program's resources, where
  // it is not, and never in whatever folder the program runs from.
  document()->setBaseUrl(QUrl("qrc:/ayuda/"));
  QFile texto(":/ayuda/ayuda.html");
  if (texto.open(QIODevice::ReadOnly))
    setHtml(QString::fromStdString(AyudaDeLaVentana(texto.readAll().toStdString())));
  setWindowTitle(documentTitle());
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  AjustarAPantalla(*this, QSize(620, 520));
}

void VentanaAyuda::Mostrar() {
  show();
  raise();
  activateWindow();
  setFocus();
}

void VentanaAyuda::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QTextEdit::keyPressEvent(evento);
}

// Without a window manager nobody hands the keyboard back to the calculator.
void VentanaAyuda::closeEvent(QCloseEvent* evento) {
  QTextEdit::closeEvent(evento);
  if (parentWidget() != nullptr)
    parentWidget()->activateWindow();
}

void AyudaConF1(QWidget* ventana) {
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), ventana);
  f1->setContext(Qt::WindowShortcut);
  QObject::connect(f1, &QShortcut::activated, ventana,
                   [ventana, ayuda = QPointer<VentanaAyuda>()]() mutable {
                     if (ayuda == nullptr)
                       ayuda = new VentanaAyuda(ventana);
                     ayuda->Mostrar();
                   });
}

}  // namespace tramo
