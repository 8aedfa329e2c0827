// The identification window Form5: its controls, the two starts, the weights, the rulers and the end.
#include "identifikation/U5_Identifikation.h"

#include <cstdio>
#include <string>
#include <vector>

#include "darstellung/Uallgemein.h"
#include "hauptfenster/U1_Rueckkehr.h"
#include "hauptfenster/U3_Identdaten_kern.h"
#include "identifikation/U5_Erstellen.h"
#include "identifikation/U5_Identifikation_bilder.h"
#include "identifikation/U5_Identifikation_fit_kern.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"
#include "plattform/qt/Dienste.h"

namespace zadov {

// The single identification window. The two starts and the weight switch dereference it without a
// check, so it must exist before they run; ident_bedienelemente_verbergen and the read hook test
// it for null and then do nothing.
TForm5* Form5 = nullptr;
Tbyte ident_modus_bode = 0;

// State shared by the starts, the buttons and the drawing: the weights, the ruler flag, the Bode
// and step-response data, the smoothing and filter choice and the model's parameters.
Tident_zustand ident_zustand;

namespace {

// The button panels: five columns of two rows.
constexpr int knopf_breite = 115, knopf_hoehe = 36;
// Places a button on a grid with 121 px per column and 44 px per row, so 115 × 36 buttons keep
// gaps of 6 and 8 px; for example column 2, row 1 lands at x = 6 + 242 = 248, y = 8 + 44 = 52.
knopf* knopf_auf(panel* p, const char* titel, int spalte, int reihe, std::function<void()> bei_klick) {
  knopf* b = knopf_anlegen(p, titel, 6 + 121 * spalte, 8 + 44 * reihe, knopf_breite, knopf_hoehe, std::move(bei_klick));
  b->schrift_setzen(schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -11));
  return b;
}

// Every choice group is made with one column and hidden, and gets its click handler after
// creation; the pages show the groups when they need them.
radiogruppe* gruppe_auf(QWidget* eltern, const char* titel, const std::vector<std::string>& eintraege, int links,
                        int oben, int breite, int hoehe, std::function<void()> bei_klick) {
  radiogruppe* g = radiogruppe_anlegen(eltern, titel, eintraege, 1, links, oben, breite, hoehe);
  g->verbergen();
  g->bei_klick = std::move(bei_klick);
  return g;
}

// The weights step through 0 -> 0.01 -> 0.1 -> 1 -> 10 -> 0; a value outside the cycle stays.
extended gewicht_weiter(extended k) {
  // The match is exact equality against the cycle's own literals, so only values set from this
  // cycle advance: 0.1 is found at i = 2 and gives 1, 10 at i = 4 gives zyklus[5 % 5] = 0, and a
  // value such as 0.5 comes back unchanged.
  static const extended zyklus[] = {0, 0.01L, 0.1L, 1, 10};
  constexpr int n = int(std::size(zyklus));
  for (int i = 0; i < n; ++i)
    if (k == zyklus[i]) return zyklus[(i + 1) % n];
  return k;
}

// "%g" of a weight (the values of the cycle print as 0, 0.01, 0.1, 1 and 10).
std::string gewicht_text(extended k) {
  char puffer[32];
  // The weight is narrowed to double for "%g"; 32 bytes hold any "%g" output of a double.
  std::snprintf(puffer, sizeof puffer, "%g", double(k));
  return puffer;
}

std::string gewicht_warnung(const char* name, const char* art) {
  // The box text names the weight and the kind of deviation that drops out at 0, shows the target
  // function with the loop's symbol, and breaks lines with "\r".
  return std::string("W I C H T I G :  BEACHTEN SIE BEI EINER ÄNDERUNG DES GEWICHTES   ") + name + "\r" +
         "BEI DER OPTIMIERUNG WIRD DIE UNTENSTEHENDE FUNKTION     Z I E L     MINIMIERT.\r\r" +
         "Z I E L  =  K_Betrag · SUMME [ | " + symbol + "_ist | - | " + symbol + "_soll | ] ² +  K_Winkel · SUMME[ PHI_ist - PHI_soll ] ²" +
         "\r" + "\r" + "WIRD DAS GEWICHT AUF  0  GESETZT, BLEIBEN DIE " + art + "- ABWEICHUNGEN UNBERÜCKSICHTIGT !";
}

// Writes each pair's text at column x and its own y on Form5's canvas in the canvas's current
// font, so callers set the font first.
void texte_schreiben(int x, std::initializer_list<std::pair<int, std::string>> zeilen) {
  leinwand& c = Form5->zeichenflaeche();
  for (const auto& [y, t] : zeilen) c.text(x, y, t);
}

}  // namespace

