#include "tablas/Rugosidad.h"

#include <iterator>

#include "tablas/Centesimas.h"
#include "tablas/ConMarca.h"

namespace tramo {

const std::string_view FuenteRugosidad =
    "F. M. White, Fluid Mechanics, 7.ª ed. (McGraw-Hill, 2011), tabla 6.1: rugosidad "
    "recomendada para conductos comerciales (tubos nuevos salvo donde se indica)";

namespace {

// Row by row as the book's table, less the glass (smooth, no figure). The metres are its
// millimetres ÷ 1000; the ± is its uncertainty.
constexpr RugosidadMaterial Filas[] = {
    {"Acero, chapa, nuevo", "0.05", 60, "5E-05"},
    {"Acero inoxidable, nuevo", "0.002", 50, "2E-06"},
    {"Acero comercial, nuevo", "0.046", 30, "4.6E-05"},
    {"Acero remachado", "3.0", 70, "3E-03"},
    {"Acero oxidado", "2.0", 50, "2E-03"},
    {"Hierro fundido, nuevo", "0.26", 50, "2.6E-04"},
    {"Hierro forjado, nuevo", "0.046", 20, "4.6E-05"},
    {"Hierro galvanizado, nuevo", "0.15", 40, "1.5E-04"},
    {"Hierro fundido asfaltado", "0.12", 50, "1.2E-04"},
    {"Latón estirado, nuevo", "0.002", 50, "2E-06"},
    {"Plástico (PVC, polietileno), tubo estirado", "0.0015", 60, "1.5E-06"},
    {"Hormigón alisado", "0.04", 60, "4E-05"},
    {"Hormigón rugoso", "2.0", 50, "2E-03"},
    {"Caucho alisado", "0.01", 60, "1E-05"},
    {"Madera, duelas", "0.5", 40, "5E-04"},
};

}  // namespace

std::span<const RugosidadMaterial> TablaRugosidad() {
  return Filas;
}

std::string EntradaRugosidad(const RugosidadMaterial& fila, std::string_view marcaDecimal) {
  std::string entrada(fila.Material);
  entrada += ": ";
  entrada += ConMarca(fila.Milimetros, marcaDecimal);
  entrada += " mm ± " + TextoEntero(fila.Incertidumbre) + " %";
  return entrada;
}

}  // namespace tramo
