// The slot dialog for identification files: lists without slot 99, captions, and reading and deleting from the menu.
#include <unistd.h>

#include <QRadioButton>

#include <filesystem>

#include "hauptfenster/U3_Datensatz.h"
#include "hauptfenster/U3_Identdaten_kern.h"
#include "modell/Uglobal.h"
#include "plattform/Textdatei.h"
#include "plattform/Uhr.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"

using namespace zadov;
using namespace zadov::test;
namespace fs = std::filesystem;

namespace {

const std::string& D = menue_pfade::datensatz;
const std::string& B = menue_pfade::berechnung;
const std::string& BODE_ID = menue_pfade::bode_identdaten;
const std::string& ESA_ID = menue_pfade::esa_identdaten;
// Occupied items end in the time from the fixed clock set in SetUp, 2024-03-07 14:05, written as
// day, month, two-digit year and time.
const std::string datum_fest = " 07.03.24_14:05";
// Caption of a free slot, 7 characters plus 53 dots; each free item reads as its two-digit number,
// "->", then this text.
const std::string frei = "F_R_E_I" + std::string(53, '.');
const std::string titel_loeschen = "     LÖSCHEN   VON   DATENSÄTZEN   ZUM   PROGRAMM   Z A D O V";

class Form3Identdaten : public hauptfenster_test {
 protected:
  // Each test runs in a fresh temporary directory, so the slot files it writes and looks for are
  // its own and are removed in TearDown.
  void SetUp() override {
    hauptfenster_test::SetUp();
    alt = fs::current_path();
    char muster[] = "/tmp/zadov_form3_ident_XXXXXX";
    // mkdtemp fills in the XXXXXX of muster in place, so muster then holds the created path; a
    // null result fails and ends SetUp.
    ASSERT_NE(mkdtemp(muster), nullptr);
    ordner = muster;
    fs::current_path(ordner);
    // A fixed clock makes the time stamp in the item captions predictable (see datum_fest).
    uhr_setzen([] { return ortszeit{2024, 3, 7, 14, 5, 0, 0}; });
    // beim_blockschaltbild expects dialog mode keiner, so every test starts from it.
    dialog_modus = Tdialog_modus::keiner;
  }
  void TearDown() override {
    Form3->verbergen();
    // The old directory is restored before the temporary one is removed, so the process is not
    // left in a deleted directory.
    fs::current_path(alt);
    fs::remove_all(ordner);
    hauptfenster_test::TearDown();
  }

  // A Bode file in slot 2 and a step-response file in slot 3, of 51 points each.
  static void vorrat_anlegen() {
    // Row 1 rises 1..51 and rows 4 to 6 fall as -i/4. The reading test finds -4/4 = -1 at point 4
    // of row 8 and 51 at point 51 of row 7, so those values come from the files.
    anzahl_frequenzpunkte = anzahl_zeitpunkte = 51;
    for (long i = 1; i <= 51; ++i) {
      kurven_speicher[1][i] = extended(i);
      kurven_speicher[4][i] = kurven_speicher[5][i] = kurven_speicher[6][i] = -extended(i) / 4;
    }
    idf_titel = "BODE" + std::string(42, '_');
    idt_titel = "SPRUNG" + std::string(40, '_');
    ASSERT_TRUE(idf_schreiben(idf_dateiname(2)));
    ASSERT_TRUE(idt_schreiben(idt_dateiname(3)));
    // Rows 1 to 24 are cleared after writing, so any curve value seen later must have been read
    // back from a file.
    globale_vorgaben_setzen();
    for (long z = 1; z <= 24; ++z) kurven_speicher[z].fuellen(0);
  }

  void waehlen_und_ausfuehren(int i) {
    radio_klicken(*Form3->RGDatensaetze, i);
    steuer_klicken(Form3->B_ausfuehren);
    // Events are processed so that whatever the button starts (reading, questions, the next
    // window) is done before the caller checks it.
    ereignisse_verarbeiten();
  }

  static bool beim_blockschaltbild() {
    // After a dialog is left, the program is back at the block diagram: Form3 is hidden, no dialog
    // mode is pending, the diagram flag is 1 and the main window is active.
    return !Form3->ist_sichtbar() && dialog_modus == Tdialog_modus::keiner && blockbild_aktiv == 1 &&
           Form1->ist_aktiv();
  }

