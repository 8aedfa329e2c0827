// The root finder's search: complex Newton iteration in multi-precision arithmetic with rescaling, multiplicity
// detection through derivatives, the steps far from a root in extended, random restarts, deflation, a check of
// the roots found and the multiplicities decided on them.
#include "modell/Umprechne_suche.h"

#include <cmath>
#include <complex>
#include <cstdint>
#include <optional>
#include <vector>

#include "modell/Ubefund.h"
#include "modell/Umprechne.h"
#include "modell/Umprechne_einschluss.h"
#include "modell/Umprechne_nullstelle_teile.h"
#include "modell/Umprechne_vielfachheit.h"
#include "modell/Umprechne_wurzelpruefung.h"
#include "plattform/Zufall.h"

namespace zadov {

using nullstellen_teile::ableitungen;
using nullstellen_teile::bereinigungs_grenze;
using nullstellen_teile::grenze_1e_24;
using nullstellen_teile::grenze_1e_32;
using nullstellen_teile::grenze_1e_48;
using nullstellen_teile::grenze_1e_64;
using nullstellen_teile::hoechste_vielfachheit;
using nullstellen_teile::kleiner;
using nullstellen_teile::komplexwert;
using nullstellen_teile::leeren;
using nullstellen_teile::mehrfache_wurzel;
using nullstellen_teile::vielfachheit_pruefung;
using nullstellen_teile::zahl;
using nullstellen_teile::zkomplex;

namespace {

// f_j = j (j - 1) ... (j - k + 1), the factor of s^(j - k) in the k-th derivative (0 for j < k). It reaches
// 22! = 1.1e21 for the highest order, so it is formed from partial products below 10^8, each one group.
Tmp_zahl ableitungs_faktor(int j, int k) {
  std::optional<Tmp_zahl> r;
  std::int64_t f = 1;
  for (int i = 0; i < k; ++i) {
    if (f * (j - i) >= 100000000) {
      r = r ? mal(*r, zahl(f, 0)) : zahl(f, 0);
      f = 1;
    }
    f *= j - i;
  }
  return r ? mal(*r, zahl(f, 0)) : zahl(f, 0);
}

}  // namespace

namespace nullstellen_teile {

// c[j] := W[j] * f_j for j = k .. d.
void gewichten(const Tmp_polynom& w, int d, int k, Tmp_polynom& c) {
  for (int j = k; j <= d; ++j) c[j] = k == 0 || (k == 1 && j == 1) ? w[j] : mal(w[j], ableitungs_faktor(j, k));
}

// Horner over the weighted coefficients: F = c[d], then F := z F + c[j] for j = d - 1 down to k. F and
// the four products of a step stay in locals that the routines write in place.
komplexwert horner(const Tmp_polynom& c, int d, const Tmp_zahl& x, const Tmp_zahl& y, int k) {
  komplexwert f;
  if (d < k) return f;
  Tmp_zahl re = c[d], im, x_re, y_im, y_re, x_im;
  for (int j = d - 1; j >= k; --j) {
    mp_multiplizieren(x, re, x_re);
    mp_multiplizieren(y, im, y_im);
    mp_multiplizieren(y, re, y_re);
    mp_multiplizieren(x, im, x_im);
    mp_subtrahieren(x_re, y_im, re);
    mp_addieren(re, c[j], re);
    mp_addieren(y_re, x_im, im);
  }
  mp_multiplizieren(re, re, x_re);
  mp_multiplizieren(im, im, y_im);
  mp_addieren(x_re, y_im, f.abs2);
  f.re = re;
  f.im = im;
  return f;
}

// Divides W (degree d) by (s - x); the remainder is dropped.
void linear_abspalten(Tmp_polynom& w, int d, const Tmp_zahl& x) {
  for (int i = d - 1; i >= 0; --i) w[i] = plus(w[i], mal(x, w[i + 1]));
  for (int i = 1; i <= d; ++i) w[i - 1] = w[i];
  w[d] = Tmp_zahl{};
}

// Divides W (degree d >= 2) by s^2 + b1 s + b0; the remainder is dropped.
void quadratisch_abspalten(Tmp_polynom& w, int d, const Tmp_zahl& b1, const Tmp_zahl& b0) {
  w[d - 1] = minus(w[d - 1], mal(b1, w[d]));
  for (int i = d - 2; i >= 0; --i) w[i] = minus(minus(w[i], mal(b0, w[i + 2])), mal(b1, w[i + 1]));
  for (int i = 2; i <= d; ++i) w[i - 2] = w[i];
  w[d] = Tmp_zahl{};
  w[d - 1] = Tmp_zahl{};
}

}  // namespace nullstellen_teile

using nullstellen_teile::gewichten;
using nullstellen_teile::horner;
using nullstellen_teile::linear_abspalten;
using nullstellen_teile::quadratisch_abspalten;

namespace {

constexpr int schritte_je_versuch = 500;
constexpr int versuche_je_aufruf = 3;
// An imaginary part below this fraction of the root's magnitude is what a real double root leaves over when
// it is deflated as a pair (seen: 2.7e-17 to 6.5e-17 of |z|); it becomes 0 as well.
constexpr extended bereinigungs_anteil_im = 1e-15L;

// vorlauf_verworfen: the search with steps in extended gave up; the search without them decides.
// nicht_bewiesen: the roots were found, but no disc of the exact shift proves their multiplicities.
enum ausgang { gefunden = 0, vielfachheit_zu_gross = 2, keine_konvergenz = 3, vorlauf_verworfen = 4,
              nicht_bewiesen = grund_nicht_bewiesen };

// Reason 1 is our own: the zero polynomial, which has no roots to find.
const char* grund_text(int grund) {
  switch (grund) {
    case 1: return "     DAS POLYNOM IST IDENTISCH NULL";
    case 2: return "     DIE VIELFACHHEIT EINER NULLSTELLE IST ZU GROSS";
    case 5: return "   DIE VIELFACHHEITEN LASSEN SICH NICHT SICHER TRENNEN";
    default: return "           KEINE KONVERGENZ ERREICHBAR";
  }
}

// ---- The Newton path ahead of a root in extended ---------------------------------------------------------
//
// Newton's method from the fixed start point spends most of its steps far from the root it will reach, where
// 72 digits change nothing but the last digits of the path. Those steps are taken in extended wherever the
// running error bound of the evaluation keeps the step's error small (near a cluster of roots, where the
// coefficients cancel to many digits, the decimal numbers take them), with a bound delta on the distance
// between this path and the one the decimal numbers take from the same start (the search without the steps
// in extended, which MP_NULLSTELLE must match root for root): delta grows by the Newton map's derivative
// N' = F F'' / F'^2 over the ball around the point and by each step's error. Below a step of 1e-6 of the
// point's magnitude the decimal numbers take every step: the quadratic convergence shrinks delta with the
// distance to the root (by 2 C |z - r| a step), so by the time the steps reach the acceptance test both paths
// agree far below the digits that extended keeps, and they accept the same root at the same step. Every
// decision of the search on the way (the multiplicity test, the acceptance test, the real-root test, the step
// limit) is taken only where the interval that delta leaves around its quantities lies wholly on one side of
// the threshold. A pass that the bound leaves undecided is made once more with decimal steps only; anywhere
// else (a multiple root ahead, a number routine that could report a failure) the search is made again
// without the steps in extended, so that it takes the same path, messages and restarts as before.


constexpr extended u_extended = 0x1p-64L;  // unit roundoff of extended
// Relative error of one evaluation of W in the decimal numbers (2d truncations of at most 1e-64 each), and
// the difference between the coefficients this search deflates and those of the search without the steps in
// extended (both at the precision floor; generous, so that deflation's growth of errors is covered).
constexpr extended fehler_dezimal = 1e-50L;
// Relative safety margin of every threshold decision.
constexpr extended entscheidungs_rand = 1e-6L;
// The steps below this fraction of |z| are left to the decimal numbers: they reach the root quadratically,
// shrinking delta with the distance to it.
constexpr extended uebergabe_schritt = 1e-6L;
// An extended step's error bound must stay below this fraction of |z|; else the decimal numbers take it.
constexpr extended extended_schritt_fehler = 1e-13L;
constexpr extended groesster_abstand = 1e-10L;   // delta beyond this |z|: no step in extended
// Magnitudes that keep every product of the search inside the decimal numbers' range (10^±4488).
constexpr extended bereich_vorlauf_min = 1e-4000L;
constexpr extended bereich_vorlauf_max = 1e4000L;

// |z| without the care for overflow that std::abs takes, where the square is in range.
extended betrag(zkomplex z) {
  const extended n = z.real() * z.real() + z.imag() * z.imag();
  return n > 1e-4900L && n < 1e4900L ? std::sqrt(n) : std::hypot(z.real(), z.imag());
}

// W, W', W''/2 at z in extended; at the radius R >= |z| the sums s_k = sum C(j, k) |a_j| R^(j-k) (k = 0 .. 3)
// that bound |W^(k)/k!| on the disc of radius R; and running bounds e0, e1 of the rounding errors of W and W'
// (each complex step q' = z q + a errs by at most 3u (|x| + |y|)(|q_re| + |q_im|) + 4u |a| in each part, the
// coefficient's own rounding included, and the errors of earlier steps are carried on times |z|; W' carries
// the errors of the partial values of W it adds up as well).
struct punktwerte {
  zkomplex f, f1, h;
  extended s0, s1, s2, s3;
  extended e0, e1;
};

punktwerte auswerten_mit_schranken(const extended* a, int d, zkomplex z, extended radius) {
  // Two loops, so that each keeps its values in the few registers of extended arithmetic: the Horner values
  // first (the magnitudes of the partial values of W and W' kept for the bounds), then the sums and bounds.
  extended fr = a[d], fi = 0, gr = 0, gi = 0, hr = 0, hi = 0;
  const extended x = z.real(), y = z.imag();
  extended betrag_f[23], betrag_g[23];  // |re| + |im| of the partial values before step i
  for (int i = d - 1; i >= 0; --i) {
    betrag_f[i] = std::fabs(fr) + std::fabs(fi);
    betrag_g[i] = std::fabs(gr) + std::fabs(gi);
    const extended hr_n = hr * x - hi * y + gr, hi_n = hr * y + hi * x + gi;
    const extended gr_n = gr * x - gi * y + fr, gi_n = gr * y + gi * x + fi;
    const extended fr_n = fr * x - fi * y + a[i], fi_n = fr * y + fi * x;
    hr = hr_n;
    hi = hi_n;
    gr = gr_n;
    gi = gi_n;
    fr = fr_n;
    fi = fi_n;
  }
  const extended z1 = std::fabs(x) + std::fabs(y);  // >= |z|
  extended s0 = std::fabs(a[d]), s1 = 0, s2 = 0, s3 = 0;
  extended e0 = 4 * u_extended * std::fabs(a[d]), e1 = 0;
  for (int i = d - 1; i >= 0; --i) {
    e1 = e1 * z1 + e0 + 6 * u_extended * (z1 * betrag_g[i] + betrag_f[i]);
    e0 = e0 * z1 + 6 * u_extended * z1 * betrag_f[i] + 8 * u_extended * std::fabs(a[i]);
    s3 = s3 * radius + s2;
    s2 = s2 * radius + s1;
    s1 = s1 * radius + s0;
    s0 = s0 * radius + std::fabs(a[i]);
  }
  // the bounds themselves rounded: a few units more of each
  return {zkomplex(fr, fi), zkomplex(gr, gi), zkomplex(hr, hi), s0, s1, s2, s3,
          e0 * (1 + 4 * d * u_extended), e1 * (1 + 4 * d * u_extended)};
}

// The bound delta between this search's path and the other's, and the decisions it allows.
class pfad_wache {
 public:
  explicit pfad_wache(int d) : d_(d) {}

