// The algebraic stability tests without windows: Hurwitz minors and Routh quotients in both arithmetics, and
// the contents of the Hurwitz and Routh page and of the algebraic criteria page.
//
// Public routines:
//   mp_determinante              determinant of the leading j × j block of an elimination matrix (destroys it)
//   mp_hurwitz_determinanten     the Hurwitz principal minors H[1..n], classic or modified arrangement
//   mp_routh_koeffizienten       the quotients R[1..n] of the Routh scheme
//   stabil_werte_berechnen       coefficients, necessary condition, minors and quotients of one polynomial
//   stabil_kopf_bilden           the header line of the stability pages of Form6
//   hurwitz_routh_seite_bilden   the Hurwitz and Routh page (multi-precision) from a polynomial and its roots
//   hurwitz_routh_seite_rechnen  the same page for the closed loop's current selection
//   stabilitaetskriterien_bilden the algebraic criteria page (extended) from a polynomial, its verdict in
//                                multi-precision when the polynomial is given so
//   stabilitaetskriterien_rechnen the same page for the closed loop's current selection
//   stabilitaetsrand_berechnen   gain and phase margins of the open loop: the record with the page and the
//                                overview's texts, computed silently
//   stabilitaetsrand_melden      the boxes of a margin computation that failed
// The routines are templates over the multi-precision type Tmp_zahl and extended, instantiated for both.
//
// Zero: a value counts as 0 when its magnitude lies within the arithmetic's tolerance (stabil_toleranz) of
// the largest magnitude among the terms that were combined into it, at every step; so a cancellation that
// leaves only rounding noise is 0 in either arithmetic, whatever the polynomial's scale. A zero pivot of the
// Routh scheme gives the quotient stabil_platzhalter; a value that is not finite in extended is shown as that
// same value.
#pragma once

#include <string>

#include "darstellung/Useite_kern.h"
#include "modell/Ubefund.h"
#include "modell/Uglobal.h"
#include "modell/Umprechne.h"

