// Inclusion discs for the roots of a polynomial with decimal coefficients: how many roots the exact
// polynomial has in a disc, proved by Pellet's test on its exact Taylor shift, and the check of a root list by
// such discs (the root finder's multiplicity decision rests on it).
//
// Public routines:
//   pellet_radius        the smallest disc around a point that holds exactly m roots, by Pellet's test
//   liste_eingeschlossen whether every group of close or equal roots of a list is proved by disjoint discs
//   mehrfache_einschliessen the multiple roots of a list's clusters that their discs prove
#pragma once

#include <vector>

#include "modell/Umprechne.h"

namespace zadov {

// P (degree d, P[d] != 0, P[0] != 0) shifted exactly to the point c = cx + i cy: P(c + t) = sum b_j t^j, its
// coefficients formed in integers without rounding. Pellet's theorem: where |b_m| r^m > sum_{j != m} |b_j| r^j,
// exactly m roots of P lie in |s - c| < r. Gives such an r between 1e-45 |c| and the bound (the bound itself
// where the test holds there), or -1 when it holds nowhere there. The bound is r_abstand, and within it r_genau
// or (mit_rundung), if larger, the radius that a relative change of 2e-54 in the coefficients explains for m
// roots, 2 (2e-54 sum |P[i]| |c|^i / |b_m|)^(1/m): the stored coefficients of a product of typed decimals lie
// within 2e-54 of the exact product (each product of two decimal numbers drops up to 8e-56 of its value), so m
// roots that close are the m-fold root of the exact product. Only the three leading groups of cx and cy at the
// larger one's exponent make the centre (17 to 24 digits); the centre used is written back to cx, cy.
// With stoerung > 0 the test holds for every polynomial whose coefficients lie within stoerung |P[i]| of P's
// (Rouche: the perturbation's bound stoerung sum |P[i]| (|c| + r)^i joins Pellet's sum), sought up to r_abstand.
extended pellet_radius(const Tmp_polynom& p, int d, Tmp_zahl& cx, Tmp_zahl& cy, int m, extended r_abstand,
                       extended r_genau, bool mit_rundung, extended stoerung = 0);

// The roots re/im[k + 1 .. k + d] of P (degree d after k roots at zero split off: P[0 .. d] are the stored
// coefficients moved down by k), a multiple root written as equal values and a pair as its two members. True
// when every distinct value that has another within gruppen_abstand of its magnitude (its conjugate counts),
// and every value listed more than once, is the centre of a disc that holds exactly as many roots of P as the
// list gives it, the discs pairwise apart (each within half the distance to the next value), a multiple root's
// within 1e-14 of its magnitude and a simple one's within 1e-13 (or the rounding radius of pellet_radius); where
// the coefficients were cut (one fills its 72 digits), each disc within half the distance holds as many roots
// under a relative change of 2e-54 of every coefficient too, the error a product of typed decimals may carry
// (values the rounding could merge are not proved apart).
// Values far from every other need no disc: they are simple by their distance.
bool liste_eingeschlossen(const Tmp_polynom& p, int d, int k, const Tnullstellen& re, const Tnullstellen& im);

// A multiple root proved by its disc: x + iy (y = 0 for a real one, else the upper member of a pair), m.
struct eingeschlossene_wurzel {
  Tmp_zahl x, y;
  int m;
};

// The multiple roots of the clusters of re/im[k + 1 .. k + d] (roots within 1e-2 of their magnitude of each
// other), sought from the highest multiplicity down as simple roots of W^(j - 1) near the members and their
// mean (W = P made monic, for the search's steps), each taken only when its disc of 1e-14 of its magnitude
// holds exactly j roots of P; j members nearest to it (and j to its mirror) stand for it from then on.
std::vector<eingeschlossene_wurzel> mehrfache_einschliessen(const Tmp_polynom& p, const Tmp_polynom& w, int d,
                                                            int k, const Tnullstellen& re, const Tnullstellen& im);

}  // namespace zadov
