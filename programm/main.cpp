// The program's entry: the Qt application, the defaults, the seven windows in order, the message loop.
#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "hauptfenster/U1_Blockbild.h"
#include "hauptfenster/U1_Konfig_kern.h"
#include "hauptfenster/U3_Datensatz_kern.h"
#include "identifikation/U5_Identifikation.h"
#include "modell/Uglobal.h"
#include "plattform/qt/Anwendung.h"
#include "plattform/qt/Meldungsfenster.h"
#include "reglerentwurf/Uoptimum.h"
#include "reglerentwurf/Uoptimum_kern.h"

// Installs the hooks of the GUI-free core that the program fills, once, after the application exists (the
// message boxes need it) and before the defaults run (they call the configuration reader):
//   meldungs_dienst_setzen   plattform/Meldungen        the Qt message boxes
//   konfig_leser_setzen      modell/Uglobal             the reader of the configuration file
//   kurven_dienste_setzen    modell/Urechne_kurven      data-set reader, Monte-Carlo scatter, block names
//   marken_verschieber_setzen  reglerentwurf/Uoptimum_kern  the marker move of the tolerance plot
//   ident_fenster_setzen     hauptfenster/U3_Identdaten_kern   what the identification window does on a read
// The other core hooks keep their defaults in the program: uhr_setzen (the system clock), mc_streuung_setzen
// (the built-in scatter), blockschaltbild_rueckkehr_setzen (the plot windows return to the block diagram
// themselves).
// datensatz_anzeige_setzen is installed by the main window when it is made.
static void dienste_einrichten() {
  zadov::meldungsfenster_einrichten();
  zadov::konfig_leser_setzen(zadov::konfig_lesen);
  zadov::kurven_dienste_einrichten();
  zadov::marken_verschieber_setzen(zadov::tol_marke_verschieben);
  zadov::ident_fenster_dienste_einrichten();
}

int main(int argc, char** argv) {
  const char* plattform = std::getenv("QT_QPA_PLATFORM");
  const bool ohne_plattform = plattform == nullptr || *plattform == '\0';
  if (ohne_plattform && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    std::fprintf(stderr,
                 "ZADOV braucht eine grafische Oberfläche: keine Anzeige gefunden (DISPLAY ist nicht gesetzt).\n"
                 "Starten Sie ZADOV in einer Desktop-Sitzung oder unter xvfb-run.\n");
    return 2;
  }
  // Scaling must be off before the application exists: it is fixed when the application reads its screens.
  zadov::hohe_aufloesung_abschalten();
  // The application comes first: a message box of the defaults needs it, and the numeric locale must be
  // reset before anything is parsed.
  QApplication app(argc, argv);
  zadov::anwendung_vorbereiten(app);
  // A run killed while it wrote a file left its temporary file beside it.
  zadov::reste_abgebrochener_schreibvorgaenge_entfernen();
  dienste_einrichten();
  zadov::globale_vorgaben_setzen();
  zadov::fenster_erzeugen();
  zadov::Form1->zeigen();
  return app.exec();
}
