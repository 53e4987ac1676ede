#include "window/MarcaDecimal.h"

#include <QLocale>

namespace tramo {

std::string MarcaDecimal(const QWidget* control) {
  return control->locale().decimalPoint().toStdString();
}

}  // namespace tramo
