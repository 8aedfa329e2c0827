// Window speed through the test driver, headless: the program's start, the ESA menu action with its chart,
// a drawn Monte-Carlo family of 500 step responses, one status-bar step of a family of pole-zero plans, the
// pseudo-3-D picture with its two switches, one tuning press on the overview window, and the root locus:
// one gain step on the full screen and beside each side plot, and the whole screen from the menu.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "bench/zwoelf_verzoegerungen.h"
#include "darstellung/U7_Uebersicht.h"
#include "darstellung/Uallgemein_montecarlo_kern.h"
#include "darstellung/Uzeit.h"
#include "hauptfenster/U1_Blockbild.h"
#include "modell/Umprechne.h"
#include "plattform/Zufall.h"
#include "plattform/qt/Anwendung.h"
#include "stabilitaet/U6_Stabil.h"
#include "stabilitaet/Upolnull.h"
#include "stabilitaet/Upolnull_kern.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;
using namespace zadov::test;

namespace {

// The program's start as main() makes it: the defaults, the seven windows, the block diagram shown and
// painted. Once per process, so it runs as the first benchmark of its process (with a filter naming it
// alone, or first in the list); take the median of several processes.
void BM_e_programmstart(benchmark::State& state) {
  static bool gemessen = false;
  for (auto _ : state) {
    if (gemessen) {
      state.SkipWithError("Programm schon gestartet");
      break;
    }
    gemessen = true;
    programm_einmal_starten();
    Form1->flaeche()->repaint();
  }
}
BENCHMARK(BM_e_programmstart)->Unit(benchmark::kMillisecond)->Iterations(1);

// The program's start state with a closed loop W → X over 0 … 10, the block diagram on the screen.
void kreis_beginnen() {
  programm_einmal_starten();
  globale_vorgaben_setzen();
  zeit_min = 0;
  zeit_max = 10;
  kreis_geschlossen = 1;
  eingang_nr = 1;
  ausgang_nr = 4;
  blockschaltbild_zeichnen();
  ereignisse_verarbeiten();
}

void ergebnis_pruefen(benchmark::State& state) {
  if (rechnung_ok != 1) state.SkipWithError("Rechnung fehlgeschlagen");
}

// Step response of P(Kp 2) with PT1 (1, 1), (1, 0.5), (1, 0.2), chosen from the menu and drawn.
void BM_e_esa_menue(benchmark::State& state) {
  meldungs_rekorder_aktiv meldungen;
  kreis_beginnen();
  block_mit_vorgaben_setzen(6, 2, {2});
  block_mit_vorgaben_setzen(7, 13, {1, 1});
  block_mit_vorgaben_setzen(8, 13, {1, 0.5L});
  block_mit_vorgaben_setzen(9, 13, {1, 0.2L});
  for (auto _ : state) {
    state.PauseTiming();
    blockschaltbild_zeichnen();
    ereignisse_verarbeiten();
    state.ResumeTiming();
    const bool ok = menue_waehlen(*Form1, {"  BERECHNUNG WÄHLEN    ", "ZEITVERHALTEN", "EINHEITS-SPRUNG-ANTWORT [ ESA ]"});
    if (!ok) state.SkipWithError("Menüpunkt abgewiesen");
  }
  ergebnis_pruefen(state);
}
BENCHMARK(BM_e_esa_menue)->Unit(benchmark::kMillisecond);

void zeitkonstanten_streuen() {
  block_daten = block_daten_nominal;
  for (long b = 7; b <= 9; ++b)
    for (long j = 2; j <= 3; ++j) block_daten[b].par[j] = block_daten_nominal[b].par[j] * (1 + 0.2L * (zufall() - 0.5L));
}

// 500 step responses of P(Kp 1) with PT2 a (1; 1, 2), (1; 3, 0.5), (1; 0.2, 0.1), time constants scattered
// by 1 + 0.2 (u − 0.5), computed and drawn as the chart draws a family.
void BM_e_monte_carlo_500_gezeichnet(benchmark::State& state) {
  meldungs_rekorder_aktiv meldungen;
  kreis_beginnen();
  block_mit_vorgaben_setzen(6, 2, {1});
  block_mit_vorgaben_setzen(7, 14, {1, 1, 2});
  block_mit_vorgaben_setzen(8, 14, {1, 3, 0.5L});
  block_mit_vorgaben_setzen(9, 14, {1, 0.2L, 0.1L});
  block_daten_nominal = block_daten;
  test::sprungeingang_setzen();
  bild_links = 280;
  bild_oben = 70;
  bild_rechts = 980;
  bild_unten = 550;
  mc_streuung_setzen(zeitkonstanten_streuen);
  for (auto _ : state) {
    mc_aktiv = 1;
    mc_anzahl = 500;
    zeitverlauf_zeichnen(1, bild_links, bild_oben, bild_rechts, bild_unten);
    ereignisse_verarbeiten();
    block_daten = block_daten_nominal;
  }
  ergebnis_pruefen(state);
  mc_streuung_setzen(nullptr);
  mc_aktiv = 0;
}
BENCHMARK(BM_e_monte_carlo_500_gezeichnet)->Unit(benchmark::kMillisecond);

// The map of PI b (Kr 1) on 1/(1 + s)³ over Kp and Ki, 0.1 … 1.0 each: 3136 points computed and drawn
// with a repaint after every row, from the click on "Start".
void BM_e_karte_56x56_gezeichnet(benchmark::State& state) {
  meldungs_rekorder_aktiv meldungen;
  kreis_beginnen();
  block_mit_vorgaben_setzen(6, 5, {1, 0.5L, 0.5L});
  for (long nr : {7, 8, 9}) block_mit_vorgaben_setzen(nr, 13, {1, 1});
  if (!menue_waehlen(*Form1, {"  BERECHNUNG WÄHLEN    ", "STABILITÄT", "ALS FKT. VON BIS 2 REGLER-PARAMETERN"}) ||
      !radio_klicken(*Form6->RGx, 1) || !radio_klicken(*Form6->RGy, 2)) {
    state.SkipWithError("Seite nicht erreicht");
    return;
  }
  for (auto _ : state) {
    if (!steuer_klicken(Form6->Bstart)) state.SkipWithError("Start abgewiesen");
    ereignisse_verarbeiten();
  }
  if (!meldungen.rekorder.eintraege.empty()) state.SkipWithError("Meldung");
  steuer_klicken(Form6->B_zurueck);
  ereignisse_verarbeiten();
}
BENCHMARK(BM_e_karte_56x56_gezeichnet)->Unit(benchmark::kMillisecond);
// The closed loop of degree 10 — P(Kp) with GRAD 6 1/(1 + s)^6 and PT2 d (−2 ± 3j), (−0.5 ± j) — its gain
// varied over 0.5, 1, 2, 4: the plan of curve 1 drawn, then one click on the status bar draws the next
// curve's zeros, poles and legend.
void BM_e_pn_plan_statusschritt(benchmark::State& state) {
  meldungs_rekorder_aktiv meldungen;
  kreis_beginnen();
  block_mit_vorgaben_setzen(6, 2, {1});
  block_mit_vorgaben_setzen(7, 18, {1, 1, 0, 0, 0, 0, 0, 0, 1, 6, 15, 20, 15, 6, 1});
  block_mit_vorgaben_setzen(8, 17, {1, -2, 3});
  block_mit_vorgaben_setzen(9, 17, {1, -0.5L, 1});
  var_block = 6;
  var_parameter = 1;
  var_werte = {0.5L, 1, 2, 4};
  pn_plan_zeichnen(1);
  ereignisse_verarbeiten();
  if (bild_art != ansicht_pn_plan || anzahl_kurven != 4 || pn_grad_n[1] != 10)
    state.SkipWithError("PN-Plan nicht gezeichnet");
  for (auto _ : state) {
    state.PauseTiming();
    kurve_nr = 1;
    state.ResumeTiming();
    Form1->Sbar_klick();
    ereignisse_verarbeiten();
  }
  if (kurve_nr != 2) state.SkipWithError("Kein Schritt");
  var_block = 0;
  var_parameter = 0;
}
BENCHMARK(BM_e_pn_plan_statusschritt)->Unit(benchmark::kMillisecond);

// The closed loop of degree 6 — P(Kp 1) with GRAD 6 1/(1 + s)^6, its poles −1 + exp(±j 30°, ±j 90°, ±j 150°)
// all inside the start ranges — as the pole-zero plan hands it to the pseudo-3-D picture: the whole picture (58 081 magnitudes, 2 × 81 × 240 coloured segments, legend) drawn; the
// switch to "nur sichtbare" (each segment end tested against its screen column); the switch of the magnitude
// scale by side button 5.
void dreid_beginnen(benchmark::State& state, meldungs_rekorder& r) {
  kreis_beginnen();
  block_mit_vorgaben_setzen(6, 2, {1});
  block_mit_vorgaben_setzen(7, 18, {1, 1, 0, 0, 0, 0, 0, 0, 1, 6, 15, 20, 15, 6, 1});
  pn_plan_zeichnen(1);
  ereignisse_verarbeiten();
  if (bild_art != ansicht_pn_plan || grad_nenner != 6 || !r.eintraege.empty())
    state.SkipWithError("PN-Plan nicht gezeichnet");
  dreid_bild_zeichnen();
  ereignisse_verarbeiten();
  if (bild_art != ansicht_dreid) state.SkipWithError("3D-Bild nicht gezeichnet");
}

void BM_e_dreid_bild(benchmark::State& state) {
  meldungs_rekorder_aktiv meldungen;
  dreid_beginnen(state, meldungen.rekorder);
  for (auto _ : state) {
    dreid_bild_zeichnen();
    ereignisse_verarbeiten();
  }
}
BENCHMARK(BM_e_dreid_bild)->Unit(benchmark::kMillisecond);

void BM_e_dreid_nur_sichtbare(benchmark::State& state) {
  meldungs_rekorder_aktiv meldungen;
  dreid_beginnen(state, meldungen.rekorder);
  for (auto _ : state) {
    RG_hide->still_setzen(1);
    rg_hide_click();
    ereignisse_verarbeiten();
  }
  if (nur_sichtbare_linien != 1) state.SkipWithError("Keine verdeckten Linien");
  dreid_linien_alle();
}
BENCHMARK(BM_e_dreid_nur_sichtbare)->Unit(benchmark::kMillisecond);

void BM_e_dreid_betrag_umschalten(benchmark::State& state) {
  meldungs_rekorder_aktiv meldungen;
  dreid_beginnen(state, meldungen.rekorder);
  for (auto _ : state) {
    Form1->Bfkt5Click();
    ereignisse_verarbeiten();
  }
  if (bild_art != ansicht_dreid) state.SkipWithError("3D-Bild nicht gezeichnet");
  betrag_linear = 0;
}
BENCHMARK(BM_e_dreid_betrag_umschalten)->Unit(benchmark::kMillisecond);
// The open PT3 loop 2/((1 + s)(1 + 0.5s)(1 + 0.2s)) on the overview: one press of "vergrößern" (ε 1 %), which
// stores the new gain and redraws the window whole: time response, Bode diagram, pole-zero plan, controller
// table and the margins computed anew. The gain is put back between presses, outside the timing.
void BM_e_uebersicht_vergroessern(benchmark::State& state) {
  meldungs_rekorder_aktiv meldungen;
  kreis_beginnen();
  test::pt3_regelkreis_setzen(2);
  kreis_geschlossen = 0;
  Form7->startwahl_setzen();
  if (!Form1->menue().punkt(9).punkt(0).ausloesen() || !Form7->ist_sichtbar()) {
    state.SkipWithError("Übersicht nicht geöffnet");
    return;
  }
  ereignisse_verarbeiten();
  for (auto _ : state) {
    state.PauseTiming();
    block_daten[6].par[1] = 2;
    state.ResumeTiming();
    if (!steuer_klicken(Form7->Bp[0])) state.SkipWithError("Knopf abgewiesen");
    ereignisse_verarbeiten();
  }
  if (block_daten[6].par[1] != 2.02L || Form7->L_Prd->text() == "unbekannt") state.SkipWithError("Kein Schritt");
  if (!meldungen.rekorder.eintraege.empty()) state.SkipWithError("Meldung");
  Form7->verbergen();
  ereignisse_verarbeiten();
}
BENCHMARK(BM_e_uebersicht_vergroessern)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// ---- The root locus -------------------------------------------------------------------------------------

// P(K) with 1/(s(s + 2)(s + 4)): I 1 and PT1 (0.5, 0.5), (0.25, 0.25).
void wok_dreifach_setzen() {
  kreis_beginnen();
  block_mit_vorgaben_setzen(6, 2, {5});
  block_mit_vorgaben_setzen(7, 3, {1});
  block_mit_vorgaben_setzen(8, 13, {0.5L, 0.5L});
  block_mit_vorgaben_setzen(9, 13, {0.25L, 0.25L});
}

// The comparison loop (b) of the core benchmarks.
void wok_zwoelf_setzen() {
  kreis_beginnen();
  bench::zwoelf_verzoegerungen_setzen();
}

const std::vector<std::string> nur_wok = {"  BERECHNUNG WÄHLEN    ", "LAGE DER POL- UND NULLSTELLEN",
                                          "WURZELORTSKURVE [ WOK ]", "NUR WOK"};

// One press of Fkt1: the closed-loop poles at the new gain, the markers erased and drawn, verdict and value.
void wok_schritt_messen(benchmark::State& state, void (*setzen)(), int grad) {
  meldungs_rekorder_aktiv meldungen;
  setzen();
  if (!menue_waehlen(*Form1, nur_wok) || bild_art != ansicht_wok) state.SkipWithError("WOK nicht gezeichnet");
  ereignisse_verarbeiten();
  for (auto _ : state) Form1->Bfkt1Click();
  if (grad_nenner != grad || !meldungen.rekorder.eintraege.empty()) state.SkipWithError("Schritt fehlgeschlagen");
  Form1->BBlockbildClick();
}
void BM_e_wok_schritt_dreifach(benchmark::State& state) { wok_schritt_messen(state, wok_dreifach_setzen, 3); }
BENCHMARK(BM_e_wok_schritt_dreifach)->Unit(benchmark::kMillisecond);
void BM_e_wok_schritt_zwoelf(benchmark::State& state) { wok_schritt_messen(state, wok_zwoelf_setzen, 12); }
BENCHMARK(BM_e_wok_schritt_zwoelf)->Unit(benchmark::kMillisecond);

// The whole "NUR WOK" screen from the menu: preparation, frame, trace, legend, markers.
void wok_vollbild_messen(benchmark::State& state, void (*setzen)()) {
  meldungs_rekorder_aktiv meldungen;
  setzen();
  for (auto _ : state) {
    state.PauseTiming();
    blockschaltbild_zeichnen();
    ereignisse_verarbeiten();
    state.ResumeTiming();
    if (!menue_waehlen(*Form1, nur_wok)) state.SkipWithError("Menüpunkt abgewiesen");
  }
  if (bild_art != ansicht_wok || !meldungen.rekorder.eintraege.empty()) state.SkipWithError("WOK nicht gezeichnet");
  Form1->BBlockbildClick();
}
void BM_e_wok_vollbild_dreifach(benchmark::State& state) { wok_vollbild_messen(state, wok_dreifach_setzen); }
BENCHMARK(BM_e_wok_vollbild_dreifach)->Unit(benchmark::kMillisecond);
void BM_e_wok_vollbild_zwoelf(benchmark::State& state) { wok_vollbild_messen(state, wok_zwoelf_setzen); }
BENCHMARK(BM_e_wok_vollbild_zwoelf)->Unit(benchmark::kMillisecond);

const std::vector<std::string> wok_mit = {"  BERECHNUNG WÄHLEN    ", "LAGE DER POL- UND NULLSTELLEN",
                                          "WURZELORTSKURVE [ WOK ]", "WOK MIT  ESA / BODE"};

// One press of Fkt1 in the reduced layout: poles, markers, verdict and value as above, then the side plot of
// the choice (1 the step-response preview, 2 the small Bode diagram) at the new gain.
void wok_klein_schritt_messen(benchmark::State& state, void (*setzen)(), int grad, int wahl) {
  meldungs_rekorder_aktiv meldungen;
  setzen();
  if (!menue_waehlen(*Form1, wok_mit) || bild_art != ansicht_wok) state.SkipWithError("WOK nicht gezeichnet");
  ereignisse_verarbeiten();
  RG_wok_mit->index_setzen(wahl);
  ereignisse_verarbeiten();
  for (auto _ : state) Form1->Bfkt1Click();
  if (grad_nenner != grad || rechnung_ok != 1 || RG_wok_mit->index() != wahl || !meldungen.rekorder.eintraege.empty())
    state.SkipWithError("Schritt fehlgeschlagen");
  Form1->BBlockbildClick();
}
void BM_e_wok_esa_schritt_dreifach(benchmark::State& state) {
  wok_klein_schritt_messen(state, wok_dreifach_setzen, 3, 1);
}
BENCHMARK(BM_e_wok_esa_schritt_dreifach)->Unit(benchmark::kMillisecond);
void BM_e_wok_esa_schritt_zwoelf(benchmark::State& state) { wok_klein_schritt_messen(state, wok_zwoelf_setzen, 12, 1); }
BENCHMARK(BM_e_wok_esa_schritt_zwoelf)->Unit(benchmark::kMillisecond);
void BM_e_wok_bode_schritt_dreifach(benchmark::State& state) {
  wok_klein_schritt_messen(state, wok_dreifach_setzen, 3, 2);
}
BENCHMARK(BM_e_wok_bode_schritt_dreifach)->Unit(benchmark::kMillisecond);
void BM_e_wok_bode_schritt_zwoelf(benchmark::State& state) {
  wok_klein_schritt_messen(state, wok_zwoelf_setzen, 12, 2);
}
BENCHMARK(BM_e_wok_bode_schritt_zwoelf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZADOV_BILDSCHIRM_DATEI, 0);
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  QApplication app(argc, argv);
  anwendung_vorbereiten(app);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
