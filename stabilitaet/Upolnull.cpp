// Pole-zero plan on the main window and the overview, the s-plane frame the root locus shares, and the
// root-locus and pseudo-3-D choices of the main window.
#include "modell/Umprechne_suche.h"
#include "stabilitaet/Upolnull.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "darstellung/U4_Eingaben.h"
#include "darstellung/U7_Uebersicht.h"
#include "darstellung/Uallgemein.h"
#include "darstellung/Uallgemein_kurven.h"
#include "darstellung/Uansichten.h"
#include "darstellung/Ufrequenz.h"
#include "darstellung/Ufrequenz_uefkt.h"
#include "hauptfenster/U1_Rueckkehr.h"
#include "modell/Ubefund.h"
#include "modell/Ukreis_wache.h"
#include "modell/Umprechne.h"
#include "modell/Urechne.h"
#include "modell/Urechne_antworten.h"
#include "plattform/Zahltext.h"
#include "stabilitaet/Upolnull_kern.h"

namespace zadov {

radiogruppe *RG_wok_mit = nullptr, *RG_hide = nullptr;

void wok_steuerelemente_anlegen(QWidget* flaeche) {
  RG_wok_mit = new radiogruppe(flaeche);
  // The root locus alone, with the step-response preview or with the small Bode diagram, side by side.
  RG_wok_mit->eintraege_setzen({" WOK", " WOK + ESA", " WOK + Bode"});
  RG_wok_mit->spalten_setzen(3);
  RG_wok_mit->bei_klick = rg_wok_mit_klick;
  RG_wok_mit->verbergen();
  RG_hide = new radiogruppe(flaeche, " Linien zeichnen ");
  RG_hide->eintraege_setzen({"alle", "nur sichtbare"});
  RG_hide->platzieren(900, 510, 115, 65);
  RG_hide->bei_klick = rg_hide_click;
  RG_hide->verbergen();
}


const std::string text_naechster_pn_plan =
    "                     ZUM ZEICHNEN DES NÄCHSTEN PN-PLANS KLICKEN SIE MIT DER MAUS IN DIESEM ";

namespace {

// The plot box of the plan on the main window and on the overview.
constexpr int PN_L = 475, PN_R = 895, PN_O = 105, PN_U = 525;
constexpr int UE_L = 610, UE_R = 920, UE_O = 30, UE_U = 340;

// Bfkt1 the transfer-function page and Bfkt2 the 3-D picture with one curve, shown but disabled with a
// family; BXachse the grid panel; BVarpar shown disabled with a family until its last curve is drawn.
const seitenknopf_zeile knoepfe_pn_eine = {{knopf_ein, knopf_ein, knopf_aus, knopf_aus, knopf_aus},
                                           {knopf_aus, knopf_aus, knopf_ein},
                                           {knopf_aus, knopf_aus, knopf_ein}};
const seitenknopf_zeile knoepfe_pn_schar = {{knopf_grau, knopf_grau, knopf_aus, knopf_aus, knopf_aus},
                                            {knopf_aus, knopf_aus, knopf_ein},
                                            {knopf_grau, knopf_aus, knopf_ein}};

bool parameter_variiert() { return var_block != 0 && var_parameter >= 1 && var_parameter <= 15; }

leinwand* ziel_leinwand(Tbyte ziel) {
  if (ziel == ziel_hauptfenster && plot_flaeche_da()) return &plot_leinwand();
  if (ziel == ziel_uebersicht && Form7 != nullptr) return &Form7->zeichenflaeche();
  return nullptr;
}

void farbe_setzen(leinwand& c, Tfarbe farbe) {
  c.stift.farbe = farbe;
  c.schrift.farbe = farbe;
  c.stift.stil = stift_stil::voll;
  c.stift.breite = 1;
  c.stift.modus = stift_modus::kopieren;
}

// The zeros and poles of one curve: the transfer function of the selection, its roots found and grouped.
// False (the message shown, rechnung_ok 0) when the degree check refuses the selection or a search fails.
bool kurve_wurzeln(int k) {
  bildfunktion_zaehler.fuellen(mp_null);
  bildfunktion_nenner.fuellen(mp_null);
  alle_teilpolynome_berechnen();
  if (!uebertragungsfunktion_berechnen(kreis_geschlossen, eingang_nr, ausgang_nr, uebertragungsfunktion_zaehler,
                                       uebertragungsfunktion_nenner))
    return false;
  Tbyte ok = 0;
  Tbefund grund;
  {
    // The search's own abort report stays unshown: the plan tells a failure by its one message below, and
    // only roots it found but could not prove have their reason shown first.
    befund_sammlung still;
    MP_NULLSTELLE(uebertragungsfunktion_zaehler, pn_grad_z[k], pn_qz[k], akt_nullst_re, akt_nullst_im, ok);
    if (ok) {
      nullstellen_vielfachheit(akt_nullst_re, akt_nullst_im, pn_grad_z[k], pn_null_re[k], pn_null_im[k],
                               pn_null_anzahl[k], pn_null_vielfach[k]);
      MP_NULLSTELLE(uebertragungsfunktion_nenner, pn_grad_n[k], pn_qn[k], akt_pole_re, akt_pole_im, ok);
    }
    grund = still.erster();
  }
  if (!ok) {
    if (grund.status == Tstatus::nullstellen_abbruch && grund.grund == grund_nicht_bewiesen) befund_zeigen(grund);
    meldung_nullstellen_fehler();
    rechnung_ok = 0;
    return false;
  }
  nullstellen_vielfachheit(akt_pole_re, akt_pole_im, pn_grad_n[k], pn_pol_re[k], pn_pol_im[k], pn_pol_anzahl[k],
                           pn_pol_vielfach[k]);
  return true;
}

// The roots of the one curve or of the four values of the variable parameter, which the guard puts back to
// its own value (var_nominal) however the loop ends. One curve hands its roots to the 3-D picture.
void pn_wurzeln_berechnen() {
  rechnung_ok = 0;
  const bool variiert = parameter_variiert();
  std::optional<kreis_wache> kreis;
  anzahl_kurven = 1;
  if (variiert) {
    kreis.emplace();
    anzahl_kurven = 4;
    var_nominal = block_daten[var_block].par[var_parameter];
  }
  pn_null_anzahl = {};
  pn_pol_anzahl = {};
  for (int k = 1; k <= anzahl_kurven; ++k) {
    if (variiert) block_parameter_schreiben(var_block, var_parameter, var_werte[k], Tgeltung::probe);
    if (!kurve_wurzeln(k)) return;
  }
  if (!variiert) {
    grad_zaehler = anzahl_nullstellen = pn_grad_z[1];
    grad_nenner = anzahl_pole = pn_grad_n[1];
    dreid_qz = pn_qz[1];
    dreid_qn = pn_qn[1];
    nullstellen_re = pn_null_re[1];
    nullstellen_im = pn_null_im[1];
    polstellen_re = pn_pol_re[1];
    polstellen_im = pn_pol_im[1];
  }
  rechnung_ok = 1;
}

// The window around the roots: filling the plot, or at the fixed grid spacing; the overview at its own.
void pn_fenster_setzen(Tbyte ziel) {
  Tsebene_fenster f = sebene_fenster_berechnen(pn_extreme_suchen(anzahl_kurven));
  pn_raster = f.raster;
  if (ziel == ziel_uebersicht) {
    pn_gitter_uebernehmen();
    f = sebene_fenster_skalieren(f, pn_gitter);
  } else if (pn_gitter_fest) {
    f = sebene_fenster_skalieren(f, pn_gitter);
  } else {
    pn_gitter = pn_raster;
  }
  achse_re_min = f.re_min;
  achse_re_max = f.re_max;
  achse_im_min = f.im_min;
  achse_im_max = f.im_max;
}

void knoepfe_setzen() {
  knoepfe_uebernehmen(anzahl_kurven > 1 ? knoepfe_pn_schar : knoepfe_pn_eine);
  knoepfe_beschriften({{plotknopf::fkt1, "Ü.-Fkt. anzeigen"},
                       {plotknopf::fkt2, "3D-Bild  | " + symbol + (laplace_variable == "p" ? " ( p ) |" : " ( s ) |")},
                       {plotknopf::yachse1, ""},
                       {plotknopf::yachse2, ""},
                       {plotknopf::xachse, "Gitter-Raster"}});
  knoepfe_einstellen();
}

std::string zahl_9e(extended v) { return text_exponent(v, 9, anzeige_trenner()); }

void strecken(leinwand& c, const std::vector<Tstrich>& s) {
  for (const Tstrich& l : s) strecke(c, l.x1, l.y1, l.x2, l.y2);
}

// The legend strip under the title line: the five zero and the five pole symbols with their multiplicities.
void legende_zeichnen(leinwand& c) {
  c.text(5, 602, "NULLSTELLE :");
  c.text(505, 602, "POLSTELLE :");
  for (int m = 1; m <= 5; ++m) {
    nullstellen_symbol(ziel_hauptfenster, 80 * m + 25, 609, m);
    c.text(80 * m + 38, 602, std::to_string(m) + "-FACH");
    polstellen_symbol(ziel_hauptfenster, 80 * m + 525, 609, m);
    c.text(80 * m + 538, 602, std::to_string(m) + "-FACH");
  }
}

std::string plan_titel() {
  const std::string& p = laplace_variable;
  return "LAGE DER POL- UND NULLSTELLEN  DER ÜBERTRAGUNGS- FUNKTION  " + symbol + " ( " + p +
         " )   DES REGELKREISES   IN DER  " + p + "- EBENE  [ " + p + " = SIGMA + j OMEGA ] ";
}

void hauptfenster_rahmen(leinwand& c) {
  plot_fenster_vorbereiten(true);
  // The block diagram's option items belong to it, also when the plan is drawn again from a panel.
  optionen_menue_verbergen();
  knoepfe_setzen();
  // One pixel below the plots' usual height, as the legend's blocks are laid out close.
  schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, -11);
  farbe_setzen(c, farbe_vordergrund);
  plotflaeche_loeschen(c);
  c.pinsel.stil = pinsel_stil::leer;
  bild_text = plan_titel();
  plot_titelzeile(c, bild_text, farbe_vordergrund, "PLAN DER POL- UND NULLSTELLEN", false, 587);
  farbe_setzen(c, farbe_vordergrund);
  legende_zeichnen(c);
  bild_links = PN_L;
  bild_rechts = PN_R;
  bild_oben = PN_O;
  bild_unten = PN_U;
  c.stift.farbe = farbe_gedimmt;
  c.rechteck(PN_L, PN_O, PN_R + 1, PN_U + 1);
  farbe_setzen(c, farbe_vordergrund);
  c.text(170, 520, "FÜR REAL- UND IMAGINÄRTEIL GILT");
  std::string raster = "GITTER-RASTER =  " + zahl_9e(pn_gitter);
  if (einheiten_zeigen) raster += "    1 / " + zeit_einheit;
  c.text(170, 540, raster);
}

void uebersicht_rahmen(leinwand& c) {
  const Tfarbe fensterfarbe = plot_fensterfarbe();
  c.stift = {};
  c.stift.farbe = fensterfarbe;
  c.pinsel.farbe = fensterfarbe;
  c.pinsel.stil = pinsel_stil::voll;
  c.rechteck(512, 0, 970, 365);
  c.pinsel.stil = pinsel_stil::leer;
  bild_links = UE_L;
  bild_rechts = UE_R;
  bild_oben = UE_O;
  bild_unten = UE_U;
}

// Frame, plan and overview alike: the grid step in pixels, the damping and angle lines and their labels.
void sebene_zeichnen(leinwand& c, int schritt, bool mit_linien, bool mit_beschriftung) {
  const int l = bild_links, o = bild_oben, r = bild_rechts, u = bild_unten;
  const Tsebene_rahmen f = sebene_rahmen_berechnen(l, o, r, u, achse_re_min, achse_re_max, achse_im_min,
                                                   achse_im_max, schritt, mit_linien, mit_beschriftung);
  const int x0 = f.x0, J = f.J;
  farbe_setzen(c, farbe_vordergrund);
  strecke(c, x0, u, x0, o - 21);
  strecke(c, x0, o - 20, x0 - 6, o - 14);
  strecke(c, x0, o - 20, x0 + 6, o - 14);
  c.text(x0 + 8, o - 18, "j OMEGA");
  c.pinsel.stil = pinsel_stil::leer;
  c.ellipse(r + 5, o + 5, r + 40, o + 40);
  c.text(r + 18, o + 15, laplace_variable == "p" ? "P" : "S");
  strecke(c, r + 18, o + 30, r + 25, o + 30);
  c.stift.farbe = farbe_gedimmt;
  for (int x : f.senkrecht) strecke(c, x, o, x, u);
  c.stift.farbe = farbe_vordergrund;
  strecke(c, l, J, r + 21, J);
  strecke(c, r + 20, J, r + 14, J - 6);
  strecke(c, r + 20, J, r + 14, J + 6);
  c.text(r + 5, J + 7, "SIGMA");
  c.stift.farbe = farbe_gedimmt;
  for (int y : f.waagrecht) strecke(c, l, y, r, y);
  c.clip_setzen(l, o, r + 2, u + 2);
  strecken(c, f.daempfung);
  strecken(c, f.winkel);
  for (const Tstrich& k : f.kreise) c.ellipse(k.x1, k.y1, k.x2, k.y2);
  c.clip_aufheben();
  c.schrift.farbe = farbe_vordergrund;
  for (const Tsebene_text& t : f.beschriftung) c.text(t.x, t.y, t.text);
}

// The plan's step, lines and labels by the target.
void sebene_zeichnen(leinwand& c, Tbyte ziel) {
  const bool haupt = ziel == ziel_hauptfenster;
  sebene_zeichnen(c, haupt ? 35 : 26, haupt, haupt);
}

}  // namespace

