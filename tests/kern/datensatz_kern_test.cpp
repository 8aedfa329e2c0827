// Data-set files: byte image, round trip, refused files that leave the loop alone, slots, questions, fuzzing.
#include "hauptfenster/U3_Datensatz_kern.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "plattform/Meldungen.h"
#include "plattform/Textdatei.h"
#include "plattform/Uhr.h"

using namespace zadov;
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

void block_setzen(long b, Tbyte typ, std::initializer_list<extended> werte) {
  block_daten[b].typ = typ;
  block_daten[b].name = kurztext(typ_katalog[typ].typ, laenge_blockname);
  block_daten[b].anzahl = typ_katalog[typ].anzpar;
  block_daten[b].par.fuellen(0);
  long j = 1;
  for (extended w : werte) block_daten[b].par[j++] = w;
}

// A loop that uses every field with values of at most 15 significant digits.
void beispielkreis() {
  block_setzen(1, 13, {2.5L, 0.125L});
  block_setzen(5, 15, {1, 3.25L, 0.5L});
  block_setzen(6, 4, {1.23456789012345L, 42});  // PI a: Tn at line 95
  block_setzen(7, 16, {-7, 0.75L, 0.3L});        // PT2 c: Wo at line 110
  block_setzen(8, 18, {1, 2, 0, 0, 0, 0, 0, 0, 1, 3, 3, 1, 0, 0, 0});  // GRAD 6: a0 at line 132
  block_daten[9].par[14] = -9.87654321098765e-250L;  // beyond the count of type 1
  block_daten[11].par[1] = 1.23456789012345e+300L;
  var_block = 7;
  var_parameter = 3;
  var_werte.werte = {0.1L, 0.3L, 0.5L, 1.0L};
  eingang_nr = 2;
  ausgang_nr = 3;
  kreis_geschlossen = 1;
  anzahl_zeitpunkte = 351;
  zeit_min = 0.5L;
  zeit_max = 120;
  anzahl_frequenzpunkte = 51;
  omega_min = 0.01L;
  omega_max = 100000;
  dekade_min = -2;
  dekade_max = 5;
  anzahl_dekaden = 7;
  datensatz_titel = "REGELKREIS MIT PT2 C UND GRAD 6________________";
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
  EXPECT_EQ(anzeigen[0], "REGELKREIS MIT PT2 C UND GRAD 6________________| 07.03.24_14:05");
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
      {3, std::string(60, 'T'), [] { EXPECT_EQ(datensatz_titel, std::string(60, 'T')); }},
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
  struct fall {
    const char* name;
    int zeile;          // line replaced (0: none)
    const char* text;   // its new text
    int zeilen;         // lines kept (0: all)
    int fehlerzeile;    // the line the message names
  };
  const fall faelle[] = {
      {"ohne Endzeile", 0, "", 243, 244},
      {"abgeschnitten", 0, "", 100, 101},
      {"nur der Kopf", 0, "", 2, 3},
      {"Komma", 239, "5,0", 0, 239},
      {"Typ 23", 5, "23", 0, 5},
      {"Typ 0", 18, "0", 0, 18},
      {"Typ für den Block nicht erlaubt", 7, "4", 0, 7},
      {"PT2 c als Führungsfilter", 9, "16", 0, 9},
      {"Zeitpunkte 5000", 238, "5000", 0, 238},
      {"Zeitpunkte 50", 238, "50", 0, 238},
      {"Frequenzpunkte 702", 241, "702", 0, 241},
      {"omega_min 0", 242, " 0.00000000000000E+0000", 0, 242},
      {"omega_min negativ", 242, "-1.00000000000000E-0003", 0, 242},
      {"omega_max nicht grösser", 243, " 1.00000000000000E-0002", 0, 243},
      {"Dekade unter -9", 242, " 1.00000000000000E-0010", 0, 242},
      {"Dekade über 15", 243, " 1.00000000000000E+0016", 0, 243},
      {"Zeit umgekehrt", 240, " 1.00000000000000E-0001", 0, 240},
      {"var_block 15", 229, "15", 0, 229},
      {"var_parameter über der Anzahl", 230, "4", 0, 230},
      {"var_parameter 0 bei variablem Block", 230, "0", 0, 230},
      {"Eingang 4", 235, "4", 0, 235},
      {"Ausgang 0", 236, "0", 0, 236},
      {"Typ keine Zahl", 10, "1.0", 0, 10},
      {"Buchstaben nach der Zahl", 100, " 1.00000000000000E+0000x", 0, 100},
      {"nan", 101, "nan", 0, 101},
      {"inf", 102, "inf", 0, 102},
      {"zu gross für extended", 103, " 1.0E+99999", 0, 103},
      {"leere Zahl", 104, "", 0, 104},
      {"Tn des PI a gleich 0", 95, " 0.00000000000000E+0000", 0, 95},
      {"Wo des PT2 c gleich 0", 110, " 0.00000000000000E+0000", 0, 110},
      {"GRAD 6 ohne Nenner", 0, "", 0, 132},
      {"Wert des variablen Parameters macht Wo 0", 0, "", 0, 232},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::vector<std::string> m = z;
    if (f.zeile) m[static_cast<std::size_t>(f.zeile - 1)] = f.text;
    if (f.zeilen) m.resize(static_cast<std::size_t>(f.zeilen));
    if (std::string(f.name) == "GRAD 6 ohne Nenner")
      for (int l = 132; l <= 138; ++l) m[static_cast<std::size_t>(l - 1)] = " 0.00000000000000E+0000";
    if (std::string(f.name) == "Wert des variablen Parameters macht Wo 0") {
      m[229 - 1] = "7";
      m[230 - 1] = "2";
      m[232 - 1] = "-3.00000000000000E-0001";
    }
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
  }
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
  const std::string alt = datei_bytes("ZADOV_07.DAT");
  uhr_setzen([] { return ortszeit{2025, 11, 30, 9, 41, 0, 0}; });
  beispielkreis();
  datensatz_plaetze_lesen(98);
  datensatz_speichern(7);  // the recorder answers with the default, "Nein"
  EXPECT_EQ(datei_bytes("ZADOV_07.DAT"), alt);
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
  EXPECT_NE(datei_bytes("ZADOV_07.DAT"), alt);
  EXPECT_EQ(datum_text, " 30.11.25_09:41");
  EXPECT_EQ(platz_lesen("ZADOV_07.DAT").titel, "REGELKREIS MIT PT2 C UND GRAD 6________________");
}

