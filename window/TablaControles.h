#pragma once

#include <QRect>
#include <QRgb>
#include <Qt>
#include <string_view>

#include "orden/DescripcionCajas.h"
#include "window/ayuda/MenuCaja.h"
#include "window/ayuda/MenusTipicos.h"

// Every control of the window, one row each, in the order they are made (which is the order a
// screen reader finds them in, and the order they are drawn over one another). Making the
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
  const char* texto = "";       // caption or initial text, UTF-8
  const char* marco = nullptr;  // the frame that holds it; none: the window itself
  QRect twips;                  // place in the window and size, in twips
  Color fondo = Plataforma;
  Color color = Plataforma;  // of the text, or of a rectangle's line
  Letra letra = {};
  Qt::AlignmentFlag alineacion = Qt::AlignLeft;
  bool habilitado = true;
  const char* hablado = nullptr;  // the name a screen reader says; none: Qt's own
  const char* rotulo = nullptr;   // the caption that labels the box, by its name
  int tab = 0;                    // its place in the order of the Tab key, from 1; 0: none
  Parte parte = Parte::Ninguna;
  AnadirAlMenu menu = nullptr;  // what the box adds to its context menu; none: Qt's own menu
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

// clang-format off
inline constexpr FilaControl TablaControles[] = {
    // The frames come first: they hold the boxes they enclose, as containers, so that a screen
    // reader says which part of the window the focus comes into.
    {.nombre = "Frame2", .clase = ClaseControl::Marco, .twips = {2520, 600, 1695, 4335}, .hablado = "DATOS DEL TRAMO"},
    {.nombre = "Frame3", .clase = ClaseControl::Marco, .twips = {7560, 720, 1455, 3255}, .hablado = "RESULTADOS"},
    {.nombre = "Frame1", .clase = ClaseControl::Marco, .twips = {4320, 4080, 4575, 855}},

    {.nombre = "Label3", .clase = ClaseControl::Etiqueta, .texto = "DATOS DEL TRAMO", .twips = {120, 120, 4095, 375}, .fondo = colores::Celeste, .color = colores::Azul, .letra = TitulosDatos, .alineacion = Qt::AlignHCenter},
    {.nombre = "Shape2", .clase = ClaseControl::Rectangulo, .twips = {120, 120, 4095, 375}, .color = colores::Negro},
    {.nombre = "Label4", .clase = ClaseControl::Etiqueta, .texto = "RESULTADOS:", .twips = {4560, 120, 4455, 495}, .fondo = colores::Crema, .color = colores::Granate, .letra = TitulosResultados, .alineacion = Qt::AlignHCenter},
    {.nombre = "Shape1", .clase = ClaseControl::Rectangulo, .twips = {4560, 120, 4455, 495}, .color = colores::Negro},

    // The data column.
    {.nombre = "Label1", .clase = ClaseControl::Etiqueta, .texto = "Viscosid Cinem. n [m2/s] =", .twips = {240, 1080, 2295, 255}, .color = colores::Azul},
    {.nombre = "txtViscCinem", .clase = ClaseControl::Caja, .texto = "1.007E-06", .marco = "Frame2", .twips = {2640, 960, 1455, 375}, .fondo = colores::VerdeClaro, .color = colores::Verde,
     .hablado = "Viscosidad cinemática, en metros cuadrados por segundo", .rotulo = "Label1", .tab = 1, .parte = Parte::txtViscCinem, .menu = MenuViscosidadAgua},
    {.nombre = "Label2(0)", .clase = ClaseControl::Etiqueta, .texto = "Coef. Rugosidad ks [m]=", .twips = {240, 1560, 2295, 255}, .color = colores::Azul},
    {.nombre = "txtCoefRugos", .clase = ClaseControl::Caja, .texto = "1.5E-06", .marco = "Frame2", .twips = {2640, 1440, 1455, 375}, .fondo = colores::VerdeClaro, .color = colores::Verde,
     .hablado = "Coeficiente de rugosidad, en metros", .rotulo = "Label2(0)", .tab = 2, .parte = Parte::txtCoefRugos, .menu = MenuRugosidad},
    {.nombre = "Label2(1)", .clase = ClaseControl::Etiqueta, .texto = "Km: Pérdidas menores por accesorios [m.] =", .twips = {240, 1920, 2295, 375}, .color = colores::Azul},
    {.nombre = "txtPerdMenores", .clase = ClaseControl::Caja, .marco = "Frame2", .twips = {2640, 1920, 1455, 375}, .fondo = colores::VerdeClaro, .color = colores::Verde,
     .hablado = "Coeficiente de pérdidas menores por accesorios, sin unidades", .rotulo = "Label2(1)", .tab = 3, .parte = Parte::txtPerdMenores, .menu = MenuSumarAccesorios},
    {.nombre = "Label2(2)", .clase = ClaseControl::Etiqueta, .texto = "L:  Longitud [m] :", .twips = {240, 2520, 2295, 255}, .color = colores::Azul},
    {.nombre = "txtLong", .clase = ClaseControl::Caja, .marco = "Frame2", .twips = {2640, 2400, 1455, 375}, .fondo = colores::VerdeClaro, .color = colores::Verde,
     .hablado = "Longitud, en metros", .rotulo = "Label2(2)", .tab = 4, .parte = Parte::txtLong},
    {.nombre = "Label2(3)", .clase = ClaseControl::Etiqueta, .texto = "Q:  Caudal  [lt/s]:", .twips = {240, 3000, 2175, 255}, .color = colores::Azul},
    {.nombre = "txtCaudal", .clase = ClaseControl::Caja, .marco = "Frame2", .twips = {2640, 2880, 1455, 375}, .fondo = colores::VerdeClaro, .color = colores::Verde,
     .hablado = "Caudal, en litros por segundo", .rotulo = "Label2(3)", .tab = 5, .parte = Parte::txtCaudal},
    {.nombre = "Label2(4)", .clase = ClaseControl::Etiqueta, .texto = "D: Diámetro  [mm]:", .twips = {240, 3480, 2295, 375}, .color = colores::Azul},
    {.nombre = "txtDiamComerc", .clase = ClaseControl::Caja, .marco = "Frame2", .twips = {2640, 3360, 1455, 375}, .fondo = colores::VerdeClaro, .color = colores::Verde,
     .hablado = "Diámetro, en milímetros", .rotulo = "Label2(4)", .tab = 6, .parte = Parte::txtDiamComerc, .menu = MenuDiametro},
    {.nombre = "Label2(5)", .clase = ClaseControl::Etiqueta, .texto = "Clase 0.5, 0.63, 0.8, 1.0, 1.25, 1.6, 2.0,  en [Mpa]:", .twips = {240, 3840, 2175, 495}, .color = colores::Gris, .habilitado = false},
    {.nombre = "txtClase", .clase = ClaseControl::Caja, .marco = "Frame2", .twips = {2640, 3840, 1455, 375}, .fondo = Luz3D, .color = colores::Verde,
     .hablado = "Clase de la tubería, en megapascales", .rotulo = "Label2(5)", .tab = 7},
    {.nombre = "Label6", .clase = ClaseControl::Etiqueta, .texto = "H= Diferencia de alturas entre los puntos [m]:", .twips = {240, 4320, 2295, 495}, .color = colores::Gris},
    {.nombre = "txtAltura", .clase = ClaseControl::Caja, .marco = "Frame2", .twips = {2640, 4320, 1455, 435}, .fondo = colores::GrisClaro, .color = colores::VerdeAzulado,
     .hablado = "Diferencia de alturas entre los puntos, en metros", .rotulo = "Label6", .tab = 16},

    // The results column.
    {.nombre = "Label2(6)", .clase = ClaseControl::Etiqueta, .texto = "Cálculo del diámetro interno [mm]=", .twips = {4560, 1200, 3015, 375}, .color = colores::Gris},
    {.nombre = "TXT_DiamInt", .clase = ClaseControl::Caja, .marco = "Frame3", .twips = {7680, 1080, 1215, 375}, .fondo = Luz3D, .color = colores::Granate,
     .hablado = "Diámetro interno, en milímetros", .rotulo = "Label2(6)", .tab = 8},
    {.nombre = "Label2(7)", .clase = ClaseControl::Etiqueta, .texto = "Pérdida por fricción Hf [m] =", .twips = {4560, 1680, 2895, 255}, .color = colores::Marron},
    {.nombre = "TXT_PerdFricc", .clase = ClaseControl::Caja, .marco = "Frame3", .twips = {7680, 1560, 1215, 375}, .fondo = colores::Crema, .color = colores::Granate, .alineacion = Qt::AlignHCenter,
     .hablado = "Pérdida por fricción, en metros", .rotulo = "Label2(7)", .tab = 9, .parte = Parte::TXT_PerdFricc},
    {.nombre = "Label2(8)", .clase = ClaseControl::Etiqueta, .texto = "Pérdida por accesorios Hm [m] =", .twips = {4560, 2160, 2895, 255}, .color = colores::Marron},
    {.nombre = "TXT_PerdMenores", .clase = ClaseControl::Caja, .marco = "Frame3", .twips = {7680, 2040, 1215, 375}, .fondo = colores::Crema, .color = colores::Granate, .alineacion = Qt::AlignHCenter,
     .hablado = "Pérdida por accesorios, en metros", .rotulo = "Label2(8)", .tab = 10, .parte = Parte::TXT_PerdMenores},
    {.nombre = "Label2(9)", .clase = ClaseControl::Etiqueta, .texto = "Pérdida total HT [m] =", .twips = {4560, 2640, 2415, 255}, .color = colores::MarronRosado},
    {.nombre = "TXT_PerdTotal", .clase = ClaseControl::Caja, .marco = "Frame3", .twips = {7680, 2520, 1215, 375}, .fondo = colores::Crema, .color = colores::Granate, .alineacion = Qt::AlignHCenter,
     .hablado = "Pérdida total, en metros", .rotulo = "Label2(9)", .tab = 11, .parte = Parte::TXT_PerdTotal},
    {.nombre = "Label2(10)", .clase = ClaseControl::Etiqueta, .texto = "Cálculo de la velocidad [m/s]=", .twips = {4560, 3120, 3015, 255}, .color = colores::MarronRosado},
    {.nombre = "TXT_Veloc", .clase = ClaseControl::Caja, .marco = "Frame3", .twips = {7680, 3000, 1215, 375}, .fondo = colores::Crema, .color = colores::Granate, .alineacion = Qt::AlignHCenter,
     .hablado = "Velocidad, en metros por segundo", .rotulo = "Label2(10)", .tab = 12, .parte = Parte::TXT_Veloc},
    {.nombre = "Label2(11)", .clase = ClaseControl::Etiqueta, .texto = "Area de tubo (cm2) = ", .twips = {4560, 3600, 2655, 255}, .color = colores::MarronRosado},
    {.nombre = "TXT_AreaTubo", .clase = ClaseControl::Caja, .marco = "Frame3", .twips = {7680, 3480, 1215, 375}, .fondo = colores::Crema, .color = colores::Granate, .alineacion = Qt::AlignHCenter,
     .hablado = "Área del tubo, en centímetros cuadrados", .rotulo = "Label2(11)", .tab = 13, .parte = Parte::TXT_AreaTubo},

    // The buttons.
    {.nombre = "cmdCalcular", .clase = ClaseControl::Boton, .texto = "CALCULAR", .twips = {4680, 4440, 1935, 375}, .letra = {"MS Sans Serif", 9.75}, .tab = 15},
    {.nombre = "cmdClose", .clase = ClaseControl::Boton, .texto = "&CERRAR", .twips = {6960, 4440, 1695, 375}, .tab = 14},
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

// The row of the box that plays `parte` in CALCULAR; nullptr where none does.
constexpr const FilaControl* FilaDe(Parte parte) {
  for (const FilaControl& fila : TablaControles) {
    if (fila.parte == parte)
      return &fila;
  }
  return nullptr;
}

}  // namespace tramo
