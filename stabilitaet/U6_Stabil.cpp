// The stability and conversion window Form6, and the algebraic criteria page over a frequency view. The entry
// pages of the conversions on it are built and handled in umrechnung/Uumrechnung_seiten.cpp.
#include "stabilitaet/U6_Stabil.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "darstellung/Uallgemein.h"
#include "darstellung/Uansichten.h"
#include "darstellung/Useite.h"
#include "hauptfenster/U1_Rueckkehr.h"        // menue_sperren, wartende_seite_setzen
#include "modell/Ubefund.h"
#include "plattform/Dateistand.h"
#include "plattform/Meldungen.h"
#include "plattform/Uhr.h"
#include "plattform/Zahltext.h"
#include "plattform/qt/Dienste.h"
#include "stabilitaet/U6_Stabil_kern.h"
#include "stabilitaet/U6_Stabil_scan_kern.h"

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

}  // namespace

TForm6::TForm6(formular* eigner) : formular(1020, 700, eigner) {
  Preg_par = new panel(flaeche());
  Preg_par->verbergen();
  B_zurueck = knopf_anlegen(flaeche(), "Zum Block- Bild", 800, 637, 161, 33, [this] { B_zurueckClick(); });
  // A push button draws its caption in the system's button colours, whatever the window's font colour.
  B_zurueck->schrift_setzen(schrift("MS Sans Serif", schrift_abstand::variabel, farbton_schwarz, -14));
  umrechnung_seiten_anlegen();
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
  // From the opening on the framed way back shows where Enter goes; a page with entries of its own takes the
  // focus into them afterwards.
  f.B_zurueck->fokussieren();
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

// An axis of the map: the ticks at its ends, the range's ends and the parameter's name, the arrow beside the
// name; each line from (x1, y1) to (x2, y2).
struct Tkarten_achse {
  int striche[2][4];
  int min_x, min_y, max_x, max_y, name_x, name_y;
  int pfeil[3][4];
};
constexpr Tkarten_achse karte_x_achse{{{100, 650, 100, 635}, {540, 650, 540, 635}},
                                      60, 652, 500, 652, 300, 652,
                                      {{380, 658, 410, 658}, {410, 658, 404, 652}, {410, 658, 404, 664}}};
// Each end label on the map's side of its tick and left of the map's first column at x 96: the 13 letters of
// "-1.00000E+010" reach past the tick's start at x 90.
constexpr Tkarten_achse karte_y_achse{{{90, 640, 105, 640}, {90, 200, 105, 200}},
                                      2, 622, 2, 202, 50, 440,
                                      {{70, 360, 70, 330}, {70, 330, 64, 336}, {70, 330, 76, 336}}};

void karten_achse_zeichnen(leinwand& c, const Tkarten_achse& a, extended min, extended max, const std::string& name) {
  for (const auto& l : a.striche) karte_linie(c, l[0], l[1], l[2], l[3]);
  c.text(a.min_x, a.min_y, zahl5(min));
  c.text(a.max_x, a.max_y, zahl5(max));
  c.text(a.name_x, a.name_y, name);
  for (const auto& l : a.pfeil) karte_linie(c, l[0], l[1], l[2], l[3]);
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
    karten_achse_zeichnen(c, karte_x_achse, reg_par_x_min, reg_par_x_max, namen[xz - 1]);
  }
  if (yz != 0) karten_achse_zeichnen(c, karte_y_achse, reg_par_y_min, reg_par_y_max, namen[yz - 1]);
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

// The window tests keep this file's state after the start and put it back before every test.
namespace {
[[maybe_unused]] const bool dateistand_angemeldet = dateistand_anmelden({
    ZADOV_DATEISTAND(reg_par_typ), ZADOV_DATEISTAND(reg_par_anzahl), ZADOV_DATEISTAND(reg_par_x_zeile),
    ZADOV_DATEISTAND(reg_par_y_zeile), ZADOV_DATEISTAND(reg_par_x_min), ZADOV_DATEISTAND(reg_par_x_max),
    ZADOV_DATEISTAND(reg_par_y_min), ZADOV_DATEISTAND(reg_par_y_max)});
}  // namespace

}  // namespace zadov
