// Inside the identification window: its state, its own copy of the data, the plots and the text band.
//
// Public routines (for the files of the window unit only):
//   bode_daten_uebernehmen, esa_daten_uebernehmen   the window's copy of the data just read
//   bode_ident_zeichnen     the Bode plot of the data, with a second curve when given, with the slope rulers
//   esa_ident_zeichnen      a row of the step response, with or without axes, with a title below the plot
//   textband_leeren         the band (3, 455) .. (618, 596) under the plots in the window colour
//   ident_panel_auffrischen the frame and header of the window, the button panel of the mode
//   ident_modell_ruecksetzen, ident_fenster_aktiviert, ident_fenster_verlassen   the model's share of the starts,
//                           of the activation and of the end
#pragma once

#include <optional>
#include <string>

#include "identifikation/U5_Identifikation_kern.h"
#include "modell/Uglobal.h"

namespace zadov {

// Bode data: angular frequency, magnitude in dB, phase in degrees, and each frequency's relative logarithmic
// position (log w_k - log w_1)/(log w_N - log w_1), 0 at the first point and 1 at the last.
struct Tbode_kopie {
  Tkurven_zeile w{}, betrag{}, winkel{}, lage{};
  std::int32_t anzahl = 0;
};

// What the window keeps from a start to its end. The data are the window's own: a plot of the main window,
// which rewrites the curve store meanwhile, and a file refused later leave them as they were.
struct Tident_zustand {
  bool lineale_ein = false;
  bool gewicht_geaendert = true;
  extended k_betrag = 1, k_winkel = 0.1L;
  // Scales of the Bode plot: the data's magnitude range and the phase bounds of the file.
  extended betrag_min = 1e100L, betrag_max = -1e100L;
  extended winkel_min = 0, winkel_max = 0;
  bool winkel_faltung_ein = false;
  Tbode_kopie bode;
  // Step-response data: the working copy (smoothed, filtered, shifted) and the measured values.
  Tesa_arbeitskopie esa;
  Tkurven_zeile esa_messung{};
  std::int32_t esa_messung_anzahl = 0;
  // Value range of the step-response plot.
  extended esa_wert_min = 0, esa_wert_max = 1;
  std::optional<Tsignal_kennwerte> kennwerte;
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
void ident_modell_ruecksetzen();
void ident_fenster_aktiviert();
void ident_fenster_verlassen();

}  // namespace zadov
