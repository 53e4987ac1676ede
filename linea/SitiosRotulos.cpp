#include "linea/SitiosRotulos.h"

#include <algorithm>
#include <array>

namespace tramo {

bool Rectangulo::Cruza(const Rectangulo& otro) const {
  return X < otro.X + otro.Ancho && otro.X < X + Ancho && Y < otro.Y + otro.Alto &&
         otro.Y < Y + Alto;
}

namespace {

// The rows tried, in letters' heights from the point: just above, just below, then further.
constexpr std::array<double, 8> Filas = {-1.4, 0.4, -2.5, 1.5, -3.6, 2.6, -4.7, 3.7};

Rectangulo Caja(const RotuloAColocar& r, double ancho, double fila, double alto,
                const Rectangulo& marco) {
  const double x =
      std::clamp(r.X - ancho / 2, marco.X, std::max(marco.X, marco.X + marco.Ancho - ancho));
  const double y =
      std::clamp(r.Y + fila * alto, marco.Y, std::max(marco.Y, marco.Y + marco.Alto - alto));
  return {x, y, ancho, alto};
}

}  // namespace

std::vector<SitioRotulo> ColocarRotulos(const std::vector<RotuloAColocar>& rotulos,
                                        double altoLinea, const Rectangulo& marco,
                                        std::vector<Rectangulo> ocupados) {
  std::vector<SitioRotulo> sitios;
  sitios.reserve(rotulos.size());
  const auto libre = [&](const Rectangulo& caja) {
    return std::none_of(ocupados.begin(), ocupados.end(),
                        [&](const Rectangulo& o) { return o.Cruza(caja); });
  };
  for (const RotuloAColocar& r : rotulos) {
    SitioRotulo sitio{Caja(r, r.AnchoNombre, Filas[0], altoLinea, marco), true};
    bool hallado = false;
    for (const bool soloNombre : {false, true}) {
      const double ancho = soloNombre ? r.AnchoNombre : r.AnchoEntero;
      for (const double fila : Filas) {
        const Rectangulo caja = Caja(r, ancho, fila, altoLinea, marco);
        if (libre(caja)) {
          sitio = {caja, soloNombre};
          hallado = true;
          break;
        }
      }
      if (hallado)
        break;
    }
    ocupados.push_back(sitio.Caja);
    sitios.push_back(sitio);
  }
  return sitios;
}

std::vector<SitioLeyenda> ColocarLeyenda(const std::vector<double>& anchos, double izquierda,
                                         double ancho, double separacion) {
  std::vector<SitioLeyenda> sitios;
  double x = izquierda;
  std::size_t fila = 0;
  for (const double a : anchos) {
    // A new row where this entry would pass the right edge, unless it is the row's first.
    if (x > izquierda && x + a > izquierda + ancho) {
      x = izquierda;
      ++fila;
    }
    sitios.push_back({x, fila});
    x += a + separacion;
  }
  return sitios;
}

}  // namespace tramo
