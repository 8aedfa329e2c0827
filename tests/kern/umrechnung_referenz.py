# Prints the reference values of umrechnung_kern_test.cpp: for each rational function F(s) its distinct poles,
# the coefficients R[p][k] of 1/(s - p)^k (sympy: Laurent coefficients at each pole, exact rationals) and the
# summands of f(t) = L^-1{F} as A·t^(k-1)·e^(at)·sin(bt + phi) (pairs) or c·t^(k-1)·e^(at) (real poles), with
# f(t) itself by sympy's inverse Laplace transform as a cross-check.  Run: python3 umrechnung_referenz.py
import sympy as sp

s, t = sp.symbols('s t')


def residuen(F):
    num, den = sp.fraction(sp.together(F))
    pole = sp.roots(sp.Poly(den, s))
    zeilen = []
    for p, m in pole.items():
        # (s - p)^m F(s) = num / q with q the exact quotient den / (s - p)^m
        q, rest = sp.div(sp.Poly(den, s, extension=True), sp.Poly((s - p)**m, s, extension=True))
        assert rest.is_zero
        G = num / q.as_expr()
        for k in range(m, 0, -1):
            # R[p][k] = (1/(m-k)!) d^(m-k)/ds^(m-k) [(s - p)^m F(s)] at s = p
            r = sp.simplify(sp.diff(G, s, m - k).subs(s, p) / sp.factorial(m - k))
            zeilen.append((p, m, k, r))
    return zeilen


def summanden(F):
    aus = []
    for p, m, k, r in residuen(F):
        a, b = sp.re(p), sp.im(p)
        f = sp.factorial(k - 1)
        if b == 0:
            aus.append(('reell', p, k - 1, sp.N(sp.re(r) / f, 25)))
        elif b > 0:
            ar, br = sp.re(r) / f, sp.im(r) / f
            A = 2 * sp.sqrt(ar**2 + br**2)
            phi = sp.atan2(ar, -br)  # A sin(phi) = 2a, A cos(phi) = -2b
            aus.append(('paar', p, k - 1, sp.N(A, 25), sp.N(phi * 180 / sp.pi, 25)))
    return aus


def pruefen(F, aus):
    # f(t) rebuilt from the summands against sympy's inverse Laplace transform at a few times
    f = sp.inverse_laplace_transform(F, s, t)
    for tt in [sp.Rational(1, 3), 1, sp.Rational(5, 2)]:
        summe = 0
        for z in aus:
            if z[0] == 'reell':
                summe += z[3] * tt**z[2] * sp.exp(sp.re(z[1]) * tt)
            else:
                summe += z[3] * tt**z[2] * sp.exp(sp.re(z[1]) * tt) * sp.sin(sp.im(z[1]) * tt + z[4] * sp.pi / 180)
        assert abs(sp.N(summe - f.subs(t, tt), 30)) < 1e-20, (F, tt)


faelle = {
    '1/(s^2+1)': 1 / (s**2 + 1),
    '(s+1)/((s+1)(s+2)) nach dem Kuerzen': 1 / (s + 2),
    '1/(s^2+2s+5)^2': 1 / (s**2 + 2 * s + 5)**2,
    '1/(s^2 (s+1) (s+3)^2 (s^2+4s+5))': 1 / (s**2 * (s + 1) * (s + 3)**2 * (s**2 + 4 * s + 5)),
    '(s+1)/((s+1.001)(s+2))': (s + 1) / ((s + sp.Rational(1001, 1000)) * (s + 2)),
    '(2s^2+3)/((s+0.5)(s^2+s+4)(s+2))': (2 * s**2 + 3) / ((s + sp.Rational(1, 2)) * (s**2 + s + 4) * (s + 2)),
}

for name, F in faelle.items():
    print(name)
    for p, m, k, r in residuen(F):
        print('  Pol', sp.N(p, 20), 'm', m, 'k', k, 'R', sp.N(sp.re(r), 25), sp.N(sp.im(r), 25))
    aus = summanden(F)
    for z in aus:
        print('  Summand', z)
    pruefen(F, aus)
