// Every number check of the program refuses a text with a blank between two of its characters: a digit typed in
// front of a field's old text ("5  0.000", "1 +1.000E+000") is no number, never 50 or 11.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "darstellung/U4_Eingaben_kern.h"
#include "hauptfenster/U2_Daten_eingabe_kern.h"
#include "identifikation/U5_Erstellen_kern.h"
#include "identifikation/U5_Identifikation_modell_kern.h"
#include "plattform/Meldungen.h"
#include "reglerentwurf/Ueinreg_kern.h"
#include "stabilitaet/U6_Stabil_scan_kern.h"
#include "umrechnung/Ulaplace_kern.h"
#include "umrechnung/Upolynom_kern.h"
#include "umrechnung/Uumrechnung_kern.h"

namespace zadov {
namespace {

struct pruefung {
  const char* name;
  std::function<bool(const std::string&)> nimmt;  // whether the check takes the text
  bool ganzzahl;                                  // the check reads a whole number
  bool speichert = false;                         // an accepted text goes on into the loop: refusals only
};

const pruefung pruefungen[] = {
    {"Blockparameter",
     [](const std::string& t) {
       Tbyte ok = 0;
       return parameter_eingabe_pruefen(t, 6, ok, -1E10L, 1E10L).ergebnis != eingabe_folge::zahl_fehler;
     },
     false, true},
    {"Eingabefenster", [](const std::string& t) { return eingabe_pruefen_kern(Tfeld4::tmax, t).ok; }, false, true},
    {"Identifikationsmodell",
     [](const std::string& t) {
       Tident_modell m;
       return uefkt_eingabe_pruefen(m, Tident_feld::k, 0, t, 1E-10L, 1E10L, true) != Tident_pruefung::abgewiesen;
     },
     false},
    {"Erstellung_Zahl", [](const std::string& t) { return erstellung_zahl_pruefen(t, -1E10L, 1E10L).ok; }, false},
    {"Erstellung_Ganzzahl", [](const std::string& t) { return erstellung_ganzzahl_pruefen(t, 1, 99).ok; }, true},
    {"Regel_und_Optimierung",
     [](const std::string& t) {
       extended w = 0;
       std::string anzeige;
       return wert_text_pruefen(t, wert_format::exponent5, -1E10L, 1E10L, w, anzeige);
     },
     false},
    {"Zwei_Parameter", [](const std::string& t) { return reg_par_zahl_pruefen(t, -1E10L, 1E10L).ok; }, false},
    {"Umrechnung_reell", [](const std::string& t) { return reelle_zelle_lesen(t, 1E99L).gueltig; }, false},
    {"Umrechnung_ganz", [](const std::string& t) { return ganze_zelle_lesen(t, 99).gueltig; }, true},
    {"Umrechnung_Vielfachheit", [](const std::string& t) { return vielfachheit_lesen(t).gueltig; }, true},
    {"Zeitfunktion_Potenz", [](const std::string& t) { return zeit_potenz_lesen(t).gueltig; }, true},
    {"Polynom_Koeffizient",
     [](const std::string& t) { return poly_eingabe_pruefen(Tpoly_feld::koeffizient, t).ok; }, false},
    {"Polynom_Vielfachheit",
     [](const std::string& t) { return poly_eingabe_pruefen(Tpoly_feld::vielfachheit, t).ok; }, true},
};

TEST(ZahlMitBlank, JedePruefungWeistEinenBlankInDerZahlAb) {
  for (const pruefung& p : pruefungen) {
    SCOPED_TRACE(p.name);
    meldungs_rekorder_aktiv aufnahme;
    // A blank before the number does not count: the check's own texts begin with one.
    if (!p.speichert) {
      EXPECT_TRUE(p.nimmt(" 3"));
      if (!p.ganzzahl) {
        EXPECT_TRUE(p.nimmt(" +3.000E+000"));
      }
    }
    for (const char* t : {"3 0", "3  0", "3\t0", "1 +1.000E+000", "- 3", "3 E2"}) EXPECT_FALSE(p.nimmt(t)) << t;
  }
}

}  // namespace
}  // namespace zadov
