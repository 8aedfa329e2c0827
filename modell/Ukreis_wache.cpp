// Saving and restoring the blocks, the catalogue, the selections and the input signal of the loop, the parts of a
// saved state, and the plot's ranges.
#include "modell/Ukreis_wache.h"

#include <tuple>

namespace zadov {

namespace {

// The loop's globals, in the order of Tkreis_stand's fields.
auto kreis_globale() {
  return std::tie(block_daten, typ_katalog, eingang_nr, ausgang_nr, kreis_geschlossen, signal_art,
                  eingangssignal_zaehler, eingangssignal_nenner, var_block, var_parameter, var_werte);
}

// The plot's globals, in the order of Tbildbereich_stand's fields.
auto bild_globale() { return std::tie(wert_min, wert_max, wert2_min, wert2_max, polygonzug, bildfunktion_echt); }

}  // namespace

Tkreis_stand kreis_stand_lesen() {
  return std::apply([](const auto&... g) { return Tkreis_stand{g...}; }, kreis_globale());
}

void kreis_stand_setzen(const Tkreis_stand& s) {
  kreis_globale() = std::tie(s.bloecke, s.katalog, s.eingang, s.ausgang, s.geschlossen, s.signal, s.signal_zaehler,
                             s.signal_nenner, s.var_block, s.var_parameter, s.var_werte);
}

void regler_zurueckgeben(const Tkreis_stand& stand) {
  const Tblock_daten& alt = stand.bloecke[block_regler];
  const Twahl_typ& typ = stand.katalog[alt.typ];
  Tblock_daten& b = block_daten[block_regler];
  b.typ = alt.typ;
  b.anzahl = typ.anzpar;
  b.name = kurztext(typ.typ, laenge_blockname);
  b.par.fuellen(0);
  for (long j = 1; j <= typ.anzpar; ++j) b.par[j] = alt.par[j];
}

void filter_zurueckgeben(const Tkreis_stand& stand) {
  const Tblock_daten& alt = stand.bloecke[block_fuehrungsfilter];
  Tblock_daten& f = block_daten[block_fuehrungsfilter];
  f.typ = alt.typ;
  for (long j = 1; j <= 7; ++j) f.par[j] = j <= alt.anzahl ? alt.par[j] : 0;
}

void auswahl_zurueckgeben(const Tkreis_stand& stand) {
  kreis_geschlossen = stand.geschlossen;
  eingang_nr = stand.eingang;
  ausgang_nr = stand.ausgang;
}

void signal_zurueckgeben(const Tkreis_stand& stand) {
  signal_art = stand.signal;
  eingangssignal_zaehler = stand.signal_zaehler;
  eingangssignal_nenner = stand.signal_nenner;
}

Tbildbereich_stand bildbereich_lesen() {
  return std::apply([](const auto&... g) { return Tbildbereich_stand{g...}; }, bild_globale());
}

void bildbereich_setzen(const Tbildbereich_stand& s) {
  bild_globale() = std::tie(s.wert_min, s.wert_max, s.wert2_min, s.wert2_max, s.polygonzug, s.bildfunktion_echt);
}

}  // namespace zadov
