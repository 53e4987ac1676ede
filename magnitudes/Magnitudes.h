#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// What each quantity of a pipe is, in words, once: its symbol, its unit, how a report and a
// screen reader name it, the help it offers and the phone's keyboard, and the key a file or the
// page names it by. Where a quantity is shown (a box of the old form, a column of a line, a
// card of the page) is described where that is drawn, and refers to a row here.

namespace tramo {

enum class Magnitud {
  // What CALCULAR reads, in the order it reads them.
  ViscCinem,        // ν [m²/s]
  CoefRugos,        // ks [m]
  CoefPerdMenores,  // Km [-]
  Long,             // L [m]
  Caudal,           // Q [l/s]
  DiamComerc,       // D [mm]
  // What it shows, in the order it shows them.
  Veloc,        // V [m/s]
  AreaTubo,     // A [cm²]
  PerdFricc,    // hf [m]
  PerdMenores,  // hm [m]
  PerdTotal,    // HT [m]
  // What it never touches.
  Clase,       // the pipe's class [MPa]
  DiamInt,     // the internal diameter [mm]
  Altura,      // H: a point's height [m]
  Extraccion,  // the flow drawn off at a point [l/s]
};

// What CALCULAR does with a quantity.
enum class PapelCalcular {
  Ninguno,
  Dato,       // reads it
  Resultado,  // shows it
};

// The help a quantity's box offers from its menu: a table of typical values or a dialog.
enum class Ayuda {
  Ninguna,
  ViscosidadAgua,   // "Agua a…": water's kinematic viscosity by temperature
  Rugosidad,        // "Rugosidad típica": the walls of common materials
  SumarAccesorios,  // "Sumar accesorios…": the fittings' K summed
  TuboComercial,    // "Tubo comercial…": a commercial pipe's bore
};

// The keyboard a phone shows for the quantity: numbers and the decimal mark, or the full
// keyboard where an exponent ("1.007E-06") is what people type.
enum class Teclado { Decimal, Texto };

struct Unidad {
  std::string_view Simbolo;   // "l/s"; empty where the quantity has none
  std::string_view Palabras;  // "litros por segundo": a screen reader speaks no symbol
};

struct DescripcionMagnitud {
  Magnitud Clave;
  std::string_view Nombre;      // the stable key a file and the page name it by: "caudal"
  std::string_view Simbolo;     // "Q"
  Unidad UnidadMagnitud;        // of the value as typed or shown
  std::string_view Sustantivo;  // how a report names it: "el caudal"
  std::string_view Hablado;     // the name a screen reader says
  PapelCalcular Papel = PapelCalcular::Ninguno;
  Ayuda AyudaMagnitud = Ayuda::Ninguna;
  Teclado TecladoMagnitud = Teclado::Decimal;
};

// In the order of Magnitud.
// clang-format off
inline constexpr DescripcionMagnitud Magnitudes[] = {
    {Magnitud::ViscCinem, "viscosidad", "ν", {"m²/s", "metros cuadrados por segundo"},
     "la viscosidad cinemática", "Viscosidad cinemática, en metros cuadrados por segundo",
     PapelCalcular::Dato, Ayuda::ViscosidadAgua, Teclado::Texto},
    {Magnitud::CoefRugos, "rugosidad", "ks", {"m", "metros"},
     "el coeficiente de rugosidad", "Coeficiente de rugosidad, en metros",
     PapelCalcular::Dato, Ayuda::Rugosidad, Teclado::Texto},
    {Magnitud::CoefPerdMenores, "km", "Km", {"", ""},
     "el coeficiente de pérdidas menores", "Coeficiente de pérdidas menores por accesorios, sin unidades",
     PapelCalcular::Dato, Ayuda::SumarAccesorios},
    {Magnitud::Long, "longitud", "L", {"m", "metros"},
     "la longitud", "Longitud, en metros",
     PapelCalcular::Dato},
    {Magnitud::Caudal, "caudal", "Q", {"l/s", "litros por segundo"},
     "el caudal", "Caudal, en litros por segundo",
     PapelCalcular::Dato},
    {Magnitud::DiamComerc, "diametro", "D", {"mm", "milímetros"},
     "el diámetro", "Diámetro, en milímetros",
     PapelCalcular::Dato, Ayuda::TuboComercial},
    {Magnitud::Veloc, "velocidad", "V", {"m/s", "metros por segundo"},
     "la velocidad", "Velocidad, en metros por segundo",
     PapelCalcular::Resultado},
    {Magnitud::AreaTubo, "area", "A", {"cm²", "centímetros cuadrados"},
     "el área", "Área del tubo, en centímetros cuadrados",
     PapelCalcular::Resultado},
    {Magnitud::PerdFricc, "perdida_friccion", "hf", {"m", "metros"},
     "la pérdida por fricción", "Pérdida por fricción, en metros",
     PapelCalcular::Resultado},
    {Magnitud::PerdMenores, "perdida_accesorios", "hm", {"m", "metros"},
     "la pérdida por accesorios", "Pérdida por accesorios, en metros",
     PapelCalcular::Resultado},
    {Magnitud::PerdTotal, "perdida_total", "HT", {"m", "metros"},
     "la pérdida total", "Pérdida total, en metros",
     PapelCalcular::Resultado},
    {Magnitud::Clase, "clase", "PN", {"MPa", "megapascales"},
     "la clase", "Clase de la tubería, en megapascales"},
    {Magnitud::DiamInt, "diametro_interior", "Di", {"mm", "milímetros"},
     "el diámetro interno", "Diámetro interno, en milímetros"},
    {Magnitud::Altura, "altura", "H", {"m", "metros"},
     "la altura", "Diferencia de alturas entre los puntos, en metros"},
    {Magnitud::Extraccion, "extraccion", "q", {"l/s", "litros por segundo"},
     "el caudal extraído", "Caudal extraído en el punto, en litros por segundo"},
};
// clang-format on

// The row of a quantity.
constexpr const DescripcionMagnitud& DescripcionDe(Magnitud magnitud) {
  for (const DescripcionMagnitud& fila : Magnitudes) {
    if (fila.Clave == magnitud)
      return fila;
  }
  return Magnitudes[0];  // never reached: the check below holds every quantity's row
}

// The quantity whose key is `nombre`; nullptr where none is.
constexpr const DescripcionMagnitud* MagnitudDeNombre(std::string_view nombre) {
  for (const DescripcionMagnitud& fila : Magnitudes) {
    if (fila.Nombre == nombre)
      return &fila;
  }
  return nullptr;
}

constexpr PapelCalcular PapelDe(Magnitud magnitud) {
  return DescripcionDe(magnitud).Papel;
}

namespace detalle {

template <PapelCalcular P>
constexpr std::size_t Cuantas() {
  std::size_t n = 0;
  for (const DescripcionMagnitud& fila : Magnitudes)
    n += fila.Papel == P ? 1 : 0;
  return n;
}

template <PapelCalcular P>
constexpr std::array<Magnitud, Cuantas<P>()> DePapel() {
  std::array<Magnitud, Cuantas<P>()> lista{};
  std::size_t i = 0;
  for (const DescripcionMagnitud& fila : Magnitudes) {
    if (fila.Papel == P)
      lista[i++] = fila.Clave;
  }
  return lista;
}

constexpr bool CadaMagnitudUnaFila() {
  for (std::size_t i = 0; i < std::size(Magnitudes); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (Magnitudes[j].Clave == Magnitudes[i].Clave ||
          Magnitudes[j].Nombre == Magnitudes[i].Nombre)
        return false;
    }
  }
  return std::size(Magnitudes) == std::size_t(Magnitud::Extraccion) + 1;
}

}  // namespace detalle

