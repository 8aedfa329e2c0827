// GUI-free core of the identification data generation: Bode and step-response data of the loop with dead time,
// noise and quantisation.
//
// Public routines:
//   bode_quelle_berechnen(e)            the open loop's Bode diagram by the exact method as the source
//   bode_uebernehmen(e)                 step 0: the generated rows := the source
//   bode_totzeit_anwenden(e, ttot)      step 1: phase − ω·Ttot (degrees), the noise dropped
//   bode_betrag_verrauschen(e, a)       step 2: magnitude + uniform noise of amplitude a dB, the phase noise dropped
//   bode_winkel_verrauschen(e, a)       step 3: phase + uniform noise of amplitude a degrees
//   bode_zeilen_schreiben(e)            the data into the curve-store rows and counts the writer and plot take
//   esa_quelle_berechnen(e)             the open loop's step response as the source, its poles and residues kept
//   esa_uebernehmen(e)                  step 0: every row := the source
//   esa_totzeit_anwenden(e, ttot)       step 1: y(t − Ttot), 0 before Ttot, evaluated anew on the poles
//   esa_rauschen_anwenden(e, a)         step 2: + uniform noise of amplitude a
//   esa_quantisieren_anwenden(e, n, ymax)  step 3: clipping to [Y min, Y max] and N-bit levels
//   esa_rauschen_hoechstens(e)          the largest noise amplitude the page accepts
//   esa_zeilen_schreiben(e)             the data into curve-store rows 1 .. 5 and the count
//   quant_stufe_berechnen, quant_ymin_berechnen   step and lowest bound of the quantisation
//   erstellung_zahl_pruefen, erstellung_ganzzahl_pruefen   the number checks of the generation edits
//   ident_titel_aus(text)               the title line of generated data from the typed text
//
// Common rules:
// - The generation keeps its own copy of the source, computed when the page is set up; a plot of the main
//   window meanwhile rewrites the curve store, so the rows are written from this copy right before a save.
// - Noise draws r uniform in [0, 1) from the program's generator (plattform/Zufall.h), one per point in order:
//   value + (r − 0.5)·2·a, so every noisy value lies in [value − a, value + a).
// - Frequencies are angular frequencies whatever the display unit.
#pragma once

#include <cstdint>
#include <string>

#include "modell/Ubefund.h"
#include "modell/Uglobal.h"

namespace zadov {

// Bode data: point k = 1 .. anzahl.
struct Tbode_erstellung {
  std::int32_t anzahl = 0;
  Tkurven_zeile omega{};          // angular frequency
  Tkurven_zeile betrag_quelle{};  // the loop's magnitude, dB
  Tkurven_zeile phase_quelle{};   // the loop's phase, degrees, not wrapped
  Tkurven_zeile betrag{};         // generated magnitude (written)
  Tkurven_zeile phase_totzeit{};  // phase with the dead time, before the phase noise
  Tkurven_zeile phase{};          // generated phase (written)
  extended betrag_min = 0, betrag_max = 0;  // extremes of the generated magnitude
  extended winkel_min = 0, winkel_max = 0;  // extremes of the generated phase: the file's phase bounds
};

// Computes the source (curve 1 of the loop as it stands, exact method whatever polygonzug says, which is kept)
// and takes it over (step 0). Shows no box: the result is the status of the computation; on a failure e is
// unchanged.
Tbefund bode_quelle_berechnen(Tbode_erstellung& e);
void bode_uebernehmen(Tbode_erstellung& e);
void bode_totzeit_anwenden(Tbode_erstellung& e, extended ttot);
void bode_betrag_verrauschen(Tbode_erstellung& e, extended amplitude);
void bode_winkel_verrauschen(Tbode_erstellung& e, extended amplitude);
// Rows 1 (ω), 2, 3 (source), 4, 5, 6 (generated), 7, 8, 9 (copies of 1, 2, 3), 10 (relative log position of
// ω, 0 at the first and 1 at the last point); anzahl_frequenzpunkte, idf_winkel_min, idf_winkel_max.
void bode_zeilen_schreiben(const Tbode_erstellung& e);

// Step-response data at the times t_k = (k − 1)·(zeit_max − zeit_min)/(N − 1): the data start at 0, as the
// fit models them, with the loop's spacing and count.
struct Tesa_erstellung {
  std::int32_t anzahl = 0;
  Tnullstellen pole_re{}, pole_im{};
  Tresiduen res_re{}, res_im{};
  Tvielfachheiten vielfachheit{};
  std::uint8_t pole_anzahl = 0;
  extended dt = 0;  // spacing of the data times
  Tkurven_zeile t{};
  Tkurven_zeile quelle{};    // the loop's step response y(t)
  Tkurven_zeile totzeit{};   // after the dead time
  Tkurven_zeile rauschen{};  // after the noise
  Tkurven_zeile quant{};     // after the quantisation (written)
  extended quelle_min = 0, quelle_max = 0;  // extremes of the source
  extended wert_min = 0, wert_max = 0;      // range of the last row built, widened by the source's
};

// The loop's step response as the source: curve 1 of the loop as it stands (the step input of the last step
// response), its distinct poles and residues copied, y evaluated at the data times; step 0. Shows no box.
Tbefund esa_quelle_berechnen(Tesa_erstellung& e);
void esa_uebernehmen(Tesa_erstellung& e);
// The delay is exact for any Ttot, also between two samples: y is evaluated at t_k − Ttot.
void esa_totzeit_anwenden(Tesa_erstellung& e, extended ttot);
void esa_rauschen_anwenden(Tesa_erstellung& e, extended amplitude);
void esa_quantisieren_anwenden(Tesa_erstellung& e, std::uint8_t nbit, extended ymax);
// Half the largest magnitude of the source: 0 for a source that is 0 everywhere.
extended esa_rauschen_hoechstens(const Tesa_erstellung& e);
// Rows 1 (t), 2 (source), 3, 4, 5 (generated) and anzahl_zeitpunkte.
void esa_zeilen_schreiben(const Tesa_erstellung& e);

// Y max / 2^(N − 1).
extended quant_stufe_berechnen(std::uint8_t nbit, extended ymax);
// −Y max for N = 0, 0 for N = 1, else −Y max·(2^(N − 1) − 1)/2^(N − 1): the lowest level.
extended quant_ymin_berechnen(std::uint8_t nbit, extended ymax);

// Outcome of a number check: on success wert and anzeige (the edit's new text), else the box text.
struct Terstellung_pruefung {
  bool ok = false;
  extended wert = 0;
  std::string anzeige;
  std::string meldung;
};
// "," read as "."; refused for a wrong character, a non-number, or a value outside minimum … maximum (both in
// the edits' format " " + "%.5e"); anzeige is the value in that format.
Terstellung_pruefung erstellung_zahl_pruefen(const std::string& text, extended minimum, extended maximum);
// The same for a whole number; anzeige is the number.
Terstellung_pruefung erstellung_ganzzahl_pruefen(const std::string& text, int minimum, int maximum);

// The edits' format: " " + x in "%.5e".
std::string erstellung_zahl_text(extended x);

// The title line: "ä", "ö", "ü" to "Ä", "Ö", "Ü", "a" .. "z" to upper case, characters a file cannot hold left
// out, padded with "_" or cut to 46 characters.
std::string ident_titel_aus(const std::string& text);

}  // namespace zadov
