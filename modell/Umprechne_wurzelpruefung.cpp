// The check of a root list against its polynomial, the root finder's last step: in extended, and in the decimal
// numbers where the products leave extended's range.
#include "modell/Umprechne_wurzelpruefung.h"

#include <cmath>

#include "modell/Umprechne.h"
#include "modell/Umprechne_nullstelle_teile.h"

namespace zadov {

using nullstellen_teile::zahl;

namespace {

// A root list passes the check when the polynomial rebuilt from it differs from the given one, in every
// coefficient, by at most this much relative to the same coefficient of prod (s + |r_j|).
constexpr extended pruef_toleranz = 1e-12L;
// The range in which the check runs in extended, inside the decimal numbers' own.
constexpr extended bereich_min = 1e-4400L;
constexpr extended bereich_max = 1e4400L;

// W := W * (s - r) in place (degree grad before the step).
void mit_linearfaktor(Tmp_polynom& w, int grad, const Tmp_zahl& r) {
  for (int i = grad + 1; i >= 0; --i) {
    Tmp_zahl neu = i >= 1 ? w[i - 1] : Tmp_zahl{};
    if (i <= grad) neu = minus(neu, mal(r, w[i]));
    w[i] = neu;
  }
}

}  // namespace

// The check of wurzeln_passen in the decimal numbers, for polynomials whose products leave the range of
// extended.
bool wurzeln_passen_mp(const Tmp_polynom& p, int n, const Tnullstellen& re, const Tnullstellen& im) {
  Tmp_polynom aufgebaut, schranke;
  aufgebaut[0] = mp_eins;
  schranke[0] = mp_eins;
  for (int j = 1; j <= n; ++j) {
    if (im[j] == 0) {
      Tmp_zahl r, b;
      extended_in_mp(r, re[j]);
      extended_in_mp(b, -std::fabs(re[j]));
      mit_linearfaktor(aufgebaut, j - 1, r);
      mit_linearfaktor(schranke, j - 1, b);
    } else {
      // (s - a - ib)(s - a + ib) = s^2 - 2a s + a^2 + b^2, formed from the pair's first member;
      // its bound is (s + |a + ib|)^2.
      if (j == n || im[j + 1] != -im[j] || re[j + 1] != re[j]) return false;
      Tmp_zahl a, b, b1, b0, minus_betrag;
      extended_in_mp(a, re[j]);
      extended_in_mp(b, im[j]);
      b1 = mal(zahl(2, 0), a);
      b0 = plus(mal(a, a), mal(b, b));
      // s^2 - b1 s + b0 = s (s - b1) + b0
      Tmp_polynom neu;
      for (int i = 0; i <= j + 1; ++i) {
        Tmp_zahl c;
        if (i >= 2) c = aufgebaut[i - 2];
        if (i >= 1 && i - 1 <= j - 1) c = minus(c, mal(b1, aufgebaut[i - 1]));
        if (i <= j - 1) c = plus(c, mal(b0, aufgebaut[i]));
        neu[i] = c;
      }
      aufgebaut = neu;
      extended_in_mp(minus_betrag, -std::hypot(re[j], im[j]));
      mit_linearfaktor(schranke, j - 1, minus_betrag);
      mit_linearfaktor(schranke, j, minus_betrag);
      ++j;
    }
  }
  Tmp_zahl lead_betrag;
  mp_betrag(p[n], lead_betrag);
  for (int i = 0; i <= n; ++i) {
    Tmp_zahl abstand;
    mp_betrag(minus(p[i], mal(p[n], aufgebaut[i])), abstand);
    const extended erlaubt = pruef_toleranz * mp_in_extended(mal(lead_betrag, schranke[i]));
    if (mp_in_extended(abstand) > erlaubt) return false;
  }
  return true;
}

// The same check in extended: the products of the root factors carry an error of about 2n units of
// the last place (n·1e-19) relative to prod (s + |r_j|), far below the tolerance of 1e-12. Where a
// product or a bound leaves the normal range of extended, the decimal numbers decide.
bool wurzeln_passen(const Tmp_polynom& p, int n, const Tnullstellen& re, const Tnullstellen& im) {
  extended aufgebaut[23] = {1}, schranke[23] = {1};
  // W := W·(s − r) in place, W of degree grad before the step.
  auto mal_linearfaktor = [](extended* w, int grad, extended r) {
    for (int i = grad + 1; i >= 1; --i) w[i] = i <= grad ? w[i - 1] - r * w[i] : w[i - 1];
    w[0] = -r * w[0];
  };
  for (int j = 1; j <= n; ++j) {
    if (im[j] == 0) {
      mal_linearfaktor(aufgebaut, j - 1, re[j]);
      mal_linearfaktor(schranke, j - 1, -std::fabs(re[j]));
    } else {
      if (j == n || im[j + 1] != -im[j] || re[j + 1] != re[j]) return false;
      // s^2 - b1 s + b0 with b1 = 2a, b0 = a^2 + b^2; its bound (s + |a + ib|)^2
      const extended b1 = 2 * re[j];
      const extended b0 = re[j] * re[j] + im[j] * im[j];
      for (int i = j + 1; i >= 0; --i) {
        extended c = i >= 2 ? aufgebaut[i - 2] : 0;
        if (i >= 1 && i - 1 <= j - 1) c -= b1 * aufgebaut[i - 1];
        if (i <= j - 1) c += b0 * aufgebaut[i];
        aufgebaut[i] = c;
      }
      const extended minus_betrag = -std::hypot(re[j], im[j]);
      mal_linearfaktor(schranke, j - 1, minus_betrag);
      mal_linearfaktor(schranke, j, minus_betrag);
      ++j;
    }
  }
  const extended lead = mp_in_extended(p[n]);
  const extended lead_betrag = std::fabs(lead);
  for (int i = 0; i <= n; ++i) {
    const extended koeffizient = mp_in_extended(p[i]);
    const extended grenze = lead_betrag * schranke[i];
    const extended abstand = std::fabs(koeffizient - lead * aufgebaut[i]);
    // A bound of 0 comes only from the zero roots split off, whose coefficients are exactly 0. Near the
    // ends of the decimal numbers' range (10^±4488, where their products saturate or vanish) and
    // beyond extended, the decimal numbers decide.
    const bool im_bereich = grenze == 0 ? abstand == 0 && p[i].g[0] == 0
                                        : grenze > bereich_min && grenze < bereich_max &&
                                              std::fabs(koeffizient) < bereich_max && std::isfinite(abstand);
    if (!im_bereich) return wurzeln_passen_mp(p, n, re, im);
    if (abstand > pruef_toleranz * grenze) return false;
  }
  return true;
}

}  // namespace zadov
