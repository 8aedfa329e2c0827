#!/usr/bin/env python3
"""Polynomials at the stability limit for the verdict test of the Hurwitz and Routh page (stabil_kern_test.cpp).

C(s) = s^3 + s^2 + b s + (b - d) with b = 9.875 and d = 2^-57, 2^-60 or 0, and for d = 2^-57 and 0 also times
(s + 1)(s + 2):
Hurwitz's H2 = b - (b - d) = d decides. The script checks that every coefficient is exact in the 64-bit
mantissa of extended and decides stability exactly by the Routh scheme in rational arithmetic (every element
of the first column positive)."""
from fractions import Fraction as F


def mal(p, q):
    r = [F(0)] * (len(p) + len(q) - 1)
    for i, a in enumerate(p):
        for j, b in enumerate(q):
            r[i + j] += a * b
    return r


def extended_exakt(x):
    if x == 0:
        return True
    m = abs(x)
    e = 0
    while m >= 2:
        m /= 2
        e += 1
    while m < 1:
        m *= 2
        e -= 1
    return (m * 2**63).denominator == 1


def routh_stabil(p):
    """p from s^0 upward; all first-column elements of the Routh array > 0 (leading coefficient > 0)."""
    n = len(p) - 1
    z1 = [p[n - k] for k in range(0, n + 1, 2)]
    z2 = [p[n - k] for k in range(1, n + 1, 2)]
    spalte = [z1[0]]
    while z2:
        spalte.append(z2[0])
        if z2[0] <= 0:
            return False
        neu = [z1[k + 1] - z1[0] * (z2[k + 1] if k + 1 < len(z2) else 0) / z2[0] for k in range(len(z1) - 1)]
        z1, z2 = z2, neu
    return all(c > 0 for c in spalte)


b = F(79, 8)
for d_exp in (57, 60, None):
    d = F(1, 2**d_exp) if d_exp else F(0)
    kubisch = [b - d, b, F(1), F(1)]
    faelle = [("cubic", kubisch)]
    if d_exp != 60:
        faelle.append(("times (s+1)(s+2)", mal(kubisch, [F(2), F(3), F(1)])))
    for name, p in faelle:
        assert all(extended_exakt(c) for c in p)
        print(f"d = 2^-{d_exp}" if d_exp else "d = 0", name, "stable" if routh_stabil(p) else "not stable",
              [str(c) for c in p])
