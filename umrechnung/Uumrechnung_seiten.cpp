// The entry pages of the conversions on Form6 (sum form, time function, product form, partial fractions):
// their grids, type groups and buttons, Enter in their cells, and each page's two buttons.
#include <QRadioButton>
#include <cmath>
#include <functional>
#include <string>

#include "darstellung/Uallgemein.h"
#include "hauptfenster/U1_Rueckkehr.h"        // blockschaltbild_zeichnen
#include "hauptfenster/U3_Datensatz_kern.h"   // the error boxes of the grids
#include "plattform/Meldungen.h"
#include "plattform/qt/Dienste.h"
#include "stabilitaet/U6_Stabil.h"
#include "umrechnung/Ulaplace_kern.h"
#include "umrechnung/Uumrechnung.h"
#include "umrechnung/Uumrechnung_kern.h"

namespace zadov {

namespace {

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
  g->ohne_rollbalken();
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
  b->farbe_setzen(knopf_grundfarbe());
  b->schrift_setzen(schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -11));
  return b;
}

beschriftung* summen_text(QWidget* eltern, int links, int oben) {
  auto* l = new beschriftung(eltern, "");
  l->position_setzen(links, oben);
  return l;
}

// An entry page: a panel without border or caption over the whole window.
panel* seiten_panel(QWidget* eltern) {
  auto* p = new panel(eltern);
  p->platzieren(1, 1, 1023, 715);
  p->rand_setzen(0);
  p->titel_setzen("");
  return p;
}

// Where the texts of the entry pages stand, page by page; each page's entry routine (Uumrechnung.cpp) writes them.
struct Tseiten_text {
  panel* TForm6::*seite;
  beschriftung* TForm6::*text;
  int links, oben;
};
const Tseiten_text seiten_texte[] = {
    {&TForm6::P_Summe, &TForm6::L_sueber, 245, 30},
    {&TForm6::P_Summe, &TForm6::L_szaehler, 210, 60},
    {&TForm6::P_Summe, &TForm6::L_snenner, 530, 60},
    {&TForm6::P_Summe, &TForm6::L_s_enter, 220, 535},
    {&TForm6::P_Summe, &TForm6::L_sfkt1, 130, 580},
    {&TForm6::P_Summe, &TForm6::L_sfkt2, 130, 600},
    {&TForm6::P_Summe, &TForm6::L_sfkt3, 130, 620},
    {&TForm6::P_Zeit, &TForm6::L_zueber, 40, 20},
    {&TForm6::P_Zeit, &TForm6::L_fkt1, 40, 60},
    {&TForm6::P_Zeit, &TForm6::L_fkt2, 40, 78},
    {&TForm6::P_Zeit, &TForm6::L_fkt3, 40, 96},
    {&TForm6::P_Zeit, &TForm6::L_fkt4, 40, 114},
    {&TForm6::P_Zeit, &TForm6::L_z_enter1, 815, 350},
    {&TForm6::P_Zeit, &TForm6::L_z_enter2, 815, 370},
    {&TForm6::P_Zeit, &TForm6::L_z_enter3, 815, 390},
    {&TForm6::P_Produkt, &TForm6::L_pueber, 245, 30},
    {&TForm6::P_Produkt, &TForm6::L_pzaehler, 30, 65},
    {&TForm6::P_Produkt, &TForm6::L_pnenner, 530, 65},
    {&TForm6::P_Produkt, &TForm6::L_p_enter, 220, 535},
    {&TForm6::P_Produkt, &TForm6::L_pfkt1, 65, 580},
    {&TForm6::P_Produkt, &TForm6::L_pfkt2, 65, 600},
    {&TForm6::P_Produkt, &TForm6::L_pfkt3, 65, 620},
    {&TForm6::P_pbz, &TForm6::L_pbzueber, 40, 5},
    {&TForm6::P_pbz, &TForm6::L_pbz_enter1, 815, 350},
    {&TForm6::P_pbz, &TForm6::L_pbz_enter2, 815, 370},
    {&TForm6::P_pbz, &TForm6::L_pbz_enter3, 815, 390},
    {&TForm6::P_pbz, &TForm6::L_pfkt11, 20, 35},
    {&TForm6::P_pbz, &TForm6::L_pfkt12, 20, 48},
    {&TForm6::P_pbz, &TForm6::L_pfkt13, 20, 61},
    {&TForm6::P_pbz, &TForm6::L_pfkt21, 280, 32},
    {&TForm6::P_pbz, &TForm6::L_pfkt22, 280, 48},
    {&TForm6::P_pbz, &TForm6::L_pfkt23, 280, 61},
    {&TForm6::P_pbz, &TForm6::L_pfkt31, 730, 35},
    {&TForm6::P_pbz, &TForm6::L_pfkt32, 730, 48},
    {&TForm6::P_pbz, &TForm6::L_pfkt33, 730, 61},
    {&TForm6::P_pbz, &TForm6::L_kenn1, 78, 90},
    {&TForm6::P_pbz, &TForm6::L_kenn2, 78, 106},
    {&TForm6::P_pbz, &TForm6::L_kenn3, 78, 122},
    {&TForm6::P_pbz, &TForm6::L_kenn4, 78, 138},
    {&TForm6::P_pbz, &TForm6::L_kenn5, 78, 154},
};

