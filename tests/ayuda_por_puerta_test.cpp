// The one help file as the window shows it: the page's parts out, everything else kept.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "orden/AyudaPorPuerta.h"

namespace tramo {
namespace {

TEST(AyudaDeLaVentana, SinLoQueEsDeLaPagina) {
  struct Caso {
    const char* html;
    const char* ventana;
  };
  const Caso casos[] = {
      // Inline and block, among other classes, with what they hold.
      {"<p>Esc la cierra<span class=\"solo-pagina\">; en la <kbd>página</kbd>, no</span>.</p>",
       "<p>Esc la cierra.</p>"},
      {"<h1>A</h1>\n<p class=\"solo-pagina volver\"><a "
       "href=\"index.html\">Volver</a></p>\n<p>B</p>",
       "<h1>A</h1>\n\n<p>B</p>"},
      // The same name opened inside is closed inside: the element ends at its own end tag.
      {"<div class=\"solo-pagina\"><div>x</div><div>y</div></div><div>z</div>", "<div>z</div>"},
      {"<ul class=\"solo-pagina\"><li>a<ul><li>b</li></ul></li></ul><ul><li>c</li></ul>",
       "<ul><li>c</li></ul>"},
      // The window's own parts, and classes that only contain the word, stay.
      {"<span class=\"solo-ventana\">Alt+C</span><span class=\"no-solo-pagina\">x</span>",
       "<span class=\"solo-ventana\">Alt+C</span><span class=\"no-solo-pagina\">x</span>"},
      // Comments, end tags and a stray "<" are text to keep.
      {"<!-- class=\"solo-pagina\" --><p>1 < 2</p>", "<!-- class=\"solo-pagina\" --><p>1 < 2</p>"},
      // Never closed: to the end.
      {"<p>a</p><p class=\"solo-pagina\">b", "<p>a</p>"},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(AyudaDeLaVentana(caso.html), caso.ventana) << caso.html;
}

#ifdef AYUDA_HTML
// The help itself: every part written for the page goes, every part written for the window
// stays, and the rest is the same text.
TEST(AyudaDeLaVentana, LaAyuda) {
  std::ifstream archivo(AYUDA_HTML);
  ASSERT_TRUE(archivo) << AYUDA_HTML;
  std::stringstream texto;
  texto << archivo.rdbuf();
  const std::string ayuda = texto.str();
  const std::string ventana = AyudaDeLaVentana(ayuda);
  EXPECT_NE(ayuda.find("solo-pagina"), std::string::npos);
  EXPECT_EQ(ventana.find("solo-pagina"), std::string::npos);
  for (const char* propio : {"Volver a la calculadora", "«Enlace» copia", "En la página web"})
    EXPECT_EQ(ventana.find(propio), std::string::npos) << propio;
  size_t ventanas = 0;
  for (size_t i = ayuda.find("solo-ventana"); i != std::string::npos;
       i = ayuda.find("solo-ventana", i + 1))
    ++ventanas;
  size_t quedan = 0;
  for (size_t i = ventana.find("solo-ventana"); i != std::string::npos;
       i = ventana.find("solo-ventana", i + 1))
    ++quedan;
  EXPECT_EQ(quedan, ventanas);
  EXPECT_NE(ventana.find("Las tablas y sus fuentes"), std::string::npos);
  EXPECT_NE(ventana.find("</html>"), std::string::npos);
}
#endif

}  // namespace
}  // namespace tramo
