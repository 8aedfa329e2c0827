# Prints the truths of the named reference loops in referenzkreise.h: open-loop and closed-loop poles, the
# closed loop's verdict, gain crossover and phase margin, phase crossover and gain margin. Independent of
# ZADOV: the open loop G0 = Z0/N0 is written down from the blocks' formulas with exact rationals (sympy), the
# closed loop W to X (unit feedback, no filter) has the denominator N0 + Z0, roots come from mpmath at 40 digits,
# the crossovers from mpmath's root search on |G0(jw)| = 1 and on the continuous phase = -180 degrees.
# Run: python3 referenzkreise_wahrheiten.py
import sympy as sp
import mpmath as mpm

mpm.mp.dps = 40
s = sp.symbols('s')
R = sp.Rational

kreise = [
    # name, G0 from the blocks
    ('pt3_kp2', 2 / ((1 + s) * (1 + R(1, 2) * s) * (1 + R(1, 5) * s))),
    ('pt3_kp20', 20 / ((1 + s) * (1 + R(1, 2) * s) * (1 + R(1, 5) * s))),
    ('i_pt1', 1 / (s * (1 + s))),
    ('pt2c_d01', 1 / (1 + 2 * R(1, 10) * s + s**2)),
]


def koeffizienten(p):
    return [mpm.mpf(sp.Rational(c).p) / sp.Rational(c).q for c in sp.Poly(p, s).all_coeffs()]


def wurzeln(p):
    k = koeffizienten(p)
    if len(k) == 1:
        return []
    r = mpm.polyroots(k, maxsteps=200, extraprec=200)
    return sorted(r, key=lambda z: (mpm.re(z), mpm.im(z)))


def zeige(r):
    return ', '.join('(%s, %s)' % (mpm.nstr(mpm.re(z), 20), mpm.nstr(mpm.im(z), 20)) for z in r)


for name, g0 in kreise:
    z0, n0 = sp.fraction(sp.together(g0))
    z0, n0 = sp.expand(z0), sp.expand(n0)
    nullen, pole = wurzeln(z0), wurzeln(n0)
    k = mpm.mpf(sp.Poly(z0, s).LC()) / mpm.mpf(sp.Poly(n0, s).LC())
    geschlossen = wurzeln(sp.expand(n0 + z0))
    stabil = all(mpm.re(p) < 0 for p in geschlossen)

    def g(w):
        jw = mpm.mpc(0, w)
        return k * mpm.fprod([jw - z for z in nullen]) / mpm.fprod([jw - p for p in pole])

    # The phase as the sum of the factors' angles: continuous in w for poles and zeros off the positive
    # imaginary axis.
    def phase(w):
        jw = mpm.mpc(0, w)
        return sum(mpm.arg(jw - z) for z in nullen) - sum(mpm.arg(jw - p) for p in pole) + mpm.arg(k)

    def bisektion(f, a, b):
        fa = f(a)
        for _ in range(300):
            m = (a + b) / 2
            fm = f(m)
            if (fm > 0) == (fa > 0):
                a, fa = m, fm
            else:
                b = m
        return (a + b) / 2

    raster = [mpm.mpf(10) ** (mpm.mpf(e) / 100) for e in range(-400, 401)]
    wd = None
    for a, b in zip(raster, raster[1:]):
        if (abs(g(a)) - 1) * (abs(g(b)) - 1) <= 0:
            wd = bisektion(lambda w: abs(g(w)) - 1, a, b)
            break
    wpi = None
    for a, b in zip(raster, raster[1:]):
        if (phase(a) + mpm.pi) * (phase(b) + mpm.pi) <= 0:
            wpi = bisektion(lambda w: phase(w) + mpm.pi, a, b)
            break
    print(name)
    print('  G0 =', sp.simplify(g0), ' closed denominator:', sp.Poly(sp.expand(n0 + z0), s).all_coeffs())
    print('  open poles:', zeige(pole))
    print('  closed poles:', zeige(geschlossen), ' stable:', stabil)
    if wd is not None:
        print('  gain crossover w =', mpm.nstr(wd, 20), ' phase margin deg =',
              mpm.nstr(180 + phase(wd) * 180 / mpm.pi, 20))
    else:
        print('  no gain crossover')
    if wpi is not None:
        print('  phase crossover w =', mpm.nstr(wpi, 20), ' gain margin =', mpm.nstr(1 / abs(g(wpi)), 20))
    else:
        print('  no phase crossover: gain margin infinite')
