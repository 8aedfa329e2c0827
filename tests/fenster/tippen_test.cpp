// Every entry field and grid cell reached as a student reaches it (the panel's opening, Enter or Tab from the
// field before, a first click, the radio that opens a row), then plain keys: what is typed is what is stored;
// and the focus rule itself on a small window.
#include <QApplication>
#include <QLineEdit>

#include <array>
#include <deque>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "darstellung/U4_Eingaben.h"
#include "darstellung/U4_Eingaben_kern.h"
#include "darstellung/Ufrequenz.h"
#include "darstellung/Uzeit.h"
#include "hauptfenster/U1_Konfig_kern.h"
#include "hauptfenster/U2_Daten_eingabe.h"
#include "hauptfenster/U3_Datensatz.h"
#include "hauptfenster/U3_Identdaten_kern.h"
#include "identifikation/U5_Erstellen.h"
#include "identifikation/U5_Identifikation.h"
#include "identifikation/U5_Identifikation_modell_kern.h"
#include "plattform/Zahleingabe.h"
#include "plattform/qt/Formular.h"
#include "plattform/qt/Tabelle.h"
#include "reglerentwurf/Ueinreg_kern.h"
#include "reglerentwurf/Ueinreg.h"
#include "reglerentwurf/Uoptimum.h"
#include "stabilitaet/U6_Stabil.h"
#include "tests/eigener_arbeitsordner.h"
#include "tests/fenster/echte_boxen.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/fenster/tippen.h"
#include "tests/fenster/umrechnung_seite_umgebung.h"
#include "tests/gemeinsam/referenzkreise.h"
#include "umrechnung/Ulaplace_kern.h"
#include "umrechnung/Upolynom_kern.h"
#include "umrechnung/Uumrechnung_kern.h"

