#!/usr/bin/python3
"""Sum forms typed on the sum-form page as the exact decimals of their coefficients, with sympy's answers.

Table 1 (getippte_produkte): K or K(1 + T0 s) over a product of 1-3 distinct short factors, each repeated
1-5 times (every coefficient of 18 digits at most, of 30 in the last 50): lags (1 + T s), monic (s + a) with a of 1-5 digits or a power of ten, pairs (1 + 2DTs + T^2 s^2)
with D 0.1 ... 0.707, monic pairs s^2 + 2 alpha s + alpha^2 + beta^2; every coefficient multiplied out in
exact rationals and written as its exact decimal, an integer with trailing zeros sometimes as mantissa and
exponent (1E30). The expected zeros and poles: sympy's roots of the exact polynomials with their
multiplicities.

Table 2 (kuerzende_nullstellen): zeros on poles of any multiplicity in either half-plane: K·Π(s − z)/Π(s − p)^m
with 1-3 distinct poles (real or pairs, short rationals of either sign), one or two of them carrying 1 ... m
zeros of their own, and 0-1 further zeros. The expected partial fractions: sympy's apart over the Gaussian
rationals (extension I) of the cancelled function, as {re, im, k, Re R, Im R} per term, with each term's
tolerance 1e-9 · max_j |R_j| · d^(k - j) (d the distance to the nearest other pole, |p| for a lone pole, 1 at
the origin).

Table 3 (zeitfunktionen): rows of the time-function page, K·t^N·e^(ALPHA·t) (type 2), K·t^N (type 3), K (type
4) and K·t^N·e^(ALPHA·t)·sin(BETA·t + PHI) (type 1, PHI a multiple of 90 degrees, one PHI per pole), 1-3
distinct poles with 1-3 rows each, typed as short decimals. The expected poles: sympy's roots of the
denominator of the exact Laplace transform, with their multiplicities; the partial fractions as in table 2.

Prints the C++ tables of tests/kern/umrechnung_getippt_referenz.inc; not run by CI. The first rows of each table
are the examples the tables were made for.
"""
import random
import sys

import sympy as sp

s = sp.symbols("s")
rnd = random.Random(int(sys.argv[1]) if len(sys.argv) > 1 else 9201)
Q = sp.Rational


def dezimal(x, exponent=None):
    """The exact decimal of a rational whose denominator has only the factors 2 and 5; an integer with four or
    more trailing zeros as mantissa and exponent when exponent is true, at times when it is None."""
    x = sp.Rational(x)
    k = 0
    while (x * 10 ** k).q != 1:
        k += 1
        assert k < 80
    n = int(x * 10 ** k)
    neg = n < 0
    t = str(abs(n))
    if k > 0:
        t = t.rjust(k + 1, "0")
        t = (t[:-k] + "." + t[-k:]).rstrip("0").rstrip(".")
    elif t != "0" and len(t) - len(t.rstrip("0")) >= 4 and (exponent or exponent is None and rnd.random() < 0.5):
        t = t.rstrip("0") + "E" + str(len(t) - len(t.rstrip("0")))
    return ("-" if neg else "") + t


def kurz(stellen, lo, hi):
    """A decimal of 1 ... stellen significant digits in lo ... hi."""
    while True:
        e = rnd.randint(-3, 3)
        m = rnd.randint(1, 10 ** rnd.randint(1, stellen) - 1)
        x = Q(m) * Q(10) ** e
        if lo <= x <= hi and len(str(m).rstrip("0")) <= stellen:
            return x


def koeffizienten(p, exponent=None):
    c = sp.Poly(sp.expand(p), s).all_coeffs()[::-1]
    return [dezimal(x, exponent) for x in c]


def stellen(p):
    """The most significant digits of any coefficient of p."""
    return max(len(dezimal(x, False).replace("-", "").replace(".", "").strip("0")) for x in
               sp.Poly(sp.expand(p), s).all_coeffs())


def wurzeln(p):
    """{re, im, m} of the distinct roots, a pair once with im > 0."""
    w = []
    for r, m in sp.roots(sp.Poly(sp.expand(p), s)).items():
        re, im = sp.re(r), sp.im(r)
        if im < 0:
            continue
        w.append((sp.N(re, 25), sp.N(im, 25), m))
    w.sort(key=lambda t: (float(t[0]), float(t[1])))
    return w


