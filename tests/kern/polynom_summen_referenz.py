# Polynomials of known roots for tests/kern/polynom_kern_test.cpp: writes polynom_summen_referenz.inc.
#   exakte_summen:  sum forms whose coefficients are binary fractions exact in extended, typed in full with
#                   mindestens ... hoechstens significant digits (products of (s - r)^m and ((s - a)^2 + b^2)^m at
#                   dyadic r, a, b, at least one root multiple); the distinct roots with multiplicities are
#                   sympy's roots of the expanded polynomial.
#   produktformen:  product forms at one-decimal roots as a student types them (Q, real roots, pairs, each of
#                   multiplicity 1 ... 5, at least one multiple, total degree at most 20); the distinct roots are
#                   sympy's roots of the exact decimal product, expanded.
# Run from tests/kern with /usr/bin/python3 (by hand any SEED, the sizes ANZAHL_SUMMEN and ANZAHL_PRODUKTE, and
# the digits MINDESTENS, HOECHSTENS of the sum forms):
#   /usr/bin/python3 polynom_summen_referenz.py > polynom_summen_referenz.inc
import os
import random
from fractions import Fraction as F

import sympy as sp

SEED = int(os.environ.get("SEED", "8611"))
ANZAHL_SUMMEN = int(os.environ.get("ANZAHL_SUMMEN", "150"))
ANZAHL_PRODUKTE = int(os.environ.get("ANZAHL_PRODUKTE", "200"))
MINDESTENS = int(os.environ.get("MINDESTENS", "29"))
HOECHSTENS = int(os.environ.get("HOECHSTENS", "40"))
s = sp.symbols("s")
rnd = random.Random(SEED)


def dezimal(x):  # the exact decimal text of a binary fraction (or of a finite decimal)
    x = F(x)
    if x == 0:
        return "0"
    zeichen = "-" if x < 0 else ""
    x = abs(x)
    e = 0
    while (x * 10**e).denominator != 1:
        e += 1
    n = str((x * 10**e).numerator)
    if e == 0:
        return zeichen + n
    n = n.rjust(e + 1, "0")
    return zeichen + n[:-e] + "." + n[-e:]


def ziffern(x):  # significant digits of the exact decimal of x
    t = dezimal(x).lstrip("-").replace(".", "").lstrip("0").rstrip("0")
    return max(len(t), 1)


def in_extended(x):  # exact in the 64-bit mantissa
    x = F(x)
    if x == 0:
        return True
    n, d = abs(x.numerator), x.denominator
    if d & (d - 1):
        return False
    while n % 2 == 0:
        n //= 2
    return n.bit_length() <= 64


def wurzeln(koeff):  # sympy's distinct roots {re, im >= 0, multiplicity} of sum a_i s^i
    p = sp.Poly([sp.Rational(c.numerator, c.denominator) for c in reversed(koeff)], s)
    r = []
    for w, m in sp.roots(p, multiple=False).items():
        re, im = sp.re(w), sp.im(w)
        if im < 0:
            continue
        r.append((sp.Rational(re), sp.Rational(im), m))
    assert sum(m * (2 if im != 0 else 1) for _, im, m in r) == p.degree()
    return sorted(r)


def produkt(q, faktoren):  # coefficients from s^0 of q * prod f^m
    a = [F(q)]
    for f, m in faktoren:
        for _ in range(m):
            r = [F(0)] * (len(a) + len(f) - 1)
            for i, x in enumerate(a):
                for j, y in enumerate(f):
                    r[i + j] += x * y
            a = r
    return a


def faktor(re, im):
    if im == 0:
        return [-re, F(1)]
    return [re * re + im * im, -2 * re, F(1)]


def literal(x):
    return "{}L".format(sp.N(x, 21)) if x != 0 else "0.0L"


def wurzel_zeile(r):
    return "{" + ", ".join("{{{}, {}, {}}}".format(literal(re), literal(im), m) for re, im, m in r) + "}"


def exakte_summe():
    while True:
        q = F(rnd.choice([1, 3, 5, 7]), 2 ** rnd.randint(0, 3)) * rnd.choice([1, -1])
        eintraege, grad = [], 0
        for _ in range(rnd.randint(2, 5)):
            j = rnd.randint(2, 6)
            paar = rnd.random() < 0.4
            re = F(rnd.randrange(1, 32, 2), 2**j) * rnd.choice([-1, -1, -1, 1])
            im = F(rnd.randrange(1, 32, 2), 2 ** rnd.randint(1, 5)) if paar else F(0)
            m = rnd.randint(1, 5)
            g = m * (2 if paar else 1)
            if grad + g > 20 or any(e[0] == re and e[1] == im for e in eintraege):
                continue
            eintraege.append((re, im, m))
            grad += g
        if not any(m >= 2 for _, _, m in eintraege) or grad < 4:
            continue
        a = produkt(q, [(faktor(re, im), m) for re, im, m in eintraege])
        if not all(in_extended(c) for c in a):
            continue
        if not MINDESTENS <= max(ziffern(c) for c in a) <= HOECHSTENS:
            continue
        if max(abs(c) for c in a) > F(10) ** 99 or min(abs(c) for c in a if c != 0) < F(10) ** -100:
            continue
        return a


def produktform():
    while True:
        q = F(rnd.randint(1, 40), 10)
        eintraege, grad = [], 0
        for _ in range(rnd.randint(1, 6)):
            paar = rnd.random() < 0.4
            re = -F(rnd.randint(1, 30), 10)
            im = F(rnd.randint(1, 30), 10) if paar else F(0)
            m = rnd.randint(1, 5)
            g = m * (2 if paar else 1)
            if grad + g > 20 or any(e[0] == re and e[1] == im for e in eintraege):
                continue
            eintraege.append((re, im, m))
            grad += g
        if any(m >= 2 for _, _, m in eintraege):
            return q, eintraege


print("// Generated by tests/kern/polynom_summen_referenz.py (seed {}).".format(SEED))
print("// Exact sum forms of {} ... {} digits: the coefficient texts from s^0, sympy's distinct roots {{re, im, m}}."
      .format(MINDESTENS, HOECHSTENS))
print("const std::vector<exakte_summe> exakte_summen = {")
for _ in range(ANZAHL_SUMMEN):
    a = exakte_summe()
    texte = ", ".join('"{}"'.format(dezimal(c)) for c in a)
    print("    {{{{{}}}, {}}},".format(texte, wurzel_zeile(wurzeln(a))))
print("};")
print("// Product forms as typed: Q, the entries {re, im, m} as texts, sympy's distinct roots of the product.")
print("const std::vector<getippte_produktform> produktformen = {")
for _ in range(ANZAHL_PRODUKTE):
    q, e = produktform()
    a = produkt(q, [(faktor(re, im), m) for re, im, m in e])
    eintraege = ", ".join('{{"{}", "{}", {}}}'.format(dezimal(re), dezimal(im), m) for re, im, m in e)
    print('    {{"{}", {{{}}}, {}}},'.format(dezimal(q), eintraege, wurzel_zeile(wurzeln(a))))
print("};")
