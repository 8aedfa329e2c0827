// Loop polynomials: block polynomials, part polynomials and the loop's transfer functions.
//
// Public routines:
//   block_polynome_berechnen          numerator and denominator of every block from its type and parameters
//   fuehrungsfilter_polynome, regler_polynome, strecke_polynome, hilfsglieder_polynome, stoerweg_polynome
//                                     the five part polynomials from the block polynomials
//   alle_teilpolynome_berechnen       block polynomials, then the five part polynomials
//   teilpolynome_fuer_auswahl_berechnen
//                                     block polynomials, then the part polynomials one selection needs
//   uebertragungsfunktion_grade_pruefen
//                                     refuses, with a message, a selection whose products would exceed degree 22
//   uebertragungsfunktion_berechnen   transfer function from an input to an output, loop open or closed
#pragma once

#include "modell/Uglobal.h"
#include "modell/Umprechne.h"
#include "modell/Urechne_antworten.h"
#include "modell/Urechne_kurven.h"

namespace zadov {

// Highest degree a multi-precision polynomial can hold.
inline constexpr int hoechster_grad = 22;

void block_polynome_berechnen();

void fuehrungsfilter_polynome();
void regler_polynome();
void strecke_polynome();
void hilfsglieder_polynome();
void stoerweg_polynome();
void alle_teilpolynome_berechnen();
// Block polynomials, then only the part polynomials that uebertragungsfunktion_berechnen reads for this
// selection; the other parts keep what they held. For the curve loops, which read nothing but the transfer
// function afterwards; a caller that reads part polynomials itself runs alle_teilpolynome_berechnen.
void teilpolynome_fuer_auswahl_berechnen(Tbyte geschlossen, Tbyte eingang, Tbyte ausgang);

// Upper bounds of the degrees, taken from the current block polynomials, of every product that
// uebertragungsfunktion_berechnen forms for the selection, and of the later products of its numerator and
// denominator with an input transform of degrees grad_eingang_zaehler and grad_eingang_nenner (0 when there is
// none). Returns true when all stay within degree 22; otherwise shows one error box naming the polynomial and
// returns false. Requires current block polynomials (alle_teilpolynome_berechnen).
bool uebertragungsfunktion_grade_pruefen(Tbyte geschlossen, Tbyte eingang, Tbyte ausgang,
                                         int grad_eingang_zaehler = 0, int grad_eingang_nenner = 0);

// Transfer function from input eingang (1 W, 2 Z1, 3 Z2) to output ausgang (1 Xr, 2 Xd, 3 Y, 4 X), loop closed
// when geschlossen != 0. Requires current part polynomials. Returns true and writes zaehler and nenner
// completely; when the degree check (with the input transform's degrees, as uebertragungsfunktion_grade_pruefen)
// refuses the selection, returns false, clears rechnung_ok and leaves zaehler and nenner as they were (the
// check has already told the user).
bool uebertragungsfunktion_berechnen(Tbyte geschlossen, Tbyte eingang, Tbyte ausgang, Tmp_polynom& zaehler,
                                     Tmp_polynom& nenner, int grad_eingang_zaehler = 0, int grad_eingang_nenner = 0);

}  // namespace zadov
