#pragma once

#include <QCoreApplication>

namespace tramo {

// The texts that Qt itself draws (the report's button, a box's right-click menu) in Spanish,
// like the rest of the window, whatever the user's regional settings. They are looked for
// where Qt keeps its translations and, failing that, in a "translations" folder beside the
// program. Where neither holds them, nothing changes and Qt's English texts stay; the return
// value says which.
bool CargarTraduccionesQt(QCoreApplication& aplicacion);

}  // namespace tramo
