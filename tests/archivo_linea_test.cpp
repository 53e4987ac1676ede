// The line's file and its link: a line with every field set, awkward texts and citations comes
// back the same through both; each kind of bad file or link is refused with its message and no
// line; and a line of 20 sections, each value from a help, fits in a link of the length aimed at.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "linea/ArchivoLinea.h"
#include "linea/EnlaceLinea.h"
#include "tablas/Accesorios.h"
#include "tablas/CitasAyudas.h"
#include "tablas/Rugosidad.h"
#include "tablas/TubosComerciales.h"
#include "tablas/ViscosidadAgua.h"
#include "tests/CamposLinea.h"

namespace tramo {
namespace {

// A street main in kPa, water from the help's table, three sections with every field set and
// texts a user may type: the comma, a quote, a backslash, a tab, a NUL, a line break, an emoji.
Linea LineaCompleta() {
  Linea l;
  l.Nombre = "Suministro \"Casa Ñ\" \\ planta 2\n\t🚰";
  l.Fuente = {TipoFuente::Presion, "12,5", "350"};
  l.Unidad = UnidadPresion::Kilopascales;
  l.ViscCinem = "1.004E-06";
  l.AguaDeTabla = CitaViscosidad(TablaViscosidadAgua()[2]);
  l.CaudalFinal = "0,3";
  TramoLinea a{"Acometida", "12", "40,8", "1.5E-06", "3,5", "1", "11", "", {}, {}, {}};
  a.TuboDeTabla = CitaTubo(TablaTubos()[5], ",");
  a.RugosidadDeTabla = CitaRugosidad(TablaRugosidad()[0]);
  const std::array<int, 3> cuentas{1, 0, 2};
  a.AccesoriosDeTabla = CitaAccesorios(cuentas);
  TramoLinea b{"", "8.5", "26", "0.0000015", "0", "", "14", "0.1", {}, {}, {}};
  TramoLinea c{std::string("con\0nulo", 8), "", "abc", "", "-2", "0,6", "", "1e400", {}, {}, {}};
  l.Tramos = {a, b, c};
  l.Limites = {"100", "150", "500", "0,5", "2", false, "CTE DB HS 4"};
  return l;
}

TEST(ArchivoLinea, VaYVuelveEntero) {
  const Linea linea = LineaCompleta();
  const std::string texto = EscribirArchivoLinea(linea);
  ASSERT_TRUE(
      texto.starts_with("{\n  \"format\": \"io.github.perdidas_tramo.linea\",\n"
                        "  \"version\": 1,\n"))
      << texto;
  EXPECT_TRUE(texto.ends_with("}\n"));
  const LecturaLinea leida = LeerArchivoLinea(texto, "casa.json");
  ASSERT_TRUE(leida.Leido()) << leida.Mensaje;
  EXPECT_EQ(leida.Mensaje, "");
  EXPECT_EQ(Campos(*leida.Leida), Campos(linea));
  // Written again, the same bytes: nothing drifts from one save to the next.
  EXPECT_EQ(EscribirArchivoLinea(*leida.Leida), texto);

  // An empty line, as a new window starts it.
  const Linea vacia;
  const LecturaLinea otra = LeerArchivoLinea(EscribirArchivoLinea(vacia), "nueva.json");
  ASSERT_TRUE(otra.Leido()) << otra.Mensaje;
  EXPECT_EQ(Campos(*otra.Leida), Campos(vacia));
}

// The file's version 1 as it is written, key by key and in its order: what files already on
// disk hold, and what the other door reads.
TEST(ArchivoLinea, VersionUnoByteAByte) {
  Linea l;
  l.Nombre = "Casa";
  l.Fuente.Cota = "100";
  l.CaudalFinal = "0,2";
  TramoLinea t{"A", "10", "25", "1.5E-06", "2", "1", "95", "0,1", {}, {}, {}};
  t.TuboDeTabla = ValorDeTabla{"PE 100, DN 32", "UNE-EN 12201-2"};
  l.Tramos = {t};
  const std::string esperado = R"({
  "format": "io.github.perdidas_tramo.linea",
  "version": 1,
  "nombre": "Casa",
  "fuente": {
    "tipo": "deposito",
    "cota": "100",
    "presion": ""
  },
  "unidad_presion": "m c.a.",
  "agua": {
    "viscosidad": "1.007E-06"
  },
  "caudal_final": "0,2",
  "tramos": [
    {
      "nombre": "A",
      "longitud": "10",
      "diametro": "25",
      "rugosidad": "1.5E-06",
      "km": "2",
      "clase": "1",
      "cota_final": "95",
      "extraccion": "0,1",
      "tubo_de_tabla": {
        "entrada": "PE 100, DN 32",
        "fuente": "UNE-EN 12201-2"
      }
    }
  ],
  "limites": {
    "presion_minima": "",
    "presion_minima_final": "",
    "presion_maxima": "",
    "velocidad_minima": "",
    "velocidad_maxima": "",
    "clase_contra_estatica": true,
    "norma": ""
  }
}
)";
  EXPECT_EQ(EscribirArchivoLinea(l), esperado);
  const LecturaLinea leida = LeerArchivoLinea(esperado, "casa.json");
  ASSERT_TRUE(leida.Leido()) << leida.Mensaje;
  EXPECT_EQ(Campos(*leida.Leida), Campos(l));
}

