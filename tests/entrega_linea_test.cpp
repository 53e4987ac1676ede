// What a line hands on besides its file: the record (text, and HTML for a spreadsheet) and the
// drawing (its scales, lines, labels and name, and the SVG written from it), on a small line
// whose results are set here by hand, so that each figure shown can be traced to one given.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "linea/CalculoLinea.h"
#include "linea/DibujoLinea.h"
#include "linea/EscalaRedonda.h"
#include "linea/RegistroLinea.h"
#include "linea/SitiosRotulos.h"
#include "linea/SvgDibujo.h"

namespace tramo {
namespace {

// Whether `x` is one element, well formed as XML: tags nest and close, every '&' starts a
// reference, no '<' or '>' stands in text. The error names the first fault and where.
std::string FaltaXml(std::string_view x) {
  std::vector<std::string> abiertas;
  int raices = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const char c = x[i];
    if (c == '>')
      return "a '>' in text at " + std::to_string(i);
    if (c == '&') {
      const std::size_t fin = x.find(';', i);
      const std::string_view ref = x.substr(i + 1, fin == std::string_view::npos ? 0 : fin - i - 1);
      const bool nombre = ref == "amp" || ref == "lt" || ref == "gt" || ref == "quot";
      const bool numero = ref.size() > 1 && ref[0] == '#' &&
                          ref.find_first_not_of("0123456789", 1) == std::string_view::npos;
      if (!nombre && !numero)
        return "a bare '&' at " + std::to_string(i);
      continue;
    }
    if (c != '<')
      continue;
    const std::size_t fin = x.find('>', i);
    if (fin == std::string_view::npos)
      return "a tag left open at " + std::to_string(i);
    std::string_view etiqueta = x.substr(i + 1, fin - i - 1);
    if (etiqueta.find('<') != std::string_view::npos)
      return "a '<' inside a tag at " + std::to_string(i);
    i = fin;
    if (etiqueta.starts_with("/")) {
      if (abiertas.empty() || abiertas.back() != etiqueta.substr(1))
        return "</" + std::string(etiqueta.substr(1)) + "> closes nothing open";
      abiertas.pop_back();
      continue;
    }
    if (abiertas.empty() && ++raices > 1)
      return "a second root element at " + std::to_string(i);
    if (!etiqueta.ends_with("/"))
      abiertas.emplace_back(etiqueta.substr(0, etiqueta.find(' ')));
  }
  if (!abiertas.empty())
    return "<" + abiertas.back() + "> never closed";
  return raices == 1 ? "" : "no element";
}

// A tank at 100 m feeding two sections down to a low point and up again; the least pressure of
// 10 m c.a. is broken at both points, and the second section is slower than its least speed.
// `nombre2` names the second section.
struct LineaPequena {
  Linea Datos;
  CalculoLinea Calculo;
};

LineaPequena Pequena(const std::string& nombreLinea, const std::string& nombre2) {
  LineaPequena l;
  l.Datos.Nombre = nombreLinea;
  l.Datos.Fuente = {TipoFuente::Deposito, "100", ""};
  l.Datos.CaudalFinal = "1";
  l.Datos.Tramos = {TramoLinea{"Bajada", "100", "50", "1.5E-06", "2", "", "90", "0.5", {}, {}, {}},
                    TramoLinea{nombre2, "150m", "63", "1.5E-06", "0", "1", "95", "", {}, {}, {}}};
  l.Datos.Tramos[0].TuboDeTabla = ValorDeTabla{"PE 100, DN 50", "UNE-EN 12201-2"};
  l.Datos.Limites.PresionMinima = "10";
  l.Datos.Limites.VelocMinima = "0.5";
  l.Datos.Limites.ClaseContraEstatica = false;

  TramoCalculado t1;
  t1.Numero = 1;
  t1.Nombre = "Tramo 1 (Bajada)";
  t1.CaudalMostrado = "1,5";
  t1.Calculo.Mostrados = {"0,76", "19,63", "1,6", "0,4", "2"};
  TramoCalculado t2;
  t2.Numero = 2;
  t2.Nombre = "Tramo 2 (" + nombre2 + ")";
  t2.CaudalMostrado = "1";
  t2.Calculo.Mostrados = {"0,32", "31,17", "1,45", "0", "1,5"};
  l.Calculo.Tramos = {t1, t2};

  const auto Punto = [](std::size_t n, std::string nombre, double x, double cota, double carga,
                        std::vector<std::string> textos) {
    PuntoCalculado p;
    p.Numero = n;
    p.Nombre = std::move(nombre);
    p.Distancia = x;
    p.Cota = cota;
    p.CargaEstatica = 100;
    p.Estatica = 100 - cota;
    p.Piezometrica = carga;
    p.Presion = carga - cota;
    p.Mostrados = {textos[0], textos[1], textos[2], textos[3], textos[3],
                   textos[4], textos[5], textos[5], textos[6]};
    return p;
  };
  l.Calculo.Puntos = {
      Punto(0, "Origen", 0, 100, 100, {"0", "100", "100", "0", "0", "0", "0"}),
      Punto(1, "Punto 1", 100, 90, 98, {"100", "90", "98", "8", "78,45", "10", "98,07"}),
      Punto(2, "Punto 2", 250, 95, 96.5, {"250", "95", "96,5", "1,5", "14,71", "5", "49,03"})};
  l.Calculo.Avisos = {
      {TipoAviso::PresionMinima, false, 1, {"Punto 1: presión 8 m c.a., bajo la mínima de 10", ""}},
      {TipoAviso::PresionMinima, false, 2, {"Punto 2: presión 1,5 m c.a., bajo la mínima", ""}},
      {TipoAviso::VelocMinima, true, 2, {"Tramo 2: velocidad 0,32 m/s, bajo la mínima", ""}}};
  l.Calculo.Totales.PresionMasBajaFrase = {"Presión más baja: 1,5 m c.a., en el punto 2", ""};
  l.Calculo.Totales.PresionFinalFrase = {"Presión en el final: 1,5 m c.a. (14,71 kPa)", ""};
  return l;
}

std::vector<std::string> Textos(const Escala& e) {
  std::vector<std::string> textos;
  for (const MarcaEscala& m : e.Marcas)
    textos.push_back(m.Texto);
  return textos;
}

TEST(EscalaRedonda, PasosDeUnoDosOCinco) {
  struct Caso {
    double Minimo, Maximo;
    int Marcas;
    std::vector<std::string> Textos;
  };
  const Caso casos[] = {
      {0, 250, 8, {"0", "50", "100", "150", "200", "250"}},
      {0.03, 0.27, 7, {"0", "0,05", "0,1", "0,15", "0,2", "0,25", "0,3"}},
      {-12.5, 7, 6, {"-15", "-10", "-5", "0", "5", "10"}},
      {100, 100, 7, {"99", "99,5", "100", "100,5", "101"}},
      {0,
       1234567,
       8,
       {"0", "200000", "400000", "600000", "800000", "1000000", "1200000", "1400000"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.Minimo) + " .. " + std::to_string(c.Maximo));
    const Escala e = EscalaRedonda(c.Minimo, c.Maximo, c.Marcas, ",");
    EXPECT_EQ(Textos(e), c.Textos);
    EXPECT_EQ(e.Minimo, e.Marcas.front().Valor);
    EXPECT_EQ(e.Maximo, e.Marcas.back().Valor);
    EXPECT_LE(e.Minimo, c.Minimo);
    EXPECT_GE(e.Maximo, c.Maximo);
  }
  // Each tick the double nearest its decimal, not a sum of steps that drifts from it.
  EXPECT_EQ(EscalaRedonda(0.03, 0.27, 7, ".").Marcas[3].Valor, 0.15);
  EXPECT_EQ(Textos(EscalaRedonda(0.03, 0.27, 7, "."))[3], "0.15");
}

TEST(DibujoLinea, EscalasTrazosYRotulos) {
  const LineaPequena l = Pequena("Ramal \"norte\"", "Subida");
  const DibujoLinea d = DescribirDibujo(l.Datos, l.Calculo, ",");

  EXPECT_EQ(Textos(d.EjeX), (std::vector<std::string>{"0", "50", "100", "150", "200", "250"}));
  // From the low point's 90 m to the least pressure's line at the end, 95 + 10 m.
  EXPECT_EQ(Textos(d.EjeY), (std::vector<std::string>{"90", "95", "100", "105"}));

  ASSERT_EQ(d.Trazos.size(), 4u);
  const auto Y = [](const TrazoDibujo& t) {
    std::vector<double> y;
    for (const auto& pieza : t.Piezas)
      for (const PuntoXY& p : pieza)
        y.push_back(p.Y);
    return y;
  };
  EXPECT_EQ(d.Trazos[0].Estilo, EstiloTrazo::Perfil);
  EXPECT_EQ(Y(d.Trazos[0]), (std::vector<double>{100, 90, 95}));
  EXPECT_EQ(d.Trazos[1].Estilo, EstiloTrazo::Estatica);
  EXPECT_EQ(Y(d.Trazos[1]), (std::vector<double>{100, 100, 100}));
  EXPECT_EQ(d.Trazos[2].Estilo, EstiloTrazo::PresionMinima);
  EXPECT_EQ(Y(d.Trazos[2]), (std::vector<double>{100, 105}));  // from point 1, 10 m above it
  EXPECT_EQ(d.Trazos[3].Estilo, EstiloTrazo::Piezometrica);
  EXPECT_EQ(Y(d.Trazos[3]), (std::vector<double>{100, 98, 96.5}));
  EXPECT_EQ(d.Trazos[3].Piezas[0].back().X, 250);

  ASSERT_EQ(d.Puntos.size(), 3u);
  EXPECT_EQ(d.Puntos[0].Rotulo, "Origen: 0 m c.a.");
  EXPECT_EQ(d.Puntos[1].Rotulo, "Punto 1: 8 m c.a. (bajo la mínima)");
  EXPECT_EQ(d.Puntos[2].Rotulo, "Punto 2: 1,5 m c.a. (bajo la mínima)");
  EXPECT_FALSE(d.Puntos[0].FueraDeLimite);
  EXPECT_TRUE(d.Puntos[1].FueraDeLimite);
  EXPECT_EQ(d.Puntos[2].Avisos,
            (std::vector<std::string>{"Punto 2: presión 1,5 m c.a., bajo la mínima"}));
  ASSERT_EQ(d.Tramos.size(), 2u);
  EXPECT_FALSE(d.Tramos[0].FueraDeLimite);
  EXPECT_TRUE(d.Tramos[1].FueraDeLimite);
  EXPECT_EQ(d.Tramos[1].Desde, 100);
  EXPECT_EQ(d.Tramos[1].Hasta, 250);

  EXPECT_EQ(d.Nombre,
            "Perfil y línea piezométrica de «Ramal \"norte\"». Presión más baja: 1,5 m c.a., en "
            "el punto 2");
}

TEST(DibujoLinea, LaPiezometricaSeCortaTrasUnFallo) {
  LineaPequena l = Pequena("", "Subida");
  // The first section failed: no head after it, and only the least pressure at the end set.
  l.Calculo.Puntos[1].Piezometrica.reset();
  l.Calculo.Puntos[1].Mostrados.Presion.clear();
  l.Calculo.Puntos[2].Piezometrica.reset();
  l.Calculo.Puntos[2].Mostrados.Presion.clear();
  l.Datos.Limites.PresionMinima.clear();
  l.Datos.Limites.PresionMinimaFinal = "2";
  l.Calculo.Avisos.clear();
  const DibujoLinea d = DescribirDibujo(l.Datos, l.Calculo, ",");
  ASSERT_EQ(d.Trazos.size(), 4u);
  EXPECT_EQ(d.Trazos[3].Piezas.size(), 1u);
  EXPECT_EQ(d.Trazos[3].Piezas[0].size(), 1u);  // the source alone
  ASSERT_EQ(d.Trazos[2].Piezas.size(), 1u);
  EXPECT_EQ(d.Trazos[2].Piezas[0].size(), 1u);  // a level mark at the end
  EXPECT_EQ(d.Trazos[2].Piezas[0][0].Y, 97);
  EXPECT_EQ(d.Puntos[1].Rotulo, "Punto 1: sin calcular");
  EXPECT_EQ(d.Nombre, "Perfil y línea piezométrica. Presión más baja: 1,5 m c.a., en el punto 2");
}

TEST(DibujoSvg, BienFormadoYEscapado) {
  const LineaPequena l = Pequena("<b>&\"Ñ\"</b>\x01", "a<b");
  const std::string svg = DibujoSvg(DescribirDibujo(l.Datos, l.Calculo, ","), 640, 360);
  EXPECT_EQ(FaltaXml(svg), "") << svg;
  EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 640 360\""))
      << svg;
  EXPECT_NE(svg.find("<title>Perfil y línea piezométrica de «&lt;b&gt;&amp;&quot;Ñ&quot;&lt;/b&gt;"
                     "␁». Presión más baja: 1,5 m c.a., en el punto 2</title>"),
            std::string::npos)
      << svg;
  EXPECT_EQ(svg.find("<b>"), std::string::npos);
  // Every point labelled, the two below the least pressure in the warning's class.
  for (const char* rotulo :
       {">Origen: 0 m c.a.</text>", ">Punto 1: 8 m c.a. (bajo la mínima)</text>",
        ">Punto 2: 1,5 m c.a. (bajo la mínima)</text>"})
    EXPECT_NE(svg.find(rotulo), std::string::npos) << rotulo;
  std::size_t fuera = 0;
  for (std::size_t i = svg.find("class=\"punto fuera\""); i != std::string::npos;
       i = svg.find("class=\"punto fuera\"", i + 1))
    ++fuera;
  EXPECT_EQ(fuera, 2u);
  // The ticks with the mark given, and coordinates with the point whatever the mark.
  EXPECT_NE(svg.find(">105</text>"), std::string::npos);
  EXPECT_NE(svg.find("class=\"tramo fuera\""), std::string::npos);
  EXPECT_EQ(svg.find("NaN"), std::string::npos);
}