// Declared ahead because the constructor calls it before its definition.
static void bedienelemente_verbergen(TForm5& f);

// The Bode page's buttons: five columns of two rows.
static void bode_knoepfe_anlegen(TForm5& f) {
  // Both button panels take the same place and size, 617 × 95 at (2, 597); each start hides the
  // other page's panel, so one of them is seen at a time.
  panel* p = f.PB_Bode = panel_anlegen(f.flaeche(), 2, 597, 617, 95);
  f.B_bode_daten_ein = knopf_auf(p, "Datensatz laden", 0, 0, [&f] { f.B_bode_daten_einClick(); });
  f.BLineal = knopf_auf(p, "Lineale   EIN", 1, 0, [&f] { f.BLinealClick(); });
  f.B_bode_uefkt_ein = knopf_auf(p, "Ü.-Fkt. eingeben", 2, 0, [&f] { f.B_bode_uefkt_einClick(); });
  f.B_akt_bode_zeichnen = knopf_auf(p, "Bode-Diagr. zeichnen", 3, 0, [&f] { f.akt_bode_zeichnen(); });
  f.B_bode_start_optim = knopf_auf(p, "Optimieren", 4, 0, [&f] { f.B_bode_start_optimClick(); });
  f.BGewichtB = knopf_auf(p, "K_Betrag = 1 ", 0, 1, [&f] { f.BGewichtBClick(); });
  f.BGewichtP = knopf_auf(p, "K_Winkel = 0.1", 1, 1, [&f] { f.BGewichtPClick(); });
  f.B_bode_anzeigen = knopf_auf(p, "Ü.-Fkt. anzeigen", 2, 1, [&f] { f.B_bode_anzeigenClick(); });
  f.B_bode_beenden = knopf_auf(p, "Identifikation beenden", 4, 1, [&f] { f.B_bode_beendenClick(); });
}

// The step-response page's buttons, in the same grid.
static void esa_knoepfe_anlegen(TForm5& f) {
  panel* p = f.PB_ESA = panel_anlegen(f.flaeche(), 2, 597, 617, 95);
  f.B_esa_daten_ein = knopf_auf(p, "Datensatz laden", 0, 0, [&f] { f.B_esa_daten_einClick(); });
  f.Bglatt = knopf_auf(p, "Daten glätten", 1, 0, [&f] { f.BglattClick(); });
  f.Bfilter = knopf_auf(p, "Daten filtern", 2, 0, [&f] { f.BfilterClick(); });
  f.B_esa_uefkt_ein = knopf_auf(p, "Ü.-Fkt. eingeben", 3, 0, [&f] { f.B_esa_uefkt_einClick(); });
  f.B_akt_esa_zeichnen = knopf_auf(p, "ESA zeichnen", 4, 0, [&f] { f.akt_esa_zeichnen(); });
  f.B_esa_start_optim = knopf_auf(p, "Optimieren", 0, 1, [&f] { f.B_esa_start_optimClick(); });
  f.Binfo_idt = knopf_auf(p, "Infos zu  IDT- Daten", 1, 1, [&f] { f.Binfo_idtClick(); });
  f.Binfo_opt = knopf_auf(p, "Infos zur Optimierung", 2, 1, [&f] { f.Binfo_optClick(); });
  f.B_esa_anzeigen = knopf_auf(p, "Ü.-Fkt. anzeigen", 3, 1, [&f] { f.B_esa_anzeigenClick(); });
  f.B_esa_beenden = knopf_auf(p, "Identifikation beenden", 4, 1, [&f] { f.B_esa_beendenClick(); });
}

