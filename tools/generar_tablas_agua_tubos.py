#!/usr/bin/env python3
"""Writes tablas/TablasCalculadas.h: water's kinematic viscosity by temperature, and the walls of
the commercial pressure pipes, for tablas/ViscosidadAgua.cpp and tablas/TubosComerciales.cpp.

    python3 tools/generar_tablas_agua_tubos.py > tablas/TablasCalculadas.h
    python3 tools/generar_tablas_agua_tubos.py --comprobar   # the check values only
    python3 tools/generar_tablas_agua_tubos.py --comparar tablas/TablasCalculadas.h

The last one, the test tablas_calculadas, runs the checks and compares the committed header with
what the script writes; it exits 77 (skipped) where mpmath is missing.

Needs Debian's python3-mpmath. Every figure is computed with 50 significant digits and rounded
once, so a rerun gives the same file. The build does not run it; the generated file is
committed.

Before writing anything, it checks its formulations against the check values their documents
print, and the pipe walls against rows the standards' tables print; any difference stops it.

Viscosity: ν = μ/ρ at 101 325 Pa,
  μ from the IAPWS Release on the IAPWS Formulation 2008 for the Viscosity of Ordinary Water
    Substance (IAPWS R12-08), industrial use: the critical enhancement μ2 = 1;
  ρ from the Revised Release on the IAPWS Industrial Formulation 1997 for the Thermodynamic
    Properties of Water and Steam (IAPWS R7-97(2012)), region 1, v = (RT/p)·π·γ_π.

Pipe walls: the series rule of ISO 4065 for thermoplastic pipes, e = dn/(2S+1), with S the
exact Renard number of its name (S 12.5 is 10^1.1, S 8 is 10^0.9). Taking the quotient to
hundredths of mm and then up to tenths is what reproduces the walls the tables print:
110/(2·10^1.1 + 1) = 4.2019… is printed 4.2 mm, 110/(2·10^0.9 + 1) = 6.514… is printed 6.6,
and 63/(2·10^0.5 + 1) = 8.6012… is printed 8.6, not 8.7; the nominal S (110/26 = 4.23…) or a
plain rounding up would miss some of them.
  PVC-U, EN ISO 1452-2:2009: MRS 25 MPa; overall service coefficient C = 2.5 up to dn 90 and
    2.0 from dn 110, so σs = 10 or 12.5 MPa, and the class of a series is PN = 10·σs/S bar.
  PE 100, EN 12201-2:2011+A1:2013 (ISO 4427-2:2019 alike): MRS 10 MPa, C = 1.25, σs = 8 MPa,
    PN = 80/S bar; no wall below 2.0 mm. From dn 40 only: below it the printed tables depart
    from the rule in places (dn 20 SDR 7.4 is printed 3.0 mm where the rule gives 2.8), and
    those rows would have to be copied from the standard rather than computed.
"""

import io
import sys

try:
    from mpmath import mp, mpf, exp, sqrt, floor, ceil, nint, power
except ImportError:
    print('python3-mpmath is not installed (Debian: python3-mpmath)', file=sys.stderr)
    sys.exit(77)

mp.dps = 50

# --- IAPWS-IF97 region 1 ------------------------------------------------------------------------

R_IF97 = mpf('0.461526')  # kJ/(kg·K)
P_ESTRELLA_1 = mpf('16.53')  # MPa
T_ESTRELLA_1 = mpf('1386')  # K

