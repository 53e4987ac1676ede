#include <QApplication>

#include "window/Form1.h"
#include "window/Fuentes.h"
#include "window/Traducciones.h"

int main(int argc, char* argv[]) {
  QApplication aplicacion(argc, argv);
  // The menu entry, by the id it is installed under, so the desktop shows its icon.
  QApplication::setDesktopFileName("io.github.perdidas_tramo.PerdidasTramo");
  tramo::RegistrarSustitutosFuentes();
  tramo::CargarTraduccionesQt(aplicacion);

  tramo::Form1 form1;
  form1.show();
  // Asked for, the keyboard comes to the window also where no window manager hands it over.
  form1.activateWindow();
  // Closing the window, by CERRAR or by its close control, ends the application.
  return aplicacion.exec();
}
