// The multiplicities of the root finder's groups of close roots decided against the coefficients, and the
// clusters of simple roots among them polished together in the decimal numbers (Ehrlich-Aberth).
#include "modell/Umprechne_vielfachheit.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <utility>
#include <vector>

#include "modell/Umprechne.h"
#include "modell/Umprechne_nullstelle_teile.h"

namespace zadov {
namespace nullstellen_teile {

namespace {

// ---- Multiplicity decision ---------------------------------------------------------------------------------
//
// The search takes a root for m-fold when value and derivatives are small at its point, and accepts it when
// its step or value falls below a threshold; for a multiple root that threshold is met up to 1e-32/m of its
// magnitude away, so the roots deflated after it come back as a cluster of simple roots, while a tight cluster
// of distinct roots can pass the multiplicity test and come back as one multiple root. The root list is
// therefore examined once more against the coefficients themselves: the roots of a cluster are one root of
// multiplicity m exactly when W, W', ..., W^(m-1) all vanish at one point, to the precision of the 72-digit
// coefficients and their evaluation. The point is found as the simple root of W^(m-1) near the cluster's mean.

// W^(j)(c) counts as zero below this fraction of sum |w_i| f_ij |c|^(i-j): the coefficients come with 64 to
// 72 digits, and the operations that formed them and the evaluation leave errors of some 1e-62; a cluster of
// distinct roots d apart (relative) leaves about d^2 of that sum in W^(m-2), so clusters down to 1e-20 stay
// resolved.
constexpr extended eine_wurzel_toleranz = 1e-46L;
constexpr int polier_schritte = 40;
constexpr Tmp_zahl grenze_1e_120 = zahl(1, -15);
// A group that is no multiple root is a cluster of close simple roots, which the search met only as closely as
// its acceptance allows (a cluster of m within (1e-12)^(1/m) of its magnitude, and a tight one as one
// multiple root). Its members are polished together in the decimal numbers by the Ehrlich-Aberth step
//   z_i := z_i - N_i / (1 - N_i * sum_{j != i} 1 / (z_i - z_j)),   N_i = W(z_i) / W'(z_i),
// over all roots of W, the others held: its fixed points are exact roots of W whatever the others' errors,
// and the sum keeps the members apart, so each reaches its own root of the cluster, to what the 72-digit
// coefficients allow (an error of some 1e-64 / d^(m-1) for a spread d). The sum is formed in extended from the
// differences in the decimal numbers: its error only slows the convergence. The multiplicities are then
// decided anew on the polished members.
constexpr int haufen_schritte = 100;
// A step that stops shrinking below this fraction of |z| is the rounding floor of a simple root; a multiple
// root among the members (met only to (1e-64)^(1/m)) leaves the group to the decision as it stands.
constexpr extended boden_schritt = 1e-40L;
constexpr extended haufen_mindestspanne = 1e-12L;  // radius of the starts at least this fraction of |centre|
// A polished member whose imaginary part is below this fraction of its magnitude is real, as in the search's
// own real-root test.
constexpr extended haufen_reell = 1e-24L;
// Members of a pair agree to this fraction of their magnitude.
constexpr extended haufen_paar = 1e-30L;
constexpr extended rest_toleranz = 1e-56L;

// The points split where their minimal spanning tree (Prim) has its longest edge: the positions in punkte of
// the two parts. False when every edge is zero (equal values).
bool laengste_kante_teilen(const std::vector<zkomplex>& punkte, std::vector<int>& teil_a, std::vector<int>& teil_b) {
  const std::size_t n = punkte.size();
  std::vector<bool> drin(n, false);
  std::vector<extended> abstand(n, std::numeric_limits<extended>::infinity());
  std::vector<std::size_t> von(n, 0);
  abstand[0] = 0;
  extended laengste = -1;
  std::size_t kante = 0;
  for (std::size_t schritt = 0; schritt < n; ++schritt) {
    std::size_t b = n;
    for (std::size_t i = 0; i < n; ++i)
      if (!drin[i] && (b == n || abstand[i] < abstand[b])) b = i;
    drin[b] = true;
    if (schritt > 0 && abstand[b] > laengste) {
      laengste = abstand[b];
      kante = b;
    }
    for (std::size_t i = 0; i < n; ++i) {
      const extended a = std::abs(punkte[i] - punkte[b]);
      if (!drin[i] && a < abstand[i]) {
        abstand[i] = a;
        von[i] = b;
      }
    }
  }
  if (!(laengste > 0)) return false;
  // the part on kante's side of the cut: kante and every node whose tree path to node 0 passes through it
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t j = i;
    bool hinter = false;
    while (j != 0) {
      if (j == kante) {
        hinter = true;
        break;
      }
      j = von[j];
    }
    (hinter ? teil_b : teil_a).push_back(static_cast<int>(i));
  }
  return true;
}

// Newton's method on the polynomial of ableitung from x + iy (on the real axis when reell) until the step is
// below 1e-32 of |z|; false when it does not get there in polier_schritte steps or the derivative vanishes.
bool newton_einfach(ableitungen& ableitung, Tmp_zahl& x, Tmp_zahl& y, bool reell) {
  return newton_polieren(ableitung, 0, x, y, reell, polier_schritte, grenze_1e_64) == newton_ende::angekommen;
}

}  // namespace

bool vielfachheit_pruefung::klaeren(int k, Tnullstellen& re, Tnullstellen& im) {
  for (int i = k + 1; i <= k + d_; ++i)
    if (im[i] >= 0) rep_.push_back({i, zkomplex(re[i], im[i])});
  const int n = static_cast<int>(rep_.size());
  gruppe_.assign(rep_.size(), -1);
  // clusters: single linkage over the relative distance
  std::vector<int> haufen(rep_.size());
  for (int i = 0; i < n; ++i) haufen[i] = i;
  auto wurzel_von = [&](int i) {
    while (haufen[i] != i) i = haufen[i] = haufen[haufen[i]];
    return i;
  };
  bool eng = false;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (nahe(rep_[i].z, rep_[j].z)) {
        haufen[wurzel_von(i)] = wurzel_von(j);
        eng = true;
      }
  for (int i = 0; i < n; ++i) {
    if (!rep_[i].reell() && rep_[i].z.imag() <= haufen_abstand * std::abs(rep_[i].z)) eng = true;
  }
  if (!eng) return true;
  aktiv_.assign(rep_.size(), true);
  ersatz_.assign(rep_.size(), {});
  for (int i = 0; i < n; ++i) {
    if (wurzel_von(i) != i) continue;
    std::vector<int> menge;
    for (int j = 0; j < n; ++j)
      if (wurzel_von(j) == i) menge.push_back(j);
    pruefen(menge);
  }
  if (werte_.empty() && !poliert_) return eindeutig_;
  einzelne_nachpolieren();
  // the list anew, in the order of each root's (or group's) first member; a polished cluster in its place
  std::vector<std::pair<extended, extended>> neu;
  std::vector<bool> geschrieben(werte_.size(), false);
  const auto schreiben = [&](auto& selbst, int r) -> void {
    if (!aktiv_[r]) {
      for (int q : ersatz_[r]) selbst(selbst, q);
      return;
    }
    const int g = gruppe_[r];
    if (g < 0) {
      neu.emplace_back(rep_[r].z.real(), rep_[r].z.imag());
      if (!rep_[r].reell()) neu.emplace_back(rep_[r].z.real(), -rep_[r].z.imag());
      return;
    }
    if (geschrieben[g]) return;
    geschrieben[g] = true;
    for (int q = 0; q < werte_[g].m; ++q) {
      neu.emplace_back(werte_[g].z.real(), werte_[g].z.imag());
      if (werte_[g].z.imag() != 0) neu.emplace_back(werte_[g].z.real(), -werte_[g].z.imag());
    }
  };
  for (int r = 0; r < n; ++r) schreiben(schreiben, r);
  if (static_cast<int>(neu.size()) != d_) return eindeutig_;
  for (int i = 0; i < d_; ++i) {
    re[k + 1 + i] = neu[i].first;
    im[k + 1 + i] = neu[i].second;
  }
  return eindeutig_;
}

bool vielfachheit_pruefung::nahe(zkomplex a, zkomplex b) {
  return std::abs(a - b) <= haufen_abstand * std::max(std::abs(a), std::abs(b));
}

// The representatives menge: one root, or split where their minimal spanning tree has its longest edge.
void vielfachheit_pruefung::pruefen(const std::vector<int>& menge) {
  const bool alle_komplex =
      std::none_of(menge.begin(), menge.end(), [&](int r) { return rep_[r].reell(); });
  if (menge.size() == 1 && rep_[menge[0]].reell()) return;
  int gewicht = 0;
  zkomplex summe = 0, summe_oben = 0;
  extended im_max = 0;
  for (int r : menge) {
    gewicht += rep_[r].gewicht();
    summe += static_cast<extended>(rep_[r].gewicht()) * rep_[r].z.real();
    summe_oben += rep_[r].z;
    im_max = std::max(im_max, rep_[r].z.imag());
  }
  const zkomplex mitte = summe / static_cast<extended>(gewicht);
  const zkomplex mitte_oben = summe_oben / static_cast<extended>(menge.size());
  // a real root of multiplicity 'gewicht' when the cluster reaches the real axis, else a complex one
  if (!alle_komplex || im_max <= haufen_abstand * std::abs(mitte_oben)) {
    if (eine_wurzel(mitte, gewicht, true, menge)) return;
  }
  if (alle_komplex && menge.size() >= 2 && eine_wurzel(mitte_oben, static_cast<int>(menge.size()), false, menge))
    return;
  if (std::vector<int> poliert; polieren(menge, poliert)) {
    pruefen(poliert);
    return;
  }
  if (menge.size() == 1) return;
  std::vector<zkomplex> punkte;
  for (int r : menge) punkte.push_back(rep_[r].z);
  std::vector<int> teil_a, teil_b;
  if (!laengste_kante_teilen(punkte, teil_a, teil_b)) {
    eindeutig_ = false;  // equal values that are no multiple root
    return;
  }
  for (int& i : teil_a) i = menge[static_cast<std::size_t>(i)];
  for (int& i : teil_b) i = menge[static_cast<std::size_t>(i)];
  pruefen(teil_a);
  pruefen(teil_b);
}

// The members of menge (both roots of a pair) polished together; the polished roots become new
// representatives in their place (neu), each real or the upper member of a pair. False, nothing changed, for
// a group polished already, a step that cannot be formed, no convergence, or members that no longer pair.
bool vielfachheit_pruefung::polieren(const std::vector<int>& menge, std::vector<int>& neu) {
  if (std::any_of(menge.begin(), menge.end(), [&](int r) { return rep_[r].poliert; })) return false;
  std::vector<zkomplex> start, fest;
  for (int r = 0; r < static_cast<int>(rep_.size()); ++r) {
    if (!aktiv_[r]) continue;
    const bool drin = std::find(menge.begin(), menge.end(), r) != menge.end();
    std::vector<zkomplex>& ziel = drin ? start : fest;
    ziel.push_back(rep_[r].z);
    if (!rep_[r].reell()) ziel.push_back(std::conj(rep_[r].z));
  }
  // members whose Newton step on W is within 1e-16 of their magnitude are as accurate as the list's extended
  // values can be (their own rounding leaves steps of some 1e-19): kept as they are
  bool genau = true;
  for (int r : menge) {
    const Tmp_zahl x0 = extended_genau_in_mp(rep_[r].z.real()), y0 = extended_genau_in_mp(rep_[r].z.imag());
    const komplexwert f = ableitung_.bei(x0, y0, 0), f1 = ableitung_.bei(x0, y0, 1);
    if (f.abs2.g[0] == 0) continue;
    // |W / W'|^2 <= 1e-32 |z|^2, as |W|^2 <= 1e-32 |z|^2 |W'|^2
    genau = genau && !kleiner(mal(grenze_1e_32, mal(plus(mal(x0, x0), mal(y0, y0)), f1.abs2)), f.abs2);
    if (!genau) break;
  }
  if (genau) return false;
  // the starts on a circle around the cluster's centre through its farthest member, at angles that favour
  // no axis: the members found may stand closer together than the roots, or equal
  const std::size_t m = start.size();
  zkomplex mitte = 0;
  for (const zkomplex& z : start) mitte += z;
  mitte /= static_cast<extended>(m);
  extended spanne = haufen_mindestspanne * std::abs(mitte);
  for (const zkomplex& z : start) spanne = std::max(spanne, std::abs(z - mitte));
  for (std::size_t i = 0; i < m; ++i) {
    const extended winkel = 0.3L + 6.283185307179586477L * static_cast<extended>(i) / static_cast<extended>(m);
    start[i] = mitte + spanne * zkomplex(std::cos(winkel), std::sin(winkel));
  }
  std::vector<Tmp_zahl> x(m), y(m);
  for (std::size_t i = 0; i < m; ++i) {
    x[i] = extended_genau_in_mp(start[i].real());
    y[i] = extended_genau_in_mp(start[i].imag());
  }
  std::vector<Tmp_zahl> fx(fest.size()), fy(fest.size());
  for (std::size_t j = 0; j < fest.size(); ++j) {
    fx[j] = extended_genau_in_mp(fest[j].real());
    fy[j] = extended_genau_in_mp(fest[j].imag());
  }
  const auto abstand = [](const Tmp_zahl& ax, const Tmp_zahl& ay, const Tmp_zahl& bx, const Tmp_zahl& by) {
    return zkomplex(mp_in_extended(minus(ax, bx)), mp_in_extended(minus(ay, by)));
  };
  extended schritt_vorher = std::numeric_limits<extended>::infinity(), schritt = 0;
  bool fertig = false;
  for (int nr = 0; nr < haufen_schritte && !fertig; ++nr) {
    schritt = 0;
    bool alle_klein = true;
    for (std::size_t i = 0; i < m; ++i) {
      const komplexwert f = ableitung_.bei(x[i], y[i], 0);
      if (f.abs2.g[0] == 0) continue;
      const komplexwert f1 = ableitung_.bei(x[i], y[i], 1);
      if (f1.abs2.g[0] == 0) return false;
      Tmp_zahl g;
      MP_INV(f1.abs2, g);
      const Tmp_zahl nx = mal(plus(mal(f.re, f1.re), mal(f.im, f1.im)), g);
      const Tmp_zahl ny = mal(minus(mal(f.im, f1.re), mal(f.re, f1.im)), g);
      zkomplex summe = 0;
      for (std::size_t j = 0; j < m; ++j) {
        if (j == i) continue;
        const zkomplex a = abstand(x[i], y[i], x[j], y[j]);
        if (a == zkomplex(0)) return false;
        summe += 1.0L / a;
      }
      for (std::size_t j = 0; j < fest.size(); ++j) {
        const zkomplex a = abstand(x[i], y[i], fx[j], fy[j]);
        if (a == zkomplex(0)) return false;
        summe += 1.0L / a;
      }
      const zkomplex nenner = 1.0L - zkomplex(mp_in_extended(nx), mp_in_extended(ny)) * summe;
      if (!std::isfinite(nenner.real()) || !std::isfinite(nenner.imag()) || nenner == zkomplex(0)) return false;
      const zkomplex faktor = 1.0L / nenner;
      const Tmp_zahl kr = extended_genau_in_mp(faktor.real()), ki = extended_genau_in_mp(faktor.imag());
      const Tmp_zahl dx = minus(mal(nx, kr), mal(ny, ki)), dy = plus(mal(nx, ki), mal(ny, kr));
      x[i] = minus(x[i], dx);
      y[i] = minus(y[i], dy);
      const Tmp_zahl dz2 = plus(mal(dx, dx), mal(dy, dy)), z2 = plus(mal(x[i], x[i]), mal(y[i], y[i]));
      if (kleiner(mal(grenze_1e_120, z2), dz2)) alle_klein = false;
      schritt = std::max(schritt, std::sqrt(mp_in_extended(dz2) / mp_in_extended(z2)));
    }
    fertig = alle_klein || (nr > 2 && schritt < boden_schritt && !(schritt < schritt_vorher));
    schritt_vorher = schritt;
  }
  std::vector<teilwurzel> teile;
  std::vector<vertreter> neue;
  // real roots and the upper members of pairs, each pair checked against its lower member, their weight
  // that of the members
  const auto vertreter_bilden = [&]() {
    neue.clear();
    std::vector<bool> unten(teile.size(), false);
    int gewicht = 0;
    for (const teilwurzel& t : teile) {
      const zkomplex z = t.z;
      if (std::fabs(z.imag()) <= haufen_reell * std::abs(z)) {
        for (int q = 0; q < t.m; ++q) neue.push_back({-1, zkomplex(z.real(), 0), true});
        gewicht += t.m;
      } else if (z.imag() > 0) {
        std::size_t partner = teile.size();
        for (std::size_t j = 0; j < teile.size() && partner == teile.size(); ++j) {
          const zkomplex w = teile[j].z;
          if (!unten[j] && teile[j].m == t.m && w.imag() < 0 && std::abs(w - std::conj(z)) <= haufen_paar * std::abs(z))
            partner = j;
        }
        if (partner == teile.size()) return false;
        unten[partner] = true;
        for (int q = 0; q < t.m; ++q) neue.push_back({-1, z, true});
        gewicht += 2 * t.m;
      }
    }
    return gewicht == static_cast<int>(m);
  };
  bool gebildet = false;
  if (fertig) {
    for (std::size_t i = 0; i < m; ++i)
      teile.push_back({zkomplex(mp_in_extended(x[i]), mp_in_extended(y[i])), 1, x[i], y[i]});
    gebildet = vertreter_bilden();
  }
  // The step falls below its floor only where every member meets a simple root; a multiple root among them
  // draws its members in linearly and leaves them at the rounding floor of its evaluation, where they need not
  // pair. Such a cluster is decided on the polished members themselves: split where their spanning tree is
  // longest until each part is one root of W, a multiple one by the coefficients' test or a simple one.
  if (!gebildet) {
    std::vector<int> alle(m);
    for (std::size_t i = 0; i < m; ++i) alle[i] = static_cast<int>(i);
    teile.clear();
    if (!zerlegen(x, y, alle, teile) || !einzelne_im_rest(teile) || !vertreter_bilden()) return false;
  }
  for (int r : menge) aktiv_[r] = false;
  for (const vertreter& v : neue) {
    neu.push_back(static_cast<int>(rep_.size()));
    ersatz_[menge.front()].push_back(static_cast<int>(rep_.size()));
    rep_.push_back(v);
    gruppe_.push_back(-1);
    aktiv_.push_back(true);
    ersatz_.emplace_back();
  }
  poliert_ = true;
  return true;
}

// The polished points x/y[teil] as roots of W (teile): the whole as one root of multiplicity |teil| at the
// root of W^(m-1) near their mean, real where the real axis lies within their spread, else split where their
// spanning tree is longest; a single point stands for a simple root, which einzelne_im_rest finds. False
// when equal points are no multiple root.
bool vielfachheit_pruefung::zerlegen(const std::vector<Tmp_zahl>& x, const std::vector<Tmp_zahl>& y,
                                     const std::vector<int>& teil, std::vector<teilwurzel>& teile) {
  std::vector<zkomplex> punkte;
  for (int i : teil) punkte.emplace_back(mp_in_extended(x[static_cast<std::size_t>(i)]),
                                         mp_in_extended(y[static_cast<std::size_t>(i)]));
  if (teil.size() == 1) {
    teile.push_back({punkte[0], 1, x[static_cast<std::size_t>(teil[0])], y[static_cast<std::size_t>(teil[0])]});
    return true;
  }
  zkomplex mitte = 0;
  for (const zkomplex& z : punkte) mitte += z;
  mitte /= static_cast<extended>(punkte.size());
  extended spanne = haufen_reell * std::abs(mitte);
  for (const zkomplex& z : punkte) spanne = std::max(spanne, std::abs(z - mitte));
  const int mfach = static_cast<int>(teil.size());
  zkomplex c;
  Tmp_zahl cx, cy;
  if ((std::fabs(mitte.imag()) <= spanne && abweichung(mitte, mfach, true, c, cx, cy) <= eine_wurzel_toleranz) ||
      (mitte.imag() != 0 && abweichung(mitte, mfach, false, c, cx, cy) <= eine_wurzel_toleranz)) {
    teile.push_back({c, mfach, cx, cy});
    return true;
  }
  // A multiple root of lower multiplicity among them, with simple roots closer to it than its own members'
  // spread (a sixfold root's members some 3e-7 apart beside a simple root 1e-9 away): the spanning tree would
  // cut through the multiple root. It is the simple root of W^(j-1) near the points, sought from their mean
  // and from each point, the one where W ... W^(j-1) are smallest kept: W^(j-1) has a second root between
  // the multiple root and the simple one (for (s - a)^4 (s - b) at a + 0.4 (b - a)), and the mean can stand
  // where W^(j) vanishes between the two, so Newton's method from there may stop short of either. The j
  // points nearest to it stand for it, the rest are decided on their own. The remainder check of the whole
  // decision catches a wrong choice.
  for (int j = mfach - 1; j >= 2; --j) {
    extended beste = eine_wurzel_toleranz;
    bool gefunden = false;
    for (std::size_t s = 0; s <= punkte.size(); ++s) {
      const zkomplex start = s == 0 ? mitte : punkte[s - 1];
      const bool reell = std::fabs(start.imag()) <= spanne;
      zkomplex cs;
      Tmp_zahl xs, ys;
      const extended abw = abweichung(reell ? zkomplex(start.real(), 0) : start, j, reell, cs, xs, ys);
      if (!(abw <= beste)) continue;
      beste = abw;
      gefunden = true;
      c = cs;
      cx = xs;
      cy = ys;
    }
    if (gefunden) {
      std::vector<std::size_t> nach(punkte.size());
      for (std::size_t i = 0; i < nach.size(); ++i) nach[i] = i;
      std::stable_sort(nach.begin(), nach.end(), [&](std::size_t a, std::size_t b) {
        return std::abs(punkte[a] - c) < std::abs(punkte[b] - c);
      });
      std::vector<int> rest;
      for (std::size_t i = static_cast<std::size_t>(j); i < nach.size(); ++i) rest.push_back(teil[nach[i]]);
      teile.push_back({c, j, cx, cy});
      std::sort(rest.begin(), rest.end());
      return zerlegen(x, y, rest, teile);
    }
  }
  std::vector<int> teil_a, teil_b;
  if (!laengste_kante_teilen(punkte, teil_a, teil_b)) return false;
  for (int& i : teil_a) i = teil[static_cast<std::size_t>(i)];
  for (int& i : teil_b) i = teil[static_cast<std::size_t>(i)];
  return zerlegen(x, y, teil_a, teile) && zerlegen(x, y, teil_b, teile);
}

// The simple roots of a cluster decided on its polished points, each carried by Newton's method to its root
// of W with the cluster's multiple roots divided out: beside an m-fold root d apart, W itself gives a simple
// root only to some 1e-64 / d^m, the quotient to what its coefficients hold. Then the decision as a whole: W
// divided by (s - r) for every root r of the cluster as often as its multiplicity (by s^2 - 2 Re r s + |r|^2
// for a pair) leaves each remainder, W's divided differences over the roots, below rest_toleranz of the same
// division over the coefficients' magnitudes times the growth of the divided differences (the arithmetic's
// rounding stands at some 1e-64). Parts that each pass the multiplicity test can still stand for a wrong
// cluster (four equal roots and a double one where a fivefold and a simple root lie 1e-9 apart): their
// product then misses W's factor by a remainder of the order of the spread. False when a simple root is not
// reached or a remainder stays.
bool vielfachheit_pruefung::einzelne_im_rest(std::vector<teilwurzel>& teile) {
  Tmp_polynom rest = w_;
  int d = d_;
  const auto ist_paar = [](const teilwurzel& t) { return std::fabs(t.z.imag()) > haufen_reell * std::abs(t.z); };
  // the weight of the parts, a pair counted once by its upper member: the multiple ones before they are
  // divided out, all of them once Newton's method has put the simple ones on the real axis or off it (a
  // polished simple real root can keep an imaginary part of some 1e-16)
  const auto gewicht_zu_gross = [&](int mindestens) {
    int gewicht = 0;
    for (const teilwurzel& t : teile)
      if (t.m >= mindestens) gewicht += ist_paar(t) ? (t.z.imag() > 0 ? 2 * t.m : 0) : t.m;
    return gewicht > d_;
  };
  if (gewicht_zu_gross(2)) return false;
  for (const teilwurzel& t : teile)
    if (t.m >= 2 && t.z.imag() >= 0)
      for (int q = 0; q < t.m; ++q) abspalten(rest, d, t.x, t.y, ist_paar(t));
  ableitungen im_rest(rest, d);
  for (teilwurzel& t : teile) {
    if (t.m != 1) continue;
    Tmp_zahl x = t.x, y = t.y;
    if (!newton_einfach(im_rest, x, y, false)) return false;
    const zkomplex z(mp_in_extended(x), mp_in_extended(y));
    if (!(std::abs(z - t.z) <= haufen_abstand * std::abs(t.z))) return false;
    if (std::fabs(z.imag()) <= haufen_reell * std::abs(z)) y = Tmp_zahl{};
    t = {zkomplex(z.real(), y.g[0] == 0 ? 0 : z.imag()), 1, x, y};
  }
  if (gewicht_zu_gross(1)) return false;
  rest = w_;
  d = d_;
  std::vector<extended> betraege(betraege_, betraege_ + d_ + 1);
  std::vector<zkomplex> geteilt;
  for (const teilwurzel& t : teile) {
    const bool paar = ist_paar(t);
    if (paar && t.z.imag() < 0) continue;
    const extended r = std::abs(t.z);
    for (int q = 0; q < t.m; ++q) {
      // the remainder is W's value at the root (a pair's quadratic remainder vanishes with it); its rounding
      // grows by |r| / |r - r_i| with every root r_i divided out before
      const komplexwert f = horner(rest, d, t.x, t.y, 0);
      extended schranke = 0;
      for (int i = d; i >= 0; --i) schranke = schranke * r + betraege[static_cast<std::size_t>(i)];
      schranke *= rest_toleranz;
      for (const zkomplex& v : geteilt)
        if (v != t.z) schranke *= std::max<extended>(1, r / std::abs(t.z - v));
      if (!(std::sqrt(mp_in_extended(f.abs2)) <= schranke)) return false;
      geteilt.push_back(t.z);
      if (paar) geteilt.push_back(std::conj(t.z));
      abspalten(rest, d, t.x, t.y, paar);
      // the same division over the magnitudes, every term added
      const auto b = [&](int i) -> extended& { return betraege[static_cast<std::size_t>(i)]; };
      if (paar) {
        for (int i = d + 1; i >= 0; --i)
          b(i) += 2 * std::fabs(t.z.real()) * b(i + 1) + (i + 2 <= d + 2 ? r * r * b(i + 2) : 0);
      } else {
        for (int i = d; i >= 0; --i) b(i) += r * b(i + 1);
      }
      const int weg = paar ? 2 : 1;
      for (int i = 0; i <= d; ++i) b(i) = b(i + weg);
      for (int i = d + 1; i <= d + weg; ++i) b(i) = 0;
    }
  }
  return true;
}

// rest (degree d) divided by (s - x), or by s^2 - 2 x s + x^2 + y^2 for a pair; d falls by the degree.
void vielfachheit_pruefung::abspalten(Tmp_polynom& rest, int& d, const Tmp_zahl& x, const Tmp_zahl& y, bool paar) {
  if (!paar) {
    linear_abspalten(rest, d, x);
    d -= 1;
    return;
  }
  Tmp_zahl b1 = mal(zahl(2, 0), x);
  b1.vorzeichen = b1.vorzeichen == 255 ? 1 : 255;
  quadratisch_abspalten(rest, d, b1, plus(mal(x, x), mal(y, y)));
  d -= 2;
}

// The simple roots outside the clusters, found after the search had divided out the inexact members of a
// cluster (polished here or decided as a multiple root), carry that error too (seen: 3e-13 of their
// magnitude): each is carried to its root of W by Newton's method in the decimal numbers (a real root on the
// real axis) until the step is below 1e-32 of its magnitude; one that does not get there stays as it was.
void vielfachheit_pruefung::einzelne_nachpolieren() {
  for (std::size_t r = 0; r < rep_.size(); ++r) {
    if (!aktiv_[r] || rep_[r].poliert || gruppe_[r] >= 0) continue;
    Tmp_zahl x = extended_genau_in_mp(rep_[r].z.real()), y = extended_genau_in_mp(rep_[r].z.imag());
    const bool angekommen = newton_einfach(ableitung_, x, y, rep_[r].reell());
    const zkomplex z(mp_in_extended(x), mp_in_extended(y));
    if (angekommen && std::abs(z - rep_[r].z) <= haufen_abstand * std::abs(rep_[r].z) &&
        (rep_[r].reell() || z.imag() > 0))
      rep_[r].z = z;
  }
}

// Whether the roots menge are one root of multiplicity m near start (real when reell); records it.
bool vielfachheit_pruefung::eine_wurzel(zkomplex start, int m, bool reell, const std::vector<int>& menge) {
  zkomplex c;
  Tmp_zahl x, y;
  if (!(abweichung(start, m, reell, c, x, y) <= eine_wurzel_toleranz)) return false;
  for (int r : menge) gruppe_[r] = static_cast<int>(werte_.size());
  werte_.push_back({c, x, y, m});
  return true;
}

// |W^(j)(x + iy)| / sum |w_i| f_ij |c|^(i-j) for |c| = betrag.
extended vielfachheit_pruefung::anteil(const Tmp_zahl& x, const Tmp_zahl& y, extended betrag, int j) {
  extended schranke = 0;
  for (int i = d_; i >= j; --i) {
    extended faktor = 1;
    for (int q = 0; q < j; ++q) faktor *= static_cast<extended>(i - q);
    schranke = schranke * betrag + betraege_[i] * faktor;
  }
  const komplexwert f = ableitung_.bei(x, y, j);
  return std::sqrt(mp_in_extended(f.abs2)) / schranke;
}

// The largest |W^(j)(c)| / sum |w_i| f_ij |c|^(i-j), j < m, at the point c near start where W^(m-1) vanishes
// (infinite when there is none).
extended vielfachheit_pruefung::abweichung(zkomplex start, int m, bool reell, zkomplex& c, Tmp_zahl& x,
                                           Tmp_zahl& y) {
  constexpr extended keine = std::numeric_limits<extended>::infinity();
  if (m < 2 || m > d_) return keine;
  x = y = Tmp_zahl{};
  extended_in_mp(x, start.real());
  if (!reell) extended_in_mp(y, start.imag());
  // Newton's method on W^(m-1), of which an m-fold root of W is a simple root
  for (int i = 0; i < polier_schritte; ++i) {
    const komplexwert f = ableitung_.bei(x, y, m - 1);
    if (f.abs2.g[0] == 0) break;
    const komplexwert f1 = ableitung_.bei(x, y, m);
    if (f1.abs2.g[0] == 0) return keine;
    Tmp_zahl g;
    MP_INV(f1.abs2, g);
    const Tmp_zahl dx = mal(plus(mal(f.re, f1.re), mal(f.im, f1.im)), g);
    x = minus(x, dx);
    Tmp_zahl dz2 = mal(dx, dx);
    if (!reell) {
      const Tmp_zahl dy = mal(minus(mal(f.im, f1.re), mal(f.re, f1.im)), g);
      y = minus(y, dy);
      dz2 = plus(dz2, mal(dy, dy));
    }
    if (!kleiner(mal(grenze_1e_120, plus(mal(x, x), mal(y, y))), dz2)) break;
  }
  c = zkomplex(mp_in_extended(x), mp_in_extended(y));
  if (!(std::abs(c - start) <= haufen_abstand * std::abs(start))) return keine;
  const extended betrag = std::abs(c);
  extended groesste = 0;
  for (int j = 0; j < m; ++j) {
    const extended q = anteil(x, y, betrag, j);
    if (!(q <= groesste)) groesste = std::isnan(q) ? keine : q;
    if (groesste > eine_wurzel_toleranz) break;
  }
  return groesste;
}

newton_ende newton_polieren(ableitungen& ableitung, int j, Tmp_zahl& x, Tmp_zahl& y, bool reell, int schritte,
                            const Tmp_zahl& grenze) {
  for (int nr = 0; nr < schritte; ++nr) {
    const komplexwert f = ableitung.bei(x, y, j);
    if (f.abs2.g[0] == 0) return newton_ende::angekommen;
    const komplexwert f1 = ableitung.bei(x, y, j + 1);
    if (f1.abs2.g[0] == 0) return newton_ende::ableitung_null;
    Tmp_zahl g;
    MP_INV(f1.abs2, g);
    const Tmp_zahl dx = mal(plus(mal(f.re, f1.re), mal(f.im, f1.im)), g);
    Tmp_zahl dz2 = mal(dx, dx);
    x = minus(x, dx);
    if (!reell) {
      const Tmp_zahl dy = mal(minus(mal(f.im, f1.re), mal(f.re, f1.im)), g);
      y = minus(y, dy);
      dz2 = plus(dz2, mal(dy, dy));
    }
    if (!kleiner(mal(grenze, plus(mal(x, x), mal(y, y))), dz2)) return newton_ende::angekommen;
  }
  return newton_ende::schritte_aus;
}

}  // namespace nullstellen_teile
}  // namespace zadov
