// Random loops (mixed degrees, stable and unstable, stiff ranges, close and equal time constants) through the
// time-response curve loop against stored exact values: a curve that is drawn lies within 1e-9 of the exact
// response's largest magnitude at every stored point; a refused curve draws nothing. Random Bode sweeps against
// the exact G(jω): magnitude and phase at every point, and no jump of the stored phase the exact one does not make.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

struct zufall_bode {
  Tbyte geschlossen, eingang, ausgang;
  int dekade_min, dekaden;
  std::vector<block> bloecke;
  std::vector<std::array<extended, 2>> werte;  // dB, degrees in (−180, 180]
};

const zufall_bode zufall_bodes[] = {
#include "tests/kern/urechne_zufall_bode_referenz.inc"
};

// a − b taken into (−180, 180]
extended winkel_abstand(extended a, extended b) {
  extended d = std::fmod(a - b, 360.0L);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

TEST(ZufallsKreise, BodeUndStetigePhase) {
  meldungs_rekorder_aktiv meldungen;
  int nr = 0;
  for (const zufall_bode& f : zufall_bodes) {
    ++nr;
    globale_vorgaben_setzen();
    frequenz_in_hz = 0;
    polygonzug = 0;
    for (const block& b : f.bloecke) zadov::test::block_mit_vorgaben_setzen(b.nr, b.typ, b.par);
    kreis_geschlossen = f.geschlossen;
    eingang_nr = f.eingang;
    ausgang_nr = f.ausgang;
    omega_min = std::pow(10.0L, f.dekade_min);
    anzahl_dekaden = static_cast<Tbyte>(f.dekaden);
    anzahl_frequenzpunkte = 101;
    frequenzgaenge_berechnen(1);
    ASSERT_EQ(rechnung_ok, 1) << "loop " << nr;
    for (long k = 1; k <= 101; ++k) {
      const auto& soll = f.werte[static_cast<std::size_t>(k - 1)];
      ASSERT_NEAR(kurven_speicher[2][k], soll[0], 1e-9L * std::max<extended>(1, std::fabs(soll[0])))
          << "loop " << nr << ", k = " << k;
      ASSERT_NEAR(winkel_abstand(kurven_speicher[3][k], soll[1]), 0, 1e-6L) << "loop " << nr << ", k = " << k;
      // where the exact phase moves by less than 170° between two points, the stored one moves by as much
      const extended schritt = winkel_abstand(soll[1], f.werte[static_cast<std::size_t>(k > 1 ? k - 2 : 0)][1]);
      if (k > 1 && std::fabs(schritt) < 170) {
        ASSERT_NEAR(kurven_speicher[3][k] - kurven_speicher[3][k - 1], schritt, 1e-6L) << "loop " << nr << ", k = " << k;
      }
    }
  }
  globale_vorgaben_setzen();
}

}  // namespace
