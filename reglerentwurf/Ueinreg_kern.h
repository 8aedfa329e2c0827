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
//   block_fuer_datensatz                      a written controller or filter as a data set keeps it, checked
//   wert_text_pruefen                         the numeric entry check of the rule and target edits
//   betragsoptimum_fuehrung_berechnen         the three rows of the magnitude optimum for reference behaviour
//   bo_nullstellen_pruefen                    its condition on the plant's zeros for the I and PI b rows
#pragma once

#include <cstdint>
#include <string>

#include "modell/Uglobal.h"
#include "modell/Ukreis_wache.h"

namespace zadov {

// ---- Saved controller ----------------------------------------------------------------------------------

extern Tbyte gesichert_regler_typ;
extern Tbyte gesichert_regler_anzpar;
extern std::string gesichert_regler_name;
extern feld<extended, 1, 15> gesichert_regler_parameter;
extern Tbyte gesichert_eingang, gesichert_ausgang;
extern Tbyte gesichert_kreis_geschlossen;
// The loop as regler_sichern found it, from which the fields above are taken and the give-back works (the
// optimiser also gives back its filter and input signal from it).
extern Tkreis_stand regler_sicherung;

// The loop's state into regler_sicherung, and from it block 6's type, the catalogue's count and name of that
// type, its parameters up to that count (0 above), and the selections of input, output and switch.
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

// Block `block` (the controller or the reference filter) as the data-set file keeps it: every parameter of its
// type rounded to the file's 15 digits, then the bound ±1E10 and the value and block rules as the
// block-parameter window applies them. False, with the block as it was, when one fails: fehler is the rule's
// code for parameter_fehler_melden, or 0 for a value beyond the bound (parameter number in nummer).
bool block_fuer_datensatz(Tbyte block, std::int16_t& fehler, long& nummer);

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
  // The plant's slowest zero is not faster than its slowest pole (I), its second slowest (PI b) or its third
  // slowest (PID b): the rule's condition on the zeros fails and the row's values do not apply.
  bool i_nullstelle_langsam = false, pi_nullstelle_langsam = false, pid_nullstelle_langsam = false;
};
// From the plant polynomials A (denominator) and B (numerator) as the analysis built them, the number of
// I-parts and the denominator degree. A system whose determinant is below 1e-20 in magnitude is singular and
// gives no values.
Tbo_zeilen betragsoptimum_fuehrung_berechnen(const Tmp_polynom& A, const Tmp_polynom& B, int i_anteile,
                                             int nenner_grad);
// The condition on the zeros from the roots strecke_analysieren left (after cancellation): To = the largest
// 1/|z| over the zeros (a zero at the origin infinitely slow), T1 >= T2 the two largest 1/|p| over the poles
// counted by multiplicity (an I-part infinitely slow, 0 where there is none). To >= T1 sets
// i_nullstelle_langsam, To >= T2 pi_nullstelle_langsam, To >= T3 pid_nullstelle_langsam; a plant without zeros
// sets none.
void bo_nullstellen_pruefen(Tbo_zeilen& zeilen);

}  // namespace zadov

// ==== Rules with closed forms: magnitude optimum for disturbances, compensation controller, symmetric optimum,
// ==== T-sum rule
//
// Public routines:
//   regelzeile_pruefen                    installs a row as block 6 and tests the closed loop by Routh
//   bo_z_newton                           Newton's method of the disturbance optimum's PID b row
//   betragsoptimum_stoerung_berechnen     the three rows of the magnitude optimum for disturbance behaviour
//   kompensationsregler_berechnen         the PIDT1 b row of the compensation controller for a time constant T
//   symmetrisches_optimum_berechnen       the PI a and PID a rows of the symmetric optimum with their conditions
//   tsumme_berechnen                      the rows of the T-sum rule, normal or fast
#include <initializer_list>

