// The polynomial tool on Form3: one polynomial of degree up to 20 in sum form and in product form.
#include <algorithm>
#include <string>

#include <QFontMetricsF>
#include <QLineEdit>

#include "hauptfenster/U3_Datensatz.h"
#include "darstellung/Uallgemein.h"
#include "hauptfenster/Ublockbild.h"
#include "modell/Uglobal.h"
#include "plattform/Meldungen.h"
#include "plattform/qt/Dienste.h"
#include "umrechnung/Upolynom_kern.h"
#include "umrechnung/Uumrechnung.h"

namespace zadov {

namespace {

constexpr const char* titel_polynom =
    "     UMRECHNUNG EINES  POLYNOMS  VOM GRAD  N <= 20   IM   PROGRAMM   Z A D O V      VERSION   15.02   "
    "STAND 06.09.15";
constexpr const char* text_enter = "JEDE EINGABE MUSS MIT DER  ENTER-TASTE  ÜBERNOMMEN WERDEN !";
constexpr const char* frage_ruecksetzen =
    "      MÖCHTEN SIE DAS POLYNOM  AUF    1    RÜCKSETZEN ? \r\rALLE EINGEGEBEN POLYNOM-DATEN WERDEN DABEI "
    "ENDGÜLTIG GELÖSCHT\r\r";
constexpr const char* frage_beenden =
    "            Möchten Sie die Polynom-Umrechnung beenden ? \r\rAlle eingegebenen  POLYNOM-DATEN WERDEN DANN "
    "ENDGÜLTIG GELÖSCHT !\r\r";

// The rules of the product form, red, at x 295.
struct Tregel_zeile {
  int y;
  const char* text;
};
constexpr Tregel_zeile regeln[] = {
    {475, "WICHTIG !!!   BEI DER EINGABE DER PRODUKTFORM SIND FOLGENDE PUNKTE ZU BEACHTEN : "},
    {495, "1. EINTRÄGE MIT   VIELFACH [ XX ] = 0    WERDEN IGNORIERT."},
    {511, "2. ALS MAXIMALWERT FÜR JEDE VIELFACHHEIT IST   5   ZULÄSSIG."},
    {527, "3. ALS MAXIMALWERT FÜR DEN GESAMTGRAD IST   20   ZULÄSSIG."},
    {543, "4. REELLE NULLSTELLEN ZÄHLEN FÜR DEN GESAMTGRAD MIT 1 * VIELFACH, KONJ.-KOMPL.-PAARE MIT 2 * VIELFACH"},
    {559, "5. FÜR NULLSTELLEN IN DER LINKEN HALBEBENE IST EIN  >NEGATIVER< REALTEIL EINZUGEBEN"},
};

// The four grids: position, height, column widths, rows.
struct Tgitter_lage {
  tabelle* TForm3::*gitter;
  int links, oben, hoehe, spalte0, spalte1, zeilen;
};
constexpr Tgitter_lage gitter_lagen[] = {
    {&TForm3::SG_Summ, 20, 45, 403, 65, 160, 21},
    {&TForm3::SG_real, 275, 45, 403, 120, 120, 21},
    {&TForm3::SG_imag, 540, 65, 383, 150, 110, 20},
    {&TForm3::SG_viel, 820, 65, 383, 125, 40, 20},
};

struct Tknopf_lage {
  knopf* TForm3::*k;
  const char* titel;
  int links, oben, breite;
};
constexpr Tknopf_lage knopf_lagen[] = {
    {&TForm3::Bsumm_ein_poly, "EINGABE DER SUMMENFORM", 20, 10, 225},
    {&TForm3::Brechne_poly, "UMRECHNUNG STARTEN", 20, 500, 225},
    {&TForm3::Bprod_ein_poly, "EINGABE DER PRODUKTFORM", 275, 10, 240},
    {&TForm3::Bende_poly, "POLYNOM-UMRECHNUNG  BEENDEN", 760, 685, 245},
    {&TForm3::Breset_poly, "POLYNOM  AUF  1  RÜCKSETZEN", 20, 685, 225},
};
constexpr int knopf_hoehe_poly = 25;
constexpr int schrift_10_punkt = -13;  // 10 points at 96 dpi
// The old fixed-pitch type set 16-pixel letters 8 pixels apart; the installed family is wider, and the hint
// would run past the window's edge.
constexpr qreal enter_zelle = 8;

void gitter_alle(void (*tun)(tabelle&)) {
  for (const Tgitter_lage& g : gitter_lagen) tun(*(Form3->*g.gitter));
}

// Font colour farbe_vordergrund, 10 points, for the lines below the grids.
void zeilen_schrift() {
  leinwand& c = Form3->zeichenflaeche();
  schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, schrift_10_punkt);
}

// The degree line at (20, 560) over an erased strip in the window colour.
void grad_zeile_zeichnen(int n) {
  leinwand& c = Form3->zeichenflaeche();
  zeilen_schrift();
  c.pinsel = {c.hintergrund(), pinsel_stil::voll};
  c.stift = {c.hintergrund()};
  c.rechteck_fuellen(10, 560, 200, 580);
  c.pinsel.stil = pinsel_stil::leer;
  c.stift = {farbe_vordergrund};
  c.text(20, 560, poly_grad_zeile(n));
}

// The two product-form lines over an erased strip: drawn again on every entry, their letters' grey edges
// would otherwise thicken.
void produkt_formeln_zeichnen() {
  leinwand& c = Form3->zeichenflaeche();
  c.pinsel = {c.hintergrund(), pinsel_stil::voll};
  c.stift = {c.hintergrund()};
  c.rechteck_fuellen(10, 623, Form3->klient_breite() - 5, 663);
  c.pinsel.stil = pinsel_stil::leer;
  zeilen_schrift();
  c.text(20, 625, poly_produkt_formel_reell());
  c.text(20, 645, poly_produkt_formel_komplex());
}

void regeln_zeichnen() {
  leinwand& c = Form3->zeichenflaeche();
  // In the window's own size, not the 10 points of the formula lines.
  schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, farbton_rot, -12);
  c.stift = {farbton_rot};
  c.pinsel.stil = pinsel_stil::leer;
  c.rechteck(275, 465, 985, 585);
  c.rechteck(278, 468, 982, 582);
  for (const Tregel_zeile& z : regeln) c.text(295, z.y, z.text);
}

