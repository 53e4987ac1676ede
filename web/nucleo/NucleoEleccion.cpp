#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "orden/EleccionTubo.h"
#include "orden/TextoSeguro.h"
#include "tablas/TubosComerciales.h"

// "Elegir tubería…" for the web page: the materials and classes of the pipe table, and every
// size of one with what CALCULAR gives for its bore, each answer one JSON text that the page's
// API parses. Every figure and word comes from here, as the window's dialog has them.

namespace tramo {
namespace {

// The texts of the last call's inputs: the section's data (the diameter aside: each size gives
// its own), and the limits.
TextosTramo seccion;
LimitesEleccion limites;
std::string respuesta;

// `texto` as a JSON string, quotes included: the page's one writer of them.
constexpr auto& Json = TextoJson;

// `lista` as a JSON array of strings.
std::string JsonLista(const std::vector<std::string>& lista) {
  std::string json = "[";
  for (std::size_t i = 0; i < lista.size(); ++i)
    json += (i > 0 ? "," : "") + Json(lista[i]);
  return json + "]";
}

}  // namespace
}  // namespace tramo

extern "C" {

// The section's texts before a call, a datum by its place among CALCULAR's data
// (nucleo_dato_clave); `texto` in UTF-8.
void nucleo_eleccion_poner_dato(int dato, const char* texto) {
  tramo::seccion.Valores.at(static_cast<std::size_t>(dato)) = texto;
}

// The limits' texts before a call: 0 HT at most, 1 V at least, 2 V at most.
void nucleo_eleccion_poner_limite(int limite, const char* texto) {
  std::string tramo::LimitesEleccion::*const cual[] = {&tramo::LimitesEleccion::PerdTotalMaxima,
                                                       &tramo::LimitesEleccion::VelocMinima,
                                                       &tramo::LimitesEleccion::VelocMaxima};
  tramo::limites.*cual[limite] = texto;
}

// [{"material","norma","clases":[{"centesimas","nombre"}]}], classes rising and named as the
// material's standard names them ("PN 10", "C40").
const char* nucleo_eleccion_materiales() {
  using namespace tramo;
  respuesta = "[";
  for (const MaterialTubo& m : MaterialesTubo()) {
    if (respuesta.size() > 1)
      respuesta += ',';
    respuesta +=
        "{\"material\":" + Json(m.Material) + ",\"norma\":" + Json(m.Norma) + ",\"clases\":[";
    bool primera = true;
    for (const ClaseTubo& clase : ClasesDe(m.Material)) {
      respuesta += primera ? "" : ",";
      respuesta += "{\"centesimas\":" + std::to_string(clase.CentesimasMPa) +
                   ",\"nombre\":" + Json(clase.Nombre) + "}";
      primera = false;
    }
    respuesta += "]}";
  }
  respuesta += "]";
  return respuesta.c_str();
}

// Every size of `material` in the class `centesimas` on the texts put before, under the decimal
// mark: {"filas":[{"dn","nominal","espesor","interior","veloc","perdFricc","perdMenores",
// "perdTotal","celdasConFallo","calculada","cumple","textoCumple","incumplidos","hablado",
// "deTabla":{"entrada","fuente"}}],"menor":index|null,"resumen","resumenHablado"}. nominal: the DN
// cell's text ("110", "¾\" (DN 20)"); celdasConFallo: how many of the four results, the last
// ones, say the failure's kind; textoCumple: the mark, with the limits broken ("No cumple: V 1,56
// > 1,5 m/s"), each of which is also in incumplidos; hablado: the row as a screen reader says
// it, the mark in words; deTabla: what the record names a row's bore by in the box.
const char* nucleo_eleccion_elegir(const char* material, int centesimas, const char* marca) {
  using namespace tramo;
  const Eleccion e = ElegirTubo(seccion, material, centesimas, limites, marca);
  respuesta = "{\"filas\":[";
  for (std::size_t i = 0; i < e.Filas.size(); ++i) {
    const FilaEleccion& f = e.Filas[i];
    respuesta += i > 0 ? "," : "";
    respuesta +=
        "{\"dn\":" + std::to_string(f.DiametroNominal) + ",\"nominal\":" + Json(f.Nominal) +
        ",\"espesor\":" + Json(f.Espesor) + ",\"interior\":" + Json(f.Interior) +
        ",\"veloc\":" + Json(f.Veloc) + ",\"perdFricc\":" + Json(f.PerdFricc) +
        ",\"perdMenores\":" + Json(f.PerdMenores) + ",\"perdTotal\":" + Json(f.PerdTotal) +
        ",\"celdasConFallo\":" + std::to_string(f.CeldasConFallo) +
        ",\"calculada\":" + (f.Calculada ? "true" : "false") +
        ",\"cumple\":" + (f.Cumple ? "true" : "false") +
        ",\"textoCumple\":" + Json(TextoCumple(f)) +
        ",\"incumplidos\":" + JsonLista(f.Incumplidos) + ",\"hablado\":" + Json(FilaHablada(f)) +
        ",\"deTabla\":{\"entrada\":" + Json(f.DeTabla.Entrada) +
        ",\"fuente\":" + Json(f.DeTabla.Fuente) + "}}";
  }
  respuesta += "],\"menor\":" + (e.Menor ? std::to_string(*e.Menor) : std::string("null")) +
               ",\"resumen\":" + Json(e.Resumen) + ",\"resumenHablado\":" + Json(e.ResumenHablado) +
               "}";
  return respuesta.c_str();
}

}  // extern "C"