static_assert(detalle::CadaMagnitudUnaFila(), "every quantity has one row, with a key of its own");

// What CALCULAR reads, in the order it reads them, and what it shows, in the order it shows
// them: the table's rows of each part, in the table's order.
inline constexpr auto DatosCalcular = detalle::DePapel<PapelCalcular::Dato>();
inline constexpr auto ResultadosCalcular = detalle::DePapel<PapelCalcular::Resultado>();

// A value for each quantity of `Lista` (DatosCalcular or ResultadosCalcular), held in its
// order and reached by the quantity: where code needs "each datum", it walks the list.
template <class T, const auto& Lista>
struct PorMagnitud {
  std::array<T, std::size(Lista)> Valores{};

  static constexpr std::size_t Posicion(Magnitud magnitud) {
    for (std::size_t i = 0; i < std::size(Lista); ++i) {
      if (Lista[i] == magnitud)
        return i;
    }
    return std::size(Lista);
  }
  static constexpr bool Tiene(Magnitud magnitud) { return Posicion(magnitud) < std::size(Lista); }

  constexpr T& operator[](Magnitud magnitud) { return Valores.at(Posicion(magnitud)); }
  constexpr const T& operator[](Magnitud magnitud) const { return Valores.at(Posicion(magnitud)); }

  friend bool operator==(const PorMagnitud&, const PorMagnitud&) = default;
};

// One value for each of CALCULAR's data, and for each of its results.
template <class T>
using PorDato = PorMagnitud<T, DatosCalcular>;
template <class T>
using PorResultado = PorMagnitud<T, ResultadosCalcular>;

}  // namespace tramo