namespace zadov::test {
namespace {

namespace mp = menue_pfade;

// A stored number as text, with all the digits of an extended.
std::string zahl(extended x) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.20Lg", x);
  return puffer;
}

// The value a field's check accepted, read from the text it rewrote the field with (the map's panel keeps its
// ends to itself until Start).
std::string feldwert(const eingabefeld* e) { return zahl(zahl_lesen(e->text()).wert); }

struct tipp_fall {
  const char* name;
  std::function<void()> hin;        // opens the page or panel and brings the focus to the field, as a student does
  std::function<QWidget*()> feld;   // the field, or the grid whose current cell's editor must then hold the focus
  std::string text;                 // typed as it is, then the key below
  int taste;                        // Qt::Key_Return or Qt::Key_Tab
  std::function<void()> danach;     // what the student does then to have it taken (a panel's end button), or none
  std::function<std::string()> gespeichert;
  std::string erwartet;
  std::function<void()> zurueck;    // leaves the page or panel as the student does
};

void PrintTo(const tipp_fall& f, std::ostream* os) { *os << f.name; }

// ---- The block-parameter window: the PT1 plant in block 7 (K 1, T 1) ----------------------------------------

void form2_oeffnen() {
  block_mit_vorgaben_setzen(7, 13, {1, 1});
  blockschaltbild_zeichnen();
  leinwand_klicken(*Form1, 575, 350);
  ereignisse_verarbeiten();
  ASSERT_TRUE(Form2->ist_sichtbar());
}
void form2_schliessen() {
  Form2->verbergen();
  ereignisse_verarbeiten();
}

// ---- The input window's panels over a view of the PT1 plant ---------------------------------------------

void pt1_ansicht(const mp::pfad& p) {
  block_mit_vorgaben_setzen(7, 13, {1, 1});
  block_mit_vorgaben_setzen(6, 5);
  var_block = 6;
  var_parameter = 1;
  var_werte = {0.5L, 1, 2, 4};
  blockschaltbild_zeichnen();
  menue(p);
}
void panel_oeffnen(const mp::pfad& p, knopf* TForm1::*seitenknopf) {
  pt1_ansicht(p);
  if (seitenknopf) klicken(Form1->*seitenknopf);
  ASSERT_TRUE(Form4->ist_sichtbar());
}
void panel_schliessen() {
  if (Form4->ist_sichtbar()) Form4->offenes_panel_abbrechen();
  ereignisse_verarbeiten();
  grafik_beenden();
  zeit_y_benutzer = 0;
  blockschaltbild_zeichnen();
}
void dreid_oeffnen(knopf* TForm1::*seitenknopf) {
  pt3_regelkreis_setzen(5);
  blockschaltbild_zeichnen();
  menue(mp::pn_plan);
  klicken(Form1->Bfkt2);
  klicken(Form1->*seitenknopf);
  ASSERT_TRUE(Form4->ist_sichtbar());
}

// ---- Identification: two decades of Bode data in slot 4, read into Form5, the model entry open ----------

void ident_modell_oeffnen() {
  anzahl_frequenzpunkte = 51;
  for (long i = 1; i <= 51; ++i) {
    const extended l = extended(i - 1) / 50;
    kurven_speicher[1][i] = std::pow(100.0L, l);
    kurven_speicher[4][i] = -40 * l;
    kurven_speicher[6][i] = -90 * l;
  }
  idf_titel = "BODE" + std::string(42, '_');
  idf_winkel_min = -180;
  idf_winkel_max = 0;
  ASSERT_TRUE(idf_schreiben(idf_dateiname(4)));
  menue(mp::ident_aus_bode);
  radio_klicken(*Form3->RGDatensaetze, 4);
  klicken(Form3->B_ausfuehren);
  ASSERT_TRUE(Form5->ist_sichtbar());
  klicken(Form5->B_bode_uefkt_ein);
}
void ident_schliessen() {
  if (!Form5->ist_sichtbar()) return;
  if (Form5->PUefkt_Bauform->ist_sichtbar()) steuer_klicken(Form5->BEin_beenden);
  steuer_klicken(ident_modus_bode == 1 ? Form5->B_bode_beenden : Form5->B_esa_beenden);
  ereignisse_verarbeiten();
}

// ---- Identification data made from the loop (PT1 K 2, T 4) ----------------------------------------------

Tident_erstellung& erst = ident_erstellung;
void erstellung_oeffnen(bool esa) {
  block_mit_vorgaben_setzen(7, 13, {2, 4});
  blockschaltbild_zeichnen();
  menue(esa ? mp::sprungantwort : mp::bode);
  blockschaltbild_zeichnen();
  ereignisse_verarbeiten();
  menue({mp::datensatz, esa ? mp::esa_identdaten : mp::bode_identdaten, "ERSTELLEN"});
  ASSERT_TRUE(Form5->ist_sichtbar());
}
void erstellung_schliessen() {
  if (Form5->ist_sichtbar()) steuer_klicken(erstellung_modus_esa == 1 ? erst.B_esa_ende : erst.B_bode_ende);
  ereignisse_verarbeiten();
}

// ---- Stability over two controller parameters: PID-type controller 5 on 1/(1 + s)³ ---------------------

void zwei_parameter_oeffnen() {
  globale_vorgaben_setzen();
  block_mit_vorgaben_setzen(6, 5, {1, 0.5L, 0.5L});
  for (long nr : {7, 8, 9}) block_mit_vorgaben_setzen(nr, 13, {1, 1});
  kreis_geschlossen = 1;
  blockschaltbild_zeichnen();
  menue({mp::berechnung, "STABILITÄT", "ALS FKT. VON BIS 2 REGLER-PARAMETERN"});
  ASSERT_TRUE(Form6->Preg_par->ist_sichtbar());
}

// ---- The conversions from the function in the image domain ----------------------------------------------

void umrechnung_oeffnen(const char* punkt, panel* seite) {
  menue({mp::umrechnungen, "AUS DER FUNKTION IM BILDBEREICH", punkt});
  ASSERT_TRUE(seite->ist_sichtbar());
}
void zeitfunktion_oeffnen() {
  menue({mp::umrechnungen, "AUS DER ZEITFUNKTION"});
  ASSERT_TRUE(Form6->P_Zeit->ist_sichtbar());
}

// ---- The polynomial tool on Form3 -------------------------------------------------------------------------

void polynom_oeffnen(knopf* TForm3::*eingabe) {
  menue({mp::umrechnungen, "POLYNOM [ SUMMENFORM <---> PRODUKTFORM ]"});
  ASSERT_TRUE(Form3->ist_sichtbar());
  klicken(Form3->*eingabe);
}

// ---- The tuning rule's margin and the optimiser's target -------------------------------------------------

void regel_seite_oeffnen() {
  pt1_kette_setzen({10, 2, 1, 0.5L});
  block_mit_nullen_setzen(6, 5, {2, 3, 4});
  blockschaltbild_zeichnen();
  menue({mp::berechnung, mp::regler_einstellen, "DYNAMISCHE KOMPENSATION", "REELLE  POLSTELLEN",
         "PHASEN-RESERVE VORGEBEN"});
  ASSERT_TRUE(Pregler_eingabe->ist_sichtbar());
}
void regel_seite_schliessen() {
  if (RG_regler_wahl->ist_sichtbar()) blockschaltbild_zeichnen();
  einstellregel.clear();
}
void optimierung_oeffnen() {
  pt1_kette_setzen({1, 2});
  block_mit_nullen_setzen(6, 2, {1});
  blockschaltbild_zeichnen();
  menue(mp::optimierungsaufgabe(111));
  ASSERT_TRUE(POpt_eingabe->ist_sichtbar());
}
void optimierung_schliessen() {
  POpt_eingabe->verbergen();
  grafik_beenden();
  blockschaltbild_zeichnen();
}

// ---- The configuration page ------------------------------------------------------------------------------

// The page's edits and the new entries they write: symbol, then per signal its name and its abbreviation.
struct konfig_zeile {
  const char* name;
  eingabefeld* TForm1::*feld;
  std::string* neu;
};
const std::vector<konfig_zeile> konfig_zeilen = {
    {"Konfig_Symbol", &TForm1::E_G, &symbol_neu},
    {"Konfig_W_Name", &TForm1::E_wlang, &eingang_name_neu[1]},
    {"Konfig_W_Abk", &TForm1::E_wkurz, &eingang_abk_neu[1]},
    {"Konfig_Z1_Name", &TForm1::E_z1lang, &eingang_name_neu[2]},
    {"Konfig_Z1_Abk", &TForm1::E_z1kurz, &eingang_abk_neu[2]},
    {"Konfig_Z2_Name", &TForm1::E_z2lang, &eingang_name_neu[3]},
    {"Konfig_Z2_Abk", &TForm1::E_z2kurz, &eingang_abk_neu[3]},
    {"Konfig_Xr_Name", &TForm1::E_xrlang, &ausgang_name_neu[1]},
    {"Konfig_Xr_Abk", &TForm1::E_xrkurz, &ausgang_abk_neu[1]},
    {"Konfig_Xd_Name", &TForm1::E_xdlang, &ausgang_name_neu[2]},
    {"Konfig_Xd_Abk", &TForm1::E_xdkurz, &ausgang_abk_neu[2]},
    {"Konfig_Y_Name", &TForm1::E_ylang, &ausgang_name_neu[3]},
    {"Konfig_Y_Abk", &TForm1::E_ykurz, &ausgang_abk_neu[3]},
    {"Konfig_X_Name", &TForm1::E_xlang, &ausgang_name_neu[4]},
    {"Konfig_X_Abk", &TForm1::E_xkurz, &ausgang_abk_neu[4]},
};
void konfig_oeffnen() {
  // An earlier visit's entries stand in the fields: one letter in the symbol's, "ALT" in the others.
  for (const konfig_zeile& z : konfig_zeilen) *z.neu = z.neu == &symbol_neu ? "Q" : "ALT";
  menue({mp::programm, "KONFIGURIEREN"});
  ASSERT_EQ(konfig_seite, 1);
}
void konfig_schliessen() {
  steuer_klicken(Form1->B_konfigakt);
  ereignisse_verarbeiten();
  for (const konfig_zeile& z : konfig_zeilen) z.neu->clear();
}

constexpr int E = Qt::Key_Return, T = Qt::Key_Tab;
TForm4*& f4 = Form4;

// The model entry's groups: the real zeros and poles (a time constant each), the pairs (Wo, then its D).
struct ident_gruppe {
  const char* name;
  std::array<eingabefeld*, 4> TForm5::*felder;
  std::array<eingabefeld*, 4> TForm5::*wo;  // a D group: the Wo fields of its pairs; else nullptr
  Tident_faktoren Tident_modell::*werte;
};
const ident_gruppe ident_gruppen[] = {
    {"Ident_Tnull_", &TForm5::E_Tnull, nullptr, &Tident_modell::ident_t_null},
    {"Ident_Tpol_", &TForm5::E_Tpol, nullptr, &Tident_modell::ident_t_pol},
    {"Ident_Wonull_", &TForm5::E_Wonull, nullptr, &Tident_modell::ident_wo_null},
    {"Ident_Dnull_", &TForm5::E_Dnull, &TForm5::E_Wonull, &Tident_modell::ident_d_null},
    {"Ident_Wopol_", &TForm5::E_Wopol, nullptr, &Tident_modell::ident_wo_pol},
    {"Ident_Dpol_", &TForm5::E_Dpol, &TForm5::E_Wopol, &Tident_modell::ident_d_pol},
};
bool ist_paar(const ident_gruppe& g) { return g.wo != nullptr || g.felder == &TForm5::E_Wonull || g.felder == &TForm5::E_Wopol; }
// Row i of a group reached as a student fills a group: a click into its first row, then each row before
// typed and left with Enter (a pair's Wo, then its D). The real poles take "0.5 ⏎ 5 ⏎ 2 ⏎ 7 ⏎".
const char* const zeitkonstanten[] = {"0.5", "5", "2", "7"};
std::vector<tipp_fall> ident_zeilen() {
  std::vector<tipp_fall> r;
  static std::deque<std::string> namen;  // the rows' names; a deque keeps them in place as it grows
  for (const ident_gruppe& g : ident_gruppen)
    for (int i = 0; i < 4; ++i) {
      namen.push_back(g.name + std::to_string(i + 1));
      const bool paar = ist_paar(g);
      const std::string text = !paar ? zeitkonstanten[i] : g.wo ? "0.25" : "2";
      auto hin = [g, i, paar] {
        ident_modell_oeffnen();
        klicken((Form5->*(g.wo ? g.wo : g.felder))[0]);
        for (int k = 0; k < i; ++k) {
          tippen_und_enter(paar ? "1" : zeitkonstanten[k]);
          if (paar) tippen_und_enter("0.5");
        }
        if (g.wo) tippen_und_enter("2");
      };
      r.push_back({namen.back().c_str(), hin, [g, i] { return (Form5->*g.felder)[std::size_t(i)]; }, text, E, {},
                   [g, i] { return zahl((ident_modell.*g.werte)[i + 1]); }, text, ident_schliessen});
    }
  return r;
}

// Wo of a zero pair and of a pole pair entered: the entry leads on to its D, a click back into Wo stays there,
// and 0 typed there clears Wo (the pair never counted).
struct paar_gruppe {
  const char* name;
  std::array<eingabefeld*, 4> TForm5::*wo;
  std::array<eingabefeld*, 4> TForm5::*d;
  Tident_faktoren Tident_modell::*wo_werte;
  Tbyte Tident_modell::*anzahl;
};
std::vector<tipp_fall> wo_klick_zeilen() {
  const paar_gruppe gruppen[] = {
      {"Ident_Wonull_Klick_zurueck", &TForm5::E_Wonull, &TForm5::E_Dnull, &Tident_modell::ident_wo_null,
       &Tident_modell::ident_anz_ko_null},
      {"Ident_Wopol_Klick_zurueck", &TForm5::E_Wopol, &TForm5::E_Dpol, &Tident_modell::ident_wo_pol,
       &Tident_modell::ident_anz_ko_pol},
  };
  std::vector<tipp_fall> r;
  for (const paar_gruppe& g : gruppen) {
    auto hin = [g] {
      ident_modell_oeffnen();
      klicken((Form5->*g.wo)[0]);
      tippen_und_enter("0.5");
      ASSERT_EQ(QApplication::focusWidget(), (Form5->*g.d)[0]);
      klicken((Form5->*g.wo)[0]);
    };
    r.push_back({g.name, hin, [g] { return (Form5->*g.wo)[0]; }, "0", E, {},
                 [g] { return zahl((ident_modell.*g.wo_werte)[1]) + " " + std::to_string(ident_modell.*g.anzahl); },
                 "0 0", ident_schliessen});
  }
  return r;
}

// The rows written out below, then every field of the model entry, then the configuration page's edits (a click
// into each, its new entry typed, Tab).
std::vector<tipp_fall> mit_konfig_und_modell(std::vector<tipp_fall> r) {
  for (tipp_fall& f : ident_zeilen()) r.push_back(std::move(f));
  for (tipp_fall& f : wo_klick_zeilen()) r.push_back(std::move(f));
  for (const konfig_zeile& z : konfig_zeilen) {
    const bool symbol = z.neu == &symbol_neu;
    r.push_back({z.name, [f = z.feld] { konfig_oeffnen(); klicken(Form1->*f); }, [f = z.feld] { return Form1->*f; },
                 symbol ? "f" : "NEU", T, {}, [n = z.neu] { return *n; }, symbol ? "F" : "NEU", konfig_schliessen});
  }
  return r;
}

const std::vector<tipp_fall> faelle = mit_konfig_und_modell({
    // Block parameters: the parameter's button opens the edit; Enter goes on to the next parameter's.
    {"Form2_Knopf", [] { form2_oeffnen(); klicken(Form2->B[1]); }, [] { return Form2->E_eingabe; }, "2", E, {},
     [] { return zahl(block_daten[7].par[1]); }, "2", form2_schliessen},
    {"Form2_Enter",
     [] {
       form2_oeffnen();
       klicken(Form2->B[1]);
       taste_druecken(E);
       taste_druecken(E);
     },
     [] { return Form2->E_eingabe; }, "3", E, {}, [] { return zahl(block_daten[7].par[2]); }, "3", form2_schliessen},

    // Time range: the opening's focus, Enter, Tab.
    {"Zeitbereich_tmax", [] { panel_oeffnen(mp::sprungantwort, &TForm1::BXachse); }, [] { return f4->E_tmax; }, "2", E,
     {}, [] { return zahl(zeit_max); }, "2", panel_schliessen},
    {"Zeitbereich_tmin", [] { panel_oeffnen(mp::sprungantwort, &TForm1::BXachse); ASSERT_TRUE(enter_bis(f4->E_tmin)); },
     [] { return f4->E_tmin; }, "1", E, {}, [] { return zahl(zeit_min); }, "1", panel_schliessen},
    {"Zeitbereich_nzeit", [] { panel_oeffnen(mp::sprungantwort, &TForm1::BXachse); ASSERT_TRUE(tab_bis(f4->E_nzeit)); },
     [] { return f4->E_nzeit; }, "51", T, {}, [] { return zahl(anzahl_zeitpunkte); }, "51", panel_schliessen},
    // Frequency range.
    {"Frequenzbereich_max", [] { panel_oeffnen(mp::bode, &TForm1::BXachse); }, [] { return f4->E_omaxexp; }, "2", E,
     {}, [] { return zahl(dekade_max); }, "2", panel_schliessen},
    {"Frequenzbereich_min", [] { panel_oeffnen(mp::bode, &TForm1::BXachse); ASSERT_TRUE(enter_bis(f4->E_ominexp)); },
     [] { return f4->E_ominexp; }, "-1", E, {}, [] { return zahl(dekade_min); }, "-1", panel_schliessen},
    {"Frequenzbereich_n", [] { panel_oeffnen(mp::bode, &TForm1::BXachse); klicken(f4->E_nfreq); },
     [] { return f4->E_nfreq; }, "51", E, {}, [] { return zahl(anzahl_frequenzpunkte); }, "51", panel_schliessen},
    // The sine and the general signal open with their panels.
    {"Sinus_Amplitude", [] { panel_oeffnen(mp::sinusantwort, nullptr); }, [] { return f4->E_ampl; }, "2", E, {},
     [] { return zahl(sinus_amplitude); }, "2", panel_schliessen},
    {"Sinus_Omega", [] { panel_oeffnen(mp::sinusantwort, nullptr); ASSERT_TRUE(enter_bis(f4->E_omeg)); },
     [] { return f4->E_omeg; }, "3", E, {}, [] { return zahl(sinus_omega); }, "3", panel_schliessen},
    {"Sinus_Phase", [] { panel_oeffnen(mp::sinusantwort, nullptr); klicken(f4->E_phi); }, [] { return f4->E_phi; },
     "45", E, {}, [] { return zahl(sinus_phase); }, "45", panel_schliessen},
    {"Allgemein_z0", [] { panel_oeffnen(mp::allgemeine_antwort, nullptr); }, [] { return f4->E_z0; }, "1", E, {},
     [] { return zahl(allg_signal_zaehler[0]); }, "1", panel_schliessen},
    {"Allgemein_n2", [] { panel_oeffnen(mp::allgemeine_antwort, nullptr); ASSERT_TRUE(enter_bis(f4->E_n2)); },
     [] { return f4->E_n2; }, "4", E, {}, [] { return zahl(allg_signal_nenner[2]); }, "4", panel_schliessen},
    {"Allgemein_n1", [] { panel_oeffnen(mp::allgemeine_antwort, nullptr); ASSERT_TRUE(tab_bis(f4->E_n1)); },
     [] { return f4->E_n1; }, "5", T, {}, [] { return zahl(allg_signal_nenner[1]); }, "5", panel_schliessen},
    {"Allgemein_z2", [] { panel_oeffnen(mp::allgemeine_antwort, nullptr); klicken(f4->E_z2); },
     [] { return f4->E_z2; }, "1", E, {}, [] { return zahl(allg_signal_zaehler[2]); }, "1", panel_schliessen},
    {"Allgemein_z1",
     [] {
       panel_oeffnen(mp::allgemeine_antwort, nullptr);
       klicken(f4->E_z2);
       ASSERT_TRUE(enter_bis(f4->E_z1));
     },
     [] { return f4->E_z1; }, "2", E, {}, [] { return zahl(allg_signal_zaehler[1]); }, "2", panel_schliessen},
    {"Allgemein_n0", [] { panel_oeffnen(mp::allgemeine_antwort, nullptr); klicken(f4->E_n0); },
     [] { return f4->E_n0; }, "6", E, {}, [] { return zahl(allg_signal_nenner[0]); }, "6", panel_schliessen},
    // The value range, taken by its end button.
    {"Wertebereich_max", [] { panel_oeffnen(mp::sprungantwort, &TForm1::BYachse1); }, [] { return f4->E_maxy1; }, "2",
     E, [] { klicken(f4->Byachse1ende); }, [] { return zahl(zeit_y_benutzer_max); }, "2", panel_schliessen},
    {"Wertebereich_min",
     [] { panel_oeffnen(mp::sprungantwort, &TForm1::BYachse1); ASSERT_TRUE(enter_bis(f4->E_miny1)); },
     [] { return f4->E_miny1; }, "-1", E, [] { klicken(f4->Byachse1ende); },
     [] { return zahl(zeit_y_benutzer_min); }, "-1", panel_schliessen},
    {"Wertebereich_Bode_Betrag", [] { panel_oeffnen(mp::bode, &TForm1::BYachse2); }, [] { return f4->E_maxy1; },
     "20", E, [] { klicken(f4->Byachse1ende); }, [] { return zahl(bode_db_benutzer_max); }, "20", panel_schliessen},
    // The variable parameter's four values.
    {"VarPar_1", [] { panel_oeffnen(mp::sprungantwort, &TForm1::BVarpar); }, [] { return f4->E_var1; }, "2", E, {},
     [] { return zahl(var_werte[1]); }, "2", panel_schliessen},
    {"VarPar_2", [] { panel_oeffnen(mp::sprungantwort, &TForm1::BVarpar); ASSERT_TRUE(enter_bis(f4->E_var2)); },
     [] { return f4->E_var2; }, "3", E, {}, [] { return zahl(var_werte[2]); }, "3", panel_schliessen},
    {"VarPar_3", [] { panel_oeffnen(mp::sprungantwort, &TForm1::BVarpar); ASSERT_TRUE(tab_bis(f4->E_var3)); },
     [] { return f4->E_var3; }, "5", T, {}, [] { return zahl(var_werte[3]); }, "5", panel_schliessen},
    {"VarPar_4", [] { panel_oeffnen(mp::sprungantwort, &TForm1::BVarpar); klicken(f4->E_var4); },
     [] { return f4->E_var4; }, "6", E, {}, [] { return zahl(var_werte[4]); }, "6", panel_schliessen},
    // The grid of the pole-zero plan and the ranges of the pseudo-3-D picture.
    {"PN_Gitter", [] { panel_oeffnen(mp::pn_plan, &TForm1::BXachse); }, [] { return f4->E_gitter; }, "1", E, {},
     [] { return zahl(*gitter_ziel); }, "1", panel_schliessen},
    {"Dreid_Sigma_min", [] { dreid_oeffnen(&TForm1::BYachse2); }, [] { return f4->E_3dmin; }, "-3", E, {},
     [] { return zahl(sigma_min); }, "-3", panel_schliessen},
    {"Dreid_Sigma_max", [] { dreid_oeffnen(&TForm1::BYachse2); ASSERT_TRUE(enter_bis(f4->E_3dmax)); },
     [] { return f4->E_3dmax; }, "1", E, {}, [] { return zahl(sigma_max); }, "1", panel_schliessen},
    {"Dreid_Sigma_Schritt", [] { dreid_oeffnen(&TForm1::BYachse2); ASSERT_TRUE(tab_bis(f4->E_3dgitt)); },
     [] { return f4->E_3dgitt; }, "1", T, {}, [] { return zahl(sigma_schritt); }, "1", panel_schliessen},
    {"Dreid_Omega_min", [] { dreid_oeffnen(&TForm1::BYachse1); }, [] { return f4->E_3dmin; }, "1", E, {},
     [] { return zahl(omega3d_min); }, "1", panel_schliessen},
    {"Dreid_Betrag_min", [] { dreid_oeffnen(&TForm1::BXachse); }, [] { return f4->E_bmin; }, "2", E, {},
     [] { return zahl(betrag_linear ? betrag_lin_min : betrag_log_min); }, "2", panel_schliessen},
    {"Dreid_Betrag_max", [] { dreid_oeffnen(&TForm1::BXachse); klicken(f4->E_bmax); }, [] { return f4->E_bmax; },
     "30", E, {}, [] { return zahl(betrag_linear ? betrag_lin_max : betrag_log_max); }, "30", panel_schliessen},

    // The identification model entry: a click into K, Enter down the groups, a click into each pair.
    {"Ident_K", [] { ident_modell_oeffnen(); klicken(Form5->E_K); }, [] { return Form5->E_K; }, "2", E, {},
     [] { return zahl(ident_modell.ident_k); }, "2", ident_schliessen},
    {"Ident_Ttot", [] { ident_modell_oeffnen(); klicken(Form5->E_K); ASSERT_TRUE(enter_bis(Form5->E_Ttot)); },
     [] { return Form5->E_Ttot; }, "1", E, {}, [] { return zahl(ident_modell.ident_ttot); }, "1", ident_schliessen},
    // The generation pages: a radio that opens its row's field.
    {"Erstellen_Bode_Totzeit", [] { erstellung_oeffnen(false); radio_klicken(*erst.RG_bode_ttot, 1); },
     [] { return erst.E_bode_ttot; }, "1", E, {}, [] { return zahl(erstellung_ttot); }, "1", erstellung_schliessen},
    {"Erstellen_Esa_Totzeit", [] { erstellung_oeffnen(true); radio_klicken(*erst.RG_mit_ttot, 1); },
     [] { return erst.E_totzeit; }, "1", E, {}, [] { return zahl(erstellung_ttot); }, "1", erstellung_schliessen},
    {"Erstellen_Esa_Rauschen",
     [] {
       erstellung_oeffnen(true);
       radio_klicken(*erst.RG_mit_ttot, 0);
       radio_klicken(*erst.RG_mit_rausch, 1);
     },
     [] { return erst.E_yrausch; }, "0.1", E, {}, [] { return zahl(rausch_amplitude); }, zahl(0.1L),
     erstellung_schliessen},
    {"Erstellen_Esa_Nbit",
     [] {
       erstellung_oeffnen(true);
       radio_klicken(*erst.RG_mit_ttot, 0);
       radio_klicken(*erst.RG_mit_rausch, 0);
       radio_klicken(*erst.RG_mit_quant, 1);
     },
     [] { return erst.E_nbit; }, "6", E, {}, [] { return zahl(quant_nbit); }, "6", erstellung_schliessen},
    {"Erstellen_Esa_Ymax",
     [] {
       erstellung_oeffnen(true);
       radio_klicken(*erst.RG_mit_ttot, 0);
       radio_klicken(*erst.RG_mit_rausch, 0);
       radio_klicken(*erst.RG_mit_quant, 1);
       ASSERT_TRUE(tab_bis(erst.E_ymax));
     },
     [] { return erst.E_ymax; }, "2", T, {}, [] { return zahl(quant_ymax); }, "2", erstellung_schliessen},

    // Stability over two controller parameters: the radio opens the row with its ends.
    {"ZweiParameter_xmin",
     [] {
       zwei_parameter_oeffnen();
       radio_klicken(*Form6->RGx, 1);
       klicken(Form6->E_minx);
     },
     [] { return Form6->E_minx; }, "2", E, {}, [] { return feldwert(Form6->E_minx); }, "2", form6_schliessen},
    {"ZweiParameter_xmax",
     [] {
       zwei_parameter_oeffnen();
       radio_klicken(*Form6->RGx, 1);
       klicken(Form6->E_minx);
       ASSERT_TRUE(tab_bis(Form6->E_maxx));
     },
     [] { return Form6->E_maxx; }, "3", T, {}, [] { return feldwert(Form6->E_maxx); }, "3", form6_schliessen},
    {"ZweiParameter_ymin",
     [] {
       zwei_parameter_oeffnen();
       radio_klicken(*Form6->RGx, 1);
       radio_klicken(*Form6->RGy, 2);
       klicken(Form6->E_miny);
     },
     [] { return Form6->E_miny; }, "1", E, {}, [] { return feldwert(Form6->E_miny); }, "1", form6_schliessen},
    {"ZweiParameter_ymax",
     [] {
       zwei_parameter_oeffnen();
       radio_klicken(*Form6->RGx, 1);
       radio_klicken(*Form6->RGy, 2);
       klicken(Form6->E_miny);
       ASSERT_TRUE(enter_bis(Form6->E_maxy));
     },
     [] { return Form6->E_maxy; }, "4", E, {}, [] { return feldwert(Form6->E_maxy); }, "4", form6_schliessen},

    // The tuning rule's margin (a first click) and the optimiser's target (the panel's opening).
    {"Regel_Phasenrand", [] { regel_seite_oeffnen(); klicken(E_reg_eingabe); }, [] { return E_reg_eingabe; }, "50",
     E, {}, [] { return zahl(phi_rand); }, "50", regel_seite_schliessen},
    {"Optimierung_Ziel", [] { optimierung_oeffnen(); }, [] { return E_opt; }, "2", E, {},
     [] { return zahl(ziel_ueberschwingen_prozent); }, "2", optimierung_schliessen},

    // The four conversion grids: the cell the cursor stands in, the next cell after Enter, a first click.
    {"Summe_Zaehler_Start", [] { umrechnung_oeffnen("IN DER SUMMENFORM", Form6->P_Summe); },
     [] { return Form6->SG_Summe_Z; }, "1", E, {}, [] { return zahl(zaehler_koeffizienten[0]); }, "1",
     form6_schliessen},
    {"Summe_Zaehler_Enter",
     [] {
       umrechnung_oeffnen("IN DER SUMMENFORM", Form6->P_Summe);
       tippen_und_enter("1");
     },
     [] { return Form6->SG_Summe_Z; }, "2", E, {}, [] { return zahl(zaehler_koeffizienten[1]); }, "2",
     form6_schliessen},
    {"Summe_Nenner_Klick",
     [] {
       umrechnung_oeffnen("IN DER SUMMENFORM", Form6->P_Summe);
       ASSERT_TRUE(zelle_klicken(*Form6->SG_Summe_N, 1, 1));
     },
     [] { return Form6->SG_Summe_N; }, "3", E, {}, [] { return zahl(nenner_koeffizienten[1]); }, "3",
     form6_schliessen},
    {"Produkt_Qz_Klick",
     [] {
       umrechnung_oeffnen("IN DER PRODUKTFORM", Form6->P_Produkt);
       ASSERT_TRUE(zelle_klicken(*Form6->SG_nre, 1, 0));
       ASSERT_TRUE(zelle_klicken(*Form6->SG_zre, 1, 0));
     },
     [] { return Form6->SG_zre; }, "2", E, {}, [] { return zahl(konstante_qz); }, "2", form6_schliessen},
    {"Produkt_Pol_Klick",
     [] {
       umrechnung_oeffnen("IN DER PRODUKTFORM", Form6->P_Produkt);
       ASSERT_TRUE(zelle_klicken(*Form6->SG_nre, 1, 1));
     },
     [] { return Form6->SG_nre; }, "-2", E, {}, [] { return zahl(polstellen_re[1]); }, "-2",
     form6_schliessen},
    {"Pbz_Kennwert_nach_Typ",
     [] {
       umrechnung_oeffnen("ALS PARTIAL-BRUCH-ZERLEGUNG", Form6->P_pbz);
       radio_klicken(*Form6->RG_pbz[1], 0);
       ASSERT_TRUE(zelle_klicken(*Form6->SG_pbz, 1, 1));
     },
     [] { return Form6->SG_pbz; }, "7", E, {}, [] { return zahl(pbz_kennwerte[1].k[1]); }, "7",
     form6_schliessen},
    {"Zeit_Konst_nach_Typ",
     [] {
       zeitfunktion_oeffnen();
       radio_klicken(*Form6->RGz[1], 0);
       ASSERT_TRUE(zelle_klicken(*Form6->SG_Zeit, 1, 1));
     },
     [] { return Form6->SG_Zeit; }, "3", E, {}, [] { return zahl(zeit_konst[1]); }, "3", form6_schliessen},

    {"Produkt_Zaehler_Im_Klick",
     [] {
       umrechnung_oeffnen("IN DER PRODUKTFORM", Form6->P_Produkt);
       ASSERT_TRUE(zelle_klicken(*Form6->SG_zre, 1, 1));
       tippen_und_enter("-1");
     },
     [] { return Form6->SG_zim; }, "2", E, {}, [] { return zahl(nullstellen_im[1]); }, "2", form6_schliessen},
    {"Produkt_Zaehler_Vielfach",
     [] {
       umrechnung_oeffnen("IN DER PRODUKTFORM", Form6->P_Produkt);
       ASSERT_TRUE(zelle_klicken(*Form6->SG_zre, 1, 1));
       tippen_und_enter("-1");
       tippen_und_enter("0");
     },
     [] { return Form6->SG_zviel; }, "2", E, {}, [] { return zahl(nullstellen_vielfach[1]); }, "2", form6_schliessen},
    {"Produkt_Nenner_Im",
     [] {
       umrechnung_oeffnen("IN DER PRODUKTFORM", Form6->P_Produkt);
       ASSERT_TRUE(zelle_klicken(*Form6->SG_nre, 1, 1));
       tippen_und_enter("-1");
     },
     [] { return Form6->SG_nim; }, "3", E, {}, [] { return zahl(polstellen_im[1]); }, "3", form6_schliessen},
    {"Produkt_Nenner_Vielfach",
     [] {
       umrechnung_oeffnen("IN DER PRODUKTFORM", Form6->P_Produkt);
       ASSERT_TRUE(zelle_klicken(*Form6->SG_nre, 1, 1));
       tippen_und_enter("-1");
       tippen_und_enter("0");
     },
     [] { return Form6->SG_nviel; }, "3", E, {}, [] { return zahl(polstellen_vielfach[1]); }, "3", form6_schliessen},

    // The polynomial tool: the sum form's first coefficient, the product form's constant by a first click.
    {"Polynom_Summe_Klick",
     [] {
       polynom_oeffnen(&TForm3::Bsumm_ein_poly);
       ASSERT_TRUE(zelle_klicken(*Form3->SG_Summ, 1, 1));
     },
     [] { return Form3->SG_Summ; }, "4", E, {}, [] { return zahl(poly_koeffizienten[1]); }, "4",
     [] {
       Form3->verbergen();
       ereignisse_verarbeiten();
     }},
    {"Polynom_Wurzel_Im",
     [] {
       polynom_oeffnen(&TForm3::Bprod_ein_poly);
       tippen_und_enter("2");
       tippen_und_enter("-1");
     },
     [] { return Form3->SG_imag; }, "0.5", E, {}, [] { return zahl(poly_wurzeln_im[1]); }, "0.5",
     [] {
       Form3->verbergen();
       ereignisse_verarbeiten();
     }},
    {"Polynom_Wurzel_Vielfach",
     [] {
       polynom_oeffnen(&TForm3::Bprod_ein_poly);
       tippen_und_enter("2");
       tippen_und_enter("-1");
       tippen_und_enter("0.5");
     },
     [] { return Form3->SG_viel; }, "2", E, {}, [] { return zahl(poly_vielfach[1]); }, "2",
     [] {
       Form3->verbergen();
       ereignisse_verarbeiten();
     }},
    {"Polynom_Produkt_Start", [] { polynom_oeffnen(&TForm3::Bprod_ein_poly); },
     [] { return Form3->SG_real; }, "2", E, {}, [] { return zahl(poly_konstante_q); }, "2",
     [] {
       Form3->verbergen();
       ereignisse_verarbeiten();
     }},
});

// The program at its start, the identification window's services, and a working folder of the test's own.
class student_umgebung : public hauptfenster_test {
 protected:
  void SetUp() override {
    hauptfenster_test::SetUp();
    ordner.emplace();
    ident_fenster_dienste_einrichten();
  }
  void TearDown() override {
    ident_fenster_setzen({});
    Form3->verbergen();
    dialog_modus = Tdialog_modus::keiner;
    blockschaltbild_zeichnen();
    ordner.reset();
    hauptfenster_test::TearDown();
  }
  // the files the pages write stay in a folder of the test's own
  std::optional<eigener_arbeitsordner> ordner;
};

class tippen_wie_ein_student : public student_umgebung, public testing::WithParamInterface<tipp_fall> {};

TEST_P(tippen_wie_ein_student, DasGetippteWirdGespeichert) {
  const tipp_fall& f = GetParam();
  f.hin();
  ereignisse_verarbeiten();
  rekorder().leeren();
  QWidget* feld = f.feld();
  if (auto* g = dynamic_cast<tabelle*>(feld)) feld = g->editor();
  ASSERT_NE(feld, nullptr);
  ASSERT_EQ(QApplication::focusWidget(), feld) << "the field does not hold the focus";
  tippen(f.text);
  taste_druecken(f.taste);
  if (f.danach) f.danach();
  ereignisse_verarbeiten();
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{});
  EXPECT_EQ(f.gespeichert(), f.erwartet);
  f.zurueck();
}

