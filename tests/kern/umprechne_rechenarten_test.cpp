// Product, sum and difference against their earlier forms (umprechne_alt.h): the same digits for edge operands,
// every way a result may share its variable with an operand, and a fixed-seed sweep of random pairs.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "modell/Umprechne.h"
#include "tests/kern/umprechne_alt.h"

using namespace zadov;

namespace {

constexpr std::int64_t B = 100000000;

Tmp_zahl zahl(std::int32_t exponent, std::initializer_list<std::int64_t> gruppen, std::uint8_t v = 1) {
  Tmp_zahl z;
  int k = 0;
  for (std::int64_t g : gruppen) z.g[k++] = g;
  z.exponent = exponent;
  z.vorzeichen = v;
  return z;
}

Tmp_zahl gegen(Tmp_zahl z) {
  z.vorzeichen = z.vorzeichen == 255 ? 1 : 255;
  return z;
}

std::string text(const Tmp_zahl& z) {
  std::string t;
  mp_in_text(z, t);
  return t + " g8=" + std::to_string(z.g[8]);
}

enum rechenart { produkt, summe, differenz };

Tmp_zahl alt(rechenart art, const Tmp_zahl& a, const Tmp_zahl& b) {
  switch (art) {
    case produkt: return test::alt::produkt(a, b);
    case summe: return test::alt::summe(a, b);
    default: return test::alt::differenz(a, b);
  }
}

void neu(rechenart art, const Tmp_zahl& a, const Tmp_zahl& b, Tmp_zahl& r) {
  switch (art) {
    case produkt: mp_multiplizieren(a, b, r); break;
    case summe: mp_addieren(a, b, r); break;
    default: mp_subtrahieren(a, b, r); break;
  }
}

// The result into a fresh variable, into a, into b, and a = b = r; all must equal the earlier routine.
// Returns an empty text when they do, else what differed.
std::string vergleichen(rechenart art, const Tmp_zahl& a, const Tmp_zahl& b) {
  const Tmp_zahl soll = alt(art, a, b);
  Tmp_zahl r{};
  r.g[5] = 12345;  // the result variable's old contents must not leak into the result
  neu(art, a, b, r);
  if (!(r == soll)) return "frei: " + text(r) + " statt " + text(soll);
  Tmp_zahl x = a;
  neu(art, x, b, x);
  if (!(x == soll)) return "r = a: " + text(x) + " statt " + text(soll);
  Tmp_zahl y = b;
  neu(art, a, y, y);
  if (!(y == soll)) return "r = b: " + text(y) + " statt " + text(soll);
  const Tmp_zahl soll_gleich = alt(art, a, a);
  Tmp_zahl z = a;
  neu(art, z, z, z);
  if (!(z == soll_gleich)) return "a = b = r: " + text(z) + " statt " + text(soll_gleich);
  return {};
}

// Operands that reach the edges: every group at its limit, short tails, single groups at each place, the
// exponents whose sums and differences fall on the product's limits ±561 / ±562, and zeros of both signs.
std::vector<Tmp_zahl> randzahlen() {
  const std::int64_t N = B - 1;
  std::vector<Tmp_zahl> z = {
      zahl(0, {N, N, N, N, N, N, N, N, N}),
      zahl(0, {1, N, N, N, N, N, N, N, N}),
      zahl(0, {N, N, N, N, N, N, N, N, 0}),
      zahl(0, {N}),
      zahl(0, {1}),
      zahl(0, {1, 0, 0, 0, 0, 0, 0, 0, 1}),
      zahl(0, {N, 0, 0, 0, 0, 0, 0, 0, N}),
      zahl(0, {1, 0, 0, 0, 0, 0, 0, 0, N}),
      zahl(0, {N, N, N, N, 0, 0, 0, 0, 1}),
      zahl(0, {10000000, 0, 0, 0, 0, 0, 0, 1}),
      zahl(-1, {50000000, 0, 0, 0, 0, 0, 0, 0, 0}),
      zahl(3, {12345678, 87654321, 11111111, 99999998, 1, 0, 99999999, 5, 7}),
      zahl(281, {N, N, N, N, N, N, N, N, N}),
      zahl(280, {N, N, N, N, N, N, N, N, N}),
      zahl(-281, {1, 0, 0, 0, 0, 0, 0, 0, 1}),
      zahl(-280, {N, N, N, N, N, N, N, N, N}),
      zahl(561, {9, N, N, N, N, N, N, N, 0}),
      zahl(-561, {1}),
      zahl(562, {1, 0, 0, 0, 0, 0, 0, 0, N}),
      Tmp_zahl{},
      zahl(0, {0}, 255),
      zahl(4, {0}, 255),
  };
  for (int k = 1; k <= 8; ++k) {
    Tmp_zahl t = zahl(0, {1});
    t.g[k] = N;
    z.push_back(t);
  }
  const std::size_t n = z.size();
  for (std::size_t i = 0; i < n; ++i)
    if (z[i].g[0] != 0) z.push_back(gegen(z[i]));
  // Neighbours that cancel down to the last group and across group borders.
  z.push_back(zahl(0, {N, N, N, N, N, N, N, N, N - 1}, 255));
  z.push_back(zahl(1, {1}, 255));
  z.push_back(zahl(0, {1, 0, 0, 0, 0, 0, 0, 0, 0}, 255));
  return z;
}

}  // namespace

