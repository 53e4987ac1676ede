#include "tablas/TubosPlasticos.h"

#include "tablas/Centesimas.h"
#include "tablas/TablasCalculadas.h"

namespace tramo {

std::span<const MaterialTubo> MaterialesTubo() {
  return calculadas::Materiales;
}

std::span<const TuboPlastico> TablaTubosPlasticos() {
  return calculadas::Tubos;
}

int DiametroInteriorDecimas(const TuboPlastico& tubo) {
  return tubo.DiametroNominal * 10 - 2 * tubo.EspesorDecimas;
}

std::string TextoDecimas(int decimas) {
  // Tenths are hundredths with a zero last digit, which the hundredths' text leaves out.
  return TextoCentesimas(static_cast<std::int64_t>(decimas) * 10);
}

std::string TextoDiametroInterior(const TuboPlastico& tubo) {
  return TextoDecimas(DiametroInteriorDecimas(tubo));
}

std::string TextoPresionMPa(int centesimasMPa) {
  return TextoCentesimas(centesimasMPa);
}

}  // namespace tramo
