#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "core/BitCast.h"
#include "orden/ConversionDoble.h"

// The stand-ins for from_chars and to_chars that the WebAssembly build uses: known answers
// everywhere, and, where the C++ library has the standard functions, the same answers as they
// give over every power of two and many random doubles.

namespace tramo {
namespace {

struct Lectura {
  double valor;
  std::errc error;
};

Lectura Leer(const std::string& texto) {
  double valor = -1;
  const auto r = LeerDobleDecimal(texto.data(), texto.data() + texto.size(), valor);
  return {valor, r.ec};
}

std::string Escribir(double x, std::chars_format formato) {
  char texto[64];
  return {texto, EscribirDobleDecimal(texto, texto + sizeof texto, x, formato).ptr};
}

std::string Escribir(double x, int decimales) {
  char texto[64];
  return {texto, EscribirDobleDecimal(texto, texto + sizeof texto, x, std::chars_format::scientific,
                                      decimales)
                     .ptr};
}

constexpr double kMinimoSubnormal = std::numeric_limits<double>::denorm_min();

TEST(ConversionDoble, LeeElDobleMasCercano) {
  const std::string largo = "1" + std::string(900, '0') + "e-900";  // beyond the kept digits
  struct Caso {
    std::string texto;
    double valor;
  };
  for (const Caso& caso : std::vector<Caso>{
           {"25.4", 25.4},
           {"0.000001007", 1.007e-6},
           {".5", 0.5},
           {"5.", 5},
           {"00012.50e1", 125},
           {"1e23", 1e23},
           {largo, 1},
           {"1" + std::string(1'000'000, '0') + "e-1000000", 1},
           {"0." + std::string(1'000'000, '0') + "25e1000001", 2.5},
           // 2^53 + 1 lies halfway between two doubles: to the even one; anything above it,
           // however far down the digits, goes up.
           {"9007199254740993", 9007199254740992},
           {"9007199254740993." + std::string(850, '0') + "1", 9007199254740994},
           {"1.7976931348623157e308", std::numeric_limits<double>::max()},
           {"4.9406564584124654e-324", kMinimoSubnormal},
           {"2.2250738585072011e-308", 2.2250738585072009e-308},  // the last subnormal
           // Half the smallest subnormal goes to zero, a hair more to the subnormal.
           {"2.4703282292062328e-324", kMinimoSubnormal},
       }) {
    const Lectura l = Leer(caso.texto);
    EXPECT_EQ(l.error, std::errc()) << caso.texto.substr(0, 40);
    EXPECT_EQ(l.valor, caso.valor) << caso.texto.substr(0, 40);
  }
}

TEST(ConversionDoble, FueraDelRangoLoDiceSinTocarElValor) {
  for (const char* texto : {"2e308", "1e99999999999", "2.4703282292062327e-324", "1e-400"}) {
    const Lectura l = Leer(texto);
    EXPECT_EQ(l.error, std::errc::result_out_of_range) << texto;
    EXPECT_EQ(l.valor, -1) << texto;
  }
  EXPECT_EQ(Leer("0.000e5").valor, 0);
  EXPECT_EQ(Leer("0.000e5").error, std::errc());
}

TEST(ConversionDoble, EscribeLasCifrasMasCortas) {
  struct Caso {
    double x;
    std::chars_format formato;
    std::string texto;
  };
  using enum std::chars_format;
  for (const Caso& caso : std::vector<Caso>{
           {2.04, fixed, "2.04"},
           {-0.42, fixed, "-0.42"},
           {1e-4, fixed, "0.0001"},
           {123456789012345.6, fixed, "123456789012345.6"},
           {1e14, fixed, "100000000000000"},
           {1.5e20, scientific, "1.5e+20"},
           {1e-5, scientific, "1e-05"},
           {9.220072346829154e39, scientific, "9.220072346829154e+39"},
           {kMinimoSubnormal, scientific, "5e-324"},
           {std::numeric_limits<double>::max(), scientific, "1.7976931348623157e+308"},
           {0x1p-44, scientific, "5.684341886080802e-14"},
       }) {
    EXPECT_EQ(Escribir(caso.x, caso.formato), caso.texto) << caso.texto;
  }
}

TEST(ConversionDoble, EscribeConLasCifrasPedidas) {
  EXPECT_EQ(Escribir(9.220072346829154e39, 4), "9.2201e+39");
  EXPECT_EQ(Escribir(-9.99e-7, 1), "-1.0e-06");
  EXPECT_EQ(Escribir(0.125, 1), "1.2e-01");  // a half: to the even digit
  EXPECT_EQ(Escribir(0.375, 1), "3.8e-01");
  EXPECT_EQ(Escribir(1e300, 0), "1e+300");
}

#if defined(__cpp_lib_to_chars)

// Held to the standard functions.
void Comparar(double x) {
  char texto[64];
  for (const auto formato : {std::chars_format::scientific, std::chars_format::fixed}) {
    // Plain digits only where the program writes them.
    if (formato == std::chars_format::fixed && !(std::fabs(x) >= 1e-4 && std::fabs(x) < 1e15))
      continue;
    const std::string esperado(texto, std::to_chars(texto, texto + sizeof texto, x, formato).ptr);
    ASSERT_EQ(Escribir(x, formato), esperado);
    // The reading takes no sign: the number's text comes without it.
    ASSERT_EQ(Leer(esperado.substr(x < 0)).valor, std::fabs(x)) << esperado;
  }
  for (const int decimales : {0, 3, 9, 16, 20}) {
    const std::string esperado(texto, std::to_chars(texto, texto + sizeof texto, x,
                                                    std::chars_format::scientific, decimales)
                                          .ptr);
    ASSERT_EQ(Escribir(x, decimales), esperado);
    double valor = 0;
    const auto leido = std::from_chars(esperado.data(), esperado.data() + esperado.size(), valor);
    const Lectura l = Leer(esperado.substr(x < 0));
    ASSERT_EQ(l.error, leido.ec) << esperado;  // 2e+308 from 1.5e308 is out of range
    if (leido.ec == std::errc()) {
      ASSERT_EQ(l.valor, std::fabs(valor)) << esperado;
    }
  }
}

TEST(ConversionDoble, ComoLaBibliotecaEnCadaPotenciaDeDos) {
  for (int e = -1074; e <= 1023; ++e) {
    SCOPED_TRACE(e);
    ASSERT_NO_FATAL_FAILURE(Comparar(std::ldexp(1.0, e)));
  }
}

TEST(ConversionDoble, ComoLaBibliotecaEnDoblesAlAzar) {
  std::mt19937_64 azar(2026);
  constexpr std::uint64_t kInfinito = 0x7FF0000000000000;
  for (int i = 0; i < 10000; ++i) {
    const double x = bit_cast<double>(1 + azar() % (kInfinito - 1));
    SCOPED_TRACE(x);
    ASSERT_NO_FATAL_FAILURE(Comparar(x));
    ASSERT_NO_FATAL_FAILURE(Comparar(std::nextafter(-x, 0.0)));
  }
}

#endif

}  // namespace
}  // namespace tramo