// The two buttons of each entry page, page by page and in the order they are made; the partial-fraction
// page's stand lower (seite_ausstatten).
struct Tseiten_knopf {
  panel* TForm6::*seite;
  knopf* TForm6::*knopf_von;
  const char* titel;
  int links;
  void (TForm6::*klick)();
};
const Tseiten_knopf seiten_knoepfe[] = {
    {&TForm6::P_Summe, &TForm6::B_summ_rechnen, "UMRECHNEN UND ANZEIGEN", 520, &TForm6::B_summ_rechnenClick},
    {&TForm6::P_Summe, &TForm6::B_summ_abbrechen, "EINGABE ABBRECHEN", 200, &TForm6::B_summ_abbrechenClick},
    {&TForm6::P_Zeit, &TForm6::B_zeit_abbrechen, "EINGABE ABBRECHEN", 200, &TForm6::B_zeit_abbrechenClick},
    {&TForm6::P_Zeit, &TForm6::B_zeit_rechnen, "UMRECHNEN UND ANZEIGEN", 520, &TForm6::B_zeit_rechnenClick},
    {&TForm6::P_Produkt, &TForm6::B_prod_rechnen, "UMRECHNEN UND ANZEIGEN", 520, &TForm6::B_prod_rechnenClick},
    {&TForm6::P_Produkt, &TForm6::B_prod_abbrechen, "EINGABE ABBRECHEN", 200, &TForm6::B_prod_abbrechenClick},
    {&TForm6::P_pbz, &TForm6::B_pbz_abbrechen, "EINGABE ABBRECHEN", 150, &TForm6::B_pbz_abbrechenClick},
    {&TForm6::P_pbz, &TForm6::B_pbz_rechnen, "UMRECHNEN UND ANZEIGEN", 470, &TForm6::B_pbz_rechnenClick},
};

// The texts and then the buttons of one entry page, after its grids and groups; the page is hidden.
void seite_ausstatten(TForm6& f, panel* TForm6::*seite) {
  panel* p = f.*seite;
  for (const Tseiten_text& t : seiten_texte)
    if (t.seite == seite) f.*t.text = summen_text(p, t.links, t.oben);
  for (const Tseiten_knopf& k : seiten_knoepfe) {
    if (k.seite != seite) continue;
    knopf* b = summen_knopf(p, k.titel, k.links);
    // Below the partial-fraction page's taller grid.
    if (seite == &TForm6::P_pbz) b->position_setzen(k.links, 678);
    b->bei_klick = [&f, klick = k.klick] { (f.*klick)(); };
    f.*k.knopf_von = b;
  }
  p->verbergen();
}

bool ja_gesagt(const std::string& text) { return meldung_frage(text, true); }

