#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orden/CalculoTramo.h"
#include "orden/RegistroCalculo.h"

// "Elegir tubería…": every size of one material and class side by side, each with what
// CALCULAR shows for its bore, and the smallest that keeps the section within the limits given.

namespace tramo {

// The limits as typed, read as the boxes are read; an empty text sets no limit.
struct LimitesEleccion {
  std::string PerdTotalMaxima;  // HT at most [m]
  std::string VelocMinima;      // V at least [m/s]
  std::string VelocMaxima;      // V at most [m/s]
};

// One size, its texts written with the decimal mark given.
struct FilaEleccion {
  int DiametroNominal = 0;  // DN [mm]
  std::string Nominal;      // the size in a list: "110", or "¾\" (DN 20)" where in inches
  std::string Medida;       // the size in a sentence: "DN 110", or "¾\" (DN 20)"
  std::string Espesor;      // e [mm]
  std::string Interior;     // the bore [mm]: what goes into the diameter box
  // What CALCULAR shows with Interior in the diameter box, save that a 0 which hides a figure
  // above it says "< 0,01"; where it fails, the boxes it left empty carry the failure's kind as
  // the report names it ("División por cero").
  std::string Veloc, PerdFricc, PerdMenores, PerdTotal;
  // The figures before they are rounded for their boxes: what the limits are compared with.
  ResultadosTramo Resultados;
  // How many of those four, the last ones, say the failure's kind: CALCULAR writes them in that
  // order and stops where it fails. A table may write the kind once across them.
  int CeldasConFallo = 0;
  bool Calculada = false;  // CALCULAR did not fail
  bool Cumple = false;     // calculated, and within every limit given
  // Each limit a calculated row breaks, by how much, in the order of the limits' boxes:
  // "HT 1,19 > 0,5 m", "V 0,31 < 0,5 m/s"; spoken, "la velocidad es 0,31 metros por segundo,
  // menos que el mínimo de 0,5". The figure has the decimals that show the break: an HT of
  // 0,0016 m against 0,001 m is written so, not as the 0 its box shows.
  std::vector<std::string> Incumplidos, IncumplidosHablados;
  // What the record names the bore by once it is in the diameter box: the pipe and which bore.
  ValorDeTabla DeTabla;
};

struct Eleccion {
  std::vector<FilaEleccion> Filas;   // by bore rising
  std::optional<std::size_t> Menor;  // the smallest row that meets every limit
  // The answer in a sentence: the smallest that meets the limits ("La menor que cumple: DN 200,
  // diámetro interior 184.6 mm."), that with no limit every size computed meets, or which limit
  // no size meets ("Ningún tamaño cumple la pérdida total de 2 m como máximo."); before it,
  // what a limit's box tells of a text not read whole ("Límite de la pérdida total como máximo:
  // se lee 0; se ignora «dos». "), as a data box does. Spoken, the units are words.
  std::string Resumen;
  std::string ResumenHablado;
};

// Every size of `material` in the class `presionCentesimasMPa` (100 is PN 10), each computed by
// CALCULAR itself on the section's texts with the bore's text in the diameter box. A limit is
// compared with the figure as computed, before it is rounded for its box: a loss of 0,0016 m
// shown 0 breaks a limit of 0,001 m, and the row says so.
Eleccion ElegirTubo(const TextosTramo& seccion, std::string_view material, int presionCentesimasMPa,
                    const LimitesEleccion& limites, std::string_view marcaDecimal);

// A row's mark in words, the same in the window and on the page: "Cumple", "No cumple" (a row
// not calculated), or which limits it breaks and by how much: "No cumple: HT 1,19 > 0,5 m; V
// 1,56 > 1,5 m/s".
std::string TextoCumple(const FilaEleccion& fila);
// The same as a screen reader says it: "No cumple: la pérdida total es 1,19 metros, más que el
// máximo de 0,5".
std::string TextoCumpleHablado(const FilaEleccion& fila);

// A cell's figure as a screen reader says it: "< 0,01" is "menos de 0,01".
std::string CifraHablada(std::string_view celda);

// A row as a screen reader says it: "DN 110, diámetro interior 101,6 milímetros, pérdida
// total 1,23 metros, cumple".
std::string FilaHablada(const FilaEleccion& fila);

}  // namespace tramo
