#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "linea/CalculoLinea.h"
#include "linea/EscalaRedonda.h"
#include "linea/Linea.h"

// The head line drawn, described once as data for every place that shows it: the page writes it
// as inline SVG (DibujoSvg), the window paints it with QPainter on the screen and the printer.
// Coordinates are in the data's units, metres along the line (X) and metres of height (Y); each
// painter maps the two scales onto its own rectangle. Styles are names, each painter's colours.

namespace tramo {

// What a line of the drawing is; each painter gives each its pen.
enum class EstiloTrazo {
  Perfil,         // the pipe, at the points' heights
  Piezometrica,   // the head along the line
  Estatica,       // the head with no flow: the source's, level
  PresionMinima,  // the least pressure that a point must keep, above the pipe
};

// "perfil", "piezometrica", "estatica", "presion-minima": the SVG's class names.
std::string_view NombreEstilo(EstiloTrazo estilo);

struct PuntoXY {
  double X;  // [m] along the line from the source
  double Y;  // [m] height
};

struct TrazoDibujo {
  EstiloTrazo Estilo;
  std::string Nombre;  // the legend's: "Línea piezométrica"
  // Polylines, each drawn on its own: the head line stops at a section that failed and starts
  // again nowhere after it. A piece of one point is a level mark there (the least pressure at
  // the end alone), drawn as a short level dash.
  std::vector<std::vector<PuntoXY>> Piezas;
};

// One point of the line (0 the source), where the pipe is.
struct PuntoDibujo {
  std::size_t Numero = 0;
  PuntoXY EnTubo;                       // at its height
  std::optional<double> YPiezometrica;  // its head, where it has one
  std::string Rotulo;                   // "Punto 3: 8,5 m c.a.", and "(bajo la mínima)"
  bool FueraDeLimite = false;           // for colour; the words are in Rotulo and Avisos
  std::vector<std::string> Avisos;      // each warning on this point, in full
};

// One section along the pipe, for colour where it breaks a limit or failed.
struct TramoDibujo {
  std::size_t Numero = 0;  // from 1
  double Desde = 0;        // [m] along the line
  double Hasta = 0;
  bool FueraDeLimite = false;
  std::vector<std::string> Avisos;
};

struct DibujoLinea {
  // The drawing's accessible name: what it is and the lowest pressure, and where; the table
  // beside it is its text equivalent.
  std::string Nombre;
  Escala EjeX;                      // [m] along the line
  Escala EjeY;                      // [m] height
  std::string TituloX;              // "Distancia desde el origen [m]"
  std::string TituloY;              // "Cota [m]"
  std::vector<TrazoDibujo> Trazos;  // in the order they are painted
  std::vector<TramoDibujo> Tramos;
  std::vector<PuntoDibujo> Puntos;
};

// The drawing of a computed line: `calculo` is CalcularLinea(linea, marcaDecimal). Every tick
// and label is written with the decimal mark given.
DibujoLinea DescribirDibujo(const Linea& linea, const CalculoLinea& calculo,
                            std::string_view marcaDecimal);

}  // namespace tramo
