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
//   uefkt_kennwerte_anzeigen, uefkt_bauform_anzeigen   the model entry panel from the model, the structure texts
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
  // The model entry: K and the dead time, per row 1 .. 4 the real zeros and poles and the complex pairs.
  panel* P_Uefkt;
  eingabefeld *E_K, *E_Ttot;
  std::array<eingabefeld*, 4> E_Tnull{}, E_Tpol{}, E_Wonull{}, E_Dnull{}, E_Wopol{}, E_Dpol{};
  beschriftung *LText_kenn, *L_K_Ttot, *Lns_re, *Lns_ko, *Lps_re, *Lps_ko, *LText_Daten;
  std::array<beschriftung*, 4> L_to{}, Lzko{}, L_tp{}, Lnko{};
  radiogruppe *RG_DI, *RG_T_omeg;
  knopf* BEin_beenden;
  // The structure panel: Label5 .. Label17 as Lbau[5] .. Lbau[17].
  panel* PUefkt_Bauform;
  std::array<beschriftung*, 18> Lbau{};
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
  void B_bode_uefkt_einClick();
  void B_esa_uefkt_einClick();
  void BEin_beendenClick();
  void RGDI_wahl();
  void RG_T_omegClick();
  void B_bode_anzeigenClick();
  void B_esa_anzeigenClick();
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

// The entry panel shows the model (canonical texts, the rows beyond the next free one disabled, the counts,
// the data-set information) and the window its frame, header and button panel.
void uefkt_kennwerte_anzeigen();
// The structure texts for the entry mode of RG_T_omeg.
void uefkt_bauform_anzeigen();

}  // namespace zadov
