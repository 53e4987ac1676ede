#include "orden/ConversionDoble.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>
#include <system_error>

#include "core/BitCast.h"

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

std::from_chars_result LeerDoble(const char* inicio, const char* fin, double& valor) {
  return LeerDobleDecimal(inicio, fin, valor);
}

std::to_chars_result EscribirDoble(char* inicio, char* fin, double x, std::chars_format formato) {
  return EscribirDobleDecimal(inicio, fin, x, formato);
}

std::to_chars_result EscribirDoble(char* inicio, char* fin, double x, std::chars_format formato,
                                   int decimales) {
  return EscribirDobleDecimal(inicio, fin, x, formato, decimales);
}

#endif

namespace {

constexpr int kBitsMantisa = 52;
constexpr int kExponenteMinimo = -1022;  // of the normal doubles, unbiased
constexpr int kSesgo = 1023;
constexpr double kInfinito = std::numeric_limits<double>::infinity();

// A decimal 0.c₁c₂…cₙ × 10^punto, exact but for its digits beyond the 800th, of which it keeps
// only whether any was not zero. 800 are more than the exact expansion of any double needs
// (767 significant digits at most), and beyond them a typed number only needs to say whether
// it lies above the halfway point it would otherwise sit on.
class Decimal {
 public:
  explicit Decimal(std::uint64_t v) {
    char cifras[20];
    int k = 0;
    for (; v > 0; v /= 10)
      cifras[k++] = static_cast<char>(v % 10);
    while (k > 0)
      c_[static_cast<size_t>(n_++)] = cifras[--k];
    punto_ = n_;
    Recortar();
  }

