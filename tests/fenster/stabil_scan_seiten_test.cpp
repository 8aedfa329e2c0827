// The stability scans on Form6 as the user meets them: the page along the variable parameter and the map
// over two controller parameters, through the menu, with their ways back and their refusals.
#include <QEvent>
#include <QObject>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "hauptfenster/U1_Blockbild_menue.h"
#include "plattform/qt/Dienste.h"
#include "modell/Ukreis_wache.h"
#include "plattform/Uhr.h"
#include "stabilitaet/U6_Stabil.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

const std::string B = "  BERECHNUNG WÄHLEN    ";
const std::vector<std::string> var_par = {B, "STABILITÄT", "ALS FKT. DES VARIABLEN PARAMETERS"};
const std::vector<std::string> zwei_par = {B, "STABILITÄT", "ALS FKT. VON BIS 2 REGLER-PARAMETERN"};

class stabil_scan_seiten : public hauptfenster_test {
 protected:
  void TearDown() override {
    if (Form6->ist_sichtbar()) steuer_klicken(Form6->B_zurueck);
    ereignisse_verarbeiten();
    hauptfenster_test::TearDown();
  }
  static bool waehlen(const std::vector<std::string>& pfad) {
    menue_eintrag* e = Form1->menue().pfad(pfad);
    EXPECT_NE(e, nullptr) << pfad.back();
    if (e == nullptr) return false;
    const bool ok = e->ausloesen();
    ereignisse_verarbeiten();
    return ok;
  }
  static bool menue_gesperrt() {
    for (int i = 0; i <= 8; ++i)
      if (Form1->menue().punkt(i).ist_frei()) return false;
    return true;
  }
  static bool menue_frei() {
    for (int i = 0; i <= 9; ++i)
      if (!Form1->menue().punkt(i).ist_frei()) return false;
    return true;
  }
  static std::string form6_text_bei(int x, int y) {
    for (const text_eintrag& e : Form6->zeichenflaeche().journal())
      if (e.x == x && e.y == y) return e.text;
    return "<nichts>";
  }
};

// P gain on 1/(1 + s)³, the loop closed, W to X: stable exactly for −1 < Kp < 8.
void pt3_p_regler(std::vector<extended> werte) {
  globale_vorgaben_setzen();
  block_mit_vorgaben_setzen(6, 2, {2.5L});
  for (long nr : {7, 8, 9}) block_mit_vorgaben_setzen(nr, 13, {1, 1});
  kreis_geschlossen = 1;
  var_block = 6;
  var_parameter = 1;
  for (long k = 1; k <= 4; ++k) var_werte[k] = werte[static_cast<std::size_t>(k - 1)];
}

// The 5-pixel ticks drawn, counted by colour, and their rows.
std::map<rgb_farbe, int> striche_nach_farbe(std::map<rgb_farbe, std::vector<int>>* zeilen = nullptr) {
  std::map<rgb_farbe, int> n;
  for (const linien_lauf& l : Form6->zeichenflaeche().linien_journal()) {
    if (l.stift.breite != 5) continue;
    for (std::size_t k = 0; k + 1 < l.punkte.size(); ++k) {
      ++n[l.stift.farbe];
      if (zeilen) (*zeilen)[l.stift.farbe].push_back(l.punkte[k].y() + 2);
    }
  }
  return n;
}

}  // namespace

