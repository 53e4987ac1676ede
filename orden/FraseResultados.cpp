#include "orden/FraseResultados.h"

#include "orden/DescripcionCajas.h"

namespace tramo {

namespace {

// A part of the sentence: what is said before the value, and whether its unit follows.
struct Tramo {
  Parte parte;
  std::string_view dicho;
  std::string_view TextosResultados::*texto;
  bool conUnidad;
};

constexpr Tramo Frase[] = {
    {Parte::TXT_Veloc, "Velocidad", &TextosResultados::Veloc, true},
    {Parte::TXT_AreaTubo, "área", &TextosResultados::AreaTubo, true},
    {Parte::TXT_PerdFricc, "pérdida por fricción", &TextosResultados::PerdFricc, true},
    // The other two losses, in the same metres.
    {Parte::TXT_PerdMenores, "por accesorios", &TextosResultados::PerdMenores, false},
    {Parte::TXT_PerdTotal, "total", &TextosResultados::PerdTotal, false},
};

}  // namespace

std::string FraseResultados(const TextosResultados& textos) {
  std::string frase;
  for (const Tramo& tramo : Frase) {
    if (!frase.empty())
      frase += "; ";
    frase += tramo.dicho;
    frase += ' ';
    frase += textos.*tramo.texto;
    if (tramo.conUnidad) {
      frase += ' ';
      frase += DescripcionDe(tramo.parte)->UnidadCaja.Palabras;
    }
  }
  return frase;
}

}  // namespace tramo