  fs::path alt, ordner;
};

// The identification lists have 99 items, no slot 99; a data-set dialog afterwards has its item 99 again.
TEST_F(Form3Identdaten, ListenOhnePlatz99UndIhreTitel) {
  vorrat_anlegen();
  struct fall {
    std::vector<std::string> pfad;
    std::string titel;
    std::string eintrag_0;
    int platz;
    std::string eintrag;
  };
  const fall faelle[] = {
      {{B, "IDENTIFIKATION", "AUS  DEM  BODE-DIAGRAMM"},
       "     EINLESEN   VON   DATENSÄTZEN   ZUR  BODE- IDENTIFIKATION ZUM   PROGRAMM   Z A D O V",
       "00->HIER GEHT ES ZURÜCK  O H N E  DATENEINLESEN_________________", 2, "02->BODE" + std::string(42, '_')},
      {{B, "IDENTIFIKATION", "AUS  DER  ESA"},
       "     EINLESEN   VON   DATENSÄTZEN   ZUR  ESA- IDENTIFIKATION ZUM   PROGRAMM   Z A D O V",
       "00->HIER GEHT ES ZURÜCK  O H N E  DATENEINLESEN_________________", 3, "03->SPRUNG" + std::string(40, '_')},
      {{D, BODE_ID, "LÖSCHEN"}, titel_loeschen, "00->HIER GEHT ES ZURÜCK  O H N E  DATENLÖSCHEN__________________", 2,
       "02->BODE" + std::string(42, '_')},
      {{D, ESA_ID, "LÖSCHEN"}, titel_loeschen, "00->HIER GEHT ES ZURÜCK  O H N E  DATENLÖSCHEN__________________", 3,
       "03->SPRUNG" + std::string(40, '_')},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.pfad.back());
    menue_eintrag* e = Form1->menue().pfad(f.pfad);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->ausloesen());
    ereignisse_verarbeiten();
    ASSERT_TRUE(Form3->ist_sichtbar());
    const radiogruppe& rg = *Form3->RGDatensaetze;
    EXPECT_EQ(Form3->titel(), f.titel);
    // Items 00 to 98 make 99, so slot 99 is not offered in these lists.
    ASSERT_EQ(rg.anzahl(), 99);
    // top 2 as the list has it; the window covers the main window, so the list ends at the client area's bottom edge
    EXPECT_EQ(rg.geometry(), QRect(150, 2, 845, Form3->klient_hoehe() - 2));
    // QRect::bottom() is top + height - 1, so 2 + (h - 2) - 1 + 1 = h: the list reaches the client
    // area's bottom edge exactly and not past it.
    EXPECT_LE(rg.geometry().bottom() + 1, Form3->klient_hoehe());
    EXPECT_EQ(rg.eintrag(0), f.eintrag_0);
    EXPECT_EQ(rg.eintrag(f.platz), f.eintrag + datum_fest);
    // The other of slots 2 and 3 shows as free, although a file lies there. Each list shows only
    // files of its own kind: in the Bode lists slot 3 holds a step-response file and is free.
    EXPECT_EQ(rg.eintrag(f.platz == 2 ? 3 : 2), (f.platz == 2 ? "03->" : "02->") + frei);
    EXPECT_EQ(rg.eintrag(98), "98->" + frei);
    // Two columns of 50 and 49: item 50 starts the right one.
    EXPECT_EQ(rg.knopf_von(50)->y(), rg.knopf_von(0)->y());
    EXPECT_TRUE(Form3->B_ausfuehren->hasFocus());
    // Item 00 returns without reading or deleting. The check on both files after the loop shows
    // that the two deletion lists left this way removed nothing.
    waehlen_und_ausfuehren(0);
    EXPECT_TRUE(beim_blockschaltbild());
  }
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_TRUE(fs::exists(idf_dateiname(2)) && fs::exists(idt_dateiname(3)));

  datensatz_lesen_dialog();
  // The data-set dialog fills the same group with 100 items, so slot 99 comes back after the
  // shorter lists.
  ASSERT_EQ(Form3->RGDatensaetze->anzahl(), 100);
  EXPECT_EQ(Form3->RGDatensaetze->eintrag(99), "99->" + frei);
  waehlen_und_ausfuehren(0);
}

