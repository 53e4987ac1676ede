#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "linea/ArchivoLinea.h"
#include "linea/CalculoLinea.h"
#include "linea/DibujoLinea.h"
#include "linea/EnlaceLinea.h"
#include "linea/Linea.h"
#include "linea/RegistroLinea.h"
#include "linea/SvgDibujo.h"
#include "linea/TextoLinea.h"

// What the page's line asks of the core, in its own module (nucleo_linea.js), fetched when the
// line is first opened so that the calculator's first visit does not carry it. The page holds
// the line as the line file's JSON (docs/archivo-linea.md), every value the text typed, and
// hands it in whole; what comes back is JSON too: the line computed, a file's text, a link's
// fragment, or a line read from either. Nothing is read, computed or rounded in the page.
//
// Every answer is one UTF-8 text that stays here until the next call.

namespace tramo {
namespace {

using Json = nlohmann::ordered_json;

std::string respuesta;

constexpr const char* kPrograma = "Pérdidas en un tramo de tubería " PERDIDAS_VERSION;

const char* Responder(const Json& j) {
  respuesta = j.dump(-1, ' ', false, Json::error_handler_t::replace);
  return respuesta.c_str();
}

Json DeFrase(const Frase& frase) {
  return Json{{"texto", frase.Texto}, {"hablado", frase.Hablado}};
}

// The names the page's cards and rows give their boxes (and the file its keys): a section's
// box its field's key, the water its quantity's.
std::string_view NombreCaja(CajaLinea caja) {
  if (const CampoTramo* campo = CampoDe(caja))
    return campo->Clave();
  switch (caja) {
    case CajaLinea::ViscCinem:
      return DescripcionDe(Magnitud::ViscCinem).Nombre;
    case CajaLinea::CaudalFinal:
      return "caudal_final";
    case CajaLinea::FuenteCota:
      return "cota";
    case CajaLinea::FuentePresion:
      return "presion";
    default:
      break;
  }
  return "";
}

// A result by its symbol in lowercase, as the page's rows name it: "v", "a", "hf", "hm", "ht".
std::string ClaveResultado(Magnitud resultado) {
  std::string clave(DescripcionDe(resultado).Simbolo);
  for (char& c : clave)
    c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return clave;
}

std::string_view NombreAviso(TipoAviso tipo) {
  switch (tipo) {
    case TipoAviso::FalloTramo:
      return "fallo_tramo";
    case TipoAviso::BajoAtmosfera:
      return "bajo_atmosfera";
    case TipoAviso::PresionMinima:
      return "presion_minima";
    case TipoAviso::PresionMinimaFinal:
      return "presion_minima_final";
    case TipoAviso::PresionMaxima:
      return "presion_maxima";
    case TipoAviso::VelocMinima:
      return "velocidad_minima";
    case TipoAviso::VelocMaxima:
      return "velocidad_maxima";
    case TipoAviso::ClaseInsuficiente:
      return "clase";
  }
  return "";
}

Json DeAviso(const AvisoLinea& aviso) {
  return Json{{"tipo", NombreAviso(aviso.Tipo)},
              {"enTramo", aviso.EnTramo},
              {"numero", aviso.Numero},
              {"texto", aviso.Mensaje.Texto},
              {"hablado", aviso.Mensaje.Hablado}};
}

Json DeTramo(const TramoCalculado& t) {
  Json j{{"numero", t.Numero}, {"nombre", t.Nombre}, {"caudal", t.CaudalMostrado}};
  for (const Magnitud resultado : ResultadosCalcular)
    j[ClaveResultado(resultado)] = t.Calculo.Mostrados[resultado];
  j["fallo"] = nullptr;
  if (t.Fallo) {
    Json cajas = Json::array();
    for (CajaLinea caja : t.Fallo->Cajas)
      cajas.push_back(NombreCaja(caja));
    j["fallo"] = Json{{"texto", t.Fallo->Informe.Texto},
                      {"hablado", t.Fallo->Informe.Hablado},
                      {"cajas", std::move(cajas)}};
  }
  return j;
}

Json DePunto(const PuntoCalculado& p) {
  const TextosPunto& m = p.Mostrados;
  return Json{{"numero", p.Numero},
              {"nombre", p.Nombre},
              {"distancia", m.Distancia},
              {"cota", m.Cota},
              {"piezometrica", m.Piezometrica},
              {"presion", m.Presion},
              {"presionMca", m.PresionMca},
              {"presionKPa", m.PresionKPa},
              {"estatica", m.Estatica},
              {"bajoAtmosfera", p.BajoAtmosfera}};
}

std::string_view NombreEstado(CapacidadLinea::Estado estado) {
  switch (estado) {
    case CapacidadLinea::Estado::Cumple:
      return "cumple";
    case CapacidadLinea::Estado::NiUnHilo:
      return "ni_un_hilo";
    case CapacidadLinea::Estado::SinTope:
      return "sin_tope";
  }
  return "";
}

// The line the page holds, as the file's reader reads it: the page writes it in that form, so
// a refusal here is the page's fault, and says so.
LecturaLinea LeerDeLaPagina(const char* lineaJson) {
  return LeerTextoJsonLinea(lineaJson, "La línea de la página");
}

Json DeLectura(const LecturaLinea& lectura) {
  if (!lectura.Leido())
    return Json{{"linea", nullptr}, {"mensaje", lectura.Mensaje}};
  return Json{{"linea", Json::parse(TextoJsonLinea(*lectura.Leida, -1))}, {"mensaje", ""}};
}

}  // namespace
}  // namespace tramo

