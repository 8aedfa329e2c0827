# Reference values for tests/kern/urechne_kurven_genau_test.cpp: each loop is built with sympy from the
# block formulas and the signal equations of the loop, with exact rational parameters; the time response
# is the sum of the residues of X(s)·e^(st) at the roots of the reduced denominator (irreducible factors
# over Q, roots by mpmath at 60 digits, derivatives for multiple roots), the frequency response is
# G(jw) evaluated at 60 digits. Run: python3 tests/kern/urechne_kurven_referenz.py
import sympy as sp
import mpmath as mp

mp.mp.dps = 60
s = sp.symbols('s')
R = lambda x: sp.Rational(str(x))

def block(typ, p):
    p = [R(x) for x in p]
    if typ == 'P': return p[0], 1
    if typ == 'I': return p[0], s
    if typ == 'PIa': return p[0] * (1 + s * p[1]), s * p[1]
    if typ == 'PIb': return p[0] * (p[1] * s + p[2]), s
    if typ == 'PDT1a': return p[0] * (1 + s * p[1]), 1 + s * p[2]
    if typ == 'PT1': return p[0], 1 + s * p[1]
    if typ == 'PT2a': return p[0], (1 + s * p[1]) * (1 + s * p[2])
    if typ == 'PT2c': return p[0], 1 + s * 2 * p[2] / p[1] + s**2 / p[1]**2
    if typ == 'ALLPASS': return 1 - p[0] * s + p[1] * s**2, 1 + p[0] * s + p[1] * s**2
    if typ == 'GRAD6':
        return p[0] * sum(p[1 + i] * s**i for i in range(7)), sum(p[8 + i] * s**i for i in range(7))
    raise ValueError(typ)

def teil(bloecke, von, bis):
    n, d = sp.Integer(1), sp.Integer(1)
    for k in range(von, bis + 1):
        if k in bloecke:
            a, b = block(*bloecke[k])
            n, d = n * a, d * b
    return n, d

def uebertragung(bloecke, geschlossen, ein, aus):
    F, Rg, S, H, Z = (teil(bloecke, *g) for g in ((5, 5), (6, 6), (7, 10), (11, 14), (1, 4)))
    f, r, st, h, z = (a / b for a, b in (F, Rg, S, H, Z))
    g0 = r * st * h
    if geschlossen:
        e = {1: f, 2: 1, 3: z}[ein]
        if ein == 1: g = {1: e * g0 / (1 + g0), 2: e / (1 + g0), 3: e * r / (1 + g0), 4: e * r * st / (1 + g0)}[aus]
        if ein == 2: g = {1: st * h / (1 + g0), 2: -st * h / (1 + g0), 3: -st * h * r / (1 + g0), 4: st / (1 + g0)}[aus]
        if ein == 3: g = {1: z * h / (1 + g0), 2: -z * h / (1 + g0), 3: -z * h * r / (1 + g0), 4: z / (1 + g0)}[aus]
    else:
        g = {(1, 1): f * g0, (1, 2): f, (1, 3): f * r, (1, 4): f * r * st, (2, 1): st * h, (2, 4): st,
             (3, 1): z * h, (3, 4): z}[(ein, aus)]
    return sp.cancel(sp.together(g))

def zeitfunktion(X):
    num, den = sp.fraction(sp.cancel(X))
    num, den = sp.Poly(num, s), sp.Poly(den, s)
    lc, faktoren = den.factor_list()
    wurzeln = []
    for f, m in faktoren:
        c = [mp.mpf(sp.Rational(x).p) / sp.Rational(x).q for x in f.all_coeffs()]
        for r in (mp.polyroots(c, maxsteps=400, extraprec=400) if f.degree() > 1 else [-c[1] / c[0]]):
            wurzeln.append((mp.mpc(r), m))
    nc = [mp.mpf(sp.Rational(x).p) / sp.Rational(x).q for x in num.all_coeffs()]
    lcd = mp.mpf(sp.Rational(lc).p) / sp.Rational(lc).q
    for f, m in faktoren: lcd *= (mp.mpf(sp.Rational(f.LC()).p) / sp.Rational(f.LC()).q) ** m
    def y(t):
        t = mp.mpf(t)
        summe = mp.mpc(0)
        for i, (r, m) in enumerate(wurzeln):
            def h(x, i=i, m=m):
                q = lcd
                for j, (rj, mj) in enumerate(wurzeln):
                    if j != i: q *= (x - rj) ** mj
                return mp.polyval(nc, x) / q * mp.exp(x * t)
            summe += mp.diff(h, r, m - 1) / mp.factorial(m - 1) if m > 1 else h(r)
        return summe.real
    return y

def zeitwerte(name, bloecke, geschlossen, ein, aus, signal, t0, t1, N, punkte):
    E = {1: 1, 2: 1 / s, 3: 1 / s**2}[signal]
    y = zeitfunktion(uebertragung(bloecke, geschlossen, ein, aus) * E)
    dt = (R(t1) - R(t0)) / (N - 1)
    werte = ', '.join('{%d, %sL}' % (k, mp.nstr(y(R(t0) + (k - 1) * dt), 17)) for k in punkte)
    print('  // %s\n  {%s},' % (name, werte))

