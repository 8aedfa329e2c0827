// The polynomial tool without windows: its data, the two conversions between sum form and product form,
// the entry check of its grid cells and the texts of its cells, labels and lines.
//
// Public routines:
//   poly_daten_ruecksetzen      both forms to the polynomial 1 (A[0 .. 22], Q, every root entry)
//   poly_summengrad             degree of the sum form: the highest i with |A[i]| >= 1E-100
//   poly_gesamtgrad             total degree N of the product form
//   poly_summe_in_produkt       sum form -> product form (roots by the multi-precision root finder, or those
//                               of the product form that the sum form was made from)
//   poly_produkt_in_summe       product form -> sum form; refuses a total degree above 20
//   poly_eingabe_pruefen        the check of one cell's text, with the text of its error box
//   poly_eingabe_uebernehmen    check, store, or show the error box and keep the stored value
//   poly_koeffizient_text, poly_reell_text, poly_imag_text, poly_vielfach_text   the cell texts
//   poly_summen_beschriftung, poly_real_beschriftung, poly_imag_beschriftung, poly_viel_beschriftung
//                               the labels of the fixed column
//   poly_grad_zeile, poly_summen_formel, poly_produkt_formel_reell, poly_produkt_formel_komplex
//                               the lines the tool writes on its canvas
#pragma once

#include <string>

#include "modell/Uglobal.h"
#include "modell/Umprechne.h"

namespace zadov {

inline constexpr int poly_max_grad = 20;        // grid rows A[00] .. A[20], root entries 1 .. 20
inline constexpr int poly_max_vielfach = 5;     // largest multiplicity of one entry

// The sum form A[0] + A[1]·s + … (A[i] the coefficient of s^i); the grid shows A[00] .. A[20].
extern Tpolynom poly_koeffizienten;
// The product form Q · Π (s − o_i)^VIELFACH_i; entry i is a real root when IM = 0, else the pair RE ± j·IM
// (IM ≥ 0). A multiplicity of 0 ignores the entry. The grids use the entries 1 .. 20.
extern extended poly_konstante_q;
extern Tnullstellen poly_wurzeln_re, poly_wurzeln_im;
extern Tvielfachheiten poly_vielfach;
// Working data of the sum -> product conversion: the multi-precision copy of A and the roots as found.
extern Tmp_polynom poly_mp_koeffizienten;
extern Tnullstellen poly_wurzeln_re_roh, poly_wurzeln_im_roh;

void poly_daten_ruecksetzen();
int poly_summengrad();
// N = Σ VIELFACH[i] over the entries 1 .. 20, a pair counted twice.
int poly_gesamtgrad();

// Replaces the product form by Q = leading coefficient and one entry per distinct real root or conjugate
// pair. While the sum form stands as poly_produkt_in_summe made it, these are Q and the roots of the entries
// it was made from (equal roots of several entries merged); otherwise the root finder's. A cell typed since the
// sum form was set is read as the decimal typed; the others as their 18 digits show them where all of them read
// back from those digits, else as computed (each exactly where it is a short binary fraction or its 18 digits
// do not read back as it). A coefficient below 1E-100 in magnitude (the smallest Q) counts as 0, and a sum form
// of such only is taken as the polynomial 1. A root beyond ±1E99 (what an entry's cell accepts) is refused
// with a box naming its magnitude, like a multiplicity above 5. When the root finder fails, its findings and
// the general root failure are reported, the product form stays the polynomial 1 (Q = 1, no entries) and
// the result is false.
bool poly_summe_in_produkt();
// Replaces the sum form by Q · Π of the entries' factors, a coefficient below 1E-100 in magnitude written as 0.
// A total degree above 20, or a coefficient whose text its cell would refuse (beyond ±1E99), is refused with
// an error box and changes nothing (result false).
bool poly_produkt_in_summe();

enum class Tpoly_feld { koeffizient, konstante_q, realteil, imaginaerteil, vielfachheit };

struct Tpoly_pruefung {
  bool ok = false;
  extended wert = 0;        // the accepted value (the multiplicity as a whole number)
  std::string fehlertext;   // the error box's text when not ok
};

// Coefficients, real and imaginary parts: a number within ±1E99; Q besides at least 1E-100 in magnitude;
// a multiplicity: a whole number 0 … 5. A decimal comma counts as a point.
Tpoly_pruefung poly_eingabe_pruefen(Tpoly_feld feld, const std::string& text);
// Checks text and stores it: A[index] (0 … 20), Q (index ignored), RE, |IM| or VIELFACH of entry index
// (1 … 20). A refused text shows its error box, stores nothing and gives false. A number whose value is that of
// the text the cell shows stores nothing either (true): the cell stands for its stored value. A coefficient
// typed as the text its cell showed when the sum form was set takes back the value it had then.
bool poly_eingabe_uebernehmen(Tpoly_feld feld, int index, const std::string& text);

// Cell texts: " +" or " -" and the magnitude in "%.13e" (coefficients) or "%.7e" (Q, real parts); an
// exact 0 reads "  0.000000000000" or "  0.000000". Imaginary parts: a blank and the magnitude, " 0.000000"
// for 0. Multiplicities: a blank and the number.
std::string poly_koeffizient_text(extended a);
std::string poly_reell_text(extended x);
std::string poly_imag_text(extended im);
std::string poly_vielfach_text(int k);

std::string poly_summen_beschriftung(int i);                 // row i = 0 … 20 of the sum-form grid
std::string poly_real_beschriftung(int i);                   // row 0 Q, rows 1 … 20 the real parts
std::string poly_imag_beschriftung(int i, bool paar);        // entry i = 1 … 20; "+/- " for a pair
std::string poly_viel_beschriftung(int i);                   // entry i = 1 … 20

std::string poly_grad_zeile(int n);   // "POLYNOMGRAD N = " with a blank before a one-digit degree
std::string poly_summen_formel();
std::string poly_produkt_formel_reell();
std::string poly_produkt_formel_komplex();

}  // namespace zadov
