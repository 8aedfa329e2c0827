// The slot dialog Form3: a list of the numbered file slots from which the user picks one to read, save or delete.
//
// Public routines:
//   datensatz_lesen_dialog, datensatz_speichern_dialog, datensatz_loeschen_dialog
//                                 the openers of the menu items "EINLESEN", "ABSPEICHERN", "ENDGÜLTIG  LÖSCHEN"
//   datensatz_liste_aufbauen      fills the list with the data-set slots 1 .. 99 and draws the mode's help text
//   poly_umrechnung_ausblenden    hides the controls of the polynomial tool that shares this window
//   poly_werkzeug_offen, poly_summenform_anzeigen, poly_produktform_anzeigen, poly_umrechnung_rechnen,
//   TForm3::Bsumm_ein_polyClick … SG_key   the polynomial tool (hauptfenster/U3_Datensatz_polynom.cpp)
//   hilfe_lesen_zeichnen, hilfe_loeschen_zeichnen, hilfe_speichern_zeichnen   the help texts on the canvas
//   datensatz_eintrag_text        the list text of one data-set slot in a mode
//   TForm3::aktiv, RG_datenclick, B_ausfuehrenClick   the handlers of the window
//   idf_lesen_dialog, idf_loeschen_dialog, idf_speichern_dialog, idt_lesen_dialog, idt_loeschen_dialog,
//   idt_speichern_dialog          the slot dialogs of the Bode and step-response identification files
//   idf_liste_aufbauen, idt_liste_aufbauen   fill the list with their slots 1 .. 98 (no item 99)
// Public data: Form3, dialog_modus.
#pragma once

#include <string>

#include "hauptfenster/U3_Datensatz_kern.h"
#include "plattform/qt/Formular.h"
#include "plattform/qt/Steuerelemente.h"
#include "plattform/qt/Tabelle.h"

namespace zadov {

// The one mode of the dialog: set by an opener, taken back when the choice runs or the window is closed,
// so that no later press can run the worker of an earlier dialog.
enum class Tdialog_modus {
  keiner,
  datensatz_lesen,
  datensatz_loeschen,
  datensatz_speichern,
  idf_lesen,
  idf_loeschen,
  idf_speichern,
  idt_lesen,
  idt_loeschen,
  idt_speichern,
};
extern Tdialog_modus dialog_modus;

// What a mode does with the chosen slot, which decides the way-back text and the help text.
enum class Tdialog_art { lesen, loeschen, speichern };

class TForm3 : public formular {
 public:
  TForm3();

  radiogruppe* RGDatensaetze;
  knopf* B_ausfuehren;

  // Window geometry and fonts (on every activation).
  void aktiv();
  // A click on an item hands the focus to B_ausfuehren, so Enter or the space bar runs the choice.
  void RG_datenclick();
  // Runs the mode's worker for the chosen slot, closes the dialog and returns to the block diagram.
  void B_ausfuehrenClick();

  // The polynomial tool on this window (hauptfenster/U3_Datensatz_polynom.cpp): its controls, hidden while the
  // slot dialog shows, and their handlers.
  knopf *Bsumm_ein_poly, *Bprod_ein_poly, *Brechne_poly, *Bende_poly, *Breset_poly;
  tabelle *SG_Summ, *SG_real, *SG_imag, *SG_viel;
  beschriftung* L_poly_enter;
  void Bsumm_ein_polyClick();
  void Bprod_ein_polyClick();
  void Brechne_polyClick();
  void Breset_polyClick();
  void Bende_polyClick();
  // Enter takes the current cell of `grid` over (every other key goes to the cell).
  void SG_key(tabelle& grid, int& zeichen);

 private:
  void poly_steuerelemente_anlegen();
  // The end of every dialog: the mode is taken back before its worker runs for slot s (0 = back).
  void auswahl_ausfuehren(int s);
};

extern TForm3* Form3;

void datensatz_lesen_dialog();
void datensatz_speichern_dialog();
void datensatz_loeschen_dialog();

void datensatz_liste_aufbauen();
void poly_umrechnung_ausblenden();
// True while the polynomial tool shows on Form3: the slot dialog then refuses to open.
bool poly_werkzeug_offen();
void poly_summenform_anzeigen();
void poly_produktform_anzeigen();
void poly_umrechnung_rechnen();

void hilfe_lesen_zeichnen();
void hilfe_loeschen_zeichnen();
void hilfe_speichern_zeichnen();

// The text of item `platz` (0 .. 99) of the data-set list for the slot's scan result.
std::string datensatz_eintrag_text(int platz, const Tplatz& p, Tdialog_art art);

// A successful read starts the identification of its kind; the save modes are opened by the identification
// window and return to it.
void idf_lesen_dialog();
void idf_loeschen_dialog();
void idf_speichern_dialog();
void idt_lesen_dialog();
void idt_loeschen_dialog();
void idt_speichern_dialog();

void idf_liste_aufbauen();
void idt_liste_aufbauen();

}  // namespace zadov
