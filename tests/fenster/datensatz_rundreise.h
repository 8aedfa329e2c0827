// The loop a window wrote, as a data set keeps it: saved to a slot and read back, every value the file holds
// comes back equal, and the save shows no box.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "hauptfenster/U3_Datensatz_kern.h"
#include "modell/Uglobal.h"
#include "plattform/Meldungen.h"

namespace zadov::test {

// The values of the loop a data-set file holds.
struct Tdatensatz_werte {
  Tbloecke bloecke;
  Tbyte eingang = 0, ausgang = 0, geschlossen = 0, var_block = 0, var_parameter = 0;
  feld<extended, 1, 4> var_werte{};
  std::int32_t zeitpunkte = 0, frequenzpunkte = 0;
  extended zeit_min = 0, zeit_max = 0, omega_min = 0, omega_max = 0;
  bool operator==(const Tdatensatz_werte&) const = default;
};

inline Tdatensatz_werte datensatz_werte() {
  return {block_daten,  eingang_nr, ausgang_nr, kreis_geschlossen, var_block,  var_parameter, var_werte,
          anzahl_zeitpunkte, anzahl_frequenzpunkte, zeit_min, zeit_max, omega_min, omega_max};
}

// Saves the loop to slot platz (emptied first), resets the defaults and reads the slot back.
inline void rundreise_pruefen(meldungs_rekorder& rekorder, int platz) {
  const Tdatensatz_werte vorher = datensatz_werte();
  std::filesystem::remove(datensatz_dateiname(platz));
  rekorder.leeren();
  datensatz_speichern(platz);
  for (const auto& e : rekorder.eintraege) ADD_FAILURE() << "beim Speichern: " << e.text;
  ASSERT_TRUE(std::filesystem::exists(datensatz_dateiname(platz)));
  globale_vorgaben_setzen();
  ASSERT_TRUE(datensatz_lesen(platz));
  EXPECT_TRUE(datensatz_werte() == vorher);
  EXPECT_EQ(block_daten, vorher.bloecke);
  EXPECT_EQ(omega_min, vorher.omega_min);
  EXPECT_EQ(omega_max, vorher.omega_max);
  EXPECT_EQ(zeit_max, vorher.zeit_max);
  std::filesystem::remove(datensatz_dateiname(platz));
}

}  // namespace zadov::test
