#pragma once

#include <QRect>
#include <QRgb>
#include <QString>
#include <Qt>
#include <iterator>
#include <string_view>

#include "orden/DescripcionCajas.h"
#include "window/ayuda/MenuCaja.h"
#include "window/ayuda/MenusTipicos.h"
#include "window/registro/MenuRegistro.h"

// Every control of the window, one row each, in the order they are made (which is the order a
// screen reader finds them in, and the order they are drawn over one another): what only a
// window has, its place in twips, colours, face, frame and menu. The words of a box and of its
// caption (texts, spoken name, Tab place, part in CALCULAR) are its row of the description
// (orden/DescripcionCajas.h), joined by name, which the web page reads too. Making the
// controls, naming them for a screen reader, the order of the Tab key and the boxes CALCULAR
// reads and writes all come from these rows; nothing else lists the controls.

namespace tramo {

enum class ClaseControl {
  Etiqueta,    // a caption (QLabel)
  Rectangulo,  // an outline over a caption, taking no clicks (QFrame)
  Marco,       // a frame without caption that holds the boxes it encloses (QFrame)
  Caja,        // a text box (QLineEdit)
  Boton,       // a command button (QPushButton)
};

// A colour of the table: the platform's own (a dash in the table), the platform's 3D light, or a
// fixed RGB value.
struct Color {
  enum class De { Plataforma, Luz3D, Rgb };
  De de = De::Plataforma;
  QRgb rgb = 0;
};
constexpr Color Rgb(QRgb rgb) {
  return {Color::De::Rgb, rgb};
}
inline constexpr Color Plataforma{};
inline constexpr Color Luz3D{Color::De::Luz3D};

// A face of the window, always bold.
struct Letra {
  const char* familia = "MS Sans Serif";
  double puntos = 8.25;
  bool cursiva = false;
};

struct FilaControl {
  const char* nombre = "";  // also its objectName
  ClaseControl clase = ClaseControl::Etiqueta;
  const char* marco = nullptr;  // the frame that holds it; none: the window itself
  QRect twips;                  // place in the window and size, in twips
  Color fondo = Plataforma;
  Color color = Plataforma;  // of the text, or of a rectangle's line
  Letra letra = {};
  Qt::AlignmentFlag alineacion = Qt::AlignLeft;
  bool habilitado = true;
  AnadirAlMenu menu = nullptr;  // what the box adds to its context menu; none: Qt's own menu
  // A button's own words and Tab place; a box, its caption, a column's title and its frame
  // take theirs from the description (orden/DescripcionCajas.h), by name.
  const char* texto = "";
  int tab = 0;

