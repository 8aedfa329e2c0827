// The identification fit: ten pattern-search runs over the model's vector, for step-response or Bode data.
#include "identifikation/U5_Identifikation_fit_kern.h"

#include <algorithm>
#include <cmath>

#include "modell/Urechne_kurven.h"
#include "reglerentwurf/Uoptimum_kern.h"

namespace zadov {

bool gewicht_geaendert = true;
extended ident_wert_start = 0, ident_wert_vorher = 0;
extended ident_abw_betrag_vorher = 0, ident_abw_winkel_vorher = 0, ident_abw_betrag_nachher = 0,
         ident_abw_winkel_nachher = 0;
extended ident_abw_esa_vorher = 0, ident_abw_esa_nachher = 0;

namespace {

// What the search's evaluations share: the vector's layout, the objective of the
// data, the stop request and the counts.
struct fit_kontext {
  Tident_vektor v;
  std::function<Tbefund(Tident_vektor&, extended&)> bewerten;
  const Tident_rueckmeldung* rueckmeldung = nullptr;
  Tbefund erster_befund;
  bool gestoppt = false;
  int seit_frage = 0;
  std::uint32_t aufrufe = 0;
  std::uint16_t aufrufe_lauf = 0;
};

void stop_fragen(fit_kontext& k) {
  k.seit_frage = 0;
  if (!k.gestoppt && k.rueckmeldung->stop_anfrage && k.rueckmeldung->stop_anfrage()) k.gestoppt = true;
}

// One evaluation of the search. Its findings are collected here and only the first is kept; after a stop
// every further evaluation of the run ends at once without a value, so the run returns its best point.
Tbefund auswerten(const Tziel_parameter& x, void* daten, extended& wert) {
  fit_kontext& k = *static_cast<fit_kontext*>(daten);
  wert = opt_kein_wert;
  if (!k.gestoppt && ++k.seit_frage >= ident_stop_abstand) stop_fragen(k);
  if (k.gestoppt) return {Tstatus::abgebrochen};
  for (int i = 1; i <= k.v.anzahl; ++i) k.v.x[i] = x[i];
  ++k.aufrufe;
  ++k.aufrufe_lauf;
  befund_sammlung sammlung;
  const Tbefund b = k.bewerten(k.v, wert);
  if (!b.ok()) {
    wert = opt_kein_wert;
    if (k.erster_befund.ok()) k.erster_befund = sammlung.befunde().empty() ? b : sammlung.erster();
  }
  return b;
}

// The fit's common course; vorher/nachher take the deviations after the start and the final evaluation.
Tident_fit_ergebnis anpassen(Tident_modell& m, Tbyte modus, const std::function<Tbefund(Tident_vektor&, extended&)>& bewerten,
                             const std::function<void()>& vorher, const std::function<void()>& nachher,
                             const Tident_rueckmeldung& rueckmeldung) {
  Tident_fit_ergebnis e;
  fit_kontext k;
  k.v = uefkt_in_vektor(m);
  k.bewerten = bewerten;
  k.rueckmeldung = &rueckmeldung;
  extended f0 = opt_kein_wert;
  {
    befund_sammlung sammlung;
    const Tbefund b = bewerten(k.v, f0);
    if (!b.ok()) {
      e.befund = sammlung.befunde().empty() ? b : sammlung.erster();
      return e;
    }
  }
  e.aufrufe = 1;
  e.wert_vorher = f0;
  if (gewicht_geaendert) {
    ident_wert_start = f0;
    gewicht_geaendert = false;
  }
  ident_wert_vorher = f0;
  vorher();

  opt_modus = modus;
  opt_anzahl = k.v.anzahl;
  opt_vektor = k.v.x;
  Tzielfunktion ziel;
  ziel.f = auswerten;
  ziel.n = k.v.anzahl;
  ziel.daten = &k;
  extended bester = f0;
  for (int lauf = 1; lauf <= ident_laeufe; ++lauf) {
    stop_fragen(k);
    if (k.gestoppt) break;
    k.aufrufe_lauf = 0;
    if (!opt_suchen(ziel)) break;
    e.aufrufe_letzter_lauf = k.aufrufe_lauf;
    e.wert_start_letzter_lauf = opt_wert_start;
    bester = std::min(bester, opt_wert_aktuell);
    if (k.gestoppt) break;
    e.laeufe = lauf;
    if (rueckmeldung.fortschritt) rueckmeldung.fortschritt(lauf, bester);
  }
  e.gestoppt = k.gestoppt;
  e.aufrufe += k.aufrufe;
  e.befund = k.erster_befund;

  // The result as stored: the returned vector (pole values made positive by its evaluation) into the model.
  k.v.x = opt_vektor;
  extended f1 = opt_kein_wert;
  {
    befund_sammlung sammlung;
    if (!bewerten(k.v, f1).ok()) {
      // Not reached for a point the search evaluated; the start model stays as it was.
      k.v = uefkt_in_vektor(m);
      bewerten(k.v, f1);
    }
  }
  ++e.aufrufe;
  vektor_in_uefkt(k.v, m);
  e.wert_nachher = f1;
  opt_wert_aktuell = f1;
  nachher();
  e.ok = true;
  return e;
}

template <typename F>
extended groesste_abweichung(std::int32_t n, F abweichung) {
  extended g = -1e100L;
  for (std::int32_t i = 1; i <= n; ++i) g = std::max(g, std::fabs(abweichung(i)));
  return g;
}

}  // namespace

Tident_fit_ergebnis esa_ident_anpassen(Tident_modell& m, const Tesa_arbeitskopie& daten, Tkurven_zeile& modell,
                                       const Tident_rueckmeldung& rueckmeldung) {
  if (!esa_daten_pruefen(daten, false)) return {};
  const Tident_modell struktur = m;
  auto bewerten = [&](Tident_vektor& v, extended& wert) { return ziel_esa_ident(struktur, v, daten, modell, wert); };
  auto abweichung = [&] { return groesste_abweichung(daten.anzahl, [&](std::int32_t i) { return modell[i] - daten.y[i]; }); };
  return anpassen(
      m, 7, bewerten, [&] { ident_abw_esa_vorher = abweichung(); }, [&] { ident_abw_esa_nachher = abweichung(); },
      rueckmeldung);
}

Tident_fit_ergebnis bode_ident_anpassen(Tident_modell& m, const Tbode_daten& daten, const Tident_gewichte& gewichte,
                                        Tkurven_zeile& betrag, Tkurven_zeile& winkel,
                                        const Tident_rueckmeldung& rueckmeldung) {
  if (!bode_daten_pruefen(daten, false)) return {};
  const Tident_modell struktur = m;
  auto bewerten = [&](Tident_vektor& v, extended& wert) {
    return ziel_bode_ident(struktur, v, daten, gewichte, betrag, winkel, wert);
  };
  auto abw_betrag = [&] { return groesste_abweichung(daten.anzahl, [&](std::int32_t i) { return betrag[i] - daten.betrag[i]; }); };
  auto abw_winkel = [&] { return groesste_abweichung(daten.anzahl, [&](std::int32_t i) { return winkel[i] - daten.winkel[i]; }); };
  return anpassen(
      m, 8, bewerten,
      [&] {
        ident_abw_betrag_vorher = abw_betrag();
        ident_abw_winkel_vorher = abw_winkel();
      },
      [&] {
        ident_abw_betrag_nachher = abw_betrag();
        ident_abw_winkel_nachher = abw_winkel();
      },
      rueckmeldung);
}

}  // namespace zadov
