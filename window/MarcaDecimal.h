#pragma once

#include <QWidget>
#include <string>

namespace tramo {

// The decimal mark of the regional settings `control` follows, as CALCULAR reads and writes
// numbers with it: "," or ".". Every part of the window that reads a box asks here.
std::string MarcaDecimal(const QWidget* control);

}  // namespace tramo
