// The data-set title of the main window: characters a data-set file cannot hold are refused where they are
// typed, and the last computation's file takes the field's title after start, typing and the complete reset.
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "hauptfenster/U3_Datensatz_kern.h"
#include "plattform/Textdatei.h"
#include "tests/fenster/echte_boxen.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/tippen.h"
#include "tests/fenster/menue_pfade.h"

namespace zadov::test {
namespace {

namespace fs = std::filesystem;

const char* const kenn_vorgabe = "DATENSATZ  DERZEIT  NOCH  OHNE  BEZEICHNUNG";

// Every test works in a directory of its own: the window tests share the build directory.
class titel_test : public hauptfenster_test {
 protected:
  void SetUp() override {
    hauptfenster_test::SetUp();
    alt = fs::current_path();
    char muster[] = "/tmp/zadov_titel_XXXXXX";
    ASSERT_NE(mkdtemp(muster), nullptr);
    ordner = muster;
    fs::current_path(ordner);
  }
  void TearDown() override {
    fs::current_path(alt);
    fs::remove_all(ordner);
    if (!Form1->ist_sichtbar()) Form1->zeigen();
    hauptfenster_test::TearDown();
  }
  // "BEENDEN" answered with "Ja": the last computation is written and the window closes.
  void beenden() {
    rekorder().antworten({meldung_antwort::ja});
    ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::beenden));
    ereignisse_verarbeiten();
    ASSERT_FALSE(Form1->ist_sichtbar());
    Form1->zeigen();
    ereignisse_verarbeiten();
  }
  static std::string titelzeile_der_letzten_rechnung() {
    std::vector<std::string> zeilen;
    if (!textdatei_lesen("ZADOV_XX.DAT", zeilen).ok() || zeilen.size() < 3) return "(keine Datei)";
    return zeilen[2];
  }
  fs::path alt, ordner;
};

TEST_F(titel_test, FremdesZeichenWirdBeimTippenAbgewiesenUndDieEnddateiGeschrieben) {
  eintippen(Form1->E_kenn, "PT2 ω KREIS");
  ASSERT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_EQ(rekorder().eintraege[0].art, meldung_art::information);
  EXPECT_EQ(rekorder().eintraege[0].text, "Das Zeichen   ω   kann im Titel eines Datensatzes nicht gespeichert werden.");
  EXPECT_EQ(Form1->E_kenn->text(), "PT2  KREIS");
  // Pasted in the middle: the cursor stays behind what was kept of the pasted text.
  rekorder().leeren();
  Form1->E_kenn->setCursorPosition(4);
  Form1->E_kenn->insert(QString::fromStdString("∑ÄŁ"));
  ASSERT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_EQ(rekorder().eintraege[0].text, "Die Zeichen   ∑Ł   können im Titel eines Datensatzes nicht gespeichert werden.");
  EXPECT_EQ(Form1->E_kenn->text(), "PT2 Ä KREIS");
  EXPECT_EQ(Form1->E_kenn->cursorPosition(), 5);

  rekorder().leeren();
  beenden();
  ASSERT_EQ(rekorder().eintraege.size(), 1u);  // the question only
  EXPECT_EQ(titelzeile_der_letzten_rechnung(), "PT2 Ä KREIS" + std::string(35, '_'));
}

// A title of 47 characters typed key by key and confirmed with Enter: the field takes the 46 a data-set file
// keeps, and the saved slot holds them all and shows them again when it is read back.
TEST_F(titel_test, DasFeldNimmtSovielWieDieDateiBehaelt) {
  const std::string getippt = "PIDT1B AN PT3 STRECKE MIT STOERUNG AM EINGANG 7";
  ASSERT_EQ(getippt.size(), 47u);
  const std::string behalten = getippt.substr(0, 46);
  eintippen(Form1->E_kenn, getippt);
  taste_druecken(Qt::Key_Return);
  EXPECT_EQ(Form1->E_kenn->text(), behalten);
  rekorder().leeren();
  datensatz_speichern(42);
  EXPECT_TRUE(meldungs_texte().empty());
  std::vector<std::string> zeilen;
  ASSERT_TRUE(textdatei_lesen(datensatz_dateiname(42), zeilen).ok());
  ASSERT_GE(zeilen.size(), 3u);
  EXPECT_EQ(zeilen[2], behalten);
  Form1->E_kenn->text_setzen(kenn_vorgabe);
  ASSERT_TRUE(datensatz_lesen(42));
  EXPECT_EQ(Form1->E_kenn->text(), behalten);
}

