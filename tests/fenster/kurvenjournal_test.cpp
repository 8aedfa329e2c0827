// The canvas's line journal on a time chart: a step response read back as one run in canvas pixels.
#include <cmath>
#include <vector>

#include "darstellung/Uzeit.h"
#include "modell/Umprechne.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/gemeinsam/referenzkreise.h"

namespace zadov::test {
namespace {

constexpr int L = 280, T = 70, R = 980, B = 550;

class kurvenjournal : public hauptfenster_test {};

TEST_F(kurvenjournal, SprungantwortDesPt3KreisesAlsEinLinienzug) {
  pt3_regelkreis_setzen(2);
  zeit_min = 0;
  zeit_max = 10;
  // A unit step, E(s) = 1/s, as the menu item sets it.
  sprungeingang_setzen();
  linien_journal_an journal(canvas());
  zeitverlauf_zeichnen(1, L, T, R, B);
  ereignisse_verarbeiten();
  ASSERT_EQ(rechnung_ok, 1);

  // The curve is drawn segment by segment with the 2-pixel pen in the first curve colour: one run across the
  // whole box, one point per time step (701 steps over 700 columns), left to right.
  const std::vector<linien_lauf> laeufe = linien_laeufe(canvas(), kurven_farben[1], 2);
  ASSERT_EQ(laeufe.size(), 1u);
  const std::vector<QPoint>& p = laeufe[0].punkte;
  ASSERT_EQ(p.size(), 701u);
  EXPECT_EQ(p.front().x(), L);
  EXPECT_EQ(p.back().x(), R);
  for (std::size_t i = 1; i < p.size(); ++i) ASSERT_EQ(p[i].x(), p[i - 1].x() + 1) << i;

  // y(t) of 2/(0.1s³ + 0.8s² + 1.7s + 3) after a unit step, by a Runge-Kutta integration (python, step 1e-4);
  // the row of a value is B − (y − y_min)/(y_max − y_min)·(B − T) on the chart's value range.
  struct punkt {
    int i;  // time step: t = i/70
    extended y;
  };
  const punkt exakt[] = {{70, 0.5432182L}, {140, 0.7790444L}, {350, 0.6720611L}, {700, 0.6666307L}};
  for (const punkt& e : exakt) {
    const extended zeile = B - (e.y - anzeige_y_min) / (anzeige_y_max - anzeige_y_min) * (B - T);
    EXPECT_NEAR(p[e.i].y(), static_cast<double>(zeile), 1.0) << "t = " << e.i / 70.0;
  }
}

}  // namespace
}  // namespace zadov::test
