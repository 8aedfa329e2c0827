// Where the next key goes, seen on the screen: on the pages below the focus is from the opening on, and after
// every Tab, on a control the student sees in front (a framed button, a cell's open editor), never on the canvas,
// a grid without its editor or a field under another panel; and Tab reaches every control of the page.
#include <QApplication>
#include <QLineEdit>

#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "hauptfenster/U1_Blockbild.h"
#include "hauptfenster/U3_Datensatz.h"
#include "plattform/qt/Tabelle.h"
#include "reglerentwurf/Ueinreg.h"
#include "reglerentwurf/Uoptimum.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "stabilitaet/U6_Stabil.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

// The grid a cell editor belongs to, or nullptr.
tabelle* gitter_von(QWidget* w) {
  for (QWidget* p = w ? w->parentWidget() : nullptr; p != nullptr; p = p->parentWidget())
    if (auto* g = dynamic_cast<tabelle*>(p)) return g;
  return nullptr;
}

// The control the student sees holding the focus: a grid stands for its cell's editor.
QWidget* steuerelement_von(QWidget* w) {
  tabelle* g = gitter_von(w);
  return g != nullptr ? g : w;
}

std::string name_von(QWidget* w) {
  std::ostringstream s;
  if (w == nullptr) return "keins";
  s << w->metaObject()->className();
  if (const auto* k = dynamic_cast<const knopf*>(w)) s << " '" << k->titel() << "'";
  const QPoint p = w->mapTo(w->window(), QPoint(0, 0));
  s << " at " << p.x() << "," << p.y();
  return s.str();
}

// Seen in front: visible, usable, and what the window shows at its middle is the control itself.
bool vorn(QWidget* w) {
  if (!w->isVisible() || !w->isEnabled()) return false;
  QWidget* fenster = w->window();
  QWidget* oben = fenster->childAt(w->mapTo(fenster, w->rect().center()));
  return oben == w || (oben != nullptr && w->isAncestorOf(oben));
}

// The focus as the student can see it: on a button (which draws its frame), on a cell's open editor or on an
// edit, in front; never on the canvas, the window or a grid whose editor is closed.
::testing::AssertionResult fokus_zu_sehen(QWidget* w) {
  if (w == nullptr) return ::testing::AssertionFailure() << "no control holds the focus";
  const bool art = dynamic_cast<knopf*>(w) != nullptr || dynamic_cast<QLineEdit*>(w) != nullptr;
  if (!art) return ::testing::AssertionFailure() << "the focus is on " << name_von(w) << ", which shows nothing";
  if (!vorn(w)) return ::testing::AssertionFailure() << "the focus is on " << name_von(w) << ", hidden or covered";
  return ::testing::AssertionSuccess();
}

// The controls Tab must reach: every one in front on the window that Tab stops at (a grid by its cells).
std::set<QWidget*> tab_ziele(QWidget* fenster) {
  std::set<QWidget*> r;
  for (QWidget* w : fenster->findChildren<QWidget*>()) {
    if (gitter_von(w) != nullptr) continue;
    if (!(w->focusPolicy() & Qt::TabFocus) || !vorn(w)) continue;
    if (dynamic_cast<knopf*>(w) || dynamic_cast<QLineEdit*>(w) || dynamic_cast<tabelle*>(w)) r.insert(w);
  }
  return r;
}

struct seiten_fall {
  const char* name;
  std::function<void()> oeffnen;  // opens the page as the student does
  std::function<QWidget*()> fenster;
  std::function<void(meldungs_rekorder&)> schliessen;  // leaves it, the recorder answering any question
};

void PrintTo(const seiten_fall& f, std::ostream* os) { *os << f.name; }

class fokus_sichtbar : public hauptfenster_test, public testing::WithParamInterface<seiten_fall> {
 protected:
  void SetUp() override {
    hauptfenster_test::SetUp();
    marken_verschieber_setzen(tol_marke_verschieben);
  }
  void TearDown() override {
    marken_verschieber_setzen({});
    hauptfenster_test::TearDown();
  }
};

