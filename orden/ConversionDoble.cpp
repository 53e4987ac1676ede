#include "orden/ConversionDoble.h"

#include <system_error>

#if !defined(__cpp_lib_to_chars)
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#endif

namespace tramo {

#if defined(__cpp_lib_to_chars)

std::from_chars_result LeerDoble(const char* inicio, const char* fin, double& valor) {
  return std::from_chars(inicio, fin, valor);
}

std::to_chars_result EscribirDoble(char* inicio, char* fin, double x, std::chars_format formato) {
  return std::to_chars(inicio, fin, x, formato);
}

std::to_chars_result EscribirDoble(char* inicio, char* fin, double x, std::chars_format formato,
                                   int decimales) {
  return std::to_chars(inicio, fin, x, formato, decimales);
}

#else

namespace {

// strtod and printf take and write the decimal point of the C locale in force, which a program
// may have set to the user's; the texts here always have the point.
std::string_view PuntoLocal() {
  return std::localeconv()->decimal_point;
}

// A positive decimal d1.d2…dn × 10^exponente, its digits without the point.
struct Decimal {
  std::string cifras;
  int exponente;
};

// The digits of printf's %.*e of |x|, with `decimales` digits after the first, correctly rounded.
Decimal Redondeado(double x, int decimales) {
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.*e", decimales, std::fabs(x));
  Decimal d{"", 0};
  const char* c = texto;
  for (; *c != 'e'; ++c) {
    if (*c >= '0' && *c <= '9')
      d.cifras += *c;
  }
  d.exponente = std::atoi(c + 1);
  return d;
}

// The next decimal of as many digits, upwards.
Decimal Siguiente(Decimal d) {
  size_t i = d.cifras.size();
  while (i > 0 && d.cifras[i - 1] == '9')
    d.cifras[--i] = '0';
  if (i == 0) {
    d.cifras.insert(0, "1");
    d.cifras.pop_back();
    ++d.exponente;
  } else {
    ++d.cifras[i - 1];
  }
  return d;
}

std::string ConExponente(const Decimal& d) {
  std::string texto(1, d.cifras[0]);
  if (d.cifras.size() > 1)
    texto += "." + d.cifras.substr(1);
  char exponente[16];
  std::snprintf(exponente, sizeof exponente, "e%c%02d", d.exponente < 0 ? '-' : '+',
                std::abs(d.exponente));
  return texto + exponente;
}

double Valor(const Decimal& d) {
  const std::string texto = ConExponente(d);
  double valor = 0;
  LeerDoble(texto.data(), texto.data() + texto.size(), valor);
  return valor;
}

// The shortest digits that read back as |x|, the nearest to it among them. The nearest decimal
// of n digits is the one that reads back, if any does, except where |x| is a power of two: its
// lower neighbour is nearer than its upper one, so a decimal just above may read back where the
// nearest, just below, does not.
Decimal MasCorto(double x) {
  const double magnitud = std::fabs(x);
  for (int decimales = 0;; ++decimales) {
    const Decimal d = Redondeado(magnitud, decimales);
    const double valor = Valor(d);
    if (valor == magnitud)
      return d;
    if (valor < magnitud) {
      if (const Decimal arriba = Siguiente(d); Valor(arriba) == magnitud)
        return arriba;
    }
  }
}

std::to_chars_result Copiar(const std::string& texto, char* inicio, char* fin) {
  if (static_cast<size_t>(fin - inicio) < texto.size())
    return {fin, std::errc::value_too_large};
  return {std::copy(texto.begin(), texto.end(), inicio), std::errc()};
}

}  // namespace

std::from_chars_result LeerDoble(const char* inicio, const char* fin, double& valor) {
  std::string texto;
  for (const char* c = inicio; c != fin; ++c) {
    if (*c == '.') {
      texto += PuntoLocal();
    } else {
      texto += *c;
    }
  }
  char* leido = nullptr;
  errno = 0;
  const double resultado = std::strtod(texto.c_str(), &leido);
  if (leido != texto.c_str() + texto.size())
    return {inicio, std::errc::invalid_argument};
  // ERANGE also comes with a subnormal result, which from_chars gives as it is.
  if (errno == ERANGE && (std::isinf(resultado) || resultado == 0))
    return {fin, std::errc::result_out_of_range};
  valor = resultado;
  return {fin, std::errc()};
}

std::to_chars_result EscribirDoble(char* inicio, char* fin, double x, std::chars_format formato) {
  const Decimal d = MasCorto(x);
  std::string texto = x < 0 ? "-" : "";
  if (formato == std::chars_format::scientific) {
    texto += ConExponente(d);
  } else if (d.exponente < 0) {
    texto += "0." + std::string(static_cast<size_t>(-d.exponente - 1), '0') + d.cifras;
  } else {
    const size_t enteras = static_cast<size_t>(d.exponente) + 1;
    std::string cifras = d.cifras;
    if (cifras.size() < enteras)
      cifras.resize(enteras, '0');
    texto += cifras.substr(0, enteras);
    if (cifras.size() > enteras)
      texto += "." + cifras.substr(enteras);
  }
  return Copiar(texto, inicio, fin);
}

std::to_chars_result EscribirDoble(char* inicio, char* fin, double x, std::chars_format,
                                   int decimales) {
  Decimal d = Redondeado(x, decimales);
  return Copiar((x < 0 ? "-" : "") + ConExponente(d), inicio, fin);
}

#endif

}  // namespace tramo
