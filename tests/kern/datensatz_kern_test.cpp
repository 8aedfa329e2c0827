// Data-set files: byte image, round trip, refused files that leave the loop alone, slots, questions, fuzzing.
#include "hauptfenster/U3_Datensatz_kern.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>

#include "plattform/Meldungen.h"
#include "plattform/Textdatei.h"
#include "plattform/Uhr.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;
using zadov::test::block_mit_nullen_setzen;
using zadov::test::datensatz_beispielkreis;
namespace fs = std::filesystem;

namespace {

// Everything a data set can change in memory.
struct kreis_abbild {
  Tbloecke bloecke;
  Tbyte var_block, var_parameter, eingang, ausgang, geschlossen, esa, bode;
  feld<extended, 1, 4> var_werte;
  std::int32_t zeitpunkte, frequenzpunkte, dekade_min, dekade_max;
  Tbyte dekaden;
  extended zeit_min, zeit_max, omega_min, omega_max;
  std::string titel, datum;

  static kreis_abbild jetzt() {
    return {block_daten,    zadov::var_block, zadov::var_parameter, eingang_nr,       ausgang_nr,
            kreis_geschlossen, esa_berechnet, bode_berechnet,       zadov::var_werte, anzahl_zeitpunkte,
            anzahl_frequenzpunkte, zadov::dekade_min, zadov::dekade_max, anzahl_dekaden, zadov::zeit_min,
            zadov::zeit_max, zadov::omega_min, zadov::omega_max, datensatz_titel, datum_text};
  }
  bool operator==(const kreis_abbild&) const = default;
};

std::string datei_bytes(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void bytes_schreiben(const std::string& name, const std::string& bytes) {
  std::ofstream f(name, std::ios::binary | std::ios::trunc);
  f << bytes;
}

// Writes lines with CR LF as the data-set format has them (UTF-8 texts become code page 1252).
void zeilen_schreiben(const std::string& name, const std::vector<std::string>& zeilen) {
  ASSERT_TRUE(textdatei_schreiben(name, zeilen).ok());
}

// The data-set example with a parameter beyond the count of its block's type and a title.
void beispielkreis() {
  datensatz_beispielkreis();
  block_daten[9].par[14] = -9.87654321098765e-250L;  // beyond the count of type 1
  datensatz_titel = "REGELKREIS MIT PT2 C UND GRAD 6_______________";
}

class Datensatz : public ::testing::Test {
 protected:
  void SetUp() override {
    alt = fs::current_path();
    char muster[] = "/tmp/zadov_datensatz_XXXXXX";
    ASSERT_NE(mkdtemp(muster), nullptr);
    ordner = muster;
    fs::current_path(ordner);
    uhr_setzen([] { return ortszeit{2024, 3, 7, 14, 5, 0, 0}; });
    globale_vorgaben_setzen();
    datensatz_titel.clear();
    datum_text.clear();
    platz_belegt.fuellen(0);
    platz_text.fuellen("");
    anzeigen.clear();
    datensatz_anzeige_setzen([this](const std::string& t, const std::string& d) { anzeigen.push_back(t + "|" + d); });
  }
  void TearDown() override {
    datensatz_anzeige_setzen(nullptr);
    uhr_setzen({});
    fs::current_path(alt);
    fs::remove_all(ordner);
  }

  // The lines of the example loop as saved.
  std::vector<std::string> beispielzeilen() {
    beispielkreis();
    EXPECT_TRUE(datensatz_schreiben("BEISPIEL.DAT"));
    std::vector<std::string> z;
    EXPECT_TRUE(textdatei_lesen("BEISPIEL.DAT", z).ok());
    fs::remove("BEISPIEL.DAT");
    return z;
  }

  fs::path alt, ordner;
  std::vector<std::string> anzeigen;
  meldungs_rekorder_aktiv meldungen;
};

}  // namespace

TEST(DatensatzName, NurAusDerPlatznummer) {
  EXPECT_EQ(datensatz_dateiname(1), "ZADOV_01.DAT");
  EXPECT_EQ(datensatz_dateiname(7), "ZADOV_07.DAT");
  EXPECT_EQ(datensatz_dateiname(98), "ZADOV_98.DAT");
  EXPECT_EQ(datensatz_dateiname(99), "ZADOV_XX.DAT");
  EXPECT_EQ(datensatz_dateiname(200), "ZADOV_XX.DAT");
}

TEST_F(Datensatz, BytebildDesVorgabekreises) {
  datensatz_titel = "MEIN ERSTER REGELKREIS________________________";
  datensatz_speichern(3);
  // The expected file, line by line: code page 1252 ("\xC4" is Ä), CR LF.
  const std::string eins = " 1.00000000000000E+0000", null = " 0.00000000000000E+0000";
  std::string soll =
      ">>>DATENSATZ ERSTELLT ODER BEARBEITET MIT   ZADOV : VERSION = 15.02   STAND = 06.09.15  <<<\r\n"
      "NEHMEN SIE KEINE MANUELLEN \xC4NDERUNGEN AM DATENSATZ VOR !\r\n"
      "MEIN ERSTER REGELKREIS________________________\r\n"
      " 07.03.24_14:05\r\n";
  for (int b = 1; b <= 14; ++b) soll += "1\r\n";
  for (int b = 1; b <= 14; ++b)
    for (int p = 1; p <= 15; ++p) soll += (p == 1 ? eins : null) + "\r\n";
  soll += "0\r\n0\r\n";
  for (int k = 1; k <= 4; ++k) soll += null + "\r\n";
  soll += "1\r\n4\r\nauf\r\n701\r\n";
  soll += null + "\r\n";
  soll += " 5.00000000000000E+0001\r\n";
  soll += "701\r\n";
  soll += " 1.00000000000000E-0003\r\n";
  soll += " 1.00000000000000E+0003\r\n";
  soll += ">>> ENDE DES ZADOV- DATENSATZES <<<\r\n";
  const std::string ist = datei_bytes("ZADOV_03.DAT");
  std::istringstream a(ist), b(soll);
  std::string za, zb;
  int nr = 0;
  while (std::getline(b, zb)) {
    ++nr;
    ASSERT_TRUE(std::getline(a, za)) << "Zeile " << nr << " fehlt";
    EXPECT_EQ(za, zb) << "Zeile " << nr;
  }
  EXPECT_EQ(nr, 244);
  EXPECT_EQ(ist, soll);
  EXPECT_EQ(datum_text, " 07.03.24_14:05");
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

TEST_F(Datensatz, SchreibenUndLesenGibtJedenWertZurueck) {
  beispielkreis();
  datensatz_speichern(12);
  const kreis_abbild gespeichert = kreis_abbild::jetzt();
  globale_vorgaben_setzen();
  esa_berechnet = bode_berechnet = 1;
  ASSERT_TRUE(datensatz_lesen(12));
  EXPECT_EQ(kreis_abbild::jetzt(), gespeichert);
  EXPECT_EQ(block_daten[7].name, "PT2 c");
  EXPECT_EQ(block_daten[8].anzahl, 15);
  EXPECT_EQ(esa_berechnet, 0);
  EXPECT_EQ(bode_berechnet, 0);
  ASSERT_EQ(anzeigen.size(), 1u);
  EXPECT_EQ(anzeigen[0], "REGELKREIS MIT PT2 C UND GRAD 6_______________| 07.03.24_14:05");
  // Saving the loop just read (in the same minute) gives the same bytes.
  const std::string vorher = datei_bytes("ZADOV_12.DAT");
  datensatz_schreiben("ZADOV_13.DAT");
  EXPECT_EQ(datei_bytes("ZADOV_13.DAT"), vorher);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

TEST_F(Datensatz, MehrAlsFuenfzehnStellenKommenGerundetZurueck) {
  const extended pi = 3.14159265358979323846L;
  block_daten[3].par[1] = pi;
  block_daten[3].par[2] = -2.0L / 3.0L;
  zeit_max = 1e6L / 7.0L;
  ASSERT_TRUE(datensatz_schreiben("ZADOV_20.DAT"));
  globale_vorgaben_setzen();
  ASSERT_TRUE(datensatz_lesen(20));
  // The 15-digit roundings, by hand: pi, -2/3 and 10^6/7 = 142857.142857142857...
  EXPECT_EQ(block_daten[3].par[1], std::strtold("3.14159265358979", nullptr));
  EXPECT_EQ(block_daten[3].par[2], std::strtold("-0.666666666666667", nullptr));
  EXPECT_EQ(zeit_max, std::strtold("142857.142857143", nullptr));
}

// The overview window's lists set 10^6 as the lower end and nine decades: 10^6 .. 10^15. The frequency-range
// panel reaches 10^-9 at the lower end. A loop saved in either state reads back.
TEST_F(Datensatz, GroessteFrequenzbereicheDesProgrammsKommenZurueck) {
  struct fall {
    extended omega_min, omega_max;
    std::int32_t dekade_min, dekade_max;
  };
  const fall faelle[] = {{1e6L, 1e15L, 6, 15}, {1e-9L, 1e12L, -9, 12}, {1e-6L, 1e15L, -6, 15}};
  for (const fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.dekade_min) + " .. " + std::to_string(f.dekade_max));
    globale_vorgaben_setzen();
    omega_min = f.omega_min;
    omega_max = f.omega_max;
    dekade_min = f.dekade_min;
    dekade_max = f.dekade_max;
    anzahl_dekaden = static_cast<Tbyte>(f.dekade_max - f.dekade_min);
    datensatz_letzte_rechnung_schreiben();
    globale_vorgaben_setzen();
    ASSERT_TRUE(datensatz_lesen(99));
    EXPECT_EQ(omega_min, f.omega_min);
    EXPECT_EQ(omega_max, f.omega_max);
    EXPECT_EQ(dekade_min, f.dekade_min);
    EXPECT_EQ(dekade_max, f.dekade_max);
    EXPECT_EQ(anzahl_dekaden, f.dekade_max - f.dekade_min);
  }
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

TEST_F(Datensatz, HalbGesetzterVariablerParameterWirdAlsKeinerGeschrieben) {
  var_block = 4;
  var_parameter = 0;
  ASSERT_TRUE(datensatz_schreiben("ZADOV_02.DAT"));
  std::vector<std::string> z;
  ASSERT_TRUE(textdatei_lesen("ZADOV_02.DAT", z).ok());
  EXPECT_EQ(z[228], "0");
  EXPECT_EQ(z[229], "0");
  EXPECT_EQ(var_block, 0);
}

TEST_F(Datensatz, LesenVonZeilenDieDerTeilNurNebenbeiPrueft) {
  std::vector<std::string> z = beispielzeilen();
  struct fall {
    int zeile;
    std::string text;
    std::function<void()> pruefen;
  };
  const fall faelle[] = {
      {237, "ZU", [] { EXPECT_EQ(kreis_geschlossen, 0); }},
      {237, "zu ", [] { EXPECT_EQ(kreis_geschlossen, 0); }},
      {237, "zu", [] { EXPECT_EQ(kreis_geschlossen, 1); }},
      {1, "irgendein Kopf", [] {}},
      {244, "ANDERES ENDE", [] {}},
      // A title longer than its field is cut to it.
      {3, std::string(60, 'T'), [] { EXPECT_EQ(datensatz_titel, std::string(46, 'T')); }},
      {4, " 01.02.03_04:05 und mehr", [] { EXPECT_EQ(datum_text, " 01.02.03_04:05"); }},
      // Decades are log10 rounded to the nearest integer: -2.70, -3.30, -3.52.
      {242, " 2.00000000000000E-0003", [] { EXPECT_EQ(dekade_min, -3); }},
      {242, " 5.00000000000000E-0004", [] { EXPECT_EQ(dekade_min, -3); }},
      {242, " 3.00000000000000E-0004", [] {
         EXPECT_EQ(dekade_min, -4);
         EXPECT_EQ(anzahl_dekaden, 9);
       }},
      {239, "  -2.5e1", [] { EXPECT_EQ(zeit_min, -25.0L); }},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE("Zeile " + std::to_string(f.zeile) + " = \"" + f.text + "\"");
    std::vector<std::string> m = z;
    m[static_cast<std::size_t>(f.zeile - 1)] = f.text;
    zeilen_schreiben("ZADOV_40.DAT", m);
    globale_vorgaben_setzen();
    EXPECT_TRUE(datensatz_lesen(40));
    f.pruefen();
  }
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

TEST_F(Datensatz, FehlerhafteDateiLaesstDenKreisUnveraendert) {
  const std::vector<std::string> z = beispielzeilen();
  const std::string null = " 0.00000000000000E+0000";
  struct fall {
    const char* name;
    std::vector<std::pair<int, std::string>> ersatz;  // lines replaced: number and new text
    int zeilen;                                       // lines kept (0: all)
    int fehlerzeile;                                  // the line the message names
    const char* grund = "";                           // part of the reason
  };
  const fall faelle[] = {
      {"ohne Endzeile", {}, 243, 244},
      {"abgeschnitten", {}, 100, 101},
      {"nur der Kopf", {}, 2, 3},
      {"Komma", {{239, "5,0"}}, 0, 239},
      {"Typ 23", {{5, "23"}}, 0, 5},
      {"Typ 0", {{18, "0"}}, 0, 18},
      {"Typ für den Block nicht erlaubt", {{7, "4"}}, 0, 7},
      {"PT2 c als Führungsfilter", {{9, "16"}}, 0, 9},
      {"Zeitpunkte 5000", {{238, "5000"}}, 0, 238},
      {"Zeitpunkte 50", {{238, "50"}}, 0, 238},
      {"Frequenzpunkte 702", {{241, "702"}}, 0, 241},
      {"omega_min 0", {{242, null}}, 0, 242},
      {"omega_min negativ", {{242, "-1.00000000000000E-0003"}}, 0, 242},
      {"omega_max nicht grösser", {{243, " 1.00000000000000E-0002"}}, 0, 243},
      {"Dekade unter -9", {{242, " 1.00000000000000E-0010"}}, 0, 242},
      {"Dekade über 15", {{243, " 1.00000000000000E+0016"}}, 0, 243},
      // log10 1 = 0 and log10 2 = 0.30 both round to 0: all points would lie at one frequency.
      {"keine Dekade", {{242, " 1.00000000000000E+0000"}, {243, " 2.00000000000000E+0000"}}, 0, 243, "Dekade"},
      {"Zeit umgekehrt", {{240, " 1.00000000000000E-0001"}}, 0, 240},
      // Limits that differ only beyond the 15 digits the file keeps are equal in them.
      {"Zeiten gleich in 15 Stellen", {{239, "1.0000000000000001"}, {240, "1.0000000000000002"}}, 0, 240},
      {"Frequenzen gleich in 15 Stellen", {{242, "1.0000000000000001E-2"}, {243, "1.0000000000000002E-2"}}, 0, 243},
      {"var_block 15", {{229, "15"}}, 0, 229},
      {"var_parameter über der Anzahl", {{230, "4"}}, 0, 230},
      {"var_parameter 0 bei variablem Block", {{230, "0"}}, 0, 230},
      {"Eingang 4", {{235, "4"}}, 0, 235},
      {"Ausgang 0", {{236, "0"}}, 0, 236},
      {"Typ keine Zahl", {{10, "1.0"}}, 0, 10},
      {"Buchstaben nach der Zahl", {{100, " 1.00000000000000E+0000x"}}, 0, 100},
      {"nan", {{101, "nan"}}, 0, 101},
      {"inf", {{102, "inf"}}, 0, 102},
      {"zu gross für extended", {{103, " 1.0E+99999"}}, 0, 103},
      {"leere Zahl", {{104, ""}}, 0, 104},
      // Values only a file can carry: the bounds of the entry fields (±1E10) and the parameter rules.
      {"Kp 1E+4900", {{19, " 1.00000000000000E+4900"}}, 0, 19, "Wertebereiches"},
      {"Kp 1E11", {{19, " 1.00000000000000E+0011"}}, 0, 19, "Block 1 (PT1), Parameter Kp"},
      {"Parameter über der Anzahl -1E11", {{33, "-1.00000000000000E+0011"}}, 0, 33, "Wertebereiches"},
      {"Wert des variablen Parameters 1E11", {{233, " 1.00000000000000E+0011"}}, 0, 233, "Wertebereiches"},
      {"Kp des PT1 unter 1E-6", {{19, " 5.00000000000000E-0007"}}, 0, 19, "DER BETRAG DIESES PARAMETERS MUSS"},
      {"T2² des PT2 b negativ", {{81, "-1.00000000000000E-0003"}}, 0, 81, "DER WERT DIESES PARAMETERS MUSS    >= 0"},
      {"Tn des PI a gleich 0", {{95, null}}, 0, 95},
      {"Wo des PT2 c gleich 0", {{110, null}}, 0, 110, "DER  WERT DIESES PARAMETERS MUSS   >0"},
      {"PI b mit Kp und Ki 0", {{10, "5"}, {95, null}}, 0, 95, "| Kp |  oder  | Ki |"},
      {"GRAD 6 ohne Zähler", {{125, null}}, 0, 125, "ZÄHLER-KOEFFIZIEN"},
      {"GRAD 6 ohne Nenner",
       {{132, null}, {133, null}, {134, null}, {135, null}, {136, null}, {137, null}, {138, null}},
       0,
       132,
       "NENNER-KOEFFIZIEN"},
      {"Wert des variablen Parameters macht Wo 0", {{229, "7"}, {230, "2"}, {232, "-3.00000000000000E-0001"}}, 0, 232},
      {"Wert des variablen Kp 0", {{229, "7"}, {230, "1"}, {231, null}}, 0, 231, "Wert 1 des variablen Parameters"},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::vector<std::string> m = z;
    for (const auto& [zeile, text] : f.ersatz) m[static_cast<std::size_t>(zeile - 1)] = text;
    if (f.zeilen) m.resize(static_cast<std::size_t>(f.zeilen));
    zeilen_schreiben("ZADOV_41.DAT", m);
    globale_vorgaben_setzen();
    esa_berechnet = 1;
    const kreis_abbild vorher = kreis_abbild::jetzt();
    meldungen.rekorder.leeren();
    EXPECT_FALSE(datensatz_lesen(41));
    EXPECT_EQ(kreis_abbild::jetzt(), vorher);
    EXPECT_TRUE(anzeigen.empty());
    ASSERT_EQ(meldungen.rekorder.eintraege.size(), 1u);
    const std::string& text = meldungen.rekorder.eintraege[0].text;
    EXPECT_EQ(meldungen.rekorder.eintraege[0].art, meldung_art::fehler);
    EXPECT_EQ(text.rfind("Beim Lesen der Datei mit dem Namen  ZADOV_41.DAT  trat ein Fehler auf :\r\r"
                         "   Der Datensatz ist fehlerhaft / nicht vollständig / beschädigt !",
                         0),
              0u);
    EXPECT_NE(text.find("Zeile " + std::to_string(f.fehlerzeile) + ":"), std::string::npos) << text;
    EXPECT_NE(text.find(f.grund), std::string::npos) << text;
  }
}

// Files that are no data set by their kind or size, and lines no data set holds: each is refused through the
// slot scan and the reader alike, at once, with a short box, and the loop stays as it was.
TEST_F(Datensatz, FeindlicheDateienKostenWederSpeicherNochZeitUndAendernNichts) {
  const std::vector<std::string> gut = beispielzeilen();
  const auto mit_zeile = [&gut](int nr, const std::string& text) {
    std::vector<std::string> m = gut;
    m[static_cast<std::size_t>(nr - 1)] = text;
    zeilen_schreiben("ZADOV_31.DAT", m);
  };
  const std::string name = "ZADOV_31.DAT";
  struct fall {
    const char* name;
    std::function<void()> anlegen;
    bool belegt;        // what the slot list shows
    std::string grund;  // part of the reader's reason
  };
  const fall faelle[] = {
      {"100 MB Zeilenvorschübe",
       [&] {
         std::ofstream aus(name, std::ios::binary);
         const std::string block(1 << 20, '\n');
         for (int i = 0; i < 100; ++i) aus << block;
       },
       true, "grösser als 64 kB"},
      {"Link auf /dev/zero", [&] { fs::create_symlink("/dev/zero", name); }, false, "keine gewöhnliche Datei"},
      {"benannte Pipe", [&] { ASSERT_EQ(mkfifo(name.c_str(), 0600), 0); }, false, "keine gewöhnliche Datei"},
      {"Verzeichnis", [&] { fs::create_directory(name); }, false, "keine gewöhnliche Datei"},
      {"Zeile von 3000 Zeichen", [&] { mit_zeile(100, std::string(3000, '9')); }, true,
       "\"" + std::string(40, '9') + "…\" liegt ausserhalb"},
      {"Zeile von 2 MB", [&] { mit_zeile(100, std::string(2 << 20, '7')); }, true, "grösser als 64 kB"},
      // NUL, bell, escape and the C1 control U+0081 of the undefined byte 0x81.
      {"Steuerzeichen", [&] { mit_zeile(100, std::string("12\0\a\x1B\xC2\x81", 7)); }, true,
       "\"12\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\" ist keine Zahl"},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    fs::remove_all(name);
    f.anlegen();
    beispielkreis();
    const kreis_abbild vorher = kreis_abbild::jetzt();
    meldungen.rekorder.leeren();

    const std::vector<Tplatz> plaetze = datensatz_plaetze_lesen(31);
    EXPECT_EQ(plaetze[30].belegt, f.belegt);
    EXPECT_EQ(platz_belegt[31], f.belegt ? 1 : 0);
    EXPECT_LE(zeichen_anzahl(platz_text[31]), datensatz_titel_laenge + laenge_datum);

    EXPECT_FALSE(datensatz_lesen(31));
    EXPECT_EQ(kreis_abbild::jetzt(), vorher);
    ASSERT_EQ(meldungen.rekorder.eintraege.size(), 1u);
    const std::string& text = meldungen.rekorder.eintraege[0].text;
    EXPECT_EQ(meldungen.rekorder.eintraege[0].art, meldung_art::fehler);
    EXPECT_NE(text.find(f.grund), std::string::npos) << text;
    EXPECT_LT(text.size(), 400u);
    for (char c : text) EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\r') << text;
  }
  fs::remove_all(name);
}

// The checks see the value the file's 15 digits keep: a value beyond them is taken rounded, so that a file
// the reader accepts is saved and read back as the same loop.
TEST_F(Datensatz, MehrStellenAlsDieDateiHaeltWerdenBeimLesenGerundet) {
  std::vector<std::string> z = beispielzeilen();
  z[19 - 1] = "9.99999999999999996E-7";     // Kp of the PT1: 1.00000000000000E-6, exactly the threshold
  z[20 - 1] = "1.00000000000000004E10";     // T1: 1E10, exactly the bound
  z[239 - 1] = "1.2345678901234567890E+0001";
  z[240 - 1] = "29.9999999999999999";
  zeilen_schreiben("ZADOV_21.DAT", z);
  ASSERT_TRUE(datensatz_lesen(21)) << meldungen.rekorder.eintraege.at(0).text;
  // The 15-digit roundings, by hand.
  EXPECT_EQ(block_daten[1].par[1], std::strtold("1e-6", nullptr));
  EXPECT_EQ(block_daten[1].par[2], 1e10L);
  EXPECT_EQ(zeit_min, std::strtold("12.3456789012346", nullptr));
  EXPECT_EQ(zeit_max, 30.0L);
  const kreis_abbild gelesen = kreis_abbild::jetzt();
  ASSERT_TRUE(datensatz_schreiben("ZADOV_22.DAT"));
  globale_vorgaben_setzen();
  ASSERT_TRUE(datensatz_lesen(22));
  EXPECT_EQ(kreis_abbild::jetzt(), gelesen);
  // Two limits that differ in the 17th digit are equal in the file's digits and refused.
  z[240 - 1] = "1.2345678901234568890E+0001";
  zeilen_schreiben("ZADOV_23.DAT", z);
  EXPECT_FALSE(datensatz_lesen(23));
}

TEST_F(Datensatz, LangerTitelWirdAufSeinFeldGekuerzt) {
  std::vector<std::string> z = beispielzeilen();
  z[3 - 1] = "ÄÖÜ" + std::string(3000, 'T');
  zeilen_schreiben("ZADOV_24.DAT", z);
  const std::string feld = "ÄÖÜ" + std::string(43, 'T');
  EXPECT_EQ(platz_lesen("ZADOV_24.DAT").titel, feld);
  ASSERT_TRUE(datensatz_lesen(24));
  EXPECT_EQ(datensatz_titel, feld);
  ASSERT_TRUE(datensatz_schreiben("ZADOV_25.DAT"));
  std::vector<std::string> geschrieben;
  ASSERT_TRUE(textdatei_lesen("ZADOV_25.DAT", geschrieben).ok());
  EXPECT_EQ(geschrieben[3 - 1], feld);
}

// Every type a block may take, with its catalogue defaults, is saved and read back: the reader's rules never
// refuse what the block-parameter window starts a type with.
TEST_F(Datensatz, JederTypMitSeinenVorgabenKommtZurueck) {
  for (long b : {1L, 5L, 6L}) {
    const Ttyp_liste& liste = typ_auswahl[b == 5 ? 2 : b == 6 ? 3 : 1];
    for (long i = 1; i <= liste.anzahl; ++i) {
      const Tbyte t = liste.typ[i];
      SCOPED_TRACE("Block " + std::to_string(b) + ", Typ " + std::to_string(t));
      globale_vorgaben_setzen();
      block_daten[b].typ = t;
      block_daten[b].name = kurztext(typ_katalog[t].typ, laenge_blockname);
      block_daten[b].anzahl = typ_katalog[t].anzpar;
      block_daten[b].par = typ_katalog[t].vorpar;
      ASSERT_TRUE(datensatz_schreiben("ZADOV_26.DAT"));
      const kreis_abbild gespeichert = kreis_abbild::jetzt();
      globale_vorgaben_setzen();
      EXPECT_TRUE(datensatz_lesen(26));
      EXPECT_EQ(kreis_abbild::jetzt(), gespeichert);
    }
  }
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

// A planted hard link at the temporary name leaves the file it points to alone; a read-only data set
// replaced after the question stays read-only.
TEST_F(Datensatz, UeberschreibenSchreibtNurDenPlatz) {
  datensatz_speichern(6);
  fs::permissions("ZADOV_06.DAT", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  bytes_schreiben("draussen.txt", "fremde Daten\n");
  fs::create_hard_link("draussen.txt", textdatei_temp_name("ZADOV_06.DAT"));
  beispielkreis();
  meldungen.rekorder.antworten({meldung_antwort::ja});
  datensatz_speichern(6);
  EXPECT_EQ(datei_bytes("draussen.txt"), "fremde Daten\n");
  EXPECT_FALSE(fs::exists(textdatei_temp_name("ZADOV_06.DAT")));
  EXPECT_EQ(fs::status("ZADOV_06.DAT").permissions(),
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(platz_lesen("ZADOV_06.DAT").titel, "REGELKREIS MIT PT2 C UND GRAD 6_______________");
  ASSERT_EQ(meldungen.rekorder.eintraege.size(), 1u);  // the question, nothing else
}

TEST_F(Datensatz, LeereUndFehlendeDatei) {
  bytes_schreiben("ZADOV_42.DAT", "");
  const kreis_abbild vorher = kreis_abbild::jetzt();
  EXPECT_FALSE(datensatz_lesen(42));
  EXPECT_FALSE(datensatz_lesen(43));
  EXPECT_EQ(kreis_abbild::jetzt(), vorher);
  ASSERT_EQ(meldungen.rekorder.eintraege.size(), 2u);
  EXPECT_NE(meldungen.rekorder.eintraege[0].text.find("Zeile 1:"), std::string::npos);
  EXPECT_EQ(meldungen.rekorder.eintraege[1].art, meldung_art::information);
  EXPECT_EQ(meldungen.rekorder.eintraege[1].text,
            "Die Datei mit dem Namen  ZADOV_43.DAT  konnte nicht geöffnet werden !\r\r");
  EXPECT_EQ(datei_name, "ZADOV_43.DAT");
}

TEST_F(Datensatz, PlatzNullTutNichtsUndLoeschtDieModi) {
  modus_datensatz_lesen = modus_datensatz_speichern = modus_datensatz_loeschen = 1;
  const kreis_abbild vorher = kreis_abbild::jetzt();
  EXPECT_FALSE(datensatz_lesen(0));
  EXPECT_EQ(modus_datensatz_lesen + modus_datensatz_speichern + modus_datensatz_loeschen, 0);
  modus_datensatz_speichern = 1;
  datensatz_speichern(0);
  EXPECT_EQ(modus_datensatz_speichern, 0);
  modus_datensatz_loeschen = 1;
  datensatz_loeschen(0);
  EXPECT_EQ(modus_datensatz_loeschen, 0);
  EXPECT_EQ(kreis_abbild::jetzt(), vorher);
  EXPECT_TRUE(fs::is_empty(fs::current_path()));
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
}

TEST_F(Datensatz, Platz99KannGelesenAberNichtUeberschriebenOderGeloeschtWerden) {
  beispielkreis();
  datensatz_letzte_rechnung_schreiben();
  const std::string bytes = datei_bytes("ZADOV_XX.DAT");
  ASSERT_FALSE(bytes.empty());
  const kreis_abbild gespeichert = kreis_abbild::jetzt();
  globale_vorgaben_setzen();
  datensatz_speichern(99);
  datensatz_loeschen(99);
  EXPECT_EQ(datei_bytes("ZADOV_XX.DAT"), bytes);
  ASSERT_EQ(meldungen.rekorder.eintraege.size(), 2u);
  EXPECT_EQ(meldungen.rekorder.eintraege[0].text,
            "DIE DATEI MIT DER NUMMER 99  WIRD VOM PROGRAMM VERWALTET.\r\r"
            "SIE KANN VOM BENUTZER   N I C H T   VERWENDET WERDEN.\r\r");
  EXPECT_EQ(meldungen.rekorder.eintraege[1].text,
            "DIE DATEI MIT DER NUMMER 99  WIRD VOM PROGRAMM VERWALTET.\r\r"
            "SIE KANN VOM BENUTZER   N I C H T   GELÖSCHT WERDEN:\r\r");
  ASSERT_TRUE(datensatz_lesen(99));
  EXPECT_EQ(kreis_abbild::jetzt(), gespeichert);
}

TEST_F(Datensatz, UeberschreibenNurNachJa) {
  const std::string titel = "ALTER KREIS" + std::string(35, '_');
  datensatz_titel = titel;
  datensatz_speichern(7);
  const std::string alte_datei = datei_bytes("ZADOV_07.DAT");
  uhr_setzen([] { return ortszeit{2025, 11, 30, 9, 41, 0, 0}; });
  beispielkreis();
  datensatz_plaetze_lesen(98);
  datensatz_speichern(7);  // the recorder answers with the default, "Nein"
  EXPECT_EQ(datei_bytes("ZADOV_07.DAT"), alte_datei);
  ASSERT_EQ(meldungen.rekorder.eintraege.size(), 1u);
  const auto& frage = meldungen.rekorder.eintraege[0];
  EXPECT_EQ(frage.art, meldung_art::frage);
  EXPECT_EQ(frage.vorgabe, meldung_antwort::nein);
  EXPECT_EQ(frage.titel, "              VORSICHT:  DATENVERLUST MÖGLICH !");
  EXPECT_EQ(frage.text,
            "Die Nummer  7  ist bereits mit Daten belegt. Der Text zu diesem Datensatz lautet:\r\r" +
                titel + "\r" +
            "erstellt oder zuletzt bearbeitet am   07.03.24_14:05\r\r"
            "> SOLLEN DIESE  ALTEN DATEN <   WIRKLICH DURCH DEN\r"
            "AKTUELLEN DATENSATZ  ÜBERSCHRIEBEN  UND DAMIT  > ENDGÜLTIG GELÖSCHT  WERDEN < ?");
  EXPECT_EQ(datum_text, " 07.03.24_14:05");  // nothing written, no new stamp
  meldungen.rekorder.antworten({meldung_antwort::ja});
  datensatz_speichern(7);
  EXPECT_NE(datei_bytes("ZADOV_07.DAT"), alte_datei);
  EXPECT_EQ(datum_text, " 30.11.25_09:41");
  EXPECT_EQ(platz_lesen("ZADOV_07.DAT").titel, "REGELKREIS MIT PT2 C UND GRAD 6_______________");
}

TEST_F(Datensatz, UeberschreibenFragtAuchOhneAktuelleListe) {
  datensatz_speichern(8);
  platz_belegt.fuellen(0);  // a stale scan must not let an old file be replaced unasked
  const std::string alte_datei = datei_bytes("ZADOV_08.DAT");
  block_daten[1].par[1] = 5;
  datensatz_speichern(8);
  EXPECT_EQ(datei_bytes("ZADOV_08.DAT"), alte_datei);
  ASSERT_EQ(meldungen.rekorder.eintraege.size(), 1u);
  EXPECT_EQ(meldungen.rekorder.eintraege[0].art, meldung_art::frage);
}

TEST_F(Datensatz, MisslungenesSchreibenLaesstDieAlteDatei) {
  datensatz_speichern(9);
  const std::string alte_datei = datei_bytes("ZADOV_09.DAT");
  fs::create_directory(textdatei_temp_name("ZADOV_09.DAT"));  // the temporary file cannot be made
  datum_text = " 01.01.20_00:00";
  meldungen.rekorder.antworten({meldung_antwort::ja});
  datensatz_speichern(9);
  EXPECT_EQ(datei_bytes("ZADOV_09.DAT"), alte_datei);
  EXPECT_EQ(datum_text, " 01.01.20_00:00");
  ASSERT_EQ(meldungen.rekorder.eintraege.size(), 2u);
  // An error box with the cause (a folder stands at the temporary name, and unlink cannot remove it).
  const std::string grund_09 =
      "Grund :  an der Stelle der Hilfsdatei  ZADOV_09.DAT.tmp  steht etwas, das sich nicht entfernen lässt.\r"
      "Eine schon vorhandene Datei dieses Namens ist unverändert.";
  EXPECT_EQ(meldungen.rekorder.eintraege[1].art, meldung_art::fehler);
  EXPECT_EQ(meldungen.rekorder.eintraege[1].text,
            "Die Datei mit dem Namen  ZADOV_09.DAT  konnte nicht angelegt werden !\r\r" + grund_09);
  // At the program's end the same box asks whether to end all the same; No keeps the program open.
  fs::create_directory(textdatei_temp_name("ZADOV_XX.DAT"));
  EXPECT_FALSE(datensatz_letzte_rechnung_schreiben());
  EXPECT_FALSE(fs::exists("ZADOV_XX.DAT"));
  EXPECT_EQ(meldungen.rekorder.eintraege.back().art, meldung_art::frage);
  EXPECT_EQ(meldungen.rekorder.eintraege.back().text,
            "Die Datei mit dem Namen  ZADOV_XX.DAT  konnte nicht angelegt werden !\r\r"
            "Grund :  an der Stelle der Hilfsdatei  ZADOV_XX.DAT.tmp  steht etwas, das sich nicht entfernen lässt.\r"
            "Eine schon vorhandene Datei dieses Namens ist unverändert.\r\r"
            "SOLL DAS PROGRAMM TROTZDEM BEENDET WERDEN ?");
  meldungen.rekorder.antworten({meldung_antwort::ja});
  EXPECT_TRUE(datensatz_letzte_rechnung_schreiben());
  EXPECT_FALSE(fs::exists("ZADOV_XX.DAT"));
}

TEST_F(Datensatz, LoeschenNachFrage) {
  const std::string titel = "ZUM LOESCHEN" + std::string(34, '_');
  datensatz_titel = titel;
  datensatz_speichern(11);
  datensatz_plaetze_lesen(98);
  datensatz_loeschen(11);  // default answer "Nein"
  EXPECT_TRUE(fs::exists("ZADOV_11.DAT"));
  ASSERT_EQ(meldungen.rekorder.eintraege.size(), 1u);
  EXPECT_EQ(meldungen.rekorder.eintraege[0].vorgabe, meldung_antwort::nein);
  EXPECT_EQ(meldungen.rekorder.eintraege[0].text,
            "MÖCHTEN SIE DEN DATENSATZ MIT DER    NR.  11  UND DEM KENNTEXT\r\r" + titel +
                " 07.03.24_14:05\r\r   > ENDGÜLTIG   L Ö S C H E N <  ?");
  meldungen.rekorder.antworten({meldung_antwort::ja});
  datensatz_loeschen(11);
  EXPECT_FALSE(fs::exists("ZADOV_11.DAT"));
  EXPECT_EQ(platz_belegt[11], 0);
  EXPECT_EQ(meldungen.rekorder.eintraege.size(), 2u);
}

TEST_F(Datensatz, LoeschenEinesFreienPlatzesMeldetDenFehler) {
  meldungen.rekorder.antworten({meldung_antwort::ja});
  datensatz_loeschen(5);
  ASSERT_EQ(meldungen.rekorder.eintraege.size(), 2u);
  EXPECT_NE(meldungen.rekorder.eintraege[0].text.find("F_R_E_I" + std::string(53, '.')), std::string::npos);
  EXPECT_EQ(meldungen.rekorder.eintraege[1].art, meldung_art::fehler);
  EXPECT_EQ(meldungen.rekorder.eintraege[1].text,
            ">>>>>>>>>> FEHLERMELDUNG <<<<<<<<<<\n\nFehler beim Löschen der Datei  ZADOV_05.DAT\n");
  // A directory in the slot's place cannot be deleted as a data set either.
  fs::create_directory("ZADOV_06.DAT");
  meldungen.rekorder.antworten({meldung_antwort::ja});
  datensatz_loeschen(6);
  EXPECT_TRUE(fs::exists("ZADOV_06.DAT"));
  EXPECT_EQ(meldungen.rekorder.eintraege.back().art, meldung_art::fehler);
}

TEST_F(Datensatz, PlatzListeMitTitelUndDatum) {
  const std::string erster = "ERSTER" + std::string(40, '_'), zweiter = "GRÖSSE ÄNDERN" + std::string(33, '_');
  datensatz_titel = erster;
  datensatz_speichern(1);
  datensatz_titel = zweiter;
  datensatz_speichern(98);
  zeilen_schreiben("ZADOV_04.DAT", {"kopf", "kopf", "NUR DREI ZEILEN"});
  datensatz_letzte_rechnung_schreiben();
  datensatz_plaetze_lesen(99);
  EXPECT_EQ(platz_belegt[1], 1);
  EXPECT_EQ(platz_text[1], erster + " 07.03.24_14:05");
  EXPECT_EQ(platz_belegt[2], 0);
  EXPECT_EQ(platz_text[2], "");
  EXPECT_EQ(platz_belegt[4], 1);
  EXPECT_EQ(platz_text[4], "NUR DREI ZEILEN");
  EXPECT_EQ(platz_text[98], zweiter + " 07.03.24_14:05");
  EXPECT_EQ(platz_belegt[99], 1);
  EXPECT_EQ(datei_name, "ZADOV_XX.DAT");
  fs::remove("ZADOV_XX.DAT");
  datensatz_plaetze_lesen(98);
  EXPECT_EQ(platz_belegt[99], 1);  // slot 99 was not scanned this time
  datensatz_plaetze_lesen(99);
  EXPECT_EQ(platz_belegt[99], 0);
}

// Random line mutations of a valid file and random bytes: never a crash, and a refused file changes nothing.
TEST_F(Datensatz, ZufallsdateienStuerzenNichtAbUndAendernBeiAblehnungNichts) {
  const std::vector<std::string> gut = beispielzeilen();
  std::mt19937 zufall(20240307);
  const std::vector<std::string> bausteine = {"",   "0",  "-1", "23", "5000", "zu", "1,5", "1E+99999", "nan", "  7 ",
                                              "14", "15", "51", "-0", "1e-3", "\xFF", "+",  ".",        "1.",  "E5"};
  int abgelehnt = 0, angenommen = 0;
  for (int fall = 0; fall < 3000; ++fall) {
    std::vector<std::string> m = gut;
    const int art = static_cast<int>(zufall() % 4);
    const int anzahl = 1 + static_cast<int>(zufall() % 4);
    for (int i = 0; i < anzahl; ++i) {
      const std::size_t zeile = zufall() % m.size();
      if (art == 0) m[zeile] = bausteine[zufall() % bausteine.size()];
      if (art == 1 && !m[zeile].empty()) m[zeile][zufall() % m[zeile].size()] = static_cast<char>(32 + zufall() % 95);
      if (art == 2) m.resize(zufall() % (m.size() + 1));
      if (art == 3 && !m.empty()) m.erase(m.begin() + static_cast<long>(zufall() % m.size()));
      if (m.empty()) break;
    }
    globale_vorgaben_setzen();
    const kreis_abbild vorher = kreis_abbild::jetzt();
    std::string fehler;
    if (datensatz_pruefen(m, fehler)) {
      ++angenommen;
      for (long b = 1; b <= 14; ++b) EXPECT_EQ(block_daten[b].anzahl, typ_katalog[block_daten[b].typ].anzpar);
      EXPECT_GE(anzahl_zeitpunkte, 51);
      EXPECT_LE(anzahl_zeitpunkte, 701);
      EXPECT_GT(omega_min, 0.0L);
    } else {
      ++abgelehnt;
      ASSERT_EQ(kreis_abbild::jetzt(), vorher) << fehler;
      EXPECT_EQ(fehler.rfind("Zeile ", 0), 0u);
    }
  }
  EXPECT_GT(abgelehnt, 1000);
  EXPECT_GT(angenommen, 50);
  // Whole files of random bytes through the reader, some of them with the valid head.
  std::string gute_bytes;
  for (const std::string& z : gut) gute_bytes += z + "\r\n";
  for (int fall = 0; fall < 300; ++fall) {
    std::string bytes = fall % 2 ? gute_bytes.substr(0, zufall() % gute_bytes.size()) : std::string();
    const std::size_t laenge = zufall() % 400;
    for (std::size_t i = 0; i < laenge; ++i) bytes += static_cast<char>(zufall() % 256);
    bytes_schreiben("ZADOV_50.DAT", bytes);
    globale_vorgaben_setzen();
    const kreis_abbild vorher = kreis_abbild::jetzt();
    if (!datensatz_lesen(50)) {
      ASSERT_EQ(kreis_abbild::jetzt(), vorher);
    }
  }
}

// A random number text: sign, 1 .. 21 significant digits with the point anywhere, an exponent now and then
// far out; every number form the reader takes, and many it refuses.
std::string zufallszahl(std::mt19937& zufall) {
  std::string t = zufall() % 2 ? "-" : (zufall() % 2 ? " " : "");
  const int ziffern = 1 + static_cast<int>(zufall() % 21);
  const int punkt = static_cast<int>(zufall() % static_cast<unsigned>(ziffern + 1));
  for (int i = 0; i < ziffern; ++i) {
    if (i == punkt) t += '.';
    // Runs of 9s and 0s put the digits just below and above a rounding edge.
    const unsigned art = zufall() % 4;
    t += art == 0 ? '9' : art == 1 ? '0' : static_cast<char>('0' + zufall() % 10);
  }
  const unsigned e = zufall() % 8;
  if (e == 0) t += "E+" + std::to_string(zufall() % 12);
  if (e == 1) t += "E-" + std::to_string(zufall() % 12);
  if (e == 2) t += "E" + std::to_string(static_cast<int>(zufall() % 9900) - 4950);
  return t;
}

// Every file the reader accepts, written again and read again, gives the same loop. The mutations aim at
// the numbers: values beyond the 15 digits the file keeps, limits that differ only there, subnormal and
// huge values, titles longer than their field.
TEST_F(Datensatz, JedeAngenommeneDateiKommtGeschriebenAlsDerselbeKreisZurueck) {
  const std::vector<std::string> gut = beispielzeilen();
  std::mt19937 zufall(20251215);
  std::vector<int> reelle_zeilen;
  for (int nr = 19; nr <= 228; ++nr) reelle_zeilen.push_back(nr);
  for (int nr : {231, 232, 233, 234, 239, 240, 242, 243}) reelle_zeilen.push_back(nr);
  // Bytes from the file's code page, decoded as the reader gets them.
  const auto als_datei = [](const std::vector<std::string>& zeilen) {
    std::vector<std::string> gelesen;
    for (const std::string& z : zeilen) {
      std::string bytes;
      EXPECT_TRUE(utf8_nach_cp1252(z, bytes)) << z;
      gelesen.push_back(cp1252_nach_utf8(bytes));
    }
    return gelesen;
  };
  int angenommen = 0;
  for (int fall = 0; fall < 4000; ++fall) {
    std::vector<std::string> m = gut;
    const int anzahl = 1 + static_cast<int>(zufall() % 6);
    for (int i = 0; i < anzahl; ++i) {
      const int nr = reelle_zeilen[zufall() % reelle_zeilen.size()];
      m[static_cast<std::size_t>(nr - 1)] = zufallszahl(zufall);
    }
    // Limits close together: the lower one and the upper one differ from the 13th digit on.
    if (zufall() % 4 == 0) {
      const int unten = zufall() % 2 ? 239 : 242;
      const std::string stamm = "1." + std::string(12, static_cast<char>('0' + zufall() % 10));
      m[static_cast<std::size_t>(unten - 1)] = stamm + std::to_string(zufall() % 100000000);
      m[static_cast<std::size_t>(unten)] = stamm + std::to_string(zufall() % 100000000);
      if (unten == 242) m[unten] += "E" + std::to_string(1 + zufall() % 3);
    }
    if (zufall() % 8 == 0) m[3 - 1] = std::string(40 + zufall() % 20, 'T') + "\xC3\x84\x01";
    m = als_datei(m);

    globale_vorgaben_setzen();
    std::string fehler;
    if (!datensatz_pruefen(m, fehler)) continue;
    ++angenommen;
    const kreis_abbild gelesen = kreis_abbild::jetzt();
    const std::vector<std::string> geschrieben = als_datei(datensatz_zeilen());
    globale_vorgaben_setzen();
    ASSERT_TRUE(datensatz_pruefen(geschrieben, fehler)) << "Fall " << fall << ": " << fehler;
    ASSERT_EQ(kreis_abbild::jetzt(), gelesen) << "Fall " << fall;
  }
  // The mutations must leave enough files that pass for the round trip to be tried.
  EXPECT_GT(angenommen, 500);
}
