#include "tablas/Accesorios.h"

#include <iterator>

#include "tablas/Centesimas.h"

namespace tramo {

const std::string_view FuenteAccesorios =
    "B. R. Munson, D. F. Young, T. H. Okiishi, W. W. Huebsch, Fundamentals of Fluid Mechanics, "
    "6.ª ed. (Wiley, 2009), sección 8.4.2, pérdidas menores: la tabla 8.2, coeficientes de "
    "pérdida de los componentes de tuberías, y las entradas y la salida de las figuras de esa "
    "sección";

namespace {

// Row by row as the book gives them, K × 100: the entrances and the exit from the figures of its
// section on minor losses, the rest from its table 8.2, in its order. The backward flow of a
// check valve (K infinite) is left out. Fractions are in words, which a screen reader says as
// written.
constexpr Accesorio Filas[] = {
    {"Entrada desde depósito, reentrante", 80},
    {"Entrada desde depósito, arista viva", 50},
    {"Entrada desde depósito, ligeramente redondeada", 20},
    {"Entrada desde depósito, bien redondeada", 4},
    {"Salida a depósito", 100},
    {"Codo de 90°, normal, con bridas", 30},
    {"Codo de 90°, normal, roscado", 150},
    {"Codo de 90°, radio largo, con bridas", 20},
    {"Codo de 90°, radio largo, roscado", 70},
    {"Codo de 45°, radio largo, con bridas", 20},
    {"Codo de 45°, normal, roscado", 40},
    {"Curva de retorno de 180°, con bridas", 20},
    {"Curva de retorno de 180°, roscada", 150},
    {"Te, paso directo, con bridas", 20},
    {"Te, paso directo, roscada", 90},
    {"Te, derivación, con bridas", 100},
    {"Te, derivación, roscada", 200},
    {"Unión roscada", 8},
    {"Válvula de globo, abierta", 1000},
    {"Válvula de ángulo, abierta", 200},
    {"Válvula de compuerta, abierta", 15},
    {"Válvula de compuerta, cerrada un cuarto", 26},
    {"Válvula de compuerta, cerrada a la mitad", 210},
    {"Válvula de compuerta, cerrada tres cuartos", 1700},
    {"Válvula de retención de clapeta, flujo directo", 200},
    {"Válvula de bola, abierta", 5},
    {"Válvula de bola, cerrada un tercio", 550},
    {"Válvula de bola, cerrada dos tercios", 21000},
};

}  // namespace

std::span<const Accesorio> TablaAccesorios() {
  return Filas;
}

std::int64_t SumaAccesoriosCentesimas(std::span<const int> cantidades) {
  std::int64_t suma = 0;
  for (std::size_t i = 0; i < std::size(Filas) && i < cantidades.size(); ++i)
    suma += static_cast<std::int64_t>(Filas[i].KCentesimas) * cantidades[i];
  return suma;
}

std::string TextoSumaAccesorios(std::span<const int> cantidades) {
  return TextoCentesimas(SumaAccesoriosCentesimas(cantidades));
}

}  // namespace tramo
