#!/usr/bin/env python3
"""Truths of tests/kern/einreg_regeln_kern_test.cpp: the disturbance magnitude optimum solved exactly, and the
stability of the closed loops of the rules' rows from their roots. Exact rationals (sympy), roots with mpmath."""
import sympy as sp

s = sp.symbols('s')
w = sp.symbols('omega', real=True)
Ki, Kp, Kd = sp.symbols('Ki Kp Kd', real=True)
R = sp.Rational


def poly(koeff):
    return sum(c * s**i for i, c in enumerate(koeff))


def bo_z(a, b0):
    """The disturbance optimum: coefficients of ω², ω⁴ (ω⁶) of |D(jω)|² vanish, D = s·A + b0·(Ki + Kp s + Kd s²)."""
    A = poly(a)
    print(f"plant {b0}/({sp.factor(A)})")
    def koeffizienten(D):
        Dj = sp.expand(D.subs(s, sp.I * w))
        betrag = sp.expand(sp.re(Dj)**2 + sp.im(Dj)**2)
        return [sp.Poly(betrag, w).coeff_monomial(w**k) for k in (2, 4, 6)]
    # I: Kp = Kd = 0, ω² only.
    c = koeffizienten(s * A + b0 * Ki)
    if a[1] != 0 and a[0] != 0:
        print("  I   Ki =", sp.nsimplify(sp.solve(c[0], Ki)[0]))
    # PI b: Kd = 0; the smaller a0 + b0·Kp of the two solutions.
    c = koeffizienten(s * A + b0 * (Ki + Kp * s))
    loes = sp.solve([c[0], c[1]], [Ki, Kp], dict=True)
    for l in sorted(loes, key=lambda l: sp.re(sp.N(l[Kp]))):
        print("  PI  Kp =", sp.N(l[Kp], 25), " Ki =", sp.N(l[Ki], 25))
    # PID b: all solutions; Newton from (1, 1, 1) meets one of them.
    c = koeffizienten(s * A + b0 * (Ki + Kp * s + Kd * s**2))
    loes = sp.solve(c, [Ki, Kp, Kd], dict=True)
    for l in loes:
        print("  PID Ki =", sp.N(l[Ki], 25), " Kp =", sp.N(l[Kp], 25), " Kd =", sp.N(l[Kd], 25))
    try:
        start = sp.nsolve(c, [Ki, Kp, Kd], [1, 1, 1], prec=30)
        print("  nsolve from (1, 1, 1):", [sp.N(x, 25) for x in start])
    except Exception as e:  # noqa: BLE001
        print("  nsolve from (1, 1, 1) fails:", e)
    # The Jacobian at the start.
    J = sp.Matrix(c).jacobian([Ki, Kp, Kd]).subs({Ki: 1, Kp: 1, Kd: 1})
    print("  det J(1, 1, 1) =", J.det())


def stabil(char):
    wurzeln = sp.Poly(sp.expand(char), s).nroots(n=30)
    return all(sp.re(r) < 0 for r in wurzeln)


def geschlossen_nenner(R_z, R_n, S_z, S_n):
    """W to X with unit feedback: the denominator of R·S/(1 + R·S)."""
    return sp.expand(R_n * S_n + R_z * S_z)


print("== magnitude optimum for disturbances ==")
bo_z([1, 3, 3, 1], 1)
bo_z([1, 4, 6, 4, 1], 2)
bo_z([0, 1, 2, 1], 1)
bo_z([R(1, 10), 1, 1, 2], 1)
bo_z([1, 3, 3, 6], 1)
# The PID b row of 1/(1 + s)³, Z1 to X: the denominator s·A + b0·(Ki + Kp s + Kd s²).
l = sp.solve([sp.Rational(3, 2) - Kd], [Kd])
A3 = poly([1, 3, 3, 1])
print("pt3 I row stable:", stabil(s * A3 + R(1, 6)))
print("pt3 PI row stable:", stabil(s * A3 + 0.4545923 + 0.6515308 * s))
print("pt3 PID row stable:", stabil(s * A3 + 1.737175 + 2.954058 * s + 1.5 * s**2))

