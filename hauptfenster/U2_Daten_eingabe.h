// The block-parameter window Form2: type list, parameter rows with entry field and value texts,
// variable-parameter toggles and values, and "Eingabe  beenden".
//
// Public routines:
//   blockdialog_oeffnen         shows the window for block_nr / block_art and fills the type list
//   parameter_knoepfe_anordnen  places, labels, shows or hides the row buttons
//   blockdialog_zeichnen        draws the page's texts
// Handlers of TForm2: Aktiv, RG1_Klick, BParam_Eingabe, BFest_Var, e2_exit, e2_key, B_EndeClick.
#pragma once

#include "hauptfenster/U2_Daten_eingabe_kern.h"
#include "modell/Uglobal.h"
#include "plattform/Typen.h"
#include "plattform/qt/Formular.h"
#include "plattform/qt/Steuerelemente.h"

namespace zadov {

class TForm2 : public formular {
 public:
  TForm2();

  radiogruppe* RGWahl;
  feld<knopf*, 1, 15> B{};      // one button per parameter
  feld<knopf*, 1, 15> Bfest{};  // variable-parameter toggles
  feld<knopf*, 1, 4> Bvar{};    // the four values of the variable parameter
  eingabefeld* E_eingabe;
  knopf* B_Ende;

  // OnActivate: size, position, caption, colour, edit state 0.
  void Aktiv();
  // Type choice of RGWahl.
  void RG1_Klick();
  // Opens the entry field: zustand n = 1..15 for parameter n, 100·k for variable value k.
  void BParam_Eingabe(int zustand);
  // Toggle of row n.
  void BFest_Var(int n);
  // The check when E_eingabe loses the focus (false keeps the focus in the field).
  bool e2_exit();
  // Enter in E_eingabe: the focus to the next row's button or to "Eingabe  beenden".
  void e2_key();
  // Final check and close.
  void B_EndeClick();

  // The page cleared as by hiding and showing the window: canvas cleared, activation steps run.
  void seite_neu();

 private:
  friend void blockdialog_oeffnen();
  blockdialog_stand stand_beim_oeffnen_;
};

extern TForm2* Form2;

void blockdialog_oeffnen();
void parameter_knoepfe_anordnen();
void blockdialog_zeichnen(Tbyte block);

}  // namespace zadov