// Kp 1 … 20 (h = 0.19): points 1 … 37 (up to 7.84) stable, 38 … 101 unstable, one limit refined to just
// below 8.
TEST_F(stabil_scan_seiten, VariablerParameterBaenderGrenzeUndZurueck) {
  pt3_p_regler({1, 5, 10, 20});
  blockschaltbild_zeichnen();
  rekorder().leeren();
  const Tkreis_stand vorher = kreis_stand_lesen();
  const linien_journal_an journal(Form6->zeichenflaeche());
  ASSERT_TRUE(waehlen(var_par));
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_TRUE(Form6->ist_sichtbar());
  EXPECT_TRUE(menue_gesperrt());
  EXPECT_EQ(kreis_stand_lesen(), vorher);
  EXPECT_EQ(form6_text_bei(20, 221), "I N S T A B I L");
  EXPECT_EQ(form6_text_bei(240, 515),
            "DIE BERECHNUNG DER STABILITÄT ERFOLGTE AN   101   ÄQUIDISTANTEN DISKRETEN PUNKTEN");
  EXPECT_EQ(form6_text_bei(470, 580), "Kp = 8.00000E+000");
  std::map<rgb_farbe, std::vector<int>> zeilen;
  const std::map<rgb_farbe, int> n = striche_nach_farbe(&zeilen);
  EXPECT_EQ(n, (std::map<rgb_farbe, int>{{farbe_stabil, 37}, {farbton_rot, 64}}));
  for (int y : zeilen[farbe_stabil]) EXPECT_EQ(y, 470);
  for (int y : zeilen[farbton_rot]) EXPECT_EQ(y, 230);
  steuer_klicken(Form6->B_zurueck);
  ereignisse_verarbeiten();
  EXPECT_FALSE(Form6->ist_sichtbar());
  EXPECT_TRUE(menue_frei());
  EXPECT_EQ(bild_art, 0);
  EXPECT_EQ(blockbild_aktiv, 1);
}

// Special points on the page: the gain through 0 in the fuchsia band, no limit line.
TEST_F(stabil_scan_seiten, VerstaerkungNullImEigenenBand) {
  pt3_p_regler({-0.5L, -0.25L, 0.25L, 0.5L});
  blockschaltbild_zeichnen();
  rekorder().leeren();
  const linien_journal_an journal(Form6->zeichenflaeche());
  ASSERT_TRUE(waehlen(var_par));
  EXPECT_TRUE(meldungs_texte().empty());
  std::map<rgb_farbe, std::vector<int>> zeilen;
  EXPECT_EQ(striche_nach_farbe(&zeilen), (std::map<rgb_farbe, int>{{farbe_stabil, 100}, {farbton_fuchsia, 1}}));
  EXPECT_EQ(zeilen[farbton_fuchsia], std::vector<int>{390});
  for (const text_eintrag& e : Form6->zeichenflaeche().journal()) EXPECT_LT(e.y, 550) << e.text;
}

// A loop beyond degree 22: one box (the transfer function's own), the window closes, the loop is unchanged.
TEST_F(stabil_scan_seiten, GradAbweisungEinmalUndZurueck) {
  pt3_p_regler({1, 2, 3, 4});
  const std::vector<extended> par = {1, 1, 0, 0, 0, 0, 0, 0, 1, 6, 15, 20, 15, 6, 1};
  for (long nr : {7, 8, 9, 10}) block_mit_nullen_setzen(nr, 18, par);
  blockschaltbild_zeichnen();
  rekorder().leeren();
  const Tkreis_stand vorher = kreis_stand_lesen();
  ASSERT_TRUE(waehlen(var_par));
  EXPECT_EQ(meldungs_texte().size(), 1u);
  EXPECT_FALSE(Form6->ist_sichtbar());
  EXPECT_TRUE(menue_frei());
  EXPECT_EQ(kreis_stand_lesen(), vorher);
}

// ---- The map over two controller parameters ----

namespace {

// Controller `typ` in front of 1/(1 + s)³, the loop closed, W to X, no variation.
void pt3_regler(Tbyte typ, std::vector<extended> regler) {
  globale_vorgaben_setzen();
  block_mit_vorgaben_setzen(6, typ, regler);
  for (long nr : {7, 8, 9}) block_mit_vorgaben_setzen(nr, 13, {1, 1});
  kreis_geschlossen = 1;
}

// The symbols of the map and its legend, counted by their lines: stable four, unstable three, undefined two.
struct symbol_zahlen {
  int stabil, instabil, nicht_definiert;
  bool operator==(const symbol_zahlen&) const = default;
};
symbol_zahlen symbole_zaehlen() {
  const auto segmente = [](rgb_farbe farbe) {
    int n = 0;
    for (const linien_lauf& l : linien_laeufe(Form6->zeichenflaeche(), farbe)) n += int(l.punkte.size()) - 1;
    return n;
  };
  return {segmente(farbe_stabil) / 4, segmente(farbton_rot) / 3, segmente(farbe_akzent) / 2};
}

}  // namespace

