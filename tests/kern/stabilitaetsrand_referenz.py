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

# Crossings in the first or last sweep step. A resonant peak just above 0 dB: P 4.5069888149105009e-2 times
# PT2 c (1, 2.95383500447537, 2.25014723482228e-2) times PT1 (1, 9.92817019649e-3); its two crossings of 0 dB
# lie within one sweep step (ratio 10^(6/700)).
kp, w0, D, T1 = mp.mpf("4.5069888149105009e-2"), mp.mpf("2.95383500447537"), mp.mpf("2.25014723482228e-2"), \
    mp.mpf("9.92817019649e-3")
G = lambda w: kp / (1 + 2 * D * (j * w) / w0 + (j * w) ** 2 / w0 ** 2) / (1 + T1 * j * w)
r = wurzeln(lambda w: db(G(w)), mp.mpf("2.9"), mp.mpf("3.0"), 20000)
print("peak crossings:", [mp.nstr(x, 20) for x in r])
print("  phase at the upper:", mp.nstr(mp.degrees(mp.arg(G(r[-1]))), 20))

# A moderately damped phase dip just below -180 degrees: Ki/s with Ki = 1 times 1/(1 + s) times
# (s^2 + 0.5263 s + 6.924)/(s^2 + 0.26315 s + 6.924) (damping 0.1 over 0.05); its two crossings of -180 degrees lie
# within one sweep step. The phase summed from the factors' arguments, continuous.


def phase_delle(w):
    s = j * w
    return mp.degrees(-mp.pi / 2 - mp.atan(w) + mp.atan2(mp.mpf("0.5263") * w, mp.mpf("6.924") - w * w)
                      - mp.atan2(mp.mpf("0.26315") * w, mp.mpf("6.924") - w * w))


r = wurzeln(lambda w: phase_delle(w) + 180, mp.mpf("2.7"), mp.mpf("3.0"), 20000)
print("dip crossings:", [mp.nstr(x, 20) for x in r])
s = j * r[-1]
Gd = 1 / (s * (1 + s)) * (s ** 2 + mp.mpf("0.5263") * s + mp.mpf("6.924")) / (s ** 2 + mp.mpf("0.26315") * s + mp.mpf("6.924"))
print("  |G| dB at the upper:", mp.nstr(db(Gd), 20))

# A phase crossing 1.7e-7 above a lightly damped pair: P 0.292715 times PT2 d (1.64047, -5.0013e-8, 1.93269) times
# PT2 a (4.48245, 0.0737048, 0.073814649322).
kp, k2, al, be, k3, t1, t2 = [mp.mpf(x) for x in
                              ["0.292715", "1.64047", "-5.0013e-8", "1.93269", "4.48245", "0.0737048", "0.073814649322"]]
phi = lambda w: -(mp.atan2(w - be, -al) + mp.atan2(w + be, -al)) - mp.atan(w * t1) - mp.atan(w * t2) + mp.pi
w = mp.findroot(phi, (be, be + mp.mpf("1e-5")), solver="anderson")
s = j * w
G = kp * k2 * (al ** 2 + be ** 2) / ((s - al) ** 2 + be ** 2) * k3 / ((1 + s * t1) * (1 + s * t2))
print("crossing beside the pair:", mp.nstr(w, 25), " factor 1/|G| =", mp.nstr(1 / abs(G), 15))
