#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Loss coefficients K of common fittings, as one textbook table prints them, and their sum.

namespace tramo {

struct Accesorio {
  std::string_view Nombre;  // the fitting, in Spanish
  int KCentesimas;          // K in hundredths: every K of the table has at most two decimals
};

// How many of one fitting a count takes at most, in the window and on the page.
inline constexpr int CuentaMaximaAccesorio = 999;

// The book, edition and table the rows come from.
extern const std::string_view FuenteAccesorios;

// In the order of the book's table.
std::span<const Accesorio> TablaAccesorios();

// Σ K·count over the table, in hundredths, exactly; `cantidades` holds one count per row of
// TablaAccesorios(), in its order (missing rows count 0, extra counts are ignored).
std::int64_t SumaAccesoriosCentesimas(std::span<const int> cantidades);

// The sum for the Km box, written as a typed value is (tablas/Centesimas.h): "2.35".
std::string TextoSumaAccesorios(std::span<const int> cantidades);

}  // namespace tramo
