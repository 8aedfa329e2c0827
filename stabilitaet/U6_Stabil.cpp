// The stability and conversion window Form6, and the algebraic criteria page over a frequency view.
#include "stabilitaet/U6_Stabil.h"

#include <QApplication>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "darstellung/Uallgemein.h"
#include "darstellung/Uansichten.h"
#include "darstellung/Useite.h"
#include "hauptfenster/U1_Rueckkehr.h"        // menue_sperren, wartende_seite_setzen, blockschaltbild_zeichnen
#include "hauptfenster/U3_Datensatz_kern.h"   // the error boxes of the grids
#include "umrechnung/Ulaplace_kern.h"
#include "modell/Ubefund.h"
#include "plattform/Meldungen.h"
#include "plattform/Uhr.h"
#include "plattform/Zahltext.h"
#include "plattform/qt/Dienste.h"
#include "stabilitaet/U6_Stabil_kern.h"
#include "stabilitaet/U6_Stabil_scan_kern.h"
#include "umrechnung/Uumrechnung.h"
#include "umrechnung/Uumrechnung_kern.h"

namespace zadov {

TForm6* Form6 = nullptr;

namespace {

// The end of a page of Form6, however the user leaves it: the window and its panels hidden, the menu free.
void form6_seite_beenden() {
  Form6->Preg_par->verbergen();
  Form6->P_Summe->verbergen();
  Form6->P_Zeit->verbergen();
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
knopf* summen_knopf(QWidget* eltern, const char* titel, int links, std::function<void()> bei_klick = {}) {
  knopf* b = knopf_anlegen(eltern, titel, links, 665, 225, 25, std::move(bei_klick));
  b->farbe_setzen(knopf_grundfarbe());
  b->schrift_setzen(schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -11));
  return b;
}

beschriftung* summen_text(QWidget* eltern, int links, int oben) { return beschriftung_anlegen(eltern, links, oben); }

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
  B_zurueck = knopf_anlegen(flaeche(), "Zum Block- Bild", 800, 637, 161, 33, [this] { B_zurueckClick(); });
  // A push button draws its caption in the system's button colours, whatever the window's font colour.
  B_zurueck->schrift_setzen(schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -14));
  P_Summe = panel_anlegen(flaeche(), 1, 1, 1023, 715);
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
  B_summ_rechnen = summen_knopf(P_Summe, "UMRECHNEN UND ANZEIGEN", 520, [this] { B_summ_rechnenClick(); });
  B_summ_abbrechen = summen_knopf(P_Summe, "EINGABE ABBRECHEN", 200, [this] { B_summ_abbrechenClick(); });
  P_Summe->verbergen();
  produkt_seite_anlegen(*this);
  pbz_seite_anlegen(*this);
  zeit_seite_anlegen();
  reg_par_panel_bauen();
  bei_aktivierung = [this] { form6aktiv(); };
  bei_schliessen = [this] {
    form6close();
    return true;
  };
  // Escape on a stability page or the conversion result takes the way of "Zum Block- Bild". The entry pages
  // of the conversions leave it to their grids, where it ends the cell being edited.
  bei_taste = [this](int& taste) {
    if (taste != 27) return;
    for (const panel* p : {P_Summe, P_Zeit, P_Produkt, P_pbz})
      if (p->ist_sichtbar()) return;
    taste = 0;
    B_zurueck->druecken();
  };
}

// The old desktop's frame of 1024 x 740 pixels: the client area of the main window with its menu bar.
void TForm6::form6aktiv() {
  klient_groesse_setzen(plot_fenster_breite(), plot_fenster_hoehe_mit_menue() - menue_hoehe());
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
    g->fokussieren();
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
  if (&gitter == SG_Zeit) return zeit_zelle_enter();
  const int zeile = gitter.zeile();
  if (zeile < 0 || zeile > 20) return;
  const Tzelle z = reelle_zelle_lesen(gitter.zelle(1, zeile), 1e99L);
  gitter.zelle_setzen(1, zeile, z.text);
  if (!z.gueltig) {
    fehler_gleitkomma_1e99(z.text);
    // The box took the focus and the cell's editor closed behind it: the cell gets both back, with its text.
    gitter.fokussieren();
    gitter.zelle_waehlen(1, zeile);
    return;
  }
  (&gitter == SG_Summe_N ? nenner_koeffizienten : zaehler_koeffizienten)[zeile] = z.wert;
  // Redrawn before the cursor moves on, so that the next cell's editor opens on its new text, all selected.
  summen_tabelle_anzeigen();
  if (zeile + 1 <= 20) gitter.zelle_waehlen(1, zeile + 1);
}

