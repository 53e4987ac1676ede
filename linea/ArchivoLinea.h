#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "linea/Linea.h"

// The line's file: one JSON text that says what it is ("format") and in which version of that
// format it is written ("version"), with every value as the text typed and the citation of
// each value a help wrote. docs/archivo-linea.md describes it field by field.
//
// Writing a file whole or not at all is the door's (a save beside and a rename, a download);
// here are only the texts.

namespace tramo {

// What the file's "format" says: this program's line, and nothing else's.
inline constexpr std::string_view FormatoArchivoLinea = "io.github.perdidas_tramo.linea";
// The version this program writes, and the newest it reads.
inline constexpr int VersionArchivoLinea = 1;

// Why a file was refused.
enum class FalloArchivo {
  Vacio,     // nothing in it, or only blanks
  Ajeno,     // not a line of this program: another program's file, or no JSON at all
  MasNuevo,  // a line written by a newer version of this program
  Danado,    // a line of this program, cut short or altered: a key missing, a value of a wrong kind
};

// A file read: the line, or why it was refused in words that name the file. Never half a line.
struct LecturaLinea {
  std::optional<Linea> Leida;
  std::optional<FalloArchivo> Fallo;
  std::string Mensaje;  // in Spanish, naming the file and what is wrong; empty where read

  bool Leido() const { return Leida.has_value(); }
};

// The line as the file's text: pretty-printed, UTF-8, ending in a newline. A byte that is not
// part of valid UTF-8 (no box gives one) is written as U+FFFD. Never fails.
std::string EscribirArchivoLinea(const Linea& linea);

// Reads a file's text. `nombreArchivo` is what the message calls the file ("tramo.linea.json").
// The longest text read is LargoMaximoArchivoLinea bytes.
LecturaLinea LeerArchivoLinea(std::string_view texto, std::string_view nombreArchivo);

inline constexpr std::size_t LargoMaximoArchivoLinea = 4 * 1024 * 1024;

}  // namespace tramo
