// The tuning-rule pages as data: the written form of a page's fixed text, and every page's rows against the
// take-over table, so that the row a page shows and installs is the row a click takes over.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "modell/Uglobal.h"
#include "reglerentwurf/Ueinreg_kern.h"
#include "reglerentwurf/Ueinreg_seiten_kern.h"

using namespace zadov;

namespace {

struct text_fall {
  const char* name;
  std::string quelle;
  std::vector<Tseiten_text> texte;
};

TEST(EinregSeiten, SeitentextLiestPositionenUndFortsetzungen) {
  const Tfarbe f = farbe_vordergrund;
  const std::vector<text_fall> faelle = {
      {"eine Zeile", "30 145 |GEEIGNET :  n >= 3.|", {{30, 145, "GEEIGNET :  n >= 3.", f, 0}}},
      // A continuation is appended as written: its leading blanks belong to the text.
      {"Fortsetzung",
       "\n    30 170 |EINS|\n           |   zwei|\n    170 185 |drei|\n",
       {{30, 170, "EINS   zwei", f, 0}, {170, 185, "drei", f, 0}}},
      // The last bar ends the text, so a blank before it stays; a bar inside the text is text.
      {"Blank am Ende", "30 170 |T4, ..... |", {{30, 170, "T4, ..... ", f, 0}}},
      {"Strich im Text", "30 1 |a | b|", {{30, 1, "a | b", f, 0}}},
      {"leere und offene Zeilen", "\n\n30 1 |a|\nohne Striche\n40 2 |offen\n", {{30, 1, "a", f, 0}}},
      // A position that is not two numbers is neither a text nor a continuation.
      {"falsche Position", "30 1 |a|\n30 x |b|\n30 2 3 |c|\n", {{30, 1, "a", f, 0}}},
      {"Fortsetzung ohne Anfang", "   |los|\n30 1 |a|", {{30, 1, "a", f, 0}}},
  };
  for (const text_fall& t : faelle) {
    SCOPED_TRACE(t.name);
    const Tseite s = seitentext(t.quelle);
    EXPECT_TRUE(s.linien.empty());
    ASSERT_EQ(s.texte.size(), t.texte.size());
    for (std::size_t i = 0; i < t.texte.size(); ++i) {
      EXPECT_EQ(s.texte[i].x, t.texte[i].x);
      EXPECT_EQ(s.texte[i].y, t.texte[i].y);
      EXPECT_EQ(s.texte[i].text, t.texte[i].text);
      EXPECT_EQ(s.texte[i].farbe, t.texte[i].farbe);
      EXPECT_EQ(s.texte[i].hoehe, 0);
    }
  }
}

// Values that differ from each other and from 0 and 1, so that a parameter in a wrong place shows.
Tbo_zeilen bo_w_alle() {
  Tbo_zeilen z;
  z.i_moeglich = z.pi_moeglich = z.pid_moeglich = true;
  z.ki1 = 0.11L, z.kp2 = 0.21L, z.ki2 = 0.22L, z.kp3 = 0.31L, z.ki3 = 0.32L, z.kd3 = 0.33L;
  return z;
}

struct seiten_fall {
  const char* regel;
  std::function<Tregel_seite(const std::string&)> seite;
  std::function<std::vector<Tzeilen_wert>(const Tregel_seite&)> werte;
};

std::vector<seiten_fall> seiten() {
  return {
      {"bo_w", bo_w_seite, [](const Tregel_seite&) { return bo_w_werte(bo_w_alle()); }},
      {"bo_z", bo_z_seite,
       [](const Tregel_seite&) {
         Tbo_z_zeilen z;
         z.i_gueltig = z.pi_gueltig = z.pid_gueltig = true;
         z.ki1 = 0.11L, z.kp2 = 0.21L, z.ki2 = 0.22L, z.kp3 = 0.31L, z.ki3 = 0.32L, z.kd3 = 0.33L;
         return bo_z_werte(z);
       }},
      {"chr_z_schwach", chr_seite,
       [](const Tregel_seite&) {
         return chr_werte({0.11L, 0.21L, 0.22L, 0.31L, 0.32L, 0.33L});
       }},
      {"zn", zn_seite,
       [](const Tregel_seite&) {
         return zn_werte({0.11L, 0.21L, 0.22L, 0.31L, 0.32L, 0.33L});
       }},
      {"dynkomp_reell_ard_db", dynkomp_reell_seite,
       [](const Tregel_seite&) {
         strecke_zeitkonstanten[1] = 7, strecke_zeitkonstanten[2] = 0.7L;
         return std::vector<Tzeilen_wert>{dynkomp_reell_wert(1, 0.11L), dynkomp_reell_wert(2, 0.21L),
                                          dynkomp_reell_wert(3, 0.31L)};
       }},
      {"dynkomp_kompl_phird", dynkomp_kompl_seite,
       [](const Tregel_seite&) { return std::vector<Tzeilen_wert>{dynkomp_kompl_wert(0.11L, 0.12L, 0.13L)}; }},
      {"komp_reg", komp_seite,
       [](const Tregel_seite&) {
         Tkomp_regler r;
         r.kp = 0.11L, r.ki = 0.12L, r.kd = 0.13L, r.t1 = 0.14L;
         return komp_werte(r);
       }},
      {"symm_opt", symm_seite,
       [](const Tregel_seite&) {
         Tsymm_opt_zeilen z;
         z.pi_gueltig = z.pid_gueltig = true;
         z.kp1 = 0.11L, z.tn1 = 0.12L, z.kp2 = 0.21L, z.tn2 = 0.22L, z.tv2 = 0.23L;
         return symm_werte(z);
       }},
      {"tsumme_normal", tsumme_seite,
       [](const Tregel_seite& s) {
         Ttsumme_zeilen z;
         z.anzahl = 4;
         for (int k = 1; k <= 4; ++k) z.p1[k] = 0.1L * k + 0.01L, z.p2[k] = 0.1L * k + 0.02L;
         z.p3[4] = 0.43L;
         return tsumme_werte(z, s);
       }},
      {"tsumme_schnell", tsumme_seite,
       [](const Tregel_seite& s) {
         Ttsumme_zeilen z;
         z.anzahl = 2;
         z.p1[1] = 0.11L, z.p2[1] = 0.12L, z.p1[2] = 0.21L, z.p2[2] = 0.22L, z.p3[2] = 0.23L;
         return tsumme_werte(z, s);
       }},
  };
}

// Every row of every page: what the page installs as block 6 (type and parameters) is what the take-over of the
// row's stored values writes, a value line names a parameter of the type, and the page has no row the take-over
// lacks or the other way round.
TEST(EinregSeiten, ZeilenDerSeitenSindDieDerUebernahme) {
  for (const seiten_fall& f : seiten()) {
    SCOPED_TRACE(f.regel);
    globale_vorgaben_setzen();
    const Tregel_seite s = f.seite(f.regel);
    const std::vector<Tzeilen_wert> w = f.werte(s);
    ASSERT_EQ(w.size(), s.reihen.size());
    regel_ergebnisse_loeschen();
    for (std::size_t i = 0; i < w.size(); ++i) {
      const int k = static_cast<int>(i) + 1;
      const Treihe& r = s.reihen[i];
      SCOPED_TRACE(r.wahl);
      ASSERT_EQ(w[i].grund, 0);
      ASSERT_TRUE(w[i].rot.empty());
      const long anzahl = typ_katalog[r.typ].anzpar;
      ASSERT_LE(static_cast<long>(w[i].par.size()), anzahl);
      for (long j : r.gezeigt) {
        EXPECT_GE(j, 1);
        EXPECT_LE(j, static_cast<long>(w[i].par.size()));
      }
      regel_ergebnis_p1[k] = w[i].ablage[0];
      regel_ergebnis_p2[k] = w[i].ablage[1];
      regel_ergebnis_p3[k] = w[i].ablage[2];
      regel_ergebnis_p4[k] = w[i].ablage[3];
      regel_ergebnis_gueltig[k] = true;
      ASSERT_TRUE(regel_zeile_uebernehmen(f.regel, k));
      const Tblock_daten& b = block_daten[6];
      EXPECT_EQ(b.typ, r.typ);
      for (long j = 1; j <= anzahl; ++j) {
        const extended soll = j <= static_cast<long>(w[i].par.size()) ? w[i].par[static_cast<std::size_t>(j - 1)] : 0;
        EXPECT_EQ(b.par[j], soll) << "parameter " << j;
      }
    }
    const int weitere = static_cast<int>(w.size()) + 1;
    if (weitere <= 4) {
      regel_ergebnis_gueltig[weitere] = true;
      EXPECT_FALSE(regel_zeile_uebernehmen(f.regel, weitere));
    }
  }
}

// A refused row names a red line its page has, for every reason the formulas give.
TEST(EinregSeiten, VerweigerteZeilenHabenIhreRoteZeile) {
  globale_vorgaben_setzen();
  std::vector<std::pair<Tregel_seite, std::vector<Tzeilen_wert>>> faelle;
  for (int grund = 0; grund < 3; ++grund) {
    for (int zeile = 0; zeile < 3; ++zeile) {
      Tbo_zeilen z = bo_w_alle();
      bool* moeglich[] = {&z.i_moeglich, &z.pi_moeglich, &z.pid_moeglich};
      bool* singulaer[] = {&z.i_singulaer, &z.pi_singulaer, &z.pid_singulaer};
      bool* langsam[] = {&z.i_nullstelle_langsam, &z.pi_nullstelle_langsam, &z.pid_nullstelle_langsam};
      if (grund == 0) *moeglich[zeile] = false;
      if (grund == 1) *singulaer[zeile] = true;
      if (grund == 2) *langsam[zeile] = true;
      faelle.push_back({bo_w_seite("bo_w"), bo_w_werte(z)});
    }
  }
  for (bool i_anteil : {false, true}) {
    Tbo_z_zeilen z;
    z.i_anteil = i_anteil;
    faelle.push_back({bo_z_seite("bo_z"), bo_z_werte(z)});
  }
  faelle.push_back({symm_seite("symm_opt"), symm_werte(Tsymm_opt_zeilen{})});
  int verweigert = 0;
  for (const auto& [s, w] : faelle) {
    ASSERT_EQ(w.size(), s.reihen.size());
    for (std::size_t i = 0; i < w.size(); ++i) {
      if (w[i].grund == 0) continue;
      ++verweigert;
      ASSERT_LE(static_cast<std::size_t>(w[i].grund), s.reihen[i].rot.size()) << s.reihen[i].wahl;
      // The red line speaks of the row's own controller.
      const std::string& rot = s.reihen[i].rot[static_cast<std::size_t>(w[i].grund - 1)];
      EXPECT_NE(rot.find("KEIN  " + typ_katalog[s.reihen[i].typ].typ + " - REGLER"), std::string::npos) << rot;
    }
  }
  // The cases above refuse one row each for bo_w (nine), all three rows of bo_z twice and both of the symmetric
  // optimum.
  EXPECT_EQ(verweigert, 9 + 6 + 2);
}

}  // namespace
