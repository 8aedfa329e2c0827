// Test driver for window tests: menu items by caption, clicks and mouse moves at canvas pixels, typing,
// clicks on controls, scripted message boxes, control state, PNG pictures.
//
// Public routines: ereignisse_verarbeiten, menue_waehlen, leinwand_klicken, leinwand_maus, maus_bewegen,
// steuer_klicken, radio_klicken, auswahl_waehlen, eintippen, taste_druecken, eingeben_und_verlassen, zustand,
// bild_speichern, linien_laeufe, dialog_spaeter_beantworten; the guard linien_journal_an; the paint counter
// mal_zaehler; the fixture
// fenster_test (recorder installed, meldungs_texte).
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

#include "plattform/Meldungen.h"
#include "plattform/qt/Formular.h"
#include "plattform/qt/Steuerelemente.h"

class QWidget;

namespace zadov::test {

// Delivers pending events (activations, repaints, queued calls) a few rounds, without sleeping.
void ereignisse_verarbeiten();

// Counts the paint events of the objects it is installed on as an event filter.
struct mal_zaehler : QObject {
  int n = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    n += e->type() == QEvent::Paint;
    return false;
  }
};

// The mouse reaches a window as it reaches a real user's: a window blocked by a modal window of ours (or by a
// message box) takes no click and no move, and the calls below then deliver nothing and return false.

// A click on the menu item at the end of the caption path, as the user makes it; false when refused.
bool menue_waehlen(formular& form, std::initializer_list<std::string> pfad);
bool menue_waehlen(formular& form, const std::vector<std::string>& pfad);

// Mouse press and release (or move) at client pixel (x, y) of the window's canvas.
bool leinwand_klicken(formular& form, int x, int y, maus_taste taste = maus_taste::links);
bool leinwand_maus(formular& form, int x, int y, bool druecken, maus_taste taste = maus_taste::links);
bool maus_bewegen(formular& form, int x, int y);

// A left click at the point of a control (its middle unless given).
bool steuer_klicken(QWidget* w);
bool steuer_klicken(QWidget* w, int x, int y);
// A click on item i of a radio group (on its indicator).
bool radio_klicken(radiogruppe& g, int i);
// Item i chosen from a combo box's drop-down list as the user chooses it (bei_auswahl runs); false when the
// list cannot be reached (hidden, disabled, its window blocked, or the focused edit's check failed).
bool auswahl_waehlen(auswahlliste& l, int i);

// The focus into the control as a first click brings it (the focus rule selects its text) and the text typed
// key by key, nothing selected by the test: into a control that already holds the focus the keys go where
// its cursor is, as a student's would.
void eintippen(QWidget* w, const std::string& text);
// One key (Qt key code) to the focused widget, with its text if any.
void taste_druecken(int qt_taste, const std::string& text = "");
// Types the text into the edit and leaves it with Tab.
void eingeben_und_verlassen(eingabefeld& feld, const std::string& text);

// State of a control as the user sees it.
struct steuer_zustand {
  bool sichtbar;
  bool frei;
  bool fokus;
  std::string text;
  int index;  // radio group or combo box, else -1
};
steuer_zustand zustand(QWidget* w);

// Saves the window (client area with menu bar) as ZADOV_BILDER_ORDNER/name.png; returns the path.
std::string bild_speichern(QWidget& fenster, const std::string& name);

// The canvas's journal of drawn lines, on for the guard's lifetime (beside the text journal, which is always on).
class linien_journal_an {
 public:
  explicit linien_journal_an(leinwand& c) : c_(c) { c_.linien_journal_fuehren(true); }
  ~linien_journal_an() { c_.linien_journal_fuehren(false); }
  linien_journal_an(const linien_journal_an&) = delete;
  linien_journal_an& operator=(const linien_journal_an&) = delete;

 private:
  leinwand& c_;
};
// The runs of the line journal drawn with a pen of that colour (and of that width when breite > 0), in order.
std::vector<linien_lauf> linien_laeufe(const leinwand& c, rgb_farbe farbe, int breite = 0);

// What a real dialog showed when dialog_spaeter_beantworten clicked it.
struct gesehener_dialog {
  bool gefunden = false;
  std::string titel;
  std::string text;
  std::vector<std::string> knoepfe;
  std::string vorgabe;
};
// Arranges for the next modal dialog to be answered with the button of that caption, from the event loop.
void dialog_spaeter_beantworten(const std::string& knopf, gesehener_dialog* gesehen);

// Fixture of window tests: a message recorder for the test's duration.
class fenster_test : public ::testing::Test {
 protected:
  meldungs_rekorder_aktiv meldungen;
  meldungs_rekorder& rekorder() { return meldungen.rekorder; }
  std::vector<std::string> meldungs_texte() const;
};

}  // namespace zadov::test
