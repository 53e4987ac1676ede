#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes as the letters an address carries anywhere unescaped (RFC 4648 §5: A–Z a–z 0–9 - _),
// without the padding '=', which a link need not carry.

namespace tramo {

std::string CodificarBase64Url(std::string_view bytes);

// Nothing where the text holds another character, a length no encoding gives, or bits left
// over that an encoding sets to zero: each byte string has one text, and each text one string.
std::optional<std::string> DecodificarBase64Url(std::string_view texto);

}  // namespace tramo
