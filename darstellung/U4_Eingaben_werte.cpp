// The value-range panel and the variable-parameter panel of the input window Form4.
#include <algorithm>
#include <string>

#include "darstellung/U4_Eingaben.h"
#include "darstellung/U4_Eingaben_kern.h"
#include "darstellung/U4_Eingaben_teile.h"
#include "darstellung/U4_Wertebereich_kern.h"
#include "darstellung/Uallgemein.h"
#include "darstellung/Uallgemein_kurven.h"
#include "darstellung/Uansichten.h"
#include "darstellung/Ufrequenz.h"
#include "darstellung/Uzeit.h"
#include "modell/Uglobal.h"

namespace zadov {

namespace {

using namespace eingaben4;

// The column of the computed values in the value-range panel.
constexpr int wert_rech_x = 255;

// The variables of an axis as the plots hold them.
Twerteachse werteachse(Twerteachse_art art) {
  // Holds pointers to the axis's user flag and user ends, so the panel writes the plot's own
  // variables, plus copies of the uncorrected and computed ends taken when the axis is built.
  Twerteachse a;
  a.art = art;
  // Every axis kind shares the same two entered-flags.
  a.max_eingegeben = &ymax_eingegeben;
  a.min_eingegeben = &ymin_eingegeben;
  // Time, dB and real-part axes take the same value pair for their uncorrected and computed ends.
  // The degree and imaginary-part axes take their shown or axis ends as the uncorrected ones and
  // wert2 as the computed ones.
  auto setzen = [&a](Tbyte& u, extended& M, extended& m, extended ohne_M, extended ohne_m, extended rech_M,
                     extended rech_m) {
    a.benutzer = &u;
    a.benutzer_max = &M;
    a.benutzer_min = &m;
    a.ohne_max = ohne_M;
    a.ohne_min = ohne_m;
    a.rech_max = rech_M;
    a.rech_min = rech_m;
  };
  switch (art) {
    case Twerteachse_art::zeit:
      setzen(zeit_y_benutzer, zeit_y_benutzer_max, zeit_y_benutzer_min, wert_max, wert_min, wert_max, wert_min);
      // Only the time axis fills the shown ends here.
      a.angezeigt_max = anzeige_y_max;
      a.angezeigt_min = anzeige_y_min;
      break;
    case Twerteachse_art::bode_grad:
      setzen(bode_grad_benutzer, bode_grad_benutzer_max, bode_grad_benutzer_min, anzeige_grad_max, anzeige_grad_min,
             wert2_max, wert2_min);
      break;
    case Twerteachse_art::bode_db:
      setzen(bode_db_benutzer, bode_db_benutzer_max, bode_db_benutzer_min, wert_max, wert_min, wert_max, wert_min);
      break;
    case Twerteachse_art::nichols_grad:
      setzen(nichols_grad_benutzer, nichols_grad_benutzer_max, nichols_grad_benutzer_min, anzeige_grad_max,
             anzeige_grad_min, wert2_max, wert2_min);
      break;
    case Twerteachse_art::nichols_db:
      setzen(nichols_db_benutzer, nichols_db_benutzer_max, nichols_db_benutzer_min, wert_max, wert_min, wert_max,
             wert_min);
      break;
    case Twerteachse_art::ortskurve_im:
      setzen(ortskurve_im_benutzer, ortskurve_im_benutzer_max, ortskurve_im_benutzer_min, achse_im_max,
             achse_im_min, wert2_max, wert2_min);
      break;
    case Twerteachse_art::ortskurve_re:
      setzen(ortskurve_re_benutzer, ortskurve_re_benutzer_max, ortskurve_re_benutzer_min, achse_re_max,
             achse_re_min, wert_max, wert_min);
      break;
    case Twerteachse_art::keine: break;
  }
  return a;
}

// The axis the open panel edits: the time axis, or the one the side button named by its open flag.
Twerteachse bearbeitete_achse() {
  // Rebuilt at each call from bild_art and the open flags, so every button reads the current
  // values of the plot.
  return werteachse(werteachse_art(bild_art, wertebereich_y1_offen, wertebereich_y2_offen));
}

// A value field of the range panel, checked against the default bounds of plus and minus 1E10.
eingabefeld* bereichsfeld(QWidget* eltern, int x, int y, bool maximum) {
  auto* e = new eingabefeld(eltern);
  e->platzieren(x, y, 150, 25);
  e->beim_verlassen = [e, maximum] {
    const feld4_pruefung p = eingabe_pruefen_kern(maximum ? Tfeld4::maxy1 : Tfeld4::miny1, e->text());
    // A failed check has already shown its box; false is returned and the typed text is left as it
    // is.
    if (!p.ok) return false;
    const beschriftung* label = maximum ? Form4->Lwertymax1 : Form4->Lwertymin1;
    // The final text and the stored value are decided by wertebereich_feld_kern, from the edited
    // axis, the end, the checked value and text, and the last picture's value beside the field.
    e->text_setzen(wertebereich_feld_kern(bearbeitete_achse(), maximum, p.wert, p.text, label->text()));
    return true;
  };
  e->bei_klick = [e] { e->kurz_verlassen(); };
  return e;
}

void wertebereich_oeffnen(Twerteachse_art art) {
  if (art == Twerteachse_art::keine) return;
  TForm4& f = *Form4;
  // Every panel is hidden and eingabe_alt cleared before this panel is shown and filled.
  fenster_oeffnen();
  panel_zeigen(f.Pyachse1ein, 180, 100, 689, 473);
  const wertebereich_texte t = wertebereich_oeffnen_kern(werteachse(art));
  f.Lwert1ein->text_setzen(t.titel);
  f.Lymax1->text_setzen(t.name_max);
  f.Lymin1->text_setzen(t.name_min);
  f.Lymax1rech->text_setzen(t.rech_name_max);
  f.Lymin1rech->text_setzen(t.rech_name_min);
  // The field and the last-picture label start with the same text.
  f.E_maxy1->text_setzen(t.feld_max);
  f.E_miny1->text_setzen(t.feld_min);
  f.Lwertymax1->text_setzen(t.feld_max);
  f.Lwertymin1->text_setzen(t.feld_min);
  f.Lrechmaxy1->text_setzen(t.rech_max);
  f.Lrechminy1->text_setzen(t.rech_min);
  // The computed values stand right of their names, which the axis's words may make longer than the column.
  const int rechts = std::max(f.Lymax1rech->x() + f.Lymax1rech->width(), f.Lymin1rech->x() + f.Lymin1rech->width());
  const int x = std::max(wert_rech_x, rechts + 6);
  f.Lrechmaxy1->position_setzen(x, f.Lrechmaxy1->y());
  f.Lrechminy1->position_setzen(x, f.Lrechminy1->y());
  f.E_maxy1->fokussieren();
}

void wertebild_neu() {
  // Any view that is not a time view is redrawn as a frequency view.
  if (ist_zeitansicht(bild_art)) zeitbild_neu();
  else frequenzbild_neu();
}

// The view redrawn with the family of the four values, from curve 1.
void var_bild_neu() {
  // The family is drawn again from its first curve.
  kurve_nr = 1;
  optionen_menue_verbergen();
  ansicht_neu_zeichnen();
}

}  // namespace

void wertepanels_anlegen(TForm4& f) {
  f.Pyachse1ein = new panel(f.flaeche());
  QWidget* w = f.Pyachse1ein;
  f.Lwert1ein = beschriftung_anlegen(w, 40, 56, "");
  beschriftung_anlegen(w, 75, 104, "LETZTES BILD MIT       KENNWERT                NEUES BILD MIT");
  balken(w, 40, 136, 600);
  f.Lwertymax1 = beschriftung_anlegen(w, 77, 160, "");
  f.Lymax1 = beschriftung_anlegen(w, 224, 160, "");
  f.E_maxy1 = bereichsfeld(w, 376, 152, true);
  f.Lwertymin1 = beschriftung_anlegen(w, 77, 192, "");
  f.Lymin1 = beschriftung_anlegen(w, 224, 192, "");
  f.E_miny1 = bereichsfeld(w, 376, 192, false);
  balken(w, 40, 232, 600);
  f.Lymax1rech = beschriftung_anlegen(w, 45, 264, "");
  f.Lrechmaxy1 = beschriftung_anlegen(w, wert_rech_x, 264, "");
  f.Bbildfuell = knopf_an(w, 406, 272, 226, "DIESE WERTE ÜBERNEHMEN", &TForm4::BbildfuellClick);
  f.Lymin1rech = beschriftung_anlegen(w, 45, 304, "");
  f.Lrechminy1 = beschriftung_anlegen(w, wert_rech_x, 304, "");
  balken(w, 40, 352, 600);
  f.Byachse1abbr = knopf_an(w, 120, 392, 200, "EINGABE  ABBRECHEN", &TForm4::Byachse1abbrClick);
  f.Byachse1ende = knopf_an(w, 406, 392, 226, "EINGABE  BEENDEN", &TForm4::Byachse1endeClick);

  f.Pvarpar = new panel(f.flaeche());
  QWidget* v = f.Pvarpar;
  f.Lvarue1 = beschriftung_anlegen(v, 120, 40, "EINGABE NEUER WERTE FÜR DEN VARIABLEN PARAMETER");
  f.Lvarue2 = beschriftung_anlegen(v, 224, 72, "");
  beschriftung_anlegen(v, 50, 112, "LETZTES BILD MIT                 BEZEICHNUNG                   NEUES BILD MIT");
  balken(v, 50, 144, 540);
  // Pointers to the members let one loop create the four rows, 40 px apart at heights 170, 210,
  // 250 and 290.
  beschriftung** ist[4] = {&f.Lvar1ist, &f.Lvar2ist, &f.Lvar3ist, &f.Lvar4ist};
  eingabefeld** felder[4] = {&f.E_var1, &f.E_var2, &f.E_var3, &f.E_var4};
  const Tfeld4 arten[4] = {Tfeld4::var1, Tfeld4::var2, Tfeld4::var3, Tfeld4::var4};
  const char* const namen[4] = {"=  VARIABLER WERT 1  = ", "=  VARIABLER WERT 2  =", "=  VARIABLER WERT 3  =",
                                "=  VARIABLER WERT 4  ="};
  for (int i = 0; i < 4; ++i) {
    const int y = 170 + 40 * i;
    *ist[i] = beschriftung_anlegen(v, 55, y, "");
    beschriftung_anlegen(v, 210, y, namen[i]);
    *felder[i] = feld_an(v, 420, y, 160, arten[i]);
  }
  balken(v, 50, 336, 540);
  f.Bvarabbr = knopf_an(v, 104, 376, 200, "EINGABE  ABBRECHEN", &TForm4::BvarabbrClick);
  f.Bvarende = knopf_an(v, 408, 376, 180, "EINGABE  BEENDEN", &TForm4::BvarendeClick);
}

void wertebereich_y1_eingabe_oeffnen() {
  // A time view has a single value axis; other views take their first axis from werteachse_art.
  if (ist_zeitansicht(bild_art)) wertebereich_oeffnen(Twerteachse_art::zeit);
  else wertebereich_oeffnen(werteachse_art(bild_art, 1, 0));
}

void wertebereich_y2_eingabe_oeffnen() {
  // Time views have no second axis, so nothing opens for them.
  if (!ist_zeitansicht(bild_art)) wertebereich_oeffnen(werteachse_art(bild_art, 0, 1));
}

void TForm4::Byachse1endeClick() {
  // The entered ends are confirmed before the window hides, and the view is redrawn afterwards.
  wertebereich_bestaetigen_kern(bearbeitete_achse());
  verbergen();
  wertebild_neu();
}

void TForm4::Byachse1abbrClick() {
  verbergen();
  // The window is hidden first, then the axis is restored, then the view is redrawn even though
  // its values are unchanged.
  wertebereich_abbrechen_kern(bearbeitete_achse());
  wertebild_neu();
}

void TForm4::BbildfuellClick() {
  // The computed ends are taken over, and the window is closed at once.
  wertebereich_rechnung_kern(bearbeitete_achse());
  verbergen();
  wertebild_neu();
}

void var_par_eingabe_oeffnen() {
  TForm4& f = *Form4;
  fenster_oeffnen();
  panel_zeigen(f.Pvarpar, 200, 120, 640, 470);
  f.Pvarpar->schriftfarbe_setzen(farbe_vordergrund);
  const var_par_texte t = var_par_oeffnen_kern();
  eingabefeld* felder[4] = {f.E_var1, f.E_var2, f.E_var3, f.E_var4};
  beschriftung* ist[4] = {f.Lvar1ist, f.Lvar2ist, f.Lvar3ist, f.Lvar4ist};
  // Colours and texts are set anew each time the panel opens; each field and the value beside it
  // start equal.
  for (int i = 0; i < 4; ++i) {
    felder[i]->farbe_setzen(f.farbe());
    felder[i]->schriftfarbe_setzen(farbe_vordergrund);
    felder[i]->text_setzen(t.felder[static_cast<std::size_t>(i)]);
    ist[i]->text_setzen(t.felder[static_cast<std::size_t>(i)]);
  }
  f.Lvarue1->text_setzen("EINGABE NEUER WERTE FÜR DEN VARIABLEN PARAMETER");
  f.Lvarue2->text_setzen(t.ueberschrift);
  f.E_var1->fokussieren();
}

void TForm4::BvarendeClick() {
  // 0 means every value passed. Otherwise the number is taken as 1 to 4, the failing field, which
  // gets the focus while the panel stays open.
  const int fehler = var_par_pruefen_kern();
  if (fehler != 0) {
    eingabefeld* felder[4] = {E_var1, E_var2, E_var3, E_var4};
    felder[fehler - 1]->fokussieren();
    return;
  }
  verbergen();
  var_bild_neu();
}

void TForm4::BvarabbrClick() {
  verbergen();
  // The old values are restored, and the family is drawn again all the same.
  var_par_zuruecksetzen();
  var_bild_neu();
}

}  // namespace zadov
