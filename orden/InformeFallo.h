#pragma once

#include <string>
#include <string_view>

#include "core/FalloAritmetico.h"
#include "magnitudes/Magnitudes.h"

// The report of a failed calculation: its kind in the window's words, the quantity whose step
// raised it, and the boxes that step reads with the values read from them.

namespace tramo {

// The six data as read from their boxes, in the boxes' own units, before any conversion.
using LecturasTramo = PorDato<double>;

// What CALCULAR raises when the section's arithmetic fails: the fault as it arose, with what
// was read. Catching FalloAritmetico catches it too.
class FalloTramo : public FalloAritmetico {
 public:
  FalloTramo(const FalloAritmetico& fallo, const LecturasTramo& leidas) noexcept
      : FalloAritmetico(fallo.Tipo(), fallo.Paso()), leidas_(leidas) {}

  const LecturasTramo& Leidas() const noexcept { return leidas_; }

 private:
  LecturasTramo leidas_;
};

struct TextoInforme {
  std::string Titulo;          // "Error de cálculo"
  std::string Mensaje;         // one paragraph, no line breaks
  std::string MensajeHablado;  // the same with the units in words, for a screen reader
};

// First what to do, in the user's words, for each box the failed step reads whose value cannot be
// a pipe's (0 or negative where it must be more than 0, negative where it must be at least 0,
// or beyond any pipe's scale): "El diámetro es 0 mm: escriba el diámetro interior, mayor que 0.
// "; then the failure as it arose: "No se pudo calcular el tramo: División por cero al calcular
// la velocidad. Revise el caudal (1 l/s) y el diámetro (0 mm)", with the values as MostrarNumero
// shows them under the given decimal mark. A FalloAritmetico that is not a FalloTramo names the
// boxes without values and says nothing first; one raised outside every step names its kind
// alone. Spoken, the units are words, as the boxes' names have them: "El diámetro es 0
// milímetros: … Revise el caudal (1 litros por segundo) y el diámetro (0 milímetros)".
TextoInforme RedactarInformeFallo(const FalloAritmetico& fallo, std::string_view marcaDecimal);

}  // namespace tramo
