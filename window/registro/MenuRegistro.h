#pragma once

class QLineEdit;
class QMenu;

namespace tramo {

// What a result box adds to its context menu (an AnadirAlMenu, window/ayuda/MenuCaja.h): the
// window's "Copiar el cálculo" and "Imprimir el cálculo…", with their keys.
void MenuRegistro(QMenu& menu, QLineEdit& caja);

// The names of those two actions among the window's children.
inline constexpr char AccionCopiarCalculo[] = "copiarCalculo";
inline constexpr char AccionImprimirCalculo[] = "imprimirCalculo";

}  // namespace tramo
