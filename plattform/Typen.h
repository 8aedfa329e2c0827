// Basic number type and the checked array with declared index ranges.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace zadov {

// The loop is evaluated in the x87 80-bit format.
using extended = long double;
static_assert(std::numeric_limits<extended>::digits == 64, "extended must be the x87 80-bit type");

[[noreturn]] inline void index_fehler(long index, long von, long bis) {
  std::fprintf(stderr, "ZADOV: Index %ld ausserhalb des Bereiches %ld .. %ld\n", index, von, bis);
  std::fflush(stderr);
  std::abort();
}

// array[von..bis] of T: an index outside the range stops the program in every build.
template <typename T, long von, long bis>
struct feld {
  static_assert(bis >= von);
  static constexpr long untergrenze = von;
  static constexpr long obergrenze = bis;
  static constexpr long anzahl = bis - von + 1;
  std::array<T, anzahl> werte{};

  constexpr T& operator[](long i) {
    if (i < von || i > bis) index_fehler(i, von, bis);
    return werte[static_cast<std::size_t>(i - von)];
  }
  constexpr const T& operator[](long i) const {
    if (i < von || i > bis) index_fehler(i, von, bis);
    return werte[static_cast<std::size_t>(i - von)];
  }
  constexpr void fuellen(const T& w) { werte.fill(w); }
  constexpr bool operator==(const feld&) const = default;
};

}  // namespace zadov
