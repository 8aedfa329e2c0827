// Transfer-function conversions: the sum-form, product-form, partial-fraction and time-function pages and the
// result page on Form6. The polynomial tool lives on the slot dialog's window Form3
// (hauptfenster/U3_Datensatz_polynom.cpp).
#include "umrechnung/Uumrechnung.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "darstellung/Uallgemein.h"
#include "hauptfenster/U1_Rueckkehr.h"
#include "modell/Umprechne.h"
#include "stabilitaet/U6_Stabil.h"
#include "umrechnung/Ulaplace_kern.h"
#include "umrechnung/Uumrechnung_kern.h"

namespace zadov {


namespace {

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

// The canvas of a conversion page: the fixed-pitch font, the brush clear in the window's colour.
void seiten_leinwand(TForm6& f) {
  leinwand& c = f.zeichenflaeche();
  schrift_setzen(c.schrift, "Letter Gothic", schrift_abstand::fest, farbe_vordergrund, -14);
  c.pinsel.stil = pinsel_stil::leer;
  c.pinsel.farbe = f.farbe();
}

// A page's panel over the window's client area, from (1, 1): 1023 x 715 pixels of the old desktop's frame, no
// more than the client area holds.
void seite_platzieren(TForm6& f, panel* p) {
  p->platzieren(1, 1, std::min(1023, f.klient_breite() - 1), std::min(715, f.klient_hoehe() - 1));
}

const char* const umrechnung_titel = "   UMRECHNUNGEN  IM  PROGRAMM     Z A D O V       VERSION   15.02   STAND 06.09.15";

// Form6 shown for the entry page seite, the pages named in andere hidden, seite (placed anew when asked) in front
// in the window's colour.
void seite_oeffnen(TForm6& f, panel* seite, std::initializer_list<panel*> andere, bool platzieren) {
  umrechnung_fenster_zeigen(umrechnung_titel);
  seiten_leinwand(f);
  for (panel* p : andere) p->verbergen();
  if (platzieren) seite_platzieren(f, seite);
  seite->farbe_setzen(f.farbe());
  seite->zeigen();
  seite->nach_vorn();
}

}  // namespace

void summen_eingabe_einrichten() {
  TForm6& f = *Form6;
  const std::string& v = laplace_variable;
  seite_oeffnen(f, f.P_Summe, {}, false);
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
  summenform_ruecksetzen();
  f.SG_Summe_Z->fokussieren();
  f.SG_Summe_Z->zelle_waehlen(1, 0);
  summen_tabelle_anzeigen();
}

void summen_tabelle_anzeigen() {
  TForm6& f = *Form6;
  for (int i = 0; i <= 20; ++i) {
    koeffizient_in_mp(uebertragungsfunktion_zaehler[i], zaehler_koeffizienten[i]);
    f.SG_Summe_Z->zelle_setzen(1, i, summen_zelle_text(zaehler_koeffizienten[i]));
  }
  for (int i = 0; i <= 20; ++i) {
    koeffizient_in_mp(uebertragungsfunktion_nenner[i], nenner_koeffizienten[i]);
    f.SG_Summe_N->zelle_setzen(1, i, summen_zelle_text(nenner_koeffizienten[i]));
  }
}

// ---- The time-function page ---------------------------------------------------------------------------

void zeit_eingabe_einrichten() {
  TForm6& f = *Form6;
  const std::string& v = laplace_variable;
  seite_oeffnen(f, f.P_Zeit, {f.P_Summe}, false);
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
  g.fokussieren();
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
  // The result page's one control: framed from the opening on, so the student sees where Enter goes.
  f.B_zurueck->fokussieren();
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
    // A text that would run past the right edge of its box (the summands of a pair in the time box) is set
    // closer, so that none of it is lost on the window's colour, and smaller in the page's proportion of
    // height to pitch: narrower cells with the glyphs of the full height make the digits touch.
    for (const Tkasten& k : seite.kaesten)
      if (t.x > k.x1 && t.x < k.x2 && t.y > k.y1 && t.y < k.y2) {
        const int zeichen = static_cast<int>(zeichen_anzahl(t.text));
        if (zeichen > 0) c.schrift.zelle = std::min(c.schrift.zelle, (k.x2 - 3 - t.x) / zeichen);
      }
    if (c.schrift.zelle < zelle_fuer(t.hoehe)) c.schrift.hoehe = -2 * c.schrift.zelle;
    c.schrift.farbe = t.farbe;
    c.text(t.x, t.y, t.text);
  }
  c.schrift.farbe = farbe_vordergrund;
  c.stift.farbe = farbe_vordergrund;
  c.pinsel.farbe = f.farbe();
}


