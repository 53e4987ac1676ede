#pragma once

#include <span>
#include <string>
#include <string_view>

// Plastic pressure pipes: nominal (outside) diameter, pressure class and the wall the
// standard's series gives them, for the bore that the diameter box takes.

namespace tramo {

struct TuboPlastico {
  std::string_view Material;  // "PVC-U" or "PE 100"
  int DiametroNominal;        // DN, the outside diameter [mm]
  int PresionCentesimasMPa;   // PN in hundredths of MPa: 100 is 1 MPa (PN 10)
  int EspesorDecimas;         // wall e [tenths of mm]
};

// The materials, in the order of the table, and the standard each one follows.
struct MaterialTubo {
  std::string_view Material;
  std::string_view Norma;
};
std::span<const MaterialTubo> MaterialesTubo();

// Every row: by material, then DN rising, then PN rising.
std::span<const TuboPlastico> TablaTubosPlasticos();

// The bore DN − 2e in tenths of mm.
int DiametroInteriorDecimas(const TuboPlastico& tubo);

// The bore [mm] written as a typed value is: "101.6", "100" (never a trailing ".0").
std::string TextoDiametroInterior(const TuboPlastico& tubo);

// Tenths written the same way: the wall (42 → "4.2").
std::string TextoDecimas(int decimas);

// The class in MPa as typed values are written: 100 → "1", 125 → "1.25", 60 → "0.6".
std::string TextoPresionMPa(int centesimasMPa);

}  // namespace tramo
