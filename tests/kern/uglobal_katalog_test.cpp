// The block-type catalogue, the type lists and the hint lines, with the default and a configured symbol.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modell/Uglobal.h"

using namespace zadov;

namespace {

// One expected catalogue entry. namen and vorgaben hold exactly anzpar entries. The line vectors
// hold fkt1, fkt2 and fkt3 in that order.
struct erwartet {
  int nr;
  const char* typ;
  int anzpar;
  std::vector<std::string> namen;
  std::vector<extended> vorgaben;
  std::vector<std::string> zeilen_g_s;  // fkt1, fkt2, fkt3 with symbol "G" and variable "s"
  std::vector<std::string> zeilen_f_p;  // the same with "F" and "p"
};

// The lines are the fixed pieces of the type table joined with the letters, written out in full.
const erwartet katalog_erwartet[22] = {
    {1, "E I N S", 1, {"Kp"},
     {1.0L},
     {"", "G(s) = 1", ""},
     {"", "F(p) = 1", ""}},
    {2, "P", 1, {"Kp"},
     {1.0L},
     {"", "G(s) = Kp", ""},
     {"", "F(p) = Kp", ""}},
    {3, "I", 1, {"Ki"},
     {1.0L},
     {"        Ki", "G(s) = ----", "        s"},
     {"        Ki", "F(p) = ----", "        p"}},
    {4, "PI a", 2, {"Kp", "Tn"},
     {1.0L, 1.0L},
     {"             1 + s·Tn", "G(s) = Kp · ----------", "               s·Tn"},
     {"             1 + p·Tn", "F(p) = Kp · ----------", "               p·Tn"}},
    {5, "PI b", 3, {"Kr", "Kp", "Ki"},
     {1.0L, 1.0L, 0.0L},
     {"                    Ki", "G(s) = Kr · ( Kp + ---- )", "                    s"},
     {"                    Ki", "F(p) = Kr · ( Kp + ---- )", "                    p"}},
    {6, "DT 1", 2, {"Kd", "T1"},
     {1.0L, 0.0L},
     {"         s·Kd", "G(s) = ----------", "        1 + s·T1"},
     {"         p·Kd", "F(p) = ----------", "        1 + p·T1"}},
    {7, "PDT1 a", 3, {"Kp", "Tv", "T1"},
     {1.0L, 0.0L, 0.0L},
     {"             1 + s·Tv", "G(s) = Kp · ----------", "             1 + s·T1"},
     {"             1 + p·Tv", "F(p) = Kp · ----------", "             1 + p·T1"}},
    {8, "PDT1 b", 4, {"Kr", "Kp", "Kd", "T1"},
     {1.0L, 1.0L, 0.0L, 0.0L},
     {"             Kp + s·Kd", "G(s) = Kr · -----------", "             1 + s·T1"},
     {"             Kp + p·Kd", "F(p) = Kr · -----------", "             1 + p·T1"}},
    {9, "PID b", 4, {"Kr", "Kp", "Ki", "Kd"},
     {1.0L, 1.0L, 0.0L, 0.0L},
     {"                    Ki", "G(s) = Kr · ( Kp + ---- + s·Kd )", "                    s"},
     {"                    Ki", "F(p) = Kr · ( Kp + ---- + p·Kd )", "                    p"}},
    {10, "PID a", 3, {"Kp", "Tn", "Tv"},
     {1.0L, 1.0L, 0.0L},
     {"            ( 1 + s·Tv )·( 1 + s·Tn )", "G(s) = Kp · -------------------------", "                       s·Tn"},
     {"            ( 1 + p·Tv )·( 1 + p·Tn )", "F(p) = Kp · -------------------------", "                       p·Tn"}},
    {11, "PIDT1 b", 5, {"Kr", "Kp", "Ki", "Kd", "T1"},
     {1.0L, 1.0L, 0.0L, 0.0L, 0.0L},
     {"           Kr               Ki", "G(s) = ---------- · ( Kp + ---- + s·Kd )", "        1 + s·T1            s"},
     {"           Kr               Ki", "F(p) = ---------- · ( Kp + ---- + p·Kd )", "        1 + p·T1            p"}},
    {12, "PIDT1 a", 4, {"Kp", "Tn", "Tv", "T1"},
     {1.0L, 1.0L, 0.0L, 0.0L},
     {"            ( 1 + s·Tv )·( 1 + s·Tn )", "G(s) = Kp · -------------------------", "                s·Tn ·( 1 + s·T1 )"},
     {"            ( 1 + p·Tv )·( 1 + p·Tn )", "F(p) = Kp · -------------------------", "                p·Tn ·( 1 + p·T1 )"}},
    {13, "PT1", 2, {"Kp", "T1"},
     {1.0L, 0.0L},
     {"                1", "G(s) = Kp · ----------", "             1 + s·T1 "},
     {"                1", "F(p) = Kp · ----------", "             1 + p·T1 "}},
    {14, "PT2 a", 3, {"Kp", "T11", "T12"},
     {1.0L, 0.0L, 0.0L},
     {"                         1", "G(s) = Kp · --------------------------", "            ( 1 + s·T11 )·(1 + s·T12 )"},
     {"                         1", "F(p) = Kp · --------------------------", "            ( 1 + p·T11 )·(1 + p·T12 )"}},
    {15, "PT2 b", 3, {"Kp", "T1", "T2²"},
     {1.0L, 0.0L, 0.0L},
     {"                     1", "G(s) = Kp · -------------------", "             1 + s·T1 + s²·T2² "},
     {"                     1", "F(p) = Kp · -------------------", "             1 + p·T1 + p²·T2² "}},
    {16, "PT2 c", 3, {"Kp", "Wo", "D"},
     {1.0L, 1.0L, 1.0L},
     {"                         1", "G(s) = Kp · ---------------------------", "             1 + s·2·D / Wo + s² / Wo² "},
     {"                         1", "F(p) = Kp · ---------------------------", "             1 + p·2·D / Wo + p² / Wo² "}},
    {17, "PT2 d", 3, {"Kp", "alpha", "beta"},
     {1.0L, -1.0L, 0.0L},
     {"                             alpha² + beta²", "G(s) = Kp · -----------------------------------------------------", "            ( s - [ alpha + j·beta ] )·( s - [ alpha - j·beta ] )"},
     {"                             alpha² + beta²", "F(p) = Kp · -----------------------------------------------------", "            ( p - [ alpha + j·beta ] )·( p - [ alpha - j·beta ] )"}},
    {18, "GRAD 6", 15, {"Kp", "b0", "b1", "b2", "b3", "b4", "b5", "b6", "a0", "a1", "a2", "a3", "a4", "a5", "a6"},
     {1.0L, 1.0L, 0.0L, 0.0L, 0.0L, 0.0L, 0.0L, 0.0L, 1.0L, 0.0L, 0.0L, 0.0L, 0.0L, 0.0L, 0.0L},
     {"             b0 +b1·s +b2·s^2 +b3·s^3 +b4·s^4 +b5·s^5 +b6·s^6", "G(s) = Kp · --------------------------------------------------", "             a0 +a1·s +a2·s^2 +a3·s^3 +a4·s^4 +a5·s^5 +a6·s^6"},
     {"             b0 +b1·p +b2·p^2 +b3·p^3 +b4·p^4 +b5·p^5 +b6·p^6", "F(p) = Kp · --------------------------------------------------", "             a0 +a1·p +a2·p^2 +a3·p^3 +a4·p^4 +a5·p^5 +a6·p^6"}},
    {19, "PI c", 3, {"K", "Kp", "Ki"},
     {1.0L, 1.0L, 0.0L},
     {"                   Ki", "G(s) = K · ( Kp + ---- )", "                   s"},
     {"                   Ki", "F(p) = K · ( Kp + ---- )", "                   p"}},
    {20, "ALLPASS", 2, {"a1", "a2"},
     {0.0L, 0.0L},
     {"        1 - a1·s + a2·s²", "G(s) = ------------------", "        1 + a1·s + a2·s²"},
     {"        1 - a1·p + a2·p²", "F(p) = ------------------", "        1 + a1·p + a2·p²"}},
    {21, "PDT1 c", 4, {"K", "Kp", "Kd", "T1"},
     {1.0L, 1.0L, 0.0L, 0.0L},
     {"            Kp + s·Kd", "G(s) = K · -----------", "            1 + s·T1"},
     {"            Kp + p·Kd", "F(p) = K · -----------", "            1 + p·T1"}},
    {22, "PIDT1 c", 5, {"Kr", "Kp", "Ki", "Kd", "T1"},
     {1.0L, 1.0L, 0.0L, 0.0L, 0.0L},
     {"                    Ki       s·Kd", "G(s) = Kr · ( Kp + ---- + ---------- )", "                    s      1 + s·T1"},
     {"                    Ki       p·Kd", "F(p) = Kr · ( Kp + ---- + ---------- )", "                    p      1 + p·T1"}},
};

// A configuration hook that only changes the symbol and the variable. It is handed to
// konfig_leser_setzen so globale_vorgaben_setzen calls it.
void konfig_f_p() {
  symbol = "F";
  laplace_variable = "p";
}

class Katalog : public ::testing::Test {
 protected:
  // Removes the hook after each test. Otherwise every later call of globale_vorgaben_setzen would
  // still switch to F and p.
  void TearDown() override { konfig_leser_setzen(nullptr); }
};

// Walks all 22 types. Parameters are 1-based up to 15. Slots up to anzpar must carry the expected
// name and default, and every slot past it must be empty with default 0. For example, type 13 has
// anzpar 2: slot 1 is "Kp"/1, slot 2 is "T1"/0, and slots 3 to 15 are ""/0.
void katalog_pruefen(bool f_p) {
  for (const erwartet& e : katalog_erwartet) {
    // Tags every failure with the type number, because a single loop covers all 22 types.
    SCOPED_TRACE("Typ " + std::to_string(e.nr));
    const Twahl_typ& k = typ_katalog[e.nr];
    EXPECT_EQ(k.typ, e.typ);
    EXPECT_EQ(k.anzpar, e.anzpar);
    for (long j = 1; j <= 15; ++j) {
      if (j <= e.anzpar) {
        EXPECT_EQ(k.partext[j], e.namen[j - 1]) << j;
        EXPECT_EQ(k.vorpar[j], e.vorgaben[j - 1]) << j;
      } else {
        EXPECT_EQ(k.partext[j], "") << j;
        EXPECT_EQ(k.vorpar[j], 0.0L) << j;
      }
    }
    // The same table is checked against either letter set, depending on which configuration was
    // active when the catalogue was filled.
    const std::vector<std::string>& z = f_p ? e.zeilen_f_p : e.zeilen_g_s;
    EXPECT_EQ(k.fkt1, z[0]);
    EXPECT_EQ(k.fkt2, z[1]);
    EXPECT_EQ(k.fkt3, z[2]);
  }
}

}  // namespace

