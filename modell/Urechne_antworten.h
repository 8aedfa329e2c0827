// Root multiplicities, pole-zero cancellation, partial-fraction residues, time and frequency responses.
#pragma once

#include <cstdint>

#include "modell/Uglobal.h"

namespace zadov {

// Public routines:
//   nullstellen_vielfachheit     groups a root list into distinct roots with multiplicities
//   pol_null_kuerzen             cancels coinciding zero/pole pairs and regroups the poles
//   vielfachheiten_pruefen       refuses distinct poles of a multiplicity the residue tables cannot hold
//   meldung_nullstellen_fehler   the failure message of a root search
//   polynom_linearkombination, polynom_grad, polynom_produkt   polynomials with extended coefficients
//   pbz_residuen_berechnen       partial-fraction coefficients of every distinct pole
//   zeitverlauf_berechnen        time response at the points of the time range into the curve store
//   zeitwert_berechnen           time response at one time
//   frequenzgang_exakt           magnitude (dB) and phase (degrees) at one frequency
//   frequenzgang_polygonzug      the same by the straight-line asymptotes (real roots only)
//   frequenzgang_berechnen       frequency response over the frequency range into the curve store
//   frequenzgang_exakt_reihe     frequenzgang_exakt at a row of angular frequencies
//   frequenzkern_waehlen         the processor form of the frequency evaluation (for the tests that compare them)

// The residue tables hold at most this many powers per distinct pole.
inline constexpr int max_pol_vielfachheit = 5;

// Results of the last frequency sweep (frequenzgang_berechnen).
// omega_durchtritt is a 0 dB crossover only when the magnitude starts at or above 0 dB and does not stay
// above it: read betrag_stets_ueber_0db and betrag_stets_unter_0db first (it is 0 for a start below
// 0 dB and the last frequency of the sweep when the magnitude never falls below 0 dB).
// omega_phase_180 likewise is a −180° crossing only when phase_stets_ueber_180 and
// phase_stets_unter_180 are both 0: a phase that never reaches −180° leaves it at the last frequency,
// one that starts below −180° leaves it 0. Every reader of the two frequencies checks the flags.
extern extended omega_durchtritt;
extern extended omega_phase_180;
extern std::uint8_t betrag_stets_unter_0db;
extern std::uint8_t betrag_stets_ueber_0db;
extern std::uint8_t phase_stets_ueber_180;
extern std::uint8_t phase_stets_unter_180;

// Groups the roots 1 … n: roots that agree to 1e-14 of their magnitude form one distinct root, stored as
// its first member. The inputs are copied first, so the outputs may be the inputs.
void nullstellen_vielfachheit(Tnullstellen re_in, Tnullstellen im_in, std::uint8_t n, Tnullstellen& re_out,
                              Tnullstellen& im_out, std::uint8_t& anzahl, Tvielfachheiten& vielfachheit);

// Cancels every zero against the first unpaired pole equal to it to the accuracy of the roots
// (|z − p| <= 1e-15·max(|z|, |p|)), except poles in the right half-plane, and regroups the
// remaining poles with the grouping's own test. Returns false, after the root-failure message, when the
// poles count more than 22 in all, and, for a caller that goes on to the residues (fuer_residuen), after
// the box naming the residue tables' limit, when a regrouped pole is more than max_pol_vielfachheit-fold.
bool pol_null_kuerzen(Tnullstellen& z_re, Tnullstellen& z_im, std::uint8_t& nz, Tnullstellen& p_re,
                      Tnullstellen& p_im, std::uint8_t& np, Tvielfachheiten& vielfachheit, bool fuer_residuen = true);

// True when every multiplicity 1 … anzahl is at most max_pol_vielfachheit; otherwise shows the
// root-failure message and returns false.
bool vielfachheiten_pruefen(const Tvielfachheiten& vielfachheit, std::uint8_t anzahl);

// Reports the general root failure (its box: "FEHLER BEI DER ITERATIVEN NULLSTELLEN-BERECHNUNG …", "PROBLEM").
void meldung_nullstellen_fehler();

// R[i] := a·P1[i] + b·P2[i], i = 0 … 22.
void polynom_linearkombination(Tpolynom& R, Tpolynom P1, Tpolynom P2, extended a, extended b);
// Highest power with a coefficient above 1e-100 in magnitude; 0 when there is none.
std::uint8_t polynom_grad(const Tpolynom& P);
// R := (a·b)·P1·P2. Returns false and leaves R zero when the product would exceed degree 22.
bool polynom_produkt(Tpolynom& R, Tpolynom P1, Tpolynom P2, extended a, extended b);

// Coefficients [k, r] of 1/(s − p_k)^r of X(s) = (qz/qn)·Π(s − z_i)/Π(s − p_k)^m_k, r = 1 … m_k.
// A residue part below 1e-16 of the residue's magnitude is 0. Returns false, after the root-failure
// message and without writing, when a multiplicity exceeds max_pol_vielfachheit (or is 0). The
// decomposition is kept for the time evaluations, which sum clusters of close poles from it.
bool pbz_residuen_berechnen(Tresiduen& res_re, Tresiduen& res_im, const Tnullstellen& z_re, extended qz,
                            const Tnullstellen& z_im, std::uint8_t nz, extended qn, const Tnullstellen& p_re,
                            const Tnullstellen& p_im, std::uint8_t np, const Tvielfachheiten& vielfachheit);

// The residues of the simple poles in the right half-plane that lie within 1e-6 of their magnitude of a zero,
// formed again as N(p)/D'(p) in multi-precision from the numerator and denominator of X(s), the pole polished
// by Newton's method: their residues are differences of nearly equal roots, which extended values cannot
// resolve, and e^(σt) makes them count. The other residues stay as they are.
void residuen_nachrechnen(Tresiduen& res_re, Tresiduen& res_im, const Tmp_polynom& zaehler, const Tmp_polynom& nenner,
                          const Tnullstellen& z_re, const Tnullstellen& z_im, std::uint8_t nz, const Tnullstellen& p_re,
                          const Tnullstellen& p_im, std::uint8_t np, const Tvielfachheiten& vielfachheit);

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

// Magnitude in dB and phase in degrees (not wrapped) of qz·Π(s − z)/(qn·Π(s − p)) at s = jω.
void frequenzgang_exakt(extended& betrag, extended& phase, const Tnullstellen& z_re, extended omega, extended qz,
                        const Tnullstellen& z_im, std::uint8_t nz, extended qn, const Tnullstellen& p_re,
                        const Tnullstellen& p_im, std::uint8_t np);
void frequenzgang_polygonzug(extended& betrag, extended& phase, const Tnullstellen& z_re, extended omega,
                             extended qz, const Tnullstellen& z_im, std::uint8_t nz, extended qn,
                             const Tnullstellen& p_re, const Tnullstellen& p_im, std::uint8_t np);

// Frequency curve `kurve` (rows 2·kurve and 2·kurve + 1, abscissa in row 1) over the frequency range;
// polar ≠ 0: magnitude (dB) and phase (degrees), polar = 0: real and imaginary part. Sets the six
// sweep results above.
void frequenzgang_berechnen(std::int32_t kurve, extended& min1, extended& max1, extended& min2, extended& max2,
                            std::uint8_t polar);

// y(τ) of the given distinct poles and residues on an equidistant grid, delayed by totzeit: werte[k] for
// τ_k = t1 + (k − 1)·dt − totzeit, k = 1 … punkte, and 0 where τ_k < 0. The exponentials advance by one
// step factor per point from the first point with τ ≥ 0 (saturated as in zeitwert_berechnen); clusters
// of close poles, while these are the last decomposition's, are summed as divided differences on the scale
// of the grid's largest |τ|. False, with werte untouched, for a multiplicity the tables cannot hold (after
// the root-failure message), for punkte outside 1 … 701, a negative dt or an argument that is no finite number.
bool zeitwerte_gitter_berechnen(const Tnullstellen& pole_re, const Tnullstellen& pole_im, const Tresiduen& res_re,
                                const Tresiduen& res_im, const Tvielfachheiten& vielfachheit, std::uint8_t anzahl,
                                extended t1, extended dt, std::int32_t punkte, extended totzeit, Tkurven_zeile& werte);

// frequenzgang_exakt at the angular frequencies omega[1 … punkte] (whatever frequenz_in_hz says), the roots
// prepared once for the row: betrag[k] in dB, phase[k] in degrees (not wrapped).
void frequenzgang_exakt_reihe(const Tnullstellen& z_re, extended qz, const Tnullstellen& z_im, std::uint8_t nz,
                              extended qn, const Tnullstellen& p_re, const Tnullstellen& p_im, std::uint8_t np,
                              const Tkurven_zeile& omega, std::int32_t punkte, Tkurven_zeile& betrag,
                              Tkurven_zeile& phase);

// The exact frequency evaluation runs four frequencies at a time, in SSE2 registers or, where the processor
// has them, in AVX2 registers; both forms give the same bits. automatisch (the start value) takes the
// processor's best; a test names one form. False, leaving the choice as it was, for AVX2 on a processor
// without it.
enum class Tfrequenzkern { automatisch, sse2, avx2 };
bool frequenzkern_waehlen(Tfrequenzkern kern);

}  // namespace zadov
