// The way back to the block diagram from every plot and page.
#include "hauptfenster/U1_Rueckkehr.h"

#include "darstellung/Uallgemein.h"
#include "hauptfenster/Ublockbild.h"

namespace zadov {

void zurueck_zum_blockbild() {
  grafik_beenden();
  blockschaltbild_zeichnen();
}

}  // namespace zadov
