// GUI-free core of the identification window.
#include "identifikation/U5_Identifikation_kern.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "plattform/Meldungen.h"

namespace zadov {

// ---------------------------------------------------------------------------------------------------------
// Preparing step-response data: smoothing, FIR low-pass filters and the signal's characteristic values.
// ---------------------------------------------------------------------------------------------------------

extended signal_endwert = 0, signal_ueberschwingen = 0, signal_pt2_d = 0, signal_pt2_wo = 0, signal_steigung = 0;

namespace {

constexpr std::int32_t mindestpunkte = 5;  // the end formulas and the slope use the points N - 4 .. N
constexpr extended wert_grenze = 1e1000L;  // above every value a data file can hold; keeps all sums finite

// Checks the count and the values every step relies on; shows the refusal itself.
bool daten_pruefen(const Tesa_arbeitskopie& daten, bool zeiten_steigend) {
  const std::int32_t n = daten.anzahl;
  if (n < mindestpunkte || n > Tkurven_zeile::obergrenze) {
    meldung_fehler("Die Daten umfassen " + std::to_string(n) + " Punkte.\r" +
                   "Geglättet, gefiltert und ausgewertet werden nur Daten mit 5 bis 701 Punkten.");
    return false;
  }
  for (std::int32_t i = 1; i <= n; ++i) {
    for (const extended w : {daten.t[i], daten.y[i]}) {
      if (!std::isfinite(w) || std::fabs(w) > wert_grenze) {
        meldung_fehler("Der Datenpunkt " + std::to_string(i) + " enthält einen Wert, mit dem " +
                       "nicht gerechnet werden kann.");
        return false;
      }
    }
    if (zeiten_steigend && i > 1 && !(daten.t[i] > daten.t[i - 1])) {
      meldung_fehler("Die Zeitwerte der Daten nehmen beim Punkt " + std::to_string(i) + " nicht zu.\r" +
                     "Die Kennwerte des Signals lassen sich nicht bestimmen.");
      return false;
    }
  }
  return true;
}

// One pass of the five-point least-squares cubic, written as the value plus a multiple of the fourth
// difference d4 = x[a] - 4x[a+1] + 6x[a+2] - 4x[a+3] + x[a+4] (which vanishes for a cubic):
//   ends:     y1 = x1 - d4/70,           y2 = x2 + 2·d4/35   (and mirrored at N, N - 1)
//   interior: y[i] = (-3x[i-2] + 12x[i-1] + 17x[i] + 12x[i+1] - 3x[i+2])/35
// The weights apply to the data less x1, and the sums are divided (not multiplied by a rounded 1/35), so a
// cubic of integers is reproduced exactly.
void glaettungs_durchgang(Tkurven_zeile& y, std::int32_t n) {
  const Tkurven_zeile x = y;
  const extended x1 = x[1];
  const auto d = [&](std::int32_t i) { return x[i] - x1; };
  y[1] = x1 + (69 * d(1) + 4 * d(2) - 6 * d(3) + 4 * d(4) - d(5)) / 70;
  y[2] = x1 + (2 * d(1) + 27 * d(2) + 12 * d(3) - 8 * d(4) + 2 * d(5)) / 35;
  for (std::int32_t i = 3; i <= n - 2; ++i)
    y[i] = x1 + (-3 * d(i - 2) + 12 * d(i - 1) + 17 * d(i) + 12 * d(i + 1) - 3 * d(i + 2)) / 35;
  y[n - 1] = x1 + (2 * d(n - 4) - 8 * d(n - 3) + 12 * d(n - 2) + 27 * d(n - 1) + 2 * d(n)) / 35;
  y[n] = x1 + (-d(n - 4) + 4 * d(n - 3) - 6 * d(n - 2) + 4 * d(n - 1) + 69 * d(n)) / 70;
}

// The filters' designs: passband edge 0.01·nr, stopband edge 0.05·nr of the sampling frequency, ripple below
// 0.1 dB, attenuation above 60 dB. Taps h[0] .. h[K] (h[K] the centre); the rest follows by symmetry.
struct Tfir_entwurf {
  int ordnung;
  double teiler;
  std::array<double, 35> haelfte;
};

constexpr std::array<Tfir_entwurf, fir_anzahl> fir_entwuerfe{{
    {0, 1, {1}},
    {68, 1.010997, {-0.000781290, -0.000761312, -0.001092288, -0.001479971, -0.001914354, -0.002379552, -0.002853188,
                    -0.003306465, -0.003704013, -0.004004798, -0.004163597, -0.004132585, -0.003862993, -0.003307093,
                    -0.002420831, -0.001166725, 0.000483932,  0.002549402,  0.005035156,  0.007931280,  0.011211975,
                    0.014837220,  0.018749913,  0.022877687,  0.027138111,  0.031434859,  0.035667206,  0.039728336,
                    0.043512323,  0.046916731,  0.049846698,  0.052218957,  0.053964952,  0.055033546,  0.055393273}},
    {34,
     1.010299,
     {-0.001218547, -0.002283083, -0.003946188, -0.005830619, -0.007520595, -0.008411299, -0.007766397, -0.004830358,
      0.001030179, 0.010171837, 0.022546353, 0.037617533, 0.054368338, 0.071383152, 0.087020738, 0.099640544,
      0.107842118, 0.110686679}},
    {24,
     1.0027,
     {-0.001281989, -0.003752282, -0.007613721, -0.011686000, -0.013521523, -0.009753427, 0.002845714, 0.025907770,
      0.058211113, 0.095247608, 0.130004295, 0.154842551, 0.163861591}},
    {18,
     1,
     {-0.002004176, -0.007140084, -0.014521132, -0.018320013, -0.008618834, 0.023437974, 0.078237415, 0.143356762,
      0.196824910, 0.217545501}},
    {14,
     1,
     {-0.003610467, -0.013426042, -0.022816292, -0.010961402, 0.043873126, 0.138393059, 0.232487666, 0.272234311}},
}};

}  // namespace

bool daten_glaetten(std::uint16_t durchgaenge, Tesa_arbeitskopie& daten) {
  if (!daten_pruefen(daten, false)) return false;
  for (std::uint16_t k = 0; k < durchgaenge; ++k) glaettungs_durchgang(daten.y, daten.anzahl);
  return true;
}

Tfir_filter fir_filter(int nr) {
  const Tfir_entwurf& e = fir_entwuerfe.at(static_cast<std::size_t>(nr));
  Tfir_filter f;
  f.ordnung = e.ordnung;
  f.halbe = e.ordnung / 2;
  f.teiler = e.teiler;
  for (int j = 0; j <= f.halbe; ++j) {
    f.h[j] = e.haelfte[static_cast<std::size_t>(j)] / e.teiler;
    f.h[f.ordnung - j] = f.h[j];
  }
  return f;
}

bool fir_filtern(int nr, Tesa_arbeitskopie& daten) {
  if (nr < 0 || nr >= fir_anzahl) {
    meldung_fehler("Ein Filter mit der Nummer " + std::to_string(nr) + " gibt es nicht.");
    return false;
  }
  if (!daten_pruefen(daten, false)) return false;
  const Tfir_filter f = fir_filter(nr);
  const std::int32_t n = daten.anzahl;
  if (n - f.halbe < mindestpunkte) {
    meldung_fehler("Das Filter Nummer " + std::to_string(nr) + " ( FIR- Tiefpass vom Grad " +
                   std::to_string(f.ordnung) + " ) verkürzt die Daten um " + std::to_string(f.halbe) +
                   " Punkte:\rvon den " + std::to_string(n) + " Datenpunkten blieben weniger als 5 übrig.\r\r" +
                   "Die Daten werden nicht gefiltert !");
    return false;
  }
  const Tkurven_zeile x = daten.y;
  const extended x1 = x[1];
  for (std::int32_t i = 1; i <= n; ++i) {
    extended summe = 0;
    for (std::int32_t j = 0; j <= std::min<std::int32_t>(f.ordnung, i - 1); ++j)
      summe += static_cast<extended>(f.h[j]) * (x[i - j] - x1);
    daten.y[i] = x1 + summe;
  }
  // The symmetric filter delays by K points: move the output back by K.
  for (std::int32_t i = f.halbe + 1; i <= n; ++i) daten.y[i - f.halbe] = daten.y[i];
  daten.anzahl = n - f.halbe;
  return true;
}

std::optional<Tsignal_kennwerte> signal_kennwerte_ermitteln(Tesa_arbeitskopie& daten) {
  signal_endwert = signal_ueberschwingen = signal_pt2_d = signal_pt2_wo = signal_steigung = 0;
  if (!daten_pruefen(daten, true)) return std::nullopt;
  const std::int32_t n = daten.anzahl;
  const Tkurven_zeile& t = daten.t;
  Tkurven_zeile y = daten.y;

  const extended a = y[1];
  std::int32_t i_max = 1, i_min = 1;
  for (std::int32_t i = 1; i <= n; ++i) {
    y[i] -= a;
    if (y[i] > y[i_max]) i_max = i;
    if (y[i] < y[i_min]) i_min = i;
  }
  // The rise starts at the last point that still holds the start value.
  std::int32_t i_start = 1;
  while (i_start < n && y[i_start + 1] == 0) ++i_start;

  Tsignal_kennwerte k;
  k.endwert = y[n];
  k.wert_min = y[i_min];
  k.wert_max = y[i_max];
  k.dauer = t[n] - t[1];
  k.steigung = (y[n] - y[n - 4]) / (t[n] - t[n - 4]);
  if (k.endwert != 0) {
    const std::int32_t i_spitze = k.endwert > 0 ? i_max : i_min;
    k.ueberschwingen = (y[i_spitze] - k.endwert) / k.endwert;
    if (k.ueberschwingen > 0 && k.ueberschwingen < 1) {
      // With L = ln(1/ü): D = L/sqrt(L² + π²), and sqrt(1 - D²) = π/sqrt(L² + π²), so that
      // Wo = π/(t_peak·sqrt(1 - D²)) = sqrt(L² + π²)/t_peak without the cancellation in 1 - D².
      const extended pi = std::numbers::pi_v<extended>;
      const extended l = -std::log(k.ueberschwingen);
      const extended r = std::sqrt(l * l + pi * pi);
      k.pt2_d = l / r;
      k.pt2_wo = r / (t[i_spitze] - t[i_start]);
    }
  }
  for (const extended w : {k.endwert, k.ueberschwingen, k.pt2_d, k.pt2_wo, k.steigung, k.dauer}) {
    if (!std::isfinite(w)) {
      meldung_fehler("Die Kennwerte dieses Signals übersteigen den Zahlenbereich der Rechnung.");
      return std::nullopt;
    }
  }

  daten.y = y;
  wert_min = k.wert_min;
  wert_max = k.wert_max;
  signal_endwert = k.endwert;
  signal_ueberschwingen = k.ueberschwingen;
  signal_pt2_d = k.pt2_d;
  signal_pt2_wo = k.pt2_wo;
  signal_steigung = k.steigung;
  return k;
}

Tsignal_info signal_info_art(const Tsignal_kennwerte& k) {
  if (k.endwert == 0) return Tsignal_info::keine_angaben;
  if (k.ueberschwingen > 0)
    return k.ueberschwingen < 1 ? Tsignal_info::ueberschwingen : Tsignal_info::ueberschwingen_ohne_pt2;
  if (std::fabs(k.steigung) > std::fabs(k.endwert) / (10 * k.dauer)) return Tsignal_info::ansteigend;
  return Tsignal_info::keine_angaben;
}

}  // namespace zadov
