#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orden/CalculoTramo.h"
#include "orden/EleccionTubo.h"
#include "tablas/TubosComerciales.h"

namespace {

using tramo::Eleccion;
using tramo::ElegirTubo;
using tramo::FilaEleccion;
using tramo::LimitesEleccion;
using tramo::Magnitud;
// The section as its boxes hold it; the diameter is each size's.
using TextosSeccion = tramo::TextosTramo;

// The worked example's section (water at 1 l/s, 10 m, Km = 2, smooth wall), the diameter aside.
const TextosSeccion Ejemplo{"1.007E-06", "1.5E-06", "2", "10", "1"};
// A main: 20 l/s over a kilometre, where the sizes' losses run from metres to centimetres.
const TextosSeccion Conduccion{"1.007E-06", "1.5E-06", "5", "1000", "20"};

// What the window's result boxes show after typing `diametro` and pressing CALCULAR: V, hf, hm
// and HT, empty where a failure came first.
std::array<std::string, 4> PulsarCalcular(const TextosSeccion& s, const std::string& diametro,
                                          std::string_view marca) {
  TextosSeccion textos = s;
  textos[Magnitud::DiamComerc] = diametro;
  const tramo::ResultadosMostrados m = tramo::CalcularTramo(textos, marca).Mostrados;
  return {m[Magnitud::Veloc], m[Magnitud::PerdFricc], m[Magnitud::PerdMenores],
          m[Magnitud::PerdTotal]};
}

const FilaEleccion& Fila(const Eleccion& e, int dn) {
  for (const FilaEleccion& fila : e.Filas) {
    if (fila.DiametroNominal == dn)
      return fila;
  }
  throw std::out_of_range("no DN " + std::to_string(dn));
}

int DnMenor(const Eleccion& e) {
  return e.Menor ? e.Filas[*e.Menor].DiametroNominal : 0;
}

TEST(ElegirTubo, CadaFilaEsLoQueCalcularMuestraConSuDiametro) {
  for (const std::string_view marca : {".", ","}) {
    const Eleccion e = ElegirTubo(Conduccion, "PVC-U", 100, {}, marca);
    ASSERT_GE(e.Filas.size(), 10u);
    for (const FilaEleccion& fila : e.Filas) {
      SCOPED_TRACE(fila.DiametroNominal);
      EXPECT_TRUE(fila.Calculada);
      const std::array celdas{fila.Veloc, fila.PerdFricc, fila.PerdMenores, fila.PerdTotal};
      const std::array calculados{fila.Resultados.Veloc, fila.Resultados.PerdFricc,
                                  fila.Resultados.PerdMenores, fila.Resultados.PerdTotal};
      const auto mostrados = PulsarCalcular(Conduccion, fila.Interior, marca);
      for (std::size_t i = 0; i < celdas.size(); ++i) {
        // A 0 that hides a figure above it says so; any other cell is the box's text.
        if (mostrados[i] == "0" && calculados[i] > 0)
          EXPECT_EQ(celdas[i], std::string("< 0") + std::string(marca) + "01") << i;
        else
          EXPECT_EQ(celdas[i], mostrados[i]) << i;
      }
    }
  }
  // The texts under the comma are the table's with the comma: DN 110 PN 10 prints a 4.2 mm wall,
  // and its mean bore is 101.1 mm.
  const Eleccion coma = ElegirTubo(Conduccion, "PVC-U", 100, {}, ",");
  EXPECT_EQ(Fila(coma, 110).Espesor, "4,2");
  EXPECT_EQ(Fila(coma, 110).Interior, "101,1");
  // The record names each row's bore by that row's pipe, and says which bore it is.
  EXPECT_EQ(Fila(coma, 110).DeTabla.Entrada,
            "PVC-U, DN 110, PN 10, pared 4,2 mm, diámetro interior medio");
  EXPECT_EQ(Fila(coma, 225).DeTabla.Entrada,
            "PVC-U, DN 225, PN 10, pared 8,6 mm, diámetro interior medio");
  EXPECT_EQ(Fila(coma, 110).DeTabla.Fuente, "UNE-EN ISO 1452-2:2010 (EN ISO 1452-2:2009)");
}

// The smallest row that holds HT ≤ 2 m is the first whose shown HT is at most 2, and the size
// just below it loses more.
TEST(ElegirTubo, LaMenorQueCumpleEsLaPrimeraQueNoPierdeMasQueElLimite) {
  const Eleccion ejemplo = ElegirTubo(Ejemplo, "PVC-U", 100, {"2", "", ""}, ".");
  EXPECT_EQ(DnMenor(ejemplo), 32);  // 28.55 mm, against the 25 mm that loses 2.2 m
  EXPECT_EQ(ejemplo.Resumen, "La menor que cumple: DN 32, diámetro interior 28.55 mm.");

  const Eleccion e = ElegirTubo(Conduccion, "PVC-U", 100, {"2", "", ""}, ".");
  ASSERT_TRUE(e.Menor);
  ASSERT_GT(*e.Menor, 0u);
  EXPECT_LE(std::stod(e.Filas[*e.Menor].PerdTotal), 2.0);
  EXPECT_GT(std::stod(e.Filas[*e.Menor - 1].PerdTotal), 2.0);
  for (std::size_t i = 0; i < e.Filas.size(); ++i)
    EXPECT_EQ(e.Filas[i].Cumple, i >= *e.Menor) << e.Filas[i].DiametroNominal;
}

// The limits are compared with the figures as computed, not as rounded for their boxes: in the
// worked example DN 110 to DN 140 lose from 0,0039 m to 0,0013 m, each shown 0, and so break a
// limit of 0,001 m, which DN 160 (0,00074 m) is the first to meet; their cells say the loss is
// under a hundredth rather than none, and the mark shows the figure to the decimal that breaks.
TEST(ElegirTubo, LosLimitesSeComparanConLoCalculadoSinRedondear) {
  const Eleccion e = ElegirTubo(Ejemplo, "PVC-U", 100, {"0,001", "", ""}, ",");
  const FilaEleccion& dn110 = Fila(e, 110);
  EXPECT_EQ(PulsarCalcular(Ejemplo, dn110.Interior, ",")[3], "0");
  EXPECT_GT(dn110.Resultados.PerdTotal, 0.001);
  EXPECT_EQ(dn110.PerdTotal, "< 0,01");
  EXPECT_FALSE(dn110.Cumple);
  EXPECT_EQ(tramo::TextoCumple(dn110), "No cumple: HT 0,004 > 0,001 m");
  EXPECT_EQ(tramo::TextoCumple(Fila(e, 140)), "No cumple: HT 0,0013 > 0,001 m");
  EXPECT_EQ(Fila(e, 160).PerdTotal, "< 0,01");
  EXPECT_EQ(DnMenor(e), 160);
  EXPECT_EQ(e.Resumen, "La menor que cumple: DN 160, diámetro interior 146,95 mm.");

  // A limit typed as a row's box shows its HT is met by that row only where the figure computed
  // is not above it; the main's sizes give both kinds.
  const Eleccion todas = ElegirTubo(Conduccion, "PVC-U", 100, {}, ".");
  std::set<bool> vistos;
  for (const FilaEleccion& fila : todas.Filas) {
    if (fila.PerdTotal.starts_with("<"))
      continue;
    SCOPED_TRACE(fila.Medida + ", HT " + fila.PerdTotal);
    const Eleccion justo = ElegirTubo(Conduccion, "PVC-U", 100, {fila.PerdTotal, "", ""}, ".");
    const bool cumple = fila.Resultados.PerdTotal <= std::stod(fila.PerdTotal);
    EXPECT_EQ(Fila(justo, fila.DiametroNominal).Cumple, cumple);
    vistos.insert(cumple);
  }
  EXPECT_EQ(vistos.size(), 2u);
}

struct CasoIncumplidos {
  const char* nombre;
  TextosSeccion seccion;
  LimitesEleccion limites;
  int dn;
  const char* texto;    // the cell
  const char* hablado;  // what a screen reader hears of it
};

// "No cumple" says which limits the row breaks and by how much, with the unit, in the order of
// the limits' boxes; a row that fails to compute has its failure in its cells instead.
TEST(ElegirTubo, NoCumpleDiceQueLimiteRompeYPorCuanto) {
  TextosSeccion sinLongitud = Ejemplo;
  sinLongitud[Magnitud::Long] = "";
  // At 20 l/s over 1 km, DN 110 runs at 2.49 m/s, and DN 125 at 1.93 m/s loses 26.47 m.
  for (const CasoIncumplidos& c : {
           CasoIncumplidos{"velocidad maxima",
                           Conduccion,
                           {"", "", "2"},
                           110,
                           "No cumple: V 2,49 > 2 m/s",
                           "No cumple: la velocidad es 2,49 metros por segundo, más que el "
                           "máximo de 2"},
           CasoIncumplidos{"dos a la vez",
                           Conduccion,
                           {"1,5", "2", ""},
                           125,
                           "No cumple: HT 26,47 > 1,5 m; V 1,93 < 2 m/s",
                           "No cumple: la pérdida total es 26,47 metros, más que el máximo de "
                           "1,5; la velocidad es 1,93 metros por segundo, menos que el mínimo "
                           "de 2"},
           CasoIncumplidos{"cumple", Conduccion, {"", "", "2"}, 125, "Cumple", "Cumple"},
           CasoIncumplidos{
               "sin calcular", sinLongitud, {"1", "", ""}, 110, "No cumple", "No cumple"},
       }) {
    SCOPED_TRACE(c.nombre);
    const Eleccion e = ElegirTubo(c.seccion, "PVC-U", 100, c.limites, ",");
    const FilaEleccion& fila = Fila(e, c.dn);
    EXPECT_EQ(tramo::TextoCumple(fila), c.texto);
    EXPECT_EQ(tramo::TextoCumpleHablado(fila), c.hablado);
    // The row heard whole ends with it, within the sentence.
    std::string enLaFila = c.hablado;
    enLaFila[0] = enLaFila[0] == 'C' ? 'c' : 'n';
    EXPECT_TRUE(tramo::FilaHablada(fila).ends_with(", " + enLaFila)) << tramo::FilaHablada(fila);
  }
}

struct CasoLimites {
  const char* nombre;
  TextosSeccion seccion;
  LimitesEleccion limites;
  const char* marca;
  int dnMenor;  // 0: none meets
  const char* resumen;
};

void PrintTo(const CasoLimites& caso, std::ostream* os) {
  *os << caso.nombre;
}

class Limites : public ::testing::TestWithParam<CasoLimites> {};

TEST_P(Limites, EligenLaMenorODicenCualNoSeCumple) {
  const CasoLimites& c = GetParam();
  const Eleccion e = ElegirTubo(c.seccion, "PVC-U", 100, c.limites, c.marca);
  EXPECT_EQ(DnMenor(e), c.dnMenor);
  EXPECT_EQ(e.Resumen, c.resumen);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Limites,
    ::testing::Values(
        CasoLimites{
            "sin_limites_la_menor",
            Conduccion,
            {},
            ".",
            32,
            "Sin límites: cumplen todos los tamaños calculados. La menor que cumple: DN 32, "
            "diámetro interior 28.55 mm."},
        CasoLimites{
            "en_blanco_no_limita",
            Conduccion,
            {" ", "\t", ""},
            ",",
            32,
            "Sin límites: cumplen todos los tamaños calculados. La menor que cumple: DN 32, "
            "diámetro interior 28,55 mm."},
        // At 20 l/s V falls below 2 m/s between DN 110 (2.49) and DN 125 (1.93).
        CasoLimites{"velocidad_maxima",
                    Conduccion,
                    {"", "", "2"},
                    ".",
                    125,
                    "La menor que cumple: DN 125, diámetro interior 114.9 mm."},
        CasoLimites{"velocidad_maxima_con_coma",
                    Conduccion,
                    {"", "", "2,0"},
                    ",",
                    125,
                    "La menor que cumple: DN 125, diámetro interior 114,9 mm."},
        CasoLimites{"ninguno_pierde_tan_poco",
                    Conduccion,
                    {"0.001", "", ""},
                    ".",
                    0,
                    "Ningún tamaño cumple la pérdida total de 0.001 m como máximo."},
        CasoLimites{"ni_una_ni_otra",
                    Conduccion,
                    {"0,001", "50", ""},
                    ",",
                    0,
                    "Ningún tamaño cumple la pérdida total de 0,001 m como máximo ni la "
                    "velocidad de 50 m/s como mínimo."},
        // Each alone is met by some size; together none: a big pipe loses little but runs slow.
        CasoLimites{"a_la_vez",
                    Conduccion,
                    {"1", "2", ""},
                    ".",
                    0,
                    "Ningún tamaño cumple a la vez la pérdida total de 1 m como máximo y la "
                    "velocidad de 2 m/s como mínimo."},
        // Letters read as the boxes read them, as 0, and the answer says so first, as a data
        // box does of a text it does not read whole; a unit typed after the number is ignored.
        CasoLimites{"letras_leen_cero",
                    Conduccion,
                    {"", "", "abc"},
                    ".",
                    0,
                    "Límite de la velocidad como máximo: se lee 0; se ignora «abc». Ningún "
                    "tamaño cumple la velocidad de 0 m/s como máximo."},
        // "dos" reads 0, which no size meets, though the large ones show an HT of 0; the
        // velocity's limit, read whole but for its unit, every size meets.
        CasoLimites{"letras_leen_cero_que_ninguno_cumple",
                    Ejemplo,
                    {"dos", "0,05 m/s", ""},
                    ",",
                    0,
                    "Límite de la pérdida total como máximo: se lee 0; se ignora «dos». Límite de "
                    "la velocidad como mínimo: se lee 0,05; se ignora «m/s». Ningún tamaño cumple "
                    "la pérdida total de 0 m como máximo."},
        CasoLimites{"velocidad_minima_con_unidad",
                    Ejemplo,
                    {"", "0,05 m/s", ""},
                    ",",
                    32,
                    "Límite de la velocidad como mínimo: se lee 0,05; se ignora «m/s». La menor "
                    "que cumple: DN 32, diámetro interior 28,55 mm."}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A section that CALCULAR cannot compute: each row says why in the cells CALCULAR left empty,
// and none meets.
TEST(ElegirTubo, UnaFilaQueFallaDiceSuFalloEnSusCeldas) {
  TextosSeccion sinLongitud = Ejemplo;  // as the window opens: L not typed yet
  sinLongitud[Magnitud::Long] = "";
  const Eleccion e = ElegirTubo(sinLongitud, "PVC-U", 100, {}, ",");
  ASSERT_FALSE(e.Filas.empty());
  const FilaEleccion& fila = e.Filas.front();
  EXPECT_FALSE(fila.Calculada);
  EXPECT_FALSE(fila.Cumple);
  const auto mostrado = PulsarCalcular(sinLongitud, fila.Interior, ",");
  EXPECT_EQ(fila.Veloc, mostrado[0]);  // written before the failure
  EXPECT_EQ(fila.PerdFricc, "División por cero");
  EXPECT_EQ(fila.PerdTotal, "División por cero");
  EXPECT_FALSE(e.Menor);
  EXPECT_EQ(fila.PerdMenores, "División por cero");
  // The smallest size's report, as CALCULAR would give it with that bore.
  EXPECT_EQ(e.Resumen,
            "Ningún tamaño se pudo calcular. La longitud es 0 m: escriba una longitud positiva. "
            "No se pudo calcular el tramo: División por cero al "
            "calcular la pérdida por fricción. Revise la viscosidad cinemática (1,007E-06 m²/s), "
            "el coeficiente de rugosidad (1,5E-06 m), la longitud (0 m), el caudal (1 l/s) y el "
            "diámetro (28,55 mm).");
  EXPECT_EQ(tramo::TextoCumple(fila), "No cumple");
}

// The cells a failure left empty are the last ones, as many as CALCULAR did not reach: a table
// writes the kind once across them, and those before keep what CALCULAR wrote.
TEST(ElegirTubo, LasCeldasDelFalloSonLasUltimas) {
  struct Caso {
    const char* nombre;
    TextosSeccion seccion;
    const char* fallo;
    int celdas;  // of V, hf, hm, HT
  };
  TextosSeccion sinLongitud = Ejemplo, desbordaHf = Ejemplo, desbordaV = Ejemplo;
  sinLongitud[Magnitud::Long] = "";
  desbordaHf[Magnitud::Caudal] =
      "1E+300";  // V is 1.562E+300 m/s in DN 32; its square is not finite
  desbordaV[Magnitud::Caudal] = "1.5E+308";
  for (const Caso& c : {Caso{"hf sin longitud", sinLongitud, "División por cero", 3},
                        Caso{"hf desbordada", desbordaHf, "Desbordamiento", 3},
                        Caso{"V desbordada", desbordaV, "Desbordamiento", 4}}) {
    SCOPED_TRACE(c.nombre);
    const Eleccion e = ElegirTubo(c.seccion, "PVC-U", 100, {}, ".");
    const FilaEleccion& fila = e.Filas.front();
    EXPECT_EQ(fila.CeldasConFallo, c.celdas);
    const std::array celdas{fila.Veloc, fila.PerdFricc, fila.PerdMenores, fila.PerdTotal};
    const auto mostrado = PulsarCalcular(c.seccion, fila.Interior, ".");
    for (std::size_t i = 0; i < celdas.size(); ++i) {
      const bool conFallo = i + std::size_t(c.celdas) >= celdas.size();
      EXPECT_EQ(celdas[i], conFallo ? c.fallo : mostrado[i]) << i;
      EXPECT_EQ(mostrado[i].empty(), conFallo) << i;
    }
  }
  EXPECT_EQ(ElegirTubo(Ejemplo, "PVC-U", 100, {}, ".").Filas.front().CeldasConFallo, 0);
}

// Every pair of material and class the table holds: every size of it, each calculated, by bore
// rising, each named as the list names it.
TEST(ElegirTubo, CadaMaterialYClase) {
  std::set<std::pair<std::string_view, int>> pares;
  for (const tramo::TuboComercial& t : tramo::TablaTubos())
    pares.insert({t.Material, t.ClaseCentesimasMPa});
  for (const auto& [material, clase] : pares) {
    SCOPED_TRACE(std::string(material) + " " + std::to_string(clase));
    const Eleccion e = ElegirTubo(Conduccion, material, clase, {}, ".");
    std::vector<std::string> esperadas;
    for (const tramo::TuboComercial& t : tramo::TablaTubos()) {
      if (t.Material == material && t.ClaseCentesimasMPa == clase)
        esperadas.push_back(tramo::TextoMedida(t));
    }
    ASSERT_EQ(e.Filas.size(), esperadas.size());
    for (std::size_t i = 0; i < e.Filas.size(); ++i) {
      EXPECT_EQ(e.Filas[i].Nominal, esperadas[i]);
      EXPECT_TRUE(e.Filas[i].Calculada) << e.Filas[i].Medida;
      if (i > 0) {
        EXPECT_LT(std::stod(e.Filas[i - 1].Interior), std::stod(e.Filas[i].Interior));
      }
    }
  }
}

// A size the trade names in inches is named by them in the answer and in the row heard.
TEST(ElegirTubo, AceroGalvanizadoPorSusPulgadas) {
  // 1 l/s in galvanised tube: 1" (bore 33.8 − 2 × 3.2 = 27.4 mm) keeps V under 2 m/s, ¾" not.
  const Eleccion e = ElegirTubo(Ejemplo, "Acero galvanizado", 0, {"", "", "2"}, ",");
  EXPECT_EQ(e.Resumen, "La menor que cumple: 1\" (DN 25), diámetro interior 27,4 mm.");
  const FilaEleccion& fila = Fila(e, 25);
  EXPECT_EQ(fila.Nominal, "1\" (DN 25)");
  const std::string hablada = tramo::FilaHablada(fila);
  EXPECT_TRUE(hablada.starts_with("1\" (DN 25), diámetro interior 27,4 milímetros,")) << hablada;
  EXPECT_EQ(fila.DeTabla.Entrada,
            "Acero galvanizado, 1\" (DN 25), serie media, pared 3,2 mm, diámetro interior medio");
}

TEST(ElegirTubo, SinTubosDeEsaClase) {
  const Eleccion e = ElegirTubo(Ejemplo, "PVC-U", 250, {}, ",");
  EXPECT_TRUE(e.Filas.empty());
  EXPECT_EQ(e.Resumen, "No hay tubos de PVC-U de la clase 2,5 MPa.");
  EXPECT_EQ(e.ResumenHablado, "No hay tubos de PVC-U de la clase 2,5 megapascales.");
}

TEST(ElegirTubo, FilaHabladaYAvisoHabladoDicenLasUnidades) {
  const Eleccion e = ElegirTubo(Conduccion, "PVC-U", 100, {"0", "", ""}, ",");
  EXPECT_EQ(e.ResumenHablado, "Ningún tamaño cumple la pérdida total de 0 metros como máximo.");
  const FilaEleccion& fila = Fila(e, 110);
  EXPECT_EQ(tramo::FilaHablada(fila), "DN 110, diámetro interior 101,1 milímetros, pérdida total " +
                                          fila.PerdTotal +
                                          " metros, no cumple: la pérdida total es " +
                                          fila.PerdTotal + " metros, más que el máximo de 0");
  // A loss under a hundredth is said in words, not as the sign.
  const Eleccion ejemplo = ElegirTubo(Ejemplo, "PVC-U", 100, {}, ",");
  const FilaEleccion& pequena = Fila(ejemplo, 110);
  EXPECT_EQ(tramo::FilaHablada(pequena),
            "DN 110, diámetro interior 101,1 milímetros, pérdida total menos de 0,01 metros, "
            "cumple");
}

}  // namespace
