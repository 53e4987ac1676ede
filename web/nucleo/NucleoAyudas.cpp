#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "magnitudes/Magnitudes.h"
#include "orden/TextoSeguro.h"
#include "tablas/Accesorios.h"
#include "tablas/Centesimas.h"
#include "tablas/CitasAyudas.h"
#include "tablas/ConMarca.h"
#include "tablas/Rugosidad.h"
#include "tablas/TextosAyudas.h"
#include "tablas/TubosComerciales.h"
#include "tablas/ViscosidadAgua.h"

// The helps of the boxes for the web page: the window's tables, with the window's texts, as
// one JSON document the page reads once, and the fittings' sum. The tables' sources are the
// help's (ayuda/ayuda.html), as in the window, whose menus do not show them either; each value
// carries the entry and source the record names when the box still holds it ("deTabla"), in the
// window's words (tablas/CitasAyudas.h). Every text is written here, with the decimal mark the
// page hands in; the page only draws it.

namespace tramo {
namespace {

// `"nombre":"texto"`.
std::string Campo(std::string_view nombre, std::string_view texto) {
  return TextoJson(nombre) + ':' + TextoJson(texto);
}

// The start of one help's object: its key and the words of its entry, button and title.
std::string Cabecera(Ayuda ayuda) {
  const TextosAyuda& t = TextosDe(ayuda);
  return TextoJson(t.Nombre) + ":{" + Campo("entrada", t.Entrada) + ',' + Campo("boton", t.Boton) +
         ',' + Campo("titulo", t.Titulo) + ',';
}

// What the record names a value by: its table's entry and source.
std::string DeTabla(const ValorDeTabla& cita) {
  return "\"deTabla\":{" + Campo("entrada", cita.Entrada) + ',' + Campo("fuente", cita.Fuente) +
         '}';
}
std::string DeTabla(const ViscosidadAgua& fila) {
  return DeTabla(CitaViscosidad(fila));
}
std::string DeTabla(const RugosidadMaterial& fila) {
  return DeTabla(CitaRugosidad(fila));
}

// A list of typical values: each entry as the window's menu shows it, and the value it writes.
template <typename Fila, typename Filas, typename EntradaDe>
std::string Valores(Ayuda ayuda, const Filas& filas, EntradaDe entradaDe, std::string_view marca) {
  std::string json = Cabecera(ayuda) + "\"valores\":[";
  for (const Fila& fila : filas) {
    if (json.back() == '}')
      json += ',';
    json += '{' + Campo("texto", entradaDe(fila, marca)) + ',' +
            Campo("valor", ConMarca(fila.Valor, marca));
    if constexpr (requires { fila.Fuente->Menu; })
      json += ',' + Campo("grupo", fila.Fuente->Menu);
    json += ',' + DeTabla(fila) + '}';
  }
  return json + "]}";
}

std::string Accesorios(std::string_view marca) {
  std::string json = Cabecera(Ayuda::SumarAccesorios) + Campo("fuente", FuenteAccesorios) +
                     ",\"cuentaMaxima\":" + std::to_string(CuentaMaximaAccesorio) +
                     ",\"accesorios\":[";
  for (const Accesorio& a : TablaAccesorios()) {
    if (json.back() == '}')
      json += ',';
    const std::string k = ConMarca(TextoCentesimas(a.KCentesimas), marca);
    json += '{' + Campo("nombre", a.Nombre) + ',' + Campo("k", k) + ',' +
            Campo("hablado", DichoAccesorio(a.Nombre, k)) + '}';
  }
  return json + "]}";
}

// The pipes row by row, as the window's dialog lists them: the page picks the material, the
// diameter and the class, and shows the texts of the row chosen. The class is shown as the
// window shows it: in MPa, with the standard's own name beside it ("1 (PN 10)", "4 (C40)"), or
// the series' name alone where a material has no pressure class; a size in inches by them.
std::string Tubos(std::string_view marca) {
  std::string json = Cabecera(Ayuda::TuboComercial) + "\"materiales\":[";
  for (const MaterialTubo& m : MaterialesTubo()) {
    if (json.back() == '}')
      json += ',';
    json += '{' + Campo("material", m.Material) + ',' + Campo("norma", m.Norma) + '}';
  }
  json += "],\"eleccion\":{" + Campo("entrada", EntradaElegirTuberia) + ',' +
          Campo("boton", BotonElegirTuberia) + "},\"tubos\":[";
  for (const TuboComercial& t : TablaTubos()) {
    if (json.back() == '}')
      json += ',';
    const std::string interior = ConMarca(TextoDiametroInterior(t), marca);
    const std::string nombre = ConMarca(TextoClase(t), marca);
    const std::string clase =
        t.ClaseCentesimasMPa == 0
            ? nombre
            : ConMarca(TextoPresionMPa(t.ClaseCentesimasMPa), marca) + " (" + nombre + ')';
    const std::string pared = ConMarca(TextoDecimas(t.EspesorDecimas), marca);
    json +=
        '{' + Campo("material", t.Material) + ',' + Campo("dn", TextoMedida(t)) + ',' +
        Campo("clase", clase) + ',' + Campo("exterior", ConMarca(TextoDiametroExterior(t), marca)) +
        ',' + Campo("pared", pared) + ',' + DeTabla(CitaTubo(t, marca)) + ',' +
        Campo("revestimiento", ConMarca(TextoDecimas(t.RevestimientoDecimas), marca)) + ',' +
        Campo("interior", interior) + ',' + Campo("hablado", DichoDiametroInterior(interior)) + '}';
  }
  return json + "]}";
}

std::string ayudas;
std::array<int, 64> cuentas{};  // the fittings' counts, by row
std::string suma;
ValorDeTabla contados;

}  // namespace
}  // namespace tramo

