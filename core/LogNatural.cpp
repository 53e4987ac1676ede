#include "core/LogNatural.h"

#include <bit>
#include <cstdint>
#include <iterator>
#include <limits>

#include "core/BitCast.h"
#include "core/LnTablas.h"

// The design is Ziv's, as the correctly rounded libraries have it (CRlibm, Daramy-Doan, Lauter
// and Muller; the CORE-MATH papers): a fast path in double-double whose relative error has a
// proven bound, a test that the bound cannot move the rounding, and for the rare arguments that
// fail it an accurate path in 128-bit arithmetic whose bound is below the distance that
// Lefèvre and Muller's search of every double shows between ln x and the nearest rounding
// boundary. The reduction is Tang's: x = 2^e·m, and a table of reciprocals r ≈ 1/m with −ln r.
//
// Its results do not even depend on whether a compiler fuses a·b + c into one FMA: every step
// said to be exact stays exact, and every bound below holds for one rounding as for two (built
// with -ffp-contract=fast -march=native, or for ARM64, it gives the same bits).
//
// Notation: u = 2^−53, RN is rounding to nearest; y = ln x, exact.
//
// Reduction (exact). m ∈ [m0, 2·m0), m0 = 0.70703125 ≈ 1/√2, so that |ln m| ≤ 0.3467 and for
// e ≠ 0 the terms never cancel much: |y| ≥ |e|·ln 2 − 0.3467 ≥ 0.3464·|e|. The index i is
// the top 10 bits of m's fraction counted from m0; the script that made the tables checked, for
// every double m of each interval, that z = m·r − 1 is a double, |z| < 2^−10, and r = 1 on the
// two intervals around 1 (m ∈ [1 − 2^−11, 1 + 2^−10)). Then, exactly,
//   y = e·ln 2 + L + ln(1+z),   L = −ln r.

#if defined(_MSC_VER)
#define NUNCA_EN_LINEA __declspec(noinline)
#else
#define NUNCA_EN_LINEA __attribute__((noinline))
#endif