// The focus into cell (1, zeile) of `grid` with its text selected. An editor opened while its grid was hidden
// (the reset chooses the first cells) stays open without the focus, and the grid's own focus does not pass to
// it: the editor is given the focus itself.
void fokus_auf(tabelle& grid, int zeile) {
  grid.fokussieren();
  grid.zelle_waehlen(1, zeile);
  if (QLineEdit* e = grid.editor()) {
    e->setFocus(Qt::OtherFocusReason);
    if (auto* z = dynamic_cast<markierende_zeile*>(e)) z->vom_programm_markiert();
  }
}

// The grids' cells from the stored form, the canvas left alone: also what a cell left without Enter shows
// again, so that the grids never show a text the conversion does not use.
void summen_zellen_schreiben() {
  tabelle& g = *Form3->SG_Summ;
  for (int i = 0; i <= poly_max_grad; ++i) g.zelle_setzen(1, i, poly_koeffizient_text(poly_koeffizienten[i]));
}

void produkt_zellen_schreiben() {
  TForm3& f = *Form3;
  f.SG_real->zelle_setzen(1, 0, poly_reell_text(poly_konstante_q));
  for (int i = 1; i <= poly_max_grad; ++i) {
    f.SG_real->zelle_setzen(1, i, poly_reell_text(poly_wurzeln_re[i]));
    f.SG_imag->zelle_setzen(1, i - 1, poly_imag_text(poly_wurzeln_im[i]));
    f.SG_imag->zelle_setzen(0, i - 1, poly_imag_beschriftung(i, poly_wurzeln_im[i] != 0));
    f.SG_viel->zelle_setzen(1, i - 1, poly_vielfach_text(poly_vielfach[i]));
  }
}

}  // namespace

void TForm3::poly_steuerelemente_anlegen() {
  for (const Tknopf_lage& l : knopf_lagen) {
    knopf* k = new knopf(flaeche(), l.titel);
    k->platzieren(l.links, l.oben, l.breite, knopf_hoehe_poly);
    k->verbergen();
    this->*l.k = k;
  }
  Bsumm_ein_poly->bei_klick = [this] { Bsumm_ein_polyClick(); };
  Bprod_ein_poly->bei_klick = [this] { Bprod_ein_polyClick(); };
  Brechne_poly->bei_klick = [this] { Brechne_polyClick(); };
  Breset_poly->bei_klick = [this] { Breset_polyClick(); };
  Bende_poly->bei_klick = [this] { Bende_polyClick(); };
  for (const Tgitter_lage& l : gitter_lagen) {
    tabelle* g = new tabelle(flaeche());
    g->platzieren(l.links, l.oben, l.spalte0 + l.spalte1, l.hoehe);
    g->spalten_setzen(2);
    g->zeilen_setzen(l.zeilen);
    g->feste_setzen(1, 0);
    g->zeilenhoehe_setzen(18);
    g->spaltenbreite_setzen(0, l.spalte0);
    g->spaltenbreite_setzen(1, l.spalte1);
    g->fest_farbe_setzen(farbton_silber);
    g->zellen_farben_setzen(farbton_weiss, farbton_schwarz);
    g->bearbeitbar(true);
    // Every row shows without scrolling: no scroll bar takes room from the cells.
    g->ohne_rollbalken();
    g->verbergen();
    g->bei_taste = [this, g](int& zeichen) { SG_key(*g, zeichen); };
    this->*l.gitter = g;
  }
  // Only Enter takes a value: a cell left otherwise shows the stored value again.
  SG_Summ->bei_verlassen = summen_zellen_schreiben;
  for (tabelle* g : {SG_real, SG_imag, SG_viel}) g->bei_verlassen = produkt_zellen_schreiben;
  L_poly_enter = new beschriftung(flaeche());
  L_poly_enter->verbergen();
}

