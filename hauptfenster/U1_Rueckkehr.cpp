// The way back to the block diagram and the stand-in of a worker not built yet.
#include "hauptfenster/U1_Rueckkehr.h"

#include "darstellung/Uallgemein.h"
#include "hauptfenster/Ublockbild.h"
#include "plattform/Meldungen.h"

namespace zadov {

namespace {

const char* const text_nicht_verfuegbar = "Diese Funktion ist noch nicht verfügbar.";

}  // namespace

void zurueck_zum_blockbild() {
  grafik_beenden();
  blockschaltbild_zeichnen();
}

void funktion_nicht_verfuegbar() {
  meldung_information(text_nicht_verfuegbar);
  zurueck_zum_blockbild();
}

}  // namespace zadov
