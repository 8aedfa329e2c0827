// Drawing a text page (positioned texts and lines built by a GUI-free core) onto a canvas.
//
// Public routines:
//   seite_zeichnen   every line, then every text of the page, each in its own colour
#pragma once

#include "darstellung/Useite_kern.h"
#include "plattform/qt/Leinwand.h"

namespace zadov {

// Lines with a solid 1-pixel pen, texts with the canvas font in the text's colour (font and pen), a text with
// its own height in that height; the canvas keeps the font height it had and the last colour drawn.
void seite_zeichnen(leinwand& c, const Tseite& seite);

}  // namespace zadov
