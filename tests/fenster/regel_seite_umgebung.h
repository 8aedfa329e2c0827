// The fixture of the tuning-rule page tests: a page left waiting is ended, the menu path is chosen from a
// freshly drawn block diagram, and the page's texts are read from the canvas journal.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "reglerentwurf/Ueinreg.h"
#include "tests/fenster/hauptfenster_umgebung.h"

namespace zadov::test {

class regel_seite_test : public hauptfenster_test {
 protected:
  void TearDown() override {
    // A page left waiting would keep the menu locked for the next test.
    if (RG_regler_wahl->ist_sichtbar()) blockschaltbild_zeichnen();
    einstellregel.clear();
    hauptfenster_test::TearDown();
  }
  bool waehlen(const std::vector<std::string>& pfad) {
    blockschaltbild_zeichnen();  // the submenus follow the selected input
    menue_eintrag* e = Form1->menue().pfad(pfad);
    EXPECT_NE(e, nullptr) << pfad.back();
    if (e == nullptr) return false;
    const bool ok = e->ausloesen();
    ereignisse_verarbeiten();
    return ok;
  }
  // The canvas journal's texts from entry ab on.
  static std::vector<std::string> texte_ab(std::size_t ab) {
    std::vector<std::string> t;
    const auto& j = Form1->zeichenflaeche().journal();
    for (std::size_t i = ab; i < j.size(); ++i) t.push_back(j[i].text);
    return t;
  }
  static std::vector<std::string> texte() { return texte_ab(0); }
  static bool enthaelt(const std::vector<std::string>& t, const std::string& s) {
    return std::find(t.begin(), t.end(), s) != t.end();
  }
  static bool menue_gesperrt() { return !Form1->menue().punkt(0).ist_frei(); }
};

}  // namespace zadov::test
