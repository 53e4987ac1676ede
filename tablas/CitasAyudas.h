#pragma once

#include <span>
#include <string_view>

#include "magnitudes/ValorDeTabla.h"
#include "tablas/Rugosidad.h"
#include "tablas/TubosComerciales.h"
#include "tablas/ViscosidadAgua.h"

// What the record of a calculation names a value by when a help wrote it into its box: the
// table's entry and the table's source, worded once for the window and the page alike. The
// figures come with the decimal mark given, the one the results are shown with.

namespace tramo {

// "Agua a 20 °C", and the formulations the viscosities were computed from.
ValorDeTabla CitaViscosidad(const ViscosidadAgua& fila);

// "Acero comercial, nuevo", and the table of the row's source.
ValorDeTabla CitaRugosidad(const RugosidadMaterial& fila);

// "1 × Codo de 90°, normal, con bridas; 2 × Unión roscada" in the table's order, or "ningún
// accesorio"; `cuentas` holds one count per row of TablaAccesorios() (missing rows count 0).
ValorDeTabla CitaAccesorios(std::span<const int> cuentas);

// "Tubo comercial…" and "Elegir tubería…" both write a row's mean bore, and the citation says
// which bore it is: "PVC-U, DN 110, PN 10, pared 4,2 mm, diámetro interior medio", and the
// material's standard.
ValorDeTabla CitaTubo(const TuboComercial& tubo, std::string_view marcaDecimal);

}  // namespace tramo
