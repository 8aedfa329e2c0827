// The identification window Form5.
//
// Public routines:
//   bode_daten_erstellen   the page that makes Bode identification data from the Bode diagram just computed
//   esa_daten_erstellen    the page that makes step-response identification data from the step response
//   bode_ident_starten     the Bode identification of the data just read (the window takes its own copy)
//   esa_ident_starten      the step-response identification of the data just read
//   bode_winkel_rauschen   the generated noisy phase anew, after Bode data were saved
//   esa_quantisieren       the generated step response quantised anew, after step-response data were saved
//   ident_bedienelemente_verbergen   hides every panel of the identification (buttons, model entry, display)
//   erstellung_panels_verbergen      hides the panels of the data generation
//   ident_fenster_dienste_einrichten installs what the identification window shows of a file read
//   bode_ident_zeichnen, esa_ident_zeichnen   the two plots of the window
// Public data: Form5 (class TForm5) created once at program start, ident_modus_bode.
#pragma once

#include <array>
#include <string>

#include "identifikation/U5_Identifikation_kern.h"
#include "modell/Uglobal.h"
#include "plattform/qt/Formular.h"
#include "plattform/qt/Steuerelemente.h"

namespace zadov {

class TForm5 : public formular {
 public:
  // Owned by the main window, which it stays in front of.
  explicit TForm5(formular* eigner);

  // Buttons of the Bode identification.
  panel* PB_Bode;
  knopf *B_bode_daten_ein, *BLineal, *B_bode_uefkt_ein, *B_akt_bode_zeichnen, *B_bode_start_optim, *BGewichtB,
      *BGewichtP, *B_bode_anzeigen, *B_bode_beenden;
  // Buttons of the step-response identification.
  panel* PB_ESA;
  knopf *B_esa_daten_ein, *Bglatt, *Bfilter, *B_esa_uefkt_ein, *B_akt_esa_zeichnen, *B_esa_start_optim, *Binfo_idt,
      *Binfo_opt, *B_esa_anzeigen, *B_esa_beenden;
  // The model entry and its structure panel.
  panel* P_Uefkt;
  panel* PUefkt_Bauform;
  // The text display of the model with its button.
  panel* PUefkt_anzeigen;
  knopf* Bzurueck;
  std::array<beschriftung*, 6> Lzeile{};
  // Smoothing passes, FIR filter, slope ruler.
  radiogruppe *RG_glatt, *RG_finr, *RG_lin;
  statusleiste* StatusBar5;

  void aktiv();
  void BGewichtBClick();
  void BGewichtPClick();
  void BLinealClick();
  void RG_linear_click();
  void B_bode_daten_einClick();
  void B_esa_daten_einClick();
  void BglattClick();
  void BfilterClick();
  void RG_glatt_click();
  void RG_finr_click();
  void Binfo_idtClick();
  void B_bode_beendenClick();
  void B_esa_beendenClick();
};

extern TForm5* Form5;

// Identification works on Bode data (1) or on step-response data (0).
extern Tbyte ident_modus_bode;

void bode_daten_erstellen();
void esa_daten_erstellen();
void bode_ident_starten();
void esa_ident_starten();
void bode_winkel_rauschen();
void esa_quantisieren();

// Hides PB_Bode, PB_ESA, P_Uefkt, PUefkt_Bauform, PUefkt_anzeigen, RG_glatt, RG_finr and RG_lin.
void ident_bedienelemente_verbergen();
// Hides the generation panels and the title entry of generated data (identifikation/U5_Erstellen.cpp).
void erstellung_panels_verbergen();

// Installs ident_fenster_setzen: what a read of an identification file does on this window.
void ident_fenster_dienste_einrichten();

}  // namespace zadov
