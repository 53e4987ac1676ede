#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "orden/TextoNumero.h"
#include "tablas/Accesorios.h"
#include "tablas/Centesimas.h"
#include "tablas/CitasAyudas.h"
#include "tablas/ConMarca.h"
#include "tablas/Rugosidad.h"
#include "tablas/TextosAyudas.h"
#include "tablas/TubosComerciales.h"
#include "tablas/ViscosidadAgua.h"

namespace tramo {
namespace {

// The box reads back every value written into it as the number the row stands for.
TEST(TablaRugosidad, CadaValorEsSusMilimetrosEnMetros) {
  for (const RugosidadMaterial& fila : TablaRugosidad()) {
    SCOPED_TRACE(std::string(fila.Material));
    // Read, not divided: "0.046E-03" is the nearest double to 4.6E-05, 0.046 / 1000 is not.
    EXPECT_EQ(LeerNumero(fila.Valor, "."), LeerNumero(std::string(fila.Milimetros) + "E-03", "."));
    // Written as the box's own default ("1.5E-06"): the form MostrarNumero gives below 1E-04.
    EXPECT_NE(fila.Valor.find("E-0"), std::string_view::npos);
  }
}

TEST(TablaRugosidad, EntradaConLaMarcaDeLaVentana) {
  const RugosidadMaterial& acero = TablaRugosidad()[2];
  EXPECT_EQ(EntradaRugosidad(acero, ","), "Acero comercial, nuevo: 0,046 mm ± 30 %");
  EXPECT_EQ(EntradaRugosidad(acero, "."), "Acero comercial, nuevo: 0.046 mm ± 30 %");
}

// Each row names a listed source, the rows of a source stand together in the menu's order, and
// a row whose table prints no ± says none.
TEST(TablaRugosidad, CadaFilaConSuFuente) {
  const auto fuentes = FuentesRugosidad();
  std::size_t fuente = 0;
  for (const RugosidadMaterial& fila : TablaRugosidad()) {
    SCOPED_TRACE(std::string(fila.Material));
    while (fuente < fuentes.size() && fila.Fuente != &fuentes[fuente])
      ++fuente;
    ASSERT_LT(fuente, fuentes.size());
    EXPECT_FALSE(fuentes[fuente].Cita.empty());
    EXPECT_EQ(EntradaRugosidad(fila, ",").find("±") == std::string::npos, fila.Incertidumbre == 0);
  }
  const auto filas = TablaRugosidad();
  const auto mortero = std::find_if(filas.begin(), filas.end(), [](const RugosidadMaterial& f) {
    return f.Material.starts_with("Fundición o acero con mortero");
  });
  ASSERT_NE(mortero, filas.end());
  EXPECT_EQ(EntradaRugosidad(*mortero, ","),
            "Fundición o acero con mortero de cemento centrifugado: 0,03 mm");
}

TEST(TablaViscosidadAgua, CadaCincoGradosDeCeroANoventa) {
  std::vector<int> grados;
  for (const ViscosidadAgua& fila : TablaViscosidadAgua())
    grados.push_back(fila.Celsius);
  std::vector<int> esperados;
  for (int t = 0; t <= 90; t += 5)
    esperados.push_back(t);
  EXPECT_EQ(grados, esperados);
}

// Four significant digits as "d.dddE-0n", falling as the water warms.
TEST(TablaViscosidadAgua, CuatroCifrasYDecreciente) {
  double anterior = std::numeric_limits<double>::infinity();
  for (const ViscosidadAgua& fila : TablaViscosidadAgua()) {
    SCOPED_TRACE(fila.Celsius);
    ASSERT_EQ(fila.Valor.size(), 9U);
    EXPECT_EQ(fila.Valor.substr(1, 1), ".");
    EXPECT_EQ(fila.Valor.substr(5, 3), "E-0");
    const double nu = LeerNumero(fila.Valor, ".");
    EXPECT_LT(nu, anterior);
    anterior = nu;
  }
}

TEST(TablaViscosidadAgua, EntradaConLaMarcaDeLaVentana) {
  EXPECT_EQ(EntradaViscosidad(TablaViscosidadAgua()[4], ","),
            "20 °C: 1,003E-06 metros cuadrados por segundo");
}

TEST(TextoCentesimas, ComoSeEscribeUnValor) {
  const std::tuple<std::int64_t, const char*> casos[] = {
      {0, "0"},
      {5, "0.05"},
      {50, "0.5"},
      {100, "1"},
      {235, "2.35"},
      {1000, "10"},
      {1010, "10.1"},
      {-5, "-0.05"},
      {-150, "-1.5"},
      {21000, "210"},
      {std::numeric_limits<std::int64_t>::min(), "-92233720368547758.08"},
  };
  for (const auto& [centesimas, texto] : casos)
    EXPECT_EQ(TextoCentesimas(centesimas), texto) << centesimas;
}

TEST(SumaAccesorios, KPorCantidadExacta) {
  const auto filas = TablaAccesorios();
  std::vector<int> cantidades(filas.size(), 0);
  EXPECT_EQ(TextoSumaAccesorios(cantidades), "0");

  // An entrance, an exit, three flanged 90° elbows and an open gate valve:
  // 0.5 + 1 + 3 × 0.3 + 0.15 = 2.55, which a sum of doubles gives as 2.5500000000000003.
  const auto indice = [&filas](std::string_view nombre) {
    const auto fila = std::find_if(filas.begin(), filas.end(),
                                   [nombre](const Accesorio& a) { return a.Nombre == nombre; });
    EXPECT_NE(fila, filas.end()) << nombre;
    return static_cast<std::size_t>(fila - filas.begin());
  };
  cantidades[indice("Entrada desde depósito, arista viva")] = 1;
  cantidades[indice("Salida a depósito")] = 1;
  cantidades[indice("Codo de 90°, normal, con bridas")] = 3;
  cantidades[indice("Válvula de compuerta, abierta")] = 1;
  EXPECT_EQ(SumaAccesoriosCentesimas(cantidades), 255);
  EXPECT_EQ(TextoSumaAccesorios(cantidades), "2.55");

  // Fewer counts than rows: the missing ones count nothing.
  const int soloLaPrimera[] = {2};
  EXPECT_EQ(SumaAccesoriosCentesimas(soloLaPrimera), 2 * filas[0].KCentesimas);
}

TEST(TablaAccesorios, NombresDistintosYKPositivos) {
  std::set<std::string_view> nombres;
  for (const Accesorio& a : TablaAccesorios()) {
    EXPECT_TRUE(nombres.insert(a.Nombre).second) << a.Nombre;
    EXPECT_GT(a.KCentesimas, 0) << a.Nombre;
  }
}

// What the menus and the dialog show is what a screen reader says: none of the symbols it
// would spell out ("barra", "igual").
TEST(Tablas, TextosSinSimbolosQueSeDeletreen) {
  const auto sinSimbolos = [](const std::string& texto) {
    EXPECT_EQ(texto.find_first_of("[]/="), std::string::npos) << texto;
  };
  for (const RugosidadMaterial& fila : TablaRugosidad())
    sinSimbolos(EntradaRugosidad(fila, ","));
  for (const ViscosidadAgua& fila : TablaViscosidadAgua())
    sinSimbolos(EntradaViscosidad(fila, ","));
  for (const Accesorio& a : TablaAccesorios())
    sinSimbolos(std::string(a.Nombre));
  for (const MaterialTubo& m : MaterialesTubo())
    sinSimbolos(std::string(m.Material));
}

// The bore of a mean pipe: the middle of the OD's band less the middle of the wall's, twice, and
// the lining.
TEST(TubosComerciales, DiametroInterior) {
  const std::tuple<TuboComercial, const char*> casos[] = {
      {{"PVC-U", 110, 100, 11000, 0, 42, 0, 0}, "101.6"},              // no tolerance: DN − 2e
      {{"PVC-U", 110, 100, 11000, 3, 42, 7, 0}, "101.05"},             // 110.15 − 2 × 4.55
      {{"PE 100", 110, 160, 11000, 7, 100, 11, 0}, "89.25"},           // 110.35 − 2 × 10.55
      {{"Fundición dúctil", 100, 400, 11800, 0, 47, 0, 30}, "102.6"},  // 118 − 2 × (4.7 + 3)
      // A band of +1/−2.8 about 118: its middle 117.1.
      {{"Fundición dúctil", 100, 400, 11800, -18, 43, 0, 40}, "100.5"},
      // ½" steel tube: a band of 21.1 to 21.7 about 21.3, its middle 21.4; less 2 × 2.6.
      {{"Acero galvanizado", 15, 0, 2130, 2, 26, 0, 0, "½\""}, "16.2"},
      // 4" RDE 21: 114.3 − 2 × (5.4 + 0.7/2); 0.214" + 0.026"/2 is 5.77 mm, the wall kept 5.75.
      {{"PVC ASTM D2241", 100, 138, 11430, 0, 54, 7, 0, "4\""}, "102.8"},
  };
  for (const auto& [tubo, texto] : casos)
    EXPECT_EQ(TextoDiametroInterior(tubo), texto) << tubo.DiametroNominal;
  EXPECT_EQ(TextoDecimas(42), "4.2");
  EXPECT_EQ(TextoPresionMPa(100), "1");
  EXPECT_EQ(TextoPresionMPa(125), "1.25");
  EXPECT_EQ(TextoPresionMPa(60), "0.6");
}

// The class by the name its standard gives it, whatever the material's place in the table.
TEST(TubosComerciales, TextoClase) {
  EXPECT_EQ(TextoClase({"PVC-U", 110, 125, 11000, 0, 0, 0, 0}), "PN 12.5");
  EXPECT_EQ(TextoClase({"PE 100", 110, 60, 11000, 0, 0, 0, 0}), "PN 6");
  EXPECT_EQ(TextoClase({"Fundición dúctil", 100, 400, 11800, 0, 43, 0, 40}), "C40");
  EXPECT_EQ(TextoClase({"Fundición dúctil", 100, 640, 11800, 0, 54, 0, 40}), "C64");
  EXPECT_EQ(TextoClase({"Acero galvanizado", 20, 0, 2690, 0, 26, 0, 0, "¾\""}), "serie media");
  // Named by its ratio; the class carries its pressure, 200 psi, in MPa.
  EXPECT_EQ(TextoClase({"PVC ASTM D2241", 100, 138, 11430, 0, 54, 7, 0, "4\""}), "RDE 21");
  EXPECT_EQ(TextoClase({"PVC ASTM D2241", 100, 86, 11430, 0, 35, 5, 0, "4\""}), "RDE 32.5");
  EXPECT_EQ(TextoClase({"PVC AWWA C900", 150, 162, 17526, 0, 97, 12, 0, "6\""}), "DR 18");
}

// A size the trade names in inches is shown by them, with its DN; the others by their DN.
TEST(TubosComerciales, MedidaEnPulgadas) {
  const TuboComercial acero{"Acero galvanizado", 20, 0, 2690, 0, 26, 0, 0, "¾\""};
  const TuboComercial pvc{"PVC-U", 110, 100, 11000, 4, 42, 7, 0};
  EXPECT_EQ(TextoMedida(acero), "¾\" (DN 20)");
  EXPECT_EQ(NombreMedida(acero), "¾\" (DN 20)");
  EXPECT_EQ(TextoMedida(pvc), "110");
  EXPECT_EQ(NombreMedida(pvc), "DN 110");
  EXPECT_EQ(TextoDiametroExterior(acero), "26.9");
  EXPECT_EQ(TextoDiametroExterior(pvc), "110");
  // Every galvanised, ASTM and AWWA row is named in inches, and no other.
  for (const TuboComercial& t : TablaTubos()) {
    EXPECT_EQ(t.Pulgadas.empty(), t.Material != "Acero galvanizado" &&
                                      t.Material != "PVC ASTM D2241" &&
                                      t.Material != "PVC AWWA C900")
        << t.Material << " " << t.DiametroNominal;
  }
}

// What the dialog relies on: every row's material is listed, a (material, DN, class) names one
// row, DN rises within a material and the class within a DN, the wall does not thin as the class
// rises, and every bore is positive.
TEST(TubosComerciales, FilasCoherentes) {
  std::vector<std::string_view> materiales;
  for (const MaterialTubo& m : MaterialesTubo()) {
    materiales.push_back(m.Material);
    EXPECT_FALSE(m.Norma.empty());
    // A class in MPa by its standard's name, or one series named and class 0 in every row.
    const bool conPresion =
        m.Clase == "PN" || m.Clase == "C" || m.Clase == "RDE" || m.Clase == "DR";
    for (const TuboComercial& t : TablaTubos()) {
      if (t.Material == m.Material) {
        EXPECT_EQ(t.ClaseCentesimasMPa > 0, conPresion) << m.Material << " " << t.DiametroNominal;
      }
    }
  }
  std::set<std::tuple<std::string_view, int, int>> vistas;
  const TuboComercial* anterior = nullptr;
  std::size_t material = 0;
  for (const TuboComercial& t : TablaTubos()) {
    SCOPED_TRACE(std::string(t.Material) + " " + std::to_string(t.DiametroNominal) + " " +
                 std::to_string(t.ClaseCentesimasMPa));
    // In the order of the materials' list, each one in a single run.
    while (material < materiales.size() && materiales[material] != t.Material)
      ++material;
    ASSERT_LT(material, materiales.size());
    EXPECT_TRUE(vistas.insert({t.Material, t.DiametroNominal, t.ClaseCentesimasMPa}).second);
    EXPECT_GT(DiametroInteriorCentesimas(t), 0);
    EXPECT_GE(t.DiametroExteriorCentesimas, 100 * t.DiametroNominal);
    if (anterior && anterior->Material == t.Material) {
      EXPECT_GE(t.DiametroNominal, anterior->DiametroNominal);
      if (anterior->DiametroNominal == t.DiametroNominal) {
        EXPECT_GT(t.ClaseCentesimasMPa, anterior->ClaseCentesimasMPa);
        EXPECT_GE(t.EspesorDecimas, anterior->EspesorDecimas);
      }
    }
    anterior = &t;
  }
}

// The rows the standards print, as the program carries them (the script checks more), and one
// the standard does not print.
TEST(TubosComerciales, FilasImpresasPorLasNormas) {
  struct Impresa {
    std::string_view Material;
    int DiametroNominal, ClaseCentesimasMPa, EspesorDecimas;
  };
  const Impresa impresas[] = {
      {"PVC-U", 110, 100, 42},
      {"PVC-U", 160, 100, 62},
      {"PVC-U", 63, 160, 47},
      {"PVC-U", 180, 100, 69},
      {"PVC-U", 225, 100, 86},
      {"PVC-U", 280, 100, 107},
      {"PVC-U", 355, 100, 136},
      {"PE 100", 20, 160, 20},
      {"PE 100", 20, 250, 30},
      {"PE 100", 110, 100, 66},
      {"PE 100", 110, 160, 100},
      {"PE 100", 63, 250, 86},
      {"PE 80", 20, 125, 20},
      {"PE 80", 110, 100, 81},
      {"PVC-O", 110, 160, 24},
      {"PVC-O", 400, 250, 137},
      {"Fundición dúctil", 60, 400, 43},
      {"Fundición dúctil", 600, 300, 86},
      {"PE 100", 450, 160, 409},
      {"PE 100", 560, 100, 332},
      {"PP-R", 20, 160, 28},
      {"PP-R", 20, 200, 34},
      {"PP-R", 110, 100, 100},
      {"Acero galvanizado", 15, 0, 26},
      {"Acero galvanizado", 100, 0, 45},
      {"Cobre", 15, 0, 10},
      {"Cobre", 28, 0, 15},
      {"Cobre", 108, 0, 25},
      {"PVC ASTM D2241", 20, 138, 15},   // ¾" RDE 21: the least wall, 0.060" (1.52 mm)
      {"PVC ASTM D2241", 100, 138, 54},  // 4" RDE 21: 0.214" (5.44 mm)
      {"PVC ASTM D2241", 300, 69, 79},   // 12" RDE 41: 0.311" (7.90 mm)
      {"PVC AWWA C900", 100, 210, 87},   // 4" DR 14: 0.343" (8.71 mm)
      {"PVC AWWA C900", 250, 114, 113},  // 10" DR 25: 0.444" (11.28 mm)
  };
  const auto tubos = TablaTubos();
  const auto buscar = [&tubos](std::string_view material, int dn, int clase) {
    return std::find_if(tubos.begin(), tubos.end(), [&](const TuboComercial& t) {
      return t.Material == material && t.DiametroNominal == dn && t.ClaseCentesimasMPa == clase;
    });
  };
  for (const Impresa& impresa : impresas) {
    const auto fila = buscar(impresa.Material, impresa.DiametroNominal, impresa.ClaseCentesimasMPa);
    ASSERT_NE(fila, tubos.end()) << impresa.Material << " " << impresa.DiametroNominal;
    EXPECT_EQ(fila->EspesorDecimas, impresa.EspesorDecimas)
        << impresa.Material << " " << impresa.DiametroNominal;
  }
  // PE 100's first SDR 26 (PN 6) size is DN 50.
  EXPECT_EQ(buscar("PE 100", 40, 60), tubos.end());
  EXPECT_NE(buscar("PE 100", 50, 60), tubos.end());
}

// Every material from the smallest size its standard prints: the mains' to DN 400 at least,
// ductile iron from DN 60 to DN 600, a building's the sizes a plumber buys.
TEST(TubosComerciales, DeLaMenorMedidaAlMenosHastaDN400) {
  const std::tuple<std::string_view, int, int> alcances[] = {
      {"PVC-U", 20, 400},
      {"PE 100", 20, 400},
      {"PE 80", 20, 400},
      {"PVC-O", 90, 400},
      {"Fundición dúctil", 60, 600},
      {"PP-R", 16, 110},
      {"Acero galvanizado", 10, 100},
      {"Cobre", 10, 108},
      {"PVC ASTM D2241", 20, 300},
      {"PVC AWWA C900", 100, 300},
  };
  ASSERT_EQ(MaterialesTubo().size(), std::size(alcances));
  for (const auto& [material, desde, hasta] : alcances) {
    int menor = std::numeric_limits<int>::max(), mayor = 0;
    for (const TuboComercial& t : TablaTubos()) {
      if (t.Material == material) {
        menor = std::min(menor, t.DiametroNominal);
        mayor = std::max(mayor, t.DiametroNominal);
      }
    }
    EXPECT_EQ(menor, desde) << material;
    EXPECT_GE(mayor, hasta) << material;
  }
}

// What a help writes into a box carries the results' mark, and the box reads it back as the
// value the table holds.
TEST(ConMarca, LaCajaLeeLoQueLaAyudaEscribe) {
  for (const char* marca : {",", "."}) {
    for (const char* valor : {"2.35", "101.6", "4.6E-05", "1.003E-06", "5E-04", "10"}) {
      SCOPED_TRACE(std::string(valor) + " " + marca);
      const std::string escrito = ConMarca(valor, marca);
      EXPECT_EQ(escrito.find(std::string(marca) == "," ? '.' : ','), std::string::npos);
      EXPECT_EQ(LeerInicioNumero(escrito, marca).fin, escrito.size());
      EXPECT_EQ(LeerNumero(escrito, marca), LeerNumero(valor, "."));
    }
  }
}

// Every help a box may name has its words, and the page finds it by the enum's name.
TEST(TextosAyudas, CadaAyudaTieneSusPalabras) {
  for (const Ayuda ayuda :
       {Ayuda::ViscosidadAgua, Ayuda::Rugosidad, Ayuda::SumarAccesorios, Ayuda::TuboComercial}) {
    const TextosAyuda& textos = TextosDe(ayuda);
    EXPECT_EQ(textos.Clave, ayuda);
    EXPECT_FALSE(textos.Entrada.empty());
    EXPECT_FALSE(textos.Boton.empty());
  }
  for (const DescripcionMagnitud& magnitud : Magnitudes) {
    if (magnitud.AyudaMagnitud != Ayuda::Ninguna) {
      EXPECT_EQ(TextosDe(magnitud.AyudaMagnitud).Clave, magnitud.AyudaMagnitud) << magnitud.Nombre;
    }
  }
}

// What the record names a helped value by, under either mark: the words the window's help and
// the page's give alike, the figures with the results' mark, the source beside.
TEST(CitasAyudas, EntradaYFuente) {
  const auto tubo = [](std::string_view material, int dn, int clase) {
    return *std::find_if(TablaTubos().begin(), TablaTubos().end(), [&](const TuboComercial& t) {
      return t.Material == material && t.DiametroNominal == dn && t.ClaseCentesimasMPa == clase;
    });
  };
  const int cuentas[] = {1, 0, 0, 0, 0, 2};
  const std::tuple<ValorDeTabla, std::string, std::string_view> casos[] = {
      {CitaViscosidad(TablaViscosidadAgua()[4]), "Agua a 20 °C", FuenteViscosidad},
      {CitaRugosidad(TablaRugosidad()[0]), std::string(TablaRugosidad()[0].Material),
       TablaRugosidad()[0].Fuente->Cita},
      {CitaAccesorios(cuentas),
       "1 × Entrada desde depósito, reentrante; 2 × " + std::string(TablaAccesorios()[5].Nombre),
       FuenteAccesorios},
      {CitaAccesorios({}), "ningún accesorio", FuenteAccesorios},
      {CitaTubo(tubo("PVC-U", 110, 100), ","),
       "PVC-U, DN 110, PN 10, pared 4,2 mm, diámetro interior medio", MaterialesTubo()[0].Norma},
      {CitaTubo(tubo("PE 100", 110, 125), "."),
       "PE 100, DN 110, PN 12.5, pared 8.1 mm, diámetro interior medio", MaterialesTubo()[1].Norma},
      {CitaTubo(tubo("Fundición dúctil", 100, 400), ","),
       "Fundición dúctil, DN 100, C40, pared 4,3 mm, diámetro interior medio",
       MaterialesTubo()[4].Norma},
      {CitaTubo(tubo("Acero galvanizado", 20, 0), ","),
       "Acero galvanizado, ¾\" (DN 20), serie media, pared 2,6 mm, diámetro interior medio",
       MaterialesTubo()[6].Norma},
  };
  for (const auto& [cita, entrada, fuente] : casos) {
    EXPECT_EQ(cita.Entrada, entrada);
    EXPECT_EQ(cita.Fuente, fuente) << entrada;
  }
}

}  // namespace
}  // namespace tramo