INSTANTIATE_TEST_SUITE_P(JedesFeld, tippen_wie_ein_student, testing::ValuesIn(faelle),
                         [](const testing::TestParamInfo<tipp_fall>& i) { return std::string(i.param.name); });

// ---- A refused value mended in its own field --------------------------------------------------------------

// Whether the line holds the focus with its whole text selected.
bool ganz_markiert(const QLineEdit* e) {
  return e != nullptr && e->hasFocus() && !e->text().isEmpty() && e->selectedText() == e->text();
}

// The rows above whose fields a click checks: one field of each of the input window's panels, the two-parameter
// panel, the rule's entry and the identification model entry, with a text the field refuses (the model entry
// takes out inner blanks).
struct reparatur_zeile {
  const char* name;
  const char* falsch;
};
const reparatur_zeile reparatur_zeilen[] = {
    {"Sinus_Omega", "0 .9"},        {"Allgemein_n2", "0 .9"},       {"Zeitbereich_tmin", "0 .9"},
    {"Frequenzbereich_min", "0 .9"}, {"Wertebereich_max", "0 .9"},  {"VarPar_4", "0 .9"},
    {"VarPar_3", "0 .9"},           {"PN_Gitter", "0 .9"},          {"Dreid_Sigma_min", "0 .9"},
    {"Dreid_Betrag_max", "0 .9"},   {"ZweiParameter_xmin", "0 .9"}, {"Regel_Phasenrand", "0 .9"},
    {"Ident_K", "0.9a"},            {"Ident_Tpol_2", "0.9a"},
};
void PrintTo(const reparatur_zeile& z, std::ostream* os) { *os << z.name; }
const tipp_fall& zeile_namens(const std::string& name) {
  for (const tipp_fall& f : faelle)
    if (name == f.name) return f;
  throw std::invalid_argument(name);
}

