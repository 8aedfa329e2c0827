// Inclusion discs for the roots of a polynomial with decimal coefficients: Pellet's test on the exact Taylor
// shift, and the check of a root list by disjoint discs.
#include "modell/Umprechne_einschluss.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "modell/Umprechne.h"
#include "modell/Umprechne_nullstelle_teile.h"

namespace zadov {

namespace {

constexpr std::int64_t basis = 100000000;  // one limb: eight decimal digits, as a group of Tmp_zahl
// The shifted coefficients of a polynomial whose coefficients span many orders of magnitude grow long; beyond
// this many limbs the test gives no disc.
constexpr std::size_t groesste_laenge = 3000;
// The relative error that the stored coefficients of a product of typed decimals may carry, which a root's disc
// answers for. A product of two decimal numbers keeps the column sums of the group products with i + j <= 8 and
// drops the rest before its carries: up to 8·10^16 units of the 72nd place after its leading group's unit, which
// for two factors with a leading group of 1 (1.3, 1.69, 2/1.3) is 8e-56 of the product; a sum cuts below the
// larger operand's nine groups (1e-64), and an inverse (1/Wo², 2D/Wo) is exact to 1e-64. A coefficient of a
// product of at most 22 factors, with a block's own parameter products and the gains, passes through at most 25
// such products: within 25 · 8e-56 = 2e-54 of the typed product, relative to the sum of its terms' magnitudes,
// which is its own magnitude where the terms have one sign.
constexpr extended rundung = 2e-54L;

// An integer as limbs base 10^8, lowest first; during a step the limbs may carry either sign (|limb| < 10^8
// between steps), so that a product can be added without comparing magnitudes.
struct ganz {
  std::vector<std::int64_t> l;
};

// a += f * b for f of a few limbs, b between steps (|limb| < 10^8); normalise afterwards.
void mal_addieren(ganz& a, const std::int64_t* f, int nf, const ganz& b, bool abziehen) {
  if (b.l.empty()) return;
  if (a.l.size() < b.l.size() + static_cast<std::size_t>(nf) + 1) a.l.resize(b.l.size() + nf + 1, 0);
  for (int t = 0; t < nf; ++t) {
    const std::int64_t ft = abziehen ? -f[t] : f[t];
    if (ft == 0) continue;
    std::int64_t* ziel = a.l.data() + t;
    for (std::size_t k = 0; k < b.l.size(); ++k) ziel[k] += ft * b.l[k];
  }
}

// Carries so that every |limb| < 10^8; leading zero limbs dropped.
void normieren(ganz& a) {
  std::int64_t uebertrag = 0;
  for (std::size_t k = 0; k < a.l.size(); ++k) {
    const std::int64_t v = a.l[k] + uebertrag;
    uebertrag = v / basis;
    a.l[k] = v - uebertrag * basis;
  }
  while (uebertrag != 0) {
    const std::int64_t v = uebertrag;
    uebertrag = v / basis;
    a.l.push_back(v - uebertrag * basis);
  }
  while (!a.l.empty() && a.l.back() == 0) a.l.pop_back();
}

// log10 |a| (minus infinity for 0): the limbs brought to the sign of the leading one, then its four leading
// limbs read (their error below 1e-24 of the value).
extended log_betrag(ganz a) {
  normieren(a);
  if (a.l.empty()) return -std::numeric_limits<extended>::infinity();
  const std::int64_t s = a.l.back() > 0 ? 1 : -1;
  for (std::size_t k = 0; k + 1 < a.l.size(); ++k) {
    if (a.l[k] * s < 0) {
      a.l[k] += s * basis;
      a.l[k + 1] -= s;
    }
  }
  while (!a.l.empty() && a.l.back() == 0) a.l.pop_back();
  if (a.l.empty()) return -std::numeric_limits<extended>::infinity();
  extended v = 0;
  const std::size_t n = a.l.size();
  const std::size_t ab = n >= 4 ? n - 4 : 0;
  for (std::size_t k = n; k-- > ab;) v = v * static_cast<extended>(basis) + static_cast<extended>(a.l[k] * s);
  return std::log10(v) + 8.0L * static_cast<extended>(ab);
}

constexpr extended ln10 = 2.302585092994045684017991454684364208L;

// log10 sqrt(10^(2a) + 10^(2b)); 10^x as e^(x ln 10), which costs a fraction of powl.
extended log_hypot(extended a, extended b) {
  if (a < b) std::swap(a, b);
  if (!std::isfinite(b)) return a;
  return a + 0.5L * std::log10(1 + std::exp(2 * (b - a) * ln10));
}

// log10 (10^a + 10^b).
extended log_summe(extended a, extended b) {
  if (a < b) std::swap(a, b);
  if (!std::isfinite(b)) return a;
  return a + std::log10(1 + std::exp((b - a) * ln10));
}

// The groups of a, as an integer times 10^(8 (a.exponent - 8)).
ganz gruppen(const Tmp_zahl& a) {
  ganz g;
  g.l.resize(9);
  for (int k = 0; k <= 8; ++k) g.l[static_cast<std::size_t>(8 - k)] = a.vorzeichen == 255 ? -a.g[k] : a.g[k];
  return g;
}

// The group of a at the power 10^(8 e) (0 outside its nine groups), with a's sign.
std::int64_t gruppe_bei(const Tmp_zahl& a, std::int32_t e) {
  if (a.g[0] == 0) return 0;
  const std::int32_t k = a.exponent - e;
  if (k < 0 || k > 8) return 0;
  return a.vorzeichen == 255 ? -a.g[k] : a.g[k];
}

// Pellet's sum h(rho) = sum_{j != m} |b_j| r^(j - m) / |b_m| at r = 10^rho, from the logarithms of |b_j|, plus
// the bound rest of the terms not formed.
extended pellet_summe(const std::vector<extended>& lg, int m, extended rho, extended rest) {
  extended h = rest;
  for (std::size_t j = 0; j < lg.size(); ++j) {
    if (static_cast<int>(j) == m || !std::isfinite(lg[j])) continue;
    const extended e = lg[j] - lg[static_cast<std::size_t>(m)] + (static_cast<extended>(j) - m) * rho;
    if (e > 10) return std::numeric_limits<extended>::infinity();
    if (e > -40) h += std::exp(e * ln10);
    else h += 1e-40L;  // a term below 1e-40 counts as 1e-40
  }
  return h;
}

}  // namespace

namespace {

// What a Pellet test is asked: the count m of roots in the disc, the bounds of its radius (pellet_radius), and the
// perturbation the count must withstand; with beide, the shift serves two tests: the one without stoerung (its
// radius returned) and, where that holds, the one with it (its radius in r_gestoert, -1 where it fails).
struct pellet_auftrag {
  int m;
  extended r_abstand, r_genau;
  bool mit_rundung;
  extended stoerung;
  bool beide;
};

// One Pellet test on the exact Taylor shift of P to a centre, its steps in the order they run.
class pellet_test {
 public:
  pellet_test(const Tmp_polynom& p, int d, const pellet_auftrag& a) : p_(p), d_(d), a_(a) {}

