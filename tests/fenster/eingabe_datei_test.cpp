// What a window accepts is what a saved data set holds: every number typed into the block-parameter window
// or a panel of the input window is either refused in that window, or the loop is saved into a slot and at
// the program's end and both files read back to the same loop.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "darstellung/U4_Eingaben.h"
#include "darstellung/Ufrequenz.h"
#include "darstellung/Uzeit.h"
#include "hauptfenster/U2_Daten_eingabe.h"
#include "hauptfenster/U2_Daten_eingabe_kern.h"
#include "hauptfenster/U3_Datensatz_kern.h"
#include "tests/fenster/hauptfenster_umgebung.h"

namespace zadov::test {
namespace {

const std::string B = "  BERECHNUNG WÄHLEN    ";
const std::string Z = "ZEITVERHALTEN";
const std::string N = " 1.00000E-0006";
const std::string nenner_meldung = "\rWENIGSTENS EINER DER  NENNER-KOEFFIZIEN MUSS IM BETRAG    >  " + N + "    SEIN\r\r";
const std::string betrag_meldung = "\rDER BETRAG DIESES PARAMETERS MUSS   >" + N + "   SEIN\r\r";

// Everything of the loop a data set holds.
struct kreis_stand {
  blockdialog_stand bloecke;
  extended t_min, t_max, w_min, w_max;
  std::int32_t zeitpunkte, frequenzpunkte;
  bool operator==(const kreis_stand&) const = default;
};
kreis_stand kreis_lesen() {
  return {blockdialog_stand_lesen(), zeit_min, zeit_max, omega_min, omega_max, anzahl_zeitpunkte,
          anzahl_frequenzpunkte};
}

// Block 7 of the plant as "GRAD 6" with its defaults (Kp 1, b0 1, a0 1, the others 0), optionally with a0 varied.
void grad6_strecke(bool a0_variabel) {
  block_nr = 7;
  block_art = 1;
  block_typ_waehlen(typ_auswahl_index(1, 18));
  if (a0_variabel) variablen_parameter_umschalten(9);
  blockschaltbild_zeichnen();
}

// Form2 on block 7; row n (or variable value 100·k) gets the text, Enter, then "Eingabe  beenden".
void form2_eingeben(int zustand, const std::string& text) {
  leinwand_klicken(*Form1, 575, 350);
  ereignisse_verarbeiten();
  TForm2& f = *Form2;
  steuer_klicken(zustand <= 15 ? f.B[zustand] : f.Bvar[zustand / 100]);
  eintippen(f.E_eingabe, text);
  taste_druecken(Qt::Key_Return);
  // A refused entry keeps the focus in the field: the box of the closing check would hide it.
  if (!f.E_eingabe->isVisible()) steuer_klicken(f.B_Ende);
  ereignisse_verarbeiten();
}

void sprungantwort() { menue_waehlen(*Form1, {B, Z, "EINHEITS-SPRUNG-ANTWORT [ ESA ]"}); }

bool form2_offen() { return Form2->ist_sichtbar(); }
bool form4_offen() { return Form4->ist_sichtbar(); }

struct fall {
  const char* name;
  std::function<void()> vorbereiten;
  std::function<void()> eingeben;
  // Refused: the one box and the window that stays open; empty: accepted and closed.
  std::vector<std::string> meldungen;
  std::function<bool()> offen;
  // Refused in its field or its panel: the way out (the panel's cancel) after which the loop is as before.
  std::function<void()> abbrechen;
  // Accepted: the value stored, as its file keeps it.
  std::function<bool()> gespeichert;
};

void PrintTo(const fall& f, std::ostream* os) { *os << f.name; }

const fall faelle[] = {
    // The reproduction in the block-parameter window: a0 of 16 digits is 1E-6 in the file, and the closing
    // check refuses that denominator as it refuses 0.
    {"Form2Grad6A0SechzehnStellen", [] { grad6_strecke(false); }, [] { form2_eingeben(9, "1.000000000000001e-6"); },
     {nenner_meldung}, form2_offen, nullptr, nullptr},
    {"Form2Grad6A0FuenfzehnStellen", [] { grad6_strecke(false); }, [] { form2_eingeben(9, "1.00000000000001e-6"); },
     {}, form2_offen, nullptr, [] { return block_daten[7].par[9] == 1.00000000000001e-6L; }},
    // A gain that reaches the threshold only in its 15-digit form is the threshold, which passes.
    {"Form2KpGerundetAufDieSchwelle", [] { grad6_strecke(false); }, [] { form2_eingeben(1, "9.9999999999999999e-7"); },
     {}, form2_offen, nullptr, [] { return block_daten[7].par[1] == pruef_schwelle; }},
    {"Form2KpUnterDerSchwelle", [] { grad6_strecke(false); }, [] { form2_eingeben(1, "9.99999999999999e-7"); },
     {betrag_meldung}, form2_offen, [] {}, nullptr},
    {"Form2GrenzeGerundet", [] { grad6_strecke(false); }, [] { form2_eingeben(3, "10000000000.0000000001"); },
     {}, form2_offen, nullptr, [] { return block_daten[7].par[3] == 1e10L; }},
    {"Form2VariablerWertOhneNenner", [] { grad6_strecke(true); }, [] { form2_eingeben(400, "1.000000000000001e-6"); },
     {nenner_meldung}, [] { return form2_offen() && Form2->E_eingabe->text() == "1.000000000000001e-6"; }, [] {},
     nullptr},
    // The reproduction in the variable-parameter panel: refused when it is confirmed, the cancel gives the
    // four old values back.
    {"VarPanelWert4OhneNenner",
     [] {
       grad6_strecke(true);
       sprungantwort();
       steuer_klicken(Form1->BVarpar);
     },
     [] {
       eingeben_und_verlassen(*Form4->E_var4, "1.000000000000001e-6");
       steuer_klicken(Form4->Bvarende);
     },
     {nenner_meldung}, form4_offen, [] { steuer_klicken(Form4->Bvarabbr); }, nullptr},
    {"VarPanelWert4Gerundet",
     [] {
       grad6_strecke(true);
       sprungantwort();
       steuer_klicken(Form1->BVarpar);
     },
     [] {
       eingeben_und_verlassen(*Form4->E_var4, "2.0000000000000004e-6");
       steuer_klicken(Form4->Bvarende);
     },
     {}, form4_offen, nullptr, [] { return var_werte[4] == 2e-6L; }},
    // Equal ends are widened by 0.999 and 1.001: the ends stored are those of the file.
    {"ZeitbereichGleicheEnden",
     [] {
       sprungantwort();
       steuer_klicken(Form1->BXachse);
     },
     [] {
       eingeben_und_verlassen(*Form4->E_tmax, "7");
       eingeben_und_verlassen(*Form4->E_tmin, "7");
       steuer_klicken(Form4->Bzeitende);
     },
     {}, form4_offen, nullptr, [] { return zeit_min == 6.993L && zeit_max == 7.007L; }},
    {"ZeitbereichLangerText",
     [] {
       sprungantwort();
       steuer_klicken(Form1->BXachse);
     },
     [] {
       eingeben_und_verlassen(*Form4->E_tmax, "30.0000000000000000004");
       steuer_klicken(Form4->Bzeitende);
     },
     {}, form4_offen, nullptr, [] { return zeit_max == 30; }},
    {"ZeitbereichAusserhalb",
     [] {
       sprungantwort();
       steuer_klicken(Form1->BXachse);
     },
     [] {
       eintippen(Form4->E_tmax, "2E10");
       steuer_klicken(Form4->Bzeitende);
     },
     {"Ihre Eingabe   2E10   liegt ausserhalb des zulässigen Wertebereiches!\r" + std::string(23, ' ') +
      "-1.000000000E+010 <= Zahl <= 1.000000000E+010"},
     form4_offen, [] { steuer_klicken(Form4->Bzeitabbr); }, nullptr},
    {"FrequenzbereichRaender",
     [] {
       bode_zeichnen(1);
       ereignisse_verarbeiten();
       steuer_klicken(Form1->BXachse);
     },
     [] {
       eingeben_und_verlassen(*Form4->E_ominexp, "-9");
       eingeben_und_verlassen(*Form4->E_omaxexp, "12");
       steuer_klicken(Form4->Bfreqende);
     },
     {}, form4_offen, nullptr, [] { return omega_min == 1e-9L && omega_max == 1e12L; }},
    {"SinusAmplitude",
     [] { menue_waehlen(*Form1, {B, Z, "ANTWORT AUF SINUS- SIGNAL"}); },
     [] {
       eingeben_und_verlassen(*Form4->E_ampl, "1.00000000000000049");
       steuer_klicken(Form4->Bsinusende);
     },
     {}, form4_offen, nullptr, [] { return sinus_amplitude == 1; }},
    {"AllgemeinesSignal",
     [] { menue_waehlen(*Form1, {B, Z, "ANTWORT AUF ALLGEMEINES SIGNAL"}); },
     [] {
       eingeben_und_verlassen(*Form4->E_n1, "1");
       eingeben_und_verlassen(*Form4->E_n0, "2.0000000000000000001");
       steuer_klicken(Form4->Ballgende);
     },
     {}, form4_offen, nullptr, [] { return allg_signal_nenner[0] == 2; }},
    {"Wertebereich",
     [] {
       sprungantwort();
       steuer_klicken(Form1->BYachse1);
     },
     [] {
       eingeben_und_verlassen(*Form4->E_maxy1, "5.00000000000000000001");
       eingeben_und_verlassen(*Form4->E_miny1, "-1");
       steuer_klicken(Form4->Byachse1ende);
     },
     {}, form4_offen, nullptr, [] { return zeit_y_benutzer_max == 5 && zeit_y_benutzer_min == -1; }},
};

class eingabe_datei : public hauptfenster_test, public testing::WithParamInterface<fall> {
 protected:
  void SetUp() override {
    hauptfenster_test::SetUp();
    // Plant PT1 (K 1, T 1), loop open, W to X.
    block_daten[7].typ = 13;
    block_daten[7].name = typ_katalog[13].typ;
    block_daten[7].anzahl = typ_katalog[13].anzpar;
    block_daten[7].par[1] = 1;
    block_daten[7].par[2] = 1;
    blockschaltbild_zeichnen();
  }
  void TearDown() override {
    if (Form4->ist_sichtbar()) Form4->verbergen();
    if (Form2->ist_sichtbar()) Form2->verbergen();
    ereignisse_verarbeiten();
    grafik_beenden();
    blockschaltbild_zeichnen();
    for (const char* d : {"ZADOV_05.DAT", "ZADOV_XX.DAT"}) std::remove(d);
    hauptfenster_test::TearDown();
  }
};

TEST_P(eingabe_datei, AbgewiesenImFensterOderGespeichertUndGleichZurueckgelesen) {
  const fall& f = GetParam();
  f.vorbereiten();
  ereignisse_verarbeiten();
  rekorder().leeren();
  const kreis_stand vorher = kreis_lesen();
  f.eingeben();
  if (!f.meldungen.empty()) {
    EXPECT_EQ(meldungs_texte(), f.meldungen);
    EXPECT_TRUE(f.offen());
    if (f.abbrechen) {
      f.abbrechen();
      ereignisse_verarbeiten();
      EXPECT_EQ(kreis_lesen(), vorher);
    }
    return;
  }
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_FALSE(f.offen());
  EXPECT_TRUE(f.gespeichert());
  const kreis_stand gespeichert = kreis_lesen();
  rekorder().leeren();
  datensatz_speichern(5);
  EXPECT_TRUE(datensatz_letzte_rechnung_schreiben());
  EXPECT_TRUE(meldungs_texte().empty());
  for (int platz : {5, 99}) {
    SCOPED_TRACE(platz);
    globale_vorgaben_setzen();
    ASSERT_TRUE(datensatz_lesen(platz));
    EXPECT_EQ(kreis_lesen(), gespeichert);
  }
  EXPECT_TRUE(meldungs_texte().empty());
}

INSTANTIATE_TEST_SUITE_P(Tabelle, eingabe_datei, testing::ValuesIn(faelle),
                         [](const testing::TestParamInfo<fall>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace zadov::test
