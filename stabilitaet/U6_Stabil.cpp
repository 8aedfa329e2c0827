// The stability and conversion window Form6, and the algebraic criteria page over a frequency view.
#include "stabilitaet/U6_Stabil.h"

#include <QApplication>

#include "darstellung/Uallgemein.h"
#include "darstellung/Uansichten.h"
#include "darstellung/Useite.h"
#include "hauptfenster/U1_Blockbild.h"        // Form1: header fields, colour, panels and canvas of the main window
#include "hauptfenster/U1_Blockbild_menue.h"  // menue_sperren, menue_freigeben
#include "hauptfenster/U1_Rueckkehr.h"        // funktion_nicht_verfuegbar
#include "hauptfenster/U2_Daten_eingabe.h"    // Form2, hidden under the criteria page
#include "hauptfenster/U3_Datensatz_kern.h"   // the error boxes of the grids
#include "hauptfenster/Ublockbild.h"          // wartende_seite_setzen
#include "plattform/Meldungen.h"
#include "plattform/qt/Dienste.h"
#include "stabilitaet/U6_Stabil_kern.h"
#include "umrechnung/Uumrechnung.h"
#include "umrechnung/Uumrechnung_kern.h"

namespace zadov {

TForm6* Form6 = nullptr;

namespace {

schrift_daten schrift(const char* name, schrift_abstand abstand, Tfarbe farbe, int hoehe) {
  schrift_daten s;
  s.name = name;
  s.abstand = abstand;
  s.farbe = farbe;
  s.hoehe = hoehe;
  return s;
}

// The end of a page of Form6, however the user leaves it: the window and its panels hidden, the menu free.
void form6_seite_beenden() {
  Form6->Preg_par->verbergen();
  Form6->P_Summe->verbergen();
  Form6->P_Produkt->verbergen();
  Form6->P_pbz->verbergen();
  Form6->verbergen();
  menue_freigeben();
}

// A grid of the sum-form page: the label column and the value column, 21 rows from 0, edited in place.
tabelle* summen_gitter(QWidget* eltern, int links, const char* name) {
  auto* g = new tabelle(eltern);
  g->spalten_setzen(2);
  g->zeilen_setzen(21);
  g->feste_setzen(1, 0);
  g->zeilenhoehe_setzen(18);
  g->spaltenbreite_setzen(0, 65);
  g->spaltenbreite_setzen(1, 160);
  g->platzieren(links, 105, 225, 403);
  // White under the cells and the editor, whatever the colour of the panel; the 21 rows need no scroll bars.
  g->farbe_setzen(farbton_weiss);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->zellen_farben_setzen(farbton_weiss, farbton_schwarz);
  g->fest_farbe_setzen(farbton_silber);
  g->schrift_setzen(schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -11));
  for (int i = 0; i <= 20; ++i)
    g->zelle_setzen(0, i, std::string(" ") + name + (i < 10 ? "[0" : "[") + std::to_string(i) + "] = ");
  g->bearbeitbar(true);
  return g;
}

// A button of the sum-form page in the system's button colours (the panel under it takes the window's colour).
knopf* summen_knopf(QWidget* eltern, const char* titel, int links) {
  auto* b = new knopf(eltern, titel);
  b->platzieren(links, 665, 225, 25);
  b->farbe_setzen(QApplication::palette().color(QPalette::Button).rgb() & 0xFFFFFFu);
  b->schrift_setzen(schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -11));
  return b;
}

beschriftung* summen_text(QWidget* eltern, int links, int oben) {
  auto* l = new beschriftung(eltern, "");
  l->position_setzen(links, oben);
  return l;
}

}  // namespace

// The product-form and partial-fraction pages (below): their controls, and Enter in their grids (true when
// the grid is theirs).
static void produkt_seite_anlegen(TForm6& f);
static void pbz_seite_anlegen(TForm6& f);
static bool produkt_taste(TForm6& f, tabelle& g);
static bool pbz_taste(TForm6& f, tabelle& g);

