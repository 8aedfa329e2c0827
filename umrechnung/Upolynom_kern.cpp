// The polynomial tool without windows: data, conversions, entry check and texts.
#include "modell/Umprechne_suche.h"
#include "umrechnung/Upolynom_kern.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "hauptfenster/U3_Datensatz_kern.h"  // the grids' error texts, shared with the conversions
#include "modell/Urechne_antworten.h"
#include "umrechnung/Uumrechnung_kern.h"
#include "plattform/Dateistand.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahleingabe.h"
#include "plattform/Zahltext.h"

namespace zadov {

Tpolynom poly_koeffizienten{};
extended poly_konstante_q = 1;
Tnullstellen poly_wurzeln_re{}, poly_wurzeln_im{};
Tvielfachheiten poly_vielfach{};
Tmp_polynom poly_mp_koeffizienten{};
Tnullstellen poly_wurzeln_re_roh{}, poly_wurzeln_im_roh{};

static constexpr extended grenze_1e99 = 1e99L;
static constexpr extended grenze_q = 1e-100L;

// A coefficient below the smallest constant Q accepts counts as 0: in the degree, in the root search, and in
// what "in Summe" writes, so that the leading coefficient always is a Q its cell takes.
static bool zaehlt_als_null(extended a) { return !(std::fabs(a) >= grenze_q); }

// The sum form as it was set (by the set-up or by "in Summe"), and for each cell typed since, the decimal it
// was typed as (exact to the 72 digits of the multi-precision numbers).
static Tpolynom koeffizient_gesetzt{};
static feld<bool, 0, 22> koeffizient_getippt{};
static Tmp_polynom koeffizient_wie_getippt{};

// The multi-precision copy of the sum form. A cell typed since the sum form was set is read as the decimal
// typed. The others: where every one of them reads back from its 18 digits, as those decimals (also where the
// nearest extended value of a decimal is a short binary fraction, as a large whole number is: its binary value
// is not the decimal it stands for). Otherwise the sum form was computed in binary, and each coefficient takes
// the conversions' rule (x exactly when that is a binary fraction of at most 40 digits, else its 18 digits),
// and x exactly where those 18 digits do not read back as x: cutting a computed coefficient to 18 digits would
// move the roots of an ill-conditioned polynomial by far more than its own rounding (prod (s + k/2),
// k = 1 .. 20: 1e-5). The decision is taken over the untyped cells alone, so a typed cell does not change how
// its neighbours are read.
static void summenform_in_mp(const Tpolynom& a, Tmp_polynom& p) {
  const auto getippt = [&](int i) {
    return koeffizient_getippt[i] && mp_in_extended(koeffizient_wie_getippt[i]) == a[i];
  };
  bool wie_dezimal = true;
  for (int i = 0; i <= 22; ++i) {
    if (getippt(i) || zaehlt_als_null(a[i])) continue;
    extended_in_mp(p[i], a[i]);
    wie_dezimal = wie_dezimal && mp_in_extended(p[i]) == a[i];
  }
  for (int i = 0; i <= 22; ++i) {
    if (zaehlt_als_null(a[i])) p[i] = Tmp_zahl{};
    else if (getippt(i)) p[i] = koeffizient_wie_getippt[i];
    else if (wie_dezimal) extended_in_mp(p[i], a[i]);
    else {
      koeffizient_in_mp(p[i], a[i]);
      if (mp_in_extended(p[i]) != a[i]) p[i] = extended_genau_in_mp(a[i]);
    }
  }
}

// The product form that the last "in Summe" multiplied out, and the sum form it gave. The sum form is that
// product rounded to extended, whose roots split a multiple root into a cluster of simple ones; while the sum
// form stands as it was made, the way back gives the entries it was made from.
struct Tproduktform {
  extended q = 1;
  Tnullstellen re{}, im{};
  Tvielfachheiten vielfach{};
};
static Tproduktform letzte_produktform{};
static Tpolynom summe_aus_produkt{};
static bool summe_aus_produkt_gilt = false;

// The product form of the polynomial 1: Q = 1, every entry 0 (also the raw root lists).
static void produktform_leeren() {
  poly_konstante_q = 1;
  poly_wurzeln_re.fuellen(0);
  poly_wurzeln_im.fuellen(0);
  poly_vielfach.fuellen(0);
  poly_wurzeln_re_roh.fuellen(0);
  poly_wurzeln_im_roh.fuellen(0);
}

// The sum form a set-up or "in Summe" gives: every cell untyped, typing its text back reads it as now.
static void summenform_setzen(const Tpolynom& a) {
  poly_koeffizienten = a;
  koeffizient_gesetzt = a;
  koeffizient_getippt.fuellen(false);
}

void poly_daten_ruecksetzen() {
  summe_aus_produkt_gilt = false;
  produktform_leeren();
  Tpolynom eins{};
  eins[0] = 1;
  summenform_setzen(eins);
}

int poly_summengrad() {
  for (int i = 22; i > 0; --i)
    if (!zaehlt_als_null(poly_koeffizienten[i])) return i;
  return 0;
}

int poly_gesamtgrad() {
  int n = 0;
  for (int i = 1; i <= poly_max_grad; ++i) n += poly_vielfach[i] * (poly_wurzeln_im[i] != 0 ? 2 : 1);
  return n;
}

static std::string text_vielfachheit_zu_hoch(int m) {
  return "DAS POLYNOM HAT EINE NULLSTELLE DER VIELFACHHEIT   " + std::to_string(m) +
         " .\r\rALS MAXIMALWERT FÜR JEDE VIELFACHHEIT IST   5   ZULÄSSIG.\r\r";
}

static std::string text_wurzel_zu_gross(extended betrag) {
  return "DAS POLYNOM HAT EINE NULLSTELLE VOM BETRAG   " + text_exponent(betrag, 5, anzeige_trenner()) +
         " .\r\rDIE PRODUKTFORM FASST NUR NULLSTELLEN IM BEREICH   -1E+99 ... +1E+99 .\r\r";
}

// The distinct roots of the multi-precision sum form from the root finder, grouped: false after its message.
static bool wurzeln_suchen(extended& lead, Tnullstellen& re, Tnullstellen& im, Tvielfachheiten& vielfach,
                           std::uint8_t& anzahl) {
  std::uint8_t n = 0, ok = 0;
  MP_NULLSTELLE(poly_mp_koeffizienten, n, lead, poly_wurzeln_re_roh, poly_wurzeln_im_roh, ok);
  if (ok == 0) {
    meldung_nullstellen_fehler();
    return false;
  }
  nullstellen_vielfachheit(poly_wurzeln_re_roh, poly_wurzeln_im_roh, n, re, im, anzahl, vielfach);
  return true;
}

// The entries the sum form was made from, those of one root (equal RE and IM) merged into one, and Q: the
// distinct roots as the root finder's grouping gives them, without the rounding of the sum form.
static void wurzeln_der_produktform(const Tproduktform& p, extended& lead, Tnullstellen& re, Tnullstellen& im,
                                    Tvielfachheiten& vielfach, std::uint8_t& anzahl) {
  lead = p.q;
  anzahl = 0;
  for (int i = 1; i <= poly_max_grad; ++i) {
    if (p.vielfach[i] == 0) continue;
    int j = 1;
    while (j <= anzahl && !(re[j] == p.re[i] && im[j] == p.im[i])) ++j;
    if (j > anzahl) {
      anzahl = static_cast<std::uint8_t>(j);
      re[j] = p.re[i];
      im[j] = p.im[i];
      vielfach[j] = 0;
    }
    vielfach[j] = static_cast<Tbyte>(vielfach[j] + p.vielfach[i]);
  }
}

bool poly_summe_in_produkt() {
  if (std::all_of(poly_koeffizienten.werte.begin(), poly_koeffizienten.werte.end(), zaehlt_als_null)) {
    poly_koeffizienten[0] = 1;
    koeffizient_getippt[0] = false;
  }
  const bool aus_produkt = summe_aus_produkt_gilt && poly_koeffizienten == summe_aus_produkt;
  const Tproduktform herkunft = letzte_produktform;
  produktform_leeren();
  summenform_in_mp(poly_koeffizienten, poly_mp_koeffizienten);
  Tnullstellen re{}, im{};
  Tvielfachheiten vielfach{};
  std::uint8_t anzahl = 0;
  extended lead = 1;
  if (aus_produkt) wurzeln_der_produktform(herkunft, lead, re, im, vielfach, anzahl);
  else if (!wurzeln_suchen(lead, re, im, vielfach, anzahl)) {
    produktform_leeren();
    return false;
  }
  // The root finder takes any multiplicity; an entry of the product form holds at most five.
  const int hoechste = *std::max_element(vielfach.werte.begin(), vielfach.werte.end());
  if (hoechste > poly_max_vielfach) {
    meldung_fehler(text_vielfachheit_zu_hoch(hoechste));
    produktform_leeren();
    return false;
  }
  // An entry holds what its cell accepts: a root beyond ±1E99 (a tiny leading coefficient puts one there) would
  // stand as a result that no cell takes back and that the way back cannot multiply out.
  extended groesste = 0;
  for (int i = 1; i <= anzahl; ++i)
    if (vielfach[i] > 0) groesste = std::max({groesste, std::fabs(re[i]), std::fabs(im[i])});
  if (!(groesste <= grenze_1e99)) {
    meldung_fehler(text_wurzel_zu_gross(groesste));
    produktform_leeren();
    return false;
  }
  poly_konstante_q = lead;
  // One entry per real root and per conjugate pair (its member with IM > 0), in the conversions' order of
  // classes (roots at the origin, real roots, pairs; simple before multiple) and within a class by rising
  // real part, so that the same polynomial always lists its roots alike.
  std::vector<int> eintraege;
  for (int i = 1; i <= std::min<int>(anzahl, poly_max_grad); ++i)
    if (wurzel_klasse(re[i], im[i], vielfach[i]) != 0) eintraege.push_back(i);
  std::stable_sort(eintraege.begin(), eintraege.end(), [&](int a, int b) {
    const int ka = wurzel_klasse(re[a], im[a], vielfach[a]), kb = wurzel_klasse(re[b], im[b], vielfach[b]);
    if (ka != kb) return ka < kb;
    return re[a] < re[b] || (re[a] == re[b] && im[a] < im[b]);
  });
  int eintrag = 0;
  for (int i : eintraege) {
    ++eintrag;
    poly_wurzeln_re[eintrag] = re[i];
    poly_wurzeln_im[eintrag] = im[i];
    poly_vielfach[eintrag] = vielfach[i];
  }
  return true;
}

static std::string text_gesamtgrad_zu_hoch(int n) {
  return "DER GESAMTGRAD DER PRODUKTFORM IST   " + std::to_string(n) +
         " .\r\rALS MAXIMALWERT FÜR DEN GESAMTGRAD IST   20   ZULÄSSIG.\r\r";
}

// a := a · f, f of degree 1 or 2, each term summed as the product routine sums it (from the highest powers
// down) but none dropped: that routine leaves out a top coefficient of 1E-100 or less, which a small Q makes.
static void mal_faktor(Tpolynom& a, const Tpolynom& f) {
  Tpolynom r{};
  for (int i = 22; i >= 0; --i)
    for (int j = 2; j >= 0; --j)
      if (i + j <= 22) r[i + j] = r[i + j] + a[i] * f[j];
  a = r;
}

static std::string text_koeffizient_zu_gross(extended betrag) {
  return "DIE SUMMENFORM HAT EINEN KOEFFIZIENTEN VOM BETRAG   " + text_exponent(betrag, 5, anzeige_trenner()) +
         " .\r\rDIE SUMMENFORM FASST NUR KOEFFIZIENTEN IM BEREICH   -1E+99 ... +1E+99 .\r\r";
}

bool poly_produkt_in_summe() {
  const int n = poly_gesamtgrad();
  if (n > poly_max_grad) {
    meldung_fehler(text_gesamtgrad_zu_hoch(n));
    return false;
  }
  // Q · Π (s − RE) for a real root and Q · Π (s² − 2·RE·s + RE² + IM²) for a pair; with N <= 20 no term
  // passes the array's degree 22.
  Tpolynom a{};
  a[0] = poly_konstante_q;
  for (int i = 1; i <= poly_max_grad; ++i) {
    const extended re = poly_wurzeln_re[i], im = poly_wurzeln_im[i];
    Tpolynom faktor{};
    if (im == 0) {
      faktor[0] = -re;
      faktor[1] = 1;
    } else {
      faktor[0] = re * re + im * im;
      faktor[1] = -2 * re;
      faktor[2] = 1;
    }
    for (int k = 0; k < poly_vielfach[i]; ++k) mal_faktor(a, faktor);
  }
  // What the cells count as 0 is written as 0; a coefficient whose text its cell would refuse (roots and Q
  // near the cells' limit of 1E99 multiply out far beyond it) is refused before anything changes.
  extended groesste = 0;
  for (int i = 0; i <= 22; ++i) {
    if (zaehlt_als_null(a[i])) a[i] = 0;
    if (!poly_eingabe_pruefen(Tpoly_feld::koeffizient, poly_koeffizient_text(a[i])).ok)
      groesste = std::max(groesste, std::fabs(a[i]));
  }
  if (groesste > 0) {
    meldung_fehler(text_koeffizient_zu_gross(groesste));
    return false;
  }
  summenform_setzen(a);
  letzte_produktform = {poly_konstante_q, poly_wurzeln_re, poly_wurzeln_im, poly_vielfach};
  summe_aus_produkt = a;
  summe_aus_produkt_gilt = true;
  return true;
}

// The error boxes of the grids, each naming the allowed range and, for a number, the refused text.
Tpoly_pruefung poly_eingabe_pruefen(Tpoly_feld feld, const std::string& text) {
  Tpoly_pruefung p;
  if (feld == Tpoly_feld::vielfachheit) {
    const ganzzahl_eingabe g = ganzzahl_lesen(text);
    if (g.ergebnis != eingabe_ergebnis::ok || g.wert < 0 || g.wert > poly_max_vielfach) {
      p.fehlertext = text_vielfachheit();
      return p;
    }
    p.ok = true;
    p.wert = g.wert;
    return p;
  }
  const zahl_eingabe z = zahl_lesen(text);
  if (z.ergebnis != eingabe_ergebnis::ok || std::fabs(z.wert) > grenze_1e99) {
    p.fehlertext = text_gleitkomma_1e99(text);
    return p;
  }
  if (feld == Tpoly_feld::konstante_q && std::fabs(z.wert) < grenze_q) {
    p.fehlertext = text_konstante_q();
    return p;
  }
  p.ok = true;
  p.wert = z.wert;
  return p;
}

// True when x is the value of the text gezeigt that a cell shows for its stored value: the cell shows fewer
// digits than the stored value holds, and the text it shows stands for that value.
static bool wie_gezeigt(extended x, const std::string& gezeigt) {
  const zahl_eingabe z = zahl_lesen(gezeigt);
  return z.ergebnis == eingabe_ergebnis::ok && z.wert == x;
}

// A coefficient typed: the text its cell showed when the sum form was set gives that value back, read as then;
// the text it shows now changes nothing; any other number is stored and read as the decimal typed.
static void koeffizient_uebernehmen(int index, const std::string& text, extended wert) {
  if (wie_gezeigt(wert, poly_koeffizient_text(koeffizient_gesetzt[index]))) {
    poly_koeffizienten[index] = koeffizient_gesetzt[index];
    koeffizient_getippt[index] = false;
    return;
  }
  if (wie_gezeigt(wert, poly_koeffizient_text(poly_koeffizienten[index]))) return;
  poly_koeffizienten[index] = wert;
  koeffizient_getippt[index] = true;
  koeffizient_wie_getippt[index] = zelle_dezimal(text);
}

bool poly_eingabe_uebernehmen(Tpoly_feld feld, int index, const std::string& text) {
  const Tpoly_pruefung p = poly_eingabe_pruefen(feld, text);
  if (!p.ok) {
    meldung_fehler(p.fehlertext);
    return false;
  }
  // Typing (or confirming with Enter) the text a cell already shows changes nothing: neither the stored value
  // nor how a conversion reads it.
  extended* ziel = nullptr;
  std::string gezeigt;
  switch (feld) {
    case Tpoly_feld::koeffizient: koeffizient_uebernehmen(index, text, p.wert); return true;
    case Tpoly_feld::konstante_q:
      ziel = &poly_konstante_q;
      gezeigt = poly_reell_text(*ziel);
      break;
    case Tpoly_feld::realteil:
      ziel = &poly_wurzeln_re[index];
      gezeigt = poly_reell_text(*ziel);
      break;
    case Tpoly_feld::imaginaerteil:
      ziel = &poly_wurzeln_im[index];
      gezeigt = poly_imag_text(*ziel);
      break;
    case Tpoly_feld::vielfachheit: poly_vielfach[index] = static_cast<Tbyte>(p.wert); return true;
  }
  const extended wert = feld == Tpoly_feld::imaginaerteil ? std::fabs(p.wert) : p.wert;
  if (wie_gezeigt(wert, gezeigt)) return true;
  *ziel = wert;
  return true;
}

// " +" or " -" and |x| with the given decimals; the text of an exact zero otherwise.
static std::string mit_vorzeichen(extended x, int stellen, const std::string& null_text) {
  if (x == 0) return null_text;
  return std::string(x < 0 ? " -" : " +") + text_exponent(std::fabs(x), stellen, anzeige_trenner());
}

static std::string null_text(const char* vorne, int stellen) {
  return std::string(vorne) + "0" + anzeige_trenner() + std::string(static_cast<std::size_t>(stellen), '0');
}

std::string poly_koeffizient_text(extended a) { return mit_vorzeichen(a, 13, null_text("  ", 12)); }
std::string poly_reell_text(extended x) { return mit_vorzeichen(x, 7, null_text("  ", 6)); }
std::string poly_imag_text(extended im) {
  if (im == 0) return null_text(" ", 6);
  return " " + text_exponent(std::fabs(im), 7, anzeige_trenner());
}
std::string poly_vielfach_text(int k) { return " " + std::to_string(k); }

// "0" + i below 10, else i: the two-digit index of the labels.
static std::string index_text(int i) { return text_ganzzahl(i, 2); }

std::string poly_summen_beschriftung(int i) { return " A[" + index_text(i) + "] = "; }
std::string poly_real_beschriftung(int i) {
  if (i == 0) return " KONSTANTE  Q  = ";
  return " RE { " + laplace_variable + "o[" + index_text(i) + "] } = ";
}
std::string poly_imag_beschriftung(int i, bool paar) {
  return " IM { " + laplace_variable + "o[" + index_text(i) + "] } = " + (paar ? "+/- " : "    ");
}
std::string poly_viel_beschriftung(int i) { return " VIELFACH [" + index_text(i) + "]  = "; }

std::string poly_grad_zeile(int n) { return "POLYNOMGRAD N = " + std::string(n < 10 ? " " : "") + std::to_string(n); }

std::string poly_summen_formel() {
  const std::string& v = laplace_variable;
  return "SUMMENFORM : POLY(" + v + ") = A[00] + A[01] * " + v + " + A[02] * " + v + "^2 + A[03] * " + v +
         "^3+ A[04] * " + v + "^4 + ...... + A[19] * " + v + "^19 + A[20] * " + v + "^20 ";
}
std::string poly_produkt_formel_reell() {
  const std::string& v = laplace_variable;
  return "PRODUKTFORM : POLY(" + v + ") = Q *  ( " + v + " - " + v + "o[01] ) ^ VIELFACH[01]  * (" + v + " - " +
         v + "o[02] ) ^ VIELFACH[02]  * .....                                      BEI REELLEN NULLSTELLEN";
}
std::string poly_produkt_formel_komplex() {
  const std::string& v = laplace_variable;
  return "PRODUKTFORM : POLY(" + v + ") = Q *  [ ( " + v + " - RE{" + v + "o[01]} - j IM{ " + v + "o[01]} )* ( " +
         v + " - RE{" + v + "o[01]} + j IM{ " + v + "o[01]} ) ] ^ VIELFACH[01] * ........   BEI KONJ. KOMPL. NS-PAAREN";
}

// The window tests keep this file's state after the start and put it back before every test.
namespace {
[[maybe_unused]] const bool dateistand_angemeldet = dateistand_anmelden({
    ZADOV_DATEISTAND(letzte_produktform), ZADOV_DATEISTAND(summe_aus_produkt),
    ZADOV_DATEISTAND(summe_aus_produkt_gilt), ZADOV_DATEISTAND(koeffizient_gesetzt),
    ZADOV_DATEISTAND(koeffizient_getippt), ZADOV_DATEISTAND(koeffizient_wie_getippt)});
}  // namespace

}  // namespace zadov