TEST_F(Katalog, AlleTypenMitGUndS) {
  globale_vorgaben_setzen();
  katalog_pruefen(false);
}

TEST_F(Katalog, KonfigurationMitFUndPGiltVorDemFuellen) {
  // The hook is set before the start-up routine. Seeing F and p in the lines shows the routine
  // calls the hook before it fills the catalogue.
  konfig_leser_setzen(konfig_f_p);
  globale_vorgaben_setzen();
  katalog_pruefen(true);
  for (long t = 1; t <= 22; ++t) {
    const Twahl_typ& k = typ_katalog[t];
    EXPECT_EQ(k.fkt2.rfind("F(p", 0), 0u) << t;
    // The fixed pieces of the lines contain no 'G' and no lowercase 's'. Any such letter left over
    // would come from the default symbol or variable not being replaced.
    for (const std::string* zeile : {&k.fkt1, &k.fkt2, &k.fkt3}) {
      EXPECT_EQ(zeile->find('G'), std::string::npos) << t << ": " << *zeile;
      EXPECT_EQ(zeile->find('s'), std::string::npos) << t << ": " << *zeile;
    }
  }
}

TEST_F(Katalog, TypFuenfzehnTraegtDasQuadratImNamen) {
  globale_vorgaben_setzen();
  // "T2²" is three characters: the superscript two is one character of the 5 allowed.
  EXPECT_EQ(typ_katalog[15].partext[3], "T2\u00b2");
  // zeichen_anzahl counts characters, not bytes. "²" takes two bytes in UTF-8, so a byte count
  // would give 4.
  EXPECT_EQ(zeichen_anzahl(typ_katalog[15].partext[3]), 3u);
  // Every type name and every parameter name of all 22 types must fit its length limit when
  // counted in characters.
  for (long t = 1; t <= 22; ++t) {
    EXPECT_LE(zeichen_anzahl(typ_katalog[t].typ), laenge_typname) << t;
    for (long j = 1; j <= 15; ++j) EXPECT_LE(zeichen_anzahl(typ_katalog[t].partext[j]), laenge_partext);
  }
}

