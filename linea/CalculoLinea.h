#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FalloAritmetico.h"
#include "linea/Linea.h"
#include "orden/CalculoTramo.h"

// What a line of sections gives, as the window's table, the page's cards and the drawing read
// it: each section computed by CALCULAR on its own texts, the head and the pressure at every
// point, the limits that break said in words, the totals, and the flow the line can carry.
// Every figure comes unrounded, for the drawing, and as the text its cell shows, rounded to
// hundredths with the decimal mark given; every sentence comes written and spoken.

namespace tramo {

// A sentence as it is written, and as a screen reader says it: the units in words.
struct Frase {
  std::string Texto;    // "Punto 3: presión 8,5 m c.a., por debajo de la mínima de 10 m c.a."
  std::string Hablado;  // "… 8,5 metros de columna de agua, …"
};

// A section that CALCULAR could not compute: the fault as the window reports it, and the
// boxes of the line that the failed step reads (a section's flow is the end flow and the
// draw-offs at its end point and after it, so those boxes stand for it).
struct FalloTramoLinea {
  TipoFallo Tipo;
  PasoCalculo Paso;
  std::vector<CajaLinea> Cajas;
  // "Tramo 2 (Ramal): El diámetro es 0 mm: escriba el diámetro interior, mayor que 0. No se
  // pudo calcular el tramo: División por cero …", the window's report with the
  // section's name before it; where the step reads a box whose text is not read whole, what was
  // read of it follows: ". En la longitud, se lee 0; se ignora «abc»".
  Frase Informe;
};

// One section (numbered from 1), as CALCULAR computes it on its own texts: the line's ν, its
// ks, Km, L, its flow and D. Its V, hf, hm and HT are, to the bit, what typing the same texts
// into the window shows.
struct TramoCalculado {
  std::size_t Numero = 0;
  std::string Nombre;  // "Tramo 2 (Acometida)", or "Tramo 2" where the section has no name
  // The section's flow [l/s] as a text, with the decimal mark given: the one CALCULAR reads
  // and the record shows. It is the exact decimal sum of the end flow and the draw-offs at its
  // end point and after it (0.1 + 0.2 gives "0.3"), so that reading it rounds that sum once, as
  // typing it into the window would; where the exact sum needs more than 64 bits of digits,
  // the shortest text of the sum in doubles, which reads back as exactly that double.
  std::string CaudalTexto;
  TextosTramo Textos;          // what CALCULAR was handed
  CalculoTramo Calculo;        // what was read, the unrounded results, their texts, the failure
  std::string CaudalMostrado;  // the flow as its cell shows it, to hundredths [l/s]
  std::optional<FalloTramoLinea> Fallo;

