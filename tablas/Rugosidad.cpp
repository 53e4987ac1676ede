#include "tablas/Rugosidad.h"

#include <iterator>

#include "tablas/Centesimas.h"
#include "tablas/ConMarca.h"

namespace tramo {

namespace {

constexpr FuenteRugosidad Fuentes[] = {
    {"White, tabla 6.1: tubos nuevos",
     "F. M. White, Fluid Mechanics, 7.ª ed. (McGraw-Hill, 2011), tabla 6.1: rugosidad "
     "recomendada para conductos comerciales (tubos nuevos salvo donde se indica)"},
    {"HR Wallingford: tubos nuevos y limpios, con juntas",
     "HR Wallingford y D. I. H. Barr, Tables for the hydraulic design of pipes, sewers and "
     "channels, 8.ª ed. (Thomas Telford, 2006), apéndice 1: valores de ks recomendados, columna "
     "«normal» (tubos nuevos y limpios, con sus juntas)"},
    {"HR Wallingford 1990: fibrocemento y PRFV",
     "HR Wallingford, Tables for the hydraulic design of pipes and sewers (1990), valores de ks "
     "recomendados, columna «normal», tal como los reproduce la tabla 14 («Recommended roughness "
     "values ks») del Stormwater Drainage Manual del Drainage Services Department de Hong Kong; "
     "una edición posterior de las tablas puede dar otro valor"},
    {"Binder: cobre nuevo",
     "R. C. Binder, Fluid Mechanics, 5.ª ed. (Prentice-Hall, 1973): rugosidad absoluta de tubos "
     "nuevos"},
};

constexpr const FuenteRugosidad* White = &Fuentes[0];
constexpr const FuenteRugosidad* Wallingford = &Fuentes[1];
constexpr const FuenteRugosidad* Wallingford1990 = &Fuentes[2];
constexpr const FuenteRugosidad* Binder = &Fuentes[3];

// Row by row as each table prints them. White's, less the glass (smooth, no figure): the ± is
// its uncertainty. Wallingford's, the rows for water mains and concrete, at their "normal"
// value; it prints no ±, but a "good" and a "poor" value either side, and heads both "good" and
// "normal" as pipes new and clean. Its asbestos-cement and glass-reinforced plastic rows come
// from the 1990 edition as a drainage manual reprints it, the only copy read that shows their
// figures. The metres are the millimetres ÷ 1000.
constexpr RugosidadMaterial Filas[] = {
    {"Acero, chapa, nuevo", "0.05", 60, "5E-05", White},
    {"Acero inoxidable, nuevo", "0.002", 50, "2E-06", White},
    {"Acero comercial, nuevo", "0.046", 30, "4.6E-05", White},
    {"Acero remachado", "3.0", 70, "3E-03", White},
    {"Acero oxidado", "2.0", 50, "2E-03", White},
    {"Hierro fundido, nuevo", "0.26", 50, "2.6E-04", White},
    {"Hierro forjado, nuevo", "0.046", 20, "4.6E-05", White},
    {"Hierro galvanizado, nuevo", "0.15", 40, "1.5E-04", White},
    {"Hierro fundido asfaltado", "0.12", 50, "1.2E-04", White},
    {"Latón estirado, nuevo", "0.002", 50, "2E-06", White},
    {"Plástico (PVC, polietileno), tubo estirado", "0.0015", 60, "1.5E-06", White},
    {"Hormigón alisado", "0.04", 60, "4E-05", White},
    {"Hormigón rugoso", "2.0", 50, "2E-03", White},
    {"Caucho alisado", "0.01", 60, "1E-05", White},
    {"Madera, duelas", "0.5", 40, "5E-04", White},

    {"Fundición o acero con mortero de cemento centrifugado", "0.03", 0, "3E-05", Wallingford},
    {"Fundición dúctil con poliuretano, junta automática", "0.03", 0, "3E-05", Wallingford},
    {"PVC-U con juntas encoladas", "0.03", 0, "3E-05", Wallingford},
    {"PVC-U con junta elástica cada 6 a 9 m", "0.06", 0, "6E-05", Wallingford},
    {"Hormigón pretensado", "0.06", 0, "6E-05", Wallingford},
    {"Hormigón prefabricado centrifugado, junta elástica", "0.15", 0, "1.5E-04", Wallingford},
    {"Hormigón prefabricado, junta elástica", "0.15", 0, "1.5E-04", Wallingford},
    {"Hormigón en obra, encofrado metálico", "0.6", 0, "6E-04", Wallingford},
    {"Hormigón en obra, encofrado rugoso", "1.5", 0, "1.5E-03", Wallingford},

    {"Fibrocemento", "0.03", 0, "3E-05", Wallingford1990},
    {"Poliéster reforzado con fibra de vidrio (PRFV)", "0.06", 0, "6E-05", Wallingford1990},

    {"Cobre estirado, nuevo", "0.0015", 0, "1.5E-06", Binder},
};

}  // namespace

std::span<const FuenteRugosidad> FuentesRugosidad() {
  return Fuentes;
}

std::span<const RugosidadMaterial> TablaRugosidad() {
  return Filas;
}

std::string EntradaRugosidad(const RugosidadMaterial& fila, std::string_view marcaDecimal) {
  std::string entrada(fila.Material);
  entrada += ": ";
  entrada += ConMarca(fila.Milimetros, marcaDecimal);
  entrada += " mm";
  if (fila.Incertidumbre > 0)
    entrada += " ± " + TextoEntero(fila.Incertidumbre) + " %";
  return entrada;
}

}  // namespace tramo