TEST_F(Katalog, NeuAufbauLaesstDieBloeckeUnveraendert) {
  globale_vorgaben_setzen();
  Tblock_daten& strecke = block_daten[7];
  strecke.typ = 13;
  strecke.name = "PT1";
  strecke.anzahl = 2;
  strecke.par[1] = 2.5L;
  strecke.par[2] = 7.25L;
  // Slot 9 lies beyond the PT1 count of 2. It must survive too, which shows the rebuild does not
  // touch block_daten at all.
  strecke.par[9] = -3;  // beyond the type's count, kept as well
  block_daten[6].typ = 18;
  block_daten[6].anzahl = 15;
  // The values j/8 are exact binary fractions, so the whole-block equality below cannot fail
  // through rounding.
  for (long j = 1; j <= 15; ++j) block_daten[6].par[j] = static_cast<extended>(j) / 8;
  const Tbloecke vorher = block_daten;
  symbol = "F";
  laplace_variable = "p";
  blocktypen_katalog_fuellen();
  EXPECT_EQ(block_daten, vorher);
  // The rebuild did take the new variable p, so the catalogue really was refilled while the blocks
  // stayed the same.
  EXPECT_EQ(typ_katalog[13].fkt3, "             1 + p·T1 ");
  // The defaults offered for a newly chosen type still come from the catalogue.
  EXPECT_EQ(typ_katalog[13].vorpar[1], 1.0L);
  EXPECT_EQ(typ_katalog[13].vorpar[2], 0.0L);
}

