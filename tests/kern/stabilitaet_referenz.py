#!/usr/bin/python3
"""Reference verdicts and measures of the Routh stability test, by exact rational arithmetic.

Each polynomial is a product of factors with decimal coefficients (from s^0 upward), each to a power; the
product is formed in exact fractions and the Routh array is run on it: the polynomial is stable exactly when
every element of the first column is positive (a zero element means a root on the imaginary axis or a pair
symmetric to the origin). The measure is the largest max(q, 1/q) of the ratios q of consecutive first-column
elements of the monic polynomial. Prints the table rows of tests/kern/stabilitaet_test.cpp; not run by CI.
"""
from fractions import Fraction as F

# name, [(coefficients from s^0 upward as decimal strings, power), ...]
FAELLE = [
    # One pair on the axis.
    ("(s^2 + 1)(6s^2 + 11s + 1)", [(["1", "0", "1"], 1), (["1", "11", "6"], 1)]),
    ("(s^2 + 1)(s + 1)^2", [(["1", "0", "1"], 1), (["1", "1"], 2)]),
    ("(s^2 + 1)(s + 1)^4", [(["1", "0", "1"], 1), (["1", "1"], 4)]),
    ("(s^2 + 4)(s^2 + s + 1)^4", [(["4", "0", "1"], 1), (["1", "1", "1"], 4)]),
    ("(s^2 + 1)(s + 1)^14", [(["1", "0", "1"], 1), (["1", "1"], 14)]),
    ("(s^2 + 1)(s + 1)^20", [(["1", "0", "1"], 1), (["1", "1"], 20)]),
    ("(s^2 + 9)(s + 2)^10(s^2 + s + 3)^5", [(["9", "0", "1"], 1), (["2", "1"], 10), (["3", "1", "1"], 5)]),
    ("GRAD 6 closed with P 1: (s^2 + 1)(s^4 + 7s^3 + 17s^2 + 17s + 6)",
     [(["6", "17", "23", "24", "18", "7", "1"], 1)]),
    # Two pairs on the axis, and a double pair.
    ("(s^2 + 1)(s^2 + 4)(s + 1)^2", [(["1", "0", "1"], 1), (["4", "0", "1"], 1), (["1", "1"], 2)]),
    ("(s^2 + 1)(s^2 + 4)(s + 1)^8", [(["1", "0", "1"], 1), (["4", "0", "1"], 1), (["1", "1"], 8)]),
    ("(s^2 + 1)(s^2 + 4)(s + 1)^18", [(["1", "0", "1"], 1), (["4", "0", "1"], 1), (["1", "1"], 18)]),
    ("(s^2 + 1)^2 (s + 2)^18", [(["1", "0", "1"], 2), (["2", "1"], 18)]),
    ("(s^2 + 0.25)(s^2 + 100)(s^2 + 2s + 5)^9",
     [(["0.25", "0", "1"], 1), (["100", "0", "1"], 1), (["5", "2", "1"], 9)]),
    # A pair damped by 2e-9 to either side of the axis.
    ("(s^2 + 4e-9 s + 1)(s + 1)^4", [(["1", "4e-9", "1"], 1), (["1", "1"], 4)]),
    ("(s^2 - 4e-9 s + 1)(s + 1)^4", [(["1", "-4e-9", "1"], 1), (["1", "1"], 4)]),
    ("(s^2 + 4e-9 s + 1)(s + 1)^12", [(["1", "4e-9", "1"], 1), (["1", "1"], 12)]),
    ("(s^2 - 4e-9 s + 1)(s + 1)^12", [(["1", "-4e-9", "1"], 1), (["1", "1"], 12)]),
    ("(s^2 + 4e-9 s + 1)(s + 1)^20", [(["1", "4e-9", "1"], 1), (["1", "1"], 20)]),
    ("(s^2 - 4e-9 s + 1)(s + 1)^20", [(["1", "-4e-9", "1"], 1), (["1", "1"], 20)]),
    ("(s^2 + 4e-9 s + 1)(s^2 + 8e-9 s + 4)(s + 1)^18",
     [(["1", "4e-9", "1"], 1), (["4", "8e-9", "1"], 1), (["1", "1"], 18)]),
    ("(s^2 + 4e-9 s + 1)(s^2 - 8e-9 s + 4)(s + 1)^18",
     [(["1", "4e-9", "1"], 1), (["4", "-8e-9", "1"], 1), (["1", "1"], 18)]),
    # Stable polynomials whose roots lie at one scale c: prod (s + c k), k = 1 … 22, and pairs around c.
    ("prod (s + 1e-7 k), k = 1..22", [([f"{k}e-7", "1"], 1) for k in range(1, 23)]),
    ("prod (s + 1e-3 k), k = 1..22", [([f"{k}e-3", "1"], 1) for k in range(1, 23)]),
    ("prod (s + k), k = 1..22", [([f"{k}", "1"], 1) for k in range(1, 23)]),
    ("prod (s + 1e4 k), k = 1..22", [([f"{k}e4", "1"], 1) for k in range(1, 23)]),
    ("(s^2 + 1e-7 s + 1e-14)^11", [(["1e-14", "1e-7", "1"], 11)]),
    ("(s^2 + 1e4 s + 1e8)^11", [(["1e8", "1e4", "1"], 11)]),
    ("(s + 1e-7)^11 (s + 1e4)^11", [(["1e-7", "1"], 11), (["1e4", "1"], 11)]),
]


def produkt(faktoren):
    p = [F(1)]
    for koeff, potenz in faktoren:
        f = [F(c) for c in koeff]
        for _ in range(potenz):
            r = [F(0)] * (len(p) + len(f) - 1)
            for i, a in enumerate(p):
                for j, b in enumerate(f):
                    r[i + j] += a * b
            p = r
    return p


def routh(p):
    """Verdict and measure by the in-place scheme on the monic polynomial, exactly."""
    n = len(p) - 1
    a = [c / p[n] for c in p]
    mass = None
    for i in range(n, 0, -1):
        if a[i - 1] <= 0:
            return 0, None
        q = a[i] / a[i - 1]
        for r in range(i - 2, 0, -2):
            a[r] -= a[r - 1] * q
            if a[r] <= 0:
                return 0, None
        m = max(q, 1 / q)
        mass = m if mass is None or m > mass else mass
    return 1, mass


def erste_spalte_positiv(p):
    """The same verdict from the full Routh array (first column), as a check of the in-place scheme."""
    n = len(p) - 1
    z1 = p[n::-2]
    z2 = p[n - 1::-2]
    spalte = [z1[0]]
    while len(z2) > 0 and any(z2):
        if z2[0] == 0:
            return 0
        spalte.append(z2[0])
        neu = [z1[k + 1] - z1[0] * (z2[k + 1] if k + 1 < len(z2) else 0) / z2[0] for k in range(len(z1) - 1)]
        z1, z2 = z2, neu
    if len(spalte) < n + 1:
        return 0
    return 1 if all(c > 0 for c in spalte) else 0


for name, faktoren in FAELLE:
    p = produkt(faktoren)
    stabil, mass = routh(p)
    assert stabil == erste_spalte_positiv(p), name
    fk = ", ".join("{{" + ", ".join(c + "L" for c in k) + "}, " + str(n) + "}" for k, n in faktoren)
    m = "0" if mass is None else repr(float(mass)) + "L"
    print(f'    {{"{name}", {{{fk}}}, {stabil}, {m}}},  // degree {len(p) - 1}')