// PI b (Kr 1) over Kp (X) and Ki (Y), 0.1 … 1.0: stable exactly where Ki < (1 + Kp)(8 − Kp)/9, 3130 of the
// 3136 points; each count here has the legend's symbol besides.
TEST_F(stabil_scan_seiten, KarteUeberKpUndKi) {
  pt3_regler(5, {1, 0.5L, 0.5L});
  blockschaltbild_zeichnen();
  rekorder().leeren();
  const Tkreis_stand vorher = kreis_stand_lesen();
  ASSERT_TRUE(waehlen(zwei_par));
  EXPECT_TRUE(meldungs_texte().empty());
  ASSERT_TRUE(Form6->ist_sichtbar());
  EXPECT_TRUE(Form6->Preg_par->ist_sichtbar());
  EXPECT_TRUE(menue_gesperrt());
  EXPECT_EQ(Form6->Preg_par->geometry().topLeft(), QPoint(526, 40));
  EXPECT_EQ(form6_text_bei(30, 100), "ALS FUNKTION VON BIS ZU ZWEI REGLER- PARAMETERN");
  EXPECT_EQ(form6_text_bei(650, 246), typ_katalog[5].typ + "-REGLER : ");
  ASSERT_EQ(Form6->RGx->anzahl(), 3);
  ASSERT_EQ(Form6->RGy->anzahl(), 3);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(Form6->Lp[k]->text(), typ_katalog[5].partext[k]);
    EXPECT_TRUE(Form6->Lp[k]->ist_sichtbar());
  }
  EXPECT_FALSE(Form6->Lp[4]->ist_sichtbar());
  EXPECT_EQ(Form6->Lw[2]->text(), "5.00000E-001");
  EXPECT_FALSE(Form6->E_minx->ist_sichtbar());

  ASSERT_TRUE(radio_klicken(*Form6->RGx, 1));
  ASSERT_TRUE(radio_klicken(*Form6->RGy, 2));
  EXPECT_TRUE(Form6->E_minx->ist_sichtbar());
  EXPECT_TRUE(Form6->E_maxy->ist_sichtbar());
  EXPECT_EQ(Form6->E_minx->text(), " +1.00000E-001");
  EXPECT_EQ(Form6->E_maxy->text(), " +1.00000E+000");
  EXPECT_EQ(Form6->Lw[2]->text(), "-------------------->");
  EXPECT_EQ(Form6->Lw[3]->text(), "-------------------->");
  EXPECT_EQ(Form6->Lw[1]->text(), "1.00000E+000");

  const linien_journal_an journal(Form6->zeichenflaeche());
  ASSERT_TRUE(steuer_klicken(Form6->Bstart));
  ereignisse_verarbeiten();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(symbole_zaehlen(), (symbol_zahlen{3130 + 1, 6 + 1, 0 + 1}));
  // The unstable points lie in the top corner of small Kp: columns 0, 1, 2 (x 100, 108, 116) lose 3, 2 and
  // 1 points at the top (y 200 …), the column Kp = 0.1 keeping its lowest 53.
  for (const linien_lauf& l : linien_laeufe(Form6->zeichenflaeche(), farbton_rot))
    if (l.punkte.front().x() < 600) {
      EXPECT_LE(l.punkte.front().x(), 116 - 3);
      EXPECT_LE(l.punkte.front().y(), 216 + 1);
    }
  EXPECT_EQ(form6_text_bei(60, 652), "1.00000E-001");
  EXPECT_EQ(form6_text_bei(300, 652), "Kp");
  EXPECT_EQ(form6_text_bei(50, 440), "Ki");
  EXPECT_EQ(kreis_stand_lesen(), vorher);
  EXPECT_FALSE(sanduhr_an());

  steuer_klicken(Form6->B_zurueck);
  ereignisse_verarbeiten();
  EXPECT_FALSE(Form6->ist_sichtbar());
  EXPECT_FALSE(Form6->Preg_par->ist_sichtbar());
  EXPECT_TRUE(menue_frei());
  EXPECT_EQ(kreis_stand_lesen(), vorher);
}