  // Plain decimal text: digits with at most one point, then perhaps e, a sign and digits.
  static Decimal DeTexto(const char* inicio, const char* fin) {
    Decimal d(0);
    bool hayPunto = false;
    int vistas = 0;  // significant digits, kept or not
    const char* p = inicio;
    for (; p != fin && *p != 'e' && *p != 'E'; ++p) {
      if (*p == '.') {
        hayPunto = true;
        d.punto_ = vistas;
      } else if (*p == '0' && vistas == 0) {
        --d.punto_;  // leading zeros only move the point
      } else {
        ++vistas;
        if (d.n_ < kMax) {
          d.c_[static_cast<size_t>(d.n_++)] = static_cast<char>(*p - '0');
        } else if (*p != '0') {
          d.truncado_ = true;
        }
      }
    }
    if (!hayPunto)
      d.punto_ = vistas;
    if (p != fin) {
      ++p;
      const bool negativo = p != fin && (*p == '-' || *p == '+') && *p++ == '-';
      // A million digits may stand before an exponent that brings them back to 1: both count.
      // Saturated where no text can compensate it and 64 bits still hold it.
      std::int64_t exponente = 0;
      for (; p != fin; ++p) {
        if (exponente < 100'000'000'000'000'000)
          exponente = exponente * 10 + (*p - '0');
      }
      const std::int64_t punto = d.punto_ + (negativo ? -exponente : exponente);
      // Past ±10^6 only the side matters: beyond the range of doubles either way.
      d.punto_ = static_cast<int>(std::clamp<std::int64_t>(punto, -1'000'000, 1'000'000));
    }
    d.Recortar();
    return d;
  }

  // m × 2^k, exactly.
  static Decimal PorPotenciaDeDos(std::uint64_t m, int k) {
    Decimal d(m);
    d.Desplazar(k);
    return d;
  }

  // Which of the two is greater, as a sign: −1, 0, 1.
  friend int Comparar(const Decimal& a, const Decimal& b) {
    if (a.n_ == 0 || b.n_ == 0)
      return (a.n_ != 0) - (b.n_ != 0);
    if (a.punto_ != b.punto_)
      return a.punto_ < b.punto_ ? -1 : 1;
    for (int i = 0; i < std::max(a.n_, b.n_); ++i) {
      if (a.Cifra(i) != b.Cifra(i))
        return a.Cifra(i) < b.Cifra(i) ? -1 : 1;
    }
    return 0;
  }

  bool EsCero() const { return n_ == 0; }
  int Cifras() const { return n_; }
  int Punto() const { return punto_; }
  char Cifra(int i) const {
    return i < n_ ? static_cast<char>('0' + c_[static_cast<size_t>(i)]) : '0';
  }

  // The nearest double, halves to even; infinity beyond the largest.
  double ADoble() && {
    if (n_ == 0)
      return 0;
    if (punto_ > 310)
      return kInfinito;
    if (punto_ < -330)
      return 0;
    // Into [1/2, 1) by powers of two, counted in `exponente`: 2^kPotencias[k] < 10^k.
    constexpr int kPotencias[] = {1, 3, 6, 9, 13, 16, 19, 23, 26};
    constexpr int kTabla = static_cast<int>(std::size(kPotencias));
    int exponente = 0;
    while (punto_ > 0) {
      const int k = punto_ >= kTabla ? 27 : kPotencias[punto_];
      Desplazar(-k);
      exponente += k;
    }
    while (punto_ < 0 || (punto_ == 0 && c_[0] < 5)) {
      const int k = -punto_ >= kTabla ? 27 : kPotencias[-punto_];
      Desplazar(k);
      exponente -= k;
    }
    --exponente;                         // into [1, 2)
    if (exponente < kExponenteMinimo) {  // a subnormal: fewer bits for the mantissa
      Desplazar(-(kExponenteMinimo - exponente));
      exponente = kExponenteMinimo;
    }
    if (exponente + kSesgo >= 2047)
      return kInfinito;
    Desplazar(1 + kBitsMantisa);
    std::uint64_t mantisa = EnteroRedondeado();
    if (mantisa == std::uint64_t{2} << kBitsMantisa) {  // rounded up to the next binade
      mantisa >>= 1;
      if (++exponente + kSesgo >= 2047)
        return kInfinito;
    }
    const std::uint64_t sesgado =
        (mantisa >> kBitsMantisa) != 0 ? static_cast<std::uint64_t>(exponente + kSesgo) : 0;
    return bit_cast<double>((sesgado << kBitsMantisa) |
                            (mantisa & ((std::uint64_t{1} << kBitsMantisa) - 1)));
  }

  // To `cifras` significant digits: to the nearest, halves to even; down; up (the next decimal
  // of that many digits above, where digits are dropped).
  void Redondear(int cifras) {
    if (DebeSubir(cifras)) {
      Subir(cifras);
    } else {
      Bajar(cifras);
    }
  }
  void Bajar(int cifras) {
    if (cifras < 0 || cifras >= n_)
      return;
    n_ = cifras;
    Recortar();
  }
  void Subir(int cifras) {
    if (cifras < 0 || cifras >= n_)
      return;
    int i = cifras - 1;
    while (i >= 0 && c_[static_cast<size_t>(i)] == 9)
      --i;
    if (i < 0) {
      c_[0] = 1;
      n_ = 1;
      ++punto_;
      return;
    }
    ++c_[static_cast<size_t>(i)];
    n_ = i + 1;
  }

 private:
  static constexpr int kMax = 800;
  static constexpr int kMaxDesplazamiento = 60;  // keeps 10 × the carry within 64 bits

  // × 2^k.
  void Desplazar(int k) {
    if (n_ == 0)
      return;
    for (; k > 0; k -= std::min(k, kMaxDesplazamiento))
      Izquierda(std::min(k, kMaxDesplazamiento));
    for (; k < 0; k += std::min(-k, kMaxDesplazamiento))
      Derecha(std::min(-k, kMaxDesplazamiento));
  }

  // × 2^k, 0 < k ≤ 60: digit by digit from the last, into a buffer with room for the new ones.
  void Izquierda(int k) {
    std::array<char, kMax + 20> nuevo;
    int escrito = static_cast<int>(nuevo.size());
    std::uint64_t acarreo = 0;
    for (int leido = n_ - 1; leido >= 0; --leido) {
      acarreo += static_cast<std::uint64_t>(c_[static_cast<size_t>(leido)]) << k;
      nuevo[static_cast<size_t>(--escrito)] = static_cast<char>(acarreo % 10);
      acarreo /= 10;
    }
    for (; acarreo > 0; acarreo /= 10)
      nuevo[static_cast<size_t>(--escrito)] = static_cast<char>(acarreo % 10);
    const int total = static_cast<int>(nuevo.size()) - escrito;
    punto_ += total - n_;
    n_ = std::min(total, kMax);
    for (int i = 0; i < total; ++i) {
      const char cifra = nuevo[static_cast<size_t>(escrito + i)];
      if (i < kMax) {
        c_[static_cast<size_t>(i)] = cifra;
      } else if (cifra != 0) {
        truncado_ = true;
      }
    }
    Recortar();
  }

  // ÷ 2^k, 0 < k ≤ 60: long division, digit by digit from the first.
  void Derecha(int k) {
    int leido = 0;
    int escrito = 0;
    std::uint64_t resto = 0;
    for (; (resto >> k) == 0; ++leido) {
      if (leido >= n_) {
        while ((resto >> k) == 0) {
          resto *= 10;
          ++leido;
        }
        break;
      }
      resto = resto * 10 + static_cast<std::uint64_t>(c_[static_cast<size_t>(leido)]);
    }
    punto_ -= leido - 1;
    const std::uint64_t mascara = (std::uint64_t{1} << k) - 1;
    for (; leido < n_; ++leido) {
      const auto cifra = static_cast<char>(resto >> k);
      resto &= mascara;
      c_[static_cast<size_t>(escrito++)] = cifra;
      resto = resto * 10 + static_cast<std::uint64_t>(c_[static_cast<size_t>(leido)]);
    }
    for (; resto > 0; resto *= 10) {
      const auto cifra = static_cast<char>(resto >> k);
      resto &= mascara;
      if (escrito < kMax) {
        c_[static_cast<size_t>(escrito++)] = cifra;
      } else if (cifra != 0) {
        truncado_ = true;
      }
    }
    n_ = escrito;
    Recortar();
  }

  // Whether rounding to `cifras` digits goes up: above the half, or on it with an odd digit
  // before; a dropped digit that was not zero puts it above.
  bool DebeSubir(int cifras) const {
    if (cifras < 0 || cifras >= n_)
      return false;
    if (c_[static_cast<size_t>(cifras)] == 5 && cifras + 1 == n_) {
      return truncado_ || (cifras > 0 && c_[static_cast<size_t>(cifras - 1)] % 2 == 1);
    }
    return c_[static_cast<size_t>(cifras)] >= 5;
  }

  // The integer part, rounded to the nearest, halves to even (at most 2^54 where it is used).
  std::uint64_t EnteroRedondeado() const {
    std::uint64_t v = 0;
    int i = 0;
    for (; i < punto_ && i < n_; ++i)
      v = v * 10 + static_cast<std::uint64_t>(c_[static_cast<size_t>(i)]);
    for (; i < punto_; ++i)
      v *= 10;
    return DebeSubir(punto_) ? v + 1 : v;
  }

  void Recortar() {
    while (n_ > 0 && c_[static_cast<size_t>(n_ - 1)] == 0)
      --n_;
    if (n_ == 0)
      punto_ = 0;
  }

  std::array<char, kMax> c_{};  // digit values, 0 to 9
  int n_ = 0;
  int punto_ = 0;
  bool truncado_ = false;
};

// The digits of d, `cifras` of them (zeros added), with an exponent: 1.5e+20, 1e-05.
std::string ConExponente(const Decimal& d, int cifras) {
  std::string texto(1, d.Cifra(0));
  if (cifras > 1) {
    texto += '.';
    for (int i = 1; i < cifras; ++i)
      texto += d.Cifra(i);
  }
  const int exponente = d.Punto() - 1;
  const int magnitud = std::abs(exponente);
  texto += exponente < 0 ? "e-" : "e+";
  // At least two digits, three at most; written by hand, since std::to_string brings printf.
  if (magnitud >= 100)
    texto += static_cast<char>('0' + magnitud / 100);
  texto += static_cast<char>('0' + magnitud / 10 % 10);
  texto += static_cast<char>('0' + magnitud % 10);
  return texto;
}

// The digits of d in plain form: 1500, 0.00015.
std::string SinExponente(const Decimal& d) {
  std::string texto;
  if (d.Punto() <= 0) {
    texto = "0.";
    texto.append(static_cast<size_t>(-d.Punto()), '0');
    for (int i = 0; i < d.Cifras(); ++i)
      texto += d.Cifra(i);
    return texto;
  }
  for (int i = 0; i < d.Punto(); ++i)
    texto += d.Cifra(i);
  if (d.Cifras() > d.Punto()) {
    texto += '.';
    for (int i = d.Punto(); i < d.Cifras(); ++i)
      texto += d.Cifra(i);
  }
  return texto;
}

// A finite double's magnitude as m × 2^q, m an integer below 2^53.
struct Binario {
  std::uint64_t m;
  int q;
  bool primeroDeSuBinada;  // m = 2^52 above the subnormals: the neighbour below is nearer
};

Binario Descomponer(double x) {
  const std::uint64_t bits = bit_cast<std::uint64_t>(x) & ~(std::uint64_t{1} << 63);
  const int sesgado = static_cast<int>(bits >> kBitsMantisa);
  const std::uint64_t fraccion = bits & ((std::uint64_t{1} << kBitsMantisa) - 1);
  if (sesgado == 0)
    return {fraccion, kExponenteMinimo - kBitsMantisa, false};
  return {fraccion | (std::uint64_t{1} << kBitsMantisa), sesgado - kSesgo - kBitsMantisa,
          fraccion == 0 && sesgado > 1};
}

Decimal Exacto(double x) {
  const Binario b = Descomponer(x);
  return Decimal::PorPotenciaDeDos(b.m, b.q);
}

// The shortest digits that read back as |x|, the nearest to it among them. A decimal reads back
// as |x| where it lies between the midpoints to its neighbours, or on one of them where |x|'s
// mantissa is even (halves go to even). Of the decimals of n digits, the nearest (halves to
// even) is inside if any is, except where |x| is the first of its binade: the midpoint below is
// nearer than the one above, so that the decimal just above may be inside where the nearest,
// just below, is not.
Decimal MasCorto(double x) {
  const Binario b = Descomponer(x);
  const Decimal exacto = Decimal::PorPotenciaDeDos(b.m, b.q);
  const Decimal arriba = Decimal::PorPotenciaDeDos(2 * b.m + 1, b.q - 1);
  const Decimal abajo = b.primeroDeSuBinada ? Decimal::PorPotenciaDeDos(4 * b.m - 1, b.q - 2)
                                            : Decimal::PorPotenciaDeDos(2 * b.m - 1, b.q - 1);
  const bool inclusivo = b.m % 2 == 0;
  const auto seLeeComoX = [&](const Decimal& d) {
    const int sobre = Comparar(d, abajo);
    const int bajo = Comparar(d, arriba);
    return (sobre > 0 || (sobre == 0 && inclusivo)) && (bajo < 0 || (bajo == 0 && inclusivo));
  };
  for (int cifras = 1;; ++cifras) {
    Decimal d = exacto;
    d.Redondear(cifras);
    if (seLeeComoX(d))
      return d;
    if (Comparar(d, exacto) < 0) {
      Decimal encima = exacto;
      encima.Subir(cifras);
      if (seLeeComoX(encima))
        return encima;
    }
  }
}

std::to_chars_result Copiar(const std::string& texto, char* inicio, char* fin) {
  if (fin - inicio < static_cast<std::ptrdiff_t>(texto.size()))
    return {fin, std::errc::value_too_large};
  return {std::copy(texto.begin(), texto.end(), inicio), std::errc()};
}

}  // namespace

std::from_chars_result LeerDobleDecimal(const char* inicio, const char* fin, double& valor) {
  Decimal d = Decimal::DeTexto(inicio, fin);
  const bool cero = d.EsCero();
  const double resultado = std::move(d).ADoble();
  if (resultado == kInfinito || (resultado == 0 && !cero))
    return {fin, std::errc::result_out_of_range};
  valor = resultado;
  return {fin, std::errc()};
}

std::to_chars_result EscribirDobleDecimal(char* inicio, char* fin, double x,
                                          std::chars_format formato) {
  const Decimal d = MasCorto(x);
  std::string texto = x < 0 ? "-" : "";
  texto += formato == std::chars_format::scientific ? ConExponente(d, d.Cifras()) : SinExponente(d);
  return Copiar(texto, inicio, fin);
}

std::to_chars_result EscribirDobleDecimal(char* inicio, char* fin, double x, std::chars_format,
                                          int decimales) {
  Decimal d = Exacto(x);
  d.Redondear(decimales + 1);
  std::string texto = x < 0 ? "-" : "";
  texto += ConExponente(d, decimales + 1);
  return Copiar(texto, inicio, fin);
}

}  // namespace tramo
