#!/usr/bin/env python3
"""Writes core/LnTablas.h, the tables of the project's correctly rounded logarithm (core/LogNatural.cpp).

    python3 tools/generar_tablas_ln.py > core/LnTablas.h

Needs Debian's python3-mpmath, and about 3 seconds. The output depends on nothing but this
script: every figure is computed with 400-bit arithmetic and rounded once, to nearest, so a
rerun gives the same file. The build does not run it; the generated file is committed, and the
test tablas_ln_al_dia reruns it and fails if that file differs by a byte.

Besides the tables, it derives the figures the error analysis in core/LogNatural.cpp cites by
name and prints them at the top of the file: from the tables, exactly in rationals, or from
mpmath's interval arithmetic where a logarithm enters, upper bounds rounded up. It checks what
that analysis assumes of the tables (exact reductions, the bounds on |z|, the order of
magnitudes FastTwoSum needs), sums the fast path's error terms interval by interval, follows
the accurate path's error step by step, and fails (an assertion) if any of it no longer holds.
"""

from fractions import Fraction as F
import sys

import mpmath
from mpmath import iv, mp, mpf

mp.prec = 400
iv.prec = 400

P = 10                      # index bits: 1024 intervals of the reduced mantissa
J0 = 424                    # m0 = 1/2 + 424/2^11 = 0.70703125 ≈ 1/√2, aligned to the index grid
M0 = F(1, 2) + F(J0, 2**(P + 1))
RBITS = 12                  # at most this many significant bits in each reciprocal r
LH_GRID = F(1, 2**42)       # Lh and LN2H lie on this grid, so e·LN2H + Lh is exact
GRADO_RAPIDO = 7            # fast path: Taylor of ln(1+z) up to z^7
GRADO_PRECISO = 13          # accurate path: Taylor up to z^13


def binada(a):
    """A positive Fraction as (m, e) with a = m·2^e and m in [1, 2), exactly."""
    e = 0
    while a >= 2:
        a /= 2
        e += 1
    while a < 1:
        a *= 2
        e -= 1
    return a, e


def rn53(x):
    """The double nearest to the real x (an mpf or Fraction), ties to even, as a Fraction."""
    x = F(x) if not isinstance(x, F) else x
    if x == 0:
        return F(0)
    s = -1 if x < 0 else 1
    a, e = binada(abs(x))
    n = a * 2**52
    q, r = divmod(n.numerator, n.denominator)
    r2 = F(r, n.denominator)
    if r2 > F(1, 2) or (r2 == F(1, 2) and q % 2 == 1):
        q += 1
    return s * F(q) * F(2)**(e - 52)


def mpf_a_fraccion(x):
    x = mpmath.mpf(x)
    m, e = abs(x).man_exp   # man_exp drops the sign
    q = F(int(m)) * F(2)**int(e)
    return -q if x < 0 else q


def ln_exacto(q):
    """ln of a positive Fraction, to 400 bits, as a Fraction."""
    return mpf_a_fraccion(mpmath.log(mpf(q.numerator) / q.denominator))


def hexa(q):
    """A Fraction that is a double, as a C++ hexadecimal literal."""
    return float(q).hex() if q != 0 else "0x0p+0"


def bits_significativos(q):
    """Significant bits of a dyadic Fraction."""
    n, d = q.numerator, q.denominator
    while n % 2 == 0 and n:
        n //= 2
    return abs(n).bit_length()


def en_rejilla(q, rejilla):
    """q rounded to the nearest multiple of rejilla (ties away from zero, never met here)."""
    k = q / rejilla
    n = (abs(k.numerator) * 2 + k.denominator) // (2 * k.denominator)
    return (n if k >= 0 else -n) * rejilla


def ancho128(q):
    """A Fraction rounded to 128 significant bits: (negative, hi, lo, ex) with
    |q| ≈ (hi·2^64 + lo)·2^(ex−127), hi ≥ 2^63; zero as (False, 0, 0, CERO_EX)."""
    if q == 0:
        return (False, 0, 0, None)
    neg = q < 0
    a, ex = binada(abs(q))
    n = a * 2**127
    m, r = divmod(n.numerator, n.denominator)
    r2 = F(r, n.denominator)
    if r2 > F(1, 2) or (r2 == F(1, 2) and m % 2 == 1):
        m += 1
    if m == 2**128:
        m //= 2
        ex += 1
    return (neg, m >> 64, m & (2**64 - 1), ex)


