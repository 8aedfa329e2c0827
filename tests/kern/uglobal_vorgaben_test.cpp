// The defaults of the loop description after the start-up routine.
#include "modell/Uglobal.h"

#include <gtest/gtest.h>

using namespace zadov;

TEST(Vorgaben, JederBlockIstEinsMitVerstaerkungEins) {
  globale_vorgaben_setzen();
  for (long i = 1; i <= 14; ++i) {
    EXPECT_EQ(block_daten[i].typ, 1) << i;
    EXPECT_EQ(block_daten[i].name, "E I N S") << i;
    EXPECT_EQ(block_daten[i].anzahl, 1) << i;
    EXPECT_EQ(block_daten[i].par[1], 1.0L) << i;
    for (long j = 2; j <= 15; ++j) EXPECT_EQ(block_daten[i].par[j], 0.0L) << i << "," << j;
  }
}
