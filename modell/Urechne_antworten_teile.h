// Building blocks shared by the files of the response units Urechne_vielfachheit, Urechne_residuen, Urechne_zeit,
// Urechne_frequenzkern and Urechne_frequenzgang, for those files only.
//
// Routines: the complex arithmetic of the residues; the record of the last decomposition (letzte_zerlegung,
// zerlegung_passt) that the residues write and the time responses read; meldung_vielfachheit_zu_gross; the
// rows and blocks the frequency kernel works on and its choice (frequenz_kern).
#pragma once

#include <array>

#include "modell/Uglobal.h"
#include "modell/Urechne_frequenzkern.h"

namespace zadov {
namespace antworten_teile {

// Complex numbers as the residues use them: 1/w is conj(w)/|w|².
struct komplex {
  extended re = 0;
  extended im = 0;
};
inline komplex operator+(komplex a, komplex b) { return {a.re + b.re, a.im + b.im}; }
inline komplex operator-(komplex a, komplex b) { return {a.re - b.re, a.im - b.im}; }
inline komplex operator*(komplex a, komplex b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
inline komplex operator*(extended k, komplex a) { return {k * a.re, k * a.im}; }
inline komplex kehrwert(komplex w) {
  const extended b2 = w.re * w.re + w.im * w.im;
  return {w.re / b2, -w.im / b2};
}

// What the last decomposition was formed from: the time evaluation needs the zeros and leading coefficients
// for the clusters, and takes them only while the loop description still holds the poles and residues of
// that decomposition.
struct zerlegung_daten {
  bool gueltig = false;
  Tnullstellen z_re{}, z_im{}, p_re{}, p_im{};
  int nz = 0, np = 0;
  extended q = 0;  // qz/qn
  Tvielfachheiten vielfachheit{};
  Tresiduen res_re{}, res_im{};
};
// Written by pbz_residuen_berechnen and residuen_nachrechnen (Urechne_residuen.cpp).
extern zerlegung_daten letzte_zerlegung;

// True while the poles, multiplicities and residues 1 … np are those of letzte_zerlegung.
bool zerlegung_passt(const Tnullstellen& p_re, const Tnullstellen& p_im, const Tresiduen& res_re,
                     const Tresiduen& res_im, const Tvielfachheiten& vielfachheit, int np);

// The box naming the residue tables' limit for a pole of multiplicity m (Urechne_vielfachheit.cpp).
void meldung_vielfachheit_zu_gross(int m);

// The factors once more, zeros first and then poles, as rows of double for the sweep's inner loops: the
// arc tangent's scale 1/(−a) with a pole's sign folded in (0 on the axis, where the factor has no angle to
// turn), re², and the floor of |jw − root|² (1e-200 for a pole, 0 for a zero). The roots on the axis turn
// the phase by whole quarters and are listed apart.
struct frequenz_reihen {
  int n = 0, nz = 0;
  std::array<double, 44> im_hoch{}, im_tief{};   // im = im_hoch + im_tief, to extended's precision
  std::array<double, 44> skala{}, re2{}, boden{};
  int n_achse = 0;
  std::array<extended, 44> achse_im{};
  std::array<int, 44> achse_vz{};          // +1 for a zero, −1 for a pole
  std::array<bool, 44> achse_ursprung{};
};

constexpr int spur_breite = 4;  // the blocks are filled to a multiple of the widest form
constexpr int block_punkte = 64;   // frequencies per pass of the kernel

// One block of frequencies in the kernel: w split into two doubles, and per frequency the running product,
// its turn count, |G|²/(qz'/qn')² in double and the smallest and largest of its partial products.
struct frequenz_block {
  alignas(32) std::array<double, block_punkte> w_hoch, w_tief;
  alignas(32) std::array<double, block_punkte> re, im, g2, kleinstes, groesstes;
  alignas(32) std::array<long long, block_punkte> umlaeufe;
  alignas(32) std::array<double, block_punkte> winkel;   // the running product's angle, in (−π, π]
  // after the kernel: the phase in radians, ln |G|², whether |G|² was formed in double
  std::array<double, block_punkte> phi, ln_g;
  std::array<bool, block_punkte> in_double;
};

// The kernel in both processor forms (Urechne_frequenzkern.cpp): the factors of the frequencies
// b.w_hoch/b.w_tief[0 … anzahl − 1], anzahl a multiple of spur_breite, multiplied up into the block.
void frequenz_kern_sse2(const frequenz_reihen& r, frequenz_block& b, int anzahl);
[[gnu::target("avx2")]] void frequenz_kern_avx2(const frequenz_reihen& r, frequenz_block& b, int anzahl);
bool avx2_vorhanden();
// The form frequenzkern_waehlen chose.
extern Tfrequenzkern frequenzkern;

using frequenz_kern_zeiger = void (*)(const frequenz_reihen&, frequenz_block&, int);
inline frequenz_kern_zeiger frequenz_kern() {
  const bool avx2 =
      frequenzkern == Tfrequenzkern::avx2 || (frequenzkern == Tfrequenzkern::automatisch && avx2_vorhanden());
  return avx2 ? frequenz_kern_avx2 : frequenz_kern_sse2;
}

}  // namespace antworten_teile
}  // namespace zadov