TEST_F(Katalog, NeuAufbauSetztVeraenderteVorgabenZurueck) {
  globale_vorgaben_setzen();
  // Both a default within a type's count and one beyond it are changed here.
  typ_katalog[16].vorpar[2] = 42;   // a Monte-Carlo run scatters the catalogue too
  typ_katalog[3].vorpar[7] = 5;     // and a stray value beyond the count
  // Refilling restores every default, including the stray slot, which goes back to 0.
  blocktypen_katalog_fuellen();
  EXPECT_EQ(typ_katalog[16].vorpar[2], 1.0L);
  EXPECT_EQ(typ_katalog[3].vorpar[7], 0.0L);
}

// typ_auswahl holds three 1-based lists of type numbers in the order they are shown. anzahl is
// each list's length, and the slots up to 13 past that length hold 0. For example, list 2 has 3
// entries, so slots 4 to 13 must be 0.
TEST(Typauswahl, DreiReihenInAnzeigereihenfolge) {
  globale_vorgaben_setzen();
  const std::vector<std::vector<int>> reihen = {
      {1, 2, 3, 19, 13, 14, 15, 16, 17, 7, 21, 20, 18},
      {1, 13, 15},
      {1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 12, 11, 22},
  };
  for (long art = 1; art <= 3; ++art) {
    const std::vector<int>& r = reihen[art - 1];
    EXPECT_EQ(typ_auswahl[art].anzahl, r.size()) << art;
    for (long i = 1; i <= 13; ++i) {
      int soll = i <= static_cast<long>(r.size()) ? r[i - 1] : 0;
      EXPECT_EQ(typ_auswahl[art].typ[i], soll) << art << "," << i;
    }
  }
}

