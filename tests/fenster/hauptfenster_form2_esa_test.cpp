// A user's way through the program: the plant becomes a PT1 in the parameter window, then the step
// response is chosen from the menu and shows the new curve.
#include <cmath>

#include <gtest/gtest.h>

#include "hauptfenster/U2_Daten_eingabe.h"
#include "modell/Uglobal.h"
#include "plattform/Zahltext.h"
#include "tests/fenster/Testtreiber.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"

namespace zadov::test {
namespace {

class Form2Sprungantwort : public hauptfenster_test {};

TEST_F(Form2Sprungantwort, StreckePT1MitT1ZweiDannEsaAusDemMenue) {
  anzeige_trenner_setzen('.');
  TForm2& f2 = *Form2;
  if (f2.ist_sichtbar()) f2.verbergen();
  blockschaltbild_zeichnen();
  ereignisse_verarbeiten();
  leinwand_klicken(*Form1, 575, 350);  // plant block 1
  ASSERT_TRUE(f2.ist_sichtbar());
  radio_klicken(*f2.RGWahl, typ_auswahl_index(1, 13));
  steuer_klicken(f2.B[2]);
  eintippen(f2.E_eingabe, "2");
  taste_druecken(Qt::Key_Return);
  steuer_klicken(f2.B_Ende);
  ereignisse_verarbeiten();
  ASSERT_FALSE(f2.ist_sichtbar());
  ASSERT_EQ(block_daten[7].typ, 13);
  ASSERT_EQ(block_daten[7].par[2], 2);
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::sprungantwort));
  ereignisse_verarbeiten();
  EXPECT_TRUE(rekorder().eintraege.empty());
  EXPECT_EQ(bild_art, 1);
  EXPECT_EQ(rechnung_ok, 1);
  // Open loop from W to X through the plant alone: x(t) = 1 - exp(-t/2) (closed form), t from 0 to 30.
  ASSERT_EQ(anzahl_zeitpunkte, 701);
  for (int k : {1, 11, 71, 141, 351, 701}) {
    const extended t = (k - 1) * 30.0L / 700;
    EXPECT_NEAR(static_cast<double>(kurven_speicher[1][k]), static_cast<double>(t), 1e-12) << k;
    EXPECT_NEAR(static_cast<double>(kurven_speicher[2][k]), 1 - std::exp(-static_cast<double>(t) / 2), 1e-9)
        << k;
  }
  // The curve is on the screen in the first curve colour.
  int punkte = 0;
  for (int x = 280; x <= 980; ++x)
    for (int y = 70; y <= 550; ++y) punkte += pixel(x, y) == static_cast<std::int64_t>(kurven_farben[1]);
  EXPECT_GT(punkte, 300);
  bild_speichern(*Form1, "form2_pt1_esa");
}

}  // namespace
}  // namespace zadov::test