  extended ausfuehren(Tmp_zahl& cx, Tmp_zahl& cy, extended& r_gestoert) {
    r_gestoert = -1;
    if (d_ < 1 || a_.m < 0 || a_.m > d_ || !(a_.r_abstand > 0) || !(a_.r_genau > 0) || !(a_.stoerung >= 0)) return -1;
    mitte_setzen(cx, cy);
    if (!ganze_koeffizienten_bilden()) return -1;
    rundung_summieren(cx, cy);
    if (!verschieben()) return -1;
    if (!a_.beide) return suche(r_max_, a_.stoerung > 0);
    const extended r = suche(r_ohne_, false);
    if (r > 0) r_gestoert = suche(r_mit_, true);
    return r;
  }

 private:
  // The centre: the three leading groups of cx and cy at the exponent of the larger, X + iY times 10^(-8 Q);
  // the centre used is written back.
  void mitte_setzen(Tmp_zahl& cx, Tmp_zahl& cy) {
    const std::int32_t ec = std::max(cx.g[0] != 0 ? cx.exponent : std::numeric_limits<std::int32_t>::min(),
                                     cy.g[0] != 0 ? cy.exponent : std::numeric_limits<std::int32_t>::min());
    if (ec == std::numeric_limits<std::int32_t>::min()) return;
    q_ = 2 - ec;
    for (int t = 0; t < 3; ++t) {
      x_[t] = gruppe_bei(cx, ec - 2 + t);
      y_[t] = gruppe_bei(cy, ec - 2 + t);
    }
    Tmp_zahl nx, ny;
    for (const bool imag : {false, true}) {
      Tmp_zahl& z = imag ? ny : nx;
      const std::int64_t* g = imag ? y_ : x_;
      const Tmp_zahl& quelle = imag ? cy : cx;
      z.exponent = ec;
      for (int t = 0; t < 3; ++t) z.g[t] = std::llabs(g[2 - t]);
      z.vorzeichen = quelle.vorzeichen;
      int nullen = 0;
      while (nullen < 3 && z.g[nullen] == 0) ++nullen;
      if (nullen == 3) {
        z = Tmp_zahl{};
      } else if (nullen > 0) {
        for (int t = 0; t < 9; ++t) z.g[t] = t + nullen < 3 ? z.g[t + nullen] : 0;
        z.exponent -= nullen;
      }
    }
    cx = nx;
    cy = ny;
  }