  extended abstand() const { return delta_; }
  void abstand_setzen(extended delta) { delta_ = delta; }

  // The bounds over the ball of radius delta around a point: F and F1 there are known to e0 and e1 (the
  // step's own error) and, as the extended values f and f1, to rel_umwandlung of themselves more; p holds the
  // values at z, within lesefehler of the point, and the sums at a radius of at least |z| + delta + lesefehler.
  // False when F1 may come near 0 in the ball.
  bool punkt(const punktwerte& p, zkomplex f, zkomplex f1, extended e0_schritt, extended e1_schritt,
             extended rel_umwandlung, extended lesefehler) {
    const extended eh = fehler_extended(p.s2);
    betrag_f1_ = betrag(f1);
    betrag_f_ = betrag(f);
    e0_ = e0_schritt;
    e1_ = e1_schritt;
    const extended e0 = e0_ + rel_umwandlung * betrag_f_, e1 = e1_ + rel_umwandlung * betrag_f1_;
    // Over the ball: |F''/2| <= h_max (h at z, |h'| <= 3 s3), |F1(w) - F1(z)| <= 2 delta h_max,
    // |F(w) - F(z)| <= delta sup |F1|.
    h_max_ = betrag(p.h) + eh + 3 * (delta_ + lesefehler) * p.s3;
    f1_min_ = betrag_f1_ - e1 - 2 * delta_ * h_max_;
    const extended f1_max = betrag_f1_ + e1 + 2 * delta_ * h_max_;
    f_min_ = betrag_f_ - e0 - delta_ * f1_max;
    f_max_ = betrag_f_ + e0 + delta_ * f1_max;
    s0_ = p.s0;
    s1_ = p.s1;
    return std::isfinite(p.s3) && f1_min_ >= 0.5L * betrag_f1_ && f1_min_ > 0;
  }

