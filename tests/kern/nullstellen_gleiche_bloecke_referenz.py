# Loops of repeated and nearly repeated blocks, for tests/kern/nullstellen_gleiche_bloecke_test.cpp: an open
# loop W -> Xr (blocks 6 .. 14) whose denominator has a cluster of equal or close roots of every shape: k equal
# PT1 (a k-fold real root), k equal PT2 c with D = 1 (2k-fold), k equal PT2 c with D < 1 (a k-fold pair), a
# power (1 + T s)^n typed as one GRAD 6 block, each with a neighbour block whose time constant or Wo differs by
# a relative 1e-9 ... 1e-3 (or not at all), scaled by powers of ten, beside a few other blocks and under a gain
# whose leading group is small (1.4, 0.16, ...), so that the stored products are cut. The truth: the
# denominator formed from the exact rationals of the typed texts (the block formulas of the catalogue),
# its multiplicities by square-free factorisation over the rationals (sympy sqf_list), the roots of each
# square-free factor by mpmath polyroots at 60 digits. Usage:
#   python3 nullstellen_gleiche_bloecke_referenz.py SEED COUNT > nullstellen_gleiche_bloecke_referenz.inc
# The stored table: seed 92, 400 loops.
import random
import sys
from fractions import Fraction as F

import mpmath as mp
import sympy as sp

mp.mp.dps = 60
s = sp.symbols("s")


def dezimal(rnd, stellen, exp_min, exp_max):
    m = rnd.randint(10 ** (stellen - 1), 10 ** stellen - 1)
    e = rnd.randint(exp_min, exp_max) - (stellen - 1)
    return F(m) * F(10) ** e


def ftext(x):
    # exact decimal text of a Fraction whose denominator is a power of ten
    k = 0
    while (x * 10 ** k).denominator != 1:
        k += 1
        assert k < 40
    n = (x * 10 ** k).numerator
    neg = n < 0
    n = abs(n)
    t = str(n).rjust(k + 1, "0")
    t = t[: len(t) - k] + ("." + t[len(t) - k:] if k else "")
    return ("-" if neg else "") + t


def nachbar(x, delta):
    # x (1 + delta) rounded to 12 significant digits: a typed neighbour
    y = x * (1 + delta)
    e = len(str(abs(y.numerator) // abs(y.denominator))) if abs(y) >= 1 else 0
    q = F(10) ** (12 - max(e, 1))
    return F(round(y * q)) / q


def pt1(t):
    return ("13", [F(1), t]), [F(1), t]


def pt2c(wo, d):
    return ("16", [F(1), wo, d]), [F(1), 2 * d / wo, 1 / (wo * wo)]


def grad6_potenz(t, n):
    a = [F(sp.binomial(n, k)) * t ** k for k in range(n + 1)]
    par = [F(1), F(1)] + [F(0)] * 6 + a + [F(0)] * (7 - len(a))
    return ("18", par), a


def fall(rnd):
    bloecke = []  # (type, parameters) for blocks 7 .. 14
    nenner = []
    art = rnd.choice(["pt1", "pt2c1", "pt2c", "grad6"])
    skala = F(10) ** rnd.randint(-2, 2)
    if art == "pt1":
        t = dezimal(rnd, rnd.randint(1, 3), 0, 0) * skala
        k = rnd.randint(2, 6)
        gleiche = [pt1(t)] * k
        nb = pt1(nachbar(t, rnd.choice([F(1, 10**9), F(1, 10**7), F(1, 10**5), F(1, 10**3)])))
    elif art == "pt2c1":
        wo = dezimal(rnd, rnd.randint(1, 4), 0, 0) * skala
        k = rnd.randint(1, 3)
        gleiche = [pt2c(wo, F(1))] * k
        nb = pt2c(nachbar(wo, rnd.choice([F(1, 10**9), F(1, 10**7), F(1, 10**5), F(1, 10**3)])), F(1))
    elif art == "pt2c":
        wo = dezimal(rnd, rnd.randint(1, 4), 0, 0) * skala
        d = rnd.choice([F(1, 2), F(707, 1000), F(3, 10), F(1, 10)])
        k = rnd.randint(2, 3)
        gleiche = [pt2c(wo, d)] * k
        nb = pt2c(nachbar(wo, rnd.choice([F(1, 10**9), F(1, 10**7), F(1, 10**5), F(1, 10**3)])), d)
    else:
        t = dezimal(rnd, rnd.randint(1, 2), -1, 0) * skala
        n = rnd.randint(2, 6)
        gleiche = [grad6_potenz(t, n)]
        nb = pt1(nachbar(t, rnd.choice([F(1, 10**9), F(1, 10**7), F(1, 10**5), F(1, 10**3)])))
    bloecke += gleiche
    if rnd.random() < 0.6:
        bloecke.append(nb)
    while len(bloecke) < 8 and rnd.random() < 0.4:
        bloecke.append(rnd.choice([pt1(dezimal(rnd, 2, -1, 1)), pt2c(dezimal(rnd, 2, -1, 1), F(1, 2))]))
    rnd.shuffle(bloecke)
    grad = sum(len(n) - 1 for _, n in bloecke)
    # what the block page takes: degree 22 at most, every value within 1e-6 ... 1e10 in magnitude
    if grad > 22 or any(x != 0 and not F(1, 10**6) <= abs(x) <= 10**10 for (_, par), _ in bloecke for x in par):
        return None
    kp = rnd.choice([F(14, 10), F(16, 100), F(75, 10), F(137, 10), F(1), F(1234, 1000)])
    return kp, bloecke


def wurzeln(bloecke):
    p = sp.Integer(1)
    for _, n in bloecke:
        p *= sum(sp.Rational(c.numerator, c.denominator) * s ** i for i, c in enumerate(n))
    _, faktoren = sp.sqf_list(sp.Poly(sp.expand(p), s, domain="QQ"))
    w = []
    for f, m in faktoren:
        c = [mp.mpf(sp.Rational(x).p) / mp.mpf(sp.Rational(x).q) for x in f.all_coeffs()]
        for r in mp.polyroots(c, maxsteps=400, extraprec=400):
            w.append((mp.re(r), mp.im(r), m))
    return w


def main():
    saat, anzahl = int(sys.argv[1]), int(sys.argv[2])
    rnd = random.Random(saat)
    nr = 0
    while nr < anzahl:
        f = fall(rnd)
        if f is None:
            continue
        kp, bloecke = f
        nr += 1
        teile = ["6:2:" + ftext(kp)]
        for i, ((typ, par), _) in enumerate(bloecke):
            teile.append("%d:%s:%s" % (7 + i, typ, ":".join(ftext(x) for x in par)))
        w = " ".join("%s:%s:%d" % (mp.nstr(re, 25), mp.nstr(im if abs(im) > 1e-40 else 0, 25), m)
                     for re, im, m in wurzeln(bloecke))
        print('{%d, "%s", "%s"},' % (nr, " ".join(teile), w))


main()
