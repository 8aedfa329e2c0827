// The stability and conversion window Form6, and the algebraic criteria page over a frequency view.
//
// Public routines:
//   stabil_kopf_zeichnen            shows Form6 for a stability page with its header; locks the menu until the
//                                   page ends (B_zurueck, or any return to the block diagram)
//   stab_var_par_seite              stability along the variable parameter (loop closed, a parameter varied)
//   stab_2_par_seite                the page of the stability over two controller parameters
//   ard_prd_berechnen               gain and phase margins (6: the full page, 7: the record for the overview,
//                                   nothing drawn); both show the boxes of a failure
//   hurwitz_routh_seite             the Hurwitz and Routh tests of the closed loop
//   stabilitaetskriterien_anzeigen  the algebraic criteria page over the Bode, Nyquist or Nichols view
//   umrechnung_fenster_zeigen       shows Form6, cleared, for a conversion page; locks the menu like a stability page
// Handlers of TForm6: form6aktiv, form6close, B_zurueckClick. The entry pages of the conversions keep their
// controls here and are built and handled by umrechnung/Uumrechnung_seiten.cpp: of the sum-form page
// B_summ_rechnenClick, B_summ_abbrechenClick and the grids' key handler SG_key; of the time-function page
// RGz_click, B_zeit_rechnenClick and B_zeit_abbrechenClick; of the product-form page B_prod_rechnenClick,
// B_prod_abbrechenClick; of the partial-fraction page RG_pbz_click, B_pbz_rechnenClick, B_pbz_abbrechenClick.
// Public data: Form6 (class TForm6) created once at program start.
#pragma once

#include <string>

#include "modell/Uglobal.h"
#include "plattform/qt/Formular.h"
#include "plattform/qt/Steuerelemente.h"
#include "plattform/qt/Tabelle.h"
#include "stabilitaet/U6_Stabil_kern.h"

namespace zadov {

class TForm6 : public formular {
 public:
  // Owned by the main window, which it stays in front of.
  explicit TForm6(formular* eigner);

  // Size and place of the frame, centred on the screen.
  void form6aktiv();
  // The window closes: the parameter panel hidden, the main menu enabled.
  void form6close();
  // "Zum Block- Bild": closes the window; the main window's activation draws the block diagram.
  void B_zurueckClick();

  // Entry panel of the controller parameters of the stability map over two parameters.
  panel* Preg_par;
  knopf* B_zurueck;

  // The sum-form page of the conversions: the coefficients Z[0..20] and N[0..20] in two grids.
  panel* P_Summe;
  tabelle* SG_Summe_Z;
  tabelle* SG_Summe_N;
  beschriftung *L_sueber, *L_szaehler, *L_snenner, *L_s_enter, *L_sfkt1, *L_sfkt2, *L_sfkt3;
  knopf* B_summ_rechnen;
  knopf* B_summ_abbrechen;
  // "UMRECHNEN UND ANZEIGEN": the page's checks, then the conversion and the result page.
  void B_summ_rechnenClick();
  // "EINGABE ABBRECHEN": back to the block diagram.
  void B_summ_abbrechenClick();
  // Enter in a grid cell: the cell checked and stored, the cursor on to the next row, the grids redrawn.
  void SG_key(tabelle& gitter, int& taste);

  // The time-function page of the conversions: up to 20 summands in the grid SG_Zeit (columns KONST, N, ALPHA,
  // BETA, PHI), the type of row n chosen in the radio group RGz[n] (items "1" … "4").
  panel* P_Zeit;
  tabelle* SG_Zeit;
  panel* P_typwahl;
  feld<radiogruppe*, 1, 20> RGz{};
  beschriftung *L_zueber, *L_fkt1, *L_fkt2, *L_fkt3, *L_fkt4, *L_z_enter1, *L_z_enter2, *L_z_enter3;
  knopf* B_zeit_rechnen;
  knopf* B_zeit_abbrechen;
  // A type chosen for row n: the row emptied (values and cells), the cursor on its first cell.
  void RGz_click(int n);
  // "UMRECHNEN UND ANZEIGEN": the question about rows with KONST 0, the transform, the chain, the result page.
  void B_zeit_rechnenClick();
  // "EINGABE ABBRECHEN": back to the block diagram.
  void B_zeit_abbrechenClick();

  // The contents of Preg_par: column captions, per parameter row its name (Lp) and value (Lw), the axis
  // groups, the range edits of both axes and the start button; and their handlers.
  feld<beschriftung*, 1, 5> Lp{}, Lw{};
  radiogruppe* RGx = nullptr;
  radiogruppe* RGy = nullptr;
  eingabefeld* E_minx = nullptr;
  eingabefeld* E_maxx = nullptr;
  eingabefeld* E_miny = nullptr;
  eingabefeld* E_maxy = nullptr;
  knopf* Bstart = nullptr;
  void RGclick(radiogruppe* gruppe);
  void e6_click_focus(eingabefeld* feld);
  bool e6_exit(eingabefeld* feld);
  void BstartClick();

  // The product-form page: Qz and the zeros, Qn and the poles, each entry RE, IM and its multiplicity.
  panel* P_Produkt;
  tabelle *SG_zre, *SG_zim, *SG_zviel, *SG_nre, *SG_nim, *SG_nviel;
  beschriftung *L_pueber, *L_pzaehler, *L_pnenner, *L_p_enter, *L_pfkt1, *L_pfkt2, *L_pfkt3;
  knopf* B_prod_rechnen;
  knopf* B_prod_abbrechen;
  void B_prod_rechnenClick();
  void B_prod_abbrechenClick();

  // The partial-fraction page: twenty rows of five values, the type of each row chosen in its radio group.
  panel* P_pbz;
  tabelle* SG_pbz;
  panel* P_wahltyp;
  radiogruppe* RG_pbz[21];  // RG_1 .. RG_20 at 1..20
  beschriftung *L_pbzueber, *L_pbz_enter1, *L_pbz_enter2, *L_pbz_enter3;
  beschriftung *L_pfkt11, *L_pfkt12, *L_pfkt13, *L_pfkt21, *L_pfkt22, *L_pfkt23, *L_pfkt31, *L_pfkt32, *L_pfkt33;
  beschriftung *L_kenn1, *L_kenn2, *L_kenn3, *L_kenn4, *L_kenn5;
  knopf* B_pbz_rechnen;
  knopf* B_pbz_abbrechen;
  // A type chosen for row n: the row's values cleared and its cells rewritten for the type, the cursor on
  // its first cell.
  void RG_pbz_click(int n);
  void B_pbz_rechnenClick();
  void B_pbz_abbrechenClick();

 private:
  void reg_par_panel_bauen();
  // The four entry pages of the conversions with their controls, each hidden.
  void umrechnung_seiten_anlegen();
  void zeit_seite_anlegen();
  // Enter in SG_Zeit: the cell of row n, column c checked and stored, the cursor moved, the table redrawn.
  void zeit_zelle_enter();
};

extern TForm6* Form6;

void stabil_kopf_zeichnen();
void stab_var_par_seite();
void stab_2_par_seite();
Tstabilitaetsrand ard_prd_berechnen(Tbyte modus);
void hurwitz_routh_seite();
void stabilitaetskriterien_anzeigen();
void umrechnung_fenster_zeigen(const std::string& titel);

}  // namespace zadov