TEST(UmprechneRechenarten, RandzahlenGleichDenFruherenRoutinen) {
  const std::vector<Tmp_zahl> z = randzahlen();
  for (rechenart art : {produkt, summe, differenz}) {
    for (std::size_t i = 0; i < z.size(); ++i) {
      for (std::size_t j = 0; j < z.size(); ++j) {
        const std::string befund = vergleichen(art, z[i], z[j]);
        EXPECT_TRUE(befund.empty()) << "Rechenart " << art << ", Zeilen " << i << " und " << j << ": " << befund;
      }
    }
  }
}

// Hand-checked values that fix the edges the earlier routines already held.
TEST(UmprechneRechenarten, ProduktAnDenExponentengrenzen) {
  const std::int64_t N = B - 1;
  struct fall {
    Tmp_zahl a, b, soll;
  };
  Tmp_zahl groesste_neg = mp_maximum;
  groesste_neg.vorzeichen = 255;
  const fall faelle[] = {
      // (10^8 - 1)^2 = 99999998 * 10^8 + 1: exponent sum 561 computed, no carry beyond.
      {zahl(281, {N}), zahl(280, {N}), zahl(562, {99999998, 1})},
      // E_a + E_b = 562: the largest number, with the product's sign.
      {zahl(281, {1}), zahl(281, {1}, 255), groesste_neg},
      // E_a + E_b = -561: computed; -562: zero.
      {zahl(-281, {2}), zahl(-280, {3}), zahl(-561, {6})},
      {zahl(-281, {2}), zahl(-281, {3}), Tmp_zahl{}},
      // (1 + 10^-64)^2 = 1 + 2 10^-64 + 10^-128: the last term lies below g8 and is cut.
      {zahl(0, {1, 0, 0, 0, 0, 0, 0, 0, 1}), zahl(0, {1, 0, 0, 0, 0, 0, 0, 0, 1}),
       zahl(0, {1, 0, 0, 0, 0, 0, 0, 0, 2})},
      // 0.5 * 2 = 1 across the group border.
      {zahl(-1, {50000000}), zahl(0, {2}), zahl(0, {1})},
  };
  for (const fall& f : faelle) {
    Tmp_zahl r;
    mp_multiplizieren(f.a, f.b, r);
    EXPECT_EQ(r, f.soll) << text(f.a) << " * " << text(f.b) << " = " << text(r);
  }
}

namespace {

std::int64_t gruppe(std::mt19937_64& zufall, int art) {
  switch (art) {
    case 0: return static_cast<std::int64_t>(zufall() % B);
    case 1: return B - 1;
    case 2: return 0;
    case 3: return static_cast<std::int64_t>(zufall() % 3);
    default: return B - 1 - static_cast<std::int64_t>(zufall() % 3);
  }
}

Tmp_zahl zufallszahl(std::mt19937_64& zufall) {
  Tmp_zahl z;
  const int art = static_cast<int>(zufall() % 6);
  for (int k = 0; k <= 8; ++k) z.g[k] = gruppe(zufall, art == 5 ? static_cast<int>(zufall() % 5) : art);
  if (z.g[0] == 0 && zufall() % 16 != 0) z.g[0] = 1 + static_cast<std::int64_t>(zufall() % (B - 1));
  if (z.g[0] == 0) {
    z = Tmp_zahl{};
  } else {
    // Mostly near each other (sums that carry and cancel), now and then at the product's limits.
    z.exponent = zufall() % 8 == 0 ? static_cast<std::int32_t>(zufall() % 1125) - 562
                                   : static_cast<std::int32_t>(zufall() % 21) - 10;
  }
  z.vorzeichen = zufall() % 2 ? 1 : 255;
  return z;
}

// A second operand sharing much of the first, so that differences cancel far and sums carry through.
Tmp_zahl partner(std::mt19937_64& zufall, const Tmp_zahl& a) {
  Tmp_zahl b = a;
  switch (zufall() % 5) {
    case 0: break;
    case 1: b.g[8] = static_cast<std::int64_t>(zufall() % B); break;
    case 2:
      for (int k = 4 + static_cast<int>(zufall() % 5); k <= 8; ++k) b.g[k] = static_cast<std::int64_t>(zufall() % B);
      break;
    case 3: b.exponent += static_cast<std::int32_t>(zufall() % 3) - 1; break;
    default: return zufallszahl(zufall);
  }
  if (b.g[0] == 0 && !(b == Tmp_zahl{})) b.g[0] = 1;
  b.vorzeichen = zufall() % 2 ? 1 : 255;
  return b;
}

}  // namespace

