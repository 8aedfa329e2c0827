# Polynomials with a multiple root among close roots, typed exactly (every factor's coefficients exact
# decimals), for tests/kern/nullstellen_einschluss_test.cpp: a multiple root (m 3 ... 7) with two close simple
# neighbours on one or both sides (10^-4 ... 10^-8 of its magnitude), two multiple roots close together, and a
# multiple real root beside a multiple pair and a close pair of the same real part. The expected distinct roots
# and multiplicities come from sympy's sqf_list over the rationals (the square-free factors of the exact
# product) and mpmath's polyroots of each factor at 60 digits. Usage:
#   python3 nullstellen_einschluss_referenz.py SEED COUNT > nullstellen_einschluss_referenz.inc
# The stored table: seed 86, 60 polynomials, after the fixed ones of FESTE.
# With "summen" first: denominators of sum forms of degree 18 ... 22, poles at multiples of 1/4 (real ones up to
# fivefold, pairs up to threefold), whose every coefficient is a binary fraction that extended holds exactly,
# written out in full (each of them, typed, reads as itself), at least one of 41 digits or more, and none of
# more than 18 that a decimal of 18 digits also reads as (such a coefficient is read as that decimal):
#   python3 nullstellen_einschluss_referenz.py summen SEED COUNT > nullstellen_summen_referenz.inc
# The stored table: seed 86, 24 sum forms, the fixed one of SUMME first.
# With "kurzform" first: the same sum forms, but each with a coefficient of 41 ... 48 digits that a decimal of 18
# digits also reads as (the reading cannot tell which was typed):
#   python3 nullstellen_einschluss_referenz.py kurzform SEED COUNT > nullstellen_kurzform_referenz.inc
# The stored table: seed 86, 12 sum forms.
import random
import sys
from fractions import Fraction as F
import mpmath as mp
import sympy as sp


def text(x):  # an exact decimal fraction as a short text
    if x.denominator == 1:
        return f"{x.numerator}"
    n = 0
    while x * 10 ** n != int(x * 10 ** n):
        n += 1
    return f"{int(x * 10 ** n)}E-{n}"


def lin(a):  # s + a
    return [a, F(1)]


def quad(a, b2):  # (s + a)^2 + b2
    return [a * a + b2, 2 * a, F(1)]


FESTE = [
    ("neighbours both sides", [(lin(F(3)), 4), (lin(F("3.00003")), 1), (lin(F("3.00009")), 1), (lin(F(5)), 1)]),
    ("neighbours one side", [(lin(F("1E-4")), 4), (lin(F("1.0000001E-4")), 1), (lin(F("1.0000003E-4")), 1)]),
    ("sevenfold between neighbours", [(lin(F(100)), 7), (lin(F("99.99999")), 1), (lin(F("100.00001")), 1),
                                      (lin(F(20)), 1)]),
    ("pair and real root of one real part",
     [(quad(F(1), F("0.25")), 2), (lin(F(1)), 2), (quad(F(1), F("0.250000250000025")), 1)]),
]


def zufall_faelle(rnd, anzahl):
    faelle = []
    for nr in range(anzahl):
        art = nr % 3
        a = F(rnd.randint(11, 99)) * F(10) ** rnd.randint(-4, 2)
        k = rnd.randint(4, 8)
        eps = a * F(10) ** -k
        rest = [(lin(F(rnd.randint(11, 99)) * F(10) ** rnd.randint(-2, 2)), 1) for _ in range(rnd.randint(0, 3))]
        if art == 0:  # m-fold root with two simple neighbours
            m = rnd.randint(3, 7)
            if rnd.random() < 0.5:
                nb = [a + eps, a + 3 * eps]
            else:
                nb = [a - eps, a + 2 * eps]
            f = [(lin(a), m)] + [(lin(x), 1) for x in nb] + rest
            name = f"m {m}, neighbours 1e-{k}"
        elif art == 1:  # two multiple roots close together
            m1, m2 = rnd.randint(2, 4), rnd.randint(2, 3)
            f = [(lin(a), m1), (lin(a + eps), m2)] + rest
            name = f"m {m1} and {m2}, 1e-{k} apart"
        else:  # multiple real root beside a multiple pair and a close pair of the same real part
            m1, m2 = rnd.randint(2, 3), rnd.randint(2, 3)
            b2 = F(rnd.randint(1, 9), 4) * a * a / 4
            b2n = b2 * (1 + F(10) ** -k)
            f = [(lin(a), m1), (quad(a, b2), m2), (quad(a, b2n), 1)] + rest
            name = f"real m {m1}, pair m {m2}, close pair 1e-{k}"
        grad = sum(len(c) - 1 for c, m in f for _ in range(m))
        if grad <= 22:
            faelle.append((name, f))
    return faelle


def wurzeln_der(faktoren):
    s = sp.symbols("s")
    p = sp.Poly(1, s)
    for c, mult in faktoren:
        q = sp.Poly(sum(sp.Rational(x.numerator, x.denominator) * s ** i for i, x in enumerate(c)), s)
        p = p * q ** mult
    _, teile = sp.sqf_list(p)
    mp.mp.dps = 60
    wurzeln = []
    for f, mult in teile:
        koeff = [mp.mpf(sp.Rational(x).p) / mp.mpf(sp.Rational(x).q) for x in f.all_coeffs()]
        for z in mp.polyroots(koeff, maxsteps=400, extraprec=400):
            wurzeln.append((mp.mpc(z), mult))
    return wurzeln