// The page's fixed-pitch font: the columns (roots up to x 300, each list 19 characters wide, 133 pixels)
// were laid out for letters 7 pixels apart.
static void seiten_schrift_setzen(leinwand& c) {
  schrift_setzen(c.schrift, "Letter Gothic", schrift_abstand::fest, farbe_vordergrund, -14);
  c.schrift.zelle = 7;
}

void stabil_kopf_zeichnen() {
  TForm6& f = *Form6;
  // The main window's colour first, so that the canvas is cleared in it.
  f.farbe_setzen(plot_fensterfarbe());
  f.zeigen();
  leinwand& c = f.zeichenflaeche();
  c.loeschen();
  f.P_Produkt->verbergen();
  f.P_pbz->verbergen();
  seiten_schrift_setzen(c);
  f.titel_setzen("UNTERSUCHUNGEN ZUR STABILITÄT IM PROGRAMM    Z A D O V");
  f.Preg_par->verbergen();
  f.P_Summe->verbergen();
  f.P_Zeit->verbergen();
  menue_sperren();
  wartende_seite_setzen(form6_seite_beenden);
  f.form6aktiv();
  c.pinsel.stil = pinsel_stil::leer;
  c.pinsel.farbe = f.farbe();
  seite_zeichnen(c, stabil_kopf_bilden(plot_kennung(), plot_datum()));
  f.B_zurueck->position_setzen(800, 637);
}

void umrechnung_fenster_zeigen(const std::string& titel) {
  TForm6& f = *Form6;
  f.farbe_setzen(plot_fensterfarbe());
  f.zeigen();
  f.zeichenflaeche().loeschen();
  f.titel_setzen(titel);
  f.Preg_par->verbergen();
  menue_sperren();
  wartende_seite_setzen(form6_seite_beenden);
  f.form6aktiv();
}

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
  cursor_ein = 0;
  blockfenster_verbergen();
  textseite_aktiv = 1;
  textseite_panels_verbergen();
  // Forward without the activation handler, which would draw the block diagram over the page.
  plot_flaeche_nach_vorne(false);
  leinwand& c = plot_leinwand();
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

// ---- Stability along the variable parameter ----

namespace {

// One tick of a band: 5 pixels wide, from y − 2 to y + 3.
void stab_band_strich(leinwand& c, int x, int y) {
  c.stift.breite = 5;
  c.bewegen(x, y - 2);
  c.linie(x, y + 3);
  c.stift.breite = 1;
}

// The frame of the four bands: dotted outline and band borders, solid marks at the ends and the bands.
void var_par_baender_zeichnen(leinwand& c) {
  c.stift.farbe = farbe_vordergrund;
  c.stift.breite = 1;
  c.stift.stil = stift_stil::punktiert;
  c.rechteck(170, 230, 871, 471);
  for (int y : {310, 390}) {
    c.bewegen(170, y);
    c.linie(870, y);
  }
  c.stift.stil = stift_stil::voll;
  for (int x : {170, 870}) {
    c.bewegen(x, 465);
    c.linie(x, 476);
  }
  for (int y : {230, 310, 390, 470}) {
    c.bewegen(165, y);
    c.linie(176, y);
  }
}

}  // namespace

