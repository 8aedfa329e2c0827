# Reference values for optimum_ergebnis_kern_test.cpp, independent of the program: the step response from the
# poles and residues of the closed loop in mpmath (50 digits), sampled as the program samples it (0 … 30 s in
# 701 points). Run: python3 tests/kern/optimum_ergebnis_referenz.py
import mpmath as mp

mp.mp.dps = 50


def pmul(a, b):
    r = [mp.mpf(0)] * (len(a) + len(b) - 1)
    for i, x in enumerate(a):
        for j, y in enumerate(b):
            r[i + j] += x * y
    return r


def padd(a, b):
    n = max(len(a), len(b))
    a = a + [0] * (n - len(a))
    b = b + [0] * (n - len(b))
    return [x + y for x, y in zip(a, b)]


def sprungproben(zaehler, nenner, t_max=30, punkte=701):
    """y(t_k) = E + Σ r/p·e^(p·t_k) for zaehler/nenner (ascending, simple poles), E = b0/a0."""
    pole = mp.polyroots(list(reversed(nenner)), maxsteps=500, extraprec=300)
    ev = lambda p, s: sum(c * s ** k for k, c in enumerate(p))
    ab = [k * nenner[k] for k in range(1, len(nenner))]
    res = [(p, ev(zaehler, p) / (p * ev(ab, p))) for p in pole]
    e = zaehler[0] / nenner[0]
    return e, [mp.re(e + sum(r * mp.exp(p * mp.mpf(t_max) * k / (punkte - 1)) for p, r in res)) for k in range(punkte)]


# Loop C: PI b (1, 0.3, 0.02) on 1/(s(1 + s)(1 + 0.5s)), W to X through a PT1 filter 1/(1 + T1·s):
# F·R·S/(1 + R·S) = (0.3s + 0.02)/((1 + T1·s)·(0.5s⁴ + 1.5s³ + s² + 0.3s + 0.02)).
def c_ueberschwingen(t1):
    kreis = [mp.mpf('0.02'), mp.mpf('0.3'), 1, mp.mpf('1.5'), mp.mpf('0.5')]
    e, y = sprungproben([mp.mpf('0.02'), mp.mpf('0.3')], pmul(kreis, [1, t1]))
    return (max(y) - e) / e


# The filter constant at which the sampled overshoot is 5 %: the task's exact optimum (bisection; the overshoot
# falls with T1 there).
a, b = mp.mpf(4), mp.mpf(10)
for _ in range(120):
    m = (a + b) / 2
    if c_ueberschwingen(m) > mp.mpf('0.05'):
        a = m
    else:
        b = m
print('C, task 201: T1 =', mp.nstr((a + b) / 2, 15), ' own step 1 - y(30) = e^(-30/T1) =',
      mp.nstr(mp.exp(-30 / ((a + b) / 2)), 6))
