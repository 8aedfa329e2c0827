// The two measuring cursors without windows: state, steps, pixel positions and read-out texts.
#include "darstellung/Ucursor_kern.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "darstellung/Uallgemein_kurven_kern.h"
#include "plattform/Zahltext.h"

namespace zadov {

std::uint16_t c1_kurve = 1, c2_kurve = 1, c1_kurve_vorher = 1, c2_kurve_vorher = 1;
std::int32_t c1_punkt = 1, c2_punkt = 1, c1_punkt_vorher = 1, c2_punkt_vorher = 1;
std::int32_t c1_schritt = 1, c2_schritt = 1;
ortszeit c1_tastenzeit, c2_tastenzeit;

Tcursor_daten cursor_daten(int nr) {
  if (nr == 1) return {c1_kurve, c1_kurve_vorher, c1_punkt, c1_punkt_vorher, c1_schritt, c1_tastenzeit};
  if (nr == 2) return {c2_kurve, c2_kurve_vorher, c2_punkt, c2_punkt_vorher, c2_schritt, c2_tastenzeit};
  index_fehler(nr, 1, 2);
}

void cursor_anfangen(std::int32_t n, const ortszeit& jetzt) {
  c1_punkt = n;
  c1_kurve = 1;
  c1_kurve_vorher = 1;
  c1_punkt_vorher = c1_punkt;
  c2_kurve = 1;
  c2_kurve_vorher = 1;
  c2_punkt = 1;
  c2_punkt_vorher = 1;
  c1_schritt = 1;
  c2_schritt = 1;
  c1_tastenzeit = jetzt;
  c2_tastenzeit = jetzt;
}

namespace {

constexpr long long ms_pro_tag = 86400000;

// Milliseconds since 1 January 1970 of a local broken-down time (the proleptic Gregorian calendar).
long long millisekunden(const ortszeit& t) {
  using namespace std::chrono;
  const sys_days tag = year{t.jahr} / month{static_cast<unsigned>(t.monat)} / day{static_cast<unsigned>(t.tag)};
  return static_cast<long long>(tag.time_since_epoch().count()) * ms_pro_tag + t.stunde * 3600000LL +
         t.minute * 60000LL + t.sekunde * 1000LL + t.millisekunde;
}

}  // namespace

std::int32_t tastenabstand_ms(const ortszeit& jetzt, const ortszeit& vorher) {
  const long long d = millisekunden(jetzt) - millisekunden(vorher);
  if (d < 0) return static_cast<std::int32_t>(ms_pro_tag);
  return static_cast<std::int32_t>(d % ms_pro_tag);
}

void punkt_taste(Tcursor_daten c, bool plus, std::int32_t n, const ortszeit& jetzt) {
  c.kurve_vorher = c.kurve;
  c.punkt_vorher = c.punkt;
  const bool schnell = tastenabstand_ms(jetzt, c.tastenzeit) <= cursor_schnell_ms;
  std::int32_t& s = c.schritt;
  if (plus) {
    if (s > 0 && schnell) s = std::min(2 * std::abs(s), cursor_schritt_max);
    if (s < 0) s = 1;
  } else {
    if (s < 0 && schnell) s = -std::min(2 * std::abs(s), cursor_schritt_max);
    if (s > 0) s = -1;
  }
  c.punkt += s;
  if (plus && c.punkt > n) c.punkt = 1;
  if (!plus && c.punkt < 1) c.punkt = n;
  c.tastenzeit = jetzt;
}

void kurve_taste(Tcursor_daten c, bool plus, std::int32_t anzahl) {
  const std::int32_t betrag = anzahl < 0 ? -anzahl : anzahl;
  c.kurve_vorher = c.kurve;
  c.punkt_vorher = c.punkt;
  std::int32_t k = c.kurve + (plus ? 1 : -1);
  if (k > betrag) k = 1;
  if (k < 1) k = betrag;
  c.kurve = static_cast<std::uint16_t>(k);
}

int pixel_halten(extended p, int anfang, int ende) {
  if (p < anfang) return anfang - 3;
  // The default rounding mode rounds an exact half to even.
  if (p <= ende) return static_cast<int>(std::nearbyint(p));
  return ende + 3;
}

namespace {

// Pixel of v on an axis from minimum … maximum drawn from pixel von to pixel bis (bis < von for a y axis).
extended achsen_pixel(extended v, extended minimum, extended maximum, int von, int bis) {
  return von + achsen_versatz(v, minimum, maximum, bis - von);
}

// The abscissa of a stored point lies in the plotted range and is not held: its pixel is only rounded, so that
// the first and the last point, whose logarithm may lie a rounding error outside, stay on the frame. A value no
// pixel can hold is held all the same, so that it never reaches the integer conversion.
int abszisse(extended p, int links, int rechts) {
  if (std::isfinite(p) && std::fabs(p) < 1e6L) return static_cast<int>(std::nearbyint(p));
  return pixel_halten(p, links, rechts);
}

}  // namespace

Tcursor_marken cursor_marken(const Tcursor_achsen& a, const Tcursor_werte& w) {
  Tcursor_marken m;
  switch (a.ansicht) {
    case ansicht_bode: {
      const int x = abszisse(achsen_pixel(std::log10(w.x), a.x_min, a.x_max, a.links, a.rechts), a.links, a.rechts);
      m.anzahl = 2;
      m.p[0] = {x, pixel_halten(achsen_pixel(w.a, a.y_min, a.y_max, a.betrag_unten, a.betrag_oben),
                                a.betrag_oben, a.betrag_unten)};
      m.p[1] = {x, pixel_halten(achsen_pixel(w.b, a.y2_min, a.y2_max, a.phase_unten, a.phase_oben),
                                a.phase_oben, a.phase_unten)};
      return m;
    }
    case ansicht_ortskurve:
    case ansicht_nichols: {
      // Nichols: phase across, magnitude up; Nyquist: real part across, imaginary part up.
      const extended x = a.ansicht == ansicht_nichols ? w.b : w.a;
      const extended y = a.ansicht == ansicht_nichols ? w.a : w.b;
      m.anzahl = 1;
      m.p[0] = {pixel_halten(achsen_pixel(x, a.x_min, a.x_max, a.links, a.rechts), a.links, a.rechts),
                pixel_halten(achsen_pixel(y, a.y_min, a.y_max, a.unten, a.oben), a.oben, a.unten)};
      return m;
    }
    default:
      m.anzahl = 1;
      m.p[0] = {abszisse(achsen_pixel(w.x, a.x_min, a.x_max, a.links, a.rechts), a.links, a.rechts),
                pixel_halten(achsen_pixel(w.a, a.y_min, a.y_max, a.unten, a.oben), a.oben, a.unten)};
      return m;
  }
}

// The difference of two read-out values. A difference within the rounding of the values themselves (their last
// bits, from two ways of computing the same point) is 0: two values equal in their texts show 0, never the
// residue of those bits.
static extended differenz(extended a, extended b) {
  const extended d = a - b;
  return std::fabs(d) <= 64 * std::numeric_limits<extended>::epsilon() * std::max(std::fabs(a), std::fabs(b)) ? 0 : d;
}

Tcursor_texte cursor_texte(Tansicht ansicht, bool hz, const std::string& S, const std::string& A,
                           const Tcursor_werte& w1, const Tcursor_werte& w2, char trenner) {
  auto F = [trenner](extended v) { return text_exponent(v, 4, trenner); };
  auto D = [trenner](extended v) { return text_festkomma(v, 8, 3, trenner); };
  auto linear = [](extended db) { return std::pow(10.0L, db / 20); };
  Tcursor_texte t;
  if (ist_zeitansicht(ansicht)) {
    t.c1 = "t1 = " + F(w1.x) + " ,    " + A + " ( t1 ) = " + F(w1.a);
    t.c2 = "t2 = " + F(w2.x) + " ,    " + A + " ( t2 ) = " + F(w2.a);
    t.differenz = "t1-t2 = " + F(differenz(w1.x, w2.x)) + " ,   " + A + " ( t1 ) - " + A + " ( t2 ) = " + F(differenz(w1.a, w2.a));
    return t;
  }
  // The frequency pieces name f in the Hz setting and w (omega) otherwise.
  const std::string f1 = hz ? "f1" : "w1", f2 = hz ? "f2" : "w2";
  if (ansicht == ansicht_ortskurve) {
    auto zeile = [&](const std::string& f, const Tcursor_werte& w) {
      return f + " = " + F(w.x) + " ,    RE{" + S + "(" + f + ")} = " + F(w.a) + " ;    IM{" + S + "(" + f +
             ")} = " + F(w.b);
    };
    t.c1 = zeile(f1, w1);
    t.c2 = zeile(f2, w2);
    t.differenz = "C1 - C2 :   " + f1 + "-" + f2 + " = " + F(differenz(w1.x, w2.x)) + ";   RE{" + S + "(" + f1 + ")}-RE{" +
                  S + "(" + f2 + ")} = " + F(differenz(w1.a, w2.a)) + ";   IM{" + S + "(" + f1 + ")}-IM{" + S + "(" + f2 +
                  ")} = " + F(differenz(w1.b, w2.b));
    return t;
  }
  auto zeile = [&](const std::string& f, const Tcursor_werte& w) {
    return f + " = " + F(w.x) + " ,    |" + S + "(" + f + ")| = " + D(w.a) + "dB = " + F(linear(w.a)) +
           ";   Phi(" + f + ") = " + D(w.b) + "°";
  };
  t.c1 = zeile(f1, w1);
  t.c2 = zeile(f2, w2);
  t.differenz = "C1 - C2 :   " + f1 + "-" + f2 + " = " + F(differenz(w1.x, w2.x)) + ";   |" + S + "(" + f1 + ")-|" + S +
                "(" + f2 + ")| = " + D(differenz(w1.a, w2.a)) + "dB = " + F(linear(differenz(w1.a, w2.a))) + ";    Phi(" + f1 +
                ")-Phi(" + f2 + ") = " + D(differenz(w1.b, w2.b)) + "°";
  return t;
}

}  // namespace zadov
