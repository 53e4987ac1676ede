#pragma once

#include <QString>

class QLineEdit;
class QMenu;

namespace tramo {

// What a box adds to its usual context menu: entries appended to `menu`, that act on `caja`.
using AnadirAlMenu = void (*)(QMenu& menu, QLineEdit& caja);

// Gives `caja` a context menu that is the line edit's own (Undo, Cut, Paste...) with what
// `anadir` appends below a separator. It opens by right click, by the Menu key and by
// Shift+F10, which the platform does not turn into a context menu everywhere.
void AmpliarMenuContextual(QLineEdit* caja, AnadirAlMenu anadir);

// Replaces the text of `caja` with `valor` as one edit that Ctrl+Z undoes, and leaves the focus
// in the box.
void PonerValor(QLineEdit* caja, const QString& valor);

}  // namespace tramo
