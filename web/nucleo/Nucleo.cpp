#include <array>
#include <cstddef>
#include <string>

#include "core/FalloAritmetico.h"
#include "orden/AvisoLectura.h"
#include "orden/FraseResultados.h"
#include "orden/InformeFallo.h"
#include "orden/OrdenCalcular.h"
#include "orden/TextoNumero.h"

// What the web page asks of the calculation, as plain C functions over UTF-8 texts: the page
// passes the boxes' texts and shows what comes back, and reads, computes and rounds nothing
// itself. One press at a time, as in the window: the answers of the last press stay here until
// the next one, for the page to read.

namespace tramo {
namespace {

// A box of the page as the command sees it: the text the page handed in, or the one written.
class CajaPagina : public CajaTexto {
 public:
  std::string Texto() const override { return texto_; }
  void PonerTexto(const std::string& texto) override { texto_ = texto; }

 private:
  std::string texto_;
};

constexpr std::size_t kDatos = 6;       // ν, ks, Km, L, Q, D
constexpr std::size_t kResultados = 5;  // V, A, hf, hm, HT

std::array<CajaPagina, kDatos> datos;
std::array<CajaPagina, kResultados> resultados;
std::string tipoFallo;  // empty after a press that computed everything
TextoInforme informe;   // the window's report of the same press, in its words
std::string aviso;

}  // namespace
}  // namespace tramo

extern "C" {

using tramo::datos;
using tramo::resultados;

// The data boxes, in the window's order (0 ν … 5 D), before a press: `texto` in UTF-8.
void nucleo_poner_dato(int caja, const char* texto) {
  datos[static_cast<std::size_t>(caja)].PonerTexto(texto);
}

// One press of CALCULAR with the given decimal mark: 1 where every result was written, 0 where
// the calculation failed (the results it reached stay written, the rest are empty).
int nucleo_calcular(const char* marcaDecimal) {
  const tramo::CajasTramo cajas{datos[0],      datos[1],      datos[2],      datos[3],
                                datos[4],      datos[5],      resultados[0], resultados[1],
                                resultados[2], resultados[3], resultados[4]};
  tramo::tipoFallo.clear();
  tramo::informe = {};
  try {
    tramo::EjecutarCalcular(cajas, marcaDecimal);
    return 1;
  } catch (const tramo::FalloAritmetico& fallo) {
    tramo::tipoFallo = fallo.what();
    tramo::informe = tramo::RedactarInformeFallo(fallo, marcaDecimal);
    return 0;
  }
}

// The result boxes of the last press, in the window's order (0 V … 4 HT).
const char* nucleo_resultado(int caja) {
  static std::string texto;
  texto = resultados[static_cast<std::size_t>(caja)].Texto();
  return texto.c_str();
}

// The results of the last press as a screen reader hears them, units in words; empty after a
// press that failed.
const char* nucleo_frase() {
  static std::string frase;
  frase.clear();
  if (tramo::tipoFallo.empty()) {
    const auto texto = [](std::size_t caja) { return resultados[caja].Texto(); };
    const std::string v = texto(0), a = texto(1), hf = texto(2), hm = texto(3), ht = texto(4);
    frase = tramo::FraseResultados({v, a, hf, hm, ht});
  }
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