void stab_var_par_seite() {
  stabil_kopf_zeichnen();
  // The scan puts the varied parameter and the rest of the loop back itself, however it ends.
  const Tvar_par_scan scan = var_par_scannen();
  if (!scan.befund.ok()) {
    befund_zeigen(scan.befund);
    Form6->B_zurueckClick();
    return;
  }
  leinwand& c = Form6->zeichenflaeche();
  seiten_schrift_setzen(c);
  c.pinsel.stil = pinsel_stil::leer;
  c.pinsel.farbe = Form6->farbe();
  var_par_baender_zeichnen(c);
  seite_zeichnen(c, var_par_seite_bilden(scan));
  for (int i = 1; i <= scan.punkte; ++i) {
    switch (scan.klasse[i]) {
      case Tpunkt_klasse::instabil: c.stift.farbe = farbton_rot; stab_band_strich(c, scan.px[i], 230); break;
      case Tpunkt_klasse::nicht_definiert: c.stift.farbe = farbe_akzent; stab_band_strich(c, scan.px[i], 310); break;
      case Tpunkt_klasse::verstaerkung_null:
        c.stift.farbe = farbton_fuchsia;
        stab_band_strich(c, scan.px[i], 390);
        break;
      case Tpunkt_klasse::stabil: c.stift.farbe = farbe_stabil; stab_band_strich(c, scan.px[i], 470); break;
    }
  }
  c.stift.farbe = farbe_vordergrund;
  c.schrift.farbe = farbe_vordergrund;
}

// ---- The time-function page ---------------------------------------------------------------------------

namespace {

// Columns a row's type uses: type 1 all five, type 2 KONST, N, ALPHA, type 3 KONST, N, type 4 KONST.
constexpr int zeit_spalten_des_typs[5] = {0, 5, 3, 2, 1};

}  // namespace

void TForm6::zeit_seite_anlegen() {
  P_Zeit = new panel(flaeche());
  P_Zeit->platzieren(1, 1, 1023, 715);
  P_Zeit->rand_setzen(0);
  P_Zeit->titel_setzen("");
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
  SG_Zeit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SG_Zeit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SG_Zeit->zellen_farben_setzen(farbton_weiss, farbton_schwarz);
  SG_Zeit->fest_farbe_setzen(farbton_silber);
  // The values' 19 characters fill the 120-pixel columns with letters 6 pixels apart, as on the old desktop.
  schrift_daten gitter_schrift = schrift("Letter Gothic", schrift_abstand::fest, farbton_schwarz, -13);
  gitter_schrift.zelle = 6;
  SG_Zeit->schrift_setzen(gitter_schrift);
  SG_Zeit->setTextElideMode(Qt::ElideNone);
  SG_Zeit->setWordWrap(false);
  // The cells stand right-aligned: the columns hold the leading blanks of their texts but not the cells'
  // margins as well, so the blanks give way and no digit is cut off. The headings stay left-aligned, but for PHI.
  for (int n = 0; n <= 20; ++n)
    for (int c = 0; c <= 5; ++c)
      if (n > 0 || c == 5) SG_Zeit->item(n, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SG_Zeit->bearbeitbar(true);
  SG_Zeit->bei_taste = [this](int& taste) { SG_key(*SG_Zeit, taste); };
  // The type choice lies over the grid's empty right part, one group beside each row.
  P_typwahl = new panel(P_Zeit, "WAHL DES TYPS");
  P_typwahl->platzieren(608, 162, 160, 18);
  P_typwahl->farbe_setzen(QApplication::palette().color(QPalette::Button).rgb() & 0xFFFFFFu);
  P_typwahl->schrift_setzen(schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -11));
  for (int n = 1; n <= 20; ++n) {
    auto* rg = new radiogruppe(P_Zeit);
    rg->spalten_setzen(4);
    rg->eintraege_setzen({"1", "2", "3", "4"});
    // No caption: a font of two pixels keeps the caption's line out of the 22 pixels, which the items need; the
    // items have their own font, in the system's control colours.
    rg->schrift_setzen(schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -2));
    rg->farbe_setzen(QApplication::palette().color(QPalette::Button).rgb() & 0xFFFFFFu);
    for (int i = 0; i < 4; ++i)
      widget_schrift_setzen(rg->knopf_von(i), schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -11));
    // One group per grid row, at the grid's pitch of 22 pixels: the old 23 put row 20's group 20 pixels low.
    rg->platzieren(608, 180 + 22 * (n - 1), 160, 22);
    rg->bei_klick = [this, n] { RGz_click(n); };
    RGz[n] = rg;
  }
  L_zueber = summen_text(P_Zeit, 40, 20);
  L_fkt1 = summen_text(P_Zeit, 40, 60);
  L_fkt2 = summen_text(P_Zeit, 40, 78);
  L_fkt3 = summen_text(P_Zeit, 40, 96);
  L_fkt4 = summen_text(P_Zeit, 40, 114);
  L_z_enter1 = summen_text(P_Zeit, 815, 350);
  L_z_enter2 = summen_text(P_Zeit, 815, 370);
  L_z_enter3 = summen_text(P_Zeit, 815, 390);
  B_zeit_abbrechen = summen_knopf(P_Zeit, "EINGABE ABBRECHEN", 200);
  B_zeit_abbrechen->bei_klick = [this] { B_zeit_abbrechenClick(); };
  B_zeit_rechnen = summen_knopf(P_Zeit, "UMRECHNEN UND ANZEIGEN", 520);
  B_zeit_rechnen->bei_klick = [this] { B_zeit_rechnenClick(); };
  P_Zeit->verbergen();
}

