// The algebraic stability tests without windows: Hurwitz minors and Routh quotients in both arithmetics, and
// the contents of the Hurwitz and Routh page and of the algebraic criteria page.
#include "modell/Umprechne_suche.h"
#include "stabilitaet/U6_Stabil_kern.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "modell/Ukreis_wache.h"
#include "modell/Urechne.h"
#include "modell/Urechne_antworten.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"
#include "stabilitaet/U6_Stabil_routh_kern.h"

namespace zadov {

namespace {

// The operations the algorithms need, for either arithmetic.
template <class T>
struct zahl;

template <>
struct zahl<extended> {
  static extended aus(extended x) { return x; }
  static extended ext(extended x) { return x; }
  static extended betrag(extended x) { return std::fabs(x); }
  static extended minus(extended a, extended b) { return a - b; }
  static extended mal(extended a, extended b) { return a * b; }
  static extended durch(extended a, extended b) { return a / b; }
  static extended negativ(extended a) { return -a; }
  static bool null(extended a) { return a == 0; }
  static bool positiv(extended a) { return a > 0; }
};

template <>
struct zahl<Tmp_zahl> {
  static Tmp_zahl aus(extended x) {
    Tmp_zahl r;
    extended_in_mp(r, x);
    return r;
  }
  static extended ext(const Tmp_zahl& x) { return mp_in_extended(x); }
  static extended betrag(const Tmp_zahl& x) { return std::fabs(mp_in_extended(x)); }
  static Tmp_zahl minus(const Tmp_zahl& a, const Tmp_zahl& b) { return zadov::minus(a, b); }
  static Tmp_zahl mal(const Tmp_zahl& a, const Tmp_zahl& b) { return zadov::mal(a, b); }
  static Tmp_zahl durch(const Tmp_zahl& a, const Tmp_zahl& b) { return zadov::durch(a, b); }
  static Tmp_zahl negativ(const Tmp_zahl& a) { return zadov::minus(mp_null, a); }
  static bool null(const Tmp_zahl& a) { return mp_vergleichen(a, mp_null) == 0; }
  static bool positiv(const Tmp_zahl& a) { return mp_vergleichen(a, mp_null) > 0; }
};

// x − y·f with the zero rule: the result is 0 when it lies within the relative tolerance toleranz of the scale
// of its terms; skala (the largest magnitude combined into x so far) grows by that of y·f.
template <class T>
T differenz(const T& x, extended& skala, const T& y, extended skala_y, const T& f, extended toleranz) {
  using Z = zahl<T>;
  const T d = Z::minus(x, Z::mal(y, f));
  skala = std::max(skala, skala_y * Z::betrag(f));
  if (Z::betrag(d) <= toleranz * skala) return Z::aus(0);
  return d;
}

}  // namespace

template <class T>
extended mp_determinante(int j, Tstabil_matrix<T>& m, extended toleranz) {
  using Z = zahl<T>;
  // The scale of each entry: the largest magnitude of the terms summed into it.
  feld<feld<extended, 1, 22>, 1, 22> skala;
  for (int r = 1; r <= j; ++r)
    for (int c = 1; c <= j; ++c) skala[r][c] = Z::betrag(m[r][c]);
  bool negativ = false;
  for (int k = 1; k < j; ++k) {
    int p = k;
    for (int r = k + 1; r <= j; ++r)
      if (Z::betrag(m[r][k]) > Z::betrag(m[p][k])) p = r;
    if (p != k) {
      for (int c = k; c <= j; ++c) {
        std::swap(m[p][c], m[k][c]);
        std::swap(skala[p][c], skala[k][c]);
      }
      negativ = !negativ;
    }
    if (Z::null(m[k][k])) return 0;
    for (int r = k + 1; r <= j; ++r) {
      if (Z::null(m[r][k])) continue;
      const T f = Z::durch(m[r][k], m[k][k]);
      for (int c = k; c <= j; ++c) m[r][c] = differenz(m[r][c], skala[r][c], m[k][c], skala[k][c], f, toleranz);
    }
  }
  T produkt = m[1][1];
  for (int k = 2; k <= j; ++k) produkt = Z::mal(produkt, m[k][k]);
  const extended d = Z::ext(produkt);
  return negativ ? -d : d;
}

template <class T>
void mp_hurwitz_determinanten(Tstabil_liste<T>& h, const Tstabil_polynom<T>& a, int n, Tbyte variante,
                              extended toleranz) {
  using Z = zahl<T>;
  h.fuellen(Z::aus(1));
  Tstabil_matrix<T> m;
  for (int j = 1; j <= n; ++j) {
    for (int r = 1; r <= 22; ++r) m[r].fuellen(Z::aus(0));
    for (int r = 1; r <= n; ++r)
      for (int c = 1; c <= n; ++c) {
        const int i = variante == 0 ? n - 2 * c + r : 2 * r - c;
        if (i >= 0 && i <= n) m[r][c] = a[i];
      }
    h[j] = Z::aus(mp_determinante(j, m, toleranz));
  }
}

template <class T>
void mp_routh_koeffizienten(Tstabil_liste<T>& r, const Tstabil_polynom<T>& a, int n, extended toleranz) {
  using Z = zahl<T>;
  r.fuellen(Z::aus(0));
  if (n < 1) return;
  Tstabil_polynom<T> b;
  feld<extended, 0, 22> skala;
  for (int i = 0; i <= n; ++i) {
    b[i] = Z::durch(a[i], a[n]);
    skala[i] = Z::betrag(b[i]);
  }
  for (int i = n; i >= 1; --i) {
    if (Z::null(b[i - 1])) {
      b[i] = Z::aus(stabil_platzhalter);
    } else {
      b[i] = Z::durch(b[i], b[i - 1]);
    }
    for (int k = i - 2; k > 0; k -= 2) b[k] = differenz(b[k], skala[k], b[k - 1], skala[k - 1], b[i], toleranz);
  }
  for (int i = 1; i <= n; ++i) r[i] = b[i];
}

template <class T>
Tstabil_werte<T> stabil_werte_berechnen(const Tstabil_polynom<T>& p, int n, extended toleranz) {
  using Z = zahl<T>;
  Tstabil_werte<T> w;
  w.n = n;
  w.c.fuellen(Z::aus(0));
  bool einer_positiv = false;
  for (int i = 0; i <= n; ++i) {
    w.c[i] = p[i];
    einer_positiv = einer_positiv || Z::positiv(p[i]);
  }
  if (!einer_positiv)
    for (int i = 0; i <= n; ++i) w.c[i] = Z::negativ(w.c[i]);
  w.notwendig = true;
  for (int i = 0; i <= n; ++i) w.notwendig = w.notwendig && Z::positiv(w.c[i]);
  mp_hurwitz_determinanten(w.h, w.c, n, 0, toleranz);
  mp_hurwitz_determinanten(w.h_mod, w.c, n, 1, toleranz);
  mp_routh_koeffizienten(w.r, w.c, n, toleranz);
  w.stabil = true;
  for (int i = 1; i <= n; ++i) {
    // A quotient that is not finite in extended counts as the placeholder.
    if (!std::isfinite(Z::ext(w.r[i]))) w.r[i] = Z::aus(stabil_platzhalter);
    w.stabil = w.stabil && Z::positiv(w.r[i]);
  }
  for (int i = 1; i <= n; ++i) {
    if (!std::isfinite(Z::ext(w.h[i]))) w.h[i] = Z::aus(stabil_platzhalter);
    if (!std::isfinite(Z::ext(w.h_mod[i]))) w.h_mod[i] = Z::aus(stabil_platzhalter);
  }
  return w;
}

template extended mp_determinante<Tmp_zahl>(int, Tstabil_matrix<Tmp_zahl>&, extended);
template extended mp_determinante<extended>(int, Tstabil_matrix<extended>&, extended);
template void mp_hurwitz_determinanten<Tmp_zahl>(Tstabil_liste<Tmp_zahl>&, const Tstabil_polynom<Tmp_zahl>&, int,
                                                 Tbyte, extended);
template void mp_hurwitz_determinanten<extended>(Tstabil_liste<extended>&, const Tstabil_polynom<extended>&, int,
                                                 Tbyte, extended);
template void mp_routh_koeffizienten<Tmp_zahl>(Tstabil_liste<Tmp_zahl>&, const Tstabil_polynom<Tmp_zahl>&, int,
                                               extended);
template void mp_routh_koeffizienten<extended>(Tstabil_liste<extended>&, const Tstabil_polynom<extended>&, int,
                                               extended);
template Tstabil_werte<Tmp_zahl> stabil_werte_berechnen<Tmp_zahl>(const Tstabil_polynom<Tmp_zahl>&, int, extended);
template Tstabil_werte<extended> stabil_werte_berechnen<extended>(const Tstabil_polynom<extended>&, int, extended);

// ---- The pages ------------------------------------------------------------------------------------------

namespace {

void text_setzen(Tseite& s, int x, int y, const std::string& t, Tfarbe farbe, int hoehe = 0) {
  s.texte.push_back({x, y, t, farbe, hoehe});
}

// The outline of the rectangle (x1, y1)–(x2, y2), right and bottom edges exclusive, as four lines.
void rechteck_setzen(Tseite& s, int x1, int y1, int x2, int y2, Tfarbe farbe) {
  s.linien.push_back({x1, y1, x2 - 1, y1, farbe});
  s.linien.push_back({x2 - 1, y1, x2 - 1, y2 - 1, farbe});
  s.linien.push_back({x2 - 1, y2 - 1, x1, y2 - 1, farbe});
  s.linien.push_back({x1, y2 - 1, x1, y1, farbe});
}

// "%.Ne" of x; a value that is not finite is written as the placeholder.
std::string zahl_text(extended x, int stellen) {
  return text_exponent(std::isfinite(x) ? x : stabil_platzhalter, stellen, anzeige_trenner());
}

std::string index_text(int i) { return text_rechtsbuendig(std::to_string(i), 2); }

// Red for a value that is not positive, and for every value while the necessary condition fails.
Tfarbe wert_farbe(extended x, bool notwendig) {
  return notwendig && std::isfinite(x) && x > 0 ? farbe_vordergrund : farbton_rot;
}

// ---- Hurwitz and Routh page (multi-precision, "%.5e") ----

// A value of the three lists: "%.5e" when negative, else " %.5e".
std::string liste_text(extended x) {
  const std::string t = zahl_text(x, 5);
  return t[0] == '-' ? t : " " + t;
}

}  // namespace

Tseite stabil_kopf_bilden(const std::string& kennung, const std::string& datum) {
  Tseite s;
  text_setzen(s, 30, 15, "BEZEICHNUNG DES AKTUELLEN DATENSATZES : " + kennung + "     " + datum, farbe_vordergrund,
              -12);
  return s;
}

Tseite hurwitz_routh_seite_bilden(const Tmp_polynom& c, int n, extended q, const Tnullstellen& re,
                                  const Tnullstellen& im) {
  Tseite s;
  const Tfarbe v = farbe_vordergrund;
  const std::string& lv = laplace_variable;

  // Frames with their heading lines, down to the row below the last value. A list entry is 19 letters of
  // 7 pixels ("C[22]= 1.23456E+000"), its last digit ending 133 pixels right of its column: the right edges
  // of the coefficient, modified-minor and Routh frames stand 8 pixels right of the old desktop's, where
  // the three-digit exponent crossed them. A Routh quotient can be the zero pivot's placeholder, 20 letters
  // with its four-digit exponent ("R[ 2]=-1.00000E+1000", ending 140 pixels right of x 810): the Routh
  // frame's right edge stands 7 pixels beyond that.
  const int unten = 135 + 18 * (n + 2);
  rechteck_setzen(s, 55, 95, 458, unten, v);
  s.linien.push_back({55, 143, 458, 143, v});
  s.linien.push_back({300, 122, 300, unten, v});
  rechteck_setzen(s, 485, 95, 778, unten, v);
  s.linien.push_back({485, 143, 778, 143, v});
  s.linien.push_back({627, 122, 627, unten, v});
  rechteck_setzen(s, 805, 95, 958, unten, v);
  s.linien.push_back({805, 143, 958, 143, v});

  text_setzen(s, 60, 50,
              "STABILITÄTS-TEST ZUR ÜBERTRAGUNGS-FUNKTION  " + symbol + " ( " + lv + " ) = " +
                  ausgang_abk[ausgang_nr] + " / " + eingang_abk[eingang_nr],
              v);
  text_setzen(s, 60, 70,
              "BERECHNUNG DER HAUPT- ABSCHNITTS- DETERMINANTEN NACH HURWITZ UND DER ROUTH- KOEFFIZIENTEN AUS DER "
              "SUMMENFORM VON  C ( " + lv + " )",
              v);
  text_setzen(s, 60, 100, "DIE CHARAKTERISTISCHE GLEICHUNG   C ( " + lv + " )  LAUTET", v);
  text_setzen(s, 490, 100, "    HAUPT- ABSCHNITTS- DETERMINANTEN", v);
  text_setzen(s, 810, 100, "  KOEFFIZIENTEN", v);
  text_setzen(s, 60, 120, "      IN DER PRODUKTFORM", v);
  text_setzen(s, 320, 120, "IN DER SUMMENFORM", v);
  text_setzen(s, 490, 120, " *) NACH HURWITZ", v);
  text_setzen(s, 640, 120, "**) MODIFIZIERT", v);
  text_setzen(s, 810, 120, "   NACH  ROUTH", v);
  text_setzen(s, 60, 630,
              " *) In der 1. Zeile und 1. Spalte der Determinante steht hier der Koeffizient zur Ordnung " +
                  index_text(n - 1) + " in " + lv,
              v);
  text_setzen(s, 60, 650,
              "**) In der 1. Zeile und 1. Spalte der Determinante steht hier der Koeffizient zur Ordnung  1 in " + lv,
              v);

  // One verdict with the status bar's: the multi-precision Routh test. A polynomial it finds stable has every
  // minor and quotient positive, the smallest perhaps below the zero rule's 1e-18 of its terms yet real in 72
  // digits: its lists are computed without the rule, which would take such a value for 0 and mark it red; and
  // a real part that the root finder cut to 0 (below 1e-20) belongs to a root just left of the axis.
  extended mass = 0;
  const bool stabil = stabilitaet_routh_pruefen(c, mass) != 0;

  const auto zeile = [](int k) { return 150 + 18 * k; };
  text_setzen(s, 60, zeile(0), "Q = " + zahl_text(q, 5) + "  ( KONSTANTE )", v);
  for (int i = 1; i <= n; ++i) {
    const bool rechts = !(re[i] < 0);
    const std::string re_text = rechts ? "+" + zahl_text(re[i], 5) : zahl_text(re[i], 5);
    const std::string im_text = im[i] < 0 ? zahl_text(im[i], 5) : " " + zahl_text(im[i], 5);
    const bool rot = re[i] > 0 || (rechts && !stabil);
    text_setzen(s, 60, zeile(i), "RE=" + re_text + "  IM=" + im_text, rot ? farbton_rot : v);
  }

  const Tstabil_werte<Tmp_zahl> w = stabil_werte_berechnen<Tmp_zahl>(c, n, stabil ? 0 : stabil_toleranz<Tmp_zahl>);
  for (int k = 0; k <= n; ++k) {
    const int i = n - k;
    const extended ci = mp_in_extended(w.c[i]);
    text_setzen(s, 320, zeile(k), "C[" + index_text(i) + "]=" + liste_text(ci), wert_farbe(ci, true));
  }
  if (!w.notwendig)
    text_setzen(s, 60, 610,
                "NOTWENDIGE BEDINGUNG VERLETZT :  POLYNOM- KOEFFIZIENT(EN) <= 0     --> C ( " + lv +
                    " )    IST    K E I N    HURWITZ- POLYNOM",
                farbton_rot);
  for (int i = 1; i <= n; ++i) {
    const extended h = mp_in_extended(w.h[i]);
    const extended hm = mp_in_extended(w.h_mod[i]);
    const extended r = mp_in_extended(w.r[i]);
    text_setzen(s, 490, zeile(i), "H[" + index_text(i) + "]=" + liste_text(h), wert_farbe(h, w.notwendig));
    text_setzen(s, 640, zeile(i), "H[" + index_text(i) + "]=" + liste_text(hm), wert_farbe(hm, w.notwendig));
    text_setzen(s, 810, zeile(n - i + 1), "R[" + index_text(i) + "]=" + liste_text(r), wert_farbe(r, w.notwendig));
  }
  return s;
}

Thurwitz_ergebnis hurwitz_routh_seite_rechnen(Tseite& seite) {
  alle_teilpolynome_berechnen();
  if (!uebertragungsfunktion_berechnen(kreis_geschlossen, eingang_nr, ausgang_nr, uebertragungsfunktion_zaehler,
                                       uebertragungsfunktion_nenner))
    return Thurwitz_ergebnis::grad_abgelehnt;
  Tbyte n = 0;
  extended q = 0;
  Tnullstellen re, im;
  MP_NULLSTELLE(uebertragungsfunktion_nenner, n, q, re, im, rechnung_ok);
  if (!rechnung_ok) {
    meldung_nullstellen_fehler();
    return Thurwitz_ergebnis::nullstellen_fehler;
  }
  seite = hurwitz_routh_seite_bilden(uebertragungsfunktion_nenner, n, q, re, im);
  return Thurwitz_ergebnis::seite;
}

// ---- Algebraic criteria page (extended, "%.10e") ----

namespace {

std::string koeffizient_text(extended a) {
  if (a == 0) return "   0.0000";
  return (a > 0 ? "+" : "") + zahl_text(a, 10);
}

}  // namespace

namespace {

Tseite kriterien_seite(const Tpolynom& a, int n, const Tstabil_werte<extended>& w, bool stabil) {
  Tseite s;
  const Tfarbe v = farbe_vordergrund;
  const std::string& lv = laplace_variable;

  text_setzen(s, 30, 65,
              "ALGEBRAISCHE STABILITÄTS- KRITERIEN FÜR DEN GESCHLOSSENEN REGELKREIS NACH   H U R W I T Z  [ 1895 ] "
              "UND   R O U T H  [ 1877 ]",
              v, -14);
  text_setzen(s, 20, 137, "CHARAKTERISTISCHE  GLEICHUNG", v);
  text_setzen(s, 20, 155, "C ( " + lv + " )   IN  DER   SUMMENFORM", v);
  for (int y : {175, 177}) s.linien.push_back({0, y, 1018, y, v});
  for (int y : {620, 622}) s.linien.push_back({247, y, 790, y, v});
  for (int x : {245, 247, 790, 792}) s.linien.push_back({x, 135, x, 690, v});

  // The footnotes name the corner coefficients of C(s) as it is given; a degree 0 has no a[n − 1].
  text_setzen(s, 252, 630,
              " *)   In Zeile 1, Spalte 1  der Determinante steht der Koeffizient   A [ " + index_text(n - 1) +
                  " ] = " + zahl_text(n >= 1 ? a[n - 1] : 0, 10),
              v);
  // Both footnotes from x 252, their ")" one above the other and the stars clear of the double rule at 245.
  text_setzen(s, 252, 650,
              "**)   In Zeile 1, Spalte 1  der Determinante steht der Koeffizient   A [  1 ] = " + zahl_text(a[1], 10),
              v);

  for (int i = 0; i <= n; ++i) {
    const int y = 185 + 18 * i;
    text_setzen(s, 20, y, "A [ " + text_ganzzahl(i, 2) + " ] =", v);
    text_setzen(s, 70, y, koeffizient_text(a[i]), a[i] > 0 ? v : farbton_rot);
  }

  text_setzen(s, 275, 137, "H A U P T-  A B S C H N I T T S- D E T E R M I N A N T E N   NACH   H U R W I T Z ", v);
  text_setzen(s, 275, 155, "*) NACH DER ORIGINALARBEIT", v);
  text_setzen(s, 540, 155, "**) MODIFIZIERTE RECHNUNG ", v);
  text_setzen(s, 820, 137, "K O E F F I Z I E N T E N ", v);
  text_setzen(s, 820, 155, "NACH   R O U T H  ", v);

  if (w.notwendig) {
    text_setzen(s, 30, 95, "DIE BEIDEN NOTWENDIGEN BEDINGUNGEN SIND ERFÜLLT:", v);
    text_setzen(s, 400, 95, "1. ALLE KOEFFIZIENTEN DER CHARAKTERISTISCHEN GLEICHUNG   C ( " + lv + " )   SIND REELL", v);
    text_setzen(s, 400, 112, "2. ALLE KOEFFIZIENTEN DER CHARAKTERISTISCHEN GLEICHUNG   C ( " + lv + " )   SIND POSITIV",
                v);
  } else {
    text_setzen(s, 30, 95, "NOTWENDIGE BEDINGUNGEN   N I C H T   ERFÜLLT:", farbton_rot);
    text_setzen(s, 400, 95,
                "N I C H T   ALLE KOEFFIZIENTEN DER CHARAKTERISTISCHEN GLEICHUNG   C ( " + lv + " )   SIND POSITIV",
                farbton_rot);
    text_setzen(s, 400, 112, "DAS POLYNOM   C ( " + lv + " )   IST    K E I N    HURWITZ- POLYNOM", farbton_rot);
  }

  const Tfarbe urteil = stabil ? farbe_stabil : farbton_rot;
  rechteck_setzen(s, 250, 578, 788, 618, urteil);
  rechteck_setzen(s, 252, 580, 786, 616, urteil);
  if (stabil)
    text_setzen(s, 290, 590, "C ( " + lv + " )   IST EIN HURWITZ- POLYNOM; DER REGELKREIS VERHÄLT SICH  STABIL", urteil);
  else
    text_setzen(s, 270, 590, "C ( " + lv + " )   IST KEIN HURWITZ- POLYNOM; DER REGELKREIS VERHÄLT SICH  INSTABIL",
                urteil);

  for (int i = 1; i <= n; ++i) {
    const int y = 167 + 18 * i;
    text_setzen(s, 275, y, "H [ " + index_text(i) + " ] = " + zahl_text(w.h[i], 10), wert_farbe(w.h[i], w.notwendig));
    text_setzen(s, 540, y, "H [ " + index_text(i) + " ] = " + zahl_text(w.h_mod[i], 10),
                wert_farbe(w.h_mod[i], w.notwendig));
    const extended r = w.r[i];
    text_setzen(s, 820, 185 + 18 * (n - i), "R [ " + index_text(i) + " ] = " + (r > 0 ? "+" : "") + zahl_text(r, 10),
                wert_farbe(r, w.notwendig));
  }
  return s;
}

}  // namespace

Tseite stabilitaetskriterien_bilden(const Tpolynom& a, int n) {
  const Tstabil_werte<extended> w = stabil_werte_berechnen<extended>(a, n);
  return kriterien_seite(a, n, w, w.stabil);
}

Tseite stabilitaetskriterien_bilden(const Tmp_polynom& c) {
  const int n = mp_polynom_grad(c);
  Tpolynom a = null_polynom;
  for (int i = 0; i <= n; ++i) a[i] = mp_in_extended(c[i]);
  // The lists as the Hurwitz and Routh page forms them: in multi-precision, and for a polynomial the
  // multi-precision Routh test finds stable without the zero rule, whose tolerance would take a small but real
  // minor or quotient for 0 and contradict the verdict.
  extended mass = 0;
  const bool stabil = stabilitaet_routh_pruefen(c, mass) != 0;
  const Tstabil_werte<Tmp_zahl> mp = stabil_werte_berechnen<Tmp_zahl>(c, n, stabil ? 0 : stabil_toleranz<Tmp_zahl>);
  Tstabil_werte<extended> w;
  w.n = n;
  w.notwendig = mp.notwendig;
  w.stabil = mp.stabil;
  for (int i = 0; i <= 22; ++i) w.c[i] = mp_in_extended(mp.c[i]);
  for (int i = 1; i <= 22; ++i) {
    w.h[i] = mp_in_extended(mp.h[i]);
    w.h_mod[i] = mp_in_extended(mp.h_mod[i]);
    w.r[i] = mp_in_extended(mp.r[i]);
  }
  return kriterien_seite(a, n, w, stabil);
}

bool stabilitaetskriterien_rechnen(Tseite& seite) {
  alle_teilpolynome_berechnen();
  Tmp_polynom zaehler, nenner;
  if (!uebertragungsfunktion_berechnen(kreis_geschlossen, eingang_nr, ausgang_nr, zaehler, nenner)) return false;
  seite = stabilitaetskriterien_bilden(nenner);
  return true;
}

// ---- Gain and phase margins ----

namespace {

// Magnitude (dB) and phase (degrees) of the open loop at omega (in the unit of the range) from the sweep's roots.
void rand_antwort(extended omega, extended& betrag, extended& phase) {
  frequenzgang_exakt(betrag, phase, akt_nullst_re, omega, akt_qz, akt_nullst_im, anzahl_nullstellen, akt_qn,
                     akt_pole_re, akt_pole_im, anzahl_pole);
}

// The line function of a crossing, g(ω) = magnitude in dB (betrag) or phase + 180° of the open loop: from the
// sweep's kernel, and for the crossing's last digits in extended throughout (fein). The kernel forms each
// factor in double (about 1e-13 dB, 1e-14 rad), which alone leaves ω wrong by 1e-16 where the curve falls by a
// few dB per decade; the sums of logarithms and arc tangents in extended leave a few units of extended's last
// place. The extended phase is the kernel's up to whole half turns (the sign of the gain, roots on the axis and
// on the right), which ausrichten reads from the kernel's value at one point.
struct Tlinie {
  bool betrag = true;
  extended versatz = 0;  // degrees added to the extended phase

