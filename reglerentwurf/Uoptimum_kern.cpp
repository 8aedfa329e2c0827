// State of the optimiser and of the tolerance-scheme markers, and the mouse bookkeeping of the marker drag.
#include "reglerentwurf/Uoptimum_kern.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "modell/Ukreis_wache.h"
#include "modell/Umprechne.h"
#include "modell/Urechne_zeit.h"
#include "plattform/Dateistand.h"
#include "plattform/Meldungen.h"
#include "plattform/Zahltext.h"
#include "reglerentwurf/Ueinreg_kern.h"
#include "reglerentwurf/Uoptimum_toleranz_kern.h"
#include "stabilitaet/U6_Stabil_routh_kern.h"

namespace zadov {

Tbyte opt_modus = 0;
std::int32_t opt_zustand = 0;
Tbyte opt_gelaufen = 0;
Tbyte toleranz_modus = 0;
std::int32_t marke_gewaehlt = 0;
Tbyte maustaste_gedrueckt = 0;
std::int32_t maus_x = 0, maus_y = 0, maus_x_vorher = 0, maus_y_vorher = 0;

static std::function<void()> marken_verschieber;

void marken_verschieber_setzen(std::function<void()> verschieben) { marken_verschieber = std::move(verschieben); }

static void marke_verschieben() {
  if (marken_verschieber) marken_verschieber();
}

void marken_maus_gedrueckt(bool links, int x, int y) {
  if (toleranz_modus != 1) return;
  if (links) maustaste_gedrueckt = 1;
  maus_x = maus_x_vorher = x;
  maus_y = maus_y_vorher = y;
  if (marke_gewaehlt != 0) marke_verschieben();
}

void marken_maus_bewegt(int x, int y) {
  maus_x_vorher = x;
  maus_y_vorher = y;
  if (toleranz_modus == 1 && maustaste_gedrueckt == 1 && marke_gewaehlt != 0) marke_verschieben();
  maus_x = maus_y = maus_x_vorher = maus_y_vorher = 0;
}

void marken_maus_losgelassen(bool links, int x, int y) {
  if (links) maustaste_gedrueckt = 0;
  maus_x = x;
  maus_y = y;
  maus_x_vorher = 0;
  maus_y_vorher = 0;
}

// ---- Optimisation vector ---------------------------------------------------------------------------------

Topt_vektor opt_vektor{};
Tbyte opt_anzahl = 0;
Tbyte opt_index_p = 0, opt_index_i = 0, opt_index_d = 0;
Tbyte gesichert_filter_typ = 1;
feld<extended, 1, 7> gesichert_filter_parameter{};
std::uint16_t opt_aufrufe = 0;
extended opt_wert_start = 0, opt_wert_aktuell = 0;
extended zielwert_puffer = 0;
Tbefund opt_letzter_befund;
extended opt_wert_vorher = 0;

Tbyte opt_modus_der_aufgabe(std::int32_t z) { return z % 10 == 1 ? 3 : z % 10 == 2 ? 4 : 5; }

namespace {
// True while opt_verfahren runs: its evaluations belong to the sequence of runs.
bool in_lauf = false;
// The vector as the builders made it from the block: the start of the task, against which its result is judged.
Topt_vektor start_vektor{};
// The vector the report's pull-back of flat parameters left (valid since the last build of the vector): the
// report given again does not move it a second time.
std::optional<Topt_vektor> zurueckgezogen;
}  // namespace

namespace {

Tblock_daten& regler() { return block_daten[block_regler]; }
Tblock_daten& filter() { return block_daten[block_fuehrungsfilter]; }

// A value tried in the loop; the write-back or the give-back follows the run.
void regler_probe(long j, extended x) { block_parameter_schreiben(block_regler, j, x, Tgeltung::probe); }
void filter_probe(long j, extended x) { block_parameter_schreiben(block_fuehrungsfilter, j, x, Tgeltung::probe); }

void indizes_setzen(Tbyte p, Tbyte i, Tbyte d, Tbyte& anzahl) {
  opt_index_p = p;
  opt_index_i = i;
  opt_index_d = d;
  anzahl = static_cast<Tbyte>((p > 0) + (i > 0) + (d > 0));
}

}  // namespace

void regler_vektor_aufbauen(Tbyte& anzahl) {
  opt_folge_beenden();
  opt_vektor.fuellen(0);
  const auto& k = regler().par;
  extended vp = 0, vi = 0, vd = 0;
  switch (regler().typ) {
    case 2: indizes_setzen(1, 0, 0, anzahl); vp = k[1]; break;
    case 3: indizes_setzen(0, 1, 0, anzahl); vi = k[1]; break;
    case 4: indizes_setzen(1, 2, 0, anzahl); vp = k[1]; vi = k[1] / k[2]; break;
    case 5: indizes_setzen(1, 2, 0, anzahl); vp = k[1] * k[2]; vi = k[1] * k[3]; break;
    case 6: indizes_setzen(0, 0, 1, anzahl); vd = k[1]; break;
    case 7: indizes_setzen(1, 0, 2, anzahl); vp = k[1]; vd = k[1] * k[2]; break;
    case 8: indizes_setzen(1, 0, 2, anzahl); vp = k[1] * k[2]; vd = k[1] * k[3]; break;
    case 9:
    case 11:
    case 22: indizes_setzen(1, 2, 3, anzahl); vp = k[1] * k[2]; vi = k[1] * k[3]; vd = k[1] * k[4]; break;
    case 10:
    case 12:  // Kp·(1 + Tv/Tn + 1/(Tn·s) + Tv·s) in parallel form
      indizes_setzen(1, 2, 3, anzahl);
      vp = k[1] * (1 + k[3] / k[2]);
      vi = k[1] / k[2];
      vd = k[1] * k[3];
      break;
    default:
      start_vektor = opt_vektor;
      zurueckgezogen.reset();
      return;
  }
  if (opt_index_p > 0) opt_vektor[opt_index_p] = vp;
  if (opt_index_i > 0) opt_vektor[opt_index_i] = vi;
  if (opt_index_d > 0) opt_vektor[opt_index_d] = vd;
  start_vektor = opt_vektor;
  zurueckgezogen.reset();
}

void fuefi_vektor_aufbauen(Tbyte& anzahl) {
  opt_folge_beenden();
  for (long i = 1; i <= 3; ++i) opt_vektor[i] = 0;
  const auto& f = filter().par;
  // A time constant 0 starts the search at 0.1.
  const auto start = [&f](long j) {
    if (f[j] == 0) filter_probe(j, 0.1L);
  };
  if (filter().typ == 13) {
    start(2);
    opt_vektor[1] = f[2];
    anzahl = 1;
  } else if (filter().typ == 15) {
    start(2);
    start(3);
    opt_vektor[1] = f[2];
    opt_vektor[2] = f[3];
    anzahl = 2;
  }
  start_vektor = opt_vektor;
  zurueckgezogen.reset();
}

void regler_vektor_einsetzen() {
  regler().typ = 9;
  for (long j = 1; j <= 7; ++j) regler_probe(j, 0);
  regler_probe(1, 1);
  if (opt_index_p > 0) regler_probe(2, opt_vektor[opt_index_p]);
  if (opt_index_i > 0) regler_probe(3, opt_vektor[opt_index_i]);
  if (opt_index_d > 0) regler_probe(4, opt_vektor[opt_index_d]);
}

void fuefi_vektor_einsetzen() {
  const Tbyte typ = filter().typ;
  for (long j = 1; j <= 7; ++j) filter_probe(j, 0);
  if (typ == 13 || typ == 15) {
    filter_probe(1, 1);
    filter_probe(2, opt_vektor[1]);
    if (typ == 15) filter_probe(3, opt_vektor[2]);
  }
}

void regler_vektor_zurueck(Tbyte typ, bool& geaendert) {
  auto& b = regler();
  auto slot = [](Tbyte i) { return i > 0 ? opt_vektor[i] : extended{0}; };
  const extended vp = slot(opt_index_p), vi = slot(opt_index_i), vd = slot(opt_index_d);
  auto als_typ = [&b](Tbyte t) {
    b.typ = t;
    b.anzahl = typ_katalog[t].anzpar;
    b.name = kurztext(typ_katalog[t].typ, laenge_blockname);
  };
  b.typ = typ;
  b.anzahl = gesichert_regler_anzpar;
  b.name = kurztext(gesichert_regler_name, laenge_blockname);
  // The returned vector is the user's loop from now on.
  const auto setze = [](long j, extended x) { block_parameter_schreiben(block_regler, j, x, Tgeltung::neu); };
  for (long j = 1; j <= 15; ++j) setze(j, 0);
  geaendert = false;
  // A PI a or PDT1 a whose gain came out 0 has no a form (Tn = Kp/Ki, Tv = Kd/Kp): it stays in the b form.
  if ((typ == 4 && vi == 0) || (typ == 7 && vp == 0)) {
    typ = typ == 4 ? 5 : 8;
    als_typ(typ);
    geaendert = true;
  }
  switch (typ) {
    case 2: setze(1, vp); break;
    case 3: setze(1, vi); break;
    case 4: setze(1, vp); setze(2, vp / vi); break;
    case 5: setze(1, 1); setze(2, vp); setze(3, vi); break;
    case 6: setze(1, vd); break;
    case 7: setze(1, vp); setze(2, vd / vp); break;
    case 8: setze(1, 1); setze(2, vp); setze(3, vd); break;
    case 9:
    case 11:
    case 22: setze(1, 1); setze(2, vp); setze(3, vi); setze(4, vd); break;
    case 10:
    case 12:
      geaendert = true;
      als_typ(9);
      setze(1, 1);
      setze(2, vp);
      setze(3, vi);
      setze(4, vd);
      break;
    default: break;
  }
}

void fuefi_vektor_zurueck() {
  const auto setze = [](long j, extended x) { block_parameter_schreiben(block_fuehrungsfilter, j, x, Tgeltung::neu); };
  for (long j = 1; j <= 7; ++j) setze(j, 0);
  setze(1, 1);
  setze(2, opt_vektor[1]);
  if (filter().typ == 15) setze(3, opt_vektor[2]);
}

void fuehrungsfilter_sichern() {
  gesichert_filter_typ = filter().typ;
  gesichert_filter_parameter.fuellen(0);
  for (long j = 1; j <= filter().anzahl && j <= 7; ++j) gesichert_filter_parameter[j] = filter().par[j];
}

bool opt_stabil_pruefen(bool zu_beginn) {
  const bool stabil = regelkreis_stabilitaet_pruefen() != 0;
  if (stabil) return true;
  meldung_fehler(zu_beginn ? "DER AKTUELLE REGELKREIS BESITZT ZU BEGINN DER OPTIMIERUNG\r\r"
                             "                          KEIN  STABILES  VERHALTEN.\r\r"
                             "DIE OPTIMIERUNG KANN DESHALB NICHT GESTARTET WERDEN."
                           : "DER AKTUELLE REGELKREIS WÄHREND ODER NACH DER OPTIMIERUNG\r\r"
                             "                          KEIN  STABILES  VERHALTEN.\r\r"
                             "DIE OPTIMIERUNG WIRD DESHALB ABGEBROCHEN.");
  const auto zurueck = [](Tbyte nr, long j, extended x) { block_parameter_schreiben(nr, j, x, Tgeltung::zurueck); };
  regler().typ = gesichert_regler_typ;
  for (long j = 1; j <= 7; ++j) zurueck(block_regler, j, 0);
  for (long j = 1; j <= regler().anzahl; ++j) zurueck(block_regler, j, gesichert_regler_parameter[j]);
  filter().typ = gesichert_filter_typ;
  for (long j = 1; j <= 7; ++j) zurueck(block_fuehrungsfilter, j, 0);
  for (long j = 1; j <= filter().anzahl && j <= 7; ++j)
    zurueck(block_fuehrungsfilter, j, gesichert_filter_parameter[j]);
  return false;
}

// ---- Objectives ------------------------------------------------------------------------------------------

namespace {

// The step response of the loop as it stands into curve 1, silently; true when it was computed and the
// closed loop is stable.
bool sprungantwort_stabil() {
  wert_min = konst_1e100;
  wert_max = -konst_1e100;
  opt_letzter_befund = kurve_auswerten(Tkurven_art::zeit, 1);
  const bool ok = opt_letzter_befund.ok();
  pruefung_ok = ok ? 1 : 0;
  return ok && regelkreis_stabilitaet_pruefen() != 0;
}

}  // namespace

extended ziel_ueberschwingen(std::int32_t zustand) {
  if (!sprungantwort_stabil()) return opt_kein_wert;
  if (zustand == 121 || zustand == 131) {
    const extended d = wert_max - ziel_regelfehler_anteil;
    return d * d;
  }
  if (zustand != 111 && zustand != 201) return opt_kein_wert;
  // The final value of the step response is G(0) = b0/a0; a loop without it has no overshoot to speak of.
  const extended e = mp_in_extended(uebertragungsfunktion_zaehler[0]) / mp_in_extended(uebertragungsfunktion_nenner[0]);
  if (e == 0 || !std::isfinite(e)) return opt_kein_wert;
  const extended d = (wert_max - e) / e - ziel_ueberschwingen_anteil;
  return d * d;
}

extended ziel_ausregelzeit(std::int32_t) {
  if (!sprungantwort_stabil()) return opt_kein_wert;
  return ausregelzeit_halbbreite(2, ziel_eps_anteil);
}

extended ziel_toleranzschema() {
  if (!sprungantwort_stabil()) return opt_kein_wert;
  return toleranz_fehlersumme();
}

extended zielfunktion(Tbyte modus, std::uint16_t& aufrufe) {
  if (!in_lauf) opt_folge_beenden();
  ++aufrufe;
  if (modus < 3 || modus > 5) return opt_kein_wert;
  if (opt_zustand < 200)
    regler_vektor_einsetzen();
  else
    fuefi_vektor_einsetzen();
  const extended w = modus == 3   ? ziel_ueberschwingen(opt_zustand)
                     : modus == 4 ? ziel_ausregelzeit(opt_zustand)
                                  : ziel_toleranzschema();
  zielwert_puffer = w;
  return w;
}

// ---- Pattern search --------------------------------------------------------------------------------------

namespace {

// True when the last evaluation of opt_suchen was at the point it returned.
bool letzte_auswertung_am_besten = false;

// One evaluation at opt_vektor, counted in opt_aufrufe; its computability goes to ok. A value without
// number counts as opt_kein_wert; a value below the best so far makes opt_vektor the best point.
extended suche_bewerten(Topt_suche& z, bool& ok) {
  ++opt_aufrufe;
  Tziel_parameter p{};
  for (int i = 1; i <= z.n; ++i) p[i] = opt_vektor[i];
  extended w = opt_kein_wert;
  ok = z.ziel.f(p, z.ziel.daten, w).ok();
  if (!ok || !std::isfinite(w)) w = opt_kein_wert;
  z.am_besten = false;
  // A point the caller does not admit as a result ranks behind every admitted one; the caller is asked only where
  // the point could become the best.
  const bool kandidat = w < z.bester_wert || !z.bester_zulaessig;
  const bool zulaessig = kandidat && (!z.art.zulaessig || z.art.zulaessig());
  z.letzte_zulaessig = zulaessig;
  if ((zulaessig && !z.bester_zulaessig) || (zulaessig == z.bester_zulaessig && w < z.bester_wert)) {
    z.bester_zulaessig = zulaessig;
    z.bester_wert = w;
    z.bester_punkt = opt_vektor;
    z.am_besten = true;
  }
  return w;
}

extended suche_wert(Topt_suche& z) {
  bool ok = false;
  return suche_bewerten(z, ok);
}

// Sets coordinate i to the scaled value y. Keeping the signs mirrors a negative scaled value: every scaled
// start value is +10, so each parameter keeps the sign it started with.
void suche_koordinate_setzen(const Topt_suche& z, int i, extended y) {
  opt_vektor[i] = (z.art.vorzeichen_halten ? std::fabs(y) : y) * z.s[i];
}

// Cycle start: the pattern direction b is the displacement since the previous cycle start e, in scaled
// units; a is the scaled point, p the correction of the direction rebuild cleared.
void suche_zyklus_beginnen(Topt_suche& z) {
  z.q2 = 0;
  for (int i = 1; i <= z.n; ++i) {
    z.a[i] = opt_vektor[i] / z.s[i];
    z.b[i] = z.a[i] - z.e[i];
    z.p[i] = 0;
    z.e[i] = z.a[i];
    z.q2 += z.b[i] * z.b[i];
  }
  z.d = std::sqrt(z.q2);
  z.dF = z.F - z.Fr;
  opt_wert_aktuell = z.F;
}

// The trials along the current direction c (scaled) from a with trust width w[m]: a parabola through the
// two probes ±c, or a far step downhill, shrunk by four until a trial lies at or below the threshold T
// (at most five trials). An accepted trial becomes F, and a new best B moves T halfway towards it.
void suche_richtung(Topt_suche& z, int m) {
  const int n = z.n;
  auto& x = opt_vektor;
  auto& a = z.a;
  auto& b = z.b;
  auto& c = z.c;
  auto& w = z.w;
  if (z.d > 20 * w[m]) w[m] = z.d;
  extended lambda = -4;
  const extended g = std::sqrt(z.q2);
  int u = 0;
  for (int i = 1; i <= n; ++i) {
    suche_koordinate_setzen(z, i, a[i] + w[m] * b[i] / g);
    c[i] = x[i] / z.s[i] - a[i];
  }
  const extended f_plus = suche_wert(z);
  for (int i = 1; i <= n; ++i) suche_koordinate_setzen(z, i, a[i] - c[i]);
  const extended f_minus = suche_wert(z);
  const extended Q = std::fabs(f_plus - 2 * z.F + f_minus);
  const extended df = f_plus - f_minus;
  for (;;) {
    for (int i = 1; i <= n; ++i) x[i] = a[i] * z.s[i];
    if (++u > 5) break;
    lambda = -lambda / 4;
    extended h2 = 0;
    for (int i = 1; i <= n; ++i) {
      suche_koordinate_setzen(z, i,
                              Q >= 1e-18L ? a[i] - std::fabs(lambda) * c[i] * df / (2 * Q) : a[i] + lambda * c[i]);
      const extended h = x[i] / z.s[i] - a[i];
      h2 += h * h;
    }
    if (w[m] * w[m] > 16 * h2) w[m] /= 4;
    if (h2 >= 400 * w[m] * w[m] || Q <= 1e-18L) {
      // Far step: twenty probe steps downhill, coordinate by coordinate.
      for (int i = 1; i <= n; ++i) {
        if (std::fabs(c[i]) < 1e-18L || std::fabs(df) < 1e-18L) continue;
        const extended weit = 20 * std::fabs(lambda) * std::fabs(c[i]);
        suche_koordinate_setzen(z, i, df / c[i] >= 0 ? a[i] - weit : a[i] + weit);
      }
      w[m] *= 2;
    }
    const extended ft = suche_wert(z);
    if (ft > z.T) continue;
    z.F = ft;
    if (z.F < z.B) {
      z.T = (z.B + z.F) / 2;
      z.B = z.F;
    }
    break;
  }
}

// Next direction: the unit vector e_j minus its projection onto the current direction, plus the correction
// carried from the previous rebuild. A direction that vanishes is skipped; after n vanishing ones in a row
// the plain unit vector is taken, so that the rebuild always ends.
void suche_richtung_erneuern(Topt_suche& z) {
  const int n = z.n;
  auto& c = z.c;
  const extended q2_teiler = std::fabs(z.q2) < 1e-100L ? 1e-100L : z.q2;
  extended h3 = 0;
  for (int versuch = 1;; ++versuch) {
    z.j = z.j % n + 1;
    const extended bj = z.b[z.j];
    h3 = 0;
    for (int i = 1; i <= n; ++i) {
      c[i] = versuch > n ? 0 : z.p[i] - bj * z.b[i] / q2_teiler;
      if (i == z.j) c[i] += 1;
      h3 += c[i] * c[i];
    }
    if (h3 >= 1e-18L) break;
  }
  for (int i = 1; i <= n; ++i) {
    z.a[i] = opt_vektor[i] / z.s[i];
    z.b[i] = c[i];
    z.p[i] = c[i];
  }
  z.p[z.j] = c[z.j] - 1;
  z.q2 = h3;
}

}  // namespace

bool opt_suche_setzen(Topt_suche& z, const Tzielfunktion& ziel, const Tsuch_art& art) {
  opt_aufrufe = 0;
  const int n = ziel.n;
  if (n < 0 || n > Tziel_parameter::anzahl) return false;
  z = Topt_suche{};
  z.ziel = ziel;
  z.art = art;
  z.n = n;
  const auto& x = opt_vektor;
  z.bester_punkt = x;
  z.w[1] = z.w[2] = std::sqrt(static_cast<extended>(n));
  const bool weiter = art.weiten != nullptr && (*art.weiten)[1] > 0 && (*art.weiten)[2] > 0;
  if (weiter) z.w = *art.weiten;
  // The first pattern direction is (1, …, 1) in scaled units, as long as the start width √n. A search that
  // goes on at the width a previous one reached takes that one's last displacement, or, when its last cycle
  // did not move, (1, …, 1) shortened to that width: at full length the widening to the pattern's length
  // (d > 20·w) would undo the width, and the search would only repeat the probes that failed before.
  const extended start_schritt = weiter ? z.w[1] / std::sqrt(static_cast<extended>(n)) : 1;
  for (int i = 1; i <= n; ++i) {
    z.s[i] = x[i] != 0 ? 0.1L * x[i] : 1e-4L;
    z.e[i] = x[i] / z.s[i] - start_schritt;
  }
  if (art.muster != nullptr && art.muster->gueltig) {
    extended laenge = 0;
    for (int i = 1; i <= n; ++i) laenge += (x[i] - art.muster->punkt[i]) * (x[i] - art.muster->punkt[i]);
    if (laenge > 0)
      for (int i = 1; i <= n; ++i) z.e[i] = art.muster->punkt[i] / z.s[i];
  }

  bool start_ok = false;
  const extended f0 = suche_bewerten(z, start_ok);
  if (!start_ok) {
    letzte_auswertung_am_besten = true;  // nothing moved
    return false;
  }
  opt_wert_start = opt_wert_aktuell = f0;
  z.F = z.Fr = z.B = z.T = f0;
  z.bester_wert = f0;
  z.bester_punkt = x;
  z.bester_zulaessig = z.letzte_zulaessig;
  suche_zyklus_beginnen(z);
  return true;
}

bool opt_suche_fertig(const Topt_suche& z) {
  if (z.r > 3) return true;
  if (z.r >= 3 && (z.d < 1e-5L || std::fabs(z.dF) < 1e-5L)) return true;
  if (z.art.null_ist_ziel && z.F == 0) return true;
  return z.n == 0;
}

void opt_suche_schritt(Topt_suche& z) {
  if (z.q2 < 1e-18L) z.q2 = 1;
  z.Fr = z.F;
  ++z.r;
  for (int k = 1; k <= z.n; ++k) {
    suche_richtung(z, k == 1 ? 1 : 2);
    if (k == z.n) break;
    suche_richtung_erneuern(z);
  }
  suche_zyklus_beginnen(z);
}

void opt_suche_abschliessen(Topt_suche& z) {
  // The best point evaluated, not the last accepted trial (a trial up to the threshold is accepted even when
  // it is worse than the best).
  letzte_auswertung_am_besten = z.am_besten;
  if (z.art.weiten != nullptr) *z.art.weiten = z.w;
  if (z.art.muster != nullptr) {
    // e holds the start of the cycle that ended the search, b the displacement that led to it.
    for (int i = 1; i <= z.n; ++i) z.art.muster->punkt[i] = (z.e[i] - z.b[i]) * z.s[i];
    z.art.muster->gueltig = true;
  }
  opt_vektor = z.bester_punkt;
  opt_wert_aktuell = z.bester_wert;
}

bool opt_suchen(const Tzielfunktion& ziel) { return opt_suchen(ziel, Tsuch_art{}); }

bool opt_suchen(const Tzielfunktion& ziel, bool null_ist_ziel) {
  Tsuch_art art;
  art.null_ist_ziel = null_ist_ziel;
  return opt_suchen(ziel, art);
}

bool opt_suchen(const Tzielfunktion& ziel, const Tsuch_art& art) {
  Topt_suche z;
  if (!opt_suche_setzen(z, ziel, art)) return false;
  while (!opt_suche_fertig(z)) opt_suche_schritt(z);
  opt_suche_abschliessen(z);
  return true;
}

namespace {

// Differences of the objective below this share of its value are the rounding of the response, not a change
// the parameters made.
constexpr extended ziel_rundung = 1e-12L;

bool kleiner_als(extended a, extended b) { return a < b - ziel_rundung * b; }

bool gleich_bis_auf_rundung(extended a, extended b) { return std::fabs(a - b) <= ziel_rundung * std::max(a, b); }

// The objective of mode modus at vector v, counted nowhere.
extended ziel_im_modus(const Topt_vektor& v, Tbyte modus) {
  opt_vektor = v;
  std::uint16_t ungezaehlt = 0;
  return zielfunktion(modus, ungezaehlt);
}

// The values a parameter is tried at alone, from its start value x: x·1.25, x·0.8 and x·10^k for k = −8 … 8
// (k ≠ 0), wide on both sides so that an objective which only begins to move far from the start (an overshoot
// that sets in at a hundred times the gain) is seen; a parameter at 0 is tried at 10^k, as the signs are kept.
std::vector<extended> einzelproben(extended x) {
  std::vector<extended> werte;
  if (x != 0) {
    werte.push_back(x * 1.25L);
    werte.push_back(x * 0.8L);
  }
  for (int k = -8; k <= 8; ++k)
    if (k != 0) werte.push_back((x != 0 ? x : 1) * std::pow(10.0L, static_cast<extended>(k)));
  return werte;
}

// The step response of the loop as last computed, y(t) = E + Σ c_r·t^(r−1)/(r−1)!·e^(p·t) over its distinct
// poles p (the partial fractions of G(s)/s that the curve was computed from): an upper bound of |y(t') − E| for
// every t' >= t, Σ |c_r|·t^(r−1)/(r−1)!·e^(σt), which holds for every later t' as long as t lies beyond each
// term's peak at (r − 1)/|σ| (a later peak is counted at its top). The step's own pole at s = 0 carries the
// final value E; a pole within 1e-9/zeit_max of 0 counts with |c_1 − E|, so that a slow mode whose zero
// cancelled the step's pole still counts in full.
extended nachlauf_schranke(extended e, extended t) {
  extended summe = 0;
  for (int i = 1; i <= anzahl_pole_verschieden; ++i) {
    const extended sigma = akt_pole_re[i];
    const bool stufe = std::hypot(sigma, akt_pole_im[i]) * zeit_max < 1e-9L;
    for (int r = 1; r <= pol_vielfachheit[i]; ++r) {
      extended c = std::hypot(residuen_re[i][r] - (stufe && r == 1 ? e : 0), residuen_im[i][r]);
      if (c == 0) continue;
      // t^(r−1)/(r−1)!·e^(σt), taken at its peak (r − 1)/|σ| when that lies beyond t
      const extended tau = r > 1 && sigma < 0 ? std::max(t, (r - 1) / -sigma) : t;
      for (int q = 1; q < r; ++q) c = c / q * tau;
      summe += c * std::exp(sigma * tau);
    }
  }
  return summe;
}

// Where the response must stay after the range for the objective of the task in force to be that of the whole
// response, the grid continued to infinity: overshoot and largest value below the range's largest sample (a
// later sample above it would raise them), a settling time inside its band (about 1 for W, about 0 for a
// disturbance), a tolerance scheme within the levels of its last markers, held on past the end of the range.
// A change below 1e-9 of the final value or of 1 (the step's size) is the rounding of the samples, far below
// what the report's figures show of a response (a creeping approach that ends that close to its final value
// within the range is settled).
struct Tnachlauf_band {
  extended unten = -opt_kein_wert, oben = opt_kein_wert;
};

Tnachlauf_band nachlauf_band(Tbyte modus, extended e) {
  Tnachlauf_band b;
  const extended rundung = 1e-9L * std::max<extended>(1, std::fabs(e));
  if (modus == 3) {
    b.oben = -opt_kein_wert;
    for (long i = 1; i <= anzahl_zeitpunkte; ++i) b.oben = std::max(b.oben, kurven_speicher[2][i]);
    b.oben += rundung;
  } else if (modus == 4) {
    const extended mitte = eingang_nr == eingang_w ? 1 : 0;
    b.unten = mitte - ziel_eps_anteil;
    b.oben = mitte + ziel_eps_anteil;
  } else if (modus == 5) {
    b.unten = toleranz_marken.marken_y_unten[6] - rundung;
    b.oben = toleranz_marken.marken_y_oben[6] + rundung;
  }
  return b;
}

// The verdict on the tail of the loop as last computed: settled when no later sample of the grid continued past
// the range leaves the band of nachlauf_band, nor does the final value. Where the modes' bound at the end of the
// range leaves the band's margin about E open, the grid goes on in stretches of 700 samples (at most 64) until
// the bound closes it. ueberschuss: by how much the bound at the end of the range exceeds that margin (above 0
// wherever the response has not settled, the measure the search ranks unsettled points by); zeit_sicher: the
// time from which the bound keeps the response inside the band (0 where the stretches do not reach it; sought
// past a sample that left the band only where zeit_suchen asks for it);
// marge_anteil: the band's margin about E as a share of |E|, which a reference filter's own step (final value 1)
// keeps too.
struct Tnachlauf {
  bool ausgeregelt = false;
  extended ueberschuss = opt_kein_wert, zeit_sicher = 0, marge_anteil = 0;
};

Tnachlauf nachlauf_beurteilen(Tbyte modus, bool zeit_suchen = false) {
  Tnachlauf n;
  const extended e =
      mp_in_extended(uebertragungsfunktion_zaehler[0]) / mp_in_extended(uebertragungsfunktion_nenner[0]);
  if (!std::isfinite(e) || anzahl_zeitpunkte < 2) return n;
  const Tnachlauf_band b = nachlauf_band(modus, e);
  const extended marge = std::min(b.oben - e, e - b.unten);
  n.marge_anteil = e != 0 ? marge / std::fabs(e) : 0;
  const extended letzter = kurven_speicher[2][anzahl_zeitpunkte];
  const bool letzter_innen = modus != 4 || (letzter >= b.unten && letzter <= b.oben);
  const extended schranke = nachlauf_schranke(e, zeit_max);
  n.ueberschuss = std::max<extended>(schranke - marge, letzter_innen ? 0 : b.oben - b.unten);
  if (marge < 0 || !std::isfinite(schranke)) return n;
  bool verlassen = !letzter_innen;
  if (schranke <= marge) {
    n.zeit_sicher = zeit_max;
  } else {
    const extended dt = (zeit_max - zeit_min) / (anzahl_zeitpunkte - 1);
    Tkurven_zeile werte{};
    for (int stueck = 0; stueck < 64 && n.zeit_sicher == 0 && (zeit_suchen || !verlassen); ++stueck) {
      const extended t1 = zeit_max + (1 + 700 * stueck) * dt;
      if (!zeitwerte_gitter_berechnen(akt_pole_re, akt_pole_im, residuen_re, residuen_im, pol_vielfachheit,
                                      anzahl_pole_verschieden, t1, dt, 700, 0, werte))
        return n;
      for (long k = 1; k <= 700; ++k) verlassen = verlassen || werte[k] < b.unten || werte[k] > b.oben;
      const extended t_ende = t1 + 699 * dt;
      if (nachlauf_schranke(e, t_ende) <= marge) n.zeit_sicher = t_ende;
    }
  }
  n.ausgeregelt = !verlassen && n.zeit_sicher > 0;
  if (n.ausgeregelt) n.ueberschuss = 0;
  else n.ueberschuss = std::max(n.ueberschuss, ziel_rundung);
  return n;
}

// The reference filter's own unit-step response 1 − y(t) at t >= zeit_max, bounded from its poles: PT1
// e^(−t/T1); PT2 b 1/(T2²·s² + T1·s + 1) with ζ = T1/(2·√T2²), ωn = 1/√T2²: underdamped
// e^(−ζωn·t)·min(1/√(1 − ζ²), 1 + ζωn·t) (|cos + (σ/ωd)·sin| is at most both), otherwise the bound
// (1 + t/T)·e^(−t/T) of the divided difference (a·e^(−t/a) − b·e^(−t/b))/(a − b) with the slower time
// constant T = (T1 + √(T1² − 4·T2²))/2. A time constant not above 0 gives no filter that settles.
extended filter_nachlauf(const Topt_vektor& v) {
  const extended t = zeit_max;
  if (filter().typ == 13) return v[1] > 0 ? std::exp(-t / v[1]) : opt_kein_wert;
  if (filter().typ != 15) return 0;
  const extended t1 = v[1], t2q = v[2];
  if (!(t1 > 0) || !(t2q > 0)) return opt_kein_wert;
  const extended wn = 1 / std::sqrt(t2q), zeta = t1 * wn / 2;
  if (zeta < 1) {
    const extended sigma = zeta * wn;
    return std::exp(-sigma * t) * std::min(1 / std::sqrt((1 - zeta) * (1 + zeta)), 1 + sigma * t);
  }
  const extended langsam = (t1 + std::sqrt((t1 - 2 * std::sqrt(t2q)) * (t1 + 2 * std::sqrt(t2q)))) / 2;
  return (1 + t / langsam) * std::exp(-t / langsam);
}

// A filter task's filter's own step, 1 at its end, keeps after the range what the loop's response keeps: the
// band's margin about the final value, as a share of it (nachlauf_beurteilen). A filter whose own step still
// rings or creeps beyond that is no result, though the loop may hide it in X.
bool filter_ausgeregelt(const Topt_vektor& v, const Tnachlauf& n) {
  return opt_zustand < 200 || filter_nachlauf(v) <= n.marge_anteil;
}

// How far the loop as last computed, at vector v of the task in force, is from a result whose figure is that of
// the whole response: 0 where its response has settled over the whole horizon (nachlauf_beurteilen) and a filter
// task's filter's own step keeps the same margin; above 0 otherwise, the more the further the bounds of the tails
// lie beyond their margins.
extended unausgeregelt_mass(const Topt_vektor& v) {
  const Tnachlauf n = nachlauf_beurteilen(opt_modus_der_aufgabe(opt_zustand));
  extended mass = n.ausgeregelt ? 0 : n.ueberschuss;
  if (!filter_ausgeregelt(v, n)) mass += std::max(filter_nachlauf(v) - n.marge_anteil, ziel_rundung);
  return mass;
}

bool ausgeregelt_bei(const Topt_vektor& v) { return unausgeregelt_mass(v) == 0; }

// The search's first probes lie about a tenth of each start value away. Where every parameter moved alone by
// ±10 % (a parameter at 0 to the search's step 1e-4) leaves the objective as it is, the search sees no slope
// and may stay at the start, although the objective may change further away. The starts a flat start's ways go
// from, in this order and each once: the best point of the scan of einzelproben strictly below the start value
// whose response has settled over the whole horizon (a gain that only slows the response until its end lies below
// the target is no way out), the best settled points of the halvings and doublings of each parameter alone and of
// all of them at once, the best point of the scan whatever its tail, and the start itself (the search's own
// pattern of probes may leave the flat stretch where no parameter alone does). Empty where the start is not flat;
// opt_vektor is left at the start.
std::vector<Topt_vektor> flache_starts(Tbyte n, Tbyte modus) {
  const Topt_vektor start = opt_vektor;
  const extended f0 = ziel_im_modus(start, modus);
  bool flach = f0 < opt_kein_wert;
  for (int i = 1; flach && i <= n; ++i)
    for (const extended faktor : {1.1L, 0.9L}) {
      Topt_vektor v = start;
      v[i] = start[i] != 0 ? start[i] * faktor : 1e-4L;
      if (!gleich_bis_auf_rundung(ziel_im_modus(v, modus), f0)) flach = false;
    }
  opt_vektor = start;
  if (!flach) return {};
  Topt_vektor bester = start, bester_ganz = start;
  extended fb = f0, fb_ganz = f0;
  for (int i = 1; i <= n; ++i)
    for (const extended x : einzelproben(start[i])) {
      Topt_vektor v = start;
      v[i] = x;
      const extended f = ziel_im_modus(v, modus);
      if (kleiner_als(f, fb)) {
        bester = v;
        fb = f;
      }
      if (kleiner_als(f, fb_ganz) && ausgeregelt_bei(v)) {
        bester_ganz = v;
        fb_ganz = f;
      }
    }
  // Between ×0.8 and ×0.1 (and ×1.25 and ×10) the scan above leaves a decade open, where a settled point often
  // lies when the start's response is too slow or rings too long to reach its band: halvings and doublings of each
  // parameter alone (i from 1 to n) and of all of them at once (i = 0, the controller's gain as a whole, its
  // time constants as they are).
  Topt_vektor bester_gesamt = bester_ganz;
  extended fb_gesamt = fb_ganz;
  Topt_vektor bester_dicht = bester_ganz;
  extended fb_dicht = fb_ganz;
  for (int i = 0; i <= n; ++i)
    for (const extended faktor : {0.5L, 0.25L, 0.125L, 2.0L, 4.0L, 8.0L}) {
      Topt_vektor v = start;
      for (int j = 1; j <= n; ++j)
        if (i == 0 || j == i) v[j] = start[j] * faktor;
      if (v == start) continue;
      const extended f = ziel_im_modus(v, modus);
      Topt_vektor& b = i == 0 ? bester_gesamt : bester_dicht;
      extended& fb_b = i == 0 ? fb_gesamt : fb_dicht;
      if (kleiner_als(f, fb_b) && ausgeregelt_bei(v)) {
        b = v;
        fb_b = f;
      }
    }
  opt_vektor = start;
  std::vector<Topt_vektor> starts{bester_ganz};
  for (const Topt_vektor& v : {bester_dicht, bester_gesamt, bester, start})
    if (std::find(starts.begin(), starts.end(), v) == starts.end()) starts.push_back(v);
  return starts;
}

// The last evaluation of a run's objective had a value; the loop as last computed is that point's.
bool letzte_mit_wert = false;

// One way the runs of a sequence go: the point its next search starts from, the widths and the pattern its
// previous search ended with, and whether its searches rank every point by its value alone, settled or not, as
// their steps do (nach_wert), instead of an unsettled point behind every settled one.
struct Tpfad {
  Topt_vektor punkt{};
  feld<extended, 1, 2> weiten{};
  Tsuch_art::Tmuster muster;
  bool nach_wert = false;
};

// What a run hands on to the next run of the same sequence: its ways and the point it returned. A sequence is the runs between two
// evaluations of the objective from outside a run (every caller evaluates its start first) or rebuilds of the
// vector.
struct Tfolge {
  bool gueltig = false;
  Tbyte n = 0, modus = 0;
  std::vector<Tpfad> pfade;
  Topt_vektor ende{};
};
Tfolge folge;

// The objective's data in a run: its mode, and while notieren the best settled point the run's searches evaluated.
// ausgeregelt: whether the point of the objective's last evaluation has settled, −1 while not yet asked (the
// run's note and the search's admission ask about the same point; its tail is followed once).
struct Tlauf_daten {
  Tbyte modus = 0;
  bool notieren = false, gefunden = false;
  extended wert = opt_kein_wert;
  Topt_vektor punkt{};
  int ausgeregelt = -1;
};

// The point of the objective's last evaluation had a value and its response has settled over the whole horizon.
bool letzte_ausgeregelt(Tlauf_daten& d) {
  if (d.ausgeregelt < 0) d.ausgeregelt = letzte_mit_wert && unausgeregelt_mass(opt_vektor) == 0;
  return d.ausgeregelt != 0;
}

}  // namespace

void opt_folge_beenden() { folge.gueltig = false; }

namespace {

// The ways of a new sequence: one from the start. A flat start (flache_starts) goes from each of its starts both
// with the search's ranking of a settled point before every unsettled one and with the ranking by value alone:
// over a flat objective the way that leads to the best settled point is not known beforehand (a settled point found
// early may lie in a shallower valley than one an unsettled point leads to). The first way is the one the
// sequence takes without a flat start.
std::vector<Tpfad> pfade_beginnen(Tbyte n, Tbyte modus) {
  std::vector<Tpfad> pfade;
  const std::vector<Topt_vektor> starts = modus >= 3 && modus <= 5 ? flache_starts(n, modus) : std::vector<Topt_vektor>{};
  if (starts.empty()) {
    Tpfad p;
    p.punkt = opt_vektor;
    pfade.push_back(p);
    return pfade;
  }
  for (const bool nach_wert : {false, true})
    for (const Topt_vektor& v : starts) {
      Tpfad p;
      p.punkt = v;
      p.nach_wert = nach_wert;
      pfade.push_back(p);
    }
  return pfade;
}

// One search along way p from its point; the way goes on from the point the search returned, which it leaves in
// opt_vektor.
void pfad_suchen(Tpfad& p, const Tzielfunktion& ziel, Tsuch_art art) {
  opt_vektor = p.punkt;
  art.weiten = &p.weiten;
  art.muster = &p.muster;
  if (p.nach_wert) art.zulaessig = nullptr;
  opt_suchen(ziel, art);
  p.punkt = opt_vektor;
}

// A run along several ways: its result is the best settled point the run evaluated, the previous run's result
// (evaluated first, as the objective may have changed since) before an equal one; where none has settled, the
// first way's result, as a run along that way alone returns it. A settled point at the least value 0 of an
// objective whose least value that is ends the run.
void pfade_suchen(const Tzielfunktion& ziel, const Tsuch_art& art, Tlauf_daten& d, bool weiter) {
  unsigned long aufrufe = 0;
  Topt_vektor erster = opt_vektor;
  extended erster_wert = opt_kein_wert;
  d.notieren = true;
  const auto erreicht = [&] { return art.null_ist_ziel && d.gefunden && d.wert == 0; };
  if (weiter) {
    extended w = opt_kein_wert;
    ++aufrufe;
    ziel.f(Tziel_parameter{}, ziel.daten, w);
    erster_wert = w;
  }
  for (std::size_t k = 0; k < folge.pfade.size() && !erreicht(); ++k) {
    pfad_suchen(folge.pfade[k], ziel, art);
    aufrufe += opt_aufrufe;
    if (k == 0) {
      erster = opt_vektor;
      erster_wert = opt_wert_aktuell;
    }
  }
  d.notieren = false;
  opt_vektor = d.gefunden ? d.punkt : erster;
  opt_wert_aktuell = d.gefunden ? d.wert : erster_wert;
  opt_aufrufe = static_cast<std::uint16_t>(std::min<unsigned long>(aufrufe, 65535));
  letzte_auswertung_am_besten = false;
}

}  // namespace

void opt_verfahren(Tbyte n, Tbyte modus, bool& stabil) {
  Tlauf_daten daten;
  daten.modus = modus;
  Tzielfunktion ziel;
  ziel.n = n;
  ziel.daten = &daten;
  ziel.f = [](const Tziel_parameter&, void* zeiger, extended& w) -> Tbefund {
    std::uint16_t ungezaehlt = 0;
    auto& d = *static_cast<Tlauf_daten*>(zeiger);
    w = zielfunktion(d.modus, ungezaehlt);
    letzte_mit_wert = w < opt_kein_wert;
    d.ausgeregelt = -1;
    if (d.notieren && letzte_mit_wert && w < d.wert && letzte_ausgeregelt(d)) {
      d.gefunden = true;
      d.wert = w;
      d.punkt = opt_vektor;
    }
    return pruefung_ok != 0 ? Tbefund{} : Tbefund{Tstatus::abgebrochen};
  };
  // A later run of a sequence goes on along each way at the step width the previous one ended with, and along
  // its last displacement: restarted at the full width it would only repeat the previous run.
  const bool weiter = folge.gueltig && folge.n == n && folge.modus == modus && folge.ende == opt_vektor;
  in_lauf = true;
  if (!weiter) {
    folge = Tfolge{};
    folge.n = n;
    folge.modus = modus;
    folge.pfade = pfade_beginnen(n, modus);
  }
  Tsuch_art art;
  art.null_ist_ziel = modus == 5;
  art.vorzeichen_halten = true;
  // Only a settled point is a result: an unsettled one ranks behind every settled one.
  art.zulaessig = [&daten] { return letzte_ausgeregelt(daten); };
  if (folge.pfade.size() == 1)
    pfad_suchen(folge.pfade.front(), ziel, art);
  else
    pfade_suchen(ziel, art, daten, weiter);
  if (!letzte_auswertung_am_besten) {
    // The loop of the returned point, for the stability check and the plot.
    std::uint16_t ungezaehlt = 0;
    zielfunktion(modus, ungezaehlt);
  }
  in_lauf = false;
  folge.ende = opt_vektor;
  folge.gueltig = true;
  stabil = opt_stabil_pruefen(false);
}

// ---- Report ----------------------------------------------------------------------------------------------

std::string zahl_format_waehlen(extended x) {
  const extended b = std::fabs(x);
  const char t = anzeige_trenner();
  if (b >= 1000 || b < 0.001L) return text_exponent(x, 5, t);
  const int stellen = b >= 100 ? 4 : b >= 10 ? 5 : b >= 1 ? 6 : b >= 0.1L ? 7 : b >= 0.01L ? 8 : 9;
  return text_festkomma(x, 0, stellen, t);
}

namespace {

std::string abweichung_zeile(extended vorher, extended nachher) {
  const char t = anzeige_trenner();
  return "ABWEICHUNG DAVON VOR OPTIMIERUNG : " + text_exponent(std::sqrt(vorher), 3, t) +
         "    NACH OPTIMIERUNG : " + text_exponent(std::sqrt(nachher), 3, t);
}

// A settling time of 2·zeit_max (or more) means the response never stayed in its band; one of 0 (inside from
// the start) in the fixed-point form of the times of a few seconds, not as the exponent form of tiny numbers.
std::string ausregelzeit_text(extended t) {
  if (t >= 2 * zeit_max) return "BAND NICHT ERREICHT";
  return t == 0 ? text_festkomma(0, 0, 6, anzeige_trenner()) : zahl_format_waehlen(t);
}

// The objective of the task in force at vector v, counted nowhere.
extended ziel_bei(const Topt_vektor& v) { return ziel_im_modus(v, opt_modus_der_aufgabe(opt_zustand)); }

// f is no worse than f_ende to the rounding of the objective of mode modus (see flache_parameter_zurueck).
bool gleich_gut_gerundet(extended f, extended f_ende, Tbyte modus) {
  if (modus == 4 || f_ende == 0) return f <= f_ende + ziel_rundung * f_ende;
  const extended wurzel_ende = std::sqrt(f_ende);
  return std::sqrt(f) <= wurzel_ende + ziel_rundung * (1 + wurzel_ende);
}

// A parameter the search moved across a stretch where the objective no longer changes (a gain beyond the point
// where another part sets the largest value) goes back towards its start value as far as the objective stays at
// the value of ende to its rounding: the search's steps over a flat objective are no improvement. The rounding
// is ziel_rundung of a settling time, and of a deviation or violation sum on the scale of its root, which
// carries the rounding of the response's samples (of size about 1) besides ziel_rundung of its own value. It
// goes to the end of that stretch nearest the start (by bisection along its way, then a millionth of the value
// back inside it). A goal of 0 reached stays reached.
void flache_parameter_zurueck(Topt_vektor& ende, Tbyte modus) {
  // The report is given again by "Infos anzeigen": the vector it left is not moved a second time.
  if (zurueckgezogen && ende == *zurueckgezogen) return;
  const extended f_ende = ziel_im_modus(ende, modus);
  if (!(f_ende < opt_kein_wert)) return;
  for (long i = 1; i <= opt_anzahl; ++i) {
    const extended x0 = start_vektor[i], x1 = ende[i];
    if (x0 == x1) continue;
    const auto gleich_gut = [&](extended anteil) {
      Topt_vektor v = ende;
      v[i] = x0 + anteil * (x1 - x0);
      return gleich_gut_gerundet(ziel_im_modus(v, modus), f_ende, modus);
    };
    if (gleich_gut(0)) {
      ende[i] = x0;
      continue;
    }
    extended schlechter = 0, gut = 1;
    for (int k = 0; k < 64 && gut - schlechter > 1e-18L; ++k) {
      const extended mitte = (schlechter + gut) / 2;
      (gleich_gut(mitte) ? gut : schlechter) = mitte;
    }
    // The end of the stretch itself may be where a sample crosses a band (a settling time jumps there): the
    // point a millionth of its value inside it, when that keeps the value too.
    const extended rand = x0 + gut * (x1 - x0);
    const extended innen = rand + std::copysign(std::min(1e-6L * std::fabs(rand), std::fabs(x1 - rand)), x1 - x0);
    if (gleich_gut((innen - x0) / (x1 - x0))) ende[i] = innen;
  }
  zurueckgezogen = ende;
}

// The verdict on one vector of the task in force: its value, whether it is strictly below the start, whether its
// response (and a filter task's filter) has settled over the whole horizon (ausgeregelt_bei), whether a filter
// task's time constants are all above 0 (the next filter task accepts them), and whether the filter does better
// than the loop without it (or meets a goal of value 0 with time constants a filter can be written with).
struct Tpunkt_urteil {
  extended wert = opt_kein_wert;
  bool besser = false, ausgeregelt = true, schreibbar = true, besser_als_ohne = true;
  bool verbessert() const { return besser && ausgeregelt && schreibbar && besser_als_ohne; }
  bool gleiches_urteil(const Tpunkt_urteil& u) const {
    return besser == u.besser && ausgeregelt == u.ausgeregelt && schreibbar == u.schreibbar &&
           besser_als_ohne == u.besser_als_ohne;
  }
};

Tpunkt_urteil punkt_beurteilen(const Topt_vektor& v, bool regler_aufgabe, extended vorher, extended ohne,
                               bool wert_der_laeufe = false) {
  Tpunkt_urteil u;
  u.wert = ziel_bei(v);
  // A controller task's runs left the value at the point they returned (the same evaluation).
  if (wert_der_laeufe) u.wert = opt_wert_aktuell;
  u.besser = kleiner_als(u.wert, vorher);
  u.ausgeregelt = u.wert < opt_kein_wert && ausgeregelt_bei(v);
  if (!regler_aufgabe) {
    for (long i = 1; i <= opt_anzahl; ++i) u.schreibbar = u.schreibbar && v[i] > 0;
    u.besser_als_ohne = kleiner_als(u.wert, ohne) || (u.wert == 0 && u.schreibbar);
  }
  return u;
}

// What the runs came to. The start's value is opt_wert_vorher as the runs left it (the tolerance scheme's is taken
// afresh with the markers as they stand), a filter task's loop without filter (its time constants 0, the filter
// 1) is evaluated too. The point the runs returned is judged; when it is to be written back, parameters of it
// that wandered over a flat objective go back (flache_parameter_zurueck), and that point is taken instead only
// where it passes every check as the returned one does and is no worse to rounding. The loop as computed afterwards is that of the point taken,
// which opt_vektor holds. An improvement is written back only when it has settled over the whole horizon and, for a
// filter task, has time constants above 0 and does better than no filter.
struct Tergebnis {
  extended vorher = 0, ohne = opt_kein_wert;
  Tpunkt_urteil urteil;
  bool filter_nicht_ausgeregelt = false;  // the loop's response settles, the filter's own does not
  Tnachlauf nachlauf;                     // the tail of the response at the point taken
};

Tergebnis ergebnis_bewerten(bool regler_aufgabe) {
  const Tbyte modus = opt_modus_der_aufgabe(opt_zustand);
  const Topt_vektor geliefert = opt_vektor;
  Tergebnis e;
  e.vorher = modus == 5 ? ziel_bei(start_vektor) : opt_wert_vorher;
  if (!regler_aufgabe) {
    Topt_vektor kein_filter = geliefert;
    for (long i = 1; i <= opt_anzahl; ++i) kein_filter[i] = 0;
    e.ohne = ziel_bei(kein_filter);
  }
  const Tpunkt_urteil am_ende =
      punkt_beurteilen(geliefert, regler_aufgabe, e.vorher, e.ohne, regler_aufgabe && modus != 5);
  Topt_vektor gewaehlt = geliefert;
  e.urteil = am_ende;
  // A result that is not written back is reported at the point the runs returned.
  Topt_vektor zurueck = geliefert;
  if (am_ende.verbessert()) flache_parameter_zurueck(zurueck, modus);
  if (!(zurueck == geliefert)) {
    const Tpunkt_urteil u = punkt_beurteilen(zurueck, regler_aufgabe, e.vorher, e.ohne);
    if (u.gleiches_urteil(am_ende) && gleich_gut_gerundet(u.wert, am_ende.wert, modus)) {
      gewaehlt = zurueck;
      e.urteil = u;
    }
  }
  (void)ziel_bei(gewaehlt);
  e.nachlauf = nachlauf_beurteilen(modus, true);
  e.filter_nicht_ausgeregelt = e.nachlauf.ausgeregelt && !filter_ausgeregelt(gewaehlt, e.nachlauf);
  return e;
}

// The value of the objective of mode modus as the report's last lines name it.
std::string zielwert_text(Tbyte modus, extended f) {
  const char t = anzeige_trenner();
  if (modus == 3) return "ABWEICHUNG = " + text_exponent(std::sqrt(f), 3, t);
  if (modus == 4) return "AUSREGELZEIT = " + ausregelzeit_text(f);
  return "FEHLER-QUADRATSUMME = " + text_exponent(f, 5, t);
}

// The controller or the filter back as the task found it.
void aufgabe_block_zurueck(bool regler_aufgabe) {
  if (regler_aufgabe) {
    regler_wiederherstellen();
    return;
  }
  filter().typ = gesichert_filter_typ;
  for (long j = 1; j <= 7; ++j)
    block_parameter_schreiben(block_fuehrungsfilter, j, gesichert_filter_parameter[j], Tgeltung::neu);
}

// A time from which a longer range would show the whole response, rounded up to two digits, as the advice names it.
std::string zeit_aufgerundet(extended t) {
  const int stelle = static_cast<int>(std::floor(std::log10(t)));
  const extended schritt = std::pow(10.0L, static_cast<extended>(stelle - 1));
  return text_festkomma(std::ceil(t / schritt * (1 - 1e-12L)) * schritt, 0, std::max(0, 1 - stelle), anzeige_trenner());
}

// Why a result the range does not show whole is not written, in the task's terms, and what the student can do.
void nicht_ausgeregelt_zeilen(const Tergebnis& e, Tbyte modus, const std::string& bleibt, std::vector<std::string>& zeilen) {
  const std::string wert = "  ( " + zielwert_text(modus, e.urteil.wert) + " )";
  if (e.filter_nicht_ausgeregelt) {
    zeilen.push_back("DER EIGENE SPRUNG DES GEFUNDENEN FÜHRUNGS-FILTERS" + wert +
                     "  IST BIS ZUM ENDE DES ZEITBEREICHS NICHT SO NAHE AN SEINEM ENDWERT WIE DIE VORGABE VERLANGT :  " +
                     bleibt);
  } else {
    const std::string was =
        modus == 4 ? "DAS TOLERANZBAND NOCH VERLASSEN; SEINE AUSREGELZEIT"
        : modus == 5 ? "DIE VORGABEN DER LETZTEN MARKEN NOCH VERLETZEN; SEINE FEHLER-QUADRATSUMME"
        : opt_zustand == 121 || opt_zustand == 131 ? "NOCH HÖHER STEIGEN ALS DARIN; SEIN MAXIMALER SIGNALWERT"
                                                   : "NOCH HÖHER STEIGEN ALS DARIN; SEIN ÜBERSCHWINGEN";
    zeilen.push_back("DAS GEFUNDENE ERGEBNIS" + wert + "  KANN NACH DEM ENDE DES ZEITBEREICHS " + was +
                     " IST IM ZEITBEREICH NICHT GANZ ZU SEHEN :  " + bleibt);
  }
  const extended t = e.nachlauf.zeit_sicher;
  zeilen.push_back(!e.filter_nicht_ausgeregelt && t > zeit_max
                       ? "EIN LÄNGERER ZEITBEREICH  ( BIS t = " + zeit_aufgerundet(t) +
                             " ODER MEHR )  ZEIGT DIE GANZE SPRUNGANTWORT;  DANN DIE OPTIMIERUNG NOCHMALS STARTEN."
                       : "EIN LÄNGERER ZEITBEREICH ZEIGT DIE GANZE SPRUNGANTWORT;  DANN DIE OPTIMIERUNG NOCHMALS STARTEN.");
}

// The report's last lines: why the block stays where it does, and the value of the loop without filter where that
// is as good as the filter as it stays. A verdict that rests on the runs from one start says what the search found.
void schluss_zeilen(const Tergebnis& e, bool speicherbar, extended nachher, std::vector<std::string>& zeilen) {
  const bool regler_aufgabe = opt_zustand < 200;
  const Tpunkt_urteil& u = e.urteil;
  const std::string bleibt = regler_aufgabe ? "DER REGLER BLEIBT, WIE ER WAR." : "DAS FILTER BLEIBT, WIE ES WAR.";
  const Tbyte modus = opt_modus_der_aufgabe(opt_zustand);
  const bool schon_eingehalten = modus == 5 && e.vorher == 0;
  const std::string ohne_filter = "OHNE FÜHRUNGS-FILTER ( TYP  E I N S ) IST DER ZIELWERT EBENSO GUT ODER BESSER :  ";
  bool ohne_genannt = false;
  if (schon_eingehalten) {
    zeilen.push_back("DIE VORGABEN IM TOLERANZSCHEMA WERDEN SCHON MIT DEN START-WERTEN EINGEHALTEN :  " + bleibt);
  } else if (!u.besser) {
    zeilen.push_back("DIE OPTIMIERUNG HAT DEN ZIELWERT NICHT VERBESSERT :  " + bleibt);
  } else if (!u.besser_als_ohne) {
    // The runs' best is no filter, or a filter no better than none.
    zeilen.push_back(ohne_filter + zielwert_text(modus, e.ohne) + "  ( DIE SUCHE HAT KEIN BESSERES FILTER GEFUNDEN ) :  " +
                     bleibt);
    ohne_genannt = true;
  } else if (!u.schreibbar) {
    zeilen.push_back("DAS BESTE GEFUNDENE FÜHRUNGS-FILTER HAT EINEN KENNWERT 0 UND KANN SO NICHT EINGETRAGEN WERDEN  ( " +
                     zielwert_text(modus, u.wert) + " ) :  " + bleibt);
  } else if (!u.ausgeregelt) {
    nicht_ausgeregelt_zeilen(e, modus, bleibt, zeilen);
  } else if (!speicherbar) {
    zeilen.push_back("EIN DATENSATZ KÖNNTE DIESE WERTE NICHT AUFNEHMEN :  " + bleibt);
  }
  // The loop without filter is as good as the filter as it stays, or better: its value (a scheme met at the start
  // leaves nothing to gain).
  if (!regler_aufgabe && !ohne_genannt && !schon_eingehalten && e.ohne < opt_kein_wert && !kleiner_als(nachher, e.ohne))
    zeilen.push_back(ohne_filter + zielwert_text(modus, e.ohne));
}

}  // namespace

std::string opt_ergebnis_text() {
  const std::int32_t z = opt_zustand;
  const bool regler_aufgabe = z < 200;
  const Tergebnis ergebnis = ergebnis_bewerten(regler_aufgabe);
  const Tpunkt_urteil& u = ergebnis.urteil;
  bool geaendert = false, speicherbar = true;
  if (u.verbessert()) {
    if (regler_aufgabe)
      regler_vektor_zurueck(gesichert_regler_typ, geaendert);
    else
      fuefi_vektor_zurueck();
    // Written as a data set keeps it; values it could not keep leave the block as the task found it.
    std::int16_t regel_fehler = 0;
    long nummer = 0;
    speicherbar = block_fuer_datensatz(regler_aufgabe ? block_regler : block_fuehrungsfilter, regel_fehler, nummer);
  }
  const bool geschrieben = u.verbessert() && speicherbar;
  if (!geschrieben) aufgabe_block_zurueck(regler_aufgabe);
  kreis_geaendert();
  // The value after the runs is that of the block as it stays.
  const extended nachher = geschrieben ? u.wert : ergebnis.vorher;
  const char t = anzeige_trenner();
  std::vector<std::string> zeilen;
  zeilen.push_back(regler_aufgabe
                       ? "ERGEBNIS DER REGLER- OPTIMIERUNG NACH   5    OPTIMIERUNGSSCHRITTEN :      "
                       : "ERGEBNIS DER FÜHR.-FILTER- OPTIMIERUNG NACH   5   OPTIMIERUNGSSCHRITTEN :      ");
  const int ziel = z % 10;
  if (z == 111 || z == 201) {
    zeilen.push_back("SOLLWERT FÜR DAS MAXIMALE ÜBERSCHWINGEN      ü = " + text_festkomma(ziel_ueberschwingen_prozent, 0, 3, t) + " %");
    zeilen.push_back(abweichung_zeile(ergebnis.vorher, nachher));
  } else if (z == 121 || z == 131) {
    zeilen.push_back("SOLLWERT FÜR DEN MAXIMALEN REGELFEHLER      m = " + text_festkomma(ziel_regelfehler_prozent, 0, 3, t) + " %");
    zeilen.push_back(abweichung_zeile(ergebnis.vorher, nachher));
  } else if (ziel == 2) {
    zeilen.push_back("AUSREGELZEIT  VOR OPTIMIERUNG : " + ausregelzeit_text(ergebnis.vorher) +
                     "    NACH OPTIMIERUNG : " + ausregelzeit_text(nachher));
    const extended e = ziel_eps_anteil;
    const bool um_eins = z == 112 || z == 202;
    zeilen.push_back("TOLERANZBAND IM BEREICH   " + zahl_format_waehlen(um_eins ? 1 - e : -e) + " <= X ( t ) <= " +
                     zahl_format_waehlen(um_eins ? 1 + e : e));
  } else {
    zeilen.push_back("DIE EINGESTELLTEN VORGABEN IM TOLERANZSCHEMA SOLLEN ERFÜLLT WERDEN");
    zeilen.push_back("INFORMATIONEN ZUM ERGEBNIS DER OPTIMIERUNG WERDEN UNTEN IM STATUS-FELD ANGEZEIGT");
  }
  // The block's values under a heading that says whether the runs changed them.
  if (regler_aufgabe) {
    const Tblock_daten& b = block_daten[block_regler];
    const bool einer = b.anzahl == 1;
    const std::string art = geschrieben ? (einer ? "OPTIMIERTER PARAMETER DES   " : "OPTIMIERTE PARAMETER DES   ")
                                        : (einer ? "UNVERÄNDERTER PARAMETER DES   " : "UNVERÄNDERTE PARAMETER DES   ");
    zeilen.push_back(art + b.name + (geaendert ? "- REGLERS  ( EINE TYP-ÄNDERUNG WAR NÖTIG ) :      " : "- REGLERS :      "));
    for (long k = 1; k <= b.anzahl && k <= 5; ++k)
      zeilen.push_back("     " + typ_katalog[b.typ].partext[k] + " = " + zahl_format_waehlen(b.par[k]));
  } else if (filter().typ == 13) {
    zeilen.push_back(std::string(geschrieben ? "OPTIMIERTER" : "UNVERÄNDERTER") + " KENNWERT DES FÜHRUNGS-FILTERS  [ Kp = 1.000 ] : ");
    zeilen.push_back("          T1  =  " + zahl_format_waehlen(filter().par[2]));
  } else {
    zeilen.push_back(std::string(geschrieben ? "OPTIMIERTE" : "UNVERÄNDERTE") + " KENNWERTE DES FÜHRUNGS-FILTERS  [ Kp = 1.000 ] : ");
    zeilen.push_back("          T1  =  " + zahl_format_waehlen(filter().par[2]));
    zeilen.push_back("          T2² = " + zahl_format_waehlen(filter().par[3]));
  }
  schluss_zeilen(ergebnis, speicherbar, nachher, zeilen);
  std::string text = zeilen[0] + "\r\r" + zeilen[1] + "\r" + zeilen[2] + "\r\r";
  for (std::size_t i = 3; i < zeilen.size(); ++i) text += zeilen[i] + "\r";
  return text;
}

// ---- Tasks without anything to optimise -------------------------------------------------------------------

namespace {

// Curve 1 with opt_vektor installed, silently; false when it cannot be computed.
bool antwort_mit_vektor(Tkurven_zeile& y) {
  if (opt_zustand < 200)
    regler_vektor_einsetzen();
  else
    fuefi_vektor_einsetzen();
  if (!kurve_auswerten(Tkurven_art::zeit, 1).ok()) return false;
  y = kurven_speicher[2];
  return true;
}

// Every slot of opt_vektor changed alone by a quarter (from 0 to 0.1) leaves curve 1 as it was, to 1e-9 of
// its largest value: the task's response does not depend on what the optimiser may change.
bool vektor_ohne_einfluss() {
  const Topt_vektor start = opt_vektor;
  Tkurven_zeile y0{}, y{};
  bool ohne = antwort_mit_vektor(y0);
  for (long j = 1; ohne && j <= opt_anzahl; ++j) {
    opt_vektor = start;
    opt_vektor[j] = start[j] != 0 ? start[j] * 1.25L : 0.1L;
    if (!antwort_mit_vektor(y)) {
      ohne = false;
      break;
    }
    extended abstand = 0, groesse = 0;
    for (long i = 1; i <= anzahl_zeitpunkte; ++i) {
      abstand = std::max(abstand, std::fabs(y[i] - y0[i]));
      groesse = std::max({groesse, std::fabs(y0[i]), std::fabs(y[i])});
    }
    ohne = abstand <= 1e-9L * groesse;
  }
  opt_vektor = start;
  return ohne;
}

// Every slot of opt_vektor tried alone at its einzelproben (from a hundred-millionth to a hundred million times
// its start value) leaves the task's objective as it was, to its rounding, wherever it has a value: nothing the
// optimiser may change improves it, though the response may move (a largest value reached at t = 0+ whatever
// the controller). The wide scan keeps a loop whose overshoot only begins far from the start from being taken
// for one without.
bool ziel_ohne_einfluss() {
  const Topt_vektor start = opt_vektor;
  const extended f0 = ziel_bei(start);
  bool ohne = f0 < opt_kein_wert;
  for (long j = 1; ohne && j <= opt_anzahl; ++j)
    for (const extended x : einzelproben(start[j])) {
      Topt_vektor v = start;
      v[j] = x;
      const extended f = ziel_bei(v);
      if (f < opt_kein_wert && !gleich_bis_auf_rundung(f, f0)) {
        ohne = false;
        break;
      }
    }
  opt_vektor = start;
  return ohne;
}

// The goal of the overshoot or largest-value task in force, as the refusal names it.
std::string ziel_name() {
  return opt_zustand == 121 || opt_zustand == 131 ? "DEN MAXIMALEN SIGNALWERT" : "DAS MAXIMALE ÜBERSCHWINGEN";
}

}  // namespace

std::string opt_aufgabe_unmoeglich() {
  const std::int32_t z = opt_zustand;
  if (z % 10 == 2) {
    // The band lies about 1 for a reference step and about 0 for a disturbance step (ausregelzeit_halbbreite).
    const extended e = ziel_eps_anteil, mitte = eingang_nr == eingang_w ? 1 : 0;
    const extended endwert =
        mp_in_extended(uebertragungsfunktion_zaehler[0]) / mp_in_extended(uebertragungsfunktion_nenner[0]);
    if (ausregelzeit_halbbreite(2, e) >= 2 * zeit_max && std::isfinite(endwert) && std::fabs(endwert - mitte) > e)
      return "DIE SPRUNGANTWORT DES REGELKREISES STREBT GEGEN DEN ENDWERT   " + zahl_format_waehlen(endwert) +
             "\rUND ERREICHT DAS TOLERANZBAND   " + zahl_format_waehlen(mitte - e) + " <= X ( t ) <= " +
             zahl_format_waehlen(mitte + e) + "   NICHT.\r\r"
             "EINE AUSREGELZEIT IST DESHALB NICHT DEFINIERT; DIE OPTIMIERUNG KANN NICHT GESTARTET WERDEN.";
  }
  const Tblock_daten regler_vorher = block_daten[block_regler], filter_vorher = block_daten[block_fuehrungsfilter];
  const extended min_vorher = wert_min, max_vorher = wert_max;
  const bool ohne = vektor_ohne_einfluss();
  // The largest value and the overshoot are continuous in the parameters, so that trials show a flat objective.
  // The settling time is flat between samples and where the band is never reached, and the tolerance scheme's
  // markers are set after this test: those tasks are judged by the response alone.
  const bool ziel_fest = !ohne && z % 10 == 1 && ziel_ohne_einfluss();
  block_daten[block_regler] = regler_vorher;
  block_daten[block_fuehrungsfilter] = filter_vorher;
  wert_min = konst_1e100;
  wert_max = -konst_1e100;
  (void)kurve_auswerten(Tkurven_art::zeit, 1);
  wert_min = min_vorher;
  wert_max = max_vorher;
  if (!ohne && !ziel_fest) return {};
  const std::string worauf = ohne ? "DIE BETRACHTETE SPRUNGANTWORT" : ziel_name() + " DER BETRACHTETEN SPRUNGANTWORT";
  return std::string(z < 200 ? "DIE PARAMETER DES REGLERS" : "DIE KENNWERTE DES FÜHRUNGS-FILTERS") +
         "   HABEN KEINEN EINFLUSS AUF " + worauf + "  [ EINGANG " + eingang_abk[eingang_nr] +
         " ].\r\rDIE OPTIMIERUNG KANN DARAN NICHTS ÄNDERN; SIE WIRD NICHT GESTARTET.";
}

// The window tests keep this file's state after the start and put it back before every test.
namespace {
[[maybe_unused]] const bool dateistand_angemeldet = dateistand_anmelden({
    ZADOV_DATEISTAND(marken_verschieber), ZADOV_DATEISTAND(in_lauf), ZADOV_DATEISTAND(start_vektor),
    ZADOV_DATEISTAND(letzte_auswertung_am_besten), ZADOV_DATEISTAND(folge), ZADOV_DATEISTAND(letzte_mit_wert),
    ZADOV_DATEISTAND(zurueckgezogen)});
}  // namespace

}  // namespace zadov
