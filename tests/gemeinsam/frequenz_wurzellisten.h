// Root lists that the frequency-response tests share: a wide spread of twenty-two poles and a function whose
// phase turns back and forth over several full turns. Pairs are listed as the root finder lists them, the
// member with the positive imaginary part first.
#pragma once

#include <vector>

#include "plattform/Typen.h"

namespace zadov::test {

struct frequenz_wurzel {
  extended re, im;
};

// Twenty-two poles from 1e-4 to 3000 and two zeros: the products reach 1e±200 and more.
inline const std::vector<frequenz_wurzel> grad_22_nullstellen = {{-1e-3L, 0}, {-30, 0}};
inline const std::vector<frequenz_wurzel> grad_22_pole = {
    {-1e-4L, 0}, {-3e-4L, 0}, {-1e-3L, 0}, {-3e-3L, 0}, {-1e-2L, 0}, {-3e-2L, 0}, {-0.1L, 0}, {-0.3L, 0},
    {-1, 0}, {-3, 0}, {-10, 0}, {-30, 0}, {-100, 0}, {-300, 0}, {-1000, 0}, {-3000, 0}, {-0.5L, 2},
    {-0.5L, -2}, {-50, 80}, {-50, -80}, {-2, 0.1L}, {-2, -0.1L}};

// 22 zeros and 22 poles, lightly damped pairs on both sides of the axis: the phase turns back and forth over
// several full turns within a decade, every factor's angle once near ±π/2.
inline const std::vector<frequenz_wurzel> viele_umlaeufe_nullstellen = {
    {0.02L, 1}, {0.02L, -1}, {-0.03L, 1.3L}, {-0.03L, -1.3L}, {0.01L, 1.7L}, {0.01L, -1.7L}, {-0.05L, 2.2L},
    {-0.05L, -2.2L}, {0.04L, 2.9L}, {0.04L, -2.9L}, {-0.02L, 3.5L}, {-0.02L, -3.5L}, {0.03L, 4.1L},
    {0.03L, -4.1L}, {-0.01L, 5}, {-0.01L, -5}, {0.02L, 6.2L}, {0.02L, -6.2L}, {-0.5L, 0}, {2, 0}, {-7, 0},
    {3e-3L, 0}};
inline const std::vector<frequenz_wurzel> viele_umlaeufe_pole = {
    {-0.01L, 0.9L}, {-0.01L, -0.9L}, {-0.02L, 1.1L}, {-0.02L, -1.1L}, {-0.015L, 1.5L}, {-0.015L, -1.5L},
    {0.01L, 2}, {0.01L, -2}, {-0.03L, 2.5L}, {-0.03L, -2.5L}, {-0.01L, 3.1L}, {-0.01L, -3.1L}, {0.02L, 3.8L},
    {0.02L, -3.8L}, {-0.04L, 4.6L}, {-0.04L, -4.6L}, {-0.02L, 5.5L}, {-0.02L, -5.5L}, {-1, 0}, {-3, 0},
    {0.7L, 0}, {-20, 0}};

}  // namespace zadov::test
