#pragma once

#include <QLineEdit>
#include <QString>
#include <QWidget>

// Two events that Qt 6.4.2 (Debian 12) sends to a screen reader on Linux and that Orca 43.1
// (Debian 12) cannot use; both are held back here, and only these. Neither shows without a screen
// reader on the AT-SPI bus (Qt sends no accessibility event where none listens), so no quick test
// checks Qt for them: escuchar_con_orca does. Run on a build without either workaround, it fails
// (as it did here on 12 December 2026, at the steps named below); the day it passes without one,
// that one can go. No upstream report of either was found (looked for with the search tool, among
// issue threads and web pages).

namespace tramo {

// Sets the description a screen reader reads with `control`, without telling it of the change.
// Qt 6.4.2's AT-SPI bridge sends the change with the object itself where the new text belongs,
// and Orca 43.1 fails on it (an IndexError in its onDescriptionChanged), on every change:
// without this, escuchar_con_orca stops on "an error in Orca" with that traceback. Every
// description of the window is set through here; the reader reads it afresh when the user
// comes to the control.
void PonerDescripcionAccesible(QWidget* control, const QString& descripcion);

// Lets a screen reader hear `caja` as the focus comes to it. Qt 6.4.2 tells of the selection
// that a box makes of its text as Tab brings the focus (empty or not) before it tells of the
// focus itself; Orca 43.1 then takes the box for its focus on the selection event, saying
// "Texto no seleccionado" or the selected text, and stays silent on the focus. Leaving a box,
// Qt tells of the selection it drops, which Orca says as "Texto no seleccionado". Those
// selection and caret events are held back from the box's FocusIn or FocusOut until Qt's focus
// event. Without this, escuchar_con_orca fails from its first step: "focus to [text | ...]
// without a word".
void AnunciarFocoAntesQueSeleccion(QLineEdit* caja);

}  // namespace tramo
