#!/usr/bin/python3
# Reference values of tests/kern/optimum_kern_test.cpp, run by hand with /usr/bin/python3 (sympy, mpmath,
# scipy); never run by CI.
#
# 1. Overshoot task: P Kp on 1/((1 + s)(1 + 2s)), target 10 %, the step response sampled on 0 … 30 at
#    701 points. The closed loop Kp/(2s² + 3s + 1 + Kp) has the closed-form step response below; the optimum
#    of the sampled objective is the root of (max over the samples − e)/e − 0.1, found in 30 digits.
# 2. Settling-time task: PID b (Kr 1; Kp 1, Ki 0.2, Kd 0.5) on four PT1 T = 1, 0.5, 0.25, 0.125, band ±5 %,
#    same sampling: settling time = the sample after the last one outside the band. Nelder–Mead (scipy,
#    default settings) from the same start, on the same sampled objective.
import mpmath as mp
import numpy as np
from scipy import optimize, signal

mp.mp.dps = 30
zeiten = [mp.mpf(30) * k / 700 for k in range(701)]


def ueberschwingen_abweichung(kp):
    e = kp / (1 + kp)
    w = mp.sqrt(9 - 8 * (1 + kp))
    r1, r2 = (-3 + w) / 4, (-3 - w) / 4
    a, b = e * r2 / (r1 - r2), -e * r1 / (r1 - r2)
    spitze = max(mp.re(e + a * mp.exp(r1 * t) + b * mp.exp(r2 * t)) for t in zeiten)
    return (spitze - e) / e - mp.mpf("0.1")


print("Kp of 10 % sampled overshoot:", mp.findroot(ueberschwingen_abweichung, (mp.mpf("2.2"), mp.mpf("2.25")), solver="anderson"))

t = np.linspace(0, 30, 701)
strecke = np.poly1d([1.0])
for T in (1, 0.5, 0.25, 0.125):
    strecke = strecke * np.poly1d([T, 1.0])


def ausregelzeit(p):
    kp, ki, kd = p
    regler = np.poly1d([kd, kp, ki])
    nenner = strecke * np.poly1d([1.0, 0.0]) + regler
    if np.any(np.real(np.roots(nenner.coeffs)) >= 0):
        return 1e100
    r, pole, _ = signal.residue(regler.coeffs, (nenner * np.poly1d([1.0, 0.0])).coeffs)
    y = np.real(sum(ri * np.exp(pi * t) for ri, pi in zip(r, pole)))
    draussen = np.nonzero(np.abs(y - 1) > 0.05)[0]
    if len(draussen) == 0:
        return 0.0
    return 60.0 if draussen[-1] == 700 else t[draussen[-1] + 1]


print("settling time at the start:", ausregelzeit([1, 0.2, 0.5]))
nm = optimize.minimize(ausregelzeit, [1, 0.2, 0.5], method="Nelder-Mead")
print("Nelder-Mead:", nm.x, nm.fun, nm.nfev)

# 3. Overshoot task of a PT1 filter T1 before the loop on the same plant, target 5 %: the I controller 0.3 closes
#    to 0.3/(2s³ + 3s² + s + 0.3), the PI b Kp 3, Ki 1 to (3s + 1)/(2s³ + 3s² + 4s + 1); the step response of the
#    loop with the filter 1/(1 + T1·s) by its residues, sampled as above; the optimum is the root in T1.


def polymul(a, b):  # ascending coefficients
    r = [mp.mpf(0)] * (len(a) + len(b) - 1)
    for i, x in enumerate(a):
        for j, y in enumerate(b):
            r[i + j] += x * y
    return r


def filter_ueberschwingen(zaehler, kreis, T1):
    nenner = polymul(polymul(kreis, [1, T1]), [0, 1])
    pole = mp.polyroots(list(reversed(nenner)), maxsteps=200, extraprec=200)
    wert = lambda p, c: sum(ci * p**i for i, ci in enumerate(c))
    ableitung = lambda p: sum(i * ci * p**(i - 1) for i, ci in enumerate(nenner) if i > 0)
    residuen = [(p, wert(p, zaehler) / ableitung(p)) for p in pole]
    spitze = max(mp.re(sum(r * mp.exp(p * t) for p, r in residuen)) for t in zeiten)
    e = zaehler[0] / kreis[0]
    return (spitze - e) / e - mp.mpf("0.05")


for name, zaehler, kreis, bereich in [("I 0.3", [mp.mpf("0.3")], [mp.mpf("0.3"), 1, 3, 2], (3.9, 4.0)),
                                      ("PI b 3, 1", [1, 3], [1, 4, 3, 2], (0.77, 0.78))]:
    print("T1 of 5 % sampled overshoot,", name, ":",
          mp.findroot(lambda T1: filter_ueberschwingen(zaehler, kreis, T1), tuple(map(mp.mpf, bereich)), solver="anderson"))
