#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "magnitudes/Magnitudes.h"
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

// The boxes of a line, as a report names them.
enum class CajaLinea {
  ViscCinem,      // the water's, once for the line
  CaudalFinal,    // what leaves the line at its end
  FuenteCota,     // the source's level, or the height where its pressure is known
  FuentePresion,  // that pressure
  Long,           // a section's
  DiamComerc,
  CoefRugos,
  PerdMenores,
  Clase,
  CotaFinal,
  Extraccion,  // the flow drawn off at a section's end point
};

// A section's typed value: its box, the quantity it holds and where the section keeps its text.
struct CampoTramo {
  CajaLinea Caja;
  Magnitud Que;
  std::string TramoLinea::*Texto;
  // The key the file and the page's cards name it by where it is not the quantity's own: the
  // end point's height is named by its place, as the file's first version wrote it.
  std::string_view ClavePropia = {};

  constexpr std::string_view Clave() const {
    return ClavePropia.empty() ? DescripcionDe(Que).Nombre : ClavePropia;
  }
};

// A section's values after its name, in the order the file writes them.
inline constexpr CampoTramo CamposTramo[] = {
    {CajaLinea::Long, Magnitud::Long, &TramoLinea::Long},
    {CajaLinea::DiamComerc, Magnitud::DiamComerc, &TramoLinea::DiamComerc},
    {CajaLinea::CoefRugos, Magnitud::CoefRugos, &TramoLinea::CoefRugos},
    {CajaLinea::PerdMenores, Magnitud::CoefPerdMenores, &TramoLinea::PerdMenores},
    {CajaLinea::Clase, Magnitud::Clase, &TramoLinea::Clase},
    {CajaLinea::CotaFinal, Magnitud::Altura, &TramoLinea::CotaFinal, "cota_final"},
    {CajaLinea::Extraccion, Magnitud::Extraccion, &TramoLinea::Extraccion},
};

namespace detalle {

constexpr bool CadaCampoTramoUnaClave() {
  for (std::size_t i = 0; i < std::size(CamposTramo); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (CamposTramo[j].Caja == CamposTramo[i].Caja || CamposTramo[j].Que == CamposTramo[i].Que ||
          CamposTramo[j].Clave() == CamposTramo[i].Clave())
        return false;
    }
  }
  return true;
}

}  // namespace detalle

static_assert(detalle::CadaCampoTramoUnaClave(), "a section's box, quantity or key twice");

// The field of a section that holds `magnitud`; nullptr where a section holds none (the line
// holds the water's viscosity, and the flow is summed from the draw-offs).
constexpr const CampoTramo* CampoDe(Magnitud magnitud) {
  for (const CampoTramo& campo : CamposTramo) {
    if (campo.Que == magnitud)
      return &campo;
  }
  return nullptr;
}

// The field behind a section's box; nullptr for the line's own boxes.
constexpr const CampoTramo* CampoDe(CajaLinea caja) {
  for (const CampoTramo& campo : CamposTramo) {
    if (campo.Caja == caja)
      return &campo;
  }
  return nullptr;
}

// The limits, each optional (an empty text sets none); pressures in the line's unit.
struct LimitesLinea {
  std::string PresionMinima;        // at every point
  std::string PresionMinimaFinal;   // at the end
  std::string PresionMaxima;        // at every point
  std::string VelocMinima;          // [m/s] in every section
  std::string VelocMaxima;          // [m/s] in every section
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
