#pragma once

#include <QString>
#include <QWidget>
#include <string>

#include "tablas/ConMarca.h"
#include "window/MarcaDecimal.h"

namespace tramo {

// A value written with the point, as typed values are, shown with the decimal mark that
// `control` reads and writes numbers with: what the menus and dialogs show, a screen reader says
// and a box is given.
inline QString ConMarcaDecimal(std::string_view conPunto, const QWidget* control) {
  return QString::fromStdString(ConMarca(conPunto, MarcaDecimal(control)));
}

}  // namespace tramo
