// The web page's form, written from the boxes' description (orden/DescripcionCajas.h): each
// box's id, caption, initial text, spoken name, Tab place, keyboard and help, in the order of
// the Tab key, as the window has them. web/index.html holds the form between two marker lines;
// tests/web/cajas.json holds the same rows for the page's tests.
//
//   formulario_pagina escribir web/index.html tests/web/cajas.json   writes both again
//   formulario_pagina comparar web/index.html tests/web/cajas.json   fails where either differs

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "orden/DescripcionCajas.h"
#include "orden/TextoSeguro.h"

namespace tramo {
namespace {

constexpr std::string_view kDesde = "<!-- The form, written by tools/formulario_pagina.cpp";
constexpr std::string_view kHasta = "<!-- End of the written form. -->";

// "Label2(4)" is not a valid id in a CSS selector: "Label2_4".
std::string IdDe(std::string_view nombre) {
  std::string id;
  for (const char c : nombre) {
    if (c == '(')
      id += '_';
    else if (c != ')')
      id += c;
  }
  return id;
}

std::string_view NombreAyuda(Ayuda ayuda) {
  switch (ayuda) {
    case Ayuda::ViscosidadAgua:
      return "ViscosidadAgua";
    case Ayuda::Rugosidad:
      return "Rugosidad";
    case Ayuda::SumarAccesorios:
      return "SumarAccesorios";
    case Ayuda::TuboComercial:
      return "TuboComercial";
    case Ayuda::Ninguna:
      break;
  }
  return "";
}

// Its place among the data, or among the results, in the order the core takes and gives them;
// -1 for a box CALCULAR does not touch.
int OrdenEnCalcular(const DescripcionCaja& caja) {
  if (PorDato<int>::Tiene(caja.MagnitudCaja))
    return int(PorDato<int>::Posicion(caja.MagnitudCaja));
  if (PorResultado<int>::Tiene(caja.MagnitudCaja))
    return int(PorResultado<int>::Posicion(caja.MagnitudCaja));
  return -1;
}

bool EsDato(const DescripcionCaja& caja) {
  return caja.Papel() == PapelCalcular::Dato;
}

std::vector<const DescripcionCaja*> EnOrdenDelTab() {
  std::vector<const DescripcionCaja*> cajas;
  for (const DescripcionCaja& caja : DescripcionCajas)
    cajas.push_back(&caja);
  std::sort(cajas.begin(), cajas.end(),
            [](const DescripcionCaja* a, const DescripcionCaja* b) { return a->Tab < b->Tab; });
  return cajas;
}

// A caption and its box; under a data box, the line that says what CALCULAR would not read of
// it, hidden while it reads it all.
void EscribirCaja(std::ostream& s, const DescripcionCaja& caja, std::string_view sangria) {
  const bool resultado = caja.ColumnaCaja == Columna::Resultados;
  const std::string id = std::string(caja.Nombre);
  s << sangria << "<label id=\"" << IdDe(caja.NombreRotulo) << "\""
    << (caja.Usada() ? "" : " class=\"apagado\"") << " for=\"" << id << "\">"
    << EscaparHtml(caja.Rotulo) << "</label>\n";
  std::string clase = resultado ? "resultado" : EsDato(caja) ? "dato" : "";
  if (!caja.Usada())
    clase += clase.empty() ? "sin-uso" : " sin-uso";
  s << sangria << "<span class=\"caja\"><input id=\"" << id << "\"";
  if (!clase.empty())
    s << " class=\"" << clase << "\"";
  // The key the core names its quantity by: the page finds the box by it.
  s << " data-magnitud=\"" << caja.Que().Nombre << "\"";
  s << " value=\"" << EscaparHtml(caja.Texto) << "\"";
  if (resultado) {
    s << " readonly";
  } else {
    // The phone's keyboard: numbers and the mark, or letters too where an exponent is typed;
    // its Enter key calculates.
    s << " spellcheck=\"false\" inputmode=\""
      << (caja.Que().TecladoMagnitud == Teclado::Decimal ? "decimal" : "text")
      << "\" enterkeyhint=\"go\"";
  }
  if (caja.Que().AyudaMagnitud != Ayuda::Ninguna)
    s << " data-ayuda=\"" << NombreAyuda(caja.Que().AyudaMagnitud) << "\"";
  s << " aria-label=\"" << EscaparHtml(caja.Que().Hablado) << "\"></span>\n";
  if (EsDato(caja))
    s << sangria << "<span id=\"aviso-" << id << "\" class=\"aviso\" hidden></span>\n";
}

std::string Formulario() {
  const std::vector<const DescripcionCaja*> cajas = EnOrdenDelTab();
  std::ostringstream s;
  s << "  " << kDesde
    << " from orden/DescripcionCajas.h:\n       edit the description, not this. -->\n";
  s << "  <form id=\"formulario\" class=\"cliente\" autocomplete=\"off\" novalidate>\n";
  // Each column's boxes before CALCULAR in the Tab order, in a frame named by its title.
  for (const DescripcionColumna& columna : DescripcionColumnas) {
    const bool datos = columna.ColumnaCaja == Columna::Datos;
    s << "    <fieldset id=\"" << columna.Marco << "\" class=\"parte "
      << (datos ? "datos" : "resultados") << "\" aria-label=\"" << EscaparHtml(columna.Hablado)
      << "\">\n";
    s << "      <p id=\"" << columna.NombreTitulo << "\" class=\"cabecera\">"
      << EscaparHtml(columna.Titulo) << "</p>\n";
    for (const DescripcionCaja* caja : cajas) {
      if (caja->ColumnaCaja == columna.ColumnaCaja && caja->Tab < TabCalcular)
        EscribirCaja(s, *caja, "      ");
    }
    s << "    </fieldset>\n";
  }
  s << "    <div id=\"Frame1\" class=\"botones\">\n"
       "      <button id=\"cmdCalcular\" type=\"submit\">CALCULAR</button>\n"
       "    </div>\n";
  // What follows CALCULAR in the Tab order, though the window draws it among the data.
  for (const DescripcionCaja* caja : cajas) {
    if (caja->Tab > TabCalcular) {
      s << "    <div class=\"parte altura\">\n";
      EscribirCaja(s, *caja, "      ");
      s << "    </div>\n";
    }
  }
  s << "  </form>\n";
  s << "  " << kHasta << "\n";
  return s.str();
}

// The rows the page's tests read, in the order of the Tab key.
std::string Filas() {
  std::ostringstream s;
  s << "{\n  \"TabCalcular\": " << TabCalcular << ",\n  \"cajas\": [\n";
  const std::vector<const DescripcionCaja*> cajas = EnOrdenDelTab();
  for (std::size_t i = 0; i < cajas.size(); ++i) {
    const DescripcionCaja& c = *cajas[i];
    s << "    {\"Nombre\": " << TextoJson(c.Nombre)
      << ", \"IdRotulo\": " << TextoJson(IdDe(c.NombreRotulo))
      << ", \"Rotulo\": " << TextoJson(c.Rotulo) << ", \"Texto\": " << TextoJson(c.Texto)
      << ", \"Hablado\": " << TextoJson(c.Que().Hablado)
      << ", \"Magnitud\": " << TextoJson(c.Que().Nombre) << ", \"Tab\": " << c.Tab
      << ", \"Columna\": " << TextoJson(c.ColumnaCaja == Columna::Datos ? "Datos" : "Resultados")
      << ", \"Dato\": " << (EsDato(c) ? "true" : "false")
      << ", \"Resultado\": " << (c.Papel() == PapelCalcular::Resultado ? "true" : "false")
      << ", \"OrdenEnCalcular\": " << OrdenEnCalcular(c)
      << ", \"Ayuda\": " << TextoJson(NombreAyuda(c.Que().AyudaMagnitud)) << ", \"Teclado\": "
      << TextoJson(c.Que().TecladoMagnitud == Teclado::Decimal ? "Decimal" : "Texto") << "}"
      << (i + 1 < cajas.size() ? "," : "") << "\n";
  }
  s << "  ],\n  \"columnas\": [\n";
  for (std::size_t i = 0; i < std::size(DescripcionColumnas); ++i) {
    const DescripcionColumna& c = DescripcionColumnas[i];
    s << "    {\"Marco\": " << TextoJson(c.Marco)
      << ", \"NombreTitulo\": " << TextoJson(c.NombreTitulo)
      << ", \"Titulo\": " << TextoJson(c.Titulo) << ", \"Hablado\": " << TextoJson(c.Hablado) << "}"
      << (i + 1 < std::size(DescripcionColumnas) ? "," : "") << "\n";
  }
  s << "  ]\n}\n";
  return s.str();
}

bool Leer(const std::string& ruta, std::string& texto) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f)
    return false;
  texto.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

bool Escribir(const std::string& ruta, const std::string& texto) {
  std::ofstream f(ruta, std::ios::binary);
  f << texto;
  return bool(f);
}

// The page with the form between the markers written anew; empty where a marker is missing.
std::string ConFormulario(const std::string& pagina) {
  const std::size_t desde = pagina.find(kDesde);
  const std::size_t hasta = pagina.find(kHasta);
  if (desde == std::string::npos || hasta == std::string::npos || hasta < desde)
    return {};
  const std::size_t inicioLinea = pagina.rfind('\n', desde) + 1;
  const std::size_t finLinea = pagina.find('\n', hasta);
  return pagina.substr(0, inicioLinea) + Formulario() +
         (finLinea == std::string::npos ? "" : pagina.substr(finLinea + 1));
}

}  // namespace
}  // namespace tramo