  // V_i = P[i] 10^(8 (E_i - 8 - Q i + F)), integers; F the smallest that makes every one an integer.
  bool ganze_koeffizienten_bilden() {
    std::int64_t f = std::numeric_limits<std::int64_t>::min();
    for (int i = 0; i <= d_; ++i)
      if (p_[i].g[0] != 0) f = std::max<std::int64_t>(f, static_cast<std::int64_t>(q_) * i - p_[i].exponent + 8);
    if (f == std::numeric_limits<std::int64_t>::min()) return false;
    f_ = f;
    re_.assign(static_cast<std::size_t>(d_) + 1, ganz{});
    im_.assign(static_cast<std::size_t>(d_) + 1, ganz{});
    for (int i = 0; i <= d_; ++i) {
      if (p_[i].g[0] == 0) continue;
      const std::int64_t schub = p_[i].exponent - 8 - static_cast<std::int64_t>(q_) * i + f_;
      if (schub < 0 || static_cast<std::size_t>(schub) > groesste_laenge) return false;
      ganz g = gruppen(p_[i]);
      g.l.insert(g.l.begin(), static_cast<std::size_t>(schub), 0);
      normieren(g);
      re_[static_cast<std::size_t>(i)] = g;
    }
    return true;
  }

  // The radius the coefficients' own rounding explains: a relative change of rundung in each of them moves
  // b_0 by up to rundung sum |P[i]| |c|^i, which m roots answer within 2 (that / |b_m|)^(1/m) of c. The sum
  // from below, each |P[i]| from its two leading groups; log10 (|P[i]| bounded above) for the tail below.
  void rundung_summieren(const Tmp_zahl& cx, const Tmp_zahl& cy) {
    betrag_c_ = std::hypot(mp_in_extended(cx), mp_in_extended(cy));
    log_c_ = std::log10(betrag_c_);
    log_p_oben_.assign(static_cast<std::size_t>(d_) + 1, -std::numeric_limits<extended>::infinity());
    for (int i = 0; i <= d_; ++i) {
      if (p_[i].g[0] == 0) continue;
      const extended e = 8.0L * static_cast<extended>(p_[i].exponent);
      log_p_oben_[static_cast<std::size_t>(i)] = e + std::log10(static_cast<extended>(p_[i].g[0]) + 1);
      const extended t =
          e + std::log10(static_cast<extended>(p_[i].g[0]) + static_cast<extended>(p_[i].g[1]) * 1e-8L) +
          (std::isfinite(log_c_) ? static_cast<extended>(i) * log_c_ : (i == 0 ? 0 : -1e30L));
      log_s_ = log_summe(log_s_, t);
    }
  }

  void lg_bilden(int j) {
    const std::size_t a = static_cast<std::size_t>(j);
    lg_[a] = log_hypot(log_betrag(re_[a]), log_betrag(im_[a])) + 8.0L * static_cast<extended>(q_ * j - f_);
  }