def zeile(name, faktoren):
    fk = ", ".join("{{" + ", ".join(f'"{text(x)}"' for x in c) + f"}}, {mult}}}" for c, mult in faktoren)
    wz = ", ".join(f'{{"{mp.nstr(z.real, 24, min_fixed=1, max_fixed=0)}", '
                   f'"{mp.nstr(z.imag, 24, min_fixed=1, max_fixed=0)}", {mult}}}' for z, mult in wurzeln_der(faktoren))
    print(f'    {{"{name}", {{{fk}}},\n     {{{wz}}}}},')


SUMME = [("r", F(7, 4), 0, 4), ("r", F(7, 2), 0, 2), ("r", F(15, 4), 0, 1), ("p", F(9, 4), F(1, 2), 3),
         ("r", F(11, 4), 0, 5)]


def dezimal(c):  # a binary fraction written out in full
    k = 0
    while (c * 10 ** k).denominator != 1:
        k += 1
    z = abs(int(c * 10 ** k))
    t = str(z).rjust(k + 1, "0")
    t = (t[:-k] + "." + t[-k:]) if k else t
    return ("-" if c < 0 else "") + t


def ziffern(c):  # significant decimal digits of a fraction with a finite decimal expansion
    return len(dezimal(c).lstrip("-").replace(".", "").strip("0"))


def summen_koeffizienten(pole):
    s = sp.symbols("s")
    p = sp.Poly(1, s)
    for art, a, b, m in pole:
        ra = sp.Rational(a.numerator, a.denominator)
        q = sp.Poly(s + ra, s) if art == "r" else sp.Poly((s + ra) ** 2 + sp.Rational(b.numerator, b.denominator) ** 2, s)
        p = p * q ** m
    return [F(int(sp.Rational(c).p), int(sp.Rational(c).q)) for c in reversed(p.all_coeffs())]


def extended_genau(c):
    n = abs(c.numerator)
    while n and n % 2 == 0:
        n //= 2
    return n.bit_length() <= 64


def extended_von(x):  # the extended nearest to the positive fraction x (64-bit mantissa, ties to even)
    e = x.numerator.bit_length() - x.denominator.bit_length()
    while F(2) ** e > x:
        e -= 1
    while F(2) ** (e + 1) <= x:
        e += 1
    q = x / F(2) ** (e - 63)
    m = q.numerator // q.denominator
    rest = q - m
    if rest > F(1, 2) or (rest == F(1, 2) and m % 2 == 1):
        m += 1
    return m * F(2) ** (e - 63)


def kurzform_liest_so(c):  # some decimal of 18 digits reads as c: the reading takes that decimal
    x = abs(c)
    k = 0
    while F(10) ** k <= x:
        k += 1
    while F(10) ** (k - 1) > x:
        k -= 1
    q = x / F(10) ** (k - 18)
    m = q.numerator // q.denominator
    rest = q - m
    if rest > F(1, 2) or (rest == F(1, 2) and m % 2 == 1):
        m += 1
    return extended_von(m * F(10) ** (k - 18)) == x


def summen_faelle(rnd, anzahl, kurzform=False):
    faelle = [] if kurzform else [SUMME]
    while len(faelle) < anzahl:
        grad = rnd.randint(18, 22)
        pole, d, da = [], 0, set()
        while d < grad:
            if rnd.random() < 0.35 and grad - d >= 2:
                a, b, m = F(rnd.randint(1, 12), 4), F(rnd.randint(1, 6), 4), rnd.randint(1, min(3, (grad - d) // 2))
                if ("p", a, b) in da:
                    continue
                da.add(("p", a, b))
                pole.append(("p", a, b, m))
                d += 2 * m
            else:
                a, m = F(rnd.randint(1, 12), 4), rnd.randint(1, min(5, grad - d))
                if ("r", a) in da:
                    continue
                da.add(("r", a))
                pole.append(("r", a, 0, m))
                d += m
        c = summen_koeffizienten(pole)
        if not (all(extended_genau(x) for x in c) and max(ziffern(x) for x in c) > 40):
            continue
        if kurzform:
            if any(40 < ziffern(x) <= 48 and kurzform_liest_so(x) for x in c):
                faelle.append(pole)
        elif not any(ziffern(x) > 18 and kurzform_liest_so(x) for x in c):
            faelle.append(pole)
    return faelle


def summen_zeile(pole):
    c = summen_koeffizienten(pole)
    wz = ", ".join(f'{{"{-float(a)!r}", "{float(b)!r}", {m}}}' for art, a, b, m in pole)
    print("    {{" + ", ".join(f'"{dezimal(x)}"' for x in c) + "},\n     {" + wz + "}},")


if __name__ == "__main__" and sys.argv[1] in ("summen", "kurzform"):
    saat, anzahl = int(sys.argv[2]), int(sys.argv[3])
    print(f"// Generated by tests/kern/nullstellen_einschluss_referenz.py {sys.argv[1]} {saat} {anzahl}: N's coefficients from "
          "s^0, written out in full,")
    print("// the poles {re, im >= 0, multiplicity} (quarters, exact).")
    for pole in summen_faelle(random.Random(saat), anzahl, sys.argv[1] == "kurzform"):
        summen_zeile(pole)
elif __name__ == "__main__":
    saat, anzahl = int(sys.argv[1]), int(sys.argv[2])
    print(f"// Generated by tests/kern/nullstellen_einschluss_referenz.py {saat} {anzahl}: name, factors "
          "{coefficients from s^0, multiplicity},")
    print("// the exact distinct roots {re, im, multiplicity} (sympy sqf_list, mpmath).")
    for name, f in FESTE + zufall_faelle(random.Random(saat), anzahl):
        zeile(name, f)
