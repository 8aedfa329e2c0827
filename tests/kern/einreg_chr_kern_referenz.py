#!/usr/bin/env python3
"""Truths of einreg_chr_kern_test.cpp and einstellregel_kennwert_test.cpp, from sympy and mpmath.

Inflection tangent: g(t) = L^-1{K/A(s)}, h(t) = L^-1{K/(s A(s))}; t_w solves g'(t) = 0 (mpmath at 30 digits),
Tu = t_w - h(t_w)/g(t_w), Tg = K/g(t_w).  Ziegler/Nichols: the closed loop A(s) + Kp*B(s) at the stability
limit, the smallest Kp > 0 for which A(j w) + Kp B(j w) = 0 has a real w > 0.
"""
import mpmath as mp
import sympy as sp

mp.mp.dps = 30
s = sp.symbols("s")
t = sp.symbols("t", positive=True)
w, K = sp.symbols("w K", real=True)


def tangente(k, A):
    # the residues of F(s)·e^(st) at the poles of F
    def umkehr(F):
        return sp.simplify(sum(sp.residue(F * sp.exp(s * t), s, p) for p in sp.roots(sp.denom(sp.together(F)), s)))

    g = umkehr(k / A)
    h = umkehr(k / (s * A))
    gf = sp.lambdify(t, g, "mpmath")
    hf = sp.lambdify(t, h, "mpmath")
    dg = sp.lambdify(t, sp.diff(g, t), "mpmath")
    # the slope's maximum lies before the sum of the time constants
    c = sp.Poly(A, s).all_coeffs()
    tw = mp.findroot(dg, (mp.mpf("1e-9"), mp.mpf(sp.N(c[-2] / c[-1]))), solver="illinois", verify=False)
    gm = gf(tw)
    return tw, gm, hf(tw), tw - hf(tw) / gm, k / gm


def grenze(A, B):
    p = sp.expand((A + K * B).subs(s, sp.I * w))
    re, im = sp.re(p), sp.im(p)
    loesungen = []
    for sol in sp.solve([re, im], [K, w], dict=True):
        if sol[K].is_positive and sol[w].is_positive:
            loesungen.append((sol[K], sol[w]))
    return min(loesungen, key=lambda x: x[0]) if loesungen else None


if __name__ == "__main__":
    for name, k, A in [
        ("1_2", 1, (1 + s) * (1 + 2 * s)),
        ("langsam", 1, (1 + 200 * s) * (1 + 100 * s)),
        ("verstaerkung_3", 3, (1 + 5 * s) * (1 + s / 2)),
        ("negativ", -2, (1 + 2 * s) * (1 + s)),
        ("kleine_zweite", 1, (1 + s) * (1 + s / 1000)),
        ("dreifachpol", 1, (1 + s) ** 3),
    ]:
        tw, gm, hw, tu, tg = tangente(k, A)
        print(f"{name:15s} t_w {mp.nstr(tw, 12)}  g_max {mp.nstr(gm, 12)}  h_w {mp.nstr(hw, 12)}  "
              f"Tu {mp.nstr(tu, 12)}  Tg {mp.nstr(tg, 12)}")
    tw, gm, hw, tu, tg = tangente(1, (1 + s) * (1 + 2 * s))
    b = tg / tu
    print("chr_w_schwach  P", mp.nstr(0.7 * b, 8), " PI a", mp.nstr(0.6 * b, 8), mp.nstr(tg, 8), " PID b",
          mp.nstr(0.95 * b, 8), mp.nstr(0.95 * b / (1.35 * tg), 8), mp.nstr(0.47 * tu * 0.95 * b, 8))
    print("chr_z_stark    PI a Tn", mp.nstr(4 * tu, 8))
    for name, A, B in [
        ("pt3_gleich", (1 + s) ** 3, 1),
        ("pt3", (1 + s) * (1 + s / 2) * (1 + s / 5), 1),
        ("schnell", (1 + s / 200) ** 2 * (1 + s / 50), 1),
        ("verstaerkung", (1 + s) ** 3, 2),
        ("nie_instabil", (1 + 2 * s) * (1 + 3 * s) * (1 + 4 * s), (1 + s) ** 2),
    ]:
        r = grenze(sp.expand(A), sp.expand(B))
        if r is None:
            print(f"{name:15s} no limit for Kp > 0")
        else:
            kk, om = r
            print(f"{name:15s} Kk {sp.N(kk, 12)}  omega {sp.N(om, 12)}  Tk {sp.N(2 * sp.pi / om, 12)}")
    kk, om = grenze(sp.expand((1 + s) ** 3), 1)
    tk = 2 * sp.pi / om
    print("zn pt3_gleich  P", sp.N(kk / 2, 8), " PI a", sp.N(0.45 * kk, 8), sp.N(0.83 * tk, 8), " PID a",
          sp.N(0.3 * kk, 8), sp.N(tk / 4, 8))
