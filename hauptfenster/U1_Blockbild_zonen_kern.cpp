// The mouse zones of the block diagram: zone table, lookup and loop selection.
#include "hauptfenster/U1_Blockbild_zonen_kern.h"

#include "plattform/Meldungen.h"

namespace zadov {

namespace {

// The four block columns; the pixel columns 620, 710 and 800 between them belong to no block.
constexpr int spalte_links[4] = {530, 621, 711, 801};
// Paired by index with spalte_links: column 1, for example, covers x 621 .. 709, and zone_suchen
// tests both ends inclusively.
constexpr int spalte_rechts[4] = {619, 709, 799, 890};

// Builds a block zone one column wide and 101 pixels tall, because y_min .. y_min + 100 are both
// inclusive; block_zone(1, 300, 8, 1) covers x 621 .. 709, y 300 .. 400, as block 8 of kind 1.
constexpr maus_zone block_zone(int spalte, int y_min, Tbyte nr, Tbyte art) {
  return {spalte_links[spalte], spalte_rechts[spalte], y_min, y_min + 100, zonen_art::block, nr, art};
}

// Refuses input z1 or z2 while the loop is open and the output already chosen is xd or y; with a
// closed loop nothing is refused.
bool kombination_offen_sinnlos_eingang(Tbyte neu) {
  return kreis_geschlossen != 1 && (neu == eingang_z1 || neu == eingang_z2) && (ausgang_nr == ausgang_xd || ausgang_nr == ausgang_y);
}

// The mirror of the input check: refuses output xd or y while the loop is open and the input
// already chosen is z1 or z2.
bool kombination_offen_sinnlos_ausgang(Tbyte neu) {
  return kreis_geschlossen != 1 && (neu == ausgang_xd || neu == ausgang_y) && (eingang_nr == eingang_z1 || eingang_nr == eingang_z2);
}

// A click on the choice already held returns nichts without calling kreis_geaendert, so computed
// results stay valid and nothing is redrawn.
zonen_folge auswahl_setzen(Tbyte& variable, Tbyte wert) {
  if (variable == wert) return zonen_folge::nichts;
  variable = wert;
  kreis_geaendert();
  return zonen_folge::geaendert;
}

}  // namespace

// zone_suchen takes the first match. The zones listed here do not overlap, but a new zone that
// overlaps one of them would be shadowed by the earlier entry.
const std::array<maus_zone, 22> maus_zonen{{
    {5, 155, 55, 115, zonen_art::eingang, 1, 0},
    {180, 330, 55, 115, zonen_art::eingang, 2, 0},
    {355, 505, 55, 115, zonen_art::eingang, 3, 0},
    {5, 155, 580, 640, zonen_art::ausgang, 1, 0},
    {180, 330, 580, 640, zonen_art::ausgang, 2, 0},
    {355, 505, 580, 640, zonen_art::ausgang, 3, 0},
    {862, 1012, 580, 640, zonen_art::ausgang, 4, 0},
    {30, 210, 420, 490, zonen_art::schalter, 0, 0},
    block_zone(0, 150, 1, 1),
    block_zone(1, 150, 2, 1),
    block_zone(2, 150, 3, 1),
    block_zone(3, 150, 4, 1),
    {30, 130, 300, 400, zonen_art::block, 5, 2},
    {270, 370, 300, 400, zonen_art::block, 6, 3},
    block_zone(0, 300, 7, 1),
    block_zone(1, 300, 8, 1),
    block_zone(2, 300, 9, 1),
    block_zone(3, 300, 10, 1),
    block_zone(0, 450, 11, 1),
    block_zone(1, 450, 12, 1),
    block_zone(2, 450, 13, 1),
    block_zone(3, 450, 14, 1),
}};

std::optional<maus_zone> zone_suchen(int x, int y) {
  for (const maus_zone& z : maus_zonen) {
    // Linear scan with inclusive bounds; a click in a gap, such as x 620 between two block
    // columns, matches nothing.
    if (x >= z.x_min && x <= z.x_max && y >= z.y_min && y <= z.y_max) return z;
  }
  return std::nullopt;
}

zonen_folge zone_anwenden(const maus_zone& z) {
  switch (z.art) {
    case zonen_art::eingang:
      if (kombination_offen_sinnlos_eingang(z.nummer)) return zonen_folge::abgelehnt;
      // The refusal is tested against the output currently held, before the input is changed.
      return auswahl_setzen(eingang_nr, z.nummer);
    case zonen_art::ausgang:
      if (kombination_offen_sinnlos_ausgang(z.nummer)) return zonen_folge::abgelehnt;
      return auswahl_setzen(ausgang_nr, z.nummer);
    case zonen_art::schalter:
      // Closing needs no check; opening is refused where the open loop has no path.
      if (kreis_geschlossen == 1 && (eingang_nr == eingang_z1 || eingang_nr == eingang_z2) && (ausgang_nr == ausgang_xd || ausgang_nr == ausgang_y))
        return zonen_folge::abgelehnt;
      // The toggled value always differs from the current one, so this branch ends as geaendert
      // unless the refusal above applies.
      return auswahl_setzen(kreis_geschlossen, kreis_geschlossen == 1 ? 0 : 1);
    case zonen_art::block:
      block_art = z.block_art;
      block_nr = z.nummer;
      // The tuning text and its flag are cleared before the block's window is opened by the
      // caller.
      regler_einstellung_text_gesetzt = 0;
      regler_einstellung_text.clear();
      return zonen_folge::block_oeffnen;
  }
  // Reached only if art holds a value outside the four enumerators.
  return zonen_folge::nichts;
}

void meldung_kombination_sinnlos() {
  meldung_fehler(
      "DIE GEWÄHLTE / GEWÜNSCHTE KOMBINATION VON EINGANG UND AUSGANG\r\r"
      "          IST BEI OFFENEM SCHALTER    N I C H T     SINNVOLL\r");
}

}  // namespace zadov