  // The bounds of the test without and with stoerung, once b_m is known; false where none is positive.
  bool r_max_bilden() {
    const int m = a_.m;
    if (!std::isfinite(lg_[static_cast<std::size_t>(m)])) return false;
    const extended log_rundung =
        std::log10(2.0L) + (std::log10(rundung) + log_s_ - lg_[static_cast<std::size_t>(m)]) / static_cast<extended>(m);
    r_ohne_ = std::min(a_.r_abstand, a_.mit_rundung
                                         ? std::max(a_.r_genau, std::pow(10.0L, std::min<extended>(log_rundung, 4000)))
                                         : a_.r_genau);
    // perturbed, the disc is sought up to the distance bound (and within the group's 1e-2 of |c|)
    r_mit_ = std::min(a_.r_abstand, betrag_c_ > 0 ? 1e-2L * betrag_c_ : a_.r_abstand);
    r_max_ = a_.beide ? std::max(r_ohne_, r_mit_) : a_.stoerung > 0 ? r_mit_ : r_ohne_;
    return r_max_ > 0;
  }

  // The bound of sum_{j > i} |b_j| r^j over |b_m| r^m at r_max (log10), from the coefficients:
  //   sum_{j > J} |b_j| r^j <= rho^(J + 1) sum_k |P[k]| |c|^k C(k, J + 1) (1 + rho)^k, rho = r / |c|
  // (C(k, J + 1 + i) <= C(k, J + 1) C(k, i)), which over |b_m| r^m grows with r; with a margin for the logarithms.
  extended rest_nach(int i) const {
    const extended log_rho = std::log10(r_max_) - log_c_;
    const extended log_eins_rho = std::log10(1 + r_max_ / betrag_c_);
    extended summe = -std::numeric_limits<extended>::infinity();
    const int j1 = i + 1;
    for (int k = j1; k <= d_; ++k) {
      const extended log_binom = (std::lgamma(static_cast<extended>(k) + 1) -
                                  std::lgamma(static_cast<extended>(j1) + 1) -
                                  std::lgamma(static_cast<extended>(k - j1) + 1)) / ln10 + 1e-12L;
      summe = log_summe(summe, log_p_oben_[static_cast<std::size_t>(k)] +
                                   static_cast<extended>(k) * (log_c_ + log_eins_rho) + log_binom);
    }
    return static_cast<extended>(j1) * log_rho + summe - lg_[static_cast<std::size_t>(a_.m)] -
           static_cast<extended>(a_.m) * std::log10(r_max_) + 1e-9L;
  }

  // The Taylor shift by X + iY: passes of synthetic division, exact in integers; after pass i, V[i] is b_i
  // (times its power of 10^8). Beyond b_m the passes stop where the rest of Pellet's sum is bounded without
  // them (rest_nach): its value at r_max, once below 1e-3, joins the sum as a constant.
  bool verschieben() {
    int nx = 3, ny = 3;
    while (nx > 0 && x_[nx - 1] == 0) --nx;
    while (ny > 0 && y_[ny - 1] == 0) --ny;
    lg_.assign(static_cast<std::size_t>(d_) + 1, -std::numeric_limits<extended>::infinity());
    int bis = d_;  // b_0 .. b_bis are formed
    extended log_rest = -std::numeric_limits<extended>::infinity();
    for (int i = 0; i < d_; ++i) {
      for (int j = d_ - 1; j >= i; --j) {
        const std::size_t a = static_cast<std::size_t>(j), b = a + 1;
        // (R_a, I_a) += (X + iY)(R_b + i I_b)
        mal_addieren(re_[a], x_, nx, re_[b], false);
        mal_addieren(re_[a], y_, ny, im_[b], true);
        mal_addieren(im_[a], x_, nx, im_[b], false);
        mal_addieren(im_[a], y_, ny, re_[b], false);
        normieren(re_[a]);
        normieren(im_[a]);
        if (re_[a].l.size() > groesste_laenge || im_[a].l.size() > groesste_laenge) return false;
      }
      lg_bilden(i);
      if (i < a_.m) continue;
      if (i == a_.m && !r_max_bilden()) return false;
      if (!(betrag_c_ > 0) || i + 1 >= d_) continue;
      const extended rest = rest_nach(i);
      if (rest < -3) {
        bis = i;
        log_rest = rest;
        break;
      }
    }
    if (bis == d_) {
      lg_bilden(d_);
      if (a_.m == d_ && !r_max_bilden()) return false;
    }
    lg_.resize(static_cast<std::size_t>(bis) + 1);
    rest_h_ = std::isfinite(log_rest) ? std::pow(10.0L, log_rest) : 0;
    return true;
  }

