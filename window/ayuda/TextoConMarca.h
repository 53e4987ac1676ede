#pragma once

#include <QLocale>
#include <QString>
#include <string>

namespace tramo {

// A value written with the point, as typed values are, shown with the decimal mark of
// `region`: what the dialogs show and what a screen reader says of them.
inline QString ConMarcaDecimal(const std::string& conPunto, const QLocale& region) {
  return QString::fromStdString(conPunto).replace('.', region.decimalPoint());
}

}  // namespace tramo