// The focus after a refusal or a question: the grid and the cell named.
void fokus_setzen(tabelle* g, int spalte, int zeile) {
  g->fokussieren();
  g->zelle_waehlen(spalte, zeile);
}

// What a page's check or its conversion answers: refused (ok false) with the text of its box, none when a
// question was answered or the chain has told the user already; the cell the entry goes on at, none
// (gitter nullptr) when the page stays as it is.
struct Tseiten_antwort {
  bool ok = true;
  std::string meldung;
  tabelle* gitter = nullptr;
  int spalte = 1, zeile = 0;
};

// "UMRECHNEN UND ANZEIGEN" of every entry page: the page's checks; then the conversion under the hourglass;
// a refusal by either shows its box and puts the focus on its cell, else the result page takes the page's place.
void umrechnen_und_anzeigen(panel* seite, const std::function<Tseiten_antwort()>& pruefen,
                            const std::function<Tseiten_antwort()>& umrechnen) {
  Tseiten_antwort a = pruefen();
  if (a.ok) {
    sanduhr_ein();
    a = umrechnen();
    mauszeiger_zurueck();
  }
  if (!a.ok) {
    if (!a.meldung.empty()) meldung_fehler(a.meldung);
    if (a.gitter != nullptr) fokus_setzen(a.gitter, a.spalte, a.zeile);
    return;
  }
  seite->verbergen();
  umrechnung_ergebnis_anzeigen();
}

// "EINGABE ABBRECHEN" of every entry page: back to the block diagram.
void eingabe_abbrechen(TForm6& f, panel* seite) {
  f.close();
  seite->verbergen();
  blockschaltbild_zeichnen();
}

// A conversion that stopped in the root finder has told the user; the page stays with what was typed.
Tseiten_antwort kette_antwort(bool umgerechnet) { return {umgerechnet, "", nullptr, 1, 0}; }

}  // namespace

// The product-form and partial-fraction pages (below): their controls, and Enter in their grids (true when
// the grid is theirs).
static void produkt_seite_anlegen(TForm6& f);
static void pbz_seite_anlegen(TForm6& f);
static bool produkt_taste(TForm6& f, tabelle& g);
static bool pbz_taste(TForm6& f, tabelle& g);

void TForm6::umrechnung_seiten_anlegen() {
  P_Summe = seiten_panel(flaeche());
  SG_Summe_Z = summen_gitter(P_Summe, 200, "Z");
  SG_Summe_N = summen_gitter(P_Summe, 520, "N");
  for (tabelle* g : {SG_Summe_Z, SG_Summe_N}) {
    g->bei_taste = [this, g](int& taste) { SG_key(*g, taste); };
    // Only Enter takes a value: a cell left otherwise shows the stored value again (the cells alone; the
    // multi-precision copies follow the entries, not the cursor).
    g->bei_verlassen = [this, g] {
      const Tpolynom& werte = g == SG_Summe_N ? nenner_koeffizienten : zaehler_koeffizienten;
      for (int i = 0; i <= 20; ++i) g->zelle_setzen(1, i, summen_zelle_text(werte[i]));
    };
  }
  seite_ausstatten(*this, &TForm6::P_Summe);
  produkt_seite_anlegen(*this);
  pbz_seite_anlegen(*this);
  zeit_seite_anlegen();
}

// "EINGABE ABBRECHEN" of each page.
void TForm6::B_summ_abbrechenClick() { eingabe_abbrechen(*this, P_Summe); }
void TForm6::B_zeit_abbrechenClick() { eingabe_abbrechen(*this, P_Zeit); }
void TForm6::B_prod_abbrechenClick() { eingabe_abbrechen(*this, P_Produkt); }
void TForm6::B_pbz_abbrechenClick() { eingabe_abbrechen(*this, P_pbz); }

void TForm6::B_summ_rechnenClick() {
  umrechnen_und_anzeigen(
      P_Summe,
      [this]() -> Tseiten_antwort {
        const Tsummen_pruefung p = summe_pruefen(zaehler_koeffizienten, nenner_koeffizienten);
        return {p.ok, p.meldung, p.nenner ? SG_Summe_N : SG_Summe_Z, 1, p.zeile};
      },
      [] { return kette_antwort(summe_umrechnen()); });
}