  // The multiplicity test |F|^2 < 1e-32 and |F1|^2 < 1e-24 is false at every point of the ball.
  bool keine_mehrfachheit() const {
    return f_min_ > 1e-16L * (1 + entscheidungs_rand) || f1_min_ > 1e-12L * (1 + entscheidungs_rand);
  }

  // A step from the point with the error schritt_fehler beyond the exact Newton step: delta becomes the bound
  // at the new point (N' over the ball times delta, plus that error).
  void schritt(extended schritt_fehler) {
    const extended n_strich = 2 * f_max_ * h_max_ / (f1_min_ * f1_min_);
    delta_ = n_strich * delta_ + schritt_fehler;
  }

  // The error of a step dz = F / F1 formed from F and F1 with the errors of the last point.
  extended quotienten_fehler(extended betrag_dz) const {
    return (e0_ + betrag_dz * e1_) / f1_min_ * (1 + entscheidungs_rand);
  }

  // The relative error of W, W' and W''/2 evaluated in extended (to the sums s_k), and the difference between
  // the two searches' coefficients.
  extended rel_extended() const { return (8 * d_ + 16) * u_extended + fehler_dezimal; }
  extended fehler_extended(extended s) const { return rel_extended() * s; }
  extended s0() const { return s0_; }
  extended s1() const { return s1_; }
  extended f_min() const { return f_min_; }
  extended f_max() const { return f_max_; }

