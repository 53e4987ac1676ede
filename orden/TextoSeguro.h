#pragma once

#include <string>
#include <string_view>

// Typed text made safe to show in a record: it may hold any bytes a box accepts, and the record
// must keep one datum on one line and its HTML well formed; and text made a JSON string.

namespace tramo {

// `texto` with each C0 control character (and DEL) as its Unicode picture, a tab as "␉", so that
// it stays one line and shows what was typed; each byte that is not part of valid UTF-8 becomes
// U+FFFD. Everything else is kept as it is.
std::string TextoVisible(std::string_view texto);

// `texto` for HTML's text and attribute values: & < > " ' as character references.
std::string EscaparHtml(std::string_view texto);

// `texto` as a JSON string, quotes included: " and \ escaped, each C0 control character as
// \u00XX; everything else, UTF-8 included, as it is. What the page's core hands its scripts and
// what the page's form is written from, one rule for all.
std::string TextoJson(std::string_view texto);

}  // namespace tramo