void nullstellen_symbol(Tbyte ziel, int x, int y, int vielfachheit) {
  leinwand* c = ziel_leinwand(ziel);
  if (c == nullptr) return;
  const int h = ziel == ziel_hauptfenster ? nullsymbol_halb_haupt : symbol_halb_uebersicht;
  for (const Tstrich& q : nullstellen_symbol_rechtecke(x, y, h, vielfachheit)) c->rechteck(q.x1, q.y1, q.x2, q.y2);
}

void polstellen_symbol(Tbyte ziel, int x, int y, int vielfachheit) {
  leinwand* c = ziel_leinwand(ziel);
  if (c == nullptr) return;
  const int h = ziel == ziel_hauptfenster ? polsymbol_halb_haupt : symbol_halb_uebersicht;
  strecken(*c, polstellen_symbol_linien(x, y, h, vielfachheit));
}

void singularitaeten_zeichnen(Tbyte ziel, Tbyte kurve, std::int32_t links, std::int32_t oben, std::int32_t rechts,
                              std::int32_t unten, extended re_min, extended im_max, extended re_max,
                              extended im_min) {
  leinwand* lw = ziel_leinwand(ziel);
  if (lw == nullptr || kurve < 1 || kurve > 4) return;
  leinwand& c = *lw;
  const Tfarbe farbe = kurven_farben[kurve];
  c.clip_setzen(links - 7, oben - 7, rechts + 8, unten + 8);
  farbe_setzen(c, farbe);
  c.pinsel.stil = pinsel_stil::leer;
  const Tplot_box box = {links, unten, rechts, oben, re_min, im_min, re_max, im_max};
  auto zeichnen = [&](const Tnullstellen& re, const Tnullstellen& im, const Tvielfachheiten& v, int anzahl,
                      void (*symbol_fn)(Tbyte, int, int, int)) {
    for (int i = 1; i <= anzahl; ++i) {
      Tpixel p;
      if (singularitaet_pixel(box, re[i], im[i], p)) symbol_fn(ziel, p.x, p.y, v[i]);
      else singularitaeten_ausserhalb = 1;
    }
  };
  zeichnen(pn_null_re[kurve], pn_null_im[kurve], pn_null_vielfach[kurve], pn_null_anzahl[kurve], nullstellen_symbol);
  zeichnen(pn_pol_re[kurve], pn_pol_im[kurve], pn_pol_vielfach[kurve], pn_pol_anzahl[kurve], polstellen_symbol);
  c.clip_aufheben();
  farbe_setzen(c, farbe);

  const int d = pn_grad_z[kurve] - pn_grad_n[kurve];
  auto unendlich_symbol = [&](int x, int y) {
    if (d > 0) polstellen_symbol(ziel, x, y, 1);
    else nullstellen_symbol(ziel, x, y, 1);
  };
  if (ziel == ziel_hauptfenster) {
    const int versatz = 100 * (kurve - 1), yc = oben + 30 + versatz;
    if (d != 0) {
      c.text(258, oben + 10 + versatz,
             std::string(laplace_variable == "p" ? "BEI  P -> UNENDLICH :      " : "BEI  S -> UNENDLICH :      ") +
                 std::to_string(std::abs(d)) + " - FACH");
      c.unterer_bogen(links - 70, yc - 22, links - 24, yc + 23);
      unendlich_symbol(links - 47, yc + 8);
    }
    c.text(170, oben + 25 + versatz, "ZÄHLER-GRAD  Nz = " + std::to_string(pn_grad_z[kurve]));
    c.text(170, oben + 42 + versatz, "NENNER-GRAD  Nn = " + std::to_string(pn_grad_n[kurve]));
    c.text(170, oben + 59 + versatz, "KONSTANTE  Q = " + zahl_9e(pn_qz[kurve] / pn_qn[kurve]));
    if (singularitaeten_ausserhalb) {
      farbe_setzen(c, farbton_rot);
      c.text(links - 15, unten + 32, "BEI DIESEM GITTER-RASTER LIEGEN SINGULARITÄTEN AUSSERHALB DES BILDES !");
      c.rechteck(links - 20, unten + 28, rechts + 55, unten + 50);
    }
    if (anzahl_kurven > 1 && kurve < anzahl_kurven) {
      farbwort_setzen();
      statusleiste_setzen(text_naechster_pn_plan + farbwort + " RECHTECK");
    } else {
      statusleiste_setzen("");
    }
    farbe_setzen(c, farbe_vordergrund);
    return;
  }
  if (d != 0) {
    c.unterer_bogen(links - 70, oben - 10, links - 24, oben + 35);
    c.text(links - 70, oben - 5, std::to_string(std::abs(d)) + " - FACH");
    unendlich_symbol(links - 47, oben + 20);
  }
  if (singularitaeten_ausserhalb) {
    farbe_setzen(c, farbton_rot);
    c.text(links - 15, unten + 5, "HIER LIEGEN SINGULARITÄTEN AUSSERHALB DES BILDES !");
    c.rechteck(links - 20, unten + 1, rechts - 5, unten + 23);
  }
  farbe_setzen(c, farbe_vordergrund);
}

