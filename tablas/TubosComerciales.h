#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Commercial pressure pipes, plastic, ductile iron and steel: for every size and class, what the
// standard prints (outside diameter and its tolerance, wall and its tolerance, lining), and the
// bore the calculation takes from them.
//
// The bore is the mean bore of a pipe made to the standard, the one the water sees:
//   d = (OD + hOD/2) − 2·(e + he/2) − 2·r
// OD the outside diameter and e the wall as printed, hOD and he the sums of their bands' limits
// about them, r the cement-mortar lining. Plastics print the least mean OD (their DN) and the
// least wall, with the band above: the mean of each band is the middle. Ductile iron prints a
// nominal OD with a band of +1 mm and −2.7 to −5.0 mm, whose middle lies below it (hOD < 0), and
// a nominal wall and lining with no upper limit, taken at the nominal (he = 0); steel tube, its
// OD's printed band about the specified OD and its nominal wall.

namespace tramo {

struct TuboComercial {
  std::string_view Material;       // one of MaterialesTubo()
  int DiametroNominal;             // DN: plastics' is the outside diameter, iron's a size [mm]
  int ClaseCentesimasMPa;          // PN or C in hundredths of MPa: PN 10 is 100; 0 where none
  int DiametroExteriorCentesimas;  // OD as printed [hundredths of mm]
  int HolguraExteriorDecimas;      // hOD: the mean OD's band's two limits about OD, summed [tenths]
  int EspesorDecimas;              // e: the wall as printed [tenths of mm]
  int HolguraEspesorDecimas;       // he: the same for the wall about e [tenths of mm]
  int RevestimientoDecimas;        // r: the cement-mortar lining, 0 for plastics [tenths of mm]
  std::string_view Pulgadas = {};  // the size as the trade names it in inches ("¾\""), or none
};

// A material, the standard its rows follow, and how that standard names a class: "PN" (PN 10,
// in bar) or "C" (C40, in bar); "RDE" or "DR" where each class has a name of its own, a
// dimension ratio and the pressure it is rated for (ClaseNombrada); a material with no pressure
// class, one series only, its series' name ("serie media"), its rows' class 0.
struct MaterialTubo {
  std::string_view Material;
  std::string_view Norma;
  std::string_view Clase;
};
std::span<const MaterialTubo> MaterialesTubo();

// A class the trade names by other than its pressure: "RDE 21", PVC to ASTM D2241 rated for
// 200 psi, whose class is that pressure in hundredths of MPa (138).
struct ClaseNombrada {
  std::string_view Material;
  int ClaseCentesimasMPa;
  std::string_view Nombre;
};

// Every row: by material in the order of MaterialesTubo(), then DN rising, then class rising.
std::span<const TuboComercial> TablaTubos();

// The bore d in hundredths of mm: the formula above, in whole numbers.
int DiametroInteriorCentesimas(const TuboComercial& tubo);

// The bore [mm] written as a typed value is: "101.05", "100" (never trailing zeros).
std::string TextoDiametroInterior(const TuboComercial& tubo);

// Tenths written the same way: the wall (42 → "4.2").
std::string TextoDecimas(int decimas);

// The OD [mm] written the same way: "110", "26.9".
std::string TextoDiametroExterior(const TuboComercial& tubo);

// The size as a list of sizes shows it: its DN ("110"), or its inches and DN ("¾\" (DN 20)").
std::string TextoMedida(const TuboComercial& tubo);

// The size as a sentence names it: "DN 110", or "¾\" (DN 20)".
std::string NombreMedida(const TuboComercial& tubo);

// The class in MPa as typed values are written: 100 → "1", 125 → "1.25", 60 → "0.6".
std::string TextoPresionMPa(int centesimasMPa);

// The class as the material's standard names it: "PN 10", "PN 12.5", "C40", "RDE 21",
// "serie media".
std::string TextoClase(const TuboComercial& tubo);

// A class a material's rows come in: in hundredths of MPa, and as its standard names it.
struct ClaseTubo {
  int CentesimasMPa;
  std::string Nombre;  // TextoClase: "PN 10", "C40"
};

// The classes of `material`'s rows, rising.
std::vector<ClaseTubo> ClasesDe(std::string_view material);

}  // namespace tramo
