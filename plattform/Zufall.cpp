// The seedable pseudo-random generator: SplitMix64 (Steele, Lea, Flood 2014) over one global state.
#include "plattform/Zufall.h"

#include <cmath>

#include "plattform/Uhr.h"

namespace zadov {

namespace {
// Weyl sequence step of SplitMix64 (the golden-ratio increment, odd, so the period is 2^64).
constexpr std::uint64_t schritt = 0x9E3779B97F4A7C15ULL;
std::uint64_t zustand = schritt;
}  // namespace

static std::uint64_t naechster_wert() {
  zustand += schritt;
  std::uint64_t z = zustand;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

void zufall_setzen(std::uint64_t saat) { zustand = saat; }

void zufall_aus_uhr() {
  const ortszeit t = uhr_jetzt();
  // The date and time packed as one decimal number yyyymmddhhnnssmmm: distinct moments give distinct seeds.
  std::uint64_t saat = static_cast<std::uint64_t>(t.jahr);
  for (int teil : {t.monat, t.tag, t.stunde, t.minute, t.sekunde}) saat = saat * 100 + static_cast<std::uint64_t>(teil);
  saat = saat * 1000 + static_cast<std::uint64_t>(t.millisekunde);
  zufall_setzen(saat);
}

extended zufall() {
  // 64 random bits fit the 64-bit mantissa exactly, so r · 2^-64 lies in [0, 1) without rounding up to 1.
  return std::ldexp(static_cast<extended>(naechster_wert()), -64);
}

}  // namespace zadov
