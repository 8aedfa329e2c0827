// The main menu MainMenu1: the tree as a table, the handlers of its items, the menu lock and the complete reset.
#include "hauptfenster/U1_Blockbild_menue.h"

#include <functional>
#include <string>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "darstellung/U7_Uebersicht.h"
#include "darstellung/Uallgemein.h"
#include "darstellung/Ufrequenz.h"
#include "darstellung/Uzeit.h"
#include "hauptfenster/U1_Blockbild.h"
#include "hauptfenster/U1_Konfig_kern.h"
#include "hauptfenster/U1_Rueckkehr.h"
#include "hauptfenster/U3_Datensatz.h"
#include "hauptfenster/Ublockbild.h"
#include "identifikation/U5_Identifikation.h"
#include "plattform/Meldungen.h"
#include "reglerentwurf/Ueinreg.h"
#include "reglerentwurf/Uoptimum.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "stabilitaet/U6_Stabil.h"
#include "stabilitaet/Upolnull.h"
#include "stabilitaet/Upolnull_kern.h"
#include "umrechnung/Uumrechnung.h"

namespace zadov {

namespace {

const char* const text_ruecksetzen_frage =
    "\r        SIE MÖCHTEN DEN REGELKREIS RÜCKSETZEN ?\r\rA L L E   BLOCKDATEN WERDEN DABEI  >>ENDGÜLTIG<<  "
    "GELÖSCHT !\r\r";
const char* const titel_datenverlust = "              VORSICHT:  DATENVERLUST MÖGLICH !";

void zurueck() { blockschaltbild_zeichnen(); }

// ---- Workers of the checked items ----------------------------------------------------------------------

void arbeiter_aufrufen(Tarbeiter w) {
  switch (w) {
    case Tarbeiter::keiner: break;
    case Tarbeiter::stab_var_par_seite: stab_var_par_seite(); break;
    case Tarbeiter::stab_2_par_seite: stab_2_par_seite(); break;
    case Tarbeiter::ard_prd_berechnen: ard_prd_berechnen(6); break;
    case Tarbeiter::hurwitz_routh_seite: hurwitz_routh_seite(); break;
    case Tarbeiter::wok_zeichnen: wok_zeichnen(); break;
    case Tarbeiter::wok_mit_esa_bode_zeichnen: wok_mit_esa_bode_zeichnen(); break;
    case Tarbeiter::bode_daten_erstellen: bode_daten_erstellen(); break;
    case Tarbeiter::esa_daten_erstellen: esa_daten_erstellen(); break;
  }
}

// A refused item shows its boxes and returns to the block diagram; an accepted one calls its worker.
void entscheidung_ausfuehren(const Tentscheidung& e) {
  if (!e.ablehnungen.empty()) {
    ablehnungen_zeigen(e);
    zurueck();
    return;
  }
  arbeiter_aufrufen(e.arbeiter);
}

// ---- Handlers ------------------------------------------------------------------------------------------

void konfiguriere_click() { konfiguriere(); }

void Block_liste() {
  grafik_beenden();
  blocktypen_liste_anzeigen();
}

void daten_lesenClick() {
  grafik_beenden();
  datensatz_lesen_dialog();
}
void daten_speichernClick() {
  grafik_beenden();
  datensatz_speichern_dialog();
}
void daten_loeschenClick() {
  grafik_beenden();
  datensatz_loeschen_dialog();
}

void rk_resetClick() {
  if (meldung_frage(text_ruecksetzen_frage, false, titel_datenverlust)) regelkreis_ruecksetzen();
}

void blockdatenClick() {
  grafik_beenden();
  blockdaten_anzeigen();
}

void Bode_erstellenClick() {
  grafik_beenden();
  entscheidung_ausfuehren(ident_daten_pruefen(true));
}
void Bode_loeschenClick() {
  grafik_beenden();
  idf_loeschen_dialog();
}
void esa_erstellenClick() {
  grafik_beenden();
  entscheidung_ausfuehren(ident_daten_pruefen(false));
}
void esa_loeschenClick() {
  grafik_beenden();
  idt_loeschen_dialog();
}

// Impulse, step and ramp: E(s), signal kind and box, the chart on the main window, then the flags.
void zeitantwort_click(Tbyte art) {
  grafik_beenden();
  zeitantwort_vorbereiten(art);
  zeitverlauf_zeichnen(ziel_hauptfenster, bild_links, bild_oben, bild_rechts, bild_unten);
  zeitantwort_nachbereiten(art, false);
}
void eiaClick() { zeitantwort_click(signal_impuls); }
void esaClick() { zeitantwort_click(signal_sprung); }
void eraClick() { zeitantwort_click(signal_rampe); }

// Sine and general input: the response follows the input panel's confirmation.
void signal_panel_click(Tbyte art) {
  grafik_beenden();
  zeitantwort_vorbereiten(art);
  zeitsignal_eingabe_oeffnen(art);
}
void sinusClick() { signal_panel_click(signal_sinus); }
void allg_signalClick() { signal_panel_click(signal_allgemein); }

void frequenzbild_vorbereiten() {
  grafik_beenden();
  polygonzug = 0;
  alle_wurzeln_reell = 0;
}
void bode_diagClick() {
  frequenzbild_vorbereiten();
  bode_zeichnen(ziel_hauptfenster);
}
void okClick() {
  frequenzbild_vorbereiten();
  ortskurve_zeichnen();
}
void nichols_diagClick() {
  frequenzbild_vorbereiten();
  nichols_zeichnen();
}

void polnullplanClick() {
  grafik_beenden();
  pn_plan_zeichnen(ziel_hauptfenster);
}

void wok_click(bool vollbild) {
  grafik_beenden();
  regler_einstellung_text_gesetzt = 0;
  regler_einstellung_text.clear();
  const Tentscheidung e = wok_pruefen(vollbild);
  // Each failed test shows its box and returns to the block diagram on its own.
  for (const Tablehnung& a : e.ablehnungen) {
    ablehnungen_zeigen({{a}, Tarbeiter::keiner});
    blockbild_aktiv = 1;
    zurueck();
  }
  if (e.arbeiter == Tarbeiter::keiner) return;
  if (!vollbild) anzahl_kurven = 1;
  // The start gain is the controller's at every entry: a gain edited since the last visit is kept.
  wok_k_start = block_daten[block_regler].par[1];
  wok_vorbereiten();
  wok_gitter_fest = 0;
  wok_vollbild = vollbild ? 1 : 0;
  arbeiter_aufrufen(e.arbeiter);
}
void wok_alleinClick() { wok_click(true); }
void wok_mitClick() { wok_click(false); }

void stab_var_parClick() {
  grafik_beenden();
  entscheidung_ausfuehren(stab_var_par_pruefen());
}
void stab_2_parClick() {
  grafik_beenden();
  const Tentscheidung e = stab_2_par_pruefen();
  if (!e.ablehnungen.empty()) {
    entscheidung_ausfuehren(e);
    return;
  }
  // The main window shows the block diagram behind the page, drawn first: the page in the stability window
  // waits for its own exit, which a return to the block diagram after it would run at once.
  zurueck();
  arbeiter_aufrufen(e.arbeiter);
}
void stab_ard_prdClick() {
  grafik_beenden();
  entscheidung_ausfuehren(ard_prd_pruefen());
}
void stab_testClick() {
  grafik_beenden();
  entscheidung_ausfuehren(stab_test_pruefen());
}

void einstellregel_click(const std::string& regel) {
  grafik_beenden();
  einstellregel = regel;
  einstellregel_starten(regel);
}

// Choosing the kind of identification data drops only the flag of that kind: the loop itself is unchanged,
// so this is no kreis_geaendert (a cancelled read leaves the other kind's flag usable).
void ident_aus_bodediagrammClick() {
  bode_berechnet = 0;
  ident_modus_bode = 1;
  idf_lesen_dialog();
}
void ident_aus_esaClick() {
  esa_berechnet = 0;
  ident_modus_bode = 0;
  idt_lesen_dialog();
}

void montecarlo_click() { montecarlo_analyseClick(); }

void optimierung_click(int code) {
  grafik_beenden();
  opt_zustand = code;
  opt_menue_pruefen(Tbyte(code));
}

void polynom_umrechnenClick() { poly_umrechnung_einrichten(); }

void umrechnung_click(void (*seite)()) {
  grafik_beenden();
  regler_sichern();
  seite();
}
void in_der_s_formClick() { umrechnung_click(summen_eingabe_einrichten); }
void in_der_p_formClick() { umrechnung_click(produkt_eingabe_einrichten); }
void als_pbzClick() { umrechnung_click(pbz_eingabe_einrichten); }
void auszeitfktClick() { umrechnung_click(zeit_eingabe_einrichten); }

// The option items beside the block diagram: the option, the menu freed, the block diagram again.
void option_setzen(Tbyte& option, Tbyte wert) {
  option = wert;
  menue_freigeben();
  zurueck();
}
void mit_einheitenClick() { option_setzen(einheiten_zeigen, 1); }
void ohne_EinheitenClick() { option_setzen(einheiten_zeigen, 0); }
void wokmitKreuzClick() { option_setzen(wok_ohne_kreuz, 0); }
void wokohneKreuzClick() { option_setzen(wok_ohne_kreuz, 1); }

// The plots over several data sets read their list from the heading; a list that does not read has told
// the user so and goes back to the block diagram instead of plotting the user's loop.
bool liste_gelesen() {
  grafik_beenden();
  if (datensatz_nummern_lesen(Form1->E_ueber->text())) return true;
  zurueck();
  return false;
}
void bode_mehrfachClick() {
  if (!liste_gelesen()) return;
  polygonzug = 0;
  alle_wurzeln_reell = 0;
  bode_zeichnen(ziel_hauptfenster);
  kreis_geaendert();
}
void zeitantwort_mehrfach(Tbyte art) {
  if (!liste_gelesen()) return;
  zeitantwort_vorbereiten(art);
  zeitverlauf_zeichnen(ziel_hauptfenster, bild_links, bild_oben, bild_rechts, bild_unten);
  zeitantwort_nachbereiten(art, true);
}
void eia_mehrfachClick() { zeitantwort_mehrfach(signal_impuls); }
void esa_mehrfachClick() { zeitantwort_mehrfach(signal_sprung); }
void era_mehrfachClick() { zeitantwort_mehrfach(signal_rampe); }

void bode_omegaClick() { frequenz_in_hz = 0; }
void bode_frequenzClick() { frequenz_in_hz = 1; }

void uebersicht() { uebersicht_zeichnen(); }

// ---- The tree ------------------------------------------------------------------------------------------

// One row of the tree: depth (0 top level), caption, the click, the member of Form1 that keeps the item,
// and whether the item is shown.
struct Tmenue_zeile {
  Tmenue_zeile(int t, const char* text, std::function<void()> k = {}, menue_eintrag* TForm1::*m = nullptr,
               bool zu_sehen = true)
      : tiefe(t), titel(text), klick(std::move(k)), merker(m), sichtbar(zu_sehen) {}
  int tiefe;
  const char* titel;
  std::function<void()> klick;
  menue_eintrag* TForm1::*merker;
  bool sichtbar;
};

std::function<void()> regel(const char* schluessel) {
  return [s = std::string(schluessel)] { einstellregel_click(s); };
}
std::function<void()> optimierung(int code) {
  return [code] { optimierung_click(code); };
}

// Captions exactly as the window shows them, odd spacing and spelling included.
std::vector<Tmenue_zeile> menue_baum() {
  return {
      {0, "  PROGRAMM    ", {}, &TForm1::mm_progr},
      {1, "BEENDEN", [] { Form1->endeClick(); }},
      {1, "KONFIGURIEREN", konfiguriere_click},
      {1, "LISTE DER BLOCKTTYPEN ANZEIGEN", Block_liste},
      {1, "INFORMATION  ZUM  PROGRAMM", [] { Form1->infoClick(); }},

      {0, "  DATENSATZ    ", {}, &TForm1::mm_daten},
      {1, "EINLESEN", daten_lesenClick},
      {1, "ABSPEICHERN", daten_speichernClick},
      {1, "ENDGÜLTIG  LÖSCHEN", daten_loeschenClick},
      {1, "REGELKREIS KOMPLETT RÜCKSETZEN", rk_resetClick},
      {1, "AKTUELLE BLOCKDATEN ANZEIGEN", blockdatenClick},
      {1, "DATENSATZ   ZUR   B O D E - IDENTIFIKATION "},
      {2, "ERSTELLEN", Bode_erstellenClick},
      {2, "LÖSCHEN", Bode_loeschenClick},
      {1, "DATENSATZ   ZUR   E S A - IDENTIFIKATION"},
      {2, "ERSTELLEN", esa_erstellenClick},
      {2, "LÖSCHEN", esa_loeschenClick},

      {0, "  BERECHNUNG WÄHLEN    ", {}, &TForm1::mm_berechnung},
      {1, "ZEITVERHALTEN"},
      {2, "EINHEITS-IMPULS-ANTWORT [ EIA ]", eiaClick},
      {2, "EINHEITS-SPRUNG-ANTWORT [ ESA ]", esaClick},
      {2, "EINHEITS-RAMPEN-ANTWORT [ ERA ]", eraClick},
      {2, "ANTWORT AUF SINUS- SIGNAL", sinusClick},
      {2, "ANTWORT AUF ALLGEMEINES SIGNAL", allg_signalClick},
      {2, "DATEN ZUR ESA-IDENTIFIKATION ERSTELLEN", {}, nullptr, false},
      {2, "DATEN ZUR BODE-IDENTIFIKATION ERSTELLEN  ", {}, nullptr, false},
      {1, "EINGESCHWUNGENER ZUSTAND"},
      {2, "BODE-DIAGRAMM", bode_diagClick},
      {2, "ORTSKURVE", okClick},
      {2, "NICHOLS-DIAGRAMM", nichols_diagClick},
      {1, "LAGE DER POL- UND NULLSTELLEN"},
      {2, "PLAN DER POL- UND NULLSTELLEN [ PN-PLAN ]", polnullplanClick},
      {2, "WURZELORTSKURVE [ WOK ]"},
      {3, "NUR WOK", wok_alleinClick},
      {3, "WOK MIT  ESA / BODE", wok_mitClick},
      {1, "STABILITÄT"},
      {2, "ALS FKT. DES VARIABLEN PARAMETERS", stab_var_parClick},
      {2, "ALS FKT. VON BIS 2 REGLER-PARAMETERN", stab_2_parClick},
      {2, "AMPLITUDEN- UND PHASENRAND", stab_ard_prdClick},
      {2, "TESTS  NACH  HURWITZ  UND  ROUTH", stab_testClick},
      {1, "REGLER EINSTELLEN"},
      {2, "BETRAGS- OPTIMUM"},
      {3, "FÜHRUNGS- VERHALTEN", regel("bo_w"), &TForm1::bo_w},
      {3, "STÖR- VERHALTEN", regel("bo_z"), &TForm1::bo_z},
      {2, "CHIEN / HRONES / RESWICK"},
      {3, "FÜHRUNGS- VERHALTEN", {}, &TForm1::chr_w},
      {4, "STARKE DÄMPFUNG", regel("chr_w_stark")},
      {4, "SCHWACHE DÄMPFUNG", regel("chr_w_schwach")},
      {3, "STÖR- VERHALTEN", {}, &TForm1::chr_z},
      {4, "STARKE DÄMPFUNG", regel("chr_z_stark")},
      {4, "SCHWACHE DÄMPFUNG", regel("chr_z_schwach")},
      {2, "DYNAMISCHE KOMPENSATION"},
      {3, "REELLE  POLSTELLEN"},
      {4, "AMPLITUDEN-RESERVE VORGEBEN"},
      {5, "IN  dB", regel("dynkomp_reell_ard_db")},
      {5, "ALS FAKTOR", regel("dynkomp_reell_ard_faktor")},
      {4, "PHASEN-RESERVE VORGEBEN", regel("dynkomp_reell_phird")},
      {3, "KONJUGIERT KOMPLEXES POLPAAR"},
      {4, "AMPLITUDEN-RESERVE VORGEBEN"},
      {5, "IN dB", regel("dynkomp_kompl_ard_db")},
      {5, "ALS FAKTOR", regel("dynkomp_kompl_ard_faktor")},
      {4, "PHASEN-RESERVE VORGEBEN", regel("dynkomp_kompl_phird")},
      {2, "KOMPENSATIONS-REGLER", regel("komp_reg")},
      {2, "T-SUMMEN-REGEL"},
      {3, "NORMALE   EINSTELLUNG", regel("tsumme_normal")},
      {3, "SCHNELLE   EINSTELLUNG", regel("tsumme_schnell")},
      {2, "SYMMETRISCHES OPTIMUM", regel("symm_opt")},
      {2, "ZIEGLER / NICHOLS", regel("zn")},
      {1, "IDENTIFIKATION"},
      {2, "AUS  DEM  BODE-DIAGRAMM", ident_aus_bodediagrammClick},
      {2, "AUS  DER  ESA", ident_aus_esaClick},
      {1, "MONTE-CARLO-ANALYSE", montecarlo_click},

      {0, "  PARAMETER-OPTIMIERUNG  ", {}, &TForm1::optim},
      {1, "DES REGLERS"},
      {2, "FÜHRUNGS-ESA"},
      {3, "MAXIMALES  ÜBERSCHWINGEN   ü    VORGEBEN", optimierung(111)},
      {3, "AUSREGELZEIT    T aus   MINIMIEREN", optimierung(112)},
      {3, "ZEITVERLAUF  IM  TOLERANZSCHEMA  VORGEBEN", optimierung(113)},
      {2, "STÖR-ESA [ STRECKE ]"},
      {3, "MAXIMALEN  REGELFEHLER  VORGEBEN", optimierung(121)},
      {3, "AUSREGELZEIT    T aus   MINIMIEREN", optimierung(122)},
      {3, "ZEITVERLAUF  IM  TOLERANZSCHEMA  VORGEBEN", optimierung(123)},
      {2, "STÖR-ESA [ STÖRWEG ]"},
      {3, "MAXIMALEN   REGELFEHLER   VORGEBEN", optimierung(131)},
      {3, "AUSREGELZEIT   T aus   MINIMIEREN", optimierung(132)},
      {3, "ZEITVERLAUF  IM  TOLERANZSCHEMA  VORGEBEN", optimierung(133)},
      {1, "DES FÜHRUNGSFILTERS"},
      {2, "MAXIMALES ÜBERSCHWINGEN    ü    VORGEBEN   ", optimierung(201)},
      {2, "AUSREGELZEIT    T aus    MINIMIEREN", optimierung(202)},
      {2, "ZEITVERLAUF IM TOLRERANZSCHEMA VORGEBEN", optimierung(203)},

      {0, "  UMRECHNUNGEN  ", {}, &TForm1::umrechnungen},
      {1, "POLYNOM [ SUMMENFORM <---> PRODUKTFORM ]", polynom_umrechnenClick},
      {1, "AUS DER FUNKTION IM BILDBEREICH"},
      {2, "IN DER SUMMENFORM", in_der_s_formClick},
      {2, "IN DER PRODUKTFORM", in_der_p_formClick},
      {2, "ALS PARTIAL-BRUCH-ZERLEGUNG", als_pbzClick},
      {1, "AUS DER ZEITFUNKTION", auszeitfktClick},

      // The option items, headed by three blanks.
      {0, "   ", {}, &TForm1::einheiten},
      {1, "Größen  MIT EINHEITEN  anzeigen", mit_einheitenClick},
      {1, "Größen OHNE EINHEITEN  anzeigen", ohne_EinheitenClick},
      {0, "   ", {}, &TForm1::wok_kreuz},
      {1, "WOK mit Kreuz", wokmitKreuzClick},
      {1, "WOK ohne Kreuz", wokohneKreuzClick},
      {0, "   ", {}, &TForm1::mehrere_daten},
      {1, "BODE-DIAGRAMM ( mehrere Datensätze )", bode_mehrfachClick},
      {1, "EIA ( mehrere Datensätze )", eia_mehrfachClick},
      {1, "ESA ( mehrere Datensätze )", esa_mehrfachClick},
      {1, "ERA ( mehrere Datensätze )", era_mehrfachClick},
      {0, "   ", {}, &TForm1::bode_f_achse},
      {1, "FREQUENZGÄNGE als Funktion von OMEGA ", bode_omegaClick},
      {1, "FREQUENZGÄNGE als Funktion der FREQUENZ", bode_frequenzClick},

      {0, "   ", {}, &TForm1::bersichtsbild1},
      {1, "ÜBERSICHTSBILD", uebersicht},
  };
}

// ---- The look of the top-level items with a blank caption ----------------------------------------------

// Their captions are three blanks: each shows a small drawn symbol instead and names itself in its hint.
constexpr int symbol_seite = 16;

void symbol_einheiten(QPainter& p) {
  // A unit in brackets, as the axis names show it: "[s]".
  QFont f("Liberation Sans");
  f.setPixelSize(12);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRect(0, 0, symbol_seite, symbol_seite), Qt::AlignCenter, "[s]");
}

void symbol_wok_kreuz(QPainter& p) {
  // A branch of a root locus through the cross that marks a pole.
  p.drawLine(2, 8, 14, 8);
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(5, 5, 11, 11);
  p.drawLine(5, 11, 11, 5);
}

void symbol_mehrere_daten(QPainter& p) {
  // Three data sheets, one behind the other.
  p.setBrush(Qt::white);
  for (int i = 0; i < 3; ++i) p.drawRect(1 + 3 * i, 1 + 3 * i, 8, 8);
}

void symbol_frequenzachse(QPainter& p) {
  // The abscissa of a frequency response with the letter of angular frequency.
  p.drawLine(1, 13, 15, 13);
  p.drawLine(15, 13, 12, 11);
  QFont f("Liberation Sans");
  f.setPixelSize(12);
  p.setFont(f);
  p.drawText(QRect(0, 0, symbol_seite, 12), Qt::AlignCenter, QString(QChar(0x03C9)));
}

void symbol_uebersicht(QPainter& p) {
  // Four quadrants on one screen.
  p.setBrush(Qt::white);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) p.drawRect(1 + 7 * i, 1 + 7 * j, 6, 6);
}

