#include <cstddef>
#include <string>

#include "orden/DescripcionCajas.h"
#include "orden/RegistroCalculo.h"

// The record of a calculation for the page's Copiar and Imprimir, as plain C functions over
// UTF-8 texts: the page hands in what only it knows (the clock, the helps chosen) and the six
// texts as typed, and takes back the record's text and HTML, built as the window builds them.

namespace tramo {
namespace {

// The program's name, as the window's menu entry and the page's manifest give it, and the
// version of this build.
constexpr const char* kPrograma = "Pérdidas en un tramo de tubería " PERDIDAS_VERSION;

DatosRegistro pedido;
RegistroCalculo registro;

}  // namespace
}  // namespace tramo

extern "C" {

// The name of the data box that CALCULAR reads in place `caja` (0 ν … 5 D): the page's id of
// the box, and the key a link's fragment gives it. The names are string literals, so their
// views end in a NUL.
const char* nucleo_dato_nombre(int caja) {
  return tramo::DescripcionDe(
             static_cast<tramo::Parte>(static_cast<int>(tramo::Parte::txtViscCinem) + caja))
      ->Nombre.data();
}

// A data box's text as typed (0 ν … 5 D), and the help entry that wrote it in this run: an
// empty `entrada` where no help did.
void nucleo_registro_dato(int caja, const char* texto, const char* entrada, const char* fuente) {
  const auto i = static_cast<std::size_t>(caja);
  tramo::pedido.Textos[i] = texto;
  tramo::pedido.DeTabla[i].reset();
  if (*entrada != '\0')
    tramo::pedido.DeTabla[i] = tramo::ValorDeTabla{entrada, fuente};
}

// The record of the six texts given, calculated with the decimal mark given; then its text and
// its HTML.
void nucleo_registro_redactar(const char* titulo, const char* fechaHora, const char* marcaDecimal) {
  tramo::pedido.Titulo = titulo;
  tramo::pedido.FechaHora = fechaHora;
  tramo::pedido.Programa = tramo::kPrograma;
  tramo::pedido.MarcaDecimal = marcaDecimal;
  tramo::registro = tramo::RedactarRegistro(tramo::pedido);
}
const char* nucleo_registro_texto() {
  return tramo::registro.Texto.c_str();
}
const char* nucleo_registro_html() {
  return tramo::registro.Html.c_str();
}

}  // extern "C"
