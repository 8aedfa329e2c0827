// The slot dialog for data sets: item texts, captions and help texts per mode, and reading, saving and deleting.
#include <sys/stat.h>
#include <unistd.h>

#include <QFontInfo>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "hauptfenster/U1_Blockbild.h"
#include "hauptfenster/U3_Datensatz.h"
#include "hauptfenster/U3_Datensatz_kern.h"
#include "modell/Uglobal.h"
#include "plattform/Textdatei.h"
#include "plattform/Uhr.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

using namespace zadov;
using namespace zadov::test;
namespace fs = std::filesystem;

namespace {

// Everything a data set holds of the loop.
struct kreis_abbild {
  Tbloecke bloecke;
  Tbyte var_block, var_parameter, eingang, ausgang, geschlossen;
  feld<extended, 1, 4> var_werte;
  std::int32_t zeitpunkte, frequenzpunkte, dekade_min, dekade_max;
  Tbyte dekaden;
  extended zeit_min, zeit_max, omega_min, omega_max;
  std::string titel, datum;

  static kreis_abbild jetzt() {
    return {block_daten,       zadov::var_block,  zadov::var_parameter,  eingang_nr,          ausgang_nr,
            kreis_geschlossen, zadov::var_werte,  anzahl_zeitpunkte,     anzahl_frequenzpunkte, zadov::dekade_min,
            zadov::dekade_max, anzahl_dekaden,    zadov::zeit_min,       zadov::zeit_max,     zadov::omega_min,
            zadov::omega_max,  datensatz_titel,   datum_text};
  }
  bool operator==(const kreis_abbild&) const = default;
};

std::string datei_bytes(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}


const std::string titel_eins = "ERSTER REGELKREIS" + std::string(29, '_');
const std::string titel_letzte = "LETZTE RECHNUNG" + std::string(31, '_');
const std::string datum_fest = " 07.03.24_14:05";
const std::string frei = "F_R_E_I" + std::string(53, '.');

struct hilfe_zeile {
  int y;
  std::string text;
  bool rot;
};

// One row per data-set mode: opener, caption, way-back text, text of item 99 with ZADOV_XX.DAT present,
// x of the help text and its lines.
struct modus_fall {
  const char* name;
  void (*oeffnen)();
  std::string titel;
  std::string eintrag_0;
  std::string eintrag_99;
  int hilfe_x;
  std::vector<hilfe_zeile> hilfe;
};

const std::string programm_platz =
    ">>DIESER DATENSATZ KANN   N I C H T   GEWÄHLT WERDEN, DA ER IMMER VOM PROGRAMM BELEGT WIRD.<<";

const std::vector<modus_fall> modus_faelle = {
    {"lesen", datensatz_lesen_dialog, "     EINLESEN   VON   DATENSÄTZEN   ZUM   PROGRAMM   Z A D O V",
     "00->HIER GEHT ES ZURÜCK  O H N E  DATENEINLESEN_________________",
     "99->HIER FINDEN SIE DEN DATENSATZ IHRER LETZTEN RECHNUNG _________________" + datum_fest, 20,
     {{150, "Sie können", false}, {170, "jeden der", false}, {190, "gespeicherten", false},
      {210, "Datensätze", false}, {230, "von der", false}, {250, "Festplatte", false}, {270, "einlesen.", false},
      {300, "Klicken Sie", false}, {320, "dazu bei der", false}, {340, "gewünschten", false},
      {360, "Nummer.", false}}},
    {"loeschen", datensatz_loeschen_dialog, "     LÖSCHEN   VON   DATENSÄTZEN   ZUM   PROGRAMM   Z A D O V",
     "00->HIER GEHT ES ZURÜCK  O H N E  DATENLÖSCHEN__________________", programm_platz, 10,
     {{150, "Sie können jeden", false}, {170, "gespeicherten", false}, {190, "Datensatz", false},
      {210, "wieder löschen,", false}, {230, "um Platz für", false}, {250, "neue Daten", false},
      {270, "zu schaffen.", false}, {300, "Klicken Sie", false}, {320, "dazu bei der", false},
      {340, "gewünschten", false}, {360, "Nummer.", false}, {390, "VORSICHT :", true},
      {410, "Das Löschen von", true}, {430, "Datensätzen kann", true}, {450, "N I C H T", true},
      {470, "rückgängig", true}, {490, "gemacht werden !", true}, {520, "Die alten Daten", true},
      {540, "gehen beim", true}, {560, "Löschen", true}, {580, "e n d g ü l t i g", true},
      {600, "verloren !", true}}},
    {"speichern", datensatz_speichern_dialog,
     "     ABSPEICHERN   VON   DATENSÄTZEN   ZUM   PROGRAMM   Z A D O V",
     "00->HIER GEHT ES ZURÜCK  O H N E  DATENSPEICHERN________________", programm_platz, 10,
     {{150, "Sie können den", false}, {170, "aktuellen", false}, {190, "Datensatz auf", false},
      {210, "jedem freien", false}, {230, "Platz speichern.", false}, {300, "Klicken Sie", false},
      {320, "dazu bei der", false}, {340, "gewünschten", false}, {360, "Nummer.", false},
      {390, "VORSICHT :", true}, {410, "Ist eine", true}, {430, "Datensatz-Nummer", true},
      {450, "bereits belegt,", true}, {470, "werden bei einem", true}, {490, "Klick an dieser", true},
      {510, "Stelle die", true}, {530, "alten Daten", true}, {550, "überschrieben", true},
      {570, "und sind dann", true}, {590, "e n d g ü l t i g", true}, {610, "verloren !", true}}},
};

class Form3Datensatz : public hauptfenster_test {
 protected:
  void SetUp() override {
    hauptfenster_test::SetUp();
    alt = fs::current_path();
    char muster[] = "/tmp/zadov_form3_XXXXXX";
    ASSERT_NE(mkdtemp(muster), nullptr);
    ordner = muster;
    fs::current_path(ordner);
    uhr_setzen([] { return ortszeit{2024, 3, 7, 14, 5, 0, 0}; });
    Form1->E_kenn->text_setzen("DATENSATZ  DERZEIT  NOCH  OHNE  BEZEICHNUNG");
    dialog_modus = Tdialog_modus::keiner;
  }
  void TearDown() override {
    Form3->verbergen();
    fs::current_path(alt);
    fs::remove_all(ordner);
    hauptfenster_test::TearDown();
  }

