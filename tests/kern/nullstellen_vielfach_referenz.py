# Rational functions and polynomials of known roots for tests/kern/nullstellen_vielfach_test.cpp: writes
# nullstellen_vielfach_referenz.inc. Every function is given by its factors (coefficients as exact decimal
# texts, each factor with its multiplicity), so the test builds numerator and denominator in the decimal
# numbers exactly as this script does in rationals. Stored: the exact poles with multiplicities, the exact
# residues (Taylor coefficients of (s - p)^m X(s) at p, in exact complex rationals) and the exact impulse
# response f(t) at a few of 201 points over 0 ... T (80 digits) with its largest magnitude over all 201.
# Run from tests/kern with /usr/bin/python3:
#   /usr/bin/python3 nullstellen_vielfach_referenz.py > nullstellen_vielfach_referenz.inc
import random
import sys
from fractions import Fraction as F
import mpmath as mp

mp.mp.dps = 80
PUNKTE = [1, 2, 11, 41, 81, 121, 161, 201]
VIELFACH = {5: [1, 1, 2, 2, 3, 4, 5], 8: [1, 2, 3, 5, 6, 7, 8, 8]}


class K:  # exact complex rationals
    def __init__(self, re, im=F(0)):
        self.re, self.im = F(re), F(im)
    def __add__(a, b): return K(a.re + b.re, a.im + b.im)
    def __sub__(a, b): return K(a.re - b.re, a.im - b.im)
    def __mul__(a, b): return K(a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re)
    def inv(a):
        n = a.re * a.re + a.im * a.im
        return K(a.re / n, -a.im / n)


def poly_mul(a, b):  # coefficient lists, index = power
    r = [K(0)] * (len(a) + len(b) - 1)
    for i, x in enumerate(a):
        for j, y in enumerate(b):
            r[i + j] = r[i + j] + x * y
    return r


def verschoben(f, p, grad):  # the factor f(s) as a polynomial in u = s - p, truncated above u^grad
    # f(p + u) = sum_i f_i (p + u)^i
    r = [K(0)] * (grad + 1)
    potenz = [K(1)]
    for i, c in enumerate(f):
        for j in range(min(len(potenz), grad + 1)):
            r[j] = r[j] + c * potenz[j]
        potenz = poly_mul(potenz, [p, K(1)])
    return r


def reihe_mal(a, b, n):
    return [sum((a[i] * b[k - i] for i in range(k + 1)), K(0)) for k in range(n)]


def reihe_kehrwert(a, n):
    r = [a[0].inv()]
    for k in range(1, n):
        s = sum((a[i] * r[k - i] for i in range(1, k + 1)), K(0))
        r.append(K(0) - s * r[0])
    return r


def dezimal(fr):  # an exact decimal text of a rational with a terminating expansion
    s = mp.nstr(mp.mpf(fr.numerator) / fr.denominator, 70, strip_zeros=True)
    assert F(s) == fr, (s, fr)
    return s


def cxx(x):
    x = mp.mpf(x)
    if x == 0: return '0.0L'
    return mp.nstr(x, 20, min_fixed=-1, max_fixed=-1) + 'L'


def reell(p, T=None):  # factor (s - p), or (1 + T s) for a lag
    if T is not None:
        return {'koeff': ['1', T], 'pole': [(K(-1 / F(T)), 1)]}
    return {'koeff': [dezimal(-p), '1'], 'pole': [(K(p), 1)]}


def paar(a, b):
    return {'koeff': [dezimal(a * a + b * b), dezimal(-2 * a), '1'], 'pole': [(K(a, b), 1), (K(a, -b), 1)]}


def viertel(g, lo, hi):
    return F(g.randint(lo, hi), 4)


