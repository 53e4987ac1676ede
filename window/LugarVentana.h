#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tramo {

// The size a window opens at: `deseado`, or as much of it as fits, with a frame of `marco`
// around it, in a free area of the size `disponible`; never below `minimo`, what its layout
// needs to draw.
QSize TamanoVentana(QSize deseado, QSize minimo, QSize disponible, QMargins marco);

// Resizes a dialog or a window of the calculator's to `deseado`, or to what of it fits on the
// screen that its parent is on, MarcoUsual allowed for, so that a small or scaled screen (1280 ×
// 800 at 200 %) still shows its buttons; what does not fit scrolls inside it.
void AjustarAPantalla(QWidget& ventana, QSize deseado);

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
