// The block-parameter window Form2: its controls, the page drawing and the handlers.
#include "hauptfenster/U2_Daten_eingabe.h"

#include <algorithm>
#include <string>

#include "hauptfenster/U1_Blockbild.h"
#include "hauptfenster/Ublockbild.h"
#include "plattform/Uhr.h"
#include "plattform/qt/Dienste.h"

namespace zadov {

TForm2* Form2 = nullptr;

namespace {

// The client area the layout needs: "Eingabe  beenden" ends at y 710; the page covers the main window,
// which is taller.
constexpr int klient_b = 1020;
constexpr int klient_h = 712;

constexpr rgb_farbe schwarz = 0x000000;
constexpr int wert_stellen = 7;
constexpr extended eingabe_minimum = -parameter_grenze;
constexpr extended eingabe_maximum = parameter_grenze;

schrift_daten fenster_schrift(rgb_farbe farbe) { return {"Courier", schrift_abstand::fest, farbe, -13, false}; }

rgb_farbe hauptfarbe() { return Form1 ? Form1->farbe() : farbton_weiss; }

int zeilen_top(int zustand) { return zustand <= 15 ? zeilen_oben(zustand) : var_zeilen_oben(zustand / 100); }

constexpr int taste_escape = 27;
// The "NEUER WERT" column holds a value of the page's format: sign, seven digits, exponent (14 characters).
constexpr int neuer_wert_zeichen = 14;

void wie_eingabe_beenden(TForm2& f) {
  if (eingabe_pruefung_vor_klick(f.B_Ende, false)) f.B_EndeClick();
}

}  // namespace

TForm2::TForm2() : formular(klient_b, klient_h, Form1) {
  // The page waits for its input: the main window takes none meanwhile.
  modal_zum_eigner(true);
  widget_schrift_setzen(flaeche(), fenster_schrift(schwarz));
  RGWahl = new radiogruppe(flaeche());
  RGWahl->platzieren(80, 50, 185, 270);
  RGWahl->bei_klick = [this] { RG1_Klick(); };
  for (int n = 1; n <= 15; ++n) {
    B[n] = new knopf(flaeche());
    B[n]->bei_klick = [this, n] { BParam_Eingabe(n); };
    Bfest[n] = new knopf(flaeche());
    Bfest[n]->bei_klick = [this, n] { BFest_Var(n); };
  }
  for (int k = 1; k <= 4; ++k) {
    Bvar[k] = new knopf(flaeche(), "Var Par " + std::to_string(k));
    Bvar[k]->bei_klick = [this, k] { BParam_Eingabe(100 * k); };
  }
  E_eingabe = new eingabefeld(flaeche());
  E_eingabe->verbergen();
  E_eingabe->beim_verlassen = [this] { return e2_exit(); };
  E_eingabe->bei_enter = [this] { e2_key(); };
  // A click into the open field only places the cursor: no bei_klick.
  B_Ende = new knopf(flaeche(), "Eingabe  beenden");
  B_Ende->platzieren(837, 685, 150, 25);
  B_Ende->bei_klick = [this] { B_EndeClick(); };
  bei_aktivierung = [this] { Aktiv(); };
  // The frame's close button and Escape close as "Eingabe  beenden" does: the pending entry and the block
  // rules are checked, and the window returns to the block diagram.
  bei_schliessen = [this] {
    wie_eingabe_beenden(*this);
    return false;
  };
  bei_taste = [this](int& taste) {
    if (taste != taste_escape) return;
    taste = 0;
    wie_eingabe_beenden(*this);
  };
  verbergen();
}

void TForm2::Aktiv() {
  hauptfenster_decken();
  titel_setzen(zadov_banner);
  farbe_setzen(hauptfarbe());
  B_Ende->position_setzen(837, 685);
  E_eingabe->verbergen();
  eingabe_zustand = 0;
}

void TForm2::seite_neu() {
  zeichenflaeche().loeschen();
  Aktiv();
}

// ---- Opening, rows and page ---------------------------------------------------------------------------

void blockdialog_oeffnen() {
  TForm2& f = *Form2;
  // Another block opened from the diagram while the window is shown belongs to the same session.
  if (!f.ist_sichtbar()) f.stand_beim_oeffnen_ = blockdialog_stand_lesen();
  f.freigeben(true);
  f.zeigen();
  f.RGWahl->farbe_setzen(hauptfarbe());
  f.RGWahl->schriftfarbe_setzen(farbe_vordergrund);
  f.RGWahl->platzieren(80, 50, 185, 270);
  f.RGWahl->leeren();
  const Ttyp_liste& liste = typ_auswahl[block_art];
  for (int k = 1; k <= liste.anzahl; ++k) f.RGWahl->eintrag_hinzufuegen(typ_katalog[liste.typ[k]].typ);
  const int index = typ_auswahl_index(block_art, block_daten[block_nr].typ);
  if (index >= 0) {
    // Selecting the current type runs the type choice as a click does; the type is unchanged.
    f.RGWahl->index_setzen(index);
  } else {
    // A type outside the kind's list (from a foreign file) has no item; its page is drawn all the same,
    // on a cleared page as a type choice would do (the window may still show another block's page).
    f.seite_neu();
    parameter_knoepfe_anordnen();
    blockdialog_zeichnen(block_nr);
  }
}

void parameter_knoepfe_anordnen() {
  TForm2& f = *Form2;
  const bool var_hier = var_block == block_nr;
  for (int k = 1; k <= 4; ++k) {
    f.Bvar[k]->platzieren(550, var_zeilen_oben(k), 80, 22);
    f.Bvar[k]->schriftfarbe_setzen(schwarz);
    f.Bvar[k]->sichtbar_setzen(var_hier);
  }
  const auto zeilen = parameter_zeilen();
  for (int n = 1; n <= 15; ++n) {
    const parameter_zeile& z = zeilen[n];
    f.B[n]->sichtbar_setzen(z.sichtbar);
    f.Bfest[n]->sichtbar_setzen(z.sichtbar);
    if (!z.sichtbar) continue;
    f.B[n]->platzieren(550, zeilen_oben(n), 80, 22);
    f.B[n]->schriftfarbe_setzen(schwarz);
    f.B[n]->titel_setzen(z.beschriftung);
    f.Bfest[n]->platzieren(920, zeilen_oben(n), 80, 22);
    f.Bfest[n]->schriftfarbe_setzen(schwarz);
    f.Bfest[n]->titel_setzen(z.fest_beschriftung);
    f.B[n]->freigeben(z.aktiv);
    f.Bfest[n]->freigeben(z.aktiv);
  }
}

// feld > 0: the text is written into a field of that many characters, cleared first.
static void seiten_text_zeichnen(int x, int y, const std::string& text, rgb_farbe farbe, int feld = 0) {
  leinwand& c = Form2->zeichenflaeche();
  c.schrift = fenster_schrift(farbe);
  c.pinsel = {Form2->farbe(), pinsel_stil::voll};
  if (feld > 0)
    text_im_feld(c, x, y, feld, text);
  else
    c.text(x, y, text);
}

void blockdialog_zeichnen(Tbyte block) {
  for (const seiten_text& t : blockdialog_texte(block)) seiten_text_zeichnen(t.x, t.y, t.text, t.farbe);
}

// ---- Handlers -----------------------------------------------------------------------------------------

void TForm2::RG1_Klick() {
  seite_neu();
  block_typ_waehlen(RGWahl->index());
  parameter_knoepfe_anordnen();
  blockdialog_zeichnen(block_nr);
}

void TForm2::BParam_Eingabe(int zustand) {
  E_eingabe->platzieren(780, zeilen_top(zustand), 120, 22);
  E_eingabe->farbe_setzen(farbe());
  E_eingabe->schriftfarbe_setzen(farbe_vordergrund);
  eingabe_zustand = zustand;
  const extended wert = zustand <= 15 ? block_daten[block_nr].par[zustand] : var_werte[zustand / 100];
  E_eingabe->text_setzen(parameter_wert_text(wert, wert_stellen));
  E_eingabe->zeigen();
  B_Ende->fokussieren();
  E_eingabe->fokussieren();
}

void TForm2::BFest_Var(int n) {
  variablen_parameter_umschalten(n);
  seite_neu();
  parameter_knoepfe_anordnen();
  blockdialog_zeichnen(block_nr);
}

bool TForm2::e2_exit() {
  if (!E_eingabe->ist_sichtbar() || eingabe_zustand == 0) return true;
  const eingabe_pruefung e =
      parameter_eingabe_pruefen(E_eingabe->text(), wert_stellen, pruefung_ok, eingabe_minimum, eingabe_maximum);
  if (e.ergebnis != eingabe_folge::gespeichert) return false;
  E_eingabe->verbergen();
  seiten_text_zeichnen(780, zeilen_top(eingabe_zustand), e.anzeige, farbe_vordergrund, neuer_wert_zeichen);
  if (eingabe_zustand >= 100) {
    const int k = eingabe_zustand / 100;
    if (k < 4) {
      Bvar[k + 1]->fokussieren();
    } else {
      B_Ende->fokussieren();
    }
  }
  return true;
}

void TForm2::e2_key() {
  // Moving the focus leaves the field and so runs its check; the next button is only focused.
  if (eingabe_zustand >= block_daten[block_nr].anzahl) {
    B_Ende->fokussieren();
  } else {
    B[eingabe_zustand + 1]->fokussieren();
  }
}

void TForm2::B_EndeClick() {
  // The block rules of the type run on every close, whatever was edited last.
  const std::int16_t fehler = abschluss_pruefen();
  if (fehler != pruef_ok) {
    parameter_fehler_melden(block_nr, fehler);
    return;
  }
  // Identification data made from earlier curves no longer belong to the loop.
  if (!(blockdialog_stand_lesen() == stand_beim_oeffnen_)) kreis_geaendert();
  verbergen();
  freigeben(false);
  if (Form1) Form1->E_datum->text_setzen(datum_zeit_text());
  blockschaltbild_zeichnen();
}

}  // namespace zadov
