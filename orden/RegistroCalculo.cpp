#include "orden/RegistroCalculo.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "core/Constantes.h"
#include "orden/CalculoTramo.h"
#include "orden/DescripcionCajas.h"
#include "orden/InformeFallo.h"
#include "orden/TextoNumero.h"
#include "orden/TextoSeguro.h"

namespace tramo {

namespace {

// A box's caption as a record names it: its blanks single, without the " =" or ":" that leads
// to the box. "D: Diámetro  [mm]:" is "D: Diámetro [mm]".
std::string Rotulo(Magnitud magnitud) {
  const std::string_view rotulo = CajaDeMagnitud(magnitud)->Rotulo;
  std::string limpio;
  for (const char c : rotulo) {
    if (c == ' ' && (limpio.empty() || limpio.back() == ' '))
      continue;
    limpio += c;
  }
  while (!limpio.empty() && (limpio.back() == ' ' || limpio.back() == '=' || limpio.back() == ':'))
    limpio.pop_back();
  return limpio;
}

// The parts one after the other. Appended, not joined with operator+: GCC 12 at -O3 warns of a
// memcpy overlap that cannot happen in "text" + std::string&& (GCC bug 105329; fixed in 13).
std::string Juntar(std::initializer_list<std::string_view> partes) {
  std::string junto;
  for (const std::string_view parte : partes)
    junto.append(parte);
  return junto;
}

// A value and its box's unit: "25 mm"; Km has none.
std::string ConUnidad(const std::string& valor, Magnitud magnitud) {
  const std::string_view unidad = DescripcionDe(magnitud).UnidadMagnitud.Simbolo;
  return unidad.empty() ? valor : Juntar({valor, " ", unidad});
}

// The same record written twice, line by line as text and row by row as a table of three
// columns, so that both hold the same values in the same order.
class Redaccion {
 public:
  Redaccion() { html_ = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n"; }

  void Titulo(std::string_view titulo) {
    Texto({titulo, "\n"});
    Html(
        {"<tr><th colspan=\"3\" style=\"text-align: left\">", EscaparHtml(titulo), "</th></tr>\n"});
  }

  // "Fecha: …": a heading and its value.
  void Linea(std::string_view encabezado, std::string_view valor) {
    Texto({encabezado, ": ", valor, "\n"});
    Html({"<tr><th style=\"text-align: left\">", EscaparHtml(encabezado), "</th><td colspan=\"2\">",
          EscaparHtml(valor), "</td></tr>\n"});
  }

  void Seccion(std::string_view nombre, std::string_view columna2, std::string_view columna3) {
    if (columna2.empty()) {
      Texto({"\n", nombre, "\n"});
      Html({"<tr><th colspan=\"3\" style=\"text-align: left\">", EscaparHtml(nombre),
            "</th></tr>\n"});
    } else {
      Texto({"\n", nombre, ": ", columna2, " → ", columna3, "\n"});
      Html({"<tr><th style=\"text-align: left\">", EscaparHtml(nombre), "</th><th>",
            EscaparHtml(columna2), "</th><th>", EscaparHtml(columna3), "</th></tr>\n"});
    }
  }

  void Dato(std::string_view rotulo, std::string_view escrito, std::string_view leido) {
    Texto({rotulo, ": «", escrito, "» → ", leido, "\n"});
    Html({"<tr><td>", EscaparHtml(rotulo), "</td><td>«", EscaparHtml(escrito), "»</td><td>",
          EscaparHtml(leido), "</td></tr>\n"});
  }

  // Where the datum above came from, beneath it.
  void DeTabla(const ValorDeTabla& valor) {
    const std::string linea = Juntar({valor.Entrada, ": ", valor.Fuente});
    Texto({"  ", linea, "\n"});
    Html({"<tr><td></td><td colspan=\"2\">", EscaparHtml(linea), "</td></tr>\n"});
  }

  void Resultado(std::string_view rotulo, std::string_view valor) {
    Texto({rotulo, ": ", valor, "\n"});
    Html({"<tr><td>", EscaparHtml(rotulo), "</td><td colspan=\"2\">", EscaparHtml(valor),
          "</td></tr>\n"});
  }

  // A line between parts of the text; the table's rows need none.
  void Blanco() { texto_ += "\n"; }

  // A paragraph across the table: the report of a failure.
  void Parrafo(std::string_view parrafo) {
    Texto({parrafo, "\n"});
    Html({"<tr><td colspan=\"3\">", EscaparHtml(parrafo), "</td></tr>\n"});
  }

  RegistroCalculo Fin() && {
    html_ += "</table>\n";
    return {std::move(texto_), std::move(html_)};
  }

 private:
  void Texto(std::initializer_list<std::string_view> partes) { texto_ += Juntar(partes); }
  void Html(std::initializer_list<std::string_view> partes) { html_ += Juntar(partes); }

  std::string texto_;
  std::string html_;
};

}  // namespace

RegistroCalculo RedactarRegistro(const DatosRegistro& datos) {
  const std::string_view marca = datos.MarcaDecimal;

  const CalculoTramo calculo = CalcularTramo(datos.Textos, marca);
  std::string informe;
  if (calculo.Fallo)
    informe = RedactarInformeFallo(*calculo.Fallo, marca).Mensaje;

  Redaccion r;
  r.Titulo(TextoVisible(datos.Titulo));
  r.Linea("Fecha y hora", TextoVisible(datos.FechaHora));
  r.Linea("Programa", TextoVisible(datos.Programa));

  r.Seccion("Datos", "escrito", "leído");
  for (const Magnitud dato : DatosCalcular) {
    const std::string leido = MostrarNumero(calculo.Leidas[dato], marca);
    r.Dato(Rotulo(dato), TextoVisible(datos.Textos[dato]), ConUnidad(leido, dato));
    if (const auto& deTabla = datos.DeTabla[dato])
      r.DeTabla({TextoVisible(deTabla->Entrada), TextoVisible(deTabla->Fuente)});
  }

  r.Seccion("Resultados", "", "");
  // A failed press leaves empty the boxes it did not reach; the report takes their place.
  for (const Magnitud resultado : ResultadosCalcular) {
    if (const std::string& mostrado = calculo.Mostrados[resultado]; !mostrado.empty())
      r.Resultado(Rotulo(resultado), ConUnidad(mostrado, resultado));
  }
  if (!informe.empty())
    r.Parrafo(informe);

  r.Blanco();
  const auto numero = [marca](double x) { return MostrarNumero(x, marca); };
  r.Linea("Método",
          "Colebrook–White con Darcy–Weisbach, resuelto para la pérdida por fricción por "
          "iteración de punto fijo; resultados redondeados a centésimas");
  r.Linea("Constantes", Juntar({"g = ", numero(Gravedad), " m/s²; π = ", numero(Pi),
                                "; tolerancia ", numero(ToleranciaPerdFricc),
                                " m; primera estimación ", numero(SemillaPerdFricc), " m"}));
  return std::move(r).Fin();
}

}  // namespace tramo
