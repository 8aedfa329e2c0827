// Entry of the window tests: a headless application on a 1280 x 1024 screen at 96 dpi.
#include <QApplication>
#include <clocale>
#include <cstdlib>

#include <gtest/gtest.h>

#include "plattform/qt/Anwendung.h"

int main(int argc, char** argv) {
  // gtest_discover_tests runs the binary without the test environment: set it here.
  setenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZADOV_BILDSCHIRM_DATEI, 0);
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  zadov::anwendung_vorbereiten(app);
  return RUN_ALL_TESTS();
}
