// Root multiplicities, pole-zero cancellation, partial-fraction residues, time and frequency responses.
#include "modell/Urechne_antworten.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "plattform/Meldungen.h"

namespace zadov {

extended omega_durchtritt = 0;
extended omega_phase_180 = 0;
std::uint8_t betrag_stets_unter_0db = 0;
std::uint8_t betrag_stets_ueber_0db = 0;
std::uint8_t phase_stets_ueber_180 = 0;
std::uint8_t phase_stets_unter_180 = 0;

namespace {

// Two roots closer than 1e-6 are one root (squared distance, absolute).
constexpr extended gleich_schwelle = 1e-12L;
// Residue parts and time values below this magnitude are exactly 0.
constexpr extended null_schwelle = 1e-15L;

// The time evaluations saturate e^x at e^200; every stored time value lies within ±1e100, the
// sentinels the curve loops start their value ranges with.
constexpr extended exponent_grenze = 200;
constexpr extended zeitwert_grenze = 1e100L;
// Largest growth of an exponential in one time step: e^16.09.
constexpr extended schritt_exponent_grenze = 16.09L;
constexpr extended schritt_faktor_max = 9722954;

// Complex numbers as the residues use them: 1/w is conj(w)/|w|².
struct komplex {
  extended re = 0;
  extended im = 0;
};
komplex operator+(komplex a, komplex b) { return {a.re + b.re, a.im + b.im}; }
komplex operator-(komplex a, komplex b) { return {a.re - b.re, a.im - b.im}; }
komplex operator*(komplex a, komplex b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
komplex operator*(extended k, komplex a) { return {k * a.re, k * a.im}; }
komplex kehrwert(komplex w) {
  const extended b2 = w.re * w.re + w.im * w.im;
  return {w.re / b2, -w.im / b2};
}

extended sauber(extended v) { return std::fabs(v) < null_schwelle ? 0 : v; }

// Keeps a term or a sum finite and within ±zeitwert_grenze, so that no infinity (and no ∞ − ∞) arises.
extended begrenzen(extended y) {
  if (std::isnan(y)) return 0;
  if (y > zeitwert_grenze) return zeitwert_grenze;
  if (y < -zeitwert_grenze) return -zeitwert_grenze;
  return y;
}

// A time value as stored: finite, saturated, tiny values exactly 0.
extended zeitwert_saettigen(extended y) { return sauber(begrenzen(y)); }

// e^x, saturated at e^200 so that a growing term stays finite.
extended exp_saettigen(extended x) {
  if (x > exponent_grenze) return std::exp(exponent_grenze);
  return std::exp(x);
}

// Step factor of an exponential: the growth per step is limited to e^16.09, decay is exact.
extended schritt_faktor(extended x) { return x >= schritt_exponent_grenze ? schritt_faktor_max : std::exp(x); }

// Cancellation in the partial-fraction sum: every term carries a relative rounding error of a few
// hundred units of the last place of extended (the residues from products over all roots, the
// exponential advanced step by step), so the error of a value is about rundungs_faktor times the sum of
// the terms' magnitudes. A curve is kept when that error, at its worst point, stays below
// zeichen_genauigkeit of the curve's largest magnitude (or below the 1e-15 under which values are 0).
constexpr extended rundungs_faktor = 1024 * std::numeric_limits<extended>::epsilon();
constexpr extended zeichen_genauigkeit = 1e-6L;

// An upper bound of Σ |c_r|·|τ|^(r−1)/(r−1)!·e^(στ) over the distinct poles of the loop description at any τ
// in von … bis (points dt apart): each term is largest at an end of the range or at τ = −(r−1)/σ, where the
// derivative of its logarithm, (r−1)/τ + σ, vanishes; |c_r| is bounded by |Re c_r| + |Im c_r|. A term counts at most with
// the 1e100 at which the evaluation limits it. The bound exceeds the largest sum at one point by at most
// the number of terms.
extended betraege_schranke(extended von, extended bis, extended dt) {
  extended summe = 0;
  for (int i = 1; i <= anzahl_pole_verschieden; ++i) {
    const extended sigma = akt_pole_re[i];
    // ln E(τ) as the evaluation forms it: exact for a decaying pole; for a growing one the start value
    // saturated at e^200, the growth per step limited to e^16.09 and the value to e^200
    const extended sigma_schritt = dt > 0 ? std::min(sigma, schritt_exponent_grenze / dt) : sigma;
    auto ln_e = [&](extended tau) {
      if (sigma <= 0 || tau < von) return sigma * tau;
      return std::min(exponent_grenze, std::min(sigma * von, exponent_grenze) + sigma_schritt * (tau - von));
    };
    for (int r = 1; r <= pol_vielfachheit[i]; ++r) {
      const extended c = std::fabs(residuen_re[i][r]) + std::fabs(residuen_im[i][r]);
      if (c == 0) continue;
      // ln of the term at τ
      auto ln_term = [&](extended tau) {
        extended l = std::log(c) + ln_e(tau) - std::lgamma(static_cast<extended>(r));
        if (r > 1) l += (r - 1) * std::log(std::fabs(tau));  // −inf at τ = 0
        return l;
      };
      extended l = std::max(ln_term(von), ln_term(bis));
      if (r > 1 && sigma != 0) {
        const extended stelle = -(r - 1) / sigma;
        if (stelle > von && stelle < bis) l = std::max(l, ln_term(stelle));
      }
      summe += l >= std::log(zeitwert_grenze) ? zeitwert_grenze : std::exp(l);
    }
  }
  return summe;
}

bool summe_vertrauenswuerdig(extended summe_betraege_max, extended betrag_max) {
  const extended fehler = rundungs_faktor * summe_betraege_max;
  return fehler <= null_schwelle || fehler <= zeichen_genauigkeit * betrag_max;
}

void meldung_zeitfunktion_ungenau() {
  meldung_fehler(
      "DIE TEILBRÜCHE DER ZEITFUNKTION HEBEN SICH BIS AUF RUNDUNGSFEHLER AUF:\r"
      "DER VERLAUF LÄSST SICH NICHT GENAU GENUG BERECHNEN.\rDIE RECHNUNG WURDE ABGEBROCHEN !",
      "PROBLEM");
}

// Leading points held at 0 by the dead time td: whole steps td/dt, truncated, except that a quotient
// within 1e-9 (relative) of a whole number is that number (2.1/0.1 comes out just below 21).
std::int32_t totzeit_schritte(extended td, extended dt, std::int32_t N) {
  if (!(td > 0) || !(dt > 0)) return 0;
  const extended q = td / dt;
  if (!(q < N)) return N;
  const extended ganz = std::round(q);
  const extended schritte = std::fabs(q - ganz) <= 1e-9L * std::max<extended>(1, ganz) ? ganz : std::trunc(q);
  return schritte >= N ? N : static_cast<std::int32_t>(schritte);
}

// t^(r−1)/(r−1)!, built as 1 divided by 1, 2, … and multiplied by t once per division.
extended potenz_durch_fakultaet(extended t, int r) {
  extended f = 1;
  for (int q = 1; q < r; ++q) f = f / q * t;
  return f;
}

bool ist_gleich(extended re1, extended im1, extended re2, extended im2) {
  const extended dr = re1 - re2;
  const extended di = im1 - im2;
  return dr * dr + di * di < gleich_schwelle;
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

void meldung_nullstellen_fehler() {
  meldung_fehler("FEHLER BEI DER ITERATIVEN NULLSTELLEN-BERECHNUNG\rDIE RECHNUNG WURDE ABGEBROCHEN !", "PROBLEM");
}

// A multiplicity found too large after grouping is told as the root finder tells its own: the reason,
// then the general message.
void meldung_vielfachheit_zu_gross() {
  nullstellen_abbruch_melden(2);
  meldung_nullstellen_fehler();
}

bool vielfachheiten_pruefen(const Tvielfachheiten& vielfachheit, std::uint8_t anzahl) {
  for (int k = 1; k <= anzahl; ++k) {
    if (vielfachheit[k] > max_pol_vielfachheit) {
      meldung_vielfachheit_zu_gross();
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
                      Tnullstellen& p_im, std::uint8_t& np, Tvielfachheiten& vielfachheit) {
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

  // Pairing: each zero with the first unpaired entry close to it.
  feld<bool, 1, 22> zero_gepaart{}, pol_gepaart{};
  for (int i = 1; i <= nz; ++i) {
    for (int j = 1; j <= cnt && !zero_gepaart[i]; ++j) {
      if (!pol_gepaart[j] && kuerzt_sich(z_re[i], z_im[i], PR[j], PI[j])) {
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
  return vielfachheiten_pruefen(vielfachheit, np);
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

bool pbz_residuen_berechnen(Tresiduen& res_re, Tresiduen& res_im, const Tnullstellen& z_re, extended qz,
                            const Tnullstellen& z_im, std::uint8_t nz, extended qn, const Tnullstellen& p_re,
                            const Tnullstellen& p_im, std::uint8_t np, const Tvielfachheiten& vielfachheit) {
  for (int k = 1; k <= np; ++k) {
    if (vielfachheit[k] == 0 || vielfachheit[k] > max_pol_vielfachheit) {
      if (vielfachheit[k] == 0) meldung_nullstellen_fehler(); else meldung_vielfachheit_zu_gross();
      return false;
    }
  }
  for (int k = 1; k <= np; ++k) {
    const komplex p{p_re[k], p_im[k]};
    const int m = vielfachheit[k];
    // Sz[r] = Σ 1/(p − z_i)^r and Sp[r] = Σ m_j/(p − p_j)^r, r = 1 … m − 1.
    komplex Sz[max_pol_vielfachheit] = {}, Sp[max_pol_vielfachheit] = {};
    komplex N{1, 0};
    for (int i = 1; i <= nz; ++i) {
      const komplex d = p - komplex{z_re[i], z_im[i]};
      N = N * d;
      const komplex w = kehrwert(d);
      komplex potenz = w;
      for (int r = 1; r < m; ++r) {
        Sz[r] = Sz[r] + potenz;
        potenz = potenz * w;
      }
    }
    komplex D{1, 0};
    for (int j = 1; j <= np; ++j) {
      if (j == k) continue;
      const komplex d = p - komplex{p_re[j], p_im[j]};
      for (int q = 0; q < vielfachheit[j]; ++q) D = D * d;
      const komplex w = kehrwert(d);
      komplex potenz = w;
      for (int r = 1; r < m; ++r) {
        Sp[r] = Sp[r] + static_cast<extended>(vielfachheit[j]) * potenz;
        potenz = potenz * w;
      }
    }
    // c[m] = (qz/qn)·N/D; the lower coefficients from the Taylor series of the logarithmic derivative
    // of (s − p)^m·X(s): c[m−t] = (1/t)·Σ_{u=1..t} c[m+1−u]·T[t+1−u], T[r] = (−1)^(r+1)·(Sz[r] − Sp[r]).
    komplex c[max_pol_vielfachheit + 1] = {};
    c[m] = (qz / qn) * (N * kehrwert(D));
    komplex T[max_pol_vielfachheit] = {};
    for (int r = 1; r < m; ++r) T[r] = (r % 2 == 1) ? Sz[r] - Sp[r] : Sp[r] - Sz[r];
    for (int t = 1; t < m; ++t) {
      komplex summe{};
      for (int u = 1; u <= t; ++u) summe = summe + c[m + 1 - u] * T[t + 1 - u];
      c[m - t] = (1.0L / t) * summe;
    }
    for (int r = m; r >= 1; --r) {
      res_re[k][r] = sauber(c[r].re);
      res_im[k][r] = sauber(c[r].im);
    }
  }
  return true;
}

bool zeitverlauf_berechnen(std::int32_t kurve, extended& minimum, extended& maximum, extended totzeit) {
  const int np = anzahl_pole_verschieden;
  for (int i = 1; i <= np; ++i) {
    if (pol_vielfachheit[i] == 0 || pol_vielfachheit[i] > max_pol_vielfachheit) {
      if (pol_vielfachheit[i] == 0) meldung_nullstellen_fehler(); else meldung_vielfachheit_zu_gross();
      return false;
    }
  }
  const std::int32_t N = anzahl_zeitpunkte;
  const extended dt = (zeit_max - zeit_min) / (N - 1);

  const std::int32_t kd = totzeit_schritte(totzeit, dt, N);

  // Per pole: exponential E, sine S and cosine C at the first evaluated point (τ = zeit_min), and their
  // step factors, applied from the second point on; the start values are exact (saturated only where
  // σ·zeit_min itself exceeds 200), only the growth per step is limited. Starting one step earlier
  // would saturate e^(−σ·dt) of a fast decaying pole and scale its whole term down.
  const extended t0 = zeit_min;
  feld<extended, 1, 22> E{}, S{}, C{}, E1{}, S1{}, C1{};
  for (int i = 1; i <= np; ++i) {
    const extended sigma = akt_pole_re[i];
    const extended omega = akt_pole_im[i];
    S[i] = std::sin(omega * t0);
    C[i] = std::cos(omega * t0);
    E[i] = exp_saettigen(sigma * t0);
    S1[i] = std::sin(omega * dt);
    C1[i] = std::cos(omega * dt);
    E1[i] = schritt_faktor(sigma * dt);
  }
  const extended e_max = std::exp(exponent_grenze);
  const extended tau_max = zeit_min + (N - 1 - kd) * dt;
  const extended summe_betraege_max = betraege_schranke(t0, tau_max, dt);

  // The values go to the curve store only when the sum can be trusted (see summe_vertrauenswuerdig).
  std::array<extended, 702> werte{};
  extended kurve_min = konst_1e100, kurve_max = -konst_1e100;
  for (std::int32_t k = kd + 1; k <= N; ++k) {
    const extended tau = zeit_min + (k - 1 - kd) * dt;
    extended y = 0;
    for (int i = 1; i <= np; ++i) {
      const int m = pol_vielfachheit[i];
      for (int j = 0; j < m; ++j) {
        const int r = m - j;
        const extended f = potenz_durch_fakultaet(tau, r);
        y += begrenzen((residuen_re[i][r] * C[i] - residuen_im[i][r] * S[i]) * f * E[i]);
      }
      // on to the next point
      E[i] = E[i] * E1[i];
      if (E[i] > e_max) E[i] = e_max;
      const extended s_neu = S[i] * C1[i] + C[i] * S1[i];
      const extended c_neu = C[i] * C1[i] - S[i] * S1[i];
      S[i] = s_neu;
      C[i] = c_neu;
    }
    y = zeitwert_saettigen(y);
    if (y > kurve_max) kurve_max = y;
    if (y < kurve_min) kurve_min = y;
    werte[static_cast<std::size_t>(k)] = y;
  }
  if (!summe_vertrauenswuerdig(summe_betraege_max, std::max(std::fabs(kurve_min), std::fabs(kurve_max)))) {
    meldung_zeitfunktion_ungenau();
    return false;
  }
  for (std::int32_t k = 1; k <= N; ++k) {
    kurven_speicher[1][k] = zeit_min + (k - 1) * dt;
    kurven_speicher[kurve + 1][k] = werte[static_cast<std::size_t>(k)];
  }
  if (kd < N) {
    if (kurve_max > maximum) maximum = kurve_max;
    if (kurve_min < minimum) minimum = kurve_min;
  }
  return true;
}

extended zeitwert_berechnen(const Tnullstellen& pole_re, const Tnullstellen& pole_im, const Tresiduen& res_re,
                            const Tresiduen& res_im, const Tvielfachheiten& vielfachheit, std::uint8_t anzahl,
                            extended t) {
  if (!vielfachheiten_pruefen(vielfachheit, anzahl)) return 0;
  extended y = 0;
  for (int i = 1; i <= anzahl; ++i) {
    const extended x = pole_re[i] * t;
    const extended E = x < -exponent_grenze ? 0 : exp_saettigen(x);
    const extended S = std::sin(pole_im[i] * t);
    const extended C = std::cos(pole_im[i] * t);
    const int m = vielfachheit[i];
    for (int j = 0; j < m; ++j) {
      const int r = m - j;
      y += begrenzen((res_re[i][r] * C - res_im[i][r] * S) * potenz_durch_fakultaet(t, r) * E);
    }
  }
  return zeitwert_saettigen(y);
}

namespace {

// Angular frequency of the evaluation: the range is in Hz while frequenz_in_hz is set.
extended kreisfrequenz(extended omega) {
  return frequenz_in_hz != 0 ? 2 * 3.14159265358979323846264338327950288L * omega : omega;
}

// The clamps keep the sign of the leading coefficients, which the sign of the gain reads.
extended zaehler_faktor(extended qz) { return std::fabs(qz) > 1e100L ? std::copysign(1e100L, qz) : qz; }
extended nenner_faktor(extended qn) { return std::fabs(qn) < 1e-100L ? std::copysign(1e-100L, qn) : qn; }

// A root whose real part lies below the root finder's clean-up bound is on the imaginary axis.
constexpr extended achsen_grenze = 1e-20L;
bool auf_der_achse(extended re) { return std::fabs(re) < achsen_grenze; }

// −1 per sign change: an odd count of right-half-plane roots flips a positive leading coefficient,
// an even count a negative one.
int vorzeichen_faktor(int rechts, extended q) {
  const bool ungerade = rechts % 2 == 1;
  return ((ungerade && q > 0) || (!ungerade && q < 0)) ? -1 : 1;
}

// Real part used for the sign and the phase of a root off the axis: a root within 1e-6 to the right of
// the imaginary axis is mirrored to the left for both, so that they agree on its side; a root on the
// left keeps its exact real part.
extended phasen_realteil(extended re) { return re > 0 && re < 1e-6L ? -re : re; }

// Phase of the factor (jw − root), modulo the π that the sign of the gain carries for a root on the
// right. On the axis the factor j(w − im) is purely imaginary: +π/2 above the root, −π/2 below it, 0 at
// it (the middle of the jump, as the arc tangent gives next to the axis); a root at the origin gives +π/2.
extended phasen_anteil(extended re, extended im, extended w) {
  const extended pi = 3.14159265358979323846264338327950288L;
  if (auf_der_achse(re)) {
    if (std::fabs(im) < achsen_grenze || w > im) return pi / 2;
    return w < im ? -pi / 2 : 0;
  }
  const extended a = phasen_realteil(re);
  if (a > 0) return std::atan((im - w) / a);
  return std::atan((w - im) / -a);
}

// |jw − root|²; on the axis exactly (w − im)².
extended betrag2_anteil(extended re, extended im, extended w) {
  const extended dw = w - im;
  return auf_der_achse(re) ? dw * dw : dw * dw + re * re;
}

}  // namespace

void frequenzgang_exakt(extended& betrag, extended& phase, const Tnullstellen& z_re, extended omega, extended qz,
                        const Tnullstellen& z_im, std::uint8_t nz, extended qn, const Tnullstellen& p_re,
                        const Tnullstellen& p_im, std::uint8_t np) {
  const extended pi = 3.14159265358979323846264338327950288L;
  const extended w = kreisfrequenz(omega);
  const extended qz1 = zaehler_faktor(qz);
  const extended qn1 = nenner_faktor(qn);

  int rechts_z = 0, rechts_p = 0;
  extended phi = 0;
  extended g = (qz1 / qn1) * (qz1 / qn1);
  for (int i = 1; i <= nz; ++i) {
    if (!auf_der_achse(z_re[i]) && phasen_realteil(z_re[i]) > 0) ++rechts_z;
    g = betrag2_anteil(z_re[i], z_im[i], w) * g;
    phi += phasen_anteil(z_re[i], z_im[i], w);
  }
  for (int i = 1; i <= np; ++i) {
    if (!auf_der_achse(p_re[i]) && phasen_realteil(p_re[i]) > 0) ++rechts_p;
    extended d = betrag2_anteil(p_re[i], p_im[i], w);
    if (d < 1e-200L) d = 1e-200L;
    g = g / d;
    phi -= phasen_anteil(p_re[i], p_im[i], w);
  }
  if (g < 1e-500L) g = 1e-500L;
  if (g > 1e500L) g = 1e500L;

  const int sigma = vorzeichen_faktor(rechts_z, qz1) * vorzeichen_faktor(rechts_p, qn1);
  phase = (sigma == 1 ? phi : phi - pi) * konst_grad;
  betrag = 10 * std::log(g) / konst_ln10;
}

void frequenzgang_polygonzug(extended& betrag, extended& phase, const Tnullstellen& z_re, extended omega,
                             extended qz, const Tnullstellen&, std::uint8_t nz, extended qn, const Tnullstellen& p_re,
                             const Tnullstellen&, std::uint8_t np) {
  const extended pi = 3.14159265358979323846264338327950288L;
  const extended w = kreisfrequenz(omega);
  extended K = zaehler_faktor(qz) / nenner_faktor(qn);

  // Net count of roots at the origin, and the static gain of the others.
  int k0 = 0;
  for (int i = 1; i <= nz; ++i) {
    if (std::fabs(z_re[i]) < 1e-20L) ++k0; else K *= -z_re[i];
  }
  for (int i = 1; i <= np; ++i) {
    if (std::fabs(p_re[i]) < 1e-20L) --k0; else K /= -p_re[i];
  }
  const int sigma = K > 0 ? 1 : -1;
  K = std::fabs(K);

  // Each corner c below w adds ±20 dB per decade; the phase of a corner moves by π/2 over the two
  // decades c/10 … 10c, linear in log w.
  extended M = 20 * std::log10(K);
  if (k0 != 0) M += 20 * k0 * std::log10(w);
  extended phi = 0;
  auto ecke = [&](extended re, int richtung) {
    if (std::fabs(re) < 1e-20L) {
      phi += richtung * pi / 2;
      return;
    }
    const extended c = std::fabs(re);
    if (c < w) M += richtung * 20 * std::log10(w / c);
    const int d = re < 0 ? 1 : -1;
    if (w >= 10 * c) {
      phi += richtung * d * pi / 2;
    } else if (w > c / 10) {
      phi += richtung * d * (pi / 4) * std::log10(10 * w / c);
    }
  };
  for (int i = 1; i <= nz; ++i) ecke(z_re[i], +1);
  for (int i = 1; i <= np; ++i) ecke(p_re[i], -1);

  // A vanishing gain has no logarithm: keep to the exact method's range of ±5000 dB.
  if (!(M > -5000)) M = -5000;
  if (M > 5000) M = 5000;
  phase = (sigma == 1 ? phi : phi - pi) * konst_grad;
  betrag = M;
}

namespace {

void frequenzwert(extended& M, extended& P, extended omega) {
  if (polygonzug != 0) {
    frequenzgang_polygonzug(M, P, akt_nullst_re, omega, akt_qz, akt_nullst_im, anzahl_nullstellen, akt_qn,
                            akt_pole_re, akt_pole_im, anzahl_pole);
  } else {
    frequenzgang_exakt(M, P, akt_nullst_re, omega, akt_qz, akt_nullst_im, anzahl_nullstellen, akt_qn, akt_pole_re,
                       akt_pole_im, anzahl_pole);
  }
}

}  // namespace

void frequenzgang_berechnen(std::int32_t kurve, extended& min1, extended& max1, extended& min2, extended& max2,
                            std::uint8_t polar) {
  const extended eps = 1e-6L;
  omega_durchtritt = 0;
  omega_phase_180 = 0;
  betrag_stets_unter_0db = 1;
  betrag_stets_ueber_0db = 1;
  phase_stets_ueber_180 = 1;
  phase_stets_unter_180 = 1;

  const std::int32_t N = anzahl_frequenzpunkte;
  const extended q = std::exp(anzahl_dekaden * konst_ln10 / (N - 1));
  extended M0 = 0, P0 = 0;
  frequenzwert(M0, P0, omega_min);

  extended omega = omega_min / q;
  for (std::int32_t k = 1; k <= N; ++k) {
    omega = omega * q;
    extended M = 0, P = 0;
    frequenzwert(M, P, omega);
    if (M0 >= 0 && M > -eps) omega_durchtritt = omega;
    if (P0 >= -180 && P > -180 - eps) omega_phase_180 = omega;
    if (M >= eps) betrag_stets_unter_0db = 0;
    if (M <= -eps) betrag_stets_ueber_0db = 0;
    if (P >= -180 + eps) phase_stets_unter_180 = 0;
    if (P <= -180 - eps) phase_stets_ueber_180 = 0;
    extended u = M, v = P;
    if (polar == 0) {
      const extended r = std::exp(M / 20 * konst_ln10);
      u = r * std::cos(P / konst_grad);
      v = r * std::sin(P / konst_grad);
    }
    if (u < min1) min1 = u;
    if (u > max1) max1 = u;
    if (v < min2) min2 = v;
    if (v > max2) max2 = v;
    kurven_speicher[1][k] = omega;
    kurven_speicher[2 * kurve][k] = u;
    kurven_speicher[2 * kurve + 1][k] = v;
  }
}

}  // namespace zadov
