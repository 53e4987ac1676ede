#pragma once

#include <QLineEdit>
#include <QString>
#include <QWidget>

// Two events that Qt 6.4 sends to a screen reader on Linux and that Orca cannot use; both are
// held back here, and only these.

namespace tramo {

// Sets the description a screen reader reads with `control`, without telling it of the change.
// Qt 6.4's AT-SPI bridge sends the change with the object itself where the new text belongs, and
// Orca fails on it (an IndexError in its onDescriptionChanged), on every change. Every
// description of the window is set through here; the reader reads it afresh when the user
// comes to the control.
void PonerDescripcionAccesible(QWidget* control, const QString& descripcion);

// Lets a screen reader hear `caja` as the focus comes to it. Qt 6.4 tells of the selection that
// a box makes of its text as Tab brings the focus (empty or not) before it tells of the focus
// itself; Orca then takes the box for its focus on the selection event, saying "Texto no
// seleccionado" or the selected text, and stays silent on the focus. Leaving a box, Qt tells
// of the selection it drops, which Orca says as "Texto no seleccionado". Those selection and
// caret events are held back from the box's FocusIn or FocusOut until Qt's focus event.
void AnunciarFocoAntesQueSeleccion(QLineEdit* caja);

}  // namespace tramo