  // Slot 1 occupied, slot 3 with a number that does not convert, slot 4 ending before its date line,
  // slot 99 (the last computation) present unless asked otherwise; all other slots free.
  void vorrat_anlegen(bool mit_letzter_rechnung = true) {
    datensatz_titel = titel_eins;
    ASSERT_TRUE(datensatz_schreiben("ZADOV_01.DAT"));
    std::vector<std::string> zeilen;
    ASSERT_TRUE(textdatei_lesen("ZADOV_01.DAT", zeilen).ok());
    zeilen[2] = "BESCHÄDIGTER KREIS" + std::string(28, '_');
    zeilen[99] = "1,5";
    ASSERT_TRUE(textdatei_schreiben("ZADOV_03.DAT", zeilen).ok());
    ASSERT_TRUE(textdatei_schreiben("ZADOV_04.DAT", {"kopf", "kopf", "OHNE DATUMSZEILE"}).ok());
    if (mit_letzter_rechnung) {
      datensatz_titel = titel_letzte;
      ASSERT_TRUE(datensatz_schreiben("ZADOV_XX.DAT"));
    }
    globale_vorgaben_setzen();
    datensatz_titel.clear();
    datum_text.clear();
  }

  // The user picks item i and presses "AUSFÜHREN".
  void waehlen_und_ausfuehren(int i) {
    vom_blockschaltbild_weg();
    radio_klicken(*Form3->RGDatensaetze, i);
    steuer_klicken(Form3->B_ausfuehren);
    ereignisse_verarbeiten();
  }

  // Forgets the block diagram, so that only a new drawing brings it back.
  static void vom_blockschaltbild_weg() {
    blockbild_aktiv = 0;
    canvas().loeschen();
  }

