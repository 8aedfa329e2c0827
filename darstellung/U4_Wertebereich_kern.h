// The rules of the value-range and variable-parameter panels of the input window, without the window.
//
// Public routines:
//   werteachse_art               which value axis the panel edits, by view and the two open flags
//   wertebereich_oeffnen_kern    the opening texts of an axis; eingabe_alt[1], [2] := opening maximum, minimum
//   wertebereich_feld_kern       a checked field by the axis' rules: its text, the user value and "entered" flag
//   wertebereich_bestaetigen_kern  confirm: fills a missing bound, swaps and widens, sets the user flag
//   wertebereich_abbrechen_kern  cancel: the user range of the opening back
//   wertebereich_rechnung_kern   "DIESE WERTE ÜBERNEHMEN": back to the computed range
//   var_block_bezeichnung        the label of the block that holds the variable parameter
//   var_par_oeffnen_kern         the opening texts of the variable-parameter panel; eingabe_alt[1..4] := values
//   var_par_pruefen_kern         the rules of the four values in turn; the first failing value, or 0
//   var_par_zuruecksetzen        cancel: the four values of the opening back
#pragma once

#include <array>
#include <string>

#include "modell/Uglobal.h"

namespace zadov {

enum class Twerteachse_art { keine, zeit, bode_grad, bode_db, nichols_grad, nichols_db, ortskurve_im, ortskurve_re };

// Time views (1, 11, 21, 31): the time value axis. Views 2, 3, 4: axis 1 (phase, or the imaginary part) when
// y1_offen is set, else axis 2 (magnitude in dB, or the real part) when y2_offen is set. Otherwise none.
Twerteachse_art werteachse_art(Tansicht ansicht, Tbyte y1_offen, Tbyte y2_offen);

// Axis 1 of views 2, 3, 4 is phase or imaginary part, axis 2 magnitude or real part.
bool ist_achse1(Twerteachse_art a);

// One value axis as its plot holds it: the user range with its flag, the values the panel opens with, the
// computed extremes, and the "entered" flags of the two fields (cleared by every plot).
struct Twerteachse {
  Twerteachse_art art = Twerteachse_art::keine;
  Tbyte* benutzer = nullptr;
  extended* benutzer_max = nullptr;
  extended* benutzer_min = nullptr;
  extended ohne_max = 0, ohne_min = 0;            // the opening values without a user range
  extended angezeigt_max = 0, angezeigt_min = 0;  // the time chart's shown range (its opening under a user range)
  extended rech_max = 0, rech_min = 0;            // the computed extremes
  Tbyte* max_eingegeben = nullptr;
  Tbyte* min_eingegeben = nullptr;
};

struct wertebereich_texte {
  std::string titel;                    // Lwert1ein
  std::string name_max, name_min;       // Lymax1, Lymin1
  std::string rech_name_max, rech_name_min;  // Lymax1rech, Lymin1rech
  std::string feld_max, feld_min;       // E_maxy1, E_miny1 and the labels Lwertymax1, Lwertymin1
  std::string rech_max, rech_min;       // Lrechmaxy1, Lrechminy1
};

wertebereich_texte wertebereich_oeffnen_kern(const Twerteachse& a);

// text: the field's text as the entry check rewrote it; label: its "LETZTES BILD MIT" text. Bode and
// Nichols rewrite the text as "%10.4f" of the value. When the text then differs from the label the value is
// the user maximum (minimum) and its "entered" flag is set. Returns the field's new text.
std::string wertebereich_feld_kern(const Twerteachse& a, bool maximum, extended wert, const std::string& text,
                                   const std::string& label);

void wertebereich_bestaetigen_kern(const Twerteachse& a);
void wertebereich_abbrechen_kern(const Twerteachse& a);
void wertebereich_rechnung_kern(const Twerteachse& a);

// "STÖR 1" … "STÖR 4", "FÜHR-FI", "REGLER", "STR 1" … "STR 4", "HIGL 1" … "HIGL 4".
std::string var_block_bezeichnung(Tbyte block);

struct var_par_texte {
  std::string ueberschrift;           // Lvarue2: parameter name + "  IM  BLOCK  " + block label
  std::array<std::string, 4> felder;  // E_var1 … E_var4 and Lvar1ist … Lvar4ist
};
var_par_texte var_par_oeffnen_kern();

// Each value of var_werte put in the varied parameter's place in turn, with its value rule and the block
// rules; the first failure is reported with the block's box. Returns the number 1..4 of the failing value,
// 0 when all four pass.
int var_par_pruefen_kern();

void var_par_zuruecksetzen();

}  // namespace zadov
