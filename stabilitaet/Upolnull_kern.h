// State and GUI-free geometry of the pole-zero plan, root locus and pseudo-3-D picture: the roots per curve of
// the plan, the s-plane window that fills itself around them, the frame's lines and the two singularity
// symbols as lists of strokes.
//
// Public data: wok_k_start, nur_sichtbare_linien; the plan's roots per curve pn_grad_z … pn_pol_anzahl, the
// flag singularitaeten_ausserhalb and the hand-over to the 3-D picture grad_zaehler … polstellen_im.
// Public routines:
//   sebene_fenster_berechnen   the square window around the given extremes and its filling grid spacing
//   sebene_fenster_skalieren   the window scaled to another grid spacing
//   pn_extreme_suchen          the extremes of the distinct zeros and poles of curves 1 … n of the plan
//   sebene_rahmen_berechnen    the axes, grid lines, lines of constant damping and angle, circles and labels
//   nullstellen_symbol_rechtecke, polstellen_symbol_linien   the strokes of the two symbols
//   singularitaet_pixel        a root's pixel in a plot box and whether it lies within the box (±1 pixel)
//   dreid_*, betrag_farbe      the surface model of the pseudo-3-D picture: grid indices, projection, magnitude,
//                              relative height, colour ramp, the grid's colours and rows, the column test
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "darstellung/Uallgemein_kurven_kern.h"
#include "modell/Uglobal.h"
#include "umrechnung/Uumrechnung_kern.h"

namespace zadov {

// The controller gain saved when the root locus is entered for the first time; leaving the root
// locus writes it back into controller parameter 1.
extern extended wok_k_start;

// Hidden-line mode of the pseudo-3-D picture (1: only visible lines); cleared whenever a plot is left.
extern Tbyte nur_sichtbare_linien;

// ---- The roots of the pole-zero plan, per curve 1 … 4 ----------------------------------------------------

// Degrees (roots counted with multiplicity) and leading coefficients as the root finder delivered them.
extern feld<Tbyte, 1, 4> pn_grad_z, pn_grad_n;
extern feld<extended, 1, 4> pn_qz, pn_qn;
// The distinct roots at 1 … anzahl with their multiplicities.
extern feld<Tnullstellen, 1, 4> pn_null_re, pn_null_im, pn_pol_re, pn_pol_im;
extern feld<Tvielfachheiten, 1, 4> pn_null_vielfach, pn_pol_vielfach;
extern feld<Tbyte, 1, 4> pn_null_anzahl, pn_pol_anzahl;
// Some zero or pole of a curve drawn since the plan started lies outside the plot box.
extern Tbyte singularitaeten_ausserhalb;

// What a plan of one curve hands to the pseudo-3-D picture: the degrees, the leading coefficients and the
// distinct roots into the product-form lists nullstellen_re … polstellen_im, which the conversions own
// (umrechnung/Uumrechnung_kern.h) and whose pages use them too.
extern Tbyte grad_zaehler, grad_nenner;
extern extended dreid_qz, dreid_qn;

// ---- The s-plane window ----------------------------------------------------------------------------------

struct Tsebene_fenster {
  extended re_min = 0, re_max = 0, im_min = 0, im_max = 0;
  // One twelfth of the real span: the grid spacing at which the window fills the plot.
  extended raster = 0;
};

// The extremes of the real and imaginary parts of a set of roots; `leer` while no root has been seen.
struct Tsebene_extreme {
  bool leer = true;
  extended re_min = 0, re_max = 0, im_min = 0, im_max = 0;
};

// The window around the extremes: a default window for none; a single real value widened to include the
// origin; the imaginary axis always inside, with a margin of 1/11 of the span to its right when all lie left
// of it; the real span widened about the origin until it holds the imaginary extent; square and symmetric
// about the real axis.
Tsebene_fenster sebene_fenster_berechnen(const Tsebene_extreme& e);
// The four limits multiplied by gitter / raster (the raster itself is kept).
Tsebene_fenster sebene_fenster_skalieren(const Tsebene_fenster& f, extended gitter);
// Over the distinct zeros and poles of curves 1 … kurven.
Tsebene_extreme pn_extreme_suchen(int kurven);

// ---- The frame -------------------------------------------------------------------------------------------

struct Tstrich {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const Tstrich&) const = default;
};

struct Tsebene_text {
  int x = 0, y = 0;
  std::string text;
};

// What the frame draws into the box l … r × o … u (the canvas's conventions: a line leaves out its end pixel,
// an ellipse box is right and bottom exclusive).
struct Tsebene_rahmen {
  int x0 = 0, J = 0;                     // the imaginary and the real axis
  std::vector<int> senkrecht, waagrecht; // the grid's columns and rows
  std::vector<Tstrich> daempfung;        // lines of constant damping 0.1 … 0.9, into the upper half plane
  std::vector<Tstrich> winkel;           // lines of constant angle 10° … 80° and 45°, into the lower half plane
  std::vector<Tstrich> kreise;           // the boxes of the circles of constant magnitude
  std::vector<Tsebene_text> beschriftung; // the labels of the damping and angle lines
};