// While the map grows, the picture is shown at most every 50 ms of the steady clock, and once more when it
// is complete: with the clock standing still only the empty grid and the finished map are painted, with
// 60 ms between two readings every row is. The finished map is the same either way.
TEST_F(stabil_scan_seiten, KarteZeigtIhrWachsenHoechstensAlle50ms) {
  pt3_regler(5, {1, 0.5L, 0.5L});
  blockschaltbild_zeichnen();
  ASSERT_TRUE(waehlen(zwei_par));
  ASSERT_TRUE(radio_klicken(*Form6->RGx, 1));
  ASSERT_TRUE(radio_klicken(*Form6->RGy, 2));
  mal_zaehler zaehler;
  Form6->flaeche()->installEventFilter(&zaehler);
  struct fall {
    std::int64_t schritt_ms;
    int min, max;
  };
  for (const fall f : {fall{0, 2, 3}, fall{60, 56 + 2, 56 + 3}}) {
    std::int64_t t = 1000;
    takt_uhr_setzen([&t, &f] { return t += f.schritt_ms; });
    const linien_journal_an journal(Form6->zeichenflaeche());
    zaehler.n = 0;
    ASSERT_TRUE(steuer_klicken(Form6->Bstart));
    ereignisse_verarbeiten();
    takt_uhr_setzen({});
    EXPECT_GE(zaehler.n, f.min) << f.schritt_ms;
    EXPECT_LE(zaehler.n, f.max) << f.schritt_ms;
    EXPECT_EQ(symbole_zaehlen(), (symbol_zahlen{3130 + 1, 6 + 1, 0 + 1})) << f.schritt_ms;
  }
  Form6->flaeche()->removeEventFilter(&zaehler);
}

// The range edits refuse what is no number with one box each and keep the focus; equal ends are refused at
// Start, swapped ends are swapped; after every refusal the loop is as it was.
TEST_F(stabil_scan_seiten, KarteBereichsfelderFeindlicheEingaben) {
  pt3_regler(5, {1, 0.5L, 0.5L});
  const Tkreis_stand vorher = kreis_stand_lesen();
  ASSERT_TRUE(waehlen(zwei_par));
  ASSERT_TRUE(radio_klicken(*Form6->RGx, 1));
  rekorder().leeren();
  struct fall {
    std::string text, box;
  };
  const fall faelle[] = {
      {"abc", "Ihre Eingabe   abc\renthält unzulässige Zeichen!"},
      {"1E5000", "Ihre Eingabe   1E5000\rist keine zulässige Zahl!"},
      {"", "Ihre Eingabe   \rist keine zulässige Zahl!"},
      {"2E10",
       "Ihre Eingabe   2E10   liegt ausserhalb des zulässigen Wertebereiches!\r                       "
       "-1.00000E+010 <= Zahl <= 1.00000E+010"},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.text);
    rekorder().leeren();
    // After a refusal the field keeps the focus with its text selected: the keys replace it, Backspace alone
    // empties it.
    if (f.text.empty()) {
      ASSERT_EQ(QApplication::focusWidget(), Form6->E_minx);
      taste_druecken(Qt::Key_Backspace);
      taste_druecken(Qt::Key_Tab);
    } else {
      eingeben_und_verlassen(*Form6->E_minx, f.text);
    }
    ereignisse_verarbeiten();
    EXPECT_EQ(meldungs_texte(), std::vector<std::string>{f.box});
    EXPECT_TRUE(zustand(Form6->E_minx).fokus);
    EXPECT_EQ(kreis_stand_lesen(), vorher);
  }
  // A decimal comma is a point; the edit shows the value signed.
  rekorder().leeren();
  eingeben_und_verlassen(*Form6->E_minx, "0,5");
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(Form6->E_minx->text(), " +5.00000E-001");
  // Equal ends: refused at Start, nothing drawn beyond the legend.
  eingeben_und_verlassen(*Form6->E_maxx, "0.5");
  {
    const linien_journal_an journal(Form6->zeichenflaeche());
    rekorder().leeren();
    ASSERT_TRUE(steuer_klicken(Form6->Bstart));
    ereignisse_verarbeiten();
    EXPECT_EQ(meldungs_texte(), std::vector<std::string>{"Minimalwert und Maximalwert\r  MÜSSEN VERSCHIEDEN SEIN !\r"});
    EXPECT_TRUE(zustand(Form6->E_minx).fokus);
    EXPECT_EQ(symbole_zaehlen(), (symbol_zahlen{0, 0, 0}));
    EXPECT_EQ(kreis_stand_lesen(), vorher);
  }
  // Swapped ends: exchanged, then the map from 0.1 to 0.5.
  eingeben_und_verlassen(*Form6->E_minx, "0.5");
  eingeben_und_verlassen(*Form6->E_maxx, "0.1");
  rekorder().leeren();
  ASSERT_TRUE(steuer_klicken(Form6->Bstart));
  ereignisse_verarbeiten();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(Form6->E_minx->text(), " +1.00000E-001");
  EXPECT_EQ(Form6->E_maxx->text(), " +5.00000E-001");
  EXPECT_EQ(form6_text_bei(60, 652), "1.00000E-001");
  EXPECT_EQ(form6_text_bei(500, 652), "5.00000E-001");
  EXPECT_EQ(kreis_stand_lesen(), vorher);
}