# (I, J, n) of Table 2.
REGION_1 = [
    (0, -2, '0.14632971213167'), (0, -1, '-0.84548187169114'), (0, 0, '-0.37563603672040e1'),
    (0, 1, '0.33855169168385e1'), (0, 2, '-0.95791963387872'), (0, 3, '0.15772038513228'),
    (0, 4, '-0.16616417199501e-1'), (0, 5, '0.81214629983568e-3'), (1, -9, '0.28319080123804e-3'),
    (1, -7, '-0.60706301565874e-3'), (1, -1, '-0.18990068218419e-1'),
    (1, 0, '-0.32529748770505e-1'), (1, 1, '-0.21841717175414e-1'),
    (1, 3, '-0.52838357969930e-4'), (2, -3, '-0.47184321073267e-3'),
    (2, 0, '-0.30001780793026e-3'), (2, 1, '0.47661393906987e-4'),
    (2, 3, '-0.44141845330846e-5'), (2, 17, '-0.72694996297594e-15'),
    (3, -4, '-0.31679644845054e-4'), (3, 0, '-0.28270797985312e-5'),
    (3, 6, '-0.85205128120103e-9'), (4, -5, '-0.22425281908000e-5'),
    (4, -2, '-0.65171222895601e-6'), (4, 10, '-0.14341729937924e-12'),
    (5, -8, '-0.40516996860117e-6'), (8, -11, '-0.12734301741641e-8'),
    (8, -6, '-0.17424871230634e-9'), (21, -29, '-0.68762131295531e-18'),
    (23, -31, '0.14478307828521e-19'), (29, -38, '0.26335781662795e-22'),
    (30, -39, '-0.11947622640071e-22'), (31, -40, '0.18228094581404e-23'),
    (32, -41, '-0.93537087292458e-25'),
]


def volumen_especifico(T, p_MPa):
    """v [m³/kg] of region 1 at T [K] and p [MPa]."""
    pi = mpf(p_MPa) / P_ESTRELLA_1
    tau = T_ESTRELLA_1 / mpf(T)
    gamma_pi = sum(-mpf(n) * I * (mpf('7.1') - pi)**(I - 1) * (tau - mpf('1.222'))**J
                   for I, J, n in REGION_1)
    # R in kJ/(kg·K) and p in MPa: the kilo and the mega leave 10^-3.
    return R_IF97 * mpf(T) / mpf(p_MPa) * pi * gamma_pi / 1000


# --- IAPWS 2008 viscosity -----------------------------------------------------------------------

T_ESTRELLA_V = mpf('647.096')  # K
RHO_ESTRELLA_V = mpf('322.0')  # kg/m³
MU_ESTRELLA = mpf('1.00e-6')  # Pa·s

H0 = ['1.67752', '2.20462', '0.6366564', '-0.241605']
# H1[i][j], i = 0…5 and j = 0…6, of Table 2.
H1 = [
    ['5.20094e-1', '2.22531e-1', '-2.81378e-1', '1.61913e-1', '-3.25372e-2', '0', '0'],
    ['8.50895e-2', '9.99115e-1', '-9.06851e-1', '2.57399e-1', '0', '0', '0'],
    ['-1.08374', '1.88797', '-7.72479e-1', '0', '0', '0', '0'],
    ['-2.89555e-1', '1.26613', '-4.89837e-1', '0', '6.98452e-2', '0', '-4.35673e-3'],
    ['0', '0', '-2.57040e-1', '0', '0', '8.72102e-3', '0'],
    ['0', '1.20573e-1', '0', '0', '0', '0', '-5.93264e-4'],
]


def viscosidad_dinamica(T, rho):
    """μ [Pa·s] at T [K] and ρ [kg/m³], with μ2 = 1."""
    t = mpf(T) / T_ESTRELLA_V
    d = mpf(rho) / RHO_ESTRELLA_V
    mu0 = 100 * sqrt(t) / sum(mpf(h) / t**i for i, h in enumerate(H0))
    suma = sum(mpf(h) * (1 / t - 1)**i * (d - 1)**j
               for i, fila in enumerate(H1) for j, h in enumerate(fila))
    mu1 = exp(d * suma)
    return mu0 * mu1 * MU_ESTRELLA


P_ATMOSFERICA = mpf('0.101325')  # MPa
CERO_CELSIUS = mpf('273.15')  # K
TEMPERATURAS = range(0, 91, 5)  # °C


def viscosidad_cinematica(celsius):
    T = CERO_CELSIUS + celsius
    rho = 1 / volumen_especifico(T, P_ATMOSFERICA)
    return viscosidad_dinamica(T, rho) / rho


def cuatro_cifras(x):
    """x to four significant digits, written as the window's defaults are: "1.792E-06"."""
    exponente = int(floor(mp.log10(x)))
    mantisa = int(nint(x / power(10, exponente - 3)))
    if mantisa == 10000:
        mantisa, exponente = 1000, exponente + 1
    digitos = str(mantisa)
    signo = '-' if exponente < 0 else '+'
    return f'{digitos[0]}.{digitos[1:]}E{signo}{abs(exponente):02d}'


