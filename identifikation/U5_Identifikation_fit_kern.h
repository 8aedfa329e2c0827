// The identification fit: ten pattern-search runs and the searches after them, which adjust the model to
// step-response data (objective mode 7) or to Bode data (objective mode 8), with a progress report and a stop
// request.
//
// Public data: gewicht_geaendert, ident_wert_start, ident_wert_vorher, ident_abw_betrag_vorher,
// ident_abw_winkel_vorher, ident_abw_betrag_nachher, ident_abw_winkel_nachher, ident_abw_esa_vorher,
// ident_abw_esa_nachher.
// Public routines:
//   esa_ident_anpassen    the step-response fit of a model
//   bode_ident_anpassen   the Bode fit of a model
//   ziel_esa_ident, ident_versatz_frei, ziel_bode_ident   the objectives of modes 7 and 8 (below)
//
// A fit starts from the model and runs the optimiser ten times in a row (each run from the point the previous
// one returned); then a Levenberg-Marquardt search on the sum of squares, a simplex search from the best point,
// and the Levenberg-Marquardt search once more. Each of these stops by its own progress, never by its distance
// from the start: the simplex when over 20·(n + 1) evaluations its best value fell by less than 1e-10 of
// itself, the Levenberg-Marquardt search after five steps in a row of less than 1e-10 of the sum, both when
// the value lies below 1e-20 of the data's own scale (their values about their mean), or at their limits of
// evaluations; in a model of eleven slots or more the simplex runs only after a Levenberg-Marquardt search
// that did not converge. A search that ended at its limit goes on once from there. A result whose factors
// took each other's jobs (a pole pair damped beyond 1 beside a real lag, two lags within 5 % of each other, a
// factor far outside the data's time scales) searches on from those factors swapped, split or put back, in a
// Bode fit with a dead time also with the dead time that keeps the model's sum of delays and with its fastest
// lag twice and half as long, up to three rounds, and the best result is kept; these further searches end at
// the data's floor and begin only while the evaluations left (three times those of the searches before
// them) hold one more as long as the first. A start that already fits to the data's floor stays. The fit
// writes the returned vector back into the model and evaluates it once more: the values and curves "after"
// are those of the model as stored. A result no better than the start is not stored: the start stays and the
// result says so. A dead time keeps its sign as the poles'
// values do (a trial below 0 counts by its magnitude), and one that lies below the data's time scale (the
// sample spacing; 1/ω at the highest data frequency) gets simplex steps of that scale, so that it can leave
// its bound 0. Step data: a start dead time beyond the last time starts inside the record, a start K whose
// sign the data contradict starts at the K that fits, and a result whose model shows no response inside the
// record (a dead time that reached its end, a pole too slow) searches on from inside it; one that still
// shows none is marked. In the Bode fit K keeps one sign through a search: the one the data's lowest octave
// shows where it shows it plainly, else each sign is searched and the better kept; a start dead time far
// below the phases' slope starts at that slope. A search that ends at its limit of evaluations before it
// converges is marked in the result. The failures of the thousands of evaluations are collected, never
// shown: the result carries the first one for the caller to show once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "identifikation/U5_Identifikation_modell_kern.h"
#include "modell/Ubefund.h"
#include "modell/Uglobal.h"

