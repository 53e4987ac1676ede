#include <cstddef>
#include <string>

#include "orden/AvisoLectura.h"
#include "orden/CalculoTramo.h"
#include "orden/FraseResultados.h"
#include "orden/InformeFallo.h"
#include "orden/TextoNumero.h"

// What the web page asks of the calculation, as plain C functions over UTF-8 texts: the page
// passes the boxes' texts and shows what comes back, and reads, computes and rounds nothing
// itself. One press at a time, as in the window: the answers of the last press stay here until
// the next one, for the page to read.

namespace tramo {
namespace {

// The data the page handed in for the next press, and the last press.
TextosTramo textos;
CalculoTramo calculo;
std::string tipoFallo;  // empty after a press that computed everything
TextoInforme informe;   // the window's report of the same press, in its words
std::string aviso;

}  // namespace
}  // namespace tramo

extern "C" {

// CALCULAR's data and results: how many, and each one's key (magnitudes/Magnitudes.h), which
// the page's boxes carry in data-magnitud, in the order the functions below take and give their
// texts. The keys are string literals, so their views end in a NUL.
int nucleo_datos_cuantos() {
  return static_cast<int>(tramo::DatosCalcular.size());
}
const char* nucleo_dato_clave(int dato) {
  return tramo::DescripcionDe(tramo::DatosCalcular.at(static_cast<std::size_t>(dato)))
      .Nombre.data();
}
int nucleo_resultados_cuantos() {
  return static_cast<int>(tramo::ResultadosCalcular.size());
}
const char* nucleo_resultado_clave(int resultado) {
  return tramo::DescripcionDe(tramo::ResultadosCalcular.at(static_cast<std::size_t>(resultado)))
      .Nombre.data();
}

// A datum's text, by its place above, before a press: `texto` in UTF-8.
void nucleo_poner_dato(int dato, const char* texto) {
  tramo::textos.Valores.at(static_cast<std::size_t>(dato)) = texto;
}

// One press of CALCULAR with the given decimal mark: 1 where every result was written, 0 where
// the calculation failed (the results it reached stay written, the rest are empty).
int nucleo_calcular(const char* marcaDecimal) {
  tramo::calculo = tramo::CalcularTramo(tramo::textos, marcaDecimal);
  tramo::tipoFallo.clear();
  tramo::informe = {};
  if (!tramo::calculo.Fallo)
    return 1;
  tramo::tipoFallo = tramo::calculo.Fallo->what();
  tramo::informe = tramo::RedactarInformeFallo(*tramo::calculo.Fallo, marcaDecimal);
  return 0;
}

// A result of the last press as its box shows it, by its place above.
const char* nucleo_resultado(int resultado) {
  return tramo::calculo.Mostrados.Valores.at(static_cast<std::size_t>(resultado)).c_str();
}

// The results of the last press as a screen reader hears them, units in words; empty after a
// press that failed.
const char* nucleo_frase() {
  static std::string frase;
  frase.clear();
  if (!tramo::calculo.Fallo)
    frase = tramo::FraseResultados(tramo::calculo.Mostrados);
  return frase.c_str();
}

// The failure of the last press: its kind, as the report names it, the report's title, its
// message, and the message with the units in words for a screen reader. Empty texts after a
// press that computed everything.
const char* nucleo_fallo_tipo() {
  return tramo::tipoFallo.c_str();
}
const char* nucleo_fallo_titulo() {
  return tramo::informe.Titulo.c_str();
}
const char* nucleo_fallo_mensaje() {
  return tramo::informe.Mensaje.c_str();
}
const char* nucleo_fallo_hablado() {
  return tramo::informe.MensajeHablado.c_str();
}

// What a data box says of its text under the given mark: "Se lee 25; se ignora «,4»", or empty
// where the text is read whole.
const char* nucleo_aviso(const char* texto, const char* marcaDecimal) {
  tramo::aviso = tramo::AvisoLectura(texto, marcaDecimal);
  return tramo::aviso.c_str();
}

// The value CALCULAR reads from a box that holds `texto`, under the given mark: for the page to
// see whether a text reads alike under either mark, computing nothing itself.
double nucleo_leer(const char* texto, const char* marcaDecimal) {
  return tramo::LeerNumero(texto, marcaDecimal);
}

}  // extern "C"