bool poly_werkzeug_offen() { return Form3 && Form3->ist_sichtbar() && !Form3->Bende_poly->ist_verborgen(); }

void poly_umrechnung_ausblenden() {
  TForm3& f = *Form3;
  for (const Tknopf_lage& l : knopf_lagen) (f.*l.k)->verbergen();
  gitter_alle([](tabelle& g) { g.verbergen(); });
  f.L_poly_enter->verbergen();
}

void poly_umrechnung_einrichten() {
  TForm3& f = *Form3;
  // The main menu stays usable while the tool is open.
  f.modal_zum_eigner(false);
  f.zeigen();
  f.aktiv();
  f.zeichenflaeche().loeschen();
  widget_schrift_setzen(&f, schrift_daten{"Arial", schrift_abstand::variabel, farbe_vordergrund, -12});
  schrift_setzen(f.zeichenflaeche().schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, -12);
  f.titel_setzen(titel_polynom);

  f.B_ausfuehren->verbergen();
  f.RGDatensaetze->verbergen();
  f.Bsumm_ein_poly->freigeben(true);
  f.Bprod_ein_poly->freigeben(true);
  f.Bende_poly->freigeben(true);
  f.Brechne_poly->freigeben(false);
  gitter_alle([](tabelle& g) { g.verbergen(); });

  const Tfarbe farbe_enter = anzeige_farbig == 0 ? farbton_schwarz
                             : anzeige_invertiert == 1 ? farbton_fuchsia
                                                       : farbton_gelb;
  f.L_poly_enter->schrift_setzen(schrift_daten{"Letter Gothic", schrift_abstand::fest, farbe_enter, -16});
  QFont eng = f.L_poly_enter->font();
  eng.setLetterSpacing(QFont::AbsoluteSpacing, enter_zelle - QFontMetricsF(eng).horizontalAdvance(QLatin1Char('0')));
  f.L_poly_enter->setFont(eng);
  f.L_poly_enter->text_setzen(text_enter);
  f.L_poly_enter->automatische_groesse(true);
  f.L_poly_enter->position_setzen(540, 12);
  f.L_poly_enter->zeigen();
  for (const Tknopf_lage& l : knopf_lagen) {
    (f.*l.k)->schrift_setzen(schrift_daten{"Arial", schrift_abstand::variabel, farbton_schwarz, -12});
    (f.*l.k)->zeigen();
  }

  poly_daten_ruecksetzen();
  poly_summenform_ein = 0;
  poly_produktform_ein = 0;
  for (int i = 0; i <= poly_max_grad; ++i) f.SG_Summ->zelle_setzen(0, i, poly_summen_beschriftung(i));
  poly_summenform_anzeigen();
  for (int i = 0; i <= poly_max_grad; ++i) f.SG_real->zelle_setzen(0, i, poly_real_beschriftung(i));
  for (int i = 1; i <= poly_max_grad; ++i) f.SG_viel->zelle_setzen(0, i - 1, poly_viel_beschriftung(i));
  poly_produktform_anzeigen();
  // The grids are hidden until a form is chosen: the first form's button is framed, so the student sees where
  // Enter goes from the opening on.
  f.Bsumm_ein_poly->fokussieren();
}

void poly_summenform_anzeigen() {
  summen_zellen_schreiben();
  grad_zeile_zeichnen(poly_summengrad());
  Form3->zeichenflaeche().text(20, 600, poly_summen_formel());
}

void poly_produktform_anzeigen() {
  produkt_zellen_schreiben();
  grad_zeile_zeichnen(poly_gesamtgrad());
  produkt_formeln_zeichnen();
}

