// The table of the plot views: one row per view code, each filled by the unit that draws the view.
//
// Public routines:
//   ansicht_anmelden      a unit's row of the table (at static initialisation; a second row for a code fails)
//   abschluss_anmelden    a subsystem's part of leaving any plot, for a subsystem that has no view row yet
//   ansicht_zeile         the row of a view code, or none
//   ansichten             every row, in the order of registration
//   ansicht_neu_zeichnen  the current view drawn anew from curve 1
//   ansicht_verlassen     the current view's own leave ("Zum Blockbild", a failed computation)
//   ansicht_regler_uebernehmen  the controller the overview wrote taken by the current view as its own
//   ansicht_eingang_uebernehmen the input the overview chose taken by the current view as its own
//   abschluesse_ausfuehren  every subsystem's part of leaving a plot (grafik_beenden calls it)
//   beigabe_anmelden      what a subsystem without a view of its own adds to a view's row (its chart's hooks)
// The status bar, the redraw sites of the input window, of the grid panel and of the transfer-function page,
// the cursors and grafik_beenden read the table; the side-button dispatch reads a row's group.
#pragma once

#include <vector>

#include "darstellung/Ucursor_kern.h"
#include "modell/Uglobal.h"

namespace zadov {

// The groups the side-button dispatch names: the time views, the frequency views, the pole-zero plan, the
// pseudo-3-D picture, the root locus.
enum class Tansichtsgruppe { zeit, frequenz, pn_plan, dreid, wok };

// The grid panel of an s-plane view: the spacing it sets, the one that fills the picture, the flag that keeps
// the spacing typed for the next drawing, and whether the panel offers "BILDFÜLLEND". No spacing: the view has
// no grid panel.
struct Tgitter_angaben {
  extended* gitter = nullptr;
  const extended* raster = nullptr;
  Tbyte* fest = nullptr;
  bool bildfuellend = false;
  // The view drawn again after the panel was cancelled; none: its neu_zeichnen.
  void (*verworfen)() = nullptr;
};

// What another subsystem draws into a view's chart on the main window (the optimiser's settling band or
// tolerance markers on the time chart), and whether it has a report for the chart's side button 4.
struct Tansicht_beigabe {
  // After each curve drawn into the box links … rechts × oben … unten.
  void (*nach_kurve)(int links, int oben, int rechts, int unten) = nullptr;
  bool (*bericht_da)() = nullptr;
};

struct Tansicht_zeile {
  Tansicht code = ansicht_blockbild;
  Tansichtsgruppe gruppe = Tansichtsgruppe::zeit;
  // The view drawn anew from its curves' computation (after a range, a frequency range or the variable
  // parameter changed): computes, and on a failure returns to the block diagram.
  void (*neu_zeichnen)() = nullptr;
  // The view's part of a click on the status bar; true when the click is complete.
  bool (*statusklick)() = nullptr;
  // Leaving the view: resets the view's own state before the block diagram is drawn; may be none.
  void (*verlassen)() = nullptr;
  // The ranges of its frame as the measuring cursors read them (the box is the cursors' own); none where
  // the cursors cannot be switched on.
  void (*cursor_bereiche)(Tcursor_achsen&) = nullptr;
  // The view drawn into its quarter of the overview window (the pole-zero plan's upper right); may be none.
  void (*uebersicht_zeichnen)() = nullptr;
  // The view drawn again from what it computed last, after a panel that changes only how it is drawn (the
  // ranges of the pseudo-3-D picture); may be none.
  void (*nachzeichnen)() = nullptr;
  // The view's own controls on the main window hidden, as a text page covers the plot; may be none.
  void (*bedienung_verbergen)() = nullptr;
  Tgitter_angaben gitter;
  Tansicht_beigabe beigabe;
  // The overview changed a controller parameter while the view waits underneath: the view takes the controller
  // as it now stands as the one it gives back when it is left, since the overview's values stay in force;
  // may be none.
  void (*regler_uebernehmen)() = nullptr;
  // The same for the input the overview chose ("Führung" or "Störung"): the loop keeps it; may be none.
  void (*eingang_uebernehmen)() = nullptr;
};

bool ansicht_anmelden(const Tansicht_zeile& zeile);
bool abschluss_anmelden(void (*abschluss)());
// The row of the code gets the hooks, whichever of the two units is initialised first; a second set for a
// code fails.
bool beigabe_anmelden(Tansicht code, const Tansicht_beigabe& beigabe);

const Tansicht_zeile* ansicht_zeile(Tansicht code);
const std::vector<Tansicht_zeile>& ansichten();

// Nothing for a view without a row.
void ansicht_neu_zeichnen();
void ansicht_verlassen();
void ansicht_regler_uebernehmen();
void ansicht_eingang_uebernehmen();
void abschluesse_ausfuehren();

}  // namespace zadov