struct Tsymbol_zeile {
  menue_eintrag* TForm1::*merker;
  const char* hinweis;
  void (*zeichnen)(QPainter&);
};

const Tsymbol_zeile symbol_zeilen[] = {
    {&TForm1::einheiten, "Größen mit oder ohne Einheiten anzeigen", symbol_einheiten},
    {&TForm1::wok_kreuz, "Wurzelortskurve mit oder ohne Kreuz", symbol_wok_kreuz},
    {&TForm1::mehrere_daten, "Darstellungen mehrerer Datensätze", symbol_mehrere_daten},
    {&TForm1::bode_f_achse, "Frequenzgänge über der Kreisfrequenz oder der Frequenz", symbol_frequenzachse},
    {&TForm1::bersichtsbild1, "Übersichtsbild des Regelkreises", symbol_uebersicht},
};

QImage symbol_bild(void (*zeichnen)(QPainter&)) {
  QImage bild(symbol_seite, symbol_seite, QImage::Format_ARGB32);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setPen(QPen(Qt::black, 1));
  zeichnen(p);
  return bild;
}

void symbole_setzen(TForm1& form) {
  for (const Tsymbol_zeile& z : symbol_zeilen) {
    menue_eintrag& e = *(form.*z.merker);
    e.symbol_setzen(symbol_bild(z.zeichnen));
    e.hinweis_setzen(z.hinweis);
  }
}

}  // namespace

