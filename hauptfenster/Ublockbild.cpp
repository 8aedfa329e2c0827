// The block diagram of the loop on the main window and the three colour schemes of the program.
#include "hauptfenster/Ublockbild.h"

#include <string>
#include <vector>

#include "darstellung/Uallgemein.h"
#include "darstellung/U4_Eingaben.h"
#include "hauptfenster/U1_Blockbild.h"
#include "hauptfenster/U1_Blockbild_menue.h"
#include "hauptfenster/U1_Panels.h"
#include "identifikation/U5_Identifikation.h"
#include "plattform/Zahltext.h"
#include "plattform/qt/Leinwand.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "stabilitaet/U6_Stabil.h"
#include "stabilitaet/Upolnull.h"
#include "stabilitaet/Upolnull_kern.h"

namespace zadov {

Tbyte blocktypen_seite = 0;

// ---- Colour schemes ---------------------------------------------------------------------------------

namespace {

struct farbschema {
  Tfarbe fenster, statusleiste, stift;
  Tfarbe vordergrund, gitter, gedimmt, daten, flaeche, hilfsglieder, regler, strecke, stoerweg,
      fuehrungsfilter, stabil, akzent, panel, wok, marken, opt_kurve, warnung, mc;
  Tfarbe kurven[5];
  bool invertieren_frei;
};

constexpr Tfarbe grau_175 = farbe_rgb(175, 175, 175);
constexpr Tfarbe grau_95 = farbe_rgb(95, 95, 95);

// Coloured on white (inverted display), coloured on black (normal display), black on white.
constexpr farbschema schema_invertiert = {
    farbton_weiss, farbton_rot, farbton_schwarz,
    farbton_schwarz, farbton_grau, farbton_silber, farbton_fuchsia, grau_175, farbton_purpur, farbton_blau,
    farbton_gruen, farbton_maroon, farbton_olive, farbton_gruen, farbton_blau, grau_175, farbton_lime,
    farbton_rot, farbton_blau, farbton_rot, farbton_grau,
    {farbton_blau, farbton_rot, farbton_gruen, farbton_fuchsia, farbton_grau},
    true};
constexpr farbschema schema_normal = {
    farbton_schwarz, farbton_gelb, farbton_weiss,
    farbton_weiss, farbton_silber, farbton_grau, farbton_lime, grau_95, farbton_fuchsia, farbton_aqua,
    farbton_lime, farbton_rot, farbton_gelb, farbton_lime, farbton_aqua, grau_95, farbton_lime,
    farbton_aqua, farbton_gelb, farbton_rot, farbton_grau,
    {farbton_gelb, farbton_rot, farbton_lime, farbton_fuchsia, farbton_aqua},
    true};
constexpr farbschema schema_schwarz_weiss = {
    farbton_weiss, farbton_weiss, farbton_schwarz,
    farbton_schwarz, farbton_schwarz, farbton_schwarz, farbton_schwarz, farbton_weiss, farbton_schwarz,
    farbton_schwarz, farbton_schwarz, farbton_schwarz, farbton_schwarz, farbton_schwarz, farbton_schwarz,
    farbton_weiss, farbton_schwarz, farbton_schwarz, farbton_schwarz, farbton_schwarz, farbton_silber,
    {farbton_schwarz, farbton_schwarz, farbton_schwarz, farbton_schwarz, farbton_schwarz},
    false};

// The scheme for the two display flags; none when both are 0 (every colour keeps its value).
const farbschema* gewaehltes_schema() {
  if (anzeige_farbig == 1) return anzeige_invertiert == 1 ? &schema_invertiert : &schema_normal;
  if (anzeige_invertiert == 1) return &schema_schwarz_weiss;
  return nullptr;
}

void rollenfarben_setzen(const farbschema& s) {
  farbe_vordergrund = s.vordergrund;
  farbe_gitter = s.gitter;
  farbe_gedimmt = s.gedimmt;
  farbe_daten = s.daten;
  farbe_flaeche = s.flaeche;
  farbe_hilfsglieder = s.hilfsglieder;
  farbe_regler = s.regler;
  farbe_strecke = s.strecke;
  farbe_stoerweg = s.stoerweg;
  farbe_fuehrungsfilter = s.fuehrungsfilter;
  farbe_stabil = s.stabil;
  farbe_akzent = s.akzent;
  farbe_panel = s.panel;
  farbe_wok = s.wok;
  farbe_marken = s.marken;
  farbe_opt_kurve = s.opt_kurve;
  farbe_warnung = s.warnung;
  farbe_mc = s.mc;
  for (int k = 1; k <= 5; ++k) kurven_farben[k] = s.kurven[k - 1];
}

// Window colour, canvas font and pen of a secondary window in the scheme of the main window.
void fenster_farben(formular& f, Tfarbe fenster, Tfarbe stift) {
  f.farbe_setzen(fenster);
  f.zeichenflaeche().schrift.farbe = stift;
  f.zeichenflaeche().stift.farbe = stift;
}

}  // namespace

void farben_setzen() {
  TForm1& f = *Form1;
  f.B_sw->sichtbar_setzen(anzeige_invertiert == 1);
  const farbschema* s = gewaehltes_schema();
  if (s != nullptr) {
    f.Binvertieren->freigeben(s->invertieren_frei);
    f.farbe_setzen(s->fenster);
    f.statusleisten_farbe = s->statusleiste;
    f.StatusBar1->farbe_setzen(s->statusleiste);
    f.zeichenflaeche().schrift.farbe = s->stift;
    f.zeichenflaeche().stift.farbe = s->stift;
    rollenfarben_setzen(*s);
  }
  // Entries 6 to 20 repeat entries 2 to 5 in turn.
  for (int k = 6; k <= 20; ++k) kurven_farben[k] = kurven_farben[2 + (k - 2) % 4];

  for (const panel_eintrag& e : form1_panels) {
    if (e.farbe == panel_farbe::schema || e.farbe == panel_farbe::schema_mit_text)
      e.glied()->farbe_setzen(farbe_panel);
    if (e.farbe == panel_farbe::schema_mit_text) e.glied()->schriftfarbe_setzen(farbe_vordergrund);
  }
  for (eingabefeld* e : {f.E_kenn, f.E_datum, f.E_ueber}) e->farbe_setzen(f.farbe());

  // The input panels and the identification window follow the main window's scheme; their panels and
  // status bars take farbe_panel and statusleisten_farbe when they are built.
  if (s != nullptr)
    for (formular* w : {static_cast<formular*>(Form4), static_cast<formular*>(Form5)})
      if (w != nullptr) fenster_farben(*w, s->fenster, s->stift);
  if (Form6 != nullptr) {
    if (anzeige_invertiert == 1)
      fenster_farben(*Form6, farbton_weiss, farbton_schwarz);
    else
      fenster_farben(*Form6, farbton_schwarz, farbton_weiss);
  }
}

// ---- Drawing primitives ------------------------------------------------------------------------------

namespace {

leinwand& lw() { return Form1->zeichenflaeche(); }

void strich(int x1, int y1, int x2, int y2) {
  lw().bewegen(x1, y1);
  lw().linie(x2, y2);
}

// Pen, font and the fill of dots in one colour; figures are drawn without fill, texts transparent.
void farbe_waehlen(Tfarbe farbe) {
  leinwand& c = lw();
  c.stift.farbe = farbe;
  c.stift.breite = 3;
  c.stift.stil = stift_stil::voll;
  c.schrift.farbe = farbe;
  c.pinsel.farbe = farbe;
  c.pinsel.stil = pinsel_stil::leer;
}

void rahmen(int x1, int y1, int x2, int y2) {
  lw().pinsel.stil = pinsel_stil::leer;
  lw().rechteck(x1, y1, x2, y2);
}

void text(int x, int y, const std::string& t) {
  lw().pinsel.stil = pinsel_stil::leer;
  lw().text(x, y, t);
}

}  // namespace

void pfeil_zeichnen(int x, int y, Tbyte richtung) {
  // Offsets of the two stroke ends from the tip, by direction (right, down, left, up).
  static constexpr int enden[4][4] = {{-7, -7, -7, 7}, {-7, -7, 7, -7}, {7, -7, 7, 7}, {-7, 7, 7, 7}};
  if (richtung > 3) return;
  leinwand& c = lw();
  const int alt = c.stift.breite;
  c.stift.breite = 2;
  const int* e = enden[richtung];
  strich(x, y, x + e[0], y + e[1]);
  strich(x, y, x + e[2], y + e[3]);
  c.stift.breite = alt;
}

void pluszeichen_zeichnen(int x, int y) {
  lw().stift.breite = 1;
  strich(x - 5, y, x + 6, y);
  strich(x, y - 5, x, y + 6);
  lw().stift.breite = 3;
}

void minuszeichen_zeichnen(int x, int y) {
  lw().stift.breite = 2;
  strich(x - 5, y, x + 6, y);
  lw().stift.breite = 3;
}

void punkt_zeichnen(int x, int y) {
  leinwand& c = lw();
  const pinsel_stil alt = c.pinsel.stil;
  c.pinsel.stil = pinsel_stil::voll;
  c.pinsel.farbe = c.stift.farbe;
  c.rechteck(x - 2, y - 2, x + 3, y + 3);
  c.pinsel.stil = alt;
}

// ---- Loop frame and switch ---------------------------------------------------------------------------

void regelkreis_schalter_zeichnen() {
  const bool zu = kreis_geschlossen == 1;
  farbe_waehlen(zu ? farbe_vordergrund : farbe_gedimmt);
  leinwand& c = lw();
  c.stift.stil = stift_stil::punktiert;
  rahmen(30, 420, 211, 491);
  text(40, 438, "REGELKREIS");
  text(40, 458, zu ? "Z U" : "O F F E N");
  c.stift.stil = stift_stil::voll;
  punkt_zeichnen(184, 470);
  punkt_zeichnen(184, 440);
  pfeil_zeichnen(184, 477, 3);
  punkt_zeichnen(165, 465);
  strich(165, 465, 135, 465);
  strich(135, 455, 135, 476);
  if (zu)
    strich(184, 440, 184, 470);
  else
    strich(184, 440, 165, 465);
}

// ---- Connections and the active path -----------------------------------------------------------------

namespace {

enum class teil_art { weg, pfeil, plus, minus, punkt, kreis };

// One piece of a segment: a polyline of up to four points, an arrowhead (x, y, direction), a sign or
// dot at (x, y), or a summing circle in the box (x1, y1)-(x2, y2).
struct teil {
  teil_art art;
  int p[8];
  int n = 0;  // points of a polyline
};

constexpr teil weg2(int x1, int y1, int x2, int y2) { return {teil_art::weg, {x1, y1, x2, y2, 0, 0, 0, 0}, 2}; }
constexpr teil weg3(int x1, int y1, int x2, int y2, int x3, int y3) {
  return {teil_art::weg, {x1, y1, x2, y2, x3, y3, 0, 0}, 3};
}
constexpr teil weg4(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  return {teil_art::weg, {x1, y1, x2, y2, x3, y3, x4, y4}, 4};
}
constexpr teil pfeil(int x, int y, int r) { return {teil_art::pfeil, {x, y, r, 0, 0, 0, 0, 0}, 0}; }
constexpr teil plus(int x, int y) { return {teil_art::plus, {x, y, 0, 0, 0, 0, 0, 0}, 0}; }
constexpr teil minus(int x, int y) { return {teil_art::minus, {x, y, 0, 0, 0, 0, 0, 0}, 0}; }
constexpr teil punkt(int x, int y) { return {teil_art::punkt, {x, y, 0, 0, 0, 0, 0, 0}, 0}; }
constexpr teil kreis(int x1, int y1, int x2, int y2) { return {teil_art::kreis, {x1, y1, x2, y2, 0, 0, 0, 0}, 0}; }

// e: input 1 W, 2 Z1, 3 Z2; a: output 1 Xr, 2 Xd, 3 Y, 4 X; offen: the loop is open.
using leucht_regel = bool (*)(int e, int a, bool offen);

struct segment {
  leucht_regel leuchtet;
  std::vector<teil> teile;
};

bool a_xd_y(int a) { return a == ausgang_xd || a == ausgang_y; }
bool a_xr_x(int a) { return a == ausgang_xr || a == ausgang_x; }

const std::vector<segment>& segmente() {
  static const std::vector<segment> tabelle = {
      // W lead
      {[](int e, int, bool) { return e == eingang_w; },
       {weg2(80, 115, 80, 300), pfeil(80, 297, 1), weg2(130, 359, 168, 359), pfeil(167, 359, 0), plus(165, 340)}},
      // Z1 lead
      {[](int e, int, bool) { return e == eingang_z1; },
       {weg4(255, 115, 255, 265, 469, 265, 469, 343), pfeil(469, 342, 1), plus(489, 338)}},
      // Z2 lead
      {[](int e, int, bool) { return e == eingang_z2; },
       {weg3(430, 115, 430, 212, 530, 212), pfeil(527, 212, 0), weg3(890, 212, 949, 212, 949, 343),
        pfeil(949, 342, 1), plus(968, 338)}},
      // Xr, Xd, Y and X leads
      {[](int, int a, bool) { return a == ausgang_xr; }, {weg3(180, 510, 80, 510, 80, 580), pfeil(80, 577, 1)}},
      {[](int, int a, bool) { return a == ausgang_xd; }, {weg2(230, 363, 230, 580), pfeil(230, 577, 1)}},
      {[](int, int a, bool) { return a == ausgang_y; }, {weg2(410, 363, 410, 580), pfeil(410, 577, 1)}},
      {[](int, int a, bool) { return a == ausgang_x; }, {weg2(949, 514, 949, 580), pfeil(949, 577, 1)}},
      // summing points 1, 2, 3
      {[](int e, int, bool offen) { return e == eingang_w || !offen; }, {kreis(170, 345, 199, 374)}},
      {[](int e, int a, bool offen) { return !(offen && ((e == eingang_w && a_xd_y(a)) || e == eingang_z2)); },
       {kreis(455, 345, 484, 374)}},
      {[](int e, int a, bool offen) { return !(offen && e == eingang_w && a_xd_y(a)); }, {kreis(935, 345, 964, 374)}},
      // error lead
      {[](int e, int, bool offen) { return e == eingang_w || !offen; },
       {weg2(198, 359, 230, 359), punkt(230, 359), pfeil(225, 359, 0)}},
      // controller input
      {[](int e, int a, bool offen) { return !(offen && ((e == eingang_w && a == ausgang_xd) || (e != eingang_w && a_xr_x(a)))); },
       {weg2(234, 359, 270, 359), pfeil(267, 359, 0)}},
      // controller output
      {[](int e, int a, bool offen) { return !(offen && ((e == eingang_w && a == ausgang_xd) || e == eingang_z1 || e == eingang_z2)); },
       {weg2(370, 359, 410, 359), punkt(410, 359), pfeil(405, 359, 0)}},
      // plant input
      {[](int e, int a, bool offen) { return !(offen && ((e == eingang_w && a_xd_y(a)) || e == eingang_z1 || e == eingang_z2)); },
       {weg2(413, 359, 453, 359), pfeil(452, 359, 0), plus(445, 379)}},
      // plant lead
      {[](int e, int a, bool offen) { return !(offen && ((e == eingang_w && a_xd_y(a)) || e == eingang_z2)); },
       {weg2(483, 359, 530, 359), pfeil(527, 359, 0)}},
      // plant output
      {[](int e, int a, bool offen) { return !(offen && ((e == eingang_w && a_xd_y(a)) || (e == eingang_z2 && a_xr_x(a)))); },
       {weg2(890, 359, 933, 359), pfeil(932, 359, 0), plus(925, 379)}},
      // output branch
      {[](int, int a, bool offen) { return a_xr_x(a) || !offen; },
       {weg2(949, 375, 949, 510), pfeil(949, 505, 1), punkt(949, 510)}},
      // feedback input
      {[](int e, int a, bool offen) { return !(offen && ((e == eingang_w && a_xd_y(a)) || a == ausgang_x)); },
       {weg2(946, 510, 890, 510), pfeil(893, 510, 2)}},
      // feedback lead
      {[](int, int a, bool offen) { return !offen || a == ausgang_xr; },
       {weg2(530, 510, 184, 510), punkt(184, 510), pfeil(189, 510, 2)}},
      // switch lead
      {[](int, int, bool offen) { return !offen; }, {weg2(184, 470, 184, 507)}},
      // return lead
      {[](int, int, bool offen) { return !offen; }, {weg2(184, 440, 184, 375), pfeil(184, 375, 3), minus(198, 390)}},
  };
  return tabelle;
}

void teil_zeichnen(const teil& t) {
  const int* p = t.p;
  switch (t.art) {
    case teil_art::weg:
      lw().bewegen(p[0], p[1]);
      for (int i = 1; i < t.n; ++i) lw().linie(p[2 * i], p[2 * i + 1]);
      break;
    case teil_art::pfeil: pfeil_zeichnen(p[0], p[1], Tbyte(p[2])); break;
    case teil_art::plus: pluszeichen_zeichnen(p[0], p[1]); break;
    case teil_art::minus: minuszeichen_zeichnen(p[0], p[1]); break;
    case teil_art::punkt: punkt_zeichnen(p[0], p[1]); break;
    case teil_art::kreis:
      lw().pinsel.stil = pinsel_stil::leer;
      lw().ellipse(p[0], p[1], p[2], p[3]);
      break;
  }
}

}  // namespace

void verbindungen_zeichnen() {
  const bool offen = kreis_geschlossen != 1;
  for (const segment& s : segmente()) {
    farbe_waehlen(s.leuchtet(eingang_nr, ausgang_nr, offen) ? farbe_vordergrund : farbe_gedimmt);
    for (const teil& t : s.teile) teil_zeichnen(t);
  }
}

// ---- Input and output boxes --------------------------------------------------------------------------

namespace {

// One input or output box with left edge x0 and top y0; the chosen one carries its heading.
void signal_kasten(int x0, int y0, bool gewaehlt, const char* ueberschrift, const std::string& name,
                   const std::string& abk) {
  farbe_waehlen(gewaehlt ? farbe_vordergrund : farbe_gedimmt);
  rahmen(x0, y0, x0 + 151, y0 + 61);
  if (gewaehlt) {
    text(x0 + 50, y0 + 3, ueberschrift);
    strich(x0, y0 + 20, x0 + 150, y0 + 20);
  }
  text(x0 + 10, y0 + 26, name);
  text(x0 + 65, y0 + 42, abk);
}

}  // namespace

void eingang_zeichnen() {
  TForm1& f = *Form1;
  for (menue_eintrag* m : {f.bo_w, f.bo_z, f.chr_w, f.chr_z}) m->freigeben(true);
  if (eingang_nr == eingang_w) {
    f.bo_z->sperren();
    f.chr_z->sperren();
  } else if (eingang_nr == eingang_z1) {
    f.bo_w->sperren();
    f.chr_w->sperren();
  }
  static constexpr int links[3] = {5, 180, 355};
  for (int i = 1; i <= 3; ++i)
    signal_kasten(links[i - 1], 53, eingang_nr == i, "EINGANG", eingang_name[i], eingang_abk[i]);
}

void ausgang_zeichnen() {
  static constexpr int links[4] = {5, 180, 355, 862};
  for (int i = 1; i <= 4; ++i)
    signal_kasten(links[i - 1], 580, ausgang_nr == i, "AUSGANG", ausgang_name[i], ausgang_abk[i]);
}

// ---- Block areas ------------------------------------------------------------------------------------

namespace {

const char* const variation_text = "  >VARIATION<";

// A row of four blocks at (x, y): blocks erster ... erster + 3, labelled 1 ... 4.
void blockreihe(int x, int y, const char* titel, int erster, Tfarbe farbe) {
  farbe_waehlen(farbe);
  rahmen(x, y, x + 361, y + 101);
  strich(x, y + 20, x + 360, y + 20);
  // One row below the 3-pixel frame, so that no umlaut's dots touch it.
  text(x + 10, y + 4, titel);
  for (int i = 1; i <= 4; ++i) {
    const int xi = x + 90 * (i - 1);
    const int nr = erster + i - 1;
    strich(xi, y + 20, xi, y + 100);
    text(xi + 3, y + 35, "  BLOCK   " + std::to_string(i));
    text(xi + 3, y + 55, "  BLOCKTYP :");
    text(xi + 3, y + 75, "  " + block_daten[nr].name);
    if (var_block == nr) text(xi + 3, y + 105, variation_text);
  }
}

// A single block of 101 x 101 pixels at (x, y).
void einzelblock(int x, int y, const char* titel, int nr, Tfarbe farbe) {
  farbe_waehlen(farbe);
  rahmen(x, y, x + 101, y + 101);
  strich(x, y + 20, x + 100, y + 20);
  text(x + 10, y + 4, titel);
  strich(x, y + 20, x, y + 100);
  text(x + 3, y + 55, "  BLOCKTYP :");
  // Indented as in the rows of four blocks, clear of the box's 3-pixel frame.
  text(x + 3, y + 75, "  " + block_daten[nr].name);
  if (var_block == nr) text(x + 3, y + 105, variation_text);
}

bool offen() { return kreis_geschlossen != 1; }

}  // namespace

void stoerweg_zeichnen() {
  blockreihe(530, 150, "       S    T    Ö    R    W    E    G", 1,
             eingang_nr == eingang_z2 ? farbe_stoerweg : farbe_gedimmt);
}

void strecke_zeichnen() {
  const int e = eingang_nr, a = ausgang_nr;
  const bool gedimmt = offen() && ((e == eingang_w && a_xd_y(a)) || (e == eingang_z2 && a_xr_x(a)));
  blockreihe(530, 300, "       R    E    G    E    L  -  S    T    R    E    C    K    E", 7,
             gedimmt ? farbe_gedimmt : farbe_strecke);
}

void hilfsglieder_zeichnen() {
  const bool hell = !offen() || ausgang_nr == ausgang_xr;
  blockreihe(530, 450, "       H    I    L    F    S    G    L    I    E    D    E    R", 11,
             hell ? farbe_hilfsglieder : farbe_gedimmt);
}

void regler_zeichnen() {
  const int e = eingang_nr, a = ausgang_nr;
  const bool gedimmt = offen() && ((e == eingang_w && a == ausgang_xd) || (e != eingang_w && a_xr_x(a)));
  einzelblock(270, 300, "R  E  G  L  E  R", 6, gedimmt ? farbe_gedimmt : farbe_regler);
}

void fuehrungsfilter_zeichnen() {
  einzelblock(30, 300, "FÜHR. FILTER", 5, eingang_nr == eingang_w ? farbe_fuehrungsfilter : farbe_gedimmt);
}

// ---- The block-diagram screen ------------------------------------------------------------------------

namespace {
Tseiten_ende wartende_seite = nullptr;
}

void wartende_seite_setzen(Tseiten_ende ende) { wartende_seite = ende; }
bool seite_wartet() { return wartende_seite != nullptr; }

// Cleared before it runs, so that an exit which itself draws the block diagram runs once.
void wartende_seite_beenden() {
  const Tseiten_ende ende = wartende_seite;
  wartende_seite = nullptr;
  if (ende != nullptr) ende();
}

void blockschaltbild_zeichnen() {
  TForm1& f = *Form1;
  wartende_seite_beenden();
  // A plot of listed data sets has already given the user's loop back: only the list is cleared.
  if (datensatz_liste[0] != 0) datensatz_liste.fuellen(0);
  optionen_menue_zeigen();
  f.zeiger_verbergen();

  for (const panel_eintrag& e : form1_panels)
    if (e.verborgen_im_blockbild) e.glied()->verbergen();
  RG_hide->verbergen();
  // Silent: a click report here would draw the pseudo-3-D picture over the block diagram.
  RG_hide->still_setzen(0);
  RG_hide->schriftfarbe_setzen(farbe_vordergrund);

  nur_sichtbare_linien = 0;
  blockbild_aktiv = 1;
  toleranz_modus = 0;
  cursor_ein = 0;

  farben_setzen();
  leinwand& c = lw();
  c.hintergrund_setzen(f.farbe());
  c.loeschen();

  f.E_ueber->text_setzen("BLOCKSCHALTBILD  DES REGELKREISES  IM PROGRAMM    Z A D O V");
  f.B_sw->sichtbar_setzen(anzeige_invertiert == 1);
  f.B_sw->platzieren(0, 2, 6, 23);
  f.Binvertieren->platzieren(848, 2, 170, 23);
  f.Binvertieren->zeigen();
  f.StatusBar1->zeigen();
  f.StatusBar1->text_setzen(0,
      "  WÄHLEN SIE IM MENUE      ODER    KLICKEN SIE ZUR EINGABE ODER ÄNDERUNG VON BLOCKDATEN IM BLOCKSCHALTBILD");
  f.Pdaten_ueber->zeigen();
  f.Pdaten_ueber->farbe_setzen(farbe_panel);
  f.Pdaten_ueber->schriftfarbe_setzen(farbe_vordergrund);
  f.Punten->zeigen();
  f.Punten->farbe_setzen(farbe_panel);
  for (eingabefeld* e : {f.E_kenn, f.E_datum, f.E_ueber}) {
    e->farbe_setzen(f.farbe());
    e->schriftfarbe_setzen(farbe_vordergrund);
    e->groesse_setzen(e->width(), 20);
  }

  schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, -12);
  regelkreis_schalter_zeichnen();
  verbindungen_zeichnen();
  eingang_zeichnen();
  ausgang_zeichnen();
  stoerweg_zeichnen();
  strecke_zeichnen();
  hilfsglieder_zeichnen();
  regler_zeichnen();
  fuehrungsfilter_zeichnen();
  c.stift.breite = 1;
  f.zeiger_wiederherstellen();
}