extern "C" {

// Every help, as JSON, with the given decimal mark: keyed by the names of orden's Ayuda enum.
const char* nucleo_ayudas(const char* marcaDecimal) {
  using namespace tramo;
  ayudas = '{' +
           Valores<ViscosidadAgua>(Ayuda::ViscosidadAgua, TablaViscosidadAgua(), EntradaViscosidad,
                                   marcaDecimal) +
           ',' +
           Valores<RugosidadMaterial>(Ayuda::Rugosidad, TablaRugosidad(), EntradaRugosidad,
                                      marcaDecimal) +
           ',' + Accesorios(marcaDecimal) + ',' + Tubos(marcaDecimal) + '}';
  return ayudas.c_str();
}

// How many of the fittings' row `fila` are counted, before a sum; out of the table, ignored.
void nucleo_poner_cuenta(int fila, int cuenta) {
  if (fila >= 0 && static_cast<std::size_t>(fila) < tramo::TablaAccesorios().size() &&
      static_cast<std::size_t>(fila) < tramo::cuentas.size())
    tramo::cuentas[static_cast<std::size_t>(fila)] = cuenta;
}

// Σ K·count over the counts put, with the given mark ("1,4"), as the Km box takes it.
const char* nucleo_suma_accesorios(const char* marcaDecimal) {
  tramo::suma = tramo::ConMarca(tramo::TextoSumaAccesorios(tramo::cuentas), marcaDecimal);
  return tramo::suma.c_str();
}

// The fittings counted, as the record names them: "1 × Codo de 90°, normal, con bridas; 2 × Unión
// roscada", in the table's order.
const char* nucleo_accesorios_contados() {
  tramo::contados = tramo::CitaAccesorios(tramo::cuentas);
  return tramo::contados.Entrada.c_str();
}

// What a screen reader hears of that sum: "Suma 1,4".
const char* nucleo_suma_hablada(const char* suma) {
  static std::string dicho;
  dicho = tramo::DichoSuma(suma);
  return dicho.c_str();
}

}  // extern "C"