def intervalos():
    """For each index i, the reduced mantissas m it covers: [a, b) and their grid (ulp)."""
    res = []
    for i in range(2**P):
        j = J0 + i
        if j < 2**P:   # m in [m0, 1): binade [1/2, 1)
            a = F(1, 2) + F(j, 2**(P + 1))
            res.append((a, a + F(1, 2**(P + 1)), F(1, 2**53)))
        else:          # m in [1, 2·m0): binade [1, 2)
            a = 1 + F(j - 2**P, 2**P)
            res.append((a, a + F(1, 2**P), F(1, 2**52)))
    return res


def z_extremos(a, b, g, r):
    """The extreme values of z = m·r − 1 over the doubles m of [a, b)."""
    return a * r - 1, (b - g) * r - 1


def elegir_r(a, b, g):
    """The reciprocal of at most RBITS significant bits that keeps z = m·r − 1 exact for every
    double m of [a, b) (|m·r − 1| < 2^53 units of the grid g·ulp(r) of the product), with the
    smallest max |z|."""
    if a <= 1 < b or b == 1:
        return F(1)
    mejor = None
    c = (a + b) / 2
    for f in range(6, 18):
        centro = round(F(2**f) / c)
        for R in range(centro - 3, centro + 4):
            if R <= 0 or bits_significativos(F(R)) > RBITS:
                continue
            r = F(R, 2**f)
            z1, z2 = z_extremos(a, b, g, r)
            zmax = max(abs(z1), abs(z2))
            # m·r − 1 is a multiple of g·2^(−f') where 2^(−f') is the last bit of r.
            ultimo = F(1, r.denominator)
            if zmax >= 2**53 * g * ultimo:
                continue
            if mejor is None or zmax < mejor[0]:
                mejor = (zmax, r)
    assert mejor is not None, (a, b)
    return mejor[1]


U = F(1, 2**53)             # the unit roundoff of doubles: RN(x) = x·(1 + δ), |δ| ≤ u
E_MAX = 1074                # |e| at most: 2^−1074 has e = −1074, the largest double e = 1024
# The accurate path's operations on 128-bit significands, by their comments in LogNatural.cpp:
# a product truncated to 128 bits errs by less than 2^−127 of itself, a sum by at most
# 2^−126·(|a| + |b|).
ERR_PRODUCTO_128 = F(1, 2**127)
ERR_SUMA_128 = F(1, 2**126)
# Lefèvre and Muller's search of every double ("Worst cases for correct rounding of the
# elementary functions in double precision", 2001): at most IGUALES_LM identical bits follow
# the rounding bit of ln x, the most after X_LM.
IGUALES_LM = 64
X_LM = F(0x162a88613629b6, 2**52) * 2**678


def ln_intervalo(q):
    """An interval [lo, hi] of Fractions that holds ln q, for a positive Fraction q: mpmath's
    interval arithmetic at 400 bits, rounded outwards, so every bound built on it is rigorous."""
    y = iv.log(iv.mpf(q.numerator) / q.denominator)
    return mpf_a_fraccion(mp.mpf(y.a)), mpf_a_fraccion(mp.mpf(y.b))


def ln_abs_max(q):
    lo, hi = ln_intervalo(q)
    return max(abs(lo), abs(hi))


def ln_abs_min(q):
    lo, hi = ln_intervalo(q)
    assert lo > 0 or hi < 0
    return min(abs(lo), abs(hi))


class Cota:
    """A value computed in doubles as a function of z, |z| ≤ Z: the interval [lo, hi] that holds
    its exact value, and a bound rel on the relative error of the computed one. Each rounding is
    RN(x) = x·(1 + δ), |δ| ≤ u: the script checks below that no product of the fast path
    underflows."""

    def __init__(self, lo, hi, rel=F(0)):
        self.lo, self.hi, self.rel = lo, hi, rel

    def max_abs(self):
        return max(abs(self.lo), abs(self.hi))

    def min_abs(self):
        assert self.lo > 0 or self.hi < 0, "a sum that may cancel to zero"
        return min(abs(self.lo), abs(self.hi))

    def __mul__(self, otro):
        ps = [x * y for x in (self.lo, self.hi) for y in (otro.lo, otro.hi)]
        return Cota(min(ps), max(ps), (1 + self.rel) * (1 + otro.rel) * (1 + U) - 1)

    def __add__(self, otro):
        # RN(a·(1 + α) + b·(1 + β)) = (a + b)·(1 + (a·α + b·β)/(a + b))·(1 + δ).
        s = Cota(self.lo + otro.lo, self.hi + otro.hi)
        arrastre = (self.max_abs() * self.rel + otro.max_abs() * otro.rel) / s.min_abs()
        s.rel = (1 + arrastre) * (1 + U) - 1
        return s