TForm6::TForm6(formular* eigner) : formular(1020, 700, eigner) {
  Preg_par = new panel(flaeche());
  Preg_par->verbergen();
  B_zurueck = new knopf(flaeche(), "Zum Block- Bild");
  B_zurueck->platzieren(800, 637, 161, 33);
  // A push button draws its caption in the system's button colours, whatever the window's font colour.
  B_zurueck->schrift_setzen(schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -14));
  B_zurueck->bei_klick = [this] { B_zurueckClick(); };
  P_Summe = new panel(flaeche());
  P_Summe->platzieren(1, 1, 1023, 715);
  P_Summe->rand_setzen(0);
  P_Summe->titel_setzen("");
  SG_Summe_Z = summen_gitter(P_Summe, 200, "Z");
  SG_Summe_N = summen_gitter(P_Summe, 520, "N");
  for (tabelle* g : {SG_Summe_Z, SG_Summe_N}) g->bei_taste = [this, g](int& taste) { SG_key(*g, taste); };
  L_sueber = summen_text(P_Summe, 245, 30);
  L_szaehler = summen_text(P_Summe, 210, 60);
  L_snenner = summen_text(P_Summe, 530, 60);
  L_s_enter = summen_text(P_Summe, 220, 535);
  L_sfkt1 = summen_text(P_Summe, 130, 580);
  L_sfkt2 = summen_text(P_Summe, 130, 600);
  L_sfkt3 = summen_text(P_Summe, 130, 620);
  B_summ_rechnen = summen_knopf(P_Summe, "UMRECHNEN UND ANZEIGEN", 520);
  B_summ_rechnen->bei_klick = [this] { B_summ_rechnenClick(); };
  B_summ_abbrechen = summen_knopf(P_Summe, "EINGABE ABBRECHEN", 200);
  B_summ_abbrechen->bei_klick = [this] { B_summ_abbrechenClick(); };
  P_Summe->verbergen();
  produkt_seite_anlegen(*this);
  pbz_seite_anlegen(*this);
  bei_aktivierung = [this] { form6aktiv(); };
  bei_schliessen = [this] {
    form6close();
    return true;
  };
}

// The old desktop's frame of 1024 x 740 pixels: the client area of the main window with its menu bar.
void TForm6::form6aktiv() {
  klient_groesse_setzen(Form1->klient_breite(), Form1->klient_hoehe() + Form1->menue_hoehe() - menue_hoehe());
  rahmen_position_setzen((bildschirm_breite() - 1024) / 2, (bildschirm_hoehe() - 740 - 28) / 2);
}

void TForm6::form6close() {
  Preg_par->verbergen();
  menue_freigeben();
}

void TForm6::B_zurueckClick() {
  Preg_par->verbergen();
  close();
}

void TForm6::B_summ_abbrechenClick() {
  close();
  P_Summe->verbergen();
  blockschaltbild_zeichnen();
}

void TForm6::B_summ_rechnenClick() {
  const Tsummen_pruefung p = summe_pruefen(zaehler_koeffizienten, nenner_koeffizienten);
  if (!p.ok) {
    meldung_fehler(p.meldung);
    tabelle* g = p.nenner ? SG_Summe_N : SG_Summe_Z;
    g->setFocus(Qt::OtherFocusReason);
    g->zelle_waehlen(1, p.zeile);
    return;
  }
  sanduhr_ein();
  const bool umgerechnet = summe_umrechnen();
  mauszeiger_zurueck();
  // A failure of the root finder has told the user; the page stays with what was typed.
  if (!umgerechnet) return;
  P_Summe->verbergen();
  umrechnung_ergebnis_anzeigen();
}

void TForm6::SG_key(tabelle& gitter, int& taste) {
  if (taste != 13) return;
  taste = 0;
  if (produkt_taste(*this, gitter) || pbz_taste(*this, gitter)) return;
  const int zeile = gitter.zeile();
  if (zeile < 0 || zeile > 20) return;
  const Tzelle z = reelle_zelle_lesen(gitter.zelle(1, zeile), 1e99L);
  gitter.zelle_setzen(1, zeile, z.text);
  if (!z.gueltig) {
    fehler_gleitkomma_1e99(z.text);
    // The box took the focus and the cell's editor closed behind it: the cell gets both back, with its text.
    gitter.setFocus(Qt::OtherFocusReason);
    gitter.zelle_waehlen(1, zeile);
    return;
  }
  (&gitter == SG_Summe_N ? nenner_koeffizienten : zaehler_koeffizienten)[zeile] = z.wert;
  if (zeile + 1 <= 20) gitter.zelle_waehlen(1, zeile + 1);
  summen_tabelle_anzeigen();
}

