// Partial-fraction residues of the distinct poles.
#pragma once

#include <cstdint>

#include "modell/Uglobal.h"
#include "modell/Urechne_vielfachheit.h"

namespace zadov {

// Public routines:
//   pbz_residuen_berechnen       partial-fraction coefficients of every distinct pole
//   residuen_nachrechnen         forms the residues of right-half-plane poles beside a zero again, in multi-precision

// Coefficients [k, r] of 1/(s − p_k)^r of X(s) = (qz/qn)·Π(s − z_i)/Π(s − p_k)^m_k, r = 1 … m_k.
// A zero on or next to a multiple pole (within 1e-6 of their magnitudes; one not cancelled, as in the right
// half-plane) is multiplied into the pole's terms exactly, (s − z) = (s − p) + (p − z): a zero right on the
// pole leaves its highest power the coefficient 0.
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

}  // namespace zadov