void TForm6::SG_key(tabelle& gitter, int& taste) {
  if (taste != 13) return;
  taste = 0;
  if (produkt_taste(*this, gitter) || pbz_taste(*this, gitter)) return;
  if (&gitter == SG_Zeit) return zeit_zelle_enter();
  const int zeile = gitter.zeile();
  if (zeile < 0 || zeile > 20) return;
  const Tzelle z = reelle_zelle_lesen(gitter.zelle(1, zeile), 1e99L);
  gitter.zelle_setzen(1, zeile, z.text);
  if (!z.gueltig) {
    fehler_gleitkomma_1e99(z.text);
    // The box took the focus and the cell's editor closed behind it: the cell gets both back, with its text.
    fokus_setzen(&gitter, 1, zeile);
    return;
  }
  summen_zelle_uebernehmen(&gitter == SG_Summe_N, zeile, z);
  // Redrawn before the cursor moves on, so that the next cell's editor opens on its new text, all selected.
  summen_tabelle_anzeigen();
  if (zeile + 1 <= 20) gitter.zelle_waehlen(1, zeile + 1);
}

// ---- The time-function page ---------------------------------------------------------------------------

namespace {

// Columns a row's type uses: type 1 all five, type 2 KONST, N, ALPHA, type 3 KONST, N, type 4 KONST.
constexpr int zeit_spalten_des_typs[5] = {0, 5, 3, 2, 1};

}  // namespace

void TForm6::zeit_seite_anlegen() {
  P_Zeit = seiten_panel(flaeche());
  SG_Zeit = new tabelle(P_Zeit);
  SG_Zeit->spalten_setzen(6);
  SG_Zeit->zeilen_setzen(21);
  SG_Zeit->feste_setzen(1, 1);
  SG_Zeit->zeilenhoehe_setzen(22);
  SG_Zeit->standard_spaltenbreite_setzen(120);
  SG_Zeit->spaltenbreite_setzen(0, 40);
  SG_Zeit->spaltenbreite_setzen(2, 30);
  SG_Zeit->spaltenbreite_setzen(5, 60);
  SG_Zeit->platzieren(110, 160, 662, 488);
  SG_Zeit->farbe_setzen(farbton_weiss);
  SG_Zeit->ohne_rollbalken();
  SG_Zeit->zellen_farben_setzen(farbton_weiss, farbton_schwarz);
  SG_Zeit->fest_farbe_setzen(farbton_silber);
  // The values' 19 characters fill the 120-pixel columns with letters 6 pixels apart, as on the old desktop.
  schrift_daten gitter_schrift = schrift("Letter Gothic", schrift_abstand::fest, farbton_schwarz, -13);
  gitter_schrift.zelle = 6;
  SG_Zeit->schrift_setzen(gitter_schrift);
  SG_Zeit->ohne_kuerzen();
  // The cells stand right-aligned: the columns hold the leading blanks of their texts but not the cells'
  // margins as well, so the blanks give way and no digit is cut off. The headings stay left-aligned, but for PHI.
  for (int n = 0; n <= 20; ++n)
    for (int c = 0; c <= 5; ++c)
      if (n > 0 || c == 5) SG_Zeit->zelle_rechtsbuendig(c, n);
  SG_Zeit->bearbeitbar(true);
  SG_Zeit->bei_taste = [this](int& taste) { SG_key(*SG_Zeit, taste); };
  SG_Zeit->bei_verlassen = zeit_tabelle_anzeigen;
  // The type choice lies over the grid's empty right part, one group beside each row.
  P_typwahl = new panel(P_Zeit, "WAHL DES TYPS");
  P_typwahl->platzieren(608, 162, 160, 18);
  P_typwahl->farbe_setzen(knopf_grundfarbe());
  P_typwahl->schrift_setzen(schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -11));
  for (int n = 1; n <= 20; ++n) {
    auto* rg = new radiogruppe(P_Zeit);
    rg->spalten_setzen(4);
    rg->eintraege_setzen({"1", "2", "3", "4"});
    // No caption: a font of two pixels keeps the caption's line out of the 22 pixels, which the items need; the
    // items have their own font, in the system's control colours.
    rg->schrift_setzen(schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -2));
    rg->farbe_setzen(knopf_grundfarbe());
    for (int i = 0; i < 4; ++i)
      widget_schrift_setzen(rg->knopf_von(i), schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -11));
    // One group per grid row, at the grid's pitch of 22 pixels: the old 23 put row 20's group 20 pixels low.
    rg->platzieren(608, 180 + 22 * (n - 1), 160, 22);
    rg->bei_klick = [this, n] { RGz_click(n); };
    RGz[n] = rg;
  }
  seite_ausstatten(*this, &TForm6::P_Zeit);
}

