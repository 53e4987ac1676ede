#pragma once

#include <QPushButton>

namespace tramo {

// Enter (either key) presses `boton` while it has the focus, as a focused button is pressed on
// Windows. Qt's QPushButton takes Enter only as a dialog's default button, and neither button
// of the window is a default one: Enter elsewhere still presses nothing. That is Qt 6.4.2's
// design rather than a fault; arreglos_qt_test (introNoPulsaElBotonConFoco) fails the day a
// focused button outside a dialog takes Enter of itself, and this may go.
void PulsarConIntro(QPushButton* boton);

}  // namespace tramo
