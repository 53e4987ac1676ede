#include "linea/RegistroLinea.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Constantes.h"
#include "linea/Presion.h"
#include "orden/AvisoLectura.h"
#include "orden/TextoNumero.h"
#include "orden/TextoSeguro.h"

namespace tramo {

namespace {

// The parts one after the other. Appended, not joined with operator+: GCC 12 at -O3 warns of a
// memcpy overlap that cannot happen in "text" + std::string&& (GCC bug 105329; fixed in 13).
std::string Juntar(std::initializer_list<std::string_view> partes) {
  std::string junto;
  for (const std::string_view parte : partes)
    junto.append(parte);
  return junto;
}

// A column of the record: its heading and its unit, the same words in the text and the table.
struct Columna {
  std::string_view Encabezado;
  std::string_view Unidad;  // empty where the quantity has none
};

// A row's cells after its first two (the number and the name); an empty cell is a value the
// line does not have (no class typed, a result a failure did not reach).
using Celdas = std::vector<std::string>;

// Where the data of a section end and its results begin.
constexpr std::size_t PrimerResultado = 7;
constexpr Columna ColumnasTramo[] = {
    {"L", "m"},       {"D", "mm"},         {"ks", "m"},           {"Km", ""},
    {"Clase", "MPa"}, {"Cota final", "m"}, {"Extracción", "l/s"}, {"Q", "l/s"},
    {"V", "m/s"},     {"hf", "m"},         {"hm", "m"},           {"HT", "m"},
};

// "12 m": a value and its unit; nothing where there is no value.
std::string ConUnidad(std::string_view valor, std::string_view unidad) {
  if (valor.empty() || unidad.empty())
    return std::string(valor);
  return Juntar({valor, " ", unidad});
}

// The same record written twice, line by line as text and row by row as a table, so that both
// hold the same values in the same order.
class Redaccion {
 public:
  explicit Redaccion(std::size_t columnas)
      : columnas_(std::to_string(columnas)), resto_(std::to_string(columnas - 1)) {
    // One element holds the tables, so that the record reads as one XML element too.
    html_ = Juntar({"<div>\n", AbrirTabla});
  }

  void Titulo(std::string_view titulo) {
    Texto({titulo, "\n"});
    SalirDeLista();
    Html({"<tr><th colspan=\"", columnas_, "\" style=\"text-align: left\">", Escapar(titulo),
          "</th></tr>\n"});
  }

  // "Programa: …": a heading and its value across the row.
  void Linea(std::string_view encabezado, std::string_view valor) {
    Texto({encabezado, ": ", valor, "\n"});
    SalirDeLista();
    Html({"<tr><th style=\"text-align: left\">", Escapar(encabezado), "</th><td colspan=\"", resto_,
          "\">", Escapar(valor), "</td></tr>\n"});
  }

  // A table's heading row: its name in the text, its columns in the table.
  void Encabezados(std::string_view nombre, std::string_view primera,
                   std::span<const Columna> columnas) {
    Texto({"\n", nombre, "\n"});
    // A table of its own whose heading a printed sheet repeats atop each page it runs onto.
    Html({"</table>\n", AbrirTabla, "<thead><tr><th>", Escapar(primera), "</th><th>Nombre</th>"});
    for (const Columna& c : columnas)
      Html({"<th>",
            Escapar(c.Unidad.empty() ? std::string(c.Encabezado)
                                     : Juntar({c.Encabezado, " [", c.Unidad, "]"})),
            "</th>"});
    Html({"<th>Avisos</th></tr></thead>\n"});
    enLista_ = true;
  }

  // One row: "Tramo 2 (Acometida): L 12 m, D 40,8 mm → Q 1 l/s, …", and its warnings below it
  // in the text, in the last cell in the table. The results follow `corte` columns.
  void Fila(std::string_view numero, std::string_view nombre, std::string_view rotulo,
            std::span<const Columna> columnas, const Celdas& celdas, std::size_t corte,
            const std::vector<std::string>& avisos) {
    std::string linea = Juntar({rotulo, ":"});
    std::size_t i = 0;
    bool primera = true;
    for (const Columna& c : columnas) {
      const std::string& valor = celdas[i];
      if (i == corte)
        linea += " →";
      if (!valor.empty()) {
        linea += primera || i == corte ? " " : ", ";
        linea += Juntar({c.Encabezado, " ", ConUnidad(valor, c.Unidad)});
        primera = false;
      }
      ++i;
    }
    Texto({linea, "\n"});
    for (const std::string& aviso : avisos)
      Texto({"  ", aviso, "\n"});

    Html({"<tr><td>", Escapar(numero), "</td><td>", Escapar(nombre), "</td>"});
    for (const std::string& valor : celdas)
      Html({"<td>", Escapar(valor), "</td>"});
    std::string juntos;
    for (const std::string& aviso : avisos)
      juntos += Juntar({juntos.empty() ? "" : " ", aviso});
    Html({"<td>", Escapar(juntos), "</td></tr>\n"});
  }

