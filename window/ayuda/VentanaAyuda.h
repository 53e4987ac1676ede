#pragma once

#include <QTextBrowser>

namespace tramo {

// The help that F1 opens: one HTML text from the program's resources, in a window of its own
// beside the calculator's, which stays in use. Escape closes it.
class VentanaAyuda : public QTextBrowser {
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
