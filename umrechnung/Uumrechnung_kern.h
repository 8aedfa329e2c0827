// The conversions of a rational function F(s) = Z(s)/N(s) without windows: sum form → product form →
// partial fractions → summands of the time function, the checks of the sum-form page, the product form and
// the partial fractions entered on their pages, the cell rule of the conversion grids and the contents of the
// result page.
//
// Public routines:
//   summe_in_produkt             roots of the multi-precision Z and N, grouped, one entry per conjugate pair, ordered
//   wurzeln_ordnen               the distinct zero and pole lists in their fixed order of classes
//   pbz_aus_wurzeln_berechnen    the product form expanded, regrouped, cancelled, and its residues
//   zeit_summanden_bilden        the summands of f(t) from the partial fractions
//   summe_pruefen                the checks of the sum-form page before a conversion
//   summe_umrechnen              Z and N into their multi-precision copies, then the whole chain
//   summen_zelle_text            the text of a coefficient in the sum-form grids
//   summenform_ruecksetzen, summenform_errechnet, summen_zelle_uebernehmen   the sum form set up, computed, typed
//   reelle_zelle_lesen, ganze_zelle_lesen   the entry rule of the grids' real and integer cells
//   zelle_dezimal                the decimal a real cell's text stands for
//   umrechnung_ergebnis_bilden   the four boxes of the result page
//   produkt_pruefen, produkt_in_summe, produkt_umrechnen   the product-form page's checks and conversion
//   produkt_zelle_text, produkt_im_text, vielfachheit_lesen  its cells
//   pbz_pruefen, pbz_normalform, pbz_summe_bilden, pbz_umrechnen   the partial-fraction page's checks, the
//                                normal form of its rows, their sum as Z/N and the conversion
//   pbz_zelle_text, pbz_potenz_text, meldung_erst_typ_waehlen        its cells and the box of an untyped row
// Public data: the sum form, the product form and the partial fractions of the last conversion, the rows of
// the partial-fraction page (below).
//
// Zero: a coefficient at or below 1E-100 in magnitude is 0, for the page's checks and for the chain alike
// (the chain clears such coefficients of the multi-precision copies before it looks for roots).
#pragma once

#include <string>
#include <vector>

#include "darstellung/Useite_kern.h"
#include "modell/Uglobal.h"

