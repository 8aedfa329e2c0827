// Monte-Carlo tolerance analysis: group settings, the nominal copies and the scatter of the block parameters.
#include "darstellung/Uallgemein_montecarlo_kern.h"

#include <algorithm>
#include <array>

#include "modell/Ukreis_wache.h"
#include "plattform/Dateistand.h"
#include "plattform/Zufall.h"

namespace zadov {

feld<Tbyte, 1, mc_gruppen> mc_mit_toleranz{};

namespace {

Tmc_streuung installierte_streuung = nullptr;

constexpr std::array<extended, 8> toleranzen{0.001L, 0.0025L, 0.005L, 0.01L, 0.025L, 0.05L, 0.1L, 0.2L};
constexpr std::array<std::int32_t, 10> laufzahlen{10, 20, 30, 40, 50, 60, 80, 100, 200, 500};

// Types whose first parameter (Kr, K or Kp) keeps a nominal 1: PI b, PDT1 b, PID b, PIDT1 b, PT1, PT2 a,
// PT2 b, PT2 c, GRAD 6, PI c, PDT1 c. PT2 d (17) and PIDT1 c (22) are not among them.
constexpr std::array<Tbyte, 11> eins_bleibt{5, 8, 9, 11, 13, 14, 15, 16, 18, 19, 21};

bool verstaerkung_eins_bleibt(Tbyte typ) {
  return std::find(eins_bleibt.begin(), eins_bleibt.end(), typ) != eins_bleibt.end();
}

// The built-in scatter, from the nominal copy.
void parameter_streuen() {
  for (long i = 1; i <= 14; ++i) {
    const Tblock_daten& nominal = block_daten_nominal[i];
    for (long j = 1; j <= nominal.anzahl && j <= 15; ++j) {
      if (j == 1 && verstaerkung_eins_bleibt(nominal.typ) && nominal.par[1] == 1)
        block_parameter_schreiben(static_cast<Tbyte>(i), 1, 1, Tgeltung::probe);
      else
        block_parameter_schreiben(static_cast<Tbyte>(i), j, mc_toleranz_faktor(static_cast<Tbyte>(i), nominal.par[j]),
                                  Tgeltung::probe);
    }
  }
}

}  // namespace

int mc_gruppe_von(Tbyte block) {
  if (block == block_regler) return 1;
  if (block >= block_strecke_erster && block <= block_strecke_letzter) return 2;
  if (block >= block_hilfsglied_erster && block <= block_hilfsglied_letzter) return 3;
  if (block == block_fuehrungsfilter) return 4;
  return 5;
}

extended& mc_gruppen_toleranz(int gruppe) {
  switch (gruppe) {
    case 1: return mc_tol_regler;
    case 2: return mc_tol_strecke;
    case 3: return mc_tol_hilfsglieder;
    case 4: return mc_tol_fuehrungsfilter;
    default: return mc_tol_stoerweg;
  }
}

extended mc_toleranz_wahl(int index) { return toleranzen.at(static_cast<std::size_t>(index)); }

std::int32_t mc_anzahl_wahl(int index) { return laufzahlen.at(static_cast<std::size_t>(index)); }

void mc_nominal_sichern() {
  block_daten_nominal = block_daten;
  typ_katalog_nominal = typ_katalog;
}

void mc_nominal_zurueck() {
  block_daten = block_daten_nominal;
  typ_katalog = typ_katalog_nominal;
}

extended mc_toleranz_faktor(Tbyte block, extended x) {
  const int g = mc_gruppe_von(block);
  extended b = 0;
  if (mc_mit_toleranz[g] != 0 && block_daten_nominal[block].name != typ_katalog[1].typ) b = mc_gruppen_toleranz(g);
  const extended r = zufall();
  return x * (1 + 2 * b * (r - 0.5L));
}

void mc_streuung_setzen(Tmc_streuung streuung) { installierte_streuung = streuung; }

void mc_parameter_streuen() {
  if (installierte_streuung != nullptr) installierte_streuung();
  else parameter_streuen();
}

// The window tests keep this file's state after the start and put it back before every test.
namespace {
[[maybe_unused]] const bool dateistand_angemeldet = dateistand_anmelden({ZADOV_DATEISTAND(installierte_streuung)});
}  // namespace

}  // namespace zadov
