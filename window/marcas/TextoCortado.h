#pragma once

#include <QLineEdit>

namespace tramo {

// Makes a box say so when its text is longer than it shows: while the box is not in use, it
// shows the start of its text with a mark at its right edge, and it carries the whole text in
// its tooltip and in the description a screen reader reads, as the first of the box's notes
// (NotasCaja.h). The text itself stays whole in the box, to copy.
void SenalarTextoCortado(QLineEdit* caja);

// Whether `caja` would scroll its text to show its end: the text is wider than the room
// QLineEdit draws it in.
bool TextoMasAnchoQueLaCaja(const QLineEdit* caja);

}  // namespace tramo
