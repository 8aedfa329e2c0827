# Random loops for tests/kern/urechne_zufall_test.cpp: writes urechne_zufall_referenz.inc with each loop's blocks,
# its time range and the exact response at a few points (sympy loop in exact rationals from the decimal texts of
# the parameters, residues of X(s)·e^(st) at 60 digits, as urechne_kurven_referenz.py), and the largest
# magnitude of the exact response over 36 points of the range. Run from tests/kern:
#   python3 urechne_zufall_referenz.py > urechne_zufall_referenz.inc
import sys, os, random
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from urechne_kurven_referenz import uebertragung, zeitfunktion, block, teil, s, R
import sympy as sp
import mpmath as mp

mp.mp.dps = 60
TYP = {'P': 2, 'I': 3, 'PIa': 4, 'PIb': 5, 'PDT1a': 7, 'PT1': 13, 'PT2a': 14, 'PT2c': 16, 'GRAD6': 18, 'ALLPASS': 20}
PUNKTE = [1, 2, 11, 71, 201, 351, 501, 701]
ZUSATZ = list(range(1, 702, 20))

def zahl(z, x):
    return '%.*g' % (z, x)

def zeitkonstante(g, stiff):
    return zahl(6, 10 ** g.uniform(-3, 3) if stiff else 10 ** g.uniform(-1, 1))

def nahe(g, t):
    # a time constant next to t: 1e-7 … 1e-2 apart (relative), or equal
    if g.random() < 0.2: return t
    return zahl(12, float(t) * (1 + g.choice([-1, 1]) * 10 ** g.uniform(-7, -2)))

def kreis(g):
    stiff = g.random() < 0.5
    b = {}
    regler = g.choice(['', 'P', 'P', 'PIa', 'PIb', 'PDT1a'])
    if regler == 'P': b[6] = ('P', [zahl(4, 10 ** g.uniform(-1, 1.3))])
    if regler == 'PIa': b[6] = ('PIa', [zahl(4, 10 ** g.uniform(-1, 1)), zeitkonstante(g, stiff)])
    if regler == 'PIb': b[6] = ('PIb', [1, zahl(4, 10 ** g.uniform(-1, 1)), zahl(4, 10 ** g.uniform(-1, 1))])
    if regler == 'PDT1a': b[6] = ('PDT1a', [zahl(4, 10 ** g.uniform(-1, 1)), zeitkonstante(g, stiff), zahl(4, 10 ** g.uniform(-3, -1))])
    ts = []
    for nr in range(7, 7 + g.randint(1, 4)):
        art = g.choice(['PT1', 'PT1', 'PT2a', 'PT2c', 'I', 'ALLPASS', 'GRAD6'])
        if ts and g.random() < 0.45 and art in ('PT1', 'PT2a'):
            t = nahe(g, g.choice(ts))
        else:
            t = zeitkonstante(g, stiff)
        if g.random() < 0.08: t = '-' + t  # an unstable lag
        ts.append(t.lstrip('-'))
        if art == 'PT1': b[nr] = ('PT1', [zahl(4, 10 ** g.uniform(-0.5, 0.5)), t])
        elif art == 'PT2a': b[nr] = ('PT2a', [1, t, nahe(g, t.lstrip('-')) if g.random() < 0.5 else zeitkonstante(g, stiff)])
        elif art == 'PT2c': b[nr] = ('PT2c', [1, zahl(6, 1 / float(t.lstrip('-'))), zahl(3, g.choice([g.uniform(0.05, 0.9), g.uniform(1.0, 3)]))])
        elif art == 'I': b[nr] = ('I', [zahl(4, 1 / float(t.lstrip('-')))])
        elif art == 'ALLPASS': b[nr] = ('ALLPASS', [t.lstrip('-'), zahl(6, float(t.lstrip('-')) ** 2 / g.uniform(2, 8))])
        else:
            a = [1] + [zahl(6, 10 ** g.uniform(-2, 2)) for _ in range(g.randint(1, 3))]
            z = [1] + [zahl(6, 10 ** g.uniform(-2, 1)) for _ in range(g.randint(0, len(a) - 1))]
            b[nr] = ('GRAD6', [zahl(4, 10 ** g.uniform(-0.5, 0.5))] + (z + [0] * 7)[:7] + (a + [0] * 7)[:7])
    if 'I' in [v[0] for v in b.values()] and g.random() < 0.5: pass
    geschlossen = 1 if g.random() < 0.7 else 0
    ausgang = g.choice([4, 4, 4, 3, 2]) if geschlossen else 4
    eingang = 1
    signal = g.choice([1, 2, 2, 3])
    return b, geschlossen, eingang, ausgang, signal, stiff

def cxx_zahl(x):
    if abs(x) < mp.mpf('1e-4900'): return '0.0L'  # below the range of extended
    return mp.nstr(x, 17, min_fixed=-1, max_fixed=-1) + 'L'

def main(saat=35, anzahl=300):
    g = random.Random(saat)
    zeilen = []
    n = instabil = 0
    while n < anzahl:
        b, geschlossen, eingang, ausgang, signal, stiff = kreis(g)
        try:
            G = uebertragung(b, geschlossen, eingang, ausgang)
        except Exception:
            continue
        if G == 0: continue
        E = {1: 1, 2: 1 / s, 3: 1 / s**2}[signal]
        num, den = sp.fraction(sp.cancel(G * E))
        dp = sp.Poly(den, s)
        if dp.degree() < 1 or dp.degree() > 16: continue
        wurzeln = []
        for f, m in dp.factor_list()[1]:
            c = [mp.mpf(sp.Rational(x).p) / sp.Rational(x).q for x in f.all_coeffs()]
            wurzeln += [complex(r) for r in (mp.polyroots(c, maxsteps=400, extraprec=400) if f.degree() > 1
                                             else [-c[1] / c[0]])]
        langsam = min([abs(r) for r in wurzeln if abs(r) > 1e-12] or [1])
        sigma = max(r.real for r in wurzeln)
        t1 = (5 / langsam) if not stiff else 10 ** g.uniform(-2, 4)
        t1 = min(t1, 1e6)
        if sigma > 1e-9: t1 = min(t1, 40 / sigma)
        t1 = float(zahl(4, t1))
        y = zeitfunktion(G * E)
        dt = R(t1) / 700
        werte = {k: y((k - 1) * dt) for k in sorted(set(PUNKTE + ZUSATZ))}
        groesste = max(abs(v) for v in werte.values())
        if groesste == 0 or groesste > 1e90: continue
        bl = ', '.join('{%d, %d, {%s}}' % (nr, TYP[typ], ', '.join((str(p) if isinstance(p, str) else '%d.0' % p) + 'L' for p in par))
                       for nr, (typ, par) in sorted(b.items()))
        pk = ', '.join('{%d, %s}' % (k, cxx_zahl(werte[k])) for k in PUNKTE)
        zeilen.append('    {%d, %d, %d, %d, %sL, %s, {%s}, {%s}},' % (geschlossen, eingang, ausgang, signal,
                                                                  repr(t1), cxx_zahl(groesste), bl, pk))
        n += 1
        instabil += sigma > 1e-9
    print('// Generated by tests/kern/urechne_zufall_referenz.py (seed %d): geschlossen, eingang, ausgang, signal,' % saat)
    print('// zeit_max (zeit_min 0, 701 points), largest exact magnitude, blocks {nr, type, parameters}, exact values;')
    print('// %d of the %d loops are unstable.' % (instabil, n))
    print('\n'.join(zeilen))

if __name__ == '__main__':
    main(*(int(a) for a in sys.argv[1:3]))