  // The dialog is gone, no mode is left and the main window shows the block diagram drawn anew.
  void ist_beim_blockschaltbild() {
    EXPECT_FALSE(Form3->ist_sichtbar());
    EXPECT_EQ(dialog_modus, Tdialog_modus::keiner);
    EXPECT_EQ(blockbild_aktiv, 1);
    EXPECT_TRUE(Form1->ist_aktiv());
    EXPECT_EQ(texte("EINGANG").size(), 1u);
  }

  std::vector<std::string> eintraege() const {
    std::vector<std::string> e;
    for (int i = 0; i < Form3->RGDatensaetze->anzahl(); ++i) e.push_back(Form3->RGDatensaetze->eintrag(i));
    return e;
  }

  fs::path alt, ordner;
};

TEST_F(Form3Datensatz, EintraegeTitelUndHilfeJeModus) {
  vorrat_anlegen();
  for (const modus_fall& f : modus_faelle) {
    SCOPED_TRACE(f.name);
    rekorder().leeren();
    f.oeffnen();
    ereignisse_verarbeiten();
    ASSERT_TRUE(Form3->ist_sichtbar());
    EXPECT_EQ(Form3->titel(), f.titel);
    const std::vector<std::string> e = eintraege();
    ASSERT_EQ(e.size(), 100u);
    EXPECT_EQ(e[0], f.eintrag_0);
    EXPECT_EQ(e[1], "01->" + titel_eins + datum_fest);
    EXPECT_EQ(e[2], "02->" + frei);
    EXPECT_EQ(e[3], "03->BESCHÄDIGTER KREIS" + std::string(28, '_') + datum_fest);
    EXPECT_EQ(e[4], "04->OHNE DATUMSZEILE" + std::string(15, ' '));
    EXPECT_EQ(e[98], "98->" + frei);
    EXPECT_EQ(e[99], f.eintrag_99);
    EXPECT_EQ(Form3->RGDatensaetze->index(), 0);
    EXPECT_TRUE(Form3->B_ausfuehren->hasFocus());
    EXPECT_EQ(Form3->B_ausfuehren->titel(), "AUSFÜHREN");
    EXPECT_TRUE(rekorder().eintraege.empty());

    // The help text, line by line, with the warning lines in pure red.
    const std::vector<text_eintrag>& j = Form3->zeichenflaeche().journal();
    ASSERT_EQ(j.size(), f.hilfe.size());
    for (std::size_t k = 0; k < j.size(); ++k) {
      EXPECT_EQ(j[k].x, f.hilfe_x);
      EXPECT_EQ(j[k].y, f.hilfe[k].y);
      EXPECT_EQ(j[k].text, f.hilfe[k].text);
      EXPECT_EQ(j[k].farbe, f.hilfe[k].rot ? 0xFF0000u : farbe_vordergrund);
    }
    bild_speichern(*Form3, std::string("form3_") + f.name);
    waehlen_und_ausfuehren(0);
    ist_beim_blockschaltbild();
  }
  // The scan touched neither the files nor the loop.
  EXPECT_TRUE(fs::exists("ZADOV_01.DAT") && fs::exists("ZADOV_XX.DAT"));
}

TEST_F(Form3Datensatz, ListeInFesterSchriftAufDemPanel) {
  datensatz_lesen_dialog();
  ereignisse_verarbeiten();
  const radiogruppe& rg = *Form3->RGDatensaetze;
  EXPECT_EQ(rg.geometry(), QRect(150, -4, 845, 719));
  const QFontInfo schrift(rg.knopf_von(1)->font());
  EXPECT_TRUE(schrift.fixedPitch());
  EXPECT_EQ(schrift.family().toStdString(), "Liberation Mono");
  // Two columns of 50: item 50 starts the right one.
  EXPECT_EQ(rg.knopf_von(50)->y(), rg.knopf_von(0)->y());
  EXPECT_GT(rg.knopf_von(50)->x(), rg.knopf_von(49)->x());
  // The caption of the button stays readable on a dark window: black, not the window's white font colour.
  EXPECT_EQ(Form3->B_ausfuehren->palette().color(QPalette::ButtonText), QColor(0, 0, 0));
  EXPECT_EQ(Form3->klient_breite(), 1020);
  EXPECT_GE(Form3->klient_hoehe(), 715);
  waehlen_und_ausfuehren(0);
}

// Item 99 carries the longest texts of the list: in every mode it is shown whole within its column, in the
// list's own font height; the ordinary items keep the list's font.
TEST_F(Form3Datensatz, Eintrag99PasstGanzInSeineSpalte) {
  vorrat_anlegen();
  for (const modus_fall& f : modus_faelle) {
    SCOPED_TRACE(f.name);
    f.oeffnen();
    const radiogruppe& rg = *Form3->RGDatensaetze;
    ASSERT_EQ(rg.eintrag(99), f.eintrag_99);
    QRadioButton* b = rg.knopf_von(99);
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const QRect raum = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
    EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), raum.width());
    EXPECT_EQ(QFontInfo(b->font()).pixelSize(), QFontInfo(rg.font()).pixelSize());
    EXPECT_EQ(rg.knopf_von(1)->font(), rg.font());
    waehlen_und_ausfuehren(0);
  }
}