// The other edits the student sees in the field's window, with their texts.
std::vector<std::pair<const eingabefeld*, std::string>> andere_felder(const QWidget* feld) {
  std::vector<std::pair<const eingabefeld*, std::string>> r;
  for (const eingabefeld* e : feld->window()->findChildren<eingabefeld*>())
    if (e != feld && e->isVisible()) r.emplace_back(e, e->text());
  return r;
}

// How the refused text leaves the field: Enter, or a click into the field itself (its text is checked then).
enum class verlassen { enter, klick };

class repariert_im_eigenen_feld : public student_umgebung,
                                  public testing::WithParamInterface<std::tuple<reparatur_zeile, verlassen>> {};

// A student types a text with an inner blank, the box refuses it; he clicks into the field to mend it, types the
// value and Enter: the field he mended holds it, and no other field changed. The boxes are the program's own, so
// the window loses its activation while one is open and gets it back only after it has closed.
TEST_P(repariert_im_eigenen_feld, DasGetippteLandetImAbgewiesenenFeld) {
  const tipp_fall& f = zeile_namens(std::get<0>(GetParam()).name);
  f.hin();
  ereignisse_verarbeiten();
  rekorder().leeren();
  auto* feld = dynamic_cast<eingabefeld*>(f.feld());
  ASSERT_NE(feld, nullptr);
  ASSERT_EQ(QApplication::focusWidget(), feld);
  const auto vorher = andere_felder(feld);
  {
    echte_boxen boxen(rekorder());
    tippen(std::get<0>(GetParam()).falsch);
    if (std::get<1>(GetParam()) == verlassen::enter)
      taste_druecken(Qt::Key_Return);
    else
      klicken(feld);
    ereignisse_verarbeiten();
    ASSERT_EQ(meldungs_texte().size(), 1u);
    EXPECT_TRUE(boxen.gesehen.gefunden);
    EXPECT_EQ(QApplication::focusWidget(), feld) << "the focus left the refused field";
    EXPECT_TRUE(ganz_markiert(feld)) << feld->selectedText().toStdString() << " in " << feld->text();

    klicken(feld);
    EXPECT_EQ(meldungs_texte().size(), 1u) << "the click into the refused field brought its box again";
    ASSERT_EQ(QApplication::focusWidget(), feld);
    tippen(f.text);
    taste_druecken(Qt::Key_Return);
    for (const auto& [e, text] : vorher) EXPECT_EQ(e->text(), text);
    if (f.danach) f.danach();
    ereignisse_verarbeiten();
  }
  EXPECT_EQ(meldungs_texte().size(), 1u);
  EXPECT_EQ(f.gespeichert(), f.erwartet);
  f.zurueck();
}