  // The box's row of the description; nullptr for any other control.
  constexpr const DescripcionCaja* Descripcion() const {
    return clase == ClaseControl::Caja ? DescripcionDe(nombre) : nullptr;
  }
  // The caption, initial text or title it shows.
  constexpr std::string_view Texto() const {
    if (const DescripcionCaja* caja = Descripcion())
      return caja->Texto;
    if (clase == ClaseControl::Etiqueta) {
      if (const DescripcionCaja* caja = DescripcionDeRotulo(nombre))
        return caja->Rotulo;
      if (const DescripcionColumna* columna = ColumnaDe(nombre))
        return columna->Titulo;
    }
    return texto;
  }
  // The name a screen reader says of a box or a column's frame; empty: Qt's own.
  constexpr std::string_view Hablado() const {
    if (const DescripcionCaja* caja = Descripcion())
      return caja->Que().Hablado;
    if (const DescripcionColumna* columna = ColumnaDe(nombre);
        clase == ClaseControl::Marco && columna)
      return columna->Hablado;
    return {};
  }
  // The caption that labels a box, by its name; empty for any other control.
  constexpr std::string_view Rotulo() const {
    const DescripcionCaja* caja = Descripcion();
    return caja != nullptr ? caja->NombreRotulo : std::string_view();
  }
  // Its place in the order of the Tab key, from 1; 0: none.
  constexpr int Tab() const {
    const DescripcionCaja* caja = Descripcion();
    return caja != nullptr ? caja->Tab : tab;
  }
  // What CALCULAR does with the box's quantity; Ninguno for any other control.
  constexpr PapelCalcular Papel() const {
    const DescripcionCaja* caja = Descripcion();
    return caja != nullptr ? caja->Papel() : PapelCalcular::Ninguno;
  }
};

namespace colores {
inline constexpr Color Azul = Rgb(0x0000FF), Granate = Rgb(0x800000), Gris = Rgb(0x808080),
                       Verde = Rgb(0x008000), VerdeClaro = Rgb(0xC0FFC0), Crema = Rgb(0xFFFFC0),
                       Marron = Rgb(0x804000), MarronRosado = Rgb(0x804040),
                       Celeste = Rgb(0xC0FFFF), Negro = Rgb(0x000000), GrisClaro = Rgb(0xE0E0E0),
                       VerdeAzulado = Rgb(0x008080);
}  // namespace colores

inline constexpr Letra TitulosDatos{"Times New Roman", 12, true};
inline constexpr Letra TitulosResultados{"Times New Roman", 14.25, true};

// A text of the tables, for Qt.
inline QString QTexto(std::string_view texto) {
  return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
}

// clang-format off
inline constexpr FilaControl TablaControles[] = {
    // The frames come first: they hold the boxes they enclose, as containers, so that a screen
    // reader says which part of the window the focus comes into.
    {.nombre = "Frame2", .clase = ClaseControl::Marco, .twips = {2520, 600, 1695, 4335}},
    {.nombre = "Frame3", .clase = ClaseControl::Marco, .twips = {7560, 720, 1455, 3255}},
    {.nombre = "Frame1", .clase = ClaseControl::Marco, .twips = {4320, 4080, 4575, 855}},

    {.nombre = "Label3", .clase = ClaseControl::Etiqueta, .twips = {120, 120, 4095, 375}, .fondo = colores::Celeste, .color = colores::Azul, .letra = TitulosDatos, .alineacion = Qt::AlignHCenter},
    {.nombre = "Shape2", .clase = ClaseControl::Rectangulo, .twips = {120, 120, 4095, 375}, .color = colores::Negro},
    {.nombre = "Label4", .clase = ClaseControl::Etiqueta, .twips = {4560, 120, 4455, 495}, .fondo = colores::Crema, .color = colores::Granate, .letra = TitulosResultados, .alineacion = Qt::AlignHCenter},
    {.nombre = "Shape1", .clase = ClaseControl::Rectangulo, .twips = {4560, 120, 4455, 495}, .color = colores::Negro},

    // The data column.
    {.nombre = "Label1", .clase = ClaseControl::Etiqueta, .twips = {240, 1080, 2295, 255}, .color = colores::Azul},
    {.nombre = "txtViscCinem", .clase = ClaseControl::Caja, .marco = "Frame2", .twips = {2640, 960, 1455, 375}, .fondo = colores::VerdeClaro, .color = colores::Verde, .menu = MenuViscosidadAgua},
    {.nombre = "Label2(0)", .clase = ClaseControl::Etiqueta, .twips = {240, 1560, 2295, 255}, .color = colores::Azul},
    {.nombre = "txtCoefRugos", .clase = ClaseControl::Caja, .marco = "Frame2", .twips = {2640, 1440, 1455, 375}, .fondo = colores::VerdeClaro, .color = colores::Verde, .menu = MenuRugosidad},
    {.nombre = "Label2(1)", .clase = ClaseControl::Etiqueta, .twips = {240, 1920, 2295, 375}, .color = colores::Azul},
    {.nombre = "txtPerdMenores", .clase = ClaseControl::Caja, .marco = "Frame2", .twips = {2640, 1920, 1455, 375}, .fondo = colores::VerdeClaro, .color = colores::Verde, .menu = MenuSumarAccesorios},
    {.nombre = "Label2(2)", .clase = ClaseControl::Etiqueta, .twips = {240, 2520, 2295, 255}, .color = colores::Azul},
    {.nombre = "txtLong", .clase = ClaseControl::Caja, .marco = "Frame2", .twips = {2640, 2400, 1455, 375}, .fondo = colores::VerdeClaro, .color = colores::Verde},
    {.nombre = "Label2(3)", .clase = ClaseControl::Etiqueta, .twips = {240, 3000, 2175, 255}, .color = colores::Azul},
    {.nombre = "txtCaudal", .clase = ClaseControl::Caja, .marco = "Frame2", .twips = {2640, 2880, 1455, 375}, .fondo = colores::VerdeClaro, .color = colores::Verde},
    {.nombre = "Label2(4)", .clase = ClaseControl::Etiqueta, .twips = {240, 3480, 2295, 375}, .color = colores::Azul},
    {.nombre = "txtDiamComerc", .clase = ClaseControl::Caja, .marco = "Frame2", .twips = {2640, 3360, 1455, 375}, .fondo = colores::VerdeClaro, .color = colores::Verde, .menu = MenuDiametro},
    {.nombre = "Label2(5)", .clase = ClaseControl::Etiqueta, .twips = {240, 3840, 2175, 495}, .color = colores::Gris, .habilitado = false},
    {.nombre = "txtClase", .clase = ClaseControl::Caja, .marco = "Frame2", .twips = {2640, 3840, 1455, 375}, .fondo = Luz3D, .color = colores::Verde},
    {.nombre = "Label6", .clase = ClaseControl::Etiqueta, .twips = {240, 4320, 2295, 495}, .color = colores::Gris},
    {.nombre = "txtAltura", .clase = ClaseControl::Caja, .marco = "Frame2", .twips = {2640, 4320, 1455, 435}, .fondo = colores::GrisClaro, .color = colores::VerdeAzulado},

    // The results column.
    {.nombre = "Label2(6)", .clase = ClaseControl::Etiqueta, .twips = {4560, 1200, 3015, 375}, .color = colores::Gris},
    {.nombre = "TXT_DiamInt", .clase = ClaseControl::Caja, .marco = "Frame3", .twips = {7680, 1080, 1215, 375}, .fondo = Luz3D, .color = colores::Granate},
    {.nombre = "Label2(7)", .clase = ClaseControl::Etiqueta, .twips = {4560, 1680, 2895, 255}, .color = colores::Marron},
    {.nombre = "TXT_PerdFricc", .clase = ClaseControl::Caja, .marco = "Frame3", .twips = {7680, 1560, 1215, 375}, .fondo = colores::Crema, .color = colores::Granate, .alineacion = Qt::AlignHCenter, .menu = MenuRegistro},
    {.nombre = "Label2(8)", .clase = ClaseControl::Etiqueta, .twips = {4560, 2160, 2895, 255}, .color = colores::Marron},
    {.nombre = "TXT_PerdMenores", .clase = ClaseControl::Caja, .marco = "Frame3", .twips = {7680, 2040, 1215, 375}, .fondo = colores::Crema, .color = colores::Granate, .alineacion = Qt::AlignHCenter, .menu = MenuRegistro},
    {.nombre = "Label2(9)", .clase = ClaseControl::Etiqueta, .twips = {4560, 2640, 2415, 255}, .color = colores::MarronRosado},
    {.nombre = "TXT_PerdTotal", .clase = ClaseControl::Caja, .marco = "Frame3", .twips = {7680, 2520, 1215, 375}, .fondo = colores::Crema, .color = colores::Granate, .alineacion = Qt::AlignHCenter, .menu = MenuRegistro},
    {.nombre = "Label2(10)", .clase = ClaseControl::Etiqueta, .twips = {4560, 3120, 3015, 255}, .color = colores::MarronRosado},
    {.nombre = "TXT_Veloc", .clase = ClaseControl::Caja, .marco = "Frame3", .twips = {7680, 3000, 1215, 375}, .fondo = colores::Crema, .color = colores::Granate, .alineacion = Qt::AlignHCenter, .menu = MenuRegistro},
    {.nombre = "Label2(11)", .clase = ClaseControl::Etiqueta, .twips = {4560, 3600, 2655, 255}, .color = colores::MarronRosado},
    {.nombre = "TXT_AreaTubo", .clase = ClaseControl::Caja, .marco = "Frame3", .twips = {7680, 3480, 1215, 375}, .fondo = colores::Crema, .color = colores::Granate, .alineacion = Qt::AlignHCenter, .menu = MenuRegistro},

    // The buttons.
    {.nombre = "cmdCalcular", .clase = ClaseControl::Boton, .twips = {4680, 4440, 1935, 375}, .letra = {"MS Sans Serif", 9.75}, .texto = "CALCULAR", .tab = TabCalcular},
    {.nombre = "cmdClose", .clase = ClaseControl::Boton, .twips = {6960, 4440, 1695, 375}, .texto = "&CERRAR", .tab = 14},
};
// clang-format on

// The row of the control named `nombre`; nullptr where there is none.
constexpr const FilaControl* FilaDe(std::string_view nombre) {
  for (const FilaControl& fila : TablaControles) {
    if (nombre == fila.nombre)
      return &fila;
  }
  return nullptr;
}

// The row of the box that holds `magnitud`; nullptr where none does.
constexpr const FilaControl* FilaDe(Magnitud magnitud) {
  for (const FilaControl& fila : TablaControles) {
    if (const DescripcionCaja* caja = fila.Descripcion(); caja && caja->MagnitudCaja == magnitud)
      return &fila;
  }
  return nullptr;
}

// The join, checked as the window is built: each box of the window is one box of the
// description and each box of the description one of the window, in the column whose frame
// holds it, labelled by a caption of the window; a row that takes its words from the description
// types none of its own. The check goes by places in the tables, not by pointers: GCC 12 with
// -fsanitize=undefined does not take a pointer to a table's first row, nor a function pointer,
// compared with nullptr as a constant expression (seen in Debian 12's GCC 12.2, in the asan build).
// So the boxes' menus are checked where they open, in ayudas_test, not here.
constexpr int LugarEnDescripcion(std::string_view nombre,
                                 std::string_view DescripcionCaja::*campo) {
  for (std::size_t i = 0; i < std::size(DescripcionCajas); ++i) {
    if (DescripcionCajas[i].*campo == nombre)
      return int(i);
  }
  return -1;
}
constexpr bool EsEtiqueta(std::string_view nombre) {
  for (const FilaControl& fila : TablaControles) {
    if (nombre == fila.nombre)
      return fila.clase == ClaseControl::Etiqueta;
  }
  return false;
}

constexpr bool CajasUnidasALaDescripcion() {
  int cajas = 0;
  for (const FilaControl& fila : TablaControles) {
    const int lugar = fila.clase == ClaseControl::Caja
                          ? LugarEnDescripcion(fila.nombre, &DescripcionCaja::Nombre)
                          : -1;
    const bool deDescripcion =
        lugar >= 0 || LugarEnDescripcion(fila.nombre, &DescripcionCaja::NombreRotulo) >= 0 ||
        EsColumna(fila.nombre);
    if (deDescripcion && (*fila.texto != '\0' || fila.tab != 0))
      return false;
    if (fila.clase != ClaseControl::Caja)
      continue;
    ++cajas;
    if (lugar < 0)
      return false;
    const DescripcionCaja& caja = DescripcionCajas[std::size_t(lugar)];
    const std::string_view marco = fila.marco != nullptr ? fila.marco : "";
    if (!EsColumna(marco) || ColumnaDe(marco)->ColumnaCaja != caja.ColumnaCaja ||
        !EsEtiqueta(caja.NombreRotulo))
      return false;
  }
  return cajas == int(std::size(DescripcionCajas));
}
static_assert(CajasUnidasALaDescripcion(),
              "TablaControles and DescripcionCajas disagree on the boxes (see the check above)");

}  // namespace tramo
