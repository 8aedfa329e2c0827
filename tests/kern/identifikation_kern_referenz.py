# Prints the reference values of identifikation_kern_test.cpp, computed with numpy and scipy from the filters'
# decimal taps and the five-point smoothing written out as matrices.  Run: /usr/bin/python3 identifikation_kern_referenz.py
#  1. per filter: the sum of the taps divided by the gain divisor, and the largest magnitude in dB of the
#     frequency response (scipy.signal.freqz) on 20001 points of 0 .. pi whose frequency is at least the stopband
#     edge 0.05*nr of the sampling frequency;
#  2. the filtered fixture x[i] = 2 + 3*(1 - exp(-i/8)) + 0.4*sin(i/3), i = 1 .. 51, by scipy.signal.lfilter on
#     x - x[1] (zero initial state: the samples before the start count as x[1]), plus x[1], moved back by K;
#  3. the largest sum of the negative entries of a row of the operator of 50, 100, ..., 300 smoothing passes
#     (rows sum to 1, so a smoothed value lies within the data's range widened by that fraction of the range).
import numpy as np
from scipy.signal import freqz, lfilter

HAELFTEN = {
    1: (1.010997, [-0.000781290, -0.000761312, -0.001092288, -0.001479971, -0.001914354, -0.002379552,
                   -0.002853188, -0.003306465, -0.003704013, -0.004004798, -0.004163597, -0.004132585,
                   -0.003862993, -0.003307093, -0.002420831, -0.001166725, 0.000483932, 0.002549402,
                   0.005035156, 0.007931280, 0.011211975, 0.014837220, 0.018749913, 0.022877687, 0.027138111,
                   0.031434859, 0.035667206, 0.039728336, 0.043512323, 0.046916731, 0.049846698, 0.052218957,
                   0.053964952, 0.055033546, 0.055393273]),
    2: (1.010299, [-0.001218547, -0.002283083, -0.003946188, -0.005830619, -0.007520595, -0.008411299,
                   -0.007766397, -0.004830358, 0.001030179, 0.010171837, 0.022546353, 0.037617533, 0.054368338,
                   0.071383152, 0.087020738, 0.099640544, 0.107842118, 0.110686679]),
    3: (1.0027, [-0.001281989, -0.003752282, -0.007613721, -0.011686000, -0.013521523, -0.009753427,
                 0.002845714, 0.025907770, 0.058211113, 0.095247608, 0.130004295, 0.154842551, 0.163861591]),
    4: (1.0, [-0.002004176, -0.007140084, -0.014521132, -0.018320013, -0.008618834, 0.023437974, 0.078237415,
              0.143356762, 0.196824910, 0.217545501]),
    5: (1.0, [-0.003610467, -0.013426042, -0.022816292, -0.010961402, 0.043873126, 0.138393059, 0.232487666,
              0.272234311]),
}


def taps(nr):
    teiler, h = HAELFTEN[nr]
    return np.array(h + h[-2::-1]) / teiler


print("1. filter, sum of taps, largest stopband magnitude dB")
w = np.linspace(0, np.pi, 20001)
for nr in HAELFTEN:
    h = taps(nr)
    _, H = freqz(h, 1, worN=w)
    sperr = 20 * np.log10(np.abs(H[w / (2 * np.pi) >= 0.05 * nr]))
    print(f"  {{{nr}, {h.sum():.12f}, {sperr.max():.6f}}},")

print("2. filtered fixture (filter: all values)")
i = np.arange(1, 52)
x = 2 + 3 * (1 - np.exp(-i / 8)) + 0.4 * np.sin(i / 3)
for nr in (1, 5):
    h = taps(nr)
    k = (len(h) - 1) // 2
    y = lfilter(h, 1, x - x[0]) + x[0]
    aus = y[k:]
    print(f"  filter {nr}: {len(aus)} points")
    print("  " + ", ".join(f"{v:.17g}" for v in aus))


def glaetten(x):
    y = x.copy()
    n = len(x)
    y[0] = (69 * x[0] + 4 * x[1] - 6 * x[2] + 4 * x[3] - x[4]) / 70
    y[1] = (2 * x[0] + 27 * x[1] + 12 * x[2] - 8 * x[3] + 2 * x[4]) / 35
    y[2:n - 2] = (-3 * x[0:n - 4] + 12 * x[1:n - 3] + 17 * x[2:n - 2] + 12 * x[3:n - 1] - 3 * x[4:n]) / 35
    y[n - 2] = (2 * x[n - 5] - 8 * x[n - 4] + 12 * x[n - 3] + 27 * x[n - 2] + 2 * x[n - 1]) / 35
    y[n - 1] = (-x[n - 5] + 4 * x[n - 4] - 6 * x[n - 3] + 4 * x[n - 2] + 69 * x[n - 1]) / 70
    return y


print("3. passes, largest negative row sum of the smoothing operator (N = 51 and 701)")
for n in (51, 701):
    a = np.eye(n)
    werte = []
    for p in range(1, 301):
        a = glaetten(a)
        if p % 50 == 0:
            werte.append(f"{{{p}, {np.where(a < 0, -a, 0).sum(axis=1).max():.6f}}}")
    print(f"  N = {n}: " + ", ".join(werte))
