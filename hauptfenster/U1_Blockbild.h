// The main window Form1: creation, activation layout, title clock, its menu, ending the program.
//
// Public routines:
//   fenster_erzeugen          creates Form1 ... Form7 in this order (the program's start after the defaults)
//   ist_kleine_systemschrift  true when the screen has 96 logical pixels per inch horizontally
//   TForm1::oncreate, Aktiv, Timer1Timer, endeClick, infoClick   the handlers of the main window
//   TForm1::Sbar_klick, BBlockbildClick   the click on the status bar and "Zum Blockbild"
//   TForm1::Bfkt1Click … Bfkt5Click, BXachseClick, BYachse1Click, BYachse2Click, BVarparClick, BCursorClick
//                             the side buttons of a plot, dispatched by the view
//   TForm1::Bbild_invertieren, sw_click   the colour buttons under the block diagram
//   TForm1::Bachse_plus_minus, Bkurve_plus_minus   the point and curve buttons of the measuring cursors
//   konfiguriere              menu item "KONFIGURIEREN": the configuration page
//   montecarlo_analyseClick   menu item "MONTE-CARLO-ANALYSE": the tolerance panel (U1_MonteCarlo.cpp)
//   TForm1::rg_tol, cb_mc, B_mcbodeClick, B_mcesaClick, B_mcabbruchClick   its handlers (U1_MonteCarlo.cpp)
// Public data: Form1, titel_datum, titel_uhrzeit, zadov_banner, zadov_information.
#pragma once

#include <string>

#include "modell/Uglobal.h"
#include "plattform/qt/Formular.h"
#include "plattform/qt/Hauptmenue.h"
#include "plattform/qt/Steuerelemente.h"

namespace zadov {

// The fixed caption of the main window; the title clock appends date and time.
extern const char* const zadov_banner;
// The text of the information box (at start and from the menu).
extern const char* const zadov_information;

// The date as "dd.mm.yy" and the time as "hh:nn:ss", refreshed by the title clock.
extern std::string titel_datum;
extern std::string titel_uhrzeit;

class TForm1 : public formular {
 public:
  TForm1();

  // Header with the data-set title, the picture heading and the date.
  panel* Pdaten_ueber;
  beschriftung* Label1;
  beschriftung* Label2;
  eingabefeld* E_kenn;
  eingabefeld* E_ueber;
  eingabefeld* E_datum;
  // Lower strip with the display buttons.
  panel* Punten;
  knopf* Binvertieren;
  knopf* B_sw;
  statusleiste* StatusBar1;
  panel* PProgramm_aktiv;
  // Side panel of the plots with its eleven buttons.
  panel* Poptionen;
  knopf *Bfkt1, *Bfkt2, *Bfkt3, *Bfkt4, *Bfkt5, *BYachse2, *BYachse1, *BXachse, *BVarpar, *BCursor, *BBlockbild;
  // The subsystems' own controls on the client area are theirs (reglerentwurf/Ueinreg.h, Uoptimum.h,
  // stabilitaet/Upolnull.h); they are placed through the panel table U1_Panels.h.
  panel* PMonteCarlo;
  // The Monte-Carlo settings on PMonteCarlo (hauptfenster/U1_MonteCarlo.cpp), one row per group of blocks.
  radiogruppe *RG_mcregler, *RG_mcfuefi, *RG_mcstrecke, *RG_mchigl, *RG_mcstoer;
  auswahlliste *CB_mcregtol, *CB_mcfuefitol, *CB_mcstrtol, *CB_mchigltol, *CB_mcstortol, *CB_mcanz;
  knopf *B_mcbode, *B_mcesa, *B_mcabbruch;
  panel* P_B_konfig;
  panel* P_E_Konfig1;
  panel* P_E_Konfig2;
  // The configuration page's controls on those three panels.
  eingabefeld *E_G, *E_wlang, *E_z1lang, *E_z2lang, *E_xrlang, *E_xdlang, *E_ylang, *E_xlang;
  eingabefeld *E_wkurz, *E_z1kurz, *E_z2kurz, *E_xrkurz, *E_xdkurz, *E_ykurz, *E_xkurz;
  auswahlliste* CB_s;
  knopf *B_konfigakt, *B_konfigneu, *B_konfigvor;
  panel* Pcursor1;
  panel* Pcursor2;
  // Inside the cursor panels (Pcursor1 / Pcursor2): curve and point buttons, their labels, divider and title.
  knopf *B1kurve_minus, *B1kurve_plus, *B1achse_minus, *B1achse_plus;
  knopf *B2kurve_minus, *B2kurve_plus, *B2achse_minus, *B2achse_plus;
  beschriftung *Lc1_oben, *Lc1_unten, *Lc2_oben, *Lc2_unten;
  panel *Panel1, *Pc1, *Panel4, *Panel3;
  zeitgeber Timer1;

  // Menu items that the block diagram and the plot helpers enable, disable, show or hide.
  menue_eintrag* mm_progr = nullptr;
  menue_eintrag* mm_daten = nullptr;
  menue_eintrag* mm_berechnung = nullptr;
  menue_eintrag* optim = nullptr;
  menue_eintrag* umrechnungen = nullptr;
  menue_eintrag* einheiten = nullptr;
  menue_eintrag* wok_kreuz = nullptr;
  menue_eintrag* mehrere_daten = nullptr;
  menue_eintrag* bode_f_achse = nullptr;
  menue_eintrag* bersichtsbild1 = nullptr;
  menue_eintrag* bo_w = nullptr;
  menue_eintrag* bo_z = nullptr;
  menue_eintrag* chr_w = nullptr;
  menue_eintrag* chr_z = nullptr;

  // The colour of StatusBar1 in the current scheme (the secondary windows' status bars take it too).
  Tfarbe statusleisten_farbe = farbton_gelb;

  void oncreate();
  void Aktiv();
  void Timer1Timer();
  void endeClick();
  void infoClick();
  void Sbar_klick();
  void BBlockbildClick();
  void Bfkt1Click();
  void Bfkt2Click();
  void Bfkt3Click();
  void Bfkt4Click();
  void Bfkt5Click();
  void BXachseClick();
  void BYachse1Click();
  void BYachse2Click();
  void BVarparClick();
  void BCursorClick();
  void Bbild_invertieren();
  void sw_click();
  // The Monte-Carlo panel's handlers (hauptfenster/U1_MonteCarlo.cpp).
  void rg_tol(radiogruppe* gruppe);
  void cb_mc(auswahlliste* liste);
  void B_mcbodeClick();
  void B_mcesaClick();
  void B_mcabbruchClick();
  // The point and curve buttons of both cursor panels; sender is the button pressed.
  void Bachse_plus_minus(knopf* sender);
  void Bkurve_plus_minus(knopf* sender);

 private:
  void steuerelemente_anlegen();
  void menue_anlegen();
  void cursor_steuerelemente_anlegen();
  // Question and last-computation data set; true when the program is to end.
  bool beenden_bestaetigt();
  bool ende_laeuft_ = false;
};

extern TForm1* Form1;

bool ist_kleine_systemschrift();

void fenster_erzeugen();

void konfiguriere();
void montecarlo_analyseClick();

}  // namespace zadov
