#include "orden/FraseResultados.h"

#include <string_view>

namespace tramo {

namespace {

// A piece of the sentence: the result, what is said before its value, and whether its unit
// follows.
struct PiezaFrase {
  Magnitud resultado;
  std::string_view dicho;
  bool conUnidad;
};

constexpr PiezaFrase Frase[] = {
    {Magnitud::Veloc, "Velocidad", true},
    {Magnitud::AreaTubo, "área", true},
    {Magnitud::PerdFricc, "pérdida por fricción", true},
    // The other two losses, in the same metres.
    {Magnitud::PerdMenores, "por accesorios", false},
    {Magnitud::PerdTotal, "total", false},
};

}  // namespace

std::string FraseResultados(const PorResultado<std::string>& mostrados) {
  std::string frase;
  for (const PiezaFrase& pieza : Frase) {
    if (!frase.empty())
      frase += "; ";
    frase += pieza.dicho;
    frase += ' ';
    frase += mostrados[pieza.resultado];
    if (pieza.conUnidad) {
      frase += ' ';
      frase += DescripcionDe(pieza.resultado).UnidadMagnitud.Palabras;
    }
  }
  return frase;
}

}  // namespace tramo