  extended operator()(extended omega) const {
    extended m = 0, p = 0;
    rand_antwort(omega, m, p);
    return betrag ? m : p + 180;
  }

  static extended kreis(extended omega) {
    return frequenz_in_hz != 0 ? 2 * std::numbers::pi_v<extended> * omega : omega;
  }

  // 20·log10 |qz/qn| + Σ 10·log10 |jw − z|² − Σ 10·log10 |jw − p|², with the kernel's bounds on qz, qn and a
  // pole's factor
  static extended dezibel(extended omega) {
    const extended w = kreis(omega);
    const extended qz = std::fabs(akt_qz) > 1e100L ? 1e100L : std::fabs(akt_qz);
    const extended qn = std::fabs(akt_qn) < 1e-100L ? 1e-100L : std::fabs(akt_qn);
    extended db = 20 * (std::log10(qz) - std::log10(qn));
    for (int i = 1; i <= anzahl_nullstellen; ++i) {
      const extended dw = w - akt_nullst_im[i];
      db += 10 * std::log10(dw * dw + akt_nullst_re[i] * akt_nullst_re[i]);
    }
    for (int i = 1; i <= anzahl_pole; ++i) {
      const extended dw = w - akt_pole_im[i];
      db -= 10 * std::log10(std::max(dw * dw + akt_pole_re[i] * akt_pole_re[i], 1e-200L));
    }
    return db;
  }