// The frame of the window (re_min … re_max, im_min … im_max) in the box with grid step s pixels; the damping
// and angle lines only `mit_linien`, their labels only `mit_beschriftung` as well.
Tsebene_rahmen sebene_rahmen_berechnen(int l, int o, int r, int u, extended re_min, extended re_max,
                                       extended im_min, extended im_max, int s, bool mit_linien,
                                       bool mit_beschriftung);

// ---- The symbols -----------------------------------------------------------------------------------------

// Half sizes: zero 7 and pole 6 on the main window, 4 for both on the overview.
inline constexpr int nullsymbol_halb_haupt = 7, polsymbol_halb_haupt = 6, symbol_halb_uebersicht = 4;

// The nested squares of a zero of the multiplicity (1 … 5) centred at (x, y) with half size h, each box right
// and bottom exclusive; none for another multiplicity.
std::vector<Tstrich> nullstellen_symbol_rechtecke(int x, int y, int h, int vielfachheit);
// The lines of the diagonal cross of a pole (each without its end pixel); none for another multiplicity.
std::vector<Tstrich> polstellen_symbol_linien(int x, int y, int h, int vielfachheit);

// The pixel of a root (re, im) in the box showing the window; true when it lies within the box widened by one
// pixel on every side.
bool singularitaet_pixel(const Tplot_box& box, extended re, extended im, Tpixel& pixel);

// ---- The pseudo-3-D picture of |G| over the s-plane ------------------------------------------------------
// Grid indices i (sigma) and j (omega) run 0 … 240; the function is the plan's one curve, every root once per
// multiplicity: zeros akt_nullst_re / akt_nullst_im [1 … grad_zaehler], poles akt_pole_re / akt_pole_im
// [1 … grad_nenner], leading coefficients dreid_qz, dreid_qn.

inline constexpr int dreid_schritte = 240;
// The screen point of grid point (0, 0).
inline constexpr int dreid_x0 = 370, dreid_y0 = 550;
// Grid points between two surface lines.
inline constexpr int dreid_abstand_sigma = 3, dreid_abstand_omega = 3;

struct Tdreid_punkt {
  Tfarbe farbe = 0;
  std::uint16_t y = 0;  // the screen row of the surface point
};

struct Tdreid_gitter {
  std::vector<Tdreid_punkt> punkte = std::vector<Tdreid_punkt>((dreid_schritte + 1) * (dreid_schritte + 1));
  Tdreid_punkt& operator()(int i, int j) { return punkte[std::size_t(i * (dreid_schritte + 1) + j)]; }
  const Tdreid_punkt& operator()(int i, int j) const { return punkte[std::size_t(i * (dreid_schritte + 1) + j)]; }
};

extended dreid_sigma_aus_index(int i);
extended dreid_omega_aus_index(int j);
// The nearest index (halves to even, held within ±10000); values outside the range give indices outside 0 … 240.
int dreid_index_aus_sigma(extended sigma);
int dreid_index_aus_omega(extended omega);
// The base-plane point of grid point (i, j): (dreid_x0 + i + j, dreid_y0 − j).
Tpixel dreid_projektion(int i, int j);

// The constants of one drawing: K² = (dreid_qz / dreid_qn)², held at 1e20, and the magnitude range [lo, hi]
// of the scale chosen by betrag_linear with its squares.
struct Tdreid_betrag {
  bool linear = false;
  extended k2 = 1, lo = 0, hi = 1, lo2 = 0, hi2 = 1;
};
extern Tdreid_betrag dreid_betrag;
void dreid_betrag_vorbereiten();

// |G(sigma_i + j omega_j)| from the roots, held within [lo, hi] (a point on a pole gives hi).
extended dreid_betrag_punkt(int i, int j);
// The relative height 0 … 1 of a magnitude on the linear or logarithmic scale; 0 for a range that has no width.
extended dreid_betrag_normieren(extended betrag);
// The colour ramp blue, cyan, green, yellow, red, magenta towards white (black in the inverted display); every
// height black in black-and-white drawing (anzeige_farbig 0).
Tfarbe betrag_farbe(extended hoehe);
// Colour and screen row of every grid point: the base point raised by 300 pixels times the relative height.
void dreid_gitter_rechnen(Tdreid_gitter& gitter);
// False when a point of the same screen column nearer the viewer (smaller j) lies strictly higher on the screen.
bool dreid_punkt_sichtbar(int i, int j, const Tdreid_gitter& gitter);
// ---- The root locus over the controller gain -------------------------------------------------------------
//
//   wok_vorbereiten      the open-loop zeros and poles of the loop gain R·S·H and the ratio of their leading
//                        coefficients; false (its message shown) when the loop cannot be computed
//   wok_pole_berechnen   the gain K into the controller's first parameter and the closed-loop poles at K
//   wok_fenster_setzen   the picture-filling window around the open-loop singularities, with its margin
//   wok_spur_verfolgen   the tracer: steps K from 1e-6 upwards and reports every accepted branch segment

