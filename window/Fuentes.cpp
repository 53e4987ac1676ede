#include "window/Fuentes.h"

#include <QStringList>

namespace tramo {

#ifdef Q_OS_WIN

namespace {
// Windows draws "MS Sans Serif" from an old bitmap font, in a few sizes and without a bold
// face; its own dialogs stand in the TrueType Microsoft Sans Serif of the same widths, which
// scales with the screen and is drawn bold. A Wine prefix has neither that nor Times New
// Roman. There Wine draws Tahoma (Debian's fonts-wine) bold only up to 12 pixels (9 points),
// the captions' size, so larger text (CALCULAR) takes DejaVu Sans, seen through fontconfig;
// Liberation Serif draws Times New Roman's four styles.
QStringList Caras(const char* familia, double puntos) {
  if (qstrcmp(familia, "MS Sans Serif") == 0) {
    return {"Microsoft Sans Serif", puntos <= 9 ? "Tahoma" : "DejaVu Sans"};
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
  fuente.setFamilies(Caras(familia, puntos));
  fuente.setPointSizeF(puntos);
  fuente.setBold(negrita);
  fuente.setItalic(cursiva);
  return fuente;
}

}  // namespace tramo
