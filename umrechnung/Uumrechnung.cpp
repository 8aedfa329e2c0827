// Transfer-function conversions: the sum-form page, the time-function page and the result page on Form6; the
// other pages are not built yet (each says so). The polynomial tool lives on the slot dialog's window Form3
// (hauptfenster/U3_Datensatz_polynom.cpp).
#include "umrechnung/Uumrechnung.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "darstellung/Uallgemein.h"
#include "hauptfenster/U1_Rueckkehr.h"
#include "modell/Umprechne.h"
#include "stabilitaet/U6_Stabil.h"
#include "umrechnung/Ulaplace_kern.h"
#include "umrechnung/Uumrechnung_kern.h"

namespace zadov {

void produkt_eingabe_einrichten() { funktion_nicht_verfuegbar(); }
void pbz_eingabe_einrichten() { funktion_nicht_verfuegbar(); }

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

// ---- The time-function page ---------------------------------------------------------------------------

void zeit_eingabe_einrichten() {
  TForm6& f = *Form6;
  const std::string& v = laplace_variable;
  umrechnung_fenster_zeigen("   UMRECHNUNGEN  IM  PROGRAMM     Z A D O V       VERSION   15.02   STAND 06.09.15");
  leinwand& c = f.zeichenflaeche();
  schrift_setzen(c.schrift, "Letter Gothic", schrift_abstand::fest, farbe_vordergrund, -14);
  c.pinsel.stil = pinsel_stil::leer;
  c.pinsel.farbe = f.farbe();
  f.P_Summe->verbergen();

  f.P_Zeit->farbe_setzen(f.farbe());
  f.P_Zeit->zeigen();
  f.P_Zeit->raise();
  tabelle& g = *f.SG_Zeit;
  for (int n = 1; n <= 20; ++n) g.zelle_setzen(0, n, (n < 10 ? "     " : "    ") + std::to_string(n));
  const char* const kopf[6] = {"Lfd. Nr.", "   KONST", "   N", "   ALPHA", "   BETA", "   PHI / °"};
  for (int s = 0; s <= 5; ++s) g.zelle_setzen(s, 0, kopf[s]);
  for (int n = 1; n <= 20; ++n)
    for (int s = 1; s <= 5; ++s) g.zelle_setzen(s, n, "");
  for (int n = 1; n <= 20; ++n) f.RGz[n]->still_setzen(-1);

  const auto text = [](beschriftung* l, const std::string& t, int hoehe, Tfarbe farbe, int zelle) {
    l->schrift_setzen(schrift("Letter Gothic", schrift_abstand::fest, farbe, hoehe, zelle));
    l->text_setzen(t);
  };
  // The title's 118 characters fit the window only with letters 8 pixels apart.
  text(f.L_zueber,
       "EINGABE DER ZEITFUNKTION   f(t) = f1(t) + f2(t) + ... + fx(t) + ... + f20(t)  ZUR UMRECHNUNG IN DIE "
       "BILDFUNKTION  F(" + v + ")",
       -16, farbe_vordergrund, 8);
  const std::pair<beschriftung*, const char*> formeln[4] = {
      {f.L_fkt1,
       "TYP 1 :  fx(t) = KONST · t^N · EXP [ ALPHA · t ] · SIN [ BETA · t + PHI ]   ---------------------->  "
       "ALLGEMEINE FORM ALLER SUMMANDEN"},
      {f.L_fkt2,
       "TYP 2 :  fx(t) = KONST · t^N · EXP [ ALPHA · t ]   --------------------------------->  ENTSTEHT AUS TYP 1 "
       "DURCH   BETA = 0; PHI = 90°"},
      {f.L_fkt3,
       "TYP 3 :  fx(t) = KONST · t^N   ----------------------------------------->  ENTSTEHT AUS TYP 1 DURCH    "
       "ALPHA = 0; BETA = 0; PHI = 90°"},
      {f.L_fkt4,
       "TYP 4 :  fx(t) = KONST   ---------------------------------------->  ENTSTEHT AUS TYP 1 DURCH    N = 0; "
       "ALPHA = 0; BETA = 0; PHI = 90°"},
  };
  for (const auto& [l, t] : formeln) text(l, t, -14, farbe_vordergrund, zelle_fuer(-14));
  // This page's hint follows the inverted display alone, also without colours.
  const Tfarbe hinweis = anzeige_invertiert == 1 ? farbton_fuchsia : farbton_gelb;
  text(f.L_z_enter1, "JEDE EINGABE MUSS MIT", -16, hinweis, zelle_fuer(-16));
  text(f.L_z_enter2, "DER  E N T E R - TASTE", -16, hinweis, zelle_fuer(-16));
  text(f.L_z_enter3, " ÜBERNOMMEN WERDEN !", -16, hinweis, zelle_fuer(-16));

  zeit_zeilen_leeren();
  g.setFocus(Qt::OtherFocusReason);
  g.zelle_waehlen(1, 1);
}

void zeit_zeile_anzeigen(int n) {
  const std::array<std::string, 5> t = zeit_zeile_texte(n);
  for (int s = 1; s <= 5; ++s) Form6->SG_Zeit->zelle_setzen(s, n, t[static_cast<std::size_t>(s - 1)]);
}

void zeit_tabelle_anzeigen() {
  for (int n = 1; n <= 20; ++n) {
    const int typ = Form6->RGz[n]->index() + 1;
    if (typ == 0) continue;
    zeit_typ_festlegen(n, static_cast<Tbyte>(typ));
    zeit_zeile_anzeigen(n);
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