TEST_F(Form3Datensatz, OhneLetzteRechnungIstPlatz99FreiZumLesen) {
  vorrat_anlegen(false);
  datensatz_lesen_dialog();
  EXPECT_EQ(Form3->RGDatensaetze->eintrag(99), "99->" + frei);
  EXPECT_EQ(platz_belegt[99], 0);
  waehlen_und_ausfuehren(99);
  // The file is missing: the box names it and the loop stays as it was.
  ASSERT_EQ(meldungs_texte().size(), 1u);
  EXPECT_EQ(meldungs_texte()[0], "Die Datei mit dem Namen  ZADOV_XX.DAT  konnte nicht geöffnet werden !\r\r");
  ist_beim_blockschaltbild();
}

// A named pipe and a link to /dev/zero in a slot's place are listed as free and refused at once when
// picked; the loop stays as it was.
TEST_F(Form3Datensatz, PipeUndGeraetImPlatzHaltenDasProgrammNichtAuf) {
  ASSERT_EQ(mkfifo("ZADOV_31.DAT", 0600), 0);
  fs::create_symlink("/dev/zero", "ZADOV_32.DAT");
  datensatz_beispielkreis();
  const kreis_abbild vorher = kreis_abbild::jetzt();
  for (int platz : {31, 32}) {
    SCOPED_TRACE(platz);
    rekorder().leeren();
    datensatz_lesen_dialog();
    EXPECT_EQ(Form3->RGDatensaetze->eintrag(platz), std::to_string(platz) + "->" + frei);
    waehlen_und_ausfuehren(platz);
    ASSERT_EQ(meldungs_texte().size(), 1u);
    EXPECT_NE(meldungs_texte()[0].find("ZADOV_" + std::to_string(platz) + ".DAT"), std::string::npos);
    EXPECT_NE(meldungs_texte()[0].find("keine gewöhnliche Datei"), std::string::npos);
    EXPECT_EQ(kreis_abbild::jetzt(), vorher);
    ist_beim_blockschaltbild();
  }
}

