// The table of the plot views and the subsystems' parts of leaving a plot.
#include "darstellung/Uansichten.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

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

// Hooks registered before the row of their code.
std::vector<std::pair<Tansicht, Tansicht_beigabe>>& wartende_beigaben() {
  static std::vector<std::pair<Tansicht, Tansicht_beigabe>> b;
  return b;
}

[[noreturn]] void doppelt(const char* was, Tansicht code) {
  // Two rows (or two sets of hooks) for one code would let the first one hide the second: a fault of the
  // program's build.
  std::fprintf(stderr, "ZADOV: zweite %s für die Ansicht %d\n", was, static_cast<int>(code));
  std::abort();
}

}  // namespace

bool ansicht_anmelden(const Tansicht_zeile& zeile) {
  if (ansicht_zeile(zeile.code) != nullptr) doppelt("Zeile", zeile.code);
  tabelle().push_back(zeile);
  for (const auto& [code, beigabe] : wartende_beigaben())
    if (code == zeile.code) tabelle().back().beigabe = beigabe;
  return true;
}

bool beigabe_anmelden(Tansicht code, const Tansicht_beigabe& beigabe) {
  for (const auto& w : wartende_beigaben())
    if (w.first == code) doppelt("Beigabe", code);
  wartende_beigaben().emplace_back(code, beigabe);
  for (Tansicht_zeile& z : tabelle())
    if (z.code == code) z.beigabe = beigabe;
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

void ansicht_regler_uebernehmen() {
  const Tansicht_zeile* z = ansicht_zeile(bild_art);
  if (z != nullptr && z->regler_uebernehmen != nullptr) z->regler_uebernehmen();
}

void ansicht_eingang_uebernehmen() {
  const Tansicht_zeile* z = ansicht_zeile(bild_art);
  if (z != nullptr && z->eingang_uebernehmen != nullptr) z->eingang_uebernehmen();
}

void abschluesse_ausfuehren() {
  for (void (*a)() : abschluesse()) a();
}

}  // namespace zadov
