// Root multiplicities, pole-zero cancellation and polynomials with extended coefficients.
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

// The residue tables hold at most this many powers per distinct pole.
inline constexpr int max_pol_vielfachheit = 5;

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

}  // namespace zadov
