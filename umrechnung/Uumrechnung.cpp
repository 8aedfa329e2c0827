// Transfer-function conversions: the sum-form page and the result page on Form6; the other pages are not
// built yet (each says so). The polynomial tool lives on the slot dialog's window Form3
// (hauptfenster/U3_Datensatz_polynom.cpp).
#include "umrechnung/Uumrechnung.h"

#include <algorithm>
#include <string>

#include "darstellung/Uallgemein.h"
#include "hauptfenster/U1_Rueckkehr.h"
#include "modell/Umprechne.h"
#include "stabilitaet/U6_Stabil.h"
#include "umrechnung/Uumrechnung_kern.h"

namespace zadov {

void produkt_eingabe_einrichten() { funktion_nicht_verfuegbar(); }
void pbz_eingabe_einrichten() { funktion_nicht_verfuegbar(); }
void zeit_eingabe_einrichten() { funktion_nicht_verfuegbar(); }

namespace {

schrift_daten schrift(const char* name, schrift_abstand abstand, Tfarbe farbe, int hoehe, int zelle = 0) {
  schrift_daten s;
  s.name = name;
  s.abstand = abstand;
  s.farbe = farbe;
  s.hoehe = hoehe;
  s.zelle = zelle;
  return s;
}

// The fixed-pitch letters of the pages, set as far apart as the old layouts need: the widest rows of the time
// box (86 characters from x 490) stay within the box's 507 pixels at 6 per letter, the title of 110 within the
// window at 8.
int zelle_fuer(int hoehe) {
  switch (hoehe) {
    case -16: return 9;
    case -15: return 8;
    case -14: return 7;
    default: return 6;
  }
}

void summen_text_setzen(beschriftung* l, const std::string& text, Tfarbe farbe) {
  l->schrift_setzen(schrift("Letter Gothic", schrift_abstand::fest, farbe, -16, zelle_fuer(-16)));
  l->text_setzen(text);
}

}  // namespace

void summen_eingabe_einrichten() {
  TForm6& f = *Form6;
  const std::string& v = laplace_variable;
  umrechnung_fenster_zeigen("   UMRECHNUNGEN  IM  PROGRAMM     Z A D O V       VERSION   15.02   STAND 06.09.15");
  leinwand& c = f.zeichenflaeche();
  schrift_setzen(c.schrift, "Letter Gothic", schrift_abstand::fest, farbe_vordergrund, -14);
  c.pinsel.stil = pinsel_stil::leer;
  c.pinsel.farbe = f.farbe();

  f.P_Summe->farbe_setzen(f.farbe());
  f.P_Summe->zeigen();
  f.P_Summe->raise();
  summen_text_setzen(f.L_sueber, "EINGABE DER BILDFUNKTION  F ( " + v + " )  IN DER SUMMEN - FORM", farbe_vordergrund);
  summen_text_setzen(f.L_szaehler, "ZÄHLER - POLYNOM  Z ( " + v + " )", farbe_vordergrund);
  summen_text_setzen(f.L_snenner, "NENNER - POLYNOM  N ( " + v + " )", farbe_vordergrund);
  const Tfarbe hinweis = anzeige_farbig == 0 ? farbton_schwarz : anzeige_invertiert == 1 ? farbton_fuchsia : farbton_gelb;
  summen_text_setzen(f.L_s_enter, "JEDE EINGABE MUSS MIT DER  E N T E R - TASTE ÜBERNOMMEN WERDEN !", hinweis);
  summen_text_setzen(f.L_sfkt1,
                     "          Z ( " + v + " )    Z[00] + Z[01] · " + v + " + Z[02] · " + v + "^2 + .... + Z[19] · " +
                         v + "^19 + Z[20] · " + v + "^20",
                     farbe_vordergrund);
  summen_text_setzen(f.L_sfkt2,
                     "F ( " + v + " ) = ------- = ----------------------------------------------------------------------",
                     farbe_vordergrund);
  summen_text_setzen(f.L_sfkt3,
                     "          N ( " + v + " )    N[00] + N[01] · " + v + " + N[02] · " + v + "^2 + .... + N[19] · " +
                         v + "^19 + N[20] · " + v + "^20",
                     farbe_vordergrund);

  // Every opening starts from F(s) = 0/1.
  zaehler_koeffizienten.fuellen(0);
  nenner_koeffizienten.fuellen(0);
  uebertragungsfunktion_zaehler.fuellen(mp_null);
  uebertragungsfunktion_nenner.fuellen(mp_null);
  nenner_koeffizienten[0] = 1;
  f.SG_Summe_Z->setFocus(Qt::OtherFocusReason);
  f.SG_Summe_Z->zelle_waehlen(1, 0);
  summen_tabelle_anzeigen();
}

void summen_tabelle_anzeigen() {
  TForm6& f = *Form6;
  for (int i = 0; i <= 20; ++i) {
    extended_in_mp(uebertragungsfunktion_zaehler[i], zaehler_koeffizienten[i]);
    f.SG_Summe_Z->zelle_setzen(1, i, summen_zelle_text(zaehler_koeffizienten[i]));
  }
  for (int i = 0; i <= 20; ++i) {
    extended_in_mp(uebertragungsfunktion_nenner[i], nenner_koeffizienten[i]);
    f.SG_Summe_N->zelle_setzen(1, i, summen_zelle_text(nenner_koeffizienten[i]));
  }
}

void umrechnung_ergebnis_anzeigen() {
  TForm6& f = *Form6;
  umrechnung_fenster_zeigen("UMRECHNUNGEN IM PROGRAMM    Z A D O V ");
  f.B_zurueck->position_setzen(234, 670);
  const Tumrechnung_seite seite = umrechnung_ergebnis_bilden();
  leinwand& c = f.zeichenflaeche();
  schrift_setzen(c.schrift, "Letter Gothic", schrift_abstand::fest, farbe_vordergrund, -12);
  for (const Tkasten& k : seite.kaesten) {
    c.stift.breite = 2;
    c.stift.stil = stift_stil::voll;
    c.stift.farbe = farbton_schwarz;
    c.pinsel.stil = pinsel_stil::voll;
    c.pinsel.farbe = k.fuellung;
    c.rechteck(k.x1, k.y1, k.x2, k.y2);
  }
  c.stift.breite = 1;
  for (const Tseiten_linie& l : seite.seite.linien) {
    c.stift.farbe = l.farbe;
    c.bewegen(l.x1, l.y1);
    c.linie(l.x2, l.y2);
  }
  c.pinsel.stil = pinsel_stil::leer;
  for (const Tseiten_text& t : seite.seite.texte) {
    c.schrift.hoehe = t.hoehe;
    c.schrift.zelle = zelle_fuer(t.hoehe);
    // A text that would run past the right edge of its box (the longest summands of the time box) is set
    // closer, so that none of it is lost on the window's colour.
    for (const Tkasten& k : seite.kaesten)
      if (t.x > k.x1 && t.x < k.x2 && t.y > k.y1 && t.y < k.y2) {
        const int zeichen = static_cast<int>(zeichen_anzahl(t.text));
        if (zeichen > 0) c.schrift.zelle = std::min(c.schrift.zelle, (k.x2 - 3 - t.x) / zeichen);
      }
    c.schrift.farbe = t.farbe;
    c.text(t.x, t.y, t.text);
  }
  c.schrift.farbe = farbe_vordergrund;
  c.stift.farbe = farbe_vordergrund;
  c.pinsel.farbe = f.farbe();
}

}  // namespace zadov
