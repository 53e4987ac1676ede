#pragma once

#include <optional>
#include <string>
#include <vector>

#include "magnitudes/ValorDeTabla.h"

// A line of sections from the source to the tap, as the user typed it: every value is the text
// of its box, read only when the line is computed, so that a file, a link or a screen keeps
// exactly what was typed. Point 0 is the source; point i is where section i (from 1) ends.

namespace tramo {

// Where the line's head comes from.
enum class TipoFuente {
  Deposito,  // a free water level: the head is the level's height
  Presion,   // a pressure at a point of known height: the street's main
};

// The unit a pressure is typed and shown in, besides metres of water.
enum class UnidadPresion {
  MetrosAgua,    // m c.a.
  Kilopascales,  // kPa
  Bares,         // bar
};

struct FuenteLinea {
  TipoFuente Tipo = TipoFuente::Deposito;
  std::string Cota;     // the water level, or the height where the pressure is known [m]
  std::string Presion;  // that pressure, in the line's unit; not read for a tank
};

// One section, and at its end the point it leads to.
struct TramoLinea {
  std::string Nombre;       // optional: "Acometida"
  std::string Long;         // L [m]
  std::string DiamComerc;   // D [mm]: the bore, typed or a commercial pipe's mean bore
  std::string CoefRugos;    // ks [m]
  std::string PerdMenores;  // Km [-]
  std::string Clase;        // the pipe's class [MPa]; empty: not checked
  std::string CotaFinal;    // the height of the point where it ends [m]
  std::string Extraccion;   // the flow drawn off at that point [l/s]; empty: none
  // Where a help wrote the present text of a box: the table's entry and its source.
  std::optional<ValorDeTabla> TuboDeTabla;        // DiamComerc and Clase
  std::optional<ValorDeTabla> RugosidadDeTabla;   // CoefRugos
  std::optional<ValorDeTabla> AccesoriosDeTabla;  // PerdMenores
};

// The limits, each optional (an empty text sets none); pressures in the line's unit.
struct LimitesLinea {
  std::string PresionMinima;       // at every point
  std::string PresionMinimaFinal;  // at the end
  std::string PresionMaxima;       // at every point
  std::string VelocMinima;         // [m/s] in every section
  std::string VelocMaxima;         // [m/s] in every section
  bool ClaseContraEstatica = true;  // a section's class against the static pressure it bears
  // The figures of a code, where the user chose them as a whole ("CTE DB HS 4"); empty where
  // typed by hand.
  std::string Norma;
};

struct Linea {
  std::string Nombre;  // optional: "Suministro de la vivienda"
  FuenteLinea Fuente;
  UnidadPresion Unidad = UnidadPresion::MetrosAgua;
  std::string ViscCinem = "1.007E-06";  // ν [m²/s], once for the whole line
  std::optional<ValorDeTabla> AguaDeTabla;
  std::string CaudalFinal;  // what leaves the line at its end [l/s]
  std::vector<TramoLinea> Tramos;
  LimitesLinea Limites;
};

}  // namespace tramo