namespace zadov {

// The verdict of one installed row.
struct Tzeilen_urteil {
  bool gebaut = false;        // the loop was built (a refused build has shown its own box)
  bool grad_zu_hoch = false;  // its denominator exceeds degree 18 (no box yet)
  bool stabil = false;
};
// Block 6 becomes the controller of the catalogue type with the catalogue's count and name, all parameters 0,
// then the given ones in order; the loop is built with kreis_geschlossen, eingang_nr, ausgang_nr into
// uebertragungsfunktion_zaehler / _nenner and its denominator tested by Routh. With grad_pruefen false a
// denominator above degree 18 is tested all the same.
Tzeilen_urteil regelzeile_pruefen(Tbyte typ, std::initializer_list<extended> parameter, bool grad_pruefen = true);

// ---- Magnitude optimum for disturbance behaviour ---------------------------------------------------------

struct Tbo_z_zeilen {
  // Row 1 I: Ki. Row 2 PI b: Kp, Ki. Row 3 PID b: Kp, Ki, Kd. Kr is 1.
  bool i_gueltig = false, pi_gueltig = false, pid_gueltig = false;
  bool i_anteil = false;  // row 1 is refused for the plant's I-part (its own text)
  int newton_schritte = 0;
  extended ki1 = 0, kp2 = 0, ki2 = 0, kp3 = 0, ki3 = 0, kd3 = 0;
  // The plant's slowest zero is not faster than its slowest pole (I) or its second slowest (PI b): the rule's
  // condition on the zeros fails and the row's values do not apply.
  bool i_nullstelle_langsam = false, pi_nullstelle_langsam = false;
};
// Newton's method from Ki = Kp = Kd = 1 on the ω², ω⁴, ω⁶ coefficients of |D(jω)|², D = s·A + b0·(Ki + Kp·s +
// Kd·s²), in multi-precision arithmetic; at most 51 steps, converged when a step's corrections sum below 1e-10.
// A number routine that fails (a singular Jacobian) ends it at that step: its finding is reported once and the
// result is false. schritte: the steps made.
bool bo_z_newton(const Tmp_polynom& A, const Tmp_zahl& b0, extended& Ki, extended& Kp, extended& Kd, int& schritte);
// The plant of the analysis after cancellation as polynomials: B := akt_qz, A := akt_qn times the product of the
// remaining distinct poles with their multiplicities; nenner_grad their count. For a plant whose numerator the
// cancellation removed (the disturbance optimum's formulas hold for a constant numerator only).
void gekuerzte_strecke(Tmp_polynom& A, Tmp_polynom& B, int& nenner_grad);
// From the plant denominator A, the constant numerator b0 = B[0], the number of I-parts and the denominator
// degree. A row is valid when the plant allows it and its values are non-negative.
Tbo_z_zeilen betragsoptimum_stoerung_berechnen(const Tmp_polynom& A, const Tmp_polynom& B, int i_anteile,
                                               int nenner_grad);

// ---- Compensation controller -----------------------------------------------------------------------------

struct Tkomp_regler {
  extended c2 = 0, c1 = 0, c0 = 0;  // the plant's denominator a2·s² + a1·s + a0
  extended kp = 0, ki = 0, kd = 0, t1 = 0;
};
// The PIDT1 b (Kr 1) whose zeros cancel the plant's poles and leave the closed loop 1/(1 + s·T)². The plant is
// the one after cancellation: gain akt_qz, denominator akt_qn times the product of the remaining distinct poles
// (their multiplicities give the degree and choose the case). T = 0, values the arithmetic cannot hold, and a
// parameter that a data set cannot hold (beyond ±1E+10, as from a tiny T) are refused with an error box: false,
// r unchanged.
bool kompensationsregler_berechnen(extended T, Tkomp_regler& r);

// ---- Symmetric optimum ---------------------------------------------------------------------------------

struct Tsymm_opt_zeilen {
  extended k = 0, s = 0, s2 = 0;
  bool bedingung1 = false, bedingung2 = false;
  bool pi_gueltig = false, pid_gueltig = false;  // the row's values are finite numbers
  extended kp1 = 0, tn1 = 0;                     // row 1 PI a
  extended kp2 = 0, tn2 = 0, tv2 = 0;            // row 2 PID a
};
// From the plant polynomials (b0 = B[0]; a0, or a1 with one I-part), the number of I-parts and the real time
// constants T[1] >= … >= T[anzahl]. A row whose values are not finite (a sum of time constants of 0) is not valid.
Tsymm_opt_zeilen symmetrisches_optimum_berechnen(const Tmp_polynom& A, const Tmp_polynom& B, int i_anteile,
                                                 const feld<extended, 1, 20>& T, int anzahl);

// ---- T-sum rule ------------------------------------------------------------------------------------------

struct Ttsumme_zeilen {
  extended k = 0, t_ges = 0;
  int anzahl = 0;  // rows: 4 normal, 2 fast
  // As the result store holds them: P Kp; PDT1 a Kp, Tv; PI a Kp, Tn; PIDT1 c Kr, Tn, Tv.
  feld<extended, 1, 4> p1{}, p2{}, p3{};
};
// From the static gain K = b0/a0 and T ges. T ges <= 0, K = 0 or values the arithmetic cannot hold are refused
// with an error box: false, z unchanged.
bool tsumme_berechnen(bool schnell, const Tmp_polynom& A, const Tmp_polynom& B, extended t_ges, Ttsumme_zeilen& z);

}  // namespace zadov
