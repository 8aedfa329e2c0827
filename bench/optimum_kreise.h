// The loops the optimiser's benchmarks run on, shared by the settling-time and the tolerance-scheme runs.
#pragma once

#include <cstdint>

#include "modell/Urechne_kurven.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::bench {

// The frame of a run of task zustand: the rule frame, a step input, time 0 … 30 at 701 points, no family.
inline void opt_rahmen_setzen(std::int32_t zustand) {
  test::einstellregel_rahmen_setzen();
  test::sprungeingang_setzen();
  zeit_min = 0;
  zeit_max = 30;
  anzahl_zeitpunkte = 701;
  mc_aktiv = 0;
  opt_zustand = zustand;
}

// A PID b (Kr 1, Kp 1, Ki 0.2, Kd 0.5) on four PT1 blocks T = 1, 0.5, 0.25, 0.125, in that frame.
inline void opt_kreis_vier_pt1(std::int32_t zustand) {
  opt_rahmen_setzen(zustand);
  test::pt1_kette_setzen({1, 0.5L, 0.25L, 0.125L});
  test::sprungeingang_setzen();
  test::block_mit_nullen_setzen(6, 9, {1, 1, 0.2L, 0.5L});
}

}  // namespace zadov::bench