# --- Plastic pipes --------------------------------------------------------------------------------

# A series by its name, as the exact Renard number (R10: 10^(k/10)) it stands for.
SERIES = {'20': 13, '16': 12, '12.5': 11, '10': 10, '8': 9, '6.3': 8, '5': 7, '4': 6, '3.2': 5}


def s_exacta(nombre):
    return power(10, mpf(SERIES[nombre]) / 10)


def espesor_decimas(dn, serie, minimo_decimas=0):
    """The wall e in tenths of mm: dn/(2S+1) to hundredths, then up to tenths."""
    centesimas = nint(mpf(dn) * 100 / (2 * s_exacta(serie) + 1))
    return max(int(ceil(centesimas / 10)), minimo_decimas)


# Material, standard's diameters, and for each diameter the (PN in hundredths of MPa, series)
# the standard gives it.
def series_pvc(dn):
    if dn <= 90:  # C = 2.5, σs = 10 MPa
        return [(60, '16'), (100, '10'), (160, '6.3')]
    return [(60, '20'), (100, '12.5'), (160, '8')]  # C = 2.0, σs = 12.5 MPa


def series_pe100(dn):
    return [(60, '12.5'), (80, '10'), (100, '8'), (125, '6.3'), (160, '5'), (200, '4'),
            (250, '3.2')]


MATERIALES = [
    ('PVC-U', 'UNE-EN ISO 1452-2:2010 (EN ISO 1452-2:2009)', 'PN',
     [63, 75, 90, 110, 125, 140, 160, 200, 250, 315, 400], series_pvc, 0),
    ('PE 100', 'UNE-EN 12201-2:2012+A1:2014 (EN 12201-2:2011+A1:2013; ISO 4427-2:2019)', 'PN',
     [40, 50, 63, 75, 90, 110, 125, 140, 160, 200, 250, 315, 400], series_pe100, 20),
]


def tubos():
    """(material, DN, class, OD, hOD, e, he, r): mm, hundredths of MPa and tenths of mm."""
    for material, _, _, diametros, series, minimo in MATERIALES:
        for dn in diametros:
            for pn, serie in series(dn):
                yield material, dn, pn, dn, 0, espesor_decimas(dn, serie, minimo), 0, 0


# --- Checks ---------------------------------------------------------------------------------------

# IAPWS-IF97, Table 5: v [m³/kg] at (T [K], p [MPa]).
COMPROBACION_IF97 = [(300, 3, '0.100215168e-2'), (300, 80, '0.971180894e-3'),
                     (500, 3, '0.120241800e-2')]

# IAPWS R12-08, Table 4: μ [μPa·s] at (T [K], ρ [kg/m³]), μ2 = 1.
COMPROBACION_VISCOSIDAD = [
    (298.15, 998, '889.735100'), (298.15, 1200, '1437.649467'), (373.15, 1000, '307.883622'),
    (433.15, 1, '14.538324'), (433.15, 1000, '217.685358'), (873.15, 1, '32.619287'),
    (873.15, 100, '35.802262'), (873.15, 600, '77.430195'), (1173.15, 1, '44.217245'),
    (1173.15, 100, '47.640433'), (1173.15, 400, '64.154608'),
]

# Walls [mm] that the standards' tables print: (material, dn, PN in hundredths of MPa, e).
COMPROBACION_TUBOS = [
    ('PVC-U', 63, 100, '3.0'), ('PVC-U', 63, 160, '4.7'), ('PVC-U', 90, 100, '4.3'),
    ('PVC-U', 110, 60, '2.7'), ('PVC-U', 110, 100, '4.2'), ('PVC-U', 110, 160, '6.6'),
    ('PVC-U', 160, 100, '6.2'), ('PVC-U', 315, 100, '12.1'),
    ('PE 100', 40, 160, '3.7'), ('PE 100', 63, 160, '5.8'), ('PE 100', 63, 250, '8.6'),
    ('PE 100', 110, 250, '15.1'),
    ('PE 100', 90, 160, '8.2'), ('PE 100', 110, 100, '6.6'), ('PE 100', 110, 160, '10.0'),
    ('PE 100', 160, 100, '9.5'),
]


