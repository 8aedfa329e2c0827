// The message interface: the recorder answers from its script, then with the box's default.
#include "plattform/Meldungen.h"

#include <gtest/gtest.h>

using namespace zadov;

// The script holds a single answer, so only the first question takes it; the next two return their
// own defaults. Three questions and the error make four entries, while the beep is only counted in
// pieptoene.
TEST(Meldungen, RekorderAntwortetNachSkriptDannVorgabe) {
  meldungs_rekorder_aktiv aktiv;
  aktiv.rekorder.antworten({meldung_antwort::ja});
  EXPECT_TRUE(meldung_frage("Weiter?", false, "Titel"));
  EXPECT_FALSE(meldung_frage("Nochmal?", false));
  EXPECT_TRUE(meldung_frage("Und?", true));
  meldung_fehler("kaputt");
  meldung_piep();
  ASSERT_EQ(aktiv.rekorder.eintraege.size(), 4u);
  EXPECT_EQ(aktiv.rekorder.eintraege[0].titel, "Titel");
  EXPECT_EQ(aktiv.rekorder.eintraege[1].vorgabe, meldung_antwort::nein);
  EXPECT_EQ(aktiv.rekorder.eintraege[3].art, meldung_art::fehler);
  EXPECT_EQ(aktiv.rekorder.eintraege[3].text, "kaputt");
  EXPECT_EQ(aktiv.rekorder.pieptoene, 1);
}

// With no service set, meldung_frage returns the default it is passed.
TEST(Meldungen, OhneDienstAntwortetDieVorgabe) {
  meldungs_dienst_setzen(nullptr);
  EXPECT_FALSE(meldung_frage("?", false));
  EXPECT_TRUE(meldung_frage("?", true));
}