void pn_plan_zeichnen(Tbyte ziel) {
  leinwand* c = ziel_leinwand(ziel);
  if (c == nullptr) return;
  kurve_nr = 1;
  cursor_ein = 0;
  cursor_panels_verbergen();
  singularitaeten_ausserhalb = 0;
  if (!plot_berechnen(ziel, pn_wurzeln_berechnen)) return;
  bild_art = ansicht_pn_plan;
  blockbild_aktiv = 0;
  pn_fenster_setzen(ziel);
  if (ziel == ziel_hauptfenster) hauptfenster_rahmen(*c);
  else uebersicht_rahmen(*c);
  sebene_zeichnen(*c, ziel);
  singularitaeten_zeichnen(ziel, 1, bild_links, bild_oben, bild_rechts, bild_unten, achse_re_min, achse_im_max,
                           achse_re_max, achse_im_min);
}

bool pn_plan_statusklick() {
  textseite_verlassen();
  if (bild_art != ansicht_pn_plan || kurve_nr >= anzahl_kurven) return false;
  ++kurve_nr;
  singularitaeten_zeichnen(ziel_hauptfenster, static_cast<Tbyte>(kurve_nr), bild_links, bild_oben, bild_rechts,
                           bild_unten, achse_re_min, achse_im_max, achse_re_max, achse_im_min);
  if (kurve_nr == anzahl_kurven && var_parameter != 0) knopf_freigeben(plotknopf::varpar);
  return false;
}

