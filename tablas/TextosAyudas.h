#pragma once

#include <string>
#include <string_view>

#include "magnitudes/Magnitudes.h"

// The words of each help a quantity offers (magnitudes/Magnitudes.h names which offers which),
// for the window's menus and dialogs and the page's alike.

namespace tramo {

struct TextosAyuda {
  Ayuda Clave;
  std::string_view Nombre;   // the enum's name, which the page's boxes carry in data-ayuda
  std::string_view Entrada;  // the entry of the box's menu
  std::string_view Boton;    // what the page's button beside the box opens, for a screen reader
  std::string_view Titulo;   // the dialog's title; empty where the entry opens a list of values
};

// clang-format off
inline constexpr TextosAyuda TextosAyudas[] = {
    {Ayuda::ViscosidadAgua, "ViscosidadAgua", "Agua a…", "Viscosidad del agua según su temperatura", ""},
    {Ayuda::Rugosidad, "Rugosidad", "Rugosidad típica", "Rugosidad típica del material", ""},
    {Ayuda::SumarAccesorios, "SumarAccesorios", "Sumar accesorios…", "Sumar los accesorios en Km", "Sumar accesorios"},
    {Ayuda::TuboComercial, "TuboComercial", "Tubo comercial…", "Diámetro interior de un tubo comercial", "Tubo comercial"},
};
// clang-format on

// The diameter box's second entry, "Elegir tubería…": the sizes of a material and class side by
// side, through CALCULAR; and what the page's button says it opens besides the pipe's bore.
inline constexpr std::string_view EntradaElegirTuberia = "Elegir tubería…";
inline constexpr std::string_view BotonElegirTuberia = "Elegir la tubería que cumple unos límites";

constexpr const TextosAyuda& TextosDe(Ayuda ayuda) {
  for (const TextosAyuda& textos : TextosAyudas) {
    if (textos.Clave == ayuda)
      return textos;
  }
  return TextosAyudas[0];  // never reached: every help but Ninguna has its row
}

// What a screen reader hears as a dialog's figure changes: "Suma 1,4", "Diámetro interior
// 101,6 milímetros". The figures come with their mark.
std::string DichoSuma(std::string_view suma);
// A fitting's count is heard with which fitting it counts and its K: "Codo de 90°, normal,
// roscado, K 1,5".
std::string DichoAccesorio(std::string_view nombre, std::string_view k);
std::string DichoDiametroInterior(std::string_view interior);

}  // namespace tramo
