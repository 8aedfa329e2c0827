// The generation pages of the identification window: Bode and step-response identification data made from the
// loop, with the title entry, saving through the slot dialog and aborting.
//
// Public routines (bode_daten_erstellen, esa_daten_erstellen, bode_winkel_rauschen and esa_quantisieren are
// declared in U5_Identifikation.h):
//   erstellung_steuerelemente_anlegen(form)   makes the heading panel and both generation panels on the window
//   erstellung_panels_verbergen()              hides them
//   erstellung_bode_gespeichert, erstellung_esa_gespeichert   a written file ends the page (the writers' hook)
// Public data: ident_erstellung (the controls), the settings of the two pages, erstellung_modus_esa.
#pragma once

#include <cstdint>

#include "identifikation/U5_Erstellen_kern.h"
#include "plattform/qt/Steuerelemente.h"

namespace zadov {

class TForm5;

// The controls of the generation pages, made once with the window.
struct Tident_erstellung {
  // Title entry of generated data.
  panel* P_Bez_Daten = nullptr;
  eingabefeld *E_kenn = nullptr, *E_datum = nullptr, *E_Ueber = nullptr;

  // Bode data.
  panel* P_bode_erstellung = nullptr;
  beschriftung *Lbodet1 = nullptr, *Lbodet2 = nullptr, *Lbodet3 = nullptr, *Lbodet4 = nullptr;
  radiogruppe *RG_bode_ttot = nullptr, *RG_rausch_betrag = nullptr, *RG_rausch_winkel = nullptr;
  eingabefeld* E_bode_ttot = nullptr;
  knopf *B_bode_speichern = nullptr, *B_bode_ende = nullptr;

  // Step-response data.
  panel* P_esa_erstellung = nullptr;
  beschriftung *Lesat1 = nullptr, *Lesat2 = nullptr, *Lesat3 = nullptr, *Lesat4 = nullptr;
  radiogruppe *RG_mit_ttot = nullptr, *RG_mit_rausch = nullptr, *RG_mit_quant = nullptr;
  eingabefeld *E_totzeit = nullptr, *E_yrausch = nullptr, *E_nbit = nullptr, *E_ymax = nullptr;
  panel* P_quant_minmax = nullptr;
  beschriftung *Label1 = nullptr, *Lymax = nullptr, *Lymin = nullptr, *L_ymin = nullptr;
  knopf *B_esa_speichern = nullptr, *B_esa_ende = nullptr;
};
extern Tident_erstellung ident_erstellung;

// The page open: step-response data (1) or Bode data (0); decides which title the title entry sets.
extern Tbyte erstellung_modus_esa;

// Settings of the Bode page: noise amplitudes of magnitude (dB) and phase (degrees), the dead time.
extern extended bode_rausch_betrag_a, bode_rausch_winkel_a;
// The dead time of the page open (seconds). The generation passes it to its own evaluation only.
extern extended erstellung_ttot;
// Settings of the step-response page: noise amplitude, word length, upper bound, step, lower bound.
extern extended rausch_amplitude, quant_ymax, quant_stufe, quant_ymin;
extern std::uint8_t quant_nbit;

// The data of the two pages: the source copied when the page was set up, and what was made of it.
extern Tbode_erstellung bode_erstellung;
extern Tesa_erstellung esa_erstellung;

void erstellung_steuerelemente_anlegen(TForm5& form);
void erstellung_panels_verbergen();
// What a written data file does to the page open: back to the plain data, the page closes. A declined or
// refused save keeps the page and its data.
void erstellung_bode_gespeichert();
void erstellung_esa_gespeichert();

}  // namespace zadov
