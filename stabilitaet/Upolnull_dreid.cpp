// The pseudo-3-D picture of |G| over the s-plane on the main window: base plane, surface lines, the thick
// line sigma = 0, the marks of the roots, the axes and the legend of the heights.
#include <cmath>
#include <string>
#include <vector>

#include "darstellung/U4_Eingaben.h"
#include "darstellung/Uallgemein.h"
#include "darstellung/Uallgemein_kurven.h"
#include "darstellung/Uansichten.h"
#include "darstellung/Ufrequenz_uefkt.h"
#include "hauptfenster/U1_Rueckkehr.h"
#include "modell/Ubefund.h"
#include "modell/Umprechne.h"
#include "modell/Umprechne_suche.h"
#include "modell/Urechne.h"
#include "modell/Urechne_antworten.h"
#include "plattform/Zahltext.h"
#include "stabilitaet/Upolnull.h"
#include "stabilitaet/Upolnull_kern.h"

namespace zadov {

namespace {

constexpr int x0 = dreid_x0, y0 = dreid_y0, N = dreid_schritte;
// Base grid lines beyond one per grid index would draw nothing new.
constexpr long long gitterlinien_max = dreid_schritte;

// Bfkt1 the transfer-function page, Bfkt5 the scale; the three range buttons; "Zum Blockbild".
const seitenknopf_zeile knoepfe_dreid = {{knopf_ein, knopf_aus, knopf_aus, knopf_aus, knopf_ein},
                                         {knopf_ein, knopf_ein, knopf_ein},
                                         {knopf_aus, knopf_aus, knopf_ein}};

std::string e4(extended v) { return text_exponent(v, 4, anzeige_trenner()); }

void stift(leinwand& c, Tfarbe farbe, int breite) {
  c.stift.farbe = farbe;
  c.stift.breite = breite;
  c.stift.stil = stift_stil::voll;
  c.stift.modus = stift_modus::kopieren;
}

// The number of steps of a range, held to what can be drawn; 0 for a step that is no positive number.
long long schritte(extended von, extended bis, extended schritt) {
  if (!(schritt > 0)) return 0;
  const extended m = std::nearbyint((bis - von) / schritt);
  if (!(m >= 0)) return 0;
  return m > gitterlinien_max ? gitterlinien_max : static_cast<long long>(m);
}

void knoepfe_setzen() {
  knoepfe_uebernehmen(knoepfe_dreid);
  knoepfe_beschriften({{plotknopf::fkt1, "Ü.-Fkt. anzeigen"},
                       {plotknopf::fkt5, betrag_linear ? "BETRAG LOG." : "BETRAG LIN."},
                       {plotknopf::yachse2, "BEREICH SIGMA"},
                       {plotknopf::yachse1, "BEREICH OMEGA"},
                       {plotknopf::xachse, "|" + symbol + " min| , |" + symbol + " max|"}});
  knoepfe_einstellen();
}

void rahmen_und_texte(leinwand& c) {
  const std::string& v = laplace_variable;
  stift(c, farbe_vordergrund, 1);
  c.schrift.farbe = farbe_vordergrund;
  const int n_s = static_cast<int>(std::nearbyint(240.0 / dreid_abstand_sigma));
  const int n_w = static_cast<int>(std::nearbyint(240.0 / dreid_abstand_omega));
  bild_text = "BERECHNET UND DARGESTELLT IST DER BETRAG DER ÜBERTRAGUNGS- FUNKTION ENTLANG VON    " +
              std::to_string(n_s) + " * " + std::to_string(n_w) + "   STREIFEN ÜBER DER " + v + "- EBENE";
  const std::string ueber = "PSEUDO 3-D- BILD DES BETRAGES VON " + symbol + " ( " + v + " ) = " +
                            ausgang_abk[ausgang_nr] + "/" + eingang_abk[eingang_nr] + "  ALS FUNKTION VON " + v +
                            " = SIGMA + j OMEGA";
  // The title with a capital umlaut stands one row lower, clear of the frame's top line.
  plot_titelzeile(c, bild_text, farbe_vordergrund, ueber, true, 587);
  farbwort_setzen();
  statusleiste_setzen("                     MIT EINEM MAUSKLICK IN DIESEM " + farbwort +
                      " RECHTECK GELANGEN SIE WIEDER ZURÜCK ZUM LETZTEN PN-PLAN");
}

// A surface line through the grid points punkt(0) … punkt(240), each segment in the colour of its end point;
// with only the visible lines drawn, a segment whose end is hidden is left out.
template <typename Punkt>
void flaechenlinie(leinwand& c, const Tdreid_gitter& g, Punkt punkt, bool dick) {
  const auto erster = punkt(0);
  int px = dreid_projektion(erster.first, erster.second).x, py = g(erster.first, erster.second).y;
  // The step from the first point to itself draws nothing.
  for (int k = 1; k <= N; ++k) {
    const auto [i, j] = punkt(k);
    const int x = dreid_projektion(i, j).x, y = g(i, j).y;
    if (!nur_sichtbare_linien || dreid_punkt_sichtbar(i, j, g)) {
      if (dick) stift(c, farbe_vordergrund, 2);
      else c.stift.farbe = g(i, j).farbe;
      c.bewegen(px, py);
      c.linie(x, y);
    }
    px = x;
    py = y;
  }
}

void flaeche_zeichnen(leinwand& c, const Tdreid_gitter& g) {
  stift(c, farbe_vordergrund, 1);
  for (int j = 0; j <= N; j += dreid_abstand_omega)
    flaechenlinie(c, g, [j](int k) { return std::pair{k, j}; }, false);
  for (int i = 0; i <= N; i += dreid_abstand_sigma)
    flaechenlinie(c, g, [i](int k) { return std::pair{i, k}; }, false);
  if (sigma_min <= 0 && 0 <= sigma_max) {
    const int i = dreid_index_aus_sigma(0);
    if (i >= 0 && i <= N) flaechenlinie(c, g, [i](int k) { return std::pair{i, k}; }, true);
  }
  stift(c, farbe_vordergrund, 1);
}

void grundflaeche_zeichnen(leinwand& c, int i0, int j0) {
  stift(c, farbton_grau, 1);
  c.pinsel.stil = pinsel_stil::leer;
  c.polygon({{x0 + 240, y0 - 240}, {x0 + 480, y0 - 240}, {x0 + 240, y0}, {x0, y0}});
  c.stift.farbe = anzeige_invertiert ? farbton_silber : farbton_grau;
  const long long m_s = schritte(sigma_min, sigma_max, sigma_schritt);
  const long long m_w = schritte(omega3d_min, omega3d_max, omega3d_schritt);
  for (long long k = 0; k <= m_s; ++k) {
    const int i = dreid_index_aus_sigma(sigma_min + extended(k) * sigma_schritt);
    if (i == i0) continue;
    const Tpixel a = dreid_projektion(i, 0), b = dreid_projektion(i, N);
    strecke(c, a.x, a.y, b.x, b.y);
  }
  for (long long k = 0; k <= m_w; ++k) {
    const int j = dreid_index_aus_omega(omega3d_min + extended(k) * omega3d_schritt);
    if (j == j0) continue;
    const Tpixel a = dreid_projektion(0, j), b = dreid_projektion(N, j);
    strecke(c, a.x, a.y, b.x, b.y);
  }
}

std::string omega_text(extended w) {
  const std::string t = e4(w);
  return "j OMEGA = " + (w >= 0 ? "+ j " + t : "- j " + t.substr(1));
}

void achsen_zeichnen(leinwand& c) {
  stift(c, farbe_vordergrund, 1);
  c.schrift.farbe = farbe_vordergrund;
  strecke(c, x0, y0, x0 - 5, y0 + 5);
  strecke(c, x0 + 240, y0, x0 + 235, y0 + 5);
  c.text(x0 - 36, y0 + 10, "SIGMA = " + e4(sigma_min));
  c.text(x0 + 145, y0 + 10, "SIGMA");
  strecke(c, x0 + 100, y0 + 18, x0 + 130, y0 + 18);
  strecke(c, x0 + 130, y0 + 18, x0 + 124, y0 + 12);
  strecke(c, x0 + 130, y0 + 18, x0 + 124, y0 + 24);
  strecke(c, x0 + 240, y0, x0 + 245, y0);
  strecke(c, x0 + 480, y0 - 240, x0 + 485, y0 - 240);
  c.text(x0 + 204, y0 + 10, "SIGMA = " + e4(sigma_max));
  c.text(x0 + 254, y0 - 5, omega_text(omega3d_min));
  c.text(x0 + 494, y0 - 245, omega_text(omega3d_max));
  c.text(x0 + 390, y0 - 130, " j OMEGA");
  strecke(c, x0 + 370, y0 - 90, x0 + 350, y0 - 70);
  strecke(c, x0 + 370, y0 - 90, x0 + 364, y0 - 90);
  strecke(c, x0 + 370, y0 - 90, x0 + 370, y0 - 84);
}

void legende_zeichnen(leinwand& c) {
  const Tdreid_betrag& b = dreid_betrag;
  stift(c, farbe_vordergrund, 1);
  c.schrift.farbe = farbe_vordergrund;
  int text_x = 0, strich_x = 0;
  if (anzeige_farbig) {
    c.text(x0 - 200, y0 - 355, "ZUORDNUNG BETRAG - HÖHE");
    c.pinsel.stil = pinsel_stil::leer;
    c.rechteck(x0 - 51, y0 - 301, x0 - 1, y0 + 2);
    for (int k = 0; k <= 300; ++k) {
      c.stift.farbe = betrag_farbe(extended(k) / 300);
      strecke(c, x0 - 50, y0 - k, x0 - 2, y0 - k);
    }
    stift(c, farbe_vordergrund, 1);
    text_x = b.linear ? x0 - 150 : x0 - 200;
    strich_x = x0 - 60;
  } else {
    c.text(x0 - 180, y0 - 355, "ZUORDNUNG BETRAG - HÖHE");
    strecke(c, x0, y0, x0, y0 - 301);
    text_x = b.linear ? x0 - 100 : x0 - 150;
    strich_x = x0 - 10;
  }
  auto marke = [&](int y, const std::string& text) {
    strecke(c, strich_x, y, strich_x + 10, y);
    c.text(text_x, y - 7, text);
  };
  if (b.linear) {
    for (int k = 0; k <= 4; ++k) marke(y0 - 75 * k, e4(b.lo + extended(k) * (b.hi - b.lo) / 4));
    return;
  }
  // 20 log10 u in hundredths, so that a level a rounding error below 0 reads 0.00 and not -0.00.
  auto db_text = [&](extended u) {
    extended db = std::nearbyint(20 * std::log10(u) * 100) / 100;
    if (db == 0) db = 0;
    return e4(u) + " =" + text_festkomma(db, 7, 2, anzeige_trenner()) + " dB";
  };
  // The range in decades; the surface puts a magnitude u at the height 300 · log10(u / lo) / d.
  const extended d = b.lo > 0 && b.hi > 0 ? std::log10(b.hi / b.lo) : 0;
  const extended dekaden = std::nearbyint(d);
  if (!(dekaden >= 1) || dekaden > 300) {
    // Less than half a decade (or no range to trust): the two ends only.
    if (b.lo > 0) marke(y0, db_text(b.lo));
    if (b.hi > 0) marke(y0 - 300, db_text(b.hi));
    return;
  }
  // The decades within the range at the heights the surface gives them, and the upper end when it is none of
  // them and stands clear of the last one (a range of 1 … 50 reads 1, 10 and 50, not 1, 10 and 100).
  const int n = static_cast<int>(std::floor(d + 1e-9L));
  int oben = y0;
  for (int k = 0; k <= n; ++k) {
    oben = y0 - static_cast<int>(std::nearbyint(300.0L * k / d));
    marke(oben, db_text(b.lo * std::pow(10.0L, extended(k))));
  }
  if (oben - (y0 - 300) >= 20) marke(y0 - 300, db_text(b.hi));
}

void marke_setzen(extended omega, extended sigma, bool pol) {
  if (!plot_flaeche_da()) return;
  if (!(sigma >= sigma_min && sigma <= sigma_max && omega >= omega3d_min && omega <= omega3d_max)) return;
  leinwand& c = plot_leinwand();
  const int i = dreid_index_aus_sigma(sigma), j = dreid_index_aus_omega(omega);
  const int x = x0 + i + j, y = y0 - j;
  stift(c, farbe_vordergrund, 2);
  c.pinsel.stil = pinsel_stil::leer;
  if (pol) {
    strecke(c, x - 4, y - 4, x + 4, y + 4);
    strecke(c, x - 4, y + 4, x + 4, y - 4);
  } else {
    c.rechteck(x - 4, y - 4, x + 4, y + 4);
  }
  stift(c, farbe_vordergrund, 1);
}

// The roots of the loop's one curve, every root once per multiplicity, as the plan hands them over.
void dreid_wurzeln_berechnen() {
  rechnung_ok = 0;
  bildfunktion_zaehler.fuellen(mp_null);
  bildfunktion_nenner.fuellen(mp_null);
  alle_teilpolynome_berechnen();
  if (!uebertragungsfunktion_berechnen(kreis_geschlossen, eingang_nr, ausgang_nr, uebertragungsfunktion_zaehler,
                                       uebertragungsfunktion_nenner))
    return;
  Tbyte ok = 0;
  {
    befund_sammlung still;
    MP_NULLSTELLE(uebertragungsfunktion_zaehler, grad_zaehler, dreid_qz, akt_nullst_re, akt_nullst_im, ok);
    if (ok) MP_NULLSTELLE(uebertragungsfunktion_nenner, grad_nenner, dreid_qn, akt_pole_re, akt_pole_im, ok);
  }
  if (!ok) {
    meldung_nullstellen_fehler();
    return;
  }
  rechnung_ok = 1;
}

// Drawn anew from the loop (after a text page, whose computation leaves other roots behind).
void dreid_neu() {
  if (!plot_berechnen(ziel_hauptfenster, dreid_wurzeln_berechnen)) return;
  dreid_bild_zeichnen();
}

bool dreid_statusklick() {
  if (textseite_aktiv) textseite_verlassen();
  else pn_plan_zeichnen(ziel_hauptfenster);
  return true;
}

// The choice of the lines drawn gives way to a text page, whatever view the page covers.
void dreid_bedienung_verbergen() { RG_hide->verbergen(); }

[[maybe_unused]] const bool angemeldet = ansicht_anmelden({.code = ansicht_dreid,
                                                           .gruppe = Tansichtsgruppe::dreid,
                                                           .neu_zeichnen = dreid_neu,
                                                           .statusklick = dreid_statusklick,
                                                           .nachzeichnen = dreid_bild_zeichnen,
                                                           .bedienung_verbergen = dreid_bedienung_verbergen,
                                                           .gitter = {},
                                                           .beigabe = {}});

}  // namespace

void dreid_pol_markieren(extended omega, extended sigma) { marke_setzen(omega, sigma, true); }
void dreid_null_markieren(extended omega, extended sigma) { marke_setzen(omega, sigma, false); }

void dreid_linien_alle() {
  nur_sichtbare_linien = 0;
  if (RG_hide != nullptr) RG_hide->still_setzen(0);
}

void rg_hide_click() {
  nur_sichtbare_linien = RG_hide->index() != 0 ? 1 : 0;
  dreid_bild_zeichnen();
}

void dreid_sigma_bereich_oeffnen() {
  dreid_linien_alle();
  dreid_sigma_eingabe_oeffnen();
}

void dreid_omega_bereich_oeffnen() {
  dreid_linien_alle();
  dreid_omega_eingabe_oeffnen();
}

void dreid_betrag_bereich_oeffnen() {
  dreid_linien_alle();
  betrag_bereich_eingabe_oeffnen();
}

void dreid_betrag_umschalten() {
  betrag_linear = betrag_linear ? 0 : 1;
  dreid_linien_alle();
  dreid_bild_zeichnen();
}

void dreid_bild_zeichnen() {
  if (!plot_flaeche_da()) return;
  // Asked for over a text page (a side button clicked on it): the page ends here, and the roots come anew
  // from the loop, as the page's computation left its own in the shared lists.
  if (textseite_aktiv) {
    textseite_aktiv = 0;
    dreid_neu();
    return;
  }
  bild_art = ansicht_dreid;
  cursor_ein = 0;
  cursor_panels_verbergen();
  blockfenster_verbergen();
  plot_fenster_vorbereiten(true);
  bild_art = ansicht_dreid;
  optionen_menue_verbergen();
  leinwand& c = plot_leinwand();
  plot_unterpanel_verbergen();
  knoepfe_setzen();
  RG_hide->schriftfarbe_setzen(farbe_vordergrund);
  // The choice shows the mode in force, also after another plot ended the mode without the block diagram.
  RG_hide->still_setzen(nur_sichtbare_linien ? 1 : 0);
  RG_hide->zeigen();
  // The plan's font, one pixel below the plots' usual height: the title's capital umlaut stays clear of its frame.
  schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, -11);
  plotflaeche_loeschen(c);
  rahmen_und_texte(c);

