// Root multiplicities, pole-zero cancellation and polynomials with extended coefficients.
#include "modell/Urechne_vielfachheit.h"

#include <algorithm>
#include <cmath>

#include "modell/Ubefund.h"
#include "modell/Urechne_antworten_teile.h"

namespace zadov {

using antworten_teile::meldung_vielfachheit_zu_gross;

namespace {

// Two roots are one multiple root when they agree to 1e-14 of their magnitude. The root finder hands a
// multiple root back as equal values; distinct roots of a cluster come back at their own spacing, down to
// 1e-12 of their magnitude and below, and keep their own residues, however close they lie.
constexpr extended gleich_schwelle = 1e-14L;

bool ist_gleich(extended re1, extended im1, extended re2, extended im2) {
  const extended dr = re1 - re2;
  const extended di = im1 - im2;
  const extended betrag2 = std::max(re1 * re1 + im1 * im1, re2 * re2 + im2 * im2);
  return dr * dr + di * di <= gleich_schwelle * gleich_schwelle * betrag2;
}

// The zero-pole test of the cancellation: a zero cancels a pole only when the two agree to the accuracy
// of the roots, |z − p| <= 1e-15·max(|z|, |p|). The root finder works with 72 digits and hands back
// extended values, so a factor common to numerator and denominator comes out of both within a few units
// of the last place of extended (about 1e-18); a pole and a zero that differ in the loop's parameters
// (a dipole, which the response must show) lie farther apart. This bound also keeps every pole in the
// right half-plane that does not cancel exactly.
constexpr extended kuerz_schwelle = 1e-30L;  // the squared relative distance

bool kuerzt_sich(extended z_re, extended z_im, extended p_re, extended p_im) {
  const extended dr = z_re - p_re;
  const extended di = z_im - p_im;
  const extended betrag2 = std::max(z_re * z_re + z_im * z_im, p_re * p_re + p_im * p_im);
  return dr * dr + di * di <= kuerz_schwelle * betrag2;
}

}  // namespace

void meldung_nullstellen_fehler() { befund_melden({Tstatus::nullstellen_fehler}); }

namespace antworten_teile {

// The root finder takes any multiplicity; the residue tables hold powers 1 … 5, and a pole of higher
// multiplicity is refused where partial fractions are needed, with the limit named.
void meldung_vielfachheit_zu_gross(int m) { befund_melden({Tstatus::pol_zu_vielfach, 0, m}); }

}  // namespace antworten_teile

bool vielfachheiten_pruefen(const Tvielfachheiten& vielfachheit, std::uint8_t anzahl) {
  for (int k = 1; k <= anzahl; ++k) {
    if (vielfachheit[k] > max_pol_vielfachheit) {
      meldung_vielfachheit_zu_gross(vielfachheit[k]);
      return false;
    }
  }
  return true;
}

void nullstellen_vielfachheit(Tnullstellen re_in, Tnullstellen im_in, std::uint8_t n, Tnullstellen& re_out,
                              Tnullstellen& im_out, std::uint8_t& anzahl, Tvielfachheiten& vielfachheit) {
  re_out.fuellen(0);
  im_out.fuellen(0);
  vielfachheit.fuellen(0);
  anzahl = 0;
  feld<bool, 1, 22> markiert{};
  // A root close to any member already seen (also a marked one) joins the group opened last.
  for (int i = 1; i <= n; ++i) {
    if (!markiert[i]) {
      ++anzahl;
      re_out[anzahl] = re_in[i];
      im_out[anzahl] = im_in[i];
      vielfachheit[anzahl] = 1;
    }
    for (int j = i + 1; j <= n; ++j) {
      if (!markiert[j] && ist_gleich(re_in[i], im_in[i], re_in[j], im_in[j])) {
        ++vielfachheit[anzahl];
        markiert[j] = true;
      }
    }
  }
}

bool pol_null_kuerzen(Tnullstellen& z_re, Tnullstellen& z_im, std::uint8_t& nz, Tnullstellen& p_re,
                      Tnullstellen& p_im, std::uint8_t& np, Tvielfachheiten& vielfachheit, bool fuer_residuen) {
  // The distinct poles, expanded into one entry per multiplicity.
  feld<extended, 1, 22> PR{}, PI{};
  int cnt = 0;
  for (int i = 1; i <= np; ++i) {
    for (int m = 0; m < vielfachheit[i]; ++m) {
      if (cnt == 22) {
        meldung_nullstellen_fehler();
        return false;
      }
      ++cnt;
      PR[cnt] = p_re[i];
      PI[cnt] = p_im[i];
    }
  }

  // Pairing: each zero with the first unpaired entry close to it. A pole in the right half-plane is never
  // cancelled: e^(σt) can make the smallest residue the whole curve (residuen_nachrechnen forms it).
  feld<bool, 1, 22> zero_gepaart{}, pol_gepaart{};
  for (int i = 1; i <= nz; ++i) {
    for (int j = 1; j <= cnt && !zero_gepaart[i]; ++j) {
      if (!pol_gepaart[j] && !(PR[j] > 0) && kuerzt_sich(z_re[i], z_im[i], PR[j], PI[j])) {
        zero_gepaart[i] = true;
        pol_gepaart[j] = true;
      }
    }
  }

  // Removal keeps the order of what remains; freed places of the zero list become 0.
  int nz_neu = 0;
  for (int i = 1; i <= nz; ++i) {
    if (zero_gepaart[i]) continue;
    ++nz_neu;
    z_re[nz_neu] = z_re[i];
    z_im[nz_neu] = z_im[i];
  }
  for (int i = nz_neu + 1; i <= nz; ++i) {
    z_re[i] = 0;
    z_im[i] = 0;
  }
  nz = static_cast<std::uint8_t>(nz_neu);
  int rest = 0;
  for (int j = 1; j <= cnt; ++j) {
    if (pol_gepaart[j]) continue;
    ++rest;
    PR[rest] = PR[j];
    PI[rest] = PI[j];
  }

  // Regrouping into runs of consecutive entries with the grouping's absolute test, so that poles the
  // grouping kept apart stay apart; a run is stored with its last member.
  for (int i = 1; i <= 22; ++i) {
    p_re[i] = 0;
    p_im[i] = 0;
  }
  vielfachheit.fuellen(0);
  int runs = 0;
  int g = 0;
  for (int j = 1; j <= rest; ++j) {
    if (runs == 0 || !ist_gleich(PR[g], PI[g], PR[j], PI[j])) {
      ++runs;
      g = j;
    }
    p_re[runs] = PR[j];
    p_im[runs] = PI[j];
    ++vielfachheit[runs];
  }
  np = static_cast<std::uint8_t>(runs);
  return !fuer_residuen || vielfachheiten_pruefen(vielfachheit, np);
}

void polynom_linearkombination(Tpolynom& R, Tpolynom P1, Tpolynom P2, extended a, extended b) {
  for (int i = 0; i <= 22; ++i) R[i] = a * P1[i] + b * P2[i];
}

std::uint8_t polynom_grad(const Tpolynom& P) {
  for (int i = 22; i > 0; --i) {
    if (std::fabs(P[i]) > 1e-100L) return static_cast<std::uint8_t>(i);
  }
  return 0;
}

bool polynom_produkt(Tpolynom& R, Tpolynom P1, Tpolynom P2, extended a, extended b) {
  const extended k = a * b;
  R.fuellen(0);
  if (k == 0) return true;
  const int g1 = polynom_grad(P1);
  const int g2 = polynom_grad(P2);
  if (g1 + g2 > 22) return false;
  for (int i = g1; i >= 0; --i) {
    for (int j = g2; j >= 0; --j) R[i + j] = R[i + j] + (k * P1[i]) * P2[j];
  }
  return true;
}

}  // namespace zadov
