// Controls: radio-group and combo-box reports, the edit check with its veto on clicks, Enter, menu items.
#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <QWheelEvent>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plattform/qt/Formular.h"
#include "plattform/qt/Hauptmenue.h"
#include "plattform/qt/Steuerelemente.h"
#include "plattform/qt/Tabelle.h"
#include "tests/fenster/Testtreiber.h"

namespace zadov {
namespace {

using test::ereignisse_verarbeiten;

// A window with two edits (the first with a check that accepts only "1" or nothing), a button, a radio group,
// a combo box and a menu item, counting what their handlers see.
struct pruef_fenster {
  formular form{400, 300};
  eingabefeld feld1{form.flaeche()};
  eingabefeld feld2{form.flaeche()};
  knopf taste{form.flaeche(), "Weiter"};
  radiogruppe gruppe{form.flaeche(), "Wahl"};
  auswahlliste liste{form.flaeche()};
  int pruefungen = 0, klicks = 0, radio_klicks = 0, auswahlen = 0, menue_klicks = 0;

  pruef_fenster() {
    feld1.platzieren(10, 10, 100, 22);
    feld2.platzieren(10, 40, 100, 22);
    taste.platzieren(10, 70, 100, 25);
    gruppe.platzieren(150, 10, 200, 100);
    gruppe.eintraege_setzen({"A", "B", "C"});
    liste.platzieren(150, 150, 120, 22);
    liste.eintraege_setzen({"0.1", "0.3", "1"});
    feld1.beim_verlassen = [this] {
      ++pruefungen;
      if (feld1.text() == "1" || feld1.text().empty()) return true;
      meldung_fehler("Ihre Eingabe   " + feld1.text() + "\renthält unzulässige Zeichen!");
      return false;
    };
    taste.bei_klick = [this] { ++klicks; };
    gruppe.bei_klick = [this] { ++radio_klicks; };
    liste.bei_auswahl = [this] { ++auswahlen; };
    form.menue().hinzufuegen("DATEI").hinzufuegen("LADEN", [this] { ++menue_klicks; });
    form.zeigen();
    ereignisse_verarbeiten();
  }
};

class Steuerelemente : public test::fenster_test {};

TEST_F(Steuerelemente, RadiogruppeMeldetProgrammwahlEinesAnderenEintrags) {
  pruef_fenster f;
  EXPECT_EQ(f.gruppe.index(), -1);
  f.gruppe.index_setzen(1);
  EXPECT_EQ(f.radio_klicks, 1);
  EXPECT_TRUE(f.gruppe.knopf_von(1)->isChecked());
  f.gruppe.index_setzen(1);  // the same item: no click
  EXPECT_EQ(f.radio_klicks, 1);
  f.gruppe.index_setzen(-1);  // no item: no click
  EXPECT_EQ(f.radio_klicks, 1);
  EXPECT_EQ(f.gruppe.index(), -1);
  EXPECT_FALSE(f.gruppe.knopf_von(1)->isChecked());
  f.gruppe.still_setzen(2);  // silent
  EXPECT_EQ(f.radio_klicks, 1);
  EXPECT_EQ(f.gruppe.index(), 2);
  f.gruppe.index_setzen(0);
  EXPECT_EQ(f.radio_klicks, 2);
  // The user's click runs the handler, also on the item already selected.
  test::radio_klicken(f.gruppe, 2);
  EXPECT_EQ(f.gruppe.index(), 2);
  EXPECT_EQ(f.radio_klicks, 3);
  test::radio_klicken(f.gruppe, 2);
  EXPECT_EQ(f.radio_klicks, 4);
  f.gruppe.eintraege_setzen({"X", "Y"});
  EXPECT_EQ(f.gruppe.index(), -1);
  EXPECT_EQ(f.radio_klicks, 4);
  // A click handler may rebuild the items of its own group.
  f.gruppe.bei_klick = [&f] { f.gruppe.eintraege_setzen({"P", "Q", "R"}); ++f.radio_klicks; };
  test::radio_klicken(f.gruppe, 1);
  EXPECT_EQ(f.radio_klicks, 5);
  EXPECT_EQ(f.gruppe.anzahl(), 3);
  EXPECT_EQ(f.gruppe.eintrag(2), "R");
}

TEST_F(Steuerelemente, RadiogruppeOrdnetZweiSpaltenVonObenNachUnten) {
  pruef_fenster f;
  f.gruppe.eintraege_setzen({"1", "2", "3", "4", "5"});
  f.gruppe.spalten_setzen(2);
  const QRect a = f.gruppe.knopf_von(0)->geometry(), c = f.gruppe.knopf_von(2)->geometry(),
              d = f.gruppe.knopf_von(3)->geometry();
  EXPECT_EQ(c.left(), a.left());  // items 1 ... 3 in the first column
  EXPECT_GT(c.top(), a.top());
  EXPECT_GT(d.left(), a.left());  // item 4 heads the second column
  EXPECT_EQ(d.top(), a.top());
  // On a black group the indicators stay white, the texts take the font colour.
  f.gruppe.farbe_setzen(0x000000);
  f.gruppe.schriftfarbe_setzen(0xFFFF00);
  const QPalette pal = f.gruppe.knopf_von(0)->palette();
  EXPECT_EQ(pal.color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(pal.color(QPalette::WindowText), QColor(0xFF, 0xFF, 0x00));
  f.gruppe.still_setzen(3);
  f.gruppe.eintrag_setzen(3, "04   BELEGT");
  EXPECT_EQ(f.gruppe.eintrag(3), "04   BELEGT");
  EXPECT_EQ(f.gruppe.knopf_von(3)->text().toStdString(), "04   BELEGT");
  EXPECT_EQ(f.gruppe.index(), 3);
}

TEST_F(Steuerelemente, AuswahllisteMeldetNurDieWahlDesBenutzers) {
  pruef_fenster f;
  f.liste.index_setzen(2);
  EXPECT_EQ(f.liste.index(), 2);
  EXPECT_EQ(f.liste.text(), "1");
  f.liste.index_setzen(0);
  EXPECT_EQ(f.auswahlen, 0);
  f.liste.setFocus();
  ereignisse_verarbeiten();
  test::taste_druecken(Qt::Key_Down);
  EXPECT_EQ(f.liste.index(), 1);
  EXPECT_EQ(f.auswahlen, 1);
  // The wheel turns the list only while it has the focus: over it, it would pass a focused edit by.
  const auto rad = [&f] {
    const QPointF p(f.liste.rect().center());
    QWheelEvent w(p, f.liste.mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(&f.liste, &w);
    ereignisse_verarbeiten();
  };
  rad();
  EXPECT_EQ(f.liste.index(), 2);
  EXPECT_EQ(f.auswahlen, 2);
  test::eintippen(&f.feld1, "12a");
  rad();
  EXPECT_EQ(f.liste.index(), 2);
  f.liste.index_setzen(0);
  rad();
  EXPECT_EQ(f.liste.index(), 0);
  EXPECT_EQ(f.auswahlen, 2);
  EXPECT_TRUE(f.feld1.hasFocus());
}

TEST_F(Steuerelemente, FehlgeschlageneFeldpruefungBehaeltFokusUndVerwirftDenKlick) {
  pruef_fenster f;
  test::eintippen(&f.feld1, "12a");
  ASSERT_TRUE(f.feld1.hasFocus());
  test::steuer_klicken(&f.taste);
  EXPECT_EQ(f.klicks, 0);
  EXPECT_EQ(f.pruefungen, 1);
  EXPECT_TRUE(f.feld1.hasFocus());
  EXPECT_EQ(f.feld1.text(), "12a");
  ASSERT_EQ(meldungs_texte().size(), 1u);
  EXPECT_EQ(meldungs_texte()[0], "Ihre Eingabe   12a\renthält unzulässige Zeichen!");
  // The same veto holds for a radio item, the combo box, a menu item and a click into another edit.
  test::radio_klicken(f.gruppe, 1);
  EXPECT_EQ(f.radio_klicks, 0);
  EXPECT_EQ(f.gruppe.index(), -1);
  test::steuer_klicken(&f.liste);
  EXPECT_FALSE(test::menue_waehlen(f.form, {"DATEI", "LADEN"}));
  EXPECT_EQ(f.menue_klicks, 0);
  test::steuer_klicken(&f.feld2);
  EXPECT_TRUE(f.feld1.hasFocus());
  EXPECT_EQ(f.pruefungen, 5);
  // Corrected, the click goes through, the check runs once and the button has the focus.
  test::eintippen(&f.feld1, "1");
  test::steuer_klicken(&f.taste);
  EXPECT_EQ(f.klicks, 1);
  EXPECT_EQ(f.pruefungen, 6);
  EXPECT_TRUE(f.taste.hasFocus());
}

TEST_F(Steuerelemente, EnterSchiebtDenFokusWeiterUndPrueft) {
  pruef_fenster f;
  test::eintippen(&f.feld1, "1");
  test::taste_druecken(Qt::Key_Return);
  EXPECT_EQ(f.pruefungen, 1);
  EXPECT_TRUE(f.feld2.hasFocus());
  // A failing check on Enter keeps the focus; a handler of its own decides where Enter goes.
  test::eintippen(&f.feld1, "x");
  test::taste_druecken(Qt::Key_Enter);
  EXPECT_EQ(f.pruefungen, 2);
  EXPECT_TRUE(f.feld1.hasFocus());
  f.feld1.bei_enter = [&f] { f.taste.fokussieren(); };
  test::eintippen(&f.feld1, "1");
  test::taste_druecken(Qt::Key_Return);
  EXPECT_EQ(f.pruefungen, 3);
  EXPECT_TRUE(f.taste.hasFocus());
  EXPECT_EQ(f.klicks, 0);  // only focused, not pressed
  // A second Enter presses the focused button.
  test::taste_druecken(Qt::Key_Return);
  EXPECT_EQ(f.klicks, 1);
  EXPECT_EQ(f.pruefungen, 3);
}

// The pixels of w drawn in the colour farbe with the focus and in another without it: its focus frame.
int rahmen_punkte(QWidget& w, QRgb farbe) {
  const QImage mit = w.grab().toImage();
  w.clearFocus();
  ereignisse_verarbeiten();
  const QImage ohne = w.grab().toImage();
  int n = 0;
  for (int y = 0; y < mit.height(); ++y)
    for (int x = 0; x < mit.width(); ++x)
      n += (mit.pixel(x, y) | 0xFF000000u) == (farbe | 0xFF000000u) && (ohne.pixel(x, y) | 0xFF000000u) != (farbe | 0xFF000000u);
  return n;
}

// A button and a radio item that hold the focus show a frame in their caption's colour, on a light face with
// black captions and on a black face with white ones, however the focus came: Enter from the edit before, the
// program, a click. The style's own frame shows only after Tab, and in its highlight colour.
TEST_F(Steuerelemente, FokusHaltenderKnopfZeigtSeinenRahmen) {
  struct schema {
    const char* name;
    rgb_farbe flaeche, schrift;
  };
  struct weg {
    const char* name;
    std::function<QWidget*(pruef_fenster&)> hin;
  };
  const schema schemata[] = {{"normal", 0xC0C0C0, 0x000000}, {"invertiert", 0x000000, 0xFFFFFF}};
  const weg wege[] = {
      {"Knopf nach Enter",
       [](pruef_fenster& f) {
         f.feld2.fokussieren();
         test::taste_druecken(Qt::Key_Return);
         return static_cast<QWidget*>(&f.taste);
       }},
      {"Knopf vom Programm",
       [](pruef_fenster& f) {
         f.taste.fokussieren();
         return static_cast<QWidget*>(&f.taste);
       }},
      {"Knopf nach Klick",
       [](pruef_fenster& f) {
         test::steuer_klicken(&f.taste);
         return static_cast<QWidget*>(&f.taste);
       }},
      {"Eintrag vom Programm",
       [](pruef_fenster& f) {
         f.gruppe.knopf_von(1)->setFocus(Qt::OtherFocusReason);
         return static_cast<QWidget*>(f.gruppe.knopf_von(1));
       }},
  };
  for (const schema& s : schemata)
    for (const weg& w : wege) {
      SCOPED_TRACE(std::string(s.name) + ", " + w.name);
      pruef_fenster f;
      for (QWidget* z : {static_cast<QWidget*>(&f.taste), static_cast<QWidget*>(&f.gruppe)}) {
        widget_farbe_setzen(z, s.flaeche);
        widget_schriftfarbe_setzen(z, s.schrift);
      }
      QWidget* ziel = w.hin(f);
      ereignisse_verarbeiten();
      ASSERT_TRUE(ziel->hasFocus());
      EXPECT_GE(rahmen_punkte(*ziel, s.schrift), 20);
    }
}

TEST_F(Steuerelemente, KurzVerlassenPrueftEinmalUndKommtZurueck) {
  pruef_fenster f;
  test::eintippen(&f.feld1, "1");
  f.feld1.kurz_verlassen();
  EXPECT_EQ(f.pruefungen, 1);
  EXPECT_TRUE(f.feld1.hasFocus());
  test::eintippen(&f.feld1, "y");
  f.feld1.kurz_verlassen();
  EXPECT_EQ(f.pruefungen, 2);
  EXPECT_EQ(meldungs_texte().size(), 1u);  // one box, not a second one on the way back
  EXPECT_TRUE(f.feld1.hasFocus());
}

TEST_F(Steuerelemente, EingabefeldGrenzenUndNurLesen) {
  pruef_fenster f;
  f.feld2.max_laenge_setzen(5);
  test::eintippen(&f.feld2, "1234567");
  EXPECT_EQ(f.feld2.text(), "12345");
  f.feld2.nur_lesen(true);
  test::eintippen(&f.feld2, "9");
  EXPECT_EQ(f.feld2.text(), "12345");
}

TEST_F(Steuerelemente, HauptmenueNachOrtUndTitelMitSperrenUndVerbergen) {
  pruef_fenster f;
  menue_eintrag& datei = *f.form.menue().suchen("DATEI");
  datei.trennlinie_hinzufuegen();
  menue_eintrag& neu = datei.hinzufuegen("NEU");
  menue_eintrag& tief = neu.hinzufuegen("TIEF");
  int tief_klicks = 0;
  tief.bei_klick = [&] { ++tief_klicks; };
  EXPECT_EQ(&f.form.menue().punkt(0).punkt(2).punkt(0), &tief);  // LADEN, the line, NEU
  EXPECT_TRUE(f.form.menue().punkt(0).punkt(1).aktion()->isSeparator());
  EXPECT_EQ(f.form.menue().pfad({"DATEI", "NEU", "TIEF"}), &tief);
  EXPECT_EQ(f.form.menue().pfad({"DATEI", "ALT"}), nullptr);
  EXPECT_TRUE(test::menue_waehlen(f.form, {"DATEI", "NEU", "TIEF"}));
  EXPECT_EQ(tief_klicks, 1);
  neu.sperren();
  EXPECT_FALSE(test::menue_waehlen(f.form, {"DATEI", "NEU", "TIEF"}));
  neu.freigeben();
  datei.verbergen();
  EXPECT_FALSE(test::menue_waehlen(f.form, {"DATEI", "LADEN"}));
  datei.zeigen();
  EXPECT_TRUE(test::menue_waehlen(f.form, {"DATEI", "LADEN"}));
  EXPECT_EQ(f.menue_klicks, 1);
  EXPECT_EQ(tief_klicks, 1);
  EXPECT_GT(f.form.menue_hoehe(), 0);
  EXPECT_EQ(f.form.height(), 300 + f.form.menue_hoehe());
  EXPECT_EQ(f.form.flaeche()->y(), f.form.menue_hoehe());
}

TEST_F(Steuerelemente, StatusleisteAmUnterenRandUndKlickbar) {
  pruef_fenster f;
  statusleiste leiste(f.form.flaeche());
  leiste.am_unteren_rand(19);
  leiste.felder_setzen({380});
  leiste.text_setzen(0, "ZUM ZEICHNEN KLICKEN");
  EXPECT_EQ(leiste.geometry(), QRect(0, 281, 400, 19));
  int klicks = 0;
  leiste.bei_klick = [&] { ++klicks; };
  test::steuer_klicken(&leiste, 50, 9);
  EXPECT_EQ(klicks, 1);
  EXPECT_EQ(test::zustand(&leiste).text, "ZUM ZEICHNEN KLICKEN");
  f.form.klient_groesse_setzen(500, 350);
  EXPECT_EQ(leiste.geometry(), QRect(0, 331, 500, 19));
}

TEST_F(Steuerelemente, ZeitgeberLaeuftNurWennEingeschaltet) {
  zeitgeber t;
  int n = 0;
  t.bei_ablauf = [&] { ++n; };
  EXPECT_FALSE(t.ist_an());
  t.intervall_setzen(1000);
  t.einschalten();
  EXPECT_TRUE(t.ist_an());
  t.ausloesen();
  EXPECT_EQ(n, 1);
  t.ausschalten();
  EXPECT_FALSE(t.ist_an());
}

}  // namespace
}  // namespace zadov

namespace zadov {
namespace {

TEST_F(Steuerelemente, TabelleNimmtMitEnterAufUndSpringtWeiter) {
  formular form(400, 300);
  tabelle grid(form.flaeche());
  grid.platzieren(10, 10, 225, 200);
  grid.spalten_setzen(2);
  grid.zeilen_setzen(4);
  grid.feste_setzen(1, 1);
  grid.zeilenhoehe_setzen(18);
  grid.spaltenbreite_setzen(0, 65);
  grid.spaltenbreite_setzen(1, 160);
  grid.zelle_setzen(0, 1, " Z[00] = ");
  grid.bearbeitbar(true);
  std::vector<std::string> uebernommen;
  grid.bei_taste = [&](int& z) {
    if (z == 'x') z = 0;  // the handler drops a character
    if (z != 13) return;
    uebernommen.push_back(grid.zelle(grid.spalte(), grid.zeile()));
    grid.zelle_waehlen(1, grid.zeile() + 1);
  };
  form.zeigen();
  test::ereignisse_verarbeiten();
  grid.setFocus();
  grid.zelle_waehlen(1, 1);
  test::ereignisse_verarbeiten();
  ASSERT_NE(grid.editor(), nullptr);
  for (const char* t : {"1", "x", "2"}) test::taste_druecken(t[0] == 'x' ? Qt::Key_X : Qt::Key_1 + (t[0] - '1'), t);
  EXPECT_EQ(grid.zelle(1, 1), "12");
  test::taste_druecken(Qt::Key_Return);
  EXPECT_EQ(uebernommen, (std::vector<std::string>{"12"}));
  EXPECT_EQ(grid.zeile(), 2);
  EXPECT_EQ(grid.zelle(1, 1), "12");
  EXPECT_EQ(grid.zelle(0, 1), " Z[00] = ");
  ASSERT_NE(grid.editor(), nullptr);  // the editor stays open on the new cell
  test::taste_druecken(Qt::Key_3, "3");
  EXPECT_EQ(grid.zelle(1, 2), "3");
  grid.zelle_waehlen(0, 3);  // fixed cells are never current
  EXPECT_EQ(grid.zeile(), 2);
  EXPECT_EQ(grid.columnWidth(1), 160);
  EXPECT_EQ(grid.rowHeight(3), 18);
}

// Qt's messages while a scope runs, passed on to the handler before it.
class qt_meldungen {
 public:
  qt_meldungen() { vorher_ = qInstallMessageHandler(aufnehmen); }
  ~qt_meldungen() { qInstallMessageHandler(vorher_); }
  qt_meldungen(const qt_meldungen&) = delete;
  qt_meldungen& operator=(const qt_meldungen&) = delete;
  static inline std::vector<std::string> texte;

