// Entry of the window tests: a headless application on a 1280 x 1024 screen at 96 dpi.
#include <QApplication>
#include <QString>
#include <clocale>
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "plattform/Meldungen.h"
#include "plattform/qt/Anwendung.h"
#include "tests/eigener_arbeitsordner.h"

// The offscreen platform reports every window feature it lacks (raise, size hints); those notes are noise here.
static void meldung_filtern(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
  if (text.startsWith("This plugin does not support")) return;
  qt_message_output(art, ort, text);
}

// Every test starts in an empty working folder of its own, made before its fixture and removed after it: a file
// one test writes (ZADOV.CON, ZADOV_XX.DAT, a data set) never reaches the next, whatever the order.
class ordner_je_test : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { ordner_.emplace(); }
  void OnTestEnd(const ::testing::TestInfo&) override { ordner_.reset(); }
  std::optional<zadov::test::eigener_arbeitsordner> ordner_;
};

int main(int argc, char** argv) {
  qInstallMessageHandler(meldung_filtern);
  // gtest_discover_tests runs the binary without the test environment: set it here.
  setenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZADOV_BILDSCHIRM_DATEI, 0);
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  zadov::anwendung_vorbereiten(app);
  // A box nobody answers would block the run: tests show real dialogs only where they click them.
  zadov::meldungs_dienst_setzen(nullptr);
  // The folder of the whole process holds what runs outside a test (a suite's set-up).
  const zadov::test::eigener_arbeitsordner arbeitsordner;
  ::testing::UnitTest::GetInstance()->listeners().Append(new ordner_je_test);
  return RUN_ALL_TESTS();
}
