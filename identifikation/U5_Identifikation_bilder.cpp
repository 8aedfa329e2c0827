// The identification window's plots: the Bode plot with decade lines and slope rulers, the step-response plot
// with its final-value line, and the window's copy of the data they draw.
#include <algorithm>
#include <cmath>
#include <vector>

#include <QPoint>

#include "darstellung/Uallgemein.h"
#include "darstellung/Ufrequenz_kern.h"
#include "hauptfenster/U3_Datensatz_kern.h"
#include "hauptfenster/U3_Identdaten_kern.h"
#include "identifikation/U5_Identifikation.h"
#include "identifikation/U5_Identifikation_bilder.h"
#include "plattform/Zahltext.h"

namespace zadov {

namespace {

// Plot boxes in window pixels.
constexpr int bode_links = 120, bode_rechts = 560, betrag_oben = 70, betrag_unten = 290, winkel_oben = 310,
              winkel_unten = 440;
constexpr int esa_links = 100, esa_rechts = 580, esa_oben = 60, esa_unten = 430;

leinwand& lw() { return Form5->zeichenflaeche(); }

std::string zahl(extended x, int stellen) { return text_exponent(x, stellen, anzeige_trenner()); }

void strich(leinwand& c, int x1, int y1, int x2, int y2) {
  c.bewegen(x1, y1);
  c.linie(x2, y2);
}

void polylinie_zeichnen(leinwand& c, Tfarbe farbe, const std::vector<QPoint>& p) {
  c.stift = {farbe, 3, stift_stil::voll};
  if (p.size() > 1) c.polylinie(p);
}

// The magnitude and phase scales of a Bode plot: the data's range, widened by a second curve.
struct Tbode_skala {
  extended b_min, b_max, w_min, w_max;
};

Tbode_skala bode_skala(const Tkurven_zeile* betrag, const Tkurven_zeile* winkel) {
  const Tident_zustand& z = ident_zustand;
  Tbode_skala s{z.betrag_min, z.betrag_max, z.winkel_min, z.winkel_max};
  for (long k = 1; k <= z.bode.anzahl; ++k) {
    if (betrag != nullptr && std::isfinite((*betrag)[k])) {
      s.b_min = std::min(s.b_min, (*betrag)[k]);
      s.b_max = std::max(s.b_max, (*betrag)[k]);
    }
    if (winkel != nullptr && std::isfinite((*winkel)[k])) {
      s.w_min = std::min(s.w_min, (*winkel)[k]);
      s.w_max = std::max(s.w_max, (*winkel)[k]);
    }
  }
  if (s.w_max - s.w_min < 0.001L) {
    s.w_max += 1;
    s.w_min -= 1;
  }
  // Data of one magnitude give no scale of their own: one dB each way, as the phase gets one degree.
  if (s.b_max - s.b_min < 0.001L) {
    s.b_max += 1;
    s.b_min -= 1;
  }
  return s;
}

int betrag_y(extended l, const Tbode_skala& s) {
  return betrag_unten - pixel_runden((l - s.b_min) / (s.b_max - s.b_min) * (betrag_unten - betrag_oben));
}
int winkel_y(extended phi, const Tbode_skala& s) {
  return winkel_unten - pixel_runden((phi - s.w_min) / (s.w_max - s.w_min) * (winkel_unten - winkel_oben));
}

void bode_rahmen(leinwand& c, const Tbode_skala& s, extended g) {
  c.stift = {farbe_vordergrund, 1, stift_stil::punktiert};
  c.rechteck(bode_links, betrag_oben, bode_rechts, betrag_unten);
  c.rechteck(bode_links, winkel_oben, bode_rechts, winkel_unten);
  c.stift = {farbe_vordergrund, 1, stift_stil::voll};
  for (int x : {bode_links, bode_rechts}) {
    strich(c, x, betrag_unten, x, betrag_unten + 4);
    strich(c, x, winkel_oben - 4, x, winkel_oben);
  }
  strich(c, bode_links, betrag_oben - 4, bode_links, betrag_oben);
  for (int y : {betrag_oben, betrag_unten, winkel_oben, winkel_unten}) strich(c, bode_links - 4, y, bode_links, y);

  const Tident_zustand& z = ident_zustand;
  const extended w1 = z.bode.omega[1], wn = z.bode.omega[z.bode.anzahl];
  c.text(60, 100, "BETRAG");
  c.text(60, 340, "WINKEL");
  c.text(90, 295, zahl(w1, 4));
  c.text(530, 295, zahl(wn, 4));
  c.text(250, 295, einheiten_zeigen ? "OMEGA · " + zeit_einheit + "  ( LOG. TEILUNG ) ---->"
                                    : std::string("OMEGA  ( LOG. TEILUNG ) ---->"));
  const char t = anzeige_trenner();
  // A value wider than its 8 characters (a dead time's phase of -11600 degrees) moves left, clear of the box.
  const auto achsenwert = [&](int x, int y, const std::string& text) {
    c.text(std::min(x, bode_links - 4 - c.text_breite(text)), y, text);
  };
  const extended b_bereich = s.b_max - s.b_min;
  achsenwert(66, 430, text_festkomma(s.w_min, 8, 3, t) + " °");
  achsenwert(66, 306, text_festkomma(s.w_max, 8, 3, t) + " °");
  achsenwert(55, 284, text_festkomma(rest_als_null(s.b_min, b_bereich), 8, 3, t) + " dB");
  achsenwert(55, 66, text_festkomma(rest_als_null(s.b_max, b_bereich), 8, 3, t) + " dB");

  // Phase lines at the step the Bode diagram takes for the span, doubled until at most 8 lines fit the box (a
  // dead time spans thousands of degrees); dashed at the odd multiples. Magnitude lines every 20 dB.
  const extended spanne = s.w_max - s.w_min;
  extended schritt = bode_phasen_schritt(spanne);
  while (spanne / schritt > 8) schritt *= 2;
  for (long k = long(std::ceil(s.w_min / schritt)); extended(k) * schritt <= s.w_max; ++k) {
    const extended phi = schritt * extended(k);
    const int y = winkel_y(phi, s);
    if (y < winkel_oben || y > winkel_unten) continue;
    c.stift = {farbe_vordergrund, 1, k % 2 == 0 ? stift_stil::voll : stift_stil::gestrichelt};
    strich(c, bode_links, y, 563, y);
    c.text(569, y - 5, std::to_string(std::lround(phi)) + " °");
  }
  c.stift = {farbe_vordergrund, 1, stift_stil::voll};
  for (int k = -40; k <= 40; ++k) {
    const int y = betrag_y(20.0L * k, s);
    if (y < betrag_oben || y > betrag_unten) continue;
    strich(c, 118, y, 563, y);
    c.text(565, y - 7, "10");
    c.text(581, y - 10, std::to_string(k));
  }
  // Whole decades counted from the first frequency.
  for (long i = 0; g > 0 && i <= long(std::trunc(g)); ++i) {
    const int x = bode_links + pixel_runden(extended(i) / g * (bode_rechts - bode_links));
    strich(c, x, winkel_unten, x, winkel_oben);
    strich(c, x, betrag_unten, x, betrag_oben);
  }
}

// Rulers of slope m·20 dB per decade every half decade, clipped to the magnitude box.
void lineale_zeichnen(leinwand& c, const Tbode_skala& s, extended g) {
  c.stift = {farbe_daten, 1, stift_stil::voll};
  c.schrift.farbe = farbe_daten;
  const char* texte[] = {"+20dB / DEK", "-20dB / DEK", "-40dB / DEK", "-60dB / DEK", "-80dB / DEK"};
  for (int j = 0; j < 5; ++j) c.text(50, 137 + 22 * j, texte[j]);
  const int wahl = Form5->RG_lin->index();
  if (wahl < 0 || !(g > 0)) return;
  const extended m = wahl == 0 ? 1 : -wahl;
  const extended p = (betrag_unten - betrag_oben) * 20 * m * g / ((s.b_max - s.b_min) * (bode_rechts - bode_links));
  c.clip_setzen(bode_links, betrag_oben, bode_rechts, betrag_unten);
  for (long i = -25; i <= 2 * long(std::trunc(g)) + 25; ++i) {
    const int x = bode_links + pixel_runden(extended(i) / g * (bode_rechts - bode_links) / 2);
    strich(c, x, betrag_unten, x + pixel_runden((betrag_unten - betrag_oben) / p), betrag_oben);
  }
  c.clip_aufheben();
}

}  // namespace

bool bode_daten_uebernehmen() {
  Tident_zustand& z = ident_zustand;
  z.betrag_min = 1e100L;
  z.betrag_max = -1e100L;
  z.winkel_faltung_ein = idf_winkel_min == -180 && idf_winkel_max == 180;
  if (ident_daten_gelesen == 0 || idf_daten_anzahl < 1) return false;
  Tbode_daten& d = z.bode;
  d.anzahl = idf_daten_anzahl;
  const long n = d.anzahl;
  for (long k = 1; k <= n; ++k) {
    d.omega[k] = kurven_speicher[7][k];
    d.betrag[k] = kurven_speicher[8][k];
    d.winkel[k] = kurven_speicher[9][k];
  }
  // The readers pass only rising positive frequencies, so the positions are defined and rise from 0 to 1.
  const extended l1 = std::log10(d.omega[1]), ln = std::log10(d.omega[n]);
  for (long k = 1; k <= n; ++k) {
    z.bode_lage[k] = n > 1 && ln > l1 ? (std::log10(d.omega[k]) - l1) / (ln - l1) : 0;
    z.betrag_max = std::max(z.betrag_max, d.betrag[k]);
    z.betrag_min = std::min(z.betrag_min, d.betrag[k]);
  }
  z.winkel_min = idf_winkel_min;
  z.winkel_max = idf_winkel_max;
  z.titel = idf_titel;
  z.datei = datei_name;
  z.datum = ident_datum;
  return true;
}

bool esa_daten_uebernehmen() {
  Tident_zustand& z = ident_zustand;
  if (ident_daten_gelesen == 0 || esa_daten_anzahl <= 0) return false;
  z.esa.anzahl = z.esa_messung_anzahl = esa_daten_anzahl;
  extended hoch = -1e100L, tief = 1e100L;
  for (long k = 1; k <= esa_daten_anzahl; ++k) {
    z.esa.t[k] = kurven_speicher[7][k];
    z.esa.y[k] = z.esa_messung[k] = kurven_speicher[8][k];
    hoch = std::max(hoch, z.esa.y[k]);
    tief = std::min(tief, z.esa.y[k]);
  }
  z.esa_wert_max = wert_max = hoch;
  z.esa_wert_min = wert_min = tief;
  z.titel = idt_titel;
  z.datei = datei_name;
  z.datum = ident_datum;
  return true;
}

void bode_ident_zeichnen(const Tkurven_zeile* betrag, const Tkurven_zeile* winkel, bool lineale) {
  TForm5& f = *Form5;
  const Tident_zustand& z = ident_zustand;
  const Tbode_daten& d = z.bode;
  if (d.anzahl < 1) return;
  f.RG_lin->platzieren(15, 120, 29, 130);
  leinwand& c = lw();
  // The plot's own type, whatever the texts drawn before it left (the fit's texts are larger).
  schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, -11);
  f.farbe_setzen(plot_fensterfarbe());
  c.pinsel = {f.farbe(), pinsel_stil::voll};
  c.stift = {f.farbe(), 1, stift_stil::voll};
  c.rechteck(3, 46, 618, 450);
  c.pinsel.stil = pinsel_stil::leer;