TEST_F(Form3Datensatz, EinlesenUeberAusfuehren) {
  vorrat_anlegen();
  datensatz_beispielkreis();
  datensatz_titel = titel_eins;
  ASSERT_TRUE(datensatz_schreiben("ZADOV_07.DAT"));
  const kreis_abbild gespeichert = kreis_abbild::jetzt();
  globale_vorgaben_setzen();

  datensatz_lesen_dialog();
  waehlen_und_ausfuehren(7);
  EXPECT_TRUE(rekorder().eintraege.empty());
  EXPECT_EQ(kreis_abbild::jetzt(), gespeichert);
  EXPECT_EQ(Form1->E_kenn->text(), titel_eins);
  EXPECT_EQ(Form1->E_datum->text(), datum_fest);
  ist_beim_blockschaltbild();
  // The block diagram shows the loop read: the controller of type "PI a" (block 6).
  EXPECT_FALSE(texte("  " + kurztext(typ_katalog[4].typ, laenge_blockname)).empty());

  // Slot 99 can be read.
  datensatz_lesen_dialog();
  waehlen_und_ausfuehren(99);
  EXPECT_TRUE(rekorder().eintraege.empty());
  EXPECT_EQ(datensatz_titel, titel_letzte);
  EXPECT_EQ(block_daten[1].typ, 1);
  ist_beim_blockschaltbild();

  // A damaged file: one error box, and the loop read before stays.
  const kreis_abbild vorher = kreis_abbild::jetzt();
  datensatz_lesen_dialog();
  waehlen_und_ausfuehren(3);
  ASSERT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_EQ(rekorder().eintraege[0].art, meldung_art::fehler);
  EXPECT_EQ(rekorder().eintraege[0].text.rfind(
                "Beim Lesen der Datei mit dem Namen  ZADOV_03.DAT  trat ein Fehler auf :\r\r"
                "   Der Datensatz ist fehlerhaft / nicht vollständig / beschädigt !",
                0),
            0u);
  EXPECT_EQ(kreis_abbild::jetzt(), vorher);
  ist_beim_blockschaltbild();
}

TEST_F(Form3Datensatz, SpeichernUeberAusfuehren) {
  vorrat_anlegen();
  datensatz_beispielkreis();
  Form1->E_kenn->text_setzen("MEIN KREIS");
  datensatz_speichern_dialog();
  EXPECT_EQ(datensatz_titel, "MEIN KREIS" + std::string(36, '_'));
  waehlen_und_ausfuehren(2);
  EXPECT_TRUE(rekorder().eintraege.empty());
  ist_beim_blockschaltbild();
  const Tplatz p = platz_lesen("ZADOV_02.DAT");
  EXPECT_EQ(p.titel, "MEIN KREIS" + std::string(36, '_'));
  EXPECT_EQ(p.datum, datum_fest);

  // A title longer than 46 characters is cut.
  Form1->E_kenn->text_setzen(std::string(40, 'A') + "ÄÖÜ" + std::string(10, 'B'));
  datensatz_speichern_dialog();
  EXPECT_EQ(datensatz_titel, std::string(40, 'A') + "ÄÖÜ" + "BBB");
  waehlen_und_ausfuehren(0);

  // An occupied slot: the question defaults to "Nein", which leaves the file as it was.
  const std::string alte_datei = datei_bytes("ZADOV_01.DAT");
  Form1->E_kenn->text_setzen("NEUER KREIS");
  datensatz_speichern_dialog();
  waehlen_und_ausfuehren(1);
  ASSERT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_EQ(rekorder().eintraege[0].art, meldung_art::frage);
  EXPECT_EQ(rekorder().eintraege[0].vorgabe, meldung_antwort::nein);
  EXPECT_EQ(rekorder().eintraege[0].titel, "              VORSICHT:  DATENVERLUST MÖGLICH !");
  EXPECT_EQ(rekorder().eintraege[0].text,
            "Die Nummer  1  ist bereits mit Daten belegt. Der Text zu diesem Datensatz lautet:\r\r" + titel_eins +
                "\rerstellt oder zuletzt bearbeitet am  " + datum_fest +
                "\r\r> SOLLEN DIESE  ALTEN DATEN <   WIRKLICH DURCH DEN\r"
                "AKTUELLEN DATENSATZ  ÜBERSCHRIEBEN  UND DAMIT  > ENDGÜLTIG GELÖSCHT  WERDEN < ?");
  EXPECT_EQ(datei_bytes("ZADOV_01.DAT"), alte_datei);
  ist_beim_blockschaltbild();
  // "Ja" replaces it.
  rekorder().leeren();
  rekorder().antworten({meldung_antwort::ja});
  datensatz_speichern_dialog();
  waehlen_und_ausfuehren(1);
  EXPECT_EQ(platz_lesen("ZADOV_01.DAT").titel, "NEUER KREIS" + std::string(35, '_'));
  ist_beim_blockschaltbild();

  // Slot 99 is refused and stays as it was.
  rekorder().leeren();
  const std::string letzte = datei_bytes("ZADOV_XX.DAT");
  datensatz_speichern_dialog();
  waehlen_und_ausfuehren(99);
  ASSERT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_EQ(rekorder().eintraege[0].art, meldung_art::information);
  EXPECT_EQ(rekorder().eintraege[0].text,
            "DIE DATEI MIT DER NUMMER 99  WIRD VOM PROGRAMM VERWALTET.\r\r"
            "SIE KANN VOM BENUTZER   N I C H T   VERWENDET WERDEN.\r\r");
  EXPECT_EQ(datei_bytes("ZADOV_XX.DAT"), letzte);
  ist_beim_blockschaltbild();
}

