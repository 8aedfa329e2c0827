// The time-function page of the conversions without windows: its rows, the texts of its cells and the Laplace
// transform F(s) = Z(s)/N(s) of the entered sum f(t) = f1(t) + … + f20(t).
//
// Public routines:
//   zeit_zeilen_leeren          every row to KONST 0, N 0, ALPHA 0, BETA 0, PHI 90
//   zeit_typ_festlegen          the values a row's type fixes
//   zeit_zeile_texte            the five cell texts of a row; zeit_start_texte those shown when a type is chosen
//   zeit_potenz_lesen           the entry rule of the power cell N
//   zeit_summand_laplace        the transform of one summand in closed form
//   zeit_laplace_berechnen      the whole table normalised, grouped by pole and transformed into Z and N
//   zeit_null_frage             the question about a typed row whose KONST is 0
// Public data: the five arrays of the rows 1..20 (zeit_konst … zeit_phi).
#pragma once

#include <array>
#include <string>

#include "modell/Uglobal.h"
#include "umrechnung/Uumrechnung_kern.h"

namespace zadov {

// Summand n = 1..20: KONST · t^N · e^(ALPHA·t) · sin(BETA·t + PHI), PHI in degrees. The type of a row
// (0 none, 1..4) is its radio group's choice and is passed by the page.
constexpr int zeit_zeilen_anzahl = 20;
using Tzeit_typen = feld<Tbyte, 1, zeit_zeilen_anzahl>;
extern feld<extended, 1, zeit_zeilen_anzahl> zeit_konst, zeit_alpha, zeit_beta, zeit_phi;
extern feld<Tbyte, 1, zeit_zeilen_anzahl> zeit_potenz;

void zeit_zeilen_leeren();

// Type 4: N, ALPHA, BETA := 0, PHI := 90; type 3: ALPHA, BETA := 0, PHI := 90; type 2: BETA := 0, PHI := 90;
// type 1 and rows without a type are left as they are.
void zeit_typ_festlegen(int n, Tbyte typ);

// Columns 1..5 of row n as the grid shows them (index 0 = column 1).
std::array<std::string, 5> zeit_zeile_texte(int n);
// The cell texts of a row whose type has just been chosen.
std::array<std::string, 5> zeit_start_texte();

// The power N: a whole number 0..4 (blanks before it and a "+" allowed); a negative power is refused, as the
// transform has none.
Tzelle zeit_potenz_lesen(const std::string& text);

// Z/N of one summand: type 1 N!·K·Im[e^(jφ)·(s − a + jb)^(N+1)] / ((s − a)² + b²)^(N+1); type 2
// N!·K / (s − a)^(N+1); types 3 and 4 N!·K / s^(N+1). Angles that are whole multiples of 90° take their exact
// sine and cosine. False for a type outside 1..4 or a power above 4 (Z and N then 0 and 1).
bool zeit_summand_laplace(Tbyte typ, extended konst, int potenz, extended alpha, extended beta, extended phi,
                          Tpolynom& Z, Tpolynom& N);

// The outcome of a transform of the table: ok, or the refusal's message; nn is the denominator's degree.
struct Tzeit_umrechnung {
  bool ok = false;
  std::string meldung;
  int nn = 0;
};

// The table (the five arrays and the types) transformed into zaehler_koeffizienten / nenner_koeffizienten.
// Rows with KONST = 0 take no part. The work is done on a copy: the fixed values of each type, a type-1 row
// with BETA = 0 reduced to KONST·sin PHI · t^N · e^(ALPHA·t), like summands merged, the rows grouped by pole
// (equal type, ALPHA and BETA in a run), each group over its common denominator, the groups added. Refused,
// before anything is computed and with Z and N unchanged, when no summand is left or the denominator would
// exceed degree 20; refused after it when a coefficient left the number range. The five arrays are never
// changed.
Tzeit_umrechnung zeit_laplace_berechnen(const Tzeit_typen& typen);

// "IN DER ZEILE NR.  n  HAT DIE KONSTANTE DEN WERT   N U L L !" … : Yes to enter another value.
std::string zeit_null_frage(int n);

// Modal error box: a value was typed into a row that has no type yet.

}  // namespace zadov