// ---- The block-type list and the block-data page ---------------------------------------------------------

namespace {

// The colour of the status bar, which the prompt of a full page names.
std::string farbwort() {
  if (anzeige_farbig == 1) return anzeige_invertiert == 1 ? "ROTEN" : "GELBEN";
  return "WEISSEN";
}

// Common start of both pages: no mouse zones, an empty window, the prompt in the status bar.
void textseite_beginnen(Tbyte& seite) {
  TForm1& f = *Form1;
  seite = 1;
  blockbild_aktiv = 0;
  leinwand& c = lw();
  c.hintergrund_setzen(f.farbe());
  c.loeschen();
  f.Punten->verbergen();
  f.StatusBar1->text_setzen(0, "                         BEENDEN DER ANZEIGE :  KLICKEN SIE MIT DER MAUS IN DIESEM " +
                                   farbwort() + " RECHTECK");
  schrift_setzen(c.schrift, "Letter Gothic", schrift_abstand::fest, farbe_vordergrund, -12);
  c.pinsel.stil = pinsel_stil::leer;
}

void duenner_stift(Tfarbe farbe) {
  leinwand& c = lw();
  c.stift.farbe = farbe;
  c.stift.breite = 1;
  c.stift.stil = stift_stil::voll;
  c.schrift.farbe = farbe;
  c.pinsel.stil = pinsel_stil::leer;
}

bool in_liste(const Ttyp_liste& l, long typ) {
  for (long i = 1; i <= l.anzahl && i <= 13; ++i)
    if (l.typ[i] == typ) return true;
  return false;
}

void blocktypen_seite_ende() {
  blocktypen_seite = 0;
  menue_freigeben();
}

// The order of the two columns; the left holds the first twelve.
constexpr int typ_reihenfolge[22] = {1, 2, 3, 6, 4, 5, 19, 7, 8, 21, 10, 9, 12, 11, 22, 13, 14, 15, 16, 17, 20, 18};

struct spalte {
  int x0, rechts, kennung_x;
  const char* ueberschrift;
};
constexpr spalte spalten[2] = {
    {15, 415, 375, "TYP        ÜBERTRAGUNGS- FUNKTION                          KENNUNG"},
    {450, 1000, 965, "TYP        ÜBERTRAGUNGS- FUNKTION                                                   KENNUNG"},
};

// The value of a parameter on the data page: sign, then the magnitude in six significant digits (five
// decimals, as the zero text " 0.00000" has them); exactly 0 as " 0.00000".
std::string datenwert(extended w) {
  if (w == 0) return " 0.00000";
  return std::string(w < 0 ? "-" : "+") + text_exponent(w < 0 ? -w : w, 5, anzeige_trenner());
}

// The two pages are laid out in the old fixed-pitch type, whose letters stood 6 pixels apart at this height:
// the columns (Kennung at 375, a box's value at X + 50 and its frame at X + 133) are counted in that cell.
// The installed fixed-pitch face is wider, so its letters are set in that cell; the cell is the pages' own
// and is given back after each text.
constexpr int seiten_zelle = 6;

void seitentext(int x, int y, const std::string& t) {
  lw().schrift.zelle = seiten_zelle;
  text(x, y, t);
  lw().schrift.zelle = 0;
}

std::string parameter_name(long block, long j) {
  return kurztext(typ_katalog[block_daten[block].typ].partext[j] + " = ", 8);
}

struct datenkasten {
  long block;
  std::string titel;
  int x, y;
  Tfarbe farbe;
};

std::vector<datenkasten> datenkaesten() {
  std::vector<datenkasten> k = {{5, "FÜHRUNGS - FILTER", 10, 55, farbe_fuehrungsfilter},
                                {6, "REGLER - BLOCK", 10, 315, farbe_regler}};
  constexpr int xs[4] = {0, 0, 142, 142}, ys[4] = {55, 315, 55, 315};
  for (int n = 0; n < 4; ++n) {
    k.push_back({n + 1, "STÖRWEG BLOCK NR." + std::to_string(n + 1), 159 + xs[n], ys[n], farbe_stoerweg});
    k.push_back({n + 7, "STRECKEN BLOCK NR." + std::to_string(n + 1), 450 + xs[n], ys[n], farbe_strecke});
    k.push_back({n + 11, "HILFSGLIED BLOCK NR." + std::to_string(n + 1), 741 + xs[n], ys[n], farbe_hilfsglieder});
  }
  return k;
}

void variabel_kasten(long block, long j) {
  rahmen(2, 566, 143, 669);
  strich(2, 602, 143, 602);
  seitentext(10, 570, "   WERTE FÜR DEN");
  seitentext(10, 585, " VARIABLEN PARAMETER");
  const std::string name = typ_katalog[block_daten[block].typ].partext[j];
  for (long t = 1; t <= 4; ++t)
    seitentext(10, 589 + 15 * int(t), name + "," + std::to_string(t) + " = " + datenwert(var_werte[t]));
}

}  // namespace