  // Pellet's sum at r = 10^rho; perturbed, |E(s)| <= stoerung sum |P[i]| (|c| + r)^i on the disc (Rouche), over
  // |b_m| r^m, joins it; each term is log-convex in rho, so h stays convex.
  extended h_von(extended rho, bool gestoert) const {
    extended h = pellet_summe(lg_, a_.m, rho, rest_h_);
    if (!gestoert) return h;
    const extended log_stoerung = a_.stoerung > 0 ? std::log10(a_.stoerung) : 0;
    const extended log_weit = std::log10(betrag_c_ + std::exp(rho * ln10));
    for (int i = 0; i <= d_; ++i) {
      const std::size_t a = static_cast<std::size_t>(i);
      if (!std::isfinite(log_p_oben_[a])) continue;
      const extended e = log_stoerung + log_p_oben_[a] + static_cast<extended>(i) * log_weit -
                         lg_[static_cast<std::size_t>(a_.m)] - static_cast<extended>(a_.m) * rho;
      if (e > 10) return std::numeric_limits<extended>::infinity();
      if (e > -40) h += std::exp(e * ln10);
      else h += 1e-40L;  // as in pellet_summe
    }
    return h;
  }

  // h is convex in rho (a sum of exponentials), so the test holds on an interval or nowhere: first at the bound
  // (where it holds for a root its list gives well), then by golden section towards h's minimum, each point
  // tried as it comes. The threshold leaves room for the logarithms' errors (some 1e-18).
  extended suche(extended r_ober, bool gestoert) const {
    constexpr extended schwelle = 1 - 1e-9L;
    const extended lo = std::log10(betrag_c_ > 0 ? betrag_c_ : 1.0L) - 45;
    const extended hi = std::log10(r_ober);
    if (!(lo < hi)) return -1;
    if (h_von(hi, gestoert) < schwelle) return r_ober;
    constexpr extended g = 0.6180339887498948482L;
    extended a = lo, b = hi;
    extended x1 = b - g * (b - a), x2 = a + g * (b - a);
    extended h1 = h_von(x1, gestoert), h2 = h_von(x2, gestoert);
    for (int nr = 0; nr < 80 && h1 >= schwelle && h2 >= schwelle && b - a > 1e-3L; ++nr) {
      if (h1 < h2) {
        b = x2;
        x2 = x1;
        h2 = h1;
        x1 = b - g * (b - a);
        h1 = h_von(x1, gestoert);
      } else {
        a = x1;
        x1 = x2;
        h1 = h2;
        x2 = a + g * (b - a);
        h2 = h_von(x2, gestoert);
      }
    }
    if (h1 < schwelle) return std::pow(10.0L, x1);
    if (h2 < schwelle) return std::pow(10.0L, x2);
    return -1;
  }

