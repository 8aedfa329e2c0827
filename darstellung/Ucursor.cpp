// The measuring cursors on the main window: switching on and off, positioning, crosses and read-out strip.
#include "darstellung/Ucursor.h"

#include <algorithm>

#include <cstdint>
#include <cstdlib>
#include <string>

#include <QImage>
#include <QPoint>
#include <QRect>

#include "darstellung/Uallgemein.h"
#include "darstellung/Uallgemein_kurven.h"
#include "darstellung/Uansichten.h"
#include "darstellung/Ufrequenz.h"
#include "hauptfenster/U1_Blockbild.h"
#include "plattform/Dateistand.h"
#include "plattform/Zahltext.h"

namespace zadov {

namespace {

leinwand& lw() { return Form1->zeichenflaeche(); }

// The picture as it was when the cursors were switched on: crosses are erased from it, and the read-out strip
// goes back to it when they are switched off.
QImage sauberes_bild;

// The crosses on the picture: slot 1 C1 and slot 2 C2 (in the Bode diagram their magnitude markers), slots 3
// and 4 their phase markers; the centre each was drawn at.
struct Tkreuz {
  bool gezeichnet = false;
  int x = 0, y = 0;
  bool operator==(const Tkreuz&) const = default;
};
feld<Tkreuz, 1, 4> cursor_puffer_pos;

// The read-out strip and the line of the differences above it in the frequency views, to the right edge of
// the picture, which a long text may reach.
const QRect ablese_streifen(QPoint(0, 601), QPoint(1019, 617));
const QRect differenz_zeile(QPoint(400, 586), QPoint(1019, 600));

bool ist_zeitbild() { return ist_zeitansicht(bild_art); }

// N: the points of a curve in the current view.
std::int32_t punkte_anzahl() { return ist_zeitbild() ? anzahl_zeitpunkte : anzahl_frequenzpunkte; }

Tcursor_achsen achsen() {
  Tcursor_achsen a;
  a.ansicht = ist_zeitbild() ? ansicht_zeit : bild_art;
  a.links = bild_links;
  a.oben = bild_oben;
  a.rechts = bild_rechts;
  a.unten = bild_unten;
  a.betrag_oben = bode_betrag_oben;
  a.betrag_unten = bode_betrag_unten;
  a.phase_oben = bode_phase_oben;
  a.phase_unten = bode_phase_unten;
  const Tansicht_zeile* z = ansicht_zeile(a.ansicht);
  if (z != nullptr && z->cursor_bereiche != nullptr) z->cursor_bereiche(a);
  return a;
}

// The stored point p of curve k: time curve k in row k + 1, frequency curve k in rows 2k and 2k + 1.
Tcursor_werte werte(std::uint16_t k, std::uint16_t p) {
  if (p > 701) index_fehler(p, 0, 701);
  Tcursor_werte w;
  w.x = kurven_speicher[1][p];
  if (ist_zeitbild()) {
    w.a = kurven_speicher[k + 1][p];
  } else {
    w.a = kurven_speicher[2 * k][p];
    w.b = kurven_speicher[2 * k + 1][p];
  }
  return w;
}

int kreuz_art(long slot) { return slot % 2 == 1 ? 1 : 2; }

long slot_fuer(int y, std::uint8_t nr) {
  if (bild_art != ansicht_bode) return nr;
  if (y >= bode_betrag_oben - 5 && y <= bode_betrag_unten + 5) return nr;
  if (y >= bode_phase_oben - 5 && y <= bode_phase_unten + 5) return nr + 2;
  return 0;
}

// The pixels of the clean picture inside the rectangle r around the 13 x 13 block at (x, y); -1 elsewhere, so
// that writing the block leaves the rest of the picture as it is.
pixel_block sauberer_block(int x, int y, const QRect& r) {
  pixel_block b;
  for (int j = 0; j < 13; ++j)
    for (int i = 0; i < 13; ++i) {
      const QPoint q(x - 6 + i, y - 6 + j);
      b[j * 13 + i] = r.contains(q) && sauberes_bild.rect().contains(q)
                          ? static_cast<std::int64_t>(sauberes_bild.pixel(q) & 0xFFFFFFu)
                          : std::int64_t{-1};
    }
  return b;
}

// The rectangle r of the picture back as it was when the cursors were switched on.
void bereich_zuruecksetzen(const QRect& r) {
  for (int y = r.top() + 6; y - 6 <= r.bottom(); y += 13)
    for (int x = r.left() + 6; x - 6 <= r.right(); x += 13) lw().block_schreiben(x, y, sauberer_block(x, y, r));
}

void stift_und_pinsel(rgb_farbe stift, pinsel_stil pinsel) {
  leinwand& c = lw();
  c.stift.farbe = stift;
  c.stift.breite = 1;
  c.stift.stil = stift_stil::voll;
  c.stift.modus = stift_modus::kopieren;
  c.pinsel.farbe = Form1->farbe();
  c.pinsel.stil = pinsel;
}

// Emptied and framed; in the frequency views the line of the differences above it emptied as well.
void streifen_leeren() {
  leinwand& c = lw();
  stift_und_pinsel(farbe_vordergrund, pinsel_stil::voll);
  c.rechteck(0, 601, 1018, 618);
  if (!ist_zeitbild()) {
    c.stift.farbe = Form1->farbe();
    c.rechteck(400, 586, 1017, 601);
  }
  stift_und_pinsel(farbe_vordergrund, pinsel_stil::leer);
}

void farbig(int x, int y, rgb_farbe farbe, const std::string& text) {
  leinwand& c = lw();
  c.schrift.farbe = farbe;
  c.stift.farbe = farbe;
  c.text(x, y, text);
}

// The columns of the strip: "C2 :", its cross, the C2 text and the differences (x, y).
struct Tstreifen_lage {
  int c2_marke, c2_kreuz, c2_text, differenz_x, differenz_y;
};
constexpr Tstreifen_lage lage_zeit = {320, 355, 375, 650, 602};
constexpr Tstreifen_lage lage_frequenz = {505, 540, 560, 400, 586};

void streifen_schreiben() {
  const Tcursor_texte t = cursor_texte(ist_zeitbild() ? ansicht_zeit : bild_art, frequenz_in_hz != 0, symbol,
                                       ausgang_abk[ausgang_nr], werte(c1_kurve, static_cast<std::uint16_t>(c1_punkt)),
                                       werte(c2_kurve, static_cast<std::uint16_t>(c2_punkt)), anzeige_trenner());
  const Tstreifen_lage& l = ist_zeitbild() ? lage_zeit : lage_frequenz;
  farbig(5, 602, farbe_vordergrund, "C1 :");
  cursor_kreuz_zeichnen(40, 609, 1);
  farbig(60, 602, kurven_farben[c1_kurve], t.c1);
  farbig(l.c2_marke, 602, farbe_vordergrund, "C2 :");
  cursor_kreuz_zeichnen(l.c2_kreuz, 609, 2);
  farbig(l.c2_text, 602, kurven_farben[c2_kurve], t.c2);
  farbig(l.differenz_x, l.differenz_y, farbe_vordergrund, t.differenz);
  stift_und_pinsel(farbe_vordergrund, pinsel_stil::leer);
  lw().schrift.farbe = farbe_vordergrund;
}

void cursor_setzen(std::uint8_t nr, std::uint16_t kurve_vorher, std::uint16_t punkt_vorher, std::uint16_t kurve,
                   std::uint16_t punkt, bool erstmals) {
  streifen_leeren();
  const Tcursor_achsen a = achsen();
  if (!erstmals) {
    const Tcursor_marken alt = cursor_marken(a, werte(kurve_vorher, punkt_vorher));
    for (int i = 0; i < alt.anzahl; ++i) cursor_loeschen(alt.p[i].x, alt.p[i].y, nr);
  }
  const Tcursor_marken neu = cursor_marken(a, werte(kurve, punkt));
  for (int i = 0; i < neu.anzahl; ++i) {
    cursor_hintergrund_merken(neu.p[i].x, neu.p[i].y, nr);
    cursor_kreuz_zeichnen(neu.p[i].x, neu.p[i].y, nr);
  }
  streifen_schreiben();
}

void kurven_knoepfe_zeigen(bool sichtbar) {
  TForm1& f = *Form1;
  for (beschriftung* l : {f.Lc1_oben, f.Lc2_oben}) l->sichtbar_setzen(sichtbar);
  for (knopf* k : {f.B1kurve_minus, f.B1kurve_plus, f.B2kurve_minus, f.B2kurve_plus}) k->sichtbar_setzen(sichtbar);
}

}  // namespace

void cursor_hintergrund_merken(int x, int y, std::uint8_t nr) {
  const long s = slot_fuer(y, nr);
  if (s == 0) return;
  cursor_puffer_pos[s] = {true, x, y};
}

void cursor_loeschen(int x, int y, std::uint8_t nr) {
  const long s = slot_fuer(y, nr);
  if (s == 0) return;
  lw().block_schreiben(x, y, sauberer_block(x, y, sauberes_bild.rect()));
  cursor_puffer_pos[s].gezeichnet = false;
  // A cross reaching into the block lost its pixels there: drawn again, it is whole.
  for (long t = 1; t <= 4; ++t) {
    const Tkreuz& k = cursor_puffer_pos[t];
    if (k.gezeichnet && std::abs(k.x - x) <= 12 && std::abs(k.y - y) <= 12)
      cursor_kreuz_zeichnen(k.x, k.y, static_cast<Tbyte>(kreuz_art(t)));
  }
}

void cursor1_setzen(std::uint16_t kurve_vorher, std::uint16_t punkt_vorher, std::uint16_t kurve,
                    std::uint16_t punkt, bool erstmals) {
  cursor_setzen(1, kurve_vorher, punkt_vorher, kurve, punkt, erstmals);
}

void cursor2_setzen(std::uint16_t kurve_vorher, std::uint16_t punkt_vorher, std::uint16_t kurve,
                    std::uint16_t punkt, bool erstmals) {
  cursor_setzen(2, kurve_vorher, punkt_vorher, kurve, punkt, erstmals);
}

void cursor_einschalten() {
  TForm1& f = *Form1;
  cursor_ein = 1;
  if (!ist_zeitbild()) f.BYachse2->verbergen();
  for (knopf* k : {f.BYachse1, f.BXachse, f.BVarpar}) k->verbergen();
  f.BCursor->titel_setzen("Cursor ausschalten");
  f.Pcursor1->position_setzen(0, 0);
  f.Pcursor1->zeigen();
  f.Pcursor2->position_setzen(0, 155);
  f.Pcursor2->zeigen();
  // A list of data sets, held as a negative count, has curves to change between as well.
  kurven_knoepfe_zeigen(anzahl_kurven != 1);

  sauberes_bild = lw().bild().copy();
  cursor_puffer_pos.fuellen(Tkreuz{});
  cursor_anfangen(punkte_anzahl(), uhr_jetzt());
  cursor1_setzen(c1_kurve_vorher, static_cast<std::uint16_t>(c1_punkt_vorher), c1_kurve,
                 static_cast<std::uint16_t>(c1_punkt), true);
  cursor2_setzen(c2_kurve_vorher, static_cast<std::uint16_t>(c2_punkt_vorher), c2_kurve,
                 static_cast<std::uint16_t>(c2_punkt), true);

  const std::string achse = ist_zeitbild() ? "Z E I T   ändern" : frequenz_in_hz ? "FREQUENZ  ändern" : "OMEGA   ändern";
  // The label's box was made for the old desktop's narrower Arial: it grows to its text, up to the panel's
  // inner edge.
  for (beschriftung* l : {f.Lc1_unten, f.Lc2_unten}) {
    l->text_setzen(achse);
    const int noetig = l->fontMetrics().horizontalAdvance(QString::fromStdString(achse)) + 2;
    const int rand = l->parentWidget() ? l->parentWidget()->width() - 3 - l->x() : noetig;
    l->groesse_setzen(std::clamp(noetig, 86, std::max(86, rand)), l->height());
  }
}

void cursor_ausschalten() {
  TForm1& f = *Form1;
  cursor_ein = 0;
  f.BCursor->titel_setzen("Cursor einschalten");
  f.Pcursor1->verbergen();
  f.Pcursor2->verbergen();
  // The plot's own states: a button it had hidden (BYachse2 of the time chart, BVarpar without a variable
  // parameter) stays hidden.
  knoepfe_einstellen();
  // Without the picture of the switching on (the flag set by no switching on) there is nothing to put back.
  if (sauberes_bild.size() != lw().bild().size()) return;
  for (long s = 1; s <= 4; ++s) {
    const Tkreuz k = cursor_puffer_pos[s];
    if (k.gezeichnet) cursor_loeschen(k.x, k.y, static_cast<std::uint8_t>(s > 2 ? s - 2 : s));
  }
  // The strip as the plot left it: what the differences covered of the title line comes back as well.
  bereich_zuruecksetzen(ablese_streifen);
  bereich_zuruecksetzen(differenz_zeile);
  lw().pinsel.stil = pinsel_stil::leer;
  sauberes_bild = QImage();
}

void cursor_beenden() {
  if (cursor_ein) cursor_ausschalten();
}

void cursor_umschalten() {
  const Tansicht_zeile* z = ansicht_zeile(bild_art);
  if (z == nullptr || z->cursor_bereiche == nullptr) return;
  if (cursor_ein) cursor_ausschalten();
  else cursor_einschalten();
}

// The window tests keep this file's state after the start and put it back before every test.
namespace {
[[maybe_unused]] const bool dateistand_angemeldet = dateistand_anmelden({
    ZADOV_DATEISTAND(sauberes_bild), ZADOV_DATEISTAND(cursor_puffer_pos)});
}  // namespace

}  // namespace zadov