 private:
  int d_;
  extended delta_ = 0;
  extended betrag_f_ = 0, betrag_f1_ = 0, e0_ = 0, e1_ = 0;
  extended f_min_ = 0, f_max_ = 0, f1_min_ = 0, h_max_ = 0, s0_ = 0, s1_ = 0;
};

// The acceptance test |F|^2 <= 1e-64 or |dz|^2 <= 1e-64 |z|^2 at a point, as an interval decision: 1 accept,
// 0 go on, -1 undecided. F lies in [f_min, f_max], |dz| in [dz_min, dz_max], |z| in [z_min, z_max].
int annahme_entscheiden(extended f_min, extended f_max, extended dz_min, extended dz_max, extended z_min,
                        extended z_max) {
  constexpr extended r = entscheidungs_rand;
  const bool f_sicher_klein = f_max < 1e-32L * (1 - r);
  const bool f_sicher_gross = f_min > 1e-32L * (1 + r);
  const bool dz_sicher_klein = dz_max < 1e-32L * z_min * (1 - r);
  const bool dz_sicher_gross = dz_min > 1e-32L * z_max * (1 + r);
  if (f_sicher_klein || dz_sicher_klein) return 1;
  if (f_sicher_gross && dz_sicher_gross) return 0;
  return -1;
}

// The coefficients of the rescaled W in extended, false where they leave the range of the checks.
bool koeffizienten_extended(const Tmp_polynom& w, int d, extended* a) {
  for (int i = 0; i <= d; ++i) {
    a[i] = mp_in_extended(w[i]);
    if (!std::isfinite(a[i]) || std::fabs(a[i]) > bereich_vorlauf_max) return false;
  }
  return a[d] != 0;
}

bool im_bereich(extended betrag) { return betrag >= bereich_vorlauf_min && betrag <= bereich_vorlauf_max; }

// One pass of the search with multiplicity detection over the rescaled W of degree d, from the start point
// (the other search's start lies within skalen_fehler of its magnitude from it); with mit_extended each step
// is taken in extended where its error bound stays below extended_schritt_fehler |z| and the step is not yet
// below uebergabe_schritt |z|, every other step in the decimal numbers as the search without steps in
// extended takes it. Gives the accepted point (x, y, z2 = x^2 + y^2) and the bound delta of its distance from
// the other search's point; verworfen where a decision of the other search on the way is not certain or its
// path may part from this one, zu_ungenau where the bound that the steps in extended left is what keeps a
// decision open.
enum class pass_ausgang { angenommen, verworfen, zu_ungenau };

pass_ausgang pass_gemischt(const Tmp_polynom& w, int d, ableitungen& ableitung, const Tmp_zahl& start_x,
                           const Tmp_zahl& start_y, extended skalen_fehler, bool mit_extended, Tmp_zahl& x,
                           Tmp_zahl& y, Tmp_zahl& z2, extended& delta_ende) {
  constexpr pass_ausgang verworfen = pass_ausgang::verworfen;
  extended a[23] = {};
  // the thresholds on F and F1 hold to d skalen_fehler of themselves, far inside the decisions' margin
  if (!(skalen_fehler <= 1e-12L) || !koeffizienten_extended(w, d, a)) return verworfen;
  pfad_wache wache(d);
  x = start_x;
  y = start_y;
  bool dezimal = true;  // the point is held in x, y, else in z
  zkomplex z(mp_in_extended(x), mp_in_extended(y));
  extended delta = skalen_fehler * betrag(z);  // the bound for the point as it is held
  extended dz_vorher = 0, delta_vorher = 0;
  // The point before the last step formed with extended values, to take that step again in the decimal numbers
  // where the other search may accept the point it leads to (a step onto the root, as every step of degree 1
  // is).
  struct zustand {
    zkomplex z;
    Tmp_zahl x, y;
    bool dezimal;
    extended delta, dz_vorher, delta_vorher;
    int schritte;
  };
  zustand vorher{};
  bool letzter_schritt_ungenau = false, dezimal_erzwingen = false;
  int linear = 0;  // decimal steps in a row that shrank only linearly
  for (int schritte = 0;; ++schritte) {
    if (schritte > schritte_je_versuch) return verworfen;
    const extended betrag_z = betrag(z);
    if (!im_bereich(betrag_z)) return verworfen;
    // the extended point's bound covers the decimal one as read into extended
    const extended lesefehler = dezimal ? 2 * u_extended * betrag_z : 0;
    const extended delta_z = delta + lesefehler;
    wache.abstand_setzen(delta_z);
    // The sums at a radius that also covers the point read into the decimal numbers to 18 digits.
    const punktwerte p = auswerten_mit_schranken(a, d, z, betrag_z * (1 + 1e-15L) + delta_z);
    const extended norm_f1 = std::norm(p.f1);
    if (mit_extended && !dezimal_erzwingen && delta_z <= groesster_abstand * betrag_z &&
        wache.punkt(p, p.f, p.f1, p.e0 + fehler_dezimal * p.s0, p.e1 + fehler_dezimal * p.s1, 0, 0) &&
        im_bereich(norm_f1) && im_bereich(wache.s0() * 4)) {
      const zkomplex dz((p.f.real() * p.f1.real() + p.f.imag() * p.f1.imag()) / norm_f1,
                        (p.f.imag() * p.f1.real() - p.f.real() * p.f1.imag()) / norm_f1);
      const extended betrag_dz = betrag(dz);
      const extended fehler = wache.quotienten_fehler(betrag_dz) + 8 * u_extended * betrag_dz +
                              2 * u_extended * (betrag_z + betrag_dz);
      const bool entschieden =
          wache.keine_mehrfachheit() &&
          (schritte == 0 || annahme_entscheiden(wache.f_min(), wache.f_max(), dz_vorher - delta_z - delta_vorher,
                                                dz_vorher + delta_z + delta_vorher, betrag_z - delta_z,
                                                betrag_z + delta_z) == 0);
      if (entschieden && std::isfinite(betrag_dz) && betrag_dz > uebergabe_schritt * betrag_z &&
          fehler <= extended_schritt_fehler * betrag_z) {
        vorher = {z, x, y, false, delta_z, dz_vorher, delta_vorher, schritte};
        letzter_schritt_ungenau = true;
        delta_vorher = delta_z;
        wache.schritt(fehler);
        delta = wache.abstand();
        z -= dz;
        dz_vorher = betrag_dz;
        dezimal = false;
        continue;
      }
    }
    // The step in the decimal numbers, from the point read to 18 digits; the values at z above serve its bounds.
    extended lesefehler_dez = lesefehler;
    if (!dezimal) {
      extended_in_mp(x, z.real());
      extended_in_mp(y, z.imag());
      lesefehler_dez = 1e-17L * (std::fabs(z.real()) + std::fabs(z.imag()));
      delta += lesefehler_dez;
      dezimal = true;
    }
    const komplexwert fw = ableitung.bei(x, y, 0);
    const komplexwert f1 = ableitung.bei(x, y, 1);
    const zkomplex wert(mp_in_extended(fw.re), mp_in_extended(fw.im)),
        ableitung1(mp_in_extended(f1.re), mp_in_extended(f1.im));
    // The decisions at the point for the bounds delta_jetzt (here) and delta_davor (at the point before):
    // -2 F1 too small or out of range, -1 acceptance undecided, 0 go on, 1 accept.
    auto entscheidung = [&](extended delta_jetzt, extended delta_davor) {
      wache.abstand_setzen(delta_jetzt);
      if (!wache.punkt(p, wert, ableitung1, fehler_dezimal * p.s0, fehler_dezimal * p.s1, 2 * u_extended,
                       lesefehler_dez) ||
          !im_bereich(std::norm(ableitung1)) || !wache.keine_mehrfachheit())
        return -2;
      if (schritte == 0) return 0;
      const extended dz_fehler = delta_jetzt + delta_davor + 2 * u_extended * dz_vorher,
                     z_fehler = delta_jetzt + lesefehler_dez + 2 * u_extended * betrag_z;
      return annahme_entscheiden(wache.f_min(), wache.f_max(), dz_vorher - dz_fehler, dz_vorher + dz_fehler,
                                 betrag_z - z_fehler, betrag_z + z_fehler);
    };
    // A decision left open by the bound that the steps in extended have widened: the pass without them may
    // settle it, where the bound of a path in the decimal numbers would.
    auto offen = [&]() {
      const extended boden = 1e-15L * betrag_z;
      return mit_extended && entscheidung(boden, boden) >= 0 ? pass_ausgang::zu_ungenau : verworfen;
    };
    const extended delta_dez = delta;
    const extended betrag_z_dez = betrag_z;
    const int annahme = entscheidung(delta, delta_vorher);
    if (annahme == -2) return offen();
    if (schritte > 0) {
      if (annahme < 0 && letzter_schritt_ungenau) {
        x = vorher.x;
        y = vorher.y;
        dezimal = vorher.dezimal;
        // a decimal point is seen through its own reading into extended
        z = dezimal ? zkomplex(mp_in_extended(x), mp_in_extended(y)) : vorher.z;
        delta = vorher.delta;
        dz_vorher = vorher.dz_vorher;
        delta_vorher = vorher.delta_vorher;
        schritte = vorher.schritte - 1;
        letzter_schritt_ungenau = false;
        dezimal_erzwingen = true;
        continue;
      }
      if (annahme < 0) return offen();
      if (annahme == 1) {
        z2 = plus(mal(x, x), mal(y, y));
        delta_ende = delta;
        return pass_ausgang::angenommen;
      }
    }
    // Far from the root 1 / |F1|^2 from extended, read to 18 digits, serves the step as well as the exact one
    // (its error of 1e-17 of the step is taken into delta); near it the reciprocal keeps the convergence
    // quadratic.
    const bool kehrwert_extended = !dezimal_erzwingen && betrag(p.f) > 1e-3L * betrag_z * betrag(p.f1);
    letzter_schritt_ungenau = kehrwert_extended;
    dezimal_erzwingen = false;
    if (kehrwert_extended) vorher = {z, x, y, true, delta, dz_vorher, delta_vorher, schritte};
    Tmp_zahl g;
    if (kehrwert_extended) {
      extended_in_mp(g, 1 / mp_in_extended(f1.abs2));
    } else {
      MP_INV(f1.abs2, g);
    }
    const Tmp_zahl dx = mal(plus(mal(fw.re, f1.re), mal(fw.im, f1.im)), g);
    const Tmp_zahl dy = mal(minus(mal(fw.im, f1.re), mal(fw.re, f1.im)), g);
    const Tmp_zahl dz2 = plus(mal(dx, dx), mal(dy, dy));
    x = minus(x, dx);
    y = minus(y, dy);
    const extended betrag_dz = std::sqrt(mp_in_extended(dz2));
    // Small steps that shrink only linearly lead to a multiple root or a tight cluster, where the decisions
    // of the other search cannot be followed: give way before spending more steps on it.
    linear = betrag_dz < 1e-2L * betrag_z_dez && betrag_dz > 0.3L * dz_vorher ? linear + 1 : 0;
    if (linear >= 3) return verworfen;
    delta_vorher = delta_dez;
    wache.schritt(wache.quotienten_fehler(betrag_dz) + (kehrwert_extended ? 2e-17L : 0) * betrag_dz +
                  fehler_dezimal * (betrag_z_dez + betrag_dz));
    delta = wache.abstand();
    z = zkomplex(mp_in_extended(x), mp_in_extended(y));
    dz_vorher = betrag_dz;
  }
}

// How one search treats multiple roots.
enum class suchart {
  mehrfach,        // multiplicity detection through derivatives, as ordered
  mehrfach_lose,   // the same; a root accepted with m >= 2 counts as real below y^2 < 1e-24 |z|^2
  einfach,         // every root simple (m = 1), each iterated down to the working precision
};

// One search over the monic polynomial W of degree d whose zero roots are already split off (k of them
// stored).
// suchart::mehrfach_lose: a root of higher multiplicity than the m detected is met only to a fraction of
// the working precision, and the imaginary part left over from that would deflate it as a complex pair.
// suchart::einfach: the multiplicity test also fires on a tight cluster of distinct roots and then finds a
// critical point between them; without it Newton's method reaches each root of the cluster. The root is
// accepted only when the step falls below 1e-32 |z|, or, once |F|^2 <= 1e-64 and the step is below
// 1e-16 |z|, when the step stops shrinking: the rounding floor of an exactly multiple root, which Newton's
// method approaches linearly (about 1e-21 |z| for a triple root). Steps inside a cluster are as large as
// its spread, so the cluster is resolved before that test can end the iteration.
// vorlauf (suchart::mehrfach only): the steps far from a root in extended (pass_gemischt); vorlauf_verworfen
// when the search must be made without them.
int suchen(Tmp_polynom w, int d, int k, Tnullstellen& re, Tnullstellen& im, suchart art, bool vorlauf) {
  const bool mehrfach_reell_lose = art == suchart::mehrfach_lose;
  const bool mehrfach_erkennen = art != suchart::einfach;
  Tmp_zahl skala = mp_eins;
  int neustarts = 0;
  Tmp_zahl start_x, start_y;
  extended_in_mp(start_x, -0.707L);
  extended_in_mp(start_y, 0.705L);
  const Tmp_zahl grenze_lose = grenze_1e_24;
  while (d > 0) {
    // With steps in extended no number routine may report a failure that the search without them would not.
    if (vorlauf && (w[0].g[0] == 0 || w[0].exponent > 450 || w[0].exponent < -450)) return vorlauf_verworfen;
    // Rescale: rho = geometric mean of the remaining roots' magnitudes; W(s) := W(rho s) / rho^d.
    Tmp_zahl rho, f;
    extended skalen_fehler = 0;
    if (vorlauf) {
      // rho to 18 digits from extended and one reciprocal for all coefficients: the scale differs from the
      // other search's by a factor within skalen_fehler of 1, which moves its start point by as much in these
      // coordinates and its thresholds on F by d times as much, both inside the bounds of the path.
      const extended log_w0 = std::log(std::fabs(mp_in_extended(w[0])));
      extended_in_mp(rho, std::exp(log_w0 / d));
      skalen_fehler = 2e-17L + 8 * u_extended * (std::fabs(log_w0) / d + 1);
      MP_INV(rho, f);
      Tmp_zahl potenz = mp_eins;  // rho^(i - d)
      for (int i = d; i >= 0; --i) {
        w[i] = mal(w[i], potenz);
        potenz = mal(potenz, f);
      }
    } else {
      MP_NTEWURZEL(w[0], static_cast<std::uint8_t>(d), rho);
      MP_INV(rho, f);
      for (int i = d; i >= 0; --i) {
        f = mal(f, rho);
        mp_dividieren(w[i], f, w[i]);
      }
    }
    skala = mal(rho, skala);

    ableitungen ableitung(w, d);
    Tmp_zahl x = start_x, y = start_y;
    int m = 1;
    int schritte = 0;
    Tmp_zahl dz2, z2, dz2_vorher;
    extended delta = 0;
    if (vorlauf) {
      pass_ausgang pass = pass_gemischt(w, d, ableitung, start_x, start_y, skalen_fehler, true, x, y, z2, delta);
      if (pass == pass_ausgang::zu_ungenau)
        pass = pass_gemischt(w, d, ableitung, start_x, start_y, skalen_fehler, false, x, y, z2, delta);
      if (pass != pass_ausgang::angenommen) return vorlauf_verworfen;
    } else {
      komplexwert fw = ableitung.bei(x, y, m - 1);
      komplexwert f1 = ableitung.bei(x, y, m);
      for (;;) {
        // Multiplicity: value and derivative both tiny, go over to the next derivative.
        while (mehrfach_erkennen && kleiner(fw.abs2, grenze_1e_32) && kleiner(f1.abs2, grenze_1e_24)) {
          ++m;
          if (m > hoechste_vielfachheit) return vielfachheit_zu_gross;
          fw = f1;
          f1 = ableitung.bei(x, y, m);
        }
        // Newton step on the (m-1)-th derivative: dz = F / F1. Without the multiplicity test the derivative
        // vanishes exactly only at a root (dz = 0) or at a critical point, from which the search goes on
        // from a new start point as after a failed attempt.
        const bool flach = !mehrfach_erkennen && f1.abs2.g[0] == 0;
        if (flach && fw.abs2.g[0] != 0) schritte = schritte_je_versuch;
        Tmp_zahl g;
        if (!flach) MP_INV(f1.abs2, g);
        const Tmp_zahl dx = mal(plus(mal(fw.re, f1.re), mal(fw.im, f1.im)), g);
        const Tmp_zahl dy = mal(minus(mal(fw.im, f1.re), mal(fw.re, f1.im)), g);
        dz2 = plus(mal(dx, dx), mal(dy, dy));
        x = minus(x, dx);
        y = minus(y, dy);
        z2 = plus(mal(x, x), mal(y, y));
        fw = ableitung.bei(x, y, m - 1);
        f1 = ableitung.bei(x, y, m);
        ++schritte;
        if (schritte > schritte_je_versuch) {
          ++neustarts;
          if (neustarts >= versuche_je_aufruf) return keine_konvergenz;
          schritte = 0;
          extended_in_mp(x, -zufall());
          extended_in_mp(y, zufall());
          fw = ableitung.bei(x, y, m - 1);
          f1 = ableitung.bei(x, y, m);
          continue;
        }
        if (mehrfach_erkennen) {
          if (kleiner(grenze_1e_64, fw.abs2) && kleiner(mal(grenze_1e_64, z2), dz2)) continue;
          break;
        }
        const bool schritt_klein = !kleiner(mal(grenze_1e_64, z2), dz2);
        const bool stillstand = !kleiner(grenze_1e_64, fw.abs2) && kleiner(dz2, mal(grenze_1e_32, z2)) &&
                                schritte > 1 && !kleiner(dz2, dz2_vorher);
        if (schritt_klein || stillstand || fw.abs2.g[0] == 0) break;
        dz2_vorher = dz2;
      }
    }

    // Deflation, m times; a pair needs two remaining degrees, a single degree left is real.
    const Tmp_zahl y2 = mal(y, y);
    const bool reell = kleiner(y2, mal(grenze_1e_48, z2)) ||
                       (mehrfach_reell_lose && m >= 2 && kleiner(y2, mal(grenze_lose, z2)));
    if (vorlauf && d >= 2) {
      // the other search's point lies within delta: its real-root test must come out the same
      const extended betrag_y = std::fabs(mp_in_extended(y)), betrag_z = std::sqrt(mp_in_extended(z2));
      constexpr extended r = entscheidungs_rand;
      const extended y_max = betrag_y + delta, y_min = betrag_y - delta;
      const extended z_min = betrag_z - delta, z_max = betrag_z + delta;
      const bool sicher_reell = y_max * y_max < 1e-48L * z_min * z_min * (1 - r);
      const bool sicher_komplex = y_min > 0 && y_min * y_min > 1e-48L * z_max * z_max * (1 + r);
      if (reell ? !sicher_reell : !sicher_komplex) return vorlauf_verworfen;
    }
    for (int mal_nr = 0; mal_nr < m && d > 0; ++mal_nr) {
      if (reell || d < 2) {
        linear_abspalten(w, d, x);
        ++k;
        re[k] = mp_in_extended(mal(x, skala));
        im[k] = 0;
        d -= 1;
      } else {
        Tmp_zahl b1 = mal(zahl(2, 0), x);
        b1.vorzeichen = b1.vorzeichen == 255 ? 1 : 255;
        quadratisch_abspalten(w, d, b1, z2);
        const extended wr = mp_in_extended(mal(x, skala));
        const extended wi = std::fabs(mp_in_extended(mal(y, skala)));
        re[k + 1] = wr;
        im[k + 1] = wi;
        re[k + 2] = wr;
        im[k + 2] = -wi;
        k += 2;
        d -= 2;
      }
    }
  }
  return gefunden;
}

}  // namespace

void mp_polynom_komplex_auswerten(const Tmp_polynom& w, int grad, const Tmp_zahl& x, const Tmp_zahl& y, int k,
                                  Tmp_zahl& f_re, Tmp_zahl& f_im, Tmp_zahl& f_abs2) {
  Tmp_polynom c;
  gewichten(w, grad, k, c);
  const komplexwert f = horner(c, grad, x, y, k);
  f_re = f.re;
  f_im = f.im;
  f_abs2 = f.abs2;
}

void nullstellen_abbruch_melden(int grund) {
  befund_melden({Tstatus::nullstellen_abbruch, grund, 0, grund_text(grund)});
}

namespace {

// W divided m times by the root x + iy: by s − x on the real axis, by s² − 2x·s + x² + y² for a pair.
void wurzel_abspalten(Tmp_polynom& rest, int& d_rest, const Tmp_zahl& x, const Tmp_zahl& y, int m) {
  for (int mal_nr = 0; mal_nr < m; ++mal_nr) {
    if (y.g[0] == 0) {
      linear_abspalten(rest, d_rest, x);
      d_rest -= 1;
    } else {
      Tmp_zahl b1 = mal(zahl(2, 0), x);
      b1.vorzeichen = b1.vorzeichen == 255 ? 1 : 255;
      quadratisch_abspalten(rest, d_rest, b1, plus(mal(x, x), mal(y, y)));
      d_rest -= 2;
    }
  }
}

// The list rebuilt around the multiple roots its clusters' discs prove: they are divided out of W, the rest is
// searched with every root simple, and the whole list must pass wurzeln_passen and liste_eingeschlossen.
bool aus_mehrfachen_bilden(const Tmp_polynom& p, int grad, const Tmp_polynom& ohne_null, const Tmp_polynom& w,
                           int d, int k, Tnullstellen& re, Tnullstellen& im) {
  const std::vector<eingeschlossene_wurzel> mehrfache = mehrfache_einschliessen(ohne_null, w, d, k, re, im);
  if (mehrfache.empty()) return false;
  Tmp_polynom rest = w;
  int d_rest = d;
  for (const eingeschlossene_wurzel& r : mehrfache) {
    wurzel_abspalten(rest, d_rest, r.x, r.y, r.m);
  }
  if (d_rest < 0) return false;
  Tnullstellen r_neu = re, i_neu = im;
  leeren(r_neu, i_neu, k + 1);
  if (d_rest > 0 && suchen(rest, d_rest, k, r_neu, i_neu, suchart::einfach, false) != gefunden) return false;
  int j = k + d_rest;
  for (const eingeschlossene_wurzel& r : mehrfache) {
    const extended x = mp_in_extended(r.x), y = std::fabs(mp_in_extended(r.y));
    for (int mal_nr = 0; mal_nr < r.m; ++mal_nr) {
      r_neu[++j] = x;
      i_neu[j] = y;
      if (y != 0) {
        r_neu[++j] = x;
        i_neu[j] = -y;
      }
    }
  }
  if (!wurzeln_passen(p, grad, r_neu, i_neu) || !liste_eingeschlossen(ohne_null, d, k, r_neu, i_neu)) return false;
  re = r_neu;
  im = i_neu;
  return true;
}

// Monic, then the exact zero roots split off: W = P / P[grad] with its k roots at zero moved out (re/im[1 .. k]
// := 0), degree d left.
void normieren_und_null_abspalten(const Tmp_polynom& p, int grad, Tmp_polynom& w, int& d, int& k, Tnullstellen& re,
                                  Tnullstellen& im) {
  w = p;
  Tmp_zahl q;
  MP_INV(w[grad], q);
  for (int i = 0; i <= grad; ++i) w[i] = mal(w[i], q);
  d = grad;
  k = 0;
  while (d > 0 && w[0].g[0] == 0) {
    ++k;
    re[k] = 0;
    im[k] = 0;
    --d;
    for (int i = 1; i <= 22; ++i) w[i - 1] = w[i];
    w[22] = Tmp_zahl{};
  }
}

// The polynomial whose roots are searched: P, W (monic, the zero roots out) and the stored coefficients with the
// zero roots moved out, for the discs.
struct such_polynom {
  const Tmp_polynom& p;
  int grad;
  Tmp_polynom w;
  int d, k;
  Tmp_polynom ohne_null;
};

// The multiplicities of a list that passed are decided against the coefficients: a multiple root found as a
// cluster becomes equal values; equal values that are no multiple root of exact coefficients are searched anew
// as simple roots (the confirmed multiple roots divided out, the rest searched with every root simple). The
// decided list in re_neu/im_neu; re/im take it where it rebuilds the coefficients.
void vielfachheiten_entscheiden(const such_polynom& s, suchart art, Tnullstellen& re, Tnullstellen& im,
                                Tnullstellen& re_neu, Tnullstellen& im_neu) {
  re_neu = re;
  im_neu = im;
  vielfachheit_pruefung pruefung(s.w, s.d);
  if (!pruefung.klaeren(s.k, re_neu, im_neu) && art != suchart::einfach) {
    Tmp_polynom rest = s.w;
    int d_rest = s.d;
    for (const mehrfache_wurzel& r : pruefung.mehrfache()) {
      wurzel_abspalten(rest, d_rest, r.x, r.y, r.m);
    }
    Tnullstellen re_einfach = re, im_einfach = im;
    leeren(re_einfach, im_einfach, s.k + 1);
    if (suchen(rest, d_rest, s.k, re_einfach, im_einfach, suchart::einfach, false) == gefunden) {
      int j = s.k + d_rest;
      for (const mehrfache_wurzel& r : pruefung.mehrfache()) {
        for (int mal_nr = 0; mal_nr < r.m; ++mal_nr) {
          re_einfach[++j] = r.z.real();
          im_einfach[j] = std::fabs(r.z.imag());
          if (r.z.imag() != 0) {
            re_einfach[++j] = r.z.real();
            im_einfach[j] = -std::fabs(r.z.imag());
          }
        }
      }
      if (wurzeln_passen(s.p, s.grad, re_einfach, im_einfach)) {
        re_neu = re_einfach;
        im_neu = im_einfach;
      }
    }
  }
  if (wurzeln_passen(s.p, s.grad, re_neu, im_neu)) {
    std::swap(re, re_neu);
    std::swap(im, im_neu);
  }
}

// The multiplicities shown must be those of the stored coefficients: each group of close or equal roots is to be
// proved by discs that hold exactly as many roots (liste_eingeschlossen). Where the decided list re/im is not, the
// search's own list (in re_neu/im_neu after the swap) is checked, and then a list rebuilt around the multiple
// roots whose discs the exact shift proves to 1e-14; the first proved list is taken into re/im. Where none is
// (roots the 72 digits cannot part), false: its multiplicities would be a guess shown as found.
bool liste_beweisen(const such_polynom& s, Tnullstellen& re, Tnullstellen& im, const Tnullstellen& re_neu,
                    const Tnullstellen& im_neu) {
  if (liste_eingeschlossen(s.ohne_null, s.d, s.k, re, im)) return true;
  for (const bool eigene : {true, false}) {
    Tnullstellen r = eigene ? re_neu : re, i = eigene ? im_neu : im;
    if ((eigene && wurzeln_passen(s.p, s.grad, r, i) && liste_eingeschlossen(s.ohne_null, s.d, s.k, r, i)) ||
        aus_mehrfachen_bilden(s.p, s.grad, s.ohne_null, s.w, s.d, s.k, r, i)) {
      re = r;
      im = i;
      return true;
    }
  }
  return false;
}

// Both members of a pair see the same magnitude, so a pair is cleaned to two equal real roots.
void bereinigen(Tnullstellen& re, Tnullstellen& im, int grad) {
  for (int i = 1; i <= grad; ++i) {
    const extended betrag = std::hypot(re[i], im[i]);
    if (std::fabs(im[i]) < bereinigungs_grenze || std::fabs(im[i]) < bereinigungs_anteil_im * betrag) im[i] = 0;
    if (std::fabs(re[i]) < bereinigungs_grenze) re[i] = 0;
  }
}

void nullstellen_suchen(const Tmp_polynom& p, std::uint8_t& n, extended& lead, Tnullstellen& re, Tnullstellen& im,
                        std::uint8_t& ok, bool vorlauf, bool nur_werte = false) {
  leeren(re, im, 0);
  const int grad = mp_polynom_grad(p);
  n = static_cast<std::uint8_t>(grad);
  lead = mp_in_extended(p[grad]);
  ok = 0;
  if (p[grad].g[0] == 0) {  // every coefficient zero
    nullstellen_abbruch_melden(1);
    return;
  }
  such_polynom s{p, grad, {}, 0, 0, {}};
  normieren_und_null_abspalten(p, grad, s.w, s.d, s.k, re, im);
  for (int i = 0; i <= s.d; ++i) s.ohne_null[i] = p[i + s.k];
  const int k = s.k;
  // The search as ordered; if its roots do not rebuild the polynomial, once more with the real-root test
  // suited to multiple roots, and then with every root taken as simple, which resolves a cluster of
  // distinct roots that the multiplicity test takes for one multiple root. Roots that still disagree
  // are refused; the multiplicities of roots that pass are decided (vielfachheiten_entscheiden) and proved
  // (liste_beweisen).
  // a list passed but no disc proved it: the next kind of search is tried, and the refusal says why
  bool unbewiesen = false;
  // the first list that rebuilt the coefficients but was not proved: given where only values are asked for
  Tnullstellen werte_re = re, werte_im = im;
  for (const suchart art : {suchart::mehrfach, suchart::mehrfach_lose, suchart::einfach}) {
    leeren(re, im, k + 1);
    int ergebnis = suchen(s.w, s.d, k, re, im, art, vorlauf && art == suchart::mehrfach);
    if (ergebnis == vorlauf_verworfen) {
      leeren(re, im, k + 1);
      ergebnis = suchen(s.w, s.d, k, re, im, art, false);
    }
    if (ergebnis != gefunden) {
      if (unbewiesen && nur_werte) break;
      nullstellen_abbruch_melden(unbewiesen ? nicht_bewiesen : ergebnis);
      return;
    }
    if (!wurzeln_passen(p, grad, re, im)) continue;
    Tnullstellen re_neu, im_neu;
    vielfachheiten_entscheiden(s, art, re, im, re_neu, im_neu);
    if (!liste_beweisen(s, re, im, re_neu, im_neu)) {
      if (!unbewiesen) {
        werte_re = re;
        werte_im = im;
      }
      unbewiesen = true;
      continue;
    }
    bereinigen(re, im, grad);
    ok = 1;
    return;
  }
  // A caller that uses the roots as values only (a product it evaluates) takes the first list that rebuilt the
  // coefficients where no search gave a proved one: its multiplicities are neither shown nor used.
  if (unbewiesen && nur_werte) {
    re = werte_re;
    im = werte_im;
    bereinigen(re, im, grad);
    ok = 1;
    return;
  }
  if (unbewiesen) leeren(re, im, k + 1);  // no unproved list stays behind
  nullstellen_abbruch_melden(unbewiesen ? nicht_bewiesen : keine_konvergenz);
}

}  // namespace

void MP_NULLSTELLE(Tmp_polynom p, std::uint8_t& n, extended& lead, Tnullstellen& re, Tnullstellen& im,
                   std::uint8_t& ok) {
  nullstellen_suchen(p, n, lead, re, im, ok, true);
}

void mp_nullstellen_werte(const Tmp_polynom& p, std::uint8_t& n, extended& lead, Tnullstellen& re, Tnullstellen& im,
                          std::uint8_t& ok) {
  nullstellen_suchen(p, n, lead, re, im, ok, true, true);
}

void mp_nullstellen_ohne_vorlauf(const Tmp_polynom& p, std::uint8_t& n, extended& lead, Tnullstellen& re,
                                 Tnullstellen& im, std::uint8_t& ok) {
  nullstellen_suchen(p, n, lead, re, im, ok, false);
}

}  // namespace zadov