def faktor():
    art = rnd.choice(["lag", "lag", "monisch", "zehner", "paar", "monisch_paar"])
    if art == "lag":
        return 1 + kurz(4, Q(1, 100), 999) * s
    if art == "monisch":
        return s + kurz(5, Q(1, 10), 99999)
    if art == "zehner":
        return s + Q(10) ** rnd.randint(-1, 6)
    if art == "paar":
        T = kurz(3, Q(1, 10), 99)
        D = rnd.choice([Q(1, 10), Q(2, 10), Q(5, 10), Q(707, 1000)])
        return 1 + 2 * D * T * s + T ** 2 * s ** 2
    a, b = kurz(3, Q(1, 10), 99), kurz(3, Q(1, 10), 99)
    return s ** 2 + 2 * a * s + a ** 2 + b ** 2


def produkt_fall(hoechstens):
    while True:
        n = 1
        grad = 0
        faktoren = []
        for _ in range(rnd.randint(1, 3)):
            f = faktor()
            m = rnd.randint(1, 5)
            if any(sp.expand(f - g) == 0 for g, _ in faktoren):
                continue
            faktoren.append((f, m))
            grad += sp.degree(f, s) * m
        if not 2 <= grad <= 14:
            continue
        for f, m in faktoren:
            n = n * f ** m
        z = kurz(3, Q(1, 10), 999)
        if rnd.random() < 0.4:
            z = z * (1 + kurz(3, Q(1, 100), 99) * s)
        if stellen(n) <= hoechstens and stellen(z) <= hoechstens:
            return z, n


def c_text(liste):
    return "{" + ", ".join('"%s"' % t for t in liste) + "}"


def w_text(w):
    return "{" + ", ".join("{%sL, %sL, %d}" % (re, im, m) for re, im, m in w) + "}"


def pol_kurz():
    return kurz(3, Q(1, 10), 99) * rnd.choice([1, -1])


def kuerzungs_fall():
    while True:
        pole = []
        for _ in range(rnd.randint(1, 3)):
            if rnd.random() < 0.6:
                p = pol_kurz()
            else:
                p = pol_kurz() + sp.I * kurz(3, Q(1, 10), 99)
            m = rnd.randint(1, 4 if sp.im(p) == 0 else 2)
            if any(p == q or p == sp.conjugate(q) for q, _ in pole):
                continue
            pole.append((p, m))
        nenner = 1
        for p, m in pole:
            f = s - p if sp.im(p) == 0 else sp.expand((s - p) * (s - sp.conjugate(p)))
            nenner = nenner * f ** m
        zaehler = kurz(3, Q(1, 10), 99) * rnd.choice([1, -1])
        for p, m in rnd.sample(pole, rnd.randint(1, min(2, len(pole)))):
            f = s - p if sp.im(p) == 0 else sp.expand((s - p) * (s - sp.conjugate(p)))
            zaehler = zaehler * f ** rnd.randint(1, m)
        if rnd.random() < 0.5:
            zaehler = zaehler * (s - pol_kurz())
        if sp.degree(zaehler, s) < sp.degree(nenner, s) <= 12:
            return sp.expand(zaehler), sp.expand(nenner)


def teilbrueche(zaehler, nenner):
    """{re, im, k, Re R, Im R, tol} of apart over the Gaussian rationals of the cancelled Z/N."""
    F = sp.cancel(zaehler / nenner)
    terme = sp.Add.make_args(sp.apart(F, s, extension=sp.I))
    roh = []
    for t in terme:
        n, d = sp.fraction(sp.together(t))
        pd = sp.Poly(d, s)
        r = sp.roots(pd)
        assert len(r) == 1
        p, k = list(r.items())[0]
        R = sp.expand(n / pd.LC())
        roh.append((p, k, R))
    pole = sorted({p for p, _, _ in roh}, key=lambda p: (float(sp.re(p)), float(sp.im(p))))
    zeilen = []
    for p in pole:
        andere = [abs(complex(p - q)) for q in pole if q != p]
        d = min(andere) if andere else (abs(complex(p)) or 1.0)
        Rk = {k: R for q, k, R in roh if q == p}
        mmax = max(Rk)
        groesse = {k: abs(complex(Rk.get(k, 0))) for k in range(1, mmax + 1)}
        for k in range(1, mmax + 1):
            R = Rk.get(k, 0)
            tol = 1e-9 * max(groesse[j] * d ** (k - j) for j in range(1, mmax + 1))
            zeilen.append((sp.N(sp.re(p), 25), sp.N(sp.im(p), 25), k, sp.N(sp.re(R), 25), sp.N(sp.im(R), 25),
                           "%.3g" % tol))
    return zeilen


def t_text(zeilen):
    return "{" + ", ".join("{%sL, %sL, %d, %sL, %sL, %sL}" % z for z in zeilen) + "}"


