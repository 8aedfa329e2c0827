// The tuning-rule pages as data, without windows: each page's head, fixed text and result rows with their red
// lines, and what the rules' formulas give each row.
//
// Public routines:
//   seitentext           a page's fixed text from its written form ("x y |text|" a line)
//   bo_w_seite … tsumme_seite   the page of a rule key (Tregel_seite): head, text, choice, rows
//   bo_w_werte … komp_werte     the rows' outcomes from a rule's formulas: refused, or parameters and store
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "darstellung/Useite_kern.h"
#include "modell/Uglobal.h"
#include "reglerentwurf/Ueinreg_chr_kern.h"
#include "reglerentwurf/Ueinreg_kern.h"

namespace zadov {

extern const std::string text_stabil, text_stabil_weit;

// The head of a page: the title with its double underline at y 87 and 89 (stretched to the title's width where
// the title is written in 14 px), the author line at 105, the result line at 125 with the crossed box of the
// behaviour the rule serves. A head `hoch` pixels higher (the T-sum page: 10, its title in 12 px).
struct Tseiten_kopf {
  int titel_x = 30;
  std::string titel{};
  int strich_von = 127, strich_bis = 0;
  bool fuer_fuehrung = true;
  std::string autor = "Regler- Parameter aus den Koeffizienten von Zähler und Nenner der Regelstrecke";
  int hoch = 0;
  int titel_hoehe = -14;
};

// One result row: the controller type and its entry in the choice; its box (the row's reference height y, from
// which the red lines and the value lines are counted, the frame's top `oben` above it and its height, the
// title and formula places, a fixed line of Kr); the parameters that get a value line, the first one's height
// and the verdict's; the red lines of the reasons the rule's formulas refuse the row (reason 1, 2, ...).
struct Treihe {
  Tbyte typ = 0;
  std::string wahl{};
  int y = 0;
  int oben = 0, hoehe = 65;
  bool titel_weit = false;  // "PI a - REGLER : " rather than "PI a-REGLER : "
  int titel_dy = 10, formel_x = 130, formel_dy = 10;
  std::string kr{};
  int kr_dy = 40;
  std::vector<long> gezeigt{};
  int werte_dy = 0;  // 0: 25 for one value line, 10 for more; the lines 15 apart
  int urteil_dy = 25;
  const std::string* stabil = &text_stabil;
  bool grad_pruefen = true;  // a closed loop above degree 18 refused
  std::vector<std::string> rot{};
};

// A rule's page: its head, its fixed text in Arial 12 px, the place of the choice (x 870, width 120), the rows.
struct Tregel_seite {
  Tseiten_kopf kopf{};
  Tseite text{};
  int wahl_oben = 340, wahl_hoehe = 350;
  std::vector<Treihe> reihen{};
};

// What a rule's formulas gave a row: refused for the row's red line of a reason (grund > 0) or for red lines of
// their own; or the block's parameters in order and the row's values for the result store p1 … p4.
struct Tzeilen_wert {
  int grund = 0;
  std::vector<std::string> rot{};
  std::vector<extended> par{};
  std::array<extended, 4> ablage{};
};

// One text a line "x y |text|" (the text between the first and the last bar, blanks kept); a line "|text|"
// without a position goes on with the text before it; other lines are passed over. Colour: the foreground.
Tseite seitentext(std::string_view quelle);

// The pages by the rule key: magnitude optimum for reference (bo_w) and disturbance behaviour (bo_z),
// Chien/Hrones/Reswick (chr_…), Ziegler/Nichols (zn), dynamic compensation of real poles (dynkomp_reell_…) and
// of a complex pair (dynkomp_kompl_…), compensation controller (komp_reg), symmetric optimum (symm_opt), the
// T-sum rule (tsumme_normal, tsumme_schnell).
Tregel_seite bo_w_seite(const std::string& regel);
Tregel_seite bo_z_seite(const std::string& regel);
Tregel_seite chr_seite(const std::string& regel);
Tregel_seite zn_seite(const std::string& regel);
Tregel_seite dynkomp_reell_seite(const std::string& regel);
Tregel_seite dynkomp_kompl_seite(const std::string& regel);
Tregel_seite komp_seite(const std::string& regel);
Tregel_seite symm_seite(const std::string& regel);
Tregel_seite tsumme_seite(const std::string& regel);

// The figures a rule computed before its rows, as the page writes them: CHR's substitute plant and formulas (in
// the boxes' type at 14 px), Ziegler/Nichols' critical values and formulas (in the boxes' type), the T-sum
// rule's plant figures and formulas (in Arial 12 px, its two headings 14 px). Times with their unit when the
// units are shown.
Tseite chr_kennwerte_text(const std::string& regel, const Twendetangente& w, const Tchr_zeilen& z);
Tseite zn_kennwerte_text(const Tzn_ergebnis& e, const Tzn_zeilen& z);
Tseite tsumme_kennwerte_text(const Tregel_seite& seite, const Ttsumme_zeilen& z);

// The rows' outcomes of a rule's formulas, in the order of its page's rows.
std::vector<Tzeilen_wert> bo_w_werte(const Tbo_zeilen& z);
std::vector<Tzeilen_wert> bo_z_werte(const Tbo_z_zeilen& z);
std::vector<Tzeilen_wert> chr_werte(const Tchr_zeilen& z);
std::vector<Tzeilen_wert> zn_werte(const Tzn_zeilen& z);
std::vector<Tzeilen_wert> komp_werte(const Tkomp_regler& r);
std::vector<Tzeilen_wert> symm_werte(const Tsymm_opt_zeilen& z);
std::vector<Tzeilen_wert> tsumme_werte(const Ttsumme_zeilen& z, const Tregel_seite& seite);
// Row 1 (PDT1 a), 2 (PI a) or 3 (PID a) of the real-pole compensation for the gain kp: the zeros at the plant's
// largest time constant(s) strecke_zeitkonstanten[1] (and [2]).
Tzeilen_wert dynkomp_reell_wert(int zeile, extended kp);
// The PID b row (Kr 1) of the complex-pair compensation.
Tzeilen_wert dynkomp_kompl_wert(extended kp, extended ki, extended kd);
// A row with values: its parameters and its store.
Tzeilen_wert zeilen_werte(std::vector<extended> par, std::array<extended, 4> ablage);

}  // namespace zadov
