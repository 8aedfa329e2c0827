// The identification model's step response in double precision: its partial fractions in closed form from
// the model's own poles, summed on the data's time grid in SSE2 or AVX2 registers.
//
// Public routines:
//   ident_sprung_doppelt   the step response of simple, well separated poles on an equidistant grid
//   sprungkern_waehlen     the processor form of the grid sum (for the tests that compare them)
//
// The model's poles are its own values (−1/T, a pair's −D·Wo ± j·Wo·√(1 − D²), the step's 0), so the residues
// need no root finder: for a simple pole p_i of qz·Π(s − z_j)/(qn·Π(s − p_k)) (the step's pole 0 among them)
// R_i = (qz/qn)·Π(p_i − z_j)/Π_{k≠i}(p_i − p_k), formed in extended, and y(τ) = Σ R_i·e^(p_i·τ), a conjugate
// pair as 2·Re(R_i·e^(p_i·τ)). The sum runs in double on the grid, eight points side by side, each advancing
// by the step factor e^(8·p·dt) from starts formed in extended every 256 points.
//
// Its error is a few units of double's last place of Σ|R_i|. Where that sum is large against the response
// (close poles with their large residues of opposite signs), where a pole is multiple (an I-part with the
// step's pole 0, equal T) or a value is no finite number, the routine declines and the caller takes the
// extended path with its multiplicities and clusters (ident_sprungantwort). Where it computes, its values
// lie within 1e-12 of the largest |y| on the grid of that path's.
#pragma once

#include <cstdint>

#include "identifikation/U5_Identifikation_modell_kern.h"
#include "modell/Uglobal.h"
#include "modell/Urechne_frequenzkern.h"

namespace zadov {

// The residues' sum Σ|R_i| at most this many times the largest |y| on the grid: the double sum then keeps
// the response to 1e-12 of its largest magnitude.
inline constexpr double sprung_residuen_faktor_max = 100;

// The step response of the roots w (art 0: the step's pole 0 among the poles) on the grid
// τ_k = t1 + (k − 1)·dt − totzeit, k = 1 … punkte, into y[1 .. punkte], 0 where τ_k < 0 (the first point
// with τ ≥ 0 found as zeitwerte_gitter_berechnen finds it). False (y unspecified) where the closed form
// declines (see above), for punkte outside 1 … 701, dt ≤ 0 or an argument that is no finite number.
bool ident_sprung_doppelt(const Tident_wurzeln& w, extended t1, extended dt, std::int32_t punkte, extended totzeit,
                          Tkurven_zeile& y);

// The grid sum in SSE2 or AVX2 registers; both give the same bits. False, leaving the choice as it was,
// for AVX2 on a processor without it.
bool sprungkern_waehlen(Tfrequenzkern kern);

}  // namespace zadov
