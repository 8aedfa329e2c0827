// Drawing a text page (positioned texts and lines built by a GUI-free core) onto a canvas.
#include "darstellung/Useite.h"

namespace zadov {

void seite_zeichnen(leinwand& c, const Tseite& seite) {
  c.stift.breite = 1;
  c.stift.stil = stift_stil::voll;
  for (const Tseiten_linie& l : seite.linien) {
    c.stift.farbe = l.farbe;
    c.bewegen(l.x1, l.y1);
    c.linie(l.x2, l.y2);
  }
  const int hoehe = c.schrift.hoehe;
  for (const Tseiten_text& t : seite.texte) {
    c.schrift.farbe = t.farbe;
    c.stift.farbe = t.farbe;
    c.schrift.hoehe = t.hoehe != 0 ? t.hoehe : hoehe;
    c.text(t.x, t.y, t.text);
  }
  c.schrift.hoehe = hoehe;
}

}  // namespace zadov
