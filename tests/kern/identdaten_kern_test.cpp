// Identification data files: byte image and round trip of both kinds, the point field, refused files that change
// nothing, saving, deleting, and mutated files.
#include "hauptfenster/U3_Identdaten_kern.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "plattform/Meldungen.h"
#include "plattform/Textdatei.h"
#include "plattform/Uhr.h"

using namespace zadov;
namespace fs = std::filesystem;

namespace {

// The point field from the C library's printf ("%+.4Le" rounds the exact binary value, ties to even), its
// exponent widened to three digits: an independent formatter for what the writer must produce.
std::string feld_c(extended x) {
  char puffer[64], feld[80];
  std::snprintf(puffer, sizeof puffer, "%+.4LE", x);
  char* e = std::strchr(puffer, 'E');
  const int exponent = std::atoi(e + 1);
  *e = 0;
  std::snprintf(feld, sizeof feld, "%sE%c%03d", puffer, exponent < 0 ? '-' : '+', std::abs(exponent));
  return feld;
}

// The value a field text stands for, by the C library's parser (the tests run in the C locale).
extended wert_c(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

std::string datei_bytes(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void bytes_schreiben(const std::string& name, const std::string& bytes) {
  std::ofstream f(name, std::ios::binary | std::ios::trunc);
  f << bytes;
}

// Everything a read may change.
struct ident_abbild {
  std::vector<Tkurven_zeile> zeilen;  // curve-store rows 1 .. 24
  std::int32_t frequenzpunkte, zeitpunkte, esa_anzahl, idf_anzahl;
  std::string titel_f, titel_t, datum, datum_ident;
  extended winkel_min, winkel_max, zusatz;
  Tbyte bode, esa;

  static ident_abbild jetzt(bool mit_zeilen = true) {
    ident_abbild a{{}, anzahl_frequenzpunkte, anzahl_zeitpunkte, esa_daten_anzahl, idf_daten_anzahl, idf_titel, idt_titel, datum_text, ident_datum,
                   idf_winkel_min, idf_winkel_max, idt_zusatzwert, bode_berechnet, esa_berechnet};
    a.zeilen.reserve(24);
    for (long z = 1; mit_zeilen && z <= 24; ++z) a.zeilen.push_back(kurven_speicher[z]);
    return a;
  }
  bool operator==(const ident_abbild&) const = default;
};

const std::string datum_fest = " 07.03.24_14:05";
const std::string kopf_1 = ">>>DATENSATZ ERSTELLT MIT   ZADOV : VERSION = 15.02   STAND = 06.09.15  <<<";
const std::string kopf_2_cp1252 = "NEHMEN SIE KEINE MANUELLEN \xC4NDERUNGEN AM DATENSATZ VOR !";
const std::string lesefehler_anfang =
    "Beim Einlesen der Datei mit dem Namen ZADOV_IDF_41.DAT ist ein Fehler aufgetreten:\r\r"
    "Der Datensatz ist unvollständig oder fehlerhaft.\r\r";

// Values whose field text is derived by hand: the exact tie 1.03125 goes to even, 9.99996 carries into the
// exponent, -0 counts as 0, and the magnitudes beyond the three-digit exponents are clamped to the field's ends.
struct hand_wert {
  extended x;
  const char* feld;
};
const hand_wert hand_werte[] = {
    {0.001L, "+1.0000E-003"},      {-12.5L, "-1.2500E+001"},       {1.03125L, "+1.0312E+000"},
    {9.99996L, "+1.0000E+001"},    {-0.0L, "+0.0000E+000"},        {1e-1000L, "+1.0000E-999"},
    {-1e1000L, "-9.9999E+999"},    {9.99996e999L, "+9.9999E+999"}, {-1.2e-999L, "-1.2000E-999"},
    {9.99994e999L, "+9.9999E+999"}, {-2.5e-1200L, "-1.0000E-999"},
};

// The field the writer must give for x: the hand-derived text where the table has x, else printf's.
std::string feld_erwartet(extended x) {
  for (const hand_wert& h : hand_werte)
    if (x == h.x && std::signbit(x) == std::signbit(h.x)) return h.feld;
  return feld_c(x);
}

TEST(PunktFeld, HandgerechneteTexte) {
  for (const hand_wert& h : hand_werte) {
    SCOPED_TRACE(h.feld);
    EXPECT_EQ(punkt_feld(h.x), h.feld);
  }
}

TEST(IdentName, ZweiStellenJePlatz) {
  EXPECT_EQ(idf_dateiname(1), "ZADOV_IDF_01.DAT");
  EXPECT_EQ(idf_dateiname(98), "ZADOV_IDF_98.DAT");
  EXPECT_EQ(idt_dateiname(7), "ZADOV_IDT_07.DAT");
}

class Identdaten : public ::testing::Test {
 protected:
  void SetUp() override {
    alt = fs::current_path();
    char muster[] = "/tmp/zadov_ident_XXXXXX";
    ASSERT_NE(mkdtemp(muster), nullptr);
    ordner = muster;
    fs::current_path(ordner);
    uhr_setzen([] { return ortszeit{2024, 3, 7, 14, 5, 0, 0}; });
    globale_vorgaben_setzen();
    for (long z = 1; z <= 24; ++z) kurven_speicher[z].fuellen(0);
    idf_titel = idt_titel = datum_text = ident_datum = "";
    idf_winkel_min = idf_winkel_max = idt_zusatzwert = 0;
    esa_daten_anzahl = 0;
    ident_daten_gelesen = 0;
    filter_nummer = 3;
    glaettungen_anzahl = 4;
    anzeigen.clear();
    ident_fenster_setzen({[this] { anzeigen.push_back("esa beginnt"); },
                          [this](const std::string& d) { anzeigen.push_back("bode|" + d); },
                          [this] { anzeigen.push_back("bode gespeichert"); },
                          [this] { anzeigen.push_back("esa gespeichert"); }});
  }
  void TearDown() override {
    ident_fenster_setzen({});
    uhr_setzen({});
    fs::current_path(alt);
    fs::remove_all(ordner);
  }

  // Generated Bode data of n points: log-spaced frequencies in row 1, magnitudes in row 4 and phases in row 6,
  // with the hand values of the point field among them.
  static void bode_daten(std::int32_t n) {
    anzahl_frequenzpunkte = n;
    for (long i = 1; i <= n; ++i) {
      const extended w = std::pow(10.0L, -2 + 5.0L * (i - 1) / (n - 1));
      kurven_speicher[1][i] = w;
      kurven_speicher[4][i] = -20 * std::log10(std::hypot(1.0L, w)) + 3.3L / i;
      kurven_speicher[6][i] = -std::atan(w) * 180 / 3.14159265358979323846L - i * 0.0123456L;
    }
    for (long k = 0; k < long(std::size(hand_werte)); ++k) {
      kurven_speicher[4][k + 2] = hand_werte[k].x;
      kurven_speicher[6][n - k] = hand_werte[k].x;
    }
    idf_titel = "BODE-DATEN ÄÖÜ" + std::string(32, '_');
    idf_winkel_min = -180;
    idf_winkel_max = 123.456789012345L;
  }

  // Generated step-response data: times in row 1, values in row 5.
  static void esa_daten(std::int32_t n) {
    anzahl_zeitpunkte = n;
    for (long i = 1; i <= n; ++i) {
      kurven_speicher[1][i] = 0.25L * (i - 1);
      kurven_speicher[5][i] = 1 - std::exp(-0.1L * (i - 1)) * std::cos(0.7L * i);
    }
    for (long k = 0; k < long(std::size(hand_werte)); ++k) kurven_speicher[5][k + 1] = hand_werte[k].x;
    idt_titel = "SPRUNGANTWORT" + std::string(33, '_');
    idt_zusatzwert = -2.5e-300L;
  }

  // The lines of a valid file of each kind, as the writer makes them.
  std::vector<std::string> bode_zeilen() {
    bode_daten(61);
    ident_datum = datum_fest;
    return idf_zeilen();
  }
  std::vector<std::string> esa_zeilen() {
    esa_daten(51);
    ident_datum = datum_fest;
    return idt_zeilen();
  }

  // The data written are no longer in memory: a read must bring them.
  static void speicher_leeren() {
    for (long z = 1; z <= 24; ++z) kurven_speicher[z].fuellen(-7);
    anzahl_frequenzpunkte = anzahl_zeitpunkte = 701;
    esa_daten_anzahl = idf_daten_anzahl = 0;
    idf_titel = idt_titel = datum_text = ident_datum = "alt";
    idf_winkel_min = idf_winkel_max = idt_zusatzwert = 99;
  }

  fs::path alt, ordner;
  std::vector<std::string> anzeigen;
  meldungs_rekorder_aktiv meldungen;
};

}  // namespace

// The Bode file byte for byte: code page 1252, CR LF, the 15-digit header values and three fields a point line.
TEST_F(Identdaten, BodeDateiBytebildUndRundreise) {
  bode_daten(61);
  idf_speichern(3);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  // The file's date is the data's own: the loop's stamp stays.
  EXPECT_EQ(ident_datum, datum_fest);
  EXPECT_EQ(datum_text, "");
  EXPECT_EQ(anzeigen, std::vector<std::string>{"bode gespeichert"});

  std::string erwartet = kopf_1 + "\r\n" + kopf_2_cp1252 + "\r\n" + "BODE-DATEN \xC4\xD6\xDC" + std::string(32, '_') +
                         "\r\n" + datum_fest + "\r\n" + "-1.80000000000000E+0002\r\n" +
                         " 1.23456789012345E+0002\r\n" + "61\r\n";
  for (long i = 1; i <= 61; ++i) {
    const std::string z = feld_erwartet(kurven_speicher[1][i]) + " , " + feld_erwartet(kurven_speicher[4][i]) +
                          " , " + feld_erwartet(kurven_speicher[6][i]);
    ASSERT_EQ(z.size(), 42u) << i;
    erwartet += z + "\r\n";
  }
  erwartet += ">>> ENDE DES ZADOV_IDF- DATENSATZES <<<\r\n";
  const std::string bytes = datei_bytes("ZADOV_IDF_03.DAT");
  EXPECT_EQ(bytes, erwartet);

  // Reading gives every point in its 5-digit rounding in rows 7, 8, 9 and the header values exactly.
  const ident_abbild geschrieben = ident_abbild::jetzt();
  speicher_leeren();
  ident_daten_gelesen = 0;
  pruefung_ok = 0;
  EXPECT_TRUE(idf_lesen(3));
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  EXPECT_EQ(ident_daten_gelesen, 1);
  EXPECT_EQ(pruefung_ok, 1);
  EXPECT_EQ(idf_daten_anzahl, 61);
  // The loop's own counts are not the file's.
  EXPECT_EQ(anzahl_frequenzpunkte, 701);
  EXPECT_EQ(anzahl_zeitpunkte, 701);
  EXPECT_EQ(idf_titel, "BODE-DATEN ÄÖÜ" + std::string(32, '_'));
  EXPECT_EQ(ident_datum, datum_fest);
  EXPECT_EQ(datum_text, "alt");
  EXPECT_EQ(idf_winkel_min, -180.0L);
  EXPECT_EQ(idf_winkel_max, 123.456789012345L);
  EXPECT_EQ(datei_name, "ZADOV_IDF_03.DAT");
  std::size_t p = bytes.find("61\r\n") + 4;
  for (long i = 1; i <= 61; ++i, p += 44) {
    SCOPED_TRACE(i);
    for (long k = 0; k < 3; ++k)
      EXPECT_EQ(kurven_speicher[7 + k][i], wert_c(bytes.substr(p + std::size_t(15 * k), 12)));
    EXPECT_EQ(kurven_speicher[7][i], wert_c(feld_erwartet(geschrieben.zeilen[0][i])));
    EXPECT_EQ(kurven_speicher[8][i], wert_c(feld_erwartet(geschrieben.zeilen[3][i])));
    EXPECT_EQ(kurven_speicher[9][i], wert_c(feld_erwartet(geschrieben.zeilen[5][i])));
  }
  // Rows 1 .. 24 hold nothing else: the working rows are cleared, and nothing lies beyond point n.
  for (long z = 1; z <= 24; ++z)
    for (long i = 0; i <= 701; ++i)
      if (!(z >= 7 && z <= 9 && i >= 1 && i <= 61)) {
        ASSERT_EQ(kurven_speicher[z][i], 0.0L) << z << " " << i;
      }
  EXPECT_EQ(anzeigen.back(), "bode|" + datum_fest);
}

TEST_F(Identdaten, EsaDateiBytebildUndRundreise) {
  esa_daten(51);
  idt_speichern(98);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  EXPECT_EQ(anzeigen, std::vector<std::string>{"esa gespeichert"});
  anzeigen.clear();

  std::string erwartet = kopf_1 + "\r\n" + kopf_2_cp1252 + "\r\n" + "SPRUNGANTWORT" + std::string(33, '_') + "\r\n" +
                         datum_fest + "\r\n" + "-2.50000000000000E-0300\r\n" + "51\r\n";
  for (long i = 1; i <= 51; ++i) {
    erwartet += feld_erwartet(kurven_speicher[1][i]) + " , " + feld_erwartet(kurven_speicher[5][i]) + "\r\n";
  }
  erwartet += ">>> ENDE DES ZADOV_IDT- DATENSATZES <<<\r\n";
  const std::string bytes = datei_bytes("ZADOV_IDT_98.DAT");
  EXPECT_EQ(bytes, erwartet);

  speicher_leeren();
  filter_nummer = 2;
  glaettungen_anzahl = 5;
  EXPECT_TRUE(idt_lesen(98));
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  EXPECT_EQ(anzahl_zeitpunkte, 701);
  EXPECT_EQ(esa_daten_anzahl, 51);
  EXPECT_EQ(anzahl_frequenzpunkte, 701);
  EXPECT_EQ(idt_zusatzwert, -2.5e-300L);
  EXPECT_EQ(idt_titel, "SPRUNGANTWORT" + std::string(33, '_'));
  EXPECT_EQ(ident_datum, datum_fest);
  EXPECT_EQ(datum_text, "alt");
  EXPECT_EQ(filter_nummer, 0);
  EXPECT_EQ(glaettungen_anzahl, 0);
  std::size_t p = bytes.find("51\r\n") + 4;
  for (long i = 1; i <= 51; ++i, p += 29) {
    SCOPED_TRACE(i);
    EXPECT_EQ(kurven_speicher[7][i], wert_c(bytes.substr(p, 12)));
    EXPECT_EQ(kurven_speicher[8][i], wert_c(bytes.substr(p + 15, 12)));
    EXPECT_EQ(kurven_speicher[9][i], 0.0L);
  }
  EXPECT_EQ(kurven_speicher[8][1], 0.001L);
  EXPECT_EQ(kurven_speicher[8][6], 1e-999L);
  EXPECT_EQ(kurven_speicher[8][7], -9.9999e999L);
  EXPECT_EQ(kurven_speicher[5][3], 0.0L);
  EXPECT_EQ(anzeigen, (std::vector<std::string>{"esa beginnt"}));
}

// Accepted beside the writer's own form: a Bode point line longer than 42 characters, no end line, fields with
// blanks or without sign, the count with blanks. Only the fields are converted, counted in characters of the file:
// a character of two UTF-8 bytes between them shifts nothing.
TEST_F(Identdaten, AbweichendeAberLesbareDateien) {
  std::vector<std::string> z = bode_zeilen();
  z[7] += "ÄÖÜ";
  z[8] = std::string("1.2E-2      ") + " , " + "-3.5E2      " + " , " + " +7         ";
  z[9] = "+1.5000E-002 ä +2.0000E+001 ä +3.0000E+001";
  z[6] = " 61 ";
  z.pop_back();
  std::string fehler;
  ASSERT_TRUE(idf_pruefen(z, fehler)) << fehler;
  EXPECT_EQ(kurven_speicher[7][1], wert_c(feld_c(std::pow(10.0L, -2))));
  EXPECT_EQ(kurven_speicher[7][2], 0.012L);
  EXPECT_EQ(kurven_speicher[8][2], -350.0L);
  EXPECT_EQ(kurven_speicher[9][2], 7.0L);
  EXPECT_EQ(kurven_speicher[8][3], 20.0L);
  EXPECT_EQ(kurven_speicher[9][3], 30.0L);
  EXPECT_EQ(idf_daten_anzahl, 61);

  std::vector<std::string> e = esa_zeilen();
  e[6] = "+0.0000E+000 ä +2.0000E+001";
  ASSERT_TRUE(idt_pruefen(e, fehler)) << fehler;
  EXPECT_EQ(kurven_speicher[8][1], 20.0L);
}

// The step-data generator's times (0 ... 30 at 701 points), and the same grid started at 100, read back from their
// five-digit fields: each field is off by at most half a unit of its last digit (5e-5·30 and 5e-3 at 130), within
// the tolerance 2e-4·max|t| (0.006 and 0.026); the sample spacing 30/700 = 0.0429 is far above both.
TEST_F(Identdaten, ErzeugteZeitenSindGleichabstaendig) {
  for (const extended start : {0.0L, 100.0L}) {
    SCOPED_TRACE(double(start));
    esa_daten(701);
    for (long i = 1; i <= 701; ++i) kurven_speicher[1][i] = start + 30.0L * (i - 1) / 700;
    ident_datum = datum_fest;
    const std::vector<std::string> z = idt_zeilen();
    std::string fehler;
    ASSERT_TRUE(idt_pruefen(z, fehler)) << fehler;
    EXPECT_EQ(esa_daten_anzahl, 701);
    EXPECT_EQ(kurven_speicher[7][701], start + 30);
  }
}

// Each malformed file gives one error box naming its line, and changes nothing in memory.
TEST_F(Identdaten, FehlerhafteDateienAendernNichts) {
  const std::vector<std::string> bode = bode_zeilen();
  const std::vector<std::string> esa = esa_zeilen();
  struct fall {
    const char* name;
    bool ist_bode;
    int zeile;         // line replaced (0: none)
    std::string text;  // its new text
    int zeilen;        // lines kept (0: all)
    int fehlerzeile;   // the line the message names
  };
  const fall faelle[] = {
      {"kurze Punktzeile", true, 9, bode[8].substr(0, 41), 0, 9},
      {"fehlender letzter Punkt", true, 0, "", 7 + 60, 68},
      {"nur der Kopf", true, 0, "", 2, 3},
      {"leer", true, 0, "", 0, 1},
      {"falsche Zahl", true, 10, bode[9].substr(0, 15) + "+1.0000X-003" + bode[9].substr(27), 0, 10},
      {"Komma", true, 11, bode[10].substr(0, 30) + "+1,0000E-003", 0, 11},
      {"nan im Feld", true, 12, "nan         , +1.0000E+000 , +1.0000E+000", 0, 12},
      {"Frequenz 0", true, 8, "+0.0000E+000" + bode[7].substr(12), 0, 8},
      {"Frequenz negativ", true, 8, "-1.0000E-002" + bode[7].substr(12), 0, 8},
      // Frequencies must rise: the second point at the first one's frequency, the thirteenth back at the first's.
      {"Frequenz gleich", true, 9, bode[7].substr(0, 12) + bode[8].substr(12), 0, 9},
      {"Frequenz fällt", true, 20, bode[7].substr(0, 12) + bode[19].substr(12), 0, 20},
      {"n = 5000", true, 7, "5000", 0, 7},
      {"n = 0", true, 7, "0", 0, 7},
      {"n = 50", true, 7, "50", 0, 7},
      {"n = 702", true, 7, "702", 0, 7},
      {"n keine ganze Zahl", true, 7, "61.0", 0, 7},
      {"Phasengrenze keine Zahl", true, 6, "inf", 0, 6},
      {"Phasengrenze zu gross für extended", true, 5, " 1.0E+99999", 0, 5},
      // A huge line with control bytes is quoted short and without them, as the data-set reader quotes.
      {"Phasengrenze mit Steuerzeichen", true, 5, std::string("1\0\a", 3) + std::string(60000, 'x'), 0, 5},
      {"28 Zeichen", false, 7, esa[6] + " ", 0, 7},
      {"26 Zeichen", false, 9, esa[8].substr(0, 26), 0, 9},
      {"fehlender Punkt", false, 0, "", 6 + 50, 57},
      {"n = 5000 Sprung", false, 6, "5000", 0, 6},
      {"n = 0 Sprung", false, 6, "0", 0, 6},
      {"Zusatzwert keine Zahl", false, 5, "x", 0, 5},
      {"Wert keine Zahl", false, 20, esa[19].substr(0, 15) + "     -      ", 0, 20},
      // Times 0, 0.25, ... 12.5 (tolerance 2e-4 · 12.5 = 0.0025): point 14 at 3.26 in place of 3.25 is off by 0.01.
      {"Zeit ungleichmäßig", false, 20, "+3.2600E+000" + esa[19].substr(12), 0, 20},
      {"letzte Zeit vor der ersten", false, 57, "-1.0000E+000" + esa[56].substr(12), 0, 57},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::vector<std::string> m = f.ist_bode ? bode : esa;
    if (f.zeile) m[std::size_t(f.zeile - 1)] = f.text;
    if (f.zeilen || std::string(f.name) == "leer") m.resize(std::size_t(f.zeilen));
    const std::string name = f.ist_bode ? "ZADOV_IDF_41.DAT" : "ZADOV_IDT_41.DAT";
    ASSERT_TRUE(textdatei_schreiben(name, m).ok());
    // Data of an earlier read and an earlier computation, which a refused file must leave alone.
    for (long z = 1; z <= 24; ++z) kurven_speicher[z].fuellen(extended(z) / 8);
    idf_titel = "ALT F";
    idt_titel = "ALT T";
    datum_text = " 01.01.20_00:00";
    idf_winkel_min = -90;
    idf_winkel_max = 90;
    idt_zusatzwert = 5;
    anzahl_frequenzpunkte = 301;
    anzahl_zeitpunkte = 401;
    esa_daten_anzahl = 401;
    bode_berechnet = esa_berechnet = 1;
    const ident_abbild vorher = ident_abbild::jetzt();
    meldungen.rekorder.leeren();
    anzeigen.clear();
    modus_idf_lesen = modus_idt_lesen = 1;
    EXPECT_FALSE(f.ist_bode ? idf_lesen(41) : idt_lesen(41));
    EXPECT_EQ(ident_abbild::jetzt(), vorher);
    EXPECT_EQ(ident_daten_gelesen, 0);
    EXPECT_EQ(pruefung_ok, 0);
    EXPECT_EQ(f.ist_bode ? modus_idf_lesen : modus_idt_lesen, 0);
    EXPECT_EQ(anzeigen, f.ist_bode ? std::vector<std::string>{} : std::vector<std::string>{"esa beginnt"});
    ASSERT_EQ(meldungen.rekorder.eintraege.size(), 1u);
    EXPECT_EQ(meldungen.rekorder.eintraege[0].art, meldung_art::fehler);
    const std::string& text = meldungen.rekorder.eintraege[0].text;
    std::string anfang = lesefehler_anfang;
    if (!f.ist_bode) anfang.replace(anfang.find("IDF"), 3, "IDT");
    EXPECT_EQ(text.rfind(anfang, 0), 0u) << text;
    EXPECT_NE(text.find("Zeile " + std::to_string(f.fehlerzeile) + ":"), std::string::npos) << text;
    EXPECT_LT(text.size(), 600u);
    for (char c : {'\0', '\a'}) EXPECT_EQ(text.find(c), std::string::npos);
  }
}

// What is not a regular file, or far too big for 701 points, is refused before it is read; a missing file and
// slot 0 read nothing but are no read error.
TEST_F(Identdaten, DateienDieNichtGelesenWerden) {
  fs::create_directory("ZADOV_IDF_05.DAT");
  ASSERT_EQ(mkfifo("ZADOV_IDT_06.DAT", 0600), 0);  // a read would wait for a writer forever
  std::vector<std::string> gross = bode_zeilen();
  gross[2] = std::string(70000, 'A');
  ASSERT_TRUE(textdatei_schreiben("ZADOV_IDF_07.DAT", gross).ok());
  ASSERT_TRUE(textdatei_schreiben("ZADOV_IDF_08.DAT", bode_zeilen()).ok());
  ASSERT_EQ(chmod("ZADOV_IDF_08.DAT", 0), 0);
  const bool als_root = geteuid() == 0;  // root reads a file without permissions

  const ident_abbild vorher = ident_abbild::jetzt();
  const auto einmal = [&](bool (*lesen)(int), int platz, meldung_art art, const std::string& text, Tbyte gelesen) {
    SCOPED_TRACE(platz);
    meldungen.rekorder.leeren();
    ident_daten_gelesen = 7;
    EXPECT_FALSE(lesen(platz));
    EXPECT_EQ(ident_abbild::jetzt(), vorher);
    EXPECT_EQ(ident_daten_gelesen, gelesen);
    if (text.empty()) {
      EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
      return;
    }
    ASSERT_EQ(meldungen.rekorder.eintraege.size(), 1u);
    EXPECT_EQ(meldungen.rekorder.eintraege[0].art, art);
    EXPECT_EQ(meldungen.rekorder.eintraege[0].text.substr(0, text.size()), text);
  };
  const auto nicht_geoeffnet = [](const std::string& n) {
    return "Die Datei mit dem Namen  " + n + "  konnte nicht geöffnet werden !\r\r";
  };
  einmal(idf_lesen, 5, meldung_art::information, nicht_geoeffnet("ZADOV_IDF_05.DAT"), 1);
  einmal(idt_lesen, 6, meldung_art::information, nicht_geoeffnet("ZADOV_IDT_06.DAT"), 1);
  einmal(idf_lesen, 9, meldung_art::information, nicht_geoeffnet("ZADOV_IDF_09.DAT"), 1);
  einmal(idf_lesen, 7, meldung_art::fehler, "Beim Einlesen der Datei mit dem Namen ZADOV_IDF_07.DAT", 0);
  EXPECT_NE(meldungen.rekorder.eintraege[0].text.find("Bytes grösser als 65536 Bytes"), std::string::npos);
  if (!als_root) einmal(idf_lesen, 8, meldung_art::information, nicht_geoeffnet("ZADOV_IDF_08.DAT"), 1);
  einmal(idf_lesen, 0, meldung_art::information, "", 1);
  einmal(idt_lesen, 0, meldung_art::information, "", 1);
  einmal(idf_lesen, 99, meldung_art::information, "", 1);
  EXPECT_EQ(filter_nummer, 0);
  EXPECT_EQ(glaettungen_anzahl, 0);
  EXPECT_EQ(std::count(anzeigen.begin(), anzeigen.end(), "esa beginnt"), 2);
}

TEST_F(Identdaten, SpeichernFragtVorDemUeberschreiben) {
  bode_daten(51);
  idf_titel = "ERSTE" + std::string(41, '_');
  idf_speichern(12);
  const std::string erste = datei_bytes("ZADOV_IDF_12.DAT");
  EXPECT_EQ(platz_belegt[12], 1);
  EXPECT_EQ(anzeigen, std::vector<std::string>{"bode gespeichert"});
  anzeigen.clear();

  // An occupied slot: "Nein" (the default) leaves the file as it was.
  uhr_setzen([] { return ortszeit{2025, 11, 30, 9, 7, 0, 0}; });
  idf_titel = "ZWEITE" + std::string(40, '_');
  idf_speichern(12);
  ASSERT_EQ(meldungen.rekorder.eintraege.size(), 1u);
  const auto& frage = meldungen.rekorder.eintraege[0];
  EXPECT_EQ(frage.art, meldung_art::frage);
  EXPECT_EQ(frage.vorgabe, meldung_antwort::nein);
  EXPECT_EQ(frage.titel, "              VORSICHT:  DATENVERLUST MÖGLICH !");
  EXPECT_EQ(frage.text, "Die Nummer  12  ist bereits mit Daten belegt. Der Text zu diesem Datensatz lautet:\r\rERSTE" +
                            std::string(41, '_') + "\rerstellt oder zuletzt bearbeitet am  " + datum_fest +
                            "\r\r> SOLLEN DIESE  ALTEN DATEN <   WIRKLICH DURCH DEN\r"
                            "AKTUELLEN DATENSATZ  ÜBERSCHRIEBEN  UND DAMIT  > ENDGÜLTIG GELÖSCHT  WERDEN < ?");
  EXPECT_EQ(datei_bytes("ZADOV_IDF_12.DAT"), erste);
  EXPECT_EQ(ident_datum, datum_fest);
  // A declined overwrite keeps the generated data: the window is not told of a save.
  EXPECT_TRUE(anzeigen.empty());
  // "Ja" replaces it with a fresh date stamp.
  meldungen.rekorder.leeren();
  meldungen.rekorder.antworten({meldung_antwort::ja});
  idf_speichern(12);
  EXPECT_EQ(anzeigen, std::vector<std::string>{"bode gespeichert"});
  EXPECT_EQ(platz_lesen("ZADOV_IDF_12.DAT").titel, "ZWEITE" + std::string(40, '_'));
  EXPECT_EQ(platz_lesen("ZADOV_IDF_12.DAT").datum, " 30.11.25_09:07");
  EXPECT_EQ(platz_text[12], "ZWEITE" + std::string(40, '_') + " 30.11.25_09:07");

  // Slot 99 does not exist for identification files; slot 0 writes nothing. Neither resets the generation.
  meldungen.rekorder.leeren();
  anzeigen.clear();
  modus_idf_speichern = modus_idf_lesen = modus_idf_loeschen = 1;
  idf_speichern(99);
  idf_speichern(0);
  idt_speichern(99);
  EXPECT_EQ(modus_idf_speichern + modus_idf_lesen + modus_idf_loeschen, 0);
  ASSERT_EQ(meldungen.rekorder.eintraege.size(), 2u);
  for (const auto& e : meldungen.rekorder.eintraege)
    EXPECT_EQ(e.text, "DIE DATEI MIT DER NUMMER 99  WIRD VOM PROGRAMM VERWALTET.\r\r"
                      "SIE KANN VOM BENUTZER   N I C H T   VERWENDET WERDEN.\r\r");
  EXPECT_TRUE(anzeigen.empty());
  EXPECT_FALSE(fs::exists("ZADOV_IDF_99.DAT") || fs::exists("ZADOV_IDF_00.DAT") || fs::exists("ZADOV_IDT_99.DAT"));
}

// What the readers refuse is not written: each case spoils valid generated data so that the lines the writer
// would make fail the reader (line numbers by hand: a Bode file's points start at line 8, a step file's at 7).
// The save is refused with the reader's reason, no file is made, and the data written unspoilt read back.
TEST_F(Identdaten, SchreiberWeisenAbWasDieLeserAbweisen) {
  const struct {
    const char* name;
    bool bode;
    std::function<void()> verderben;
    const char* grund;
  } faelle[] = {
      {"Zeitgitter 1000 ... 1000.01", false,
       [] {
         anzahl_zeitpunkte = 701;
         for (long i = 1; i <= 701; ++i) {
           kurven_speicher[1][i] = 1000 + 0.01L * (i - 1) / 700;
           kurven_speicher[5][i] = 1;
         }
       },
       "Zeile 707: die letzte Zeit ist nicht größer als die erste"},
      {"fallende Zeiten", false, [] { for (long i = 1; i <= 51; ++i) kurven_speicher[1][i] = 50 - i; },
       "Zeile 57: die letzte Zeit ist nicht größer als die erste"},
      {"ungleicher Abstand", false, [] { kurven_speicher[1][20] += 0.5L; },
       "Zeile 26: die Zeit liegt nicht im gleichen Abstand wie die übrigen"},
      {"Frequenz 0", true, [] { kurven_speicher[1][10] = 0; }, "Zeile 17: die Frequenz ist nicht positiv"},
      {"Frequenzen gleich in fünf Stellen", true, [] { kurven_speicher[1][11] = kurven_speicher[1][10] * (1 + 1e-7L); },
       "Zeile 18: die Frequenz ist nicht größer als die der Zeile davor"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // Both kinds take their abscissa from row 1.
    f.bode ? bode_daten(61) : esa_daten(51);
    f.verderben();
    meldungen.rekorder.leeren();
    const std::string name = f.bode ? "ZADOV_IDF_04.DAT" : "ZADOV_IDT_04.DAT";
    f.bode ? idf_speichern(4) : idt_speichern(4);
    ASSERT_EQ(meldungen.rekorder.eintraege.size(), 1u);
    EXPECT_EQ(meldungen.rekorder.eintraege[0].art, meldung_art::fehler);
    EXPECT_EQ(meldungen.rekorder.eintraege[0].text, "Die Datei mit dem Namen  " + name +
                                                        "  konnte nicht angelegt werden !\r\r"
                                                        "die Datei würde beim Lesen abgewiesen (" +
                                                        f.grund + ").");
    EXPECT_FALSE(fs::exists(name));
    EXPECT_FALSE(f.bode ? idf_schreiben(name) : idt_schreiben(name));
    EXPECT_FALSE(fs::exists(name));
    // The reader says the same of the lines the writer would have made.
    std::string fehler;
    EXPECT_FALSE(f.bode ? idf_pruefen(idf_zeilen(), fehler) : idt_pruefen(idt_zeilen(), fehler));
    EXPECT_EQ(fehler, f.grund);
  }
  EXPECT_TRUE(anzeigen.empty());
  // Unspoilt, both are written and read back.
  bode_daten(61);
  EXPECT_TRUE(idf_schreiben("ZADOV_IDF_04.DAT"));
  esa_daten(51);
  EXPECT_TRUE(idt_schreiben("ZADOV_IDT_04.DAT"));
  EXPECT_TRUE(idf_lesen(4));
  EXPECT_TRUE(idt_lesen(4));
}

// A value that is no number could not be read back: the save is refused, and a failed write keeps the old file.
TEST_F(Identdaten, UnlesbaresWirdNichtGeschrieben) {
  esa_daten(51);
  idt_speichern(4);
  const std::string alte_datei = datei_bytes("ZADOV_IDT_04.DAT");
  const struct {
    const char* name;
    std::function<void()> verderben;
    const char* grund;
  } faelle[] = {
      {"nan", [] { kurven_speicher[5][17] = std::nanl(""); }, "Punkt 17 ist keine endliche Zahl."},
      {"unendlich", [] { kurven_speicher[1][51] = HUGE_VALL; }, "Punkt 51 ist keine endliche Zahl."},
      {"Zusatzwert", [] { idt_zusatzwert = -HUGE_VALL; }, "der Zusatzwert ist keine endliche Zahl."},
      {"Zahl der Punkte", [] { anzahl_zeitpunkte = 0; }, "die Zahl der Punkte 0 liegt nicht in 51 .. 701."},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    esa_daten(51);
    f.verderben();
    meldungen.rekorder.leeren();
    meldungen.rekorder.antworten({meldung_antwort::ja});
    ident_datum = " 01.01.20_00:00";
    idt_speichern(4);
    ASSERT_EQ(meldungen.rekorder.eintraege.size(), 2u);
    EXPECT_EQ(meldungen.rekorder.eintraege[1].art, meldung_art::fehler);
    EXPECT_EQ(meldungen.rekorder.eintraege[1].text,
              std::string("Die Datei mit dem Namen  ZADOV_IDT_04.DAT  konnte nicht angelegt werden !\r\r") + f.grund);
    EXPECT_EQ(datei_bytes("ZADOV_IDT_04.DAT"), alte_datei);
    EXPECT_EQ(ident_datum, " 01.01.20_00:00");
    EXPECT_FALSE(idt_schreiben("ZADOV_IDT_05.DAT"));
    EXPECT_FALSE(fs::exists("ZADOV_IDT_05.DAT"));
  }
  // Only the first, written file was reported to the window.
  EXPECT_EQ(anzeigen, std::vector<std::string>{"esa gespeichert"});
  anzeigen.clear();
  esa_daten(51);
  bode_daten(51);
  idf_winkel_max = std::nanl("");
  idf_speichern(4);
  EXPECT_TRUE(anzeigen.empty());
  EXPECT_NE(meldungen.rekorder.eintraege.back().text.find("die obere Phasengrenze ist keine endliche Zahl."),
            std::string::npos);
  EXPECT_FALSE(fs::exists("ZADOV_IDF_04.DAT"));

  // The temporary file cannot be made: the box, and the old file stays. (The Bode data took row 1.)
  esa_daten(51);
  fs::create_directory(textdatei_temp_name("ZADOV_IDT_04.DAT"));
  meldungen.rekorder.leeren();
  meldungen.rekorder.antworten({meldung_antwort::ja});
  idt_speichern(4);
  ASSERT_EQ(meldungen.rekorder.eintraege.size(), 2u);
  EXPECT_EQ(meldungen.rekorder.eintraege[1].art, meldung_art::fehler);
  EXPECT_EQ(meldungen.rekorder.eintraege[1].text,
            "Die Datei mit dem Namen  ZADOV_IDT_04.DAT  konnte nicht angelegt werden !\r\r"
            "Grund :  an der Stelle der Hilfsdatei  ZADOV_IDT_04.DAT.tmp  steht etwas, das sich nicht entfernen "
            "lässt.\rEine schon vorhandene Datei dieses Namens ist unverändert.");
  EXPECT_EQ(datei_bytes("ZADOV_IDT_04.DAT"), alte_datei);
}

TEST_F(Identdaten, LoeschenNachFrage) {
  esa_daten(51);
  idt_speichern(9);
  bode_daten(51);
  idf_speichern(9);
  const std::string frage = "MÖCHTEN SIE DEN DATENSATZ MIT DER    NR.  09   > ENDGÜLTIG   L Ö S C H E N <  ?";
  idt_loeschen(9);  // the default answer "Nein"
  ASSERT_EQ(meldungen.rekorder.eintraege.size(), 1u);
  EXPECT_EQ(meldungen.rekorder.eintraege[0].text, frage);
  EXPECT_EQ(meldungen.rekorder.eintraege[0].vorgabe, meldung_antwort::nein);
  EXPECT_EQ(meldungen.rekorder.eintraege[0].titel, "              VORSICHT:  DATENVERLUST MÖGLICH !");
  EXPECT_TRUE(fs::exists("ZADOV_IDT_09.DAT"));

  meldungen.rekorder.leeren();
  meldungen.rekorder.antworten({meldung_antwort::ja, meldung_antwort::ja});
  modus_idt_loeschen = modus_idt_lesen = 1;
  idt_loeschen(9);
  EXPECT_FALSE(fs::exists("ZADOV_IDT_09.DAT"));
  EXPECT_TRUE(fs::exists("ZADOV_IDF_09.DAT"));
  EXPECT_EQ(modus_idt_loeschen + modus_idt_lesen, 0);
  EXPECT_EQ(platz_belegt[9], 0);
  // A file that is gone: the error box after "Ja".
  idt_loeschen(9);
  ASSERT_EQ(meldungen.rekorder.eintraege.size(), 3u);
  EXPECT_EQ(meldungen.rekorder.eintraege[2].art, meldung_art::fehler);
  EXPECT_EQ(meldungen.rekorder.eintraege[2].text,
            ">>>>>>>>>> FEHLERMELDUNG <<<<<<<<<<\n\nFehler beim Löschen der Datei  ZADOV_IDT_09.DAT\n");
  meldungen.rekorder.leeren();
  idf_loeschen(0);
  EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
  EXPECT_TRUE(fs::exists("ZADOV_IDF_09.DAT"));
}

TEST_F(Identdaten, PlatzListeMitTitelUndDatum) {
  bode_daten(51);
  idf_speichern(2);
  ASSERT_TRUE(textdatei_schreiben("ZADOV_IDF_98.DAT", {"kopf", "kopf", "OHNE DATUM"}).ok());
  ASSERT_TRUE(textdatei_schreiben("ZADOV_01.DAT", {"kopf", "kopf", "DATENSATZ", datum_fest}).ok());
  const std::vector<Tplatz> p = idf_plaetze_lesen();
  ASSERT_EQ(p.size(), 98u);
  EXPECT_TRUE(p[1].belegt);
  EXPECT_EQ(p[1].titel, idf_titel);
  EXPECT_EQ(p[1].datum, datum_fest);
  EXPECT_FALSE(p[0].belegt);  // a data set is no identification file
  EXPECT_EQ(platz_text[98], "OHNE DATUM");
  EXPECT_EQ(platz_belegt[2] + platz_belegt[98], 2);
  EXPECT_EQ(idt_plaetze_lesen()[1].belegt, false);
}

// Mutated files through the readers: never a crash; a refused file changes nothing, an accepted one is whole.
TEST_F(Identdaten, ZufallsdateienStuerzenNichtAbUndAendernBeiAblehnungNichts) {
  const std::vector<std::string> gut[2] = {bode_zeilen(), esa_zeilen()};
  std::mt19937 zufall(20240307);
  const std::vector<std::string> bausteine = {"",     "0",   "51",  "701", "702",  "-1",     "5000", "1,5",
                                              "nan",  "+",   ".",   "E5",  "1E+99999", "\xFF", " , ",  "+1.0000E-003",
                                              std::string(42, ' '), "+1.0000E+000 , +1.0000E+000 , +1.0000E+000",
                                              "+1.0000E+000 , +1.0000E+000"};
  int angenommen = 0, abgelehnt = 0;
  for (int fall = 0; fall < 4000; ++fall) {
    const bool ist_bode = fall % 2 == 0;
    std::vector<std::string> m = gut[ist_bode ? 0 : 1];
    const int art = static_cast<int>(zufall() % 5);
    const int anzahl = 1 + static_cast<int>(zufall() % 3);
    for (int i = 0; i < anzahl && !m.empty(); ++i) {
      const std::size_t zeile = zufall() % std::min<std::size_t>(m.size(), 12 + zufall() % m.size());
      if (art == 0) m[zeile] = bausteine[zufall() % bausteine.size()];
      if (art == 1 && !m[zeile].empty()) m[zeile][zufall() % m[zeile].size()] = static_cast<char>(32 + zufall() % 95);
      if (art == 2) m.resize(zufall() % (m.size() + 1));
      if (art == 3) m.erase(m.begin() + static_cast<long>(zeile));
      if (art == 4) {
        const std::string kopie = m[zufall() % m.size()];
        m.insert(m.begin() + static_cast<long>(zeile), kopie);
      }
    }
    std::string bytes;
    for (const std::string& z : m) bytes += z + "\r\n";
    if (fall % 7 == 0) bytes += std::string(zufall() % 64, static_cast<char>(zufall() % 256));
    std::string cp;
    bytes_schreiben(ist_bode ? "ZADOV_IDF_50.DAT" : "ZADOV_IDT_50.DAT", utf8_nach_cp1252(bytes, cp) ? cp : bytes);
    for (long z = 1; z <= 24; ++z) kurven_speicher[z].fuellen(1.5L);
    anzahl_frequenzpunkte = anzahl_zeitpunkte = 333;
    // The rows are compared with their filling in place: a copy of them per file would cost more than the read.
    const ident_abbild vorher = ident_abbild::jetzt(false);
    meldungen.rekorder.leeren();
    if (ist_bode ? idf_lesen(50) : idt_lesen(50)) {
      ++angenommen;
      const std::int32_t n = ist_bode ? idf_daten_anzahl : esa_daten_anzahl;
      ASSERT_GE(n, 51);
      ASSERT_LE(n, 701);
      EXPECT_TRUE(meldungen.rekorder.eintraege.empty());
      if (n < 701) {
        EXPECT_EQ(kurven_speicher[7][n + 1], 0.0L);
      }
      EXPECT_EQ(kurven_speicher[1][1], 0.0L);
      EXPECT_EQ(kurven_speicher[24][n], 0.0L);
      if (ist_bode) {
        EXPECT_GT(kurven_speicher[7][n], 0.0L);
      }
    } else {
      ++abgelehnt;
      ASSERT_EQ(ident_abbild::jetzt(false), vorher);
      for (long z = 1; z <= 24; ++z)
        for (long i = 0; i <= 701; ++i) ASSERT_EQ(kurven_speicher[z][i], 1.5L);
      ASSERT_EQ(meldungen.rekorder.eintraege.size(), 1u);
    }
  }
  EXPECT_GT(abgelehnt, 1000);
  EXPECT_GT(angenommen, 100);
}
