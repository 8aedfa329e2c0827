// Preparing the Qt application: pixels 1:1, German dialog texts, the C numeric locale and the message boxes.
#include "plattform/qt/Anwendung.h"

#include "plattform/Zahltext.h"
#include "plattform/qt/Meldungsfenster.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>
#include <clocale>

namespace zadov {

void hohe_aufloesung_abschalten() {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

void anwendung_vorbereiten(QApplication& app) {
  // QApplication called setlocale(LC_ALL, ""): keep "." in every number the C library reads or writes.
  std::setlocale(LC_NUMERIC, "C");
  // Texts on screen keep the user's decimal separator.
  const QString punkt = QLocale::system().decimalPoint();
  anzeige_trenner_setzen(punkt.size() == 1 && punkt[0].unicode() < 128 ? char(punkt[0].unicode()) : '.');
  static QTranslator uebersetzung;
  if (uebersetzung.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&uebersetzung);
  meldungsfenster_einrichten();
}

}  // namespace zadov
