#pragma once

#include <QComboBox>
#include <QLabel>
#include <QString>
#include <initializer_list>

// A drop-down list heard with the choice it holds. Orca 43.1 (Debian 12) looks for a list's
// value in the selection of the list's popup, which Qt 6.4.2 (Debian 12) does not expose
// (QAccessibleSelectionInterface came in Qt 6.5), and says nothing where it finds none: "Material
// caja combinada", not which material. A reader says the caption that labels the list, so the
// caption is named with both, "Material: PVC-U", and kept so as the choice changes. It can go
// once Orca says a list's choice without it (check with escuchar_con_orca).

namespace tramo {

// Names `rotulo`, the caption of `lista`, "nombre: the current choice", now and at each change.
void NombrarConValor(QLabel* rotulo, QComboBox* lista, const QString& nombre);

// What a change made from a list brings, `dicho`, after the list's new choice, which a reader
// does not say itself: "PE 100. Diámetro interior medio…", where one of `listas` has the focus.
QString ConEleccionEnfocada(std::initializer_list<const QComboBox*> listas, const QString& dicho);

}  // namespace tramo
