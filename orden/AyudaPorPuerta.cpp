#include "orden/AyudaPorPuerta.h"

#include <algorithm>

namespace tramo {

namespace {

constexpr std::string_view ClaseDeLaPagina = "solo-pagina";

bool EsLetraDeNombre(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The name of the start tag at `inicio` ("p" for "<p class=…>"); empty where `inicio` holds no
// start tag (an end tag, a comment, a declaration).
std::string_view NombreDeEtiqueta(std::string_view html, size_t inicio) {
  size_t fin = inicio + 1;
  while (fin < html.size() && EsLetraDeNombre(html[fin]))
    ++fin;
  return html.substr(inicio + 1, fin - inicio - 1);
}

// Whether the start tag html[inicio, fin) has "solo-pagina" among the words of its class.
bool EsDeLaPagina(std::string_view etiqueta) {
  const size_t clase = etiqueta.find("class=\"");
  if (clase == std::string_view::npos)
    return false;
  const size_t desde = clase + 7;
  const std::string_view valor = etiqueta.substr(desde, etiqueta.find('"', desde) - desde);
  for (size_t i = 0; i < valor.size();) {
    const size_t fin = std::min(valor.find(' ', i), valor.size());
    if (valor.substr(i, fin - i) == ClaseDeLaPagina)
      return true;
    i = fin + 1;
  }
  return false;
}

// Where the element whose start tag ends just before `desde` ends, past its own end tag: the
// same name opened inside it is closed inside it first. The whole rest where it never closes.
size_t FinDelElemento(std::string_view html, std::string_view nombre, size_t desde) {
  int abiertos = 1;
  for (size_t i = html.find('<', desde); i != std::string_view::npos; i = html.find('<', i + 1)) {
    const bool cierre = i + 1 < html.size() && html[i + 1] == '/';
    if (NombreDeEtiqueta(html, cierre ? i + 1 : i) != nombre)
      continue;
    abiertos += cierre ? -1 : 1;
    if (abiertos == 0) {
      const size_t mayor = html.find('>', i);
      return mayor == std::string_view::npos ? html.size() : mayor + 1;
    }
  }
  return html.size();
}

}  // namespace

std::string AyudaDeLaVentana(std::string_view html) {
  std::string ventana;
  size_t copiado = 0;
  for (size_t i = html.find('<'); i != std::string_view::npos; i = html.find('<', i)) {
    const std::string_view nombre = NombreDeEtiqueta(html, i);
    const size_t mayor = html.find('>', i);
    if (nombre.empty() || mayor == std::string_view::npos ||
        !EsDeLaPagina(html.substr(i, mayor - i))) {
      ++i;
      continue;
    }
    ventana += html.substr(copiado, i - copiado);
    copiado = FinDelElemento(html, nombre, mayor + 1);
    i = copiado;
  }
  ventana += html.substr(copiado);
  return ventana;
}

}  // namespace tramo