void TForm6::RGz_click(int n) {
  zeit_konst[n] = 0;
  zeit_potenz[n] = 0;
  zeit_alpha[n] = 0;
  zeit_beta[n] = 0;
  zeit_phi[n] = 90;
  const std::array<std::string, 5> t = zeit_start_texte();
  for (int c = 1; c <= 5; ++c) SG_Zeit->zelle_setzen(c, n, t[static_cast<std::size_t>(c - 1)]);
  SG_Zeit->setFocus(Qt::OtherFocusReason);
  SG_Zeit->zelle_waehlen(1, n);
}

void TForm6::B_zeit_abbrechenClick() {
  close();
  P_Zeit->verbergen();
  blockschaltbild_zeichnen();
}

void TForm6::B_zeit_rechnenClick() {
  const auto zur_zelle = [this](int zeile) {
    SG_Zeit->setFocus(Qt::OtherFocusReason);
    SG_Zeit->zelle_waehlen(1, zeile);
  };
  Tzeit_typen typen{};
  for (int n = 1; n <= 20; ++n) typen[n] = static_cast<Tbyte>(RGz[n]->index() + 1);
  for (int n = 1; n <= 20; ++n)
    if (typen[n] != 0 && zeit_konst[n] == 0 && meldung_frage(zeit_null_frage(n), true)) {
      zur_zelle(n);
      return;
    }
  // The transform works on a copy: a refusal leaves the rows as the user typed them.
  const Tzeit_umrechnung u = zeit_laplace_berechnen(typen);
  if (!u.ok) {
    meldung_fehler(u.meldung);
    zur_zelle(1);
    return;
  }
  sanduhr_ein();
  const bool umgerechnet = summe_umrechnen();
  mauszeiger_zurueck();
  // A failure of the root finder has told the user; the page stays with what was typed.
  if (!umgerechnet) return;
  P_Zeit->verbergen();
  umrechnung_ergebnis_anzeigen();
}