TEST_F(titel_test, EnddateiNachStartTippenUndRuecksetzen) {
  const std::string vorgabe_zeile = kenn_vorgabe + std::string(3, '_');
  EXPECT_EQ(programm_einmal_starten().datensatz_titel_nach_start, vorgabe_zeile);

  // At start the field holds the default text.
  beenden();
  EXPECT_EQ(titelzeile_der_letzten_rechnung(), vorgabe_zeile);

  // A typed title counts as the save opener takes it, confirmed or not.
  eintippen(Form1->E_kenn, "regelung mit pt2");
  beenden();
  EXPECT_EQ(titelzeile_der_letzten_rechnung(), "regelung mit pt2" + std::string(30, '_'));
  EXPECT_EQ(datensatz_titel, "regelung mit pt2" + std::string(30, '_'));

  // The complete reset gives the field and the title their default again.
  rekorder().leeren();
  rekorder().antworten({meldung_antwort::ja});
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::ruecksetzen));
  ereignisse_verarbeiten();
  EXPECT_EQ(Form1->E_kenn->text(), kenn_vorgabe);
  EXPECT_EQ(datensatz_titel, vorgabe_zeile);
  beenden();
  EXPECT_EQ(titelzeile_der_letzten_rechnung(), vorgabe_zeile);
}

// The title's own box (a character its file cannot hold, taken out as it is typed) and the heading's (the same
// character, refused by Enter) give the focus back to the field with the cursor where the student was typing,
// nothing selected: the next letter joins the text. The boxes are the program's own, so the window is active
// again only after each has closed; a switch to another window later still takes the focus off the header.
struct kopf_fall {
  const char* name;
  eingabefeld* TForm1::*feld;
  bool mit_enter;            // the heading refuses the character when it is confirmed
  std::string bleibt;        // what stays of the typed "ł"
};
void PrintTo(const kopf_fall& f, std::ostream* os) { *os << f.name; }

class kopf_box : public titel_test, public testing::WithParamInterface<kopf_fall> {};

TEST_P(kopf_box, NachDerBoxGehtEsImFeldWeiter) {
  const kopf_fall& c = GetParam();
  eingabefeld* feld = Form1->*c.feld;
  const std::string vorher = feld->text();
  ASSERT_TRUE(steuer_klicken(feld));
  ereignisse_verarbeiten();
  taste_druecken(Qt::Key_End);
  {
    echte_boxen boxen(rekorder());
    taste_druecken(Qt::Key_unknown, "ł");
    if (c.mit_enter) taste_druecken(Qt::Key_Return);
    ereignisse_verarbeiten();
    ASSERT_EQ(meldungs_texte().size(), 1u);
    EXPECT_TRUE(boxen.gesehen.gefunden);
  }
  ASSERT_EQ(QApplication::focusWidget(), feld) << "the focus left the field after its box";
  EXPECT_FALSE(feld->hasSelectedText());
  EXPECT_EQ(feld->cursorPosition(), QString::fromStdString(vorher + c.bleibt).size());
  tippen("ab");
  EXPECT_EQ(feld->text(), vorher + c.bleibt + "ab");
  // Taken out again, so that the field is left with a text it accepts.
  for (int i = 0; i < QString::fromStdString(c.bleibt + "ab").size(); ++i) taste_druecken(Qt::Key_Backspace);
  ASSERT_EQ(feld->text(), vorher);

  Form2->zeigen();
  ereignisse_verarbeiten();
  Form2->verbergen();
  ereignisse_verarbeiten();
  EXPECT_TRUE(Form1->isActiveWindow());
  EXPECT_NE(Form1->focusWidget(), feld) << "back from another window, the focus stays in the header";
}

const kopf_fall kopf_faelle[] = {
    {"Titel", &TForm1::E_kenn, false, ""},
    {"Ueberschrift", &TForm1::E_ueber, true, "ł"},
};
INSTANTIATE_TEST_SUITE_P(Felder, kopf_box, testing::ValuesIn(kopf_faelle),
                         [](const testing::TestParamInfo<kopf_fall>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace zadov::test