// Labels of points close together, as on a phone: none over another or over the legend, all
// inside the plot; where a whole label finds no room its point's name stands for it.
TEST(ColocarRotulos, NingunoSobreOtro) {
  const Rectangulo marco{50, 30, 270, 200};
  const Rectangulo leyenda{50, 0, 270, 28};
  // Eight points at one spot take the eight rows beside it; a ninth near them has room for its
  // name alone.
  std::vector<RotuloAColocar> apinados(8, {180, 130, 200, 40});
  apinados.push_back({300, 130, 200, 30});
  struct Caso {
    const char* que;
    std::vector<RotuloAColocar> rotulos;
    std::vector<bool> soloNombre;
  };
  const std::vector<Caso> casos = {
      {"three points 30 units apart on a slope, as the worked line on a phone",
       {{50, 30, 120, 40}, {80, 190, 130, 45}, {110, 200, 130, 45}, {140, 170, 130, 45}},
       {false, false, false, false}},
      {"the top-left point, whose label once rose into the legend", {{50, 30, 150, 40}}, {false}},
      {"nine points crowded",
       apinados,
       {false, false, false, false, false, false, false, false, true}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const std::vector<SitioRotulo> sitios = ColocarRotulos(c.rotulos, 14, marco, {leyenda});
    ASSERT_EQ(sitios.size(), c.rotulos.size());
    for (std::size_t i = 0; i < sitios.size(); ++i) {
      const Rectangulo& a = sitios[i].Caja;
      EXPECT_EQ(sitios[i].SoloNombre, c.soloNombre[i]) << i;
      EXPECT_DOUBLE_EQ(a.Ancho,
                       c.soloNombre[i] ? c.rotulos[i].AnchoNombre : c.rotulos[i].AnchoEntero);
      EXPECT_GE(a.X, marco.X) << i;
      EXPECT_LE(a.X + a.Ancho, marco.X + marco.Ancho) << i;
      EXPECT_GE(a.Y, marco.Y) << i;
      EXPECT_LE(a.Y + a.Alto, marco.Y + marco.Alto) << i;
      EXPECT_FALSE(a.Cruza(leyenda)) << i;
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_FALSE(a.Cruza(sitios[j].Caja)) << i << " over " << j;
    }
  }
}

// The legend in rows no wider than the plot: a new row where an entry would pass the edge, and
// an entry wider than the whole width alone in its row rather than lost.
TEST(ColocarLeyenda, EnFilas) {
  struct Caso {
    std::vector<double> anchos;
    double ancho;
    std::vector<std::pair<double, std::size_t>> sitios;
  };
  const std::vector<Caso> casos = {
      {{100, 120, 90}, 600, {{10, 0}, {124, 0}, {258, 0}}},
      {{100, 120, 90}, 250, {{10, 0}, {124, 0}, {10, 1}}},
      {{100, 120, 90}, 150, {{10, 0}, {10, 1}, {10, 2}}},
      {{400, 50}, 300, {{10, 0}, {10, 1}}},
  };
  for (const Caso& c : casos) {
    const std::vector<SitioLeyenda> sitios = ColocarLeyenda(c.anchos, 10, c.ancho, 14);
    ASSERT_EQ(sitios.size(), c.sitios.size());
    for (std::size_t i = 0; i < sitios.size(); ++i) {
      EXPECT_DOUBLE_EQ(sitios[i].X, c.sitios[i].first) << c.ancho << " " << i;
      EXPECT_EQ(sitios[i].Fila, c.sitios[i].second) << c.ancho << " " << i;
    }
  }
}

TEST(RegistroLinea, TextoYHojaDeCalculo) {
  const LineaPequena l = Pequena("Ramal <norte> & sur", "Subida \"A\"");
  const CapacidadLinea capacidad{CapacidadLinea::Estado::NiUnHilo,
                                 0,
                                 "",
                                 std::nullopt,
                                 {"Caudal que puede llevar: ni 0,01 l/s cumple en el punto 1", ""}};
  const RegistroLinea r = RedactarRegistroLinea(
      l.Datos, l.Calculo, &capacidad, {"13/12/2026 21:00", "Pérdidas en un tramo 1.0.0", ","});
  EXPECT_EQ(r.Texto,
            "Línea de tramos: Ramal <norte> & sur\n"
            "Fecha y hora: 13/12/2026 21:00\n"
            "Programa: Pérdidas en un tramo 1.0.0\n"
            "Origen: depósito, nivel del agua a la cota 100 m\n"
            "Agua: viscosidad cinemática 1,007E-06 m²/s\n"
            "Caudal en el final: 1 l/s\n"
            "Límites: presión mínima 10 m c.a.; velocidad mínima 0,5 m/s\n"
            "\n"
            "Tramos\n"
            "Tramo 1 (Bajada): L 100 m, D 50 mm, ks 1,5E-06 m, Km 2, Cota final 90 m, "
            "Extracción 0,5 l/s → Q 1,5 l/s, V 0,76 m/s, hf 1,6 m, hm 0,4 m, HT 2 m\n"
            "  D: PE 100, DN 50: UNE-EN 12201-2\n"
            "Tramo 2 (Subida \"A\"): L 150 m, D 63 mm, ks 1,5E-06 m, Km 0, Clase 1 MPa, "
            "Cota final 95 m → Q 1 l/s, V 0,32 m/s, hf 1,45 m, hm 0 m, HT 1,5 m\n"
            "  L: Se lee 150; se ignora «m»\n"
            "  Tramo 2: velocidad 0,32 m/s, bajo la mínima\n"
            "\n"
            "Puntos\n"
            "Origen: Distancia 0 m, Cota 100 m, Piezométrica 100 m, Presión 0 m c.a., "
            "Presión 0 kPa, Estática 0 m c.a.\n"
            "Punto 1: Distancia 100 m, Cota 90 m, Piezométrica 98 m, Presión 8 m c.a., "
            "Presión 78,45 kPa, Estática 10 m c.a.\n"
            "  Punto 1: presión 8 m c.a., bajo la mínima de 10\n"
            "Punto 2: Distancia 250 m, Cota 95 m, Piezométrica 96,5 m, Presión 1,5 m c.a., "
            "Presión 14,71 kPa, Estática 5 m c.a.\n"
            "  Punto 2: presión 1,5 m c.a., bajo la mínima\n"
            "\n"
            "Resumen: Presión en el final: 1,5 m c.a. (14,71 kPa)\n"
            "Resumen: Presión más baja: 1,5 m c.a., en el punto 2\n"
            "Resumen: Caudal que puede llevar: ni 0,01 l/s cumple en el punto 1\n"
            "\n"
            "Método: cada tramo como CALCULAR: Colebrook–White con Darcy–Weisbach, resuelto para "
            "la pérdida por fricción por iteración de punto fijo; la altura piezométrica de cada "
            "punto, la del anterior menos la pérdida total del tramo, sin redondear; presión = "
            "altura piezométrica − cota; 1 m c.a. = 9,80665 kPa; resultados redondeados a "
            "centésimas\n"
            "Constantes: g = 9,8088 m/s²; π = 3,141592; tolerancia 0,0001 m; primera estimación "
            "1000 m\n");

  EXPECT_EQ(FaltaXml(r.Html), "") << r.Html;
  EXPECT_NE(r.Html.find("Ramal &lt;norte&gt; &amp; sur"), std::string::npos);
  EXPECT_NE(r.Html.find("<td>Subida &quot;A&quot;</td>"), std::string::npos);
  // One row a section, as a spreadsheet takes it: the number, the name, twelve figures, the
  // warnings; each figure alone in its cell with the region's mark.
  EXPECT_NE(r.Html.find("<tr><td>2</td><td>Subida &quot;A&quot;</td><td>150</td><td>63</td>"
                        "<td>1,5E-06</td><td>0</td><td>1</td><td>95</td><td></td><td>1</td>"
                        "<td>0,32</td><td>1,45</td><td>0</td><td>1,5</td>"
                        "<td>L: Se lee 150; se ignora «m» Tramo 2: velocidad 0,32 m/s, bajo la "
                        "mínima</td></tr>"),
            std::string::npos)
      << r.Html;
  EXPECT_NE(r.Html.find("<tr><th>Tramo</th><th>Nombre</th><th>L [m]</th><th>D [mm]</th>"),
            std::string::npos);
  EXPECT_NE(r.Html.find("<tr><td>1</td><td>Punto 1</td><td>100</td><td>90</td><td>98</td>"
                        "<td>8</td><td>78,45</td><td>10</td>"),
            std::string::npos)
      << r.Html;
}

}  // namespace
}  // namespace tramo

