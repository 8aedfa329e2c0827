// A random walk through the whole program as a user's hands would make it: menu items, buttons, entries,
// clicks on the canvas, keys, choices in radio groups (the slots among them) and lists, questions answered at
// random. After every action the program must still take input, show no hourglass, and hold a loop that
// its data-set writer writes and its reader reads back equal. Fixed seeds, with every clock and the random
// source frozen, so that a seed takes the same path in every run and every order of the tests; a failure
// names the seed and the actions that led to it.
#include <QApplication>
#include <QMenuBar>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/eigener_arbeitsordner.h"
#include "darstellung/U4_Eingaben.h"
#include "hauptfenster/U3_Datensatz.h"
#include "hauptfenster/U3_Datensatz_kern.h"
#include "hauptfenster/U3_Identdaten_kern.h"
#include "plattform/Textdatei.h"
#include "plattform/Uhr.h"
#include "plattform/Zahltext.h"
#include "plattform/Zufall.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/fenster/startzustand.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

// Texts a user types or pastes: numbers in and beyond every range, a decimal comma, exponents at the ends of
// the extended range, wrong characters, an empty entry and a long paste with a control character.
const std::vector<std::string> eingabe_texte = {
    "1",    "0",     "-1",    "2,5",  "0.001", "1000",  "1E10",   "-1E10",    "1E-9",  "1E15",  "1E300",
    "1E-300", "1E4000", "-0", "7",    "12a",   "",      "oo",     "3.5E-3",   "100",   "0.5",   "20",
    "1e99", std::string(300, '9'),    std::string("1\a2", 3)};

const std::vector<int> tasten = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab,  Qt::Key_Backtab,
                                 Qt::Key_F1,     Qt::Key_Space,  Qt::Key_Left, Qt::Key_Down};

std::string fenster_name(const formular* f) {
  if (f == Form1) return "Form1";
  for (const eigenes_fenster& e : eigene_fenster())
    if (e.fenster == f) return e.name;
  return "Fenster";
}

// In the order of the windows' names: the application lists its top-level windows by their addresses, which
// differ from run to run, and the walk's choice of a window must not.
std::vector<formular*> sichtbare_fenster() {
  std::vector<formular*> r;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = dynamic_cast<formular*>(w); f != nullptr && f->ist_sichtbar()) r.push_back(f);
  std::stable_sort(r.begin(), r.end(),
                   [](const formular* a, const formular* b) { return fenster_name(a) < fenster_name(b); });
  return r;
}

// Time stands still during a walk: the clock that the date and time texts read, the steady clock that paces
// repaints during long work, and the windows' clock timers, which would otherwise tick whenever a second has
// passed while events are processed; the random source starts from the walk's seed.
class zeit_angehalten {
 public:
  explicit zeit_angehalten(unsigned saat)
      : uhr1_an_(Form1->Timer1.ist_an()), uhr4_an_(Form4->Timer4.ist_an()) {
    uhr_setzen([] { return ortszeit{2024, 3, 7, 14, 5, 0, 0}; });
    takt_uhr_setzen([] { return std::int64_t{0}; });
    Form1->Timer1.ausschalten();
    Form4->Timer4.ausschalten();
    zufall_setzen(saat);
  }
  ~zeit_angehalten() {
    uhr_setzen({});
    takt_uhr_setzen({});
    Form1->Timer1.einschalten(uhr1_an_);
    Form4->Timer4.einschalten(uhr4_an_);
  }
  zeit_angehalten(const zeit_angehalten&) = delete;
  zeit_angehalten& operator=(const zeit_angehalten&) = delete;

 private:
  bool uhr1_an_, uhr4_an_;
};