 private:
  static void aufnehmen(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    texte.push_back(text.toStdString());
    if (vorher_ != nullptr) vorher_(art, ort, text);
  }
  static inline QtMessageHandler vorher_ = nullptr;
};

// Tab and Backtab in a cell's editor move to the neighbouring cell, whose editor opens with the typed text
// going there, and Qt has nothing to complain of ("edit: editing failed" when it asked for a second editor).
TEST_F(Steuerelemente, TabelleTabSpringtZurNachbarzelleOhneWarnung) {
  formular form(400, 300);
  tabelle grid(form.flaeche());
  grid.platzieren(10, 10, 300, 100);
  grid.spalten_setzen(3);
  grid.zeilen_setzen(2);
  grid.feste_setzen(1, 1);
  grid.bearbeitbar(true);
  form.zeigen();
  ereignisse_verarbeiten();
  grid.setFocus();
  grid.zelle_waehlen(1, 1);
  ereignisse_verarbeiten();
  qt_meldungen::texte.clear();
  const qt_meldungen aufnahme;
  struct schritt {
    int taste;
    const char* text;
    int spalte;  // the current column after the key
  };
  for (const schritt& s : {schritt{Qt::Key_Tab, "7", 2}, schritt{Qt::Key_Backtab, "8", 1}}) {
    test::taste_druecken(s.taste);
    EXPECT_EQ(grid.spalte(), s.spalte);
    EXPECT_EQ(grid.zeile(), 1);
    ASSERT_NE(grid.editor(), nullptr);
    EXPECT_TRUE(grid.editor()->hasFocus());
    test::taste_druecken(Qt::Key_7 + (s.text[0] - '7'), s.text);
    EXPECT_EQ(grid.zelle(s.spalte, 1), s.text);
  }
  EXPECT_EQ(qt_meldungen::texte, std::vector<std::string>{});
}

// A click into a grid cell is a click like any other: a failed check of the focused edit cancels it.
TEST_F(Steuerelemente, TabellenklickNachFehlgeschlagenerFeldpruefungVerworfen) {
  pruef_fenster f;
  tabelle grid(f.form.flaeche());
  grid.platzieren(10, 120, 130, 100);
  grid.spalten_setzen(2);
  grid.zeilen_setzen(4);
  grid.feste_setzen(1, 1);
  grid.zeilenhoehe_setzen(18);
  grid.bearbeitbar(true);
  grid.zelle_waehlen(1, 1);
  ereignisse_verarbeiten();
  test::eintippen(&f.feld1, "12a");
  const int vorher = f.pruefungen;
  const auto zelle_klicken = [&grid](int zeile) {
    const QRect r = grid.visualItemRect(grid.item(zeile, 1));
    test::steuer_klicken(grid.viewport(), r.center().x(), r.center().y());
  };
  zelle_klicken(2);
  EXPECT_EQ(grid.zeile(), 1);
  EXPECT_TRUE(f.feld1.hasFocus());
  EXPECT_EQ(f.pruefungen, vorher + 1);
  EXPECT_EQ(meldungs_texte().size(), 1u);
  // Corrected, the click goes through: the cell is chosen and its editor opens.
  test::eintippen(&f.feld1, "1");
  zelle_klicken(2);
  EXPECT_EQ(grid.zeile(), 2);
  EXPECT_FALSE(f.feld1.hasFocus());
  EXPECT_NE(grid.editor(), nullptr);
  EXPECT_EQ(f.pruefungen, vorher + 2);
}

}  // namespace
}  // namespace zadov