// The model entry, its structure panel and the display of the model.
static void modell_anlegen(TForm5& f) {
  f.P_Uefkt = panel_anlegen(f.flaeche(), 619, 2, 394, 690);
  f.P_Uefkt->rand_setzen(0);
  f.PUefkt_Bauform = panel_anlegen(f.flaeche(), 2, 464, 617, 228);
  modell_panels_anlegen(f);
  panel* p = f.PUefkt_anzeigen = panel_anlegen(f.flaeche(), 3, 455, 1008, 141);
  p->rand_setzen(0);
  f.Bzurueck = knopf_auf(p, "Anzeige schließen", 0, 0, [&f] { f.BzurueckClick(); });
  f.Bzurueck->platzieren(850, 105, 150, 28);
  // One empty label per entry of Lzeile on the display panel; their text is filled in when a model
  // is shown.
  for (std::size_t i = 0; i < f.Lzeile.size(); ++i) f.Lzeile[i] = new beschriftung(p, "");
}

// The smoothing and filter choices and the ruler switches.
static void datengruppen_anlegen(TForm5& f) {
  QWidget* w = f.flaeche();
  // The choices stand over the model entry, unused until the data are prepared, so that the guidance text in the
  // band under the plot stays readable while the student chooses.
  f.RG_glatt = gruppe_auf(w, "  WIEVIELE GLÄTTUNGEN SOLLEN DURCHGEFÜHRT WERDEN?  ",
                          {"    0  : OHNE GLÄTTEN, DATEN UNVERÄNDERT", "  50  : SCHWACHE GLÄTTUNG", "100  : GERINGE GLÄTTUNG",
                           "150  : KLEINE GLÄTTUNG", "200  : MITTLERE GLÄTTUNG", "250  : STÄRKERE GLÄTTUNG",
                           "300  : STARKE GLÄTTUNG"},
                          622, 232, 388, 160, [&f] { f.RG_glatt_click(); });
  // The filter choice shares the smoothing choice's place at (622, 232) over the model entry and
  // is 20 px shorter.
  f.RG_finr = gruppe_auf(w, "  WELCHES FILTER SOLL FÜR DIE DATEN VERWENDET WERDEN?  ",
                         {"0   :  KEIN FILTER VERWENDEN, DATEN UNVERÄNDERT",
                          "1   :  FIR- TP  fd=0.01·fabt, fs=0.05·fabt, ad<0.1 dB, as>60 dB",
                          "2   :  FIR- TP  fd=0.02·fabt, fs=0.10·fabt, ad<0.1 dB, as>60 dB",
                          "3   :  FIR- TP  fd=0.03·fabt, fs=0.15·fabt, ad<0.1 dB, as>60 dB ",
                          "4   :  FIR- TP  fd=0.04·fabt, fs=0.20·fabt, ad<0.1 dB, as>60 dB",
                          "5   :  FIR- TP  fd=0.05·fabt, fs=0.25·fabt, ad<0.1 dB, as>60 dB"},
                         622, 232, 388, 140, [&f] { f.RG_finr_click(); });
  // Five entries with empty captions, one per ruler slope; a click only redraws the Bode plot with
  // the rulers as they stand.
  f.RG_lin = gruppe_auf(w, "", {"", "", "", "", ""}, 10, 300, 33, 130, [&f] { f.RG_linear_click(); });
}