void TForm3::Bsumm_ein_polyClick() {
  zeichenflaeche().loeschen();
  SG_Summ->zeigen();
  // Each time at the first coefficient, whichever cell the student left before.
  fokus_auf(*SG_Summ, 0);
  poly_summenform_ein = 1;
  poly_produktform_ein = 0;
  SG_real->verbergen();
  SG_imag->verbergen();
  SG_viel->verbergen();
  zeilen_schrift();
  zeichenflaeche().text(20, 600, poly_summen_formel());
}

void TForm3::Bprod_ein_polyClick() {
  SG_real->zeigen();
  fokus_auf(*SG_real, 0);
  SG_imag->zeigen();
  SG_viel->zeigen();
  poly_produktform_ein = 1;
  poly_summenform_ein = 0;
  SG_Summ->verbergen();
  produkt_formeln_zeichnen();
  // The sum-form line vanishes under the window colour (a strip filled over it, so no edge of its letters stays).
  leinwand& c = zeichenflaeche();
  c.pinsel = {c.hintergrund(), pinsel_stil::voll};
  c.stift = {c.hintergrund()};
  c.rechteck_fuellen(10, 598, klient_breite() - 5, 618);
  regeln_zeichnen();
  zeilen_schrift();
}

void TForm3::Brechne_polyClick() { poly_umrechnung_rechnen(); }

void poly_umrechnung_rechnen() {
  TForm3& f = *Form3;
  if (poly_summenform_ein == 1) {
    f.SG_real->zeigen();
    f.SG_imag->zeigen();
    f.SG_viel->zeigen();
    sanduhr_ein();
    const Tpolynom vorher = poly_koeffizienten;
    poly_summe_in_produkt();
    mauszeiger_zurueck();
    // A sum form that counts as 0 was taken as the polynomial 1: its grid shows the 1 converted.
    if (!(poly_koeffizienten == vorher)) poly_summenform_anzeigen();
    // Also after a failure: the grids show the cleared product form.
    poly_produktform_anzeigen();
  } else if (poly_produktform_ein == 1) {
    f.SG_Summ->zeigen();
    if (poly_produkt_in_summe()) poly_summenform_anzeigen();
  }
}

void TForm3::Breset_polyClick() {
  if (!meldung_frage(frage_ruecksetzen, false)) return;
  poly_umrechnung_einrichten();
  SG_Summ->zelle_waehlen(1, 0);
  SG_real->zelle_waehlen(1, 0);
}

void TForm3::Bende_polyClick() {
  if (Brechne_poly->ist_frei() && !meldung_frage(frage_beenden, false)) return;
  poly_summenform_ein = 0;
  poly_produktform_ein = 0;
  verbergen();
  blockschaltbild_zeichnen();
}

void TForm3::SG_key(tabelle& grid, int& zeichen) {
  if (zeichen != 13) return;
  zeichen = 0;
  const int r = grid.zeile();
  if (r < 0) return;
  std::string t = grid.zelle(1, r);
  if (&grid != SG_viel) {
    std::replace(t.begin(), t.end(), ',', '.');
    grid.zelle_setzen(1, r, t);
  }
  const auto [feld, index] = &grid == SG_Summ             ? std::pair{Tpoly_feld::koeffizient, r}
                             : &grid == SG_real && r == 0 ? std::pair{Tpoly_feld::konstante_q, 0}
                             : &grid == SG_real           ? std::pair{Tpoly_feld::realteil, r}
                             : &grid == SG_imag           ? std::pair{Tpoly_feld::imaginaerteil, r + 1}
                                                          : std::pair{Tpoly_feld::vielfachheit, r + 1};
  if (!poly_eingabe_uebernehmen(feld, index, t)) {
    // The box took the focus, and the cell's editor closed behind it: the refused cell gets both back, its text
    // selected, so that the next keys mend it.
    fokus_auf(grid, r);
    return;
  }
  Brechne_poly->freigeben(true);
  if (&grid == SG_Summ) {
    if (r + 1 <= poly_max_grad) grid.zelle_waehlen(1, r + 1);
    poly_summenform_anzeigen();
    return;
  }
  if (&grid == SG_real && r == 0) grid.zelle_waehlen(1, 1);
  else if (&grid == SG_real) fokus_auf(*SG_imag, r - 1);
  else if (&grid == SG_imag) fokus_auf(*SG_viel, r);
  else if (r + 2 <= poly_max_grad) fokus_auf(*SG_real, r + 2);
  else SG_real->fokussieren();
  poly_produktform_anzeigen();
}

}  // namespace zadov