  Tdreid_gitter g;
  dreid_gitter_rechnen(g);
  stift(c, farbe_vordergrund, 1);
  c.schrift.farbe = farbe_vordergrund;
  const bool null_in_sigma = sigma_min <= 0 && 0 <= sigma_max;
  if (null_in_sigma) {
    c.text(170, 80, "| G ( j OMEGA ) |    IST  DICK  MARKIERT");
    strecke(c, 170, 102, 387, 102);
    strecke(c, 170, 103, 387, 103);
  }
  const int i0 = dreid_index_aus_sigma(0), j0 = dreid_index_aus_omega(0);
  const Tpixel O = dreid_projektion(i0, j0);
  grundflaeche_zeichnen(c, i0, j0);
  flaeche_zeichnen(c, g);
  achsen_zeichnen(c);
  legende_zeichnen(c);
  for (int k = 1; k <= grad_nenner && k <= 22; ++k) dreid_pol_markieren(akt_pole_im[k], akt_pole_re[k]);
  for (int k = 1; k <= grad_zaehler && k <= 22; ++k) dreid_null_markieren(akt_nullst_im[k], akt_nullst_re[k]);
  stift(c, farbe_vordergrund, 1);
  if (null_in_sigma && omega3d_min <= 0 && 0 <= omega3d_max) strecke(c, O.x, O.y + 5, O.x, O.y - 301);
  const Tpixel a = dreid_projektion(i0, 0), b = dreid_projektion(i0, N);
  strecke(c, a.x - 5, a.y + 5, b.x + 6, b.y - 6);
  const Tpixel s1 = dreid_projektion(0, j0), s2 = dreid_projektion(N, j0);
  strecke(c, s1.x - 5, s1.y, s2.x + 6, s2.y);
}

}  // namespace zadov
