#include "window/Fuentes.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

namespace tramo {

namespace {
// How many of the screen's own pixels a face of `puntos` points is drawn in: Qt takes the
// points to pixels at the screen's logical dots per inch, and scales those by its device pixel
// ratio (1.5 at 150 %). The screen is the primary one, where the window opens.
double PixelesEnPantalla(double puntos) {
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  if (pantalla == nullptr) {
    return puntos * 96 / 72;
  }
  return puntos * pantalla->logicalDotsPerInchY() / 72 * pantalla->devicePixelRatio();
}
}  // namespace

#ifdef Q_OS_WIN

namespace {
// Windows draws "MS Sans Serif" from an old bitmap font, in a few sizes and without a bold
// face; its own dialogs stand in the TrueType Microsoft Sans Serif of the same widths, which
// scales with the screen and is drawn bold. A Wine prefix has neither that nor Times New
// Roman. There the Tahoma of Debian's fonts-wine stands in, but its bold file is bold only in
// its bitmaps of 9 to 12 pixels: its 13, 15 and 16 pixel bitmaps are of regular weight, and
// its outlines, used at every other size, are drawn regular and unevenly spaced ("m enores").
// So larger text takes faces with a true bold, seen through fontconfig: at 13 pixels, CALCULAR
// at 100 %, where Qt draws through GDI, fully hinted, DejaVu Sans (hinted so, Liberation Sans
// Bold keeps one-pixel stems and reads as regular); above, from 125 % on, where Qt draws
// through DirectWrite, Liberation Sans, of Arial's widths, as on Linux. Liberation Serif draws
// Times New Roman's four styles.
//
// Seen in Wine 8.0 (Debian 12's wine 8.0~repack-4, with fonts-wine of the same version); with a
// Tahoma Bold drawn bold and evenly spaced at every size, Tahoma alone could stand in, and where
// Microsoft Sans Serif is installed no stand-in is drawn at all. No upstream report was found
// (looked for with the search tool, among issue threads and web pages). The Windows suite's
// prueba_humo shows whether it is still needed: it photographs the window under Wine at 100 % and
// 150 %, and windows/comprobar_captura.sh fails on a caption drawn regular or cut at its edge.
QStringList Caras(const char* familia, double pixeles) {
  if (qstrcmp(familia, "MS Sans Serif") == 0) {
    const char* sustituta = pixeles <= 12   ? "Tahoma"
                            : pixeles <= 13 ? "DejaVu Sans"
                                            : "Liberation Sans";
    return {"Microsoft Sans Serif", sustituta};
  }
  if (qstrcmp(familia, "Times New Roman") == 0) {
    return {"Times New Roman", "Liberation Serif"};
  }
  return {QString::fromUtf8(familia)};
}
}  // namespace

void RegistrarSustitutosFuentes() {
  // Fuente names the stand-ins itself, by size.
}

#else

namespace {
QStringList Caras(const char* familia, double) {
  return {QString::fromUtf8(familia)};
}
}  // namespace

void RegistrarSustitutosFuentes() {
  // Liberation Sans and Serif share the metrics of Arial and Times New Roman; Arial is the
  // usual stand-in for MS Sans Serif.
  QFont::insertSubstitutions("MS Sans Serif", {"Microsoft Sans Serif", "Arial", "Liberation Sans"});
  QFont::insertSubstitutions("Times New Roman", {"Liberation Serif"});
}

#endif

QFont Fuente(const char* familia, double puntos, bool negrita, bool cursiva) {
  QFont fuente;
  fuente.setFamilies(Caras(familia, PixelesEnPantalla(puntos)));
  fuente.setPointSizeF(puntos);
  fuente.setBold(negrita);
  fuente.setItalic(cursiva);
  return fuente;
}

}  // namespace tramo
