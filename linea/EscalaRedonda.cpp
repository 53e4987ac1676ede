#include "linea/EscalaRedonda.h"

#include <cmath>
#include <cstdint>

namespace tramo {

namespace {

// A step as n × 10^e, with n of 1, 2 or 5, and its value as the nearest double to it: a power of
// ten multiplies exactly, and a negative one divides once, so a tick k × n × 10^e is the double
// nearest to the decimal it stands for.
struct Paso {
  std::int64_t Cifra;  // 1, 2 or 5
  int Exponente;
};

double Potencia10(int e) {
  double p = 1;
  for (int i = 0; i < (e < 0 ? -e : e); ++i)
    p *= 10;
  return p;
}

double Valor(std::int64_t entero, int exponente) {
  const auto x = static_cast<double>(entero);
  return exponente >= 0 ? x * Potencia10(exponente) : x / Potencia10(exponente);
}

// entero × 10^exponente in decimals, with the mark given.
std::string Texto(std::int64_t entero, int exponente, std::string_view marca) {
  const bool negativo = entero < 0;
  std::string cifras = std::to_string(negativo ? -entero : entero);
  if (exponente >= 0) {
    if (entero != 0)
      cifras.append(static_cast<std::size_t>(exponente), '0');
  } else {
    const auto decimales = static_cast<std::size_t>(-exponente);
    if (cifras.size() <= decimales)
      cifras.insert(0, decimales - cifras.size() + 1, '0');
    cifras.insert(cifras.size() - decimales, marca);
    while (cifras.back() == '0')
      cifras.pop_back();
    if (cifras.ends_with(marca))
      cifras.resize(cifras.size() - marca.size());
  }
  if (negativo)
    cifras.insert(0, 1, '-');
  return cifras;
}

}  // namespace

Escala EscalaRedonda(double minimo, double maximo, int marcasMaximas,
                     std::string_view marcaDecimal) {
  if (marcasMaximas < 2)
    marcasMaximas = 2;
  // A height typed as 1E300 still gets an axis, of whole numbers a step can count.
  constexpr double Tope = 1e12;
  if (!std::isfinite(minimo) || !std::isfinite(maximo)) {
    minimo = 0;
    maximo = 1;
  }
  minimo = std::fmax(-Tope, std::fmin(Tope, minimo));
  maximo = std::fmax(-Tope, std::fmin(Tope, maximo));
  if (!(maximo > minimo)) {
    minimo -= 1;
    maximo += 1;
  }
  // The smallest step of the series 1, 2, 5, 10, 20… (and 0.5, 0.2, 0.1… below) that covers
  // the range in marcasMaximas - 1 steps from whole steps.
  const double rango = maximo - minimo;
  int exponente = 0;
  while (Valor(1, exponente) * (marcasMaximas - 1) > rango && exponente > -12)
    --exponente;
  while (Valor(1, exponente) * (marcasMaximas - 1) < rango / 10)
    ++exponente;
  for (;;) {
    for (const std::int64_t cifra : {1, 2, 5}) {
      const double paso = Valor(cifra, exponente);
      const auto desde = static_cast<std::int64_t>(std::floor(minimo / paso));
      const auto hasta = static_cast<std::int64_t>(std::ceil(maximo / paso));
      if (hasta - desde <= marcasMaximas - 1) {
        Escala escala;
        escala.Paso = paso;
        escala.Minimo = Valor(desde * cifra, exponente);
        escala.Maximo = Valor(hasta * cifra, exponente);
        for (std::int64_t k = desde; k <= hasta; ++k)
          escala.Marcas.push_back(
              {Valor(k * cifra, exponente), Texto(k * cifra, exponente, marcaDecimal)});
        return escala;
      }
    }
    ++exponente;
  }
}

}  // namespace tramo