def bodewerte(name, bloecke, geschlossen, ein, aus, omegas):
    G = sp.lambdify(s, uebertragung(bloecke, geschlossen, ein, aus), 'mpmath')
    aus_ = []
    for w in omegas:
        g = G(mp.mpc(0, mp.mpf(w)))
        aus_.append('{%sL, %sL, %sL}' % (w, mp.nstr(20 * mp.log10(abs(g)), 17), mp.nstr(mp.degrees(mp.arg(g)), 17)))
    print('  // %s (omega, dB, degrees modulo 360)\n  {%s},' % (name, ', '.join(aus_)))

if __name__ == '__main__':
    pk = [1, 2, 11, 71, 351, 701]
    cluster = {7: ('PT2a', [1, 1000, 0.001]), 8: ('PT2a', [1, 1000, 0.001]), 9: ('PT2a', [1, 1000, 0.001]),
               10: ('PT1', [1, 0.001])}
    cluster2 = {6: ('P', [2]), 7: ('PT2a', [1, 100, 0.01]), 8: ('PT2a', [1, 100, 0.01]), 9: ('PT1', [1, 0.01])}
    cluster3 = {7: ('PT1', [1, 1000]), 8: ('PT1', [1, 1000]), 9: ('PT2a', [1, 0.001, 1000]),
                10: ('PT2a', [1, 0.001, 0.001])}
    print('cluster loops, step, closed, W -> X, 0 ... 20000 (loops 1 and 3) and 0 ... 3000 (loop 2)')
    zeitwerte('cluster 1', cluster, 1, 1, 4, 2, 0, 20000, 701, pk)
    zeitwerte('cluster 2', cluster2, 1, 1, 4, 2, 0, 3000, 701, pk)
    zeitwerte('cluster 3', cluster3, 1, 1, 4, 2, 0, 20000, 701, pk)
    for n, b in (('cluster 1', cluster), ('cluster 2', cluster2), ('cluster 3', cluster3)):
        bodewerte(n, b, 1, 1, 4, ['0.001', '0.0316227766016837933', '1', '31.6227766016837933', '1000'])
    print('cancellations, step')
    dipol = {6: ('PIa', [2, 3]), 7: ('PT1', [1, 3.0000001])}
    instabil = {6: ('PIb', [4.97, 1.21, 0.782]), 7: ('PT1', [2.98, 0.0444]), 8: ('ALLPASS', [0.0444, 790])}
    zeitwerte('dipole, open, W -> X, 0 ... 30', dipol, 0, 1, 4, 2, 0, 30, 701, [1, 2, 351, 701])
    zeitwerte('unstable pair, closed, W -> X, 0 ... 30', instabil, 1, 1, 4, 2, 0, 30, 701, [1, 2, 351, 701])
    zeitwerte('unstable pair, closed, W -> X, 0 ... 600000', instabil, 1, 1, 4, 2, 0, 600000, 701, [2, 351, 701])
    print('degree-6 block, step')
    zeitwerte('a3 1e-15, a6 -1, 0 ... 30', {7: ('GRAD6', [1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1e-15, 0, 0, -1])},
              0, 1, 4, 2, 0, 30, 701, [351, 701])
    zeitwerte('a3 1e-12, a6 1, 0 ... 50', {7: ('GRAD6', [1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1e-12, 0, 0, 1])},
              0, 1, 4, 2, 0, 50, 701, [351, 701])
    print('end to end, 0 ... 10')
    pe = [1, 2, 71, 351, 701]
    regler = {6: ('PDT1a', [2, 1, 0.1]), 7: ('PT2a', [1, 1, 0.5])}
    for name, b, g, e, a, sig in (
            ('triple pole and integrator: PT2 a (1, 1, 1) PT1 (1, 1), open, W -> X, step',
             {7: ('PT2a', [1, 1, 1]), 8: ('PT1', [1, 1])}, 0, 1, 4, 2),
            ('PI a (2, 3) cancels PT1 (1, 3), with PT1 (1, 0.5), closed, W -> X, step',
             {6: ('PIa', [2, 3]), 7: ('PT1', [1, 3]), 8: ('PT1', [1, 0.5])}, 1, 1, 4, 2),
            ('PDT1 a (2, 1, 0.1) PT2 a (1, 1, 0.5), closed, W -> Y, step', regler, 1, 1, 3, 2),
            ('the same, W -> Xd, step', regler, 1, 1, 2, 2),
            ('PI b (1, 1, 0.5) PT2 a (1, 2, 1), closed, Z1 -> X, step',
             {6: ('PIb', [1, 1, 0.5]), 7: ('PT2a', [1, 2, 1])}, 1, 2, 4, 2),
            ('P (3) PT1 (1, 1), disturbance path PT1 (1, 0.5), closed, Z2 -> X, ramp',
             {1: ('PT1', [1, 0.5]), 6: ('P', [3]), 7: ('PT1', [1, 1])}, 1, 3, 4, 3),
            ('P (4) PT2 c (1, 2, 0.2), closed, W -> X, impulse',
             {6: ('P', [4]), 7: ('PT2c', [1, 2, 0.2])}, 1, 1, 4, 1),
            ('P (5) PT1 (1, 0.001) PT1 (1, 1), closed, W -> X, step',
             {6: ('P', [5]), 7: ('PT1', [1, 0.001]), 8: ('PT1', [1, 1])}, 1, 1, 4, 2)):
        zeitwerte(name, b, g, e, a, sig, 0, 10, 701, pe)