def redondear_como(x, impreso):
    """x rounded to as many decimals as the printed value has."""
    decimales = len(impreso.split('.')[1]) if '.' in impreso else 0
    return mp.nstr(nint(x * 10**decimales) / 10**decimales, 30, min_fixed=-30, max_fixed=30)


def comprobar():
    fallos = []
    for T, p, impreso in COMPROBACION_IF97:
        v = volumen_especifico(T, p)
        mantisa = mp.nstr(v, 9, min_fixed=1, max_fixed=0)
        if mpf(mantisa) != mpf(impreso):
            fallos.append(f'IF97 v({T} K, {p} MPa) = {mantisa}, printed {impreso}')
    for T, rho, impreso in COMPROBACION_VISCOSIDAD:
        mu = viscosidad_dinamica(mpf(str(T)), rho) / MU_ESTRELLA
        if mpf(redondear_como(mu, impreso)) != mpf(impreso):
            fallos.append(f'R12-08 μ({T} K, {rho} kg/m³) = {mp.nstr(mu, 12)}, printed {impreso}')
    calculados = {(m, dn, pn): e for m, dn, pn, _, _, e, _, _ in tubos()}
    for material, dn, pn, impreso in COMPROBACION_TUBOS:
        e = calculados.get((material, dn, pn))
        if e is None or mpf(e) / 10 != mpf(impreso):
            fallos.append(f'{material} {dn} PN {pn / 10:g}: e = {e} tenths, printed {impreso}')
    return fallos


# --- The header -----------------------------------------------------------------------------------

def escribir(salida):
    w = salida.write
    w('// Generated by tools/generar_tablas_agua_tubos.py: do not edit; rerun it instead.\n')
    w('#pragma once\n\n')
    w('// clang-format off\n')
    w('#include "tablas/TubosComerciales.h"\n#include "tablas/ViscosidadAgua.h"\n\n')
    w('namespace tramo::calculadas {\n\n')
    w('// ν = μ/ρ at 101 325 Pa: μ by IAPWS R12-08 (μ2 = 1), ρ by IAPWS-IF97 region 1.\n')
    w('inline constexpr ViscosidadAgua Viscosidad[] = {\n')
    for c in TEMPERATURAS:
        w(f'    {{{c}, "{cuatro_cifras(viscosidad_cinematica(c))}"}},\n')
    w('};\n\n')
    w('// Walls by ISO 4065: e = dn/(2S+1), S exact, to hundredths and then up to tenths.\n')
    w('inline constexpr MaterialTubo Materiales[] = {\n')
    for material, norma, clase, *_ in MATERIALES:
        w(f'    {{"{material}", "{norma}", "{clase}"}},\n')
    w('};\n\n')
    w('// Material, DN [mm], class [hundredths of MPa], OD [mm], its tolerance above [tenths of mm],\n'
      '// e and its tolerance above [tenths of mm], lining [tenths of mm].\n')
    w('inline constexpr TuboComercial Tubos[] = {\n')
    for fila in tubos():
        w('    {"' + fila[0] + '", ' + ', '.join(str(x) for x in fila[1:]) + '},\n')
    w('};\n\n}  // namespace tramo::calculadas\n')
    w('// clang-format on\n')


def main():
    fallos = comprobar()
    for f in fallos:
        print(f, file=sys.stderr)
    if fallos:
        return 1
    if sys.argv[1:] == ['--comprobar']:
        print(f'{len(COMPROBACION_IF97)} IF97, {len(COMPROBACION_VISCOSIDAD)} viscosity and '
              f'{len(COMPROBACION_TUBOS)} pipe check values agree')
        return 0
    if sys.argv[1:2] == ['--comparar']:
        salida = io.StringIO()
        escribir(salida)
        with open(sys.argv[2], encoding='utf-8') as f:
            if f.read() != salida.getvalue():
                print(f'{sys.argv[2]} is not what this script writes: rerun it and commit its '
                      'output', file=sys.stderr)
                return 1
        return 0
    escribir(sys.stdout)
    return 0


if __name__ == '__main__':
    sys.exit(main())