INSTANTIATE_TEST_SUITE_P(JedesPanel, repariert_im_eigenen_feld,
                         testing::Combine(testing::ValuesIn(reparatur_zeilen),
                                          testing::Values(verlassen::enter, verlassen::klick)),
                         [](const testing::TestParamInfo<std::tuple<reparatur_zeile, verlassen>>& i) {
                           return std::string(std::get<0>(i.param).name) +
                                  (std::get<1>(i.param) == verlassen::enter ? "_Enter" : "_Klick");
                         });

// ---- A refused grid cell mended by the next keys ----------------------------------------------------------

// The grid rows above whose cell a text with an inner blank is refused, and what the student types next.
struct gitter_reparatur {
  const char* name;
  const char* falsch;
  const char* richtig;
  const char* erwartet;
};
const gitter_reparatur gitter_reparaturen[] = {
    {"Polynom_Summe_Klick", "1 1", "11", "11"},
    {"Polynom_Produkt_Start", "1 1", "11", "11"},
    {"Polynom_Wurzel_Im", "1 1", "11", "11"},
    {"Polynom_Wurzel_Vielfach", "1 1", "3", "3"},
};
void PrintTo(const gitter_reparatur& z, std::ostream* os) { *os << z.name; }

// The values of every visible grid of the window, cell by cell (the labels of the fixed first column left out).
std::vector<std::string> gitter_texte(const QWidget* fenster) {
  std::vector<std::string> r;
  for (const tabelle* g : fenster->findChildren<tabelle*>())
    if (g->isVisible())
      for (int z = 0; z < g->zeilen(); ++z)
        for (int sp = 1; sp < g->spalten(); ++sp) r.push_back(g->zelle(sp, z));
  return r;
}

