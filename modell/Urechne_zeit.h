// Time responses from the distinct poles and residues: the time curve, one time, an equidistant grid.
#pragma once

#include <cstdint>

#include "modell/Uglobal.h"
#include "modell/Urechne_vielfachheit.h"

namespace zadov {

// Public routines:
//   zeitverlauf_berechnen        time response at the points of the time range into the curve store
//   zeitwert_berechnen           time response at one time
//   zeitwerte_gitter_berechnen   time response on an equidistant grid, delayed by a dead time

// Time curve `kurve` (row kurve + 1, abscissa in row 1) from the distinct poles and residues of the
// loop description over zeit_min … zeit_max at anzahl_zeitpunkte points. While these are the poles and
// residues of the last pbz_residuen_berechnen, poles that lie within 1e-2 of their magnitude, or within
// 1/T (T the larger end of the range), of each other are summed together as a divided difference of
// R(s)·e^(st), so that their large residues do not cancel. minimum/maximum are widened by
// every evaluated value. totzeit delays the response by whole steps (the identification's model dead
// time; 0 for every other curve, and a value below 0 counts as 0). Every stored value is finite.
// Returns false, with the curve and minimum/maximum untouched, for a multiplicity the tables cannot hold
// (after the reason and the root-failure message) and for a partial-fraction sum that cancels beyond
// 1e-9 of the curve's largest magnitude (after a message saying so). Values below 1e-15 of the curve's
// largest magnitude are stored as 0.
bool zeitverlauf_berechnen(std::int32_t kurve, extended& minimum, extended& maximum, extended totzeit = 0);

// y(t) from the given distinct poles and residues; e^(σt) is saturated at e^200. While they are the poles
// and residues of the last pbz_residuen_berechnen, clusters (as in zeitverlauf_berechnen, on the scale |t|)
// are summed as divided differences.
extended zeitwert_berechnen(const Tnullstellen& pole_re, const Tnullstellen& pole_im, const Tresiduen& res_re,
                            const Tresiduen& res_im, const Tvielfachheiten& vielfachheit, std::uint8_t anzahl,
                            extended t);

// y(τ) of the given distinct poles and residues on an equidistant grid, delayed by totzeit: werte[k] for
// τ_k = t1 + (k − 1)·dt − totzeit, k = 1 … punkte, and 0 where τ_k < 0. The exponentials advance by one
// step factor per point from the first point with τ ≥ 0 (saturated as in zeitwert_berechnen); clusters
// of close poles, while these are the last decomposition's, are summed as divided differences on the scale
// of the grid's largest |τ|. False, with werte untouched, for a multiplicity the tables cannot hold (after
// the root-failure message), for punkte outside 1 … 701, a negative dt or an argument that is no finite number.
bool zeitwerte_gitter_berechnen(const Tnullstellen& pole_re, const Tnullstellen& pole_im, const Tresiduen& res_re,
                                const Tresiduen& res_im, const Tvielfachheiten& vielfachheit, std::uint8_t anzahl,
                                extended t1, extended dt, std::int32_t punkte, extended totzeit, Tkurven_zeile& werte);

}  // namespace zadov
