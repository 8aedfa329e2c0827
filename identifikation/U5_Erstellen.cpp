// The generation pages of the identification window: Bode and step-response identification data made from the
// loop, with the title entry, saving through the slot dialog and aborting.
#include "identifikation/U5_Erstellen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <QPoint>

#include "darstellung/Uallgemein.h"
#include "darstellung/Uallgemein_kurven_kern.h"
#include "hauptfenster/U1_Rueckkehr.h"
#include "hauptfenster/U3_Identdaten_kern.h"
#include "identifikation/U5_Identifikation.h"
#include "identifikation/U5_Identifikation_bilder.h"
#include "modell/Ubefund.h"
#include "plattform/Dateistand.h"
#include "plattform/Meldungen.h"
#include "plattform/Uhr.h"
#include "plattform/Zahltext.h"

namespace zadov {

Tident_erstellung ident_erstellung;
Tbyte erstellung_modus_esa = 0;
extended bode_rausch_betrag_a = 0, bode_rausch_winkel_a = 0;
extended erstellung_ttot = 0;
extended rausch_amplitude = 0.05L, quant_ymax = 10, quant_stufe = 0.078125L, quant_ymin = -9.921875L;
std::uint8_t quant_nbit = 8;
Tbode_erstellung bode_erstellung;
Tesa_erstellung esa_erstellung;

namespace {

Tident_erstellung& s = ident_erstellung;

// ---- Fixed texts and places ---------------------------------------------------------------------------

const std::string leerer_titel(46, '_');
const char* const ueber_idf = "ZADOV_IDF_xx.DAT   DIE NUMMER  xx = 01 .... 98  WÄHLT DER BENUTZER BEIM ABSPEICHERN";
const char* const ueber_idt = "ZADOV_IDT_xx.DAT   DIE NUMMER  xx = 01 .... 98  WÄHLT DER BENUTZER BEIM ABSPEICHERN";

constexpr int panel_links = 631, panel_oben = 58, panel_breite = 381, panel_hoehe = 633;

// Amplitudes of items 1 .. 4 of the two noise groups.
constexpr std::array<extended, 5> betrag_amplituden = {0, 2, 4, 6, 8};
constexpr std::array<extended, 5> winkel_amplituden = {0, 2, 4, 8, 10};

struct Tanleitung {
  int x, y;
  const char* text;
};
const std::vector<Tanleitung> bode_anleitung = {
    {40, 510, "Bei der Modifikation der BODE-DIAGRAMM- Daten ist eine vorgegebene Reihenfolge einzuhalten:"},
    {90, 535, "1. Schritt :  Totzeit aktivieren und gewünschten Wert   T tot   eingeben"},
    {90, 555, "2. Schritt :  Gewünschte Rauschamplitude für den Betragsverlauf anklicken"},
    {90, 575, "3. Schritt :  Gewünschte Rauschamplitude für den Winkelverlauf anklicken"},
    {90, 595, "4. Schritt :  Bezeichnung zum Datensatz eingeben"},
    {90, 615, "5. Schritt :  Datensatz abspeichern"},
};
const std::vector<Tanleitung> esa_anleitung = {
    {80, 490, "Bei der Modifikation der ESA- Daten ist eine vorgegebene Reihenfolge einzuhalten:"},
    {80, 515, "1. Schritt : a.) Totzeit aktivieren"},
    {80, 532, "                b.) Gewünschten Wert   T tot   eingeben"},
    {80, 555, "2. Schritt : a.) Rauschen aktivieren"},
    {80, 572, "                b.) Gewünschte Amplitude   Y rausch   eingeben"},
    {80, 595, "3. Schritt : a.) Quantisierung aktivieren"},
    {80, 612, "                b.) Gewünschte Bitzahl   N bit  ( einschließlich Vorzeichenbit ) eingeben"},
    {80, 629, "                c.) Gewünschten Maximalwert   Y max   für die Quantisierung eingeben"},
    {80, 652, "4. Schritt : a.) Bezeichnung zum Datensatz eingeben"},
    {80, 669, "                b.) Datensatz abspeichern"},
};

// A save through the slot dialog is under way: the dialog's return tells whether a file was written.
bool speichern_wartet = false;

// The main window's count of points, which the page's own count replaces for the writer while the slot dialog
// is open; given back once the dialog is done.
struct Tgemerkte_anzahl {
  bool aktiv = false;
  bool esa = false;
  std::int32_t anzahl = 0;
};
Tgemerkte_anzahl gemerkte_anzahl;

void anzahl_merken(bool esa) {
  if (gemerkte_anzahl.aktiv) return;
  gemerkte_anzahl = {true, esa, esa ? anzahl_zeitpunkte : anzahl_frequenzpunkte};
}
void anzahl_zuruecklegen() {
  if (!gemerkte_anzahl.aktiv) return;
  (gemerkte_anzahl.esa ? anzahl_zeitpunkte : anzahl_frequenzpunkte) = gemerkte_anzahl.anzahl;
  gemerkte_anzahl.aktiv = false;
}

schrift_daten arial(int hoehe) { return schrift("Arial", schrift_abstand::variabel, farbe_vordergrund, hoehe); }
// The old fixed-pitch type set these heights in cells of about 7 pixels: the range lines fit the panel so, and
// an edit, which keeps a margin, fits a value such as " 1.00000E+000" in cells of 6.
schrift_daten gothic(int hoehe, int zelle = 7) {
  return schrift("Letter Gothic", schrift_abstand::fest, farbe_vordergrund, hoehe, zelle);
}

std::string e5(extended x) { return text_exponent(x, 5); }

bool bode_seite_offen() { return Form5 && Form5->ist_sichtbar() && s.P_bode_erstellung->ist_sichtbar(); }
bool esa_seite_offen() { return Form5 && Form5->ist_sichtbar() && s.P_esa_erstellung->ist_sichtbar(); }

// The frame and the instructions on the window's canvas.
void leinwand_beschriften(const std::vector<Tanleitung>& zeilen) {
  leinwand& c = Form5->zeichenflaeche();
  c.stift = {farbe_vordergrund, 2};
  c.pinsel.stil = pinsel_stil::leer;
  c.rechteck(1, 1, 1015, 694);
  c.schrift = arial(-13);
  for (const Tanleitung& z : zeilen) c.text(z.x, z.y, z.text);
  c.schrift = arial(-11);
  c.stift = {farbe_vordergrund, 1};
}

// The heading panel with the empty title; the title of the page's kind := 46 underscores.
void kopf_zeigen(const char* ueber, int ueber_links) {
  s.P_Bez_Daten->farbe_setzen(farbe_panel);
  s.P_Bez_Daten->schriftfarbe_setzen(farbe_vordergrund);
  s.P_Bez_Daten->zeigen();
  s.P_Bez_Daten->nach_vorn();
  for (eingabefeld* e : {s.E_kenn, s.E_datum, s.E_Ueber}) {
    e->schrift_setzen(gothic(-13, 6));
    e->farbe_setzen(plot_fensterfarbe());
    e->schriftfarbe_setzen(farbe_vordergrund);
  }
  s.E_datum->text_setzen(datum_zeit_text());
  s.E_kenn->text_setzen(leerer_titel);
  s.E_kenn->schreibmarke_setzen(0);
  s.E_Ueber->platzieren(ueber_links, 30, 610, 22);
  s.E_Ueber->text_setzen(ueber);
  s.E_Ueber->freigeben(false);
}

// A page panel and its edits in the window colour of the scheme in force, its texts in the foreground colour.
void panel_zeigen(panel* p, std::initializer_list<panel*> innere, std::initializer_list<eingabefeld*> felder) {
  p->platzieren(panel_links, panel_oben, panel_breite, panel_hoehe);
  p->schrift_setzen(arial(-14));
  for (panel* q : innere) q->schrift_setzen(arial(-14));
  p->zeigen();
  p->nach_vorn();
  for (panel* q : innere) {
    q->farbe_setzen(plot_fensterfarbe());
    q->schriftfarbe_setzen(farbe_vordergrund);
  }
  p->farbe_setzen(plot_fensterfarbe());
  p->schriftfarbe_setzen(farbe_vordergrund);
  for (eingabefeld* e : felder) {
    e->schrift_setzen(gothic(-14, 6));
    e->farbe_setzen(plot_fensterfarbe());
    e->schriftfarbe_setzen(farbe_vordergrund);
  }
}

void beschriftungen_setzen(std::initializer_list<beschriftung*> labels, const schrift_daten& f) {
  for (beschriftung* l : labels) {
    l->schrift_setzen(f);
    l->schriftfarbe_setzen(farbe_vordergrund);
    l->text_setzen(l->text());
  }
}

// The window before a page opens: the other page and the identification's controls hidden.
void fenster_vorbereiten() {
  Form5->zeigen();
  Form5->zeichenflaeche().loeschen();
  Form5->zeichenflaeche().schrift = arial(-12);
  erstellung_panels_verbergen();
  ident_bedienelemente_verbergen();
}

// The end of a page by save or abort: the window closes and the main window shows the block diagram.
void seite_schliessen() {
  erstellung_ttot = 0;
  // A slot dialog the page opened ends with it: nothing of the page is written after it was left.
  speichern_wartet = false;
  ident_speichern_dialog_abbrechen();
  anzahl_zuruecklegen();
  erstellung_panels_verbergen();
  Form5->zeichenflaeche().schrift = arial(-11);
  Form5->verbergen();
  // A plot drawn in the main window while the page was open is left too.
  zurueck_zum_blockbild();
}

// ---- Bode page ----------------------------------------------------------------------------------------

void bode_bereiche_zeigen() {
  const Tbode_erstellung& e = bode_erstellung;
  s.Lbodet3->text_setzen(text_festkomma(e.betrag_min, 8, 3) + " dB <=   BETRAG   <= " +
                         text_festkomma(e.betrag_max, 8, 3) + " dB");
  s.Lbodet4->text_setzen(text_festkomma(e.winkel_min, 8, 3) + "°   <=   WINKEL   <= " +
                         text_festkomma(e.winkel_max, 8, 3) + "°");
}

// The identification's Bode plot: the loop's curves as its data, the generated magnitude and phase as the second
// curves, on the scale of both, without rulers.
void bode_bild() {
  const Tbode_erstellung& e = bode_erstellung;
  Tident_zustand& z = ident_zustand;
  Tbode_daten& d = z.bode;
  d.anzahl = e.anzahl;
  d.omega = e.omega;
  d.betrag = e.betrag_quelle;
  d.winkel = e.phase_quelle;
  z.betrag_min = z.winkel_min = 1e100L;
  z.betrag_max = z.winkel_max = -1e100L;
  // The relative logarithmic position of each frequency: 0 at the first, 1 at the last.
  const extended l1 = std::log10(e.omega[1]), ln = std::log10(e.omega[e.anzahl]);
  for (long k = 1; k <= e.anzahl; ++k) {
    z.bode_lage[k] = ln > l1 ? (std::log10(e.omega[k]) - l1) / (ln - l1) : 0;
    z.betrag_min = std::min(z.betrag_min, e.betrag_quelle[k]);
    z.betrag_max = std::max(z.betrag_max, e.betrag_quelle[k]);
    z.winkel_min = std::min(z.winkel_min, e.phase_quelle[k]);
    z.winkel_max = std::max(z.winkel_max, e.phase_quelle[k]);
  }
  z.winkel_faltung_ein = false;
  bode_ident_zeichnen(&e.betrag, &e.phase, false);
}

// Every step ends with the plot and the ranges shown. The curve store is left to the main window's plot until a
// save writes the page's data into it.
void bode_zeichnen() {
  if (!bode_seite_offen()) return;
  bode_bereiche_zeigen();
  bode_bild();
}

void bode_schritt_uebernahme() {
  bode_uebernehmen(bode_erstellung);
  bode_zeichnen();
}
void bode_schritt_totzeit() {
  bode_totzeit_anwenden(bode_erstellung, erstellung_ttot);
  bode_zeichnen();
}
void bode_schritt_betrag() {
  bode_betrag_verrauschen(bode_erstellung, bode_rausch_betrag_a);
  bode_zeichnen();
}
void bode_schritt_winkel() {
  const int i = s.RG_rausch_winkel->index();
  if (i >= 1 && i <= 4) bode_rausch_winkel_a = winkel_amplituden[static_cast<std::size_t>(i)];
  bode_winkel_verrauschen(bode_erstellung, bode_rausch_winkel_a);
  bode_zeichnen();
}

// Each choice starts from the result of the step before it and drops the steps after it.
void RG_bode_click(radiogruppe* sender) {
  const int i = sender->index();
  if (sender == s.RG_bode_ttot) {
    if (i == 0) {
      erstellung_ttot = 0;
      s.E_bode_ttot->text_setzen(e5(erstellung_ttot));
      bode_schritt_uebernahme();
    } else if (i == 1) {
      bode_schritt_totzeit();
    }
    bode_rausch_betrag_a = bode_rausch_winkel_a = 0;
    s.RG_rausch_betrag->still_setzen(0);
    s.RG_rausch_winkel->still_setzen(0);
    if (i == 1) s.E_bode_ttot->fokussieren();
  } else if (sender == s.RG_rausch_betrag) {
    if (i == 0) {
      bode_rausch_betrag_a = bode_rausch_winkel_a = 0;
      bode_schritt_totzeit();
    } else if (i >= 1 && i <= 4) {
      bode_rausch_winkel_a = 0;
      bode_rausch_betrag_a = betrag_amplituden[static_cast<std::size_t>(i)];
      bode_schritt_betrag();
    }
    s.RG_rausch_winkel->still_setzen(0);
  } else if (sender == s.RG_rausch_winkel) {
    if (i == 0) {
      bode_rausch_winkel_a = 0;
      bode_schritt_betrag();
    } else if (i >= 1 && i <= 4) {
      bode_schritt_winkel();
    }
  }
}

// A check's refusal: its box, and the focus stays in the edit.
bool abgelehnt(const Terstellung_pruefung& p) {
  meldung_fehler(p.meldung);
  return false;
}

bool e_bode_exit() {
  const Terstellung_pruefung p = erstellung_zahl_pruefen(s.E_bode_ttot->text(), 0, zeit_max / 2);
  if (!p.ok) return abgelehnt(p);
  s.E_bode_ttot->text_setzen(p.anzeige);
  // Leaving the field with the dead time in force changes nothing: the noise chosen after it stays.
  if (p.wert == erstellung_ttot && s.RG_bode_ttot->index() == 1) return true;
  erstellung_ttot = p.wert;
  s.RG_bode_ttot->still_setzen(1);
  bode_rausch_betrag_a = bode_rausch_winkel_a = 0;
  s.RG_rausch_betrag->still_setzen(0);
  s.RG_rausch_winkel->still_setzen(0);
  bode_schritt_totzeit();
  return true;
}

// ---- Step-response page -------------------------------------------------------------------------------

extended f_abt() {
  const Tesa_erstellung& e = esa_erstellung;
  return extended(e.anzahl - 1) / (e.t[e.anzahl] - e.t[1]);
}

void abtast_text_setzen(bool quantisiert) {
  const bool hz = einheiten_zeigen != 0;
  if (quantisiert)
    s.Lesat3->text_setzen("F abt = " + e5(f_abt()) + (hz ? " Hz        dY quant = " : "             dY quant = ") +
                          e5(quant_stufe));
  else
    s.Lesat3->text_setzen("         Abtastfrequenz   F abt = " + e5(f_abt()) + (hz ? " Hz" : ""));
}

void quant_werte_setzen(std::uint8_t nbit, extended ymax) {
  quant_nbit = nbit;
  quant_ymax = ymax;
  quant_stufe = quant_stufe_berechnen(nbit, ymax);
  quant_ymin = quant_ymin_berechnen(nbit, ymax);
}

void quant_vorgaben() {
  quant_werte_setzen(8, 10);
  s.E_nbit->text_setzen(std::to_string(quant_nbit));
  s.E_ymax->text_setzen(erstellung_zahl_text(quant_ymax));
  s.L_ymin->text_setzen(erstellung_zahl_text(quant_ymin));
}

// The group resets: later groups to no selection (silently) and their values to the defaults.
void esa_quant_schalten(bool frei) {
  s.RG_mit_quant->still_setzen(-1);
  elemente_freigeben({s.RG_mit_quant, s.E_nbit, s.E_ymax}, frei);
  s.P_quant_minmax->sichtbar_setzen(frei);
  quant_vorgaben();
}
void esa_quant_sperren() { esa_quant_schalten(false); }
void esa_quant_freigeben() { esa_quant_schalten(true); }

void esa_rauschen_schalten(bool frei) {
  s.RG_mit_rausch->still_setzen(-1);
  s.RG_mit_rausch->freigeben(frei);
  s.E_yrausch->freigeben(frei);
  rausch_amplitude = 0.05L;
  s.E_yrausch->text_setzen(erstellung_zahl_text(rausch_amplitude));
  esa_quant_schalten(false);
}
void esa_rauschen_sperren() { esa_rauschen_schalten(false); }
void esa_rauschen_freigeben() { esa_rauschen_schalten(true); }

// The plot on the window's canvas: the source, and row 3, 4 or 5 (zeile) over it.
void esa_daten_zeichnen(int zeile) {
  if (!esa_seite_offen()) return;
  const Tesa_erstellung& e = esa_erstellung;
  leinwand& c = Form5->zeichenflaeche();
  c.pinsel = {Form5->farbe(), pinsel_stil::voll};
  c.stift = {Form5->farbe(), 1};
  c.rechteck_fuellen(3, 60, 620, 480);
  c.pinsel.stil = pinsel_stil::leer;
  c.stift = {farbe_vordergrund, 1};
  auto strich = [&c](int x1, int y1, int x2, int y2) {
    c.bewegen(x1, y1);
    c.linie(x2, y2);
  };
  strich(100, 453, 100, 73);
  strich(97, 450, 104, 450);
  strich(97, 80, 104, 80);
  strich(97, 450, 587, 450);
  strich(100, 453, 100, 446);
  strich(580, 453, 580, 446);
  const extended t0 = e.t[1], t1 = e.t[e.anzahl];
  c.schrift = arial(-11);
  c.text(70, 455, e5(t0));
  c.text(550, 455, e5(t1));
  c.text(330, 455, einheiten_zeigen != 0 ? "t / " + zeit_einheit + "  --->" : "t   --->");
  extended lo = e.wert_min, hi = e.wert_max;
  if (hi == lo) {
    hi += 1e-6L;
    lo -= 1e-6L;
  }
  c.text(15, 442, e5(lo));
  c.text(15, 72, e5(hi));
  c.text(20, 290, "Y ( t )");
  auto kurve = [&](const Tkurven_zeile& y, rgb_farbe farbe) {
    std::vector<QPoint> p;
    for (long k = 1; k <= e.anzahl; ++k)
      p.emplace_back(int(runden((e.t[k] - t0) / (t1 - t0) * 480 + 100)),
                     int(runden((y[k] - lo) / (hi - lo) * -370 + 450)));
    c.stift = {farbe, 3};
    c.polylinie(p);
  };
  kurve(e.quelle, kurven_farben[1]);
  if (zeile == 3) kurve(e.totzeit, kurven_farben[2]);
  if (zeile == 4) kurve(e.rauschen, kurven_farben[2]);
  if (zeile == 5) kurve(e.quant, kurven_farben[2]);
  c.stift = {farbe_vordergrund, 1};
}

void esa_schritt_uebernahme() {
  esa_uebernehmen(esa_erstellung);
  erstellung_ttot = 0;
  rausch_amplitude = 0.05L;
  quant_werte_setzen(8, 10);
  esa_daten_zeichnen(0);
}
void esa_schritt_totzeit() {
  esa_totzeit_anwenden(esa_erstellung, erstellung_ttot);
  rausch_amplitude = 0.05L;
  quant_werte_setzen(8, 10);
  esa_daten_zeichnen(3);
}
void esa_schritt_rauschen() {
  esa_rauschen_anwenden(esa_erstellung, rausch_amplitude);
  quant_werte_setzen(8, 10);
  esa_daten_zeichnen(4);
}
void esa_schritt_quant() {
  esa_quantisieren_anwenden(esa_erstellung, quant_nbit, quant_ymax);
  esa_daten_zeichnen(5);
}

void speichern_freigeben() {
  s.B_esa_speichern->freigeben(s.RG_mit_ttot->index() >= 0 && s.RG_mit_rausch->index() >= 0 &&
                               s.RG_mit_quant->index() >= 0);
}

void RG_esa_click(radiogruppe* sender) {
  const int i = sender->index();
  if (sender == s.RG_mit_ttot) {
    esa_rauschen_sperren();
    if (i == 0) {
      erstellung_ttot = 0;
      s.E_totzeit->text_setzen(erstellung_zahl_text(erstellung_ttot));
      esa_schritt_uebernahme();
    } else {
      esa_schritt_totzeit();
    }
    esa_rauschen_freigeben();
    if (i == 1) s.E_totzeit->fokussieren();
  } else if (sender == s.RG_mit_rausch) {
    esa_quant_sperren();
    if (i == 0) {
      rausch_amplitude = 0.05L;
      s.E_yrausch->text_setzen(erstellung_zahl_text(rausch_amplitude));
      if (s.RG_mit_ttot->index() == 1)
        esa_schritt_totzeit();
      else
        esa_schritt_uebernahme();
    } else {
      esa_schritt_rauschen();
    }
    esa_quant_freigeben();
    if (i == 1) s.E_yrausch->fokussieren();
  } else if (sender == s.RG_mit_quant) {
    if (i == 0) {
      s.P_quant_minmax->verbergen();
      abtast_text_setzen(false);
      if (s.RG_mit_rausch->index() == 1)
        esa_schritt_rauschen();
      else
        esa_schritt_totzeit();
      // The fields show the bit count and bound in force again (the step set them back to 8 and 10).
      quant_vorgaben();
    } else {
      s.P_quant_minmax->zeigen();
      abtast_text_setzen(true);
      esa_schritt_quant();
      s.E_nbit->fokussieren();
    }
  }
  speichern_freigeben();
}

bool e_totzeit_exit() {
  const Terstellung_pruefung p = erstellung_zahl_pruefen(s.E_totzeit->text(), 0, zeit_max / 2);
  if (!p.ok) return abgelehnt(p);
  s.E_totzeit->text_setzen(p.anzeige);
  // The value in force left unchanged keeps the later groups and their data.
  if (p.wert == erstellung_ttot && s.RG_mit_ttot->index() == 1) return true;
  erstellung_ttot = p.wert;
  s.RG_mit_ttot->still_setzen(1);
  esa_rauschen_sperren();
  esa_schritt_totzeit();
  esa_rauschen_freigeben();
  speichern_freigeben();
  return true;
}

bool e_yrausch_exit() {
  const Terstellung_pruefung p =
      erstellung_zahl_pruefen(s.E_yrausch->text(), 0, esa_rauschen_hoechstens(esa_erstellung));
  if (!p.ok) return abgelehnt(p);
  s.E_yrausch->text_setzen(p.anzeige);
  if (p.wert == rausch_amplitude && s.RG_mit_rausch->index() == 1) return true;
  s.RG_mit_rausch->still_setzen(1);
  esa_quant_sperren();
  rausch_amplitude = p.wert;
  esa_schritt_rauschen();
  esa_quant_freigeben();
  speichern_freigeben();
  return true;
}

// A bit count or bound entered quantises the data: the group shows it too (the field may be reached by Tab while
// "ohne Signal-Quantisierung" is chosen).
void quant_neu(std::uint8_t nbit, extended ymax) {
  // The values in force, passed through unchanged, change nothing.
  if (nbit == quant_nbit && ymax == quant_ymax) return;
  if (s.RG_mit_quant->index() != 1) {
    s.RG_mit_quant->still_setzen(1);
    s.P_quant_minmax->zeigen();
  }
  quant_werte_setzen(nbit, ymax);
  s.L_ymin->text_setzen(erstellung_zahl_text(quant_ymin));
  abtast_text_setzen(true);
  esa_schritt_quant();
  speichern_freigeben();
}

bool e_ymax_exit() {
  const Terstellung_pruefung p = erstellung_zahl_pruefen(s.E_ymax->text(), 1e-6L, 1e3L);
  if (!p.ok) return abgelehnt(p);
  s.E_ymax->text_setzen(p.anzeige);
  quant_neu(quant_nbit, p.wert);
  return true;
}

bool e_nbit_exit() {
  const Terstellung_pruefung p = erstellung_ganzzahl_pruefen(s.E_nbit->text(), 3, 20);
  if (!p.ok) return abgelehnt(p);
  s.E_nbit->text_setzen(p.anzeige);
  quant_neu(static_cast<std::uint8_t>(p.wert), quant_ymax);
  return true;
}

// Enter in an edit of a page: its check runs first (a refusal keeps the focus, with its box), then the focus
// goes on to the first of the controls after it that the check left open: the next edit, else the page's save.
// The abort is never among them, so that a second Enter cannot throw the page away.
void enter_weiter(panel* seite, std::initializer_list<QWidget*> danach) {
  if (!eingabe_pruefung_vor_klick(seite, true)) return;
  for (QWidget* w : danach)
    if (w->isVisible() && w->isEnabled()) {
      if (auto* k = dynamic_cast<knopf*>(w))
        k->fokussieren();
      else
        w->setFocus(Qt::TabFocusReason);
      return;
    }
}

// A click into an edit of a group selects the group's item 1 (which runs its handling when it changes).
void e_esa_setfocus(radiogruppe* g) {
  if (g->ist_frei() && g->index() != 1) g->index_setzen(1);
}

// ---- Title, save, abort -------------------------------------------------------------------------------

// The title field's text through the title rule into the title of the page's kind, shown in the field.
void titel_uebernehmen() {
  const std::string titel = ident_titel_aus(s.E_kenn->text());
  (erstellung_modus_esa == 1 ? idt_titel : idf_titel) = titel;
  s.E_kenn->text_setzen(titel);
  s.E_kenn->schreibmarke_setzen(0);
}

void EKenn_taste(eingabefeld* sender) {
  if (sender == s.E_kenn) {
    titel_uebernehmen();
    ident_datum = datum_zeit_text();
    s.E_datum->text_setzen(ident_datum);
  }
  // The focus leaves the title through the auxiliary edit, which is then disabled: a key typed next does not
  // land in the title.
  s.E_kenn->fokussieren();
  s.E_Ueber->freigeben();
  s.E_Ueber->fokussieren();
  s.E_Ueber->freigeben(false);
}

// A click into the title: through the auxiliary edit into the title, which takes it whole, so that typing
// replaces the underscores.
void EKenn_click_focus() {
  s.E_Ueber->freigeben();
  s.E_Ueber->fokussieren();
  s.E_kenn->fokussieren();
  s.E_kenn->alles_markieren();
}

// The page's data into the rows and counts the writer reads, then the slot dialog in its save mode. The page
// stays open until a file was written: a declined overwrite or a refused write leaves it usable. A title typed
// without Enter is taken as Enter takes it.
void speichern_oeffnen(bool esa) {
  ident_datum = datum_zeit_text();
  titel_uebernehmen();
  s.E_datum->text_setzen(ident_datum);
  anzahl_merken(esa);
  if (esa)
    esa_zeilen_schreiben(esa_erstellung);
  else
    bode_zeilen_schreiben(bode_erstellung);
  speichern_wartet = true;
  if (esa)
    idt_speichern_dialog();
  else
    idf_speichern_dialog();
}

void B_bode_speichernClick() { speichern_oeffnen(false); }
void B_esa_speichernClick() { speichern_oeffnen(true); }

void B_bode_endeClick() {
  for (radiogruppe* g : {s.RG_bode_ttot, s.RG_rausch_betrag, s.RG_rausch_winkel}) g->still_setzen(0);
  bode_rausch_betrag_a = bode_rausch_winkel_a = 0;
  seite_schliessen();
}

void esa_gruppen_leeren() {
  for (radiogruppe* g : {s.RG_mit_ttot, s.RG_mit_rausch, s.RG_mit_quant}) g->still_setzen(-1);
}

void B_esa_endeClick() {
  esa_gruppen_leeren();
  seite_schliessen();
}

}  // namespace

// A file was written: the Bode choices back to their first items (the plain data), and the page closes.
void erstellung_bode_gespeichert() {
  if (!speichern_wartet) return;
  anzahl_zuruecklegen();
  s.RG_bode_ttot->index_setzen(0);
  s.RG_rausch_betrag->index_setzen(0);
  s.RG_rausch_winkel->index_setzen(0);
  seite_schliessen();
}

void erstellung_esa_gespeichert() {
  if (!speichern_wartet) return;
  // The file just written: the identification's information names its quantisation step while it is read.
  idt_quantisierung = {};
  if (s.RG_mit_quant->index() == 1) idt_quantisierung = {true, quant_stufe, datei_name, ident_datum};
  anzahl_zuruecklegen();
  esa_gruppen_leeren();
  seite_schliessen();
}

namespace {

// The dialog came back without a written file: the page and its data stay as they were.
bool zurueck_ohne_datei() {
  // The dialog is done (also when the page was left while it was open).
  anzahl_zuruecklegen();
  if (!speichern_wartet) return false;
  speichern_wartet = false;
  Form5->nach_vorne();
  return true;
}

}  // namespace

// ---- Public routines ----------------------------------------------------------------------------------

void bode_daten_erstellen() {
  gemerkte_anzahl.aktiv = false;
  const Tbefund b = bode_quelle_berechnen(bode_erstellung);
  if (!b.ok()) {
    befund_zeigen(b);
    zurueck_zum_blockbild();
    return;
  }
  erstellung_modus_esa = 0;
  speichern_wartet = false;
  fenster_vorbereiten();
  kopf_zeigen(ueber_idf, 280);
  idf_titel = leerer_titel;
  panel_zeigen(s.P_bode_erstellung, {}, {s.E_bode_ttot});
  beschriftungen_setzen({s.Lbodet1}, arial(-14));
  beschriftungen_setzen({s.Lbodet2, s.Lbodet3, s.Lbodet4}, gothic(-14));
  s.Lbodet1->text_setzen("Die BODE- Daten enthalten " + std::to_string(bode_erstellung.anzahl) + " Wertetripel");
  // The range of the data, in angular frequency also while the main window shows Hz.
  const std::string w0 = e5(bode_erstellung.omega[1]), w1 = e5(bode_erstellung.omega[bode_erstellung.anzahl]);
  s.Lbodet2->text_setzen(einheiten_zeigen != 0 ? " " + w0 + " <= OMEGA · " + zeit_einheit + " <= " + " " + w1
                                               : " " + w0 + " <=   OMEGA   <= " + " " + w1);
  erstellung_ttot = 0;
  bode_rausch_betrag_a = bode_rausch_winkel_a = 0;
  s.E_bode_ttot->text_setzen(e5(erstellung_ttot));
  for (radiogruppe* g : {s.RG_bode_ttot, s.RG_rausch_betrag, s.RG_rausch_winkel}) {
    g->freigeben();
    g->still_setzen(0);
  }
  leinwand_beschriften(bode_anleitung);
  bode_schritt_uebernahme();
  s.B_bode_ende->fokussieren();
}

void esa_daten_erstellen() {
  gemerkte_anzahl.aktiv = false;
  const Tbefund b = esa_quelle_berechnen(esa_erstellung);
  if (!b.ok()) {
    befund_zeigen(b);
    zurueck_zum_blockbild();
    return;
  }
  erstellung_modus_esa = 1;
  speichern_wartet = false;
  erstellung_ttot = 0;
  rausch_amplitude = 0.05L;
  quant_werte_setzen(8, 10);
  fenster_vorbereiten();
  kopf_zeigen(ueber_idt, 325);
  idt_titel = leerer_titel;
  panel_zeigen(s.P_esa_erstellung, {s.P_quant_minmax}, {s.E_totzeit, s.E_yrausch, s.E_nbit, s.E_ymax});
  // The lines of the step-response page are long: they take a smaller height of the panel's type.
  beschriftungen_setzen({s.Lesat1, s.Lesat2, s.Lesat3, s.Lesat4}, arial(-13));
  beschriftungen_setzen({s.Label1, s.Lymax, s.Lymin, s.L_ymin}, arial(-14));
  const Tesa_erstellung& e = esa_erstellung;
  s.Lesat1->text_setzen("Die modifizierten ESA- Daten enthalten " + std::to_string(e.anzahl) + " Wertepaare");
  const std::string t0 = e5(e.t[1]), t1 = e5(e.t[e.anzahl]);
  s.Lesat2->text_setzen(einheiten_zeigen != 0 ? "Zeitbereich :   " + t0 + " <= t / " + zeit_einheit + " <= " + t1
                                              : "Zeitbereich :   " + t0 + " <=   t   <= " + t1);
  abtast_text_setzen(false);
  s.Lesat4->text_setzen("         Sprunghöhe am Eingang : 1.0000E+000");
  s.RG_mit_ttot->freigeben();
  esa_gruppen_leeren();
  s.E_totzeit->freigeben();
  s.E_totzeit->text_setzen(erstellung_zahl_text(erstellung_ttot));
  esa_rauschen_sperren();
  s.B_esa_speichern->freigeben(false);
  leinwand_beschriften(esa_anleitung);
  esa_schritt_uebernahme();
  s.B_esa_ende->fokussieren();
}

void bode_winkel_rauschen() {
  if (zurueck_ohne_datei()) return;
  bode_schritt_winkel();
}

void esa_quantisieren() {
  if (zurueck_ohne_datei()) return;
  esa_schritt_quant();
}

void erstellung_panels_verbergen() {
  if (!s.P_Bez_Daten) return;
  s.P_Bez_Daten->verbergen();
  s.P_bode_erstellung->verbergen();
  s.P_esa_erstellung->verbergen();
}

// The heading panel: title, date stamp and the file-name line.
static void kopf_anlegen(QWidget* f) {
  s.P_Bez_Daten = panel_anlegen(f, 2, 2, 1011, 56);
  s.E_kenn = eingabefeld_anlegen(s.P_Bez_Daten, 440, 6, 330, 22);
  s.E_kenn->max_laenge_setzen(70);
  s.E_kenn->bei_enter = [] { EKenn_taste(s.E_kenn); };
  s.E_kenn->bei_klick = EKenn_click_focus;
  s.E_datum = eingabefeld_anlegen(s.P_Bez_Daten, 775, 6, 115, 22);
  s.E_datum->bei_enter = [] { EKenn_taste(s.E_datum); };
  s.E_Ueber = eingabefeld_anlegen(s.P_Bez_Daten, 280, 30, 610, 22);
  s.E_Ueber->freigeben(false);
}

namespace {

// The four information lines at the top of a page, each at its place.
struct Tinfozeile {
  beschriftung** zeile;
  int x, y;
};
void infozeilen_anlegen(panel* p, std::initializer_list<Tinfozeile> zeilen) {
  for (const Tinfozeile& z : zeilen) *z.zeile = beschriftung_anlegen(p, z.x, z.y);
}

// The three groups of a page, each over the panel's width; a click goes to the page's handler with the group.
struct Tseiten_gruppe {
  int oben, hoehe;
  const char* titel;
  std::vector<std::string> eintraege;
};
const Tseiten_gruppe bode_gruppen[3] = {
    {140, 70, " Zusätzliche Totzeit einfügen  ", {"Keine", "T tot =                           sec"}},
    {240, 110, " Überlagerte  Rauschamplitude [ Betrag ] ", {" 0  dB", " 2  dB", " 4  dB", " 6  dB", " 8  dB"}},
    {380, 110, " Überlagerte Rauschamplitude [ Winkel ] ",
     {"   0  Grad", "   2  Grad", "   4  Grad", "   8  Grad", " 10  Grad"}},
};
const Tseiten_gruppe esa_gruppen[3] = {
    {130, 90, "      Zeitverschiebung durch Totzeit festlegen    ",
     {"ohne Totzeit", "mit Totzeit  Ttot =                                 sec"}},
    {240, 90, "      Überlagertes Rauschen festlegen   ", {"ohne gleichverteiltes Rauschen", "mit  Rauschamplitude  Y rausch ="}},
    {350, 90, "      Quantisierung des Signals festlegen   ",
     {"ohne Signal-Quantisierung", "mit Quantisierung (  incl. VZ )  N bit ="}},
};
void seiten_gruppen_anlegen(panel* p, const Tseiten_gruppe (&art)[3], std::array<radiogruppe**, 3> gruppen,
                            void (*klick)(radiogruppe*)) {
  for (std::size_t i = 0; i < 3; ++i) {
    radiogruppe* g = *gruppen[i] =
        radiogruppe_anlegen(p, art[i].titel, art[i].eintraege, 1, 9, art[i].oben, 363, art[i].hoehe);
    g->bei_klick = [g, klick] { klick(g); };
  }
}

// The page's Tab order: each group's items, then the edits in it (and the panel's below it), then save and abort,
// so that Tab goes down a group before the next one as Enter does. The edits are placed in their groups after
// all groups were made, which without this order would put every edit after the last group's items.
void seiten_tab_reihenfolge(std::initializer_list<std::pair<radiogruppe*, std::vector<QWidget*>>> gruppen,
                            std::initializer_list<QWidget*> knoepfe) {
  std::vector<QWidget*> reihe;
  for (const auto& [g, felder] : gruppen) {
    for (int i = 0; i < g->anzahl(); ++i) reihe.push_back(g->knopf_von(i));
    reihe.insert(reihe.end(), felder.begin(), felder.end());
  }
  reihe.insert(reihe.end(), knoepfe.begin(), knoepfe.end());
  tab_reihenfolge(reihe);
}

}  // namespace

// The Bode data page.
static void bode_seite_anlegen(QWidget* f) {
  panel* pb = s.P_bode_erstellung = panel_anlegen(f, panel_links, panel_oben, panel_breite, panel_hoehe);
  infozeilen_anlegen(pb, {{&s.Lbodet1, 50, 15}, {&s.Lbodet2, 40, 40}, {&s.Lbodet3, 50, 60}, {&s.Lbodet4, 50, 80}});
  seiten_gruppen_anlegen(pb, bode_gruppen, {&s.RG_bode_ttot, &s.RG_rausch_betrag, &s.RG_rausch_winkel}, RG_bode_click);
  // The edits stand in the blanks of their group's item 1, placed in the group.
  s.E_bode_ttot = eingabefeld_anlegen(s.RG_bode_ttot, 85 - 9, 180 - 140, 93, 25);
  s.E_bode_ttot->schrift_setzen(gothic(-14));
  s.E_bode_ttot->beim_verlassen = e_bode_exit;
  s.E_bode_ttot->bei_enter = [] { enter_weiter(s.P_bode_erstellung, {s.B_bode_speichern}); };
  s.E_bode_ttot->tab_nach_pruefung(true);
  s.E_bode_ttot->nach_vorn();
  s.B_bode_speichern = knopf_anlegen(pb, "Daten zur Identifikation speichern", 20, 540, 340, 30, B_bode_speichernClick);
  s.B_bode_ende = knopf_anlegen(pb, "Beenden / Abbrechen", 20, 585, 340, 30, B_bode_endeClick);
  // The abort throws the page away with a refused text in its edit, unchecked.
  s.B_bode_ende->verwirft_eingabe(true);
  seiten_tab_reihenfolge({{s.RG_bode_ttot, {s.E_bode_ttot}}, {s.RG_rausch_betrag, {}}, {s.RG_rausch_winkel, {}}},
                         {s.B_bode_speichern, s.B_bode_ende});
}

// The step-response data page.
static void esa_seite_anlegen(QWidget* f) {
  panel* pe = s.P_esa_erstellung = panel_anlegen(f, panel_links, panel_oben, panel_breite, panel_hoehe);
  infozeilen_anlegen(pe, {{&s.Lesat1, 20, 25}, {&s.Lesat2, 20, 45}, {&s.Lesat3, 20, 65}, {&s.Lesat4, 20, 85}});
  seiten_gruppen_anlegen(pe, esa_gruppen, {&s.RG_mit_ttot, &s.RG_mit_rausch, &s.RG_mit_quant}, RG_esa_click);
  s.E_totzeit = eingabefeld_anlegen(s.RG_mit_ttot, 157 - 9, 184 - 130, 100, 25);
  s.E_yrausch = eingabefeld_anlegen(s.RG_mit_rausch, 254 - 9, 295 - 240, 100, 25);
  s.E_nbit = eingabefeld_anlegen(s.RG_mit_quant, 275 - 9, 404 - 350, 25, 25);
  s.P_quant_minmax = panel_anlegen(pe, 10, 440, 360, 90);
  s.Label1 = beschriftung_anlegen(s.P_quant_minmax, 15, 10, "Quantisierung im Bereich  Y min <= Y <= Y max");
  s.Lymax = beschriftung_anlegen(s.P_quant_minmax, 90, 38, "Y max = ");
  s.E_ymax = eingabefeld_anlegen(s.P_quant_minmax, 150, 35, 120, 25);
  s.Lymin = beschriftung_anlegen(s.P_quant_minmax, 90, 65, "Y min = ");
  s.L_ymin = beschriftung_anlegen(s.P_quant_minmax, 150, 63);
  const std::vector<std::pair<eingabefeld*, radiogruppe*>> felder = {
      {s.E_totzeit, s.RG_mit_ttot}, {s.E_yrausch, s.RG_mit_rausch}, {s.E_nbit, s.RG_mit_quant}, {s.E_ymax, s.RG_mit_quant}};
  for (const auto& [e, g] : felder) {
    e->schrift_setzen(gothic(-14));
    e->bei_klick = [g = g] { e_esa_setfocus(g); };
    e->nach_vorn();
  }
  s.E_totzeit->bei_enter = [] { enter_weiter(s.P_esa_erstellung, {s.E_yrausch, s.E_nbit, s.E_ymax, s.B_esa_speichern}); };
  s.E_yrausch->bei_enter = [] { enter_weiter(s.P_esa_erstellung, {s.E_nbit, s.E_ymax, s.B_esa_speichern}); };
  s.E_nbit->bei_enter = [] { enter_weiter(s.P_esa_erstellung, {s.E_ymax, s.B_esa_speichern}); };
  s.E_ymax->bei_enter = [] { enter_weiter(s.P_esa_erstellung, {s.B_esa_speichern}); };
  // Tab runs a field's check before the next control is chosen: the check opens the later groups (and may
  // lock them for a moment), so that their controls are the next stops, as after Enter.
  for (eingabefeld* e : {s.E_totzeit, s.E_yrausch, s.E_nbit, s.E_ymax}) e->tab_nach_pruefung(true);
  s.E_totzeit->beim_verlassen = e_totzeit_exit;
  s.E_yrausch->beim_verlassen = e_yrausch_exit;
  s.E_nbit->beim_verlassen = e_nbit_exit;
  s.E_ymax->beim_verlassen = e_ymax_exit;
  s.P_quant_minmax->nach_vorn();
  s.B_esa_speichern = knopf_anlegen(pe, "Daten zur Identifikation abspeichern", 20, 540, 340, 30, B_esa_speichernClick);
  s.B_esa_ende = knopf_anlegen(pe, "Beenden / Abbrechen", 20, 585, 340, 30, B_esa_endeClick);
  s.B_esa_ende->verwirft_eingabe(true);
  seiten_tab_reihenfolge(
      {{s.RG_mit_ttot, {s.E_totzeit}}, {s.RG_mit_rausch, {s.E_yrausch}}, {s.RG_mit_quant, {s.E_nbit, s.E_ymax}}},
      {s.B_esa_speichern, s.B_esa_ende});
}

void erstellung_steuerelemente_anlegen(TForm5& form) {
  kopf_anlegen(form.flaeche());
  bode_seite_anlegen(form.flaeche());
  esa_seite_anlegen(form.flaeche());
  erstellung_panels_verbergen();
}

// The window tests keep this file's state after the start and put it back before every test.
namespace {
[[maybe_unused]] const bool dateistand_angemeldet = dateistand_anmelden({
    ZADOV_DATEISTAND(gemerkte_anzahl), ZADOV_DATEISTAND(speichern_wartet)});
}  // namespace

}  // namespace zadov