namespace zadov {

// The quotient of a zero pivot of the Routh scheme, shown (in red) also for any value that is not finite.
inline constexpr extended stabil_platzhalter = -9.99999999999e999L;

// Relative zero tolerance of each arithmetic: well above what rounding leaves of a cancellation through the
// Routh scheme and the elimination up to degree 22 (72 digits of the multi-precision numbers, 19 of extended,
// which lose digits with the degree), well below a true damping of 1e-9.
template <class T>
inline constexpr extended stabil_toleranz = 0;
template <>
inline constexpr extended stabil_toleranz<Tmp_zahl> = 1e-18L;
template <>
inline constexpr extended stabil_toleranz<extended> = 1e-12L;

template <class T>
using Tstabil_polynom = feld<T, 0, 22>;
template <class T>
using Tstabil_liste = feld<T, 1, 22>;
// The elimination matrix, rows and columns from 1.
template <class T>
using Tstabil_matrix = feld<feld<T, 1, 22>, 1, 22>;

// det of the leading j × j block (1 <= j <= 22) by Gaussian elimination with row pivoting (the first of equal
// maxima wins); a zero pivot gives 0. The matrix is overwritten. The result in extended. toleranz: the zero
// rule's relative tolerance (0: only an exact 0 is 0), here and in the routines below.
template <class T>
extended mp_determinante(int j, Tstabil_matrix<T>& m, extended toleranz = stabil_toleranz<T>);

// H[j] for j = 1..n: det of the leading j × j block of the Hurwitz matrix M[r][c] = a[m] (0 <= m <= n, else 0)
// with m = n − 2c + r (variante 0, classic: corner a[n−1]) or m = 2r − c (variante 1, modified: corner a[1]).
// H[n+1..22] are 1.
template <class T>
void mp_hurwitz_determinanten(Tstabil_liste<T>& h, const Tstabil_polynom<T>& a, int n, Tbyte variante,
                              extended toleranz = stabil_toleranz<T>);

// R[i] for i = n..1 by the Routh scheme on the monic copy of a (a[n] != 0): R[i] = a[i] / a[i−1] of the
// current first two entries, then a[k] −= a[k−1]·R[i] for k = i−2, i−4, … > 0. R[i] is the ratio of two
// consecutive first-column elements of the Routh array: all R[i] > 0 exactly when the first column keeps its
// sign. A zero pivot gives stabil_platzhalter. R[n+1..22] are 0.
template <class T>
void mp_routh_koeffizienten(Tstabil_liste<T>& r, const Tstabil_polynom<T>& a, int n,
                            extended toleranz = stabil_toleranz<T>);

// Everything both pages show of one polynomial of degree n.
template <class T>
struct Tstabil_werte {
  int n = 0;
  Tstabil_polynom<T> c{};        // after the sign normalisation (negated when no coefficient is > 0)
  bool notwendig = false;         // every c[i] > 0 after the normalisation
  Tstabil_liste<T> h{}, h_mod{};  // classic and modified minors
  Tstabil_liste<T> r{};           // Routh quotients
  bool stabil = false;            // every R[i] > 0 (degree 0: true)
};

// The values of p (degree n, 0 <= n <= 22, p[n] != 0 for n > 0).
template <class T>
Tstabil_werte<T> stabil_werte_berechnen(const Tstabil_polynom<T>& p, int n, extended toleranz = stabil_toleranz<T>);

// The header of the stability pages at (30, 15), 12 pixels high: "BEZEICHNUNG DES AKTUELLEN DATENSATZES : "
// + the data-set title + five blanks + its date stamp.
Tseite stabil_kopf_bilden(const std::string& kennung, const std::string& datum);

// The Hurwitz and Routh page below the header: C(s) of degree n with the leading coefficient q and the roots
// re[1..n], im[1..n] of the root finder; frames, headings, the roots, the coefficients, the minors and the
// quotients in "%.5e", a value red when <= 0 (or when the necessary condition fails), a root red when its real
// part is >= 0. The marks follow the verdict of the multi-precision Routh test (stabilitaet_routh_pruefen):
// for a polynomial it finds stable the lists are computed without the zero rule, and a real part of 0 (the root
// finder's cut below 1e-20) is not red. Texts in the page's font (Letter Gothic 14).
Tseite hurwitz_routh_seite_bilden(const Tmp_polynom& c, int n, extended q, const Tnullstellen& re,
                                  const Tnullstellen& im);

// How the computation of the Hurwitz and Routh page ended: the page is built, the degree check refused the
// selection, or the root finder failed (rechnung_ok 0). Both failures have told the user.
enum class Thurwitz_ergebnis { seite, grad_abgelehnt, nullstellen_fehler };

// For the selection eingang_nr, ausgang_nr, kreis_geschlossen (the callers have refused an open loop): all
// part polynomials, the transfer function into uebertragungsfunktion_zaehler / _nenner and the roots of its
// denominator; then the page. The root finder's failure is followed by the box "PROBLEM".
Thurwitz_ergebnis hurwitz_routh_seite_rechnen(Tseite& seite);

// The algebraic criteria page of C(s) = a[0..n] (extended): the coefficients as given (a[0] on top, "%.10e"),
// the necessary conditions, the minors and quotients of the normalised copy, the verdict box and the
// footnotes. The title 14 pixels high, everything else in the page's font.
Tseite stabilitaetskriterien_bilden(const Tpolynom& a, int n);
// The same page for C(s) in multi-precision: the verdict from the multi-precision Routh test, which tells a
// polynomial exactly on the stability limit from one just inside it where the quotients in extended cannot, and
// the minors and quotients formed as the Hurwitz and Routh page forms them (multi-precision, without the zero
// rule for a polynomial that test finds stable), shown in extended: no list contradicts the verdict.
Tseite stabilitaetskriterien_bilden(const Tmp_polynom& c);

// The page for C(s) of the current selection, rebuilt from the loop (the callers have refused an open loop): the denominator of the
// transfer function from eingang_nr to ausgang_nr, its degree from its own coefficients. The loop's global
// polynomials are not changed. False when the degree check refused the selection (it has told the user).
bool stabilitaetskriterien_rechnen(Tseite& seite);

// ---- Gain and phase margins ----

// The texts of the boxes of an iteration that did not converge.
inline constexpr const char* rand_keine_konvergenz_0db =
    "Keine Konvergenz bei der iterativen Berechnung\rder Größe  omeg0dB!";
inline constexpr const char* rand_keine_konvergenz_180 =
    "Keine Konvergenz bei der iterativen Berechnung\rder Größe  omeg180!";

// The colour of the overview's margin panel for a phase margin of at least 0.
inline constexpr Tfarbe farbe_rand_gruen = farbe_rgb(192, 220, 192);

// A margin's verdict: none computed, the closed loop stable or unstable by it, or exactly at the limit.
enum class Trand_urteil { unbekannt, stabil, grenze, instabil };

// One crossover of the open loop, refined between two sweep points: its frequency in the unit of the frequency
// range (Hz while frequenz_in_hz is on), magnitude (dB) and phase (degrees) there.
struct Trand_schnitt {
  bool gefunden = false;
  extended omega = 0;
  extended betrag = 0;
  extended phase = 0;
};

struct Tstabilitaetsrand {
  // The sweep succeeded and neither iteration failed; otherwise the margins are unknown and the page is empty.
  bool gerechnet = false;
  Tbefunde befunde;               // the sweep's findings (degree check, roots), in order
  std::string konvergenz_fehler;  // the box of an iteration that failed, "" when none did
  bool hz = false;                // frequencies in Hz
  extended omega_min = 0, omega_max = 0;
  // The sweep's flags: the magnitude stays below / above 0 dB, the phase above / below −180° at every point.
  bool betrag_stets_unter = false, betrag_stets_ueber = false, phase_stets_ueber = false, phase_stets_unter = false;
  Trand_schnitt durchtritt;  // 0 dB
  Trand_schnitt phase_180;   // −180°
  extended phasenrand = 0;       // φ + 180 at the gain crossover (degrees)
  extended amplitudenrand = 0;   // −|G| at the phase crossover (dB)
  extended faktor = 0;           // 10^(amplitudenrand / 20): the gain factor up to the stability limit
  Trand_urteil phasenrand_urteil = Trand_urteil::unbekannt, amplitudenrand_urteil = Trand_urteil::unbekannt;
  Tseite seite;  // the margins page below the stability header
  // The overview's labels L_Prd and L_Ard, and the colour of its panel P_rand (0 while no phase margin).
  std::string prd_text = "unbekannt", ard_text = "unbekannt";
  Tfarbe rand_farbe = 0;
};

// The margins of the transfer function from eingang_nr to ausgang_nr with the loop switch as it stands (the
// callers have refused all but the open loop from W). omega_max := omega_min · 10^anzahl_dekaden; one exact
// sweep over the range (the polygon setting is put back afterwards) into curve 1 of the curve store and the
// root lists; the last crossing of each line in the range is refined and written back to omega_durchtritt /
// omega_phase_180: a sign change between two sweep points, or a pair of crossings between two points on the
// same side, where the curve turns (searched on the sweep and on points around each lightly damped root, the
// first and the last step included). Shows nothing: the findings and a failed iteration are in the record.
// The blocks, catalogue and selections, bode_berechnet and the plot's value range are as before afterwards.
Tstabilitaetsrand stabilitaetsrand_berechnen();

// Shows the boxes of the record: the sweep's findings, then the iteration's failure.
void stabilitaetsrand_melden(const Tstabilitaetsrand& rand);

}  // namespace zadov
