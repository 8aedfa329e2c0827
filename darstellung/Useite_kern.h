// A text page as data: positioned texts and lines with their colours, built GUI-free and drawn by the window.
#pragma once

#include <string>
#include <vector>

#include "modell/Uglobal.h"

namespace zadov {

// One text: the top-left of its cell, the text (UTF-8), its colour and, when not 0, the character height in
// pixels it is written with (the page's font otherwise).
struct Tseiten_text {
  int x = 0;
  int y = 0;
  std::string text;
  Tfarbe farbe = 0;
  int hoehe = 0;
};

// One line from (x1, y1) to (x2, y2) in the pen colour, the end pixel left out.
struct Tseiten_linie {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  Tfarbe farbe = 0;
};

struct Tseite {
  std::vector<Tseiten_text> texte;
  std::vector<Tseiten_linie> linien;
};

}  // namespace zadov
