// Building blocks of the input window's panels, shared by the files of the window Form4.
//
// Routines: balken, feld_an, bereichszeile, knopf_an (the window's bar, field, range row and button at their places), fenster_oeffnen (the window shown,
// every panel hidden, eingabe_alt cleared), panel_zeigen (caption, colour, place), zeitbild_neu and
// frequenzbild_neu (the view redrawn from curve 1 after a panel), wertepanels_anlegen (the value-range and
// variable-parameter panels).
#pragma once

#include <string>
#include <tuple>

#include "darstellung/U4_Eingaben.h"
#include "darstellung/U4_Eingaben_kern.h"

class QWidget;

namespace zadov {
namespace eingaben4 {

// A grey separator bar, 4 pixels high.
void balken(QWidget* eltern, int x, int y, int breite);
// An edit field checked when it is left by the field's rule; a click leaves and re-enters it once.
eingabefeld* feld_an(QWidget* eltern, int x, int y, int breite, Tfeld4 art);
// A row of a range panel: the last picture's value at (x_alt, y), the key value's name at (x_name, y), the field
// for the new picture at (x_feld, y_feld); made in that order.
struct Tbereichszeile {
  int y, x_alt, x_name;
  const char* name;
  int x_feld, y_feld, breite;
  Tfeld4 art;
};
std::tuple<beschriftung*, beschriftung*, eingabefeld*> bereichszeile(QWidget* eltern, const Tbereichszeile& z);
knopf* knopf_an(QWidget* eltern, int x, int y, int breite, const std::string& titel, void (TForm4::*aktion)());
void fenster_oeffnen();
void panel_zeigen(panel* p, int links, int oben, int breite, int hoehe);
void zeitbild_neu();
void frequenzbild_neu();

}  // namespace eingaben4

void wertepanels_anlegen(TForm4& f);
void gitterpanel_anlegen(TForm4& f);
void dreidpanels_anlegen(TForm4& f);
// The labels of the grid panel that name the unit of the spacing and the Laplace variable.
void gitterpanel_texte_setzen(TForm4& f);

}  // namespace zadov