class repariert_in_der_zelle : public student_umgebung, public testing::WithParamInterface<gitter_reparatur> {};

// A student types a text with an inner blank into a cell and Enter; the program's own box refuses it, OK. His
// next keys go into that cell, its refused text selected: Enter stores the value, no box comes again, and no
// other cell changed.
TEST_P(repariert_in_der_zelle, DieNaechstenTastenLandenInDerAbgewiesenenZelle) {
  const gitter_reparatur& z = GetParam();
  const tipp_fall& f = zeile_namens(z.name);
  f.hin();
  ereignisse_verarbeiten();
  rekorder().leeren();
  auto* g = dynamic_cast<tabelle*>(f.feld());
  ASSERT_NE(g, nullptr);
  ASSERT_NE(g->editor(), nullptr);
  ASSERT_EQ(QApplication::focusWidget(), g->editor());
  const int zeile = g->zeile();
  {
    echte_boxen boxen(rekorder());
    tippen(z.falsch);
    taste_druecken(Qt::Key_Return);
    ereignisse_verarbeiten();
    ASSERT_EQ(meldungs_texte().size(), 1u);
    EXPECT_TRUE(boxen.gesehen.gefunden);
    QLineEdit* e = g->editor();
    ASSERT_NE(e, nullptr) << "the refused cell's editor is closed";
    EXPECT_EQ(QApplication::focusWidget(), e) << "the focus left the refused cell";
    EXPECT_EQ(g->zeile(), zeile);
    EXPECT_TRUE(ganz_markiert(e)) << e->selectedText().toStdString() << " in " << e->text().toStdString();
    std::vector<std::string> vorher = gitter_texte(g->window());
    tippen(z.richtig);
    taste_druecken(Qt::Key_Return);
    ereignisse_verarbeiten();
    EXPECT_EQ(meldungs_texte().size(), 1u) << "the mended value brought a box";
    std::vector<std::string> nachher = gitter_texte(g->window());
    ASSERT_EQ(nachher.size(), vorher.size());
    int geaendert = 0;
    for (std::size_t i = 0; i < vorher.size(); ++i) geaendert += vorher[i] != nachher[i] ? 1 : 0;
    EXPECT_LE(geaendert, 1) << "cells beside the mended one changed";
  }
  EXPECT_EQ(f.gespeichert(), z.erwartet);
  f.zurueck();
}