// The open-loop poles [1][1], zeros [1][2] (real parts) and [2][1], [2][2] (imaginary parts) as the root finder
// delivers them, a multiple root listed as often as it counts; entry 0 of each list holds the count.
using Twok_singularitaeten = feld<feld<Tnullstellen, 1, 2>, 1, 2>;
extern Twok_singularitaeten wok_singularitaeten;
// Leading numerator coefficient / leading denominator coefficient of the open loop.
extern extended wok_konstante;
// The current gain (1e-6 whenever no root locus is traced) and the step of the side buttons.
extern extended wok_k, wok_schritt;
// The picture-filling window and its own grid spacing (one twelfth of its real span).
extern extended wok_re_min, wok_re_max, wok_im_min, wok_im_max, wok_raster;
// Closed-loop poles: at the last accepted gain, at the trial gain, and the trial ones reordered by branch.
extern Tnullstellen wok_wurzeln_alt_re, wok_wurzeln_alt_im, wok_wurzeln_neu_re, wok_wurzeln_neu_im,
    wok_wurzeln_zugeordnet_re, wok_wurzeln_zugeordnet_im;
// The name of the controller's first parameter in the block-type catalogue ("Kp", "Kr", "K" …).
extern std::string wok_k_name;
// The last preparation computed the open loop (the drawing refuses without it).
extern Tbyte wok_bereit;

// Ungrouped lists into wok_singularitaeten, grouped ones into akt_nullst_re/_im, pn_null_anzahl[1],
// pn_null_vielfach[1] and akt_pole_re/_im, pn_pol_anzahl[1], pn_pol_vielfach[1]; grad_zaehler, grad_nenner and
// wok_konstante. The open loop is taken at the controller's gain (at 1 while that is 0, which has no zeros to
// find); the controller is left as it was, the loop's transfer function (as wok_pole_berechnen) taken at its
// gain. A degree beyond 22 or a failed root search shows its one message.
bool wok_vorbereiten();

// K into the controller's first parameter, then the closed loop from Z1 to X into uebertragungsfunktion_zaehler
// / _nenner, whose denominator is the characteristic polynomial Rd·Sd·Hd + Rn·Sn·Hn, and its roots into re/im
// (their number into grad_nenner); ok 0 after the one message of a refusal or a failed search.
void wok_pole_berechnen(Tnullstellen& re, Tnullstellen& im, Tbyte& ok, extended K);

// wok_re_min … wok_raster from the distinct open-loop singularities (the pole-zero plan's window, widened by
// half on every side); without wok_gitter_fest wok_gitter := wok_raster, else the window scaled to
// wok_gitter. Returns the window to draw (the screen's achse_re_min … achse_im_max).
Tsebene_fenster wok_fenster_setzen();

// What the tracer works on: the drawn window, the grid spacing, the branch count (the larger of the open-loop
// zero and pole counts) and the ungrouped open-loop zeros.
struct Twok_spur_eingabe {
  extended re_min = 0, re_max = 0, im_min = 0, im_max = 0;
  extended gitter = 0;
  int zweige = 0;
  Tnullstellen null_re{}, null_im{};
  int null_anzahl = 0;
};
// The drawn window with wok_gitter and wok_singularitaeten.
Twok_spur_eingabe wok_spur_eingabe(const Tsebene_fenster& fenster);

struct Twok_spur_ergebnis {
  int versuche = 0;               // passes, accepted and rejected together (at most 400)
  bool fehlgeschlagen = false;    // a root computation failed: the trace ended there
  bool an_nullstellen = false;    // it ended with the last pieces into the zeros inside the window
};

// The closed-loop poles at K into re/im (count into anzahl); false when they cannot be computed.
using Twok_pole_bei = std::function<bool(extended K, Tnullstellen& re, Tnullstellen& im, int& anzahl)>;
// One accepted piece of a branch, from (re1, im1) to (re2, im2), reached at gain K; to a zero K is the last gain.
using Twok_segment = std::function<void(extended K, extended re1, extended im1, extended re2, extended im2)>;

// Steps K from 1e-6 with an adaptive step: a step in which some branch with an end inside the window moves
// farther than 5·gitter/35 is taken back and the step divided by 2.828, an accepted one multiplies it by 1.414.
// Each trial pole continues the nearest pole of the last accepted step (the lower index wins a tie). Ends when
// every branch that cannot end at a zero inside is outside, and each of those zeros has a pole within
// 5·gitter/35 (its last piece then drawn), or after 400 passes, or at once when a root computation fails.
// Leaves the last accepted poles in wok_wurzeln_alt_re/_im and wok_k at 1e-6.
Twok_spur_ergebnis wok_spur_verfolgen(const Twok_spur_eingabe& e, const Twok_pole_bei& pole_bei,
                                      const Twok_segment& segment);

}  // namespace zadov
