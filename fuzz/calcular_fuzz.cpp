// CALCULAR on arbitrary typed data. The input is the six data boxes in window order (viscosity,
// roughness, Km, length, flow, diameter) separated by '|'; missing boxes are empty, and
// anything after the sixth separator stays in the diameter box. Each input is calculated with
// the point and with the comma as the decimal mark. Whatever was typed, CALCULAR either shows
// all five results or returns a failure of a known kind with the results after it empty, and
// throws nothing; and a shown result is always a number rounded to hundredths, never "inf" or
// "nan". The record of the same press (orden/RegistroCalculo.h) keeps each datum on its line, and
// nothing typed becomes markup in its HTML.

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "core/FalloAritmetico.h"
#include "fuzz/Visible.h"
#include "orden/CalculoTramo.h"
#include "orden/RegistroCalculo.h"

namespace {

constexpr char Separador = '|';
constexpr std::size_t Datos = tramo::DatosCalcular.size();
constexpr std::size_t Resultados = tramo::ResultadosCalcular.size();

[[noreturn]] void Hallazgo(const std::array<std::string, Datos>& datos, std::string_view marca,
                           const std::string& que) {
  std::fprintf(stderr, "CALCULAR with mark \"%.*s\" on", static_cast<int>(marca.size()),
               marca.data());
  for (const std::string& d : datos)
    std::fprintf(stderr, " [%s]", Visible(d).c_str());
  std::fprintf(stderr, ": %s\n", Visible(que).c_str());
  std::abort();
}

bool EsCifra(char c) {
  return c >= '0' && c <= '9';
}

// Why a shown result is wrong, or nothing: [-] digits [mark digits] [E sign digits]. Plain
// digits carry at most two decimals. The exponent form is for magnitudes of 1E+15 and above
// only, since a value rounded to hundredths is zero or at least 0.01; its decimals are
// significant digits, no more than fit in a result box.
std::optional<std::string> FaltaEnTexto(std::string_view t, std::string_view marca) {
  std::string minusculas(t);
  std::transform(minusculas.begin(), minusculas.end(), minusculas.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (minusculas.find("nan") != std::string::npos || minusculas.find("inf") != std::string::npos)
    return "shows nan or inf";

  std::size_t i = 0;
  if (i < t.size() && t[i] == '-')
    ++i;
  const std::size_t enteros = i;
  while (i < t.size() && EsCifra(t[i]))
    ++i;
  if (i == enteros)
    return "no digits before the decimal mark";
  const std::size_t cifrasEnteras = i - enteros;
  if (cifrasEnteras > 1 && t[enteros] == '0')
    return "leading zero";
  std::size_t decimales = 0;
  if (t.substr(i, marca.size()) == marca) {
    i += marca.size();
    const std::size_t primera = i;
    while (i < t.size() && EsCifra(t[i]))
      ++i;
    decimales = i - primera;
    if (decimales == 0)
      return "decimal mark without digits after it";
  }
  if (i == t.size()) {
    if (decimales > 2)
      return "more than two decimals";
    if (t == "-0")
      return "negative zero";
    return std::nullopt;
  }
  if (t[i] != 'E')
    return "unexpected character";
  if (cifrasEnteras != 1)
    return "exponent form without a single leading digit";
  ++i;
  if (i == t.size() || (t[i] != '+' && t[i] != '-'))
    return "exponent without sign";
  const bool negativo = t[i] == '-';
  ++i;
  const std::size_t primera = i;
  int exponente = 0;
  while (i < t.size() && EsCifra(t[i])) {
    exponente = std::min(exponente * 10 + (t[i] - '0'), 10'000);
    ++i;
  }
  if (i == primera || i != t.size())
    return "malformed exponent";
  if (negativo || exponente < 15)
    return "exponent form below 1E+15";
  if (t.size() > 10)
    return "exponent form longer than the ten characters a result box shows whole";
  return std::nullopt;
}

void Calcular(const std::array<std::string, Datos>& datos, std::string_view marca) {
  const tramo::TextosTramo textos{datos};
  tramo::CalculoTramo calculo;
  try {
    calculo = tramo::CalcularTramo(textos, marca);
  } catch (const std::exception& e) {
    Hallazgo(datos, marca, std::string("threw ") + e.what());
  } catch (...) {
    Hallazgo(datos, marca, "threw something that is not an exception");
  }
  const bool fallo = calculo.Fallo.has_value();
  if (fallo) {
    switch (calculo.Fallo->Tipo()) {
      case tramo::TipoFallo::DivisionPorCero:
      case tramo::TipoFallo::Desbordamiento:
      case tramo::TipoFallo::RaizNegativa:
      case tramo::TipoFallo::LogaritmoNoPositivo:
      case tramo::TipoFallo::NoConverge:
        break;
      default:
        Hallazgo(datos, marca,
                 "FalloAritmetico of unknown kind " +
                     std::to_string(static_cast<int>(calculo.Fallo->Tipo())));
    }
  }

  // Shown results come first, in window order; after a failure the rest are empty.
  bool vacia = false;
  for (std::size_t i = 0; i < Resultados; ++i) {
    const std::string& texto = calculo.Mostrados.Valores[i];
    const std::string caja = "result box " + std::to_string(i + 1);
    if (texto.empty()) {
      if (!fallo)
        Hallazgo(datos, marca, caja + " is empty after a calculation without failure");
      vacia = true;
      continue;
    }
    if (vacia)
      Hallazgo(datos, marca, caja + " is written after an empty one");
    if (const auto falta = FaltaEnTexto(texto, marca))
      Hallazgo(datos, marca, caja + " shows \"" + texto + "\": " + *falta);
  }
  if (fallo && !vacia)
    Hallazgo(datos, marca, "every result is shown beside a failure");
}

// The record of the press: every '<' of its HTML opens or closes one of the table's own tags,
// and its text has the lines of a record whatever the data hold (line feeds among them).
void Registrar(const std::array<std::string, Datos>& datos, std::string_view marca) {
  tramo::DatosRegistro registro;
  registro.Titulo = datos[0];  // a title, too, may hold anything
  registro.Textos.Valores = datos;
  registro.DeTabla[tramo::Magnitud::DiamComerc] = tramo::ValorDeTabla{datos[1], datos[2]};
  registro.MarcaDecimal = std::string(marca);
  const tramo::RegistroCalculo hecho = tramo::RedactarRegistro(registro);

  constexpr std::string_view Etiquetas[] = {"<table ", "<tr>", "<th", "<td", "</"};
  for (std::size_t i = hecho.Html.find('<'); i != std::string::npos;
       i = hecho.Html.find('<', i + 1)) {
    const std::string_view resto = std::string_view(hecho.Html).substr(i);
    if (std::none_of(std::begin(Etiquetas), std::end(Etiquetas),
                     [&](std::string_view e) { return resto.starts_with(e); })) {
      Hallazgo(datos, marca, "the record's HTML has markup of its own: " + std::string(resto));
    }
  }
  // Title, date, program, blank, heading, six data and the table's line, blank, heading, one to
  // five lines of results or report, blank, method and constants: 18 to 22 lines.
  const auto lineas = std::count(hecho.Texto.begin(), hecho.Texto.end(), '\n');
  if (lineas < 18 || lineas > 22)
    Hallazgo(datos, marca, "the record's text has " + std::to_string(lineas) + " lines");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t tamano) {
  const std::string_view texto(reinterpret_cast<const char*>(bytes), tamano);

  std::array<std::string, Datos> datos;
  std::size_t inicio = 0;
  for (std::size_t i = 0; i < Datos && inicio <= texto.size(); ++i) {
    const std::size_t fin = i + 1 < Datos ? texto.find(Separador, inicio) : std::string_view::npos;
    datos[i] = std::string(texto.substr(inicio, fin - inicio));
    inicio = fin == std::string_view::npos ? texto.size() + 1 : fin + 1;
  }

  Calcular(datos, ".");
  Calcular(datos, ",");
  Registrar(datos, ",");
  return 0;
}