INSTANTIATE_TEST_SUITE_P(JedeForm, repariert_in_der_zelle, testing::ValuesIn(gitter_reparaturen),
                         [](const testing::TestParamInfo<gitter_reparatur>& i) { return std::string(i.param.name); });

// ---- A value the page refuses after its button, mended in its field -------------------------------------

// The compensation controller's T typed into its field and taken by "Neuen Wert übernehmen", as a student
// does (Enter to the button, Enter): a T whose controller no data set could keep, or 0, brings the rule's box.
struct seiten_abweisung {
  const char* name;
  const char* falsch;
};
const seiten_abweisung seiten_abweisungen[] = {{"Kompensation_T_winzig", "1E-20"}, {"Kompensation_T_null", "0"}};
void PrintTo(const seiten_abweisung& z, std::ostream* os) { *os << z.name; }

class vom_knopf_abgewiesen : public student_umgebung, public testing::WithParamInterface<seiten_abweisung> {
 protected:
  static bool zeigt(const std::string& anfang) {
    for (const text_eintrag& e : Form1->zeichenflaeche().journal())
      if (e.text.rfind(anfang, 0) == 0) return true;
    return false;
  }
  static void t_uebernehmen(const std::string& text) {
    tippen(text);
    taste_druecken(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), Buebernehmen);
    taste_druecken(Qt::Key_Return);
    ereignisse_verarbeiten();
  }
};

// The page for T = 2, then the refused T: after the box the field holds it selected and the page shows no row
// of T = 2 beside it, nor offers one; T = 2 typed over it brings the row back, and the take-over writes it.
// 1/((1 + s)(1 + 2s)) has a2 = 2, a1 = 3, a0 = 1: for T = 2, Kp = 3/4, Ki = 1/4, Kd = 2/4, T1 = 1.
TEST_P(vom_knopf_abgewiesen, ZeigtKeineZeileEinesAnderenWertes) {
  pt1_kette_setzen({1, 2});
  block_mit_nullen_setzen(6, 5, {2, 3, 4});
  const Tbloecke vorher = block_daten;
  blockschaltbild_zeichnen();
  menue({mp::berechnung, mp::regler_einstellen, "KOMPENSATIONS-REGLER"});
  ASSERT_TRUE(RG_regler_wahl->ist_sichtbar());
  klicken(E_reg_eingabe);
  ASSERT_NO_FATAL_FAILURE(t_uebernehmen("2"));
  ASSERT_TRUE(zeigt("Kp = 7.50000E-001"));
  rekorder().leeren();
  {
    echte_boxen boxen(rekorder());
    klicken(E_reg_eingabe);
    ASSERT_NO_FATAL_FAILURE(t_uebernehmen(GetParam().falsch));
    ASSERT_EQ(meldungs_texte().size(), 1u);
    EXPECT_TRUE(boxen.gesehen.gefunden);
    EXPECT_NE(meldungs_texte()[0].find("KOMPENSATIONS-REGLER NICHT BERECHENBAR"), std::string::npos);
    EXPECT_EQ(QApplication::focusWidget(), E_reg_eingabe) << "the focus left the refused field";
    EXPECT_TRUE(ganz_markiert(E_reg_eingabe)) << E_reg_eingabe->text();
    for (const char* z : {"Kp = ", "Ki = ", "Kd = ", "T1 = ", "S T A B I L E S"}) EXPECT_FALSE(zeigt(z)) << z;
    EXPECT_FALSE(regel_ergebnis_gueltig[1]);
    EXPECT_FALSE(RG_regler_wahl->knopf_von(1)->isEnabled());
    EXPECT_EQ(block_daten, vorher);
    ASSERT_NO_FATAL_FAILURE(t_uebernehmen("2"));
  }
  EXPECT_EQ(meldungs_texte().size(), 1u);
  for (const char* z : {"Kp = 7.50000E-001", "Ki = 2.50000E-001 1/sec", "Kd = 5.00000E-001 sec", "T1 = 1.00000E+000 sec"})
    EXPECT_TRUE(zeigt(z)) << z;
  ASSERT_TRUE(RG_regler_wahl->knopf_von(1)->isEnabled());
  ASSERT_TRUE(radio_klicken(*RG_regler_wahl, 1));
  ereignisse_verarbeiten();
  const Tblock_daten& r = block_daten[block_regler];
  EXPECT_EQ(r.typ, 11);
  const extended soll[] = {1, 0.75L, 0.25L, 0.5L, 1};
  for (long j = 1; j <= 5; ++j) EXPECT_NEAR(static_cast<double>(r.par[j]), static_cast<double>(soll[j - 1]), 1e-12) << "par " << j;
  EXPECT_FALSE(RG_regler_wahl->ist_sichtbar());
}