TEST_F(Datensatz, UeberschreibenFragtAuchOhneAktuelleListe) {
  datensatz_speichern(8);
  platz_belegt.fuellen(0);  // a stale scan must not let an old file be replaced unasked
  const std::string alt = datei_bytes("ZADOV_08.DAT");
  block_daten[1].par[1] = 5;
  datensatz_speichern(8);
  EXPECT_EQ(datei_bytes("ZADOV_08.DAT"), alt);
  ASSERT_EQ(meldungen.rekorder.eintraege.size(), 1u);
  EXPECT_EQ(meldungen.rekorder.eintraege[0].art, meldung_art::frage);
}

TEST_F(Datensatz, MisslungenesSchreibenLaesstDieAlteDatei) {
  datensatz_speichern(9);
  const std::string alt = datei_bytes("ZADOV_09.DAT");
  fs::create_directory(textdatei_temp_name("ZADOV_09.DAT"));  // the temporary file cannot be made
  datum_text = " 01.01.20_00:00";
  meldungen.rekorder.antworten({meldung_antwort::ja});
  datensatz_speichern(9);
  EXPECT_EQ(datei_bytes("ZADOV_09.DAT"), alt);
  EXPECT_EQ(datum_text, " 01.01.20_00:00");
  ASSERT_EQ(meldungen.rekorder.eintraege.size(), 2u);
  EXPECT_EQ(meldungen.rekorder.eintraege[1].art, meldung_art::information);
  EXPECT_EQ(meldungen.rekorder.eintraege[1].text,
            "Die Datei mit dem Namen  ZADOV_09.DAT  konnte nicht angelegt werden !\r\r");
  fs::create_directory(textdatei_temp_name("ZADOV_XX.DAT"));
  datensatz_letzte_rechnung_schreiben();
  EXPECT_FALSE(fs::exists("ZADOV_XX.DAT"));
  EXPECT_EQ(meldungen.rekorder.eintraege.back().text,
            "Die Datei mit dem Namen  ZADOV_XX.DAT  konnte nicht angelegt werden !\r\r");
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
