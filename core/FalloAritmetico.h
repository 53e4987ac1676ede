#pragma once

#include <exception>

namespace tramo {

// Every way a calculation can fail.
enum class TipoFallo {
  DivisionPorCero,      // a divisor was zero, whatever the dividend
  Desbordamiento,       // a result went beyond the largest double
  RaizNegativa,         // the square root of a negative number
  LogaritmoNoPositivo,  // the logarithm of zero or of a negative number
  NoConverge,           // the friction-loss iteration did not settle within its bound
};

// The kind as the window reports it to the user, in Spanish.
const char* DescribirFallo(TipoFallo tipo) noexcept;

// The quantity of the section being computed, or rounded for its box, when a fault arose.
enum class PasoCalculo {
  Ninguno,      // raised outside the section's calculation
  AreaTubo,     // A = π·D²/4
  Veloc,        // V = Q/A
  PerdFricc,    // hf, the iteration
  PerdMenores,  // hm = Km·V²/2g
  PerdTotal,    // HT = hf + hm
};

// Raised where an arithmetic fault arises; it ends the calculation and carries its kind, and
// the quantity whose step raised it once that step has said so.
class FalloAritmetico : public std::exception {
 public:
  explicit FalloAritmetico(TipoFallo tipo, PasoCalculo paso = PasoCalculo::Ninguno) noexcept
      : tipo_(tipo), paso_(paso) {}

  TipoFallo Tipo() const noexcept { return tipo_; }
  PasoCalculo Paso() const noexcept { return paso_; }
  const char* what() const noexcept override { return DescribirFallo(tipo_); }

 private:
  TipoFallo tipo_;
  PasoCalculo paso_;
};

// Runs `calculo`, which gives one quantity of the section; a fault it raises leaves marked with
// that quantity's step, unless a step inside has marked it already. The arithmetic inside is
// untouched.
template <class Calculo>
auto EnPaso(PasoCalculo paso, Calculo&& calculo) {
  try {
    return calculo();
  } catch (const FalloAritmetico& fallo) {
    if (fallo.Paso() != PasoCalculo::Ninguno)
      throw;
    throw FalloAritmetico(fallo.Tipo(), paso);
  }
}

// Out of line, so that the checks stay small where they are inlined.
[[noreturn]] void Fallar(TipoFallo tipo);

}  // namespace tramo