// The controls are made, then all of them hidden, and only then are the generation controls made,
// so the hiding here leaves those alone.
TForm5::TForm5(formular* eigner) : formular(1020, 700, eigner) {
  bode_knoepfe_anlegen(*this);
  esa_knoepfe_anlegen(*this);
  modell_anlegen(*this);
  datengruppen_anlegen(*this);
  StatusBar5 = new statusleiste(flaeche());
  StatusBar5->am_unteren_rand(19);
  StatusBar5->verbergen();
  bedienelemente_verbergen(*this);
  erstellung_steuerelemente_anlegen(*this);
  bei_aktivierung = [this] { aktiv(); };
  // The frame's close button ends the identification as "Identifikation beenden" does.
  bei_schliessen = [] {
    ident_fenster_verlassen();
    return true;
  };
}

// Runs on every activation: the window is sized for the plot and centred as a 1024 × 768 frame,
// e.g. on 1920 × 1080 at ((1920 − 1024)/2, (1080 − 740 − 28)/2) = (448, 156).
void TForm5::aktiv() {
  klient_groesse_setzen(plot_fenster_breite(), plot_fenster_hoehe_mit_menue());
  rahmen_position_setzen((bildschirm_breite() - 1024) / 2, (bildschirm_hoehe() - 740 - 28) / 2);
  titel_setzen(plot_fenstertitel());
  farbe_setzen(plot_fensterfarbe());
  schrift_setzen(zeichenflaeche().schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, -11);
  // The smoothing and filter choices lie on the window's own ground, not on a panel: its text colour.
  for (radiogruppe* g : {RG_glatt, RG_finr}) g->schriftfarbe_setzen(farbe_vordergrund);
  // The ruler group is put back in place, hidden and set to −1 each time, whatever the ruler flag
  // holds.
  RG_lin->platzieren(10, 300, 33, 130);
  RG_lin->verbergen();
  RG_lin->still_setzen(-1);
  ident_fenster_aktiviert();
}

static void bedienelemente_verbergen(TForm5& f) {
  elemente_verbergen({f.PB_Bode, f.PB_ESA, f.P_Uefkt, f.PUefkt_Bauform, f.PUefkt_anzeigen, f.RG_glatt, f.RG_finr, f.RG_lin});
}

void ident_bedienelemente_verbergen() {
  if (Form5 != nullptr) bedienelemente_verbergen(*Form5);
}

// ---- The two starts ------------------------------------------------------------------------------------

void bode_ident_starten() {
  // Order matters: the rulers go off and the page's buttons are reset before the data are taken
  // over; only when the data hold at least one point are the plot and the guidance texts drawn.
  TForm5& f = *Form5;
  Tident_zustand& z = ident_zustand;
  f.zeigen();
  leinwand& c = f.zeichenflaeche();
  schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, -12);
  z.lineale_ein = false;
  f.BLineal->titel_setzen("Lineale  EIN");
  f.P_Uefkt->freigeben(false);
  erstellung_panels_verbergen();
  elemente_verbergen({f.PB_ESA, f.RG_glatt, f.RG_finr, f.PUefkt_anzeigen, f.PUefkt_Bauform});
  modell_eingabe_ruecksetzen();
  // Optimising, the weights, the display and the drawing stay disabled here; this routine enables
  // only the panel, the ruler button and the model entry.
  for (knopf* k : {f.B_bode_start_optim, f.BGewichtB, f.BGewichtP, f.B_bode_anzeigen, f.B_akt_bode_zeichnen})
    k->freigeben(false);
  // The formula display leaves its button panel disabled until "Anzeige schließen": a new start opens it.
  f.PB_Bode->freigeben();
  f.PB_Bode->zeigen();
  f.BLineal->freigeben();
  f.B_bode_uefkt_ein->freigeben();
  f.B_bode_uefkt_ein->zeigen();
  f.B_bode_uefkt_ein->fokussieren();
  // Each start resets the weights to K_Betrag = 1 and K_Winkel = 0.1 and writes the button titles
  // from these values.
  z.k_winkel = 0.1L;
  z.k_betrag = 1;
  f.BGewichtP->titel_setzen("K_Winkel = " + gewicht_text(z.k_winkel));
  f.BGewichtB->titel_setzen("K_Betrag = " + gewicht_text(z.k_betrag));
  gewicht_geaendert = true;
  bode_daten_uebernehmen();
  uefkt_kennwerte_anzeigen();
  // With no Bode points the window shows its buttons but no plot and no text.
  if (z.bode.anzahl < 1) return;
  bode_ident_zeichnen(nullptr, nullptr, z.lineale_ein);

  // The guidance lines go at x = 60, y = 500 … 570, in the band under the plot.
  textband_leeren();
  schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, -12);
  texte_schreiben(60, {{500, "Zur Ermittlung der Bauform und der Kennwerte von  " + symbol + " ( " + laplace_variable +
                                 " )  können Sie   L I N E A L E"},
                       {520, "im Betragsverlauf einschalten, die Steigungen von +/- N· 20 dB / DEKADE anzeigen."},
                       {550, "Die Eingabe für reelle Pol- oder Nullstellen kann wahlweise über"},
                       {570, "die Zeitkonstanten oder die Grenzkreisfrequenzen erfolgen."}});
}

