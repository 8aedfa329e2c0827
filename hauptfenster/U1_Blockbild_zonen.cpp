// The mouse zones of the block diagram on the main window.
#include "hauptfenster/U1_Blockbild_zonen.h"

#include "hauptfenster/U1_Blockbild.h"
#include "hauptfenster/U1_Blockbild_zonen_kern.h"
#include "hauptfenster/U2_Daten_eingabe.h"
#include "hauptfenster/Ublockbild.h"
#include "modell/Uglobal.h"
#include "plattform/Uhr.h"
#include "reglerentwurf/Uoptimum_kern.h"

namespace zadov {

bool blockbild_maus_gedrueckt(int x, int y) {
  if (blockbild_aktiv != 1) return true;
  const auto zone = zone_suchen(x, y);
  if (!zone) return true;
  switch (zone_anwenden(*zone)) {
    case zonen_folge::nichts: return true;
    case zonen_folge::abgelehnt: meldung_kombination_sinnlos(); return false;
    case zonen_folge::geaendert:
      // The stamp of the change is shown; datum_text keeps the stamp of the data.
      Form1->E_datum->text_setzen(datum_zeit_text());
      blockschaltbild_zeichnen();
      return true;
    case zonen_folge::block_oeffnen:
      blockdialog_oeffnen();
      parameter_knoepfe_anordnen();
      return true;
  }
  return true;
}

void TForm1_Mausdown(maus_taste taste, int x, int y) {
  if (!blockbild_maus_gedrueckt(x, y)) return;
  marken_maus_gedrueckt(taste == maus_taste::links, x, y);
}

void TForm1_Mausmove(int x, int y) { marken_maus_bewegt(x, y); }

void TForm1_Mausup(maus_taste taste, int x, int y) { marken_maus_losgelassen(taste == maus_taste::links, x, y); }

}  // namespace zadov
