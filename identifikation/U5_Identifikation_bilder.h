// Inside the identification window: its state, its own copy of the data, the plots and the text band.
//
// Public routines (for the files of the window unit only):
//   bode_daten_uebernehmen, esa_daten_uebernehmen   the window's copy of the data just read
//   bode_ident_zeichnen     the Bode plot of the data, with a second curve when given, with the slope rulers
//   esa_ident_zeichnen      a row of the step response, with or without axes, with a title below the plot
//   textband_leeren         the band (3, 455) .. (618, 596) under the plots in the window colour
//   ident_panel_auffrischen the frame and header of the window, the button panel of the mode
//   modell_panels_anlegen   the controls of the model entry and of the structure panel
//   bode_ident_optimieren, esa_ident_optimieren, ident_opt_info_anzeigen   the fits and their report
//   modell_eingabe_ruecksetzen, ident_fenster_aktiviert, ident_fenster_verlassen   the model's share of the
//                           starts, of the activation and of the end
#pragma once

#include <optional>
#include <string>

#include "identifikation/U5_Identifikation_fit_kern.h"
#include "identifikation/U5_Identifikation_kern.h"
#include "identifikation/U5_Identifikation_modell_kern.h"
#include "modell/Uglobal.h"

namespace zadov {

class TForm5;

// What the window keeps from a start to its end. The data are the window's own: a plot of the main window,
// which rewrites the curve store meanwhile, and a file refused later leave them as they were.
struct Tident_zustand {
  bool lineale_ein = false;
  extended k_betrag = 1, k_winkel = 0.1L;
  // Scales of the Bode plot: the data's magnitude range and the phase bounds of the file.
  extended betrag_min = 1e100L, betrag_max = -1e100L;
  extended winkel_min = 0, winkel_max = 0;
  bool winkel_faltung_ein = false;
  // Bode data, and each frequency's relative logarithmic position (log w_k - log w_1)/(log w_N - log w_1),
  // 0 at the first point and 1 at the last.
  Tbode_daten bode;
  Tkurven_zeile bode_lage{};
  // The model's curves at the data (magnitude and phase; step response).
  Tkurven_zeile modell_betrag{}, modell_winkel{}, modell_esa{};
  // Step-response data: the working copy (smoothed, filtered, shifted) and the measured values.
  Tesa_arbeitskopie esa;
  Tkurven_zeile esa_messung{};
  std::int32_t esa_messung_anzahl = 0;
  // Value range of the step-response plot.
  extended esa_wert_min = 0, esa_wert_max = 1;
  std::optional<Tsignal_kennwerte> kennwerte;
  // Smoothing passes and filter of the working copy: the header shows them, also after a file refused later
  // (whose read sets the shared counts back).
  std::int32_t glaettungen = 0;
  int filter = 0;
  // The latest fit and its report.
  Tident_fit_ergebnis fit;
  bool fit_gelaufen = false;
  // Header of the data: title, file name and the date the file carries.
  std::string titel, datei, datum;
};
extern Tident_zustand ident_zustand;

// True when the data were taken (a read that did not fail, with points).
bool bode_daten_uebernehmen();
bool esa_daten_uebernehmen();

// Without a second curve (nullptr) only the data are drawn.
void bode_ident_zeichnen(const Tkurven_zeile* betrag, const Tkurven_zeile* winkel, bool lineale);
// zeile holds the values at the times of the data (the working copy's times).
void esa_ident_zeichnen(Tfarbe farbe, const Tkurven_zeile& zeile, bool mit_achsen, const std::string& titel);

void textband_leeren();
void ident_panel_auffrischen();
// The entry panel and the structure panel with their controls (made once, by the window).
void modell_panels_anlegen(TForm5& f);
// The model reset, no factor counted, no D- or I-part, the fields showing it.
void modell_eingabe_ruecksetzen();
void ident_fenster_aktiviert();
void ident_fenster_verlassen();

// The two fits with their texts, and the report of the latest fit.
void bode_ident_optimieren();
void esa_ident_optimieren();
void ident_opt_info_anzeigen(bool bode);

}  // namespace zadov
