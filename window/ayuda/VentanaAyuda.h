#pragma once

#include <QTextEdit>

namespace tramo {

// The help that F1 opens: one HTML text from the program's resources, in a window of its own
// beside the calculator's, which stays in use. Escape closes it.
//
// A read-only text with a caret that the arrow keys move, rather than Qt's text browser: Qt
// 6.4.2 shows a QTextBrowser to a screen reader as a label, which Orca 43.1 says by its name
// alone, with no way into the text; a text edit it reads line by line.
class VentanaAyuda : public QTextEdit {
 public:
  explicit VentanaAyuda(QWidget* principal);

  // Shows the help, or brings it forward where it is already open, with the keyboard in it.
  void Mostrar();

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
};

// F1 anywhere in `ventana` opens its help; the help window is made the first time.
void AyudaConF1(QWidget* ventana);

}  // namespace tramo
