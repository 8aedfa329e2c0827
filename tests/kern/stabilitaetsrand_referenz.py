#!/usr/bin/python3
"""Reference crossings of open loops whose 0 dB or -180 degree crossings hide from the margins' sweep.

Evaluates G(jw) in 50-digit arithmetic (mpmath) from the loops' factors and finds each crossing by bisection
in a bracket located on a dense grid. Prints the values written into tests/kern/stabilitaetsrand_test.cpp;
not run by CI.
"""
import mpmath as mp

mp.mp.dps = 50
j = mp.mpc(0, 1)


def wurzeln(f, a, b, n=200000):
    """All sign changes of f on a log grid of a .. b, each refined by bisection."""
    xs = [a * (b / a) ** (mp.mpf(k) / n) for k in range(n + 1)]
    vs = [f(x) for x in xs]
    r = []
    for k in range(n):
        if vs[k] == 0 or (vs[k] > 0) != (vs[k + 1] > 0):
            r.append(mp.findroot(f, (xs[k], xs[k + 1]), solver="bisect"))
    return r


def db(g):
    return 20 * mp.log10(abs(g))


# Three crossings: Ki/s with Ki = 0.1 times (s^2 + 2 w0 s + w0^2)/(s^2 + 0.004 w0 s + w0^2), w0 = 10.
ki, w0 = mp.mpf("0.1"), mp.mpf(10)
G = lambda w: ki / (j * w) * ((j * w) ** 2 + 2 * w0 * (j * w) + w0 ** 2) / ((j * w) ** 2 + mp.mpf("0.004") * w0 * (j * w) + w0 ** 2)
r = wurzeln(lambda w: db(G(w)), mp.mpf("1e-3"), mp.mpf(1000))
print("three crossings:", [mp.nstr(x, 20) for x in r])
print("  phase at the last:", mp.nstr(mp.degrees(mp.arg(G(r[-1]))), 20))

# A phase dip within one sweep step: 1/(s(1 + s)) times (s^2 + 2 zz w0 s + w0^2)/(s^2 + 2 zp w0 s + w0^2) with
# w0 = 1.001 times the sweep point 10^(-3 + 6*466/700), zz = 1e-3, zp = 1e-4. The phase is continuous (the
# arguments of the factors summed), below -180 degrees only in the dip.
w0 = mp.mpf("1.001") * mp.power(10, mp.mpf(-3) + mp.mpf(6 * 466) / 700)
w0 = mp.mpf(float(w0))
zz, zp = mp.mpf("1e-3"), mp.mpf("1e-4")


def phase(w):
    s = j * w
    return mp.degrees(-mp.pi / 2 - mp.atan(w) + mp.arg(s ** 2 + 2 * zz * w0 * s + w0 ** 2)
                      - mp.arg(s ** 2 + 2 * zp * w0 * s + w0 ** 2)) if w < w0 else mp.degrees(
        -mp.pi / 2 - mp.atan(w) + (mp.pi - mp.atan(2 * zz * w0 * w / (w ** 2 - w0 ** 2)))
        - (mp.pi - mp.atan(2 * zp * w0 * w / (w ** 2 - w0 ** 2))))


r = wurzeln(lambda w: phase(w) + 180, w0 * mp.mpf("1.000001"), w0 * mp.mpf("1.05"), 20000)
print("w0 =", mp.nstr(w0, 25))
print("phase dip crossings:", [mp.nstr(x, 20) for x in r])
w = r[-1]
s = j * w
Gp = 1 / (s * (1 + s)) * (s ** 2 + 2 * zz * w0 * s + w0 ** 2) / (s ** 2 + 2 * zp * w0 * s + w0 ** 2)
print("  |G| dB there:", mp.nstr(db(Gp), 20))
