// Building blocks of the root-locus screen shared by its two layouts (Upolnull_wok.cpp the full screen and the
// sequence both run, Upolnull_wok_klein.cpp the reduced layout beside a side plot).
//
// Routines: wok_bild_zeichnen (the sequence of either layout), wok_singularitaeten_symbole (the open-loop
// symbols), wok_klein_rahmen_zeichnen, wok_seitenbild_beginnen, wok_seitenbild_zeichnen.
#pragma once

#include "modell/Uglobal.h"
#include "plattform/qt/Leinwand.h"

namespace zadov {

// The plot rectangle of the reduced layout.
inline constexpr int wok_klein_links = 170, wok_klein_oben = 90, wok_klein_rechts = 530, wok_klein_unten = 450;

// The root locus in the full screen (voll) or the reduced layout: frame, traced branches, singularities, markers
// and verdict; wok_vollbild := voll. The reduced layout ends with its side plot (wok_seitenbild_beginnen).
void wok_bild_zeichnen(bool voll);

// The distinct open-loop zeros and poles in the colour kurven_farben[farbe], clipped to the box widened by 7
// pixels; one outside the box sets singularitaeten_ausserhalb.
void wok_singularitaeten_symbole(Tbyte farbe, int links, int oben, int rechts, int unten, extended re_min,
                                 extended im_max, extended re_max, extended im_min);

// The s-plane frame of the reduced layout: axes, the grid at the spacing its label states (wok_gitter on the
// rectangle's scale) and the lines of constant damping and angle without their labels.
void wok_klein_rahmen_zeichnen(leinwand& c);

// After the reduced layout's tracing: RG_wok_mit on " WOK + ESA" without its click report and shown, the
// preview drawn, the plot rectangle set back.
void wok_seitenbild_beginnen();

// The side plot RG_wok_mit chooses (1 the step-response preview, 2 the small Bode diagram) of the loop at wok_k
// (written into the controller's first parameter first), then the plot rectangle set back to the reduced one.
void wok_seitenbild_zeichnen();

}  // namespace zadov