// ---- The product-form page and the partial-fraction page -----------------------------------------------

namespace {

std::string zwei_stellen(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

// The fixed-pitch texts of the pages, 9 pixels apart at height −16 and 7 at −13; the longest lines (the
// product formula of 113 letters, the title of the partial fractions) 8 apart, so that they end in the window.
void umrechnung_text_setzen(beschriftung* l, const std::string& text, Tfarbe farbe, int hoehe) {
  const int zelle = hoehe == -13 ? 7 : text.size() > 100 ? 8 : zelle_fuer(hoehe);
  l->schrift_setzen(schrift("Letter Gothic", schrift_abstand::fest, farbe, hoehe, zelle));
  l->text_setzen(text);
}

Tfarbe hinweis_farbe() {
  return anzeige_farbig == 0 ? farbton_schwarz : anzeige_invertiert == 1 ? farbton_fuchsia : farbton_gelb;
}

}  // namespace

void produkt_eingabe_einrichten() {
  TForm6& f = *Form6;
  const std::string& v = laplace_variable;
  seite_oeffnen(f, f.P_Produkt, {f.P_Summe, f.P_pbz}, true);
  for (const bool nenner : {false, true}) {
    tabelle* re = nenner ? f.SG_nre : f.SG_zre;
    tabelle* im = nenner ? f.SG_nim : f.SG_zim;
    tabelle* viel = nenner ? f.SG_nviel : f.SG_zviel;
    const std::string o = nenner ? "x" : "o";
    re->zelle_setzen(0, 0, nenner ? "Konst.  Qn =" : "Konst.  Qz =");
    for (int i = 1; i <= 20; ++i) re->zelle_setzen(0, i, "RE{" + v + o + "[" + zwei_stellen(i) + "]}=");
    for (int r = 0; r <= 19; ++r) {
      im->zelle_setzen(0, r, "IM{" + v + o + "[" + zwei_stellen(r + 1) + "]}= ±");
      viel->zelle_setzen(0, r, "v" + o + "[" + zwei_stellen(r + 1) + "]=");
    }
  }
  const Tfarbe vg = farbe_vordergrund;
  umrechnung_text_setzen(f.L_pueber, "EINGABE DER BILDFUNKTION  F ( " + v + " )  IN DER PRODUKT - FORM", vg, -16);
  umrechnung_text_setzen(f.L_pzaehler, "ZÄHLER - POLYNOM  Z ( " + v + " ) : NULLSTELLEN IM ENDLICHEN", vg, -16);
  umrechnung_text_setzen(f.L_pnenner, "NENNER - POLYNOM  N ( " + v + " ) : POLSTELLEN IM ENDLICHEN", vg, -16);
  umrechnung_text_setzen(f.L_p_enter, "JEDE EINGABE MUSS MIT DER  E N T E R - TASTE ÜBERNOMMEN WERDEN !", hinweis_farbe(),
                         -16);
  const auto formel = [&](const char* q, const char* o) {
    return std::string("           ") + q + " · ( " + v + " - RE{" + v + o + "[01]} ± j·IM{" + v + o + "[01]} )^v" +
           o + "[01] ... · ... · ( " + v + " - RE{" + v + o + "[20]} ± j·IM{" + v + o + "[20]} )^v" + o + "[20]";
  };
  umrechnung_text_setzen(f.L_pfkt1, formel("Qz", "o"), vg, -16);
  umrechnung_text_setzen(
      f.L_pfkt2,
      "F ( " + v + " ) = ----------------------------------------------------------------------------------------------------",
      vg, -16);
  umrechnung_text_setzen(f.L_pfkt3, formel("Qn", "x"), vg, -16);

  // Every opening starts from F(s) = 1/1.
  konstante_qz = 1;
  konstante_qn = 1;
  for (Tnullstellen* l : {&nullstellen_re, &nullstellen_im, &polstellen_re, &polstellen_im}) l->fuellen(0);
  nullstellen_vielfach.fuellen(0);
  polstellen_vielfach.fuellen(0);
  // The cells first, then the cursor: the editor of the first cell opens over its text, all of it chosen, so
  // that what the user types replaces it.
  produkt_tabelle_anzeigen();
  f.SG_zre->fokussieren();
  f.SG_zre->zelle_waehlen(1, 0);
}

void produkt_tabelle_anzeigen() {
  TForm6& f = *Form6;
  f.SG_zre->zelle_setzen(1, 0, produkt_zelle_text(konstante_qz));
  f.SG_nre->zelle_setzen(1, 0, produkt_zelle_text(konstante_qn));
  for (int i = 1; i <= 20; ++i) {
    f.SG_zre->zelle_setzen(1, i, produkt_zelle_text(nullstellen_re[i]));
    f.SG_zim->zelle_setzen(1, i - 1, produkt_im_text(nullstellen_im[i]));
    f.SG_zviel->zelle_setzen(1, i - 1, " " + std::to_string(nullstellen_vielfach[i]));
  }
  for (int i = 1; i <= 20; ++i) {
    f.SG_nre->zelle_setzen(1, i, produkt_zelle_text(polstellen_re[i]));
    f.SG_nim->zelle_setzen(1, i - 1, produkt_im_text(polstellen_im[i]));
    f.SG_nviel->zelle_setzen(1, i - 1, " " + std::to_string(polstellen_vielfach[i]));
  }
}

void pbz_eingabe_einrichten() {
  TForm6& f = *Form6;
  const std::string& v = laplace_variable;
  seite_oeffnen(f, f.P_pbz, {f.P_Summe, f.P_Produkt}, true);
  tabelle& g = *f.SG_pbz;
  g.zelle_setzen(0, 0, "Lfd. Nr.");
  for (int k = 1; k <= 5; ++k) g.zelle_setzen(k, 0, "     KENNWERT " + std::to_string(k));
  for (int n = 1; n <= 20; ++n) {
    g.zelle_setzen(0, n, (n < 10 ? "     " : "    ") + std::to_string(n));
    for (int k = 1; k <= 5; ++k) g.zelle_setzen(k, n, "");
    f.RG_pbz[n]->still_setzen(-1);
  }
  const Tfarbe vg = farbe_vordergrund;
  umrechnung_text_setzen(f.L_pbz_enter1, "JEDE EINGABE MUSS MIT", hinweis_farbe(), -16);
  umrechnung_text_setzen(f.L_pbz_enter2, "DER  E N T E R - TASTE", hinweis_farbe(), -16);
  umrechnung_text_setzen(f.L_pbz_enter3, " ÜBERNOMMEN WERDEN !", hinweis_farbe(), -16);
  umrechnung_text_setzen(f.L_pbzueber,
                         "EINGABE DER PARTIALBRÜCHE DER BILDFUNKTION   F(" + v + ") = F1(" + v + ") + F2(" + v +
                             ") + ... + Fx(" + v + ") + ... + F20(" + v + ")  ZUR UMRECHNUNG",
                         vg, -16);
  umrechnung_text_setzen(f.L_pfkt11, "                      K", vg, -13);
  umrechnung_text_setzen(f.L_pfkt12, "TYP 1 : Fx(" + v + ") = --------------- ;", vg, -13);
  umrechnung_text_setzen(f.L_pfkt13, "                [ " + v + " - alpha ]^N", vg, -13);
  umrechnung_text_setzen(f.L_pfkt21, "                  K_real + j K_imag      K_real - j K_imag", vg, -13);
  umrechnung_text_setzen(f.L_pfkt22, "TYP 2 : Fx(" + v + ") = -------------------- + -------------------- ;", vg, -13);
  umrechnung_text_setzen(f.L_pfkt23,
                         "                [ " + v + "-alpha-j beta ]^N   [ " + v + "-alpha+j beta ]^N", vg, -13);
  umrechnung_text_setzen(f.L_pfkt31, "                    b1·" + v + " + b0", vg, -13);
  umrechnung_text_setzen(f.L_pfkt32, "TYP 3 : Fx(" + v + ") = --------------------", vg, -13);
  umrechnung_text_setzen(f.L_pfkt33, "                 a2·" + v + "^2 + a1·" + v + " + a0", vg, -13);
  const std::string luecke = "                                                       ";
  umrechnung_text_setzen(f.L_kenn1,
                         "        KENNWERT 1 : K                                 KENNWERT 1 : K_real                 "
                         "                   KENNWERT 1 : b1",
                         vg, -13);
  umrechnung_text_setzen(f.L_kenn2,
                         "        KENNWERT 2 : alpha                             KENNWERT 2 : K_imag                 "
                         "                   KENNWERT 2 : b0",
                         vg, -13);
  umrechnung_text_setzen(f.L_kenn3,
                         "        KENNWERT 3 : N                                 KENNWERT 3 : alpha                  "
                         "                   KENNWERT 3 : a2",
                         vg, -13);
  umrechnung_text_setzen(f.L_kenn4, luecke + "KENNWERT 4 : beta                                      KENNWERT 4 : a1",
                         vg, -13);
  umrechnung_text_setzen(f.L_kenn5, luecke + "KENNWERT 5 : N                                         KENNWERT 5 : a0",
                         vg, -13);
  pbz_kennwerte.fuellen({});
  g.fokussieren();
  g.zelle_waehlen(1, 1);
}

void pbz_zeile_anzeigen(int n, Tbyte typ) {
  tabelle& g = *Form6->SG_pbz;
  const Tpbz_zeile& z = pbz_kennwerte[n];
  switch (typ) {
    case 1:
      g.zelle_setzen(1, n, pbz_zelle_text(z.k[1]));
      g.zelle_setzen(2, n, pbz_zelle_text(z.k[2]));
      g.zelle_setzen(3, n, pbz_potenz_text(z.k[3]));
      // A type-1 row uses three values: what was typed into the others is not kept.
      g.zelle_setzen(4, n, "");
      g.zelle_setzen(5, n, "");
      break;
    case 2:
      // beta with its sign: the pair's fraction depends on it together with K_imag.
      for (int k = 1; k <= 4; ++k) g.zelle_setzen(k, n, pbz_zelle_text(z.k[k]));
      g.zelle_setzen(5, n, pbz_potenz_text(z.k[5]));
      break;
    case 3:
      for (int k = 1; k <= 5; ++k) g.zelle_setzen(k, n, pbz_zelle_text(z.k[k]));
      break;
    default: break;
  }
}

void pbz_tabelle_anzeigen() {
  for (int n = 1; n <= 20; ++n) {
    const Tbyte typ = pbz_typ(n);
    if (typ == 1) {
      pbz_kennwerte[n].k[4] = 0;
      pbz_kennwerte[n].k[5] = 0;
    }
    if (typ != 0) pbz_zeile_anzeigen(n, typ);
  }
}

}  // namespace zadov
