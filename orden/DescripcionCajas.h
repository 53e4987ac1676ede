#pragma once

#include <string_view>

// What each box of the calculator is, in words: one row per box, read alike by the window
// (which adds what only a window has: places, colours, fonts) and by the web page (whose form
// is written from these rows). A new box, a unit or a help is one row here.

namespace tramo {

// The part a box plays in CALCULAR, by the box's name.
enum class Parte {
  Ninguna,
  txtViscCinem,
  txtCoefRugos,
  txtPerdMenores,
  txtLong,
  txtCaudal,
  txtDiamComerc,
  TXT_Veloc,
  TXT_AreaTubo,
  TXT_PerdFricc,
  TXT_PerdMenores,
  TXT_PerdTotal,
};

// Whether CALCULAR reads the box (a datum) rather than writes it (a result).
constexpr bool EsDato(Parte parte) {
  return parte >= Parte::txtViscCinem && parte <= Parte::txtDiamComerc;
}
constexpr bool EsResultado(Parte parte) {
  return parte >= Parte::TXT_Veloc && parte <= Parte::TXT_PerdTotal;
}

// The help a data box offers from its menu: a table of typical values or a dialog.
enum class Ayuda {
  Ninguna,
  ViscosidadAgua,   // "Agua a…": water's kinematic viscosity by temperature
  Rugosidad,        // "Rugosidad típica": the walls of common materials
  SumarAccesorios,  // "Sumar accesorios…": the fittings' K summed
  TuboComercial,    // "Tubo comercial…": a commercial pipe's bore
};

// The column of the window a box stands in, under its title.
enum class Columna { Datos, Resultados };

// The keyboard a phone shows for the box: numbers and the decimal mark, or the full keyboard
// where an exponent ("1.007E-06") is what people type.
enum class Teclado { Decimal, Texto };

struct Unidad {
  std::string_view Simbolo;   // "l/s"; empty where the quantity has none
  std::string_view Palabras;  // "litros por segundo": a screen reader speaks no symbol
};

struct DescripcionCaja {
  std::string_view Nombre;        // the control's name, and the page's id
  std::string_view NombreRotulo;  // the caption's control name ("Label2(4)")
  std::string_view Rotulo;        // the caption's text, blanks kept
  std::string_view Texto;         // the text it starts with
  std::string_view Hablado;       // the name a screen reader says
  Unidad UnidadCaja;              // of the value as typed or shown
  std::string_view Sustantivo;    // how a report names it: "el diámetro"; empty: never named
  Parte ParteCalcular = Parte::Ninguna;  // what CALCULAR does with it
  int Tab = 0;                           // its place in the order of the Tab key, from 1
  Columna ColumnaCaja = Columna::Datos;
  Ayuda AyudaCaja = Ayuda::Ninguna;
  Teclado TecladoCaja = Teclado::Decimal;
  bool Usada = true;  // false for the three boxes the calculation never touches
};

// In the order of the Tab key.
// clang-format off
inline constexpr DescripcionCaja DescripcionCajas[] = {
    {"txtViscCinem", "Label1", "Viscosid Cinem. n [m2/s] =", "1.007E-06",
     "Viscosidad cinemática, en metros cuadrados por segundo", {"m²/s", "metros cuadrados por segundo"},
     "la viscosidad cinemática", Parte::txtViscCinem, 1, Columna::Datos, Ayuda::ViscosidadAgua, Teclado::Texto},
    {"txtCoefRugos", "Label2(0)", "Coef. Rugosidad ks [m]=", "1.5E-06",
     "Coeficiente de rugosidad, en metros", {"m", "metros"},
     "el coeficiente de rugosidad", Parte::txtCoefRugos, 2, Columna::Datos, Ayuda::Rugosidad, Teclado::Texto},
    {"txtPerdMenores", "Label2(1)", "Km: Pérdidas menores por accesorios [m.] =", "",
     "Coeficiente de pérdidas menores por accesorios, sin unidades", {"", ""},
     "el coeficiente de pérdidas menores", Parte::txtPerdMenores, 3, Columna::Datos, Ayuda::SumarAccesorios},
    {"txtLong", "Label2(2)", "L:  Longitud [m] :", "",
     "Longitud, en metros", {"m", "metros"},
     "la longitud", Parte::txtLong, 4, Columna::Datos},
    {"txtCaudal", "Label2(3)", "Q:  Caudal  [lt/s]:", "",
     "Caudal, en litros por segundo", {"l/s", "litros por segundo"},
     "el caudal", Parte::txtCaudal, 5, Columna::Datos},
    {"txtDiamComerc", "Label2(4)", "D: Diámetro  [mm]:", "",
     "Diámetro, en milímetros", {"mm", "milímetros"},
     "el diámetro", Parte::txtDiamComerc, 6, Columna::Datos, Ayuda::TuboComercial},
    {"txtClase", "Label2(5)", "Clase 0.5, 0.63, 0.8, 1.0, 1.25, 1.6, 2.0,  en [Mpa]:", "",
     "Clase de la tubería, en megapascales", {"MPa", "megapascales"},
     "", Parte::Ninguna, 7, Columna::Datos, Ayuda::Ninguna, Teclado::Decimal, false},
    {"TXT_DiamInt", "Label2(6)", "Cálculo del diámetro interno [mm]=", "",
     "Diámetro interno, en milímetros", {"mm", "milímetros"},
     "", Parte::Ninguna, 8, Columna::Resultados, Ayuda::Ninguna, Teclado::Decimal, false},
    {"TXT_PerdFricc", "Label2(7)", "Pérdida por fricción Hf [m] =", "",
     "Pérdida por fricción, en metros", {"m", "metros"},
     "la pérdida por fricción", Parte::TXT_PerdFricc, 9, Columna::Resultados},
    {"TXT_PerdMenores", "Label2(8)", "Pérdida por accesorios Hm [m] =", "",
     "Pérdida por accesorios, en metros", {"m", "metros"},
     "la pérdida por accesorios", Parte::TXT_PerdMenores, 10, Columna::Resultados},
    {"TXT_PerdTotal", "Label2(9)", "Pérdida total HT [m] =", "",
     "Pérdida total, en metros", {"m", "metros"},
     "la pérdida total", Parte::TXT_PerdTotal, 11, Columna::Resultados},
    {"TXT_Veloc", "Label2(10)", "Cálculo de la velocidad [m/s]=", "",
     "Velocidad, en metros por segundo", {"m/s", "metros por segundo"},
     "la velocidad", Parte::TXT_Veloc, 12, Columna::Resultados},
    {"TXT_AreaTubo", "Label2(11)", "Area de tubo (cm2) = ", "",
     "Área del tubo, en centímetros cuadrados", {"cm²", "centímetros cuadrados"},
     "el área", Parte::TXT_AreaTubo, 13, Columna::Resultados},
    {"txtAltura", "Label6", "H= Diferencia de alturas entre los puntos [m]:", "",
     "Diferencia de alturas entre los puntos, en metros", {"m", "metros"},
     "", Parte::Ninguna, 16, Columna::Datos, Ayuda::Ninguna, Teclado::Decimal, false},
};
// clang-format on

// A column's title above its boxes, and the frame that holds them, which a screen reader names
// as the focus comes into it.
struct DescripcionColumna {
  Columna ColumnaCaja;
  std::string_view Marco;         // the frame's control name, the page's id
  std::string_view NombreTitulo;  // the title's control name
  std::string_view Titulo;        // the title's text
  std::string_view Hablado;       // the frame's name for a screen reader
};

inline constexpr DescripcionColumna DescripcionColumnas[] = {
    {Columna::Datos, "Frame2", "Label3", "DATOS DEL TRAMO", "DATOS DEL TRAMO"},
    {Columna::Resultados, "Frame3", "Label4", "RESULTADOS:", "RESULTADOS"},
};

// CALCULAR's place in the order of the Tab key: after the results, before the height.
inline constexpr int TabCalcular = 15;

// The row of the box named `nombre`; nullptr where there is none.
constexpr const DescripcionCaja* DescripcionDe(std::string_view nombre) {
  for (const DescripcionCaja& caja : DescripcionCajas) {
    if (caja.Nombre == nombre)
      return &caja;
  }
  return nullptr;
}

// The row of the box that plays `parte` in CALCULAR; nullptr where none does.
constexpr const DescripcionCaja* DescripcionDe(Parte parte) {
  for (const DescripcionCaja& caja : DescripcionCajas) {
    if (parte != Parte::Ninguna && caja.ParteCalcular == parte)
      return &caja;
  }
  return nullptr;
}

// The box whose caption is the control named `nombre`; nullptr where there is none.
constexpr const DescripcionCaja* DescripcionDeRotulo(std::string_view nombre) {
  for (const DescripcionCaja& caja : DescripcionCajas) {
    if (caja.NombreRotulo == nombre)
      return &caja;
  }
  return nullptr;
}

// Whether a column's frame or title is named `nombre`. Compile-time checks ask this rather than
// compare ColumnaDe's pointer with nullptr: GCC 12 with -fsanitize=undefined does not take that
// comparison as a constant expression (seen in Debian 12's GCC 12.2; a check of the asan build).
constexpr bool EsColumna(std::string_view nombre) {
  for (const DescripcionColumna& columna : DescripcionColumnas) {
    if (columna.Marco == nombre || columna.NombreTitulo == nombre)
      return true;
  }
  return false;
}

// The column of the frame or the title named `nombre`; nullptr where there is none.
constexpr const DescripcionColumna* ColumnaDe(std::string_view nombre) {
  for (const DescripcionColumna& columna : DescripcionColumnas) {
    if (columna.Marco == nombre || columna.NombreTitulo == nombre)
      return &columna;
  }
  return nullptr;
}

}  // namespace tramo
