// Tuning rules without windows: the saved controller, the result store of the rule pages, the plant analysis,
// the dispatcher's checks, the take-over of a row, the numeric entry check and the rule formulas.
//
// Public routines:
//   regler_sichern, regler_wiederherstellen   save and restore block 6 and the selections of input, output, switch
//   regel_ergebnisse_loeschen                 clears the rows of the result store (values 0, not valid)
//   ist_einstellregel                         true for one of the seventeen rule keys
//   strecke_analysieren                       plant polynomials, roots, cancellation, counts, time constants
//   einstellregel_pruefen                     the dispatcher's checks in their order, with their boxes
//   regel_zeile_uebernehmen                   writes row k of the result store into block 6 and sets the caption
//   regel_ueberschrift                        the caption of a key for the status strip
//   wert_text_pruefen                         the numeric entry check of the rule and target edits
//   betragsoptimum_fuehrung_berechnen         the three rows of the magnitude optimum for reference behaviour
#pragma once

#include <cstdint>
#include <string>

#include "modell/Uglobal.h"

namespace zadov {

// ---- Saved controller ----------------------------------------------------------------------------------

extern Tbyte gesichert_regler_typ;
extern Tbyte gesichert_regler_anzpar;
extern std::string gesichert_regler_name;
extern feld<extended, 1, 15> gesichert_regler_parameter;
extern Tbyte gesichert_eingang, gesichert_ausgang;
extern Tbyte gesichert_kreis_geschlossen;

// Block 6's type, the catalogue's count and name of that type, its parameters up to that count (0 above), and
// the selections of input, output and switch.
void regler_sichern();
// Block 6 from the saved type, count, name (cut to 10 characters) and parameters (0 above the count), then the
// switch, input and output. Builds no polynomial.
void regler_wiederherstellen();

// ---- Result store of the rule pages ----------------------------------------------------------------------

extern feld<extended, 1, 4> regel_ergebnis_p1, regel_ergebnis_p2, regel_ergebnis_p3, regel_ergebnis_p4;
extern feld<bool, 1, 4> regel_ergebnis_gueltig;
extern feld<std::int32_t, 1, 4> ergebnis_kasten_y;
void regel_ergebnisse_loeschen();

// ---- Plant analysis ----------------------------------------------------------------------------------------

// Room of the time-constant table; a plant of higher degree is refused by the degree check before a rule reads it.
inline constexpr int max_zeitkonstanten = 20;
// The highest plant denominator degree a rule accepts.
inline constexpr int max_strecken_grad = 18;

extern Tbyte strecke_zaehler_grad;   // after cancellation
extern Tbyte strecke_nenner_grad;    // as built
extern Tbyte anzahl_i_anteile, anzahl_reelle_pole, anzahl_kompl_polpaare;
extern feld<extended, 1, 20> strecke_zeitkonstanten;  // T = −1/p of the real poles, descending
extern extended t_summe;

// Builds the plant polynomials from blocks 7 .. 10, finds zeros and poles (into akt_nullst_*, akt_pole_* with
// pol_vielfachheit), cancels coinciding pairs and classifies the poles: at the origin (|Re|, |Im| < 1e-10) an
// I-part; |Im| < 1e-10 otherwise a real pole with its time constant; Im >= 1e-10 one complex pair (an undamped
// pair on the imaginary axis too). keine_pole_rechts is false when a pole other than an I-part has Re > 0.
// A denominator above degree 18 is not searched: only its I-parts are counted. Returns false after the
// root-failure message when a root search or the cancellation fails.
bool strecke_analysieren(Tbyte& i_anteile, Tbyte& reelle_pole, Tbyte& kompl_polpaare, Tbyte& zaehler_grad,
                         feld<extended, 1, 20>& zeitkonstanten, bool& keine_pole_rechts);

// ---- Dispatcher ------------------------------------------------------------------------------------------

bool ist_einstellregel(const std::string& regel);

// Saves the selections, then tests the loop and the plant for the rule in the fixed order. The first failed
// requirement shows its error box and gives false (so does a failed plant analysis, after its own box). The
// damping information of the magnitude optimum is shown without stopping. True: the page may be started.
bool einstellregel_pruefen(const std::string& regel);

// ---- Take-over -------------------------------------------------------------------------------------------

// The caption of the status strip for a key ("REGLER-EINSTELLUNG : ..."); empty for an unknown key.
std::string regel_ueberschrift(const std::string& regel);
// Writes row k of the result store into block 6 by the key's take-over table: type, catalogue count, all
// parameters 0, the listed ones, the name; sets the caption and, for the CHR keys and "zn", the input back to
// the saved one. False (nothing changed) when the key has no row k or the row is not valid.
bool regel_zeile_uebernehmen(const std::string& regel, int k);

// ---- Numeric entry ---------------------------------------------------------------------------------------

enum class wert_format { exponent5, festkomma3 };  // "%.5e" and "%.3f"
// The entry check of a rule or target edit: "," read as ".", refused with its error box for a wrong character,
// a non-number or a value outside minimum … maximum (both written in the format). On success wert holds the
// value and anzeige the edit's new text: " " + ("+" when positive) + the value in the format, or "  0.0000".
bool wert_text_pruefen(const std::string& text, wert_format format, extended minimum, extended maximum,
                       extended& wert, std::string& anzeige);

// Entered values of the margin rules (kompensation_t is one of the loop description's).
extern extended a_rand_db, a_rand_faktor, phi_rand;

// ---- Magnitude optimum for reference behaviour ------------------------------------------------------------

struct Tbo_zeilen {
  // Row 1 I: Ki. Row 2 PI b: Kp, Ki. Row 3 PID b: Kp, Ki, Kd. Kr is 1.
  bool i_moeglich = false, pi_moeglich = false, pid_moeglich = false;   // the plant allows the row
  bool i_singulaer = false, pi_singulaer = false, pid_singulaer = false;  // its system has no unique solution
  extended ki1 = 0, kp2 = 0, ki2 = 0, kp3 = 0, ki3 = 0, kd3 = 0;
};
// From the plant polynomials A (denominator) and B (numerator) as the analysis built them, the number of
// I-parts and the denominator degree. A system whose determinant is below 1e-20 in magnitude is singular and
// gives no values.
Tbo_zeilen betragsoptimum_fuehrung_berechnen(const Tmp_polynom& A, const Tmp_polynom& B, int i_anteile,
                                             int nenner_grad);

}  // namespace zadov
