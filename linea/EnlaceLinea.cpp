#include "linea/EnlaceLinea.h"

#include <cstddef>
#include <cstdint>
#include <optional>

#include "linea/Base64Url.h"
#include "linea/Compactado.h"
#include "linea/TextoLinea.h"

namespace tramo {

namespace {

constexpr std::string_view Sujeto = "El enlace";

// CRC-32 as zlib and PNG compute it (reflected polynomial 0xEDB88320), bit by bit: a link is a
// few kilobytes.
std::uint32_t Crc32(std::string_view texto) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : texto) {
    crc ^= static_cast<unsigned char>(c);
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::string BytesCrc(std::uint32_t crc) {
  std::string bytes;
  for (int desplazamiento = 24; desplazamiento >= 0; desplazamiento -= 8)
    bytes += static_cast<char>((crc >> desplazamiento) & 0xFFu);
  return bytes;
}

LecturaLinea Rechazado(FalloArchivo fallo, std::string_view razon) {
  LecturaLinea lectura;
  lectura.Fallo = fallo;
  lectura.Mensaje = std::string(Sujeto) + " no se abrió: " + std::string(razon) + ".";
  return lectura;
}

}  // namespace

std::string FragmentoEnlaceLinea(const Linea& linea) {
  const std::string texto = TextoJsonLinea(linea, -1);
  return std::string(PrefijoEnlaceLinea) + std::to_string(VersionEnlaceLinea) + "." +
         CodificarBase64Url(Compactar(texto) + BytesCrc(Crc32(texto)));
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
  // The compacted text, then the CRC-32 of the text it makes, big-endian.
  const std::optional<std::string> bytes = DecodificarBase64Url(fragmento.substr(punto + 1));
  std::optional<std::string> texto;
  if (bytes && bytes->size() >= 4) {
    const std::string_view b = *bytes;
    texto = Descompactar(b.substr(0, b.size() - 4), LargoMaximoArchivoLinea);
    if (texto && BytesCrc(Crc32(*texto)) != b.substr(b.size() - 4))
      texto.reset();
  }
  if (!texto)
    return Rechazado(FalloArchivo::Danado,
                     "está dañado: le faltan letras o tiene otras; quizá se cortó al copiarlo");
  return LeerTextoJsonLinea(*texto, Sujeto);
}

}  // namespace tramo