  // Where a value of the row above came from, beneath it.
  void Cita(std::string_view que, const ValorDeTabla& valor) {
    const std::string linea = Juntar({que, ": ", valor.Entrada, ": ", valor.Fuente});
    Texto({"  ", linea, "\n"});
    Html({"<tr><td></td><td colspan=\"", resto_, "\">", Escapar(linea), "</td></tr>\n"});
  }

  void Blanco() { texto_ += "\n"; }

  RegistroLinea Fin() && {
    html_ += "</table>\n</div>\n";
    return {std::move(texto_), std::move(html_)};
  }

 private:
  static constexpr std::string_view AbrirTabla =
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";

  static std::string Escapar(std::string_view texto) { return EscaparHtml(TextoVisible(texto)); }
  // After a list of sections or points, the record's lines go on in a table without heading.
  void SalirDeLista() {
    if (enLista_)
      Html({"</table>\n", AbrirTabla});
    enLista_ = false;
  }
  // Every part shown as typed, on its line: only the record's own line ends break it.
  void Texto(std::initializer_list<std::string_view> partes) {
    for (const std::string_view parte : partes)
      texto_ += parte == "\n" ? std::string(parte) : TextoVisible(parte);
  }
  void Html(std::initializer_list<std::string_view> partes) {
    for (const std::string_view parte : partes)
      html_.append(parte);
  }

