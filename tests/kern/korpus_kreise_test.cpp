// The corpus of ordinary loops (tests/korpus/kreise): every case typed block by block as the block-parameter
// window takes it, then the pole-zero plan, the verdict, the step response and the margins against the values
// computed outside the program from the exact rationals of the typed texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hauptfenster/U1_Blockbild_menue_kern.h"
#include "hauptfenster/U2_Daten_eingabe_kern.h"
#include "modell/Uglobal.h"
#include "modell/Umprechne_suche.h"
#include "modell/Urechne.h"
#include "modell/Urechne_kurven.h"
#include "modell/Urechne_vielfachheit.h"
#include "plattform/Meldungen.h"
#include "stabilitaet/U6_Stabil_kern.h"
#include "stabilitaet/U6_Stabil_routh_kern.h"
#include "tests/gemeinsam/korpus_tabelle.h"

using namespace zadov;

namespace {

using zadov::test::korpus_teilen;

// One block as typed: its number, the type code, and the parameter texts in row order.
struct korpus_block {
  long nr = 0;
  Tbyte typ = 0;
  std::vector<std::string> texte;
};

// A root given as "re:im:m" with its multiplicity.
struct korpus_wurzel {
  long double re = 0, im = 0;
  int m = 0;
};

// One row of the 15-column table; the margin columns are read only for open loops.
struct korpus_fall {
  std::string id, klasse;
  bool geschlossen = false;
  std::string ausgang;
  std::vector<korpus_block> bloecke;
  std::vector<korpus_wurzel> nullstellen, pole;
  std::string urteil;
  std::vector<long> sprung_k;
  std::vector<long double> sprung_y;
  long double sprung_tol = 0;
  std::string rand[4];  // 0 dB frequency, phase margin, −180° frequency, gain margin: a number, "keiner" or "-"
};

// "-" means no roots. Otherwise the roots are blank-separated "re:im:m" entries. A short or
// non-numeric entry throws through at() or stold.
std::vector<korpus_wurzel> wurzeln_lesen(const std::string& feld) {
  std::vector<korpus_wurzel> w;
  if (feld == "-") return w;
  for (const std::string& eintrag : korpus_teilen(feld, ' ')) {
    const std::vector<std::string> t = korpus_teilen(eintrag, ':');
    w.push_back({std::stold(t.at(0)), std::stold(t.at(1)), std::stoi(t.at(2))});
  }
  return w;
}

// A missing table gives an empty vector, which the test's ASSERT reports. A row without exactly 15
// tab-separated columns throws, so a damaged table cannot pass silently.
std::vector<korpus_fall> faelle_lesen() {
  const std::filesystem::path datei = zadov::test::korpus_datei("kreise");
  std::ifstream ein(datei);
  std::vector<korpus_fall> faelle;
  if (!ein) return faelle;
  std::string zeile;
  std::getline(ein, zeile);  // the column names
  while (std::getline(ein, zeile)) {
    // A CR left by CR LF line ends is dropped, so the last column parses as a number.
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    if (zeile.empty()) continue;
    const std::vector<std::string> s = korpus_teilen(zeile, '\t');
    if (s.size() != 15) throw std::runtime_error("Zeile mit " + std::to_string(s.size()) + " Spalten: " + zeile);
    korpus_fall f;
    f.id = s[0];
    f.klasse = s[1];
    f.geschlossen = s[2] == "1";
    f.ausgang = s[3];
    // Each blank-separated block is "nr:typ:text:…". All colon-separated fields after the second
    // are parameter texts, so a text cannot contain ':'.
    for (const std::string& b : korpus_teilen(s[4], ' ')) {
      const std::vector<std::string> t = korpus_teilen(b, ':');
      korpus_block k;
      k.nr = std::stol(t.at(0));
      k.typ = static_cast<Tbyte>(std::stoi(t.at(1)));
      k.texte.assign(t.begin() + 2, t.end());
      f.bloecke.push_back(k);
    }
    f.nullstellen = wurzeln_lesen(s[5]);
    f.pole = wurzeln_lesen(s[6]);
    f.urteil = s[7];
    for (const std::string& k : korpus_teilen(s[8], ' ')) f.sprung_k.push_back(std::stol(k));
    for (const std::string& y : korpus_teilen(s[9], ' ')) f.sprung_y.push_back(std::stold(y));
    f.sprung_tol = std::stold(s[10]);
    // Columns 11 to 14 hold the four margin values, in the order the rand field describes.
    for (int i = 0; i < 4; ++i) f.rand[i] = s[11 + static_cast<std::size_t>(i)];
    faelle.push_back(f);
  }
  return faelle;
}

// Any name other than Xr, Xd or Y, including "X", selects the controlled variable X.
Tbyte ausgang_nummer(const std::string& a) {
  if (a == "Xr") return ausgang_xr;
  if (a == "Xd") return ausgang_xd;
  if (a == "Y") return ausgang_y;
  return ausgang_x;
}

// Twenty significant digits keep long double differences visible in failure reports.
std::string zahl(long double x) {
  std::ostringstream s;
  s.precision(20);
  s << x;
  return s.str();
}

// Uses the table's own "re:im:m" form and "-", so a report can be compared with the row directly.
std::string wurzeln_text(const std::vector<korpus_wurzel>& w) {
  if (w.empty()) return "-";
  std::string t;
  for (const korpus_wurzel& r : w)
    t += (t.empty() ? "" : " ") + zahl(r.re) + ":" + zahl(r.im) + ":" + std::to_string(r.m);
  return t;
}

// What the boxes said, joined, for a failure's report.
std::string boxen_text(const meldungs_rekorder& r) {
  std::string t;
  for (const meldungs_rekorder::eintrag& e : r.eintraege) {
    std::string z = e.text;
    std::replace(z.begin(), z.end(), '\r', ' ');
    t += " [" + z + "]";
  }
  return t;
}

// One case: the first thing that does not hold, or "" when all of it holds.
class fall_pruefung {
 public:
  // Only a reference is kept, so the case must outlive the check. The test builds and runs the
  // check within one expression.
  explicit fall_pruefung(const korpus_fall& f) : f_(f) {}