void TForm6::RGz_click(int n) {
  zeit_konst[n] = 0;
  zeit_potenz[n] = 0;
  zeit_alpha[n] = 0;
  zeit_beta[n] = 0;
  zeit_phi[n] = 90;
  const std::array<std::string, 5> t = zeit_start_texte();
  for (int c = 1; c <= 5; ++c) SG_Zeit->zelle_setzen(c, n, t[static_cast<std::size_t>(c - 1)]);
  fokus_setzen(SG_Zeit, 1, n);
}

void TForm6::B_zeit_rechnenClick() {
  umrechnen_und_anzeigen(
      P_Zeit,
      [this]() -> Tseiten_antwort {
        Tzeit_typen typen{};
        for (int n = 1; n <= 20; ++n) typen[n] = static_cast<Tbyte>(RGz[n]->index() + 1);
        for (int n = 1; n <= 20; ++n)
          if (typen[n] != 0 && zeit_konst[n] == 0 && ja_gesagt(zeit_null_frage(n))) return {false, "", SG_Zeit, 1, n};
        // The transform works on a copy: a refusal leaves the rows as the user typed them.
        const Tzeit_umrechnung u = zeit_laplace_berechnen(typen);
        return {u.ok, u.meldung, SG_Zeit, 1, 1};
      },
      [] { return kette_antwort(summe_umrechnen()); });
}

void TForm6::zeit_zelle_enter() {
  tabelle& g = *SG_Zeit;
  const int n = g.zeile(), c = g.spalte();
  if (n < 1 || n > 20 || c < 1 || c > 5) return;
  // The box takes the focus and the cell's editor closes behind it: the cell gets both back.
  const auto zurueck_zur_zelle = [&] { fokus_setzen(&g, c, n); };
  const int typ = RGz[n]->index() + 1;
  if (typ == 0) {
    meldung_erst_typ_waehlen();
    g.zelle_setzen(c, n, "");
    zurueck_zur_zelle();
    return;
  }
  if (c == 2) {
    const Tzelle z = zeit_potenz_lesen(g.zelle(c, n));
    if (!z.gueltig) {
      fehler_ganzzahl_0_4(z.text);
      zurueck_zur_zelle();
      return;
    }
    zeit_potenz[n] = static_cast<Tbyte>(z.wert);
  } else {
    const Tzelle z = reelle_zelle_lesen(g.zelle(c, n), c == 5 ? 360.0L : 1e99L);
    g.zelle_setzen(c, n, z.text);
    if (!z.gueltig) {
      if (c == 5) fehler_gleitkomma_360(z.text);
      else fehler_gleitkomma_1e99(z.text);
      zurueck_zur_zelle();
      return;
    }
    (c == 1 ? zeit_konst : c == 3 ? zeit_alpha : c == 4 ? zeit_beta : zeit_phi)[n] = z.wert;
  }
  // The table is redrawn before the cursor moves on: the next cell's editor then opens on its new text with all
  // of it selected, so that typing replaces it (a redraw under an open editor would leave its text unselected
  // and the typing appended to it).
  zeit_tabelle_anzeigen();
  if (c < zeit_spalten_des_typs[typ]) g.zelle_waehlen(c + 1, n);
  else g.zelle_waehlen(1, n < 20 ? n + 1 : 20);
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
  g->ohne_rollbalken();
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
  f.P_Produkt = seiten_panel(f.flaeche());
  // The value columns 5 pixels, the real parts' labels 2 and the multiplicities' labels 8 wider than the old
  // layout's, within the gaps between the grids: the values in "%.13e" and the labels are seen whole.
  f.SG_zre = produkt_gitter(f.P_Produkt, 21, 20, 105, 403, 67, 133);
  f.SG_zim = produkt_gitter(f.P_Produkt, 20, 220, 123, 385, 72, 133);
  f.SG_zviel = produkt_gitter(f.P_Produkt, 20, 427, 123, 385, 48, 20);
  f.SG_nre = produkt_gitter(f.P_Produkt, 21, 527, 105, 403, 67, 133);
  f.SG_nim = produkt_gitter(f.P_Produkt, 20, 727, 123, 385, 72, 133);
  f.SG_nviel = produkt_gitter(f.P_Produkt, 20, 934, 123, 385, 48, 20);
  for (tabelle* g : {f.SG_zre, f.SG_zim, f.SG_zviel, f.SG_nre, f.SG_nim, f.SG_nviel}) {
    g->bei_taste = [&f, g](int& taste) { f.SG_key(*g, taste); };
    g->bei_verlassen = produkt_tabelle_anzeigen;
  }
  seite_ausstatten(f, &TForm6::P_Produkt);
}