TEST_P(fokus_sichtbar, VonDerOeffnungAnUndNachJedemTab) {
  const seiten_fall& fall = GetParam();
  ASSERT_NO_FATAL_FAILURE(fall.oeffnen());
  ereignisse_verarbeiten();
  QWidget* fenster = fall.fenster();
  ASSERT_TRUE(fenster->isActiveWindow());
  EXPECT_TRUE(fokus_zu_sehen(QApplication::focusWidget())) << "at the opening";
  const std::set<QWidget*> ziele = tab_ziele(fenster);
  ASSERT_FALSE(ziele.empty());
  std::set<QWidget*> erreicht;
  for (int i = 0; i < 160 && erreicht.size() < ziele.size(); ++i) {
    taste_druecken(Qt::Key_Tab);
    QWidget* w = QApplication::focusWidget();
    ASSERT_TRUE(fokus_zu_sehen(w)) << "after Tab " << i + 1;
    erreicht.insert(steuerelement_von(w));
  }
  for (QWidget* z : ziele) EXPECT_TRUE(erreicht.count(z)) << name_von(z) << " is never reached by Tab";
  rekorder().leeren();
  fall.schliessen(rekorder());
  ereignisse_verarbeiten();
}

const menue_pfade::pfad polynom = {menue_pfade::umrechnungen, "POLYNOM [ SUMMENFORM <---> PRODUKTFORM ]"};

void polynom_oeffnen(knopf* TForm3::*form) {
  ASSERT_TRUE(menue_waehlen(*Form1, polynom));
  ereignisse_verarbeiten();
  if (form == nullptr) return;
  ASSERT_TRUE(steuer_klicken(Form3->*form));
  // An entry taken, so that "UMRECHNUNG STARTEN" is free and a stop of Tab as well.
  taste_druecken(Qt::Key_2, "2");
  taste_druecken(Qt::Key_Return);
}
void polynom_schliessen(meldungs_rekorder& r) {
  r.antworten({meldung_antwort::ja});
  Form3->close();
}

// P 1 on 1/((1 + s)(1 + 2s)), the loop closed: the tolerance scheme of the reference response.
void toleranzschema_oeffnen() {
  pt1_kette_setzen({1, 2});
  block_mit_nullen_setzen(6, 2, {1});
  blockschaltbild_zeichnen();
  ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::optimierungsaufgabe(113)));
}
void toleranzschema_schliessen(meldungs_rekorder& r) {
  r.antworten({meldung_antwort::ja});
  ASSERT_TRUE(steuer_klicken(Btolende));
}

void hurwitz_oeffnen() {
  pt3_regelkreis_setzen(5);
  blockschaltbild_zeichnen();
  ASSERT_TRUE(menue_waehlen(*Form1, {menue_pfade::berechnung, "STABILITÄT", "TESTS  NACH  HURWITZ  UND  ROUTH"}));
}

void summenseite_oeffnen() {
  ASSERT_TRUE(menue_waehlen(*Form1, {menue_pfade::umrechnungen, "AUS DER FUNKTION IM BILDBEREICH", "IN DER SUMMENFORM"}));
}

INSTANTIATE_TEST_SUITE_P(
    Seiten, fokus_sichtbar,
    testing::Values(
        seiten_fall{"Polynomwerkzeug", [] { polynom_oeffnen(nullptr); }, [] { return static_cast<QWidget*>(Form3); },
                    polynom_schliessen},
        seiten_fall{"Polynom_Summenform", [] { polynom_oeffnen(&TForm3::Bsumm_ein_poly); },
                    [] { return static_cast<QWidget*>(Form3); }, polynom_schliessen},
        seiten_fall{"Polynom_Produktform", [] { polynom_oeffnen(&TForm3::Bprod_ein_poly); },
                    [] { return static_cast<QWidget*>(Form3); }, polynom_schliessen},
        seiten_fall{"Toleranzschema", toleranzschema_oeffnen, [] { return static_cast<QWidget*>(Form1); },
                    toleranzschema_schliessen},
        seiten_fall{"Hurwitz_Routh", hurwitz_oeffnen, [] { return static_cast<QWidget*>(Form6); },
                    [](meldungs_rekorder&) { Form6->B_zurueckClick(); }},
        seiten_fall{"Umrechnung_Summenform", summenseite_oeffnen, [] { return static_cast<QWidget*>(Form6); },
                    [](meldungs_rekorder&) { ASSERT_TRUE(steuer_klicken(Form6->B_summ_abbrechen)); }}),
    [](const testing::TestParamInfo<seiten_fall>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace zadov::test