void blocktypen_liste_anzeigen() {
  TForm1& f = *Form1;
  textseite_beginnen(blocktypen_seite);
  menue_sperren();
  wartende_seite_setzen(blocktypen_seite_ende);
  f.Pdaten_ueber->verbergen();
  duenner_stift(farbe_vordergrund);
  for (int s = 0; s < 2; ++s) {
    const spalte& sp = spalten[s];
    seitentext(sp.x0, 8, sp.ueberschrift);
    strich(sp.x0, 25, sp.rechts, 25);
    strich(sp.x0, 27, sp.rechts, 27);
    const int erster = s == 0 ? 0 : 12, letzter = s == 0 ? 12 : 22;
    for (int o = erster; o < letzter; ++o) {
      const long typ = typ_reihenfolge[o];
      const Twahl_typ& t = typ_katalog[typ];
      const int yb = 20 + 50 * (o - erster);
      std::string kennung = "___";
      if (in_liste(typ_auswahl[2], typ)) kennung[0] = 'F';
      if (in_liste(typ_auswahl[3], typ)) kennung[1] = 'R';
      if (in_liste(typ_auswahl[1], typ)) kennung[2] = 'A';
      seitentext(sp.x0 + 65, yb + 10, t.fkt1);
      seitentext(sp.x0, yb + 25, t.typ);
      seitentext(sp.x0 + 65, yb + 25, t.fkt2);
      seitentext(sp.kennung_x, yb + 25, kennung);
      seitentext(sp.x0 + 65, yb + 40, t.fkt3);
      strich(sp.x0, yb + 58, sp.rechts, yb + 58);
    }
  }
  seitentext(450, 600, "ZEICHENERKLÄRUNG ZUR KENNUNG:");
  seitentext(650, 600, "F__ : TYP KANN IM   FÜHRUNGS-FILTER        GEWÄHLT WERDEN");
  seitentext(650, 620, "_R_ : TYP KANN IM   REGLER-BLOCK           GEWÄHLT WERDEN");
  seitentext(650, 640, "__A : TYP KANN IN   ALLEN ANDEREN BLÖCKEN  GEWÄHLT WERDEN");
  lw().stift.breite = 2;
  rahmen(45, 638, 380, 663);
  seitentext(55, 643, "LISTE DER IM PROGRAMM ZADOV VERFÜGBAREN BLOCK- TYPEN");
}

void blockdaten_anzeigen() {
  TForm1& f = *Form1;
  textseite_beginnen(blockdaten_seite);
  f.Poptionen->verbergen();
  f.E_ueber->text_setzen("ANZEIGE DER AKTUELLEN BLOCKDATEN IM REGELKREIS");
  for (const datenkasten& k : datenkaesten()) {
    duenner_stift(k.farbe);
    seitentext(k.x, k.y, k.titel);
    int y = k.y + 4;
    const Tblock_daten& b = block_daten[k.block];
    for (long j = 1; j <= b.anzahl && j <= 15; ++j) {
      y += 15;
      seitentext(k.x, y, parameter_name(k.block, j));
      if (k.block == var_block && j == var_parameter) {
        seitentext(k.x + 50, y, ">>VARIABEL<<");
        variabel_kasten(k.block, j);
      } else {
        seitentext(k.x + 50, y, datenwert(b.par[j]));
      }
    }
    rahmen(k.x - 8, k.y - 3, k.x + 133, y + 21);
    strich(k.x - 8, k.y + 17, k.x + 133, k.y + 17);
  }
}

}  // namespace zadov
