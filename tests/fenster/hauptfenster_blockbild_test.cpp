// The block diagram: lit and dimmed path for input, output and switch; block texts; the three colour schemes.
#include <QPalette>

#include <map>
#include <set>
#include <string>

#include "darstellung/U4_Eingaben.h"
#include "identifikation/U5_Identifikation.h"
#include "reglerentwurf/Ueinreg.h"
#include "reglerentwurf/Uoptimum.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "stabilitaet/U6_Stabil.h"
#include "stabilitaet/Upolnull.h"
#include "stabilitaet/Upolnull_kern.h"
#include "tests/fenster/hauptfenster_umgebung.h"

namespace zadov::test {
namespace {

constexpr std::int64_t weiss = 0xFFFFFF, schwarz = 0x000000, grau = 0x808080, silber = 0xC0C0C0;

// A pixel on each segment of the signal lines, read off the geometry of the diagram (not on any
// crossing, sign or arrow).
const std::map<std::string, std::pair<int, int>> segment_punkte = {
    {"W", {80, 200}},        {"Z1", {255, 190}},      {"Z2", {430, 160}},       {"Xr", {80, 545}},
    {"Xd", {230, 470}},      {"Y", {410, 470}},       {"X", {949, 545}},        {"S1", {184, 346}},
    {"S2", {469, 372}},      {"S3", {963, 359}},      {"Fehler", {214, 359}},   {"R_ein", {250, 359}},
    {"R_aus", {390, 359}},   {"S_ein", {430, 359}},   {"S_zu", {505, 359}},     {"S_aus", {910, 359}},
    {"Abzweig", {949, 440}}, {"Rueck_ein", {915, 510}}, {"Rueck", {350, 510}},  {"Schalter", {184, 500}},
    {"Rueckfuehrung", {184, 410}},
};

// A pixel on the header line of each block area, and the area's lit colour in the normal scheme.
struct block_probe {
  int x, y;
  std::int64_t farbe;
};
const std::map<std::string, block_probe> block_punkte = {
    {"Stoerweg", {700, 170, 0xFF0000}}, {"Strecke", {700, 320, 0x00FF00}}, {"Hilfsglieder", {700, 470, 0xFF00FF}},
    {"Regler", {320, 320, 0x00FFFF}},   {"Filter", {80, 320, 0xFFFF00}},
};

struct pfad_fall {
  int e, a;
  bool zu;
  std::set<std::string> hell;         // lit segments; all others dimmed
  std::set<std::string> hell_bloecke; // lit block areas; all others dimmed
};

// Hand-derived from the signal flow: what carries the signal from the input to the output.
const pfad_fall pfad_faelle[] = {
    // W to X, open: the forward path from W down to X; no feedback.
    {1, 4, false,
     {"W", "X", "S1", "S2", "S3", "Fehler", "R_ein", "R_aus", "S_ein", "S_zu", "S_aus", "Abzweig"},
     {"Filter", "Regler", "Strecke"}},
    // W to X, closed: the whole loop, only the chosen leads.
    {1, 4, true,
     {"W", "X", "S1", "S2", "S3", "Fehler", "R_ein", "R_aus", "S_ein", "S_zu", "S_aus", "Abzweig", "Rueck_ein",
      "Rueck", "Schalter", "Rueckfuehrung"},
     {"Filter", "Regler", "Strecke", "Hilfsglieder"}},
    // Z2 to Xr, open: disturbance path, summing point 3, feedback blocks.
    {3, 1, false, {"Z2", "Xr", "S3", "Abzweig", "Rueck_ein", "Rueck"}, {"Stoerweg", "Hilfsglieder"}},
    // W to Xd, open: filter and error only.
    {1, 2, false, {"W", "Xd", "S1", "Fehler"}, {"Filter"}},
    // W to Y, open: up to the controller output.
    {1, 3, false, {"W", "Y", "S1", "Fehler", "R_ein", "R_aus"}, {"Filter", "Regler"}},
    // Z1 to X, open: from summing point 2 through the plant.
    {2, 4, false, {"Z1", "X", "S2", "S3", "S_zu", "S_aus", "Abzweig"}, {"Strecke"}},
    // Z1 to Y, closed: the whole loop.
    {2, 3, true,
     {"Z1", "Y", "S1", "S2", "S3", "Fehler", "R_ein", "R_aus", "S_ein", "S_zu", "S_aus", "Abzweig", "Rueck_ein",
      "Rueck", "Schalter", "Rueckfuehrung"},
     {"Regler", "Strecke", "Hilfsglieder"}},
    // Z2 to X, open: disturbance path into summing point 3 and down to X.
    {3, 4, false, {"Z2", "X", "S3", "Abzweig"}, {"Stoerweg"}},
    // W to Xr, open: forward path and the feedback blocks.
    {1, 1, false,
     {"W", "Xr", "S1", "S2", "S3", "Fehler", "R_ein", "R_aus", "S_ein", "S_zu", "S_aus", "Abzweig", "Rueck_ein",
      "Rueck"},
     {"Filter", "Regler", "Strecke", "Hilfsglieder"}},
};

class blockbild_test : public hauptfenster_test {};

TEST_F(blockbild_test, HelleUndGedimmteTeileImNormalenSchema) {
  for (const pfad_fall& f : pfad_faelle) {
    eingang_nr = Tbyte(f.e);
    ausgang_nr = Tbyte(f.a);
    kreis_geschlossen = f.zu ? 1 : 0;
    blockschaltbild_zeichnen();
    const std::string fall = "e=" + std::to_string(f.e) + " a=" + std::to_string(f.a) + (f.zu ? " zu" : " offen");
    for (const auto& [name, p] : segment_punkte) {
      const std::int64_t soll = f.hell.count(name) ? weiss : grau;
      EXPECT_EQ(pixel(p.first, p.second), soll) << fall << " Segment " << name;
    }
    for (const auto& [name, b] : block_punkte) {
      const std::int64_t soll = f.hell_bloecke.count(name) ? b.farbe : grau;
      EXPECT_EQ(pixel(b.x, b.y), soll) << fall << " Block " << name;
    }
    EXPECT_EQ(texte(f.zu ? "Z U" : "O F F E N").size(), 1u) << fall;
    EXPECT_EQ(text_bei(40, 438).farbe, std::uint32_t(f.zu ? weiss : grau)) << fall;
  }
}

TEST_F(blockbild_test, TexteDerBloeckeEingaengeUndAusgaenge) {
  var_block = 12;
  block_daten[7].name = "PT1";
  blockschaltbild_zeichnen();
  // Block 12 is the second auxiliary block: x = 530 + 90, below the row at y 450 + 105.
  EXPECT_EQ(text_bei(623, 555).text, "  >VARIATION<");
  EXPECT_EQ(texte("  >VARIATION<").size(), 1u);
  EXPECT_EQ(text_bei(533, 375).text, "  PT1");
  EXPECT_EQ(text_bei(33, 375).text, "  E I N S");
  EXPECT_EQ(text_bei(713, 335).text, "  BLOCK   3");
  // Only the chosen input and output carry their heading.
  EXPECT_EQ(texte("EINGANG").size(), 1u);
  EXPECT_EQ(text_bei(55, 56).text, "EINGANG");
  EXPECT_EQ(text_bei(912, 583).text, "AUSGANG");
  EXPECT_EQ(text_bei(15, 79).text, "FÜHRUNGS- GRÖSSE");
  EXPECT_EQ(text_bei(245, 95).farbe, std::uint32_t(grau));  // "Z1", not chosen
  EXPECT_EQ(Form1->E_ueber->text(), "BLOCKSCHALTBILD  DES REGELKREISES  IM PROGRAMM    Z A D O V");

  var_block = 5;
  blockschaltbild_zeichnen();
  EXPECT_EQ(text_bei(33, 405).text, "  >VARIATION<");
}

TEST_F(blockbild_test, RegelSubmenuesNachEingang) {
  struct fall {
    int e;
    bool w_frei, z_frei;
  };
  for (const fall f : {fall{1, true, false}, fall{2, false, true}, fall{3, true, true}}) {
    eingang_nr = Tbyte(f.e);
    ausgang_nr = 4;
    kreis_geschlossen = 1;
    blockschaltbild_zeichnen();
    EXPECT_EQ(Form1->bo_w->ist_frei(), f.w_frei) << f.e;
    EXPECT_EQ(Form1->chr_w->ist_frei(), f.w_frei) << f.e;
    EXPECT_EQ(Form1->bo_z->ist_frei(), f.z_frei) << f.e;
    EXPECT_EQ(Form1->chr_z->ist_frei(), f.z_frei) << f.e;
  }
}

TEST_F(blockbild_test, ZuruecksetzenBeimZeichnen) {
  TForm1& f = *Form1;
  const auto handler = RG_hide->bei_klick;
  RG_hide->still_setzen(1);
  int klicks = 0;
  RG_hide->bei_klick = [&klicks] { ++klicks; };
  for (panel* p : {POpt_eingabe, PRGoben, f.Poptionen, f.Pcursor1}) p->zeigen();
  RG_hide->zeigen();
  datensatz_liste[0] = 2;
  datensatz_liste[1] = 4;
  datensatz_liste[2] = 7;
  block_daten[6].par[1] = 3.5L;
  kreis_geschlossen = 1;
  toleranz_modus = 1;
  cursor_ein = 1;
  nur_sichtbare_linien = 1;
  blockbild_aktiv = 0;

  blockschaltbild_zeichnen();
  // The reset of the hidden-line choice is silent: no click report, so no pseudo-3-D picture.
  EXPECT_EQ(RG_hide->index(), 0);
  EXPECT_EQ(klicks, 0);
  EXPECT_TRUE(RG_hide->isHidden());
  for (panel* p : {POpt_eingabe, PRGoben, f.Poptionen, f.Pcursor1}) EXPECT_TRUE(p->isHidden());
  // The list is cleared; the user's loop stays as it is.
  EXPECT_EQ(datensatz_liste[0], 0);
  EXPECT_EQ(datensatz_liste[1], 0);
  EXPECT_EQ(block_daten[6].par[1], 3.5L);
  EXPECT_EQ(kreis_geschlossen, 1);
  EXPECT_EQ(toleranz_modus, 0);
  EXPECT_EQ(cursor_ein, 0);
  EXPECT_EQ(nur_sichtbare_linien, 0);
  EXPECT_EQ(blockbild_aktiv, 1);
  for (menue_eintrag* m : {f.einheiten, f.wok_kreuz, f.mehrere_daten, f.bode_f_achse}) EXPECT_TRUE(m->ist_sichtbar());
  EXPECT_EQ(f.StatusBar1->text(0),
            "  WÄHLEN SIE IM MENUE      ODER    KLICKEN SIE ZUR EINGABE ODER ÄNDERUNG VON BLOCKDATEN IM BLOCKSCHALTBILD");
  RG_hide->bei_klick = handler;
}

struct schema_fall {
  const char* name;
  Tbyte invertiert, farbig;
  std::int64_t hintergrund, statusleiste, hell, gedimmt, strecke;
  bool b_sw_sichtbar, invertieren_frei;
};

const schema_fall schema_faelle[] = {
    {"normal", 0, 1, schwarz, 0xFFFF00, weiss, grau, 0x00FF00, false, true},
    {"invertiert", 1, 1, weiss, 0xFF0000, schwarz, silber, 0x008000, true, true},
    {"schwarz_weiss", 1, 0, weiss, weiss, schwarz, schwarz, schwarz, true, false},
};

TEST_F(blockbild_test, DieDreiFarbschemata) {
  for (const schema_fall& s : schema_faelle) {
    anzeige_invertiert = s.invertiert;
    anzeige_farbig = s.farbig;
    blockschaltbild_zeichnen();
    ereignisse_verarbeiten();
    EXPECT_EQ(pixel(600, 120), s.hintergrund) << s.name;            // empty area
    EXPECT_EQ(pixel(80, 200), s.hell) << s.name;                    // W lead, lit
    EXPECT_EQ(pixel(350, 510), s.gedimmt) << s.name;                // feedback lead, dimmed (open loop)
    EXPECT_EQ(pixel(700, 320), s.strecke) << s.name;                // plant row
    EXPECT_EQ(Form1->farbe(), std::uint32_t(s.hintergrund)) << s.name;
    EXPECT_EQ(Form1->StatusBar1->palette().color(QPalette::Window).rgb() & 0xFFFFFFu,
              std::uint32_t(s.statusleiste))
        << s.name;
    EXPECT_EQ(!Form1->B_sw->isHidden(), s.b_sw_sichtbar) << s.name;
    EXPECT_EQ(Form1->Binvertieren->ist_frei(), s.invertieren_frei) << s.name;
    EXPECT_EQ(farbe_vordergrund, std::uint32_t(s.hell)) << s.name;
    bild_speichern(*Form1, std::string("blockbild_") + s.name);
  }
}

// The role colours of the three schemes, column by column.
struct rollen_fall {
  Tbyte invertiert, farbig;
  std::uint32_t gitter, gedimmt, daten, flaeche, hilfsglieder, regler, strecke, stoerweg, fuehrungsfilter, stabil,
      akzent, panel, wok, marken, opt_kurve, warnung, mc;
  std::uint32_t kurven[5];
  std::uint32_t form6;
};
constexpr std::uint32_t g175 = 0xAFAFAF, g95 = 0x5F5F5F, fuchsia = 0xFF00FF, aqua = 0x00FFFF, lime = 0x00FF00,
                        gelb = 0xFFFF00, rot = 0xFF0000, blau = 0x0000FF, gruen = 0x008000, purpur = 0x800080,
                        maroon = 0x800000, olive = 0x808000, w = 0xFFFFFF, s = 0x000000, gr = 0x808080,
                        si = 0xC0C0C0;
const rollen_fall rollen_faelle[] = {
    {1, 1, gr, si, fuchsia, g175, purpur, blau, gruen, maroon, olive, gruen, blau, g175, lime, rot, blau, rot, gr,
     {blau, rot, gruen, fuchsia, gr}, w},
    {0, 1, si, gr, lime, g95, fuchsia, aqua, lime, rot, gelb, lime, aqua, g95, lime, aqua, gelb, rot, gr,
     {gelb, rot, lime, fuchsia, aqua}, s},
    {1, 0, s, s, s, w, s, s, s, s, s, s, s, w, s, s, s, s, si, {s, s, s, s, s}, w},
};

TEST_F(blockbild_test, RollenfarbenDerSchemata) {
  for (const rollen_fall& f : rollen_faelle) {
    anzeige_invertiert = f.invertiert;
    anzeige_farbig = f.farbig;
    farben_setzen();
    const std::uint32_t ist[] = {farbe_gitter, farbe_gedimmt, farbe_daten, farbe_flaeche, farbe_hilfsglieder,
                                 farbe_regler, farbe_strecke, farbe_stoerweg, farbe_fuehrungsfilter, farbe_stabil,
                                 farbe_akzent, farbe_panel, farbe_wok, farbe_marken, farbe_opt_kurve,
                                 farbe_warnung, farbe_mc};
    const std::uint32_t soll[] = {f.gitter, f.gedimmt, f.daten, f.flaeche, f.hilfsglieder, f.regler, f.strecke,
                                  f.stoerweg, f.fuehrungsfilter, f.stabil, f.akzent, f.panel, f.wok, f.marken,
                                  f.opt_kurve, f.warnung, f.mc};
    for (std::size_t i = 0; i < std::size(soll); ++i)
      EXPECT_EQ(ist[i], soll[i]) << "Rolle " << i << " bei " << int(f.invertiert) << int(f.farbig);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(kurven_farben[k], f.kurven[k - 1]) << k;
    // The input and identification windows follow the main window; the stability window is white or black.
    EXPECT_EQ(Form4->farbe(), Form1->farbe());
    EXPECT_EQ(Form5->farbe(), Form1->farbe());
    EXPECT_EQ(Form6->farbe(), f.form6);
    EXPECT_EQ(Form4->zeichenflaeche().schrift.farbe, farbe_vordergrund);
  }
}

TEST_F(blockbild_test, KurvenfarbenWiederholenSich) {
  farben_setzen();
  // Normal scheme: entries 1..5 yellow, red, lime, fuchsia, aqua; entry k > 5 = entry 2 + (k - 2) mod 4.
  const std::uint32_t erwartet[21] = {0,        0xFFFF00, 0xFF0000, 0x00FF00, 0xFF00FF, 0x00FFFF, 0xFF0000,
                                      0x00FF00, 0xFF00FF, 0x00FFFF, 0xFF0000, 0x00FF00, 0xFF00FF, 0x00FFFF,
                                      0xFF0000, 0x00FF00, 0xFF00FF, 0x00FFFF, 0xFF0000, 0x00FF00, 0xFF00FF};
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(kurven_farben[k], erwartet[k]) << k;
  // Neither flag set: no scheme, every colour keeps its value.
  anzeige_invertiert = 0;
  anzeige_farbig = 0;
  farbe_regler = 0x123456;
  farben_setzen();
  EXPECT_EQ(farbe_regler, 0x123456u);
}

}  // namespace
}  // namespace zadov::test
