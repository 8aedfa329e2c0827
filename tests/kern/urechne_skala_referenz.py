# Reference values for the scale, close-pole and cluster tables of tests/kern/urechne_kurven_genau_test.cpp,
# with the loop builder and the residue sum of urechne_kurven_referenz.py (sympy loop in exact rationals,
# roots by mpmath at 60 digits, residues of X(s)·e^(st) at the roots). Run from tests/kern:
#   python3 urechne_skala_referenz.py
import sys, os
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from urechne_kurven_referenz import zeitwerte

def lagset(ts):
    return {7 + i: ('PT1', [1, t]) for i, t in enumerate(ts)}

def tabellen():
    pk = [2, 11, 71, 201, 351, 561, 701]
    print('close complex pairs, open, W -> X, step, 0 ... 20000')
    zeitwerte('PT2c pair', {7: ('PT2c', [1, 0.001, 0.5]), 8: ('PT2c', [1, 0.0010005, 0.5])}, 0, 1, 4, 2, 0, 20000,
              701, [2, 101, 351, 561, 701])
    print('clusters, open, W -> X')
    zeitwerte('four lags 1e-4, step', lagset(['1', '1.0001', '1.0002', '1.0003']), 0, 1, 4, 2, 0, 30, 701, pk)
    zeitwerte('four lags 1e-4, impulse', lagset(['1', '1.0001', '1.0002', '1.0003']), 0, 1, 4, 1, 0, 30, 701, pk)
    zeitwerte('four lags 1e-6, step', lagset(['1', '1.000001', '1.000002', '1.000003']), 0, 1, 4, 2, 0, 30, 701, pk)
    zeitwerte('four lags 1e-6, impulse', lagset(['1', '1.000001', '1.000002', '1.000003']), 0, 1, 4, 1, 0, 30, 701, pk)
    zeitwerte('three lags 1e-5, ramp', lagset(['2', '2.00002', '2.00004']), 0, 1, 4, 3, 0, 40, 701, pk)
    zeitwerte('three pairs 1e-4, step', {7: ('PT2c', [1, 1, 0.3]), 8: ('PT2c', [1, 1.0001, 0.3]),
                                        9: ('PT2c', [1, 1.0002, 0.3])}, 0, 1, 4, 2, 0, 60, 701, pk)
    zeitwerte('five lags 1e-3, step', {7: ('PT1', [1, 1]), 8: ('PT1', [1, 1.001]), 9: ('PT1', [1, 1.002]),
                                      10: ('PT2a', [1, 1.003, 1.004])}, 0, 1, 4, 2, 0, 40, 701, pk)
    zeitwerte('PDT1 zero in a cluster of three, step', {6: ('PDT1a', [1, 1.00001, 0.5]), 7: ('PT1', [1, 1]),
                                                        8: ('PT1', [1, 1.00002]), 9: ('PT1', [1, 1.00004])},
              0, 1, 4, 2, 0, 30, 701, pk)

def instabil_neben_nullstelle():
    import mpmath
    mpmath.mp.dps = 80
    b = {6: ('P', ['3.3475677781']),
         7: ('GRAD6', ['4.93536615821', 1, '0.00191240663287', 0, 0, 0, 0, 0, 1, '254.918321221', '1.02692383967',
                       0, 0, 0, 0]),
         8: ('GRAD6', ['0.535009931631', 1, '1.82896110286', '0.0649211402527', 0, 0, 0, 0, 1, '706.709569609',
                       '13657.8001734', '3610261.47525', '-4189.903344', 0, 0]),
         9: ('GRAD6', ['2.30129245328', 1, '98.5461834904', '0.834497451587', 0, 0, 0, 0, 1, '213.335979794',
                       '13.7984860655', '0.253092929288', '0.000996079353592', 0, 0])}
    print('growing mode next to a zero, closed, W -> Y, impulse, 0 ... 0.0403421 (80 digits)')
    zeitwerte('unstable pole beside a zero', b, 1, 1, 3, 1, 0, '0.0403421', 701, [1, 351, 561, 701])
    mpmath.mp.dps = 60

if __name__ == '__main__':
    tabellen()
    instabil_neben_nullstelle()