void menue_aufbauen(TForm1& form) {
  std::vector<menue_eintrag*> eltern;
  for (const Tmenue_zeile& z : menue_baum()) {
    eltern.resize(std::size_t(z.tiefe));
    menue_eintrag& e =
        z.tiefe == 0 ? form.menue().hinzufuegen(z.titel, z.klick) : eltern.back()->hinzufuegen(z.titel, z.klick);
    if (!z.sichtbar) e.verbergen();
    if (z.merker != nullptr) form.*z.merker = &e;
    eltern.push_back(&e);
  }
  symbole_setzen(form);
}

// The lock works on the indices of the top-level items; the overview item 9 is never locked.
void menue_sperren() {
  for (int i = 0; i <= 8; ++i) Form1->menue().punkt(i).sperren();
}

void menue_freigeben() {
  for (int i = 0; i <= 8; ++i) Form1->menue().punkt(i).freigeben();
}

void menue_teilweise_sperren() {
  for (int i = 1; i <= 4; ++i) Form1->menue().punkt(i).sperren();
}

void regelkreis_ruecksetzen() {
  regelkreis_werte_ruecksetzen();
  Form1->E_kenn->text_setzen(text_kenn_vorgabe);
  Form1->E_ueber->text_setzen(text_ueber_vorgabe);
  Form1->E_datum->text_setzen(datum_text);
  grafik_beenden();
  zurueck();
}


}  // namespace zadov
