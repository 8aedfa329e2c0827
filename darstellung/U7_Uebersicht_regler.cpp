// The overview's controller table: the controller's type, formula and parameters with a pair of buttons per
// parameter that divide or multiply it by (1 + ε) and redraw the whole window.
#include <string>

#include "darstellung/U7_Uebersicht.h"
#include "darstellung/U7_Uebersicht_kern.h"
#include "darstellung/Uallgemein.h"
#include "darstellung/Uansichten.h"
#include "hauptfenster/U2_Daten_eingabe_kern.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"

namespace zadov {

namespace {

constexpr int tabelle_links = 530, werte_links = 620, zeile1_oben = 520, zeilen_abstand = 24;
// The head line names the columns of the value and of the two buttons beside it.
const char* const kopfzeile = "Parameter          Wert               Wert/(1+Epsilon)      Wert*(1+Epsilon)";

// The fixed-pitch face of the window's height, its letters in cells of 6 pixels as the head line's columns
// stand above the buttons.
schrift_daten formel_schrift() {
  schrift_daten s = Form7->zeichenflaeche().schrift;
  s.name = "Letter Gothic";
  s.abstand = schrift_abstand::fest;
  s.zelle = 6;
  return s;
}

void schritt(int k, bool groesser) {
  if (k < 1 || k > block_daten[6].anzahl) return;
  const Tregler_schritt s = regler_schritt(static_cast<Tbyte>(k), groesser, uebersicht_epsilon);
  if (s.ausserhalb) {
    meldung_fehler(schritt_grenz_meldung(s.wert));
    return;
  }
  if (!s.ok) {
    parameter_fehler_melden(6, s.fehler);
    return;
  }
  block_daten[6].par[k] = s.wert;
  kreis_geaendert();
  // The view on the main window that gives the controller back when it is left (the root locus) gives back
  // this one.
  ansicht_regler_uebernehmen();
  uebersicht_zeichnen();
}

}  // namespace

void TForm7::kleiner_klick(int k) { schritt(k, false); }
void TForm7::groesser_klick(int k) { schritt(k, true); }

void regler_tabelle_zeichnen() {
  TForm7& f = *Form7;
  leinwand& c = f.zeichenflaeche();
  const Tblock_daten& regler = block_daten[6];
  const Twahl_typ& typ = typ_katalog[regler.typ];
  const schrift_daten fenster = c.schrift;
  const Tfarbe fensterfarbe = f.farbe();

  // The name and formula of a controller drawn before are wiped, so that no tail of a longer one remains.
  c.stift.farbe = fensterfarbe;
  c.stift.breite = 1;
  c.stift.stil = stift_stil::voll;
  c.pinsel = {fensterfarbe, pinsel_stil::voll};
  c.rechteck(tabelle_links, 414, 1020, 474);
  c.pinsel.stil = pinsel_stil::leer;

  c.schrift.farbe = farbe_vordergrund;
  c.text(620, 416, regler.name);
  const int schriftfarbe = farbe_vordergrund;
  c.schrift = formel_schrift();
  c.schrift.farbe = schriftfarbe;
  c.text(tabelle_links, 432, typ.fkt1);
  c.text(tabelle_links, 445, typ.fkt2);
  c.text(tabelle_links, 458, typ.fkt3);
  c.text(tabelle_links, 485, kopfzeile);
  c.text(tabelle_links, 500, std::string(76, '='));

  c.stift.farbe = fensterfarbe;
  c.pinsel = {fensterfarbe, pinsel_stil::voll};
  c.rechteck(tabelle_links, 505, 760, 630);
  c.pinsel.stil = pinsel_stil::leer;
  c.stift.farbe = farbe_vordergrund;
  for (int i = 1; i <= regler.anzahl && i <= 5; ++i) {
    const int y = zeile1_oben + zeilen_abstand * (i - 1);
    c.text(tabelle_links, y, typ.partext[i]);
    c.text(werte_links, y, text_exponent(regler.par[i], 5, anzeige_trenner()));
  }
  for (int k = 1; k <= 5; ++k) {
    const bool da = regler.anzahl >= k;
    f.Bn[std::size_t(k - 1)]->sichtbar_setzen(da);
    f.Bp[std::size_t(k - 1)]->sichtbar_setzen(da);
  }
  // "E I N S": its one parameter has no effect.
  f.Bn[0]->freigeben(regler.typ != 1);
  f.Bp[0]->freigeben(regler.typ != 1);
  c.schrift = fenster;
  c.schrift.farbe = farbe_vordergrund;
}

}  // namespace zadov
