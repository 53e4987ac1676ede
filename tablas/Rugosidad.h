#pragma once

#include <span>
#include <string>
#include <string_view>

// Absolute roughness of common pipe walls, each row from a published table that it names:
// new pipes from a textbook's table, and new and clean mains, with their linings and joints,
// from a design table.

namespace tramo {

// A published table: the book, edition and table, and the menu's name for its rows.
struct FuenteRugosidad {
  std::string_view Menu;  // "White, tabla 6.1: tubos nuevos"
  std::string_view Cita;  // author, title, edition, publisher, year, table
};

struct RugosidadMaterial {
  std::string_view Material;    // the material and its condition, in Spanish
  std::string_view Milimetros;  // ks [mm] as the table prints it, with the point
  int Incertidumbre;            // the table's ± [%] about that value; 0 where it prints none
  std::string_view Valor;       // ks [m], written as the box's default is ("4.6E-05")
  const FuenteRugosidad* Fuente;
};

// The tables, in the menu's order.
std::span<const FuenteRugosidad> FuentesRugosidad();

// Every row, grouped by source in the order of FuentesRugosidad(), each in its table's order.
std::span<const RugosidadMaterial> TablaRugosidad();

// The menu entry: "Acero comercial, nuevo: 0,046 mm ± 30 %", with the given decimal mark; no
// "±" where the table prints none.
std::string EntradaRugosidad(const RugosidadMaterial& fila, std::string_view marcaDecimal);

}  // namespace tramo
