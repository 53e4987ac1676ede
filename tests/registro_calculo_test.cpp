// The record of a calculation as text: the worked example under both marks pinned whole, a
// failed press, and typed text that must come out as typed, in one line, and inert in HTML.
// Its HTML against its text is registro_html.py's.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "orden/RegistroCalculo.h"
#include "orden/TextoSeguro.h"

namespace tramo {
namespace {

// The worked example as typed: water at 1 l/s through 10 m of smooth 25 mm pipe, Km = 2.
DatosRegistro Ejemplo(std::string marca) {
  DatosRegistro datos;
  datos.Titulo = "CALCULO DE PERDIDAS EN UN TRAMO DE TUBERIA";
  datos.FechaHora = "13/12/2026 5:40";
  datos.Programa = "Pérdidas en un tramo de tubería 1.0.0";
  datos.Textos = {"1.007E-06", "1.5E-06", "2", "10", "1", "25"};
  datos.MarcaDecimal = std::move(marca);
  return datos;
}

TEST(RedactarRegistro, EjemploConComaYRugosidadDeTabla) {
  DatosRegistro datos = Ejemplo(",");
  datos.DeTabla[Magnitud::CoefRugos] = ValorDeTabla{"Plástico (PVC, polietileno), tubo estirado",
                                                    "F. M. White, Fluid Mechanics, tabla 6.1"};

  EXPECT_EQ(
      RedactarRegistro(datos).Texto,
      "CALCULO DE PERDIDAS EN UN TRAMO DE TUBERIA\n"
      "Fecha y hora: 13/12/2026 5:40\n"
      "Programa: Pérdidas en un tramo de tubería 1.0.0\n"
      "\n"
      "Datos: escrito → leído\n"
      "Viscosid Cinem. n [m2/s]: «1.007E-06» → 1,007E-06 m²/s\n"
      "Coef. Rugosidad ks [m]: «1.5E-06» → 1,5E-06 m\n"
      "  Plástico (PVC, polietileno), tubo estirado: F. M. White, Fluid Mechanics, tabla 6.1\n"
      "Km: Pérdidas menores por accesorios [m.]: «2» → 2\n"
      "L: Longitud [m]: «10» → 10 m\n"
      "Q: Caudal [lt/s]: «1» → 1 l/s\n"
      "D: Diámetro [mm]: «25» → 25 mm\n"
      "\n"
      "Resultados\n"
      "Cálculo de la velocidad [m/s]: 2,04 m/s\n"
      "Area de tubo (cm2): 4,91 cm²\n"
      "Pérdida por fricción Hf [m]: 1,78 m\n"
      "Pérdida por accesorios Hm [m]: 0,42 m\n"
      "Pérdida total HT [m]: 2,2 m\n"
      "\n"
      "Método: Colebrook–White con Darcy–Weisbach, resuelto para la pérdida por fricción "
      "por iteración de punto fijo; resultados redondeados a centésimas\n"
      "Constantes: g = 9,8088 m/s²; π = 3,141592; tolerancia 0,0001 m; primera estimación "
      "1000 m\n");
}

TEST(RedactarRegistro, EjemploConPunto) {
  const DatosRegistro datos = Ejemplo(".");

  EXPECT_EQ(RedactarRegistro(datos).Texto,
            "CALCULO DE PERDIDAS EN UN TRAMO DE TUBERIA\n"
            "Fecha y hora: 13/12/2026 5:40\n"
            "Programa: Pérdidas en un tramo de tubería 1.0.0\n"
            "\n"
            "Datos: escrito → leído\n"
            "Viscosid Cinem. n [m2/s]: «1.007E-06» → 1.007E-06 m²/s\n"
            "Coef. Rugosidad ks [m]: «1.5E-06» → 1.5E-06 m\n"
            "Km: Pérdidas menores por accesorios [m.]: «2» → 2\n"
            "L: Longitud [m]: «10» → 10 m\n"
            "Q: Caudal [lt/s]: «1» → 1 l/s\n"
            "D: Diámetro [mm]: «25» → 25 mm\n"
            "\n"
            "Resultados\n"
            "Cálculo de la velocidad [m/s]: 2.04 m/s\n"
            "Area de tubo (cm2): 4.91 cm²\n"
            "Pérdida por fricción Hf [m]: 1.78 m\n"
            "Pérdida por accesorios Hm [m]: 0.42 m\n"
            "Pérdida total HT [m]: 2.2 m\n"
            "\n"
            "Método: Colebrook–White con Darcy–Weisbach, resuelto para la pérdida por fricción "
            "por iteración de punto fijo; resultados redondeados a centésimas\n"
            "Constantes: g = 9.8088 m/s²; π = 3.141592; tolerancia 0.0001 m; primera estimación "
            "1000 m\n");
}

// What was typed and what was read, where they differ: under the point a comma ends the
// number; under the comma the point is a mark too.
TEST(RedactarRegistro, LoEscritoYLoLeido) {
  const std::tuple<const char*, const char*, const char*> casos[] = {
      {".", "25,4", "D: Diámetro [mm]: «25,4» → 25 mm\n"},
      {",", "25.4", "D: Diámetro [mm]: «25.4» → 25,4 mm\n"},
      {",", " 2,5E1 mm", "D: Diámetro [mm]: « 2,5E1 mm» → 25 mm\n"},
  };
  for (const auto& [marca, texto, linea] : casos) {
    DatosRegistro datos = Ejemplo(marca);
    datos.Textos[Magnitud::DiamComerc] = texto;
    const std::string registro = RedactarRegistro(datos).Texto;
    EXPECT_NE(registro.find(linea), std::string::npos) << registro;
  }
}

// A failed press: the results it reached, then the report in place of the rest.
TEST(RedactarRegistro, FalloConLoAlcanzadoYElInforme) {
  const std::tuple<Magnitud, const char*, const char*> casos[] = {
      // A negative length: velocity and area are written, the friction loss fails.
      {Magnitud::Long, "-10",
       "Resultados\n"
       "Cálculo de la velocidad [m/s]: 2,04 m/s\n"
       "Area de tubo (cm2): 4,91 cm²\n"
       "La longitud es negativa (-10 m): escriba una longitud positiva. "
       "No se pudo calcular el tramo: Raíz cuadrada de un número negativo al calcular la "
       "pérdida por fricción. Revise la viscosidad cinemática (1,007E-06 m²/s), el coeficiente "
       "de rugosidad (1,5E-06 m), la longitud (-10 m), el caudal (1 l/s) y el diámetro (25 mm)\n"
       "\n"
       "Método: "},
      // An empty diameter, as the window starts: nothing is reached.
      {Magnitud::DiamComerc, "",
       "Resultados\n"
       "El diámetro es 0 mm: escriba el diámetro interior, mayor que 0. "
       "No se pudo calcular el tramo: División por cero al calcular la velocidad. Revise el "
       "caudal (1 l/s) y el diámetro (0 mm)\n"
       "\n"
       "Método: "},
  };
  for (const auto& [dato, texto, resultados] : casos) {
    DatosRegistro datos = Ejemplo(",");
    datos.Textos[dato] = texto;
    const std::string registro = RedactarRegistro(datos).Texto;
    EXPECT_NE(registro.find(resultados), std::string::npos) << registro;
  }
}

// What is typed comes out as typed, and never as markup: a "<b>" is text in the HTML, quotes
// and ampersands are references, and a line feed does not break the datum's line.
TEST(RedactarRegistro, LoTecleadoNoEsMarcado) {
  DatosRegistro datos = Ejemplo(",");
  datos.Titulo = "Tramo \"A\" & 'B'";
  datos.Textos[Magnitud::Long] = "<b>10</b>";
  datos.Textos[Magnitud::Caudal] = "1\n<script>";
  datos.DeTabla[Magnitud::DiamComerc] = ValorDeTabla{"<i>DN 32</i>", "R&D"};
  const RegistroCalculo registro = RedactarRegistro(datos);

  EXPECT_NE(registro.Texto.find("L: Longitud [m]: «<b>10</b>» → 0 m\n"), std::string::npos);
  EXPECT_NE(registro.Texto.find("Q: Caudal [lt/s]: «1␊<script>» → 1 l/s\n"), std::string::npos);
  EXPECT_NE(registro.Html.find("<td>«&lt;b&gt;10&lt;/b&gt;»</td>"), std::string::npos);
  EXPECT_NE(registro.Html.find("<td>«1␊&lt;script&gt;»</td>"), std::string::npos);
  EXPECT_NE(registro.Html.find(">Tramo &quot;A&quot; &amp; &#39;B&#39;<"), std::string::npos);
  EXPECT_NE(registro.Html.find(">&lt;i&gt;DN 32&lt;/i&gt;: R&amp;D<"), std::string::npos);
  for (const char* marcado : {"<b>", "<script>", "<i>", "\"A\"", "& "})
    EXPECT_EQ(registro.Html.find(marcado), std::string::npos) << marcado;
}

TEST(TextoVisible, ControlesComoDibujosYBytesNoValidos) {
  const std::tuple<std::string, std::string> casos[] = {
      {"ν = 1,5·10⁻⁶ m²/s 🙂",
       "ν = 1,5·10⁻⁶ m²/s 🙂"},  // valid UTF-8 of 2, 3 and 4 bytes
      {"1\t0\r\n", "1␉0␍␊"},
      {std::string("a\0b\x7f", 4), "a␀b␡"},
      {"\xff"
       "1",
       "\xEF\xBF\xBD"
       "1"},                                                     // never a UTF-8 byte
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong "/"
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // > U+10FFFF
      {"25 \xE2\x82", "25 \xEF\xBF\xBD\xEF\xBF\xBD"},                            // cut at the end
  };
  for (const auto& [texto, visible] : casos)
    EXPECT_EQ(TextoVisible(texto), visible) << texto;
}

// The JSON strings the page's core and its form are written with: what JSON requires escaped,
// and nothing else, so that a table's word or a caption reaches the page as it reads here.
TEST(TextoJson, EscapaLoQueJsonPideYNadaMas) {
  const std::tuple<std::string, std::string> casos[] = {
      {"", "\"\""},
      {"Diámetro ¾\" (DN 20) ✓", "\"Diámetro ¾\\\" (DN 20) ✓\""},
      {"C:\\tubos/PE 100", "\"C:\\\\tubos/PE 100\""},  // the slash needs no escape
      {std::string("a\0b\tc\nd\x1f\x7f", 9), "\"a\\u0000b\\u0009c\\u000ad\\u001f\x7f\""},
      {"<b>&amp;</b>", "\"<b>&amp;</b>\""},  // HTML is the page's to escape where it shows it
  };
  for (const auto& [texto, json] : casos)
    EXPECT_EQ(TextoJson(texto), json) << texto;
}

}  // namespace
}  // namespace tramo