// The page's fixed-pitch font: the columns (roots up to x 300, coefficients up to 450, each list 19 characters
// wide in frames of 133 to 142 pixels) were laid out for letters 7 pixels apart.
static void seiten_schrift_setzen(leinwand& c) {
  schrift_setzen(c.schrift, "Letter Gothic", schrift_abstand::fest, farbe_vordergrund, -14);
  c.schrift.zelle = 7;
}

void stabil_kopf_zeichnen() {
  TForm6& f = *Form6;
  // The main window's colour first, so that the canvas is cleared in it.
  f.farbe_setzen(Form1->farbe());
  f.zeigen();
  leinwand& c = f.zeichenflaeche();
  c.loeschen();
  seiten_schrift_setzen(c);
  f.titel_setzen("UNTERSUCHUNGEN ZUR STABILITÄT IM PROGRAMM    Z A D O V");
  f.Preg_par->verbergen();
  f.P_Summe->verbergen();
  f.P_Produkt->verbergen();
  f.P_pbz->verbergen();
  menue_sperren();
  wartende_seite_setzen(form6_seite_beenden);
  f.form6aktiv();
  c.pinsel.stil = pinsel_stil::leer;
  c.pinsel.farbe = f.farbe();
  seite_zeichnen(c, stabil_kopf_bilden(Form1->E_kenn->text(), Form1->E_datum->text()));
  f.B_zurueck->position_setzen(800, 637);
}

void umrechnung_fenster_zeigen(const std::string& titel) {
  TForm6& f = *Form6;
  f.farbe_setzen(Form1->farbe());
  f.zeigen();
  f.zeichenflaeche().loeschen();
  f.titel_setzen(titel);
  f.Preg_par->verbergen();
  menue_sperren();
  wartende_seite_setzen(form6_seite_beenden);
  f.form6aktiv();
}

// The stability pages still to be built: each says so.
void stab_var_par_seite() { funktion_nicht_verfuegbar(); }
void stab_2_par_seite() { funktion_nicht_verfuegbar(); }

// Gain and phase margins. Mode 6: the page on Form6 under the stability header; a failed sweep or iteration
// shows its box and closes the window, back to the block diagram. Mode 7: the record for the overview, with
// the same boxes; nothing is drawn.
Tstabilitaetsrand ard_prd_berechnen(Tbyte modus) {
  if (modus != 6) {
    Tstabilitaetsrand rand = stabilitaetsrand_berechnen();
    stabilitaetsrand_melden(rand);
    return rand;
  }
  stabil_kopf_zeichnen();
  Tstabilitaetsrand rand = stabilitaetsrand_berechnen();
  stabilitaetsrand_melden(rand);
  if (!rand.gerechnet) {
    Form6->B_zurueckClick();
    return rand;
  }
  leinwand& c = Form6->zeichenflaeche();
  seiten_schrift_setzen(c);
  c.pinsel.stil = pinsel_stil::leer;
  seite_zeichnen(c, rand.seite);
  c.schrift.farbe = farbe_vordergrund;
  return rand;
}

void hurwitz_routh_seite() {
  stabil_kopf_zeichnen();
  Tseite seite;
  switch (hurwitz_routh_seite_rechnen(seite)) {
    case Thurwitz_ergebnis::seite: break;
    // The window keeps its header; "Zum Block- Bild" leaves it.
    case Thurwitz_ergebnis::nullstellen_fehler: return;
    // The window closes as by its button, back to the block diagram.
    case Thurwitz_ergebnis::grad_abgelehnt: Form6->B_zurueckClick(); return;
  }
  leinwand& c = Form6->zeichenflaeche();
  seiten_schrift_setzen(c);
  c.pinsel.stil = pinsel_stil::leer;
  c.stift.farbe = farbe_vordergrund;
  seite_zeichnen(c, seite);
  c.stift.farbe = farbe_vordergrund;
  c.schrift.farbe = farbe_vordergrund;
}

