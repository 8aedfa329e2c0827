// The identification model: entry check with list compaction, field texts and enabled rows.
#include "identifikation/U5_Identifikation_modell_kern.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "plattform/Meldungen.h"

using namespace zadov;

namespace {

using F = Tident_feld;
using P = Tident_pruefung;

// One row of the table. vorher builds the starting model, or the model stays at its defaults when
// vorher is empty. The entry is text typed into row nr of field feld, and erwartet is the check's
// answer. pruefen inspects the model afterwards. When mit_zeitkonstanten is false, real poles and
// zeros are typed as corner frequencies Wg, and the stored time constant is 1/Wg.
struct eingabe_fall {
  const char* name;
  bool mit_zeitkonstanten;
  std::function<void(Tident_modell&)> vorher;
  F feld;
  int nr;
  std::string text;
  P erwartet;
  std::function<void(const Tident_modell&)> pruefen;
  std::string meldung;  // "" : no box
};

// The base for the delete, append and gap cases. After row 1 is deleted, the 3 in row 2 is the
// value that must move up to row 1.
Tident_modell zwei_reelle_nullen() {
  Tident_modell m;
  m.ident_anz_t_null = 2;
  m.ident_t_null[1] = 1;
  m.ident_t_null[2] = 3;
  return m;
}


// n times "ä", two UTF-8 bytes each.
std::string umlaute(int n) {
  // Used to show that length is counted in characters: "1" plus 25 umlauts is 26 characters but 51
  // bytes.
  std::string t;
  for (int i = 0; i < n; ++i) t += "ä";
  return t;
}

// Each case starts from a fresh model and a fresh message recorder, so no case sees what an
// earlier one stored or reported.
TEST(IdentModellEingabe, TabelleDerFaelle) {
  const std::vector<eingabe_fall> faelle = {
      {"komma", true, {}, F::k, 0, "1,5", P::gespeichert, [](const Tident_modell& m) { EXPECT_EQ(m.ident_k, 1.5L); }, ""},
      {"blanks davor und danach", true, {}, F::k, 0, " \t2.5  ", P::gespeichert,
       [](const Tident_modell& m) { EXPECT_EQ(m.ident_k, 2.5L); }, ""},
      {"blank in der zahl", true, {}, F::k, 0, "2 . 5", P::abgewiesen, [](const Tident_modell& m) { EXPECT_EQ(m.ident_k, 1); },
       "Ihre Eingabe   2 . 5\renthält unzulässige Zeichen!"},
      // A digit typed before a rewritten field's text: the join is no number, never 50.
      {"ziffer vor dem alten text", true, {}, F::t_pol, 1, "5  0.000", P::abgewiesen,
       [](const Tident_modell& m) { EXPECT_EQ(m.ident_anz_t_pol, 0); },
       "Ihre Eingabe   5  0.000\renthält unzulässige Zeichen!"},
      {"negativ", true, {}, F::k, 0, "-2", P::gespeichert, [](const Tident_modell& m) { EXPECT_EQ(m.ident_k, -2); }, ""},
      {"buchstaben", true, {}, F::k, 0, "abc", P::abgewiesen, [](const Tident_modell& m) { EXPECT_EQ(m.ident_k, 1); },
       "Ihre Eingabe   abc\renthält unzulässige Zeichen!"},
      {"leer", true, {}, F::k, 0, "  ", P::abgewiesen, [](const Tident_modell& m) { EXPECT_EQ(m.ident_k, 1); },
       "Ihre Eingabe   \rist keine zulässige Zahl!"},
      {"d zu gross", true, {}, F::d_null, 1, "2", P::abgewiesen,
       [](const Tident_modell& m) { EXPECT_EQ(m.ident_d_null[1], 0); },
       "Ihre Eingabe   2   liegt ausserhalb des zulässigen Wertebereiches!\r\r           0.000000000E+000 <= Zahl "
       "<=  1.000000000E+000"},
      {"totzeit ueber zeit_max", true, {}, F::ttot, 0, "31", P::abgewiesen,
       [](const Tident_modell& m) { EXPECT_EQ(m.ident_ttot, 0); },
       "Ihre Eingabe   31   liegt ausserhalb des zulässigen Wertebereiches!\r\r           0.000000000E+000 <= Zahl "
       "<=  3.000000000E+001"},
      {"erste reelle null loeschen", true, [](Tident_modell& m) { m = zwei_reelle_nullen(); }, F::t_null, 1, "0",
       P::gespeichert,
       [](const Tident_modell& m) {
         // Typing 0 in time-constant mode deletes the row and compacts the list. The count drops
         // from 2 to 1, the 3 moves to row 1, and row 2 is zeroed so no stale value stays behind
         // the count.
         EXPECT_EQ(m.ident_anz_t_null, 1);
         EXPECT_EQ(m.ident_t_null[1], 3);
         EXPECT_EQ(m.ident_t_null[2], 0);
       },
       ""},
      {"reelle null anhaengen", true, [](Tident_modell& m) { m = zwei_reelle_nullen(); }, F::t_null, 3, "-4",
       P::gespeichert,
       [](const Tident_modell& m) {
         // Row count+1 is the next free row, so appending there is accepted. A negative time
         // constant is stored as it is.
         EXPECT_EQ(m.ident_anz_t_null, 3);
         EXPECT_EQ(m.ident_t_null[3], -4);
       },
       ""},
      {"hinter der naechsten freien zeile", true, [](Tident_modell& m) { m = zwei_reelle_nullen(); }, F::t_null, 4,
       "5", P::abgewiesen,
       [](const Tident_modell& m) {
         // Row 4 would leave row 3 empty, so the entry is refused. The count and row 4 stay as
         // they were.
         EXPECT_EQ(m.ident_anz_t_null, 2);
         EXPECT_EQ(m.ident_t_null[4], 0);
       },
       "Ihre Eingabe   5\rsteht nach einer leeren Zeile: bitte zuerst die Zeile 3 ausfüllen!"},
      {"grenzfrequenz gespeichert als zeitkonstante", false, {}, F::t_pol, 1, "2", P::gespeichert,
       [](const Tident_modell& m) {
         // In corner-frequency mode, Wg = 2 is stored as T = 1/2 = 0.5.
         EXPECT_EQ(m.ident_anz_t_pol, 1);
         EXPECT_EQ(m.ident_t_pol[1], 0.5L);
       },
       ""},
      {"oo loescht den zweiten pol", false,
       [](Tident_modell& m) {
         // The poles are set directly as time constants 2 and 7, whatever the entry mode.
         m.ident_anz_t_pol = 2;
         m.ident_t_pol[1] = 2;
         m.ident_t_pol[2] = 7;
       },
       F::t_pol, 2, "oo", P::gespeichert,
       [](const Tident_modell& m) {
         // "oo" as Wg means T = 0, which deletes row 2. The count goes from 2 to 1, and row 2 is
         // cleared.
         EXPECT_EQ(m.ident_anz_t_pol, 1);
         EXPECT_EQ(m.ident_t_pol[1], 2);
         EXPECT_EQ(m.ident_t_pol[2], 0);
       },
       ""},
      {"OO ebenso", false, [](Tident_modell& m) { m = zwei_reelle_nullen(); }, F::t_null, 1, " OO ", P::gespeichert,
       [](const Tident_modell& m) {
         // Upper case and blanks around the text are accepted. Deleting row 1 again moves the 3
         // up.
         EXPECT_EQ(m.ident_anz_t_null, 1);
         EXPECT_EQ(m.ident_t_null[1], 3);
       },
       ""},
      // The range -1E10 .. 1E10 holds 0: the box names the rule that refuses it, and the way to delete.
      {"grenzfrequenz 0 abgewiesen", false, {}, F::t_null, 1, "0", P::abgewiesen,
       [](const Tident_modell& m) { EXPECT_EQ(m.ident_anz_t_null, 0); },
       "Ihre Eingabe   0   ist als Grenzfrequenz nicht zulässig!\r\r"
       "          Wg = 0  gäbe eine unendliche Zeitkonstante.\r"
       "          Löschen reeller Polstellen oder Nullstellen :  Wg = oo eingeben"},
      {"grenzfrequenz 0,0 ebenso", false, {}, F::t_pol, 1, "0,0", P::abgewiesen,
       [](const Tident_modell& m) { EXPECT_EQ(m.ident_anz_t_pol, 0); },
       "Ihre Eingabe   0.0   ist als Grenzfrequenz nicht zulässig!\r\r"
       "          Wg = 0  gäbe eine unendliche Zeitkonstante.\r"
       "          Löschen reeller Polstellen oder Nullstellen :  Wg = oo eingeben"},
      // 1/T and 1/Wg of a subnormal number are no finite numbers: no time constant of infinity is stored
      {"subnormale grenzfrequenz", false, {}, F::t_pol, 1, "1e-4950", P::abgewiesen,
       [](const Tident_modell& m) {
         // Nothing of the refused entry is kept: no count and no stored value.
         EXPECT_EQ(m.ident_anz_t_pol, 0);
         EXPECT_EQ(m.ident_t_pol[1], 0);
       },
       "Ihre Eingabe   1e-4950\rist keine zulässige Zahl!"},
      {"subnormale zeitkonstante", true, {}, F::t_null, 1, "1e-4950", P::abgewiesen,
       [](const Tident_modell& m) {
         EXPECT_EQ(m.ident_anz_t_null, 0);
         EXPECT_EQ(m.ident_t_null[1], 0);
       },
       "Ihre Eingabe   1e-4950\rist keine zulässige Zahl!"},
      {"oo im K abgewiesen", false, {}, F::k, 0, "oo", P::abgewiesen, [](const Tident_modell& m) { EXPECT_EQ(m.ident_k, 1); },
       "Ihre Eingabe   oo\renthält unzulässige Zeichen!"},
      {"oo als zeitkonstante abgewiesen", true, {}, F::t_null, 1, "oo", P::abgewiesen,
       [](const Tident_modell& m) { EXPECT_EQ(m.ident_anz_t_null, 0); }, "Ihre Eingabe   oo\renthält unzulässige Zeichen!"},
      {"oo im Wo abgewiesen", false, {}, F::wo_pol, 1, "oo", P::abgewiesen,
       [](const Tident_modell& m) { EXPECT_EQ(m.ident_wo_pol[1], 0); }, "Ihre Eingabe   oo\renthält unzulässige Zeichen!"},
      {"inf abgewiesen", true, {}, F::ttot, 0, "inf", P::abgewiesen,
       [](const Tident_modell& m) { EXPECT_EQ(m.ident_ttot, 0); }, "Ihre Eingabe   inf\renthält unzulässige Zeichen!"},
      {"zu lang, nicht abgeschnitten", true, {}, F::k, 0, "1.00000000000000000002", P::abgewiesen,
       [](const Tident_modell& m) { EXPECT_EQ(m.ident_k, 1); },
       "Ihre Eingabe   1.000000000000000000...\rist zu lang: eine Zahl hat hier höchstens 20 Zeichen!"},
      {"eine million ziffern", true, {}, F::ttot, 0, std::string(1000000, '9'), P::abgewiesen,
       [](const Tident_modell& m) { EXPECT_EQ(m.ident_ttot, 0); },
       "Ihre Eingabe   " + std::string(20, '9') + "...\rist zu lang: eine Zahl hat hier höchstens 20 Zeichen!"},
      // Characters count, not bytes: the quote holds 20 whole letters of two bytes each.
      {"zu lang mit umlauten", true, {}, F::k, 0, "1" + umlaute(25), P::abgewiesen,
       [](const Tident_modell& m) { EXPECT_EQ(m.ident_k, 1); },
       "Ihre Eingabe   1" + umlaute(19) + "...\rist zu lang: eine Zahl hat hier höchstens 20 Zeichen!"},
      {"elf umlaute sind nicht zu lang", true, {}, F::k, 0, umlaute(11), P::abgewiesen,
       [](const Tident_modell& m) { EXPECT_EQ(m.ident_k, 1); },
       "Ihre Eingabe   " + umlaute(11) + "\renthält unzulässige Zeichen!"},
      {"20 zeichen, die blanks zaehlen nicht", true, {}, F::k, 0, "  1.234567890123456789  ", P::gespeichert,
       [](const Tident_modell& m) { EXPECT_EQ(m.ident_k, 1.234567890123456789L); }, ""},
      {"wo fuehrt zum d", true, {}, F::wo_null, 1, "3", P::weiter_zu_d,
       [](const Tident_modell& m) {
         // A Wo alone is stored but not counted. The answer weiter_zu_d sends the entry on to the
         // D of the same row.
         EXPECT_EQ(m.ident_anz_ko_null, 0);
         EXPECT_EQ(m.ident_wo_null[1], 3);
       },
       ""},
      {"d zaehlt das paar", true, [](Tident_modell& m) { m.ident_wo_null[1] = 3; }, F::d_null, 1, "0,5", P::gespeichert,
       [](const Tident_modell& m) {
         // The D completes the pair whose Wo was set beforehand, so the pair is counted now.
         EXPECT_EQ(m.ident_anz_ko_null, 1);
         EXPECT_EQ(m.ident_d_null[1], 0.5L);
       },
       ""},
      {"d ohne wo zaehlt nicht", true, {}, F::d_pol, 1, "0.5", P::gespeichert,
       [](const Tident_modell& m) { EXPECT_EQ(m.ident_anz_ko_pol, 0); }, ""},
      {"paar geloescht, das naechste rueckt auf", true,
       [](Tident_modell& m) {
         // Pair 1 already has Wo 0. Pair 2 is complete, and row 3 holds only a Wo that is not
         // counted.
         m.ident_anz_ko_pol = 2;
         m.ident_wo_pol[1] = 0;  // Wo already cleared, D still set
         m.ident_d_pol[1] = 0.3L;
         m.ident_wo_pol[2] = 5;
         m.ident_d_pol[2] = 0.7L;
         m.ident_wo_pol[3] = 9;  // a third pair waiting for its D
       },
       F::d_pol, 1, "0", P::gespeichert,
       [](const Tident_modell& m) {
         // D = 0 with Wo already 0 deletes pair 1. Pair 2 (5, 0.7) moves to row 1, and the
         // uncounted Wo 9 moves to row 2. Row 3 is cleared, and the count goes from 2 to 1.
         EXPECT_EQ(m.ident_anz_ko_pol, 1);
         EXPECT_EQ(m.ident_wo_pol[1], 5);
         EXPECT_EQ(m.ident_d_pol[1], 0.7L);
         EXPECT_EQ(m.ident_wo_pol[2], 9);
         EXPECT_EQ(m.ident_wo_pol[3], 0);
         EXPECT_EQ(m.ident_d_pol[4], 0);
       },
       ""},
      {"wo 0 allein loescht nicht", true,
       [](Tident_modell& m) {
         // A counted pair, Wo 2 with D 0.3.
         m.ident_anz_ko_pol = 1;
         m.ident_wo_pol[1] = 2;
         m.ident_d_pol[1] = 0.3L;
       },
       F::wo_pol, 1, "0", P::gespeichert,
       [](const Tident_modell& m) {
         // Wo = 0 alone neither uncounts the pair nor clears its D. A pair is deleted only when
         // both of its fields are 0.
         EXPECT_EQ(m.ident_anz_ko_pol, 1);
         EXPECT_EQ(m.ident_d_pol[1], 0.3L);
       },
       ""},
  };
  for (const eingabe_fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The recorder collects the message boxes the check raises, so their kind and text can be
    // compared.
    meldungs_rekorder_aktiv aufnahme;
    Tident_modell m;
    if (f.vorher) f.vorher(m);
    // The limits come from ident_feld_bereich with 30. The dead-time case shows 30 as its upper
    // bound, and the D case shows the range 0 to 1.
    const Tident_bereich b = ident_feld_bereich(f.feld, 30);
    EXPECT_EQ(uefkt_eingabe_pruefen(m, f.feld, f.nr, f.text, b.minimum, b.maximum, f.mit_zeitkonstanten), f.erwartet);
    if (f.pruefen) f.pruefen(m);
    // An empty meldung means no box at all. Otherwise exactly one error box with the exact text is
    // expected; "\r" separates its lines.
    if (f.meldung.empty()) {
      EXPECT_TRUE(aufnahme.rekorder.eintraege.empty());
    } else {
      ASSERT_EQ(aufnahme.rekorder.eintraege.size(), 1u);
      EXPECT_EQ(aufnahme.rekorder.eintraege[0].art, meldung_art::fehler);
      EXPECT_EQ(aufnahme.rekorder.eintraege[0].text, f.meldung);
    }
  }
}

// An entry into a later row is refused until the rows before it are filled; then the lists stay packed.
TEST(IdentModellEingabe, PaareNacheinanderEingeben) {
  meldungs_rekorder_aktiv aufnahme;
  Tident_modell m;
  const Tident_bereich wo = ident_feld_bereich(F::wo_pol, 30), d = ident_feld_bereich(F::d_pol, 30);
  // Row 2 comes before row 1 is filled, so it is refused. This is the only box of the sequence.
  EXPECT_EQ(uefkt_eingabe_pruefen(m, F::wo_pol, 2, "4", wo.minimum, wo.maximum, true), P::abgewiesen);
  EXPECT_EQ(uefkt_eingabe_pruefen(m, F::wo_pol, 1, "3", wo.minimum, wo.maximum, true), P::weiter_zu_d);
  EXPECT_EQ(uefkt_eingabe_pruefen(m, F::d_pol, 1, "0.4", d.minimum, d.maximum, true), P::gespeichert);
  // With pair 1 counted, row 2 is now the next free row.
  EXPECT_EQ(uefkt_eingabe_pruefen(m, F::wo_pol, 2, "4", wo.minimum, wo.maximum, true), P::weiter_zu_d);
  // D = 1 is the top of the range and is accepted as a bound included in it.
  EXPECT_EQ(uefkt_eingabe_pruefen(m, F::d_pol, 2, "1", d.minimum, d.maximum, true), P::gespeichert);
  EXPECT_EQ(m.ident_anz_ko_pol, 2);
  // Every entry but the first refused one ran without a message.
  EXPECT_EQ(aufnahme.rekorder.eintraege.size(), 1u);
  // Deleting the first pair by its two fields moves the second up.
  EXPECT_EQ(uefkt_eingabe_pruefen(m, F::wo_pol, 1, "0", wo.minimum, wo.maximum, true), P::gespeichert);
  // Wo = 0 alone leaves both pairs counted.
  EXPECT_EQ(m.ident_anz_ko_pol, 2);
  // D = 0 then deletes pair 1. Pair 2 (4, 1) moves up into row 1.
  EXPECT_EQ(uefkt_eingabe_pruefen(m, F::d_pol, 1, "0", d.minimum, d.maximum, true), P::gespeichert);
  EXPECT_EQ(m.ident_anz_ko_pol, 1);
  EXPECT_EQ(m.ident_wo_pol[1], 4);
  EXPECT_EQ(m.ident_d_pol[1], 1);
}

TEST(IdentModellAnzeige, FeldtexteUndFreieZeilen) {
  Tident_modell m;
  m.ident_t_pol[1] = 5;  // stale value beyond the count is irrelevant for the texts below
  // After the reset, K reads 1 and every other field reads 0, as the texts below show.
  ident_modell_ruecksetzen(m);
  // K has the same text in both modes, because only real poles and zeros switch between T and Wg.
  EXPECT_EQ(uefkt_feld_text(m, F::k, 0, true), " 1.000000000E+000");
  EXPECT_EQ(uefkt_feld_text(m, F::k, 0, false), " 1.000000000E+000");
  EXPECT_EQ(uefkt_feld_text(m, F::ttot, 0, true), "  0.000");
  // An empty lag row has T = 0. In corner-frequency mode it is shown as Wg = oo, in time-constant
  // mode as 0.
  EXPECT_EQ(uefkt_feld_text(m, F::t_pol, 1, false), "  oo");
  EXPECT_EQ(uefkt_feld_text(m, F::t_pol, 1, true), "  0.000");
  // Wo is not converted between modes, so an empty pair shows 0.000 here as well.
  EXPECT_EQ(uefkt_feld_text(m, F::wo_pol, 1, false), "  0.000");
  // Typed as Wg = 2 in corner-frequency mode, shown as its time constant after switching.
  meldungs_rekorder_aktiv aufnahme;
  const Tident_bereich b = ident_feld_bereich(F::t_null, 30);
  // In corner-frequency mode, Wg = 2 is stored as T = 0.5 in row 1 and counted.
  ASSERT_EQ(uefkt_eingabe_pruefen(m, F::t_null, 1, "2", b.minimum, b.maximum, false), P::gespeichert);
  EXPECT_EQ(uefkt_feld_text(m, F::t_null, 1, true), " 5.000000000E-001");
  EXPECT_EQ(uefkt_feld_text(m, F::t_null, 1, false), " 2.000000000E+000");
  // The minus takes its place behind the leading blank, so " 1.0…" becomes " -2.0…", one character
  // longer.
  m.ident_k = -2;
  EXPECT_EQ(uefkt_feld_text(m, F::k, 0, true), " -2.000000000E+000");
  // One real zero: row 2 open, rows 3 and 4 closed; K and Ttot always open.
  EXPECT_TRUE(uefkt_feld_frei(m, F::t_null, 1));
  EXPECT_TRUE(uefkt_feld_frei(m, F::t_null, 2));
  // Rows behind the next free one are closed, which is the same rule that refuses an entry there.
  EXPECT_FALSE(uefkt_feld_frei(m, F::t_null, 3));
  EXPECT_FALSE(uefkt_feld_frei(m, F::t_null, 4));
  // With no pair counted, only row 1 of the pairs is open, so the D of row 2 is closed.
  EXPECT_TRUE(uefkt_feld_frei(m, F::wo_null, 1));
  EXPECT_FALSE(uefkt_feld_frei(m, F::d_null, 2));
  // K and Ttot have no rows; they are asked for with row 0 and are open in both cases.
  EXPECT_TRUE(uefkt_feld_frei(m, F::k, 0));
  EXPECT_TRUE(uefkt_feld_frei(m, F::ttot, 0));
}

}  // namespace
