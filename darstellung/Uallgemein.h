// Plot helpers of the main window: the plot surface, leaving a plot, side buttons, fonts, hourglass, markers,
// the status strips, the drawing helpers and the computing step of every plot.
//
// How a new view is built, in this order:
//   1. A view code in modell/Uglobal.h, and its row in the view table (darstellung/Uansichten.h), registered
//      from the view's own unit with ansicht_anmelden: group, redraw, status-bar click, leave, cursor ranges,
//      and where the view has them its overview quarter, its redraw after a drawing panel, its own controls
//      under a text page and its grid panel. The side buttons read the group; a state of the view that must
//      end with it is reset by its leave. Another subsystem adds to a view's chart with beigabe_anmelden.
//   2. Its frame (Tplot_rahmen, Uallgemein_kurven_kern.h): the box, linear or logarithmic axes, the target.
//      Every pixel comes from the frame's mapping; the user's ranges are Tachsen_bereich values.
//   3. Its drawing routine follows one sequence: plot_berechnen (Form2 hidden, the curves computed; a failure
//      returns to a usable block diagram and draws nothing), then plot_fenster_vorbereiten and the button row
//      (knoepfe_uebernehmen, knoepfe_beschriften, knoepfe_einstellen), then plotflaeche_loeschen, the axes
//      with strecke, pfeil_hoch, pfeil_rechts and achsen_strich, the grid, the curves with segment_zeichnen,
//      and last plot_titelzeile with the strips.
//   4. Its tests join by the table: the view-table tests iterate every row.
//
// Public routines:
//   grafik_beenden            leaves whatever plot, page or cursor mode is active
//   knoepfe_einstellen        applies knopf_fkt, knopf_achsen, knopf_extra to the eleven side buttons
//   knoepfe_uebernehmen       one row of a view's button table into knopf_fkt, knopf_achsen, knopf_extra
//   knoepfe_beschriften, knopf_freigeben   a view's captions of the side buttons; one button enabled
//   plot_seitenleiste_zeigen  the side panel of a plot in its place, the panels below and the cursor panels hidden
//   statusleiste_setzen       the text of the status bar under a plot
//   plot_titelzeile           a plot's title line with its frame, the heading above the plot, the status strips
//   schrift_setzen            name, pitch, colour and height of a font
//   sanduhr_ein, mauszeiger_zurueck   the hourglass pair (does not stack)
//   optionen_menue_zeigen, optionen_menue_verbergen   the four option items of the main menu
//   punkt_markieren           three nested squares around a pixel
//   cursor_kreuz_zeichnen     the cross of a measuring cursor
//   kurvensymbol_zeichnen     the symbol that tells a curve of a family apart
//   statuszeile_var_par, statuszeile_regelkreis, statuszeile_blocktypen   the three status strips below a plot
//   strecke, pfeil_hoch, pfeil_rechts, achsen_strich, plotflaeche_loeschen   the drawing helpers of every plot
//   plot_berechnen            the computing step of a plot with the one rule for a failure
//   plot_flaeche_da, plot_leinwand, plot_fensterfarbe, plot_fenstertitel, plot_fensteruhr_takt, plot_fenster_breite,
//   plot_fenster_hoehe_mit_menue, plot_kennung, plot_datum, plot_unterpanel_verbergen, plot_statusleiste_verbergen,
//   plot_flaeche_nach_vorne,
//   plot_ueberschrift_setzen, statusleiste_sofort_zeichnen, plot_beschaeftigt_panel, cursor_panels_verbergen, textseite_panels_verbergen,
//   plot_kopf_verdecken, blockfenster_verbergen, plot_fenster_vorbereiten   the plot surface: what a view needs of the main window
// The date stamp datum_zeit_text comes from plattform/Uhr.h; the curve drawing from Uallgemein_kurven.h.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "darstellung/Uallgemein_kurven.h"
#include "modell/Uglobal.h"
#include "plattform/Uhr.h"
#include "plattform/qt/Dienste.h"
#include "plattform/qt/Leinwand.h"
#include "plattform/qt/Steuerelemente.h"

