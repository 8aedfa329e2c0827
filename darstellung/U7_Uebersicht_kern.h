// The overview window's settings and its tuning step, without a window: the values of its lists and groups,
// the t max check and one step of a controller parameter under the block rules.
//
// Public routines:
//   wmin_werte, dekaden_werte, tmax_werte, gitter_werte, epsilon_werte   the texts and values of the lists
//   tmax_erlaubt                 whether a t max keeps the time range valid (t max > zeit_min)
//   tmax_meldung                 the box text of a refused t max
//   regler_schritt               parameter k of the controller times or divided by (1 + ε), checked
//   schritt_grenz_meldung        the box text of a step that would leave ±1E10
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "modell/Uglobal.h"

namespace zadov {

// One item of a list or radio group: its caption and the value it stands for.
struct Tuebersicht_wahl {
  const char* text;
  extended wert;
};

// CB_wmin: ω min = 10^(i − 6) for item i.
extern const std::array<Tuebersicht_wahl, 13> wmin_werte;
// CB_dek: item j gives j + 1 decades.
extern const std::array<Tuebersicht_wahl, 9> dekaden_werte;
extern const std::array<Tuebersicht_wahl, 13> tmax_werte;
extern const std::array<Tuebersicht_wahl, 8> gitter_werte;
// RG_eps: the caption in per cent, the value as a fraction.
extern const std::array<Tuebersicht_wahl, 6> epsilon_werte;

// The data-set reader refuses zeit_min >= zeit_max: a t max at or below zeit_min is never taken.
bool tmax_erlaubt(extended t_max);
std::string tmax_meldung(extended t_max);

// The outcome of one tuning step.
struct Tregler_schritt {
  bool ok = false;
  extended wert = 0;              // the new value (as the data-set file keeps it); when refused, the value tried
  bool ausserhalb = false;        // refused: beyond ±1E10 (or not representable)
  std::int16_t fehler = 0;        // refused by a rule of the type: its code for parameter_fehler_melden
};

// Parameter k (1 … anzpar) of the controller block 6: value · (1 + ε) when groesser, else value / (1 + ε).
// The loop is not touched; the new value passes the bound ±1E10, the value rule of the parameter and the
// block rules of the type with it in place, exactly as the block-parameter window checks an entry. A value 0
// stays 0.
Tregler_schritt regler_schritt(Tbyte k, bool groesser, extended epsilon);
std::string schritt_grenz_meldung(extended wert);

}  // namespace zadov
