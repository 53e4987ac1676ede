#include "tablas/TubosComerciales.h"

#include <map>
#include <utility>

#include "tablas/Centesimas.h"
#include "tablas/TablasCalculadas.h"

namespace tramo {

std::span<const MaterialTubo> MaterialesTubo() {
  return calculadas::Materiales;
}

std::span<const TuboComercial> TablaTubos() {
  return calculadas::Tubos;
}

int DiametroInteriorCentesimas(const TuboComercial& tubo) {
  // In hundredths: OD + hOD·10/2 − 2·(e·10 + he·10/2) − 2·r·10.
  return tubo.DiametroExteriorCentesimas + tubo.HolguraExteriorDecimas * 5 -
         20 * tubo.EspesorDecimas - 10 * tubo.HolguraEspesorDecimas -
         20 * tubo.RevestimientoDecimas;
}

std::string TextoDecimas(int decimas) {
  // Tenths are hundredths with a zero last digit, which the hundredths' text leaves out.
  return TextoCentesimas(static_cast<std::int64_t>(decimas) * 10);
}

std::string TextoDiametroExterior(const TuboComercial& tubo) {
  return TextoCentesimas(tubo.DiametroExteriorCentesimas);
}

std::string TextoMedida(const TuboComercial& tubo) {
  return tubo.Pulgadas.empty() ? TextoEntero(tubo.DiametroNominal) : NombreMedida(tubo);
}

std::string NombreMedida(const TuboComercial& tubo) {
  const std::string dn = "DN " + TextoEntero(tubo.DiametroNominal);
  return tubo.Pulgadas.empty() ? dn : std::string(tubo.Pulgadas) + " (" + dn + ")";
}

std::string TextoDiametroInterior(const TuboComercial& tubo) {
  return TextoCentesimas(DiametroInteriorCentesimas(tubo));
}

std::string TextoPresionMPa(int centesimasMPa) {
  return TextoCentesimas(centesimasMPa);
}

std::string TextoClase(const TuboComercial& tubo) {
  std::string_view clase = "PN";
  for (const MaterialTubo& m : MaterialesTubo()) {
    if (m.Material == tubo.Material)
      clase = m.Clase;
  }
  if (tubo.ClaseCentesimasMPa == 0)
    return std::string(clase);  // the one series' name
  for (const ClaseNombrada& c : calculadas::ClasesNombradas) {
    if (c.Material == tubo.Material && c.ClaseCentesimasMPa == tubo.ClaseCentesimasMPa)
      return std::string(c.Nombre);
  }
  // Both name it by its pressure in bar, a hundredth of MPa being ten hundredths of bar; EN ISO
  // 6708 writes "PN 10" with a space, EN 545 "C40" without.
  const std::string bar = TextoCentesimas(static_cast<std::int64_t>(tubo.ClaseCentesimasMPa) * 10);
  return std::string(clase) + (clase == "PN" ? " " : "") + bar;
}

std::vector<ClaseTubo> ClasesDe(std::string_view material) {
  std::map<int, std::string> clases;
  for (const TuboComercial& tubo : TablaTubos()) {
    if (tubo.Material == material)
      clases.emplace(tubo.ClaseCentesimasMPa, TextoClase(tubo));
  }
  std::vector<ClaseTubo> lista;
  for (auto& [centesimas, nombre] : clases)
    lista.push_back({centesimas, std::move(nombre)});
  return lista;
}

}  // namespace tramo