// The menu leaves a user can click now, with their caption paths (several top-level items share the blank
// caption of a symbol: the leaves are kept as items, not found again by caption). PROGRAMM / BEENDEN is among
// them: the walk ends the program as the menu does and starts it again (see ende).
struct blatt {
  menue_eintrag* eintrag;
  std::vector<std::string> pfad;
};
void blaetter_sammeln(menue_eintrag& e, std::vector<std::string>& pfad, std::vector<blatt>& aus) {
  if (!e.ist_frei() || !e.ist_sichtbar() || e.titel() == "-") return;
  pfad.push_back(e.titel());
  if (e.ist_untermenue()) {
    for (int i = 0; i < e.anzahl(); ++i) blaetter_sammeln(e.punkt(i), pfad, aus);
  } else {
    aus.push_back({&e, pfad});
  }
  pfad.pop_back();
}
bool ist_beenden(const blatt& b) { return b.pfad == menue_pfade::beenden; }

// In the order of their places in the window, top to bottom and left to right: the order of a window's
// children follows their stacking, which raising a control changes, and a choice must not depend on what an
// earlier walk raised.
template <class T>
std::vector<T*> bedienbare(formular& f) {
  std::vector<T*> r;
  for (T* w : f.findChildren<T*>())
    if (w->isVisible() && w->isEnabled()) r.push_back(w);
  const auto ort = [&f](const T* w) {
    const QPoint p = w->mapTo(&f, QPoint(0, 0));
    return std::pair(p.y(), p.x());
  };
  std::stable_sort(r.begin(), r.end(), [&ort](const T* a, const T* b) { return ort(a) < ort(b); });
  return r;
}

std::string pfad_text(const std::vector<std::string>& pfad) {
  std::string t;
  for (const std::string& p : pfad) t += (t.empty() ? "" : " / ") + p;
  return t;
}

std::string kurz(const std::string& t) { return t.size() > 24 ? t.substr(0, 24) + "…" : t; }

class zufallsgang : public hauptfenster_test {
 protected:
  void SetUp() override {
    hauptfenster_test::SetUp();
    // What the program installs at its start: a written identification file ends its page.
    ident_fenster_dienste_einrichten();
  }
  void TearDown() override {
    ident_fenster_setzen({});
    frequenz_in_hz = 0;
    dialog_modus = Tdialog_modus::keiner;
    eigene_fenster_verbergen();
    globale_vorgaben_setzen();
    anzeige_trenner_setzen('.');
    hauptfenster_test::TearDown();
  }

