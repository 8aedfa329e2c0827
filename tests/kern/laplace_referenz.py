# Prints the reference transforms of laplace_kern_test.cpp: for each time function f(t) its Laplace transform
# F(s) = Z(s)/N(s) by sympy's laplace_transform, with N monic and both as coefficient lists in ascending powers of
# s (the form the test compares).  Run: python3 laplace_referenz.py
import sympy as sp

t, s = sp.symbols('t s', positive=True)
grad = sp.pi / 180

faelle = [
    ("e^-2t cos 3t", sp.exp(-2 * t) * sp.cos(3 * t)),
    ("sin t", sp.sin(t)),
    ("3 t e^-t", 3 * t * sp.exp(-t)),
    ("4 t^2 e^-3t sin 30deg", 4 * t**2 * sp.exp(-3 * t) * sp.sin(30 * grad)),
    ("3", sp.Integer(3)),
    ("t^2", t**2),
    ("e^-2t", sp.exp(-2 * t)),
    ("sin t + t sin(t + 30deg)", sp.sin(t) + t * sp.sin(t + 30 * grad)),
    ("2 t^3 e^-t sin(2t + 60deg)", 2 * t**3 * sp.exp(-t) * sp.sin(2 * t + 60 * grad)),
    ("-1.5 t^4 e^(0.5t) sin(0.75t - 20deg)",
     sp.Rational(-3, 2) * t**4 * sp.exp(t / 2) * sp.sin(sp.Rational(3, 4) * t - 20 * grad)),
    ("e^-t + 2 t e^-t", sp.exp(-t) + 2 * t * sp.exp(-t)),
    ("1 + e^-t", 1 + sp.exp(-t)),
    ("-sin t written as sin(-t)", sp.sin(-t)),
    ("2 t + 3 e^-t cos 2t - t^2 e^-t", 2 * t + 3 * sp.exp(-t) * sp.cos(2 * t) - t**2 * sp.exp(-t)),
]

for name, f in faelle:
    F = sp.laplace_transform(f, t, s, noconds=True)
    Z, N = sp.fraction(sp.cancel(sp.together(F)))
    Z, N = sp.Poly(Z, s), sp.Poly(N, s)
    lc = N.LC()
    z = [sp.N(sp.re(sp.expand(c / lc)), 20) for c in reversed(Z.all_coeffs())]
    n = [sp.N(sp.re(sp.expand(c / lc)), 20) for c in reversed(N.all_coeffs())]
    print(name)
    print("  Z:", ", ".join(str(c) for c in z))
    print("  N:", ", ".join(str(c) for c in n))
