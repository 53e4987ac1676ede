#include "window/UnidadesEnteras.h"

#include <QRegularExpression>

namespace tramo {

QString UnidadesEnteras(const QString& texto) {
  // "l/s", "m/s", "m²/s": the slash inside a unit.
  static const QRegularExpression barra("(?<=[\\p{L}²³])/(?=\\p{L})",
                                        QRegularExpression::UseUnicodePropertiesOption);
  // "2,5 l/s", "0 mm": a figure and the symbol after it. The symbols the boxes' units and the
  // line's texts write; a word that merely starts with one ("1 metro") is left alone.
  static const QRegularExpression figura(
      "(?<=\\d) (?=(?:m²/s|m/s|l/s|cm²|mm|MPa|m)(?![\\p{L}\\d]))",
      QRegularExpression::UseUnicodePropertiesOption);
  QString entero = texto;
  entero.replace(figura, QStringLiteral("\u00a0"));  // first: it looks for "l/s" whole
  entero.replace(barra, QStringLiteral("/\u2060"));
  return entero;
}

}  // namespace tramo