  // One random action; returns what it did, for the record of the walk.
  std::string handeln(std::mt19937& z) {
    auto wahl = [&z](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(z); };
    std::vector<formular*> offen;
    for (formular* f : sichtbare_fenster())
      if (!f->ist_gesperrt()) offen.push_back(f);
    if (offen.empty()) return "keine Aktion: kein Fenster nimmt Eingaben";
    formular& f = *offen[wahl(offen.size())];
    const std::string wo = fenster_name(&f) + ": ";
    // Every question of this action gets a random answer.
    rekorder().leeren();
    for (int i = 0; i < 4; ++i)
      rekorder().skript.push_back(wahl(2) == 0 ? meldung_antwort::ja : meldung_antwort::nein);
    switch (wahl(10)) {
      case 0:
      case 1:
      case 2: {
        if (f.menue_hoehe() == 0) break;
        std::vector<blatt> blaetter;
        std::vector<std::string> pfad;
        for (int i = 0; i < f.menue().anzahl(); ++i) blaetter_sammeln(f.menue().punkt(i), pfad, blaetter);
        if (blaetter.empty()) break;
        // The main window's close button ends the program too, also while a page has locked the menu.
        const std::size_t i = wahl(blaetter.size() + (&f == Form1 ? 1 : 0));
        if (i == blaetter.size()) return wo + "Schließen" + ende([] { Form1->close(); });
        const blatt& b = blaetter[i];
        const std::string was = wo + "Menü " + pfad_text(b.pfad);
        if (ist_beenden(b)) return was + ende([&b] { b.eintrag->ausloesen(); });
        b.eintrag->ausloesen();
        ereignisse_verarbeiten();
        return was;
      }
      case 3:
      case 4: {
        const auto k = bedienbare<knopf>(f);
        if (k.empty()) break;
        knopf* b = k[wahl(k.size())];
        // The action may take the control away: its name is read before.
        const std::string was = wo + "Knopf \"" + b->text().toStdString() + "\"";
        steuer_klicken(b);
        return was;
      }
      case 5: {
        const auto e = bedienbare<eingabefeld>(f);
        if (e.empty()) break;
        eingabefeld* feld = e[wahl(e.size())];
        const std::string& t = eingabe_texte[wahl(eingabe_texte.size())];
        const std::string was = wo + "Eingabe \"" + kurz(t) + "\" in Feld " + std::to_string(feld->x()) + "," +
                                std::to_string(feld->y());
        eingeben_und_verlassen(*feld, t);
        return was;
      }
      case 6: {
        const auto g = bedienbare<radiogruppe>(f);
        const auto l = bedienbare<auswahlliste>(f);
        if (!g.empty() && (l.empty() || wahl(2) == 0)) {
          radiogruppe* r = g[wahl(g.size())];
          if (r->anzahl() == 0) break;
          const int i = int(wahl(std::size_t(r->anzahl())));
          const std::string was = wo + "Auswahl " + std::to_string(i) + " \"" + r->eintrag(i) + "\"";
          radio_klicken(*r, i);
          return was;
        }
        if (l.empty()) break;
        auswahlliste* a = l[wahl(l.size())];
        if (a->anzahl() == 0) break;
        const int i = int(wahl(std::size_t(a->anzahl())));
        auswahl_waehlen(*a, i);
        return wo + "Liste " + std::to_string(i);
      }
      case 7:
      case 8: {
        const int x = int(wahl(std::size_t(f.klient_breite()))), y = int(wahl(std::size_t(f.klient_hoehe())));
        const bool rechts = wahl(4) == 0;
        leinwand_klicken(f, x, y, rechts ? maus_taste::rechts : maus_taste::links);
        return wo + (rechts ? "Rechtsklick " : "Klick ") + std::to_string(x) + "," + std::to_string(y);
      }
      default: {
        f.nach_vorne();
        const int t = tasten[wahl(tasten.size())];
        taste_druecken(t, t == Qt::Key_Return ? "\r" : t == Qt::Key_Escape ? "\x1b" : t == Qt::Key_Space ? " " : "");
        return wo + "Taste " + std::to_string(t);
      }
    }
    return wo + "nichts zu tun";
  }

  // Ends the program by the way given, its question answered "Ja" (a failed write's question at random). An end
  // that closed the main window has left every waiting page as its own exit leaves it and written the loop it
  // kept: "ZADOV_XX.DAT" reads back into the loop that stays in memory, line for line. The program is then
  // started again as it stands (its windows hidden, the main window shown), and the walk goes on. What did not
  // hold is noted in ende_fehler_ and reported by the next check; the returned text says how the end went.
  std::string ende(const std::function<void()>& beenden) {
    const std::string datei = datensatz_dateiname(99);
    std::filesystem::remove(datei);
    rekorder().skript.front() = meldung_antwort::ja;
    beenden();
    ereignisse_verarbeiten();
    if (Form1->ist_sichtbar()) return " (abgebrochen)";
    std::string ergebnis = " (beendet)";
    if (seite_wartet()) {
      ende_fehler_ = "nach dem Ende wartet noch eine Seite mit ihren Probewerten im Regelkreis";
    } else if (std::filesystem::exists(datei)) {
      ergebnis = " (beendet, ZADOV_XX.DAT geschrieben)";
      std::vector<std::string> zeilen;
      if (!textdatei_lesen(datei, zeilen).ok()) {
        ende_fehler_ = "ZADOV_XX.DAT ist nicht lesbar";
      } else {
        const std::vector<std::string> im_speicher = datensatz_zeilen();
        std::string fehler;
        std::vector<std::string> gelesene;
        if (!zuruecklesen(zeilen, fehler, gelesene))
          ende_fehler_ = "ZADOV_XX.DAT liest sich nicht zurück: " + fehler;
        else if (gelesene != im_speicher)
          ende_fehler_ = "ZADOV_XX.DAT hält nicht den Regelkreis, den das Ende behielt";
      }
    }
    std::filesystem::remove(datei);
    eigene_fenster_verbergen();
    Form1->zeigen();
    ereignisse_verarbeiten();
    return ergebnis;
  }
  std::string ende_fehler_;