def zeit_fall():
    while True:
        zeilen, F, grad = [], 0, 0
        pole = set()
        for _ in range(rnd.randint(1, 3)):
            art = rnd.choice([1, 2, 2, 3])
            a = 0 if art == 3 else pol_kurz()
            b = kurz(3, Q(1, 10), 99) if art == 1 else 0
            if (a, b) in pole:
                continue
            pole.add((a, b))
            phi = rnd.choice([0, 90, 180, 270])
            hoechste = 0
            for _ in range(rnd.randint(1, 3)):
                n = rnd.randint(0, 2 if art == 1 else 4)
                k = kurz(3, Q(1, 10), 99) * rnd.choice([1, -1])
                typ = 4 if art == 3 and n == 0 and rnd.random() < 0.5 else art
                zeilen.append((typ, k, n, a, b, phi))
                hoechste = max(hoechste, n + 1)
                p = a + sp.I * b
                if art == 1:
                    R = sp.factorial(n) * k * sp.exp(sp.I * sp.pi * phi / 180) / (2 * sp.I)
                    F += R / (s - p) ** (n + 1) + sp.conjugate(R) / (s - sp.conjugate(p)) ** (n + 1)
                else:
                    F += sp.factorial(n) * k / (s - p) ** (n + 1)
            grad += hoechste * (2 if art == 1 else 1)
        F = sp.cancel(sp.expand(F))
        if grad > 20 or F == 0:
            continue
        zaehler, nenner = sp.fraction(sp.together(F))
        if sp.degree(nenner, s) != grad:
            continue  # the rows of a pole added up to a lower power
        return zeilen, sp.expand(zaehler), sp.expand(nenner)


def zeilen_text(zeilen):
    return "{" + ", ".join('{%d, "%s", %d, "%s", "%s", "%d"}' % (t, dezimal(k, False), n, dezimal(a, False),
                                                                dezimal(b, False), phi)
                           for t, k, n, a, b, phi in zeilen) + "}"


def main():
    beispiele = [
        (1, (1 + Q(653, 10) * s) ** 3),
        (1, (s + Q(25001, 10)) ** 2),
        (1, (1 + 20 * s) ** 3 * (1 + Q(92, 10) * s) ** 3),
        (1, (1 + Q(854, 10) * s) ** 2 * (1 + 890 * s)),
        (1, (1 + Q(991, 10) * s) ** 5),
        (1, (s + 10 ** 6) ** 5),
    ]
    faelle = beispiele + [produkt_fall(18) for _ in range(250)] + [produkt_fall(30) for _ in range(50)]
    print("// Generated by tests/kern/umrechnung_getippt_referenz.py (seed %s)." % (sys.argv[1] if len(sys.argv) > 1
                                                                                      else "9201"))
    print("// Sum forms typed as their exact decimals: Z and N from s^0, sympy's distinct zeros and poles {re, im, m}.")
    print("const std::vector<getippter_fall> getippte_produkte = {")
    for i, (z, n) in enumerate(faelle):
        exponent = True if i < len(beispiele) else None
        print("    {%s, %s, %s, %s}," % (c_text(koeffizienten(z, exponent)), c_text(koeffizienten(n, exponent)),
                                         w_text(wurzeln(z)), w_text(wurzeln(n))))
    print("};")
    beispiele = [(s - 1, (s - 1) ** 2), (2 - s, (s - 2) ** 2), (1 - s, (s - 1) ** 3)]
    faelle = beispiele + [kuerzungs_fall() for _ in range(200)]
    print("// Zeros on poles: Z and N from s^0, apart of the cancelled Z/N {re, im, k, Re R_k, Im R_k, tolerance}.")
    print("const std::vector<kuerzungs_fall> kuerzende_nullstellen = {")
    for z, n in faelle:
        print("    {%s, %s, %s}," % (c_text(koeffizienten(z)), c_text(koeffizienten(n)), t_text(teilbrueche(z, n))))
    print("};")
    print("// Rows of the time-function page {type, K, N, ALPHA, BETA, PHI}, sympy's poles of the transform {re, im, m}")
    print("// and its partial fractions {re, im, k, Re R_k, Im R_k, tolerance}.")
    print("const std::vector<zeit_fall> zeitfunktionen = {")
    for _ in range(150):
        zeilen, z, n = zeit_fall()
        print("    {%s, %s, %s}," % (zeilen_text(zeilen), w_text(wurzeln(n)), t_text(teilbrueche(z, n))))
    print("};")


main()
