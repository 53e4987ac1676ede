#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Tramo.h"
#include "orden/InformeFallo.h"

// CALCULAR on values: the six texts of a section read, computed and shown, with no box in
// sight. The window's boxes, the page, the record, "Elegir tubería…" and every section of a
// line go through it, so that each shows, to the bit, what a press shows on the same texts.

namespace tramo {

// The six data as typed, each the text of its quantity's box.
using TextosTramo = PorDato<std::string>;

// The five results as their boxes show them: rounded to hundredths, the area in cm², with the
// decimal mark given; empty where a failure came first.
using ResultadosMostrados = PorResultado<std::string>;

// Reading: each text by the leading-number rule with the point or `marcaDecimal`, in its box's
// unit. Never fails.
LecturasTramo LeerTramo(const TextosTramo& textos, std::string_view marcaDecimal);

// The values read, in SI: the flow from l/s to m³/s, the diameter from mm to m.
DatosTramo ConvertirTramo(const LecturasTramo& leidas);

// Showing one result: RedondearCentesimas, then MostrarNumero. Throws FalloAritmetico
// (Desbordamiento) where the value times 100 goes beyond the double range.
std::string MostrarResultado(double valor, std::string_view marcaDecimal);

// The area in the unit its box shows, cm², before it is rounded.
double AreaEnCentimetrosCuadrados(double areaMetrosCuadrados);

// One press on values: what was read, the unrounded results the calculation reached, their
// texts, and the failure where there was one (its kind, its step and the values read, as the
// report names them). Rounding a result for its box belongs to that result's step, in the order
// the boxes are written: V, A, then hf, hm, HT. Never throws FalloAritmetico.
struct CalculoTramo {
  LecturasTramo Leidas;
  ResultadosTramo Resultados;  // those not reached stay 0
  ResultadosMostrados Mostrados;
  std::optional<FalloTramo> Fallo;

  bool Completo() const { return !Fallo.has_value(); }
};

CalculoTramo CalcularTramo(const TextosTramo& textos, std::string_view marcaDecimal);

}  // namespace tramo