namespace tramo {

namespace {

namespace tab = ln_tablas;

using Numero128 = tab::Constante128;

// ---------------------------------------------------------------------------------------------
// Error-free transformations on doubles (no FMA anywhere).

struct DobleDoble {
  double alto;
  double bajo;
};

// FastTwoSum (Dekker): if |a| ≥ |b| or a = 0, alto + bajo = a + b exactly, alto = RN(a + b).
DobleDoble SumaRapida(double a, double b) noexcept {
  const double s = a + b;
  return {s, b - (s - a)};
}

// x with the `n` low bits of its significand cleared: at most 53 − n significant bits, exact.
double SinBitsBajos(double x, int n) noexcept {
  return bit_cast<double>(bit_cast<std::uint64_t>(x) & (~std::uint64_t{0} << n));
}

// ---------------------------------------------------------------------------------------------
// Accurate path: numbers of 128-bit significand, (−1)^s · M · 2^(ex − 127), M ∈ [2^127, 2^128).
// Every operation is on integers, so its result is the same on every machine. Each truncates;
// the bound of each is stated where it is.

struct U128 {
  std::uint64_t alto;
  std::uint64_t bajo;
};

// The exact product of two 64-bit integers.
U128 Producto64(std::uint64_t a, std::uint64_t b) noexcept {
#if defined(__SIZEOF_INT128__)
  __extension__ using Entero128 = unsigned __int128;
  const Entero128 p = static_cast<Entero128>(a) * b;
  return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
  const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32, b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t medio = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (medio >> 32), (medio << 32) | (p00 & 0xFFFFFFFFu)};
#endif
}

// a + b + acarreo modulo 2^64; acarreo becomes the carry out (acarreo ≤ 2 in, ≤ 2 out).
std::uint64_t SumarConAcarreo(std::uint64_t a, std::uint64_t b, std::uint64_t& acarreo) noexcept {
  const std::uint64_t s = a + b;
  const std::uint64_t t = s + acarreo;
  acarreo = (s < a ? 1u : 0u) + (t < s ? 1u : 0u);
  return t;
}

constexpr Numero128 kCero{false, 0, 0, 0};

bool EsCero(const Numero128& a) noexcept {
  return a.alto == 0;
}

// A double, exactly (53 significant bits fit in 128). Only normal doubles and zero reach it.
Numero128 DeDoble(double x) noexcept {
  if (x == 0)
    return kCero;
  const std::uint64_t bits = bit_cast<std::uint64_t>(x);
  const std::uint64_t significando =
      (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int exponente = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
  return {(bits >> 63) != 0, significando << 11, 0, exponente};
}

// The product truncated to 128 bits: the full 256-bit product of the significands, its top 128
// bits kept. Error < one unit of the result's last place: relative error < 2^−127.
Numero128 Multiplicar(const Numero128& a, const Numero128& b) noexcept {
  if (EsCero(a) || EsCero(b))
    return kCero;
  const U128 ll = Producto64(a.bajo, b.bajo);
  const U128 lh = Producto64(a.bajo, b.alto);
  const U128 hl = Producto64(a.alto, b.bajo);
  const U128 hh = Producto64(a.alto, b.alto);
  // Words w3:w2:w1:w0 of the 256-bit product; w0 = ll.bajo only carries into w1.
  std::uint64_t c1 = 0, c1b = 0, c2b = 0;
  std::uint64_t w1 = SumarConAcarreo(ll.alto, lh.bajo, c1);
  w1 = SumarConAcarreo(w1, hl.bajo, c1b);
  std::uint64_t c2 = c1 + c1b;  // into w2
  std::uint64_t w2 = SumarConAcarreo(lh.alto, hl.alto, c2);
  w2 = SumarConAcarreo(w2, hh.bajo, c2b);
  const std::uint64_t w3 = hh.alto + c2 + c2b;  // the product is < 2^256: no carry out
  const bool negativo = a.negativo != b.negativo;
  // The product of two significands in [2^127, 2^128) lies in [2^254, 2^256).
  if ((w3 >> 63) != 0)
    return {negativo, w3, w2, a.ex + b.ex + 1};
  return {negativo, (w3 << 1) | (w2 >> 63), (w2 << 1) | (w1 >> 63), a.ex + b.ex};
}

bool MenorEnMagnitud(const Numero128& a, const Numero128& b) noexcept {
  if (a.ex != b.ex)
    return a.ex < b.ex;
  if (a.alto != b.alto)
    return a.alto < b.alto;
  return a.bajo < b.bajo;
}

// The sum truncated to 128 bits. With |a| ≥ |b|: b's significand is shifted to a's exponent,
// dropping less than one unit of a's last place (≤ 2^−127·|a|); the sum or difference of the
// aligned significands is exact, and a carry out costs one more bit, less than one unit of the
// result's last place (≤ 2^−127·|result| ≤ 2^−126·|a|). Error ≤ 2^−126·(|a| + |b|).
Numero128 Sumar(Numero128 a, Numero128 b) noexcept {
  if (EsCero(b))
    return a;
  if (EsCero(a))
    return b;
  if (MenorEnMagnitud(a, b)) {
    const Numero128 t = a;
    a = b;
    b = t;
  }
  const int d = a.ex - b.ex;
  std::uint64_t balto = b.alto, bbajo = b.bajo;
  if (d >= 128) {
    balto = 0;
    bbajo = 0;
  } else if (d >= 64) {
    bbajo = balto >> (d - 64);
    balto = 0;
  } else if (d > 0) {
    bbajo = (bbajo >> d) | (balto << (64 - d));
    balto >>= d;
  }
  if (a.negativo == b.negativo) {
    std::uint64_t acarreo = 0;
    const std::uint64_t bajo = SumarConAcarreo(a.bajo, bbajo, acarreo);
    const std::uint64_t alto = SumarConAcarreo(a.alto, balto, acarreo);
    if (acarreo != 0)
      return {a.negativo, (std::uint64_t{1} << 63) | (alto >> 1), (alto << 63) | (bajo >> 1),
              a.ex + 1};
    return {a.negativo, alto, bajo, a.ex};
  }
  const std::uint64_t prestamo = a.bajo < bbajo ? 1u : 0u;
  std::uint64_t bajo = a.bajo - bbajo;
  std::uint64_t alto = a.alto - balto - prestamo;
  if (alto == 0 && bajo == 0)
    return kCero;
  int ex = a.ex;
  if (alto == 0) {
    alto = bajo;
    bajo = 0;
    ex -= 64;
  }
  const int n = std::countl_zero(alto);
  if (n > 0) {
    alto = (alto << n) | (bajo >> (64 - n));
    bajo <<= n;
    ex -= n;
  }
  return {a.negativo, alto, bajo, ex};
}

// The double nearest to a (ties to even). Only called on zero or values in the normal range.
double RedondearADoble(const Numero128& a) noexcept {
  if (EsCero(a))
    return 0;
  std::uint64_t q = a.alto >> 11;  // the 53 leading bits
  const bool redondeo = ((a.alto >> 10) & 1) != 0;
  const bool resto = (a.alto & 0x3FF) != 0 || a.bajo != 0;
  int ex = a.ex;
  if (redondeo && (resto || (q & 1) != 0))
    ++q;
  if (q == (std::uint64_t{1} << 53)) {
    q >>= 1;
    ++ex;
  }
  const std::uint64_t bits = (static_cast<std::uint64_t>(a.negativo) << 63) |
                             (static_cast<std::uint64_t>(ex + 1023) << 52) |
                             (q & ((std::uint64_t{1} << 52) - 1));
  return bit_cast<double>(bits);
}

// y to 2^−122.6 relative, then rounded. Never inlined: the fast path stays small, with no
// registers to save.
//
// ln(1+z) = Σ_{k=1..13} ck·z^k + R, |R| ≤ |z|^14/(14·(1−|z|)) ≤ 2^−133·|ln(1+z)| for |z| < 2^−10.
// Horner from c13: each step p·z + ck has |p·z| < 2^−9·|ck|, so no cancellation; its product
// errs by 2^−127, its sum by 2^−126·(1 + 2^−9), ck by 2^−128 (all relative), and each earlier
// step's error is damped by |p·z/ck| < 2^−9: P = ln(1+z)·(1 + θ), |θ| ≤ 2^−124.8.
// E = e·ln 2: e is exact, ln 2 to 2^−128, one product: 2^−126.4 relative.
// L to 2^−128 relative. The two sums (E + L) + P err by 2^−126·(|E| + |L|) and
// 2^−126·(|E + L| + |P|). Altogether, the error is at most 2^−124.2·(|E| + |L| + |P|), and
// (|E| + |L| + |P|)/|y| ≤ 3.03: for e ≠ 0, ≤ (0.6932 + 0.3477 + 0.0010)/0.3464 with |e| = 1
// the worst; for e = 0 the script bounds (|L| + |ln(1+z)|)/|ln m| by 3.00. So ŷ = y·(1 + η),
// |η| ≤ 2^−122.6.
//
// Lefèvre and Muller ("Worst cases for correct rounding of the elementary functions in double
// precision", 2001) computed, for every double x, how close ln x comes to a double or to a
// midpoint between two: at most 64 identical bits follow its rounding bit (the 54th), the most
// after x = 1.0110001010101000100001100001001101100010100110110110·2^678, whose logarithm has
// 64 zeros there. So every midpoint lies farther than 2^−118·2^E > 2^−119·|y| from y
// (2^E ≤ |y| < 2^(E+1)), ŷ is on the same side of each, and RN(ŷ) = RN(y).
NUNCA_EN_LINEA double LnPreciso(int e, int i, double z) noexcept {
  const Numero128 zz = DeDoble(z);
  constexpr int kGrado = static_cast<int>(std::size(tab::kTaylor128));
  Numero128 p = tab::kTaylor128[kGrado - 1];
  for (int k = kGrado - 2; k >= 0; --k)
    p = Sumar(Multiplicar(p, zz), tab::kTaylor128[k]);
  p = Multiplicar(p, zz);
  const Numero128 E = Multiplicar(DeDoble(static_cast<double>(e)), tab::kLn2_128);
  const Numero128 s = Sumar(Sumar(E, tab::kL128[i]), p);
  return RedondearADoble(s);
}

// ---------------------------------------------------------------------------------------------
// Fast path, in double-double. Where e ≠ 0, |y| ≥ 0.3464 and z²/2 (below 2^−21) may be rounded;
// where e = 0, |y| may be as small as |z| ≈ 2^−53 and z² is split so that its leading part is
// exact:
//
//   hi1 = e·LN2H + Lh                  exact: both on the grid of 2^−42, |sum| < 2^10
//   s + t1 = hi1 + z                   FastTwoSum, exact: |hi1| ≥ |z| or hi1 = 0 (script)
//   q = c3 + c4·z + … + c7·z^4         in doubles (Estrin's scheme)
//   e ≠ 0:
//     lo = z²·(z·q − 1/2) + (t1 + (Ll + e·LN2L))
//     rh + rl = s + lo                 FastTwoSum, exact
//   e = 0:
//     z = zh + zl, zh with 26 bits     so zh² is exact, and z² = zh² + zl·(z + zh)
//     v = zh²/2                        exact
//     u + t2 = s − v                   FastTwoSum, exact: |s| ≥ v (script: |Lh| − |z| > z²)
//     lo = ((z·z²)·q − zl·(z + zh)/2) + ((t2 + t1) + (Ll + e·LN2L))
//     rh + rl = u + lo                 FastTwoSum, exact
// So rh + rl = e·(LN2H + LN2L) + Lh + Ll + [z − z²/2 + z³·q(z)] + the rounding errors, and
// |y − (rh + rl)| is at most the sum of:
//   |e|·|ln 2 − LN2H − LN2L| + |L − Lh − Ll|, from the tables (each below 2^−96);
//   Taylor's remainder past z^7, ≤ |z|^8/(8·(1−|z|));
//   the coefficients' rounding, Σ |ck − RN(ck)|·|z|^k;
//   q in doubles errs by 2.01·u·|q| (its leading c3 = 1/3, every other term below |z|/4 of it);
//   e ≠ 0: z²·(z·q − 1/2) in doubles, ≤ 3.1·u·z²·(1/2 + 2·|z·q|);
//   e = 0: (z·z²)·q in doubles, ≤ 5.1·u·|z³·q|; zl·(z + zh)/2, |zl| < 2^−25·|z|, two roundings;
//   e·LN2L, one rounding;
//   the sums of lo (three or five), each ≤ u·(the magnitudes it sums), with |t1| ≤ u·|s|,
//     |t2| ≤ u·|u|.
// The script sums these exactly for each interval of the table with e = 0, relative to the
// least |ln m| on it (to |z|·(1 − |z|/2) ≤ |y| where r = 1): 2^−70.8; and for e ≠ 0, with
// |y| ≥ |e|·ln 2 − 0.3467: 2^−69.8. So |y − (rh + rl)| ≤ ε·|y|, ε = 2^−69.8.
//
// Rounding test. rh = RN(rh + rl), |rl| ≤ ulp(rh)/2; let h be the distance from rh to the
// rounding boundary on rl's side (ulp(rh)/2, or ulp(rh)/4 below a power of two): h ≥ 2^−54·|rh|.
// If RN(rh + RN(rl·(1 + c))) = rh, then |rl|·(1 + c)·(1 − u) ≤ h, so h − |rl| ≥ h·c'/(1 + c')
// with c' = (1 + c)(1 − u) − 1, and the error ε·|y| ≤ ε·(1 + 2^−52)·|rh| < h·c'/(1 + c')
// whenever c'/(1 + c') > 2^54·ε·(1 + 2^−52): the script takes the least power of two c that
// satisfies it, 2^−15 (kPrueba = 1 + c). y then lies strictly inside rh's rounding interval (it
// is never on a boundary: ln x is transcendental for x ≠ 1), and RN(y) = rh. About one argument
// in 100,000 fails the test and takes the accurate path.
double LnRapido(int e, int i, double z) noexcept {
  const tab::Reciproco& t = tab::kReciprocos[i];
  const double ed = static_cast<double>(e);

  const double hi1 = ed * tab::kLn2Alto + t.Lh;
  const DobleDoble s = SumaRapida(hi1, z);

  static_assert(std::size(tab::kTaylor) == 5, "q has the coefficients c3 to c7");
  const double* c = tab::kTaylor;
  const double z2 = z * z;
  const double q = (c[0] + z * c[1]) + z2 * ((c[2] + z * c[3]) + z2 * c[4]);
  const double colas = t.Ll + ed * tab::kLn2Bajo;

  DobleDoble r;
  if (e != 0) {
    const double lo = z2 * (z * q - 0.5) + (s.bajo + colas);
    r = SumaRapida(s.alto, lo);
  } else {
    const double zh = SinBitsBajos(z, 27);
    const double zl = z - zh;
    const double v = 0.5 * (zh * zh);
    const DobleDoble uu = SumaRapida(s.alto, -v);
    const double lo = ((z * z2) * q - 0.5 * (zl * (z + zh))) + ((uu.bajo + s.bajo) + colas);
    r = SumaRapida(uu.alto, lo);
  }
  if (r.alto == r.alto + r.bajo * tab::kPrueba)
    return r.alto;
  return LnPreciso(e, i, z);
}

}  // namespace

double LogNatural(double x) noexcept {
  std::uint64_t bits = bit_cast<std::uint64_t>(x);
  int ajuste = 0;
  // Outside the positive normal doubles: zero, subnormals, negatives, infinities and NaN.
  constexpr std::uint64_t kMinNormal = 0x0010000000000000;
  constexpr std::uint64_t kInfinito = 0x7FF0000000000000;
  if (bits - kMinNormal >= kInfinito - kMinNormal) [[unlikely]] {
    if (x == 0)
      return -std::numeric_limits<double>::infinity();
    if (x != x || (bits >> 63) != 0)
      return std::numeric_limits<double>::quiet_NaN();
    if (bits == kInfinito)
      return x;
    // A subnormal: scaled by 2^52, exactly, into the normal range.
    bits = bit_cast<std::uint64_t>(x * 0x1p52);
    ajuste = -52;
  }
  // x = 2^e·m, m ∈ [m0, 2·m0): t counts from m0's bits, so its top bits are e and its next 10
  // the index.
  const std::uint64_t t = bits - tab::kBitsM0;
  const int e = static_cast<int>(static_cast<std::int64_t>(t) >> 52);
  const int i = static_cast<int>((t >> (52 - tab::kBitsIndice)) & ((1u << tab::kBitsIndice) - 1));
  const double m = bit_cast<double>(bits - (static_cast<std::uint64_t>(e) << 52));

  // z = m·r − 1, exactly: r has at most 12 significant bits, mh at most 41, so mh·r and ml·r
  // are exact; mh·r − 1 is exact (Sterbenz: mh·r ∈ [1/2, 2]); and their sum m·r − 1 is a double
  // (script), so its rounding is exact too.
  const double r = tab::kReciprocos[i].r;
  const double mh = SinBitsBajos(m, tab::kBitsR);
  const double ml = m - mh;
  const double z = (mh * r - 1) + ml * r;

  return LnRapido(e + ajuste, i, z);
}

}  // namespace tramo
