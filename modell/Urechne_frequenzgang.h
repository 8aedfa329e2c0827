// Frequency responses from the roots: at one frequency, at a row of frequencies, the sweep over the range.
#pragma once

#include <cstdint>

#include "modell/Uglobal.h"

namespace zadov {

// Public routines:
//   frequenzgang_exakt           magnitude (dB) and phase (degrees) at one frequency
//   frequenzgang_polygonzug      the same by the straight-line asymptotes (real roots only)
//   frequenzgang_berechnen       frequency response over the frequency range into the curve store
//   frequenzgang_exakt_reihe     frequenzgang_exakt at a row of angular frequencies

// Results of the last frequency sweep (frequenzgang_berechnen).
// omega_durchtritt is a 0 dB crossover only when the magnitude starts at or above 0 dB and does not stay
// above it: read betrag_stets_ueber_0db and betrag_stets_unter_0db first (it is 0 for a start below
// 0 dB and the last frequency of the sweep when the magnitude never falls below 0 dB).
// omega_phase_180 likewise is a −180° crossing only when phase_stets_ueber_180 and
// phase_stets_unter_180 are both 0: a phase that never reaches −180° leaves it at the last frequency,
// one that starts below −180° leaves it 0. Every reader of the two frequencies checks the flags.
extern extended omega_durchtritt;
extern extended omega_phase_180;
extern std::uint8_t betrag_stets_unter_0db;
extern std::uint8_t betrag_stets_ueber_0db;
extern std::uint8_t phase_stets_ueber_180;
extern std::uint8_t phase_stets_unter_180;

// Magnitude in dB and phase in degrees (not wrapped) of qz·Π(s − z)/(qn·Π(s − p)) at s = jω.
void frequenzgang_exakt(extended& betrag, extended& phase, const Tnullstellen& z_re, extended omega, extended qz,
                        const Tnullstellen& z_im, std::uint8_t nz, extended qn, const Tnullstellen& p_re,
                        const Tnullstellen& p_im, std::uint8_t np);
void frequenzgang_polygonzug(extended& betrag, extended& phase, const Tnullstellen& z_re, extended omega,
                             extended qz, const Tnullstellen& z_im, std::uint8_t nz, extended qn,
                             const Tnullstellen& p_re, const Tnullstellen& p_im, std::uint8_t np);

// Frequency curve `kurve` (rows 2·kurve and 2·kurve + 1, abscissa in row 1) over the frequency range;
// polar ≠ 0: magnitude (dB) and phase (degrees), polar = 0: real and imaginary part. Sets the six
// sweep results above.
void frequenzgang_berechnen(std::int32_t kurve, extended& min1, extended& max1, extended& min2, extended& max2,
                            std::uint8_t polar);

// frequenzgang_exakt at the angular frequencies omega[1 … punkte] (whatever frequenz_in_hz says), the roots
// prepared once for the row: betrag[k] in dB, phase[k] in degrees (not wrapped).
void frequenzgang_exakt_reihe(const Tnullstellen& z_re, extended qz, const Tnullstellen& z_im, std::uint8_t nz,
                              extended qn, const Tnullstellen& p_re, const Tnullstellen& p_im, std::uint8_t np,
                              const Tkurven_zeile& omega, std::int32_t punkte, Tkurven_zeile& betrag,
                              Tkurven_zeile& phase);

}  // namespace zadov