print("== compensation controller ==")
T, K, a0, a1, a2 = sp.symbols('T K a0 a1 a2', nonzero=True)
kp, ki, kd, t1 = a1 / (2 * K * T), a0 / (2 * K * T), a2 / (2 * K * T), T / 2
G0 = (kp + ki / s + kd * s) / (1 + s * t1) * K / (a2 * s**2 + a1 * s + a0)
print("closed loop:", sp.factor(sp.simplify(G0 / (1 + G0))))

print("== symmetric optimum ==")
for name, S_z, S_n, regler in [
    ("PT3 PI a", 1, (1 + 10 * s) * (1 + s) * (1 + s / 2), (R(10, 3) * (1 + 6 * s), 6 * s)),
    ("PT3 PID a", 1, (1 + 10 * s) * (1 + s) * (1 + s / 2), (R(5, 2) * (1 + 4 * s)**2, 4 * s)),
    ("IT2 PI a", 2, s * (1 + s) * (1 + s / 10), (R(5, 22) * (1 + R(22, 5) * s), R(22, 5) * s)),
    ("IT2 PID a", 2, s * (1 + s) * (1 + s / 10), (R(25, 8) * (1 + R(4, 5) * s)**2, R(4, 5) * s)),
]:
    print(f"  {name} stable:", stabil(geschlossen_nenner(regler[0], regler[1], S_z, S_n)))

print("== T-sum rule, 2/((1 + 3s)(1 + s)) ==")
S_z, S_n = 2, (1 + 3 * s) * (1 + s)
tv = R(167, 1000) * 4
zeilen = [
    ("P", R(1, 2), 1),
    ("PDT1 a", R(1, 2) * (1 + R(333, 1000) * 4 * s), 1),
    ("PI a", R(1, 4) * (1 + 2 * s), 2 * s),
    # PIDT1 c Kr·(1 + Ki/s + Kd·s/(1 + s·T1)), Ki = 1/2.64, Kd = Tv, T1 = Tv/5.
    ("PIDT1 c", sp.expand(R(1, 2) * ((s + 1 / R(264, 100)) * (1 + s * tv / 5) + tv * s**2)), s * (1 + s * tv / 5)),
]
for name, rz, rn in zeilen:
    print(f"  {name} stable:", stabil(geschlossen_nenner(rz, rn, S_z, S_n)))
print("  Ki of the PIDT1 c row:", sp.N(1 / R(264, 100), 20), " T1:", tv / 5)

print("== Newton of the disturbance optimum without a real solution nearby ==")
import mpmath as mpm
mpm.mp.dps = 40


def newton_spur(a, b0, schritte=51):
    a = [mpm.mpf(x) for x in a] + [mpm.mpf(0)] * 6
    ki = kp = kd = mpm.mpf(1)
    summen = []
    for _ in range(schritte):
        F = [b0 / 2 * kp**2 + a[0] * kp - a[1] * ki - b0 * ki * kd + a[0]**2 / (2 * b0),
             b0 / 2 * kd**2 + a[1] * kd - a[2] * kp + a[3] * ki + (a[1]**2 / 2 - a[0] * a[2]) / b0,
             -a[3] * kd + a[4] * kp - a[5] * ki + (a[0] * a[4] - a[1] * a[3] + a[2]**2 / 2) / b0]
        J = mpm.matrix([[-a[1] - b0 * kd, a[0] + b0 * kp, -b0 * ki], [a[3], -a[2], a[1] + b0 * kd],
                        [-a[5], a[4], -a[3]]])
        d = mpm.lu_solve(J, -mpm.matrix(F))
        ki, kp, kd = ki + d[0], kp + d[1], kd + d[2]
        summen.append(abs(d[0]) + abs(d[1]) + abs(d[2]))
    return summen


summen = newton_spur([1, 1, R(1, 2), 1, R(1, 2), 1], 1)
print("  1/(1 + s + s²/2 + s³ + s⁴/2 + s⁵): smallest correction sum of 51 steps:", mpm.nstr(min(summen), 5))
