# Prints the reference sum forms of umrechnung_seiten_kern_test.cpp: each F(s) built with sympy from its
# product form or its partial fractions as written (exact rationals), then Z and N divided by N's leading
# coefficient, ascending powers.  Run: python3 umrechnung_seiten_referenz.py
import sympy as sp

s = sp.symbols('s')
I = sp.I
R = sp.Rational


def monisch(F):
    Z, N = sp.fraction(sp.cancel(sp.together(F)))
    Z, N = sp.Poly(sp.expand(Z), s), sp.Poly(sp.expand(N), s)
    lead = N.LC()
    return [c / lead for c in reversed(Z.all_coeffs())], [c / lead for c in reversed(N.all_coeffs())]


def paar(kr, ki, a, b, n):
    return (kr + I * ki) / (s - a - I * b)**n + (kr - I * ki) / (s - a + I * b)**n


def zeige(name, F, ausmultiplizieren=None):
    if ausmultiplizieren is not None:
        # A product form: Z and N expanded as they stand, without cancelling.
        Z, N = (sp.Poly(sp.expand(x), s) for x in ausmultiplizieren)
        z, n = list(reversed(Z.all_coeffs())), list(reversed(N.all_coeffs()))
    else:
        z, n = monisch(F)
    print(name)
    print('  Z:', ', '.join(str(sp.N(c, 20)) + 'L' for c in z))
    print('  N:', ', '.join(str(sp.N(c, 20)) + 'L' for c in n))


zeige('(s+1)(s+2)(s+3)', None, (1, (s + 1) * (s + 2) * (s + 3)))
zeige('degree 5', None, (2 * ((s + 4)**2 + 1), 3 * (s + 1)**2 * ((s + R(1, 2))**2 + R(9, 4)) * s))
zeige('3/(s+1)', 1 / (s + 1) + 2 / (s + 1))
zeige('(s+3)/(s+2)^2', 1 / (s + 2)**2 + 1 / (s + 2))
zeige('(s+3)/(s^2+3s+2)', (s + 3) / (s**2 + 3 * s + 2))
zeige('1/(s+1)^2', 1 / (s**2 + 2 * s + 1))
zeige('1/(s^2+1)', 1 / (s**2 + 1))
zeige('(2s^2-2)/(s^2+1)^2', paar(1, 0, 0, 1, 2))
zeige('beta < 0', paar(1, 2, -1, -3, 1) + 4 / s**2)
zeige('mixed', 2 / (s + 1)**2 + paar(R(1, 2), -1, -2, 3, 2) + R(-3, 2) / (s + 1) + paar(0, 1, -2, 3, 1)
      + (3 * s + 1) / (2 * s**2 + 2 * s + 5) + R(1, 4) / (s + 1)**3)
