// The program's entry: the Qt application, the main window, the message loop.
#include <QApplication>
#include <QMainWindow>

#include "plattform/qt/Anwendung.h"
#include <clocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const char* plattform = std::getenv("QT_QPA_PLATFORM");
  const bool ohne_plattform = plattform == nullptr || *plattform == '\0';
  if (ohne_plattform && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    std::fprintf(stderr,
                 "ZADOV braucht eine grafische Oberfläche: keine Anzeige gefunden (DISPLAY ist nicht gesetzt).\n"
                 "Starten Sie ZADOV in einer Desktop-Sitzung oder unter xvfb-run.\n");
    return 2;
  }
  QApplication app(argc, argv);
  zadov::anwendung_vorbereiten(app);
  QMainWindow fenster;
  fenster.setWindowTitle("ZADOV   Version 15.02   Stand 06.09.15");
  fenster.setFixedSize(1020, 700);
  fenster.show();
  return app.exec();
}
