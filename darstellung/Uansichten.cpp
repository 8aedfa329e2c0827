// The table of the plot views and the subsystems' parts of leaving a plot.
#include "darstellung/Uansichten.h"

#include <cstdio>
#include <cstdlib>

namespace zadov {

namespace {

// Function-local, so that the rows of units initialised earlier find the table built.
std::vector<Tansicht_zeile>& tabelle() {
  static std::vector<Tansicht_zeile> t;
  return t;
}

std::vector<void (*)()>& abschluesse() {
  static std::vector<void (*)()> a;
  return a;
}

}  // namespace

bool ansicht_anmelden(const Tansicht_zeile& zeile) {
  if (ansicht_zeile(zeile.code) != nullptr) {
    // Two rows for one code would let the first one hide the second: a fault of the program's build.
    std::fprintf(stderr, "ZADOV: zweite Zeile für die Ansicht %d\n", static_cast<int>(zeile.code));
    std::abort();
  }
  tabelle().push_back(zeile);
  return true;
}

bool abschluss_anmelden(void (*abschluss)()) {
  abschluesse().push_back(abschluss);
  return true;
}

const Tansicht_zeile* ansicht_zeile(Tansicht code) {
  for (const Tansicht_zeile& z : tabelle())
    if (z.code == code) return &z;
  return nullptr;
}

const std::vector<Tansicht_zeile>& ansichten() { return tabelle(); }

void ansicht_neu_zeichnen() {
  const Tansicht_zeile* z = ansicht_zeile(bild_art);
  if (z != nullptr && z->neu_zeichnen != nullptr) z->neu_zeichnen();
}

void ansicht_verlassen() {
  const Tansicht_zeile* z = ansicht_zeile(bild_art);
  if (z != nullptr && z->verlassen != nullptr) z->verlassen();
}

void abschluesse_ausfuehren() {
  for (void (*a)() : abschluesse()) a();
}

}  // namespace zadov
