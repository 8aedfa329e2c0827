// The identification model's frequency response in double precision from its own factors, four or two
// frequencies side by side in AVX2 or SSE2 registers.
//
// Public routines:
//   ident_bode_doppelt   magnitude (dB) and phase (degrees) of the model at the data's frequencies
//   bodekern_waehlen     the processor form (for the tests that compare them)
//
// The model is a product of its own factors at s = jω: a real factor 1 + jωT, a pair
// (1 − u²) + j·2·D·u with u = ω/Wo, a D-part jω, an I-part 1/(jω). The magnitude is
// 20·log10|K| + 10·log10(Π_zeros |f|²/Π_poles |f|²), the two products in double and one logarithm per
// frequency; the phase is the angle of one running product of the zeros' factors and the poles' conjugate
// factors with the count of its passes through the negative real axis (each factor turns by less than π, see
// the frequency kernel of the loop), the quarter of a D- or I-part, and −180° for K < 0: the continuous phase
// that starts at 0 (or ±90°) for ω → 0, as the root form of ident_frequenzgang gives it.
//
// Then the dead time's −ω·Ttot, the magnitude held in ±5000 dB and, with falten, the phase folded into
// −180 … 180, all in double, as ident_frequenzgang finishes the root form.
//
// The routine declines, and the caller takes the root form, where a pair's |D| lies below 1e-4 (its factor
// nearly vanishes at the resonance and 1 − u² would lose the digits that the root form keeps), where a root
// lies within 1e-15 of the axis (the root form counts it as on the axis), for K = 0, where a product or their
// ratio leaves 1e-290 … 1e290 at some frequency, and where the dead time's phase exceeds 1e6 degrees (its
// folding needs extended's digits). Where it computes, magnitude and phase agree with the root form's to
// 1e-9 dB and 1e-9 degrees.
#pragma once

#include "identifikation/U5_Identifikation_modell_kern.h"
#include "modell/Urechne_frequenzkern.h"

namespace zadov {

// struktur's counts and D-/I-part with the vector's values (the poles' made positive by
// uefkt_pol_nullstellen_bilden, whose roots w of art 1 are given too) at the data's angular frequencies:
// betrag[1 .. anzahl] in dB, winkel[1 .. anzahl] in degrees with the dead time totzeit, folded with falten.
// False (rows unspecified) where the routine declines.
bool ident_bode_doppelt(const Tident_modell& struktur, const Tident_vektor& v, const Tident_wurzeln& w,
                        const Tbode_daten& daten, extended totzeit, bool falten, Tkurven_zeile& betrag,
                        Tkurven_zeile& winkel);

// The processor form; both give the same bits. False, leaving the choice as it was, for AVX2 on a
// processor without it.
bool bodekern_waehlen(Tfrequenzkern kern);

}  // namespace zadov