  const Tmp_polynom& p_;
  const int d_;
  const pellet_auftrag a_;
  std::int64_t x_[3] = {0, 0, 0}, y_[3] = {0, 0, 0};
  std::int32_t q_ = 0;
  std::int64_t f_ = 0;
  std::vector<ganz> re_, im_;
  extended betrag_c_ = 0, log_c_ = 0, log_s_ = -std::numeric_limits<extended>::infinity();
  std::vector<extended> log_p_oben_, lg_;
  extended r_ohne_ = -1, r_mit_ = -1, r_max_ = -1, rest_h_ = 0;
};

// pellet_radius with the request's every bound; see pellet_auftrag.
extended pellet_intern(const Tmp_polynom& p, int d, Tmp_zahl& cx, Tmp_zahl& cy, const pellet_auftrag& auftrag,
                       extended& r_gestoert) {
  return pellet_test(p, d, auftrag).ausfuehren(cx, cy, r_gestoert);
}

}  // namespace

extended pellet_radius(const Tmp_polynom& p, int d, Tmp_zahl& cx, Tmp_zahl& cy, int m, extended r_abstand,
                       extended r_genau, bool mit_rundung, extended stoerung) {
  extended unbenutzt = -1;
  return pellet_intern(p, d, cx, cy, {m, r_abstand, r_genau, mit_rundung, stoerung, false}, unbenutzt);
}

bool liste_eingeschlossen(const Tmp_polynom& p, int d, int k, const Tnullstellen& re, const Tnullstellen& im) {
  constexpr extended gruppen_abstand = 1e-2L;
  constexpr extended mehrfach_radius = 1e-14L;
  constexpr extended einfach_radius = 1e-13L;
  struct wert {
    extended re, im;
    int m;
  };
  std::vector<wert> werte;
  for (int i = k + 1; i <= k + d; ++i) {
    bool da = false;
    for (wert& w : werte)
      if (w.re == re[i] && w.im == im[i]) {
        ++w.m;
        da = true;
      }
    if (!da) werte.push_back({re[i], im[i], 1});
  }
  // A result cut to the 72 digits fills them: its last group is 0 once in 10^8. Coefficients that all leave it 0
  // were formed without a cut (the exact product, or the decimals typed), and their own roots are the ones meant.
  bool gerundet = false;
  for (int i = 0; i <= d; ++i) gerundet = gerundet || (p[i].g[0] != 0 && p[i].g[8] != 0);
  for (std::size_t i = 0; i < werte.size(); ++i) {
    const wert& w = werte[i];
    if (w.im < 0) continue;  // a lower member stands with its upper one
    const extended betrag = std::hypot(w.re, w.im);
    extended naechster = std::numeric_limits<extended>::infinity();
    for (std::size_t j = 0; j < werte.size(); ++j)
      if (j != i) naechster = std::min(naechster, std::hypot(w.re - werte[j].re, w.im - werte[j].im));
    if (w.m == 1 && naechster > gruppen_abstand * betrag) continue;
    const extended grenze = (w.m >= 2 ? mehrfach_radius : einfach_radius) * betrag;
    Tmp_zahl cx, cy;
    extended_in_mp(cx, w.re);
    extended_in_mp(cy, w.im);
    // Where the coefficients were cut, a disc within half the distance holds as many roots of every polynomial
    // within their rounding too: so the values are apart for the exact product, not only for its rounding.
    extended r_gestoert = -1;
    const pellet_auftrag auftrag{w.m, 0.5L * naechster, grenze, true, gerundet ? rundung : 0, gerundet};
    const extended r = pellet_intern(p, d, cx, cy, auftrag, r_gestoert);
    if (!(r > 0) || (gerundet && !(r_gestoert > 0))) return false;
  }
  return true;
}

}  // namespace zadov