TEST(UmprechneRechenarten, ZufallspaareGleichDenFruherenRoutinen) {
  std::mt19937_64 zufall(20261215);
  int abweichungen = 0;
  for (int n = 0; n < 100000; ++n) {
    const Tmp_zahl a = zufallszahl(zufall), b = partner(zufall, a);
    for (rechenart art : {produkt, summe, differenz}) {
      const std::string befund = vergleichen(art, a, b);
      if (!befund.empty() && ++abweichungen <= 5) ADD_FAILURE() << "Paar " << n << ", Rechenart " << art << ": " << befund;
    }
  }
  EXPECT_EQ(abweichungen, 0);
}

namespace {

// Degrees up to 22 (sums beyond it are refused), coefficients of every kind: zeros of both signs, exactly ±1,
// at the exponent limits, and non-zero ones below the degree threshold above the leading one, which the product
// must ignore.
Tmp_polynom zufallspolynom(std::mt19937_64& zufall) {
  Tmp_polynom p;
  const int grad = static_cast<int>(zufall() % 23);
  for (int i = 0; i <= grad; ++i) {
    if (zufall() % 4 == 0) continue;
    if (zufall() % 4 == 0) {  // exactly ±1, which the product may take as a copy of the other factor
      p[i] = zufall() % 2 ? mp_eins : gegen(mp_eins);
      continue;
    }
    p[i] = zufallszahl(zufall);
    if (p[i].g[0] != 0 && zufall() % 3 != 0) p[i].exponent %= 40;
    // Beyond the product's limits, as a carry can leave a coefficient: 1 times it is no copy.
    if (p[i].g[0] != 0 && zufall() % 16 == 0) p[i].exponent = zufall() % 2 ? 562 : -562;
  }
  if (zufall() % 2 == 0)
    for (int i = grad + 1; i <= 22; ++i)
      if (zufall() % 3 == 0) p[i] = zahl(-126 - static_cast<std::int32_t>(zufall() % 100), {1, 5});
  return p;
}

Tmp_zahl zufallsfaktor(std::mt19937_64& zufall) {
  switch (zufall() % 5) {
    case 0: return mp_eins;
    case 1: return gegen(mp_eins);
    case 2: return Tmp_zahl{};
    default: {
      Tmp_zahl s = zufallszahl(zufall);
      s.exponent %= 5;
      return s;
    }
  }
}

}  // namespace

// The coefficient-wise product must give the earlier accumulation's digits, its refusal, and take its result
// into either factor.
TEST(UmprechneRechenarten, PolynomproduktGleichDemFrueheren) {
  std::mt19937_64 zufall(7071);
  int abweichungen = 0;
  for (int n = 0; n < 3000; ++n) {
    const Tmp_polynom p1 = zufallspolynom(zufall), p2 = zufallspolynom(zufall);
    const Tmp_zahl s1 = zufallsfaktor(zufall), s2 = zufallsfaktor(zufall);
    Tmp_polynom soll;
    const bool soll_ok = test::alt::polynomprodukt(s1, p1, s2, p2, soll);
    Tmp_polynom soll_quadrat;
    const bool soll_quadrat_ok = test::alt::polynomprodukt(s1, p1, s2, p1, soll_quadrat);
    Tmp_polynom frei = p2, x = p1, y = p2, z = p1;
    frei[3] = mp_eins;  // left-overs of the result variable must not survive
    const bool ok_frei = mp_polynome_multiplizieren(s1, p1, s2, p2, frei);
    const bool ok_x = mp_polynome_multiplizieren(s1, x, s2, p2, x);
    const bool ok_y = mp_polynome_multiplizieren(s1, p1, s2, y, y);
    const bool ok_z = mp_polynome_multiplizieren(s1, z, s2, z, z);
    const bool gleich = ok_frei == soll_ok && ok_x == soll_ok && ok_y == soll_ok && frei == soll && x == soll &&
                        y == soll && ok_z == soll_quadrat_ok && z == soll_quadrat;
    if (!gleich && ++abweichungen <= 5) ADD_FAILURE() << "Polynompaar " << n;
  }
  EXPECT_EQ(abweichungen, 0);
}

TEST(UmprechneRechenarten, LinearkombinationDarfInEinenSummandenSchreiben) {
  std::mt19937_64 zufall(99);
  for (int n = 0; n < 200; ++n) {
    const Tmp_polynom a = zufallspolynom(zufall), b = zufallspolynom(zufall);
    const Tmp_zahl sa = zufallsfaktor(zufall), sb = zufallsfaktor(zufall);
    Tmp_polynom soll;
    for (long i = 0; i <= 22; ++i) soll[i] = test::alt::summe(test::alt::produkt(sa, a[i]), test::alt::produkt(sb, b[i]));
    Tmp_polynom x = a, y = b;
    mp_polynome_linearkombination(sa, x, sb, b, x);
    mp_polynome_linearkombination(sa, a, sb, y, y);
    EXPECT_EQ(x, soll) << n;
    EXPECT_EQ(y, soll) << n;
  }
}
