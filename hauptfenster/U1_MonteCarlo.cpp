// The Monte-Carlo settings panel of the main window and the start of the two families.
#include "hauptfenster/U1_MonteCarlo.h"

#include <string>
#include <vector>

#include "darstellung/Uallgemein.h"
#include "darstellung/Uallgemein_montecarlo_kern.h"
#include "darstellung/Ufrequenz.h"
#include "darstellung/Uzeit.h"
#include "hauptfenster/U1_Blockbild.h"
#include "hauptfenster/U1_Blockbild_menue_kern.h"
#include "hauptfenster/Ublockbild.h"
#include "plattform/qt/Dienste.h"

namespace zadov {

namespace {

const char* const text_vorbereitung = "             VORBEREITUNGEN FÜR EINE  MONTE- CARLO- TOLERANZANALYSE";
const char* const text_bode_laeuft =
    "    ES  LÄUFT  DIE  MONTE- CARLO- TOLERANZANALYSE  FÜR  DAS  BODE- DIAGRAMM";
const char* const text_esa_laeuft =
    "    ES  LÄUFT  DIE  MONTE- CARLO- TOLERANZANALYSE  FÜR  DIE EINHEITS- SPRUNG- ANTWORT";

// One row of the panel: a group of blocks with its label, its switch and its tolerance list (16 pixels below
// the switch's top), and the first block of the group.
struct gruppen_zeile {
  const char* text;
  int label_x, label_y, label_breite;
  radiogruppe* TForm1::*schalter;
  auswahlliste* TForm1::*liste;
  int oben;
  Tbyte block;
};

const gruppen_zeile gruppen_zeilen[] = {
    {"REGLER", 76, 72, 50, &TForm1::RG_mcregler, &TForm1::CB_mcregtol, 50, 6},
    {"FÜHR.-FILTER", 44, 132, 81, &TForm1::RG_mcfuefi, &TForm1::CB_mcfuefitol, 110, 5},
    {"REGELSTRECKE", 30, 192, 98, &TForm1::RG_mcstrecke, &TForm1::CB_mcstrtol, 170, 7},
    {"HILFSGLIEDER", 42, 252, 87, &TForm1::RG_mchigl, &TForm1::CB_mchigltol, 230, 11},
    {"STÖRWEG", 65, 312, 61, &TForm1::RG_mcstoer, &TForm1::CB_mcstortol, 290, 1},
};

// Item 3 (±1 %) and item 1 (20 runs) are the start items; the item texts are the panel's own.
constexpr int toleranz_start = 3;
constexpr int anzahl_start = 1;

// A label in its box of the panel, in Arial of the given height. The boxes fit the old desktop's Arial; where
// the text comes out wider the box grows away from the edge the text keeps (the group names end before their
// switches, the count's name at the right edge of its list, the heading stays centred).
beschriftung* label_anlegen(QWidget* eltern, const char* text, int x, int y, int breite, int hoehe, int schrifthoehe,
                            Qt::Alignment kante) {
  beschriftung* l = new beschriftung(eltern, text);
  schrift_daten s;
  schrift_setzen(s, "Arial", schrift_abstand::variabel, farbton_schwarz, schrifthoehe);
  l->schrift_setzen(s);
  l->automatische_groesse(false);
  l->durchsichtig(true);
  l->setAlignment(kante | Qt::AlignVCenter);
  const int noetig = l->fontMetrics().horizontalAdvance(QString::fromStdString(l->text())) + 2;
  if (noetig > breite) {
    x -= kante == Qt::AlignHCenter ? (noetig - breite) / 2 : noetig - breite;
    breite = noetig;
  }
  l->platzieren(x, y, breite, hoehe);
  return l;
}

bool eine_gruppe_mit_toleranz(const TForm1& f) {
  for (const gruppen_zeile& z : gruppen_zeilen)
    if ((f.*z.schalter)->index() == 1) return true;
  return false;
}

// The run count and the start buttons are usable exactly while some group carries a tolerance.
void startknoepfe_einstellen(TForm1& f) {
  const bool frei = eine_gruppe_mit_toleranz(f);
  f.CB_mcanz->freigeben(frei);
  f.B_mcbode->freigeben(frei);
  f.B_mcesa->freigeben(frei);
}

// Shared first steps of both start buttons; false when a variable parameter refuses the family (the panel
// may have stayed open over the block diagram while one was set).
bool familie_vorbereiten(TForm1& f) {
  if (var_block != 0) {
    meldung_kein_var_par();
    return false;
  }
  grafik_beenden();
  mc_nominal_sichern();
  mc_aktiv = 1;
  f.PMonteCarlo->verbergen();
  return true;
}

// The whole window in its own colour, then a clear brush and the drawing colour.
void fenster_leeren(TForm1& f, const char* status) {
  leinwand& c = f.zeichenflaeche();
  c.pinsel.stil = pinsel_stil::voll;
  c.pinsel.farbe = f.farbe();
  c.stift.farbe = f.farbe();
  c.rechteck(0, 0, 1024, 740);
  c.pinsel.stil = pinsel_stil::leer;
  c.stift.farbe = farbe_vordergrund;
  f.StatusBar1->text_setzen(0, status);
}

// A family is no material for identification data; the blocks hold their nominal values again.
void familie_abschliessen() {
  kreis_geaendert();
  mc_nominal_zurueck();
  mauszeiger_zurueck();
}

}  // namespace

void montecarlo_steuerelemente_anlegen(TForm1& f) {
  panel* p = f.PMonteCarlo;
  p->groesse_setzen(593, 473);
  schrift_daten schrift;
  schrift_setzen(schrift, "Arial", schrift_abstand::variabel, farbton_schwarz, -12);
  p->schrift_setzen(schrift);
  label_anlegen(p, "MONTE-CARLO-ANALYSE : EINGABE DER TOLERANZEN FÜR DIE KENNWERTE", 46, 16, 516, 16, -14,
                Qt::AlignHCenter);
  panel* balken = new panel(p);
  balken->platzieren(10, 40, 573, 5);
  balken->farbe_setzen(farbton_grau);
  const std::vector<std::string> toleranzen = {"+ / - 0.1 %", "+ / - 0.25 %", "+ / - 0.5 %", "+ / - 1 %",
                                               "+ / - 2.5 %", "+ / - 5 %",    "+ / - 10 %",  "+ / - 20 %"};
  for (const gruppen_zeile& z : gruppen_zeilen) {
    label_anlegen(p, z.text, z.label_x, z.label_y, z.label_breite, 15, -12, Qt::AlignRight);
    radiogruppe* g = new radiogruppe(p);
    g->platzieren(150, z.oben, 273, 50);
    g->eintraege_setzen({"ohne Toleranz(en)", "mit Toleranz(en)"});
    g->spalten_setzen(2);
    g->still_setzen(0);
    g->bei_klick = [&f, g] { f.rg_tol(g); };
    auswahlliste* l = new auswahlliste(p);
    l->platzieren(440, z.oben + 16, 80, 23);
    l->eintraege_setzen(toleranzen);
    l->index_setzen(toleranz_start);
    l->bei_auswahl = [&f, l] { f.cb_mc(l); };
    f.*z.schalter = g;
    f.*z.liste = l;
  }
  // The count's name ends before its list, level with it (as the group names before their switches).
  label_anlegen(p, "ANZAHL DER MONTE-CARLO-ANALYSEN :", 440 - 6 - 236, 370 + (23 - 15) / 2, 236, 15, -12,
                Qt::AlignRight);
  f.CB_mcanz = new auswahlliste(p);
  f.CB_mcanz->platzieren(440, 370, 80, 23);
  f.CB_mcanz->eintraege_setzen({" 10 ", " 20", " 30", " 40", " 50", " 60", " 80", "100", "200", "500"});
  f.CB_mcanz->index_setzen(anzahl_start);
  f.CB_mcanz->bei_auswahl = [&f] { f.cb_mc(f.CB_mcanz); };
  struct knopf_zeile {
    knopf* TForm1::*k;
    int links;
    const char* titel;
    void (TForm1::*klick)();
  };
  const knopf_zeile knoepfe[] = {
      {&TForm1::B_mcbode, 20, "Bode- Diagramm", &TForm1::B_mcbodeClick},
      {&TForm1::B_mcesa, 210, "Einheits-Sprung- Antwort", &TForm1::B_mcesaClick},
      {&TForm1::B_mcabbruch, 400, "Monte Carlo abbrechen", &TForm1::B_mcabbruchClick},
  };
  for (const knopf_zeile& k : knoepfe) {
    knopf* b = new knopf(p, k.titel);
    b->platzieren(k.links, 420, 170, 25);
    b->bei_klick = [&f, klick = k.klick] { (f.*klick)(); };
    f.*k.k = b;
  }
}

// The panel opens over whatever the main window shows; the plot is left only when a family starts.
void montecarlo_analyseClick() {
  TForm1& f = *Form1;
  if (var_block != 0) {
    meldung_kein_var_par();
    return;
  }
  f.PMonteCarlo->farbe_setzen(farbe_panel);
  f.PMonteCarlo->schriftfarbe_setzen(farbe_vordergrund);
  f.PMonteCarlo->zeigen();
  f.PMonteCarlo->raise();
  f.StatusBar1->text_setzen(0, text_vorbereitung);
  f.CB_mcanz->freigeben(false);
  for (const gruppen_zeile& z : gruppen_zeilen) (f.*z.liste)->freigeben((f.*z.schalter)->index() == 1);
  f.CB_mcanz->freigeben(eine_gruppe_mit_toleranz(f));
  if (!f.CB_mcanz->ist_frei()) {
    f.B_mcbode->freigeben(false);
    f.B_mcesa->freigeben(false);
  }
}

void TForm1::rg_tol(radiogruppe* gruppe) {
  for (const gruppen_zeile& z : gruppen_zeilen)
    if (this->*z.schalter == gruppe) {
      const bool mit = gruppe->index() == 1;
      (this->*z.liste)->freigeben(mit);
      mc_mit_toleranz[mc_gruppe_von(z.block)] = mit ? 1 : 0;
    }
  startknoepfe_einstellen(*this);
}

void TForm1::cb_mc(auswahlliste* liste) {
  const int i = liste->index();
  if (i < 0) return;
  if (liste == CB_mcanz) {
    mc_anzahl = mc_anzahl_wahl(i);
    return;
  }
  for (const gruppen_zeile& z : gruppen_zeilen)
    if (this->*z.liste == liste) mc_gruppen_toleranz(mc_gruppe_von(z.block)) = mc_toleranz_wahl(i);
}

void TForm1::B_mcbodeClick() {
  if (!familie_vorbereiten(*this)) return;
  fenster_leeren(*this, text_bode_laeuft);
  sanduhr_ein();
  bode_zeichnen(ziel_hauptfenster);
  familie_abschliessen();
}

void TForm1::B_mcesaClick() {
  if (!familie_vorbereiten(*this)) return;
  // E(s) = 1/s, the step, into the box of the time charts.
  zeitantwort_vorbereiten(2);
  fenster_leeren(*this, text_esa_laeuft);
  sanduhr_ein();
  zeitverlauf_zeichnen(ziel_hauptfenster, bild_links, bild_oben, bild_rechts, bild_unten);
  familie_abschliessen();
}

// The panel may have been opened over a plot: the way back is that of "Zum Blockbild", so that no view code of
// the plot left stays set under the block diagram (a later click on the status bar would draw its curves).
void TForm1::B_mcabbruchClick() {
  PMonteCarlo->verbergen();
  mc_aktiv = 0;
  mauszeiger_zurueck();
  BBlockbildClick();
}

}  // namespace zadov
