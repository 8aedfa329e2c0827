// Curve drawing on the plots: one clipped segment with its symbol and start marker, one curve of the time chart.
#include "darstellung/Uallgemein_kurven.h"

#include <QWidget>
#include <vector>

#include "darstellung/U7_Uebersicht.h"
#include "darstellung/Uallgemein.h"
#include "darstellung/Uallgemein_montecarlo_kern.h"
#include "darstellung/Uansichten.h"
#include "plattform/Zahltext.h"

namespace zadov {

int symbol_schritt = 20;
std::string farbwort = "GELBEN";
std::string bild_text;
extended anzeige_y_min = 0, anzeige_y_max = 1;
int zeichen_px_x = 0, zeichen_px_y = 0;

const char* const text_naechster_verlauf =
    "                     ZUM ZEICHNEN DES NÄCHSTEN VERLAUFS KLICKEN SIE MIT DER MAUS IN DIESEM ";
const char* const text_zurueck_zur_grafik =
    "                     ZURÜCK ZUR LETZTEN GRAFIK :  KLICKEN SIE MIT DER MAUS IN DIESEM ";

Tfarbe kurven_farbe(std::int32_t k) {
  if (k >= 1 && k <= 20) return kurven_farben[k];
  if (k < 1) return kurven_farben[1];
  return kurven_farben[2 + (k - 2) % 4];
}

static leinwand* ziel_leinwand(Tbyte ziel) {
  if (ziel == ziel_hauptfenster && plot_flaeche_da()) return &plot_leinwand();
  if (ziel == ziel_uebersicht && Form7 != nullptr) return &Form7->zeichenflaeche();
  return nullptr;
}

// While a curve of a Monte-Carlo family is drawn, its widget takes no update per segment: Qt's bookkeeping
// of 700 small regions costs more than the lines. Switching updates on again schedules one for the whole
// widget.
class aktualisierung_je_kurve {
 public:
  explicit aktualisierung_je_kurve(Tbyte ziel) {
    if (!mc_aktiv) return;
    if (ziel == ziel_hauptfenster && plot_flaeche_da()) flaeche_ = plot_anzeige();
    if (ziel == ziel_uebersicht && Form7 != nullptr) flaeche_ = Form7->flaeche();
    if (flaeche_ == nullptr || !flaeche_->updatesEnabled()) {
      flaeche_ = nullptr;
      return;
    }
    flaeche_->setUpdatesEnabled(false);
  }
  ~aktualisierung_je_kurve() {
    if (flaeche_ != nullptr) flaeche_->setUpdatesEnabled(true);
  }
  aktualisierung_je_kurve(const aktualisierung_je_kurve&) = delete;
  aktualisierung_je_kurve& operator=(const aktualisierung_je_kurve&) = delete;

