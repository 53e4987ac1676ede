#pragma once

#include <QLineEdit>
#include <QString>

namespace tramo {

// What a box's marks have to say of it, each in its own note.
enum class NotaCaja {
  TextoEntero,  // the whole text, where the box cannot show it all
  Lectura,      // what is read of the text, where it is not all read
};

// Sets one note of a box, empty for none. The box's tooltip and the description a screen reader
// reads of it are its notes, one a line, in the order above: this is the only place that sets
// either, so that one mark never wipes out another's note, and the description changes, and is
// announced as changed, only when its text does.
void PonerNotaCaja(QLineEdit* caja, NotaCaja nota, const QString& texto);

}  // namespace tramo