void esa_ident_starten() {
  TForm5& f = *Form5;
  Tident_zustand& z = ident_zustand;
  f.zeigen();
  leinwand& c = f.zeichenflaeche();
  schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, -12);
  erstellung_panels_verbergen();
  elemente_verbergen({f.PB_Bode, f.PUefkt_anzeigen, f.PUefkt_Bauform, f.RG_lin});
  f.B_akt_esa_zeichnen->freigeben(false);
  modell_eingabe_ruecksetzen();
  f.PB_ESA->freigeben();
  f.B_esa_daten_ein->freigeben();
  f.Bglatt->freigeben();
  for (knopf* k : {f.Bfilter, f.B_esa_uefkt_ein, f.B_esa_start_optim, f.Binfo_idt, f.Binfo_opt, f.B_esa_anzeigen})
    k->freigeben(false);
  f.P_Uefkt->freigeben(false);
  signal_steigung = 0;
  signal_endwert = 0;
  // The smoothing count and filter number are reset both in the globals and in the shared state,
  // so both start from "unchanged data".
  glaettungen_anzahl = z.glaettungen = 0;
  filter_nummer = 0;
  z.filter = 0;
  z.kennwerte.reset();
  gewicht_geaendert = true;
  esa_daten_uebernehmen();
  uefkt_kennwerte_anzeigen();
  // With no step-response points the start ends before the plot, the focus and the texts.
  if (z.esa.anzahl <= 0) return;
  esa_ident_zeichnen(kurven_farben[1], z.esa_messung, true, "ANGEZEIGT WERDEN DIE MESSDATEN");
  f.B_esa_daten_ein->fokussieren();
  // Called after the load button's focus, so the focus ends on the smoothing button.
  f.Bglatt->fokussieren();

  textband_leeren();
  schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, -12);
  texte_schreiben(60, {{480, "Sind die dargestellten Messdaten quantisiert und / oder durch Rauschen überlagert,"},
                       {498, "ist es erforderlich, diese Störungen abzuschwächen."},
                       {530, "Dies kann durch     G L  Ä T T E N     und / oder durch     F I L T E R N     geschehen."},
                       {548, "Beachten Sie, welche Veränderungen das Signal durch das GLÄTTEN erfährt."}});
  // The canvas font goes back to the height −11 that aktiv sets.
  c.schrift.hoehe = -11;
  f.PUefkt_Bauform->verbergen();
}

// ---- Weights and rulers --------------------------------------------------------------------------------