TEST(EnlaceLinea, VaYVuelveEntero) {
  const Linea linea = LineaCompleta();
  const std::string fragmento = FragmentoEnlaceLinea(linea);
  ASSERT_TRUE(fragmento.starts_with("linea=1.")) << fragmento;
  EXPECT_EQ(fragmento.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                        "0123456789-_.=",
                                        0),
            std::string::npos);
  EXPECT_TRUE(EsFragmentoDeLinea(fragmento));
  const LecturaLinea leida = LeerFragmentoEnlaceLinea(fragmento);
  ASSERT_TRUE(leida.Leido()) << leida.Mensaje;
  EXPECT_EQ(Campos(*leida.Leida), Campos(linea));
}

}  // namespace
}  // namespace tramo

namespace tramo {
namespace {

// A main of 20 sections down a village: names, lengths, bores and heights that differ from one
// to the next, a draw-off at every other point; with `deTabla`, every pipe, roughness and
// fittings' K chosen from the helps, so that each section carries three citations.
Linea Linea20(bool deTabla) {
  Linea l;
  l.Nombre = "Red de la aldea, ramal norte";
  l.Fuente = {TipoFuente::Deposito, "412.5", ""};
  l.CaudalFinal = "0.35";
  if (deTabla)
    l.AguaDeTabla = CitaViscosidad(TablaViscosidadAgua()[10]);
  const auto tubos = TablaTubos();
  const auto rugosidades = TablaRugosidad();
  for (int i = 0; i < 20; ++i) {
    TramoLinea t;
    t.Nombre = "Tramo " + std::to_string(i + 1) + (i % 3 == 0 ? ", calle mayor" : "");
    t.Long = std::to_string(35 + 17 * i) + "." + std::to_string(i % 10);
    t.DiamComerc = std::to_string(40 + 3 * (i % 7)) + ".8";
    t.CoefRugos = "1.5E-06";
    t.PerdMenores = std::to_string(i % 4) + ".5";
    t.Clase = "1";
    t.CotaFinal = std::to_string(405 - 4 * i) + "." + std::to_string((7 * i) % 10);
    t.Extraccion = i % 2 == 0 ? "0." + std::to_string(5 + i) : "";
    if (deTabla) {
      t.TuboDeTabla = CitaTubo(tubos[static_cast<std::size_t>(3 * i) % tubos.size()], ".");
      t.RugosidadDeTabla = CitaRugosidad(rugosidades[static_cast<std::size_t>(i % 3)]);
      const std::array<int, 8> cuentas{i % 2, 0, 0, 0, 0, 1 + i % 3, 0, i % 2};
      t.AccesoriosDeTabla = CitaAccesorios(cuentas);
    }
    l.Tramos.push_back(t);
  }
  return l;
}

// The lengths aimed at (docs/archivo-linea.md): 2,000 characters for a line typed by hand, as
// the calculator's own link keeps to; 4,000 where every value came from a help. Measured when
// written: 1,322 and 3,380 from files of 4,938 and 23,048 bytes.
TEST(EnlaceLinea, VeinteTramosCaben) {
  for (const auto& [deTabla, tope] : {std::pair{false, 2000u}, {true, 4000u}}) {
    const Linea linea = Linea20(deTabla);
    const std::string fragmento = FragmentoEnlaceLinea(linea);
    EXPECT_LE(fragmento.size(), tope) << (deTabla ? "with citations" : "typed");
    const LecturaLinea leida = LeerFragmentoEnlaceLinea(fragmento);
    ASSERT_TRUE(leida.Leido()) << leida.Mensaje;
    EXPECT_EQ(Campos(*leida.Leida), Campos(linea));
  }
}

}  // namespace
}  // namespace tramo

