#!/usr/bin/python3
# The comparison loops of vergleichskreise_bench.cpp in scipy.signal, for the speed ratios: the same transfer
# functions, the same 701 points, each case timed as the median of repetitions (microseconds per run).
#
# Ratios are taken in the same load by running this script and build/bench/zadov_bench
# --benchmark_filter='^BM_[a-e]_' in alternation, several rounds, and comparing the medians:
#   for i in 1 2 3 4 5 6 7; do build/bench/zadov_bench --benchmark_filter='^BM_[a-e]_' \
#       --benchmark_format=csv 2>/dev/null | tail -n +2; /usr/bin/python3 bench/vergleichskreise_scipy.py; done
# The step cases build the closed loop as scipy's users do (polynomial products, then signal.step);
# Bode (c) is timed end to end (with the model) and, in brackets, signal.bode on a ready model; the Nyquist
# plot of the same loop likewise with signal.freqresp, whose complex values give the real and imaginary parts.
import statistics
import sys
import time

import numpy as np
from scipy import signal

t_zeit = np.linspace(0, 10, 701)
w_frequenz = np.logspace(-3, 3, 701)


def lags(zeitkonstanten):
    n = np.array([1.0])
    for t in zeitkonstanten:
        n = np.polymul(n, [t, 1.0])
    return n


def geschlossen(kp, nenner):
    # W -> X with the unit feedback: kp / (N + kp).
    return signal.TransferFunction([kp], np.polyadd(nenner, [kp]))


def fall_a():
    return signal.step(geschlossen(2.0, lags([1, 0.5, 0.2])), T=t_zeit)


def fall_b():
    return signal.step(geschlossen(0.5, lags([k / 10 for k in range(1, 13)])), T=t_zeit)


def fall_c():
    return signal.bode(signal.TransferFunction([2.0], lags([1, 0.5, 0.2])), w=w_frequenz)


bode_modell = signal.TransferFunction([2.0], lags([1, 0.5, 0.2]))


def fall_c_bloss():
    return signal.bode(bode_modell, w=w_frequenz)


def fall_c_nyquist():
    return signal.freqresp(signal.TransferFunction([2.0], lags([1, 0.5, 0.2])), w=w_frequenz)


def fall_c_nyquist_bloss():
    return signal.freqresp(bode_modell, w=w_frequenz)


zufall = np.random.default_rng(1)


def fall_d():
    # 500 step responses of P(1) with three PT2 a (1, 2), (3, 0.5), (0.2, 0.1), each time constant scattered.
    for _ in range(500):
        t = np.array([1, 2, 3, 0.5, 0.2, 0.1]) * (1 + 0.2 * (zufall.random(6) - 0.5))
        signal.step(geschlossen(1.0, lags(t)), T=t_zeit)


def fall_e():
    return signal.step(geschlossen(0.5, lags([k / 10 for k in range(1, 21)])), T=t_zeit)


def messen(f, mindestzeit=0.3):
    f()
    zeiten = []
    anfang = time.perf_counter()
    while time.perf_counter() - anfang < mindestzeit or len(zeiten) < 5:
        t0 = time.perf_counter()
        f()
        zeiten.append(time.perf_counter() - t0)
    return statistics.median(zeiten) * 1e6


if __name__ == "__main__":
    faelle = [("a_sprung_pt3", fall_a), ("b_sprung_zwoelf", fall_b), ("c_bode_pt3", fall_c),
              ("c_bode_pt3_ohne_modell", fall_c_bloss), ("c_nyquist_pt3", fall_c_nyquist),
              ("c_nyquist_pt3_ohne_modell", fall_c_nyquist_bloss), ("d_monte_carlo_500", fall_d),
              ("e_sprung_zwanzig", fall_e)]
    for name, f in faelle:
        print(f"scipy,{name},{messen(f):.1f}")
    sys.stdout.flush()