namespace zadov {

inline constexpr int ident_laeufe = 10;
// The stop request is asked at least this often (in evaluations).
inline constexpr int ident_stop_abstand = 100;

// Set by the starts, the weight buttons and the model entry: the next fit's start value becomes
// ident_wert_start.
extern bool gewicht_geaendert;
// Objective at the start of the first fit since gewicht_geaendert was last set; at the start of the latest fit.
extern extended ident_wert_start, ident_wert_vorher;
// Largest absolute deviations between model and data before and after the latest fit: Bode magnitude (dB)
// and phase (degrees), step response.
extern extended ident_abw_betrag_vorher, ident_abw_winkel_vorher, ident_abw_betrag_nachher, ident_abw_winkel_nachher;
extern extended ident_abw_esa_vorher, ident_abw_esa_nachher;

struct Tident_rueckmeldung {
  // After each completed run: its number 1 … 10 and the best objective value so far.
  std::function<void(int lauf, extended wert)> fortschritt;
  // True: stop the fit; it ends with the best vector so far. Asked at least every ident_stop_abstand
  // evaluations.
  std::function<bool()> stop_anfrage;
};

// Weights and folding of the Bode objective: Σ k_betrag·(A − A_data)² + k_winkel·(φ − φ_data)².
struct Tident_gewichte {
  extended k_betrag = 1;
  extended k_winkel = 0.1L;
  bool winkel_falten = false;  // fold the model phase into −180 … 180 (data phases that lie there)
};

struct Tident_fit_ergebnis {
  bool ok = false;         // false: data refused or the start model not computable; the model unchanged
  bool gestoppt = false;   // ended by the stop request before the tenth run
  int laeufe = 0;          // completed runs
  extended wert_vorher = 0;   // objective of the start model
  extended wert_nachher = 0;  // objective of the stored result, re-evaluated
  // Of the last run: its value at its start and its count of evaluations.
  extended wert_start_letzter_lauf = 0;
  std::uint16_t aufrufe_letzter_lauf = 0;
  std::uint32_t aufrufe = 0;  // evaluations of the whole fit
  // Of them, those of the Levenberg-Marquardt and simplex searches after the tenth run of the search kept, its
  // further rounds included (each simplex ident_simplex_hoechstens at most).
  std::uint32_t aufrufe_simplex = 0;
  // The simplex search ended at its limit of evaluations before it converged: the result is where the fit
  // stopped, not the optimum of its objective, and the report says so.
  bool an_grenze = false;
  // The searches found no model better than the start: the start model stays as it was, and the report says
  // so.
  bool start_behalten = false;
  // Step response: the fitted model shows no response inside the record (its dead time at or beyond the
  // data's last time, or a response that varies by no more than 1e-3 of the data's range), also after the
  // search went on from inside the record: the model does not follow the data, and the report says so.
  bool ohne_antwort = false;
  // Step response: the start level fitted with the model (ziel_esa_ident), which the model's row includes;
  // 0 for Bode data and for a model whose response may jump at the start.
  extended versatz = 0;
  Tbefund befund;             // the first failure collected on the way (ok when none)
};

// The evaluations the simplex search after the ten runs may take, for a vector of n slots: 1000·(n + 1), at
// most 6000.
std::uint32_t ident_simplex_hoechstens(int n);

// Fits m to the working data; model[1 .. anzahl] receives the step response of the result. Sets
// ident_wert_vorher, ident_abw_esa_vorher/_nachher and, when gewicht_geaendert, ident_wert_start (and
// clears the flag). The data are checked first (esa_daten_pruefen, without a box).
Tident_fit_ergebnis esa_ident_anpassen(Tident_modell& m, const Tesa_arbeitskopie& daten, Tkurven_zeile& modell,
                                       const Tident_rueckmeldung& rueckmeldung = {});

// Fits m to Bode data; betrag/winkel[1 .. anzahl] receive the result's magnitude and phase. Sets
// ident_wert_vorher, ident_abw_betrag/_winkel_vorher/_nachher and ident_wert_start as above.
Tident_fit_ergebnis bode_ident_anpassen(Tident_modell& m, const Tbode_daten& daten, const Tident_gewichte& gewichte,
                                        Tkurven_zeile& betrag, Tkurven_zeile& winkel,
                                        const Tident_rueckmeldung& rueckmeldung = {});

// ---- Objectives of the identification fit (modes 7 and 8) ------------------------------------------------
//
// Public routines:
//   ziel_esa_ident    mode 7: squared deviation of the model's step response, on the data's start level
//                     fitted with it, from step-response data
//   ident_versatz_frei  the model's response starts at 0, so that its start level can be fitted
//   ident_startpegel  the start level fitted for a model
//   ziel_bode_ident   mode 8: weighted squared deviation of the model's Bode curves from Bode data
//
// Both read the identification's own copy of the data, passed in (never rows of the curve store, which a
// plot of the main window rewrites meanwhile), form the model from the vector (pole values made positive
// in it) and write the model's curves into the caller's rows. A model that cannot be evaluated has no value:
// the finding says why, and wert is opt_kein_wert.

// Σ (c + y_model[i] − y_data[i])², i = 1 … anzahl; modell[1 … anzahl] receives c + the model's step
// response. The level c is the data's start level as the model sees it: the data were shifted by their first
// value, which carries that sample's noise. For a model whose step response starts at 0 (fewer zeros than
// poles, D- and I-part counted) c is fitted with the model, as the mean of y_data − y_model (the least sum
// for the model); for any other model a jump at the start cannot be told from a level, and c is 0. versatz
// receives c.
bool ident_versatz_frei(const Tident_modell& struktur);
// The level c that ziel_esa_ident fits for the model m on the data, or none (a model whose response may
// jump at the start, or whose response cannot be computed): what the model's formula and plot add.
std::optional<extended> ident_startpegel(const Tident_modell& m, const Tesa_arbeitskopie& daten);
Tbefund ziel_esa_ident(const Tident_modell& struktur, Tident_vektor& v, const Tesa_arbeitskopie& daten,
                       Tkurven_zeile& modell, extended& wert, extended* versatz = nullptr);
// Σ k_betrag·(A − A_data)² + k_winkel·(φ − φ_data)²; betrag/winkel[1 … anzahl] receive the model's curves.
Tbefund ziel_bode_ident(const Tident_modell& struktur, Tident_vektor& v, const Tbode_daten& daten,
                        const Tident_gewichte& gewichte, Tkurven_zeile& betrag, Tkurven_zeile& winkel, extended& wert);

}  // namespace zadov