  bool Calculado() const { return !Fallo.has_value(); }
};

// A figure as its cell shows it: rounded to hundredths, with the decimal mark given.
struct TextosPunto {
  std::string Distancia;     // [m] along the line from the source
  std::string Cota;          // [m]
  std::string Piezometrica;  // [m]; empty where there is no head
  std::string Presion;       // in the line's unit; empty where there is no head
  std::string PresionMca;    // [m c.a.]
  std::string PresionKPa;    // [kPa]
  std::string Estatica;      // with no flow, in the line's unit
  std::string EstaticaMca;
  std::string EstaticaKPa;
};

// Point 0 is the source; point i is where section i ends.
struct PuntoCalculado {
  std::size_t Numero = 0;
  std::string Nombre;    // "Origen", "Punto 2"
  double Distancia = 0;  // [m]: the lengths read, summed from the source
  double Cota = 0;       // [m]
  // The head with no flow: the source's head [m], and the pressure it leaves here [m c.a.].
  double CargaEstatica = 0;
  double Estatica = 0;
  // The head before it less the section's HT, on the unrounded values, and the pressure it
  // leaves (head less height); none at a point after a section that failed.
  std::optional<double> Piezometrica;  // [m]
  std::optional<double> Presion;       // [m c.a.]
  TextosPunto Mostrados;
  // The pressure shown is below the atmosphere's: there the pipe does not run full.
  bool BajoAtmosfera = false;
};

// What a warning is about.
enum class TipoAviso {
  FalloTramo,          // a section CALCULAR could not compute
  BajoAtmosfera,       // a point below the atmosphere: the calculation no longer holds there
  PresionMinima,       // below the least pressure at every point
  PresionMinimaFinal,  // below the least pressure at the end
  PresionMaxima,       // above the highest pressure
  VelocMinima,         // a section slower than the least velocity
  VelocMaxima,         // a section faster than the highest velocity
  ClaseInsuficiente,   // a pipe's class below the static pressure it bears
};

// A limit broken, or a section not computed, where it happens. A point is numbered as in
// PuntoCalculado (0 the source), a section from 1.
struct AvisoLinea {
  TipoAviso Tipo;
  bool EnTramo = false;  // the number is a section's, else a point's
  std::size_t Numero = 0;
  Frase Mensaje;
};

struct TotalesLinea {
  // At the last point; none where it has no head.
  std::optional<double> PresionFinal;  // [m c.a.]
  Frase PresionFinalFrase;             // "Presión en el final: 12,34 m c.a. (121,02 kPa)"
  // The lowest pressure among the points fed by the line (from 1) that have a head.
  std::optional<double> PresionMasBaja;  // [m c.a.]
  std::optional<std::size_t> PuntoPresionMasBaja;
  Frase PresionMasBajaFrase;  // "Presión más baja: 8,5 m c.a., en el punto 3"
};

// Everything a recompute gives, in order along the line.
struct CalculoLinea {
  std::vector<TramoCalculado> Tramos;  // Tramos[i - 1] is section i
  std::vector<PuntoCalculado> Puntos;  // one more than the sections
  std::vector<AvisoLinea> Avisos;      // failures, then points and sections along the line
  TotalesLinea Totales;
};

// The line computed with its end flow as typed. Never throws FalloAritmetico: a fault stays in
// its section's FalloTramoLinea.
CalculoLinea CalcularLinea(const Linea& linea, std::string_view marcaDecimal);

// The flow the line can carry: the largest end flow, in hundredths of l/s as the boxes show
// it, with the other draw-offs as typed, at which every limit set is met, while one hundredth
// more breaks one. A pressure below the atmosphere breaks the line at any flow, set or not.
struct CapacidadLinea {
  enum class Estado {
    Cumple,  // Centesimas is the answer
    // No end flow meets every limit: not even 0,01 l/s meets those that more flow makes harder
    // (the least pressures, the atmosphere, the highest velocity, a section computed), or,
    // where they hold up to Centesimas, one that more flow eases (the highest pressure, the
    // least velocity) or a class breaks there. Limite says which, and where.
    NiUnHilo,
    SinTope,  // every limit still met at the largest flow tried
  };
  Estado Resultado = Estado::NiUnHilo;
  long long Centesimas = 0;    // the end flow, in hundredths of l/s
  std::string CaudalMostrado;  // "1,23" [l/s]
  // What stops one hundredth more, or what stops every flow (NiUnHilo): the first limit broken
  // along the line, as the line computed at that flow says it.
  std::optional<AvisoLinea> Limite;
  Frase Mensaje;  // "Caudal que puede llevar: 1,23 l/s en el final; con 1,24 l/s, …"
};

CapacidadLinea CalcularCapacidad(const Linea& linea, std::string_view marcaDecimal);

// The figures of Spain's building code for a building's water supply (Código Técnico de la
// Edificación, DB HS 4 "Suministro de agua": least and highest pressure at the points of use,
// section 2.1.3; velocity ranges by material, section 4.2.1), written into the limits in the
// line's unit (to hundredths, on the safe side, in m c.a.), with Norma "CTE DB HS 4".
enum class AparatoCte {
  GrifoComun,         // least 100 kPa at the end
  FluxorOCalentador,  // least 150 kPa at the end
};
enum class MaterialCte {
  Metalico,                 // 0,50 to 2,00 m/s
  TermoplasticoOMulticapa,  // 0,50 to 3,50 m/s
};
LimitesLinea LimitesCte(AparatoCte aparato, MaterialCte material, UnidadPresion unidad);

}  // namespace tramo