def exacto(c):
    return Cota(F(c), F(c))


def factores_rapidos(Z, coefs):
    """The relative errors, in units of u, of the fast path's products in doubles for |z| ≤ Z,
    each expression as LnDobleDoble writes it: q, z²·(z·q − 1/2) (e ≠ 0), (z·z²)·q and
    zl·(z + zh)/2 (e = 0); and the largest |q|."""
    c = {k: exacto(coefs[k]) for k in coefs}
    z = Cota(-Z, Z)
    z2 = z * z
    q = (c[3] + z * c[4]) + z2 * ((c[5] + z * c[6]) + z2 * c[7])
    p2 = z2 * (z * q + exacto(F(-1, 2)))
    t = (z * z2) * q
    # zl = z − zh and its half are exact; z + zh and the product are rounded.
    kw = (1 + U) * (1 + U) - 1
    return {"kq": q.rel / U, "k2": p2.rel / U, "k3": t.rel / U, "kw": kw / U, "qmax": q.max_abs()}


def error_rapido(e, zmax, lh, ll, dL, ymin, ln2l, d2, coefs, k, identidad):
    """A bound on the relative error of the fast path (core/LogNatural.cpp, LnDobleDoble) over
    the arguments with exponent e whose reduced z satisfies |z| ≤ zmax and whose |ln x| ≥ ymin:
    each term is the one the comment beside the code names, computed here exactly (Fractions)
    and summed with a margin; k holds the factors of factores_rapidos. For r = 1 and e = 0,
    y = ln(1+z) and the bound is relative to |z|·(1 − |z|/2) ≤ |y|, every term being |z|
    times a function that grows with |z|."""
    n = GRADO_RAPIDO
    z = zmax
    ae = abs(e)
    # Tables and ln 2: |e|·|ln 2 − LN2H − LN2L| + |L − Lh − Ll|.
    a1 = ae * d2 + dL
    # Taylor's remainder past z^n.
    a2 = z**(n + 1) / ((n + 1) * (1 - z))
    # The coefficients' rounding.
    a3 = sum(abs(F((-1)**(k_ + 1), k_) - coefs[k_]) * z**k_ for k_ in range(3, n + 1))
    qmax = sum(abs(coefs[k_]) * z**(k_ - 3) for k_ in range(3, n + 1))
    t = z**3 * qmax
    # e·LN2L: one rounding.
    a6 = U * ae * abs(ln2l)
    hi1 = ae * F(7, 10) + abs(lh)      # |e·LN2H + Lh| < 0.7·|e| + |Lh|
    s_ = (hi1 + z) * (1 + U)
    t1 = U * s_ if hi1 != 0 else 0
    if e != 0:
        # P2 = z²·(z·q − 1/2) in doubles errs by k2·u·|P2|, |P2| ≤ z²·(1/2 + |z·q|).
        p2 = z * z * (F(1, 2) + z * qmax)
        a4 = k["k2"] * U * p2
        # The three sums of lo.
        b = p2 + t1 + abs(ll) + ae * abs(ln2l)
        a7 = 3 * U * b * (1 + F(1, 2**50))
        a5 = 0
    else:
        # T = (z·z²)·q in doubles errs by k3·u·|T|.
        a4 = k["k3"] * U * t
        # zl·(z + zh)/2, |zl| < 2^−25·|z|, |z + zh| ≤ 2·|z|: kw·u of it.
        c = F(1, 2**25) * z * z
        a5 = k["kw"] * U * c
        # The five sums of lo, each ≤ u·(the magnitudes it sums).
        t2 = U * (s_ + z * z) * (1 + U)
        b = t + c + t1 + t2 + abs(ll) + ae * abs(ln2l)
        a7 = 5 * U * b * (1 + F(1, 2**50))
    total = (a1 + a2 + a3 + a4 + a5 + a6 + a7) * (1 + F(1, 2**20))
    if identidad:
        return total / (z * (1 - z / 2))
    return total / ymin


