#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tramo {

// Where the window opens, as the top-left corner of its frame, on a screen whose whole area
// is `pantalla` and whose area free of panels and docks is `disponible`. The window opens at
// its design place, 3630, 3150 twips from the screen's corner, when all of it, frame included,
// then lies inside the free area. Otherwise it is centred in that area; where it is larger
// than the area, its top-left corner stays inside it, so that the title bar can still be
// reached to move it.
QPoint LugarVentana(QSize conMarco, const QRect& pantalla, const QRect& disponible);

// The frame is known only once a window manager has framed the window: a title bar and borders
// of the usual size, allowed for until then.
inline constexpr QMargins MarcoUsual(4, 32, 4, 4);

}  // namespace tramo