namespace tramo {
namespace {

// A small line's file as written, for the damaged files below to be made from.
std::string ArchivoPequeno() {
  Linea l;
  l.Fuente.Cota = "100";
  l.Tramos = {TramoLinea{"A", "10", "25", "1.5E-06", "2", "", "95", "", {}, {}, {}},
              TramoLinea{"B", "20", "25", "1.5E-06", "0", "", "90", "0.1", {}, {}, {}}};
  return EscribirArchivoLinea(l);
}

// `texto` with its first `antes` replaced by `despues`; the case fails where `antes` is missing.
std::string Cambiar(std::string texto, std::string_view antes, std::string_view despues) {
  const std::size_t i = texto.find(antes);
  if (i == std::string::npos)
    return "«" + std::string(antes) + "» not in the file";
  return texto.replace(i, antes.size(), despues);
}

struct CasoRechazo {
  const char* Nombre;
  std::string Texto;
  FalloArchivo Fallo;
  const char* Mensaje;
};

TEST(ArchivoLinea, RechazaConSuMensaje) {
  const std::string bueno = ArchivoPequeno();
  const CasoRechazo casos[] = {
      {"vacío", "  \r\n", FalloArchivo::Vacio, "«red.json» no se abrió: está vacío."},
      {"una hoja de cálculo", "L;D\n10;25\n", FalloArchivo::Ajeno,
       "«red.json» no se abrió: no es una línea de este programa (no es JSON: error en la "
       "línea 1, columna 1)."},
      {"JSON de otro programa", R"({"format": "otra-cosa", "version": 1})", FalloArchivo::Ajeno,
       "«red.json» no se abrió: no es una línea de este programa (su «format» es \"otra-cosa\", "
       "no «io.github.perdidas_tramo.linea»)."},
      {"JSON sin format", R"({"tramos": []})", FalloArchivo::Ajeno,
       "«red.json» no se abrió: no es una línea de este programa (no dice «format»)."},
      {"una lista", "[1, 2]", FalloArchivo::Ajeno,
       "«red.json» no se abrió: no es una línea de este programa (su JSON no empieza con «{»)."},
      {"de una versión más nueva", Cambiar(bueno, "\"version\": 1", "\"version\": 2"),
       FalloArchivo::MasNuevo,
       "«red.json» no se abrió: lo escribió una versión más nueva del programa (formato versión "
       "2; esta lee hasta la versión 1): ábralo con una versión al día."},
      {"la versión en un texto", Cambiar(bueno, "\"version\": 1", "\"version\": \"1\""),
       FalloArchivo::Danado,
       "«red.json» no se abrió: está dañado: «version» vale \"1\", que no es un número de "
       "versión."},
      {"cortado", bueno.substr(0, bueno.size() / 2), FalloArchivo::Danado,
       "«red.json» no se abrió: está dañado: el texto se corta o está alterado en la línea 24, "
       "columna 4."},
      {"falta una clave en un tramo", Cambiar(bueno, "\"longitud\": \"20\",", ""),
       FalloArchivo::Danado, "«red.json» no se abrió: está dañado: falta «longitud» (tramo 2)."},
      {"un número sin comillas", Cambiar(bueno, "\"km\": \"2\"", "\"km\": 2"), FalloArchivo::Danado,
       "«red.json» no se abrió: está dañado: «km» (tramo 1) no es un texto entre comillas."},
      {"otra unidad", Cambiar(bueno, "\"m c.a.\"", "\"psi\""), FalloArchivo::Danado,
       "«red.json» no se abrió: está dañado: «unidad_presion» vale \"psi\", que no es ninguno de "
       "«m c.a.», «kPa», «bar»."},
      {"una clave que sobra", Cambiar(bueno, "\"cota\": \"100\"", "\"cota\": \"100\", \"x\": 1"),
       FalloArchivo::Danado,
       "«red.json» no se abrió: está dañado: sobra la clave \"x\" (en «fuente»), que esta versión "
       "no conoce."},
      {"una cita sin fuente",
       Cambiar(bueno, "\"extraccion\": \"\"",
               "\"extraccion\": \"\", \"tubo_de_tabla\": {\"entrada\": \"DN 32\"}"),
       FalloArchivo::Danado,
       "«red.json» no se abrió: está dañado: falta «fuente» (tramo 1, en «tubo_de_tabla»)."},
      {"un byte que no es UTF-8", Cambiar(bueno, "\"A\"", "\"\xC3\""), FalloArchivo::Danado,
       "«red.json» no se abrió: está dañado: el texto se corta o está alterado en la línea 17, "
       "columna 19."},
      {"anidado sin fin", Cambiar(bueno, "\"nombre\": \"\"", "\"nombre\": " + std::string(40, '[')),
       FalloArchivo::Danado,
       "«red.json» no se abrió: está dañado: tiene listas u objetos anidados más hondo de lo que "
       "una línea lleva."},
  };
  for (const CasoRechazo& caso : casos) {
    SCOPED_TRACE(caso.Nombre);
    const LecturaLinea lectura = LeerArchivoLinea(caso.Texto, "red.json");
    EXPECT_FALSE(lectura.Leido());
    EXPECT_EQ(lectura.Fallo, caso.Fallo);
    EXPECT_EQ(lectura.Mensaje, caso.Mensaje);
  }
}

}  // namespace
}  // namespace tramo

