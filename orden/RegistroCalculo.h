#pragma once

#include <optional>
#include <string>

#include "magnitudes/ValorDeTabla.h"
#include "orden/CalculoTramo.h"

// The record of a calculation that a user hands on: what was typed and how it was read, where a
// typical value came from, the results or the report of the failure, and the method with its
// constants. Built once here, as plain text and as HTML, for the window and the page alike.

namespace tramo {

// What the record is made of. The caller knows the clock, the program and the helps chosen.
struct DatosRegistro {
  std::string Titulo;     // the window's title
  std::string FechaHora;  // the date and time, as the user's region writes them
  std::string Programa;   // the program's name and version
  // The six data boxes' texts as typed.
  TextosTramo Textos;
  // For each of them, the help entry that wrote the box's present text in this run.
  PorDato<std::optional<ValorDeTabla>> DeTabla;
  std::string MarcaDecimal;  // the results' mark, for every number the record writes
};

struct RegistroCalculo {
  std::string Texto;  // lines ended by '\n'
  std::string Html;   // one <table>, well formed as XML too, every given text escaped
};

// Runs CALCULAR (orden/CalculoTramo.h) on the six texts with the given mark, so the results are
// those the boxes show after a press on the same texts; after a failure, the report
// (orden/InformeFallo.h) stands in place of the results the press did not reach. Never fails.
RegistroCalculo RedactarRegistro(const DatosRegistro& datos);

}  // namespace tramo