  // Every case starts from the defaults, with the time window 0 to 30 at 701 points and
  // frequencies 0.001 to 1000. The steps run in order and stop at the first failure. Margins are
  // checked only for open loops.
  std::string ausfuehren() {
    globale_vorgaben_setzen();
    zeit_min = 0;
    zeit_max = 30;
    anzahl_zeitpunkte = 701;
    omega_min = 0.001L;
    omega_max = 1000;
    std::string fehler = bloecke_tippen();
    if (fehler.empty()) fehler = plan_pruefen();
    if (fehler.empty()) fehler = urteil_pruefen();
    if (fehler.empty()) fehler = sprung_pruefen();
    if (fehler.empty() && !f_.geschlossen) fehler = rand_pruefen();
    return fehler;
  }

 private:
  void auswahl_setzen(bool geschlossen, Tbyte ausgang) {
    kreis_geschlossen = geschlossen ? 1 : 0;
    eingang_nr = eingang_w;
    ausgang_nr = ausgang;
  }

  // As the block-parameter window: the type from the kind's list, each text into its row, the page closed.
  std::string bloecke_tippen() {
    for (const korpus_block& b : f_.bloecke) {
      block_nr = static_cast<Tbyte>(b.nr);
      // Block 5 is of kind 2 and block 6 of kind 3; every other block is of kind 1.
      block_art = b.nr == 5 ? 2 : b.nr == 6 ? 3 : 1;
      // A negative index means the type is not offered in that kind's list.
      const int index = typ_auswahl_index(block_art, b.typ);
      if (index < 0) return "Block " + std::to_string(b.nr) + ": Typ " + std::to_string(b.typ) + " nicht in der Liste";
      block_typ_waehlen(index);
      for (std::size_t i = 0; i < b.texte.size(); ++i) {
        // eingabe_zustand names the row being typed, counting from 1; 0 below means no row is
        // being edited before the closing check.
        eingabe_zustand = static_cast<std::int32_t>(i + 1);
        Tbyte ok = 0;
        const eingabe_pruefung e = parameter_eingabe_pruefen(b.texte[i], 7, ok, -1e10L, 1e10L);
        if (e.ergebnis != eingabe_folge::gespeichert)
          return "Block " + std::to_string(b.nr) + " Parameter " + std::to_string(i + 1) + " \"" + b.texte[i] +
                 "\" nicht gespeichert:" + boxen_text(boxen_.rekorder);
      }
      eingabe_zustand = 0;
      if (abschluss_pruefen() != pruef_ok)
        return "Block " + std::to_string(b.nr) + ": Abschlusspruefung" + boxen_text(boxen_.rekorder);
    }
    return "";
  }