 private:
  QWidget* flaeche_ = nullptr;
};

void segment_zeichnen(const Tplot_rahmen& r, extended x1, extended y1, extended x2, extended y2, Tsegment_art art) {
  leinwand* c = ziel_leinwand(r.ziel);
  if (c == nullptr) return;
  art.monte_carlo = mc_aktiv != 0;
  const Tsegment s = kurvenstueck_berechnen(r.box, achsen_wert(r.x_achse, x1), achsen_wert(r.y_achse, y1),
                                            achsen_wert(r.x_achse, x2), achsen_wert(r.y_achse, y2), art);
  if (s.symbol) kurvensymbol_zeichnen(*c, s.symbol_pos.x, s.symbol_pos.y, art.anzahl, art.kurve);
  if (s.marke) punkt_markieren(*c, s.marke_pos.x, s.marke_pos.y);
  c->stift.breite = 2;
  if (s.linie) {
    c->bewegen(s.von.x, s.von.y);
    c->linie(s.bis.x, s.bis.y);
  }
  c->stift.breite = 1;
}

void kurvenstueck_zeichnen(Tbyte ziel, int links, int unten, extended x_min, extended y_min, extended x_max,
                           extended y_max, int rechts, int oben, extended x1, extended y1, extended x2, extended y2,
                           long i, int schritt, std::int32_t anzahl, std::int32_t k, bool startmarke,
                           bool teilbild) {
  Tplot_rahmen r;
  r.box = {links, unten, rechts, oben, x_min, y_min, x_max, y_max};
  r.ziel = ziel;
  Tsegment_art art;
  art.index = i;
  art.schritt = schritt;
  art.anzahl = anzahl;
  art.kurve = k;
  art.startmarke = startmarke;
  art.teilbild = teilbild;
  segment_zeichnen(r, x1, y1, x2, y2, art);
}

// ---- One time curve ------------------------------------------------------------------------------------

// Pen colour of curve k: in a Monte-Carlo family the nominal loop in the first curve colour, the scattered runs
// in farbe_mc and the two envelopes (above anzahl_kurven) red, or black in the black-and-white display.
static Tfarbe zeitkurven_farbe(std::int32_t k) {
  if (!mc_aktiv) return kurven_farbe(k);
  if (k == 1) return kurven_farben[1];
  if (k <= anzahl_kurven) return farbe_mc;
  return (anzeige_invertiert && !anzeige_farbig) ? farbton_schwarz : farbton_rot;
}

static void zeitkurve_segmente(Tbyte ziel, std::int32_t k, int links, int oben, int rechts, int unten) {
  const Tkurven_zeile& t = kurven_speicher[1];
  const Tkurven_zeile& y = kurven_speicher[k + 1];
  Tplot_rahmen r;
  r.box = {links, unten, rechts, oben, zeit_min, anzeige_y_min, zeit_max, anzeige_y_max};
  r.ziel = ziel;
  Tsegment_art art;
  art.schritt = symbol_schritt;
  art.anzahl = anzahl_kurven;
  art.kurve = k;
  art.teilbild = teilbild_aktiv != 0;
  leinwand* c = ziel_leinwand(ziel);
  if (!mc_aktiv || c == nullptr) {
    for (long i = 1; i < anzahl_zeitpunkte; ++i) {
      art.index = i;
      segment_zeichnen(r, t[i], y[i], t[i + 1], y[i + 1], art);
    }
    return;
  }
  // A curve of a Monte-Carlo family has no symbols and no start marker: a segment with both ends inside the
  // box is the line between their pixels, each point mapped once for both its segments; the others are
  // clipped as one segment alone.
  const Tplot_box& b = r.box;
  auto innen = [&](long i, Tpixel& p) {
    const extended xa = achsen_wert(r.x_achse, t[i]), ya = achsen_wert(r.y_achse, y[i]);
    if (!koordinate_innen(xa, b.x_min, b.x_max) || !koordinate_innen(ya, b.y_min, b.y_max)) return false;
    p = welt_nach_pixel(b, xa, ya);
    return true;
  };
  Tpixel p1{}, p2{};
  bool p1in = anzahl_zeitpunkte > 1 && innen(1, p1);
  for (long i = 1; i < anzahl_zeitpunkte; ++i) {
    const bool p2in = innen(i + 1, p2);
    if (p1in && p2in) {
      c->stift.breite = 2;
      c->bewegen(p1.x, p1.y);
      c->linie(p2.x, p2.y);
      c->stift.breite = 1;
    } else {
      art.index = i;
      segment_zeichnen(r, t[i], y[i], t[i + 1], y[i + 1], art);
    }
    p1 = p2;
    p1in = p2in;
  }
}

void farbwort_setzen() {
  if (anzeige_invertiert && anzeige_farbig) farbwort = "ROTEN";
  else if (!anzeige_invertiert && anzeige_farbig) farbwort = "GELBEN";
  else if (anzeige_invertiert && !anzeige_farbig) farbwort = "WEISSEN";
}

// "  20 MC-ANALYSEN  TOLERANZEN + / - : REGLER: 10.0 %   STRECKE: …" with 0 for a group switched off.
std::string mc_legende() {
  // The groups in the order of mc_mit_toleranz.
  const char* const namen[mc_gruppen] = {"REGLER: ", "STRECKE: ", "HILFSGL: ", "FÜHR-FI: ", "STÖRWEG: "};
  std::string text = "  " + std::to_string(mc_anzahl) + " MC-ANALYSEN  TOLERANZEN + / - : ";
  for (int g = 1; g <= mc_gruppen; ++g) {
    const extended tol = mc_mit_toleranz[g] != 0 ? mc_gruppen_toleranz(g) : 0;
    text += namen[g - 1] + text_festkomma(100 * tol, 1, 1, anzeige_trenner()) + " %   ";
  }
  return text;
}

static void statusleiste_nach_kurve(std::int32_t k) {
  if (mc_aktiv) {
    statusleiste_setzen(mc_legende());
    return;
  }
  farbwort_setzen();
  const std::int32_t betrag = anzahl_kurven < 0 ? -anzahl_kurven : anzahl_kurven;
  if (betrag > 1 && k < betrag)
    statusleiste_setzen(text_naechster_verlauf + farbwort + " RECHTECK");
  else
    statusleiste_setzen("");
  if (k == anzahl_kurven && k > 1) {
    if (teilbild_aktiv) {
      statusleiste_setzen(text_zurueck_zur_grafik + farbwort + " RECHTECK");
    } else {
      knopf_extra[2] = knopf_ein;
      knoepfe_einstellen();
    }
  }
}

void zeitkurve_zeichnen(Tbyte ziel, std::int32_t k, int links, int oben, int rechts, int unten) {
  leinwand* c = ziel_leinwand(ziel);
  if (c == nullptr) return;
  c->clip_setzen(links, oben - 5, rechts + 6, unten + 6);
  const Tfarbe farbe = ziel == ziel_hauptfenster ? zeitkurven_farbe(k) : kurven_farbe(k);
  c->stift.farbe = farbe;
  if (ziel == ziel_hauptfenster && !mc_aktiv) c->schrift.farbe = farbe;
  c->stift.stil = stift_stil::voll;
  c->stift.breite = 2;
  {
    const aktualisierung_je_kurve einmal(ziel);
    zeitkurve_segmente(ziel, k, links, oben, rechts, unten);
  }
  c->clip_aufheben();
  if (ziel == ziel_hauptfenster) {
    statusleiste_nach_kurve(k);
    // The optimiser's settling band or tolerance markers, whatever time view is shown.
    const Tansicht_zeile* z = ansicht_zeile(ansicht_zeit);
    if (z != nullptr && z->beigabe.nach_kurve != nullptr) z->beigabe.nach_kurve(links, oben, rechts, unten);
  }
  c->stift.breite = 1;
  c->stift.farbe = farbe_vordergrund;
}

}  // namespace zadov