  // What must hold after every action; "" when all does. The loop is read back into the program and the
  // program's state then put back as the action left it: reading a data set marks the loop as changed, and a
  // check that did so would mend what it should find.
  std::string pruefen() {
    if (!ende_fehler_.empty()) return std::exchange(ende_fehler_, "");
    if (sanduhr_an()) return "die Sanduhr ist noch an";
    const std::vector<formular*> offen = sichtbare_fenster();
    if (offen.empty()) return "kein Fenster ist mehr offen";
    bool eines_nimmt = false;
    for (formular* f : offen) {
      const bool nimmt = f->ist_frei() && !f->ist_gesperrt();
      eines_nimmt = eines_nimmt || nimmt;
      if (f->ist_gesperrt()) {
        const formular* s = f->sperrendes_formular();
        if (s == nullptr || !s->ist_sichtbar() || !s->ist_frei())
          return fenster_name(f) + " ist gesperrt, ohne dass ein offenes Fenster Eingaben nimmt";
      } else if (!f->ist_frei()) {
        return fenster_name(f) + " ist offen und nimmt keine Eingaben";
      }
    }
    if (!eines_nimmt) return "kein offenes Fenster nimmt Eingaben";
    // The block data window and the input window check their fields as a whole when they close: until then
    // the loop may hold a half-entered state.
    if (Form2->ist_sichtbar() || Form4->ist_sichtbar()) return "";
    const std::string befund = speicherbar_pruefen();
    if (befund.empty() || !seite_wartet()) return befund;
    return nach_dem_rueckweg_pruefen();
  }

  // The loop as the data-set writer writes it reads back into the program as the same lines; "" when it does.
  std::string speicherbar_pruefen() {
    const std::vector<std::string> zeilen = datensatz_zeilen();
    std::string fehler;
    std::vector<std::string> wieder;
    if (!zuruecklesen(zeilen, fehler, wieder)) return "der Regelkreis ist nicht speicherbar: " + fehler;
    for (std::size_t i = 0; i < zeilen.size() && i < wieder.size(); ++i)
      if (zeilen[i] != wieder[i])
        return "Zeile " + std::to_string(i + 1) + " liest sich anders zurück: \"" + zeilen[i] + "\" -> \"" +
               wieder[i] + "\"";
    if (zeilen.size() != wieder.size()) return "die Zeilenzahl liest sich anders zurück";
    return "";
  }

