// GUI-free core of the identification data generation: Bode and step-response data of the loop with dead time,
// noise and quantisation.
#include "identifikation/U5_Erstellen_kern.h"

#include <algorithm>
#include <cmath>

#include "darstellung/Uallgemein_kurven_kern.h"
#include "hauptfenster/U3_Datensatz_kern.h"
#include "hauptfenster/U3_Identdaten_kern.h"
#include "modell/Ukreis_wache.h"
#include "modell/Urechne_antworten.h"
#include "modell/Urechne_kurven.h"
#include "plattform/Zahleingabe.h"
#include "plattform/Zahltext.h"
#include "plattform/Zufall.h"

namespace zadov {

namespace {

constexpr extended zwei_pi = 2 * 3.14159265358979323846264338327950288L;
constexpr std::size_t titel_laenge = 46;

// The curve store's rows the identification window and the writers read.
constexpr long z_abszisse = 1, z_quelle_1 = 2, z_quelle_2 = 3, z_gen_1 = 4, z_gen_2 = 5, z_gen_3 = 6;
constexpr long z_kopie = 7, z_lage = 10;

// The extremes of rows 1 .. n of a row, from +1e100 / −1e100.
void extreme(const Tkurven_zeile& z, std::int32_t n, extended& min, extended& max) {
  min = 1e100L;
  max = -1e100L;
  for (long k = 1; k <= n; ++k) {
    min = std::min(min, z[k]);
    max = std::max(max, z[k]);
  }
}

// A value below 1e-15 of its row's range is the residue of a cancellation (a PT2's response at t = 0 computed as
// 1.08E-19): it is 0 on the plot's axis and in the file.
void reste_nullen(Tkurven_zeile& z, std::int32_t n) {
  extended lo = 0, hi = 0;
  extreme(z, n, lo, hi);
  for (long k = 1; k <= n; ++k) z[k] = rest_als_null(z[k], hi - lo);
}

// Uniform noise in [−a, a): (r − 0.5)·2·a with r in [0, 1).
extended rauschwert(extended amplitude) { return (zufall() - 0.5L) * 2 * amplitude; }

void bode_bereiche(Tbode_erstellung& e) {
  extreme(e.betrag, e.anzahl, e.betrag_min, e.betrag_max);
  extreme(e.phase, e.anzahl, e.winkel_min, e.winkel_max);
}

void esa_bereich(Tesa_erstellung& e, const Tkurven_zeile& z) {
  extreme(z, e.anzahl, e.wert_min, e.wert_max);
  e.wert_min = std::min(e.wert_min, e.quelle_min);
  e.wert_max = std::max(e.wert_max, e.quelle_max);
}

// y(t_k − ttot) of the source's partial fractions at the data times, 0 where t_k < ttot. The poles passed
// the source's computation, so the grid refuses none of them.
void esa_werte(const Tesa_erstellung& e, extended ttot, Tkurven_zeile& werte) {
  zeitwerte_gitter_berechnen(e.pole_re, e.pole_im, e.res_re, e.res_im, e.vielfachheit, e.pole_anzahl, 0, e.dt,
                             e.anzahl, ttot, werte);
  reste_nullen(werte, e.anzahl);
}

std::string bereich_text(extended minimum, extended maximum) {
  return "          " + erstellung_zahl_text(minimum) + " <= Zahl <= " + erstellung_zahl_text(maximum);
}

std::string ausserhalb(const std::string& text) {
  return "Ihre Eingabe   " + eingabe_zitat(text) + "   liegt ausserhalb des zulässigen Wertebereiches!" + "\r" + "\r";
}

}  // namespace

// ---- Bode data -------------------------------------------------------------------------------------

Tbefund bode_quelle_berechnen(Tbode_erstellung& e) {
  const bildbereich_wache wache;
  // The Bode view may have left the asymptotic polygon on: the data are the exact response.
  polygonzug = 0;
  const Tbefund b = kurve_auswerten(Tkurven_art::frequenz, 1, 1);
  if (!b.ok()) return b;
  e.anzahl = anzahl_frequenzpunkte;
  // The sweep stores Hz while the range is shown in Hz; the data hold angular frequency.
  const extended faktor = frequenz_in_hz != 0 ? zwei_pi : 1;
  for (long k = 1; k <= e.anzahl; ++k) {
    e.omega[k] = faktor * kurven_speicher[z_abszisse][k];
    e.betrag_quelle[k] = kurven_speicher[z_quelle_1][k];
    e.phase_quelle[k] = kurven_speicher[z_quelle_2][k];
  }
  reste_nullen(e.betrag_quelle, e.anzahl);
  reste_nullen(e.phase_quelle, e.anzahl);
  bode_uebernehmen(e);
  return b;
}

void bode_uebernehmen(Tbode_erstellung& e) {
  for (long k = 1; k <= e.anzahl; ++k) {
    e.betrag[k] = e.betrag_quelle[k];
    e.phase_totzeit[k] = e.phase[k] = e.phase_quelle[k];
  }
  bode_bereiche(e);
}

void bode_totzeit_anwenden(Tbode_erstellung& e, extended ttot) {
  // e^(−jωT) turns the phase by −ωT radians; the phase is not folded.
  for (long k = 1; k <= e.anzahl; ++k) {
    e.phase_totzeit[k] = e.phase_quelle[k] - e.omega[k] * ttot * konst_grad;
    e.phase[k] = e.phase_totzeit[k];
    e.betrag[k] = e.betrag_quelle[k];
  }
  bode_bereiche(e);
}

void bode_betrag_verrauschen(Tbode_erstellung& e, extended amplitude) {
  for (long k = 1; k <= e.anzahl; ++k) {
    e.betrag[k] = e.betrag_quelle[k] + rauschwert(amplitude);
    e.phase[k] = e.phase_totzeit[k];
  }
  bode_bereiche(e);
}

void bode_winkel_verrauschen(Tbode_erstellung& e, extended amplitude) {
  for (long k = 1; k <= e.anzahl; ++k) e.phase[k] = e.phase_totzeit[k] + rauschwert(amplitude);
  bode_bereiche(e);
}

void bode_zeilen_schreiben(const Tbode_erstellung& e) {
  const extended l1 = std::log10(e.omega[1]), ln = std::log10(e.omega[e.anzahl]);
  for (long k = 1; k <= e.anzahl; ++k) {
    kurven_speicher[z_abszisse][k] = kurven_speicher[z_kopie][k] = e.omega[k];
    kurven_speicher[z_quelle_1][k] = kurven_speicher[z_kopie + 1][k] = e.betrag_quelle[k];
    kurven_speicher[z_quelle_2][k] = kurven_speicher[z_kopie + 2][k] = e.phase_quelle[k];
    kurven_speicher[z_gen_1][k] = e.betrag[k];
    kurven_speicher[z_gen_2][k] = e.phase_totzeit[k];
    kurven_speicher[z_gen_3][k] = e.phase[k];
    kurven_speicher[z_lage][k] = ln > l1 ? (std::log10(e.omega[k]) - l1) / (ln - l1) : 0;
  }
  anzahl_frequenzpunkte = e.anzahl;
  idf_winkel_min = e.winkel_min;
  idf_winkel_max = e.winkel_max;
}

// ---- Step-response data ----------------------------------------------------------------------------

Tbefund esa_quelle_berechnen(Tesa_erstellung& e) {
  const bildbereich_wache wache;
  const Tbefund b = kurve_auswerten(Tkurven_art::zeit, 1);
  if (!b.ok()) return b;
  e.anzahl = anzahl_zeitpunkte;
  e.pole_re = akt_pole_re;
  e.pole_im = akt_pole_im;
  e.res_re = residuen_re;
  e.res_im = residuen_im;
  e.vielfachheit = pol_vielfachheit;
  e.pole_anzahl = anzahl_pole_verschieden;
  e.dt = (zeit_max - zeit_min) / (e.anzahl - 1);
  for (long k = 1; k <= e.anzahl; ++k) e.t[k] = e.dt * extended(k - 1);
  esa_werte(e, 0, e.quelle);
  extreme(e.quelle, e.anzahl, e.quelle_min, e.quelle_max);
  esa_uebernehmen(e);
  return b;
}

void esa_uebernehmen(Tesa_erstellung& e) {
  for (long k = 1; k <= e.anzahl; ++k) e.totzeit[k] = e.rauschen[k] = e.quant[k] = e.quelle[k];
  esa_bereich(e, e.quelle);
}

void esa_totzeit_anwenden(Tesa_erstellung& e, extended ttot) {
  if (ttot > 0)
    esa_werte(e, ttot, e.totzeit);
  else
    e.totzeit = e.quelle;
  for (long k = 1; k <= e.anzahl; ++k) e.rauschen[k] = e.quant[k] = e.totzeit[k];
  esa_bereich(e, e.totzeit);
}

void esa_rauschen_anwenden(Tesa_erstellung& e, extended amplitude) {
  for (long k = 1; k <= e.anzahl; ++k) e.rauschen[k] = e.quant[k] = e.totzeit[k] + rauschwert(amplitude);
  esa_bereich(e, e.rauschen);
}

void esa_quantisieren_anwenden(Tesa_erstellung& e, std::uint8_t nbit, extended ymax) {
  const extended ymin = quant_ymin_berechnen(nbit, ymax), stufe = quant_stufe_berechnen(nbit, ymax);
  for (long k = 1; k <= e.anzahl; ++k) {
    extended y = std::clamp(e.rauschen[k], ymin, ymax);
    // Nearest level, halves to even.
    if (nbit != 0) y = runden(y / stufe) * stufe;
    e.quant[k] = y;
  }
  esa_bereich(e, e.quant);
}

extended esa_rauschen_hoechstens(const Tesa_erstellung& e) {
  return std::max(std::fabs(e.quelle_min), std::fabs(e.quelle_max)) / 2;
}

void esa_zeilen_schreiben(const Tesa_erstellung& e) {
  for (long k = 1; k <= e.anzahl; ++k) {
    kurven_speicher[1][k] = e.t[k];
    kurven_speicher[2][k] = e.quelle[k];
    kurven_speicher[3][k] = e.totzeit[k];
    kurven_speicher[4][k] = e.rauschen[k];
    kurven_speicher[5][k] = e.quant[k];
  }
  anzahl_zeitpunkte = e.anzahl;
}

extended quant_stufe_berechnen(std::uint8_t nbit, extended ymax) {
  return nbit == 0 ? ymax : ymax / std::ldexp(1.0L, nbit - 1);
}

extended quant_ymin_berechnen(std::uint8_t nbit, extended ymax) {
  if (nbit == 0) return -ymax;
  if (nbit == 1) return 0;
  const extended stufen = std::ldexp(1.0L, nbit - 1);
  return -ymax * (stufen - 1) / stufen;
}

// ---- Checks and texts ------------------------------------------------------------------------------

std::string erstellung_zahl_text(extended x) { return " " + text_exponent(x, 5); }

Terstellung_pruefung erstellung_zahl_pruefen(const std::string& text, extended minimum, extended maximum) {
  std::string t = text;
  std::replace(t.begin(), t.end(), ',', '.');
  Terstellung_pruefung p;
  const zahl_eingabe e = zahl_lesen(t);
  if (e.ergebnis != eingabe_ergebnis::ok) {
    p.meldung = eingabe_meldung(t, e.ergebnis);
  } else if (!(e.wert >= minimum && e.wert <= maximum)) {
    p.meldung = ausserhalb(t) + bereich_text(minimum, maximum);
  } else {
    p.ok = true;
    p.wert = e.wert;
    p.anzeige = erstellung_zahl_text(e.wert);
  }
  return p;
}

Terstellung_pruefung erstellung_ganzzahl_pruefen(const std::string& text, int minimum, int maximum) {
  std::string t = text;
  std::replace(t.begin(), t.end(), ',', '.');
  Terstellung_pruefung p;
  const ganzzahl_eingabe e = ganzzahl_lesen(t);
  if (e.ergebnis != eingabe_ergebnis::ok) {
    p.meldung = eingabe_meldung(t, e.ergebnis);
  } else if (e.wert < minimum || e.wert > maximum) {
    p.meldung = ausserhalb(t) + "          " + std::to_string(minimum) + " <= Zahl <= " + std::to_string(maximum);
  } else {
    p.ok = true;
    p.wert = e.wert;
    p.anzeige = std::to_string(e.wert);
  }
  return p;
}

std::string ident_titel_aus(const std::string& text) {
  std::string t = titel_zeichen_filtern(text).text;
  std::string gross;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    // ä ö ü are C3 A4, C3 B6, C3 BC; their capitals C3 84, C3 96, C3 9C.
    if (c == 0xC3 && i + 1 < t.size()) {
      const unsigned char d = static_cast<unsigned char>(t[i + 1]);
      gross += t[i];
      gross += static_cast<char>(d == 0xA4 || d == 0xB6 || d == 0xBC ? d - 0x20 : d);
      ++i;
    } else {
      gross += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : t[i];
    }
  }
  std::string z = gross;
  const std::size_t n = zeichen_anzahl(z);
  if (n < titel_laenge) z.append(titel_laenge - n, '_');
  return kurztext(z, titel_laenge);
}

}  // namespace zadov