namespace zadov {

// ---- The converted function ----------------------------------------------------------------------------

// Sum form: Z[i], N[i] are the coefficients of s^i (the input pages use 0..20). Their multi-precision copies
// are the loop's uebertragungsfunktion_zaehler / _nenner, which a conversion overwrites.
extern Tpolynom zaehler_koeffizienten, nenner_koeffizienten;
extern Tbyte zaehler_grad, nenner_grad;

// Product form: Z(s) = Qz·Π(s − z_i), N(s) = Qn·Π(s − p_i) over the distinct roots with their multiplicities.
// Entries 1..22; multiplicity 0 marks an empty entry; every entry has IM >= 0, and an entry with IM > 0 stands
// for the pair RE ± j·IM, each of its roots of the entry's multiplicity.
extern extended konstante_qz, konstante_qn;
extern Tnullstellen nullstellen_re, nullstellen_im, polstellen_re, polstellen_im;
extern Tvielfachheiten nullstellen_vielfach, polstellen_vielfach;
extern Tbyte nullstellen_anzahl;  // the distinct poles count in anzahl_pole_verschieden (modell/Uglobal)

// Partial fractions: every zero once (both roots of a pair), marked 1 in pbz_nullst_vielfach; the distinct
// poles after cancellation (the two roots of a pair apart) with multiplicities 1..5, their number in
// anzahl_pole_verschieden; R[p][k] = residuen_re/_im[p][k] is the coefficient of 1/(s − p)^k.
extern Tnullstellen pbz_nullst_re, pbz_nullst_im, pbz_pole_re, pbz_pole_im;
extern Tvielfachheiten pbz_nullst_vielfach, pbz_pol_vielfach;

// ---- The chain -----------------------------------------------------------------------------------------

// From uebertragungsfunktion_zaehler / _nenner (coefficients at or below 1E-100 cleared first): the degrees,
// Qz and Qn, the roots into akt_nullst_* / akt_pole_*, grouped by nullstellen_vielfachheit, one entry per
// conjugate pair (IM >= 0), ordered by wurzeln_ordnen. A pair whose two roots the grouping takes for one
// root is a real root of that multiplicity. rechnung_ok is 0 after a failure of the root finder, or when the
// grouped roots do not add up to the degree; both are told ("PROBLEM") and leave the lists cleared or partly
// filled.
void summe_in_produkt();

// Each list in place, entries 1..22: simple and multiple roots at the origin, simple and multiple real
// roots, simple and multiple pairs, each class in its old order (exact comparisons with 0). Entries of
// multiplicity 0 or with IM < 0 are dropped; the counts stay.
void wurzeln_ordnen();
// The class of a distinct entry in that order: 1/2 simple/multiple root at the origin, 3/4 real, 5/6 pair;
// 0 for an entry of multiplicity 0 or with IM < 0.
int wurzel_klasse(extended re, extended im, Tbyte vielfach);

// The distinct lists expanded into single roots, the poles regrouped (nullstellen_vielfachheit), zeros
// cancelled against poles (pol_null_kuerzen), then the residues (pbz_residuen_berechnen) with Qz and Qn.
// zaehler_grad is reduced by the cancelled zeros. False, after the message, when more than 22 roots are
// listed or a pole would exceed the multiplicity 5 of the residue tables; the residues are then not computed.
bool pbz_aus_wurzeln_berechnen();

// One summand of f(t) for the partial-fraction pole α + jβ (β >= 0) and the power k:
//   β = 0: c·t^(k−1)·e^(αt), c = Re R / (k − 1)!;
//   β > 0 (with its conjugate): A·t^(k−1)·e^(αt)·sin(βt + φ), A = 2|R|/(k − 1)!, φ in degrees, so that the
//   summand is 2·Re(R·e^(pt))·t^(k−1)/(k − 1)!.
struct Tzeit_summand {
  bool schwingung = false;
  extended faktor = 0;  // c, or A
  int potenz = 0;       // k − 1
  extended alpha = 0, beta = 0;
  extended phase_grad = 0;
};

// The summands in the order of the poles and, per pole, of the powers m..1; a pole with β < 0 has none (its
// partner with β > 0 stands for both).
std::vector<Tzeit_summand> zeit_summanden_bilden();

// ---- The sum-form page ---------------------------------------------------------------------------------

// A refusal of the sum-form page: its message and the grid (Z or N) and row the focus goes to.
struct Tsummen_pruefung {
  bool ok = true;
  std::string meldung;
  bool nenner = false;
  int zeile = 0;
};

// The checks before a conversion of Z[0..20] / N[0..20]: a numerator and a denominator coefficient above
// 1E-100, at most five roots at the origin in each, the numerator's degree below the denominator's.
Tsummen_pruefung summe_pruefen(const Tpolynom& Z, const Tpolynom& N);

// Z and N into their multi-precision copies, summe_in_produkt and pbz_aus_wurzeln_berechnen. A coefficient
// typed into its cell (summen_zelle_uebernehmen) is read as the decimal typed; any other one as koeffizient_in_mp
// reads it, and where such a coefficient also reads as the binary fraction in full and the two readings give
// other multiplicities, the conversion is refused with that box. The poles of an N made from known factors
// (summenform_errechnet) are those factors' roots, searched for no more: the rounded coefficients would split a
// multiple pole. False when the chain stopped (it has told why);
// Z and N are not changed.
bool summe_umrechnen();

// A coefficient in the grids: " +" or " -" and the magnitude in "%.13e", or "  0.000000000000" for 0.
std::string summen_zelle_text(extended x);

// The page's set-up: F(s) = 0/1 (Z = 0, N[0] = 1), their multi-precision copies cleared, no cell typed.
void summenform_ruecksetzen();
// The distinct factors of a denominator made as a product (the time-function page's groups): entry j the
// factor s − re[j] (im[j] = 0) or s² − 2·re[j]·s + re[j]² + im[j]² (im[j] > 0) to the power vielfach[j],
// j = 1 .. anzahl; anzahl 0 where N was not made so. R[j][k] = res_re/_im[j][k] is the coefficient of
// 1/(s − p)^k of F at p = re[j] + j·im[j] where F was made as those partial fractions (the conjugate pole has
// the conjugate), all 0 where it was not.
struct Tnenner_faktoren {
  Tnullstellen re{}, im{};
  Tvielfachheiten vielfach{};
  int anzahl = 0;
  Tresiduen res_re{}, res_im{};
  bool teilbrueche = false;
  bool operator==(const Tnenner_faktoren&) const = default;
};

// Z and N computed elsewhere (the time-function page, the partial-fraction page): no cell typed. Where N's
// factors are given, a conversion takes its poles from them while N stays as it was set, and their partial
// fractions where its decomposition has each of those poles to its full power.
void summenform_errechnet(const Tpolynom& Z, const Tpolynom& N, const Tnenner_faktoren& faktoren = {});

// ---- Grid cells ----------------------------------------------------------------------------------------

// A cell as the grid's entry rule reads it. text is the cell's text as it then stands (the decimal comma of
// a real cell replaced by a point); the error box quotes it.
struct Tzelle {
  bool gueltig = false;
  extended wert = 0;  // a real cell's value; an integer cell's magnitude
  std::string text;
};

// A real cell: the whole text a number (blanks before it, a sign, one point, an exponent), within
// −grenze .. +grenze, both included. "inf", "nan", hexadecimal and any trailing character are refused.
Tzelle reelle_zelle_lesen(std::string text, extended grenze);

// An integer cell (no comma replacement): a whole number 0 .. grenze.
Tzelle ganze_zelle_lesen(const std::string& text, int grenze);

// The decimal of a text a real cell accepted (blanks, sign, digits with one point or comma, exponent), digit
// for digit; digits beyond the 72 of a multi-precision number are cut as its operations cut.
Tmp_zahl zelle_dezimal(const std::string& text);

// A cell of the sum-form grids taken over with Enter (z as reelle_zelle_lesen accepted it): N[zeile] (nenner)
// or Z[zeile] becomes its value, and the conversion reads the coefficient as the decimal typed, once, as long
// as it keeps that value.
void summen_zelle_uebernehmen(bool nenner, int zeile, const Tzelle& z);

// ---- The result page -----------------------------------------------------------------------------------

// A framed box: pen 2 black, filled with its colour; right and bottom edges as the canvas draws them.
struct Tkasten {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Tfarbe fuellung = 0;
};

// The page: its boxes (drawn first), then its lines and texts. Text heights are −15 (title), −14 (box
// titles) and −12 (everything else), all in the fixed-pitch font.
struct Tumrechnung_seite {
  std::vector<Tkasten> kaesten;
  Tseite seite;
};

// The result page of the last conversion; sets zaehler_grad and nenner_grad from Z and N (polynom_grad).
// v is laplace_variable; the colours follow anzeige_farbig.
Tumrechnung_seite umrechnung_ergebnis_bilden();


// ---- The product-form page and the partial-fraction page -----------------------------------------------

// A refusal of the product-form or partial-fraction page: its error box (empty when the user answered a
// question so as to go back to a cell) and the cell the focus goes to.
enum class Tumrechnung_gitter { zre, nre, zviel, nviel, pbz };
struct Tseiten_pruefung {
  bool ok = true;
  std::string meldung;
  Tumrechnung_gitter gitter = Tumrechnung_gitter::zre;
  int zeile = 0, spalte = 1;
};

// The box of a value typed into a row of the partial-fraction grid before its type was chosen.
void meldung_erst_typ_waehlen();

// A question to the user (Yes and No); true for Yes.
using Tfrage = bool (*)(const std::string& text);

// The checks of the product form before a conversion: Qz and Qn not 0, an entry with a value but
// multiplicity 0 asked about (No goes back to its multiplicity), the degrees nz <= 19, nn <= 20 and nz < nn,
// and no pole (equal RE and IM in several entries) above the multiplicity 5.
Tseiten_pruefung produkt_pruefen(Tfrage frage);

// Qz, Qn and the entries → Z and N: Z = Qz·Π factors, N = Qn·Π factors, a factor s² − 2·RE·s + RE² + IM²
// for IM ≠ 0, else s − RE, vo (vx) times.
void produkt_in_summe();

// After produkt_pruefen: the lists ordered, Z and N with their multi-precision copies, the partial fractions.
// False when the chain stopped (it has told why); the product form is then as it was.
bool produkt_umrechnen();

// A cell of the product-form grids: "+" or "-" and the magnitude in "%.13e", or " 0.000000000000" for 0; an
// imaginary part " " and its magnitude.
std::string produkt_zelle_text(extended x);
std::string produkt_im_text(extended x);

// A multiplicity cell: a whole number 0..5; a negative number is refused, not taken by its magnitude.
Tzelle vielfachheit_lesen(const std::string& text);

// One row of the partial-fraction page: KENNWERT 1..5, by type
//   1: K, alpha, N;  2: K_real, K_imag, alpha, beta, N;  3: b1, b0, a2, a1, a0.
struct Tpbz_zeile {
  feld<extended, 1, 5> k{};
  bool operator==(const Tpbz_zeile&) const = default;
};
using Tpbz_tabelle = feld<Tpbz_zeile, 1, 20>;
using Tpbz_typen = feld<Tbyte, 1, 20>;  // 0 no type, 1..3
extern Tpbz_tabelle pbz_kennwerte;

// A value of the partial-fraction grid: " " or "-" and the magnitude in "%.11e", or "  0.0000000000" for 0;
// a power "   " and the whole number.
std::string pbz_zelle_text(extended x);
std::string pbz_potenz_text(extended n);

// The checks of the rows, n = 1..20: the questions (Yes goes back to the cell, No ignores the row: its type
// in t becomes 0) and the error boxes of a zero beta or a2.
Tseiten_pruefung pbz_pruefen(const Tpbz_tabelle& w, Tpbz_typen& t, Tfrage frage);

// The normal form in place: every type-3 row split by the roots of its denominator into free rows (a real
// pair of roots needs two), then equal (pole, power) terms added, the terms of one pole in consecutive rows,
// powers descending, rows after the last term empty. A pair with beta < 0 is taken as the same fraction with
// beta > 0 and K_imag negated. Refused (nothing changed) when a split finds no free row.
Tseiten_pruefung pbz_normalform(Tpbz_tabelle& w, Tpbz_typen& t);

// The normal form summed: Z and N of F(s) (23 coefficients). Refused when the denominator's degree exceeds
// 20, when no term is left (F = 0) or when a coefficient is too large for the arithmetic.
struct Tpbz_summe {
  Tseiten_pruefung pruefung;
  Tpolynom Z{}, N{};
  int nn = 0;
};
Tpbz_summe pbz_summe_bilden(const Tpbz_tabelle& w, const Tpbz_typen& t);

// After pbz_pruefen: on copies of w and t the normal form and the sum, then Z and N into the sum form and
// their multi-precision copies, the product form (the zeros of Z from the root finder, the poles and their
// highest powers from the rows, Qn the leading coefficient of N) and pbz_aus_wurzeln_berechnen, whose residues
// are then the rows' own wherever its poles are the rows' poles; where it lost or merged a pole of the rows, the
// rows' own decomposition stands. A row whose term the sum in extended has lost (its residue to under one digit,
// a pair's beta to a real double root) is refused first, with a box naming the row as typed; pbz_kennwerte
// receives the normal form when the conversion succeeds. A refusal has its box in meldung; a failure of the chain (told
// already) gives ok false with an empty meldung.
Tseiten_pruefung pbz_umrechnen(const Tpbz_typen& t);

}  // namespace zadov