TEST(Typhinweise, StichprobeDerZeilen) {
  globale_vorgaben_setzen();
  // A blank hint line is 55 spaces. A line holding only "UND" is padded to the same 55 characters.
  const std::string leer(55, ' ');
  const std::string und = "UND" + std::string(52, ' ');
  struct fall {
    long zeile, typ;
    std::string text;
  };
  // Each case is indexed as hint line (1 to 6) by type number. This is a sample of the table, not
  // a full check.
  const fall faelle[] = {
      {1, 1, leer},
      {2, 1, "BEI DIESEM BLOCK-TYP IST KEINE EINGABE MÖGLICH    "},
      {4, 1, "DA ER  I M M E R  DIE VERSTÄRKUNG  1  BEHÄLT      "},
      {6, 1, leer},
      {4, 2, "FÜR    Kp    IST DER WERT  0  UNZULÄSSIG  "},
      {4, 3, "FÜR    Ki    IST DER WERT  0  UNZULÄSSIG  "},
      {2, 3, leer},
      {4, 12, "FÜR    Kp    UND    Tn    IST DER WERT  0  UNZULÄSSIG  "},
      {2, 22, "FÜR    Kr    IST DER WERT  0  UNZULÄSSIG "},
      {4, 22, und},
      {6, 22, "Kp   UND    Ki   UND    Kd   DÜRFEN NICHT GLEICHZEITIG  0  SEIN"},
      {6, 5, "Kp   UND    Ki   DÜRFEN NICHT GLEICHZEITIG  0  SEIN"},
      {6, 8, "Kp   UND    Kd   DÜRFEN NICHT GLEICHZEITIG  0  SEIN"},
      {6, 16, "Wo   MUSS  GRÖSSER ALS NULL  SEIN"},
      {2, 17, "FÜR    Kp    IST DER WERT  0  UNZULÄSSIG  "},
      {3, 17, und},
      {4, 17, "alpha   UND    beta   DÜRFEN NICHT GLEICHZEITIG  0  SEIN"},
      {5, 17, und},
      {6, 17, "beta   MUSS  >= 0  SEIN"},
      {2, 18, "FÜR  Kp IST DER WERT 0 UNZULÄSSIG "},
      {3, 18, und},
      {6, 18, "DIE NENNER- KOEFFIZIENTEN  a  DÜRFEN NICHT ALLE  0  SEIN"},
      {1, 18, leer},
      {2, 19, "FÜR   K   IST DER WERT  0  UNZULÄSSIG "},
      {6, 19, "Kp  UND   Ki   DÜRFEN NICHT GLEICHZEITIG  0  SEIN"},
      {4, 20, "DIE WERTE FÜR   a1  UND   a2  MÜSSEN  >= 0  SEIN"},
      {2, 20, leer},
      {2, 21, "FÜR  K  IST DER WERT  0  UNZULÄSSIG "},
      {6, 21, "Kp UND  Kd DÜRFEN NICHT GLEICHZEITIG  0  SEIN"},
      {4, 13, "FÜR    Kp    IST DER WERT  0  UNZULÄSSIG  "},
      {2, 13, leer},
  };
  for (const fall& f : faelle)
    EXPECT_EQ(typ_hinweise[f.zeile][f.typ], f.text) << "Zeile " << f.zeile << ", Typ " << f.typ;
}

TEST(Typhinweise, BleibenBeimNeuAufbauDesKatalogs) {
  globale_vorgaben_setzen();
  // Unlike the type lines, the hints contain no symbol or variable, so refilling the catalogue
  // under F and p must leave them exactly as they were.
  const auto vorher = typ_hinweise;
  symbol = "F";
  laplace_variable = "p";
  blocktypen_katalog_fuellen();
  EXPECT_EQ(typ_hinweise, vorher);
}
