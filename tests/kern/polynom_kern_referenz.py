# Exact coefficients of prod (s + k/2), k = 1 .. 20, for tests/kern/polynom_kern_test.cpp (sympy, rational
# arithmetic). Every numerator has at most 57 bits and every denominator is a power of two, so each value is
# exact in the 64-bit mantissa of extended.
import sympy as sp

s = sp.symbols("s")
p = sp.Poly(sp.prod([s + sp.Rational(k, 2) for k in range(1, 21)]), s)
werte = p.all_coeffs()[::-1]
assert all(x.p.bit_length() <= 64 and (x.q & (x.q - 1)) == 0 for x in werte)
print(",\n".join(f"    {x.p}.0L / {x.q}" for x in werte))
