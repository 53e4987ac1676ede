#include "linea/SumaCaudales.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>

#include "orden/ConversionDoble.h"
#include "orden/TextoNumero.h"

namespace tramo {

namespace {

constexpr std::int64_t MayorCifras = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MenorCifras = std::numeric_limits<std::int64_t>::min();

// a × 10^veces, false where it leaves 64 bits.
bool Escalar(std::int64_t& a, int veces) {
  for (int i = 0; i < veces; ++i) {
    if (a > MayorCifras / 10 || a < MenorCifras / 10)
      return false;
    a *= 10;
  }
  return true;
}

bool SumarSinDesbordar(std::int64_t& a, std::int64_t b) {
  if ((b > 0 && a > MayorCifras - b) || (b < 0 && a < MenorCifras - b))
    return false;
  a += b;
  return true;
}

// Plain digits from 1E-04 up to 15 digits before the mark, as results are shown.
constexpr int CerosDelanteMaximos = 4;
constexpr int CifrasEnterasMaximas = 15;

std::string ConMarca(std::string texto, std::string_view marcaDecimal) {
  const std::size_t punto = texto.find('.');
  if (punto != std::string::npos)
    texto.replace(punto, 1, marcaDecimal);
  return texto;
}

}  // namespace

namespace {

// The number at the start of a typed text as cifras × 10^exponente, where it is written in
// plain digits (no exponent) with at most 15 significant digits: the same digits as the
// shortest text of the double read from it, for a normal double, as no two decimals of 15
// digits or fewer read as the same double. Found without writing that double, which is slow
// where the library cannot (the page's).
bool DecimalTipeado(std::string_view texto, std::string_view marcaDecimal, std::size_t fin,
                    std::int64_t& cifras, int& exponente) {
  constexpr int CifrasSeguras = 15;
  std::int64_t valor = 0;
  int significativas = 0;
  int decimales = 0;
  int cerosPendientes = 0;  // zeros after the last non-zero digit, not yet in `valor`
  bool negativo = false;
  bool trasMarca = false;
  for (std::size_t i = 0; i < fin;) {
    const char c = texto[i];
    if (c >= '0' && c <= '9') {
      if (trasMarca)
        ++decimales;
      if (c == '0') {
        if (significativas > 0)
          ++cerosPendientes;
      } else {
        significativas += cerosPendientes + 1;
        if (significativas > CifrasSeguras)
          return false;
        for (; cerosPendientes > 0; --cerosPendientes)
          valor *= 10;
        valor = valor * 10 + (c - '0');
      }
      ++i;
    } else if (c == '-' || c == '+') {
      negativo = c == '-';
      ++i;
    } else if (!trasMarca && c == '.') {
      trasMarca = true;
      ++i;
    } else if (!trasMarca && !marcaDecimal.empty() && texto.substr(i).starts_with(marcaDecimal)) {
      trasMarca = true;
      i += marcaDecimal.size();
    } else if (c == 'e' || c == 'E') {
      return false;
    } else {
      ++i;  // a blank
    }
  }
  // The digits read are valor followed by the zeros still pending, with `decimales` of them
  // after the mark.
  cifras = negativo ? -valor : valor;
  exponente = cerosPendientes - decimales;
  return true;
}

}  // namespace

void SumaCaudales::Sumar(std::string_view texto, std::string_view marcaDecimal) {
  const Lectura lectura = LeerInicioNumero(texto, marcaDecimal);
  const double valor = lectura.valor;
  doble_ += valor;
  if (!exacta_ || valor == 0)
    return;
  std::int64_t tipeadas = 0;
  int exponenteTipeado = 0;
  const double magnitud = std::fabs(valor);
  if (magnitud > 1e-300 && magnitud < 1e300 &&
      DecimalTipeado(texto, marcaDecimal, lectura.fin, tipeadas, exponenteTipeado)) {
    SumarDecimal(tipeadas, exponenteTipeado);
    return;
  }
  // The shortest digits that read back as the value: the number as typed, wherever the text
  // held no more digits than a double keeps.
  char cifras[32];
  const auto escrito =
      EscribirDoble(cifras, cifras + sizeof cifras, valor, std::chars_format::scientific);
  std::int64_t entero = 0;
  int decimales = 0;
  bool trasPunto = false;
  const char* c = cifras;
  const bool negativo = *c == '-';
  if (negativo)
    ++c;
  for (; c < escrito.ptr && *c != 'e'; ++c) {
    if (*c == '.') {
      trasPunto = true;
      continue;
    }
    entero = entero * 10 + (*c - '0');
    if (trasPunto)
      ++decimales;
  }
  int exponente = 0;
  if (c < escrito.ptr) {
    ++c;
    const char* inicio = *c == '+' ? c + 1 : c;
    std::from_chars(inicio, escrito.ptr, exponente);
  }
  SumarDecimal(negativo ? -entero : entero, exponente - decimales);
}

void SumaCaudales::SumarCentesimas(std::int64_t centesimas) {
  // The same double as reading the hundredths' text: one correctly rounded division.
  doble_ += static_cast<double>(centesimas) / 100;
  if (exacta_)
    SumarDecimal(centesimas, -2);
}

void SumaCaudales::SumarDecimal(std::int64_t cifras, int exponente) {
  if (cifras == 0)
    return;
  if (cifras_ == 0) {
    cifras_ = cifras;
    exponente_ = exponente;
  } else {
    // Both over the smaller power of ten.
    if (exponente < exponente_) {
      exacta_ = Escalar(cifras_, exponente_ - exponente);
      exponente_ = exponente;
    } else {
      exacta_ = Escalar(cifras, exponente - exponente_);
    }
    exacta_ = exacta_ && SumarSinDesbordar(cifras_, cifras);
  }
  if (!exacta_)
    return;
  if (cifras_ == 0) {
    exponente_ = 0;
    return;
  }
  while (cifras_ % 10 == 0) {
    cifras_ /= 10;
    ++exponente_;
  }
}

std::string SumaCaudales::Texto(std::string_view marcaDecimal) const {
  if (!exacta_) {
    if (doble_ == 0)
      return "0";
    char cifras[40];
    const double magnitud = std::fabs(doble_);
    const auto formato = magnitud >= 1e-4 && magnitud < 1e15 ? std::chars_format::fixed
                                                             : std::chars_format::scientific;
    const auto escrito = EscribirDoble(cifras, cifras + sizeof cifras, doble_, formato);
    std::string texto(cifras, escrito.ptr);
    const std::size_t e = texto.find('e');
    if (e != std::string::npos)
      texto[e] = 'E';
    return ConMarca(texto, marcaDecimal);
  }
  if (cifras_ == 0)
    return "0";
  std::string cifras = std::to_string(cifras_);
  std::string signo;
  if (cifras.front() == '-') {
    signo = "-";
    cifras.erase(0, 1);
  }
  const int n = static_cast<int>(cifras.size());
  const int enteras = n + exponente_;  // digits before the mark
  // Built by appending: GCC 12 at -O3 warns falsely inside std::string's operator+ (GCC bug
  // 105329), as the tests' own CMakeLists says.
  std::string texto = signo;
  const auto cuantos = [](int k) { return static_cast<std::size_t>(k); };
  if (exponente_ >= 0 && enteras <= CifrasEnterasMaximas) {
    texto.append(cifras).append(cuantos(exponente_), '0');
  } else if (exponente_ < 0 && enteras > 0) {
    texto.append(cifras, 0, cuantos(enteras)).append(".").append(cifras, cuantos(enteras));
  } else if (exponente_ < 0 && -enteras < CerosDelanteMaximos) {
    texto.append("0.").append(cuantos(-enteras), '0').append(cifras);
  } else {
    texto.append(cifras, 0, 1);
    if (n > 1)
      texto.append(".").append(cifras, 1);
    texto.append("E").append(std::to_string(enteras - 1));
  }
  return ConMarca(texto, marcaDecimal);
}

}  // namespace tramo
