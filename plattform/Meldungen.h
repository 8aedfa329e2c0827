// The core's message interface (information, warning, error, yes/no question, beep) and a recorder for tests.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace zadov {

enum class meldung_art { information, warnung, fehler, frage };

// Answer of a box: OK for the one-button kinds, Ja or Nein for a question.
enum class meldung_antwort { ok, ja, nein };

// The program installs the Qt dialogs; tests install a recorder. Texts are UTF-8, "\r" breaks a line.
class meldungs_dienst {
 public:
  virtual ~meldungs_dienst() = default;
  virtual meldung_antwort zeigen(meldung_art art, const std::string& titel, const std::string& text,
                                 meldung_antwort vorgabe) = 0;
  virtual void piep() = 0;
};

// Installs a service (nullptr: the silent default, which answers every question with its default). The
// program's start installs the Qt dialogs (meldungsfenster_einrichten, plattform/qt/Meldungsfenster).
void meldungs_dienst_setzen(meldungs_dienst* dienst);
meldungs_dienst& meldungs_dienst_aktuell();

void meldung_information(const std::string& text, const std::string& titel = "");
void meldung_warnung(const std::string& text, const std::string& titel = "");
void meldung_fehler(const std::string& text, const std::string& titel = "");
// Returns true for "Ja". vorgabe_ja chooses the default button.
bool meldung_frage(const std::string& text, bool vorgabe_ja, const std::string& titel = "");
void meldung_piep();

// Records every box and beep; answers questions from a script, then with the box's default.
class meldungs_rekorder : public meldungs_dienst {
 public:
  struct eintrag {
    meldung_art art;
    std::string titel;
    std::string text;
    meldung_antwort vorgabe;
    meldung_antwort antwort;
  };

  meldung_antwort zeigen(meldung_art art, const std::string& titel, const std::string& text,
                         meldung_antwort vorgabe) override;
  void piep() override { ++pieptoene; }

  void antworten(std::initializer_list<meldung_antwort> folge) { skript.insert(skript.end(), folge); }
  void leeren() { eintraege.clear(); skript.clear(); pieptoene = 0; }

  std::vector<eintrag> eintraege;
  std::deque<meldung_antwort> skript;
  int pieptoene = 0;
};

// Installs a recorder for the lifetime of the object (tests).
class meldungs_rekorder_aktiv {
 public:
  meldungs_rekorder_aktiv() { meldungs_dienst_setzen(&rekorder); }
  ~meldungs_rekorder_aktiv() { meldungs_dienst_setzen(nullptr); }
  meldungs_rekorder rekorder;
};

}  // namespace zadov