int main(int argc, char** argv) {
  const std::string modo = argc == 4 ? argv[1] : "";
  if (modo != "escribir" && modo != "comparar") {
    std::cerr << "usage: formulario_pagina escribir|comparar web/index.html tests/web/cajas.json\n";
    return 2;
  }
  const std::string rutaPagina = argv[2], rutaFilas = argv[3];
  std::string pagina, filas;
  if (!tramo::Leer(rutaPagina, pagina)) {
    std::cerr << rutaPagina << ": cannot be read\n";
    return 1;
  }
  const std::string nuevaPagina = tramo::ConFormulario(pagina);
  if (nuevaPagina.empty()) {
    std::cerr << rutaPagina << ": the form's marker lines are missing\n";
    return 1;
  }
  const std::string nuevasFilas = tramo::Filas();
  if (modo == "escribir")
    return tramo::Escribir(rutaPagina, nuevaPagina) && tramo::Escribir(rutaFilas, nuevasFilas) ? 0
                                                                                               : 1;
  int distintos = 0;
  if (nuevaPagina != pagina) {
    std::cerr << rutaPagina << ": the form is not what orden/DescripcionCajas.h describes\n";
    ++distintos;
  }
  if (!tramo::Leer(rutaFilas, filas) || filas != nuevasFilas) {
    std::cerr << rutaFilas << ": the rows are not those of orden/DescripcionCajas.h\n";
    ++distintos;
  }
  if (distintos > 0)
    std::cerr << "if the description's change is meant, write them again: cmake --build "
                 "--preset dev --target escribir_formulario_pagina\n";
  return distintos == 0 ? 0 : 1;
}