TEST_F(Form3Datensatz, LoeschenUeberAusfuehren) {
  vorrat_anlegen();
  const std::string alte_datei = datei_bytes("ZADOV_01.DAT");
  datensatz_loeschen_dialog();
  waehlen_und_ausfuehren(1);  // the recorder answers with the default, "Nein"
  ASSERT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_EQ(rekorder().eintraege[0].vorgabe, meldung_antwort::nein);
  EXPECT_EQ(rekorder().eintraege[0].titel, "              VORSICHT:  DATENVERLUST MÖGLICH !");
  EXPECT_EQ(rekorder().eintraege[0].text, "MÖCHTEN SIE DEN DATENSATZ MIT DER    NR.  01  UND DEM KENNTEXT\r\r" +
                                              titel_eins + datum_fest + "\r\r   > ENDGÜLTIG   L Ö S C H E N <  ?");
  EXPECT_EQ(datei_bytes("ZADOV_01.DAT"), alte_datei);
  ist_beim_blockschaltbild();

  rekorder().leeren();
  rekorder().antworten({meldung_antwort::ja});
  datensatz_loeschen_dialog();
  waehlen_und_ausfuehren(1);
  EXPECT_FALSE(fs::exists("ZADOV_01.DAT"));
  EXPECT_EQ(rekorder().eintraege.size(), 1u);
  ist_beim_blockschaltbild();
  datensatz_loeschen_dialog();
  EXPECT_EQ(Form3->RGDatensaetze->eintrag(1), "01->" + frei);
  waehlen_und_ausfuehren(0);

  // Slot 99 cannot be deleted, not even after "Ja".
  rekorder().leeren();
  rekorder().antworten({meldung_antwort::ja});
  datensatz_loeschen_dialog();
  waehlen_und_ausfuehren(99);
  ASSERT_EQ(rekorder().eintraege.size(), 1u);
  EXPECT_EQ(rekorder().eintraege[0].text,
            "DIE DATEI MIT DER NUMMER 99  WIRD VOM PROGRAMM VERWALTET.\r\r"
            "SIE KANN VOM BENUTZER   N I C H T   GELÖSCHT WERDEN:\r\r");
  EXPECT_TRUE(fs::exists("ZADOV_XX.DAT"));
  ist_beim_blockschaltbild();
}

TEST_F(Form3Datensatz, Eintrag00AendertKeineDatei) {
  vorrat_anlegen();
  const auto bestand = [] {
    std::vector<std::string> b;
    for (const auto& e : fs::directory_iterator(".")) b.push_back(e.path().filename().string() + datei_bytes(e.path()));
    std::sort(b.begin(), b.end());
    return b;
  };
  const std::vector<std::string> vorher = bestand();
  datensatz_beispielkreis();
  const kreis_abbild kreis = kreis_abbild::jetzt();
  rekorder().antworten({meldung_antwort::ja, meldung_antwort::ja, meldung_antwort::ja});
  for (const modus_fall& f : modus_faelle) {
    SCOPED_TRACE(f.name);
    f.oeffnen();
    waehlen_und_ausfuehren(0);
    ist_beim_blockschaltbild();
  }
  EXPECT_TRUE(rekorder().eintraege.empty());
  EXPECT_EQ(bestand(), vorher);
  EXPECT_EQ(kreis_abbild::jetzt().bloecke, kreis.bloecke);
}

