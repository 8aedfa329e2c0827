// Frequency diagrams of the main window: Bode (main window and overview quadrant), Nyquist and Nichols.
#include "darstellung/Ufrequenz.h"

#include <cmath>
#include <string>

#include "darstellung/U7_Uebersicht.h"
#include "darstellung/Uallgemein.h"
#include "darstellung/Uallgemein_kurven.h"
#include "darstellung/Uansichten.h"
#include "darstellung/Ufrequenz_kern.h"
#include "darstellung/Ufrequenz_teile.h"
#include "darstellung/Ufrequenz_uefkt.h"
#include "darstellung/Uzeit.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"

namespace zadov {

std::int32_t bode_betrag_oben = 70, bode_betrag_unten = 320, bode_phase_oben = 350, bode_phase_unten = 570;
extended anzeige_db_min = -1, anzeige_db_max = 1, anzeige_grad_min = -1, anzeige_grad_max = 1;
extended bode_lg_omega_min = -3, bode_lg_omega_max = 3;
Tachsen_bereich bode_db_bereich, bode_grad_bereich, nichols_grad_bereich, nichols_db_bereich,
    ortskurve_re_bereich, ortskurve_im_bereich;
Tbyte& bode_db_benutzer = bode_db_bereich.benutzer;
extended& bode_db_benutzer_min = bode_db_bereich.min;
extended& bode_db_benutzer_max = bode_db_bereich.max;
Tbyte& bode_grad_benutzer = bode_grad_bereich.benutzer;
extended& bode_grad_benutzer_min = bode_grad_bereich.min;
extended& bode_grad_benutzer_max = bode_grad_bereich.max;
Tbyte& nichols_grad_benutzer = nichols_grad_bereich.benutzer;
extended& nichols_grad_benutzer_min = nichols_grad_bereich.min;
extended& nichols_grad_benutzer_max = nichols_grad_bereich.max;
Tbyte& nichols_db_benutzer = nichols_db_bereich.benutzer;
extended& nichols_db_benutzer_min = nichols_db_bereich.min;
extended& nichols_db_benutzer_max = nichols_db_bereich.max;
Tbyte& ortskurve_re_benutzer = ortskurve_re_bereich.benutzer;
extended& ortskurve_re_benutzer_min = ortskurve_re_bereich.min;
extended& ortskurve_re_benutzer_max = ortskurve_re_bereich.max;
Tbyte& ortskurve_im_benutzer = ortskurve_im_bereich.benutzer;
extended& ortskurve_im_benutzer_min = ortskurve_im_bereich.min;
extended& ortskurve_im_benutzer_max = ortskurve_im_bereich.max;
extended achse_re_min = -1, achse_re_max = 1, achse_im_min = -1, achse_im_max = 1;

namespace {

const char* const text_mc_laeuft =
    "    ES  LÄUFT  DIE  MONTE- CARLO- TOLERANZANALYSE  FÜR  DAS  BODE- DIAGRAMM";
const char* const text_polygon_familie =
    "Die Polygonzug- Näherung des Bode- Diagramms\r       kann nur angezeigt werden, wenn\r\r"
    "           KEINE PARAMETER-VARIATION  \r                EINGESTELLT IST !";
const char* const text_polygon_komplex =
    "Die Polygonzug- Näherung des Bode- Diagramms\r       kann nur angezeigt werden, wenn\r\r"
    "          ALLE POL- UND NULLSTELLEN\r        AUF DER REELLEN ACHSE LIEGEN !";

// The geometry of one target: the plot columns and the rows of both halves, the x of the range texts, the
// offsets of the axis names and their arrows.
struct bode_geometrie {
  int links, rechts, betrag_oben, betrag_unten, phase_oben, phase_unten;
  int bereich_x;   // x of the four range texts
  int name_dx;     // "BETRAG / dB" and "WINKEL / °" at (links + name_dx, top + name_dy)
  int name_dy;
  int pfeil_fuss;  // the upward arrow runs from top + pfeil_fuss up to top + pfeil_spitze
  int pfeil_spitze;
  // Below the magnitude half (main window only): the frequency title at links + titel_dx (a bare "OMEGA" or
  // "FREQUENZ" at links + titel_kurz_dx), the rightward arrow from links + pfeil_von_dx to links + pfeil_bis_dx,
  // omega_min at links + omega_min_dx and omega_max at rechts + omega_max_dx.
  int titel_dx = 250, titel_kurz_dx = 250, pfeil_von_dx = 380, pfeil_bis_dx = 430, omega_min_dx = -20,
      omega_max_dx = -40;
  // The grid labels (main window only) start at rechts + 20, or, when this is set, end at this x.
  int beschriftung_bis = 0;
};
constexpr bode_geometrie geometrie_hauptfenster = {240, 940, 70, 320, 350, 570, 180, -80, 50, 130, 80};
constexpr bode_geometrie geometrie_uebersicht = {80, 500, 10, 160, 200, 335, 30, -70, 30, 100, 50};
// The small diagram beside the root locus. Its labels end 4 pixels inside the canvas (1020 wide), and the
// diagram ends short of 1000 so that a label of five characters stays clear of its ticks.
constexpr bode_geometrie geometrie_klein = {680, 970, 70, 320, 350, 520, 610, -80, 50, 130, 80,
                                            75,  105,  180, 230, -40, -50, 1016};

// Side-button rows of the frequency views (seitenknopf_zeile: Uallgemein.h).
const seitenknopf_zeile knoepfe_datensaetze = {{knopf_aus, knopf_aus, knopf_aus, knopf_aus, knopf_aus},
                                         {knopf_ein, knopf_ein, knopf_aus},
                                         {knopf_aus, knopf_ein, knopf_ein}};
const seitenknopf_zeile knoepfe_eine_kurve = {{knopf_ein, knopf_ein, knopf_aus, knopf_aus, knopf_ein},
                                        {knopf_ein, knopf_ein, knopf_ein},
                                        {knopf_aus, knopf_ein, knopf_ein}};
const seitenknopf_zeile knoepfe_schar = {{knopf_ein, knopf_ein, knopf_aus, knopf_aus, knopf_ein},
                                   {knopf_ein, knopf_ein, knopf_ein},
                                   {knopf_ein, knopf_aus, knopf_ein}};
const seitenknopf_zeile knoepfe_monte_carlo = {{knopf_aus, knopf_aus, knopf_aus, knopf_aus, knopf_aus},
                                         {knopf_ein, knopf_ein, knopf_ein},
                                         {knopf_aus, knopf_aus, knopf_ein}};

std::int32_t kurven_betrag() { return anzahl_kurven < 0 ? -anzahl_kurven : anzahl_kurven; }

bool schwarz_weiss() { return anzeige_invertiert && !anzeige_farbig; }

leinwand* ziel_leinwand(Tbyte ziel) {
  if (ziel == ziel_hauptfenster && plot_flaeche_da()) return &plot_leinwand();
  if (ziel == ziel_uebersicht && Form7 != nullptr) return &Form7->zeichenflaeche();
  return nullptr;
}

void stift(leinwand& c, Tfarbe farbe) {
  c.stift.farbe = farbe;
  c.stift.stil = stift_stil::voll;
}

// ---- Buttons ---------------------------------------------------------------------------------------------

// The rules in their order; a later matching rule overrides an earlier one.
void knopf_zustaende_setzen() {
  knoepfe_uebernehmen(knoepfe_keine);
  if (anzahl_kurven < 0) knoepfe_uebernehmen(knoepfe_datensaetze);
  if (anzahl_kurven == 1) knoepfe_uebernehmen(knoepfe_eine_kurve);
  if (anzahl_kurven >= 2 && !mc_aktiv) knoepfe_uebernehmen(knoepfe_schar);
  if (mc_aktiv) {
    knoepfe_uebernehmen(knoepfe_monte_carlo);
    statusleiste_setzen(text_mc_laeuft);
  }
}

void knopf_titel_setzen() {
  knoepfe_beschriften({
      {plotknopf::fkt1, "Ü.-Fkt. anzeigen"},
      {plotknopf::fkt2, "Stabilitäts-Tests"},
      {plotknopf::fkt3, ""},
      {plotknopf::fkt4, ""},
      {plotknopf::fkt5, polygonzug ? "Exakter Verlauf" : "  Polygonzug"},
      {plotknopf::yachse2, "Betrags-Bereich"},
      {plotknopf::yachse1, "Winkel-Bereich"},
      {plotknopf::xachse, "Frequenzbereich"},
      {plotknopf::cursor, "Cursor einschalten"}});
  knoepfe_einstellen();
}

void fenster_vorbereiten() {
  plot_fenster_vorbereiten(true);
  knopf_zustaende_setzen();
  knopf_titel_setzen();
}

// ---- Clearing, ranges, frames and scales ----------------------------------------------------------------

void flaeche_loeschen(Tbyte ziel, leinwand& c, Tfarbe fensterfarbe) {
  if (ziel == ziel_hauptfenster) {
    plotflaeche_loeschen(c);
    return;
  }
  c.stift.breite = 1;
  c.stift.stil = stift_stil::voll;
  c.pinsel = {fensterfarbe, pinsel_stil::voll};
  c.schrift.farbe = farbe_vordergrund;
  c.stift.farbe = fensterfarbe;
  c.rechteck(5, 5, 508, 170);
  c.rechteck(5, 190, 508, 343);
  c.pinsel.stil = pinsel_stil::leer;
}

void geometrie_setzen(const bode_geometrie& g) {
  bild_links = g.links;
  bild_rechts = g.rechts;
  bode_betrag_oben = g.betrag_oben;
  bode_betrag_unten = g.betrag_unten;
  bode_phase_oben = g.phase_oben;
  bode_phase_unten = g.phase_unten;
}

// The user's ranges apply to the main window's diagram only: the overview quarter and the small diagram
// beside the root locus always show the computed extremes.
void bereiche_setzen(bool nutzerbereiche) {
  const bool haupt = nutzerbereiche;
  bereich_zeigen(haupt ? bode_db_bereich : Tachsen_bereich{}, wert_min, wert_max, anzeige_db_min, anzeige_db_max);
  bereich_zeigen(haupt ? bode_grad_bereich : Tachsen_bereich{}, wert2_min, wert2_max, anzeige_grad_min,
                 anzeige_grad_max);
  bode_bereich_aufweiten(anzeige_db_min, anzeige_db_max);
  bode_bereich_aufweiten(anzeige_grad_min, anzeige_grad_max);
  bode_lg_omega_min = std::log(omega_min) / konst_ln10;
  bode_lg_omega_max = bode_lg_omega_min + anzahl_dekaden;
}

void rahmen_und_skalen(Tbyte ziel, leinwand& c, const bode_geometrie& g) {
  const int L = g.links, R = g.rechts, BO = g.betrag_oben, BU = g.betrag_unten, PO = g.phase_oben,
            PU = g.phase_unten;
  stift(c, farbe_gedimmt);
  c.rechteck(L, BO, R + 1, BU + 1);
  c.rechteck(L, PO, R + 1, PU + 1);

  const char t = anzeige_trenner();
  c.schrift.farbe = farbe_vordergrund;
  c.text(g.bereich_x, BO - 5, bode_bereich_text(anzeige_db_max, t));
  c.text(g.bereich_x, BU - 8, bode_bereich_text(anzeige_db_min, t));
  c.text(g.bereich_x, PO - 5, bode_bereich_text(anzeige_grad_max, t));
  c.text(g.bereich_x, PU - 8, bode_bereich_text(anzeige_grad_min, t));

  stift(c, farbe_vordergrund);
  for (int y : {BO, BU, PO, PU}) strecke(c, L - 5, y, L, y);

  c.text(L + g.name_dx, BO + g.name_dy, "BETRAG / dB");
  pfeil_hoch(c, L - 50, BO + g.pfeil_spitze, BO + g.pfeil_fuss);
  c.text(L + g.name_dx, PO + g.name_dy, "WINKEL / °");
  pfeil_hoch(c, L - 50, PO + g.pfeil_spitze, PO + g.pfeil_fuss);
  if (ziel != ziel_hauptfenster) return;

  const bool kurz = einheiten_zeigen == 0;  // "OMEGA" or "FREQUENZ" alone
  c.text(L + (kurz ? g.titel_kurz_dx : g.titel_dx), BU + 8,
         bode_frequenz_titel(frequenz_in_hz != 0, einheiten_zeigen != 0, zeit_einheit));
  pfeil_rechts(c, L + g.pfeil_von_dx, L + g.pfeil_bis_dx, BU + 16);
  c.text(L + g.omega_min_dx, BU + 7, text_exponent(omega_min, 3, t));
  c.text(R + g.omega_max_dx, BU + 7, text_exponent(omega_max, 3, t));
}

// ---- Grids -----------------------------------------------------------------------------------------------

// The tick beside a grid line and its value, right-aligned in 5 characters (main window only).
void gitter_beschriftung(leinwand& c, const bode_geometrie& g, int y, extended k) {
  stift(c, farbe_vordergrund);
  const int R = g.rechts;
  const std::string text = text_festkomma(k, 5, 0, anzeige_trenner());
  const int x = g.beschriftung_bis > 0 ? g.beschriftung_bis - c.text_breite(text) : R + 20;
  achsen_strich(c, R, y, R + 5, y, x, y - 6, text);
}

// Grid values g0, g0 + step, …: the loop stops after the first value above the maximum (at once when the
// maximum is not a number).
template <typename Linie>
void gitterwerte_durchlaufen(extended minimum, extended maximum, extended schritt, Linie linie) {
  extended k = bode_erster_gitterwert(minimum, schritt);
  while (true) {
    linie(k);
    if (!(k <= maximum)) break;
    k += schritt;
  }
}

void betrag_gitter(Tbyte ziel, leinwand& c, const bode_geometrie& g) {
  const extended spanne = anzeige_db_max - anzeige_db_min;
  const int rand = ziel == ziel_hauptfenster ? g.rechts + 5 : g.rechts;
  const extended schritt =
      gitter_schritt_begrenzen(bode_betrag_schritt(spanne), spanne, g.betrag_unten - g.betrag_oben);
  gitterwerte_durchlaufen(anzeige_db_min, anzeige_db_max, schritt, [&](extended k) {
    int y = 0;
    if (!bode_gitter_zeile(g.betrag_oben, g.betrag_unten, k, anzeige_db_min, anzeige_db_max, y)) return;
    stift(c, farbe_gedimmt);
    strecke(c, g.links, y, g.rechts, y);
    // The 0 dB line stands out while the loop is open: there it marks the crossover.
    if (k == 0) {
      stift(c, kreis_geschlossen ? farbe_gedimmt : farbe_gitter);
      strecke(c, g.links, y, rand, y);
    }
    if (ziel == ziel_hauptfenster) gitter_beschriftung(c, g, y, k);
  });
}

void phasen_gitter(Tbyte ziel, leinwand& c, const bode_geometrie& g) {
  const extended spanne = anzeige_grad_max - anzeige_grad_min;
  const extended schritt =
      gitter_schritt_begrenzen(bode_phasen_schritt(spanne), spanne, g.phase_unten - g.phase_oben);
  const int rand = ziel == ziel_hauptfenster ? g.rechts + 5 : g.rechts;
  const bool geschlossen = kreis_geschlossen != 0;
  gitterwerte_durchlaufen(anzeige_grad_min, anzeige_grad_max, schritt, [&](extended k) {
    int y = 0;
    if (!bode_gitter_zeile(g.phase_oben, g.phase_unten, k, anzeige_grad_min, anzeige_grad_max, y)) return;
    stift(c, bode_phasen_linie_stark(schritt, k, geschlossen) ? farbe_gitter : farbe_gedimmt);
    strecke(c, g.links, y, rand, y);
    // −180 degrees marks the phase crossover of the open loop.
    if (std::fabs(k + 180) < 0.001L) {
      stift(c, geschlossen ? farbe_gedimmt : farbe_gitter);
      strecke(c, g.links, y, rand, y);
    }
    if (ziel == ziel_hauptfenster) gitter_beschriftung(c, g, y, k);
  });
}

// Ten lines a decade at j · 10^d, the decade lines (j = 1 and 10) in the stronger colour.
void frequenz_gitter(leinwand& c, const bode_geometrie& g) {
  extended d = omega_min * 0.1L;
  for (int dekade = 1; dekade <= anzahl_dekaden; ++dekade) {
    d *= 10;
    for (int j = 1; j <= 10; ++j) {
      const int x = bode_frequenz_spalte(g.links, g.rechts, bode_lg_omega_min, bode_lg_omega_max, j * d);
      stift(c, (j == 1 || j == 10) ? farbe_gitter : farbe_gedimmt);
      strecke(c, x, g.betrag_oben, x, g.betrag_unten + 5);
      strecke(c, x, g.phase_oben - 5, x, g.phase_unten);
    }
  }
}

}  // namespace

// The small diagram's frame, scales and grids on the main window: its geometry, the computed extremes widened
// and stepped as in the main window's diagram (the user's ranges do not apply here).
void bode_teile::klein_raster_zeichnen(leinwand& c) {
  const bode_geometrie& g = geometrie_klein;
  geometrie_setzen(g);
  bereiche_setzen(false);
  rahmen_und_skalen(ziel_hauptfenster, c, g);
  betrag_gitter(ziel_hauptfenster, c, g);
  phasen_gitter(ziel_hauptfenster, c, g);
  frequenz_gitter(c, g);
}

namespace {

// ---- Curves, title and strips --------------------------------------------------------------------------

// The frames of the two halves of the last diagram: columns bild_links … bild_rechts over the decades.
Tplot_rahmen bode_rahmen(Tbyte ziel, int oben, int unten, extended y_min, extended y_max) {
  Tplot_rahmen r;
  r.box = {static_cast<int>(bild_links), unten, static_cast<int>(bild_rechts), oben, bode_lg_omega_min, y_min,
           bode_lg_omega_max, y_max};
  r.x_achse = Tachse::logarithmisch;
  r.ziel = ziel;
  return r;
}

void bode_kurve_zeichnen(std::int32_t k, const Tplot_rahmen& betrag, const Tplot_rahmen& phase);

void verlauf(Tbyte ziel, std::int32_t k) {
  bode_kurve_zeichnen(k, bode_rahmen(ziel, bode_betrag_oben, bode_betrag_unten, anzeige_db_min, anzeige_db_max),
                      bode_rahmen(ziel, bode_phase_oben, bode_phase_unten, anzeige_grad_min, anzeige_grad_max));
}

void kurven_zeichnen(Tbyte ziel) {
  symbol_schritt = symbol_schritt_fuer(anzahl_frequenzpunkte);
  if (!mc_aktiv) {
    verlauf(ziel, 1);
    return;
  }
  const std::int32_t m = anzahl_kurven;
  for (std::int32_t k = 1; k <= m; ++k) verlauf(ziel, k);
  bode_huellkurven_berechnen(m, anzahl_frequenzpunkte);
  verlauf(ziel, m + 1);
  verlauf(ziel, m + 2);
  verlauf(ziel, 1);
}

std::string ueberschrift() {
  if (anzahl_kurven >= 0) return "AUSWERTUNG DES EINGESCHWUNGENEN ZUSTANDES DES REGELKREISES IM FREQUENZBEREICH";
  std::string text = "AUSWERTUNG DER DATENSÄTZE MIT DEN NUMMERN : ";
  for (long i = 1; i <= datensatz_liste[0] && i <= 10; ++i) text += std::to_string(datensatz_liste[i]) + "  ";
  return text;
}

void titel_und_streifen(leinwand& c) {
  stift(c, farbe_vordergrund);
  c.schrift.farbe = farbe_vordergrund;
  c.pinsel.stil = pinsel_stil::leer;
  bild_text = bode_titel_text(polygonzug != 0, anzahl_frequenzpunkte);
  plot_titelzeile(c, bild_text, polygonzug ? farbton_rot : farbe_vordergrund, ueberschrift());
}

// Pen of curve k on the main window: in a Monte-Carlo family the nominal run in the first curve colour, the
// scattered runs in farbe_mc, the envelopes red (black in black and white); else the curve's own colour, and
// the polygon red (black in black and white).
Tfarbe verlauf_farbe(std::int32_t k) {
  const Tfarbe warnung = schwarz_weiss() ? farbton_schwarz : farbton_rot;
  if (mc_aktiv) {
    if (k == 1) return kurven_farben[1];
    if (k <= anzahl_kurven) return farbe_mc;
    return warnung;
  }
  return polygonzug ? warnung : kurven_farbe(k);
}

// The segments of one half: rows 2k (magnitude) or 2k + 1 (phase) over lg x of row 1.
void halbe_zeichnen(const Tplot_rahmen& r, long zeile, std::int32_t k) {
  const Tkurven_zeile& x = kurven_speicher[1];
  const Tkurven_zeile& y = kurven_speicher[zeile];
  Tsegment_art art;
  art.schritt = symbol_schritt;
  art.anzahl = anzahl_kurven;
  art.kurve = k;
  for (long i = 1; i < anzahl_frequenzpunkte; ++i) {
    art.index = i;
    segment_zeichnen(r, x[i], y[i], x[i + 1], y[i + 1], art);
  }
}

void statusleiste_nach_verlauf(std::int32_t k) {
  if (mc_aktiv) {
    statusleiste_setzen(mc_legende());
    return;
  }
  farbwort_setzen();
  const std::int32_t betrag = kurven_betrag();
  if (betrag > 1 && k < betrag)
    statusleiste_setzen(text_naechster_verlauf + farbwort + " RECHTECK");
  else
    statusleiste_setzen("");
  // The cursors can be switched on once the last curve of a family is drawn.
  if (k == betrag && k > 1) {
    knopf_extra[2] = knopf_ein;
    knoepfe_einstellen();
  }
}

}  // namespace

namespace {

// Curve k: the magnitude (row 2k) in its frame, the phase (row 2k + 1) in its own; both frames name the target.
void bode_kurve_zeichnen(std::int32_t k, const Tplot_rahmen& betrag, const Tplot_rahmen& phase) {
  leinwand* c = ziel_leinwand(betrag.ziel);
  if (c == nullptr) return;
  // On the overview every curve keeps the pen bode_zeichnen set there and the segment drawer's own clipping.
  const bool haupt = betrag.ziel == ziel_hauptfenster;
  if (haupt) {
    const Tplot_box& b = betrag.box;
    c->clip_setzen(b.links, b.oben - 5, b.rechts + 6, b.unten + 6);
    c->stift.farbe = verlauf_farbe(k);
    c->stift.stil = stift_stil::voll;
    c->stift.breite = 2;
  }
  halbe_zeichnen(betrag, 2 * k, k);
  if (haupt) {
    const Tplot_box& p = phase.box;
    c->clip_aufheben();
    c->clip_setzen(p.links, p.oben - 5, p.rechts + 6, p.unten + 6);
  }
  halbe_zeichnen(phase, 2 * k + 1, k);
  if (haupt) {
    c->clip_aufheben();
    c->stift.breite = 1;
    if (!mc_aktiv) c->stift.farbe = kurven_farbe(k);
  }
  statusleiste_nach_verlauf(k);
}

}  // namespace

void bode_verlauf_zeichnen(Tbyte ziel, std::int32_t k, std::int32_t links, extended lg_min, extended lg_max,
                           std::int32_t betrag_oben, std::int32_t rechts, std::int32_t betrag_unten, extended db_min,
                           extended db_max, std::int32_t links_phase, std::int32_t phase_oben,
                           std::int32_t rechts_phase, std::int32_t phase_unten, extended grad_min,
                           extended grad_max) {
  Tplot_rahmen betrag, phase;
  betrag.box = {links, betrag_unten, rechts, betrag_oben, lg_min, db_min, lg_max, db_max};
  phase.box = {links_phase, phase_unten, rechts_phase, phase_oben, lg_min, grad_min, lg_max, grad_max};
  betrag.x_achse = phase.x_achse = Tachse::logarithmisch;
  betrag.ziel = phase.ziel = ziel;
  bode_kurve_zeichnen(k, betrag, phase);
}

void bode_zeichnen(Tbyte ziel) {
  if (ziel_leinwand(ziel) == nullptr) return;
  kurve_nr = 1;
  if (!plot_berechnen(ziel, [] { frequenzgaenge_berechnen(1); })) return;
  bild_art = ansicht_bode;
  // Identification data are made from one exactly computed curve only.
  if (!polygonzug && anzahl_kurven == 1 && !mc_aktiv) bode_berechnet = 1;

  const bode_geometrie& g = ziel == ziel_hauptfenster ? geometrie_hauptfenster : geometrie_uebersicht;
  leinwand& c = *ziel_leinwand(ziel);
  const Tfarbe fensterfarbe = ziel == ziel_hauptfenster ? plot_fensterfarbe() : Form7->farbe();
  if (ziel == ziel_hauptfenster) fenster_vorbereiten();
  flaeche_loeschen(ziel, c, fensterfarbe);
  geometrie_setzen(g);
  bereiche_setzen(ziel == ziel_hauptfenster);
  rahmen_und_skalen(ziel, c, g);
  betrag_gitter(ziel, c, g);
  phasen_gitter(ziel, c, g);
  frequenz_gitter(c, g);
  if (ziel == ziel_uebersicht) c.stift.farbe = kurven_farben[1];
  kurven_zeichnen(ziel);
  stift(c, farbe_vordergrund);
  c.schrift.farbe = farbe_vordergrund;
  if (ziel == ziel_hauptfenster) titel_und_streifen(c);
}

void bode_statusklick() {
  // A Monte-Carlo family is on screen whole, its nominal curve on top: a click must not paint runs over it.
  if (bild_art != ansicht_bode || mc_aktiv || kurve_nr >= kurven_betrag()) return;
  ++kurve_nr;
  verlauf(1, kurve_nr);
  if (kurve_nr == anzahl_kurven) {
    if (var_parameter != 0) knopf_freigeben(plotknopf::varpar);
    knopf_freigeben(plotknopf::cursor);
  }
  if (kurve_nr == kurven_betrag()) knopf_freigeben(plotknopf::cursor);
}

void bode_polygon_umschalten() {
  if (anzahl_kurven != 1) {
    meldung_information(text_polygon_familie);
    return;
  }
  if (!alle_wurzeln_reell) {
    meldung_information(text_polygon_komplex);
    return;
  }
  polygonzug = polygonzug ? 0 : 1;
  bode_zeichnen(ziel_hauptfenster);
}

// ---- Nichols diagram and Nyquist plot ----------------------------------------------------------------------

namespace {

// The square box of both views.
constexpr int Q_L = 490, Q_R = 940, Q_O = 90, Q_U = 540;

const seitenknopf_zeile knoepfe_quadrat_eine = {{knopf_ein, knopf_ein, knopf_aus, knopf_aus, knopf_aus},
                                          {knopf_ein, knopf_ein, knopf_ein},
                                          {knopf_aus, knopf_ein, knopf_ein}};
const seitenknopf_zeile knoepfe_quadrat_schar = {{knopf_ein, knopf_ein, knopf_aus, knopf_aus, knopf_aus},
                                           {knopf_ein, knopf_ein, knopf_ein},
                                           {knopf_ein, knopf_aus, knopf_ein}};

void quadrat_fenster_vorbereiten(bool nichols) {
  plot_fenster_vorbereiten(true);
  knoepfe_uebernehmen(anzahl_kurven > 1 ? knoepfe_quadrat_schar : knoepfe_quadrat_eine);
  knoepfe_beschriften({
      {plotknopf::fkt1, "Ü.-Fkt. anzeigen"},
      {plotknopf::fkt2, "Stabilitäts-Tests"},
      {plotknopf::fkt3, ""},
      {plotknopf::fkt4, ""},
      {plotknopf::fkt5, ""},
      {plotknopf::xachse, "Frequenzbereich"},
      {plotknopf::cursor, "Cursor einschalten"},
      {plotknopf::yachse2, nichols ? "Betrags-Bereich" : "Realteil-Bereich"},
      {plotknopf::yachse1, nichols ? "Winkel-Bereich" : "Imag.Teil-Bereich"}});
  knoepfe_einstellen();
}

// The plot area, the title line with its strips and the dotted frame of the box.
void quadrat_rahmen(leinwand& c, bool nichols) {
  plotflaeche_loeschen(c);
  bild_text = quadrat_titel_text(nichols, anzahl_frequenzpunkte);
  plot_titelzeile(c, bild_text, c.schrift.farbe,
                  "AUSWERTUNG DES EINGESCHWUNGENEN ZUSTANDES DES REGELKREISES IM FREQUENZBEREICH");

  bild_links = Q_L;
  bild_rechts = Q_R;
  bild_oben = Q_O;
  bild_unten = Q_U;
  c.stift.farbe = farbe_gedimmt;
  c.stift.stil = stift_stil::punktiert;
  c.rechteck(Q_L, Q_O, Q_R + 1, Q_U + 1);
  c.stift.stil = stift_stil::voll;
}

// The value axis' name above the box and the upward arrow below it.
void achsen_name_und_pfeil(leinwand& c, const Tachsen_name& name) {
  c.text(name.x, 189, name.text);
  strecke(c, 430, 250, 430, 210);
  strecke(c, 426, 214, 430, 210);
  strecke(c, 434, 214, 430, 210);
}

// The rightward arrow under the box, after the name of the horizontal axis.
void pfeil_rechts(leinwand& c) {
  strecke(c, Q_L + 300, Q_U + 20, Q_L + 340, Q_U + 20);
  strecke(c, Q_L + 340, Q_U + 20, Q_L + 335, Q_U + 15);
  strecke(c, Q_L + 340, Q_U + 20, Q_L + 335, Q_U + 25);
}

void frequenz_texte(leinwand& c) {
  const auto zeilen = frequenz_zeilen(frequenz_in_hz != 0, einheiten_zeigen != 0, zeit_einheit, omega_min,
                                      omega_max, anzeige_trenner());
  for (int i = 0; i < 4; ++i) c.text(170, 415 + 20 * i, zeilen[i]);
}

// The start markers: four 12 pixels apart in the colours of the curves when a parameter is varied, else one.
void start_legende_zeichnen(leinwand& c) {
  const bool mehrere = var_block != 0;
  const auto zeilen = start_legende(mehrere, frequenz_in_hz != 0);
  for (int i = 0; i < 3; ++i) c.text(170, 100 + 20 * i, zeilen[i]);
  for (int i = 1; i <= (mehrere ? 4 : 1); ++i) {
    stift(c, kurven_farben[i]);
    punkt_markieren(c, 300 + 12 * (i - 1), 147);
  }
  stift(c, farbe_vordergrund);
}

void nichols_bereiche_setzen() {
  bereich_zeigen(nichols_db_bereich, wert_min, wert_max, anzeige_db_min, anzeige_db_max);
  if (!nichols_db_bereich.benutzer) quadrat_bereich_aufweiten(anzeige_db_min, anzeige_db_max);
  bereich_zeigen(nichols_grad_bereich, wert2_min, wert2_max, anzeige_grad_min, anzeige_grad_max);
  if (!nichols_grad_bereich.benutzer) quadrat_bereich_aufweiten(anzeige_grad_min, anzeige_grad_max);
}

void nichols_texte(leinwand& c, extended db_schritt, extended grad_schritt) {
  const char t = anzeige_trenner();
  // The status strips leave the font in the colour of their last block group.
  c.schrift.farbe = farbe_vordergrund;
  c.text(170, 290, "Abstand der Gitterlinien beim Betrag : ");
  c.text(170, 310, nichols_schritt_text(db_schritt, " dB", t));
  c.text(170, 350, "Abstand der Gitterlinien beim Winkel : ");
  c.text(170, 370, nichols_schritt_text(grad_schritt, " °", t));
  frequenz_texte(c);
  stift(c, farbe_vordergrund);
  c.text(Q_L - 80, Q_O - 7, text_festkomma(anzeige_db_max, 8, 3, t) + " dB");
  strecke(c, Q_L - 5, Q_O, Q_L, Q_O);
  c.text(Q_L - 80, Q_U - 9, text_festkomma(anzeige_db_min, 8, 3, t) + " dB");
  strecke(c, Q_L - 5, Q_U, Q_L, Q_U);
  achsen_name_und_pfeil(c, nichols_achsen_name(symbol, frequenz_in_hz != 0));
  c.text(Q_L - 20, Q_U + 15, text_festkomma(anzeige_grad_min, 8, 3, t) + "°");
  strecke(c, Q_L, Q_U, Q_L, Q_U + 5);
  c.text(Q_L + 200, Q_U + 15, " WINKEL");
  pfeil_rechts(c);
  c.text(Q_R - 20, Q_U + 15, text_festkomma(anzeige_grad_max, 8, 3, t) + "°");
  strecke(c, Q_R, Q_U, Q_R, Q_U + 5);
}

std::string gitter_zahl(extended k) { return text_festkomma(k, 4, 0, anzeige_trenner()); }

void nichols_gitter(leinwand& c, extended db_schritt, extended grad_schritt) {
  stift(c, farbe_gedimmt);
  for (extended k : quadrat_gitterwerte(anzeige_db_min, anzeige_db_max, db_schritt)) {
    int y = 0;
    if (!quadrat_zeile(Q_O, Q_U, k, anzeige_db_min, anzeige_db_max, y)) continue;
    strecke(c, Q_L, y, Q_R, y);
    c.text(Q_R + 10, y - 7, gitter_zahl(k) + " dB");
  }
  for (extended k : quadrat_gitterwerte(anzeige_grad_min, anzeige_grad_max, grad_schritt)) {
    int x = 0;
    if (!quadrat_spalte(Q_L, Q_R, k, anzeige_grad_min, anzeige_grad_max, x)) continue;
    strecke(c, x, Q_O, x, Q_U);
    c.text(x - 12, Q_O - 19, gitter_zahl(k) + "°");
  }
  // The open loop's critical point −180°, 0 dB: its two lines, and the circle when both lie inside.
  if (kreis_geschlossen != 0) return;
  stift(c, farbe_vordergrund);
  int x = 0, y = 0;
  const bool x_innen = quadrat_spalte(Q_L, Q_R, -180, anzeige_grad_min, anzeige_grad_max, x);
  const bool y_innen = quadrat_zeile(Q_O, Q_U, 0, anzeige_db_min, anzeige_db_max, y);
  if (x_innen) {
    strecke(c, x, Q_O, x, Q_U);
    c.text(x - 12, Q_O - 19, gitter_zahl(-180) + "°");
  }
  if (y_innen) strecke(c, Q_L, y, Q_R, y);
  if (x_innen && y_innen) {
    c.pinsel.stil = pinsel_stil::leer;
    c.ellipse(x - 7, y - 7, x + 8, y + 8);
  }
}

void ortskurve_bereiche_setzen() {
  ortskurve_extreme_mit_null(wert_min, wert_max);
  ortskurve_extreme_mit_null(wert2_min, wert2_max);
  bereich_zeigen(ortskurve_re_bereich, wert_min, wert_max, achse_re_min, achse_re_max);
  if (!ortskurve_re_bereich.benutzer) quadrat_bereich_aufweiten(achse_re_min, achse_re_max);
  bereich_zeigen(ortskurve_im_bereich, wert2_min, wert2_max, achse_im_min, achse_im_max);
  if (!ortskurve_im_bereich.benutzer) quadrat_bereich_aufweiten(achse_im_min, achse_im_max);
}

std::string achsen_zahl(extended v) { return text_exponent(v, 9, anzeige_trenner()); }

void ortskurve_texte(leinwand& c) {
  stift(c, farbe_vordergrund);
  c.schrift.farbe = farbe_vordergrund;
  const bool hz = frequenz_in_hz != 0;
  c.text(Q_L - 120, Q_O - 7, achsen_zahl(achse_im_max));
  strecke(c, Q_L - 5, Q_O, Q_L, Q_O);
  Tachsen_name im = ortskurve_achsen_name("IM", symbol, hz, 400);
  achsen_name_und_pfeil(c, im);
  c.text(Q_L - 120, Q_U - 9, achsen_zahl(achse_im_min));
  strecke(c, Q_L - 5, Q_U, Q_L, Q_U);
  c.text(Q_L - 45, Q_U + 15, achsen_zahl(achse_re_min));
  strecke(c, Q_L, Q_U, Q_L, Q_U + 5);
  const Tachsen_name re = ortskurve_achsen_name("RE", symbol, hz, Q_L + 200);
  c.text(re.x, Q_U + 15, re.text);
  pfeil_rechts(c);
  c.text(Q_R - 45, Q_U + 15, achsen_zahl(achse_re_max));
  strecke(c, Q_R, Q_U, Q_R, Q_U + 5);

  start_legende_zeichnen(c);
  c.text(170, 290, "Abstand der Gitterlinien beim Realteil : ");
  c.text(170, 310, "        " + achsen_zahl((achse_re_max - achse_re_min) / 10));
  c.text(170, 350, "Abstand der Gitterlinien beim Imaginärteil : ");
  c.text(170, 370, "        " + achsen_zahl((achse_im_max - achse_im_min) / 10));
  frequenz_texte(c);
}

// The grid is anchored at the origin, or at the edge of the range minimum in a direction whose range keeps
// the origin out; an axis is drawn only where 0 lies inside its range.
void ortskurve_gitter(leinwand& c) {
  int x0 = 0, y0 = 0;
  const bool x0_innen = quadrat_spalte(Q_L, Q_R, 0, achse_re_min, achse_re_max, x0);
  const bool y0_innen = quadrat_zeile(Q_O, Q_U, 0, achse_im_min, achse_im_max, y0);
  stift(c, farbe_gedimmt);
  for (int x : ortskurve_gitterlinien(Q_L, Q_R, x0_innen ? x0 : Q_L)) strecke(c, x, Q_O, x, Q_U);
  for (int y : ortskurve_gitterlinien(Q_O, Q_U, y0_innen ? y0 : Q_U)) strecke(c, Q_L, y, Q_R, y);
  stift(c, farbe_gitter);
  const std::string null = text_festkomma(0, 1, 3, anzeige_trenner());
  if (y0_innen) {
    strecke(c, Q_L, y0, Q_R, y0);
    c.text(Q_R + 10, y0 - 9, null);
  }
  if (x0_innen) {
    strecke(c, x0, Q_O, x0, Q_U);
    c.text(x0 - 15, Q_O - 16, null);
  }
}

// The frames of the last Nichols diagram (phase across, magnitude up) and Nyquist plot (real across,
// imaginary up) in the box bild_links … bild_rechts × bild_oben … bild_unten.
Tplot_rahmen nichols_rahmen() {
  Tplot_rahmen r;
  r.box = {static_cast<int>(bild_links), static_cast<int>(bild_unten), static_cast<int>(bild_rechts),
           static_cast<int>(bild_oben), anzeige_grad_min, anzeige_db_min, anzeige_grad_max, anzeige_db_max};
  return r;
}

Tplot_rahmen ortskurve_rahmen() {
  Tplot_rahmen r;
  r.box = {static_cast<int>(bild_links), static_cast<int>(bild_unten), static_cast<int>(bild_rechts),
           static_cast<int>(bild_oben), achse_re_min, achse_im_min, achse_re_max, achse_im_max};
  return r;
}

// Curve k of either view: x from row zeile_x, y from row zeile_y, the first point marked.
void quadrat_verlauf(Tbyte k, long zeile_x, long zeile_y, const Tplot_rahmen& r) {
  if (!plot_flaeche_da()) return;
  leinwand& c = plot_leinwand();
  stift(c, kurven_farbe(k));
  c.clip_setzen(r.box.links - 5, r.box.oben - 5, r.box.rechts + 6, r.box.unten + 6);
  const Tkurven_zeile& x = kurven_speicher[zeile_x];
  const Tkurven_zeile& y = kurven_speicher[zeile_y];
  Tsegment_art art;
  art.schritt = symbol_schritt;
  art.anzahl = anzahl_kurven;
  art.kurve = k;
  art.startmarke = true;
  for (long i = 1; i < anzahl_frequenzpunkte; ++i) {
    art.index = i;
    segment_zeichnen(r, x[i], y[i], x[i + 1], y[i + 1], art);
  }
  c.clip_aufheben();
  statusleiste_nach_verlauf(k);
}

void quadrat_statusklick(Tansicht ansicht) {
  if (bild_art != ansicht || mc_aktiv || kurve_nr >= anzahl_kurven) return;
  ++kurve_nr;
  const Tbyte k = static_cast<Tbyte>(kurve_nr);
  if (ansicht == ansicht_nichols) quadrat_verlauf(k, 2L * k + 1, 2L * k, nichols_rahmen());
  else quadrat_verlauf(k, 2L * k, 2L * k + 1, ortskurve_rahmen());
  if (kurve_nr == anzahl_kurven) {
    if (var_parameter != 0) knopf_freigeben(plotknopf::varpar);
    knopf_freigeben(plotknopf::cursor);
  }
}

}  // namespace

// The positional forms build the frame of the box links … rechts × oben … unten.
static Tplot_rahmen quadrat_rahmen(std::int32_t links, std::int32_t oben, std::int32_t rechts, std::int32_t unten,
                                   extended x_min, extended y_max, extended x_max, extended y_min) {
  Tplot_rahmen r;
  r.box = {links, unten, rechts, oben, x_min, y_min, x_max, y_max};
  return r;
}

void nichols_verlauf_zeichnen(Tbyte k, std::int32_t links, std::int32_t oben, std::int32_t rechts,
                              std::int32_t unten, extended x_min, extended y_max, extended x_max, extended y_min) {
  quadrat_verlauf(k, 2L * k + 1, 2L * k, quadrat_rahmen(links, oben, rechts, unten, x_min, y_max, x_max, y_min));
}

void ortskurve_verlauf_zeichnen(Tbyte k, std::int32_t links, std::int32_t oben, std::int32_t rechts,
                                std::int32_t unten, extended x_min, extended y_max, extended x_max,
                                extended y_min) {
  quadrat_verlauf(k, 2L * k, 2L * k + 1, quadrat_rahmen(links, oben, rechts, unten, x_min, y_max, x_max, y_min));
}

void nichols_zeichnen() {
  if (!plot_flaeche_da()) return;
  kurve_nr = 1;
  cursor_ein = 0;
  cursor_panels_verbergen();
  if (!plot_berechnen(ziel_hauptfenster, [] { frequenzgaenge_berechnen(1); })) return;
  bild_art = ansicht_nichols;
  quadrat_fenster_vorbereiten(true);
  leinwand& c = plot_leinwand();
  quadrat_rahmen(c, true);
  nichols_bereiche_setzen();
  const extended db_spanne = anzeige_db_max - anzeige_db_min, grad_spanne = anzeige_grad_max - anzeige_grad_min;
  const extended db_schritt = gitter_schritt_begrenzen(bode_betrag_schritt(db_spanne), db_spanne, Q_U - Q_O);
  const extended grad_schritt = gitter_schritt_begrenzen(bode_phasen_schritt(grad_spanne), grad_spanne, Q_R - Q_L);
  nichols_texte(c, db_schritt, grad_schritt);
  start_legende_zeichnen(c);
  nichols_gitter(c, db_schritt, grad_schritt);
  symbol_schritt = symbol_schritt_fuer(anzahl_frequenzpunkte);
  quadrat_verlauf(1, 3, 2, nichols_rahmen());
  stift(c, farbe_vordergrund);
}

void ortskurve_zeichnen() {
  if (!plot_flaeche_da()) return;
  kurve_nr = 1;
  if (!plot_berechnen(ziel_hauptfenster, [] { frequenzgaenge_berechnen(0); })) return;
  bild_art = ansicht_ortskurve;
  quadrat_fenster_vorbereiten(false);
  leinwand& c = plot_leinwand();
  quadrat_rahmen(c, false);
  ortskurve_bereiche_setzen();
  ortskurve_texte(c);
  ortskurve_gitter(c);
  symbol_schritt = symbol_schritt_fuer(anzahl_frequenzpunkte);
  quadrat_verlauf(1, 2, 3, ortskurve_rahmen());
  stift(c, farbe_vordergrund);
}

void nichols_statusklick() { quadrat_statusklick(ansicht_nichols); }
void ortskurve_statusklick() { quadrat_statusklick(ansicht_ortskurve); }

namespace {

// The rows of the three frequency views. A click on the status bar first leaves the transfer-function page
// shown over the view (drawing the view anew), then draws the next curve of a family.
Tansicht_zeile frequenz_zeile(Tansicht code, void (*neu)(), bool (*klick)(), void (*bereiche)(Tcursor_achsen&)) {
  Tansicht_zeile z;
  z.code = code;
  z.gruppe = Tansichtsgruppe::frequenz;
  z.neu_zeichnen = neu;
  z.statusklick = klick;
  z.cursor_bereiche = bereiche;
  return z;
}

void bode_neu() { bode_zeichnen(ziel_hauptfenster); }

bool bode_klick() {
  textseite_verlassen();
  bode_statusklick();
  return false;
}
bool ortskurve_klick() {
  textseite_verlassen();
  ortskurve_statusklick();
  return false;
}
bool nichols_klick() {
  textseite_verlassen();
  nichols_statusklick();
  return false;
}

// The frequency axis exactly as the diagram drew it; the phase half's range as the second y range.
void bode_cursor_bereiche(Tcursor_achsen& a) {
  a.x_min = bode_lg_omega_min;
  a.x_max = bode_lg_omega_max;
  a.y_min = anzeige_db_min;
  a.y_max = anzeige_db_max;
  a.y2_min = anzeige_grad_min;
  a.y2_max = anzeige_grad_max;
}
void ortskurve_cursor_bereiche(Tcursor_achsen& a) {
  a.x_min = achse_re_min;
  a.x_max = achse_re_max;
  a.y_min = achse_im_min;
  a.y_max = achse_im_max;
}
void nichols_cursor_bereiche(Tcursor_achsen& a) {
  a.x_min = anzeige_grad_min;
  a.x_max = anzeige_grad_max;
  a.y_min = anzeige_db_min;
  a.y_max = anzeige_db_max;
}

[[maybe_unused]] const bool angemeldet =
    ansicht_anmelden(frequenz_zeile(ansicht_bode, bode_neu, bode_klick, bode_cursor_bereiche)) &&
    ansicht_anmelden(
        frequenz_zeile(ansicht_ortskurve, ortskurve_zeichnen, ortskurve_klick, ortskurve_cursor_bereiche)) &&
    ansicht_anmelden(frequenz_zeile(ansicht_nichols, nichols_zeichnen, nichols_klick, nichols_cursor_bereiche));

}  // namespace

}  // namespace zadov