void stabilitaetskriterien_anzeigen() {
  Tseite seite;
  // C(s) rebuilt from the loop; a selection the degree check refuses (told to the user) leaves the view.
  if (!stabilitaetskriterien_rechnen(seite)) return;
  TForm1& f = *Form1;
  cursor_ein = 0;
  if (Form2 != nullptr) {
    Form2->verbergen();
    Form2->freigeben(false);
  }
  blockbild_aktiv = 0;
  textseite_aktiv = 1;
  f.Punten->verbergen();
  f.Poptionen->verbergen();
  // Forward without the activation handler, which would draw the block diagram over the page.
  f.nach_vorne_still();
  leinwand& c = f.zeichenflaeche();
  c.loeschen();
  c.pinsel.stil = pinsel_stil::leer;
  c.stift.farbe = farbe_vordergrund;
  c.schrift.farbe = farbe_vordergrund;
  // The font keeps its name (Arial) in its own widths: a fixed-pitch request for Arial still gave Arial on the
  // old desktop, and the columns at 20 and 70, 275, 540 and 820 are laid out for those widths; a fixed-pitch
  // face would run the labels into the coefficients and the quotients past the window's edge.
  c.schrift.abstand = schrift_abstand::variabel;
  seite_zeichnen(c, seite);
  c.schrift.farbe = farbe_vordergrund;
  c.stift.farbe = farbe_vordergrund;
  farbwort_setzen();
  statusleiste_setzen(text_zurueck_zur_grafik + farbwort + " RECHTECK");
}

// ---- The product-form page and the partial-fraction page -----------------------------------------------

namespace {

// A grid of the conversion pages: fixed column 0, white cells, silver fixed cells, edited in place.
tabelle* umrechnung_gitter(QWidget* eltern, int spalten, int zeilen, int links, int oben, int breite, int hoehe) {
  auto* g = new tabelle(eltern);
  g->spalten_setzen(spalten);
  g->zeilen_setzen(zeilen);
  g->platzieren(links, oben, breite, hoehe);
  g->farbe_setzen(farbton_weiss);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->zellen_farben_setzen(farbton_weiss, farbton_schwarz);
  g->fest_farbe_setzen(farbton_silber);
  g->bearbeitbar(true);
  return g;
}

tabelle* produkt_gitter(QWidget* eltern, int zeilen, int links, int oben, int hoehe, int b0, int b1) {
  tabelle* g = umrechnung_gitter(eltern, 2, zeilen, links, oben, b0 + b1, hoehe);
  g->feste_setzen(1, 0);
  g->zeilenhoehe_setzen(18);
  g->spaltenbreite_setzen(0, b0);
  g->spaltenbreite_setzen(1, b1);
  // A size smaller than the other grids': the labels "RE{so[01]}=" and the values in "%.13e" fit their columns.
  g->schrift_setzen(schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -10));
  return g;
}

bool ja_gesagt(const std::string& text) { return meldung_frage(text, true); }

// The focus after a refusal or a question: the grid and the cell named.
void fokus_setzen(tabelle* g, int spalte, int zeile) {
  g->setFocus(Qt::OtherFocusReason);
  g->zelle_waehlen(spalte, zeile);
}

tabelle* gitter_von(TForm6& f, Tumrechnung_gitter g) {
  switch (g) {
    case Tumrechnung_gitter::zre: return f.SG_zre;
    case Tumrechnung_gitter::nre: return f.SG_nre;
    case Tumrechnung_gitter::zviel: return f.SG_zviel;
    case Tumrechnung_gitter::nviel: return f.SG_nviel;
    case Tumrechnung_gitter::pbz: break;
  }
  return f.SG_pbz;
}

// A refused cell: its box, the cell keeps the text and gets the focus and its editor back.
void zelle_abgelehnt(tabelle& g, int spalte, int zeile, const Tzelle& z, void (*kasten)(const std::string&)) {
  g.zelle_setzen(spalte, zeile, z.text);
  kasten(z.text);
  fokus_setzen(&g, spalte, zeile);
}

}  // namespace

