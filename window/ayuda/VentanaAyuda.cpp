#include "window/ayuda/VentanaAyuda.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QUrl>

namespace tramo {

VentanaAyuda::VentanaAyuda(QWidget* principal) : QTextBrowser(principal) {
  // A window of its own, not a dialog: nothing waits for it to close.
  setWindowFlag(Qt::Window);
  setWindowModality(Qt::NonModal);
  setObjectName("VentanaAyuda");
  setWindowTitle("Ayuda: pérdidas en un tramo de tubería");
  setAccessibleName("Ayuda");
  setOpenExternalLinks(false);
  setSource(QUrl("qrc:/ayuda/ayuda.html"));
  resize(620, 520);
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
  QTextBrowser::keyPressEvent(evento);
}

// Without a window manager nobody hands the keyboard back to the calculator.
void VentanaAyuda::closeEvent(QCloseEvent* evento) {
  QTextBrowser::closeEvent(evento);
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