namespace zadov {

// State of one side button: 0 hidden and disabled, 2 shown but disabled, 4 shown and enabled;
// any other value leaves the button as it is.
using Tknopf_zustand = Tbyte;
inline constexpr Tknopf_zustand knopf_aus = 0, knopf_grau = 2, knopf_ein = 4;
extern feld<Tknopf_zustand, 1, 5> knopf_fkt;     // Bfkt1 .. Bfkt5
extern feld<Tknopf_zustand, 1, 3> knopf_achsen;  // BYachse2, BYachse1, BXachse
extern feld<Tknopf_zustand, 1, 3> knopf_extra;   // BVarpar, BCursor, BBlockbild

// One row of a view's button table: Fkt1 … Fkt5 | BYachse2, BYachse1, BXachse | BVarpar, BCursor, BBlockbild.
struct seitenknopf_zeile {
  Tknopf_zustand fkt[5];
  Tknopf_zustand achsen[3];
  Tknopf_zustand extra[3];
};
inline constexpr seitenknopf_zeile knoepfe_keine = {{knopf_aus, knopf_aus, knopf_aus, knopf_aus, knopf_aus},
                                              {knopf_aus, knopf_aus, knopf_aus},
                                              {knopf_aus, knopf_aus, knopf_aus}};

// Half size of a curve symbol in pixels.
inline constexpr int symbol_halbgroesse = 3;

void grafik_beenden();
void knoepfe_einstellen();
void knoepfe_uebernehmen(const seitenknopf_zeile& z);

// The eleven side buttons, in the order of a seitenknopf_zeile.
enum class plotknopf { fkt1, fkt2, fkt3, fkt4, fkt5, yachse2, yachse1, xachse, varpar, cursor, blockbild };
// A button without an entry keeps its caption.
void knoepfe_beschriften(std::initializer_list<std::pair<plotknopf, std::string>> titel);
void knopf_freigeben(plotknopf k);
// Also switches the cursors off (cursor_ein 0).
void plot_seitenleiste_zeigen();
void statusleiste_setzen(const std::string& text);
void schrift_setzen(schrift_daten& schrift, const std::string& name, schrift_abstand abstand, Tfarbe farbe,
                    int hoehe);
// sanduhr_ein is the window layer's (plattform/qt/Dienste.h): it does not stack.
void mauszeiger_zurueck();
void optionen_menue_zeigen();
void optionen_menue_verbergen();

// Drawn on the given canvas (the main window's, or the overview's for its curves) with its pen and brush.
void punkt_markieren(leinwand& c, int x, int y);
// Kinds 1 and 3: filled cross; 2 and 4: outlined cross; on the main window's canvas.
void cursor_kreuz_zeichnen(int x, int y, Tbyte art);
// Only when anzahl > 1: 1 triangle, 2 square, 3 diagonal cross, 4 circle; other numbers draw nothing.
void kurvensymbol_zeichnen(leinwand& c, int x, int y, int anzahl, int nummer);

void statuszeile_var_par(bool mit_symbolen);
void statuszeile_regelkreis();
void statuszeile_blocktypen();
// The frame of the title line (rows 584 … 618), the title at (5, 586) in titelfarbe, the heading field
// above the plot, then the three status strips (the variable parameter's with the curve symbols unless a view
// marks its curves otherwise); the canvas keeps its font colour. A title with a capital umlaut goes one row
// lower (titel_y 587), so that its dots stay clear of the frame's top line.
void plot_titelzeile(leinwand& c, const std::string& titel, Tfarbe titelfarbe, const std::string& ueberschrift,
                     bool mit_kurvensymbolen = true, int titel_y = 586);

// ---- The plot surface: what a view needs of the main window -----------------------------------------------
// Views reach the main window only through these and the side-panel and status-bar helpers above.

// The main window exists (the views draw nothing before it is created).
bool plot_flaeche_da();
// Its canvas, its colour in the current scheme and its caption (with the title clock).
leinwand& plot_leinwand();
// The widget that shows that canvas.
QWidget* plot_anzeige();
Tfarbe plot_fensterfarbe();
std::string plot_fenstertitel();
// One tick of its title clock, for a window that shows the same caption while it is in front.
void plot_fensteruhr_takt();
// Its client width, and its client height with the menu bar: a window laid over it takes the same frame.
int plot_fenster_breite();
int plot_fenster_hoehe_mit_menue();
// The title and date fields of the header, as the pages' own headers repeat them.
std::string plot_kennung();
std::string plot_datum();
// Hides the panel under the block diagram and the status bar, for a page that uses the whole canvas.
void plot_unterpanel_verbergen();
void plot_statusleiste_verbergen();
// Brings it to the front: with its activation handler (aktivieren), or without it, which would draw the
// block diagram and arm its zones under a chart.
void plot_flaeche_nach_vorne(bool aktivieren);
// The heading field above the plot.
void plot_ueberschrift_setzen(const std::string& text);
// The status bar painted at once, before the next paint event (a long family follows).
void statusleiste_sofort_zeichnen();
// The panel that shows the busy state while curves are computed.
panel* plot_beschaeftigt_panel();
// The two cursor panels hidden.
void cursor_panels_verbergen();
// A text page covers the plot area: the side panel, the strip below and every view's own controls (the 3-D
// picture's choice of lines) hidden.
void textseite_panels_verbergen();
// The header (title, heading, stamp) hidden while a page's panel lies over it, so that Tab never reaches its
// edits unseen, and shown again (verdeckt false) when the page ends.
void plot_kopf_verdecken(bool verdeckt);
// Form2 hidden and disabled, the block diagram's zones off.
void blockfenster_verbergen();
// The window step of every plot after its curves were computed: the main window brought to the front (see
// plot_flaeche_nach_vorne), its canvas cleared, the side panel shown (plot_seitenleiste_zeigen).
void plot_fenster_vorbereiten(bool aktivieren);

// ---- Drawing helpers of every plot -----------------------------------------------------------------------
// Pixels in the order x, y; a stroke leaves out its end pixel, as every line of the canvas does.

void strecke(leinwand& c, int x1, int y1, int x2, int y2);
// Upward arrow: the shaft from the foot (x, y_fuss) up to the tip (x, y_spitze), the head two strokes from the
// tip 6 pixels down on either side.
void pfeil_hoch(leinwand& c, int x, int y_spitze, int y_fuss);
// Rightward arrow: the shaft from the foot (x_fuss, y) to the tip (x_spitze, y), the head two strokes from the
// tip 6 pixels back, 6 up and 6 down.
void pfeil_rechts(leinwand& c, int x_fuss, int x_spitze, int y);
// An axis tick from (x1, y1) to (x2, y2) and its value text at (text_x, text_y).
void achsen_strich(leinwand& c, int x1, int y1, int x2, int y2, int text_x, int text_y, const std::string& text);
// The plot area right of the side panel (150 … 1019 × 49 … 583) filled in the window colour and framed in the
// pen; the brush is left empty.
void plotflaeche_loeschen(leinwand& c);

// The computing step every plot takes: Form2 hidden and disabled, the block diagram's zones off, the
// value-range panel's entry marks cleared, then `rechnen` (a curve loop, which reports a failure itself and
// leaves rechnung_ok 0). On a failure the main window (target 1) returns to a usable block diagram: the
// current view leaves by its row, grafik_beenden, the block diagram drawn (view code 0, zones and option
// items live, the prompt in the status bar); another target keeps the view code it had. True when the curves
// were computed; then the caller prepares its window and draws.
bool plot_berechnen(Tbyte ziel, const std::function<void()>& rechnen);


// ---- The status bar's colour -------------------------------------------------------------------------------
// The colour of the status bar under a plot (a verdict shown there); the block diagram sets the scheme's again.
void plot_statusleiste_faerben(Tfarbe farbe);

}  // namespace zadov