  const Tbode_skala s = bode_skala(betrag, winkel);
  const extended g = std::log10(d.omega[d.anzahl] / d.omega[1]);
  bode_rahmen(c, s, g);

  const auto x_von = [&](long k) { return bode_links + pixel_runden((bode_rechts - bode_links) * z.bode_lage[k]); };
  const auto kurve = [&](const Tkurven_zeile& r, bool ist_betrag) {
    std::vector<QPoint> p;
    for (long k = 1; k <= d.anzahl; ++k) p.emplace_back(x_von(k), ist_betrag ? betrag_y(r[k], s) : winkel_y(r[k], s));
    return p;
  };
  polylinie_zeichnen(c, kurven_farben[1], kurve(d.betrag, true));
  polylinie_zeichnen(c, kurven_farben[1], kurve(d.winkel, false));
  if (betrag != nullptr) polylinie_zeichnen(c, kurven_farben[2], kurve(*betrag, true));
  if (winkel != nullptr) polylinie_zeichnen(c, kurven_farben[2], kurve(*winkel, false));
  if (lineale) lineale_zeichnen(c, s, g);
  c.stift = {farbe_vordergrund, 1, stift_stil::voll};
  c.schrift.farbe = farbe_vordergrund;
}

void esa_ident_zeichnen(Tfarbe farbe, const Tkurven_zeile& zeile, bool mit_achsen, const std::string& titel) {
  TForm5& f = *Form5;
  Tident_zustand& z = ident_zustand;
  const Tesa_arbeitskopie& d = z.esa;
  const long n = d.anzahl;
  if (n < 1) return;
  leinwand& c = lw();
  schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, -11);
  // A range that is rounding beside the values and the input's step height 1 is no range to scale to (a fit on
  // data that are 0 everywhere leaves the model at about 1e-13, which would fill the plot as a full step):
  // values that small count as 0, and the curve is a flat line.
  const extended klein = 1e-12L * std::max<extended>(1, std::max(std::fabs(z.esa_wert_min), std::fabs(z.esa_wert_max)));
  const bool flach = z.esa_wert_max - z.esa_wert_min < klein;
  const auto gezeigt = [&](extended y) { return flach && std::fabs(y) < klein ? 0 : y; };
  if (flach) {
    z.esa_wert_min = gezeigt(z.esa_wert_min);
    z.esa_wert_max = gezeigt(z.esa_wert_max);
  }
  if (mit_achsen) {
    f.farbe_setzen(plot_fensterfarbe());
    c.pinsel = {f.farbe(), pinsel_stil::voll};
    c.stift = {f.farbe(), 1, stift_stil::voll};
    c.rechteck(3, 46, 619, 450);
    c.pinsel.stil = pinsel_stil::leer;
    for (int i = 1; i <= 20; ++i) {
      c.stift = {i % 2 ? farbe_gedimmt : farbe_vordergrund, 1, stift_stil::punktiert};
      const int x = esa_links + pixel_runden((esa_rechts - esa_links) * i / 20.0L);
      strich(c, x, 432, x, 58);
    }
    c.stift = {farbe_vordergrund, 1, stift_stil::voll};
    strich(c, esa_links, 432, esa_links, 55);
    strich(c, 98, esa_unten, 103, esa_unten);
    strich(c, 98, esa_oben, 103, esa_oben);
    strich(c, 98, esa_unten, 585, esa_unten);
    for (int x : {esa_links, esa_rechts}) strich(c, x, 432, x, 427);
    c.stift.stil = stift_stil::punktiert;
    strich(c, 103, esa_oben, 583, esa_oben);
    c.stift.stil = stift_stil::voll;
    // The time axis is the data's own: the loop's time range stays as the student set it.
    c.text(90, 435, zahl(d.t[1], 5));
    c.text(530, 435, zahl(d.t[n], 5));
    c.text(295, 435, einheiten_zeigen ? "t / " + zeit_einheit + " ---->" : std::string("t  ---->"));
    // The final value of a response that has settled: its slope at the end is small against it.
    const extended e = signal_endwert, tn = d.t[n];
    if (e != 0 && std::fabs(signal_steigung) < std::fabs(e) / (10 * tn)) {
      const int y = pixel_runden((e - z.esa_wert_min) / (z.esa_wert_max - z.esa_wert_min) * (esa_oben - esa_unten) + esa_unten);
      strich(c, 98, y, 102, y);
      c.stift.stil = stift_stil::punktiert;
      strich(c, 102, y, esa_rechts, y);
      c.stift.stil = stift_stil::voll;
      const int ty = y < esa_oben + 12 ? 72 : y;
      c.text(25, ty, "ENDWERT: ---");
      c.text(25, ty + 15, zahl(e, 5));
    }
    // A bound below 1e-15 of the range is a cancellation residue: 0.
    const extended bereich = z.esa_wert_max - z.esa_wert_min;
    c.text(25, 423, zahl(rest_als_null(z.esa_wert_min, bereich), 5));
    c.text(25, 53, zahl(rest_als_null(z.esa_wert_max, bereich), 5));
    c.text(30, 270, "Y ( t )");
  }
  if (z.esa_wert_max == z.esa_wert_min) {
    z.esa_wert_max += 1e-6L;
    z.esa_wert_min -= 1e-6L;
  }
  const extended t1 = d.t[1], tn = d.t[n];
  std::vector<QPoint> p;
  for (long k = 1; k <= n; ++k)
    p.emplace_back(pixel_runden((d.t[k] - t1) / (tn - t1) * (esa_rechts - esa_links) + esa_links),
                   pixel_runden((gezeigt(zeile[k]) - z.esa_wert_min) / (z.esa_wert_max - z.esa_wert_min) * (esa_oben - esa_unten) + esa_unten));
  polylinie_zeichnen(c, farbe, p);
  c.schrift.farbe = farbe;
  c.text(320, mit_achsen ? 390 : 410, titel);
  c.schrift.farbe = farbe_vordergrund;
  c.stift = {farbe_vordergrund, 1, stift_stil::voll};
}

