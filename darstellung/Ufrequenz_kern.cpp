// GUI-free rules of the frequency diagrams: the Bode diagram and the square box of Nichols and Nyquist.
#include "darstellung/Ufrequenz_kern.h"

#include <algorithm>
#include <cmath>

#include "darstellung/Uallgemein_kurven_kern.h"
#include "plattform/Zahltext.h"

namespace zadov {

// Widens a span narrower than one unit by one on each side, so min 3 and max 3.5 become 2 and 4.5;
// a span of exactly 1 stays.
void bode_bereich_aufweiten(extended& minimum, extended& maximum) {
  if (maximum - minimum < 1) {
    minimum -= 1;
    maximum += 1;
  }
}

// Picks the magnitude grid step from the span with inclusive bounds: a span of 50 gives 5, a span
// of 60 gives 10.
extended bode_betrag_schritt(extended spanne) {
  if (spanne <= 3) return 1;
  if (spanne <= 50) return 5;
  if (spanne <= 100) return 10;
  if (spanne <= 200) return 20;
  if (spanne <= 400) return 40;
  return 50;
}

// Above 3 these bounds are strict, unlike the magnitude steps: a span of 180 gives 45 and 90 gives
// 10.
extended bode_phasen_schritt(extended spanne) {
  if (spanne <= 3) return 1;
  if (spanne < 50) return 5;
  if (spanne < 100) return 10;
  if (spanne < 180) return 20;
  if (spanne < 450) return 45;
  if (spanne < 900) return 90;
  return 180;
}

extended bode_erster_gitterwert(extended minimum, extended schritt) {
  // For a positive step the result is never above the minimum: min 23, step 5 gives trunc(3.6) · 5
  // = 15, and min −23 gives trunc(−5.6) · 5 = −25.
  return std::trunc(minimum / schritt - 1) * schritt;
}

// Multiplies the step by ten until the span holds at most one line per pixel (at least one line
// allowed): span 1000, step 1 and 50 pixels end at step 100.
extended gitter_schritt_begrenzen(extended schritt, extended spanne, int pixel) {
  const extended grenze = pixel > 1 ? pixel : 1;
  while (spanne / schritt > grenze) schritt *= 10;
  return schritt;
}

// Builds a frame with only the vertical box fields set and passes back what rahmen_zeile_innen
// reports, with the row in zeile.
bool bode_gitter_zeile(int oben, int unten, extended wert, extended minimum, extended maximum, int& zeile) {
  Tplot_rahmen r;
  r.box.oben = oben;
  r.box.unten = unten;
  r.box.y_min = minimum;
  r.box.y_max = maximum;
  return rahmen_zeile_innen(r, wert, zeile);
}

// Same as the row helper, but horizontal, with the x axis marked logarithmic so the column follows
// the frequency axis.
int bode_frequenz_spalte(int links, int rechts, extended lg_min, extended lg_max, extended wert) {
  Tplot_rahmen r;
  r.box.links = links;
  r.box.rechts = rechts;
  r.box.x_min = lg_min;
  r.box.x_max = lg_max;
  r.x_achse = Tachse::logarithmisch;
  return rahmen_spalte(r, wert);
}

// Even multiples of steps between 1 and 45 are drawn strong (step 20: 40 yes, 60 no); at step 45
// only when geschlossen is set; steps of 1, 90 and 180 never.
bool bode_phasen_linie_stark(extended schritt, extended k, bool geschlossen) {
  const bool gerade = std::llround(k / schritt) % 2 == 0;
  if (schritt > 1 && schritt < 45) return gerade;
  if (schritt == 45) return gerade && geschlossen;
  return false;
}

std::string bode_bereich_text(extended wert, char trenner) {
  // Width 8, with two decimals above 999.99 in magnitude and three otherwise.
  return text_festkomma(wert, 8, std::fabs(wert) > 999.99L ? 2 : 3, trenner);
}

std::string bode_frequenz_titel(bool in_hz, bool einheiten, const std::string& zeiteinheit) {
  if (in_hz) return einheiten ? "FREQUENZ  in  Hz" : "FREQUENZ";
  return einheiten ? "OMEGA   in  1 / " + zeiteinheit : "OMEGA";
}

std::string bode_titel_text(bool polygon, std::int32_t punkte) {
  if (polygon) return "BODE-DIAGRAMM [ POLYGONZUG-NÄHERUNG  " + std::to_string(punkte) + " FREQ.-PKTE ]";
  return "BODE-DIAGRAMM [ EXAKT BERECHNET AN  " + std::to_string(punkte) + " FREQ.-PKTN ]";
}

// Rows 2k and 2k + 1 hold magnitude and phase of curve k; the envelopes of curves 1 … m go behind
// them, for m = 3 into rows 8 to 11.
void bode_huellkurven_berechnen(std::int32_t m, std::int32_t punkte) {
  for (long i = 1; i <= punkte; ++i) {
    extended betrag_oben = kurven_speicher[2][i], betrag_unten = betrag_oben;
    extended phase_oben = kurven_speicher[3][i], phase_unten = phase_oben;
    for (long k = 2; k <= m; ++k) {
      betrag_oben = std::max(betrag_oben, kurven_speicher[2 * k][i]);
      betrag_unten = std::min(betrag_unten, kurven_speicher[2 * k][i]);
      phase_oben = std::max(phase_oben, kurven_speicher[2 * k + 1][i]);
      phase_unten = std::min(phase_unten, kurven_speicher[2 * k + 1][i]);
    }
    // The order is upper magnitude, upper phase, lower magnitude, lower phase.
    kurven_speicher[2 * m + 2][i] = betrag_oben;
    kurven_speicher[2 * m + 3][i] = phase_oben;
    kurven_speicher[2 * m + 4][i] = betrag_unten;
    kurven_speicher[2 * m + 5][i] = phase_unten;
  }
}

// ---- The square box of the Nichols diagram and the Nyquist plot ------------------------------------------

void quadrat_bereich_aufweiten(extended& minimum, extended& maximum) {
  // Uses a small threshold instead of the Bode diagram's one unit, and the bound is inclusive.
  if (maximum - minimum <= 0.001L) {
    minimum -= 1;
    maximum += 1;
  }
}

// Column of a value in a linear box; the result and x come from rahmen_spalte_innen.
bool quadrat_spalte(int links, int rechts, extended wert, extended minimum, extended maximum, int& x) {
  Tplot_rahmen r;
  r.box.links = links;
  r.box.rechts = rechts;
  r.box.x_min = minimum;
  r.box.x_max = maximum;
  return rahmen_spalte_innen(r, wert, x);
}

bool quadrat_zeile(int oben, int unten, extended wert, extended minimum, extended maximum, int& y) {
  Tplot_rahmen r;
  r.box.oben = oben;
  r.box.unten = unten;
  r.box.y_min = minimum;
  r.box.y_max = maximum;
  return rahmen_zeile_innen(r, wert, y);
}

// The list ends with the first value above the maximum: min 23, max 40, step 5 give 15, 20, …, 40,
// 45. The size cap limits the list when the step is tiny next to the range.
std::vector<extended> quadrat_gitterwerte(extended minimum, extended maximum, extended schritt) {
  std::vector<extended> werte;
  extended k = bode_erster_gitterwert(minimum, schritt);
  while (werte.size() < 100000) {
    werte.push_back(k);
    if (!(k <= maximum)) break;
    k += schritt;
  }
  return werte;
}

// Pulls the nearer end to zero so the origin always lies inside the range.
void ortskurve_extreme_mit_null(extended& minimum, extended& maximum) {
  if (maximum < 0) maximum = 0;
  if (minimum > 0) minimum = 0;
}

std::vector<int> ortskurve_gitterlinien(int lo, int hi, int anker) {
  std::vector<int> linien;
  // With the anchor outside lo … hi, no grid lines are returned.
  if (anker < lo || anker > hi) return linien;
  linien.push_back(anker);
  // Lines are spaced a tenth of quadrat_seite apart, first upward from the anchor and then
  // downward, each strictly inside lo and hi.
  for (int p = anker + quadrat_seite / 10; p < hi; p += quadrat_seite / 10) linien.push_back(p);
  for (int p = anker - quadrat_seite / 10; p > lo; p -= quadrat_seite / 10) linien.push_back(p);
  return linien;
}

std::string quadrat_titel_text(bool nichols, std::int32_t punkte) {
  return std::string(nichols ? "NICHOLS- DIAGRAMM    berechnet  an " : "ORTSKURVE    berechnet  an ") +
         std::to_string(punkte) + " FREQUENZPUNKTEN";
}

std::array<std::string, 3> start_legende(bool mehrere, bool in_hz) {
  return {mehrere ? "Der Beginn der Kurven bei" : "Der Beginn der Kurve bei",
          in_hz ? "FREQUENZ minimal  wird gekennzeichnet durch" : "OMEGA minimal  wird gekennzeichnet durch",
          mehrere ? "die Markierungen" : "die Markierung"};
}

std::array<std::string, 4> frequenz_zeilen(bool in_hz, bool einheiten, const std::string& zeiteinheit,
                                           extended w_min, extended w_max, char trenner) {
  // Without units the frequency lines get no suffix; otherwise " Hz", or " 1/" followed by the
  // time unit.
  const std::string einheit = !einheiten ? "" : in_hz ? " Hz" : " 1/" + zeiteinheit;
  const std::string name = in_hz ? "FREQUENZ" : "OMEGA";
  return {in_hz ? "Die Frequenz durchläuft die Werte" : "Die Kreisfrequenz durchläuft die Werte",
          "von  " + name + " minimal =" + text_exponent(w_min, 3, trenner) + einheit,
          "bis  " + name + " maximal =" + text_exponent(w_max, 3, trenner) + einheit,
          "( logarithmisch äquidistante Schritte )"};
}

std::string nichols_schritt_text(extended schritt, const std::string& einheit, char trenner) {
  return "        " + text_festkomma(schritt, 7, 2, trenner) + einheit;
}

Tachsen_name nichols_achsen_name(const std::string& fkt_symbol, bool in_hz) {
  // The Hz label is longer and gets 385 as its second member instead of 400.
  if (in_hz) return {"  | " + fkt_symbol + " ( j 2 pi f ) | ", 385};
  return {"  | " + fkt_symbol + " ( j w ) | ", 400};
}

Tachsen_name ortskurve_achsen_name(const std::string& teil, const std::string& fkt_symbol, bool in_hz, int x) {
  // As with the Nichols label, the longer Hz text moves 20 to the left of x.
  if (in_hz) return {teil + " { " + fkt_symbol + " ( j 2 pi f ) }", x - 20};
  return {teil + " { " + fkt_symbol + " ( j w ) }", x};
}

}  // namespace zadov
