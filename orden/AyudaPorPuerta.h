#pragma once

#include <string>
#include <string_view>

// The help is one file for the window and the page (ayuda/ayuda.html). What differs between
// them is written twice in it, in elements of class "solo-ventana" and "solo-pagina"; the page's
// style sheet hides the window's. The window's text view has no style for that (Qt 6.4 keeps an
// element styled display: none in the document's text, which a screen reader reads and a copy
// carries), so the page's parts are taken out before the window shows the help.

namespace tramo {

// The help's HTML without its elements of class "solo-pagina", each from its start tag through
// its own end tag, whatever it holds; everything else as it was, byte for byte.
std::string AyudaDeLaVentana(std::string_view html);

}  // namespace tramo