void TForm6::zeit_zelle_enter() {
  tabelle& g = *SG_Zeit;
  const int n = g.zeile(), c = g.spalte();
  if (n < 1 || n > 20 || c < 1 || c > 5) return;
  // The box takes the focus and the cell's editor closes behind it: the cell gets both back.
  const auto zurueck_zur_zelle = [&] {
    g.setFocus(Qt::OtherFocusReason);
    g.zelle_waehlen(c, n);
  };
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
    // Beside its grid row at the grid's pitch of 22 pixels.
    rg->platzieren(689, 199 + 22 * (n - 1), 120, 22);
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

// ---- Stability over two controller parameters ----

namespace {

// The panel's state, kept between Starts while the page is open.
Tbyte reg_par_typ = 0;
Tbyte reg_par_anzahl = 0;
Tbyte reg_par_x_zeile = 0;
Tbyte reg_par_y_zeile = 0;
extended reg_par_x_min = reg_par_vorgabe_min, reg_par_x_max = reg_par_vorgabe_max;
extended reg_par_y_min = reg_par_vorgabe_min, reg_par_y_max = reg_par_vorgabe_max;

// Top pixel of parameter row k in the panel for a controller of n parameters: the rows line up with the
// items of the two radio groups, which share the rows' height between them.
constexpr int reg_par_panel_links = 526;

constexpr int reg_par_zeilen_oben[6][6] = {
    {}, {0, 64}, {0, 40, 92}, {0, 30, 64, 98}, {0, 28, 53, 78, 103}, {0, 25, 45, 65, 85, 105},
};

std::string zahl5(extended x) { return text_exponent(x, 5, anzeige_trenner()); }

leinwand& form6_leinwand() { return Form6->zeichenflaeche(); }

// ---- The five symbols, centred on (x, y); each leaves the pen in the foreground colour ----

void karte_linie(leinwand& c, int x1, int y1, int x2, int y2) {
  c.bewegen(x1, y1);
  c.linie(x2, y2);
}

void symbol_nicht_berechnet(leinwand& c, int x, int y) {
  c.stift.farbe = farbe_vordergrund;
  c.rechteck(x - 4, y - 4, x + 5, y + 5);
}

void symbol_stabil(leinwand& c, int x, int y) {
  c.stift.farbe = farbe_stabil;
  for (int dx : {-3, -1, 3, 1}) karte_linie(c, x + dx, y - 3, x + dx, y + 4);
  c.stift.farbe = farbe_vordergrund;
}

void symbol_instabil(leinwand& c, int x, int y) {
  c.stift.farbe = farbton_rot;
  for (int dy : {1, 0, -1}) karte_linie(c, x - 3, y + dy, x + 4, y + dy);
  c.stift.farbe = farbe_vordergrund;
}

void symbol_verstaerkung_null(leinwand& c, int x, int y) {
  c.stift.farbe = farbton_fuchsia;
  c.rechteck(x - 3, y - 3, x + 4, y + 4);
  c.stift.farbe = farbe_vordergrund;
}

void symbol_nicht_definiert(leinwand& c, int x, int y) {
  c.stift.farbe = farbe_akzent;
  karte_linie(c, x - 3, y - 3, x + 4, y + 4);
  karte_linie(c, x - 3, y + 3, x + 4, y - 4);
  c.stift.farbe = farbe_vordergrund;
}

void symbol_zeichnen(leinwand& c, Tpunkt_klasse k, int x, int y) {
  switch (k) {
    case Tpunkt_klasse::stabil: symbol_stabil(c, x, y); break;
    case Tpunkt_klasse::instabil: symbol_instabil(c, x, y); break;
    case Tpunkt_klasse::verstaerkung_null: symbol_verstaerkung_null(c, x, y); break;
    case Tpunkt_klasse::nicht_definiert: symbol_nicht_definiert(c, x, y); break;
  }
}

void reg_par_werte_zeigen() {
  TForm6& f = *Form6;
  const Tblock_daten& regler = block_daten[block_regler];
  const auto achse = [&f](Tbyte zeile, eingabefeld* e_min, eingabefeld* e_max, extended min, extended max) {
    if (zeile == 0) {
      e_min->verbergen();
      e_max->verbergen();
      return;
    }
    const int oben = reg_par_zeilen_oben[reg_par_anzahl][zeile] - 3;
    e_min->position_setzen(e_min->links(), oben);
    e_max->position_setzen(e_max->links(), oben);
    e_min->text_setzen(reg_par_anzeige(min));
    e_max->text_setzen(reg_par_anzeige(max));
    e_min->zeigen();
    e_max->zeigen();
    f.Lw[zeile]->text_setzen("-------------------->");
  };
  for (int k = 1; k <= reg_par_anzahl; ++k)
    if (k != reg_par_x_zeile && k != reg_par_y_zeile) f.Lw[k]->text_setzen(zahl5(regler.par[k]));
  achse(reg_par_x_zeile, f.E_minx, f.E_maxx, reg_par_x_min, reg_par_x_max);
  achse(reg_par_y_zeile, f.E_miny, f.E_maxy, reg_par_y_min, reg_par_y_max);
}

void reg_par_einrichten() {
  TForm6& f = *Form6;
  for (eingabefeld* e : {f.E_minx, f.E_maxx, f.E_miny, f.E_maxy}) e->farbe_setzen(f.farbe());
  f.Preg_par->position_setzen(reg_par_panel_links, 40);
  f.Preg_par->farbe_setzen(farbe_panel);
  f.Preg_par->schriftfarbe_setzen(farbe_vordergrund);
  reg_par_typ = block_daten[block_regler].typ;
  reg_par_anzahl = std::min<Tbyte>(5, typ_katalog[reg_par_typ].anzpar);
  reg_par_x_zeile = 0;
  reg_par_y_zeile = 0;
  std::vector<std::string> leer(reg_par_anzahl, "");
  f.RGx->eintraege_setzen(leer);
  f.RGy->eintraege_setzen(reg_par_anzahl >= 2 ? leer : std::vector<std::string>{});
  for (eingabefeld* e : {f.E_minx, f.E_maxx, f.E_miny, f.E_maxy}) e->verbergen();
  reg_par_x_min = reg_par_y_min = reg_par_vorgabe_min;
  reg_par_x_max = reg_par_y_max = reg_par_vorgabe_max;
  for (int k = 1; k <= 5; ++k) {
    f.Lp[k]->text_setzen("");
    f.Lw[k]->text_setzen("");
    const bool da = k <= reg_par_anzahl;
    f.Lp[k]->sichtbar_setzen(da);
    f.Lw[k]->sichtbar_setzen(da);
    if (!da) continue;
    const int oben = reg_par_zeilen_oben[reg_par_anzahl][k];
    f.Lp[k]->position_setzen(f.Lp[k]->links(), oben);
    f.Lw[k]->position_setzen(f.Lw[k]->links(), oben);
    f.Lp[k]->text_setzen(typ_katalog[reg_par_typ].partext[k]);
    f.Lw[k]->text_setzen(zahl5(block_daten[block_regler].par[k]));
  }
  f.Preg_par->zeigen();
  leinwand& c = form6_leinwand();
  c.schrift.farbe = farbe_vordergrund;
  const Twahl_typ& t = typ_katalog[reg_par_typ];
  c.text(650, 246, t.typ + "-REGLER : ");
  c.text(650, 266, t.fkt1);
  c.text(650, 283, t.fkt2);
  c.text(650, 300, t.fkt3);
}

// The field, the empty grid, the axes and the legend; then the map row by row, the picture shown at most
// every 50 ms while it grows (a repaint costs about as much as a row) and once more when it is complete.
void stab_2_par_rechnen() {
  leinwand& c = form6_leinwand();
  const rgb_farbe fenster = Form6->farbe();
  c.pinsel.stil = pinsel_stil::voll;
  c.pinsel.farbe = fenster;
  c.stift.farbe = fenster;
  c.rechteck(0, 190, 1000, 700);
  c.pinsel.stil = pinsel_stil::leer;
  c.schrift.farbe = farbe_vordergrund;
  c.stift.farbe = farbe_vordergrund;
  c.stift.stil = stift_stil::voll;
  const Tbyte xz = reg_par_x_zeile, yz = reg_par_x_zeile != 0 ? reg_par_y_zeile : 0;
  const std::string* namen = &typ_katalog[reg_par_typ].partext[1];
  if (xz != 0) {
    for (int i = 0; i < karte_punkte; ++i) {
      if (yz != 0)
        for (int j = 0; j < karte_punkte; ++j) symbol_nicht_berechnet(c, 100 + 8 * i, 200 + 8 * j);
      else
        symbol_nicht_berechnet(c, 100 + 8 * i, 640);
    }
    karte_linie(c, 100, 650, 100, 635);
    karte_linie(c, 540, 650, 540, 635);
    c.text(60, 652, zahl5(reg_par_x_min));
    c.text(500, 652, zahl5(reg_par_x_max));
    c.text(300, 652, namen[xz - 1]);
    karte_linie(c, 380, 658, 410, 658);
    karte_linie(c, 410, 658, 404, 652);
    karte_linie(c, 410, 658, 404, 664);
  }
  if (yz != 0) {
    karte_linie(c, 90, 640, 105, 640);
    karte_linie(c, 90, 200, 105, 200);
    // Each end label on the map's side of its tick and left of the map's first column at x 96: the 13
    // letters of "-1.00000E+010" reach past the tick's start at x 90.
    c.text(2, 622, zahl5(reg_par_y_min));
    c.text(2, 202, zahl5(reg_par_y_max));
    c.text(50, 440, namen[yz - 1]);
    karte_linie(c, 70, 360, 70, 330);
    karte_linie(c, 70, 330, 64, 336);
    karte_linie(c, 70, 330, 76, 336);
  }
  c.text(650, 350, "SYMBOL   BEDEUTUNG ");
  karte_linie(c, 650, 368, 820, 368);
  karte_linie(c, 650, 371, 820, 371);
  const struct {
    int y;
    void (*symbol)(leinwand&, int, int);
    const char* text;
    Tfarbe farbe;
  } legende[] = {
      {388, symbol_stabil, "REGELKREIS  STABIL", farbe_stabil},
      {408, symbol_instabil, "REGELKREIS  INSTABIL", farbton_rot},
      {428, symbol_verstaerkung_null, "VERSTÄRKUNG = 0", farbton_fuchsia},
      {448, symbol_nicht_definiert, "NICHT DEFINIERT", farbe_akzent},
      {468, nullptr, "NOCH NICHT BERECHNET", farbe_vordergrund},
  };
  for (const auto& e : legende) {
    symbol_nicht_berechnet(c, 670, e.y);
    if (e.symbol) e.symbol(c, 670, e.y);
    c.schrift.farbe = e.farbe;
    c.text(700, e.y - 8, e.text);
  }
  c.schrift.farbe = farbe_vordergrund;
  c.neu_zeichnen();
  if (xz == 0) return;
  Tkarte karte;
  {
    // The hourglass while the map is computed; the controller gets its parameters back however it ends.
    const beschaeftigt beschaeftigung;
    constexpr std::int64_t abstand_ms = 50;
    std::int64_t gezeigt = takt_ms();
    karte = reg_par_karte_rechnen({xz, yz, reg_par_x_min, reg_par_x_max, reg_par_y_min, reg_par_y_max},
                                  [&c, &gezeigt](int j, const Tkarte& k) {
                                    for (int i = 0; i < karte_punkte; ++i)
                                      symbol_zeichnen(c, k.klasse[j][i], 100 + 8 * i, 640 - 8 * j);
                                    const std::int64_t jetzt = takt_ms();
                                    if (jetzt - gezeigt >= abstand_ms) {
                                      c.neu_zeichnen();
                                      gezeigt = jetzt;
                                    }
                                  });
    c.neu_zeichnen();
  }
  if (!karte.befund.ok()) befund_zeigen(karte.befund);
}

}  // namespace

void TForm6::reg_par_panel_bauen() {
  // 14 pixels left of the old desktop's 540 and 22 wider: the range edits show " +1.00000E+010" whole.
  Preg_par->platzieren(reg_par_panel_links, 40, 492, 150);
  schrift_daten s = schrift("Arial", schrift_abstand::variabel, farbe_vordergrund, -12);
  Preg_par->schrift_setzen(s);
  const struct {
    int x;
    const char* text;
  } titel[] = {{6, "Parameter"}, {74, "Aktueller Wert"}, {290, "Minimalwert"}, {392, "Maximalwert"}};
  for (const auto& t : titel) (new beschriftung(Preg_par, t.text))->position_setzen(t.x, 6);
  for (int k = 1; k <= 5; ++k) {
    Lp[k] = new beschriftung(Preg_par);
    Lp[k]->position_setzen(6, reg_par_zeilen_oben[5][k]);
    Lw[k] = new beschriftung(Preg_par);
    Lw[k]->automatische_groesse(false);
    // The value column stands apart from the names: "Parameter" ends near x 60 in our font.
    Lw[k]->platzieren(74, reg_par_zeilen_oben[5][k], 100, 16);
  }
  RGx = new radiogruppe(Preg_par, "X- Achse");
  RGx->platzieren(176, 6, 52, 123);
  RGy = new radiogruppe(Preg_par, "Y- Achse");
  RGy->platzieren(232, 6, 52, 123);
  RGx->bei_klick = [this] { RGclick(RGx); };
  RGy->bei_klick = [this] { RGclick(RGy); };
  const int spalte[] = {288, 390};
  eingabefeld** felder[] = {&E_minx, &E_maxx, &E_miny, &E_maxy};
  for (int i = 0; i < 4; ++i) {
    eingabefeld* e = new eingabefeld(Preg_par);
    // 20 high: two chosen rows of a five-parameter controller lie 20 pixels apart.
    e->platzieren(spalte[i % 2], 25, 100, 20);
    e->beim_verlassen = [this, e] { return e6_exit(e); };
    e->bei_klick = [this, e] { e6_click_focus(e); };
    e->verbergen();
    *felder[i] = e;
  }
  Bstart = new knopf(Preg_par, "Start");
  Bstart->platzieren(390, 125, 100, 22);
  Bstart->schrift_setzen(schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -12));
  Bstart->bei_klick = [this] { BstartClick(); };
}