static void gewicht_schalten(extended& k, knopf* b, const char* name, const char* art) {
  TForm5& f = *Form5;
  f.PUefkt_anzeigen->verbergen();
  uefkt_kennwerte_anzeigen();
  gewicht_geaendert = true;
  // The weight moves one step through the cycle, e.g. K_Winkel 0.1 becomes 1 and its button reads
  // "K_Winkel = 1"; the warning appears only when the step lands on 0, that is after 10.
  k = gewicht_weiter(k);
  b->titel_setzen(std::string(name) + " = " + gewicht_text(k));
  if (k == 0) meldung_warnung(gewicht_warnung(name, art));
}

void TForm5::BGewichtBClick() { gewicht_schalten(ident_zustand.k_betrag, BGewichtB, "K_Betrag", "BETRAGS"); }
void TForm5::BGewichtPClick() { gewicht_schalten(ident_zustand.k_winkel, BGewichtP, "K_Winkel", "WINKEL"); }

void TForm5::BLinealClick() {
  Tident_zustand& z = ident_zustand;
  PUefkt_anzeigen->verbergen();
  P_Uefkt->zeigen();
  uefkt_kennwerte_anzeigen();
  // The title names the next click's action: with the rulers on it reads "AUS".
  z.lineale_ein = !z.lineale_ein;
  BLineal->titel_setzen(z.lineale_ein ? "Lineale  AUS" : "Lineale  EIN");
  RG_lin->still_setzen(-1);
  // The ruler choice is cleared on every switch and seen only while the rulers are on.
  RG_lin->sichtbar_setzen(z.lineale_ein);
  bode_ident_zeichnen(nullptr, nullptr, z.lineale_ein);
}

void TForm5::RG_linear_click() { bode_ident_zeichnen(nullptr, nullptr, ident_zustand.lineale_ein); }

// ---- Loading and ending --------------------------------------------------------------------------------

// The buttons keep their state until a file is read: a refused file or item 00 leaves the data in force, and
// with them the chain's place; a file read starts the identification anew.
void TForm5::B_bode_daten_einClick() {
  // Only the Bode load shows the model entry panel; the step-response load leaves it as it is.
  PUefkt_anzeigen->verbergen();
  P_Uefkt->zeigen();
  idf_lesen_dialog();
}

void TForm5::B_esa_daten_einClick() {
  PUefkt_anzeigen->verbergen();
  idt_lesen_dialog();
}

// Both end buttons leave the identification and then hide the window; the Bode one also hides the
// formula display first.
void TForm5::B_bode_beendenClick() {
  PUefkt_anzeigen->verbergen();
  ident_fenster_verlassen();
  verbergen();
}

void TForm5::B_esa_beendenClick() {
  ident_fenster_verlassen();
  verbergen();
}

// ---- What a read of an identification file does on this window ----------------------------------------

void ident_fenster_dienste_einrichten() {
  // The hooks are gathered in d and handed over with std::move, so d is not used after the call.
  Tident_fenster d;
  d.esa_lesen_beginnt = [] {
    // A step-response read may begin before the window exists; then there is nothing to clear.
    if (Form5 == nullptr) return;
    TForm5& f = *Form5;
    f.RG_finr->still_setzen(-1);
    f.RG_glatt->still_setzen(-1);
  };
  // The date line of the Bode file read stands in the window's date field.
  d.bode_gelesen = [](const std::string& datum) {
    // The date field belongs to the generation controls and is written only once they exist.
    if (ident_erstellung.E_datum != nullptr) ident_erstellung.E_datum->text_setzen(datum);
  };
  // The save hooks are the generation's own routines, so a write of a Bode or step-response file
  // reaches the generation page.
  d.bode_gespeichert = erstellung_bode_gespeichert;
  d.esa_gespeichert = erstellung_esa_gespeichert;
  ident_fenster_setzen(std::move(d));
}

}  // namespace zadov
