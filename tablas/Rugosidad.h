#pragma once

#include <span>
#include <string>
#include <string_view>

// Absolute roughness of common pipe walls, as one textbook table prints it.

namespace tramo {

struct RugosidadMaterial {
  std::string_view Material;    // the material and its condition, in Spanish
  std::string_view Milimetros;  // ks [mm] as the table prints it, with the point
  int Incertidumbre;            // the table's ± [%] about that value
  std::string_view Valor;       // ks [m], written as the box's default is ("4.6E-05")
};

// The book, edition and table the rows come from.
extern const std::string_view FuenteRugosidad;

// In the order of the book's table.
std::span<const RugosidadMaterial> TablaRugosidad();

// The menu entry: "Acero comercial, nuevo: 0,046 mm ± 30 %", with the given decimal mark.
std::string EntradaRugosidad(const RugosidadMaterial& fila, std::string_view marcaDecimal);

}  // namespace tramo