  // A page that waits holds the values it tries in the loop (the root locus's trial gain, a rule page's row),
  // which no writer sees: the menu's writers are locked, and ending leaves the page first. A loop that does not
  // read back while a page waits is checked as the page's way back leaves it, in a copy of the program: a child
  // process takes the way back, checks and reports, and the walk goes on from the page as the action left it.
  // (A loop that reads back as it stands needs no copy; the way back itself is checked when the walk takes it.)
  static std::string nach_dem_rueckweg_pruefen_im_kind(zufallsgang& gang) {
    zurueck_zum_blockbild();
    return gang.speicherbar_pruefen();
  }
  std::string nach_dem_rueckweg_pruefen() {
    int rohr[2];
    if (pipe(rohr) != 0) return "die Prüfung nach dem Rückweg bekam keine Leitung";
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t kind = fork();
    if (kind < 0) {
      close(rohr[0]);
      close(rohr[1]);
      return "die Prüfung nach dem Rückweg fand keinen Prozess";
    }
    if (kind == 0) {
      close(rohr[0]);
      const std::string befund = nach_dem_rueckweg_pruefen_im_kind(*this);
      std::size_t geschrieben = 0;
      while (geschrieben < befund.size()) {
        const ssize_t n = write(rohr[1], befund.data() + geschrieben, befund.size() - geschrieben);
        if (n <= 0) _exit(2);
        geschrieben += static_cast<std::size_t>(n);
      }
      // No destructor of the copy runs: the windows, the files and the test belong to the walk.
      _exit(0);
    }
    close(rohr[1]);
    std::string befund;
    char puffer[512];
    for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;) befund.append(puffer, static_cast<std::size_t>(n));
    close(rohr[0]);
    int stand = 0;
    if (waitpid(kind, &stand, 0) != kind || !WIFEXITED(stand) || WEXITSTATUS(stand) != 0)
      return "die Prüfung nach dem Rückweg brach ab";
    return befund.empty() ? "" : "nach dem Rückweg der wartenden Seite: " + befund;
  }

  // The program's state kept before each check's reading back, and put back after it.
  globaler_stand wie_die_aktion_ihn_liess_;

  // Data-set lines read into the loop and written out again (wieder), the program's state then put back;
  // false when the reader refuses them (fehler says why).
  bool zuruecklesen(const std::vector<std::string>& zeilen, std::string& fehler, std::vector<std::string>& wieder) {
    wie_die_aktion_ihn_liess_.merken();
    const bool gelesen = datensatz_pruefen(zeilen, fehler);
    wieder = datensatz_zeilen();
    wie_die_aktion_ihn_liess_.herstellen();
    return gelesen;
  }

  // A step before the random actions, as a student makes it.
  struct vorlauf_schritt {
    std::string was;
    std::function<bool()> tun;
  };
  struct gang {
    unsigned saat;
    int aktionen;
    std::vector<vorlauf_schritt> anfang;
  };
  // What a walk did: its actions in order, the first thing that did not hold ("" when all did), the windows
  // it reached.
  struct weg {
    std::vector<std::string> protokoll;
    std::string fehler;
    std::set<std::string> erreicht;
  };

  // One walk from the program's start state, in a working folder of its own (it saves, deletes and writes
  // the configuration).
  weg gehen(const gang& g) {
    const eigener_arbeitsordner ordner;
    eigene_fenster_verbergen();
    SetUp();
    const zeit_angehalten angehalten(g.saat);
    std::mt19937 zufall(g.saat);
    weg w;
    for (const vorlauf_schritt& v : g.anfang) {
      if (!w.fehler.empty()) break;
      w.protokoll.push_back(v.was);
      if (!v.tun()) w.fehler = "der Schritt ging nicht";
      ereignisse_verarbeiten();
      for (formular* f : sichtbare_fenster()) w.erreicht.insert(fenster_name(f));
      if (w.fehler.empty()) w.fehler = pruefen();
    }
    for (int n = 0; n < g.aktionen && w.fehler.empty(); ++n) {
      w.protokoll.push_back(handeln(zufall));
      for (formular* f : sichtbare_fenster()) w.erreicht.insert(fenster_name(f));
      w.fehler = pruefen();
    }
    eigene_fenster_verbergen();
    sanduhr_aus();
    return w;
  }

  static std::string weg_text(const weg& w) {
    std::ostringstream t;
    for (std::size_t i = 0; i < w.protokoll.size(); ++i) t << "\n  " << i + 1 << ". " << w.protokoll[i];
    return t.str();
  }

  // Two walks of one seed did the same: the same actions in the same order, and the same end.
  static void gleicher_weg(const weg& erster, const weg& zweiter) {
    EXPECT_EQ(erster.fehler, zweiter.fehler);
    ASSERT_EQ(erster.protokoll.size(), zweiter.protokoll.size())
        << "erster Weg:" << weg_text(erster) << "\nzweiter Weg:" << weg_text(zweiter);
    for (std::size_t i = 0; i < erster.protokoll.size(); ++i)
      ASSERT_EQ(erster.protokoll[i], zweiter.protokoll[i]) << "Aktion " << i + 1;
  }

  // The identification window needs identification data, which a user makes from a Bode diagram or a step
  // response just drawn and saves into a slot: two walks start with those steps, the Bode walk then reads the
  // file into the identification as a student would; the others start at the block diagram.
  static vorlauf_schritt menue(const std::vector<std::string>& pfad) {
    return vorlauf_schritt{"Form1: Menü " + pfad_text(pfad), [pfad] { return menue_waehlen(*Form1, pfad); }};
  }
  static std::vector<vorlauf_schritt> bode_daten() {
    const vorlauf_schritt bode_speichern{"Bode-Daten in Platz 1", [] {
                                           const bool ok = idf_schreiben(idf_dateiname(1));
                                           eigene_fenster_verbergen();
                                           return ok;
                                         }};
    const vorlauf_schritt platz_1_lesen{"Form3: Platz 1 ausführen", [] {
                                          if (!Form3->ist_sichtbar()) return false;
                                          radio_klicken(*Form3->RGDatensaetze, 1);
                                          return steuer_klicken(Form3->B_ausfuehren);
                                        }};
    return {menue(menue_pfade::bode), menue({menue_pfade::datensatz, menue_pfade::bode_identdaten, "ERSTELLEN"}),
            bode_speichern, menue(menue_pfade::ident_aus_bode), platz_1_lesen};
  }
  static std::vector<vorlauf_schritt> esa_daten() {
    return {menue(menue_pfade::sprungantwort),
            menue({menue_pfade::datensatz, menue_pfade::esa_identdaten, "ERSTELLEN"})};
  }
};

