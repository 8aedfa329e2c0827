# Reference values of the margin rules' tests, from the compensated open loops in closed form (mpmath, 30 digits).
#   python3 tests/kern/einreg_dynkomp_referenz.py
import sympy as sp
from mpmath import mp, mpf, atan, sqrt, findroot, pi, fabs

mp.dps = 30


def phase(ts, integrator, w):
    # Phase in degrees of 1/(s^integrator * prod(1 + T s)).
    return -(90 * integrator + sum(atan(t * w) for t in ts) * 180 / pi)


def betrag(ts, integrator, vor, w):
    b = vor / w**integrator
    for t in ts:
        b /= sqrt(1 + (t * w) ** 2)
    return b


def kreuzung(ts, integrator, vor, ziel, start):
    w = findroot(lambda x: phase(ts, integrator, x) - ziel, start)
    return w, betrag(ts, integrator, vor, w)


# Real poles: plant 1/((1+10s)(1+2s)(1+s)(1+0.5s)).
# Row 1 PDT1 a (Tv 10): L = Kp/((1+2s)(1+s)(1+0.5s)); row 2 PI a (Tn 10): Kp/(10 s (1+2s)(1+s)(1+0.5s));
# row 3 PID a (Tn 10, Tv 2): Kp/(10 s (1+s)(1+0.5s)).
zeilen = {1: ([2, 1, mpf("0.5")], 0, 1), 2: ([2, 1, mpf("0.5")], 1, mpf(1) / 10), 3: ([1, mpf("0.5")], 1, mpf(1) / 10)}
for modus, ziel, faktor in (("A rd 2", -180, mpf(1) / 2), ("A rd 12 dB", -180, 1 / mpf(10) ** (mpf(12) / 20)),
                             ("Phi rd 45", -135, 1), ("Phi rd 2.5", mpf("-177.5"), 1)):
    for k, (ts, i, vor) in zeilen.items():
        w, b = kreuzung(ts, i, vor, ziel, 0.5)
        print(f"reell {modus} row {k}: omega {mp.nstr(w, 20)}  Kp {mp.nstr(faktor / b, 20)}")

# Complex pair: plant 1/((s^2+0.2s+1)(1+s)(1+0.5s)); before scaling Kd 1, Kp 0.2, Ki 1; the compensated loop
# is f/(s(1+s)(1+0.5s)).
s = sp.symbols("s")
print("kompl plant a0..a4:", sp.Poly(sp.expand((s**2 + sp.Rational(1, 5) * s + 1) * (1 + s) * (1 + s / 2)), s).all_coeffs()[::-1])
for modus, ziel, faktor in (("A rd 2", -180, mpf(1) / 2), ("Phi rd 60", -120, 1)):
    w, b = kreuzung([1, mpf("0.5")], 1, 1, ziel, 0.5)
    print(f"kompl {modus}: omega {mp.nstr(w, 20)}  f {mp.nstr(faktor / b, 20)}")
# Two pairs: (s^2+0.2s+1)(s^2+s+4)(1+s)(1+0.5s); the pair of s^2+0.2s+1 has -Re/Im 0.1005, that of s^2+s+4 0.258.
print("zwei paare a0..a6:", sp.Poly(sp.expand((s**2 + sp.Rational(1, 5) * s + 1) * (s**2 + s + 4) * (1 + s) * (1 + s / 2)), s).all_coeffs()[::-1])
print("-Re/Im:", mp.nstr(mpf("0.1") / sqrt(mpf("0.99")), 10), mp.nstr(mpf("0.5") / sqrt(mpf("3.75")), 10))
