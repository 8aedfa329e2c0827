// Shared fixture of the main-window tests: the program started once headless, the loop reset for every test.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "darstellung/U4_Eingaben.h"
#include "darstellung/U7_Uebersicht.h"
#include "darstellung/Uallgemein.h"
#include "hauptfenster/U1_Blockbild.h"
#include "hauptfenster/U1_Konfig_kern.h"
#include "hauptfenster/U2_Daten_eingabe.h"
#include "hauptfenster/U3_Datensatz.h"
#include "hauptfenster/U3_Datensatz_kern.h"
#include "hauptfenster/Ublockbild.h"
#include "identifikation/U5_Identifikation.h"
#include "modell/Uglobal.h"
#include "plattform/Uhr.h"
#include "plattform/Zufall.h"
#include "plattform/qt/Dienste.h"
#include "stabilitaet/U6_Stabil.h"
#include "tests/fenster/Testtreiber.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/fenster/startzustand.h"

namespace zadov::test {

// What the start of the program showed and left, kept for the start tests.
struct programm_start {
  std::vector<std::string> meldungen;
  Tbyte bild_art_nach_start = 255;
  extended zeit_max_nach_start = -1;
  std::string titel_nach_start;
  // The header fields as the start left them; every test begins with them.
  std::string kenn_nach_start, ueber_nach_start, datum_nach_start;
  std::string datensatz_titel_nach_start;
};

// Starts the program the way main() does (defaults, the seven windows, showing Form1) on the first call.
inline const programm_start& programm_einmal_starten() {
  static programm_start start;
  static bool gestartet = false;
  if (!gestartet) {
    gestartet = true;
    meldungs_dienst& bisher = meldungs_dienst_aktuell();
    meldungs_rekorder rekorder;
    meldungs_dienst_setzen(&rekorder);
    konfig_leser_setzen(konfig_lesen);
    kurven_dienste_einrichten();
    globale_vorgaben_setzen();
    // The program reads its configuration once per run; the tests' later resets of the defaults read none.
    konfig_leser_setzen(nullptr);
    fenster_erzeugen();
    // The title clock ticks in real time: on a loaded machine the start's own events can last longer than its
    // first second, and the tick would write the clock into the title before the start state is read.
    const bool uhr_an = Form1->Timer1.ist_an();
    Form1->Timer1.ausschalten();
    Form1->zeigen();
    ereignisse_verarbeiten();
    meldungs_dienst_setzen(&bisher);
    for (const auto& e : rekorder.eintraege) start.meldungen.push_back(e.text);
    start.bild_art_nach_start = Tbyte(bild_art);
    start.zeit_max_nach_start = zeit_max;
    start.titel_nach_start = Form1->titel();
    start.kenn_nach_start = Form1->E_kenn->text();
    start.ueber_nach_start = Form1->E_ueber->text();
    start.datum_nach_start = Form1->E_datum->text();
    start.datensatz_titel_nach_start = datensatz_titel;
    if (uhr_an) Form1->Timer1.einschalten();
  }
  return start;
}

// Puts the whole program back to the state its start left: every global variable (the loop, the plots' and
// pages' state, the optimiser's and the tuning rules'), and every window's lists and choices. The state is
// kept at the first call, right after the start. More than the complete reset of the loop does: that leaves
// the tolerances, the signal settings, the colours and the overview's choices as they are.
inline void startzustand_herstellen() {
  programm_einmal_starten();
  static const globaler_stand globale;
  static const fenster_stand fenster;
  globale.herstellen();
  fenster.herstellen();
}

// The windows Form1 owns, by name; a test that opens one closes it again.
struct eigenes_fenster {
  const char* name;
  formular* fenster;
};
inline std::vector<eigenes_fenster> eigene_fenster() {
  return {{"Form2", Form2}, {"Form3", Form3}, {"Form4", Form4},
          {"Form5", Form5}, {"Form6", Form6}, {"Form7", Form7}};
}

// Every test starts from the program's start state: defaults, the normal colour scheme, the block diagram,
// and no window of Form1's shown.
class hauptfenster_test : public fenster_test {
 protected:
  void SetUp() override {
    const programm_start& start = programm_einmal_starten();
    eigene_fenster_verbergen();
    startzustand_herstellen();
    // The start seeds the random source from the clock: every test begins from one fixed seed instead.
    zufall_setzen(1);
    bildschirm_vorgabe_aufheben();
    uhr_setzen({});
    globale_vorgaben_setzen();
    zeit_min = 0;
    zeit_max = 30;
    // Set only at the start and by a frequency axis' button: an earlier test's open axis stays out of this one.
    wertebereich_y1_offen = 0;
    wertebereich_y2_offen = 0;
    // A test that hid the slot dialog itself (instead of leaving it by a button) left its mode behind.
    dialog_modus = Tdialog_modus::keiner;
    // A title, heading or stamp typed or read by an earlier test in the same process stays out of this one.
    Form1->E_kenn->text_setzen(start.kenn_nach_start);
    Form1->E_kenn->setCursorPosition(0);
    Form1->E_ueber->text_setzen(start.ueber_nach_start);
    Form1->E_datum->text_setzen(start.datum_nach_start);
    // As at the start, the client area holds the focus: a header field an earlier test clicked into keeps it
    // otherwise, and this test's typing would reach that field.
    Form1->flaeche()->setFocus(Qt::OtherFocusReason);
    if (!Form1->ist_sichtbar()) Form1->zeigen();
    Form1->nach_vorne();
    ereignisse_verarbeiten();
    blockschaltbild_zeichnen();
    rekorder().leeren();
  }
  void TearDown() override {
    // A window left open would block Form1 (a modal one) or answer the next test's clicks.
    for (const eigenes_fenster& f : eigene_fenster())
      if (f.fenster != nullptr && f.fenster->ist_sichtbar()) ADD_FAILURE() << f.name << " ist nach dem Test noch offen";
    eigene_fenster_verbergen();
    bildschirm_vorgabe_aufheben();
    uhr_setzen({});
    sanduhr_aus();
  }

  static void eigene_fenster_verbergen() {
    bool verborgen = false;
    for (const eigenes_fenster& f : eigene_fenster())
      if (f.fenster != nullptr && f.fenster->ist_sichtbar()) {
        f.fenster->verbergen();
        verborgen = true;
      }
    if (verborgen) ereignisse_verarbeiten();
  }

  static leinwand& canvas() { return Form1->zeichenflaeche(); }
  static std::int64_t pixel(int x, int y) { return canvas().pixel(x, y); }

  // The journal entries whose text is exactly t.
  static std::vector<text_eintrag> texte(const std::string& t) {
    std::vector<text_eintrag> r;
    for (const text_eintrag& e : canvas().journal())
      if (e.text == t) r.push_back(e);
    return r;
  }
  // The journal entry at (x, y), or an empty one with colour 0xFFFFFFFF.
  static text_eintrag text_bei(int x, int y) {
    const auto& j = canvas().journal();
    for (auto it = j.rbegin(); it != j.rend(); ++it)
      if (it->x == x && it->y == y) return *it;
    return {x, y, "", 0xFFFFFFFFu};
  }
};

// A menu path chosen, and a control clicked, as the student does, with the events that follow handled.
inline void menue(const menue_pfade::pfad& p) {
  ASSERT_TRUE(menue_waehlen(*Form1, p));
  ereignisse_verarbeiten();
}
inline void klicken(QWidget* w) {
  ASSERT_TRUE(steuer_klicken(w));
  ereignisse_verarbeiten();
}

}  // namespace zadov::test