  // Every expected root listed once with its multiplicity, within 1e-9 of its magnitude (1e-15 at 0), and
  // nothing else listed.
  static std::string wurzeln_vergleichen(const char* was, const std::vector<korpus_wurzel>& soll,
                                         const Tnullstellen& re, const Tnullstellen& im,
                                         const Tvielfachheiten& m, int anzahl) {
    std::vector<korpus_wurzel> ist;
    // The program's arrays count from 1.
    for (int i = 1; i <= anzahl; ++i) ist.push_back({re[i], im[i], m[i]});
    std::vector<bool> benutzt(ist.size(), false);
    bool passt = true;
    for (const korpus_wurzel& w : soll) {
      const long double betrag = std::hypot(w.re, w.im);
      const long double tol = betrag == 0 ? 1e-15L : 1e-9L * betrag;
      int treffer = -1;
      for (std::size_t j = 0; j < ist.size(); ++j)
        if (!benutzt[j] && std::hypot(ist[j].re - w.re, ist[j].im - w.im) <= tol) {
          if (treffer >= 0) passt = false;  // listed twice
          treffer = static_cast<int>(j);
        }
      // A missing match or a wrong multiplicity fails the comparison, but the loop goes on, so
      // every expected root is still claimed.
      if (treffer < 0 || ist[static_cast<std::size_t>(treffer)].m != w.m) passt = false;
      if (treffer >= 0) benutzt[static_cast<std::size_t>(treffer)] = true;
    }
    // A program root left unclaimed means an extra root.
    if (passt && std::all_of(benutzt.begin(), benutzt.end(), [](bool b) { return b; })) return "";
    return std::string(was) + ": erwartet " + wurzeln_text(soll) + ", gekommen " + wurzeln_text(ist);
  }

  // Boxes are cleared so a report shows only this step's messages. The transfer function is stored
  // in the global numerator and denominator. MP_NULLSTELLE finds the roots of each, and
  // nullstellen_vielfachheit groups them into distinct roots with multiplicities; anzahl is the
  // number of distinct roots. re and im are reused for the poles.
  std::string plan_pruefen() {
    auswahl_setzen(f_.geschlossen, ausgang_nummer(f_.ausgang));
    boxen_.rekorder.leeren();
    alle_teilpolynome_berechnen();
    if (!uebertragungsfunktion_berechnen(kreis_geschlossen, eingang_nr, ausgang_nr, uebertragungsfunktion_zaehler,
                                         uebertragungsfunktion_nenner))
      return "Plan: Uebertragungsfunktion abgewiesen" + boxen_text(boxen_.rekorder);
    Tnullstellen re, im, gr, gi;
    Tvielfachheiten m;
    std::uint8_t n = 0, anzahl = 0, ok = 0;
    extended lead = 0;
    MP_NULLSTELLE(uebertragungsfunktion_zaehler, n, lead, re, im, ok);
    if (ok != 1) return "Plan: Nullstellen abgewiesen" + boxen_text(boxen_.rekorder);
    nullstellen_vielfachheit(re, im, n, gr, gi, anzahl, m);
    std::string fehler = wurzeln_vergleichen("Nullstellen", f_.nullstellen, gr, gi, m, anzahl);
    if (!fehler.empty()) return fehler;
    MP_NULLSTELLE(uebertragungsfunktion_nenner, n, lead, re, im, ok);
    if (ok != 1) return "Plan: Pole abgewiesen" + boxen_text(boxen_.rekorder);
    nullstellen_vielfachheit(re, im, n, gr, gi, anzahl, m);
    return wurzeln_vergleichen("Pole", f_.pole, gr, gi, m, anzahl);
  }

  // The verdict is always judged on the closed loop from w to X, whatever the case selects. A
  // result of 1 reads as "stabil".
  std::string urteil_pruefen() {
    auswahl_setzen(true, ausgang_x);
    alle_teilpolynome_berechnen();
    if (!uebertragungsfunktion_berechnen(kreis_geschlossen, eingang_nr, ausgang_nr, uebertragungsfunktion_zaehler,
                                         uebertragungsfunktion_nenner))
      return "Urteil: Uebertragungsfunktion abgewiesen";
    const std::string ist = regelkreis_stabilitaet_pruefen() == 1 ? "stabil" : "instabil";
    return ist == f_.urteil ? "" : "Urteil: erwartet " + f_.urteil + ", gekommen " + ist;
  }

  // The one refusal allowed: a pole of more than five equal ones, which the partial fractions cannot hold.
  bool sechsfacher_pol() const {
    return std::any_of(f_.pole.begin(), f_.pole.end(), [](const korpus_wurzel& w) { return w.m > 5; });
  }

