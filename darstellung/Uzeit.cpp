// Time-response chart: the response of the selected output on the main window or in the overview's time quadrant.
#include "darstellung/Uzeit.h"

#include <string>

#include "darstellung/U4_Eingaben.h"
#include "darstellung/U7_Uebersicht.h"
#include "darstellung/Uallgemein.h"
#include "darstellung/Uallgemein_kurven.h"
#include "darstellung/Uansichten.h"
#include "darstellung/Uzeit_kern.h"
#include "darstellung/Uzeit_teile.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Zahltext.h"

namespace zadov {

extended zeit_y_benutzer_min = 0, zeit_y_benutzer_max = 1;
Tbyte ymin_eingegeben = 0, ymax_eingegeben = 0;

namespace {

// Title texts by signal_art 1 … 5, each followed by the number of points and " ZEITPUNKTEN".
const char* const titel_texte[] = {
    "EINHEITS - IMPULS - ANTWORT    berechnet  an ", "EINHEITS - SPRUNG - ANTWORT    berechnet  an ",
    "EINHEITS - RAMPEN - ANTWORT    berechnet  an ", "ANTWORT auf SINUS - SIGNAL   berechnet  an ",
    "ANTWORT auf ALLGEM. FUNKTION   berechnet  an "};

const char* const text_mc_laeuft =
    "    ES  LÄUFT  DIE  MONTE- CARLO- TOLERANZANALYSE  FÜR  DIE EINHEITS- SPRUNG- ANTWORT";

// The four lines of the warning for a transform that is not strictly proper, at (R − 207, T + dy).
struct warnzeile {
  int dy;
  const char* text;
};
const warnzeile warn_zeilen[] = {{15, "  Die dargestellte Zeitfunktion ist"},
                                 {30, "nicht richtig oder nicht vollständig !"},
                                 {50, "Bei der zugehörigen Bildfunktion ist"},
                                 {65, "ZÄHLERGRAD >= NENNERGRAD"}};

// Reference levels with their labels and the label's x offset from the box's left edge.
struct bezugslinie {
  extended pegel;
  const char* text;
  int dx;
};
const bezugslinie bezugslinien[] = {{1, "[+1]", -25}, {-1, "[-1]", -25}, {0, "[0]", -22}};

// Side-button rows of the time view (seitenknopf_zeile: Uallgemein.h).
const seitenknopf_zeile knoepfe_datensaetze = {{knopf_aus, knopf_aus, knopf_aus, knopf_aus, knopf_aus},
                                         {knopf_aus, knopf_ein, knopf_aus},
                                         {knopf_aus, knopf_ein, knopf_ein}};
const seitenknopf_zeile knoepfe_eine_kurve = {{knopf_ein, knopf_ein, knopf_ein, knopf_aus, knopf_aus},
                                        {knopf_aus, knopf_ein, knopf_ein},
                                        {knopf_aus, knopf_ein, knopf_ein}};
const seitenknopf_zeile knoepfe_teilbild = {{knopf_ein, knopf_ein, knopf_ein, knopf_aus, knopf_aus},
                                      {knopf_aus, knopf_aus, knopf_ein},
                                      {knopf_aus, knopf_aus, knopf_ein}};
const seitenknopf_zeile knoepfe_var_par = {{knopf_ein, knopf_ein, knopf_ein, knopf_aus, knopf_aus},
                                     {knopf_aus, knopf_ein, knopf_ein},
                                     {knopf_ein, knopf_aus, knopf_ein}};
const seitenknopf_zeile knoepfe_monte_carlo = {{knopf_aus, knopf_aus, knopf_aus, knopf_aus, knopf_aus},
                                         {knopf_aus, knopf_ein, knopf_ein},
                                         {knopf_aus, knopf_aus, knopf_ein}};

leinwand& lw() { return plot_leinwand(); }

std::string zahl(extended x) { return text_exponent(x, 5, anzeige_trenner()); }

bool eine_kurve_ohne_teilbild() { return anzahl_kurven == 1 && !teilbild_aktiv && !mc_aktiv; }

// The optimiser's report of its last run, which side button 4 shows.
bool bericht_da() {
  const Tansicht_zeile* z = ansicht_zeile(ansicht_zeit);
  return z != nullptr && z->beigabe.bericht_da != nullptr && z->beigabe.bericht_da();
}

// The rules of the time view in their order; a later rule overwrites an earlier one.
void knopf_zustaende_setzen() {
  knoepfe_uebernehmen(knoepfe_keine);
  if (anzahl_kurven < 0) knoepfe_uebernehmen(knoepfe_datensaetze);
  if (eine_kurve_ohne_teilbild()) {
    knoepfe_uebernehmen(knoepfe_eine_kurve);
    knopf_fkt[4] = bericht_da() ? knopf_ein : knopf_aus;
  }
  if (teilbild_aktiv) knoepfe_uebernehmen(knoepfe_teilbild);
  if (anzahl_kurven == 4 && var_block != 0 && !teilbild_aktiv) knoepfe_uebernehmen(knoepfe_var_par);
  if (mc_aktiv) {
    knoepfe_uebernehmen(knoepfe_monte_carlo);
    statusleiste_setzen(text_mc_laeuft);
    statusleiste_sofort_zeichnen();  // the family is drawn before the next paint event
  }
}

void knopf_titel_setzen() {
  const bool ausregelzeiten_moeglich = signal_art == signal_sprung && (anzahl_kurven == 1 || mc_aktiv) && !teilbild_aktiv;
  knoepfe_beschriften({{plotknopf::fkt1, "Teil- Verläufe"},
                       {plotknopf::fkt2, "Teil- Funktionen"},
                       {plotknopf::fkt3, "Part.-Bruch-Zerleg."},
                       {plotknopf::fkt4, eine_kurve_ohne_teilbild() && bericht_da() ? "Infos anzeigen" : ""},
                       {plotknopf::fkt5, ausregelzeiten_moeglich ? "Ausregelzeiten" : ""},
                       {plotknopf::yachse1, "Bereich für  " + ausgang_abk[ausgang_nr] + " ( t )"},
                       {plotknopf::xachse, "Zeitbereich"}});
  knopf_fkt[5] = ausregelzeiten_moeglich ? knopf_ein : knopf_aus;
  knoepfe_einstellen();
}

void wertebereich_festlegen() {
  // The flag is the loop description's (the complete reset clears it), the ends are the chart's own.
  bereich_zeigen({zeit_y_benutzer, zeit_y_benutzer_min, zeit_y_benutzer_max}, wert_min, wert_max, anzeige_y_min,
                 anzeige_y_max);
  anzeige_bereich_ordnen(anzeige_y_min, anzeige_y_max);
}

void stift_setzen(leinwand& c, Tfarbe farbe, int breite, stift_stil stil) {
  c.stift.farbe = farbe;
  c.stift.breite = breite;
  c.stift.stil = stil;
}

}  // namespace

namespace zeit_teile {

// Grid of 10 × 10 fields: the step is Round(H / 10) and Round(W / 10), so the last line lies at 10 steps.
void gitter_zeichnen(leinwand& c, int l, int t, int r, int b) {
  stift_setzen(c, farbe_vordergrund, 1, stift_stil::punktiert);
  const int dy = static_cast<int>(runden(static_cast<extended>(b - t) / 10));
  const int dx = static_cast<int>(runden(static_cast<extended>(r - l) / 10));
  for (int j = 0; j <= 10; ++j) strecke(c, l - 3, t + j * dy, r, t + j * dy);
  for (int j = 0; j <= 10; ++j) strecke(c, l + j * dx, t, l + j * dx, b + 3);
}

// The dash-dot-dot lines at +1, −1 and 0 inside the clip of the box; a label whose cell lies wholly outside the
// clip is not written at all (it would be cut away).
void bezugslinien_zeichnen(leinwand& c, int l, int t, int r, int b, bool mit_texten) {
  c.clip_setzen(l - 25, t - 6, r + 1, b + 7);
  stift_setzen(c, farbe_vordergrund, 1, stift_stil::strich_punkt_punkt);
  for (const bezugslinie& z : bezugslinien) {
    const int y = band_zeile(t, b, z.pegel, anzeige_y_min, anzeige_y_max);
    strecke(c, l - 5, y, r, y);
    const int oben = y - 7, unten = oben + c.text_hoehe(z.text);
    if (mit_texten && unten > c.clip().top() && oben <= c.clip().bottom()) c.text(l + z.dx, oben, z.text);
  }
  c.clip_aufheben();
  c.stift.stil = stift_stil::voll;
}

}  // namespace zeit_teile

namespace {

using zeit_teile::bezugslinien_zeichnen;
using zeit_teile::gitter_zeichnen;


void kurven_zeichnen(Tbyte ziel, int l, int t, int r, int b) {
  symbol_schritt = symbol_schritt_fuer(anzahl_zeitpunkte);
  if (!mc_aktiv) {
    zeitkurve_zeichnen(ziel, 1, l, t, r, b);
    return;
  }
  const std::int32_t m = anzahl_kurven;
  for (std::int32_t k = 1; k <= m; ++k) zeitkurve_zeichnen(ziel, k, l, t, r, b);
  huellkurven_berechnen(m, anzahl_zeitpunkte);
  zeitkurve_zeichnen(ziel, m + 1, l, t, r, b);
  zeitkurve_zeichnen(ziel, m + 2, l, t, r, b);
  zeitkurve_zeichnen(ziel, 1, l, t, r, b);
}

void skalen_hauptfenster(leinwand& c, int l, int t, int r, int b) {
  (void)r;
  c.schrift.farbe = farbe_vordergrund;
  c.text(l - 120, t - 7, zahl(anzeige_y_max));
  c.text(l - 123, b - 7, zahl(anzeige_y_min));
  c.text(l - 30, b + 10, zahl(zeit_min));
  c.text(l + 250, b + 10, einheiten_zeigen ? "ZEIT     t   in  " + zeit_einheit : std::string("ZEIT     t"));
  pfeil_rechts(c, l + 381, l + 430, b + 18);
  c.text(l + 635, b + 10, zahl(zeit_max));
  c.text(l - 75, t + 100, ausgang_abk[ausgang_nr] + " ( t )");
  pfeil_hoch(c, l - 75, t + 130, t + 179);
}

void warnung_zeichnen(leinwand& c, int t, int r) {
  c.stift.farbe = farbton_rot;
  c.pinsel = {farbton_rot, pinsel_stil::voll};
  c.rechteck(r - 220, t, r, t + 96);
  c.stift.farbe = plot_fensterfarbe();
  c.pinsel = {plot_fensterfarbe(), pinsel_stil::voll};
  c.rechteck(r - 217, t + 3, r - 3, t + 93);
  c.pinsel.stil = pinsel_stil::leer;
  c.schrift.farbe = farbton_rot;
  for (const warnzeile& z : warn_zeilen) c.text(r - 207, t + z.dy, z.text);
  c.schrift.farbe = farbe_vordergrund;
  c.stift.farbe = farbe_vordergrund;
}

std::string ueberschrift() {
  if (anzahl_kurven >= 0) return "ANTWORT DES REGELKREISES IM ZEITBEREICH";
  std::string text = "AUSWERTUNG DER DATENSÄTZE MIT DEN NUMMERN : ";
  for (long i = 1; i <= datensatz_liste[0] && i <= 10; ++i) text += std::to_string(datensatz_liste[i]) + "  ";
  return text;
}

void titel_und_streifen(leinwand& c) {
  const int art = (signal_art >= signal_impuls && signal_art <= signal_allgemein) ? signal_art : signal_sprung;
  bild_text = titel_texte[art - 1] + std::to_string(anzahl_zeitpunkte) + " ZEITPUNKTEN";
  const Tfarbe schriftfarbe = c.schrift.farbe;
  if (teilbild_aktiv) c.text(500, 586, "Dargestellt werden das GESAMTSIGNAL und ALLE BESTANDTEILE");
  plot_titelzeile(c, bild_text, schriftfarbe, ueberschrift());
}

void hauptfenster_zeichnen(int l, int t, int r, int b) {
  // Forward without the activation handler: it would draw the block diagram and arm its zones mid-chart.
  plot_fenster_vorbereiten(false);
  leinwand& c = lw();
  knopf_zustaende_setzen();
  knopf_titel_setzen();
  wertebereich_festlegen();

  plotflaeche_loeschen(c);

  skalen_hauptfenster(c, l, t, r, b);
  gitter_zeichnen(c, l, t, r, b);
  bezugslinien_zeichnen(c, l, t, r, b, true);
  kurven_zeichnen(ziel_hauptfenster, l, t, r, b);
  c.stift.farbe = farbe_vordergrund;
  c.schrift.farbe = farbe_vordergrund;
  if (!bildfunktion_echt) warnung_zeichnen(c, t, r);
  titel_und_streifen(c);
}

void uebersicht_zeichnen(int l, int t, int r, int b) {
  leinwand& c = Form7->zeichenflaeche();
  wertebereich_festlegen();
  stift_setzen(c, farbe_vordergrund, 1, stift_stil::voll);
  c.schrift.farbe = farbe_vordergrund;
  c.pinsel.stil = pinsel_stil::leer;
  c.text(l - 70, t - 7, zahl(anzeige_y_max));
  c.text(l - 73, b - 7, zahl(anzeige_y_min));
  c.text(l - 30, b + 10, zahl(zeit_min));
  c.text(l - 60, t + 100, ausgang_abk[ausgang_nr] + " ( t )");
  pfeil_hoch(c, l - 45, t + 130, t + 179);
  gitter_zeichnen(c, l, t, r, b);
  bezugslinien_zeichnen(c, l, t, r, b, false);
  kurven_zeichnen(ziel_uebersicht, l, t, r, b);
  c.stift.farbe = farbe_vordergrund;
  c.schrift.farbe = farbe_vordergrund;
}

std::int32_t kurven_betrag() { return anzahl_kurven < 0 ? -anzahl_kurven : anzahl_kurven; }

}  // namespace

void zeitverlauf_zeichnen(Tbyte ziel, int links, int oben, int rechts, int unten) {
  kurve_nr = 1;
  const bool gerechnet = plot_berechnen(ziel, [] {
    // The curve loop reads the view code (settling times belong to the plain chart only); the chart keeps it
    // only when its curves could be computed.
    bild_art = teilbild_aktiv ? ansicht_teilverlaeufe : ansicht_zeit;
    // Busy feedback while the curves are computed; a refusal or failure takes it back as well.
    const beschaeftigt beschaeftigung(plot_beschaeftigt_panel());
    zeitverlaeufe_berechnen();
  });
  if (!gerechnet) return;
  if (teilbild_aktiv) teilverlaeufe_berechnen();
  if (ziel == ziel_hauptfenster) hauptfenster_zeichnen(links, oben, rechts, unten);
  else if (ziel == ziel_uebersicht) uebersicht_zeichnen(links, oben, rechts, unten);
}

void zeitbild_zeichnen() {
  bild_links = zeit_box_links;
  bild_oben = zeit_box_oben;
  bild_rechts = zeit_box_rechts;
  bild_unten = zeit_box_unten;
  zeitverlauf_zeichnen(ziel_hauptfenster, bild_links, bild_oben, bild_rechts, bild_unten);
}

bool zeitbild_statusklick() {
  // A Monte-Carlo family is on screen whole, its nominal curve on top: a click must not paint runs over it.
  if ((bild_art == ansicht_zeit || bild_art == ansicht_teilverlaeufe) && !mc_aktiv && kurve_nr < kurven_betrag()) {
    ++kurve_nr;
    zeitkurve_zeichnen(ziel_hauptfenster, kurve_nr, bild_links, bild_oben, bild_rechts, bild_unten);
    return true;
  }
  if (bild_art == ansicht_teilverlaeufe && kurve_nr == anzahl_kurven) {
    teilbild_aktiv = 0;
    kurve_nr = 1;
    zeitbild_zeichnen();
  }
  if (bild_art == ansicht_zeit && kurve_nr == kurven_betrag() && !teilbild_aktiv) {
    if (var_parameter != 0) knopf_freigeben(plotknopf::varpar);
    knopf_freigeben(plotknopf::cursor);
  }
  if (kurve_nr == kurven_betrag()) knopf_freigeben(plotknopf::cursor);
  if (bild_art == ansicht_teilverlaeufe || bild_art == ansicht_zeitfunktion_seite || bild_art == ansicht_partialbruch_seite) {
    bild_art = ansicht_zeit;
    teilbild_aktiv = 0;
    kurve_nr = 1;
    zeitbild_zeichnen();
  }
  return false;
}

void zeitbild_verlassen() {
  if (!ist_zeitansicht(bild_art)) return;
  leinwand& c = lw();
  c.clip_aufheben();
  teilbild_aktiv = 0;
  c.stift.farbe = farbe_vordergrund;
  c.schrift.farbe = farbe_vordergrund;
}

namespace {

// The cursors measure the plain chart: time across, the shown value range up.
void zeit_cursor_bereiche(Tcursor_achsen& a) {
  a.x_min = zeit_min;
  a.x_max = zeit_max;
  a.y_min = anzeige_y_min;
  a.y_max = anzeige_y_max;
}

Tansicht_zeile zeit_zeile(Tansicht code) {
  Tansicht_zeile z;
  z.code = code;
  z.gruppe = Tansichtsgruppe::zeit;
  z.neu_zeichnen = zeitbild_zeichnen;
  z.statusklick = zeitbild_statusklick;
  z.verlassen = zeitbild_verlassen;
  return z;
}

Tansicht_zeile zeit_zeile_mit_cursor() {
  Tansicht_zeile z = zeit_zeile(ansicht_zeit);
  z.cursor_bereiche = zeit_cursor_bereiche;
  return z;
}

// The chart, its components view and its two pages are redrawn as the chart.
[[maybe_unused]] const bool angemeldet =
    ansicht_anmelden(zeit_zeile_mit_cursor()) && ansicht_anmelden(zeit_zeile(ansicht_teilverlaeufe)) &&
    ansicht_anmelden(zeit_zeile(ansicht_zeitfunktion_seite)) &&
    ansicht_anmelden(zeit_zeile(ansicht_partialbruch_seite));

}  // namespace

// Opens the sine (4) or general-input (5) panel of the input window, which also rebuilds E(s) from the stored
// signal; any other art shows the empty window.
void zeitsignal_eingabe_oeffnen(Tbyte art) { Form4->signal_panel_oeffnen(art); }

}  // namespace zadov