void textband_leeren() {
  leinwand& c = lw();
  c.pinsel = {Form5->farbe(), pinsel_stil::voll};
  c.stift = {Form5->farbe(), 1, stift_stil::voll};
  c.rechteck(3, 455, 618, 596);
  c.pinsel.stil = pinsel_stil::leer;
  c.stift.farbe = farbe_vordergrund;
}

void ident_panel_auffrischen() {
  TForm5& f = *Form5;
  const Tident_zustand& z = ident_zustand;
  if (!f.ist_sichtbar()) f.zeigen();
  leinwand& c = lw();
  const bool bode = ident_modus_bode == 1;
  // The head lines are written with a clear brush: the band goes first, so that a set loaded over another shows
  // its own lines only and a refresh does not thicken them.
  c.pinsel = {f.farbe(), pinsel_stil::voll};
  c.stift = {f.farbe(), 1, stift_stil::voll};
  c.rechteck(3, 3, 1014, 46);
  c.pinsel.stil = pinsel_stil::leer;
  if (!bode) {
    schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, -12);
    c.pinsel = {f.farbe(), pinsel_stil::voll};
    c.text(220, 25, "ANZAHL DER GLÄTTUNGEN = " + std::to_string(z.glaettungen));
    c.text(450, 25, "FILTER NUMMER = " + std::to_string(z.filter));
    c.pinsel.stil = pinsel_stil::leer;
  }
  f.PB_Bode->sichtbar_setzen(bode);
  f.PB_ESA->sichtbar_setzen(!bode);
  f.PUefkt_Bauform->verbergen();
  f.RG_finr->verbergen();
  f.RG_glatt->verbergen();
  c.stift = {farbe_vordergrund, 2, stift_stil::voll};
  c.pinsel.stil = pinsel_stil::leer;
  c.rechteck(1, 1, 1015, 694);
  schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, farbe_vordergrund, -12);
  c.text(10, 5, "DATENSATZ  :  " + z.titel);
  c.text(10, 25, "DATEINAMEN : " + z.datei + (bode ? "     VOM     " + z.datum : std::string()));
  c.schrift.hoehe = -11;
  c.stift.breite = 1;
}

}  // namespace zadov
