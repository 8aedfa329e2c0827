// The corpus of ordinary identification fits (tests/korpus/ident/): each data file read through the file
// checks as the identification window reads it, each start model typed, one fit, and what the case's
// answer (computed outside the program) asks of the result. A case that does not hold fails with its id.
// The fits share the core's globals, so the cases run in shards, one process each under ctest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "hauptfenster/U3_Identdaten_kern.h"
#include "identifikation/U5_Identifikation_fit_kern.h"
#include "identifikation/U5_Identifikation_kern.h"
#include "identifikation/U5_Identifikation_modell_kern.h"
#include "modell/Uglobal.h"
#include "plattform/Meldungen.h"
#include "plattform/Textdatei.h"
#include "tests/gemeinsam/korpus_tabelle.h"

using namespace zadov;

namespace {

constexpr int korpus_teile = 8;

std::filesystem::path korpus_ordner() { return zadov::test::korpus_datei("ident", ""); }

using zadov::test::korpus_teilen;

extended zahl(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

std::vector<extended> zahlen(const std::string& text) {
  std::vector<extended> z;
  if (text == "-" || text.empty()) return z;
  for (const std::string& t : korpus_teilen(text, ',')) z.push_back(zahl(t));
  return z;
}

// "Wo/D" pairs, comma separated.
std::vector<std::pair<extended, extended>> paare(const std::string& text) {
  std::vector<std::pair<extended, extended>> p;
  if (text == "-" || text.empty()) return p;
  for (const std::string& t : korpus_teilen(text, ',')) {
    const std::vector<std::string> wd = korpus_teilen(t, '/');
    p.emplace_back(zahl(wd.at(0)), zahl(wd.at(1)));
  }
  return p;
}

struct korpus_fall {
  std::map<std::string, std::string> spalte;
  const std::string& operator[](const std::string& name) const { return spalte.at(name); }
};

const std::vector<korpus_fall>& korpus_faelle() {
  static const std::vector<korpus_fall> faelle = [] {
    std::vector<korpus_fall> f;
    for (auto& zeile : zadov::test::korpus_tabelle("ident")) {
      korpus_fall fall;
      fall.spalte = std::move(zeile);
      f.push_back(std::move(fall));
    }
    return f;
  }();
  return faelle;
}

// The model as typed into the entry: the structure's counts, then K, the lags (as time constants), the pairs
// and the dead time.
Tident_modell eingetippt(const std::string& k, const std::string& t, const std::string& wo_d, const std::string& ttot) {
  Tident_modell m;
  const std::vector<extended> lags = zahlen(t);
  const auto pt2 = paare(wo_d);
  m.ident_anz_t_pol = static_cast<Tbyte>(lags.size());
  m.ident_anz_ko_pol = static_cast<Tbyte>(pt2.size());
  ident_modell_ruecksetzen(m);
  m.ident_k = zahl(k);
  for (std::size_t i = 0; i < lags.size(); ++i) m.ident_t_pol[static_cast<long>(i) + 1] = lags[i];
  for (std::size_t i = 0; i < pt2.size(); ++i) {
    m.ident_wo_pol[static_cast<long>(i) + 1] = pt2[i].first;
    m.ident_d_pol[static_cast<long>(i) + 1] = pt2[i].second;
  }
  m.ident_ttot = zahl(ttot);
  return m;
}

std::string modell_text(const Tident_modell& m) {
  char puffer[64];
  std::string s;
  std::snprintf(puffer, sizeof puffer, "K %.6Lg", m.ident_k);
  s += puffer;
  for (long i = 1; i <= m.ident_anz_t_pol; ++i) {
    std::snprintf(puffer, sizeof puffer, " T %.6Lg", m.ident_t_pol[i]);
    s += puffer;
  }
  for (long i = 1; i <= m.ident_anz_ko_pol; ++i) {
    std::snprintf(puffer, sizeof puffer, " Wo %.6Lg D %.6Lg", m.ident_wo_pol[i], m.ident_d_pol[i]);
    s += puffer;
  }
  std::snprintf(puffer, sizeof puffer, " Ttot %.6Lg", m.ident_ttot);
  return s + puffer;
}

// The parameters of the corpus's answers: K, the lags sorted by size (T1 the smallest), sums and products
// of two of them, the pair, the dead time.
std::map<std::string, extended> kenngroessen(const Tident_modell& m) {
  std::map<std::string, extended> p;
  p["K"] = m.ident_k;
  std::vector<extended> t;
  for (long i = 1; i <= m.ident_anz_t_pol; ++i) t.push_back(m.ident_t_pol[i]);
  std::sort(t.begin(), t.end());
  for (std::size_t i = 0; i < t.size(); ++i) {
    p["T" + std::to_string(i + 1)] = t[i];
    for (std::size_t j = i + 1; j < t.size(); ++j) {
      const std::string stellen = std::to_string(i + 1) + std::to_string(j + 1);
      p["S" + stellen] = t[i] + t[j];
      p["P" + stellen] = t[i] * t[j];
    }
  }
  for (long i = 1; i <= m.ident_anz_ko_pol; ++i) {
    p["Wo" + std::to_string(i)] = m.ident_wo_pol[i];
    p["D" + std::to_string(i)] = m.ident_d_pol[i];
  }
  p["L"] = m.ident_ttot;
  return p;
}

// The window's data of one file: Bode data with the folding its phase bounds ask for, or the step data
// shifted to a start at 0. False with the reason when the file is refused.
struct korpus_daten {
  bool bode = false;
  Tbode_daten b;
  bool falten = false;
  Tesa_arbeitskopie e;
};

bool daten_lesen(const std::string& datei, korpus_daten& d, std::string& fehler) {
  std::vector<std::string> zeilen;
  if (!textdatei_lesen((korpus_ordner() / "daten" / datei).string(), zeilen, alle_zeilen).ok()) {
    fehler = "nicht gelesen";
    return false;
  }
  d.bode = datei.ends_with(".idf");
  if (d.bode) {
    if (!idf_pruefen(zeilen, fehler)) return false;
    d.b.anzahl = idf_daten_anzahl;
    for (long k = 1; k <= idf_daten_anzahl; ++k) {
      d.b.omega[k] = kurven_speicher[7][k];
      d.b.betrag[k] = kurven_speicher[8][k];
      d.b.winkel[k] = kurven_speicher[9][k];
    }
    d.falten = idf_winkel_min == -180 && idf_winkel_max == 180;
    return true;
  }
  if (!idt_pruefen(zeilen, fehler)) return false;
  d.e.anzahl = esa_daten_anzahl;
  for (long k = 1; k <= esa_daten_anzahl; ++k) {
    d.e.t[k] = kurven_speicher[7][k];
    d.e.y[k] = kurven_speicher[8][k];
  }
  if (!signal_kennwerte_ermitteln(d.e)) {
    fehler = "keine Kennwerte";
    return false;
  }
  return true;
}

// One case: what it fails by, empty when it holds.
std::string fall_pruefen(const korpus_fall& f) {
  korpus_daten d;
  std::string fehler;
  if (!daten_lesen(f["daten"], d, fehler)) return "Datei abgewiesen: " + fehler;
  const Tident_modell strecke = eingetippt(f["strecke_k"], f["strecke_t"], f["strecke_wo_d"], f["strecke_ttot"]);
  Tident_modell m = eingetippt(f["start_k"], f["start_t"], f["start_wo_d"], f["start_ttot"]);
  const Tident_modell start = m;
  const Tident_gewichte gewichte{1, 0.1L, d.falten};
  std::ostringstream aus;

  // The data path: the program's objective at the plant is the case's.
  Tkurven_zeile a{}, b{};
  extended wert_strecke = opt_kein_wert;
  {
    Tident_vektor v = uefkt_in_vektor(strecke);
    const Tbefund bs = d.bode ? ziel_bode_ident(strecke, v, d.b, gewichte, a, b, wert_strecke)
                              : ziel_esa_ident(strecke, v, d.e, a, wert_strecke);
    const extended ziel = zahl(f["ziel_strecke"]);
    if (!bs.ok() || !(std::fabs(wert_strecke - ziel) <= 1e-4L * ziel))
      aus << "Zielwert an der Strecke " << static_cast<double>(wert_strecke) << " statt " << f["ziel_strecke"] << "; ";
  }

  gewicht_geaendert = true;
  const Tident_fit_ergebnis e = d.bode ? bode_ident_anpassen(m, d.b, gewichte, a, b) : esa_ident_anpassen(m, d.e, a);
  if (!e.ok) return aus.str() + "Fit lief nicht";
  if (!(e.wert_nachher <= e.wert_vorher * (1 + 1e-9L))) aus << "schlechter als der Start; ";
  const std::map<std::string, extended> ist = kenngroessen(m);
  for (const std::string& paar : korpus_teilen(f["erwartet"], ';')) {
    const std::vector<std::string> nw = korpus_teilen(paar, '=');
    if (nw.size() != 2) continue;  // "-": the data determine none
    const extended soll = zahl(nw.at(1));
    const auto stelle = ist.find(nw.at(0));
    if (stelle == ist.end() || !(std::fabs(stelle->second - soll) <= 1e-3L * std::fabs(soll)))
      aus << nw.at(0) << " " << (stelle == ist.end() ? NAN : static_cast<double>(stelle->second)) << " statt "
          << nw.at(1) << "; ";
  }
  if (f["nicht_bestimmt"] != "-" && !(e.wert_nachher <= 1.01L * zahl(f["ziel_strecke"])))
    aus << "Zielwert " << static_cast<double>(e.wert_nachher) << " über 1.01 × " << f["ziel_strecke"] << "; ";
  if (!d.bode) {
    if (!(m.ident_ttot < zahl(f["t_ende"]))) aus << "Totzeit hinter dem Ende der Daten; ";
    const std::int32_t n = d.e.anzahl;
    const auto [y_min, y_max] = std::minmax_element(&a[1], &a[1] + n);
    const auto [d_min, d_max] = std::minmax_element(&d.e.y[1], &d.e.y[1] + n);
    if (!(*y_max - *y_min > 1e-3L * (*d_max - *d_min))) aus << "Modell ohne Antwort in den Daten; ";
  }
  if (aus.str().empty()) return "";
  aus << "Start " << modell_text(start) << ", Ende " << modell_text(m) << ", Zielwert "
      << static_cast<double>(e.wert_vorher) << " -> " << static_cast<double>(e.wert_nachher);
  if (e.an_grenze) aus << ", \"AUFRUFGRENZE ERREICHT\"";
  if (e.start_behalten) aus << ", \"STARTMODELL BLEIBT\"";
  return aus.str();
}

class IdentKorpus : public testing::TestWithParam<int> {};

// Every case of the corpus holds. The cases are dealt round the shards, so that each shard holds every kind.
TEST_P(IdentKorpus, JederFallHaelt) {
  const std::vector<korpus_fall>& faelle = korpus_faelle();
  ASSERT_EQ(faelle.size(), 1232u) << korpus_ordner();
  meldungs_rekorder_aktiv aufnahme;
  for (std::size_t i = static_cast<std::size_t>(GetParam()); i < faelle.size(); i += korpus_teile) {
    const std::string fehler = fall_pruefen(faelle[i]);
    EXPECT_TRUE(fehler.empty()) << faelle[i]["id"] << ": " << fehler;
  }
  EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
}

INSTANTIATE_TEST_SUITE_P(Teile, IdentKorpus, testing::Range(0, korpus_teile));

}  // namespace