void TForm6::RGclick(radiogruppe* gruppe) {
  const Treg_par_wahl w = reg_par_wahl_regeln(RGx->index(), RGy->index());
  const bool verschoben = w.x != RGx->index() + 1;
  reg_par_x_zeile = w.x;
  reg_par_y_zeile = w.y;
  RGx->still_setzen(w.x - 1);
  RGy->still_setzen(w.y - 1);
  // The clicked group's axis starts from the default range; a choice moved to X starts X afresh.
  if (gruppe == RGx || verschoben) {
    reg_par_x_min = reg_par_vorgabe_min;
    reg_par_x_max = reg_par_vorgabe_max;
  }
  if (gruppe == RGy) {
    reg_par_y_min = reg_par_vorgabe_min;
    reg_par_y_max = reg_par_vorgabe_max;
  }
  // Value labels of rows no longer chosen show their values again.
  reg_par_werte_zeigen();
}

void TForm6::e6_click_focus(eingabefeld* feld) { feld->kurz_verlassen(); }

bool TForm6::e6_exit(eingabefeld* feld) {
  const Treg_par_zahl z = reg_par_zahl_pruefen(feld->text(), -reg_par_grenze, reg_par_grenze);
  if (!z.ok) {
    meldung_fehler(z.meldung);
    return false;
  }
  if (feld == E_minx) reg_par_x_min = z.wert;
  else if (feld == E_maxx) reg_par_x_max = z.wert;
  else if (feld == E_miny) reg_par_y_min = z.wert;
  else if (feld == E_maxy) reg_par_y_max = z.wert;
  reg_par_werte_zeigen();
  feld->text_setzen(z.anzeige);
  return true;
}

