// The start of the optimiser's core tests: the default loop in the tuning rules' frame, a unit step at W, the
// time range of 30 s in 701 points, an empty vector and a recorder for the boxes; the lines of a report.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modell/Uglobal.h"
#include "plattform/Meldungen.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {

class optimum_test : public ::testing::Test {
 protected:
  void SetUp() override {
    globale_vorgaben_setzen();
    einstellregel_rahmen_setzen();
    sprungeingang_setzen();
    zeit_min = 0;
    zeit_max = 30;
    anzahl_zeitpunkte = 701;
    opt_vektor.fuellen(0);
  }
  meldungs_rekorder_aktiv meldungen;
};

// The lines of a report or box text, split at its line breaks ("\r").
inline std::vector<std::string> zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::string::size_type a = 0, e;
  while ((e = text.find('\r', a)) != std::string::npos) {
    z.push_back(text.substr(a, e - a));
    a = e + 1;
  }
  z.push_back(text.substr(a));
  return z;
}

}  // namespace zadov::test
