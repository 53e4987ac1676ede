#include "linea/EnlaceLinea.h"

#include <cstddef>
#include <optional>

#include "linea/Base64Url.h"
#include "linea/Compactado.h"
#include "linea/TextoLinea.h"

namespace tramo {

namespace {

constexpr std::string_view Sujeto = "El enlace";

LecturaLinea Rechazado(FalloArchivo fallo, std::string_view razon) {
  LecturaLinea lectura;
  lectura.Fallo = fallo;
  lectura.Mensaje = std::string(Sujeto) + " no se abrió: " + std::string(razon) + ".";
  return lectura;
}

}  // namespace

std::string FragmentoEnlaceLinea(const Linea& linea) {
  return std::string(PrefijoEnlaceLinea) + std::to_string(VersionEnlaceLinea) + "." +
         CodificarBase64Url(Compactar(TextoJsonLinea(linea, -1)));
}

bool EsFragmentoDeLinea(std::string_view fragmento) {
  return fragmento.starts_with(PrefijoEnlaceLinea);
}

LecturaLinea LeerFragmentoEnlaceLinea(std::string_view fragmento) {
  if (!EsFragmentoDeLinea(fragmento))
    return Rechazado(FalloArchivo::Ajeno, "no lleva una línea de este programa");
  fragmento.remove_prefix(PrefijoEnlaceLinea.size());
  const std::size_t punto = fragmento.find('.');
  const std::string_view version = fragmento.substr(0, punto);
  if (punto == std::string_view::npos || version.empty() || version.size() > 9 ||
      version.find_first_not_of("0123456789") != std::string_view::npos || version[0] == '0')
    return Rechazado(FalloArchivo::Danado,
                     "está dañado: no dice su versión tras «linea=»; quizá se cortó al copiarlo");
  if (std::stoi(std::string(version)) > VersionEnlaceLinea)
    return Rechazado(FalloArchivo::MasNuevo,
                     "lo hizo una versión más nueva del programa (enlace versión " +
                         std::string(version) + "; esta lee hasta la versión " +
                         std::to_string(VersionEnlaceLinea) + "): ábralo con una versión al día");
  const std::optional<std::string> compactado =
      DecodificarBase64Url(fragmento.substr(punto + 1));
  const std::optional<std::string> texto =
      compactado ? Descompactar(*compactado, LargoMaximoArchivoLinea) : std::nullopt;
  if (!texto)
    return Rechazado(FalloArchivo::Danado,
                     "está dañado: le faltan letras o tiene otras; quizá se cortó al copiarlo");
  return LeerTextoJsonLinea(*texto, Sujeto);
}

}  // namespace tramo