void TForm6::BstartClick() {
  const auto achse = [this](eingabefeld* e_min, eingabefeld* e_max, extended& min, extended& max) {
    if (e_min->ist_verborgen()) return true;
    if (min == max) {
      meldung_fehler("Minimalwert und Maximalwert\r  MÜSSEN VERSCHIEDEN SEIN !\r");
      Bstart->fokussieren();
      e_min->fokussieren();
      return false;
    }
    if (min > max) {
      std::swap(min, max);
      const std::string t = e_min->text();
      e_min->text_setzen(e_max->text());
      e_max->text_setzen(t);
    }
    return true;
  };
  if (!achse(E_minx, E_maxx, reg_par_x_min, reg_par_x_max)) return;
  if (!achse(E_miny, E_maxy, reg_par_y_min, reg_par_y_max)) return;
  stab_2_par_rechnen();
}

void stab_2_par_seite() {
  stabil_kopf_zeichnen();
  reg_par_einrichten();
  leinwand& c = form6_leinwand();
  seiten_schrift_setzen(c);
  c.pinsel.stil = pinsel_stil::leer;
  c.pinsel.farbe = Form6->farbe();
  c.text(30, 50,
         "STABILITÄTS-TEST ZUR ÜBERTRAGUNGS-FUNKTION  " + symbol + " ( " + laplace_variable + " ) = " +
             ausgang_abk[ausgang_nr] + " / " + eingang_abk[eingang_nr]);
  c.text(30, 80, "BERECHNUNG DER STABILITÄT DES GESCHLOSSENEN REGELKREISES");
  c.text(30, 100, "ALS FUNKTION VON BIS ZU ZWEI REGLER- PARAMETERN");
}

}  // namespace zadov
