// "The loop changed": every action of the core that changes the loop or its selection clears the derived-result
// flags; a choice that changes nothing leaves them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hauptfenster/U1_Blockbild_menue_kern.h"
#include "hauptfenster/U1_Blockbild_zonen_kern.h"
#include "hauptfenster/U3_Datensatz_kern.h"
#include "modell/Uglobal.h"
#include "plattform/Meldungen.h"
#include "plattform/Uhr.h"
#include "tests/eigener_arbeitsordner.h"

using namespace zadov;

namespace {

maus_zone zone(zonen_art art, Tbyte nummer) {
  for (const maus_zone& z : maus_zonen)
    if (z.art == art && z.nummer == nummer) return z;
  ADD_FAILURE() << "no zone";
  return maus_zonen[0];
}

struct aenderung {
  const char* name;
  std::function<void()> tun;
  Tbyte esa_danach;   // what the action itself sets the step-response flag to
  Tbyte bode_danach;
};

const aenderung aenderungen[] = {
    {"Eingang gewechselt", [] { zone_anwenden(zone(zonen_art::eingang, eingang_z1)); }, 0, 0},
    {"Ausgang gewechselt", [] { zone_anwenden(zone(zonen_art::ausgang, ausgang_y)); }, 0, 0},
    {"Kreis geschlossen", [] { zone_anwenden(zone(zonen_art::schalter, 0)); }, 0, 0},
    {"Datensatz gelesen",
     [] {
       ASSERT_TRUE(datensatz_schreiben("ZADOV_04.DAT"));
       ASSERT_TRUE(datensatz_lesen(4));
     },
     0, 0},
    {"Regelkreis zurueckgesetzt", [] { regelkreis_werte_ruecksetzen(); }, 0, 0},
    {"Vorgaben gesetzt", [] { globale_vorgaben_setzen(); }, 0, 0},
    {"Impulsantwort berechnet", [] { zeitantwort_nachbereiten(signal_impuls, false); }, 0, 0},
    // A single step response of the loop without a variable parameter is the material of identification data.
    {"Sprungantwort berechnet",
     [] {
       rechnung_ok = 1;
       zeitantwort_nachbereiten(signal_sprung, false);
     },
     1, 0},
    {"Sprungantworten mehrerer Datensaetze", [] { zeitantwort_nachbereiten(signal_sprung, true); }, 0, 0},
    // The choice already held: the loop is as it was, the results stay.
    {"Gleicher Eingang", [] { zone_anwenden(zone(zonen_art::eingang, eingang_nr)); }, 1, 1},
};

TEST(KreisGeaendert, AktionenLoeschenDieAbgeleitetenErgebnisse) {
  const test::eigener_arbeitsordner ordner;
  const meldungs_rekorder_aktiv meldungen;
  uhr_setzen([] { return ortszeit{2024, 3, 7, 14, 5, 0, 0}; });
  for (const aenderung& a : aenderungen) {
    SCOPED_TRACE(a.name);
    globale_vorgaben_setzen();
    esa_berechnet = 1;
    bode_berechnet = 1;
    a.tun();
    EXPECT_EQ(esa_berechnet, a.esa_danach);
    EXPECT_EQ(bode_berechnet, a.bode_danach);
  }
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  uhr_setzen({});
}

}  // namespace