static void produkt_seite_anlegen(TForm6& f) {
  f.P_Produkt = new panel(f.flaeche());
  f.P_Produkt->platzieren(1, 1, 1023, 715);
  f.P_Produkt->rand_setzen(0);
  f.P_Produkt->titel_setzen("");
  // The value columns 5 pixels, the real parts' labels 2 and the multiplicities' labels 8 wider than the old
  // layout's, within the gaps between the grids: the values in "%.13e" and the labels are seen whole.
  f.SG_zre = produkt_gitter(f.P_Produkt, 21, 20, 105, 403, 67, 133);
  f.SG_zim = produkt_gitter(f.P_Produkt, 20, 220, 123, 385, 72, 133);
  f.SG_zviel = produkt_gitter(f.P_Produkt, 20, 427, 123, 385, 48, 20);
  f.SG_nre = produkt_gitter(f.P_Produkt, 21, 527, 105, 403, 67, 133);
  f.SG_nim = produkt_gitter(f.P_Produkt, 20, 727, 123, 385, 72, 133);
  f.SG_nviel = produkt_gitter(f.P_Produkt, 20, 934, 123, 385, 48, 20);
  for (tabelle* g : {f.SG_zre, f.SG_zim, f.SG_zviel, f.SG_nre, f.SG_nim, f.SG_nviel})
    g->bei_taste = [&f, g](int& taste) { f.SG_key(*g, taste); };
  f.L_pueber = summen_text(f.P_Produkt, 245, 30);
  f.L_pzaehler = summen_text(f.P_Produkt, 30, 65);
  f.L_pnenner = summen_text(f.P_Produkt, 530, 65);
  f.L_p_enter = summen_text(f.P_Produkt, 220, 535);
  f.L_pfkt1 = summen_text(f.P_Produkt, 65, 580);
  f.L_pfkt2 = summen_text(f.P_Produkt, 65, 600);
  f.L_pfkt3 = summen_text(f.P_Produkt, 65, 620);
  f.B_prod_rechnen = summen_knopf(f.P_Produkt, "UMRECHNEN UND ANZEIGEN", 520);
  f.B_prod_rechnen->bei_klick = [&f] { f.B_prod_rechnenClick(); };
  f.B_prod_abbrechen = summen_knopf(f.P_Produkt, "EINGABE ABBRECHEN", 200);
  f.B_prod_abbrechen->bei_klick = [&f] { f.B_prod_abbrechenClick(); };
  f.P_Produkt->verbergen();
}

static void pbz_seite_anlegen(TForm6& f) {
  f.P_pbz = new panel(f.flaeche());
  f.P_pbz->platzieren(1, 1, 1023, 715);
  f.P_pbz->rand_setzen(0);
  f.P_pbz->titel_setzen("");
  // As wide as its columns, so that it ends left of the type groups.
  tabelle* g = umrechnung_gitter(f.P_pbz, 6, 21, 40, 180, 648, 488);
  f.SG_pbz = g;
  g->feste_setzen(1, 1);
  g->zeilenhoehe_setzen(22);
  // Columns of 121 pixels, not the old 115: the values in "%.11e" are seen whole; the type groups stand 25
  // pixels further right, beside the last column, still left of the Enter hint.
  g->standard_spaltenbreite_setzen(121);
  g->spaltenbreite_setzen(0, 40);
  // The grid takes the font of its panel, the window's, one size smaller as on the product-form page.
  g->schrift_setzen(schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -10));
  g->bei_taste = [&f, g](int& taste) { f.SG_key(*g, taste); };
  f.P_wahltyp = new panel(f.P_pbz, "WAHL DES TYPS");
  f.P_wahltyp->platzieren(689, 182, 120, 17);
  const Tfarbe knopf_farbe = QApplication::palette().color(QPalette::Button).rgb() & 0xFFFFFFu;
  f.P_wahltyp->schrift_setzen(schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -11));
  f.P_wahltyp->farbe_setzen(knopf_farbe);
  f.RG_pbz[0] = nullptr;
  for (int n = 1; n <= 20; ++n) {
    auto* rg = new radiogruppe(f.P_pbz);
    rg->eintraege_setzen({"1", "2", "3"});
    rg->spalten_setzen(3);
    rg->platzieren(689, 199 + 23 * (n - 1), 120, 23);
    rg->schrift_setzen(schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -11));
    rg->farbe_setzen(knopf_farbe);
    rg->bei_klick = [&f, n] { f.RG_pbz_click(n); };
    f.RG_pbz[n] = rg;
  }
  f.L_pbzueber = summen_text(f.P_pbz, 40, 5);
  f.L_pbz_enter1 = summen_text(f.P_pbz, 815, 350);
  f.L_pbz_enter2 = summen_text(f.P_pbz, 815, 370);
  f.L_pbz_enter3 = summen_text(f.P_pbz, 815, 390);
  f.L_pfkt11 = summen_text(f.P_pbz, 20, 35);
  f.L_pfkt12 = summen_text(f.P_pbz, 20, 48);
  f.L_pfkt13 = summen_text(f.P_pbz, 20, 61);
  f.L_pfkt21 = summen_text(f.P_pbz, 280, 32);
  f.L_pfkt22 = summen_text(f.P_pbz, 280, 48);
  f.L_pfkt23 = summen_text(f.P_pbz, 280, 61);
  f.L_pfkt31 = summen_text(f.P_pbz, 730, 35);
  f.L_pfkt32 = summen_text(f.P_pbz, 730, 48);
  f.L_pfkt33 = summen_text(f.P_pbz, 730, 61);
  f.L_kenn1 = summen_text(f.P_pbz, 78, 90);
  f.L_kenn2 = summen_text(f.P_pbz, 78, 106);
  f.L_kenn3 = summen_text(f.P_pbz, 78, 122);
  f.L_kenn4 = summen_text(f.P_pbz, 78, 138);
  f.L_kenn5 = summen_text(f.P_pbz, 78, 154);
  f.B_pbz_abbrechen = summen_knopf(f.P_pbz, "EINGABE ABBRECHEN", 150);
  f.B_pbz_abbrechen->position_setzen(150, 678);
  f.B_pbz_abbrechen->bei_klick = [&f] { f.B_pbz_abbrechenClick(); };
  f.B_pbz_rechnen = summen_knopf(f.P_pbz, "UMRECHNEN UND ANZEIGEN", 470);
  f.B_pbz_rechnen->position_setzen(470, 678);
  f.B_pbz_rechnen->bei_klick = [&f] { f.B_pbz_rechnenClick(); };
  f.P_pbz->verbergen();
}