static void pbz_seite_anlegen(TForm6& f) {
  f.P_pbz = seiten_panel(f.flaeche());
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
  g->bei_verlassen = pbz_tabelle_anzeigen;
  f.P_wahltyp = new panel(f.P_pbz, "WAHL DES TYPS");
  f.P_wahltyp->platzieren(689, 182, 120, 17);
  const Tfarbe knopf_farbe = knopf_grundfarbe();
  f.P_wahltyp->schrift_setzen(schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -11));
  f.P_wahltyp->farbe_setzen(knopf_farbe);
  f.RG_pbz[0] = nullptr;
  for (int n = 1; n <= 20; ++n) {
    auto* rg = new radiogruppe(f.P_pbz);
    rg->eintraege_setzen({"1", "2", "3"});
    rg->spalten_setzen(3);
    // Beside its grid row at the grid's pitch of 22 pixels.
    rg->platzieren(689, 199 + 22 * (n - 1), 120, 22);
    rg->schrift_setzen(schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -11));
    rg->farbe_setzen(knopf_farbe);
    rg->bei_klick = [&f, n] { f.RG_pbz_click(n); };
    f.RG_pbz[n] = rg;
  }
  seite_ausstatten(f, &TForm6::P_pbz);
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
  g.fokussieren();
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

void TForm6::B_prod_rechnenClick() {
  umrechnen_und_anzeigen(
      P_Produkt,
      [this]() -> Tseiten_antwort {
        const Tseiten_pruefung p = produkt_pruefen(ja_gesagt);
        return {p.ok, p.meldung, gitter_von(*this, p.gitter), 1, p.zeile};
      },
      [] { return kette_antwort(produkt_umrechnen()); });
}

void TForm6::B_pbz_rechnenClick() {
  // A row the check lets go (No to its question) has type 0 in t: the conversion takes the types so.
  Tpbz_typen t{};
  for (int n = 1; n <= 20; ++n) t[n] = pbz_typ(n);
  const auto antwort = [this](const Tseiten_pruefung& p) -> Tseiten_antwort {
    return {p.ok, p.meldung, SG_pbz, p.spalte, p.zeile};
  };
  umrechnen_und_anzeigen(
      P_pbz, [&] { return antwort(pbz_pruefen(pbz_kennwerte, t, ja_gesagt)); },
      [&] { return antwort(pbz_umrechnen(t)); });
}

}  // namespace zadov