// Closing the window by its close button acts as item 00: a later dialog runs its own mode.
TEST_F(Form3Datensatz, SchliessknopfHinterlaesstKeinenModus) {
  vorrat_anlegen();
  rekorder().antworten({meldung_antwort::ja});
  datensatz_loeschen_dialog();
  vom_blockschaltbild_weg();
  Form3->close();
  ereignisse_verarbeiten();
  ist_beim_blockschaltbild();
  EXPECT_TRUE(fs::exists("ZADOV_01.DAT"));

  Form1->E_kenn->text_setzen("NACH DEM SCHLIESSEN");
  datensatz_speichern_dialog();
  waehlen_und_ausfuehren(5);
  EXPECT_TRUE(rekorder().eintraege.empty());  // no delete question: the save ran
  EXPECT_EQ(platz_lesen("ZADOV_05.DAT").titel, "NACH DEM SCHLIESSEN" + std::string(27, '_'));
  ist_beim_blockschaltbild();

  // A press without an open dialog's mode runs no worker.
  Form3->B_ausfuehrenClick();
  EXPECT_TRUE(rekorder().eintraege.empty());
  EXPECT_TRUE(fs::exists("ZADOV_01.DAT"));
}

// Choosing an item moves the focus to "AUSFÜHREN", so the keyboard runs the choice.
TEST_F(Form3Datensatz, EnterNachDerWahlFuehrtAus) {
  datensatz_speichern_dialog();
  radio_klicken(*Form3->RGDatensaetze, 6);
  EXPECT_TRUE(Form3->B_ausfuehren->hasFocus());
  vom_blockschaltbild_weg();
  taste_druecken(Qt::Key_Return);
  ereignisse_verarbeiten();
  EXPECT_TRUE(fs::exists("ZADOV_06.DAT"));
  ist_beim_blockschaltbild();
}

// Through the menu, as a user: save the loop to slot 5, reset the loop, read slot 5: the loop is back exactly.
TEST_F(Form3Datensatz, SpeichernRuecksetzenEinlesenGibtDenKreisZurueck) {
  datensatz_beispielkreis();
  Form1->E_kenn->text_setzen("RUNDREISE");
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::abspeichern));
  ASSERT_TRUE(Form3->ist_sichtbar());
  EXPECT_EQ(Form3->titel(), modus_faelle[2].titel);
  waehlen_und_ausfuehren(5);
  ASSERT_TRUE(fs::exists("ZADOV_05.DAT"));
  const kreis_abbild gespeichert = kreis_abbild::jetzt();
  EXPECT_EQ(gespeichert.datum, datum_fest);
  EXPECT_EQ(gespeichert.titel, "RUNDREISE" + std::string(37, '_'));

  rekorder().antworten({meldung_antwort::ja});
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::ruecksetzen));
  EXPECT_EQ(block_daten[6].typ, 1);
  EXPECT_EQ(Form1->E_kenn->text(), "DATENSATZ  DERZEIT  NOCH  OHNE  BEZEICHNUNG");
  rekorder().leeren();

  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::einlesen));
  EXPECT_EQ(Form3->titel(), modus_faelle[0].titel);
  EXPECT_EQ(Form3->RGDatensaetze->eintrag(5), "05->RUNDREISE" + std::string(37, '_') + datum_fest);
  waehlen_und_ausfuehren(5);
  EXPECT_TRUE(rekorder().eintraege.empty());
  EXPECT_EQ(kreis_abbild::jetzt(), gespeichert);
  EXPECT_EQ(Form1->E_kenn->text(), "RUNDREISE" + std::string(37, '_'));
  ist_beim_blockschaltbild();

  // And the delete item: "Ja" removes the file.
  rekorder().antworten({meldung_antwort::ja});
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::loeschen));
  EXPECT_EQ(Form3->titel(), modus_faelle[1].titel);
  waehlen_und_ausfuehren(5);
  EXPECT_FALSE(fs::exists("ZADOV_05.DAT"));
  ist_beim_blockschaltbild();
}

}  // namespace