def error_preciso(Z, d128, dln2_128, dL128, lmax, ln2_hi, lnm_max, cond0):
    """The accurate path's relative error (core/LogNatural.cpp, LnPreciso), step by step as its
    comment states it. Returns the figures that comment cites."""
    c = [F((-1)**(k + 1), k) for k in range(1, GRADO_PRECISO + 1)]   # c[k − 1] = ck
    # Horner from c13: p13 = c13 to d128; then p_k = Sumar(Multiplicar(p_{k+1}, z), ck), whose
    # exact counterpart is P_k = ck + z·P_{k+1}. theta is p_k's relative error against P_k, cota
    # the largest |P_k|, rho the largest |z·P_{k+1}|/|ck|.
    theta = d128
    cota = abs(c[-1])
    rho = F(0)
    for k in range(GRADO_PRECISO - 1, 0, -1):
        ck = abs(c[k - 1])
        zp = Z * cota                                  # |z·P_{k+1}| at most
        rho = max(rho, zp / ck)
        alfa = (1 + theta) * (1 + ERR_PRODUCTO_128) - 1
        error = zp * alfa + ck * d128 + ERR_SUMA_128 * (zp * (1 + alfa) + ck * (1 + d128))
        assert zp < ck
        theta = error / (ck - zp)
        cota = ck + zp
    # The last product: P = z·P_1, Taylor's polynomial to z^13.
    theta = (1 + theta) * (1 + ERR_PRODUCTO_128) - 1
    # Against ln(1+z) = P + R, |R| ≤ |z|^14/(14·(1 − |z|)), |ln(1+z)| ≥ |z|·(1 − |z|/2).
    resto = Z**GRADO_PRECISO / (14 * (1 - Z) * (1 - Z / 2))
    theta_p = theta + resto * (1 + theta)
    # E = e·ln 2: e exact, ln 2 to dln2_128, one product.
    d_e = (1 + dln2_128) * (1 + ERR_PRODUCTO_128) - 1
    # (E + L) + P: each sum errs by 2^−126·(the magnitudes it adds, as computed).
    s = ERR_SUMA_128
    k_e = d_e + s * (1 + d_e) + s * (1 + d_e) * (1 + s)
    k_l = dL128 + s * (1 + dL128) + s * (1 + dL128) * (1 + s)
    k_p = theta_p + s * (1 + theta_p)
    k_suma = max(k_e, k_l, k_p)
    # (|E| + |L| + |ln(1+z)|)/|y|: for e ≠ 0 largest at |e| = 1, (a·|e| + b)/(a·|e| − c)
    # falling with |e|; for e = 0 cond0 where r ≠ 1, and 1 where r = 1 (L = 0).
    pmax = -ln_intervalo(1 - Z)[0]                    # |ln(1+z)| ≤ −ln(1 − |z|)
    y1 = ln_intervalo(F(2))[0] - lnm_max              # |y| ≥ y1·|e| for e ≠ 0
    cond1 = (ln2_hi + lmax + pmax) / y1
    eta = k_suma * max(cond1, cond0, F(1))
    return {"rho": rho, "resto": resto, "theta_p": theta_p, "d_e": d_e, "k_suma": k_suma,
            "pmax": pmax, "y1": y1, "cond1": cond1, "eta": eta}


def bits_iguales_tras_redondeo(x):
    """How many identical bits follow the rounding bit (the 54th) of the exact ln x."""
    lo, hi = ln_intervalo(x)
    y, _ = binada(abs(lo))
    # The bits after the leading one, to 300: enough while the run is far shorter, as the
    # interval's width (2^−390 or so) must not reach them.
    assert abs(hi - lo) < F(1, 2**300) * abs(lo)
    n = int(y * 2**300)
    bits = bin(n)[3:]
    tras = bits[52:]                 # bits[0] is the 2nd bit: from the 54th, the rounding bit, on
    resto = tras[1:]
    run = len(resto) - len(resto.lstrip(resto[0]))
    return run


