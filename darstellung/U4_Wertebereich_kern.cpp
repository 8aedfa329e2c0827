// The rules of the value-range and variable-parameter panels of the input window, without the window.
#include "darstellung/U4_Wertebereich_kern.h"

#include <cmath>
#include <utility>

#include "hauptfenster/U2_Daten_eingabe_kern.h"
#include "plattform/Zahltext.h"

namespace zadov {

namespace {

// The texts of one axis; A stands for the output's abbreviation, G for the symbol of the transfer function.
struct achsen_texte {
  // The axis these texts belong to; texte_der finds an entry by this field.
  Twerteachse_art art;
  const char* titel_vor;  // the title, followed by A + " ( t ) " (time) or G + " ( j w )" (Nyquist)
  const char *name_max, *name_min, *rech_name_max, *rech_name_min;
  bool festkomma;  // "%10.4f", else "%.9e"
};

// There is one entry for each axis kind except keine, so texte_der returns nullptr for keine.
const achsen_texte achsen[] = {
    {Twerteachse_art::zeit, "EINGABE  DES  WERTEBEREICHES FÜR DIE DARSTELLUNG VON  ", " maximal  = ", " minimal  = ",
     " maximal  DER RECHNUNG = ", " minimal  DER RECHNUNG = ", false},
    {Twerteachse_art::bode_grad, "EINGABE  DES  WERTEBEREICHES FÜR DEN WINKEL PHI IM BODE- DIAGRAMM",
     " =  PHI max / °  = ", " =  PHI min / °  = ", "PHI max / °  DER RECHNUNG = ", "PHI min / °  DER RECHNUNG = ",
     true},
    {Twerteachse_art::nichols_grad, "EINGABE  DES  WERTEBEREICHES FÜR DEN WINKEL PHI IM NICHOLS- DIAGRAMM",
     " =  PHI max / °  = ", " =  PHI min / °  = ", "PHI max / °  DER RECHNUNG = ", "PHI min / °  DER RECHNUNG = ",
     true},
    {Twerteachse_art::ortskurve_im, "EINGABE DES WERTEBEREICHES FÜR DEN  IMAGINÄRTEIL  DER ORTSKURVE  ",
     " =  MAXIMALWERT  = ", " =  MINIMALWERT  = ", "BERECHNETES MAXIMUM  = ", "BERECHNETES MINIMUM  = ", false},
    {Twerteachse_art::bode_db, "EINGABE  DES  WERTEBEREICHES  FÜR DEN  BETRAG / dB  IM BODE- DIAGRAMM",
     " =  MAXIMALWERT  = ", " =  MINIMALWERT  = ", "BERECHNETES MAXIMUM  = ", "BERECHNETES MINIMUM  = ", true},
    {Twerteachse_art::nichols_db, "EINGABE  DES  WERTEBEREICHES  FÜR DEN  BETRAG / dB  IM NICHOLS- DIAGRAMM",
     " =  MAXIMALWERT  = ", " =  MINIMALWERT  = ", "BERECHNETES MAXIMUM  = ", "BERECHNETES MINIMUM  = ", true},
    {Twerteachse_art::ortskurve_re, "EINGABE DES WERTEBEREICHES FÜR DEN   REALTEIL  DER ORTSKURVE  ",
     " =  MAXIMALWERT  = ", " =  MINIMALWERT  = ", "BERECHNETES MAXIMUM  = ", "BERECHNETES MINIMUM  = ", true},
};

// This is a linear search over the seven entries. Callers treat nullptr as "no panel":
// wertebereich_oeffnen_kern then returns empty texts.
const achsen_texte* texte_der(Twerteachse_art a) {
  for (const achsen_texte& t : achsen)
    if (t.art == a) return &t;
  return nullptr;
}

// Fixed-point axes show width 10 with 4 decimals. The others show an exponent form with 9 digits.
// The computed extremes and the fields use the same choice.
std::string format(const achsen_texte& t, extended x) {
  return t.festkomma ? text_festkomma(x, 10, 4, anzeige_trenner()) : text_exponent(x, 9, anzeige_trenner());
}

bool ist_bode_oder_nichols(Twerteachse_art a) {
  return a == Twerteachse_art::bode_grad || a == Twerteachse_art::bode_db || a == Twerteachse_art::nichols_grad ||
         a == Twerteachse_art::nichols_db;
}

// The time chart widens an equal pair by a thousandth of its magnitude on either side, outward also for
// negative values; a value so small that the widening vanishes in the arithmetic, like 0, gets 1E-6 above it.
void zeit_bereich_ordnen(extended& m, extended& M) {
  // After the swap m ≤ M, so an entry given in the wrong order still makes a range.
  if (m > M) std::swap(m, M);
  if (m != M) return;
  if (m != 0) {
    // For example, m = M = -5 gives d = 0.005 and the range -5.005 .. -4.995.
    const extended d = 0.001L * std::fabs(m);
    m -= d;
    M += d;
  }
  // With m = M = 0 the block above is skipped and M becomes 1E-6. The check also catches a
  // widening lost to rounding.
  if (!(m < M)) M = m + 1E-6L;
}

// The frequency views widen an equal pair by 1 on either side, 0 to -1 .. 1.
void frequenz_bereich_ordnen(extended& m, extended& M) {
  // For example, m = M = 3 becomes 2 .. 4.
  if (m > M) std::swap(m, M);
  if (m != M) return;
  if (m != 0) {
    m -= 1;
    M += 1;
  } else {
    M = 1;
    m = -1;
  }
}

}  // namespace

// Time views return zeit whatever the flags are. For the other views the first flag wins when both
// are set.
Twerteachse_art werteachse_art(Tansicht ansicht, Tbyte y1_offen, Tbyte y2_offen) {
  if (ist_zeitansicht(ansicht)) return Twerteachse_art::zeit;
  const bool eins = y1_offen != 0, zwei = y2_offen != 0;
  switch (ansicht) {
    case ansicht_bode: return eins ? Twerteachse_art::bode_grad : zwei ? Twerteachse_art::bode_db : Twerteachse_art::keine;
    case ansicht_ortskurve:
      return eins ? Twerteachse_art::ortskurve_im : zwei ? Twerteachse_art::ortskurve_re : Twerteachse_art::keine;
    case ansicht_nichols:
      return eins ? Twerteachse_art::nichols_grad : zwei ? Twerteachse_art::nichols_db : Twerteachse_art::keine;
    default: return Twerteachse_art::keine;
  }
}

bool ist_achse1(Twerteachse_art a) {
  return a == Twerteachse_art::bode_grad || a == Twerteachse_art::nichols_grad || a == Twerteachse_art::ortskurve_im;
}

// The opening values depend on the flags. Without the user flag they are ohne_*. On the time axis
// with the user flag they are the shown range. Otherwise they are the user values. They are kept
// in eingabe_alt[1], [2] for confirm and cancel.
wertebereich_texte wertebereich_oeffnen_kern(const Twerteachse& a) {
  wertebereich_texte w;
  const achsen_texte* t = texte_der(a.art);
  if (t == nullptr) return w;
  const bool zeit = a.art == Twerteachse_art::zeit;
  // Any axis found in the table needs benutzer and, when the flag is set, benutzer_max and
  // benutzer_min to be non-null.
  const bool benutzt = *a.benutzer != 0;
  const extended max = !benutzt ? a.ohne_max : zeit ? a.angezeigt_max : *a.benutzer_max;
  const extended min = !benutzt ? a.ohne_min : zeit ? a.angezeigt_min : *a.benutzer_min;
  eingabe_alt[1] = max;
  eingabe_alt[2] = min;
  const std::string ausgang = ausgang_abk[ausgang_nr];
  w.titel = t->titel_vor;
  if (zeit) {
    w.titel += ausgang + " ( t ) ";
    w.name_max = " =  " + ausgang + t->name_max;
    w.name_min = " =  " + ausgang + t->name_min;
    w.rech_name_max = ausgang + t->rech_name_max;
    w.rech_name_min = ausgang + t->rech_name_min;
    // Only the time fields get an explicit plus sign for values ≥ 0. The frequency fields get a
    // single blank.
    w.feld_max = (max >= 0 ? " +" : " ") + format(*t, max);
    w.feld_min = (min >= 0 ? " +" : " ") + format(*t, min);
  } else {
    // Only the Nyquist titles get the symbol suffix. The Bode and Nichols titles are complete as
    // stored.
    if (a.art == Twerteachse_art::ortskurve_im || a.art == Twerteachse_art::ortskurve_re)
      w.titel += symbol + " ( j w )";
    w.name_max = t->name_max;
    w.name_min = t->name_min;
    w.rech_name_max = t->rech_name_max;
    w.rech_name_min = t->rech_name_min;
    w.feld_max = " " + format(*t, max);
    w.feld_min = " " + format(*t, min);
  }
  w.rech_max = format(*t, a.rech_max);
  w.rech_min = format(*t, a.rech_min);
  return w;
}

std::string wertebereich_feld_kern(const Twerteachse& a, bool maximum, extended wert, const std::string& text,
                                   const std::string& label) {
  // For keine the text comes back unchanged and nothing is stored.
  if (a.art == Twerteachse_art::keine) return text;
  const std::string neu = ist_bode_oder_nichols(a.art) ? text_festkomma(wert, 10, 4, anzeige_trenner()) : text;
  // A text equal to the label counts as not entered, so the user value and its flag stay as they
  // were.
  if (neu != label) {
    *(maximum ? a.benutzer_max : a.benutzer_min) = wert;
    *(maximum ? a.max_eingegeben : a.min_eingegeben) = 1;
  }
  return neu;
}

void wertebereich_bestaetigen_kern(const Twerteachse& a) {
  if (a.art == Twerteachse_art::keine) return;
  Tbyte& U = *a.benutzer;
  extended& M = *a.benutzer_max;
  extended& m = *a.benutzer_min;
  const bool max_ein = *a.max_eingegeben != 0, min_ein = *a.min_eingegeben != 0;
  // The user values are filled from the opening only when nothing was entered and no user range
  // exists. Ortskurve axes skip this.
  if (ist_bode_oder_nichols(a.art) && !max_ein && !min_ein && !U) {
    // Nothing entered and no user range yet: the shown range becomes the user range, never stale values.
    M = eingabe_alt[1];
    m = eingabe_alt[2];
  }
  // When only one bound was entered, the missing one is taken from the computed extreme.
  if (max_ein && !min_ein) m = a.rech_min;
  if (!max_ein && min_ein) M = a.rech_max;
  if (max_ein || min_ein) U = 1;
  if (a.art == Twerteachse_art::zeit) {
    // The time axis is ordered and widened only under a user range. Without one, the computed
    // range stays in force.
    if (U) zeit_bereich_ordnen(m, M);
    return;
  }
  // Frequency axes are always ordered. Bode and Nichols then always get the user flag, while
  // Ortskurve gets it only when a bound was entered.
  frequenz_bereich_ordnen(m, M);
  if (ist_bode_oder_nichols(a.art)) U = 1;
  (ist_achse1(a.art) ? wertebereich_y1_offen : wertebereich_y2_offen) = 0;
}

void wertebereich_abbrechen_kern(const Twerteachse& a) {
  // Cancel restores the opening values only while the user flag is set. Without it there is no
  // user range to restore.
  if (a.art == Twerteachse_art::keine || !*a.benutzer) return;
  *a.benutzer_max = eingabe_alt[1];
  *a.benutzer_min = eingabe_alt[2];
}

void wertebereich_rechnung_kern(const Twerteachse& a) {
  if (a.art == Twerteachse_art::keine) return;
  // The time axis drops its user range and both entered flags.
  if (a.art == Twerteachse_art::zeit) {
    *a.benutzer = 0;
    *a.max_eingegeben = 0;
    *a.min_eingegeben = 0;
    return;
  }
  Tbyte& offen = ist_achse1(a.art) ? wertebereich_y1_offen : wertebereich_y2_offen;
  // Frequency axes drop the user flag only while their panel is open. The entered flags stay as
  // they are.
  if (offen && *a.benutzer) {
    offen = 0;
    *a.benutzer = 0;
  }
}

std::string var_block_bezeichnung(Tbyte b) {
  if (b <= block_stoerweg_letzter) return "STÖR " + text_ganzzahl(b);
  if (b == block_fuehrungsfilter) return "FÜHR-FI";
  if (b == block_regler) return "REGLER";
  // Plant blocks are counted from the block after the controller.
  if (b <= block_strecke_letzter) return "STR " + text_ganzzahl(b - block_regler);
  // Every block above the last plant block is numbered from there.
  return "HIGL " + text_ganzzahl(b - block_strecke_letzter);
}

var_par_texte var_par_oeffnen_kern() {
  var_par_texte v;
  // eingabe_alt[1], [2] are shared with the value-range panel. Opening this panel therefore
  // replaces the values that panel saved, and the reverse also holds.
  for (int i = 1; i <= 4; ++i) {
    v.felder[static_cast<std::size_t>(i - 1)] = text_exponent(var_werte[i], 9, anzeige_trenner());
    eingabe_alt[i] = var_werte[i];
  }
  // Outside blocks 1..14 or parameters 1..15 the heading stays empty.
  if (var_block >= 1 && var_block <= 14 && var_parameter >= 1 && var_parameter <= 15)
    v.ueberschrift = typ_katalog[block_daten[var_block].typ].partext[var_parameter] + "  IM  BLOCK  " +
                     var_block_bezeichnung(var_block);
  return v;
}

int var_par_pruefen_kern() {
  // With no valid block, nothing is checked and 0 is returned, the same as when all four values
  // pass.
  if (var_block < 1 || var_block > 14) return 0;
  for (int i = 1; i <= 4; ++i) {
    // ok starts as 1, and the rule check clears it on failure.
    Tbyte ok = 1;
    var_wert_regeln_pruefen(var_block, var_parameter, var_werte[i], ok, pruef_fehler);
    if (!ok) {
      parameter_fehler_melden(var_block, pruef_fehler);
      // Checking stops at the first failure, so later values stay unchecked and only one error is
      // reported.
      return i;
    }
  }
  return 0;
}

void var_par_zuruecksetzen() {
  // The values come from eingabe_alt[1..4]. They are the opening values only if no value-range
  // panel has opened since var_par_oeffnen_kern.
  for (int i = 1; i <= 4; ++i) var_werte[i] = eingabe_alt[i];
}

}  // namespace zadov
