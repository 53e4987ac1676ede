#pragma once

#include <QString>
#include <QWidget>
#include <string>

#include "window/MarcaDecimal.h"

namespace tramo {

// A value written with the point, as typed values are, shown with the decimal mark that
// `control` reads and writes numbers with: what the dialogs show and a screen reader says.
inline QString ConMarcaDecimal(const std::string& conPunto, const QWidget* control) {
  return QString::fromStdString(conPunto).replace('.',
                                                  QString::fromStdString(MarcaDecimal(control)));
}

}  // namespace tramo