TEST_F(zufallsgang, DasProgrammBleibtBedienbarUndDerRegelkreisSpeicherbar) {
  const gang gaenge[] = {{1, 400, {}}, {2, 400, {}}, {3, 400, {}}, {4, 400, bode_daten()}, {5, 400, esa_daten()}};
  std::set<std::string> erreicht;
  int enden = 0;
  for (const gang& g : gaenge) {
    std::cout << "Zufallsgang mit Saat " << g.saat << ", " << g.aktionen << " Aktionen" << std::endl;
    const weg w = gehen(g);
    erreicht.insert(w.erreicht.begin(), w.erreicht.end());
    const auto geendet = [](const std::string& a) { return a.find("(beendet") != std::string::npos; };
    const auto n = std::count_if(w.protokoll.begin(), w.protokoll.end(), geendet);
    enden += static_cast<int>(n);
    std::cout << "  Programmenden: " << n << std::endl;
    if (!w.fehler.empty())
      ADD_FAILURE() << "Saat " << g.saat << " nach Aktion " << w.protokoll.size() << ": " << w.fehler
                    << "\nDer Weg dorthin:" << weg_text(w);
    std::cout << "  erreicht bisher:";
    for (const std::string& e : erreicht) std::cout << " " << e;
    std::cout << std::endl;
  }
  for (const eigenes_fenster& f : eigene_fenster()) EXPECT_TRUE(erreicht.count(f.name)) << f.name << " nie erreicht";
  EXPECT_GT(enden, 0) << "kein Gang hat das Programm beendet";
}

TEST_F(zufallsgang, EineSaatGehtJedesMalDenselbenWeg) {
  // A failure's seed and action list bring it back only if a second walk of the seed does what the first
  // did. Seed 1 types into the fields of the slot window's polynomial tool, whose stacking its first walk
  // changes.
  const gang g{1, 400, {}};
  const weg erster = gehen(g);
  const weg zweiter = gehen(g);
  gleicher_weg(erster, zweiter);
}

