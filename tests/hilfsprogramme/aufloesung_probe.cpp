// Starts the way the program does (scaling switched off before the application) and reports what a window of
// 1020 x 700 client pixels becomes on the screen it is given: "<width>x<height> <dpi>".
#include <QApplication>
#include <QImage>
#include <cstdio>

#include "plattform/qt/Anwendung.h"
#include "plattform/qt/Dienste.h"
#include "plattform/qt/Formular.h"

int main(int argc, char** argv) {
  zadov::hohe_aufloesung_abschalten();
  QApplication app(argc, argv);
  zadov::anwendung_vorbereiten(app);
  zadov::formular form(1020, 700);
  form.zeigen();
  QCoreApplication::processEvents();
  const QImage bild = form.flaeche()->grab().toImage();
  std::printf("%dx%d %d\n", bild.width(), bild.height(), zadov::bildschirm_dpi_x());
  return 0;
}