extern "C" {

// The line computed under `marca`: its sections, its points, its warnings and totals, the
// drawing as SVG of `ancho` × `alto` (the page's pixels, so that its type reads at its own size
// on a phone and on a desk), and, where `capacidad` is 1, the flow it can carry.
const char* nucleo_linea_calcular(const char* lineaJson, const char* marca, int capacidad,
                                  double ancho, double alto) {
  using namespace tramo;
  const LecturaLinea lectura = LeerDeLaPagina(lineaJson);
  if (!lectura.Leido())
    return Responder(Json{{"mensaje", lectura.Mensaje}});
  const Linea& linea = *lectura.Leida;
  const CalculoLinea calculo = CalcularLinea(linea, marca);
  Json tramos = Json::array();
  for (const TramoCalculado& t : calculo.Tramos)
    tramos.push_back(DeTramo(t));
  Json puntos = Json::array();
  for (const PuntoCalculado& p : calculo.Puntos)
    puntos.push_back(DePunto(p));
  Json avisos = Json::array();
  for (const AvisoLinea& a : calculo.Avisos)
    avisos.push_back(DeAviso(a));
  Json j{{"mensaje", ""},
         {"tramos", std::move(tramos)},
         {"puntos", std::move(puntos)},
         {"avisos", std::move(avisos)},
         {"presionFinal", DeFrase(calculo.Totales.PresionFinalFrase)},
         {"presionMasBaja", DeFrase(calculo.Totales.PresionMasBajaFrase)},
         {"capacidad", nullptr},
         {"svg", DibujoSvg(DescribirDibujo(linea, calculo, marca), ancho, alto)}};
  if (capacidad != 0) {
    const CapacidadLinea c = CalcularCapacidad(linea, marca);
    j["capacidad"] = Json{{"estado", NombreEstado(c.Resultado)},
                          {"caudal", c.CaudalMostrado},
                          {"texto", c.Mensaje.Texto},
                          {"hablado", c.Mensaje.Hablado}};
  }
  return Responder(j);
}

// The record to copy and print: {texto, html}, the line computed under `marca` with the flow it
// can carry; `fechaHora` as the page's language writes it.
const char* nucleo_linea_registro(const char* lineaJson, const char* marca, const char* fechaHora) {
  using namespace tramo;
  const LecturaLinea lectura = LeerDeLaPagina(lineaJson);
  if (!lectura.Leido())
    return Responder(Json{{"mensaje", lectura.Mensaje}});
  const Linea& linea = *lectura.Leida;
  const CalculoLinea calculo = CalcularLinea(linea, marca);
  const CapacidadLinea capacidad = CalcularCapacidad(linea, marca);
  const RegistroLinea registro =
      RedactarRegistroLinea(linea, calculo, &capacidad, {fechaHora, kPrograma, marca});
  return Responder(Json{{"texto", registro.Texto}, {"html", registro.Html}, {"mensaje", ""}});
}

// A new line, as the core starts one: the default water and one empty section.
const char* nucleo_linea_nueva() {
  tramo::Linea linea;
  linea.Tramos.emplace_back();
  return tramo::Responder(nlohmann::ordered_json::parse(tramo::TextoJsonLinea(linea, -1)));
}

// The limits of the building code (CTE DB HS 4) put into the line: `aparato` 0 a common tap,
// 1 a flush valve or a heater; `material` 0 metallic, 1 thermoplastic or multilayer.
const char* nucleo_linea_cte(const char* lineaJson, int aparato, int material) {
  using namespace tramo;
  LecturaLinea lectura = LeerDeLaPagina(lineaJson);
  if (lectura.Leido()) {
    Linea& linea = *lectura.Leida;
    linea.Limites = LimitesCte(
        aparato == 0 ? AparatoCte::GrifoComun : AparatoCte::FluxorOCalentador,
        material == 0 ? MaterialCte::Metalico : MaterialCte::TermoplasticoOMulticapa, linea.Unidad);
  }
  return Responder(DeLectura(lectura));
}

// The line's file as a download writes it.
const char* nucleo_linea_archivo(const char* lineaJson) {
  using namespace tramo;
  const LecturaLinea lectura = LeerDeLaPagina(lineaJson);
  if (!lectura.Leido())
    return Responder(Json{{"mensaje", lectura.Mensaje}});
  return Responder(Json{{"texto", EscribirArchivoLinea(*lectura.Leida)}, {"mensaje", ""}});
}

// A file opened: {linea, mensaje}, the line or why the file is refused, naming it.
const char* nucleo_linea_abrir(const char* texto, const char* nombreArchivo) {
  return tramo::Responder(tramo::DeLectura(tramo::LeerArchivoLinea(texto, nombreArchivo)));
}

// The link's fragment (without '#') that carries the line.
const char* nucleo_linea_fragmento(const char* lineaJson) {
  using namespace tramo;
  const LecturaLinea lectura = LeerDeLaPagina(lineaJson);
  if (!lectura.Leido())
    return Responder(Json{{"mensaje", lectura.Mensaje}});
  return Responder(Json{{"fragmento", FragmentoEnlaceLinea(*lectura.Leida)}, {"mensaje", ""}});
}

// A link's fragment read: {linea, mensaje}, as a file.
const char* nucleo_linea_leer_fragmento(const char* fragmento) {
  return tramo::Responder(tramo::DeLectura(tramo::LeerFragmentoEnlaceLinea(fragmento)));
}

}  // extern "C"