  std::string columnas_;  // how many columns the table has, and one less, for colspan
  std::string resto_;
  std::string texto_;
  std::string html_;
  bool enLista_ = false;  // the rows go into a list of sections or points, under its heading
};

}  // namespace

RegistroLinea RedactarRegistroLinea(const Linea& linea, const CalculoLinea& calculo,
                                    const CapacidadLinea* capacidad,
                                    const DatosRegistroLinea& datos) {
  const std::string_view marca = datos.MarcaDecimal;
  // A typed value as it is read; nothing where nothing was typed.
  const auto Leido = [marca](const std::string& texto) {
    if (texto.find_first_not_of(" \t") == std::string::npos)
      return std::string();
    return MostrarNumero(LeerNumero(texto, marca), marca);
  };
  // What a box's text holds beyond its number: "L: Se lee 12; se ignora «m»".
  const auto Ignorado = [marca](std::vector<std::string>& avisos, std::string_view que,
                                const std::string& texto) {
    const std::string aviso = AvisoLectura(texto, marca);
    if (!aviso.empty())
      avisos.push_back(Juntar({que, ": ", aviso}));
  };
  const std::string_view unidad = NombreDe(linea.Unidad).Simbolo;

  Redaccion r(2 + std::size(ColumnasTramo) + 1);
  r.Titulo(linea.Nombre.empty() ? "Línea de tramos" : Juntar({"Línea de tramos: ", linea.Nombre}));
  r.Linea("Fecha y hora", datos.FechaHora);
  r.Linea("Programa", datos.Programa);
  const FuenteLinea& f = linea.Fuente;
  r.Linea("Origen",
          f.Tipo == TipoFuente::Deposito
              ? Juntar({"depósito, nivel del agua a la cota ", ConUnidad(Leido(f.Cota), "m")})
              : Juntar({"presión de ", ConUnidad(Leido(f.Presion), unidad), " a la cota ",
                        ConUnidad(Leido(f.Cota), "m")}));
  r.Linea("Agua", Juntar({"viscosidad cinemática ", ConUnidad(Leido(linea.ViscCinem), "m²/s")}));
  if (linea.AguaDeTabla)
    r.Cita("Viscosidad", *linea.AguaDeTabla);
  r.Linea("Caudal en el final", ConUnidad(Leido(linea.CaudalFinal), "l/s"));

  const LimitesLinea& l = linea.Limites;
  std::string limites;
  const auto Limite = [&](std::string_view que, const std::string& texto, std::string_view u) {
    const std::string valor = Leido(texto);
    if (!valor.empty())
      limites += Juntar({limites.empty() ? "" : "; ", que, " ", ConUnidad(valor, u)});
  };
  Limite("presión mínima", l.PresionMinima, unidad);
  Limite("presión mínima en el final", l.PresionMinimaFinal, unidad);
  Limite("presión máxima", l.PresionMaxima, unidad);
  Limite("velocidad mínima", l.VelocMinima, "m/s");
  Limite("velocidad máxima", l.VelocMaxima, "m/s");
  if (l.ClaseContraEstatica)
    limites +=
        Juntar({limites.empty() ? "" : "; ", "clase de cada tubo frente a su presión estática"});
  if (!l.Norma.empty())
    limites += Juntar({" (", l.Norma, ")"});
  r.Linea("Límites", limites.empty() ? "ninguno" : limites);

  r.Encabezados("Tramos", "Tramo", ColumnasTramo);
  for (std::size_t i = 0; i < linea.Tramos.size() && i < calculo.Tramos.size(); ++i) {
    const TramoLinea& t = linea.Tramos[i];
    const TramoCalculado& c = calculo.Tramos[i];
    const ResultadosMostrados& m = c.Calculo.Mostrados;
    const Celdas celdas{Leido(t.Long),          Leido(t.DiamComerc),      Leido(t.CoefRugos),
                        Leido(t.PerdMenores),   Leido(t.Clase),           Leido(t.CotaFinal),
                        Leido(t.Extraccion),    c.CaudalMostrado,         m[Magnitud::Veloc],
                        m[Magnitud::PerdFricc], m[Magnitud::PerdMenores], m[Magnitud::PerdTotal]};
    std::vector<std::string> avisos;
    Ignorado(avisos, "L", t.Long);
    Ignorado(avisos, "D", t.DiamComerc);
    Ignorado(avisos, "ks", t.CoefRugos);
    Ignorado(avisos, "Km", t.PerdMenores);
    Ignorado(avisos, "Clase", t.Clase);
    Ignorado(avisos, "Cota final", t.CotaFinal);
    Ignorado(avisos, "Extracción", t.Extraccion);
    for (const AvisoLinea& aviso : calculo.Avisos) {
      if (aviso.EnTramo && aviso.Numero == c.Numero)
        avisos.push_back(aviso.Mensaje.Texto);
    }
    r.Fila(std::to_string(c.Numero), t.Nombre, c.Nombre, ColumnasTramo, celdas, PrimerResultado,
           avisos);
    if (t.TuboDeTabla)
      r.Cita("D", *t.TuboDeTabla);
    if (t.RugosidadDeTabla)
      r.Cita("ks", *t.RugosidadDeTabla);
    if (t.AccesoriosDeTabla)
      r.Cita("Km", *t.AccesoriosDeTabla);
  }

  // The second pressure column: kPa, or metres of water where kPa is the line's own.
  const bool enKPa = linea.Unidad == UnidadPresion::Kilopascales;
  const Columna columnasPunto[] = {{"Distancia", "m"},
                                   {"Cota", "m"},
                                   {"Piezométrica", "m"},
                                   {"Presión", unidad},
                                   {"Presión", enKPa ? "m c.a." : "kPa"},
                                   {"Estática", unidad}};
  r.Encabezados("Puntos", "Punto", columnasPunto);
  for (const PuntoCalculado& p : calculo.Puntos) {
    const TextosPunto& m = p.Mostrados;
    const Celdas celdas{
        m.Distancia, m.Cota, m.Piezometrica, m.Presion, enKPa ? m.PresionMca : m.PresionKPa,
        m.Estatica};
    std::vector<std::string> avisos;
    for (const AvisoLinea& aviso : calculo.Avisos) {
      if (!aviso.EnTramo && aviso.Numero == p.Numero)
        avisos.push_back(aviso.Mensaje.Texto);
    }
    r.Fila(std::to_string(p.Numero), p.Nombre, p.Nombre, columnasPunto, celdas, celdas.size(),
           avisos);
  }

  r.Blanco();
  const TotalesLinea& totales = calculo.Totales;
  for (const Frase* frase : {&totales.PresionFinalFrase, &totales.PresionMasBajaFrase}) {
    if (!frase->Texto.empty())
      r.Linea("Resumen", frase->Texto);
  }
  if (capacidad != nullptr && !capacidad->Mensaje.Texto.empty())
    r.Linea("Resumen", capacidad->Mensaje.Texto);

  r.Blanco();
  const auto numero = [marca](double x) { return MostrarNumero(x, marca); };
  r.Linea("Método",
          Juntar({"cada tramo como CALCULAR: Colebrook–White con Darcy–Weisbach, resuelto para la "
                  "pérdida por fricción por iteración de punto fijo; la altura piezométrica de "
                  "cada punto, la del anterior menos la pérdida total del tramo, sin redondear; "
                  "presión = altura piezométrica − cota; 1 m c.a. = ",
                  numero(KilopascalesPorMetroAgua), " kPa; resultados redondeados a centésimas"}));
  r.Linea("Constantes", Juntar({"g = ", numero(Gravedad), " m/s²; π = ", numero(Pi),
                                "; tolerancia ", numero(ToleranciaPerdFricc),
                                " m; primera estimación ", numero(SemillaPerdFricc), " m"}));
  return std::move(r).Fin();
}

}  // namespace tramo