def zufall_faktoren(g, grad_max, vielfach_max, verboten):
    faktoren, grad = [], 0
    orte = set(verboten)
    ziel = g.randint(1, grad_max)
    while grad < ziel:
        if g.random() < 0.35 and ziel - grad >= 2:
            a, b = viertel(g, -12, 2), viertel(g, 1, 12)
            if (a, b) in orte: continue
            m = min(g.choice(VIELFACH[vielfach_max]), (ziel - grad) // 2)
            orte.add((a, b))
            faktoren.append((paar(a, b), m))
            grad += 2 * m
        else:
            p = viertel(g, -16, 4)
            if (p, 0) in orte: continue
            m = min(g.choice(VIELFACH[vielfach_max]), ziel - grad)
            orte.add((p, 0))
            faktoren.append((reell(p), m))
            grad += m
    return faktoren, orte


def ausmultipliziert(faktoren, lead):
    r = [K(F(lead))]
    for f, m in faktoren:
        for _ in range(m):
            r = poly_mul(r, [K(F(c)) for c in f['koeff']])
    return r


def residuen(zaehler, nenner_faktoren, qn):
    # X = zaehler / (qn * prod f^m); per distinct pole p of multiplicity m: c_(m-t) = [u^t] G(p + u)
    pole = []
    for f, m in nenner_faktoren:
        lc = F(f['koeff'][-1])
        for p, _ in f['pole']:
            pole.append((p, m, f, lc))
    lc_gesamt = F(qn)
    for f, m in nenner_faktoren:
        lc_gesamt *= F(f['koeff'][-1]) ** m
    ergebnis = []
    for k, (p, m, _, _) in enumerate(pole):
        n = m
        z = verschoben([c for c in zaehler], p, n)
        d = [K(lc_gesamt)] + [K(0)] * (n - 1)
        for j, (q, mj, _, _) in enumerate(pole):
            if j == k: continue
            lin = verschoben([K(0) - q, K(1)], p, n)
            for _ in range(mj):
                d = reihe_mal(d, lin, n)
        g = reihe_mal(z, reihe_kehrwert(d, n), n)
        c = [None] * (m + 1)
        for t in range(m):
            c[m - t] = g[t]
        ergebnis.append((p, m, c[1:]))
    return ergebnis


def mpk(k):
    return mp.mpc(mp.mpf(k.re.numerator) / k.re.denominator, mp.mpf(k.im.numerator) / k.im.denominator)


def zeitfunktion(res, t):
    y = mp.mpc(0)
    for p, m, c in res:
        e = mp.exp(mpk(p) * t)
        for r in range(1, m + 1):
            y += mpk(c[r - 1]) * t ** (r - 1) / mp.factorial(r - 1) * e
    return y.real


def faktoren_text(faktoren):
    return ', '.join('{{%s}, %d}' % (', '.join('"%s"' % c for c in f['koeff']), m) for f, m in faktoren)


def extended_genau(x):  # an odd integer below 2^64 times a power of 2
    n, d = x.numerator, x.denominator
    while n and n % 2 == 0: n //= 2
    return d & (d - 1) == 0 and abs(n) < 2 ** 64


def funktion(g, zaehler_f, nenner_f, qz, qn, ende):
    zaehler = ausmultipliziert(zaehler_f, qz)
    res = residuen(zaehler, nenner_f, qn)
    genau = all(extended_genau(c.re) for c in zaehler + ausmultipliziert(nenner_f, qn))
    T = F(ende)
    dt = T / 200
    werte = {k: zeitfunktion(res, mp.mpf((k - 1) * dt.numerator) / dt.denominator) for k in range(1, 202)}
    groesste = max(abs(v) for v in werte.values())
    pole = ', '.join('{%s, %s, %d, {%s}}' % (cxx(mpk(p).real), cxx(mpk(p).imag), m,
                                            ', '.join('{%s, %s}' % (cxx(mpk(x).real), cxx(mpk(x).imag)) for x in c))
                     for p, m, c in res)
    return '    {"%s", "%s", {%s}, {%s}, "%s", %s, {%s}, {%s}, %s},' % (
        qz, qn, faktoren_text(zaehler_f), faktoren_text(nenner_f), ende, cxx(groesste), pole,
        ', '.join('{%d, %s}' % (k, cxx(werte[k])) for k in PUNKTE), 'true' if genau else 'false')


def zeitbereich(nenner_f):
    pole = [mpk(p) for f, _ in nenner_f for p, _ in f['pole']]
    betrag = min([abs(p) for p in pole if abs(p) > 0] or [1])
    T = min(10 / betrag, 30)
    sigma = max(p.real for p in pole)
    if sigma > 0: T = min(T, 12 / sigma)
    return mp.nstr(T, 3)


def main(saat=64):
    g = random.Random(saat)
    zeilen = []
    # random rational functions: poles and zeros k/4, pairs with imaginary parts k/4, multiplicities up to 5
    while len(zeilen) < 260:
        nenner_f, orte = zufall_faktoren(g, 10, 5, set())
        nn = sum((len(f['koeff']) - 1) * m for f, m in nenner_f)
        if nn < 1: continue
        zaehler_f = []
        if nn > 1 and g.random() < 0.8:
            zaehler_f, _ = zufall_faktoren(g, nn - 1, 5, orte)
            if sum((len(f['koeff']) - 1) * m for f, m in zaehler_f) >= nn: continue
        qz, qn = dezimal(viertel(g, 1, 12)), dezimal(viertel(g, 1, 12))
        zeilen.append(funktion(g, zaehler_f, nenner_f, qz, qn, zeitbereich(nenner_f)))
    # clusters of three and four distinct lags at relative spacings 1e-12 ... 1e-6, with a multiple pole beside
    for nr, d in enumerate(['1e-12', '1e-11', '1e-10', '1e-9', '1e-8', '1e-7', '3.15e-7', '1e-6'] * 4):
        T0 = F(g.choice(['2.6', '0.35', '7.5', '1']))
        anzahl = 3 + nr % 2
        nenner_f = [(reell(None, dezimal(T0 * (1 + i * F(d)))), 1) for i in range(anzahl)]
        if nr % 3 == 0:
            p = viertel(g, -12, -1)
            while abs(p * T0 + 1) < F(1, 10): p = viertel(g, -12, -1)
            nenner_f.append((reell(p), g.randint(2, 5)))
        zaehler_f = [(reell(F(-1, 8)), 1)] if nr % 4 == 1 else []
        zeilen.append(funktion(g, zaehler_f, nenner_f, '1', '1', zeitbereich(nenner_f)))
    print('// Generated by tests/kern/nullstellen_vielfach_referenz.py (seed %d): qz, qn, numerator and denominator' % saat)
    print('// factors {coefficients from s^0, multiplicity}, T (201 points over 0 ... T), largest exact |f|, the exact')
    print('// distinct poles {re, im, multiplicity, residues of powers 1 ... m}, exact f(t) at some points, whether')
    print('// every expanded coefficient (Qz, Qn included) is an extended number.')
    print('\n'.join(zeilen))


def polynome(saat=65):
    g = random.Random(saat)
    zeilen = []
    while len(zeilen) < 200:
        faktoren, _ = zufall_faktoren(g, 20, 5 if len(zeilen) < 170 else 8, set())
        if len(zeilen) >= 170 and max(m for _, m in faktoren) < 6: continue
        lead = dezimal(viertel(g, -12, 12) or F(1))
        koeff = ausmultipliziert(faktoren, lead)
        # whether every coefficient is an extended number
        genau = all(extended_genau(c.re) for c in koeff)
        zeilen.append('    {"%s", {%s}, %s},' % (lead, faktoren_text(faktoren), 'true' if genau else 'false'))
    print('// Generated by tests/kern/nullstellen_vielfach_referenz.py polynome (seed %d): lead, factors' % saat)
    print('// {coefficients from s^0, multiplicity}, whether every coefficient is an extended number; the last 30')
    print('// with a root of multiplicity 6 to 8.')
    print('\n'.join(zeilen))


if __name__ == '__main__':
    polynome() if sys.argv[1:] == ['polynome'] else main()
