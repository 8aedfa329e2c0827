// Every window test works in an empty folder of its own: the files one test writes under the program's fixed
// names (ZADOV.CON, ZADOV_nn.DAT) are not there for the next one, in whichever order the two run.
#include <filesystem>
#include <set>
#include <string>

#include "hauptfenster/U1_Konfig_kern.h"
#include "hauptfenster/U3_Datensatz_kern.h"
#include "tests/fenster/hauptfenster_umgebung.h"

namespace zadov::test {
namespace {

namespace fs = std::filesystem;

std::set<std::string> dateien_im_ordner() {
  std::set<std::string> namen;
  for (const fs::directory_entry& e : fs::directory_iterator(fs::current_path()))
    namen.insert(e.path().filename().string());
  return namen;
}

using arbeitsordner = hauptfenster_test;

// Each of the two tests writes what the other must not find: run one after the other in one process without
// a folder per test, the second fails, in either order.
TEST_F(arbeitsordner, EinTestFindetDenOrdnerLeerUndHinterlaesstSeineDateien) {
  EXPECT_EQ(dateien_im_ordner(), std::set<std::string>{});
  // The program's own writers: the configuration with the inverted display, a data set in slot 5.
  anzeige_invertiert = 1;
  ASSERT_TRUE(konfig_schreiben());
  ASSERT_TRUE(datensatz_schreiben(datensatz_dateiname(5)));
  EXPECT_EQ(dateien_im_ordner(), (std::set<std::string>{"ZADOV.CON", "ZADOV_05.DAT"}));
}

TEST_F(arbeitsordner, DieKonfigurationBeginntOhneDateiBeiDenVorgaben) {
  // No ZADOV.CON in the folder: the box of the missing file, and the display keeps its default.
  ASSERT_EQ(anzeige_invertiert, 0);
  konfig_lesen();
  EXPECT_EQ(meldungs_texte(),
            std::vector<std::string>{"Die Datei mit dem Namen  ZADOV.CON  konnte nicht geöffnet werden !\r\r"});
  EXPECT_EQ(anzeige_invertiert, 0);
  EXPECT_FALSE(datensatz_datei_vorhanden(datensatz_dateiname(5)));
  // The written configuration is read back.
  anzeige_invertiert = 1;
  ASSERT_TRUE(konfig_schreiben());
  anzeige_invertiert = 0;
  rekorder().leeren();
  konfig_lesen();
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{});
  EXPECT_EQ(anzeige_invertiert, 1);
}

}  // namespace
}  // namespace zadov::test