Tbyte pbz_typ(int n) {
  const int i = Form6->RG_pbz[n]->index();
  return static_cast<Tbyte>(i < 0 ? 0 : i + 1);
}

static bool produkt_taste(TForm6& f, tabelle& g) {
  const bool nenner = &g == f.SG_nre || &g == f.SG_nim || &g == f.SG_nviel;
  tabelle* re = nenner ? f.SG_nre : f.SG_zre;
  tabelle* im = nenner ? f.SG_nim : f.SG_zim;
  tabelle* viel = nenner ? f.SG_nviel : f.SG_zviel;
  if (&g != re && &g != im && &g != viel) return false;
  const int zeile = g.zeile();
  if (zeile < 0 || zeile >= g.zeilen()) return true;
  if (&g == viel) {
    const Tzelle z = vielfachheit_lesen(g.zelle(1, zeile));
    if (!z.gueltig) {
      zelle_abgelehnt(g, 1, zeile, z, fehler_ganzzahl_0_5);
      return true;
    }
    (nenner ? polstellen_vielfach : nullstellen_vielfach)[zeile + 1] = static_cast<Tbyte>(z.wert);
    if (zeile + 1 < 20) {
      produkt_tabelle_anzeigen();
      fokus_setzen(re, 1, zeile + 2);
    }
    return true;
  }
  const Tzelle z = reelle_zelle_lesen(g.zelle(1, zeile), 1e99L);
  if (!z.gueltig) {
    zelle_abgelehnt(g, 1, zeile, z, fehler_gleitkomma_1e99);
    return true;
  }
  // The grids are rewritten before the cursor moves on: the next cell's editor opens over its new text, all
  // of it chosen, so that typing replaces it.
  if (&g == im) {
    (nenner ? polstellen_im : nullstellen_im)[zeile + 1] = std::fabs(z.wert);
    produkt_tabelle_anzeigen();
    fokus_setzen(viel, 1, zeile);
  } else if (zeile == 0) {
    (nenner ? konstante_qn : konstante_qz) = z.wert;
    produkt_tabelle_anzeigen();
    fokus_setzen(re, 1, 1);
  } else {
    (nenner ? polstellen_re : nullstellen_re)[zeile] = z.wert;
    produkt_tabelle_anzeigen();
    fokus_setzen(im, 1, zeile - 1);
  }
  return true;
}