// A one-parameter controller has no Y group; Tn of PI a through 0 draws the undefined cross and divides by
// nothing; a Y chosen alone moves to X, and Y equal to X is cleared.
TEST_F(stabil_scan_seiten, KarteEineZeileSonderpunkteUndAchsenwahl) {
  pt3_regler(2, {1});
  ASSERT_TRUE(waehlen(zwei_par));
  EXPECT_EQ(Form6->RGx->anzahl(), 1);
  EXPECT_EQ(Form6->RGy->anzahl(), 0);
  steuer_klicken(Form6->B_zurueck);

  pt3_regler(4, {1, 1});
  const Tkreis_stand vorher = kreis_stand_lesen();
  ASSERT_TRUE(waehlen(zwei_par));
  ASSERT_TRUE(radio_klicken(*Form6->RGy, 1));
  EXPECT_EQ(Form6->RGx->index(), 1);
  EXPECT_EQ(Form6->RGy->index(), -1);
  ASSERT_TRUE(radio_klicken(*Form6->RGy, 1));
  EXPECT_EQ(Form6->RGx->index(), 1);
  EXPECT_EQ(Form6->RGy->index(), -1);
  EXPECT_FALSE(Form6->E_miny->ist_sichtbar());
  // Tn from −1 to 1.2 in steps of 0.04: point 25 is 0.
  eingeben_und_verlassen(*Form6->E_minx, "-1");
  eingeben_und_verlassen(*Form6->E_maxx, "1.2");
  rekorder().leeren();
  const linien_journal_an journal(Form6->zeichenflaeche());
  ASSERT_TRUE(steuer_klicken(Form6->Bstart));
  ereignisse_verarbeiten();
  EXPECT_TRUE(meldungs_texte().empty());
  const symbol_zahlen n = symbole_zaehlen();
  EXPECT_EQ(n.nicht_definiert, 1 + 1);
  EXPECT_EQ(n.stabil + n.instabil, 55 + 2);
  for (const linien_lauf& l : linien_laeufe(Form6->zeichenflaeche(), farbe_akzent))
    if (l.punkte.front().x() < 600) {
      EXPECT_EQ(l.punkte.front().x(), 100 + 8 * 25 - 3);
      EXPECT_TRUE(l.punkte.front().y() == 640 - 3 || l.punkte.front().y() == 640 + 3) << l.punkte.front().y();
    }
  EXPECT_EQ(kreis_stand_lesen(), vorher);
}

}  // namespace zadov::test

// ---- Loops with closed-loop poles on the imaginary axis ----