  // rechnung_ok is cleared beforehand, so a value of 1 afterwards belongs to this run. The window
  // is set again after zeitantwort_vorbereiten(2), so the table's sample indices k refer to the
  // 701-point grid. The curve is read from row 2 of kurven_speicher.
  std::string sprung_pruefen() {
    auswahl_setzen(f_.geschlossen, ausgang_nummer(f_.ausgang));
    boxen_.rekorder.leeren();
    zeitantwort_vorbereiten(2);
    zeit_min = 0;
    zeit_max = 30;
    anzahl_zeitpunkte = 701;
    rechnung_ok = 0;
    zeitverlaeufe_berechnen();
    const std::string boxen = boxen_text(boxen_.rekorder);
    // For a case with a six-fold pole, any curve fails the case. Only a refusal whose boxes
    // contain both texts holds.
    if (sechsfacher_pol()) {
      const bool abgewiesen = rechnung_ok != 1 &&
                              boxen.find("EINE POLSTELLE HAT DIE VIELFACHHEIT") != std::string::npos &&
                              boxen.find("FASST HÖCHSTENS  5  GLEICHE POLE.") != std::string::npos;
      return abgewiesen ? "" : "Sprung: erwartet die Box der fuenf gleichen Pole, gekommen" +
                                   (rechnung_ok == 1 ? std::string(" eine Kurve") : boxen);
    }
    if (rechnung_ok != 1) return "Sprung abgewiesen:" + boxen;
    for (std::size_t i = 0; i < f_.sprung_k.size(); ++i) {
      const long double ist = kurven_speicher[2][f_.sprung_k[i]];
      // The comparison is written negated so a NaN sample fails.
      if (!(std::fabs(ist - f_.sprung_y[i]) <= f_.sprung_tol))
        return "Sprung bei k " + std::to_string(f_.sprung_k[i]) + ": erwartet " + zahl(f_.sprung_y[i]) + " +- " +
               zahl(f_.sprung_tol) + ", gekommen " + zahl(ist);
    }
    return "";
  }

  // Margins are taken on the open loop at output Xr. If gerechnet is false, the case fails with
  // the recorded boxes and the convergence text.
  std::string rand_pruefen() {
    auswahl_setzen(false, ausgang_xr);
    boxen_.rekorder.leeren();
    const Tstabilitaetsrand r = stabilitaetsrand_berechnen();
    if (!r.gerechnet) return "Raender nicht berechnet:" + boxen_text(boxen_.rekorder) + r.konvergenz_fehler;
    struct wert {
      const char* name;
      bool gefunden;
      long double ist;
      bool frequenz;
    };
    // The 0 dB crossing supplies the first two values and the −180° crossing the last two, in the
    // order of the rand columns. A "keiner" frequency therefore also means no margin.
    const wert werte[4] = {{"omega 0 dB", r.durchtritt.gefunden, r.durchtritt.omega, true},
                           {"Phasenrand", r.durchtritt.gefunden, r.phasenrand, false},
                           {"omega -180", r.phase_180.gefunden, r.phase_180.omega, true},
                           {"Amplitudenrand", r.phase_180.gefunden, r.amplitudenrand, false}};
    for (int i = 0; i < 4; ++i) {
      const wert& w = werte[i];
      const std::string& soll = f_.rand[i];
      if (soll == "keiner") {
        if (w.gefunden) return std::string(w.name) + ": erwartet keiner, gekommen " + zahl(w.ist);
        continue;
      }
      if (!w.gefunden) return std::string(w.name) + ": erwartet " + soll + ", gekommen keiner";
      const long double s = std::stold(soll);
      // Frequencies get 1e-9 of their expected value. Margins get 1e-9 of at least 1, so a margin
      // of 0.001 is held to 1e-9, not 1e-12. The negated test below makes a NaN fail.
      const long double tol = w.frequenz ? 1e-9L * std::fabs(s) : 1e-9L * std::max(1.0L, std::fabs(s));
      if (!(std::fabs(w.ist - s) <= tol))
        return std::string(w.name) + ": erwartet " + soll + ", gekommen " + zahl(w.ist);
    }
    return "";
  }

  const korpus_fall& f_;
  // Records the messages for the whole check; each step clears it before its own calls.
  meldungs_rekorder_aktiv boxen_;
};

TEST(KorpusKreise, JederFallHaelt) {
  const std::vector<korpus_fall> faelle = faelle_lesen();
  ASSERT_FALSE(faelle.empty()) << "tests/korpus/kreise/faelle.tsv nicht gelesen";
  int halten = 0;
  for (const korpus_fall& f : faelle) {
    // A failing case is reported with its id and class, and the loop goes on, so one run lists
    // every failing case.
    const std::string fehler = fall_pruefung(f).ausfuehren();
    if (fehler.empty()) {
      ++halten;
    } else {
      ADD_FAILURE() << f.id << " (" << f.klasse << "): " << fehler;
    }
  }
  std::cout << halten << "/" << faelle.size() << " cases hold\n";
  // The defaults are restored so the last case's globals do not carry into later tests.
  globale_vorgaben_setzen();
}

}  // namespace
