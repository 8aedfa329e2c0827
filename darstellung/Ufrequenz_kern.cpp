// GUI-free rules of the Bode diagram: widened ranges, grid steps, grid lines and columns, scale texts, envelopes.
#include "darstellung/Ufrequenz_kern.h"

#include <algorithm>
#include <cmath>

#include "darstellung/Uallgemein_kurven_kern.h"
#include "plattform/Zahltext.h"

namespace zadov {

void bode_bereich_aufweiten(extended& minimum, extended& maximum) {
  if (maximum - minimum < 1) {
    minimum -= 1;
    maximum += 1;
  }
}

extended bode_betrag_schritt(extended spanne) {
  if (spanne <= 3) return 1;
  if (spanne <= 50) return 5;
  if (spanne <= 100) return 10;
  if (spanne <= 200) return 20;
  if (spanne <= 400) return 40;
  return 50;
}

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
  return std::trunc(minimum / schritt - 1) * schritt;
}

bool bode_gitter_zeile(int oben, int unten, extended wert, extended maximum, extended spanne, int& zeile) {
  const extended y = oben + (maximum - wert) / spanne * static_cast<extended>(unten - oben);
  if (!(y >= oben && y <= unten)) return false;
  zeile = static_cast<int>(runden(y));
  return true;
}

int bode_frequenz_spalte(int links, int rechts, extended lg_min, extended lg_max, extended wert) {
  const extended lg = std::log(wert) / konst_ln10;
  const extended x = links + (lg - lg_min) / (lg_max - lg_min) * static_cast<extended>(rechts - links);
  // A column far outside the canvas stays a valid integer; it is clipped away anyway.
  return static_cast<int>(runden(std::clamp<extended>(x, -1e6L, 1e6L)));
}

bool bode_phasen_linie_stark(extended schritt, extended k, bool geschlossen) {
  const bool gerade = std::llround(k / schritt) % 2 == 0;
  if (schritt > 1 && schritt < 45) return gerade;
  if (schritt == 45) return gerade && geschlossen;
  return false;
}

std::string bode_bereich_text(extended wert, char trenner) {
  return text_festkomma(wert, 8, std::fabs(wert) > 999.99L ? 2 : 3, trenner);
}

std::string bode_frequenz_titel(bool in_hz, bool einheiten, const std::string& zeit_einheit) {
  if (in_hz) return einheiten ? "FREQUENZ  in  Hz" : "FREQUENZ";
  return einheiten ? "OMEGA   in  1 / " + zeit_einheit : "OMEGA";
}

std::string bode_titel_text(bool polygon, std::int32_t punkte) {
  if (polygon) return "BODE-DIAGRAMM [ POLYGONZUG-NÄHERUNG  " + std::to_string(punkte) + " FREQ.-PKTE ]";
  return "BODE-DIAGRAMM [ EXAKT BERECHNET AN  " + std::to_string(punkte) + " FREQ.-PKTN ]";
}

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
    kurven_speicher[2 * m + 2][i] = betrag_oben;
    kurven_speicher[2 * m + 3][i] = phase_oben;
    kurven_speicher[2 * m + 4][i] = betrag_unten;
    kurven_speicher[2 * m + 5][i] = phase_unten;
  }
}

}  // namespace zadov