INSTANTIATE_TEST_SUITE_P(Kompensation, vom_knopf_abgewiesen, testing::ValuesIn(seiten_abweisungen),
                         [](const testing::TestParamInfo<seiten_abweisung>& i) { return std::string(i.param.name); });

// Every edit and grid of the program's windows has its row above: a control added later without one fails here.
// Left out: the titles, the heading and the date stamps, texts with their own rules and tests.
TEST_F(hauptfenster_test, JedesEingabefeldHatSeineZeile) {
  std::set<const QWidget*> mit_zeile;
  for (const tipp_fall& f : faelle) mit_zeile.insert(f.feld());
  for (const QWidget* w : {static_cast<QWidget*>(Form1->E_kenn), static_cast<QWidget*>(Form1->E_ueber),
                           static_cast<QWidget*>(Form1->E_datum), static_cast<QWidget*>(erst.E_kenn),
                           static_cast<QWidget*>(erst.E_datum), static_cast<QWidget*>(erst.E_Ueber)})
    mit_zeile.insert(w);
  const std::set<const QWidget*> fenster = {Form1, Form2, Form3, Form4, Form5, Form6, Form7};
  int gefunden = 0;
  for (const QWidget* w : QApplication::allWidgets()) {
    if (dynamic_cast<const eingabefeld*>(w) == nullptr && dynamic_cast<const tabelle*>(w) == nullptr) continue;
    if (fenster.count(w->window()) == 0) continue;
    ++gefunden;
    const QPoint p = w->mapTo(w->window(), QPoint(0, 0));
    EXPECT_TRUE(mit_zeile.count(w)) << w->window()->metaObject()->className() << " at (" << p.x() << ", " << p.y()
                                    << ") has no row";
  }
  EXPECT_GT(gefunden, 0);
}


// ---- The rule itself on a small window: two edits (the first refuses "x"), a button and a grid ----------

struct fokus_fenster {
  formular form{400, 300};
  eingabefeld feld1{form.flaeche(), "12.5"};
  eingabefeld feld2{form.flaeche(), "7.25"};
  knopf taste{form.flaeche(), "Weiter"};
  tabelle gitter{form.flaeche()};

  fokus_fenster() {
    feld1.platzieren(10, 10, 100, 22);
    feld2.platzieren(10, 40, 100, 22);
    taste.platzieren(10, 70, 100, 25);
    gitter.platzieren(150, 10, 200, 130);
    gitter.feste_setzen(1, 0);
    gitter.zelle_setzen(1, 0, "0.000");
    gitter.zelle_setzen(1, 1, "1.000");
    gitter.bearbeitbar(true);
    gitter.zelle_waehlen(1, 1);
    feld1.beim_verlassen = [this] {
      if (feld1.text() != "x") return true;
      meldung_fehler("Ihre Eingabe   x\renthält unzulässige Zeichen!");
      return false;
    };
    form.zeigen();
    ereignisse_verarbeiten();
    feld1.fokussieren();
    ereignisse_verarbeiten();
  }
};

void klick_bei(QWidget* w, int x) { steuer_klicken(w, x, w->height() / 2); }

struct regel_fall {
  const char* name;
  std::function<void(fokus_fenster&)> schritte;
  std::function<QLineEdit*(fokus_fenster&)> zeile;
  bool markiert;  // else the cursor stands where the click put it, nothing selected
};
void PrintTo(const regel_fall& f, std::ostream* os) { *os << f.name; }

const regel_fall regel_faelle[] = {
    {"Tab", [](fokus_fenster&) { taste_druecken(Qt::Key_Tab); }, [](fokus_fenster& f) { return &f.feld2; }, true},
    {"Enter", [](fokus_fenster&) { taste_druecken(Qt::Key_Return); }, [](fokus_fenster& f) { return &f.feld2; },
     true},
    {"Programm", [](fokus_fenster& f) { f.feld2.fokussieren(); }, [](fokus_fenster& f) { return &f.feld2; }, true},
    {"ErsterKlick", [](fokus_fenster& f) { klick_bei(&f.feld2, 20); }, [](fokus_fenster& f) { return &f.feld2; },
     true},
    {"ZweiterKlick",
     [](fokus_fenster& f) {
       klick_bei(&f.feld2, 20);
       klick_bei(&f.feld2, 20);
     },
     [](fokus_fenster& f) { return &f.feld2; }, false},
    {"KlickNachTab",
     [](fokus_fenster& f) {
       taste_druecken(Qt::Key_Tab);
       klick_bei(&f.feld2, 20);
     },
     [](fokus_fenster& f) { return &f.feld2; }, false},
    // The program's focus counts as the student's only once he clicks there: his first click keeps the selection.
    {"KlickNachProgramm",
     [](fokus_fenster& f) {
       f.feld2.fokussieren();
       klick_bei(&f.feld2, 20);
     },
     [](fokus_fenster& f) { return &f.feld2; }, true},
    {"KlickNachGetipptem",
     [](fokus_fenster& f) {
       f.feld2.fokussieren();
       tippen("3");
       klick_bei(&f.feld2, 60);
     },
     [](fokus_fenster& f) { return &f.feld2; }, false},
    {"ProgrammSchreibtNeu", [](fokus_fenster& f) { f.feld1.text_setzen(" +1.000E+000"); },
     [](fokus_fenster& f) { return &f.feld1; }, true},
    {"AbgewiesenZurueck",
     [](fokus_fenster&) {
       taste_druecken(Qt::Key_Backspace);
       tippen("x");
       taste_druecken(Qt::Key_Tab);
     },
     [](fokus_fenster& f) { return &f.feld1; }, true},
    {"ZelleErsterKlick", [](fokus_fenster& f) { ASSERT_TRUE(zelle_klicken(f.gitter, 1, 1)); },
     [](fokus_fenster& f) { return f.gitter.editor(); }, true},
    {"ZelleNachTab",
     [](fokus_fenster& f) {
       f.taste.fokussieren();
       taste_druecken(Qt::Key_Tab);
     },
     [](fokus_fenster& f) { return f.gitter.editor(); }, true},
    {"ZelleDerCursorGehtWeiter",
     [](fokus_fenster& f) {
       ASSERT_TRUE(zelle_klicken(f.gitter, 1, 1));
       ASSERT_TRUE(zelle_klicken(f.gitter, 1, 0));
     },
     [](fokus_fenster& f) { return f.gitter.editor(); }, true},
    {"ZelleZweiterKlick",
     [](fokus_fenster& f) {
       ASSERT_TRUE(zelle_klicken(f.gitter, 1, 1));
       ASSERT_TRUE(zelle_klicken(f.gitter, 1, 1));
     },
     [](fokus_fenster& f) { return f.gitter.editor(); }, false},
};

class fokus_regel : public fenster_test, public testing::WithParamInterface<regel_fall> {};

TEST_P(fokus_regel, GanzMarkiertOderSchreibmarke) {
  const regel_fall& c = GetParam();
  fokus_fenster f;
  c.schritte(f);
  ereignisse_verarbeiten();
  QLineEdit* z = c.zeile(f);
  ASSERT_NE(z, nullptr);
  ASSERT_TRUE(z->hasFocus());
  EXPECT_EQ(ganz_markiert(z), c.markiert) << z->selectedText().toStdString() << " in " << z->text().toStdString();
  if (!c.markiert) {
    EXPECT_GT(z->cursorPosition(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, fokus_regel, testing::ValuesIn(regel_faelle),
                         [](const testing::TestParamInfo<regel_fall>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace zadov::test