namespace zadov {

namespace {

using nullstellen_teile::ableitungen;
using nullstellen_teile::kleiner;
using nullstellen_teile::zkomplex;

constexpr Tmp_zahl grenze_1e_120 = nullstellen_teile::zahl(1, -15);
constexpr extended haufen_abstand = 1e-2L;
constexpr extended mehrfach_radius = 1e-14L;

// Newton's method on the j-th derivative of the polynomial of ableitung from x + iy (on the real axis when
// reell): the simple root of W^(j) near the start. False when the derivative after it vanishes.
bool newton_ableitung(ableitungen& ableitung, int j, Tmp_zahl& x, Tmp_zahl& y, bool reell) {
  return nullstellen_teile::newton_polieren(ableitung, j, x, y, reell, 60, grenze_1e_120) !=
         nullstellen_teile::newton_ende::ableitung_null;
}

zkomplex wert_von(const Tmp_zahl& x, const Tmp_zahl& y) { return {mp_in_extended(x), mp_in_extended(y)}; }


}  // namespace

std::vector<eingeschlossene_wurzel> mehrfache_einschliessen(const Tmp_polynom& p, const Tmp_polynom& w, int d,
                                                            int k, const Tnullstellen& re, const Tnullstellen& im) {
  // every root of the list as a point, clusters by single linkage over the relative distance
  std::vector<zkomplex> punkte;
  for (int i = k + 1; i <= k + d; ++i) punkte.emplace_back(re[i], im[i]);
  const std::size_t n = punkte.size();
  std::vector<std::size_t> haufen(n);
  for (std::size_t i = 0; i < n; ++i) haufen[i] = i;
  const auto wurzel_von = [&](std::size_t i) {
    while (haufen[i] != i) i = haufen[i] = haufen[haufen[i]];
    return i;
  };
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (std::abs(punkte[i] - punkte[j]) <= haufen_abstand * std::max(std::abs(punkte[i]), std::abs(punkte[j])))
        haufen[wurzel_von(i)] = wurzel_von(j);
  ableitungen ableitung(w, d);
  std::vector<eingeschlossene_wurzel> mehrfache;
  // per cluster: a cluster reaching the real axis is decided whole; one above it for itself and its mirror
  std::vector<std::vector<std::size_t>> gruppen_liste;
  for (std::size_t i = 0; i < n; ++i) {
    if (wurzel_von(i) != i) continue;
    std::vector<std::size_t> g;
    for (std::size_t j = 0; j < n; ++j)
      if (wurzel_von(j) == i) g.push_back(j);
    gruppen_liste.push_back(g);
  }
  for (const std::vector<std::size_t>& g : gruppen_liste) {
    if (g.size() < 2) continue;
    const bool oben = std::all_of(g.begin(), g.end(), [&](std::size_t i) { return punkte[i].imag() > 0; });
    const bool unten = std::all_of(g.begin(), g.end(), [&](std::size_t i) { return punkte[i].imag() < 0; });
    if (unten) continue;  // its mirror decides it
    std::vector<std::size_t> rest = g;
    for (int j = static_cast<int>(g.size()); j >= 2; --j) {
      bool weiter = true;
      while (weiter && static_cast<int>(rest.size()) >= j) {
        weiter = false;
        zkomplex mitte = 0;
        for (std::size_t i : rest) mitte += punkte[i];
        mitte /= static_cast<extended>(rest.size());
        std::vector<zkomplex> starts{mitte};
        for (std::size_t i : rest) starts.push_back(punkte[i]);
        std::vector<zkomplex> versucht;
        for (const zkomplex& s : starts) {
          for (const bool reell : {true, false}) {
            if (reell && oben) continue;
            if (!reell && !(s.imag() > 0)) continue;
            // a complex centre in a cluster on the axis takes j roots and j of its mirror
            if (!reell && !oben && static_cast<int>(rest.size()) < 2 * j) continue;
            Tmp_zahl x, y;
            extended_in_mp(x, s.real());
            if (!reell) extended_in_mp(y, s.imag());
            if (!newton_ableitung(ableitung, j - 1, x, y, reell)) continue;
            const zkomplex c = wert_von(x, y);
            if (!(std::abs(c - s) <= haufen_abstand * std::abs(s))) continue;
            if (!reell && !(c.imag() > 0)) continue;
            if (std::any_of(versucht.begin(), versucht.end(),
                            [&](const zkomplex& v) { return std::abs(v - c) <= 1e-20L * std::abs(c); }))
              continue;
            versucht.push_back(c);
            Tmp_zahl cx = x, cy = y;
            const extended r = pellet_radius(p, d, cx, cy, j, std::numeric_limits<extended>::infinity(),
                                             mehrfach_radius * std::abs(c), false);
            if (!(r > 0)) continue;
            // the j members nearest to it (and j nearest to its mirror) stand for it
            for (int seite = 0; seite < (reell || oben ? 1 : 2); ++seite) {
              const zkomplex ziel = seite == 0 ? c : std::conj(c);
              std::stable_sort(rest.begin(), rest.end(), [&](std::size_t a, std::size_t b) {
                return std::abs(punkte[a] - ziel) < std::abs(punkte[b] - ziel);
              });
              rest.erase(rest.begin(), rest.begin() + j);
            }
            mehrfache.push_back({x, reell ? Tmp_zahl{} : y, j});
            weiter = true;
            break;
          }
          if (weiter) break;
        }
      }
    }
  }
  return mehrfache;
}

}  // namespace zadov