// A valid slot is read and then opens the identification window on its data; a missing file or item 00 leads back
// to the block diagram without it.
TEST_F(Form3Identdaten, EinlesenStartetDieIdentifikationNurNachDemLesen) {
  vorrat_anlegen();
  // Looks for an exact text among those drawn on the identification window's canvas.
  const auto gezeigt = [](const std::string& t) {
    for (const text_eintrag& e : Form5->zeichenflaeche().journal())
      if (e.text == t) return true;
    return false;
  };
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::ident_aus_bode));
  waehlen_und_ausfuehren(2);
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(idf_daten_anzahl, 51);
  EXPECT_EQ(kurven_speicher[8][4], -1.0L);
  EXPECT_EQ(idf_titel, "BODE" + std::string(42, '_'));
  ASSERT_TRUE(Form5->ist_sichtbar());
  EXPECT_TRUE(Form5->PB_Bode->ist_sichtbar());
  EXPECT_TRUE(gezeigt("DATENSATZ  :  BODE" + std::string(42, '_')));
  steuer_klicken(Form5->B_bode_beenden);
  ereignisse_verarbeiten();
  EXPECT_TRUE(beim_blockschaltbild());

  // The recorded messages are cleared, so meldungs_texte() holds only what the next choice
  // produces.
  rekorder().leeren();
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::ident_aus_esa));
  waehlen_und_ausfuehren(3);
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(esa_daten_anzahl, 51);
  EXPECT_EQ(kurven_speicher[7][51], 51.0L);
  ASSERT_TRUE(Form5->ist_sichtbar());
  EXPECT_TRUE(Form5->PB_ESA->ist_sichtbar());
  EXPECT_TRUE(gezeigt("ANGEZEIGT WERDEN DIE MESSDATEN"));
  steuer_klicken(Form5->B_esa_beenden);
  ereignisse_verarbeiten();
  EXPECT_TRUE(beim_blockschaltbild());

  // A free slot: only the box naming the file; item 00: nothing at all.
  rekorder().leeren();
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::ident_aus_esa));
  // Slot 4 holds no file. The error names the file with its two-digit slot number, and the
  // identification window stays closed.
  waehlen_und_ausfuehren(4);
  EXPECT_EQ(meldungs_texte(),
            std::vector<std::string>{"Die Datei mit dem Namen  ZADOV_IDT_04.DAT  konnte nicht geöffnet werden !\r\r"});
  EXPECT_FALSE(Form5->ist_sichtbar());
  EXPECT_TRUE(beim_blockschaltbild());
  rekorder().leeren();
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::ident_aus_bode));
  waehlen_und_ausfuehren(0);
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_FALSE(Form5->ist_sichtbar());
  EXPECT_TRUE(beim_blockschaltbild());
}

TEST_F(Form3Identdaten, LoeschenAusDemMenue) {
  vorrat_anlegen();
  // The scripted "ja" answers the deletion question that follows.
  rekorder().antworten({meldung_antwort::ja});
  ASSERT_TRUE(menue_waehlen(*Form1, {D, ESA_ID, "LÖSCHEN"}));
  waehlen_und_ausfuehren(3);
  EXPECT_EQ(meldungs_texte(),
            std::vector<std::string>{"MÖCHTEN SIE DEN DATENSATZ MIT DER    NR.  03   > ENDGÜLTIG   L Ö S C H E N <  ?"});
  // Only the step-response file of slot 3 is removed; the Bode file in slot 2 is not touched.
  EXPECT_FALSE(fs::exists(idt_dateiname(3)));
  EXPECT_TRUE(beim_blockschaltbild());
  // The default answer "Nein" keeps the Bode file.
  rekorder().leeren();
  ASSERT_TRUE(menue_waehlen(*Form1, {D, BODE_ID, "LÖSCHEN"}));
  waehlen_und_ausfuehren(2);
  // The cleared script still lets the question be asked once, and it gets its default answer.
  EXPECT_EQ(meldungs_texte().size(), 1u);
  EXPECT_TRUE(fs::exists(idf_dateiname(2)));
  EXPECT_TRUE(beim_blockschaltbild());
}

// The save modes, opened by the identification window, write the generated data into the chosen slot.
TEST_F(Form3Identdaten, SpeichernSchreibtDieErzeugtenDaten) {
  vorrat_anlegen();
  anzahl_zeitpunkte = 51;
  for (long i = 1; i <= 51; ++i) {
    // Row 1 runs 0.0 to 5.0 in steps of 0.1 and row 5 is a constant 0.5; these are the generated
    // data the save writes.
    kurven_speicher[1][i] = 0.1L * extended(i - 1);
    kurven_speicher[5][i] = 0.5L;
  }
  idt_titel = "NEU" + std::string(43, '_');
  idt_speichern_dialog();
  EXPECT_EQ(Form3->RGDatensaetze->anzahl(), 99);
  // Save mode has its own item 00 caption, but it uses the same 99-item list without slot 99.
  EXPECT_EQ(Form3->RGDatensaetze->eintrag(0), "00->HIER GEHT ES ZURÜCK  O H N E  DATENSPEICHERN________________");
  waehlen_und_ausfuehren(7);
  EXPECT_TRUE(meldungs_texte().empty());
  // Slot 7 was free, so a title read back from its file proves that the save wrote there.
  EXPECT_EQ(platz_lesen(idt_dateiname(7)).titel, "NEU" + std::string(43, '_'));
  EXPECT_EQ(dialog_modus, Tdialog_modus::keiner);
  EXPECT_FALSE(Form3->ist_sichtbar());
}

}  // namespace