namespace tramo {
namespace {

// The same on a line the calculation computes: a tank, a section that fails (a bore of 0) and
// one after it whose head is then unknown, a high point below the atmosphere.
TEST(EntregaLinea, SobreUnaLineaCalculada) {
  Linea linea;
  linea.Nombre = "Prueba <&>";
  linea.Fuente.Cota = "50";
  linea.CaudalFinal = "1";
  linea.Limites.PresionMinima = "10";
  linea.Tramos = {TramoLinea{"Alto", "100", "40", "1.5E-06", "0", "", "60", "", {}, {}, {}},
                  TramoLinea{"", "50", "0", "1.5E-06", "0", "", "40", "", {}, {}, {}},
                  TramoLinea{"", "50", "40", "1.5E-06", "0", "", "30", "", {}, {}, {}}};
  const CalculoLinea calculo = CalcularLinea(linea, ",");
  ASSERT_EQ(calculo.Puntos.size(), 4u);

  const DibujoLinea d = DescribirDibujo(linea, calculo, ",");
  ASSERT_EQ(d.Puntos.size(), 4u);
  EXPECT_TRUE(d.Puntos[1].FueraDeLimite);  // 10 m above the tank's level
  EXPECT_NE(d.Puntos[1].Rotulo.find("bajo la atmosférica"), std::string::npos)
      << d.Puntos[1].Rotulo;
  EXPECT_EQ(d.Puntos[3].Rotulo, "Punto 3: sin calcular");
  EXPECT_TRUE(d.Tramos[1].FueraDeLimite);  // the section that failed
  EXPECT_EQ(d.EjeX.Marcas.back().Texto, "200");
  const std::string svg = DibujoSvg(d, 360, 240);
  EXPECT_EQ(FaltaXml(svg), "") << svg;

  const RegistroLinea r = RedactarRegistroLinea(linea, calculo, nullptr, {"hoy", "programa", ","});
  EXPECT_EQ(FaltaXml(r.Html), "") << r.Html;
  // Each section's figures are CALCULAR's on its texts, as the calculation gave them.
  EXPECT_NE(
      r.Texto.find("→ Q 1 l/s, V " + calculo.Tramos[0].Calculo.Mostrados[Magnitud::Veloc] + " m/s"),
      std::string::npos)
      << r.Texto;
  EXPECT_NE(r.Texto.find(calculo.Tramos[1].Fallo->Informe.Texto), std::string::npos) << r.Texto;
}

}  // namespace
}  // namespace tramo
