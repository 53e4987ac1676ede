#include "window/Fuentes.h"

#include <QStringList>

namespace tramo {

#ifdef Q_OS_WIN

namespace {
// Windows draws "MS Sans Serif" from an old bitmap font, in a few sizes and without a bold
// face; its own dialogs stand in the TrueType Microsoft Sans Serif of the same widths, which
// scales with the screen and which Windows draws bold.
QString Cara(const char* familia) {
  return qstrcmp(familia, "MS Sans Serif") == 0 ? QStringLiteral("Microsoft Sans Serif")
                                                : QString::fromUtf8(familia);
}
}  // namespace

void RegistrarSustitutosFuentes() {
  // A Wine prefix has neither face. Tahoma (Debian's fonts-wine) has a true bold face, and the
  // Liberation fonts that Wine sees through fontconfig draw Times New Roman's four styles.
  QFont::insertSubstitutions("Microsoft Sans Serif", {"Tahoma"});
  QFont::insertSubstitutions("Times New Roman", {"Liberation Serif"});
}

#else

namespace {
QString Cara(const char* familia) {
  return QString::fromUtf8(familia);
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
  QFont fuente(Cara(familia));
  fuente.setPointSizeF(puntos);
  fuente.setBold(negrita);
  fuente.setItalic(cursiva);
  return fuente;
}

}  // namespace tramo
