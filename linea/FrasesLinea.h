#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "linea/CalculoLinea.h"
#include "linea/Presion.h"

// The words of the line, built once for the window and the page: every warning, the totals and
// the flow the line can carry, written with unit symbols and spoken with the units in words,
// every figure with the decimal mark given.

namespace tramo {

// Both forms of a sentence built side by side.
class Redactor {
 public:
  explicit Redactor(std::string_view marcaDecimal) : marca_(marcaDecimal) {}

  Redactor& operator<<(std::string_view texto);
  // A figure already rounded as its cell shows it, then its unit: "8,5 m c.a." and "8,5 metros
  // de columna de agua".
  Redactor& Cantidad(double valor, NombreUnidad unidad);

  Frase Terminar() { return std::move(frase_); }

 private:
  std::string marca_;
  Frase frase_;
};

inline constexpr NombreUnidad MetrosAgua{"m c.a.", "metros de columna de agua"};
inline constexpr NombreUnidad Kilopascales{"kPa", "kilopascales"};
inline constexpr NombreUnidad Megapascales{"MPa", "megapascales"};
inline constexpr NombreUnidad MetrosPorSegundo{"m/s", "metros por segundo"};
inline constexpr NombreUnidad LitrosPorSegundo{"l/s", "litros por segundo"};

// "Origen", "Punto 2".
std::string NombrePunto(std::size_t numero);

// RedondearCentesimas, or the value itself where ×100 goes beyond the double range (it is a
// whole number there).
double EnCentesimas(double valor);
// MostrarResultado, the same way.
std::string Cifra(double valor, std::string_view marcaDecimal);

// A point's pressure against a limit, both in the line's unit; `presion` as its cell shows it.
Frase FrasePresion(TipoAviso tipo, std::string_view punto, double presion, double limite,
                   UnidadPresion unidad, std::string_view marcaDecimal);
// A section's velocity against a limit; `veloc` as its cell shows it.
Frase FraseVelocidad(TipoAviso tipo, std::string_view tramo, double veloc, double limite,
                     std::string_view marcaDecimal);
// A section's class [MPa] against the static pressure it bears [m c.a.].
Frase FraseClase(std::string_view tramo, double clase, double estatica,
                 std::string_view marcaDecimal);

// "Presión en el final: 12,34 m c.a. (121,02 kPa)"; "Presión más baja: …, en el punto 3".
Frase FrasePresionFinal(std::optional<double> presion, UnidadPresion unidad,
                        std::string_view marcaDecimal);
Frase FrasePresionMasBaja(std::optional<double> presion, std::size_t punto, UnidadPresion unidad,
                          std::string_view marcaDecimal);

// The failure of a section, as the window's report says it, with its place in the line.
FalloTramoLinea DescribirFalloTramo(std::string_view tramo, const TextosTramo& textos,
                                    const FalloTramo& fallo, std::string_view marcaDecimal);

}  // namespace tramo