static bool pbz_taste(TForm6& f, tabelle& g) {
  if (&g != f.SG_pbz) return false;
  const int n = g.zeile(), c = g.spalte();
  if (n < 1 || n > 20 || c < 1 || c > 5) return true;
  const Tbyte typ = pbz_typ(n);
  if (typ == 0) {
    meldung_erst_typ_waehlen();
    g.zelle_setzen(c, n, "");
    fokus_setzen(&g, c, n);
    return true;
  }
  g.setFocus(Qt::OtherFocusReason);
  const int spalten = typ == 1 ? 3 : 5;
  const bool potenz = (typ == 1 && c == 3) || (typ == 2 && c == 5);
  if (c <= spalten) {
    const Tzelle z = potenz ? ganze_zelle_lesen(g.zelle(c, n), 5) : reelle_zelle_lesen(g.zelle(c, n), 1e99L);
    if (!z.gueltig) {
      zelle_abgelehnt(g, c, n, z, potenz ? fehler_ganzzahl_1_5 : fehler_gleitkomma_1e99);
      return true;
    }
    pbz_kennwerte[n].k[c] = z.wert;
    pbz_tabelle_anzeigen();
    if (c < spalten) g.zelle_waehlen(c + 1, n);
    else g.zelle_waehlen(1, n < 20 ? n + 1 : 20);
    return true;
  }
  pbz_tabelle_anzeigen();
  return true;
}

void TForm6::RG_pbz_click(int n) {
  const Tbyte typ = pbz_typ(n);
  if (typ == 0) return;
  // The row's values go with its old type: what the row shows is what is computed.
  pbz_kennwerte[n] = {};
  const std::string null = "  0.0000000000", potenz = "   0";
  for (int k = 1; k <= 5; ++k) SG_pbz->zelle_setzen(k, n, "");
  switch (typ) {
    case 1:
      SG_pbz->zelle_setzen(1, n, null);
      SG_pbz->zelle_setzen(2, n, null);
      SG_pbz->zelle_setzen(3, n, potenz);
      break;
    case 2:
      for (int k = 1; k <= 4; ++k) SG_pbz->zelle_setzen(k, n, null);
      SG_pbz->zelle_setzen(5, n, potenz);
      break;
    default:
      for (int k = 1; k <= 5; ++k) SG_pbz->zelle_setzen(k, n, null);
      break;
  }
  fokus_setzen(SG_pbz, 1, n);
}

void TForm6::B_prod_abbrechenClick() {
  close();
  P_Produkt->verbergen();
  blockschaltbild_zeichnen();
}

void TForm6::B_prod_rechnenClick() {
  const Tseiten_pruefung p = produkt_pruefen(ja_gesagt);
  if (!p.ok) {
    if (!p.meldung.empty()) meldung_fehler(p.meldung);
    fokus_setzen(gitter_von(*this, p.gitter), 1, p.zeile);
    return;
  }
  sanduhr_ein();
  const bool umgerechnet = produkt_umrechnen();
  mauszeiger_zurueck();
  if (!umgerechnet) return;
  P_Produkt->verbergen();
  umrechnung_ergebnis_anzeigen();
}

void TForm6::B_pbz_abbrechenClick() {
  close();
  P_pbz->verbergen();
  blockschaltbild_zeichnen();
}

void TForm6::B_pbz_rechnenClick() {
  Tpbz_typen t{};
  for (int n = 1; n <= 20; ++n) t[n] = pbz_typ(n);
  if (const Tseiten_pruefung p = pbz_pruefen(pbz_kennwerte, t, ja_gesagt); !p.ok) {
    if (!p.meldung.empty()) meldung_fehler(p.meldung);
    fokus_setzen(SG_pbz, p.spalte, p.zeile);
    return;
  }
  sanduhr_ein();
  const Tseiten_pruefung p = pbz_umrechnen(t);
  mauszeiger_zurueck();
  if (!p.ok) {
    if (!p.meldung.empty()) meldung_fehler(p.meldung);
    fokus_setzen(SG_pbz, p.spalte, p.zeile);
    return;
  }
  P_pbz->verbergen();
  umrechnung_ergebnis_anzeigen();
}

namespace {

void regler_parameter_verbergen() {
  if (Form6 != nullptr) Form6->Preg_par->verbergen();
}

[[maybe_unused]] const bool angemeldet = abschluss_anmelden(regler_parameter_verbergen);

}  // namespace

}  // namespace zadov
