# Prints the rows of the reference table in umprechne_referenz_test.cpp: random multi-precision operands
# (sign, exponent, nine groups) and their sum, difference, product, quotient, reciprocal and n-th root
# computed by python decimal at 90 significant digits.  Run: python3 umprechne_referenz.py
import random
from decimal import Decimal, getcontext
getcontext().prec = 90
getcontext().Emax = 10**6
getcontext().Emin = -10**6
random.seed(20261215)
B = 10**8

def zufallszahl(E=None):
    g = [0]*9
    stellen = random.randint(1, 8)
    g[0] = random.randint(10**(stellen-1), 10**stellen - 1)
    laenge = random.choice([1, 2, 3, 5, 9, 9, 9, 9])
    art = random.random()
    for k in range(1, laenge):
        if art < 0.1:
            g[k] = 99999999
        elif art < 0.15:
            g[k] = 0
        else:
            g[k] = random.randint(0, B - 1)
    if E is None:
        E = random.randint(-62, 62)
    s = random.choice([1, 255])
    return [s, E, g]

def wert(z):
    s, E, g = z
    v = Decimal(0)
    for k in range(9):
        v += Decimal(g[k]).scaleb(8*(E-k))
    return -v if s == 255 else v

def text(v):
    if v == 0:
        return "0"
    return format(v, ".89E")

def c_zahl(z):
    s, E, g = z
    return "{%d, %d, {%s}}" % (s, E, ", ".join(str(x) for x in g))

zeilen = []
for i in range(240):
    a = zufallszahl()
    r = random.random()
    if r < 0.15:    # nearby exponent, cancellation in + or -
        b = [a[0], a[1], list(a[2])]
        k = random.randint(1, 8)
        b[2][k] = (b[2][k] + random.randint(1, 1000)) % B
        if random.random() < 0.5:
            b[0] = 255 if a[0] == 1 else 1
    elif r < 0.35:  # exponents a few groups apart, inside the shift window
        b = zufallszahl(a[1] - random.randint(0, 9))
    else:
        b = zufallszahl()
    va, vb = wert(a), wert(b)
    n = random.choice([1, 2, 3, 4, 5, 7, 10, 22])
    wurzel = abs(va) ** (Decimal(1) / Decimal(n)) if n > 1 else abs(va)
    zeilen.append("    {%s, %s, \"%s\", \"%s\", \"%s\", \"%s\", \"%s\", %d, \"%s\"}," % (
        c_zahl(a), c_zahl(b), text(va + vb), text(va - vb), text(va * vb), text(va / vb), text(1 / va), n,
        text(+wurzel)))
print("\n".join(zeilen))
