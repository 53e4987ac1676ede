#include <cstddef>
#include <string>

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

// A datum's text as typed, by its place among CALCULAR's data (nucleo_dato_clave), and the
// help entry that wrote it in this run: an empty `entrada` where no help did.
void nucleo_registro_dato(int dato, const char* texto, const char* entrada, const char* fuente) {
  const auto i = static_cast<std::size_t>(dato);
  tramo::pedido.Textos.Valores.at(i) = texto;
  auto& deTabla = tramo::pedido.DeTabla.Valores.at(i);
  deTabla.reset();
  if (*entrada != '\0')
    deTabla = tramo::ValorDeTabla{entrada, fuente};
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
