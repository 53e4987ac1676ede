#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/FalloAritmetico.h"
#include "orden/TextoNumero.h"

namespace {

using tramo::FalloAritmetico;
using tramo::LeerNumero;
using tramo::MostrarNumero;
using tramo::RedondearCentesimas;
using tramo::TipoFallo;

constexpr double Maximo = std::numeric_limits<double>::max();
constexpr double MinimoSubnormal = std::numeric_limits<double>::denorm_min();
constexpr double Infinito = std::numeric_limits<double>::infinity();

// ---------------------------------------------------------------------------------------------
// Reading a box

struct CasoLectura {
  std::string texto;
  double valor;
};

void PrintTo(const CasoLectura& caso, std::ostream* os) {
  *os << '"';
  for (const char c : caso.texto.size() > 40 ? caso.texto.substr(0, 40) + "..." : caso.texto) {
    if (c == '\t')
      *os << "\\t";
    else if (c == '\n')
      *os << "\\n";
    else if (c == '\r')
      *os << "\\r";
    else
      *os << c;
  }
  *os << '"';
}

// Texts without a comma read the same under either decimal mark of the settings.
class LeerNumeroTabla : public ::testing::TestWithParam<CasoLectura> {};

TEST_P(LeerNumeroTabla, LeeElValorEsperado) {
  for (const char* marca : {".", ","})
    EXPECT_EQ(LeerNumero(GetParam().texto, marca), GetParam().valor) << "mark " << marca;
}

// Spaces, tabs and line feeds before, after and inside the number, its exponent's included.
INSTANTIATE_TEST_SUITE_P(Blancos, LeerNumeroTabla,
                         ::testing::Values(CasoLectura{"\t\n- 1 0\n.\t5 ", -10.5},
                                           CasoLectura{"2 E -\t3\n", 2e-3},
                                           // A carriage return is not a blank: it ends the number.
                                           CasoLectura{"1\r5", 1}));

INSTANTIATE_TEST_SUITE_P(
    Formas, LeerNumeroTabla,
    ::testing::Values(CasoLectura{".5", 0.5}, CasoLectura{"5.", 5}, CasoLectura{"+3", 3},
                      CasoLectura{"007", 7}, CasoLectura{"5.E3", 5000},
                      CasoLectura{"1.5e-06", 1.5e-6},
                      // An exponent needs a digit; without one the mantissa stands alone.
                      CasoLectura{"2E+", 2}, CasoLectura{"2e-x", 2}));

INSTANTIATE_TEST_SUITE_P(SeDetieneDondeNoSigue, LeerNumeroTabla,
                         ::testing::Values(CasoLectura{"0x10", 0}, CasoLectura{"1.2.3", 1.2},
                                           CasoLectura{"1e5.5", 1e5}));

INSTANTIATE_TEST_SUITE_P(SinNumeroLeeCero, LeerNumeroTabla,
                         ::testing::Values(CasoLectura{"", 0}, CasoLectura{" \t\n ", 0},
                                           CasoLectura{"E5", 0}, CasoLectura{"+.", 0},
                                           CasoLectura{"--5", 0},
                                           // Words a C library would read as numbers.
                                           CasoLectura{"-infinity", 0}, CasoLectura{"nan", 0}));

INSTANTIATE_TEST_SUITE_P(
    RedondeoCorrecto, LeerNumeroTabla,
    ::testing::Values(CasoLectura{"1.23456789012345678901234567890", 1.2345678901234568},
                      // 2^53 + 1 lies halfway between two doubles: ties go to the even one.
                      CasoLectura{"9007199254740993", 9007199254740992.0},
                      CasoLectura{"9007199254740995", 9007199254740996.0},
                      CasoLectura{"2.2250738585072011e-308", 2.2250738585072011e-308},
                      CasoLectura{"1e-310", 1e-310}));

INSTANTIATE_TEST_SUITE_P(
    FueraDeRango, LeerNumeroTabla,
    ::testing::Values(CasoLectura{"1e400", Maximo}, CasoLectura{"1.7976931348623159e308", Maximo},
                      CasoLectura{std::string(400, '9'), Maximo},
                      CasoLectura{"-" + std::string(400, '7') + ".5", -Maximo},
                      CasoLectura{"0.0001e309", 1e305}, CasoLectura{"1e-400", 0},
                      CasoLectura{"0." + std::string(400, '0') + "1", 0},
                      CasoLectura{"0e999999", 0},
                      // Just over half the smallest subnormal rounds up to it; just under, to 0.
                      CasoLectura{"2.4703282292062328e-324", MinimoSubnormal},
                      CasoLectura{"2.4703282292062327e-324", 0}));

// Exponents beyond a 32-bit integer (where long has 32 bits, 1e2147483650 once read as 0), one
// that wraps a 32-bit unsigned one to zero, and exponents beyond a 64-bit integer: the reading
// must not depend on the width of the platform's integers. Leading zeros make a long exponent
// small again.
INSTANTIATE_TEST_SUITE_P(
    ExponentesLargos, LeerNumeroTabla,
    ::testing::Values(CasoLectura{"1e2147483650", Maximo}, CasoLectura{"1e-2147483650", 0},
                      CasoLectura{"0.000001e4294967296", Maximo},
                      CasoLectura{"1e9999999999999999999", Maximo},
                      CasoLectura{"-2.5e-9223372036854775808", 0},
                      CasoLectura{"0." + std::string(400, '0') + "1e100000000000000000000000000000",
                                  Maximo},
                      CasoLectura{"25e-000000000000000000000000000001", 2.5}));

// The comma under the two settings: under the point it ends the number; under the comma it is
// a decimal mark wherever a point would be. A number has one mark, whichever comes first.
struct CasoComa {
  const char* texto;
  double conPunto;
  double conComa;
};

void PrintTo(const CasoComa& caso, std::ostream* os) {
  *os << '"' << caso.texto << '"';
}

class LeerConComa : public ::testing::TestWithParam<CasoComa> {};

TEST_P(LeerConComa, LeeSegunLaMarcaDeLaRegion) {
  EXPECT_EQ(LeerNumero(GetParam().texto, "."), GetParam().conPunto);
  EXPECT_EQ(LeerNumero(GetParam().texto, ","), GetParam().conComa);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LeerConComa,
    ::testing::Values(CasoComa{"25,4", 25, 25.4}, CasoComa{",5", 0, 0.5}, CasoComa{"5,", 5, 5},
                      CasoComa{",", 0, 0}, CasoComa{"-0,42", 0, -0.42},
                      CasoComa{"2 , 5e- 3x", 2, 2.5e-3},
                      // One mark: the second, of either kind, ends the number.
                      CasoComa{"1.234,5", 1.234, 1.234}, CasoComa{"1,234.5", 1, 1.234},
                      CasoComa{"1,2,3", 1, 1.2}, CasoComa{"1e5,5", 1e5, 1e5},
                      // Long digits after the comma are rounded as after the point.
                      CasoComa{"9007199254740993,0000000001", 9007199254740992.0,
                               9007199254740994.0}));

// A mark of more than one byte, as in Arabic-script settings, reads as one mark.
TEST(LeerNumero, MarcaDeVariosBytes) {
  EXPECT_EQ(LeerNumero("2\u066b5", "\u066b"), 2.5);
  EXPECT_EQ(LeerNumero("\u066b25", "\u066b"), 0.25);
  EXPECT_EQ(LeerNumero("2\u066b5", "."), 2);
  // Its first byte alone is no mark.
  const std::string primerByte = std::string("2") + '\xd9' + '5';
  EXPECT_EQ(LeerNumero(primerByte, "\u066b"), 2);
}

// Texts of the number's own form, with blanks strewn through them and something after, read
// against strtod on the same text without its blanks. The test runs in the C locale, so
// strtod takes the point; a value beyond the double range, its infinity, stands for the
// largest finite double. A text without a comma reads the same under the comma.
TEST(LeerNumero, CoincideConStrtodEnTextosGenerados) {
  std::mt19937 azar(20240611);
  const auto tirar = [&azar](std::uint32_t n) { return azar() % n; };
  const auto cifras = [&tirar](std::uint32_t n) {
    std::string texto;
    for (std::uint32_t i = 0; i < n; ++i)
      texto += static_cast<char>('0' + tirar(10));
    return texto;
  };
  const std::vector<std::string> colas{"", "", "abc", ",5", ".7", "e", "E+", "-", "5"};

  for (int i = 0; i < 20000; ++i) {
    std::string texto;
    if (tirar(3) == 0)
      texto += "+-"[tirar(2)];
    texto += cifras(tirar(25));
    if (tirar(2) == 0)
      texto += '.' + cifras(tirar(25));
    if (tirar(2) == 0) {
      texto += "eE"[tirar(2)];
      if (tirar(2) == 0)
        texto += "+-"[tirar(2)];
      // Often near the ends of the double range, where overflow and subnormals begin.
      texto += tirar(2) == 0 ? "3" + cifras(2) : cifras(tirar(4));
    }
    texto += colas[tirar(static_cast<std::uint32_t>(colas.size()))];

    std::string conBlancos;
    for (const char c : texto) {
      while (tirar(6) == 0)
        conBlancos += " \t\n"[tirar(3)];
      conBlancos += c;
    }

    double esperado = std::strtod(texto.c_str(), nullptr);
    if (std::isinf(esperado))
      esperado = std::copysign(Maximo, esperado);
    ASSERT_EQ(LeerNumero(conBlancos, "."), esperado) << '"' << texto << '"';
    if (texto.find(',') == std::string::npos) {
      ASSERT_EQ(LeerNumero(conBlancos, ","), esperado) << '"' << texto << '"';
    }
  }
}

TEST(LeerNumero, TextosDeUnMillonDeCaracteresSeLeenBienYPronto) {
  constexpr size_t Millon = 1'000'000;
  const std::string tercio = "0." + std::string(Millon, '3');
  // 2^53 + 1 lies halfway between two doubles; a 1 a million digits further on tips it up to
  // 2^53 + 2, where a reading that stopped early would break the tie to the even 2^53.
  const std::string sobreLaMitad = "9007199254740993." + std::string(Millon, '0') + "1";

  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_EQ(LeerNumero(std::string(Millon, '1'), "."), Maximo);
  EXPECT_EQ(LeerNumero(std::string(Millon, ' ') + "-5", "."), -5);
  EXPECT_EQ(LeerNumero(std::string(Millon, '\t') + "1" + std::string(Millon, ' ') + "2", ","), 12);
  EXPECT_EQ(LeerNumero("1" + std::string(Millon, '0') + "e-1000000", "."), 1);
  EXPECT_EQ(LeerNumero("0," + std::string(Millon, '0') + "25e1000001", ","), 2.5);
  EXPECT_EQ(LeerNumero(tercio, ","), 1.0 / 3.0);
  EXPECT_EQ(LeerNumero(sobreLaMitad, "."), 9007199254740994.0);
  const auto duracion = std::chrono::steady_clock::now() - inicio;

  // Work that grows with the square of the length would take minutes here; linear work takes
  // about a second in the sanitizer build, longer on a busy machine.
  EXPECT_LT(duracion, std::chrono::seconds(20));
}

// ---------------------------------------------------------------------------------------------
// Rounding a result to hundredths

class RedondearCentesimasTabla : public ::testing::TestWithParam<std::pair<double, double>> {};

TEST_P(RedondearCentesimasTabla, RedondeaAlCentesimo) {
  const auto [x, esperado] = GetParam();
  EXPECT_EQ(RedondearCentesimas(x), esperado) << "x = " << x;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RedondearCentesimasTabla,
    ::testing::Values(std::pair{0.004, 0.0}, std::pair{-0.006, -0.01},
                      // Halves go up, towards plus infinity, on both sides of zero.
                      std::pair{0.125, 0.13}, std::pair{-0.125, -0.12},
                      // 1.005 is stored a little under the half and stays under it × 100.
                      std::pair{1.005, 1.0},
                      // 2.675 is stored under the half too, but × 100 rounds to 267.5 exactly.
                      std::pair{2.675, 2.68},
                      // As large as the value can be with x × 100 still finite.
                      std::pair{1e306, 1e306}));

TEST(RedondearCentesimas, DesbordaCuandoXPorCienSaleDelRango) {
  for (const double x : {1e307, -1e307, Maximo, -Maximo, Infinito, -Infinito}) {
    try {
      const double redondeado = RedondearCentesimas(x);
      ADD_FAILURE() << "x = " << x << " gave " << redondeado;
    } catch (const FalloAritmetico& fallo) {
      EXPECT_EQ(fallo.Tipo(), TipoFallo::Desbordamiento) << "x = " << x;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Showing a result

struct CasoMuestra {
  double x;
  const char* marca;
  const char* texto;
};

void PrintTo(const CasoMuestra& caso, std::ostream* os) {
  *os << caso.x << " with mark \"" << caso.marca << '"';
}

class MostrarNumeroTabla : public ::testing::TestWithParam<CasoMuestra> {};

TEST_P(MostrarNumeroTabla, MuestraElTextoEsperado) {
  EXPECT_EQ(MostrarNumero(GetParam().x, GetParam().marca), GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, MostrarNumeroTabla,
    ::testing::Values(
        // Plain digits with the point (LasCentesimasSeMuestranTalCual shows them with the comma).
        CasoMuestra{2.04, ".", "2.04"},
        // A mark of more than one byte, as in Arabic-script locales.
        CasoMuestra{2.04, "\u066b", "2\u066b04"}, CasoMuestra{-0.0, ".", "0"},
        // The two ends of plain digits' range.
        CasoMuestra{999999999999999, ".", "999999999999999"}, CasoMuestra{0.0001, ".", "0.0001"},
        // Outside plain digits' range, an exponent with a capital E.
        CasoMuestra{1e15, ".", "1E+15"}, CasoMuestra{-1.5e20, ",", "-1,5E+20"},
        CasoMuestra{0.00005, ".", "5E-05"}, CasoMuestra{MinimoSubnormal, ".", "5E-324"},
        // Digits rounded off to keep within the ten characters a box shows whole.
        CasoMuestra{9.220072346829154e39, ".", "9.2201E+39"},
        CasoMuestra{2.0371836954002935e20, ",", "2,0372E+20"},
        CasoMuestra{-2.0371836954002935e20, ".", "-2.037E+20"},
        CasoMuestra{-1.23456789e-200, ",", "-1,23E-200"}, CasoMuestra{Maximo, ".", "1.798E+308"},
        CasoMuestra{-Maximo, ".", "-1.8E+308"},
        // Rounding up carries into the exponent, which grows a digit.
        CasoMuestra{-9.99999996e99, ".", "-1E+100"}));

// n hundredths written out digit by digit, with no help from floating point.
std::string Centesimas(std::int64_t n) {
  std::string texto = n < 0 ? "-" : "";
  const std::int64_t magnitud = n < 0 ? -n : n;
  texto += std::to_string(magnitud / 100);
  const std::int64_t resto = magnitud % 100;
  if (resto != 0) {
    texto += ',';
    texto += static_cast<char>('0' + resto / 10);
    if (resto % 10 != 0)
      texto += static_cast<char>('0' + resto % 10);
  }
  return texto;
}

// Every rounded result is a whole number of hundredths; up to fourteen digits it shows plainly
// with its one or two decimals and nothing else.
TEST(MostrarNumero, LasCentesimasSeMuestranTalCual) {
  std::vector<std::int64_t> cuentas;
  for (std::int64_t n = -20000; n <= 200000; ++n)
    cuentas.push_back(n);
  std::mt19937_64 azar(7);
  constexpr std::uint64_t Tope = 100'000'000'000'000;  // fourteen digits
  for (int i = 0; i < 20000; ++i) {
    const auto n = static_cast<std::int64_t>(azar() % Tope);
    cuentas.push_back(i % 2 == 0 ? n : -n);
  }
  cuentas.push_back(static_cast<std::int64_t>(Tope - 1));

  for (const std::int64_t n : cuentas) {
    const double valor = static_cast<double>(n) / 100;
    ASSERT_EQ(MostrarNumero(valor, ","), Centesimas(n)) << n << " hundredths";
  }
}

// What the window shows in plain digits, read back under the mark it was shown with, is the
// very same double.
TEST(MostrarNumero, LoMostradoSeLeeIgual) {
  for (const char* marca : {".", ",", "\u066b"}) {
    for (const double x : {0.1 + 0.2, 1.0 / 3.0, 1e-4, 123456.789, 999999999999999.9, -2.5e-7, 1e15,
                           5e-5, MinimoSubnormal}) {
      const std::string texto = MostrarNumero(x, marca);
      EXPECT_EQ(LeerNumero(texto, marca), x) << texto;
    }
  }
}

// In exponent form the text fits a result box, and reads back as x to the digits it shows:
// within half a unit of its last digit.
TEST(MostrarNumero, ConExponenteCabeEnLaCajaYSeLeeAsuPrecision) {
  std::vector<double> valores{9.999999999999999e-5, 6.02214076e23, 9.99999949e299,
                              std::numeric_limits<double>::min(), -1e300};
  std::mt19937_64 azar(11);
  std::uniform_real_distribution<double> mantisa(1, 10);
  std::uniform_int_distribution<int> exponente(-307, 299);
  for (int i = 0; i < 20000; ++i) {
    const double x = mantisa(azar) * std::pow(10.0, exponente(azar));
    if (std::fabs(x) >= 1e15 || std::fabs(x) < 1e-4)
      valores.push_back(i % 2 == 0 ? x : -x);
  }
  for (const double x : valores) {
    const std::string texto = MostrarNumero(x, ".");
    ASSERT_LE(texto.size(), 10u) << x;
    const std::size_t e = texto.find('E');
    ASSERT_NE(e, std::string::npos) << texto;
    const std::size_t punto = texto.find('.');
    const int decimales = punto == std::string::npos ? 0 : static_cast<int>(e - punto - 1);
    const double mediaUnidad = 0.5 * std::pow(10.0, std::stoi(texto.substr(e + 1)) - decimales);
    ASSERT_LE(std::fabs(LeerNumero(texto, ".") - x), mediaUnidad * (1 + 1e-9)) << x << " " << texto;
  }
}

// ---------------------------------------------------------------------------------------------
// Rounding and showing together, on the results of the example section

class ResultadoMostrado
    : public ::testing::TestWithParam<std::tuple<double, const char*, const char*>> {};

TEST_P(ResultadoMostrado, SeRedondeaYSeMuestra) {
  const auto [calculado, conPunto, conComa] = GetParam();
  EXPECT_EQ(MostrarNumero(RedondearCentesimas(calculado), "."), conPunto);
  EXPECT_EQ(MostrarNumero(RedondearCentesimas(calculado), ","), conComa);
}

INSTANTIATE_TEST_SUITE_P(
    Ejemplo, ResultadoMostrado,
    ::testing::Values(std::tuple{2.0371836954002935, "2.04", "2,04"},   // V [m/s]
                      std::tuple{4.9087375000000009, "4.91", "4,91"},   // A [cm²]
                      std::tuple{1.7816693849549181, "1.78", "1,78"},   // hf [m]
                      std::tuple{0.42310144042133557, "0.42", "0,42"},  // hm [m]
                      std::tuple{2.2047708253762535, "2.2", "2,2"}));   // HT [m]

// A result copied from a result box and typed back: whole under the settings it was shown
// with; under the point, a comma ends it.
TEST(ResultadoConComa, SeReleeEnteroBajoLaComaYSoloLaParteEnteraBajoElPunto) {
  const struct {
    double x;
    const char* mostrado;
    double conPunto;
  } casos[] = {{2.04, "2,04", 2}, {-0.42, "-0,42", 0}, {1.5e20, "1,5E+20", 1}};
  for (const auto& [x, mostrado, conPunto] : casos) {
    ASSERT_EQ(MostrarNumero(x, ","), mostrado);
    EXPECT_EQ(LeerNumero(mostrado, ","), x) << mostrado;
    EXPECT_EQ(LeerNumero(mostrado, "."), conPunto) << mostrado;
  }
}

}  // namespace
