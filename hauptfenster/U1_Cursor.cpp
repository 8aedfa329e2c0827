// The main window's two cursor panels: their controls, and the handlers of the point and curve buttons.
#include <string>

#include "darstellung/Uallgemein.h"
#include "darstellung/Ucursor.h"
#include "hauptfenster/U1_Blockbild.h"
#include "plattform/Uhr.h"

namespace zadov {

namespace {

// One panel's controls: the members of Pcursor1 or Pcursor2 and the title.
struct cursor_panel_felder {
  // Pointers to members let one loop create the controls of both panels; each entry names the
  // TForm1 members it fills.
  panel* TForm1::*flaeche;
  knopf* TForm1::*kurve_minus;
  knopf* TForm1::*kurve_plus;
  beschriftung* TForm1::*oben;
  panel* TForm1::*linie;
  knopf* TForm1::*achse_minus;
  knopf* TForm1::*achse_plus;
  beschriftung* TForm1::*unten;
  panel* TForm1::*titel;
  const char* titel_text;
};

// One entry per cursor, in the order CURSOR 1, CURSOR 2.
const cursor_panel_felder cursor_panels[] = {
    {&TForm1::Pcursor1, &TForm1::B1kurve_minus, &TForm1::B1kurve_plus, &TForm1::Lc1_oben, &TForm1::Panel1,
     &TForm1::B1achse_minus, &TForm1::B1achse_plus, &TForm1::Lc1_unten, &TForm1::Pc1, "CURSOR 1"},
    {&TForm1::Pcursor2, &TForm1::B2kurve_minus, &TForm1::B2kurve_plus, &TForm1::Lc2_oben, &TForm1::Panel4,
     &TForm1::B2achse_minus, &TForm1::B2achse_plus, &TForm1::Lc2_unten, &TForm1::Panel3, "CURSOR 2"},
};

// Every button starts with the title "-" and a fixed size of 40 × 25 without a tab stop; the loop
// in cursor_steuerelemente_anlegen later retitles the plus buttons.
knopf* cursor_knopf(panel* eltern, int links, int oben, const schrift_daten& schrift) {
  knopf* k = new knopf(eltern, "-");
  k->platzieren(links, oben, 40, 25);
  k->schrift_setzen(schrift);
  k->tab_stopp(false);
  return k;
}

// Labels sit at x 20 in their panel and are 15 pixels high, with a fixed size and a transparent
// background.
beschriftung* cursor_beschriftung(panel* eltern, int oben, int breite, const std::string& text) {
  beschriftung* l = new beschriftung(eltern, text);
  l->automatische_groesse(false);
  l->durchsichtig(true);
  l->platzieren(20, oben, breite, 15);
  return l;
}

}  // namespace

// The handlers below tell the cursor and direction by comparing the sender with the B1…/B2…
// members, so these members must be the buttons created here.
void TForm1::cursor_steuerelemente_anlegen() {
  schrift_daten knopf_schrift;
  schrift_setzen(knopf_schrift, "Arial", schrift_abstand::variabel, farbton_schwarz, -16);
  for (const cursor_panel_felder& c : cursor_panels) {
    // The panel itself must already exist; this routine only sizes it and gives it a frame.
    panel* p = this->*c.flaeche;
    p->groesse_setzen(150, 150);
    p->rand_setzen(3);
    this->*c.kurve_minus = cursor_knopf(p, 10, 15, knopf_schrift);
    this->*c.kurve_plus = cursor_knopf(p, 100, 15, knopf_schrift);
    this->*c.oben = cursor_beschriftung(p, 42, 100, "KURVE  wechseln");
    this->*c.linie = new panel(p);
    (this->*c.linie)->platzieren(3, 62, 144, 3);
    this->*c.achse_minus = cursor_knopf(p, 10, 75, knopf_schrift);
    this->*c.achse_plus = cursor_knopf(p, 100, 75, knopf_schrift);
    this->*c.unten = cursor_beschriftung(p, 103, 86, "");
    this->*c.titel = new panel(p, c.titel_text);
    (this->*c.titel)->platzieren(3, 122, 144, 25);
    // The title in black on silver, readable in every scheme.
    (this->*c.titel)->farbe_setzen(farbton_silber);
    (this->*c.titel)->schriftfarbe_setzen(farbton_schwarz);
    // Only the two plus buttons change their title; the minus buttons keep the "-" set by
    // cursor_knopf.
    for (knopf* k : {this->*c.kurve_plus, this->*c.achse_plus}) k->titel_setzen("+");
    // Capturing k lets the shared handler receive its own button as sender.
    for (knopf* k : {this->*c.achse_minus, this->*c.achse_plus})
      k->bei_klick = [this, k] { Bachse_plus_minus(k); };
    for (knopf* k : {this->*c.kurve_minus, this->*c.kurve_plus})
      k->bei_klick = [this, k] { Bkurve_plus_minus(k); };
  }
}

// Any sender other than the two buttons of cursor 1 counts as cursor 2. The point count used as
// the limit depends on whether the current view is a time view.
void TForm1::Bachse_plus_minus(knopf* sender) {
  const ortszeit jetzt = uhr_jetzt();
  const int nr = (sender == B1achse_plus || sender == B1achse_minus) ? 1 : 2;
  const bool plus = sender == B1achse_plus || sender == B2achse_plus;
  const Tcursor_daten c = cursor_daten(nr);
  punkt_taste(c, plus, ist_zeitansicht(bild_art) ? anzahl_zeitpunkte : anzahl_frequenzpunkte, jetzt);
  // The previous and new points are narrowed to 16 bits for cursor1_setzen and cursor2_setzen.
  const auto vorher = static_cast<std::uint16_t>(c.punkt_vorher);
  const auto punkt = static_cast<std::uint16_t>(c.punkt);
  if (nr == 1) cursor1_setzen(c.kurve_vorher, vorher, c.kurve, punkt, false);
  else cursor2_setzen(c.kurve_vorher, vorher, c.kurve, punkt, false);
}

// Works like Bachse_plus_minus but steps the curve, bounded by anzahl_kurven, and takes no clock
// time.
void TForm1::Bkurve_plus_minus(knopf* sender) {
  const int nr = (sender == B1kurve_plus || sender == B1kurve_minus) ? 1 : 2;
  const bool plus = sender == B1kurve_plus || sender == B2kurve_plus;
  const Tcursor_daten c = cursor_daten(nr);
  kurve_taste(c, plus, anzahl_kurven);
  const auto vorher = static_cast<std::uint16_t>(c.punkt_vorher);
  const auto punkt = static_cast<std::uint16_t>(c.punkt);
  if (nr == 1) cursor1_setzen(c.kurve_vorher, vorher, c.kurve, punkt, false);
  else cursor2_setzen(c.kurve_vorher, vorher, c.kurve, punkt, false);
}

}  // namespace zadov
