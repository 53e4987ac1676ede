#include "orden/TextoSeguro.h"

#include <cstddef>
#include <cstdint>

namespace tramo {

namespace {

constexpr std::string_view Sustituto = "\xEF\xBF\xBD";  // U+FFFD

void AnadirUtf8(std::string& texto, std::uint32_t punto) {
  if (punto < 0x80) {
    texto += static_cast<char>(punto);
  } else if (punto < 0x800) {
    texto += static_cast<char>(0xC0 | (punto >> 6));
    texto += static_cast<char>(0x80 | (punto & 0x3F));
  } else {
    texto += static_cast<char>(0xE0 | (punto >> 12));
    texto += static_cast<char>(0x80 | ((punto >> 6) & 0x3F));
    texto += static_cast<char>(0x80 | (punto & 0x3F));
  }
}

// The length of the valid UTF-8 sequence that starts `texto` at `i`, or 0 where there is none:
// no overlong form, no surrogate, nothing above U+10FFFF (RFC 3629).
std::size_t LargoUtf8(std::string_view texto, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(texto[k]); };
  const unsigned char primero = byte(i);
  std::size_t largo = 0;
  unsigned char min = 0x80, max = 0xBF;  // the bounds of the second byte
  if (primero >= 0xC2 && primero <= 0xDF) {
    largo = 2;
  } else if (primero >= 0xE0 && primero <= 0xEF) {
    largo = 3;
    if (primero == 0xE0)
      min = 0xA0;
    if (primero == 0xED)
      max = 0x9F;
  } else if (primero >= 0xF0 && primero <= 0xF4) {
    largo = 4;
    if (primero == 0xF0)
      min = 0x90;
    if (primero == 0xF4)
      max = 0x8F;
  } else {
    return 0;
  }
  if (i + largo > texto.size() || byte(i + 1) < min || byte(i + 1) > max)
    return 0;
  for (std::size_t k = 2; k < largo; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
      return 0;
  }
  return largo;
}

}  // namespace

std::string TextoVisible(std::string_view texto) {
  std::string visible;
  visible.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size();) {
    const auto byte = static_cast<unsigned char>(texto[i]);
    if (byte < 0x20) {
      AnadirUtf8(visible, 0x2400 + byte);  // Control Pictures: U+2400 is NUL's
      ++i;
    } else if (byte == 0x7F) {
      AnadirUtf8(visible, 0x2421);
      ++i;
    } else if (byte < 0x80) {
      visible += texto[i];
      ++i;
    } else if (const std::size_t largo = LargoUtf8(texto, i); largo > 0) {
      visible.append(texto.substr(i, largo));
      i += largo;
    } else {
      visible.append(Sustituto);
      ++i;
    }
  }
  return visible;
}

std::string EscaparHtml(std::string_view texto) {
  std::string escapado;
  escapado.reserve(texto.size());
  for (const char c : texto) {
    switch (c) {
      case '&':
        escapado += "&amp;";
        break;
      case '<':
        escapado += "&lt;";
        break;
      case '>':
        escapado += "&gt;";
        break;
      case '"':
        escapado += "&quot;";
        break;
      case '\'':
        escapado += "&#39;";
        break;
      default:
        escapado += c;
    }
  }
  return escapado;
}

std::string TextoJson(std::string_view texto) {
  std::string json = "\"";
  json.reserve(texto.size() + 2);
  for (const char c : texto) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      constexpr char hex[] = "0123456789abcdef";
      json += "\\u00";
      json += hex[(c >> 4) & 0xf];
      json += hex[c & 0xf];
    } else {
      json += c;
    }
  }
  return json + '"';
}

}  // namespace tramo