def main():
    out = []
    w = out.append
    ln2 = ln_exacto(F(2))
    ln2h = en_rejilla(ln2, LH_GRID)
    assert bits_significativos(ln2h) <= 42
    ln2l = rn53(ln2 - ln2h)
    ln2_lo, ln2_hi = ln_intervalo(F(2))

    d2 = max(abs(ln2_lo - ln2h - ln2l), abs(ln2_hi - ln2h - ln2l))
    coefs = {k: rn53(F((-1)**(k + 1), k)) for k in range(3, GRADO_RAPIDO + 1)}
    # The fast path's factors hold for every |z| ≤ 2^−10, which the loop below checks of z.
    k = factores_rapidos(F(1, 2**10), coefs)
    eps_rapido = F(0)
    lmax = llmax = dLmax = lhmax = F(0)
    dL128 = F(0)
    filas = []
    zmax_total = F(0)
    zmax_identidad = F(0)
    identidad = []                 # the intervals where r = 1
    rejilla_min = None             # the finest grid z lies on
    cond0 = F(0)
    for i, (a, b, g) in enumerate(intervalos()):
        r = elegir_r(a, b, g)
        assert bits_significativos(r) <= RBITS
        z1, z2 = z_extremos(a, b, g, r)
        zmax = max(abs(z1), abs(z2))
        assert zmax <= F(1, 2**10), i
        rejilla = g / r.denominator
        rejilla_min = rejilla if rejilla_min is None else min(rejilla_min, rejilla)
        L = -ln_exacto(r) if r != 1 else F(0)
        L_lo, L_hi = (-ln_intervalo(r)[1], -ln_intervalo(r)[0]) if r != 1 else (F(0), F(0))
        lh = en_rejilla(L, LH_GRID)
        ll = rn53(L - lh)
        assert rn53(lh) == lh
        if r == 1:
            zmax_identidad = max(zmax_identidad, zmax)
            identidad.append((a, b))
        else:
            zmax_total = max(zmax_total, zmax)
            # FastTwoSum(e·LN2H + Lh, z) with e = 0 needs |Lh| ≥ |z|; FastTwoSum(s, −z²/2)
            # needs |s| ≥ z²/2, with |s| ≥ |Lh| − |z|·(1 + 2^−52).
            assert abs(lh) >= zmax * (1 + F(1, 2**40)), i
            assert abs(lh) - zmax * (1 + F(1, 2**50)) > zmax * zmax, i
            # Condition of the sum L + ln(1+z) = ln m when e = 0: (|L| + |ln(1+z)|)/|ln m| is 1
            # where L and z have one sign and grows with |z| where they differ, so it is
            # largest at an end of the interval.
            for m in (a, b - g):
                cond0 = max(cond0, (max(abs(L_lo), abs(L_hi)) + ln_abs_max(m * r)) / ln_abs_min(m))
        filas.append((i, a, b, r, lh, ll, ancho128(L)))
        # The 128-bit L's rounding, relative.
        if r != 1:
            L128 = ancho128(L)
            q128 = (L128[1] * 2**64 + L128[2]) * F(2)**(L128[3] - 127) * (-1 if L128[0] else 1)
            error = max(abs(q128 - L_lo), abs(q128 - L_hi))
            dL128 = max(dL128, error / min(abs(L_lo), abs(L_hi)))
        # The fast path's relative error with e = 0 on this interval.
        dL = max(abs(L_lo - lh - ll), abs(L_hi - lh - ll))
        if r == 1:
            eps = error_rapido(0, zmax, lh, ll, dL, None, ln2l, d2, coefs, k, True)
        else:
            ymin = min(ln_abs_min(m) for m in (a, b - g))
            eps = error_rapido(0, zmax, lh, ll, dL, ymin, ln2l, d2, coefs, k, False)
        eps_rapido = max(eps_rapido, eps)
        lmax = max(lmax, abs(L_lo), abs(L_hi))
        lhmax = max(lhmax, abs(lh))
        llmax = max(llmax, abs(ll))
        dLmax = max(dLmax, dL)
    zmax_total = max(zmax_total, zmax_identidad)
    # r = 1 exactly on the two intervals around 1.
    assert identidad == [(1 - F(1, 2**11), 1), (F(1), 1 + F(1, 2**10))], identidad
    # No product of the fast path underflows, so each rounding is relative: the smallest
    # nonzero |z| is one step of its grid, and no product has more than five factors below 1.
    assert rejilla_min**5 / 8 > F(1, 2**1022)
    # e·LN2H is exact (at most 53 significant bits), and so is e·LN2H + Lh: both lie on the
    # grid of 2^−42 and their sum stays below 2^10, so it needs 52 bits at most.
    assert bits_significativos(ln2h) + E_MAX.bit_length() <= 53
    hi1max = E_MAX * ln2h + lhmax
    assert hi1max < 2**10
    # FastTwoSum(e·LN2H + Lh, z) with e ≠ 0 needs |e·LN2H + Lh| ≥ |z|.
    assert ln2h - lhmax > zmax_total
    # e ≠ 0: |y| ≥ |e|·ln 2 − max |ln m|, max |ln m| = ln(1/m0); the ratio is monotone in |e|,
    # so its ends (|e| = 1, |e| = E_MAX) bound it.
    lnm_max = ln_abs_max(M0)
    assert lnm_max > ln_abs_max(2 * M0 - F(1, 2**52))
    eps_cero = eps_rapido
    eps_no_cero = F(0)
    for ae in (1, E_MAX):
        ymin = ae * ln2_lo - lnm_max
        eps = error_rapido(ae, zmax_total, lmax, llmax, dLmax, ymin, ln2l, d2, coefs, k, False)
        eps_no_cero = max(eps_no_cero, eps)
    eps_rapido = max(eps_cero, eps_no_cero)
    # The rounding test's factor 1 + c: the smallest power of two c with c'/(1 + c') above
    # 2^54·ε·(1 + 2^−52), c' = (1 + c)(1 − u) − 1 (see LogNatural.cpp).
    c_prueba = F(1, 2**40)
    while True:
        cp = (1 + c_prueba) * (1 - U) - 1
        if cp / (1 + cp) > 2**54 * eps_rapido * (1 + 2 * U):
            break
        c_prueba *= 2

    # The accurate path. Each 128-bit constant is rounded to nearest: its relative error.
    def error128(q_lo, q_hi):
        neg, hi, lo, ex = ancho128(q_lo)
        v = (hi * 2**64 + lo) * F(2)**(ex - 127) * (-1 if neg else 1)
        return max(abs(v - q_lo), abs(v - q_hi)) / min(abs(q_lo), abs(q_hi))
    dln2_128 = error128(ln2_lo, ln2_hi)
    assert ancho128(ln2_lo) == ancho128(ln2_hi) == ancho128(ln2)
    dtaylor128 = max(error128(F((-1)**(j + 1), j), F((-1)**(j + 1), j))
                     for j in range(1, GRADO_PRECISO + 1))
    d128 = max(dln2_128, dtaylor128, dL128)
    preciso = error_preciso(zmax_total, dtaylor128, dln2_128, dL128, lmax, ln2_hi, lnm_max, cond0)
    # Lefèvre and Muller's bound: every midpoint lies farther than 2^−(54 + IGUALES_LM)·2^E
    # from y, and |y| < 2^(E+1): more than 2^−(55 + IGUALES_LM)·|y|.
    lm = F(1, 2**(55 + IGUALES_LM))
    assert preciso["eta"] < lm
    assert bits_iguales_tras_redondeo(X_LM) == IGUALES_LM

    def log2(q):
        return mpmath.log(mpf(q.numerator) / q.denominator, 2)

    def arriba(q, cifras):
        """q rounded up to `cifras` decimals: an upper bound stays one."""
        return "%.*f" % (cifras, mpmath.ceil(mpf(q.numerator) * 10**cifras / q.denominator) / 10**cifras)

    def abajo(q, cifras):
        return "%.*f" % (cifras, mpmath.floor(mpf(q.numerator) * 10**cifras / q.denominator) / 10**cifras)

    def pot_arriba(q, cifras=2):
        """2^x with x rounded up: an upper bound on q."""
        x = mpmath.ceil(log2(q) * 10**cifras) / 10**cifras
        return "2^%.*f" % (cifras, x)

    assert zmax_total < F(1, 2**10)
    # Each figure with its name, the bound it is (≤ or ≥), and what it bounds: LogNatural.cpp
    # cites them by name. Upper bounds are rounded up, lower ones down.
    cifras = [
        ("Reduction", None, None, None),
        ("zmax", "<", "2^-10", "max |z| over every interval, those where r = 1 included"),
        ("lnm", "≤", arriba(lnm_max, 5), "max |ln m| over [m0, 2·m0), at m0"),
        ("y1", "≥", abajo(preciso["y1"], 5), "ln 2 − lnm: |y| ≥ y1·|e| where e ≠ 0"),
        ("lmax", "≤", arriba(lmax, 5), "max |L| over the table"),
        ("hi1max", "<", arriba(hi1max, 2), "max |e·LN2H + Lh|, |e| ≤ %d: below 2^10" % E_MAX),
        ("Tables", None, None, None),
        ("dln2", "≤", pot_arriba(d2), "|ln 2 − LN2H − LN2L|"),
        ("dl", "≤", pot_arriba(dLmax), "max |L − Lh − Ll|"),
        ("d128", "≤", pot_arriba(d128), "max relative error of ln 2, ck and L to 128 bits"),
        ("Fast path (u = 2^-53)", None, None, None),
        ("kq", "≤", arriba(k["kq"], 4), "q in doubles errs by kq·u·|q|"),
        ("k2", "≤", arriba(k["k2"], 4), "e ≠ 0: z²·(z·q − 1/2) in doubles errs by k2·u of it"),
        ("k3", "≤", arriba(k["k3"], 4), "e = 0: (z·z²)·q in doubles errs by k3·u of it"),
        ("qmax", "≤", arriba(k["qmax"], 5), "max |q|"),
        ("eps0", "≤", pot_arriba(eps_cero), "the fast path's relative error where e = 0, worst interval"),
        ("eps1", "≤", pot_arriba(eps_no_cero), "the fast path's relative error where e ≠ 0 (|e| = 1 worst)"),
        ("c", "=", "2^%d" % round(log2(c_prueba)), "the rounding test's kPrueba = 1 + c"),
        ("Accurate path", None, None, None),
        ("resto", "≤", pot_arriba(preciso["resto"]),
         "Taylor's remainder past z^13, relative to |ln(1+z)|"),
        ("rho", "<", pot_arriba(preciso["rho"]), "max |p·z|/|ck| in Horner's scheme"),
        ("theta", "≤", pot_arriba(preciso["theta_p"]), "P's relative error against ln(1+z)"),
        ("de", "≤", pot_arriba(preciso["d_e"]), "E = e·ln 2's relative error"),
        ("ks", "≤", pot_arriba(preciso["k_suma"]), "the error of (E + L) + P over |E| + |L| + |P|"),
        ("pmax", "≤", arriba(preciso["pmax"], 5), "max |ln(1+z)|"),
        ("cond1", "≤", arriba(preciso["cond1"], 4),
         "(ln 2 + lmax + pmax)/y1: (|E| + |L| + |P|)/|y|, e ≠ 0"),
        ("cond0", "≤", arriba(cond0, 4), "max (|L| + |ln(1+z)|)/|ln m| where e = 0, r ≠ 1"),
        ("eta", "≤", pot_arriba(preciso["eta"]), "ks·max(cond1, cond0): the accurate path's relative error"),
        ("lm", "=", "2^-%d" % (55 + IGUALES_LM),
         "what it must stay below (Lefèvre and Muller, %d bits)" % IGUALES_LM),
    ]

    w("// Generated by tools/generar_tablas_ln.py: do not edit; rerun it instead.")
    w("//")
    w("// The tables of LogNatural (core/LogNatural.cpp). For the reduced mantissa m in")
    w("// [m0, 2·m0), m0 = 0.70703125, index i (the top %d bits of m's fraction, counted from m0)" % P)
    w("// gives r ≈ 1/m, of at most %d significant bits, chosen so that z = m·r − 1 is a double" % RBITS)
    w("// for every double m of the interval, and L = −ln r: in double-double (Lh on the grid of")
    w("// 2^−42, so that e·LN2H + Lh is exact, and Ll = RN(L − Lh)), and to 128 bits.")
    w("//")
    w("// The figures the error analysis in LogNatural.cpp cites by name, each derived here from the")
    w("// tables (exactly, in rationals, or from mpmath's interval arithmetic), upper bounds rounded")
    w("// up and lower ones down. u = 2^-53; y = ln x; x = 2^e·m, z = m·r − 1, L = −ln r.")
    for nombre, rel, valor, que in cifras:
        if rel is None:
            w("//   %s" % nombre)
        else:
            w("//     %-6s %s %-10s %s" % (nombre, rel, valor, que))
    w("// Checked too: z = m·r − 1 is a double on every interval, and r = 1 on exactly two,")
    w("// m in [1 − 2^-11, 1 + 2^-10); |Lh| ≥ |z| and |Lh| − |z| > z² wherever r ≠ 1; no product")
    w("// of the fast path underflows; e·LN2H + Lh is exact; eta < lm.")
    w("// One row per interval, as written here.")
    w("// clang-format off")
    w("#pragma once")
    w("")
    w("#include <cstdint>")
    w("")
    w("namespace tramo::ln_tablas {")
    w("")
    w("// The first index bits of m0 and the reduced mantissa's bounds.")
    w("inline constexpr std::uint64_t kBitsM0 = 0x%016XULL;  // 0.70703125" % (0x3FE0000000000000 | (J0 << (52 - P - 1 + 1))))
    w("inline constexpr int kBitsIndice = %d;" % P)
    w("inline constexpr int kBitsR = %d;  // significant bits of r, at most" % RBITS)
    w("")
    w("// The fast path's rounding test: rh + rl·kPrueba must round to rh.")
    w("inline constexpr double kPrueba = %s;  // 1 + 2^%d" % (hexa(1 + c_prueba), round(float(log2(c_prueba)))))
    w("")
    w("// ln 2 = LN2H + LN2L + O(2^%.1f): LN2H has %d significant bits, so e·LN2H is exact for |e| < 2^11."
      % (float(log2(abs(ln2 - ln2h - ln2l))), bits_significativos(ln2h)))
    w("inline constexpr double kLn2Alto = %s;" % hexa(ln2h))
    w("inline constexpr double kLn2Bajo = %s;" % hexa(ln2l))
    w("")
    w("// Fast path: ln(1+z) = z − z²/2 + z³·(c3 + c4·z + … + c%d·z^%d), ck = (−1)^(k+1)/k rounded to double."
      % (GRADO_RAPIDO, GRADO_RAPIDO - 3))
    w("inline constexpr double kTaylor[%d] = {" % (GRADO_RAPIDO - 2))
    for k in range(3, GRADO_RAPIDO + 1):
        c = rn53(F((-1)**(k + 1), k))
        w("    %s,  // %s1/%d" % (hexa(c), "" if k % 2 else "−", k))
    w("};")
    w("")
    w("// One entry per index: r, then L = −ln r as Lh + Ll.")
    w("struct Reciproco {")
    w("  double r;")
    w("  double Lh;")
    w("  double Ll;")
    w("};")
    w("")
    w("inline constexpr Reciproco kReciprocos[%d] = {" % 2**P)
    for (i, a, b, r, lh, ll, _) in filas:
        w("    {%s, %s, %s},  // %d: m in [%.10f, %.10f)" % (hexa(r), hexa(lh), hexa(ll), i, float(a), float(b)))
    w("};")
    w("")
    w("// A number of the accurate path: (−1)^negativo · (alto·2^64 + bajo) · 2^(ex − 127), its")
    w("// 128-bit mantissa normalised (alto ≥ 2^63), or zero (alto = bajo = 0).")
    w("struct Constante128 {")
    w("  bool negativo;")
    w("  std::uint64_t alto;")
    w("  std::uint64_t bajo;")
    w("  int ex;")
    w("};")
    w("")

    def c128(q):
        neg, hi, lo, ex = ancho128(q)
        if ex is None:
            return "{false, 0, 0, 0}"
        return "{%s, 0x%016XULL, 0x%016XULL, %d}" % ("true" if neg else "false", hi, lo, ex)

    w("// ln 2 to 128 bits, rounded to nearest: relative error ≤ 2^−128.")
    w("inline constexpr Constante128 kLn2_128 = %s;" % c128(ln2))
    w("")
    w("// Accurate path: ln(1+z) = Σ ck·z^k, k = 1…%d, ck = (−1)^(k+1)/k to 128 bits." % GRADO_PRECISO)
    w("inline constexpr Constante128 kTaylor128[%d] = {" % GRADO_PRECISO)
    for k in range(1, GRADO_PRECISO + 1):
        w("    %s,  // %s1/%d" % (c128(F((-1)**(k + 1), k)), "" if k % 2 else "−", k))
    w("};")
    w("")
    w("// L = −ln r of each index, to 128 bits, rounded to nearest: relative error ≤ 2^−128.")
    w("inline constexpr Constante128 kL128[%d] = {" % 2**P)
    for (i, a, b, r, lh, ll, L128) in filas:
        neg, hi, lo, ex = L128
        if ex is None:
            w("    {false, 0, 0, 0},  // %d" % i)
        else:
            w("    {%s, 0x%016XULL, 0x%016XULL, %d},  // %d" % ("true" if neg else "false", hi, lo, ex, i))
    w("};")
    w("")
    w("}  // namespace tramo::ln_tablas")
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
