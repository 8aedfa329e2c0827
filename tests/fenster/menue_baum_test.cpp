// The main menu's tree: every caption in its place, the hidden items, the menu lock by index and the option
// items that live only beside the block diagram.
#include <string>
#include <vector>

#include "hauptfenster/U1_Blockbild_menue.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"

namespace zadov::test {
namespace {

// Tknoten is one node of the flattened menu: its depth (0 for a top-level item), its caption and
// whether it is shown. The defaulted == compares all three fields, so an item in its place with
// the right caption still fails when its visibility differs. sichtbar defaults to true, so the
// table below only has to mark the hidden entries.
struct Tknoten {
  int tiefe;
  std::string titel;
  bool sichtbar = true;
  bool operator==(const Tknoten&) const = default;
};

// Lets gtest print a mismatching node in EXPECT_EQ, for example: 2 "DATEN ZUR ESA-IDENTIFIKATION
// ERSTELLEN" (verborgen).
std::ostream& operator<<(std::ostream& o, const Tknoten& k) {
  return o << k.tiefe << " \"" << k.titel << "\"" << (k.sichtbar ? "" : " (verborgen)");
}

// The tree as the program's menu bar holds it, depth first; top-level items 5 to 9 are headed by three blanks.
const std::vector<Tknoten> soll_baum = {
    {0, "  PROGRAMM    "},
    {1, "BEENDEN"},
    {1, "KONFIGURIEREN"},
    {1, "LISTE DER BLOCKTTYPEN ANZEIGEN"},
    {1, "INFORMATION  ZUM  PROGRAMM"},
    {0, "  DATENSATZ    "},
    {1, "EINLESEN"},
    {1, "ABSPEICHERN"},
    {1, "ENDGÜLTIG  LÖSCHEN"},
    {1, "REGELKREIS KOMPLETT RÜCKSETZEN"},
    {1, "AKTUELLE BLOCKDATEN ANZEIGEN"},
    {1, "DATENSATZ   ZUR   B O D E - IDENTIFIKATION "},
    {2, "ERSTELLEN"},
    {2, "LÖSCHEN"},
    {1, "DATENSATZ   ZUR   E S A - IDENTIFIKATION"},
    {2, "ERSTELLEN"},
    {2, "LÖSCHEN"},
    {0, "  BERECHNUNG WÄHLEN    "},
    {1, "ZEITVERHALTEN"},
    {2, "EINHEITS-IMPULS-ANTWORT [ EIA ]"},
    {2, "EINHEITS-SPRUNG-ANTWORT [ ESA ]"},
    {2, "EINHEITS-RAMPEN-ANTWORT [ ERA ]"},
    {2, "ANTWORT AUF SINUS- SIGNAL"},
    {2, "ANTWORT AUF ALLGEMEINES SIGNAL"},
    {2, "DATEN ZUR ESA-IDENTIFIKATION ERSTELLEN", false},
    {2, "DATEN ZUR BODE-IDENTIFIKATION ERSTELLEN  ", false},
    {1, "EINGESCHWUNGENER ZUSTAND"},
    {2, "BODE-DIAGRAMM"},
    {2, "ORTSKURVE"},
    {2, "NICHOLS-DIAGRAMM"},
    {1, "LAGE DER POL- UND NULLSTELLEN"},
    {2, "PLAN DER POL- UND NULLSTELLEN [ PN-PLAN ]"},
    {2, "WURZELORTSKURVE [ WOK ]"},
    {3, "NUR WOK"},
    {3, "WOK MIT  ESA / BODE"},
    {1, "STABILITÄT"},
    {2, "ALS FKT. DES VARIABLEN PARAMETERS"},
    {2, "ALS FKT. VON BIS 2 REGLER-PARAMETERN"},
    {2, "AMPLITUDEN- UND PHASENRAND"},
    {2, "TESTS  NACH  HURWITZ  UND  ROUTH"},
    {1, "REGLER EINSTELLEN"},
    {2, "BETRAGS- OPTIMUM"},
    {3, "FÜHRUNGS- VERHALTEN"},
    {3, "STÖR- VERHALTEN"},
    {2, "CHIEN / HRONES / RESWICK"},
    {3, "FÜHRUNGS- VERHALTEN"},
    {4, "STARKE DÄMPFUNG"},
    {4, "SCHWACHE DÄMPFUNG"},
    {3, "STÖR- VERHALTEN"},
    {4, "STARKE DÄMPFUNG"},
    {4, "SCHWACHE DÄMPFUNG"},
    {2, "DYNAMISCHE KOMPENSATION"},
    {3, "REELLE  POLSTELLEN"},
    {4, "AMPLITUDEN-RESERVE VORGEBEN"},
    {5, "IN  dB"},
    {5, "ALS FAKTOR"},
    {4, "PHASEN-RESERVE VORGEBEN"},
    {3, "KONJUGIERT KOMPLEXES POLPAAR"},
    {4, "AMPLITUDEN-RESERVE VORGEBEN"},
    {5, "IN dB"},
    {5, "ALS FAKTOR"},
    {4, "PHASEN-RESERVE VORGEBEN"},
    {2, "KOMPENSATIONS-REGLER"},
    {2, "T-SUMMEN-REGEL"},
    {3, "NORMALE   EINSTELLUNG"},
    {3, "SCHNELLE   EINSTELLUNG"},
    {2, "SYMMETRISCHES OPTIMUM"},
    {2, "ZIEGLER / NICHOLS"},
    {1, "IDENTIFIKATION"},
    {2, "AUS  DEM  BODE-DIAGRAMM"},
    {2, "AUS  DER  ESA"},
    {1, "MONTE-CARLO-ANALYSE"},
    {0, "  PARAMETER-OPTIMIERUNG  "},
    {1, "DES REGLERS"},
    {2, "FÜHRUNGS-ESA"},
    {3, "MAXIMALES  ÜBERSCHWINGEN   ü    VORGEBEN"},
    {3, "AUSREGELZEIT    T aus   MINIMIEREN"},
    {3, "ZEITVERLAUF  IM  TOLERANZSCHEMA  VORGEBEN"},
    {2, "STÖR-ESA [ STRECKE ]"},
    {3, "MAXIMALEN  REGELFEHLER  VORGEBEN"},
    {3, "AUSREGELZEIT    T aus   MINIMIEREN"},
    {3, "ZEITVERLAUF  IM  TOLERANZSCHEMA  VORGEBEN"},
    {2, "STÖR-ESA [ STÖRWEG ]"},
    {3, "MAXIMALEN   REGELFEHLER   VORGEBEN"},
    {3, "AUSREGELZEIT   T aus   MINIMIEREN"},
    {3, "ZEITVERLAUF  IM  TOLERANZSCHEMA  VORGEBEN"},
    {1, "DES FÜHRUNGSFILTERS"},
    {2, "MAXIMALES ÜBERSCHWINGEN    ü    VORGEBEN   "},
    {2, "AUSREGELZEIT    T aus    MINIMIEREN"},
    {2, "ZEITVERLAUF IM TOLRERANZSCHEMA VORGEBEN"},
    {0, "  UMRECHNUNGEN  "},
    {1, "POLYNOM [ SUMMENFORM <---> PRODUKTFORM ]"},
    {1, "AUS DER FUNKTION IM BILDBEREICH"},
    {2, "IN DER SUMMENFORM"},
    {2, "IN DER PRODUKTFORM"},
    {2, "ALS PARTIAL-BRUCH-ZERLEGUNG"},
    {1, "AUS DER ZEITFUNKTION"},
    {0, "   "},
    {1, "Größen  MIT EINHEITEN  anzeigen"},
    {1, "Größen OHNE EINHEITEN  anzeigen"},
    {0, "   "},
    {1, "WOK mit Kreuz"},
    {1, "WOK ohne Kreuz"},
    {0, "   "},
    {1, "BODE-DIAGRAMM ( mehrere Datensätze )"},
    {1, "EIA ( mehrere Datensätze )"},
    {1, "ESA ( mehrere Datensätze )"},
    {1, "ERA ( mehrere Datensätze )"},
    {0, "   "},
    {1, "FREQUENZGÄNGE als Funktion von OMEGA "},
    {1, "FREQUENZGÄNGE als Funktion der FREQUENZ"},
    {0, "   "},
    {1, "ÜBERSICHTSBILD"},
};

// Pre-order walk: the node is pushed before its children, and each level adds one to the depth.
// The vector therefore comes out in the same depth-first order as soll_baum; for example
// "ZEITVERHALTEN" sits at depth 1 and its seven children follow at depth 2.
void ablaufen(menue_eintrag& e, int tiefe, std::vector<Tknoten>& baum) {
  baum.push_back({tiefe, e.titel(), e.ist_sichtbar()});
  for (int i = 0; i < e.anzahl(); ++i) ablaufen(e.punkt(i), tiefe + 1, baum);
}

// The top-level items visible on the block diagram (the option items 5 to 8 are shown there).
std::vector<Tknoten> gebauter_baum() {
  std::vector<Tknoten> baum;
  // Every top-level item is walked from depth 0, including those hidden at the moment; they are
  // recorded with sichtbar false and are not skipped.
  for (int i = 0; i < Form1->menue().anzahl(); ++i) ablaufen(Form1->menue().punkt(i), 0, baum);
  return baum;
}

// Adds nothing to hauptfenster_test; the tests use the Form1, Form7 and helper functions it
// provides.
class menue_baum : public hauptfenster_test {};

TEST_F(menue_baum, JederTitelAnSeinemPlatz) {
  const std::vector<Tknoten> ist = gebauter_baum();
  // ASSERT on the size first, so the index loop below never reads past the end of the shorter
  // vector.
  ASSERT_EQ(ist.size(), soll_baum.size());
  // The streamed index names the failing entry, because many captions repeat (e.g. "ERSTELLEN",
  // "STARKE DÄMPFUNG").
  for (std::size_t i = 0; i < ist.size(); ++i) EXPECT_EQ(ist[i], soll_baum[i]) << "Eintrag " << i;
  // Ten top-level items: five with names, then five headed by three blanks.
  EXPECT_EQ(Form1->menue().anzahl(), 10);
}

// Each menu pointer that TForm1 keeps must be the very node in the tree. Top-level items are
// checked by index; the deeper ones are found by their caption path.
TEST_F(menue_baum, GemerkteEintraegeSindDieDesBaums) {
  using menue_pfade::berechnung, menue_pfade::regler_einstellen;
  TForm1& f = *Form1;
  hauptmenue& m = f.menue();
  // Pairs of (pointer kept by the form, node looked up in the tree).
  const std::vector<std::pair<menue_eintrag*, menue_eintrag*>> paare = {
      {f.mm_progr, &m.punkt(0)},      {f.mm_daten, &m.punkt(1)},    {f.mm_berechnung, &m.punkt(2)},
      {f.optim, &m.punkt(3)},         {f.umrechnungen, &m.punkt(4)}, {f.einheiten, &m.punkt(5)},
      {f.wok_kreuz, &m.punkt(6)},     {f.mehrere_daten, &m.punkt(7)}, {f.bode_f_achse, &m.punkt(8)},
      {f.bersichtsbild1, &m.punkt(9)},
      {f.bo_w, m.pfad({berechnung, regler_einstellen, "BETRAGS- OPTIMUM", "FÜHRUNGS- VERHALTEN"})},
      {f.bo_z, m.pfad({berechnung, regler_einstellen, "BETRAGS- OPTIMUM", "STÖR- VERHALTEN"})},
      {f.chr_w, m.pfad({berechnung, regler_einstellen, "CHIEN / HRONES / RESWICK", "FÜHRUNGS- VERHALTEN"})},
      {f.chr_z, m.pfad({berechnung, regler_einstellen, "CHIEN / HRONES / RESWICK", "STÖR- VERHALTEN"})},
  };
  for (std::size_t i = 0; i < paare.size(); ++i) {
    // Checked apart from the equality, because a null member and a failed null lookup would
    // compare equal and pass the second check.
    EXPECT_NE(paare[i].first, nullptr) << i;
    EXPECT_EQ(paare[i].first, paare[i].second) << i;
  }
}

TEST_F(menue_baum, SperreBetrifftPunkteNullBisAcht) {
  // After the lock, items 0 to 8 are locked and only item 9, the overview, stays free.
  menue_sperren();
  for (int i = 0; i <= 8; ++i) EXPECT_FALSE(Form1->menue().punkt(i).ist_frei()) << i;
  EXPECT_TRUE(Form1->menue().punkt(9).ist_frei());
  // A locked item does nothing; the overview item still answers.
  EXPECT_FALSE(menue_waehlen(*Form1, menue_pfade::information));
  // The locked item did nothing, so no message box was recorded.
  EXPECT_TRUE(meldungs_texte().empty());
  // The five top-level items headed by blanks share their caption: the overview is found by its place. It
  // opens beside the locked main window and leaves the lock as it is.
  menue_eintrag& uebersicht = Form1->menue().punkt(9).punkt(0);
  EXPECT_TRUE(uebersicht.ausloesen());
  ereignisse_verarbeiten();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_TRUE(Form7->ist_sichtbar());
  EXPECT_EQ(Form7->titel(), "ÜBERSICHTSBILD ZUM AKTUELLEN REGELKREIS");
  // Opening the overview leaves the lock on items 0 to 8 as it was.
  for (int i = 0; i <= 8; ++i) EXPECT_FALSE(Form1->menue().punkt(i).ist_frei()) << i;
  // Hide the overview window and process events before unlocking, so later steps run on the main
  // window alone.
  Form7->verbergen();
  ereignisse_verarbeiten();

  menue_freigeben();
  for (int i = 0; i <= 9; ++i) EXPECT_TRUE(Form1->menue().punkt(i).ist_frei()) << i;
  // Cleared so that only the box of the information item is counted below.
  rekorder().leeren();
  EXPECT_TRUE(menue_waehlen(*Form1, menue_pfade::information));
  // The released item now shows exactly one box, whose text is zadov_information.
  EXPECT_EQ(meldungs_texte(), std::vector<std::string>{zadov_information});
}

TEST_F(menue_baum, OptionenNurNebenDemBlockschaltbild) {
  auto optionen_sichtbar = [] {
    std::vector<bool> r;
    // Indices 5 to 8 are the option groups; item 9, the overview, is checked on its own because it
    // stays visible.
    for (int i = 5; i <= 8; ++i) r.push_back(Form1->menue().punkt(i).ist_sichtbar());
    return r;
  };
  const std::vector<bool> alle(4, true), keine(4, false);
  EXPECT_EQ(optionen_sichtbar(), alle);
  EXPECT_TRUE(Form1->menue().punkt(9).ist_sichtbar());
  // A plot hides them, the return to the block diagram shows them again.
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::sprungantwort));
  // bild_art 1 marks the time-response plot that the step response draws.
  EXPECT_EQ(bild_art, 1);
  EXPECT_EQ(optionen_sichtbar(), keine);
  EXPECT_TRUE(Form1->menue().punkt(9).ist_sichtbar());
  // The five named items stay visible while the plot is shown; only the options are hidden.
  for (int i = 0; i <= 4; ++i) EXPECT_TRUE(Form1->menue().punkt(i).ist_sichtbar()) << i;
  // Redrawing the block diagram is the return that shows the four option groups again.
  blockschaltbild_zeichnen();
  EXPECT_EQ(optionen_sichtbar(), alle);
}

}  // namespace
}  // namespace zadov::test