namespace {

// Leaving the root locus puts the controller gain back to where the locus started; leaving any plot ends the
// 3-D picture's hidden-line mode.
void wok_abschliessen() {
  wok_verlassen();
  if (RG_wok_mit != nullptr) RG_wok_mit->verbergen();
  if (RG_hide != nullptr) RG_hide->verbergen();
  nur_sichtbare_linien = 0;
}

void pn_plan_neu() { pn_plan_zeichnen(ziel_hauptfenster); }
void pn_plan_uebersicht() { pn_plan_zeichnen(ziel_uebersicht); }

[[maybe_unused]] const bool angemeldet =
    abschluss_anmelden(wok_abschliessen) &&
    ansicht_anmelden({.code = ansicht_pn_plan,
                      .gruppe = Tansichtsgruppe::pn_plan,
                      .neu_zeichnen = pn_plan_neu,
                      .statusklick = pn_plan_statusklick,
                      .uebersicht_zeichnen = pn_plan_uebersicht,
                      .gitter = {&pn_gitter, &pn_raster, &pn_gitter_fest, true, nullptr},
                      .beigabe = {}});

}  // namespace

void sebene_rahmen_zeichnen(leinwand& c, Tbyte ziel) { sebene_zeichnen(c, ziel); }

void sebene_rahmen_zeichnen(leinwand& c, int schritt, bool mit_beschriftung) {
  sebene_zeichnen(c, schritt, true, mit_beschriftung);
}

}  // namespace zadov