  // Σ arg(jw − z) − Σ arg(jw − p) in degrees, each factor's angle atan2(w − im, −re)
  static extended winkel(extended omega) {
    const extended w = kreis(omega);
    extended phi = 0;
    for (int i = 1; i <= anzahl_nullstellen; ++i) phi += std::atan2(w - akt_nullst_im[i], -akt_nullst_re[i]);
    for (int i = 1; i <= anzahl_pole; ++i) phi -= std::atan2(w - akt_pole_im[i], -akt_pole_re[i]);
    return phi * (180 / std::numbers::pi_v<extended>);
  }

  extended fein(extended omega) const { return betrag ? dezibel(omega) : winkel(omega) + versatz + 180; }

  // d fein / d omega (ordnung 1) and d² fein / d omega² (ordnung 2) from the same sums: 10·log10|jw − r|² changes
  // by (20/ln 10)·(w − im)/|jw − r|² per unit of w, and that by (20/ln 10)·(re² − (w − im)²)/|jw − r|⁴;
  // atan2(w − im, −re) by −re/|jw − r|², and that by 2·re·(w − im)/|jw − r|⁴ (zeros add, poles subtract).
  extended ableitung(extended omega, int ordnung) const {
    const extended w = kreis(omega);
    extended s = 0;
    const auto glied = [&](extended re, extended im) {
      const extended dw = w - im;
      const extended q = std::max(dw * dw + re * re, 1e-200L);
      if (ordnung == 1) return betrag ? 2 * dw / q : -re / q;
      return betrag ? 2 * (re * re - dw * dw) / (q * q) : 2 * re * dw / (q * q);
    };
    for (int i = 1; i <= anzahl_nullstellen; ++i) s += glied(akt_nullst_re[i], akt_nullst_im[i]);
    for (int i = 1; i <= anzahl_pole; ++i) s -= glied(akt_pole_re[i], akt_pole_im[i]);
    const extended einheit = betrag ? 10 / std::numbers::ln10_v<extended> : 180 / std::numbers::pi_v<extended>;
    const extended kreis_je_einheit = frequenz_in_hz != 0 ? 2 * std::numbers::pi_v<extended> : 1;
    return s * einheit * (ordnung == 1 ? kreis_je_einheit : kreis_je_einheit * kreis_je_einheit);
  }
  extended steigung(extended omega) const { return ableitung(omega, 1); }

