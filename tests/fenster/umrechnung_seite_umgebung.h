// The fixture of the conversion page tests: a page left open is cancelled by its own button, a page is opened
// by its menu path, and grid cells are typed into as the user does.
#pragma once

#include <QApplication>
#include <string>
#include <utility>
#include <vector>

#include "stabilitaet/U6_Stabil.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/tippen.h"

namespace zadov::test {

// Form6 left by the way back of the conversion page shown (its "abbrechen"), or of the window.
inline void form6_schliessen() {
  if (Form6->ist_sichtbar()) {
    const std::pair<panel*, knopf*> seiten[] = {{Form6->P_Summe, Form6->B_summ_abbrechen},
                                                {Form6->P_Produkt, Form6->B_prod_abbrechen},
                                                {Form6->P_pbz, Form6->B_pbz_abbrechen},
                                                {Form6->P_Zeit, Form6->B_zeit_abbrechen}};
    knopf* k = Form6->B_zurueck;
    for (const auto& [seite, abbrechen] : seiten)
      if (seite->ist_sichtbar()) k = abbrechen;
    steuer_klicken(k);
  }
  ereignisse_verarbeiten();
}

class umrechnung_seite_test : public hauptfenster_test {
 protected:
  void TearDown() override {
    form6_schliessen();
    hauptfenster_test::TearDown();
  }
  static void seite_oeffnen(const std::vector<std::string>& pfad, panel* seite) {
    menue_eintrag* e = Form1->menue().pfad(pfad);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->ausloesen());
    ereignisse_verarbeiten();
    ASSERT_TRUE(seite->ist_sichtbar());
  }
  // Items 0 to 8 locked, the overview item 9 free.
  static bool menue_gesperrt() {
    for (int i = 0; i <= 8; ++i)
      if (Form1->menue().punkt(i).ist_frei()) return false;
    return Form1->menue().punkt(9).ist_frei();
  }
  static bool menue_frei() {
    for (int i = 0; i <= 9; ++i)
      if (!Form1->menue().punkt(i).ist_frei()) return false;
    return true;
  }
  // Types into a cell as the user does: a click into the cell unless its editor holds the focus already, the
  // keys to whatever then holds the focus (after a first click the cell's editor with its text selected, so the
  // first key replaces it and Backspace alone empties it), then Enter.
  static void zelle_eingeben(tabelle& g, int spalte, int zeile, const std::string& text, bool enter = true) {
    ASSERT_TRUE(zelle_erreichen(g, spalte, zeile));
    ASSERT_NE(g.editor(), nullptr);
    ASSERT_EQ(QApplication::focusWidget(), g.editor());
    if (text.empty())
      taste_druecken(Qt::Key_Backspace);
    else
      tippen(text);
    if (enter) taste_druecken(Qt::Key_Return);
  }
};

}  // namespace zadov::test
