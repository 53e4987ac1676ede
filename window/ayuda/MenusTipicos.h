#pragma once

class QLineEdit;
class QMenu;

// What the data boxes add to their context menus: typical values to choose, and the dialogs
// that work a value out. Each is an AnadirAlMenu (window/ayuda/MenuCaja.h), named in the box's
// row of the control table.

namespace tramo {

// "Rugosidad típica": the walls of common materials, with their absolute roughness.
void MenuRugosidad(QMenu& menu, QLineEdit& caja);

// "Agua a…": water's kinematic viscosity by temperature.
void MenuViscosidadAgua(QMenu& menu, QLineEdit& caja);

// "Sumar accesorios…": the fittings counted, and their K summed into the box.
void MenuSumarAccesorios(QMenu& menu, QLineEdit& caja);

// "Tubo comercial…": a plastic pipe's bore from its nominal diameter and class.
void MenuTuboComercial(QMenu& menu, QLineEdit& caja);

// "Elegir tubería…": every size of a material and class computed on the section's data, and the
// smallest within the limits given.
void MenuElegirTuberia(QMenu& menu, QLineEdit& caja);

// The diameter box's two: "Tubo comercial…" and "Elegir tubería…".
void MenuDiametro(QMenu& menu, QLineEdit& caja);

}  // namespace tramo
