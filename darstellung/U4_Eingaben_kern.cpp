// The value rules of the input window's panels: entry check, signal transforms, confirm checks.
#include "darstellung/U4_Eingaben_kern.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "hauptfenster/U2_Daten_eingabe_kern.h"
#include "modell/Umprechne.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahleingabe.h"
#include "plattform/Zahltext.h"

namespace zadov {

namespace {

// Magnitude threshold shared by the signal checks: an amplitude below it is refused, and
// general-signal coefficients at or below it are set to 0 before the degree test.
constexpr extended signal_schwelle = 1E-10L;
// Bounds on the number of time points and frequency points; they are checked only when a panel is
// confirmed, not when the field is left.
constexpr std::int32_t punkte_min = 51, punkte_max = 701;
// Allowed decade exponents; on confirm, the frequency range can therefore run from 10^-9 up to
// 10^12.
constexpr std::int32_t dekade_grenze_min = -9, dekade_grenze_max = 12;

std::string neun(extended x) { return exponent_text(x, 10); }

// Nearest integer, halves to even (the default rounding mode), held one inside the 32-bit range so that
// the frequency panel's widening by one decade cannot overflow.
std::int32_t gerundet(extended v) {
  const extended r = std::nearbyint(v);
  // For example, an entry of 1E10 (the default upper bound of a field) gives 2147483646 rather
  // than the full 32-bit maximum.
  constexpr extended grenze = std::numeric_limits<std::int32_t>::max() - 1;
  if (r > grenze) return std::int32_t(grenze);
  if (r < -grenze) return -std::int32_t(grenze);
  return std::int32_t(r);
}

std::string ganz(std::int32_t n) { return text_ganzzahl(n); }

// 10^n as the data-set file keeps it.
extended dekade_wert(std::int32_t n) {
  // The power is rounded through auf_dateistellen; a failure there is ignored, and the unrounded
  // value is returned.
  extended w = std::pow(10.0L, extended(n));
  auf_dateistellen(w);
  return w;
}

std::string punkte_meldung() {
  return "Die Anzahl der Zeitpunkte sind muss innerhalb\r" + ganz(punkte_min) + " <= ZEITPUNKTE <= " +
         ganz(punkte_max) + "\r" + "liegen!";
}

}  // namespace

// Stays null until a grid panel opens and sets it.
extended* gitter_ziel = nullptr;

std::string signal_zahl_text(extended x, bool mit_vorzeichen) {
  if (!mit_vorzeichen) return "  " + neun(x);
  // Negative zero compares equal to 0, so it also prints as the fixed-point zero and never as "
  // -".
  if (x == 0) return text_festkomma(0, 8, 4, anzeige_trenner());
  return (x > 0 ? "  " : " -") + neun(std::fabs(x));
}

// For example, 3 gives "+3", 0 gives "+0", and -2 gives "-2" (its own minus sign).
std::string exponent_feld_text(std::int32_t n) { return (n >= 0 ? "+" : "") + ganz(n); }

feld4_pruefung eingabe_pruefen_kern(Tfeld4 feld, const std::string& roh, extended minimum, extended maximum) {
  feld4_pruefung e;
  std::string text = roh;
  // A decimal comma is accepted: "1,5" is read as "1.5", and the error boxes quote this converted
  // text.
  for (char& c : text)
    if (c == ',') c = '.';
  const zahl_eingabe z = zahl_lesen(text);
  // On any failure the returned e keeps ok false, and no variable has been written yet.
  if (z.ergebnis != eingabe_ergebnis::ok) {
    meldung_fehler(eingabe_meldung(text, z.ergebnis));
    return e;
  }
  // Stored as the data-set file keeps it: a value accepted here is the value a saved file reads back.
  extended v = z.wert;
  if (!auf_dateistellen(v)) {
    meldung_fehler(eingabe_meldung(text, eingabe_ergebnis::keine_zahl));
    return e;
  }
  // The range test uses the rounded value; the defaults are -1E10 and 1E10, and both ends are
  // inclusive.
  if (v < minimum || v > maximum) {
    meldung_fehler("Ihre Eingabe   " + eingabe_zitat(text) + "   liegt ausserhalb des zulässigen Wertebereiches!" + "\r" +
                   std::string(23, ' ') + neun(minimum) + " <= Zahl <= " + neun(maximum));
    return e;
  }
  // A spacing of 0 passes the default bounds, so it needs its own test; !(v > 0) refuses 0 and
  // every negative value.
  if ((feld == Tfeld4::gitter || feld == Tfeld4::d3gitt) && !(v > 0)) {
    meldung_fehler("Der Abstand der Gitterlinien muss grösser als 0 sein!\r" + std::string(23, ' ') +
                   "Ihre Eingabe:   " + eingabe_zitat(text));
    return e;
  }
  e.ok = true;
  e.wert = v;
  // Default field text: " +" and the exponent form for a positive value, " " and the exponent form
  // with its own minus for a negative one, and the fixed-point zero for 0. Several fields replace
  // this text below.
  e.text = " " + (v == 0 ? text_festkomma(0, 8, 4, anzeige_trenner()) : (v > 0 ? "+" : "") + neun(v));
  // The magnitude is stored for the fields that take no sign: omega, the two times, the counts and
  // the magnitude ends. For example, tmax entered as -3 stores 3.
  const extended b = std::fabs(v);
  switch (feld) {
    case Tfeld4::z2: allg_signal_zaehler[2] = v; break;
    case Tfeld4::z1: allg_signal_zaehler[1] = v; break;
    case Tfeld4::z0: allg_signal_zaehler[0] = v; break;
    case Tfeld4::n2: allg_signal_nenner[2] = v; break;
    case Tfeld4::n1: allg_signal_nenner[1] = v; break;
    case Tfeld4::n0: allg_signal_nenner[0] = v; break;
    case Tfeld4::ampl: sinus_amplitude = v; break;
    case Tfeld4::omeg: sinus_omega = b; break;
    case Tfeld4::phi: sinus_phase = v; break;
    case Tfeld4::tmax: zeit_max = b; break;
    case Tfeld4::tmin: zeit_min = b; break;
    case Tfeld4::nzeit:
      // The count is rounded from the magnitude: -60.5 gives 60 (the half goes to the even
      // number), and the field then shows the plain integer.
      anzahl_zeitpunkte = gerundet(b);
      e.text = ganz(anzahl_zeitpunkte);
      break;
    case Tfeld4::ominexp:
      // Exponents keep their sign: 2.5 gives 2, and -0.4 gives 0, which the field shows as "+0".
      dekade_min = gerundet(v);
      e.text = exponent_feld_text(dekade_min);
      break;
    case Tfeld4::omaxexp:
      dekade_max = gerundet(v);
      e.text = exponent_feld_text(dekade_max);
      break;
    case Tfeld4::nfreq:
      anzahl_frequenzpunkte = gerundet(b);
      e.text = ganz(anzahl_frequenzpunkte);
      break;
    // These fields only pass their checked value back; bereichsfeld stores it.
    case Tfeld4::maxy1:
    case Tfeld4::miny1: break;
    case Tfeld4::var1: var_werte[1] = v; break;
    case Tfeld4::var2: var_werte[2] = v; break;
    case Tfeld4::var3: var_werte[3] = v; break;
    case Tfeld4::var4: var_werte[4] = v; break;
    case Tfeld4::gitter:
      e.text = " " + neun(v);
      // With no grid panel open, the value is checked and shown but written nowhere.
      if (gitter_ziel != nullptr) *gitter_ziel = v;
      break;
    // The sigma or omega triple is chosen by the flag as it stands when the field is left.
    case Tfeld4::d3min: (dreid_panel_sigma ? sigma_min : omega3d_min) = v; break;
    case Tfeld4::d3max: (dreid_panel_sigma ? sigma_max : omega3d_max) = v; break;
    case Tfeld4::d3gitt:
      e.text = " " + neun(v);
      (dreid_panel_sigma ? sigma_schritt : omega3d_schritt) = v;
      break;
    case Tfeld4::bmin: (betrag_linear ? betrag_lin_min : betrag_log_min) = b; break;
    case Tfeld4::bmax: (betrag_linear ? betrag_lin_max : betrag_log_max) = b; break;
  }
  return e;
}

void eingangssignal_bauen(Tbyte art) {
  for (int k = 0; k <= 22; ++k) {
    // All 23 coefficient slots are cleared first, so terms left by an earlier, higher-order signal
    // cannot remain; only slots 0 to 2 are filled below. Any other art returns with E(s) all zero.
    eingangssignal_zaehler[k] = mp_null;
    eingangssignal_nenner[k] = mp_null;
  }
  extended z[3] = {0, 0, 0}, n[3] = {0, 0, 0};
  if (art == signal_sinus) {
    // Degrees to radians: 90 degrees gives pi/2.
    const extended phi = sinus_phase / (180 / std::numbers::pi_v<extended>);
    // Example: A = 2, omega = 3, phi = 90 gives a numerator of 2 s plus a cos term near 0, over
    // s^2 + 9.
    z[1] = sinus_amplitude * std::sin(phi);
    z[0] = sinus_amplitude * sinus_omega * std::cos(phi);
    n[2] = 1;
    n[0] = sinus_omega * sinus_omega;
  } else if (art == signal_allgemein) {
    // Copied as stored; the zeroing of tiny coefficients happens only in allg_signal_pruefen.
    for (int k = 0; k <= 2; ++k) {
      z[k] = allg_signal_zaehler[k];
      n[k] = allg_signal_nenner[k];
    }
  } else {
    return;
  }
  for (int k = 0; k <= 2; ++k) {
    extended_in_mp(eingangssignal_zaehler[k], z[k]);
    extended_in_mp(eingangssignal_nenner[k], n[k]);
  }
}

panel_pruefung sinus_pruefen() {
  panel_pruefung p;
  // Written as !(>=) so that NaN is refused as well as negative or tiny amplitudes.
  if (!(sinus_amplitude >= signal_schwelle)) {
    meldung_fehler("Die Amplitude muss  > 1E-10  sein!");
    p.ok = false;
    p.fokus = Tfeld4::ampl;
    return p;
  }
  // At omega 0 the transform is A sin(phi) / s: zero when phi is a multiple of 180 degrees.
  const extended phi = sinus_phase / (180 / std::numbers::pi_v<extended>);
  // Tested only at an omega of exactly 0. With phi = 180, the computed sine is about 1.2E-16,
  // within the threshold, so the entry is refused and the focus goes to omega.
  if (sinus_omega == 0 && std::fabs(std::sin(phi)) <= signal_schwelle) {
    meldung_fehler("Bei OMEGA = 0 muss sin ( PHI ) ungleich 0 sein!");
    p.ok = false;
    p.fokus = Tfeld4::omeg;
  }
  return p;
}

panel_pruefung allg_signal_pruefen(bool& esa) {
  panel_pruefung p;
  esa = false;
  // a and b end as the highest index of a nonzero denominator and numerator coefficient; both stay
  // 0 when every coefficient is zero.
  int a = 0, b = 0;
  for (int i = 0; i <= 2; ++i) {
    if (std::fabs(allg_signal_zaehler[i]) <= signal_schwelle) allg_signal_zaehler[i] = 0;
    else b = i;
    if (std::fabs(allg_signal_nenner[i]) <= signal_schwelle) allg_signal_nenner[i] = 0;
    else a = i;
  }
  auto alle_null = [](const feld<extended, 0, 2>& c) { return c[0] == 0 && c[1] == 0 && c[2] == 0; };
  p.ok = false;
  // The degree test comes first. For example, numerator s^2 over denominator s gives b = 2 and a =
  // 1, so it is refused. An all-zero numerator gives b = 0 and passes to the next test.
  if (a < b) {
    meldung_fehler("Der Zähler- Grad darf nicht größer sein, als der Nenner- Grad!");
    p.fokus = Tfeld4::z2;
  } else if (alle_null(allg_signal_zaehler)) {
    meldung_fehler("WENIGSTENS EIN ZÄHLER- KOEFFIZIENT MUSS DEM BETRAG NACH  > 1E-10 SEIN");
    p.fokus = Tfeld4::z0;
  } else if (alle_null(allg_signal_nenner)) {
    meldung_fehler("WENIGSTENS EIN NENNER- KOEFFIZIENT MUSS DEM BETRAG NACH  > 1E-10 SEIN");
    p.fokus = Tfeld4::n0;
  } else {
    p.ok = true;
    const auto& z = allg_signal_zaehler;
    const auto& n = allg_signal_nenner;
    // The zero tests above have passed, so Z0 is nonzero here. For example, Z0 = N1 = 5 with every
    // other coefficient 0 gives 5 / (5 s).
    esa = z[2] == 0 && z[1] == 0 && n[2] == 0 && n[0] == 0 && z[0] == n[1];
  }
  return p;
}

panel_pruefung zeitbereich_pruefen() {
  panel_pruefung p;
  // An empty range is widened by 0.1 % on each side, so 2 to 2 becomes 1.998 to 2.002, and 0 to 0
  // becomes 0 to 1E-6.
  if (zeit_min > zeit_max) std::swap(zeit_min, zeit_max);
  if (zeit_min == zeit_max) {
    if (zeit_min != 0) {
      zeit_min *= 0.999L;
      zeit_max *= 1.001L;
    } else {
      zeit_max = 1E-6L;
    }
  }
  // The widened ends as the data-set file keeps them.
  if (!auf_dateistellen(zeit_min)) zeit_min = 0;
  if (!auf_dateistellen(zeit_max)) zeit_max = 1E-6L;
  // Values so small that the widening rounds back to them: the range starts at 0.
  if (!(zeit_min < zeit_max)) zeit_min = 0;
  const std::int32_t n = anzahl_zeitpunkte;
  // The corrected time range is kept even when the count fails. The field is offered the nearer
  // bound: 40 gives "51", and 900 gives "701".
  if (n < punkte_min || n > punkte_max) {
    meldung_fehler(punkte_meldung());
    p.ok = false;
    p.fokus = Tfeld4::nzeit;
    p.fokus_text = ganz(n < punkte_min ? punkte_min : punkte_max);
  }
  return p;
}

frequenz_pruefung frequenzbereich_pruefen() {
  frequenz_pruefung p;
  // Equal exponents are widened first: 2 and 2 become 1 and 3. Reversed ones are then swapped, and
  // the flag tells the caller to rewrite both exponent fields.
  if (dekade_min == dekade_max) {
    --dekade_min;
    ++dekade_max;
    p.exponenten_korrigiert = true;
  }
  if (dekade_max < dekade_min) {
    std::swap(dekade_min, dekade_max);
    p.exponenten_korrigiert = true;
  }
  const std::string bereich = "ZULÄSSIGER WERTEBEREICH : \r\r";
  p.ok = false;
  // Only the first failing bound is reported, in this order: lower exponent, upper exponent,
  // count. The corrections made above remain stored even when the check fails.
  if (dekade_min < dekade_grenze_min) {
    meldung_fehler(bereich + ganz(dekade_grenze_min) + " <= EXPONENT <= " + ganz(dekade_grenze_max) + "\r\r");
    p.fokus = Tfeld4::ominexp;
    p.fokus_text = ganz(dekade_grenze_min);
  } else if (dekade_max > dekade_grenze_max) {
    meldung_fehler(bereich + ganz(dekade_grenze_min) + " <= EXPONENT <= +" + ganz(dekade_grenze_max) + "\r\r");
    p.fokus = Tfeld4::omaxexp;
    p.fokus_text = ganz(dekade_grenze_max);
  } else if (anzahl_frequenzpunkte < punkte_min || anzahl_frequenzpunkte > punkte_max) {
    meldung_fehler(bereich + ganz(punkte_min) + " <= ANZAHL DER FREQUENZPUNKTE <= " + ganz(punkte_max) + "\r\r");
    p.fokus = Tfeld4::nfreq;
    p.fokus_text = " " + ganz(anzahl_frequenzpunkte < punkte_min ? punkte_min : punkte_max);
  } else {
    p.ok = true;
    // Example: exponents -1 and 3 give omega from 0.1 to 1000 across 4 decades. Within the bounds
    // the difference is at most 21, so it fits Tbyte.
    omega_min = dekade_wert(dekade_min);
    omega_max = dekade_wert(dekade_max);
    anzahl_dekaden = Tbyte(dekade_max - dekade_min);
  }
  return p;
}

void zeitbereich_zuruecksetzen() {
  // eingabe_alt holds extended values, so the count is rounded back to an integer.
  zeit_max = eingabe_alt[1];
  zeit_min = eingabe_alt[2];
  anzahl_zeitpunkte = gerundet(eingabe_alt[3]);
}

void frequenzbereich_zuruecksetzen() {
  dekade_max = gerundet(eingabe_alt[1]);
  // Each omega end and the decade count are recomputed from the restored exponents, so the four
  // values agree again.
  omega_max = dekade_wert(dekade_max);
  dekade_min = gerundet(eingabe_alt[2]);
  omega_min = dekade_wert(dekade_min);
  anzahl_dekaden = Tbyte(dekade_max - dekade_min);
  anzahl_frequenzpunkte = gerundet(eingabe_alt[3]);
}

bool dreid_panel_sigma = true;

namespace {

struct dreid_bereich {
  // References let one routine edit either triple in place; a const struct still writes through
  // them.
  extended &min, &max, &schritt;
};

dreid_bereich bereich_von(bool sigma) {
  if (sigma) return {sigma_min, sigma_max, sigma_schritt};
  return {omega3d_min, omega3d_max, omega3d_schritt};
}

constexpr extended betrag_ersatz = 1E-6L;

}  // namespace

void dreid_bereich_bestaetigen(bool sigma) {
  const dreid_bereich b = bereich_von(sigma);
  if (b.min > b.max) std::swap(b.min, b.max);
  // For example, 5 to 5 becomes 4 to 6.
  if (b.min == b.max) {
    b.min -= 1;
    b.max += 1;
  }
  // A step the entry check did not see (not a positive number) is treated as too fine.
  const extended schritte = std::nearbyint((b.max - b.min) / b.schritt);
  if (!(b.schritt > 0) || !(schritte <= 20)) b.schritt = (b.max - b.min) / 20;
}

void dreid_bereich_zuruecksetzen(bool sigma) {
  const dreid_bereich b = bereich_von(sigma);
  b.min = eingabe_alt[1];
  b.max = eingabe_alt[2];
  b.schritt = eingabe_alt[3];
}

void betrag_bereich_bestaetigen() {
  if (betrag_linear) {
    extended &m = betrag_lin_min, &M = betrag_lin_max;
    if (m > M) std::swap(m, M);
    if (m == M) {
      // For example, 5 and 5 give 4.995 and 5.005. For 0 and 0, d is 0, the ends stay equal, and
      // the line below gives 0 to 1E-6.
      const extended d = 0.001L * std::fabs(m);
      m -= d;
      M += d;
      if (!(m < M)) M = m + betrag_ersatz;
    }
    return;
  }
  extended &m = betrag_log_min, &M = betrag_log_max;
  if (m > M) std::swap(m, M);
  // For example, 0 and 5E-7 become 1E-6 and 5E-7, which the next swap orders as 5E-7 to 1E-6. Two
  // zero ends both become 1E-6 and are then widened to 1E-6 to 1E-5.
  if (m == 0) m = betrag_ersatz;
  if (M == 0) M = betrag_ersatz;
  // Ordered once more: an end of 0 beside one below the replacement has become the upper end.
  if (m > M) std::swap(m, M);
  if (m == M) M = m * 10;
}

void betrag_bereich_zuruecksetzen() {
  (betrag_linear ? betrag_lin_min : betrag_log_min) = eingabe_alt[1];
  (betrag_linear ? betrag_lin_max : betrag_log_max) = eingabe_alt[2];
}

}  // namespace zadov
