#include "orden/TextoNumero.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <system_error>

#include "core/Real.h"
#include "orden/ConversionDoble.h"

namespace tramo {

namespace {

bool EsBlanco(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}
bool EsDigito(char c) {
  return c >= '0' && c <= '9';
}

// Walks the text one significant character at a time, passing over blanks wherever they are.
class Lector {
 public:
  explicit Lector(std::string_view texto) : texto_(texto) { SaltarBlancos(); }

  bool Hay(bool (*clase)(char)) const { return pos_ < texto_.size() && clase(texto_[pos_]); }
  bool Hay(char c) const { return pos_ < texto_.size() && texto_[pos_] == c; }
  bool Hay(std::string_view s) const { return !s.empty() && texto_.substr(pos_).starts_with(s); }
  char Tomar() {
    const char c = texto_[pos_++];
    SaltarBlancos();
    return c;
  }
  void Tomar(std::string_view s) {
    pos_ += s.size();
    SaltarBlancos();
  }
  // Just after the last character taken, before the blanks that follow it.
  size_t Tomado() const {
    size_t fin = pos_;
    while (fin > 0 && EsBlanco(texto_[fin - 1]))
      --fin;
    return fin;
  }

 private:
  void SaltarBlancos() {
    while (pos_ < texto_.size() && EsBlanco(texto_[pos_]))
      ++pos_;
  }

  std::string_view texto_;
  size_t pos_ = 0;
};

bool EsLetraExponente(char c) {
  return c == 'E' || c == 'e';
}
bool EsSigno(char c) {
  return c == '+' || c == '-';
}

// Where the exponent stops growing. Past it only its sign matters, since no text is anywhere
// near 10^17 characters long; saturating before the multiplication keeps exponente × 10 + 9
// within 64 bits, however many digits follow.
constexpr std::int64_t TopeExponente = 100'000'000'000'000'000;

// The decimal exponent of the leading digit of mantisa × 10^exponente, for a mantissa that is
// not zero. It only has to tell a huge magnitude from a tiny one. Fixed-width, so that it is
// the same where long has 32 bits.
std::int64_t Orden(const std::string& mantisa, std::int64_t exponente) {
  const size_t punto = std::min(mantisa.find('.'), mantisa.size());
  const size_t primero = mantisa.find_first_not_of("0.");
  const std::int64_t posicion = primero < punto ? static_cast<std::int64_t>(punto - primero) - 1
                                                : -static_cast<std::int64_t>(primero - punto);
  return posicion + exponente;
}

// A result box shows this many characters whole at the window's size, in every face that draws
// its bold 8.25 points: Liberation Sans on Linux, Microsoft Sans Serif on Windows, Tahoma under
// Wine (the widest of them: 9.2201E+39 takes 68 of the 71 pixels inside the box).
constexpr std::ptrdiff_t CaracteresCaja = 10;

// Drops the zeros that end the digits before the exponent, and a point left bare by them, so
// that "1.50000e+20" becomes "1.5e+20" and "1.00000e+20" becomes "1e+20". Returns the new end.
char* SinCerosFinales(char* inicio, char* fin) {
  char* const exponente = std::find(inicio, fin, 'e');
  char* ultimo = exponente;
  while (ultimo[-1] == '0')
    --ultimo;
  if (ultimo[-1] == '.')
    --ultimo;
  return std::copy(exponente, fin, ultimo);
}

}  // namespace

Lectura LeerInicioNumero(std::string_view texto, std::string_view marcaDecimal) {
  Lector lector(texto);

  bool negativo = false;
  if (lector.Hay(EsSigno))
    negativo = lector.Tomar() == '-';

  // The one decimal mark of the number: the point or the settings' mark, whichever comes first.
  const auto marca = [&lector, marcaDecimal]() -> std::string_view {
    if (lector.Hay('.'))
      return ".";
    return lector.Hay(marcaDecimal) ? marcaDecimal : std::string_view();
  };

  std::string mantisa;  // the digits read, with a point for the mark, without blanks or sign
  bool hayDigitos = false;
  bool hayMarca = false;
  for (;;) {
    if (lector.Hay(EsDigito)) {
      mantisa += lector.Tomar();
      hayDigitos = true;
    } else if (const std::string_view m = hayMarca ? std::string_view() : marca(); !m.empty()) {
      lector.Tomar(m);
      mantisa += '.';
      hayMarca = true;
    } else {
      break;
    }
  }
  if (!hayDigitos)
    return {0, 0};
  size_t fin = lector.Tomado();

  // An exponent counts only with at least one digit: "2E" and "2E+" read as 2.
  std::string cola;
  std::int64_t exponente = 0;
  if (lector.Hay(EsLetraExponente)) {
    lector.Tomar();
    const bool exponenteNegativo = lector.Hay(EsSigno) && lector.Tomar() == '-';
    while (lector.Hay(EsDigito)) {
      const char c = lector.Tomar();
      cola += c;
      if (exponente < TopeExponente)
        exponente = exponente * 10 + (c - '0');
    }
    if (!cola.empty()) {
      cola = (exponenteNegativo ? "e-" : "e") + cola;
      fin = lector.Tomado();
    }
    if (exponenteNegativo)
      exponente = -exponente;
  }

  const std::string numero = mantisa + cola;
  double valor = 0;
  const auto leido = LeerDoble(numero.data(), numero.data() + numero.size(), valor);
  if (leido.ec == std::errc::result_out_of_range || std::isinf(valor)) {
    valor = Orden(mantisa, exponente) >= 0 ? std::numeric_limits<double>::max() : 0.0;
  }
  return {negativo ? -valor : valor, fin};
}

double LeerNumero(std::string_view texto, std::string_view marcaDecimal) {
  return LeerInicioNumero(texto, marcaDecimal).valor;
}

double RedondearCentesimas(double x) {
  return (Piso(Real(x) * 100 + 0.5) / 100).Valor();
}

std::string MostrarNumero(double x, std::string_view marcaDecimal) {
  if (x == 0)
    return "0";  // never "-0"

  char cifras[64];  // any double in either form, at any precision used here
  char* fin;
  const double magnitud = std::fabs(x);
  if (magnitud >= 1e-4 && magnitud < 1e15) {
    fin = EscribirDoble(cifras, cifras + sizeof cifras, x, std::chars_format::fixed).ptr;
  } else {
    // The shortest digits that read back as x, or, where they make the text longer than a
    // result box shows, as many as fit, correctly rounded: a cut exponent would read as a
    // different number.
    fin = EscribirDoble(cifras, cifras + sizeof cifras, x, std::chars_format::scientific).ptr;
    for (int decimales = 15; fin - cifras > CaracteresCaja && decimales >= 0; --decimales) {
      const auto escrito = EscribirDoble(cifras, cifras + sizeof cifras, x,
                                         std::chars_format::scientific, decimales);
      fin = SinCerosFinales(cifras, escrito.ptr);
    }
  }

  std::string texto;
  for (const char* c = cifras; c != fin; ++c) {
    if (*c == '.') {
      texto += marcaDecimal;
    } else {
      texto += *c == 'e' ? 'E' : *c;
    }
  }
  return texto;
}

}  // namespace tramo
