// The multiplicity decision of the root finder's groups of close roots and the polishing of clusters of simple
// roots among them: the class the search hands its root list to (internal to the root finder's files).
//
// Public routines:
//   vielfachheit_pruefung::klaeren     the multiplicities of a root list decided against the coefficients
//   vielfachheit_pruefung::mehrfache   the multiple roots that decision confirmed
#pragma once

#include <cmath>
#include <vector>

#include "modell/Umprechne.h"
#include "modell/Umprechne_nullstelle_teile.h"

namespace zadov {
namespace nullstellen_teile {

// A root of the list standing for itself: a real root, or the member of a pair with the positive imaginary part.
struct vertreter {
  int index;
  zkomplex z;
  bool poliert = false;
  bool reell() const { return z.imag() == 0; }
  int gewicht() const { return reell() ? 1 : 2; }
};

// A multiple root the decision confirmed: its value (polished in the decimal numbers) and multiplicity.
struct mehrfache_wurzel {
  zkomplex z;
  Tmp_zahl x, y;
  int m;
};

// A root of W that a polished cluster stands for, with its multiplicity.
struct teilwurzel {
  zkomplex z;
  int m;
  Tmp_zahl x, y;
};

class vielfachheit_pruefung {
 public:
  vielfachheit_pruefung(const Tmp_polynom& w, int d) : w_(w), d_(d), ableitung_(w, d) {
    for (int i = 0; i <= d; ++i) betraege_[i] = std::fabs(mp_in_extended(w[i]));
  }

  // Decides the multiplicities of the roots re/im[k + 1 .. k + d]. Writes the list anew with every multiple
  // root as equal values; returns false when equal values of the list are no multiple root.
  const std::vector<mehrfache_wurzel>& mehrfache() const { return werte_; }

  bool klaeren(int k, Tnullstellen& re, Tnullstellen& im);

 private:
  static bool nahe(zkomplex a, zkomplex b);
  void pruefen(const std::vector<int>& menge);
  bool polieren(const std::vector<int>& menge, std::vector<int>& neu);
  bool zerlegen(const std::vector<Tmp_zahl>& x, const std::vector<Tmp_zahl>& y, const std::vector<int>& teil,
                std::vector<teilwurzel>& teile);
  bool einzelne_im_rest(std::vector<teilwurzel>& teile);
  static void abspalten(Tmp_polynom& rest, int& d, const Tmp_zahl& x, const Tmp_zahl& y, bool paar);
  extended anteil(const Tmp_zahl& x, const Tmp_zahl& y, extended betrag, int j);
  void einzelne_nachpolieren();
  bool eine_wurzel(zkomplex start, int m, bool reell, const std::vector<int>& menge);
  extended abweichung(zkomplex start, int m, bool reell, zkomplex& c, Tmp_zahl& x, Tmp_zahl& y);

  const Tmp_polynom& w_;
  int d_;
  ableitungen ableitung_;
  extended betraege_[23] = {};
  std::vector<vertreter> rep_;
  std::vector<int> gruppe_;
  std::vector<mehrfache_wurzel> werte_;
  bool eindeutig_ = true;
  // representatives replaced by polished ones, and the polished ones written in the place of a group's first
  std::vector<bool> aktiv_;
  std::vector<std::vector<int>> ersatz_;
  bool poliert_ = false;
};

}  // namespace nullstellen_teile
}  // namespace zadov
