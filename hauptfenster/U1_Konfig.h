// The configuration page of the main window: its drawing, its fifteen edits, the variable's list, the three
// buttons that end it; the header's title and heading confirmed with Enter.
//
// Public routines:
//   konfig_steuerelemente_anlegen  creates the page's controls on P_E_Konfig1, P_E_Konfig2 and P_B_konfig
//   konfiguriere                   (U1_Blockbild.h) menu item "KONFIGURIEREN": the page
//   konfig_seite_beenden           hides the page, clears its flag, frees the menu (its waiting-page exit)
//   kopf_eingaben_verbinden        Enter in E_kenn and E_ueber: upper case, "_" fill, the title's date stamp
//   eingabe_pruefen                the entry rule of a typed text: control characters go, characters that
//                                  code page 1252 cannot hold are refused with a box (false)
#pragma once

namespace zadov {

class TForm1;
class eingabefeld;

void konfig_steuerelemente_anlegen(TForm1& f);
void kopf_eingaben_verbinden(TForm1& f);
void konfig_seite_beenden();
bool eingabe_pruefen(eingabefeld* e);

}  // namespace zadov
