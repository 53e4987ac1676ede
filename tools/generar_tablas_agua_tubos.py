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

Pipes: for each material, class and DN, the outside diameter and the wall as the standard prints
them, the tolerances about them, and the lining (tablas/TubosComerciales.h: the bore is the mean
one, the middle of each band the standard bounds on both sides; a band with no upper limit, as
ductile iron's wall and lining have, is taken at its nominal). Plastic walls follow the series
rule of ISO 4065, e = dn/(2S+1), with S the exact Renard number of its name (S 12.5 is 10^1.1,
S 8 is 10^0.9). Taking the quotient to hundredths of mm and then up to tenths is what
reproduces the walls the tables print:
110/(2·10^1.1 + 1) = 4.2019… is printed 4.2 mm, 110/(2·10^0.9 + 1) = 6.514… is printed 6.6,
and 63/(2·10^0.5 + 1) = 8.6012… is printed 8.6, not 8.7; the nominal S (110/26 = 4.23…) or a
plain rounding up would miss some of them.
  PVC-U, EN ISO 1452-2:2009: MRS 25 MPa; overall service coefficient C = 2.5 up to dn 90 and
    2.0 from dn 110, so σs = 10 or 12.5 MPa, and the class of a series is PN = 10·σs/S bar.
    Tolerances: ISO 11922-1 grade A on the mean OD, 0.1e + 0.2 mm on the wall.
  PE 100 and PE 80, EN 12201-2:2011+A1:2013 (ISO 4427-2:2019 alike): MRS 10 and 8 MPa, C =
    1.25, PN = 80/S and 63/S bar; no wall below 2.0 mm, and below dn 40 the walls as printed
    (dn 20 SDR 7.4 is printed 3.0 mm where the rule gives 2.8). Tolerances: grade B on the mean
    OD, grade V (0.1e + 0.1 mm) on the wall, as Tables 1 and 2 print them.
  PVC-O, UNE-ISO 16422:2008, material class 500: the printed table itself.
  PP-R, EN ISO 15874-2:2013: the same rule for the series S 5, S 3.2 and S 2.5.
  Galvanised steel, EN 10255:2004, medium series: BS 1387:1985's printed table.
  Copper, EN 1057:2006+A1:2010: the wall each size is sold with in makers' sheets (Halcor,
    Lawton Tube), symmetric bands, so the bore is OD − 2e.
  PVC, ASTM D2241 (SDR series, IPS sizes in inches): e = OD/SDR, at least 0.060", a band of
    12 % (at least 0.020") above; checked against a maker's printed average walls.
  PVC, AWWA C900-16 (4" to 12", cast-iron ODs): the same rule, DR 25, 18 and 14; checked
    against a maker's printed mean bores.
  Ductile iron, EN 545:2010: the outside diameters with their band (+1 mm, −2.7 to −5.0 mm) and
    each class's least wall as printed; the OD at the middle of its band, the wall at its nominal
    (the least plus its tolerance, up to the next tenth so that the least always holds), and the
    cement-mortar lining at its nominal.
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


# --- Commercial pipes -----------------------------------------------------------------------------

# A series by its name, as the exact Renard number (R10: 10^(k/10)) it stands for.
SERIES = {'20': 13, '16': 12, '12.5': 11, '10': 10, '8': 9, '6.3': 8, '5': 7, '4': 6, '3.2': 5,
          '2.5': 4}
# The SDR that EN 12201-2 heads its columns with, by series: SDR = 2S + 1, rounded.
SDR = {'12.5': '26', '10': '21', '8': '17', '6.3': '13.6', '5': '11', '4': '9', '3.2': '7.4',
       '2.5': '6'}


def s_exacta(nombre):
    return power(10, mpf(SERIES[nombre]) / 10)


def espesor_decimas(dn, serie, minimo_decimas=0):
    """The wall e in tenths of mm: dn/(2S+1) to hundredths, then up to tenths."""
    centesimas = nint(mpf(dn) * 100 / (2 * s_exacta(serie) + 1))
    return max(int(ceil(centesimas / 10)), minimo_decimas)


def decimas_arriba(x):
    """x [mm] up to the next tenth, in tenths."""
    return int(ceil(nint(mpf(x) * 1000) / 100))


# ISO 11922-1's tolerance grades, in tenths of mm. EN 12201-2 prints grades B and V (checked
# below); the PVC-O table prints grade A on the mean OD (checked below), which the PVC-U rows
# take too. The PVC walls' 0.1·e + 0.2 mm is the one figure here that no printed table this
# script has seen confirms: half of it moves a PVC bore by 0.1 to 0.3 mm.
def holgura_exterior_grado_a(dn):  # the mean OD: 0.003·dn up, at least 0.3 mm
    return max(3, decimas_arriba(mpf('0.003') * dn))


def holgura_exterior_grado_b(dn):  # the mean OD: 0.009·dn up, at least 0.3 mm
    return max(3, decimas_arriba(mpf('0.009') * dn))


def holgura_espesor_grado_v(e):  # the wall at any point: 0.1·e + 0.1 mm, up
    return decimas_arriba(mpf(e) / 100 + mpf('0.1'))


def holgura_espesor_pvc(e):  # the wall at any point: 0.1·e + 0.2 mm, up (unconfirmed)
    return decimas_arriba(mpf(e) / 100 + mpf('0.2'))


# PVC-U, EN ISO 1452-2:2009, Table 2: for each DN the (PN in hundredths of MPa, series).
def series_pvc(dn):
    if dn <= 90:  # C = 2.5, σs = 10 MPa
        return [(60, '16'), (100, '10'), (160, '6.3')]
    return [(60, '20'), (100, '12.5'), (160, '8')]  # C = 2.0, σs = 12.5 MPa


# Above dn 400 to dn 630 (the standard goes on to dn 1000) by the same rule, which no printed
# table here confirms: see COMPROBACION_TUBOS.
DIAMETROS_PVC = [20, 25, 32, 40, 50, 63, 75, 90, 110, 125, 140, 160, 180, 200, 225, 250, 280,
                 315, 355, 400, 450, 500, 560, 630]


def tubos_pvc_u():
    for dn in DIAMETROS_PVC:
        for pn, serie in series_pvc(dn):
            e = espesor_decimas(dn, serie)
            if e >= 15:  # thinner walls left out: no printed table here shows one
                yield 'PVC-U', dn, pn, dn, holgura_exterior_grado_a(dn), e, holgura_espesor_pvc(e), 0


# PE, EN 12201-2:2011+A1:2013, Table 2: the walls by SDR, the same for PE 100 and PE 80; the
# class of each SDR is the material's (PN = 10·σs/S, σs = MRS/1.25: 8 MPa for PE 100, 6.3 for
# PE 80). From dn 40 the series rule with a 2.0 mm least wall gives every printed wall; below
# it the table rounds some walls up to 3.0 mm (a footnote), so those sizes are copied.
DIAMETROS_PE = [20, 25, 32, 40, 50, 63, 75, 90, 110, 125, 140, 160, 180, 200, 225, 250, 280, 315,
                355, 400, 450, 500, 560, 630]
CLASES_PE = {
    'PE 100': [(60, '12.5'), (80, '10'), (100, '8'), (125, '6.3'), (160, '5'), (200, '4'),
               (250, '3.2')],
    'PE 80': [(60, '10'), (80, '8'), (100, '6.3'), (125, '5'), (160, '4'), (200, '3.2'),
              (250, '2.5')],
}
# Table 2 of EN 12201-2 below dn 40, as printed: dn → {SDR: e [tenths of mm]}. SDR 6 (PE 80
# only) is confirmed by another copy of the table than the rest (see COMPROBACION_TUBOS).
PE_PEQUENOS = {
    20: {'11': 20, '9': 23, '7.4': 30, '6': 34},
    25: {'13.6': 20, '11': 23, '9': 30, '7.4': 35, '6': 42},
    32: {'17': 20, '13.6': 24, '11': 30, '9': 36, '7.4': 44, '6': 54},
}
# The smallest and largest dn each SDR is printed for (SDR 26 from dn 50; SDR 6 to dn 355).
# Above dn 400, as MS 1058-2:2005's Table 2 prints them: SDR 7.4 to dn 450, SDR 9 to dn 500,
# SDR 11, 13.6 and 17 to dn 560 at least; dn 630, and SDR 21 and 26 above dn 400, by the rule
# only (the copy read cuts its table there), not confirmed by print.
LIMITES_SDR = {'26': (50, 630), '21': (40, 630), '17': (32, 630), '13.6': (25, 630),
               '11': (20, 630), '9': (20, 500), '7.4': (20, 450), '6': (20, 355)}


def tubos_pe(material):
    for dn in DIAMETROS_PE:
        for pn, serie in CLASES_PE[material]:
            sdr = SDR[serie]
            desde, hasta = LIMITES_SDR.get(sdr, (20, 400))
            if not desde <= dn <= hasta:
                continue
            if dn in PE_PEQUENOS:
                if sdr not in PE_PEQUENOS[dn]:
                    continue
                e = PE_PEQUENOS[dn][sdr]
            else:
                e = espesor_decimas(dn, serie, 20)
            yield (material, dn, pn, dn, holgura_exterior_grado_b(dn), e,
                   holgura_espesor_grado_v(e), 0)


# PVC-O, material class 500, UNE-ISO 16422:2008 Table (as Molecor's data sheet of June 2014
# prints it): dn → (the mean OD's largest [tenths of mm over dn], {PN [hundredths of MPa]: e}).
PVC_O = {
    90: (3, {160: 20, 200: 25, 250: 31}),
    110: (4, {125: 22, 160: 24, 200: 31, 250: 38}),
    140: (5, {125: 28, 160: 31, 200: 39, 250: 48}),
    160: (5, {125: 32, 160: 35, 200: 44, 250: 55}),
    200: (6, {125: 40, 160: 44, 200: 55, 250: 69}),
    225: (7, {125: 45, 160: 50, 200: 62, 250: 77}),
    250: (8, {125: 50, 160: 55, 200: 69, 250: 86}),
    315: (10, {125: 63, 160: 69, 200: 87, 250: 108}),
    355: (11, {125: 71, 160: 78, 200: 98, 250: 122}),
    400: (12, {125: 80, 160: 88, 200: 110, 250: 137}),
    450: (14, {125: 89, 160: 99, 200: 124, 250: 154}),
    500: (15, {125: 99, 160: 110, 200: 137, 250: 171}),
    630: (19, {125: 126, 160: 138, 200: 173, 250: 216}),
}


# The same sheet prints inside diameters 0.9 to 2.9 mm smaller than the mean bore below (160
# PN 16: 151.4 against 152.65; 315 PN 16: 298.0 against 300.8). They are not the standard's
# pipe: (160 − 151.4)/2 = 4.3 mm and (315 − 298.0)/2 = 8.5 mm are 1.23 times the least walls
# printed beside them (3.5 and 6.9 mm): a mean wall 0.8 and 1.6 mm above the least, three and
# four times what the middle of PE's printed wall band would add (grade V, 0.1·e + 0.1 mm: 0.25
# and 0.4 mm), so they are that maker's own walls. The rows keep the standard's pipe, as every other
# material does: the least wall and the PVC wall band above (unconfirmed for PVC-O), so a
# PVC-O bore here is what any pipe made to the standard has, and one maker's pipe may be up to
# 1 % narrower (about 5 % more friction loss at the same flow); the help says so.
def tubos_pvc_o():
    for dn, (holgura, clases) in PVC_O.items():
        for pn, e in clases.items():
            yield 'PVC-O', dn, pn, dn, holgura, e, holgura_espesor_pvc(e), 0


# Ductile iron, EN 545:2010: DN → OD [mm], the OD's limit deviation below it [tenths of mm] (the
# one above is +1 mm for every DN), and the least wall [tenths of mm] of each pressure class C
# [hundredths of MPa: C40 is 40 bar, 400], as the standard's table prints them (Duktus's summary
# "EN 545:2010, the new standard for ductile iron pipes"). DN 60 is not in that summary: its
# least wall is C40's 3.0 mm of its neighbours and its OD's band DN 80's, neither confirmed.
FUNDICION = {
    60: (77, 27, {400: 30}),
    80: (98, 27, {400: 30, 500: 35, 640: 40, 1000: 47}),
    100: (118, 28, {400: 30, 500: 35, 640: 40, 1000: 47}),
    125: (144, 28, {400: 30, 500: 35, 640: 40, 1000: 50}),
    150: (170, 29, {400: 30, 500: 35, 640: 40, 1000: 59}),
    200: (222, 30, {400: 31, 500: 39, 640: 50, 1000: 77}),
    250: (274, 31, {400: 39, 500: 48, 640: 61, 1000: 95}),
    300: (326, 33, {400: 46, 500: 57, 640: 73, 1000: 112}),
    350: (378, 34, {300: 47, 400: 53, 500: 66, 640: 85, 1000: 130}),
    400: (429, 35, {300: 48, 400: 60, 500: 75, 640: 96, 1000: 148}),
    500: (532, 38, {300: 56, 400: 75, 500: 93, 640: 119, 1000: 183}),
    600: (635, 40, {300: 67, 400: 89, 500: 111, 640: 142, 1000: 219}),
    700: (738, 43, {250: 68, 300: 78, 400: 104, 500: 130, 640: 165}),
    800: (842, 45, {250: 75, 300: 89, 400: 119, 500: 148, 640: 188}),
    900: (945, 48, {250: 84, 300: 100, 400: 133, 500: 166}),
    1000: (1048, 50, {250: 93, 300: 111, 400: 148, 500: 184}),
}


def tolerancia_fundicion_milesimas(dn, nominal):
    """EN 545's tolerance below the nominal wall [thousandths of mm]: 1.3 mm up to a nominal
    wall of 5.0 mm, 1.3 + 0.001·DN mm beyond (as Saint-Gobain PAM's technical data print it)."""
    return 1300 if nominal <= 50 else 1300 + dn


def espesor_nominal_fundicion(dn, minimo):
    """The nominal wall [tenths of mm]: the least plus its tolerance, up to the next tenth, so
    that the nominal less its tolerance never falls below the least the standard prints (to the
    nearest tenth, DN 250 C40 would be 3.9 + 1.3 + 0.25 = 5.45 → 5.4, and 5.4 − 1.55 < 3.9)."""
    if minimo + 13 <= 50:
        return minimo + 13
    return -(-(minimo * 100 + 1300 + dn) // 100)


def revestimiento_fundicion(dn):
    """The cement-mortar lining's nominal thickness [tenths of mm], EN 545:2010 (as Saint-Gobain
    PAM's technical data print it): 4 mm to DN 300, 5 to DN 600, 6 to DN 1200."""
    return 40 if dn <= 300 else 50 if dn <= 600 else 60


def tubos_fundicion():
    # The OD's band is +1 mm and −d about the nominal: its middle is OD + (1 − d)/2, which the
    # header carries as OD and hOD = 1 − d (negative). The wall's band has no upper limit (EN 545
    # sets none, only a mass tolerance) and the lining's neither: both are taken at their
    # nominal, the figure makers cast and line to.
    for dn, (od, debajo, clases) in FUNDICION.items():
        for c, minimo in clases.items():
            yield ('Fundición dúctil', dn, c, od, 10 - debajo,
                   espesor_nominal_fundicion(dn, minimo), 0, revestimiento_fundicion(dn))


# PP-R, EN ISO 15874-2:2013: the series S 5, S 3.2 and S 2.5 by the rule of ISO 4065, as
# PE's walls, from the smallest size a plumber buys to dn 110; the standard classes them by
# application, not PN, and makers sell them as PN 10, PN 16 and PN 20 (DIN 8077's names, at
# 20 °C): the class here is that PN. S 5 from dn 25, the smallest a maker's table prints. The
# bands are PE's (grade B on the mean OD, grade V on the wall), which no printed PP-R table here
# confirms: half of the wall's moves a bore by 0.1 to 1 mm.
DIAMETROS_PPR = [16, 20, 25, 32, 40, 50, 63, 75, 90, 110]
CLASES_PPR = [(100, '5'), (160, '3.2'), (200, '2.5')]


def tubos_ppr():
    for dn in DIAMETROS_PPR:
        for pn, serie in CLASES_PPR:
            if serie == '5' and dn < 25:
                continue
            e = espesor_decimas(dn, serie)
            yield ('PP-R', dn, pn, dn, holgura_exterior_grado_b(dn), e,
                   holgura_espesor_grado_v(e), 0)


# Galvanised steel, EN 10255:2004, medium series (M), as a plumber buys it, ⅜" to 4": the thread
# size as named in inches, the DN, the specified OD [hundredths of mm], the OD's band's limits
# [hundredths of mm] and the wall [tenths of mm]. EN 10255's medium series is BS 1387:1985's
# medium, unchanged (Corus Tubes, "EN 10255 transition from BS 1387"); the bands and walls as
# BS 1387:1985's table prints them (a stockist's copy, Scribd 500234764), ⅜" from the EN
# 10255/BS 1387 table of TUS Pipe's page (the largest OD, 17.4, and the wall); the specified
# ODs as NBR 5580's table prints the same sizes (Aços Continente). ⅜"'s least OD (16.7) is the
# one figure no copy read prints. The standard sets the wall a band below only (−10 % to
# −12.5 %) with none above that the copies print: the wall is taken at its nominal, as ductile
# iron's, and the OD at the middle of its band.
ACERO_GALVANIZADO = [
    ('⅜"', 10, '17.2', '16.7', '17.4', 23),
    ('½"', 15, '21.3', '21.1', '21.7', 26),
    ('¾"', 20, '26.9', '26.6', '27.2', 26),
    ('1"', 25, '33.7', '33.4', '34.2', 32),
    ('1¼"', 32, '42.4', '42.1', '42.9', 32),
    ('1½"', 40, '48.3', '48.0', '48.8', 32),
    ('2"', 50, '60.3', '59.8', '60.8', 36),
    ('2½"', 65, '76.1', '75.4', '76.6', 36),
    ('3"', 80, '88.9', '88.1', '89.5', 40),
    ('4"', 100, '114.3', '113.3', '114.9', 45),
]


def tubos_acero_galvanizado():
    for pulgadas, dn, od, menor, mayor, e in ACERO_GALVANIZADO:
        d, a, b = (int(nint(mpf(x) * 100)) for x in (od, menor, mayor))
        # The band's two limits about OD, summed: (a − d) + (b − d) hundredths, in tenths.
        yield ('Acero galvanizado', dn, 0, od, (a - d + b - d) // 10, e, 0, 0, pulgadas)


# Copper tube for water, EN 1057:2006+A1:2010, as the makers' sheets print it: the standard lists
# many (OD × wall) pairs and names no pressure class, so one series is kept, the wall each
# size is sold with in the makers' straight lengths read: Halcor's (TALOS, its EN 1057 tube's
# "Standard dimensions, straight", the first wall of each size, 10 to 54 mm; it prints the bore
# too, checked below), and above 54 mm Lawton Tube's heavier wall (its "Dimensions and
# tolerances", Table Y: 66.7 × 2.0, 76.1 × 2.0, 108 × 2.5). 64 and 88.9 mm, in EN 1057's list,
# are in neither sheet read and are left out. OD in hundredths of mm, wall in tenths. The DN
# that keys a row is the OD's whole millimetres (66.7 is DN 66): copper is named by its OD.
# EN 1057's bands are symmetric (the mean OD ± 0.04 to ± 0.07 mm, the wall ± 10 to ± 15 %, as
# Lawton prints them), so their middles are the nominal figures: hOD = he = 0.
COBRE = [(1000, 10), (1200, 10), (1500, 10), (1800, 10), (2200, 10), (2800, 15), (3500, 15),
         (4200, 15), (5400, 20), (6670, 20), (7610, 20), (10800, 25)]


def tubos_cobre():
    for od, e in COBRE:
        yield 'Cobre', od // 100, 0, mpf(od) / 100, 0, e, 0, 0


# PVC pipe to ASTM D2241 (the SDR series, "RDE" in Colombia's copy, NTC 382), in the iron pipe
# sizes (IPS) the Americas buy it by, named in inches. The standard sets the least wall by the
# rule e = OD/SDR to the thousandth of an inch, never below 0.060", with a band above of 12 %
# of it (to the thousandth), never below 0.020"; the OD's band is symmetric (±), so the mean
# OD is the OD. Generated by that rule and checked, every row, against the average walls a
# maker prints (Available Plastics, "PVC Pipe Dimensions": SDR 41 to 17, ¾" to 12"), which are
# the least wall plus half its band. Each SDR is rated at 23 °C for the pressure the standard
# gives it (PR = 2·HDS/(SDR − 1), HDS 2000 psi for PVC 1120: 32.5 rated at 125 psi), carried as
# the class in hundredths of MPa (its psi × 0.006894757…, to the nearest hundredth) and named
# by its ratio as the trade names it: "RDE 21" (the pipe dialog shows "1.38 (RDE 21)"; the psi
# are in the help). Not here: ½", sold only as SDR 13.5, which the
# sheet read does not print. The walls go into the table in tenths of mm, as every wall does:
# the least to the nearest tenth (0.060" is 1.524 mm: 1.5), and the band to the tenth that
# keeps the mean wall nearest the standard's (0.070", 1.778 mm: a band of 0.6, 1.8 mm), within
# 0.03 mm of it.
# (the trade size, DN, OD [thousandths of an inch]), then SDR → (psi, the smallest size's OD).
IPS = [('¾"', 20, 1050), ('1"', 25, 1315), ('1¼"', 32, 1660), ('1½"', 40, 1900),
       ('2"', 50, 2375), ('2½"', 65, 2875), ('3"', 80, 3500), ('3½"', 90, 4000),
       ('4"', 100, 4500), ('5"', 125, 5563), ('6"', 150, 6625), ('8"', 200, 8625),
       ('10"', 250, 10750), ('12"', 300, 12750)]
SDR_D2241 = {'41': (100, 3500), '32.5': (125, 1660), '26': (160, 1315), '21': (200, 1050),
             '17': (250, 1050)}
PSI_EN_MPA = mpf('0.0068947572931683613')  # 1 psi = 6894.757… Pa (the pound and inch exact)


def clase_psi(psi):
    return int(nint(psi * PSI_EN_MPA * 100))


def pared_d2241(od, sdr):
    """The least wall and its band [thousandths of an inch]."""
    minima = max(60, int(nint(mpf(od) / mpf(sdr))))
    return minima, max(20, int(nint(minima * mpf('0.12'))))


def milesimas_a_decimas_mm(milesimas):
    return int(nint(mpf(milesimas) * mpf('0.254')))


def fila_pulgadas(od, sdr):
    """OD [mm], hOD, e and he [tenths of mm] of a pipe of OD [thousandths of an inch] and ratio
    sdr by D2241's rule: the least wall to the nearest tenth of mm, and the band to the tenth
    that keeps the mean wall, e + he/2, nearest the standard's."""
    minima, banda = pared_d2241(od, sdr)
    e = milesimas_a_decimas_mm(minima)
    he = int(nint(2 * ((minima + mpf(banda) / 2) * mpf('0.254') - e)))
    # The OD to the hundredth of mm, half up (2.375" is 60.325 mm, printed 60.33).
    centesimas = (od * 254 + 50) // 100
    return mpf(centesimas) / 100, 0, e, he, 0


def tubos_d2241():
    for pulgadas, dn, od in IPS:
        for sdr, (psi, desde) in sorted(SDR_D2241.items(), key=lambda x: x[1][0]):
            if od >= desde:
                yield ('PVC ASTM D2241', dn, clase_psi(psi), *fila_pulgadas(od, sdr), pulgadas)


# PVC pipe to AWWA C900-16, 4" to 12", with the cast-iron pipe's outside diameters (CIOD) that
# let it take iron fittings: DR 25, 18 and 14, pressure classes 165, 235 and 305 psi (as a
# maker's short-form data sheet for C900 pipe states them). Its walls follow D2241's rule
# above, OD/DR to the thousandth of an inch with a band of 12 % above, which the average bores
# a maker prints for its C900 pipe confirm (Underground Solutions, "Pipe Dimensional Data",
# Fusible C-900: COMPROBACION_C900); 4" DR 25 and 12" DR 18 and 25 are in no copy read and
# follow the rule alone. C905, 14" and above, is not here: no table of it was found.
CIOD = [('4"', 100, 4800), ('6"', 150, 6900), ('8"', 200, 9050), ('10"', 250, 11100),
        ('12"', 300, 13200)]
DR_C900 = {'25': 165, '18': 235, '14': 305}


def tubos_c900():
    for pulgadas, dn, od in CIOD:
        for dr, psi in DR_C900.items():
            yield ('PVC AWWA C900', dn, clase_psi(psi), *fila_pulgadas(od, dr), pulgadas)


def nombres_clases():
    """(material, class, name) for the materials whose classes the trade names otherwise."""
    for sdr, (psi, _) in sorted(SDR_D2241.items(), key=lambda x: x[1][0]):
        yield 'PVC ASTM D2241', clase_psi(psi), f'RDE {sdr}'
    for dr, psi in sorted(DR_C900.items(), key=lambda x: x[1]):
        yield 'PVC AWWA C900', clase_psi(psi), f'DR {dr}'


# Material, standard, how it names a class, and its rows.
MATERIALES = [
    ('PVC-U', 'UNE-EN ISO 1452-2:2010 (EN ISO 1452-2:2009)', 'PN', tubos_pvc_u),
    ('PE 100', 'UNE-EN 12201-2:2012+A1:2014 (EN 12201-2:2011+A1:2013; ISO 4427-2:2019)', 'PN',
     lambda: tubos_pe('PE 100')),
    ('PE 80', 'UNE-EN 12201-2:2012+A1:2014 (EN 12201-2:2011+A1:2013; ISO 4427-2:2019)', 'PN',
     lambda: tubos_pe('PE 80')),
    ('PVC-O', 'UNE-ISO 16422:2008, clase de material 500', 'PN', tubos_pvc_o),
    ('Fundición dúctil', 'UNE-EN 545:2011 (EN 545:2010), revestida de mortero de cemento', 'C',
     tubos_fundicion),
    ('PP-R', 'UNE-EN ISO 15874-2:2013, series S 5, S 3,2 y S 2,5 (PN 10, 16 y 20 a 20 °C, como '
     'las nombran los fabricantes)', 'PN', tubos_ppr),
    ('Acero galvanizado', 'UNE-EN 10255:2005 (EN 10255:2004), serie media, roscable', 'serie media',
     tubos_acero_galvanizado),
    ('Cobre', 'UNE-EN 1057:2007+A1:2010 (EN 1057:2006+A1:2010), pared de catálogo de fabricante',
     'pared de catálogo', tubos_cobre),
    ('PVC ASTM D2241', 'ASTM D2241, serie SDR (RDE en la NTC 382 de Colombia), tamaños IPS, '
     'clases a 23 °C', 'RDE', tubos_d2241),
    ('PVC AWWA C900', 'ANSI/AWWA C900-16, diámetro exterior de la fundición (CIOD), clases a '
     '23 °C', 'DR', tubos_c900),
]


def tubos():
    """(material, DN, class, OD, hOD, e, he, r, size): DN in mm, the class in hundredths of MPa
    (0: none, one series), OD in hundredths of mm, the rest in tenths of mm, and the size's name
    where the trade names it in inches ('' where by its DN)."""
    for *_, filas in MATERIALES:
        for fila in filas():
            material, dn, c, od, *resto = fila
            if len(resto) == 4:
                resto.append('')
            yield (material, dn, c, int(nint(mpf(od) * 100)), *resto)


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

# Walls [mm] that the standards' tables print: (material, dn, class in hundredths of MPa, e).
# PVC-U: EN ISO 1452-2:2009, Table 2. PE: EN 12201-2:2011, Table 2, as the PE 100 maker's table
# (VESBO HDPE brochure, p. 3) and MS 1058-2:2005, Table 2 (the same figures) print it; the PE 80
# rows are the same SDR's walls. PE 80's SDR 6 (PN 25) below dn 90 and at dn 200: ISO
# 4427-2:2007, Table 2, as a maker reprints it (Roto HDPE's product page, "PE pipes according to
# ISO 4427 and DIN 8074"). The two copies disagree with each other at SDR 6 in two rows, each
# with the rule once: dn 160, 26.6 in MS 1058-2 (the rule: 160/6.0238 = 26.56) and 26.5 in the
# reprint; dn 200, 33.3 in MS 1058-2 and 33.2 in the reprint (the rule: 33.20). The rule stands,
# checked against the copy that agrees. Rows that no printed table here confirms: PVC-U below
# dn 63 and dn 180, 225, 280, 355 and above dn 400 (the rule that gives its neighbours); PE at
# dn 630, SDR 21 and 26 above dn 400, and MS 1058-2's misprinted dn 500 SDR 17 (27.7; the rule
# gives 29.7); PVC-O is the printed
# table itself; ductile iron's least walls are the printed table, their nominal walls and
# linings follow the rules above, and DN 60 is not in the summary.
COMPROBACION_TUBOS = [
    ('PVC-U', 63, 100, '3.0'), ('PVC-U', 63, 160, '4.7'), ('PVC-U', 90, 100, '4.3'),
    ('PVC-U', 110, 60, '2.7'), ('PVC-U', 110, 100, '4.2'), ('PVC-U', 110, 160, '6.6'),
    ('PVC-U', 160, 100, '6.2'), ('PVC-U', 315, 100, '12.1'),
    ('PE 100', 20, 160, '2.0'), ('PE 100', 20, 200, '2.3'), ('PE 100', 20, 250, '3.0'),
    ('PE 100', 25, 125, '2.0'), ('PE 100', 25, 200, '3.0'), ('PE 100', 25, 250, '3.5'),
    ('PE 100', 32, 100, '2.0'), ('PE 100', 32, 125, '2.4'), ('PE 100', 32, 250, '4.4'),
    ('PE 100', 40, 80, '2.0'), ('PE 100', 40, 100, '2.4'), ('PE 100', 40, 160, '3.7'),
    ('PE 100', 50, 60, '2.0'), ('PE 100', 63, 160, '5.8'), ('PE 100', 63, 250, '8.6'),
    ('PE 100', 90, 160, '8.2'), ('PE 100', 110, 100, '6.6'), ('PE 100', 110, 125, '8.1'),
    ('PE 100', 110, 160, '10.0'), ('PE 100', 110, 250, '15.1'), ('PE 100', 160, 100, '9.5'),
    ('PE 100', 180, 160, '16.4'), ('PE 100', 225, 125, '16.6'), ('PE 100', 280, 200, '31.3'),
    ('PE 100', 355, 100, '21.1'), ('PE 100', 400, 250, '54.7'),
    ('PE 80', 90, 250, '15.0'), ('PE 80', 110, 250, '18.3'), ('PE 80', 355, 250, '59.0'),
    ('PE 80', 110, 100, '8.1'), ('PE 80', 250, 125, '22.7'),
    ('PE 80', 20, 250, '3.4'), ('PE 80', 25, 250, '4.2'), ('PE 80', 32, 250, '5.4'),
    ('PE 80', 40, 250, '6.7'), ('PE 80', 50, 250, '8.3'), ('PE 80', 63, 250, '10.5'),
    ('PE 80', 75, 250, '12.5'), ('PE 80', 160, 250, '26.6'), ('PE 80', 200, 250, '33.2'),
    # Above dn 400, MS 1058-2:2005, Table 2 (the PE 100 classes of each SDR).
    ('PE 100', 450, 250, '61.5'), ('PE 100', 450, 200, '50.3'), ('PE 100', 450, 160, '40.9'),
    ('PE 100', 450, 125, '33.1'), ('PE 100', 450, 100, '26.7'), ('PE 100', 500, 200, '55.8'),
    ('PE 100', 500, 160, '45.4'), ('PE 100', 500, 125, '36.8'), ('PE 100', 560, 160, '50.8'),
    ('PE 100', 560, 125, '41.2'), ('PE 100', 560, 100, '33.2'),
]

# PP-R: a table of PP-R pipes PN 10, PN 16 and PN 20 by their walls, as a Latin American
# seller prints it with its copper tubes ("Tuberías CU tipo K, L y M" / "Tuberías PPR tipo
# PN-10, PN-16 y PN-20", Scribd 636398844): every row from dn 16 to dn 110. Its dn 125 row
# (11.7 and 18.5 mm) is no ISO 4065 wall and is left out.
COMPROBACION_PPR = {
    16: {160: '2.2', 200: '2.7'}, 20: {160: '2.8', 200: '3.4'},
    25: {100: '2.3', 160: '3.5', 200: '4.2'}, 32: {100: '2.9', 160: '4.4', 200: '5.4'},
    40: {100: '3.7', 160: '5.5', 200: '6.7'}, 50: {100: '4.6', 160: '6.9', 200: '8.3'},
    63: {100: '5.8', 160: '8.6', 200: '10.5'}, 75: {100: '6.8', 160: '10.3', 200: '12.5'},
    90: {100: '8.2', 160: '12.3', 200: '15.0'}, 110: {100: '10.0', 160: '15.1', 200: '18.3'},
}
COMPROBACION_TUBOS += [('PP-R', dn, pn, e) for dn, clases in COMPROBACION_PPR.items()
                       for pn, e in clases.items()]

# Copper: the bores Halcor's sheet prints beside each size, 10 to 54 mm ((material, DN, class,
# bore [mm])), and the walls Lawton Tube's prints above it.
COMPROBACION_INTERIOR = [('Cobre', dn, 0, d) for dn, d in [
    (10, '8.0'), (12, '10.0'), (15, '13.0'), (18, '16.0'), (22, '20.0'), (28, '25.0'),
    (35, '32.0'), (42, '39.0'), (54, '50.0')]]
COMPROBACION_TUBOS += [('Cobre', 66, 0, '2.0'), ('Cobre', 76, 0, '2.0'), ('Cobre', 108, 0, '2.5')]

# PVC to ASTM D2241: the average walls [thousandths of an inch] Available Plastics prints ("PVC
# Pipe Dimensions", average wall thickness), by size and SDR, from SDR 41 to SDR 17, each the
# least wall plus half its band, half up.
COMPROBACION_D2241 = {
    1050: [None, None, None, 70, 72], 1315: [None, None, 70, 73, 87],
    1660: [None, 70, 74, 89, 108], 1900: [None, 70, 83, 100, 122],
    2375: [None, 83, 101, 123, 150], 2875: [None, 98, 120, 147, 179],
    3500: [95, 118, 145, 177, 219], 4000: [108, 133, 164, 202, 249],
    4500: [120, 148, 183, 227, 281], 5563: [146, 182, 228, 281, 347],
    6625: [172, 216, 271, 335, 414], 8625: [223, 281, 352, 435, 539],
    10750: [278, 351, 438, 542, 670], 12750: [330, 416, 520, 643, 795],
}

# PVC to AWWA C900: the average bores [hundredths of an inch] Underground Solutions prints for
# its Fusible C-900 pipe ("Pipe Dimensional Data"), by size and DR.
COMPROBACION_C900 = {4800: {'18': 423, '14': 407}, 6900: {'25': 631, '18': 609, '14': 585},
                     9050: {'25': 828, '18': 798, '14': 768},
                     11100: {'25': 1016, '18': 979, '14': 942}}

# The mean OD's largest and the wall's largest, as printed: (material, dn, class, dem,max,
# e,max). PE: the same tables as above. PVC-O: its printed table (grade A, the same grade the
# rule gives PVC-U, whose own table of tolerances no printed page here shows).
COMPROBACION_HOLGURAS = [
    ('PE 100', 20, 160, '20.3', '2.3'), ('PE 100', 25, 200, '25.3', '3.4'),
    ('PE 100', 40, 250, '40.4', '6.2'), ('PE 100', 63, 160, '63.6', '6.5'),
    ('PE 100', 90, 100, '90.9', '6.1'), ('PE 100', 110, 160, '111.0', '11.1'),
    ('PE 100', 110, 250, '111.0', '16.8'), ('PE 100', 160, 125, '161.5', '13.1'),
    ('PE 100', 250, 160, '252.3', '25.1'), ('PE 80', 110, 250, '111.0', '20.3'),
]
COMPROBACION_EXTERIOR_GRADO_A = [(90, '90.3'), (110, '110.4'), (160, '160.5'), (225, '225.7'),
                                 (315, '316.0'), (400, '401.2'), (630, '631.9')]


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
    filas = {(m, dn, c): (od, hod, e, he) for m, dn, c, od, hod, e, he, *_ in tubos()}
    for material, dn, c, impreso in COMPROBACION_TUBOS:
        e = filas.get((material, dn, c), (None,) * 4)[2]
        if e is None or mpf(e) / 10 != mpf(impreso):
            fallos.append(f'{material} {dn} PN {c / 10:g}: e = {e} tenths, printed {impreso}')
    for material, dn, c, exterior, espesor in COMPROBACION_HOLGURAS:
        od, hod, e, he = filas.get((material, dn, c), (0, 0, 0, 0))
        if mpf(od + hod * 10) / 100 != mpf(exterior) or mpf(e + he) / 10 != mpf(espesor):
            fallos.append(f'{material} {dn} PN {c / 10:g}: dem,max {od + hod * 10}, e,max '
                          f'{e + he} hundredths and tenths, printed {exterior}, {espesor}')
    for dn, impreso in COMPROBACION_EXTERIOR_GRADO_A:
        if mpf(dn * 10 + holgura_exterior_grado_a(dn)) / 10 != mpf(impreso):
            fallos.append(f'grade A dem,max of {dn}: printed {impreso}')
    for material, dn, c, impreso in COMPROBACION_INTERIOR:
        od, hod, e, he = filas.get((material, dn, c), (0, 0, 0, 0))
        interior = mpf(od + 5 * hod - 20 * e - 10 * he) / 100
        if interior != mpf(impreso):
            fallos.append(f'{material} {dn}: mean bore {interior} mm, printed {impreso}')
    for od, impresas in COMPROBACION_D2241.items():
        for sdr, impresa in zip(['41', '32.5', '26', '21', '17'], impresas):
            psi, desde = SDR_D2241[sdr]
            if (impresa is None) != (od < desde):
                fallos.append(f'D2241 {od} SDR {sdr}: in the table and the print differ')
            if impresa is None:
                continue
            # The rule's mean wall within 0.002" (0.05 mm) of the printed, and the row's (its
            # wall and band in tenths of mm) within 0.05 mm.
            minima, banda = pared_d2241(od, sdr)
            dn = next(dn for _, dn, o in IPS if o == od)
            _, _, e, he = filas[('PVC ASTM D2241', dn, clase_psi(psi))]
            fila_mm = mpf(2 * e + he) / 20
            if (abs(minima + mpf(banda) / 2 - impresa) > 2
                    or abs(fila_mm - impresa * mpf('0.0254')) > mpf('0.05')):
                fallos.append(f'D2241 {od} SDR {sdr}: mean wall {minima} + {banda}/2 '
                              f'thousandths, the row\'s {fila_mm} mm, printed {impresa}')
    for od, impresos in COMPROBACION_C900.items():
        dn = next(dn for _, dn, o in CIOD if o == od)
        for dr, impreso in impresos.items():
            minima, banda = pared_d2241(od, dr)
            regla = od - 2 * minima - banda  # thousandths of an inch
            _, _, e, he = filas[('PVC AWWA C900', dn, clase_psi(DR_C900[dr]))]
            fila_mm = mpf(od) * mpf('0.0254') - mpf(2 * e + he) / 10
            # The rule within half the last printed digit, 0.005", and the row (its walls in
            # tenths of mm) within 0.05 mm of the rule.
            if (abs(regla - 10 * impreso) > 5
                    or abs(fila_mm - regla * mpf('0.0254')) > mpf('0.05')):
                fallos.append(f'C900 {od} DR {dr}: mean bore {regla} thousandths, the row\'s '
                              f'{fila_mm} mm, printed {impreso} hundredths')
    # Ductile iron: the nominal wall less its tolerance is never below the least printed.
    for dn, (_, _, clases) in FUNDICION.items():
        for c, minimo in clases.items():
            e = filas[('Fundición dúctil', dn, c)][2]
            if e * 100 - tolerancia_fundicion_milesimas(dn, e) < minimo * 100:
                fallos.append(f'ductile iron DN {dn} C{c // 10}: nominal {e} tenths less its '
                              f'tolerance is below the least wall {minimo}')
    # Each (material, DN, class) once.
    todas = [(m, dn, c) for m, dn, c, *_ in tubos()]
    if len(todas) != len(set(todas)):
        fallos.append('a (material, DN, class) repeats')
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
    w('// The materials, the standard each follows, and how it names a class.\n')
    w('inline constexpr MaterialTubo Materiales[] = {\n')
    for material, norma, clase, *_ in MATERIALES:
        w(f'    {{"{material}", "{norma}", "{clase}"}},\n')
    w('};\n\n')
    w('// The classes a material names by other than its pressure: material, class [hundredths of\n'
      '// MPa], name.\n')
    w('inline constexpr ClaseNombrada ClasesNombradas[] = {\n')
    for material, clase, nombre in nombres_clases():
        w(f'    {{"{material}", {clase}, "{nombre}"}},\n')
    w('};\n\n')
    w('// Material, DN [mm], class [hundredths of MPa], OD [hundredths of mm], its band [tenths of\n'
      '// mm], e and its band [tenths of mm], lining [tenths of mm], and the size in inches.\n')
    w('inline constexpr TuboComercial Tubos[] = {\n')
    for *numeros, medida in tubos():
        pulgadas = ', "' + medida.replace('"', '\\"') + '"' if medida else ''
        w('    {"' + numeros[0] + '", ' + ', '.join(str(x) for x in numeros[1:]) + pulgadas +
          '},\n')
    w('};\n\n}  // namespace tramo::calculadas\n')
    w('// clang-format on\n')


def main():
    fallos = comprobar()
    for f in fallos:
        print(f, file=sys.stderr)
    if fallos:
        return 1
    if sys.argv[1:] == ['--comprobar']:
        print(f'{len(COMPROBACION_IF97)} IF97, {len(COMPROBACION_VISCOSIDAD)} viscosity, '
              f'{len(COMPROBACION_TUBOS)} pipe wall, {len(COMPROBACION_INTERIOR)} bore, '
              f'{sum(x is not None for v in COMPROBACION_D2241.values() for x in v)} D2241 mean '
              f'wall, {sum(len(v) for v in COMPROBACION_C900.values())} C900 bore and '
              f'{len(COMPROBACION_HOLGURAS) + len(COMPROBACION_EXTERIOR_GRADO_A)} tolerance '
              'check values agree')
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