namespace tramo {
namespace {

TEST(EnlaceLinea, RechazaConSuMensaje) {
  const std::string bueno = FragmentoEnlaceLinea(LineaCompleta());
  const CasoRechazo casos[] = {
      {"los datos del calculador", "txtLong=10&txtCaudal=1", FalloArchivo::Ajeno,
       "El enlace no se abrió: no lleva una línea de este programa."},
      {"cortado al copiarlo", bueno.substr(0, bueno.size() - 7), FalloArchivo::Danado,
       "El enlace no se abrió: está dañado: le faltan letras o tiene otras; quizá se cortó al "
       "copiarlo."},
      {"con un signo que no es suyo", bueno + "%20", FalloArchivo::Danado,
       "El enlace no se abrió: está dañado: le faltan letras o tiene otras; quizá se cortó al "
       "copiarlo."},
      {"sin versión", "linea=" + bueno.substr(8), FalloArchivo::Danado,
       "El enlace no se abrió: está dañado: no dice su versión tras «linea=»; quizá se cortó al "
       "copiarlo."},
      {"de una versión más nueva", "linea=2." + bueno.substr(8), FalloArchivo::MasNuevo,
       "El enlace no se abrió: lo hizo una versión más nueva del programa (enlace versión 2; esta "
       "lee hasta la versión 1): ábralo con una versión al día."},
      // "{}" carried as a line's link carries its file: one piece of two bytes as they are, and
      // the text's CRC-32, 0xA3A6BF43, after it.
      {"lleva otro JSON", "linea=1.AXt9o6a_Qw", FalloArchivo::Ajeno,
       "El enlace no se abrió: no es una línea de este programa (no dice «format»)."},
  };
  for (const CasoRechazo& caso : casos) {
    SCOPED_TRACE(caso.Nombre);
    const LecturaLinea lectura = LeerFragmentoEnlaceLinea(caso.Texto);
    EXPECT_FALSE(lectura.Leido());
    EXPECT_EQ(lectura.Fallo, caso.Fallo);
    EXPECT_EQ(lectura.Mensaje, caso.Mensaje);
  }
  // A letter changed anywhere is refused, by the compaction or by the sum of the text it made,
  // even where the change falls inside a name and would still read as a line.
  for (std::size_t i = 8; i < bueno.size(); ++i) {
    std::string cambiado = bueno;
    cambiado[i] = cambiado[i] == 'A' ? 'B' : 'A';
    const LecturaLinea lectura = LeerFragmentoEnlaceLinea(cambiado);
    EXPECT_FALSE(lectura.Leido()) << "letter " << i;
    EXPECT_EQ(lectura.Fallo, FalloArchivo::Danado) << "letter " << i << ": " << lectura.Mensaje;
  }
}

}  // namespace
}  // namespace tramo
