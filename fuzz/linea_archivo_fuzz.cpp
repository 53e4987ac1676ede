// The line's file reader and its link's reader on arbitrary bytes: neither crashes; what either
// refuses comes with a message that names the file (or the link) and no line; and whatever either
// accepts writes back, as a file and as a link, and reads again to the same line, so that a line
// opened is never changed by saving it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/Visible.h"
#include "linea/ArchivoLinea.h"
#include "linea/EnlaceLinea.h"
#include "tests/CamposLinea.h"

namespace {

[[noreturn]] void Hallazgo(std::string_view entrada, const char* que, const std::string& mas) {
  std::fprintf(stderr, "«%s»: %s\n%s\n", Visible(entrada).c_str(), que, Visible(mas).c_str());
  std::abort();
}

void Comprobar(std::string_view entrada, const tramo::LecturaLinea& lectura,
               std::string_view nombre) {
  using namespace tramo;
  if (!lectura.Leido()) {
    if (!lectura.Fallo || lectura.Mensaje.find(nombre) == std::string::npos)
      Hallazgo(entrada, "refused without its kind, or a message that does not name it",
               lectura.Mensaje);
    return;
  }
  if (lectura.Fallo || !lectura.Mensaje.empty())
    Hallazgo(entrada, "read, and yet a failure said", lectura.Mensaje);
  const Linea& linea = *lectura.Leida;
  const std::string archivo = EscribirArchivoLinea(linea);
  const LecturaLinea deArchivo = LeerArchivoLinea(archivo, "otra vez.json");
  if (!deArchivo.Leido())
    Hallazgo(entrada, "its own file refused", deArchivo.Mensaje + "\n" + archivo);
  if (Campos(*deArchivo.Leida) != Campos(linea))
    Hallazgo(entrada, "its own file reads to another line", archivo);
  const std::string fragmento = FragmentoEnlaceLinea(linea);
  const LecturaLinea deEnlace = LeerFragmentoEnlaceLinea(fragmento);
  if (!deEnlace.Leido())
    Hallazgo(entrada, "its own link refused", deEnlace.Mensaje + "\n" + fragmento);
  if (Campos(*deEnlace.Leida) != Campos(linea))
    Hallazgo(entrada, "its own link reads to another line", fragmento);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
  const std::string_view entrada(reinterpret_cast<const char*>(datos), largo);
  Comprobar(entrada, tramo::LeerArchivoLinea(entrada, "prueba.json"), "«prueba.json»");
  Comprobar(entrada, tramo::LeerFragmentoEnlaceLinea(entrada), "El enlace");
  return 0;
}