TEST_F(zufallsgang, EineSaatGehtNachDemPolynomwerkzeugDenselbenWeg) {
  // What the polynomial tool's tests leave in its window (the cursor of each grid at a middle cell) must not
  // change the walk that follows them: seed 1 types into the tool's cells.
  const gang g{1, 400, {}};
  const weg erster = gehen(g);
  // As a test of the tool begins: from the start state.
  SetUp();
  ASSERT_TRUE(menue_waehlen(*Form1, {menue_pfade::umrechnungen, "POLYNOM [ SUMMENFORM <---> PRODUKTFORM ]"}));
  ereignisse_verarbeiten();
  ASSERT_TRUE(Form3->ist_sichtbar());
  for (tabelle* gitter : {Form3->SG_Summ, Form3->SG_real, Form3->SG_imag, Form3->SG_viel})
    gitter->zelle_waehlen(1, 12);
  rekorder().antworten({meldung_antwort::ja});
  ASSERT_TRUE(steuer_klicken(Form3->Bende_poly));
  ereignisse_verarbeiten();
  ASSERT_FALSE(Form3->ist_sichtbar());
  const weg zweiter = gehen(g);
  gleicher_weg(erster, zweiter);
}

TEST_F(zufallsgang, EineWartendeSeiteWirdWieIhrRueckwegSieLaesstGeprueft) {
  // The root locus over a PT1 behind PI b: "Kr:= Kr + dKr", then "Kr:= Kr - dKr", step the trial gain back to
  // its start 1E-6, which no data set keeps; the way back gives the controller its gain again, so the loop is saveable. The check leaves the
  // page waiting with its trial, and still finds a value no data set keeps in a block the way back leaves alone.
  block_mit_vorgaben_setzen(7, 13, {1, 1});
  block_mit_vorgaben_setzen(6, 5, {1, 1});
  blockschaltbild_zeichnen();
  ASSERT_TRUE(menue_waehlen(*Form1, {menue_pfade::berechnung, "LAGE DER POL- UND NULLSTELLEN",
                                     "WURZELORTSKURVE [ WOK ]", "NUR WOK"}));
  ASSERT_TRUE(seite_wartet());
  ASSERT_TRUE(steuer_klicken(Form1->Bfkt1));
  ASSERT_TRUE(steuer_klicken(Form1->Bfkt2));
  ereignisse_verarbeiten();
  const extended probe = block_daten[6].par[1];
  ASSERT_LT(std::fabs(probe), 2e-6L);
  // The loop as it stands holds the trial, which no data set keeps; the way back does not.
  EXPECT_NE(speicherbar_pruefen().find("Parameter Kr"), std::string::npos);
  EXPECT_EQ(pruefen(), "");
  EXPECT_TRUE(seite_wartet());
  EXPECT_EQ(block_daten[6].par[1], probe);
  block_daten[7].par[1] = 0;
  EXPECT_NE(pruefen().find("nicht speicherbar"), std::string::npos);
  block_daten[7].par[1] = 1;
  blockschaltbild_zeichnen();
  EXPECT_FALSE(seite_wartet());
  EXPECT_EQ(block_daten[6].par[1], 1);
}

TEST_F(zufallsgang, DiePruefungLaesstDenZustandWieDieAktionIhnLiess) {
  // A Bode diagram just drawn: the loop has its Bode data, which the identification would take over. Reading
  // the loop back marks it changed; the walk's check must find the program as the drawing left it.
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::bode));
  ASSERT_EQ(bode_berechnet, 1);
  EXPECT_EQ(pruefen(), "");
  EXPECT_EQ(bode_berechnet, 1);
  blockschaltbild_zeichnen();
}

}  // namespace
}  // namespace zadov::test
