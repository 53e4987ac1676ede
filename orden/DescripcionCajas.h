#pragma once

#include <string_view>

#include "magnitudes/Magnitudes.h"

// Where each box of the calculator sits on the old form, in words: one row per box, naming the
// quantity it holds, read alike by the window (which adds what only a window has: places,
// colours, fonts) and by the web page (whose form is written from these rows). A quantity's
// unit, spoken name and help are its row of magnitudes/Magnitudes.h.

namespace tramo {

// The column of the window a box stands in, under its title.
enum class Columna { Datos, Resultados };

// A box of the old form: where it sits and what it shows, for the quantity (its unit, its
// spoken name, its help: magnitudes/Magnitudes.h) it holds.
struct DescripcionCaja {
  std::string_view Nombre;        // the control's name, and the page's id
  std::string_view NombreRotulo;  // the caption's control name ("Label2(4)")
  std::string_view Rotulo;        // the caption's text, blanks kept
  std::string_view Texto;         // the text it starts with
  Magnitud MagnitudCaja;          // what it holds
  int Tab = 0;                    // its place in the order of the Tab key, from 1
  Columna ColumnaCaja = Columna::Datos;

  constexpr const DescripcionMagnitud& Que() const { return DescripcionDe(MagnitudCaja); }
  constexpr PapelCalcular Papel() const { return Que().Papel; }
  // false for the three boxes the calculation never touches
  constexpr bool Usada() const { return Papel() != PapelCalcular::Ninguno; }
};

// In the order of the Tab key.
// clang-format off
inline constexpr DescripcionCaja DescripcionCajas[] = {
    {"txtViscCinem", "Label1", "Viscosid Cinem. n [m2/s] =", "1.007E-06", Magnitud::ViscCinem, 1},
    {"txtCoefRugos", "Label2(0)", "Coef. Rugosidad ks [m]=", "1.5E-06", Magnitud::CoefRugos, 2},
    {"txtPerdMenores", "Label2(1)", "Km: Pérdidas menores por accesorios [m.] =", "", Magnitud::CoefPerdMenores, 3},
    {"txtLong", "Label2(2)", "L:  Longitud [m] :", "", Magnitud::Long, 4},
    {"txtCaudal", "Label2(3)", "Q:  Caudal  [lt/s]:", "", Magnitud::Caudal, 5},
    {"txtDiamComerc", "Label2(4)", "D: Diámetro  [mm]:", "", Magnitud::DiamComerc, 6},
    {"txtClase", "Label2(5)", "Clase 0.5, 0.63, 0.8, 1.0, 1.25, 1.6, 2.0,  en [Mpa]:", "", Magnitud::Clase, 7},
    {"TXT_DiamInt", "Label2(6)", "Cálculo del diámetro interno [mm]=", "", Magnitud::DiamInt, 8, Columna::Resultados},
    {"TXT_PerdFricc", "Label2(7)", "Pérdida por fricción Hf [m] =", "", Magnitud::PerdFricc, 9, Columna::Resultados},
    {"TXT_PerdMenores", "Label2(8)", "Pérdida por accesorios Hm [m] =", "", Magnitud::PerdMenores, 10, Columna::Resultados},
    {"TXT_PerdTotal", "Label2(9)", "Pérdida total HT [m] =", "", Magnitud::PerdTotal, 11, Columna::Resultados},
    {"TXT_Veloc", "Label2(10)", "Cálculo de la velocidad [m/s]=", "", Magnitud::Veloc, 12, Columna::Resultados},
    {"TXT_AreaTubo", "Label2(11)", "Area de tubo (cm2) = ", "", Magnitud::AreaTubo, 13, Columna::Resultados},
    {"txtAltura", "Label6", "H= Diferencia de alturas entre los puntos [m]:", "", Magnitud::Altura, 16},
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

// The box that holds `magnitud`; nullptr where none does.
constexpr const DescripcionCaja* CajaDeMagnitud(Magnitud magnitud) {
  for (const DescripcionCaja& caja : DescripcionCajas) {
    if (caja.MagnitudCaja == magnitud)
      return &caja;
  }
  return nullptr;
}

// Every quantity CALCULAR reads or shows has a box on the form, and only one.
constexpr bool CadaDatoYResultadoEnUnaCaja() {
  for (const DescripcionMagnitud& magnitud : Magnitudes) {
    int cajas = 0;
    for (const DescripcionCaja& caja : DescripcionCajas)
      cajas += caja.MagnitudCaja == magnitud.Clave ? 1 : 0;
    if (cajas > 1 || (magnitud.Papel != PapelCalcular::Ninguno && cajas != 1))
      return false;
  }
  return true;
}
static_assert(CadaDatoYResultadoEnUnaCaja(), "a datum or result of CALCULAR without its one box");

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