namespace zadov::test {

namespace {

// PID b (Kr 1, Kp 10, Ki 1, Kd) on PT1 blocks with T = 1, 2, 3: 6s⁴ + 11s³ + (6 + Kd)s² + 11s + 1, Hurwitz exactly
// for Kd > 1 (11·(6 + Kd)·11 > 11²·6 + 11²); Kd = 1 gives (s² + 1)(6s² + 11s + 1), poles at ±j.
void pid_pt1_kette(extended kd) {
  globale_vorgaben_setzen();
  block_mit_vorgaben_setzen(6, 9, {1, 10, 1, kd});
  block_mit_vorgaben_setzen(7, 13, {1, 1});
  block_mit_vorgaben_setzen(8, 13, {1, 2});
  block_mit_vorgaben_setzen(9, 13, {1, 3});
  kreis_geschlossen = 1;
}

}  // namespace

// The status strip of a plot calls both marginal loops unstable: the PID loop above with Kd = 1, and P 1 with
// the GRAD 6 block 1/(s⁶ + 7s⁵ + 18s⁴ + 24s³ + 23s² + 17s + 5), closed: (s + 1)²(s + 2)(s + 3)(s² + 1).
TEST_F(stabil_scan_seiten, GrenzfaelleInDerStatuszeileInstabil) {
  const std::string instabil = "DER GESCHLOSSENE REGELKREIS VERHÄLT SICH    I N S T A B I L";
  const auto status = [] {
    for (const text_eintrag& e : Form1->zeichenflaeche().journal())
      if (e.x == 495 && e.y == 634) return e.text;
    return std::string("<nichts>");
  };
  pid_pt1_kette(1);
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::bode));
  ereignisse_verarbeiten();
  EXPECT_EQ(status(), instabil);
  globale_vorgaben_setzen();
  block_mit_vorgaben_setzen(6, 2, {1});
  block_mit_nullen_setzen(7, 18, {1, 1, 0, 0, 0, 0, 0, 0, 5, 17, 23, 24, 18, 7, 1});
  kreis_geschlossen = 1;
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::bode));
  ereignisse_verarbeiten();
  EXPECT_EQ(status(), instabil);
  // A loop just inside the limit still reads stable.
  pid_pt1_kette(1.001L);
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::bode));
  ereignisse_verarbeiten();
  EXPECT_EQ(status(), "DER GESCHLOSSENE REGELKREIS BESITZT    S T A B I L E S    VERHALTEN");
}

// The map over Kd from exactly 1 (the limit) to 6.5: the first point unstable, the 55 others stable.
TEST_F(stabil_scan_seiten, KarteGrenzpunktInstabil) {
  pid_pt1_kette(2);
  ASSERT_TRUE(waehlen(zwei_par));
  ASSERT_TRUE(radio_klicken(*Form6->RGx, 3));
  eingeben_und_verlassen(*Form6->E_minx, "1");
  eingeben_und_verlassen(*Form6->E_maxx, "6.5");
  rekorder().leeren();
  const linien_journal_an journal(Form6->zeichenflaeche());
  ASSERT_TRUE(steuer_klicken(Form6->Bstart));
  ereignisse_verarbeiten();
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(symbole_zaehlen(), (symbol_zahlen{55 + 1, 1 + 1, 0 + 1}));
  for (const linien_lauf& l : linien_laeufe(Form6->zeichenflaeche(), farbton_rot))
    if (l.punkte.front().x() < 600) {
      EXPECT_EQ(l.punkte.front().x(), 100 - 3);
    }
}

// PID b (1, 4, 1, Kd) on 1/(1 + s)⁵ with Kd from 0 to 10: s(1 + s)⁵ + Kd s² + 4s + 1 has a root in the right
// half-plane for every Kd but 5, where it is (s² + 1)(s⁴ + 5s³ + 9s² + 5s + 1): no stable tick, no limit.
TEST_F(stabil_scan_seiten, KdScanOhneStabilenPunktUndOhneGrenze) {
  globale_vorgaben_setzen();
  block_mit_vorgaben_setzen(6, 9, {1, 4, 1, 2});
  block_mit_vorgaben_setzen(7, 14, {1, 1, 1});
  for (long nr : {8, 9, 10}) block_mit_vorgaben_setzen(nr, 13, {1, 1});
  kreis_geschlossen = 1;
  var_block = 6;
  var_parameter = 4;
  for (long k = 1; k <= 4; ++k) var_werte[k] = std::vector<extended>{0, 2, 8, 10}[static_cast<std::size_t>(k - 1)];
  blockschaltbild_zeichnen();
  rekorder().leeren();
  const linien_journal_an journal(Form6->zeichenflaeche());
  ASSERT_TRUE(waehlen(var_par));
  EXPECT_TRUE(meldungs_texte().empty());
  EXPECT_EQ(striche_nach_farbe(), (std::map<rgb_farbe, int>{{farbton_rot, 101}}));
  for (const text_eintrag& e : Form6->zeichenflaeche().journal()) EXPECT_LT(e.y, 550) << e.text;
}

}  // namespace zadov::test
