// The input window Form4 with the panels for signals and value ranges.
//
// Public routines: zeitbereich_eingabe_oeffnen, frequenzbereich_eingabe_oeffnen, wertebereich_y1_eingabe_oeffnen,
// wertebereich_y2_eingabe_oeffnen, var_par_eingabe_oeffnen, pn_gitter_eingabe_oeffnen, eingabefelder_verbergen,
// dreid_sigma_eingabe_oeffnen, dreid_omega_eingabe_oeffnen, betrag_bereich_eingabe_oeffnen.
// Public data: Form4 (class TForm4) created once at program start.
#pragma once

#include "modell/Uglobal.h"
#include "plattform/qt/Formular.h"
#include "plattform/qt/Steuerelemente.h"

namespace zadov {

class TForm4 : public formular {
 public:
  // Owned by the main window, which it stays in front of.
  explicit TForm4(formular* eigner);

  void Aktiv();
  void BzeitendeClick();
  void BzeitabbrClick();
  void BfreqendeClick();
  void BfreqabbrClick();
  void BsinusendeClick();
  void BsinusabbrClick();
  void BallgendeClick();
  void BallgabbrClick();
  void Byachse1endeClick();
  void Byachse1abbrClick();
  void BbildfuellClick();
  void BvarendeClick();
  void BvarabbrClick();
  void BgitterendeClick();
  void BgitterabbrClick();
  void Bgitter_allesClick();
  void B3dreimendeClick();
  void B3dreimabbrClick();
  void BbendeClick();
  void BbabbrClick();
  // Opens the sine (4) or the general-input (5) panel; see zeitsignal_eingabe_oeffnen.
  void signal_panel_oeffnen(Tbyte art);
  // Cancels the open panel (the close button, Escape); without one the window is hidden.
  void offenes_panel_abbrechen();
  // The title clock: the main window's caption with the running time, while the window is shown.
  void Timer4Timer();

  zeitgeber Timer4;
  statusleiste* StatusBar4;
  panel* Pzeitein;
  beschriftung *Label15, *Label16, *Ltmax, *Ltmin, *Lnzeit;
  eingabefeld *E_tmax, *E_tmin, *E_nzeit;
  knopf *Bzeitabbr, *Bzeitende;
  panel* Pfreqein;
  beschriftung *Label24, *Label25, *Lomax, *Lomin, *Lnfreq;
  eingabefeld *E_omaxexp, *E_ominexp, *E_nfreq;
  knopf *Bfreqabbr, *Bfreqende;
  panel* Psinusein;
  beschriftung *Lueber1, *Lueber2;
  eingabefeld *E_ampl, *E_omeg, *E_phi;
  knopf *Bsinusabbr, *Bsinusende;
  panel* Pallgein;
  beschriftung *Lallgue, *Lallg, *Lallgtext;
  eingabefeld *E_z2, *E_z1, *E_z0, *E_n2, *E_n1, *E_n0;
  knopf *Ballgabbr, *Ballgende;
  panel* Pyachse1ein;
  beschriftung *Lwert1ein, *Lwertymax1, *Lymax1, *Lwertymin1, *Lymin1, *Lymax1rech, *Lrechmaxy1, *Lymin1rech,
      *Lrechminy1;
  eingabefeld *E_maxy1, *E_miny1;
  knopf *Bbildfuell, *Byachse1abbr, *Byachse1ende;
  panel* Pvarpar;
  beschriftung *Lvarue1, *Lvarue2, *Lvar1ist, *Lvar2ist, *Lvar3ist, *Lvar4ist;
  eingabefeld *E_var1, *E_var2, *E_var3, *E_var4;
  knopf *Bvarabbr, *Bvarende;
  panel *Pgitter, *Pgitter_alles;
  beschriftung *Label22, *Label23, *Label14, *Lgitter_ist, *Label30, *Label29, *Lgitter_alles, *Label10;
  eingabefeld* E_gitter;
  knopf *Bgitter_alles, *Bgitterabbr, *Bgitterende;
  panel* P3dreim;
  beschriftung *Label28, *Label37, *Lmin, *L3dmin, *Lmax, *L3dmax, *Lgitt, *L3dgitt;
  eingabefeld *E_3dmin, *E_3dmax, *E_3dgitt;
  knopf *B3dreimabbr, *B3dreimende;
  panel* Pbetrag;
  beschriftung *Label31, *Lteilung, *Label33, *Lbmin, *Label36, *Lbmax, *Label38;
  eingabefeld *E_bmin, *E_bmax;
  knopf *Bbabbr, *Bbende;
};

extern TForm4* Form4;

// Disables and hides every panel of the input window.
void eingabefelder_verbergen();
// The time-range panel in a time view (bild_art mod 10 = 1), the frequency-range panel in views 2, 3, 4.
void zeitbereich_eingabe_oeffnen();
void frequenzbereich_eingabe_oeffnen();
// The value-range panel: y1 for the time value axis or axis 1 of views 2, 3, 4 (phase, imaginary part), y2 for
// axis 2 of views 2, 3, 4 (magnitude in dB, real part).
void wertebereich_y1_eingabe_oeffnen();
void wertebereich_y2_eingabe_oeffnen();
// The four values of the variable parameter.
void var_par_eingabe_oeffnen();
// The grid spacing of the s-plane view shown, with the spacing that fills the picture, as the view's row
// describes its grid panel; nothing for a view without one.
void pn_gitter_eingabe_oeffnen();

// The ranges of the pseudo-3-D picture: sigma or omega with the step of their lines, and the magnitude range of
// the scale in force; closing the panel draws the view again from its row (nachzeichnen).
void dreid_sigma_eingabe_oeffnen();
void dreid_omega_eingabe_oeffnen();
void betrag_bereich_eingabe_oeffnen();

}  // namespace zadov
