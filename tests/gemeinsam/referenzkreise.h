// Reference loops shared by tests and benchmarks: a block set from its catalogue defaults, from zeros or over its
// previous parameters, named loops, and the table of named loops with their truths.
//
// Public routines: block_mit_vorgaben_setzen, block_mit_nullen_setzen, block_parameter_setzen,
// sprungeingang_setzen, pt3_regelkreis_setzen, the tuning rules' plants (einstellregel_rahmen_setzen,
// pt1_kette_setzen, strecke_pt3_gleich_setzen, strecke_doppelpol_setzen, strecke_ungedaempft_setzen,
// strecke_grad6_setzen, strecke_grad20_setzen), datensatz_beispielkreis, referenzkreise, referenzkreis.
#pragma once

#include <complex>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "modell/Uglobal.h"

namespace zadov::test {

// Block nr becomes a block of the type with the catalogue's name and parameter count; the given values replace
// the first parameters in order, the others keep what the block held before. The values come as a braced list or
// as any other range of extended (a table's vector).
template <typename Werte = std::initializer_list<extended>>
inline void block_parameter_setzen(long nr, Tbyte typ, const Werte& par = {}) {
  block_daten[nr].typ = typ;
  block_daten[nr].name = kurztext(typ_katalog[typ].typ, laenge_blockname);
  block_daten[nr].anzahl = typ_katalog[typ].anzpar;
  long i = 1;
  for (extended p : par) block_daten[nr].par[i++] = p;
}

// Block nr becomes a block of the type with the catalogue's name, parameter count and default parameters; the
// given values replace the first parameters in order.
template <typename Werte = std::initializer_list<extended>>
inline void block_mit_vorgaben_setzen(long nr, Tbyte typ, const Werte& par = {}) {
  block_daten[nr].par = typ_katalog[typ].vorpar;
  block_parameter_setzen(nr, typ, par);
}

// The same with every parameter not given 0 (a data set holds all fifteen, so its tests name each one).
template <typename Werte = std::initializer_list<extended>>
inline void block_mit_nullen_setzen(long nr, Tbyte typ, const Werte& par = {}) {
  block_daten[nr].par.fuellen(0);
  block_parameter_setzen(nr, typ, par);
}

// A unit step as the input signal, E(s) = 1/s, as the menu item sets it.
inline void sprungeingang_setzen() {
  signal_art = signal_sprung;
  eingangssignal_zaehler.fuellen(mp_null);
  eingangssignal_nenner.fuellen(mp_null);
  eingangssignal_zaehler[0] = mp_eins;
  eingangssignal_nenner[1] = mp_eins;
}

// The closed PT3 loop of the time-response tests, W to X: a P controller kp and the plant
// 1/((1 + s)(1 + 0.5s)(1 + 0.2s)). Closed: G = kp/(0.1s³ + 0.8s² + 1.7s + 1 + kp), final step value kp/(1 + kp).
inline void pt3_regelkreis_setzen(extended kp) {
  block_mit_vorgaben_setzen(6, 2, {kp});
  block_mit_vorgaben_setzen(7, 13, {1, 1});
  block_mit_vorgaben_setzen(8, 13, {1, 0.5L});
  block_mit_vorgaben_setzen(9, 13, {1, 0.2L});
  kreis_geschlossen = 1;
  eingang_nr = 1;
  ausgang_nr = 4;
}

// Plant set-ups of the tuning rules. Each starts from every block "E I N S", the loop closed, W to X, no
// parameter variation, a P controller Kp 1, and puts the plant into blocks 7 .. 10.
inline void einstellregel_rahmen_setzen() {
  bloecke_vorgeben();
  var_block = 0;
  kreis_geschlossen = 1;
  eingang_nr = 1;
  ausgang_nr = 4;
  block_mit_nullen_setzen(6, 2, {1});
}
// The plant 1/((1 + T1·s)(1 + T2·s)…) of up to four PT1 blocks with gain 1.
inline void pt1_kette_setzen(std::initializer_list<extended> zeitkonstanten) {
  einstellregel_rahmen_setzen();
  long nr = 7;
  for (extended t : zeitkonstanten) block_mit_nullen_setzen(nr++, 13, {1, t});
}
// 1/(1 + s)³: a = 1, 3, 3, 1, b = 1.
inline void strecke_pt3_gleich_setzen() { pt1_kette_setzen({1, 1, 1}); }
// Poles −1 (double) and −4: time constants 1, 1, 0.25, sum 2.25.
inline void strecke_doppelpol_setzen() { pt1_kette_setzen({1, 1, 0.25L}); }
// The oscillating plant 1/((s² + 4)(1 + 3s)(1 + 0.5s)): an undamped pair ±2j and two real poles
// (PT2 b 0.25/(1 + 0.25s²) = 1/(s² + 4)).
inline void strecke_ungedaempft_setzen() {
  pt1_kette_setzen({3, 0.5L});
  block_mit_nullen_setzen(9, 15, {0.25L, 0, 0.25L});
}
// The plant GRAD 6 (b0 + b1·s + …)/(a0 + a1·s + …) in block 7 (at most seven coefficients each).
inline void strecke_grad6_setzen(std::initializer_list<extended> b, std::initializer_list<extended> a) {
  einstellregel_rahmen_setzen();
  std::vector<extended> par(15, 0);
  par[0] = 1;
  long i = 1;
  for (extended x : b) par[i++] = x;
  i = 8;
  for (extended x : a) par[i++] = x;
  block_mit_nullen_setzen(7, 18, par);
}

// A plant of numerator and denominator degree 20 in blocks 7 … 10 (GRAD 6, gain 1): the lead-lag factors
// (1 + τs)/(1 + 10τs) for τ = 0.10, 0.11, …, 0.29. A controller with a D part makes its closed loop's step
// transform degree 23, which the degree check refuses; without one it is degree 22.
inline void strecke_grad20_setzen() {
  einstellregel_rahmen_setzen();
  auto faktoren = [](int von, int bis, extended mal) {
    std::vector<extended> c(7, 0);
    c[0] = 1;
    for (int t = von; t <= bis; ++t)
      for (int k = 6; k >= 1; --k) c[k] += mal * (t / 100.0L) * c[k - 1];
    return c;
  };
  const int grenzen[4][2] = {{10, 15}, {16, 21}, {22, 27}, {28, 29}};
  for (long nr = 7; nr <= 10; ++nr) {
    const auto b = faktoren(grenzen[nr - 7][0], grenzen[nr - 7][1], 1);
    const auto a = faktoren(grenzen[nr - 7][0], grenzen[nr - 7][1], 10);
    std::vector<extended> par(15, 0);
    par[0] = 1;
    for (int k = 0; k <= 6; ++k) {
      par[1 + k] = b[k];
      par[8 + k] = a[k];
    }
    block_mit_nullen_setzen(nr, 18, par);
  }
}

// The data-set example: a loop that differs from the defaults in every field a data set holds, with values of at
// most 15 significant digits (the digits a data-set line keeps).
inline void datensatz_beispielkreis() {
  block_mit_nullen_setzen(1, 13, {2.5L, 0.125L});
  block_mit_nullen_setzen(5, 15, {1, 3.25L, 0.5L});
  block_mit_nullen_setzen(6, 4, {1.23456789012345L, 42});  // PI a: Tn at line 95
  block_mit_nullen_setzen(7, 16, {-7, 0.75L, 0.3L});        // PT2 c: Wo at line 110
  block_mit_nullen_setzen(8, 18, {1, 2, 0, 0, 0, 0, 0, 0, 1, 3, 3, 1, 0, 0, 0});  // GRAD 6: a0 at line 132
  block_daten[11].par[2] = 1.23456789012345e+9L;  // the largest values the entry fields take are ±1E10
  var_block = 7;
  var_parameter = 3;
  var_werte.werte = {0.1L, 0.3L, 0.5L, 1.0L};
  eingang_nr = 2;
  ausgang_nr = 3;
  kreis_geschlossen = 1;
  anzahl_zeitpunkte = 351;
  zeit_min = 0.5L;
  zeit_max = 120;
  anzahl_frequenzpunkte = 51;
  omega_min = 0.01L;
  omega_max = 100000;
  dekade_min = -2;
  dekade_max = 5;
  anzahl_dekaden = 7;
}

// A named loop and what is known of it without ZADOV. The loop has unit feedback (Xr = X) and no reference
// filter, so the open loop G0 = R·S is the transfer function W to Xr with the loop open, and the closed loop
// W to X has the denominator of 1 + G0. Every pole is listed (both of a complex pair), ordered by real part,
// then imaginary part. The numbers come from tests/gemeinsam/referenzkreise_wahrheiten.py (sympy builds G0
// from the blocks' formulas with exact rationals, mpmath finds the roots and crossovers at 40 digits); each
// row's note says how to check them by hand.
struct Treferenzkreis {
  const char* name;
  const char* herleitung;
  // Sets every block (the unused ones to "E I N S"), the loop closed, W to X, no parameter variation.
  void (*setzen)();
  std::vector<std::complex<extended>> offene_pole;        // poles of G0
  std::vector<std::complex<extended>> geschlossene_pole;  // poles of the closed loop W to X
  bool stabil;                                            // every closed-loop pole in the open left half-plane
  extended omega_durchtritt;                              // |G0(jω)| = 1, in rad/s
  extended phasenrand;                                    // 180° + arg G0(jω) there, in degrees
  extended omega_phase_180;                               // arg G0(jω) = −180°, in rad/s; 0 when never reached
  extended amplitudenrand;                                // 1/|G0(jω)| there (a factor); infinite when never
};

namespace referenzkreis_detail {
// Every block "E I N S", the loop closed, W to X, no parameter variation: the frame a row's blocks go into.
inline void rahmen_setzen() {
  bloecke_vorgeben();
  var_block = 0;
  kreis_geschlossen = 1;
  eingang_nr = 1;
  ausgang_nr = 4;
}
}  // namespace referenzkreis_detail

inline const std::vector<Treferenzkreis>& referenzkreise() {
  using referenzkreis_detail::rahmen_setzen;
  using c = std::complex<extended>;
  const extended unendlich = std::numeric_limits<extended>::infinity();
  static const std::vector<Treferenzkreis> tabelle = {
      {"pt3_kp2",
       "P 2 and PT1 1, 0.5, 0.2: closed s³ + 8s² + 17s + 30 = (s + 6)(s² + 2s + 5); Im = 0 at ω² = 17, where "
       "1 + K = 0.8·17 gives K 12.6, so the gain margin is 12.6/2",
       [] {
         rahmen_setzen();
         block_mit_vorgaben_setzen(6, 2, {2});
         block_mit_vorgaben_setzen(7, 13, {1, 1});
         block_mit_vorgaben_setzen(8, 13, {1, 0.5L});
         block_mit_vorgaben_setzen(9, 13, {1, 0.2L});
       },
       {c(-5, 0), c(-2, 0), c(-1, 0)},
       {c(-6, 0), c(-1, -2), c(-1, 2)},
       true,
       1.2861412093623966584L,
       80.696524397703607148L,
       4.1231056256176605498L,  // √17
       6.3L},
      {"pt3_kp20",
       "the plant of pt3_kp2 with P 20: the gain margin 12.6/20 = 0.63 < 1, closed s³ + 8s² + 17s + 210 with a "
       "pair in the right half-plane; crossover and negative phase margin by the script",
       [] {
         rahmen_setzen();
         block_mit_vorgaben_setzen(6, 2, {20});
         block_mit_vorgaben_setzen(7, 13, {1, 1});
         block_mit_vorgaben_setzen(8, 13, {1, 0.5L});
         block_mit_vorgaben_setzen(9, 13, {1, 0.2L});
       },
       {c(-5, 0), c(-2, 0), c(-1, 0)},
       {c(-8.7856636674032238247L, 0), c(0.39283183370161191233L, -4.8732186374032002L),
        c(0.39283183370161191233L, 4.8732186374032002L)},
       false,
       5.0639799337502684018L,
       -12.642230802071037056L,
       4.1231056256176605498L,
       0.63L},
      {"i_pt1",
       "I 1 and PT1 1, 1: G0 = 1/(s(1 + s)), closed s² + s + 1; ω²(1 + ω²) = 1 gives ω² = (√5 − 1)/2, the "
       "phase margin is 90° − atan ω; the phase tends to −180° without reaching it",
       [] {
         rahmen_setzen();
         block_mit_vorgaben_setzen(6, 3, {1});
         block_mit_vorgaben_setzen(7, 13, {1, 1});
       },
       {c(-1, 0), c(0, 0)},
       {c(-0.5L, -0.86602540378443864676L), c(-0.5L, 0.86602540378443864676L)},
       true,
       0.78615137775742328607L,
       51.827292372987752507L,
       0,
       unendlich},
      {"pt2c_d01",
       "P 1 and PT2 c 1, ωo 1, D 0.1: G0 = 1/(1 + 0.2s + s²), closed s² + 0.2s + 2; |1 − ω² + 0.2jω| = 1 gives "
       "ω² = 1.96, the phase margin is atan(0.28/0.96); the phase tends to −180° without reaching it",
       [] {
         rahmen_setzen();
         block_mit_vorgaben_setzen(6, 2, {1});
         block_mit_vorgaben_setzen(7, 16, {1, 1, 0.1L});
       },
       {c(-0.1L, -0.99498743710661995473L), c(-0.1L, 0.99498743710661995473L)},
       {c(-0.1L, -1.4106735979665884425L), c(-0.1L, 1.4106735979665884425L)},
       true,
       1.4L,
       16.260204708311957406L,
       0,
       unendlich},
  };
  return tabelle;
}

// The loop of the table by its name; a name the table lacks throws, so the test fails with it.
inline const Treferenzkreis& referenzkreis(std::string_view name) {
  for (const Treferenzkreis& k : referenzkreise())
    if (name == k.name) return k;
  throw std::out_of_range("kein Referenzkreis " + std::string(name));
}

}  // namespace zadov::test
