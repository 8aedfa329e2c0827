// Random loops (mixed degrees, stable and unstable, stiff ranges, close and equal time constants) through the
// time-response curve loop against stored exact values: a curve that is drawn lies within 1e-9 of the exact
// response's largest magnitude at every stored point; a refused curve draws nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <vector>

#include "modell/Umprechne.h"
#include "modell/Urechne_antworten.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Meldungen.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;

namespace {

struct block {
  long nr;
  Tbyte typ;
  std::vector<extended> par;
};

struct punkt {
  long k;
  extended y;
};

struct zufall_kreis {
  Tbyte geschlossen, eingang, ausgang, signal;
  extended t1, groesste;
  std::vector<block> bloecke;
  std::vector<punkt> werte;
};

const zufall_kreis zufall_kreise[] = {
#include "tests/kern/urechne_zufall_referenz.inc"
};

TEST(ZufallsKreise, GezeichneteKurvenSindGenau) {
  meldungs_rekorder_aktiv meldungen;
  int abgelehnt = 0, nr = 0;
  for (const zufall_kreis& f : zufall_kreise) {
    ++nr;
    globale_vorgaben_setzen();
    frequenz_in_hz = 0;
    bild_art = 1;
    teilbild_aktiv = 0;
    for (const block& b : f.bloecke) zadov::test::block_mit_vorgaben_setzen(b.nr, b.typ, b.par);
    kreis_geschlossen = f.geschlossen;
    eingang_nr = f.eingang;
    ausgang_nr = f.ausgang;
    signal_art = f.signal;
    eingangssignal_zaehler.fuellen(mp_null);
    eingangssignal_nenner.fuellen(mp_null);
    extended_in_mp(eingangssignal_zaehler[0], 1);
    extended_in_mp(eingangssignal_nenner[f.signal - 1], 1);
    zeit_min = 0;
    zeit_max = f.t1;
    anzahl_zeitpunkte = 701;
    kurven_speicher[2].fuellen(12345);
    meldungen.rekorder.eintraege.clear();
    zeitverlaeufe_berechnen();
    if (rechnung_ok != 1) {
      ++abgelehnt;
      EXPECT_FALSE(meldungen.rekorder.eintraege.empty()) << "loop " << nr << ": refused without a message";
      for (long k = 1; k <= 701; ++k) ASSERT_EQ(kurven_speicher[2][k], 12345) << "loop " << nr;
      continue;
    }
    for (const punkt& p : f.werte)
      EXPECT_NEAR(kurven_speicher[2][p.k], p.y, 1e-9L * f.groesste) << "loop " << nr << ", k = " << p.k;
  }
  std::cout << "refused: " << abgelehnt << " of " << nr << " loops\n";
  globale_vorgaben_setzen();
}

}  // namespace
