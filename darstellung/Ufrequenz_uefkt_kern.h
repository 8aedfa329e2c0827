// The page of the loop's overall transfer function without windows: sum form and product form side by side.
//
// Public routines:
//   uefkt_ueberschrift    the heading of the page ("ANZEIGE DER ÜBERTRAGUNGS- FUNKTION  G( s )")
//   uefkt_seite_bilden    the page as positioned texts and lines
// Both read what the frequency curve loop left for its last curve: uebertragungsfunktion_zaehler and
// uebertragungsfunktion_nenner, their degrees anzahl_nullstellen and anzahl_pole, the zeros akt_nullst_re,
// akt_nullst_im, the poles akt_pole_re, akt_pole_im and the constants akt_qz, akt_qn.
#pragma once

#include <string>

#include "darstellung/Useite_kern.h"

namespace zadov {

std::string uefkt_ueberschrift();

// Left the coefficients of numerator and denominator (a denominator coefficient in farbe_stabil when
// positive, red otherwise), right the constants with the zeros and the poles (a pair listed once by its
// member with a positive imaginary part and "±j"; a pole red unless its real part is negative). The title
// is written 14 pixels high, everything else in the page's font.
Tseite uefkt_seite_bilden();

}  // namespace zadov
