// The page of the loop's overall transfer function without windows: sum form and product form side by side.
#include "darstellung/Ufrequenz_uefkt_kern.h"

#include "modell/Uglobal.h"
#include "modell/Umprechne.h"
#include "plattform/Zahltext.h"

namespace zadov {

namespace {

void text_setzen(Tseite& s, int x, int y, const std::string& t, Tfarbe farbe, int hoehe = 0) {
  s.texte.push_back({x, y, t, farbe, hoehe});
}

std::string e10(extended x) { return text_exponent(x, 10, anzeige_trenner()); }

// A coefficient of the sum form: "   0.0000" when exactly 0, else "%.10e" with "+" before a positive value.
std::string koeffizient_text(extended a) {
  if (a == 0) return "   0.0000";
  return (a > 0 ? "+" : "") + e10(a);
}

// The rows of one column of the product form: real part, and "±j" with the imaginary part for a pair; a root
// with a negative imaginary part is the conjugate of a listed one.
struct wurzel_spalte {
  int x_name;       // "NULL = " or " POL = "
  int x_negativ;    // x of a negative real part
  int x_sonst;      // x of a real part 0 or positive
  int x_imaginaer;  // x of "±j "
  const char* name;
  bool pol;  // poles are coloured by their side of the imaginary axis
};

void wurzeln_schreiben(Tseite& s, const wurzel_spalte& sp, const Tnullstellen& re, const Tnullstellen& im,
                       int anzahl) {
  int j = 0;
  for (int i = 1; i <= anzahl; ++i) {
    if (im[i] < 0) continue;
    const int y = 136 + 18 * ++j;
    const Tfarbe farbe = !sp.pol ? farbe_vordergrund : (re[i] < 0 ? farbe_stabil : farbton_rot);
    text_setzen(s, sp.x_name, y, sp.name, farbe_vordergrund);
    if (re[i] < 0) text_setzen(s, sp.x_negativ, y, e10(re[i]), farbe);
    else if (re[i] == 0) text_setzen(s, sp.x_sonst, y, "  0.0000", farbe);
    else text_setzen(s, sp.x_sonst, y, "+" + e10(re[i]), farbe);
    if (im[i] > 0) text_setzen(s, sp.x_imaginaer, y, "±j " + e10(im[i]), farbe);
  }
}

}  // namespace

std::string uefkt_ueberschrift() {
  return "ANZEIGE DER ÜBERTRAGUNGS- FUNKTION  " + symbol + "( " + laplace_variable + " )";
}

Tseite uefkt_seite_bilden() {
  Tseite s;
  const Tfarbe v = farbe_vordergrund;
  text_setzen(s, 200, 55,
              "G E S A M T- Ü B E R T R A G U N G S- F U N K T I O N    D E S    R E G E L K R E I S E S", v,
              -14);
  text_setzen(s, 10, 75, "K E N N W E R T E   D E R   S U M M E N F O R M", v);
  for (int y : {95, 97}) s.linien.push_back({0, y, 1018, y, v});
  for (int x : {358, 360}) s.linien.push_back({x, 75, x, 690, v});
  text_setzen(s, 400, 75, "K E N N W E R T E   D E R   P R O D U K T F O R M", v);

  text_setzen(s, 5, 110, " i         ZÄHLER-KOEFF [ i ] ", v);
  for (int i = 0; i <= anzahl_nullstellen; ++i)
    text_setzen(s, 1, 136 + 18 * i,
                text_ganzzahl(i, 2) + ":    " + koeffizient_text(mp_in_extended(uebertragungsfunktion_zaehler[i])), v);
  text_setzen(s, 170, 110, " i         NENNER-KOEFF [ i ] ", v);
  for (int i = 0; i <= anzahl_pole; ++i) {
    const int y = 136 + 18 * i;
    const extended a = mp_in_extended(uebertragungsfunktion_nenner[i]);
    text_setzen(s, 170, y, text_ganzzahl(i, 2) + ":", v);
    text_setzen(s, 200, y, koeffizient_text(a), a > 0 ? farbe_stabil : farbton_rot);
  }

  text_setzen(s, 400, 110, "Z Ä H L E R-  P O L Y N O M ", v);
  text_setzen(s, 400, 131, "KONSTANTE  Qz =" + e10(akt_qz), v);
  wurzeln_schreiben(s, {400, 452, 450, 570, "NULL = ", false}, akt_nullst_re, akt_nullst_im, anzahl_nullstellen);
  text_setzen(s, 720, 110, "N E N N E R-  P O L Y N O M", v);
  text_setzen(s, 720, 131, "KONSTANTE  Qn =" + e10(akt_qn), v);
  wurzeln_schreiben(s, {720, 772, 770, 890, " POL = ", true}, akt_pole_re, akt_pole_im, anzahl_pole);
  return s;
}

}  // namespace zadov
