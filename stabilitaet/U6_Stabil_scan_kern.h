// Stability scans of the closed loop without windows: along the variable parameter (101 points, the
// transitions between stable and unstable refined to stability limits) and over one or two controller
// parameters (the map of 56 × 56 points), with the classification of every point and the contents of the
// variable-parameter page.
//
// Public routines:
//   punkt_sonderfall            gain zero or undefined for a block's parameters as they stand, before any evaluation
//   kreis_punkt_pruefen         one stability evaluation of the closed loop as it stands (silent)
//   var_par_uebergaenge         the transition table of a sequence of classified scan points
//   var_par_scannen             the scan along the variable parameter with its refinement
//   var_par_seite_bilden        the texts of the variable-parameter page from a scan
//   reg_par_karte_rechnen       the map over one or two controller parameters, row by row
//   reg_par_wahl_regeln         the axis rows from the selections of the two radio groups
//   reg_par_zahl_pruefen        the check of one range edit of the map's panel
//
// Every routine that tries values in the loop leaves the blocks, the catalogue and the selections as it found
// them (the varied parameter with its own value, the controller with its own parameters), however it ends.
// A failure of the loop's arithmetic (a degree refusal) ends a scan or a map at once and is handed back as its
// finding, to be shown once by the caller.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "darstellung/Useite_kern.h"
#include "modell/Ubefund.h"
#include "modell/Uglobal.h"

namespace zadov {

// The class of one point, in the order of the bands from top to bottom.
enum class Tpunkt_klasse : Tbyte { instabil, nicht_definiert, verstaerkung_null, stabil };

// A parameter of at most this magnitude counts as 0 for the special cases.
inline constexpr extended sonderfall_schwelle = 1e-10L;

// Points of the scan along the variable parameter, limits its table shows.
inline constexpr int var_par_punkte = 101;
inline constexpr int var_par_grenzen_max = 4;

// The special class of block `block` with the parameters `geaendert` just written into it, or ok = false when
// the point must be evaluated. Gain zero when the block's numerator vanishes; undefined when its denominator
// vanishes, when a changed parameter is one the block's formula divides by and it is 0, or when a sign rule of
// the block refuses a changed value (a negative square, a divisor not above 0). A value below the entry's
// magnitude threshold is no special case. Builds the block polynomials (except where the formula would divide
// by 0).
struct Tsonderfall {
  bool ok = false;
  Tpunkt_klasse klasse = Tpunkt_klasse::stabil;
};
Tsonderfall punkt_sonderfall(Tbyte block, std::initializer_list<Tbyte> geaendert);

// The closed loop of the current selection as it stands: the transfer function is built and its denominator
// tested by the Routh scheme. stabil and mass (1e100 when unstable) as stabilitaet_routh_pruefen; the
// finding is not ok when the transfer function was refused (nothing is shown: the caller shows it).
struct Tpunkt_urteil {
  Tbefund befund;
  bool stabil = false;
  extended mass = 1e100L;
};
Tpunkt_urteil kreis_punkt_pruefen();

// The transition table from the classified points x[1..n] with step h: stable → unstable records x − h with
// direction 0, unstable → stable records x with direction 1 (the scan value on the stable side); special
// points change nothing. At most four entries; `mehr` tells that further transitions were found.
struct Tvar_par_grenzen {
  int anzahl = 0;
  feld<extended, 1, var_par_grenzen_max> wert{};
  feld<Tbyte, 1, var_par_grenzen_max> richtung{};
  bool mehr = false;
  bool stabil_gesehen = false;
  bool instabil_gesehen = false;
};
Tvar_par_grenzen var_par_uebergaenge(const feld<extended, 1, var_par_punkte>& x,
                                     const feld<Tpunkt_klasse, 1, var_par_punkte>& klasse, int n, extended h);

struct Tvar_par_scan {
  extended von = 0, bis = 0, h = 0;
  feld<extended, 1, var_par_punkte> x{};
  feld<extended, 1, var_par_punkte> mass{};
  feld<Tpunkt_klasse, 1, var_par_punkte> klasse{};
  feld<int, 1, var_par_punkte> px{};  // the tick's column, 170 … 870
  int punkte = 0;                      // points classified (101 unless a failure ended the scan)
  Tvar_par_grenzen grenzen;
  bool verfeinert = false;             // the limits were refined (stable and unstable points were seen)
  Tbefund befund;                      // the failure that ended the scan, else ok
};

// The steps of the refinement: passes, and evaluations one march may take before its pass ends.
inline constexpr int verfeinern_durchgaenge = 15;
inline constexpr int verfeinern_schritte_max = 100;

// The scan of the variable parameter (var_block, var_parameter) over the range of its four values: 101
// equidistant values (accumulated), each classified; then, when stable and unstable points were both seen,
// every transition refined to the stable side of its limit. Equal values give 101 points at that one value,
// placed across the band by their number.
Tvar_par_scan var_par_scannen();

// The texts of the page below the header: headings, axis texts, band labels, and the result lines of a
// refined scan (with the line that more limits were found than shown).
Tseite var_par_seite_bilden(const Tvar_par_scan& scan);

// The map: X parameter row x_zeile (1..5) of the controller over x_min … x_max and, when y_zeile != 0, Y
// parameter row y_zeile over y_min … y_max, 56 steps of (max − min)/55 each (accumulated). klasse[j][i] for
// column i and row j (only row 0 without Y). `zeile_fertig` is called after each row with the map so far.
struct Tkarte_auftrag {
  Tbyte x_zeile = 0, y_zeile = 0;
  extended x_min = 0.1L, x_max = 1.0L, y_min = 0.1L, y_max = 1.0L;
};
inline constexpr int karte_punkte = 56;
struct Tkarte {
  int zeilen = 0;            // 56 with Y, 1 without
  int fertige_zeilen = 0;    // rows computed
  feld<feld<Tpunkt_klasse, 0, karte_punkte - 1>, 0, karte_punkte - 1> klasse{};
  Tbefund befund;            // the failure that ended the map, else ok
};
Tkarte reg_par_karte_rechnen(const Tkarte_auftrag& auftrag,
                             const std::function<void(int zeile, const Tkarte& karte)>& zeile_fertig = {});

// The rows chosen for the axes (0 none, 1..5) from the item indices of the X and Y groups (−1 none): Y equal
// to X is cleared; a Y without X becomes the X choice.
struct Treg_par_wahl {
  Tbyte x = 0, y = 0;
  bool operator==(const Treg_par_wahl&) const = default;
};
Treg_par_wahl reg_par_wahl_regeln(int x_index, int y_index);

// Bounds of a range edit, and its default range.
inline constexpr extended reg_par_grenze = 1e10L;
inline constexpr extended reg_par_vorgabe_min = 0.1L, reg_par_vorgabe_max = 1.0L;

// One range edit's text: "," read as ".", the strict number syntax, the bounds unten … oben. Accepted: the
// value and the edit's new text (" " + "+" when positive + "%.5e", "  0.0000" for 0); refused: the box text.
struct Treg_par_zahl {
  bool ok = false;
  extended wert = 0;
  std::string anzeige;
  std::string meldung;
};
Treg_par_zahl reg_par_zahl_pruefen(const std::string& text, extended unten, extended oben);
// The one form of a range edit's text, from the panel's set-up on and after every accepted entry.
std::string reg_par_anzeige(extended x);

}  // namespace zadov
