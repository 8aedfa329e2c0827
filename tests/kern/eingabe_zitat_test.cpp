// A pasted text reaches every entry check's box only as a short head without control characters.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "darstellung/U4_Eingaben_kern.h"
#include "hauptfenster/U2_Daten_eingabe_kern.h"
#include "hauptfenster/U3_Datensatz_kern.h"
#include "identifikation/U5_Erstellen_kern.h"
#include "identifikation/U5_Identifikation_modell_kern.h"
#include "modell/Uglobal.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahleingabe.h"
#include "reglerentwurf/Ueinreg_kern.h"
#include "stabilitaet/U6_Stabil_scan_kern.h"
#include "umrechnung/Upolynom_kern.h"

namespace zadov {
namespace {

// 30,000 characters a paste may bring: a NUL and a bell among digits.
std::string mit_steuerzeichen() {
  std::string t = "12";
  t += '\0';
  t += "3\a";
  t += std::string(30000 - t.size(), '7');
  return t;
}
// A valid number of 30,000 characters far outside every range: the range box quotes it.
std::string lange_zahl() { return std::string(29996, '0') + "2E99" ; }

// The box's own line breaks are '\r'; any other control byte came from the typed text.
bool ohne_steuerbyte(const std::string& box) {
  for (const char c : box) {
    const auto b = static_cast<unsigned char>(c);
    if ((b < 0x20 && c != '\r') || b == 0x7F) return false;
  }
  return box.find("\xC2\x80") == std::string::npos;
}

struct pruefer_fall {
  const char* name;
  // Runs one entry check on the text and gives the box it showed or handed back.
  std::function<std::string(const std::string&)> box;
};

std::string gezeigt(const meldungs_rekorder& r) { return r.eintraege.empty() ? "" : r.eintraege.back().text; }

TEST(eingabe_zitat, JedeEingabepruefungZitiertNurEinenKurzenKopfOhneSteuerzeichen) {
  globale_vorgaben_setzen();
  meldungs_rekorder_aktiv meldungen;
  const std::vector<pruefer_fall> pruefer = {
      {"eingabe_meldung", [](const std::string& t) { return eingabe_meldung(t, zahl_lesen(t).ergebnis); }},
      {"eingabe_pruefen_kern",
       [&](const std::string& t) {
         eingabe_pruefen_kern(Tfeld4::ampl, t);
         return gezeigt(meldungen.rekorder);
       }},
      {"parameter_eingabe_pruefen",
       [&](const std::string& t) {
         Tbyte ok = 1;
         parameter_eingabe_pruefen(t, 7, ok, -1E10L, 1E10L);
         return gezeigt(meldungen.rekorder);
       }},
      {"wert_text_pruefen",
       [&](const std::string& t) {
         extended w = 0;
         std::string anzeige;
         wert_text_pruefen(t, wert_format::exponent5, -1E10L, 1E10L, w, anzeige);
         return gezeigt(meldungen.rekorder);
       }},
      {"erstellung_zahl_pruefen", [](const std::string& t) { return erstellung_zahl_pruefen(t, -1E10L, 1E10L).meldung; }},
      {"erstellung_ganzzahl_pruefen", [](const std::string& t) { return erstellung_ganzzahl_pruefen(t, 1, 701).meldung; }},
      {"reg_par_zahl_pruefen", [](const std::string& t) { return reg_par_zahl_pruefen(t, -1E10L, 1E10L).meldung; }},
      {"poly_eingabe_pruefen",
       [](const std::string& t) { return poly_eingabe_pruefen(Tpoly_feld::koeffizient, t).fehlertext; }},
      {"uefkt_eingabe_pruefen",
       [&](const std::string& t) {
         Tident_modell m;
         uefkt_eingabe_pruefen(m, Tident_feld::k, 0, t, -1E10L, 1E10L, true);
         return gezeigt(meldungen.rekorder);
       }},
  };
  const std::string texte[] = {mit_steuerzeichen(), lange_zahl(), std::string("1\a", 2), std::string("\0", 1)};
  for (const pruefer_fall& p : pruefer) {
    for (const std::string& t : texte) {
      SCOPED_TRACE(std::string(p.name) + " mit " + std::to_string(t.size()) + " Zeichen");
      meldungen.rekorder.leeren();
      const std::string box = p.box(t);
      ASSERT_FALSE(box.empty());
      EXPECT_LT(box.size(), 200u) << box.substr(0, 300);
      EXPECT_TRUE(ohne_steuerbyte(box)) << box.substr(0, 300);
    }
  }
}

TEST(eingabe_zitat, KopfUndErsatzzeichen) {
  struct fall {
    std::string ein, aus;
  };
  const std::string vierzig(40, '9');
  const fall faelle[] = {
      {"1.5", "1.5"},
      {vierzig, vierzig},
      {vierzig + "8", vierzig + "…"},
      {std::string("a\0b", 3), "a�b"},
      {"\a\x1F\x7F", "���"},
      {"x\xC2\x85y", "x�y"},             // C1 (NEL) as UTF-8
      {"Grösse", "Grösse"},              // a two-byte letter is one character and stays
      {std::string(39, 'a') + "äb", std::string(39, 'a') + "ä…"},  // the cut never splits a character
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.ein);
    EXPECT_EQ(eingabe_zitat(f.ein), f.aus);
  }
  // A file line is quoted through the same cut, in quotation marks.
  EXPECT_EQ(zitat(vierzig + "8"), "\"" + vierzig + "…\"");
}

}  // namespace
}  // namespace zadov