  // The half turns between the extended phase and the kernel's value gx at x; false where the two forms differ
  // by more than rounding (a bounded factor, a value outside extended's range): the kernel's form then stands.
  bool ausrichten(extended x, extended gx) {
    if (!betrag) {
      const extended d = gx - 180 - winkel(x);
      versatz = 180 * std::round(d / 180);
    }
    const extended f = fein(x);
    return std::isfinite(f) && std::fabs(f - gx) <= 1e-9L * std::max<extended>(1, std::fabs(gx));
  }
};

// One unit in the last place of x, upward.
extended letzte_stelle(extended x) { return std::nextafter(x, std::numeric_limits<extended>::infinity()) - x; }

// The bracket [a, b] of the kernel's signs for the extended form: an end that lies within the kernel's rounding
// of the line may lie on its other side in the extended form (the sweep put a point on the crossing itself), and
// the root is then just beyond that end. That end is moved outward, by steps doubling from a few units of its last
// place up to 1e-9 of it, until the extended form changes sign across the bracket; fa is its value at a. False
// where no such bracket is found: the kernel's bracket then stands.
bool klammer_ausrichten(const Tlinie& g, extended& a, extended& b, extended& fa) {
  fa = g.fein(a);
  const extended fb = g.fein(b);
  if (!std::isfinite(fa) || !std::isfinite(fb)) return false;
  if ((fa > 0) != (fb > 0) || fa == 0 || fb == 0) return true;
  const bool unten = std::fabs(fa) <= std::fabs(fb);
  extended& ende = unten ? a : b;
  const extended richtung = unten ? -1 : 1;
  const extended start = ende;
  const extended stelle = letzte_stelle(start);
  for (extended d = 4 * stelle; d <= 1e-9L * start; d *= 2) {
    const extended x = start + richtung * d;
    const extended fx = g.fein(x);
    if (!std::isfinite(fx)) return false;
    if ((fx > 0) != (fb > 0) || fx == 0) {
      ende = x;
      if (unten) fa = fx;
      return true;
    }
  }
  return false;
}

// Newton steps from the point x inside the bracket [a, b], where g changes its sign (gx the kernel's value at x),
// on the extended form of g, with a difference slope over a step no wider than the bracket: there the slope is
// the curve's own also inside a resonance far narrower than any fixed step. A step is kept only while it stays
// inside the bracket (where the extended form changes sign: klammer_ausrichten) and brings |g| down, so the point
// never moves away from the root it was; it ends when a step moves x by no more than a few units of its last
// place, or after 8 steps (the slope's error shrinks the distance by its own factor each step).
extended schnitt_nachschaerfen(Tlinie g, extended a, extended b, extended x, extended gx) {
  if (!g.ausrichten(x, gx)) return x;
  extended ga = 0;
  if (!klammer_ausrichten(g, a, b, ga)) ga = g(a);
  gx = g.fein(x);
  for (int k = 0; k < 8 && gx != 0; ++k) {
    const extended stelle = letzte_stelle(x);
    const extended h = std::min(1e-9L * x, std::max(b - a, 64 * stelle));
    const extended steigung = (g.fein(x + h) - gx) / h;
    const extended neu = x - gx / steigung;
    if (!std::isfinite(neu) || !(neu >= a && neu <= b) || neu == x) break;
    const extended gn = g.fein(neu);
    if (!(std::fabs(gn) < std::fabs(gx))) break;
    if ((gn > 0) == (ga > 0)) a = neu; else b = neu;
    const bool klein = std::fabs(neu - x) <= 4 * stelle;
    x = neu;
    gx = gn;
    if (klein) break;
  }
  return x;
}

// A point the kernel puts on the line (or within its rounding of it, a bracket's end) is the crossing only to the
// kernel's rounding, up to 1e-13 dB or 1e-14 rad, which on a curve of a few dB per decade leaves ω wrong by tens of
// units of its last place. Where the extended form changes sign within 1e-9 of x on either side (steps doubling
// from a few units of x's last place, both sides at each step), the root in that bracket is sharpened; where it
// does not (a touch of the line), x stands.
extended punkt_nachschaerfen(Tlinie g, extended x, extended gx) {
  if (!g.ausrichten(x, gx)) return x;
  const extended fx = g.fein(x);
  if (fx == 0 || !std::isfinite(fx)) return x;
  const extended stelle = letzte_stelle(x);
  for (extended d = 4 * stelle; d <= 1e-9L * x; d *= 2) {
    for (const extended y : {x - d, x + d}) {
      const extended fy = g.fein(y);
      if (!std::isfinite(fy)) return x;
      if ((fy > 0) != (fx > 0) || fy == 0) return schnitt_nachschaerfen(g, std::min(x, y), std::max(x, y), x, gx);
    }
  }
  return x;
}

// The root of g between the points a < b, where g changes its sign: Newton steps with a forward-difference
// slope, and where a step would leave the bracket (or meets a flat or non-finite slope), the bisection of the
// bracket in log ω; every evaluation shrinks the bracket. A Newton step that did not halve the bracket is
// followed by a bisection: beside the resonance of a pair of damping 1e-8 and below, where the curve turns
// within a width far below any difference step, Newton's steps creep toward the root from one side and the
// bracket would stay as wide; so it halves at least every second step, and the 1e-15 is reached from a sweep
// step of a few per cent within the 100 steps. Ends when |g| < 1e-12 or the bracket is 1e-15 wide relative to
// ω; false after 100 steps or a value that is not finite. Ends that the sweep put on either side of the line but
// that lie within rounding of it are roots themselves. The point that meets either bound is then sharpened to the
// last digits of extended (schnitt_nachschaerfen): |g| < 1e-12 alone leaves ω wrong by 1e-13 where the magnitude
// falls by a few dB per decade, and where a bisection came last, by up to the bracket's 1e-15.
template <class G>
bool schnitt_verfeinern(G g, extended a, extended b, extended& omega) {
  extended ga = g(a);
  const extended gb = g(b);
  if (!std::isfinite(ga) || !std::isfinite(gb)) return false;
  if ((ga > 0) == (gb > 0)) {
    const extended am_rand = std::min(std::fabs(ga), std::fabs(gb));
    if (!(am_rand < 1e-9L)) return false;
    omega = std::fabs(ga) < std::fabs(gb) ? punkt_nachschaerfen(g, a, ga) : punkt_nachschaerfen(g, b, gb);
    return true;
  }
  if (ga == 0) {
    omega = punkt_nachschaerfen(g, a, ga);
    return true;
  }
  if (gb == 0) {
    omega = punkt_nachschaerfen(g, b, gb);
    return true;
  }
  extended x = std::sqrt(a * b);
  extended breite = std::log(b / a);
  for (int k = 1; k <= 100; ++k) {
    const extended gx = g(x);
    if (!std::isfinite(gx)) return false;
    if (std::fabs(gx) < 1e-12L || b - a <= 1e-15L * b) {
      omega = schnitt_nachschaerfen(g, a, b, x, gx);
      return true;
    }
    if ((gx > 0) == (ga > 0)) {
      a = x;
      ga = gx;
    } else {
      b = x;
    }
    const extended breite_vorher = breite;
    breite = std::log(b / a);
    const extended h = 1e-7L * x;
    const extended steigung = (g(x + h) - gx) / h;
    extended neu = x - gx / steigung;
    if (!std::isfinite(neu) || !(neu > a && neu < b) || breite > breite_vorher / 2) neu = std::sqrt(a * b);
    x = neu;
  }
  return false;
}

// A margin that the response cannot tell from 0 is the stability limit itself. The kernel's value at the refined
// crossing is off by up to 1e-13 dB or 1e-14 rad, so the sign of a margin of 0 (an all-pass, |G| = 1 at every ω;
// P 12.6 on 1/((1 + s)(1 + 0.5s)(1 + 0.2s)), at the limit at ω = √17) would be the sign of a rounding error; the
// margin is the line's value in extended throughout (Tlinie::fein), a few units of extended's last place from the
// exact one (at most 1.2e-16 dB at the crossings of all-pass chains with dampings down to 1e-6); rand_rundung is
// ten times that. But the margin is read at the other line's crossing, and that ω is itself known only to
// δ = rand_rundung/|eigen'(ω)| (the crossing line's rounding over its slope) plus a few units of ω's last place
// (where the extended form's last digits and the roots' own rounding put the crossing), and no worse than the
// refinement's bracket of 1e-15·ω (at a touch of the line, the width of the touch: schnitt_lage). Where the curve
// of the margin is steep there (the phase of a pair of damping D falls by 1/D rad per unit of ln ω at its
// resonance), δ moves it by |g'(ω)|·δ, far more than its rounding: at the critical gain of P·I·PT2 c both
// crossings are ω0 in closed form, and the phase at the found ω0 would read the few units of its last place as a
// margin of either sign while the gain margin reads 0. So a margin within
// rand_rundung + |g'(ω)|·δ of 0 is put on the line; and where the two crossings are one point within their δ, a
// margin at the limit puts the other there as well (the curve passes through −1 there): the two thresholds
// differ, and a loop between them would read the limit from one margin and a sign from the other.
constexpr extended rand_rundung = 1e-15L;
constexpr extended rand_stellen = 64;  // units of ω's last place in δ

// A crossing of the line eigen: its ω and δ.
struct Tschnitt_lage {
  extended omega = 0, delta = 0;
};

// The crossing found at omega, or the touch of the line near it: where the extremum of the extended form nearest
// omega (Newton steps on its slope, within 1e-5 of omega) lies within rand_rundung of the line, the line is only
// touched there (a peak of the magnitude on 0 dB, a turn of the phase on −180°). The crossing is then the
// extremum, which the refinement on the kernel's signs meets only to the square root of their rounding, 1e-9 of ω
// and more; and its δ is the width √(2·rand_rundung/|eigen''|) over which the curve stays within rand_rundung of
// the line, since a curve that reaches rand_rundung beyond it crosses there.
Tschnitt_lage schnitt_lage(Tlinie eigen, extended omega) {
  const Tschnitt_lage schnitt{omega, std::min(rand_rundung / std::fabs(eigen.steigung(omega)), 1e-15L * omega) +
                                         rand_stellen * letzte_stelle(omega)};
  if (!eigen.ausrichten(omega, eigen(omega))) return schnitt;
  extended x = omega;
  for (int k = 0;; ++k) {
    if (k == 20) return schnitt;
    const extended schritt = eigen.steigung(x) / eigen.ableitung(x, 2);
    if (!std::isfinite(schritt)) return schnitt;
    x -= schritt;
    if (!(std::fabs(x - omega) <= 1e-5L * omega)) return schnitt;
    if (std::fabs(schritt) <= 4 * letzte_stelle(x)) break;
  }
  if (!(std::fabs(eigen.fein(x)) <= rand_rundung)) return schnitt;
  const extended breite = std::sqrt(2 * rand_rundung / std::fabs(eigen.ableitung(x, 2)));
  return {x, std::min(breite, 1e-5L * x) + rand_stellen * letzte_stelle(x)};
}

// The distance of the line g from its line at a crossing of the other line (omega, its δ), abstand the kernel's:
// the extended form's where it agrees with the kernel's, since a margin beside the limit by less than the kernel
// resolves would otherwise read the sign of the kernel's rounding; grenze where it lies within what δ of the
// crossing moves it by.
extended linien_abstand(Tlinie g, const Tschnitt_lage& schnitt, extended abstand, bool& grenze) {
  grenze = false;
  if (!g.ausrichten(schnitt.omega, abstand)) return abstand;
  const extended fein = g.fein(schnitt.omega);
  grenze = std::fabs(fein) <= rand_rundung + std::fabs(g.steigung(schnitt.omega)) * schnitt.delta;
  return grenze ? 0 : fein;
}

// The points of the crossing search: the sweep's (curve 1) and, around every root whose damping |σ| is small
// against the sweep's step at its frequency ν = |Im|, the points ν and ν ± |σ|·2^k out to one step: there the
// response turns within less than a step, where the sweep alone cannot see it. werte[k] holds the magnitude
// (zeile 2) or the phase (zeile 3) of each point, minus linie.
struct Tsuch_gitter {
  // Without added points the sweep's rows are searched as they stand.
  const Tkurven_zeile* omega_zeile = nullptr;
  const Tkurven_zeile* wert_zeile = nullptr;
  extended linie = 0;
  std::size_t punkte = 0;
  std::vector<extended> omega_dazu, wert_dazu;
  std::size_t size() const { return omega_zeile != nullptr ? punkte : omega_dazu.size(); }
  extended omega(std::size_t k) const {
    return omega_zeile != nullptr ? (*omega_zeile)[static_cast<long>(k) + 1] : omega_dazu[k];
  }
  extended wert(std::size_t k) const {
    return omega_zeile != nullptr ? (*wert_zeile)[static_cast<long>(k) + 1] - linie : wert_dazu[k];
  }
};

Tsuch_gitter such_gitter(long zeile, extended linie) {
  Tsuch_gitter gitter;
  const std::int32_t n = anzahl_frequenzpunkte;
  const extended unten = kurven_speicher[1][1], oben = kurven_speicher[1][n];
  const extended schritt = n > 1 ? kurven_speicher[1][2] / kurven_speicher[1][1] - 1 : 0;
  const extended einheit = frequenz_in_hz != 0 ? 2 * std::numbers::pi_v<extended> : 1;
  std::vector<extended> dazu;
  const auto um_wurzel = [&](extended re, extended im) {
    const extended nu = std::fabs(im) / einheit, sigma = std::fabs(re) / einheit;
    if (!(nu >= unten && nu <= oben)) return;
    const extended breite = nu * schritt;
    if (sigma >= breite) return;
    dazu.push_back(nu);
    for (extended d = std::max(sigma, nu * 1e-15L) / 2; d < breite; d *= 2) {
      dazu.push_back(nu - d);
      dazu.push_back(nu + d);
    }
  };
  for (int i = 1; i <= anzahl_pole; ++i) um_wurzel(akt_pole_re[i], akt_pole_im[i]);
  for (int i = 1; i <= anzahl_nullstellen; ++i) um_wurzel(akt_nullst_re[i], akt_nullst_im[i]);
  const auto& omega_zeile = kurven_speicher[1];
  const auto& wert_zeile = kurven_speicher[zeile];
  if (dazu.empty()) {
    gitter.omega_zeile = &omega_zeile;
    gitter.wert_zeile = &wert_zeile;
    gitter.linie = linie;
    gitter.punkte = n > 0 ? static_cast<std::size_t>(n) : 0;
    return gitter;
  }
  std::sort(dazu.begin(), dazu.end());
  gitter.omega_dazu.reserve(static_cast<std::size_t>(n) + dazu.size());
  gitter.wert_dazu.reserve(static_cast<std::size_t>(n) + dazu.size());
  std::size_t j = 0;
  for (std::int32_t k = 1; k <= n; ++k) {
    const extended w = omega_zeile[k];
    for (; j < dazu.size() && dazu[j] <= w; ++j) {
      if (dazu[j] <= unten || dazu[j] == w || (!gitter.omega_dazu.empty() && dazu[j] <= gitter.omega_dazu.back()))
        continue;
      extended m = 0, p = 0;
      rand_antwort(dazu[j], m, p);
      gitter.omega_dazu.push_back(dazu[j]);
      gitter.wert_dazu.push_back((zeile == 2 ? m : p) - linie);
    }
    gitter.omega_dazu.push_back(w);
    gitter.wert_dazu.push_back(wert_zeile[k] - linie);
  }
  return gitter;
}

// The extremum of g between a and c (a < c) toward the line, by golden sections in log ω: the first point found
// on the line's other side (or on it), else the point nearest the line; vorzeichen is the side of a and c.
template <class G>
extended extremum_suchen(G g, extended a, extended c, int vorzeichen, extended& gx) {
  const extended r = (std::sqrt(5.0L) - 1) / 2;
  extended la = std::log(a), lc = std::log(c);
  extended l1 = lc - r * (lc - la), l2 = la + r * (lc - la);
  extended f1 = vorzeichen * g(std::exp(l1)), f2 = vorzeichen * g(std::exp(l2));
  for (int k = 0; k < 80; ++k) {
    if (!(f1 > 0)) {
      gx = vorzeichen * f1;
      return std::exp(l1);
    }
    if (!(f2 > 0)) {
      gx = vorzeichen * f2;
      return std::exp(l2);
    }
    if (lc - la <= 1e-15L * std::fabs(lc) + 1e-18L) break;
    if (f1 < f2) {
      lc = l2;
      l2 = l1;
      f2 = f1;
      l1 = lc - r * (lc - la);
      f1 = vorzeichen * g(std::exp(l1));
    } else {
      la = l1;
      l1 = l2;
      f1 = f2;
      l2 = la + r * (lc - la);
      f2 = vorzeichen * g(std::exp(l2));
    }
  }
  const bool erster = f1 < f2;
  gx = vorzeichen * (erster ? f1 : f2);
  return std::exp(erster ? l1 : l2);
}

// The last crossing of the line by g (magnitude in dB minus 0, or phase + 180) in the sweep's range: where g
// changes its sign between two points of the search grid, or where |g| has a minimum at a point k between two
// points of the same side and the curve, turning there, could reach the line before the next points: the
// extremum between the neighbours k − 1 and k + 1 is sought, and when it lies on the line's other side, the
// crossing is the upper of the two it brackets. The first and the last point count as such a minimum when they
// lie nearer the line than their one neighbour: the extremum is then sought in the end step. The grid is
// searched from the top, so the first crossing found is the last. 1 found (omega), 0 none, −1 a refinement
// failed.
template <class G>
int letzten_schnitt_suchen(G g, const Tsuch_gitter& gitter, extended& omega) {
  const auto w = [&gitter](std::size_t k) { return gitter.omega(k); };
  const std::size_t n = gitter.size();
  // The values of the points k − 1, k, k + 1 as the search walks down, each read once.
  extended v_oben = 0, v_k = 0, v_unten = n > 0 ? gitter.wert(n - 1) : 0;
  for (std::size_t k = n; k-- > 0;) {
    v_oben = v_k;
    v_k = v_unten;
    v_unten = k > 0 ? gitter.wert(k - 1) : 0;
    const auto v = [&](std::size_t i) { return i == k ? v_k : i > k ? v_oben : v_unten; };
    const auto seite = [&](std::size_t i) { return v(i) > 0 ? 1 : v(i) < 0 ? -1 : 0; };
    if (!std::isfinite(v(k))) continue;
    if (k + 1 < n && std::isfinite(v(k + 1)) && seite(k) * seite(k + 1) < 0)
      return schnitt_verfeinern(g, w(k), w(k + 1), omega) ? 1 : -1;
    if (v(k) == 0) {
      omega = punkt_nachschaerfen(g, w(k), 0);
      return 1;
    }
    const bool unten_da = k > 0, oben_da = k + 1 < n;
    if (!unten_da && !oben_da) continue;
    if ((unten_da && !std::isfinite(v(k - 1))) || (oben_da && !std::isfinite(v(k + 1)))) continue;
    const int s = seite(k);
    if ((unten_da && seite(k - 1) != s) || (oben_da && seite(k + 1) != s)) continue;
    const extended m = std::fabs(v(k));
    if (unten_da && oben_da) {
      const extended links = std::fabs(v(k - 1)), rechts = std::fabs(v(k + 1));
      if (!(m < links && m <= rechts)) continue;
      // Within reach: the curve came toward the line by more than it still lies from it.
      if (m > std::max(links, rechts) - m) continue;
    } else {
      // The first or last point nearer the line than its neighbour: the turn may lie in the end step, where no
      // point beyond shows how far the curve still goes, so the step is always searched.
      if (!(m < std::fabs(v(unten_da ? k - 1 : k + 1)))) continue;
    }
    const extended a = w(unten_da ? k - 1 : k), c = w(oben_da ? k + 1 : k);
    extended gx = 0;
    const extended x = extremum_suchen(g, a, c, s, gx);
    if (gx * s > 0) continue;
    if (gx == 0) {
      omega = punkt_nachschaerfen(g, x, 0);
      return 1;
    }
    return schnitt_verfeinern(g, x, c, omega) ? 1 : -1;
  }
  return 0;
}

std::string rand_zahl(extended x) { return text_exponent(x, 5, anzeige_trenner()); }
std::string rand_fest(extended x) { return text_festkomma(x, 9, 3, anzeige_trenner()); }

Trand_urteil rand_urteil(extended rand) {
  return rand > 0 ? Trand_urteil::stabil : rand < 0 ? Trand_urteil::instabil : Trand_urteil::grenze;
}

// The margins page below the header: every line at x 140.
Tseite rand_seite_bilden(const Tstabilitaetsrand& r) {
  Tseite s;
  const Tfarbe v = farbe_vordergrund;
  const std::string om = r.hz ? "FREQUENZ" : "OMEGA";
  const std::string bereich =
      "Im Frequenzbereich " + rand_zahl(r.omega_min) + " < " + om + " < " + rand_zahl(r.omega_max) + "  schneidet der ";
  text_setzen(s, 140, 100,
              "STABILITÄTS-TEST ZUR ÜBERTRAGUNGS-FUNKTION  " + symbol + " ( jw ) = " + ausgang_abk[ausgang_nr] + " / " +
                  eingang_abk[eingang_nr],
              v);
  text_setzen(s, 140, 135, "BERECHNUNG DER STABILITÄTS- RESERVEN IM AUFGETRENNTEN REGELKREIS", v);
  int y = 175;
  text_setzen(s, 140, y, bereich + "BETRAGSVERLAUF die  0 dB- LINIE", v);
  if (r.durchtritt.gefunden) {
    text_setzen(s, 140, y += 20,
                "zuletzt bei " + om + " = " + rand_zahl(r.durchtritt.omega) + ".  Für den WINKEL gilt hier  PHI = " +
                    rand_fest(r.durchtritt.phase) + " °",
                v);
    const bool instabil = r.phasenrand < 0;
    text_setzen(s, 140, y += 20, "DER  P H A S E N R A N D  BETRÄGT  PHI rd = " + rand_fest(r.phasenrand) + " °",
                instabil ? farbton_rot : farbe_stabil);
    if (instabil)
      text_setzen(s, 140, y += 20,
                  "DER WINKEL IST KLEINER ALS -180 ° :  DER GESCHLOSSENE REGELKREIS IST  I N S T A B I L ", farbton_rot);
  } else if (r.betrag_stets_ueber || r.betrag_stets_unter) {
    const char* wie = !r.betrag_stets_unter ? ">" : !r.betrag_stets_ueber ? "<" : "=";
    text_setzen(s, 140, y += 20, std::string("NICHT, da die Verstärkung hier überall ") + wie + " 0 dB ist", v);
  }
  text_setzen(s, 140, y += 50, bereich + "WINKELVERLAUF die -180 ° - LINIE", v);
  if (r.phase_180.gefunden) {
    text_setzen(s, 140, y += 20,
                "zuletzt bei " + om + " = " + rand_zahl(r.phase_180.omega) + ".  Für die VERSTÄRKUNG gilt hier  |" +
                    symbol + "| = " + rand_fest(r.phase_180.betrag) + " dB",
                v);
    const extended g = r.phase_180.betrag;
    text_setzen(s, 140, y += 20, "DER  A M P L I T U D E N R A N D  BETRÄGT  A rd = " + rand_fest(r.amplitudenrand) + " dB",
                g > 0 ? farbton_rot : farbe_stabil);
    if (g < 0) {
      text_setzen(s, 140, y += 20, "Die Verstärkung kann bis zur Stabilitätsgrenze um einen Faktor ", v);
      text_setzen(s, 140, y += 20,
                  rand_zahl(r.faktor) + " = " + rand_fest(r.amplitudenrand) + " dB  vergrößert werden.", v);
    } else if (g > 0) {
      text_setzen(s, 140, y += 20,
                  "DIE VERSTÄRKUNG IST GRÖSSER ALS EINS : DER GESCHLOSSENE REGELKREIS IST  I N S T A B I L",
                  farbton_rot);
    }
  } else if (r.phase_stets_ueber) {
    text_setzen(s, 140, y += 20, "NICHT, da PHI hier überall > -180° ist", v);
  } else if (r.phase_stets_unter) {
    text_setzen(s, 140, y += 20, "NICHT, da PHI hier überall < -180° ist", v);
  }
  if (r.betrag_stets_ueber && !r.betrag_stets_unter && r.phase_stets_unter && !r.phase_stets_ueber)
    text_setzen(s, 140, y += 20, "IN DIESEM FALL GILT : DER GESCHLOSSENE REGELKREIS IST  I N S T A B I L",
                farbton_rot);
  else if (r.betrag_stets_unter && !r.betrag_stets_ueber && r.phase_stets_ueber && !r.phase_stets_unter)
    text_setzen(s, 140, y += 20, "IN DIESEM FALL GILT : DER GESCHLOSSENE REGELKREIS IST   S T A B I L", farbe_stabil);
  return s;
}

// The phase margin of the gain crossover found, the response there in r.durchtritt; at the limit, the phase on
// −180° and a margin of +0.
void phasenrand_setzen(Tstabilitaetsrand& r, bool grenze) {
  if (grenze) r.durchtritt.phase = -180;
  r.phasenrand = r.durchtritt.phase + 180;
  r.phasenrand_urteil = rand_urteil(r.phasenrand);
  r.prd_text = " " + rand_fest(r.phasenrand) + " °";
  r.rand_farbe = r.phasenrand < 0 ? farbton_rot : farbe_rand_gruen;
}

// The gain margin of the phase crossover found, the response there in r.phase_180; at the limit, |G| on 0 dB,
// a margin of +0 and the factor 1.
void amplitudenrand_setzen(Tstabilitaetsrand& r, bool grenze) {
  if (grenze) r.phase_180.betrag = 0;
  r.amplitudenrand = r.phase_180.betrag == 0 ? 0 : -r.phase_180.betrag;
  r.faktor = std::pow(10.0L, r.amplitudenrand / 20);
  r.amplitudenrand_urteil = rand_urteil(r.amplitudenrand);
  r.ard_text = rand_fest(r.amplitudenrand) + " dB => " + rand_zahl(r.faktor);
}

}  // namespace

Tstabilitaetsrand stabilitaetsrand_berechnen() {
  const kreis_wache kreis;
  // The margins always come from the exact response, and the sweep is no curve of the plot.
  const bildbereich_wache wache;
  polygonzug = 0;
  Tstabilitaetsrand r;
  extended hoch = omega_min;
  for (int i = 1; i <= anzahl_dekaden; ++i) hoch *= 10;
  omega_max = hoch;
  r.hz = frequenz_in_hz != 0;
  r.omega_min = omega_min;
  r.omega_max = omega_max;

  rechnung_ok = 1;
  if (!kurve_auswerten(Tkurven_art::frequenz, 1, 1, &r.befunde).ok()) return r;
  r.betrag_stets_unter = betrag_stets_unter_0db != 0;
  r.betrag_stets_ueber = betrag_stets_ueber_0db != 0;
  r.phase_stets_ueber = phase_stets_ueber_180 != 0;
  r.phase_stets_unter = phase_stets_unter_180 != 0;

  // Both flags of a line together: the curve lies on it throughout, and there is nothing to refine. Otherwise
  // the whole range is searched, also where the sweep saw the curve on one side only: a crossing may hide
  // between two of its points. A crossing found contradicts the flags.
  const Tlinie betrag_von{true}, phase_von{false};
  bool prd_grenze = false, ard_grenze = false;
  Tschnitt_lage lage_0db, lage_180;
  if (!(r.betrag_stets_ueber && r.betrag_stets_unter)) {
    extended w = 0;
    const int ergebnis = letzten_schnitt_suchen(betrag_von, such_gitter(2, 0), w);
    if (ergebnis < 0) {
      r.konvergenz_fehler = rand_keine_konvergenz_0db;
      return r;
    }
    if (ergebnis > 0) {
      r.betrag_stets_ueber = r.betrag_stets_unter = false;
      r.durchtritt.gefunden = true;
      lage_0db = schnitt_lage(betrag_von, w);
      w = r.durchtritt.omega = lage_0db.omega;
      rand_antwort(w, r.durchtritt.betrag, r.durchtritt.phase);
      r.durchtritt.phase = linien_abstand(phase_von, lage_0db, r.durchtritt.phase + 180, prd_grenze) - 180;
      omega_durchtritt = w;
      phasenrand_setzen(r, prd_grenze);
    }
  }
  if (!(r.phase_stets_ueber && r.phase_stets_unter)) {
    extended w = 0;
    const int ergebnis = letzten_schnitt_suchen(phase_von, such_gitter(3, -180), w);
    if (ergebnis < 0) {
      r.konvergenz_fehler = rand_keine_konvergenz_180;
      return r;
    }
    if (ergebnis > 0) {
      r.phase_stets_ueber = r.phase_stets_unter = false;
      r.phase_180.gefunden = true;
      lage_180 = schnitt_lage(phase_von, w);
      w = r.phase_180.omega = lage_180.omega;
      rand_antwort(w, r.phase_180.betrag, r.phase_180.phase);
      r.phase_180.betrag = linien_abstand(betrag_von, lage_180, r.phase_180.betrag, ard_grenze);
      omega_phase_180 = w;
      amplitudenrand_setzen(r, ard_grenze);
    }
  }
  // One point within the two crossings' δ (twice, for the first order of their bounds), and one margin at the
  // limit there: the other is at it too.
  if (r.durchtritt.gefunden && r.phase_180.gefunden && prd_grenze != ard_grenze &&
      std::fabs(r.durchtritt.omega - r.phase_180.omega) <= 2 * (lage_0db.delta + lage_180.delta)) {
    phasenrand_setzen(r, true);
    amplitudenrand_setzen(r, true);
  }
  r.gerechnet = true;
  r.seite = rand_seite_bilden(r);
  return r;
}

void stabilitaetsrand_melden(const Tstabilitaetsrand& rand) {
  befunde_zeigen(rand.befunde);
  if (!rand.konvergenz_fehler.empty()) meldung_fehler(rand.konvergenz_fehler);
}

}  // namespace zadov
