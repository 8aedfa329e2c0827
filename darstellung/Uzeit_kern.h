// The time chart's partial-fraction views without windows: the partial-term curves, the pages of the partial
// fractions and of the time-function terms, and the text of the settling-time box.
//
// Public routines:
//   teilverlaeufe_berechnen     every partial-fraction term of the last curve as a curve of its own
//   pbz_seite_bilden            the partial-fraction page of X(s) as positioned texts and lines
//   zeitfunktion_seite_bilden   the page of the time-function terms of x(t)
//   ausregelzeiten_text         the text of the settling-time box
//   pbz_kopf_text, zeitfunktion_kopf_text  the headings of the two pages
// All of them read what the curve loop left for its last curve: the distinct poles akt_pole_re, akt_pole_im
// with pol_vielfachheit and anzahl_pole_verschieden, the residues residuen_re, residuen_im and, for the
// direct term, bildfunktion_zaehler and bildfunktion_nenner.
#pragma once

#include <string>

#include "darstellung/Useite_kern.h"
#include "modell/Uglobal.h"

namespace zadov {

// Term curve j (j = 1 … terms) into row j + 2 of the curve store over the time points of row 1, the total
// response staying in row 2: first the simple real poles, then the real poles of higher multiplicity, then the
// poles with a positive imaginary part, each with its powers from the highest down. A real pole's term is
// c·t^k/k!·e^(σt), a complex pair's A·t^k/k!·e^(σt)·sin(ωt + φ) with A = 2|c| (both conjugate terms in one).
// anzahl_kurven := terms + 1; wert_min and wert_max are widened by every term value.
void teilverlaeufe_berechnen();

// The headings of the pages (the title line and bild_text).
std::string pbz_kopf_text();
std::string zeitfunktion_kopf_text();

// The pages' texts and fraction bars in the plot area: the left-hand side, the direct term of a transform
// with equal degrees, then the terms by pole group (real simple, real multiple, complex; the time-function
// page puts the simple complex poles before the multiple ones), group k in the curve colour k + 1. The '+'
// after the last term is left out.
Tseite pbz_seite_bilden();
Tseite zeitfunktion_seite_bilden();

// The settling-time box of the step response for ausregelzeiten[1 … 7], "\r" between its lines; an entry at
// or beyond the time of the last-but-one point has not settled and reads "> " and zeit_max.
std::string ausregelzeiten_text();

}  // namespace zadov
