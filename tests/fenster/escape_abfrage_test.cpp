// The stop request inside a long handler: a queued Escape is seen, queued clicks, keys and activations are not
// delivered.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "plattform/qt/Dienste.h"
#include "plattform/qt/Steuerelemente.h"
#include "tests/fenster/Testtreiber.h"

using namespace zadov;
using namespace zadov::test;

namespace {

// Counts the presses it receives.
class zaehl_flaeche : public QWidget {
 public:
  using QWidget::QWidget;
  int klicks = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override { ++klicks; }
};

class EscapeAbfrage : public fenster_test {
 protected:
  void SetUp() override {
    fenster.resize(200, 100);
    b = new zaehl_flaeche(&fenster);
    b->setGeometry(10, 10, 80, 30);
    e = new eingabefeld(&fenster, "");
    e->platzieren(10, 50, 80, 20);
    fenster.show();
    ereignisse_verarbeiten();
    e->setFocus(Qt::OtherFocusReason);
    ereignisse_verarbeiten();
  }
  void TearDown() override { fenster.hide(); }

  void klick_einreihen() {
    const QPointF p(20, 15);
    QCoreApplication::postEvent(
        b, new QMouseEvent(QEvent::MouseButtonPress, p, b->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  }
  void taste_einreihen(int taste, const QString& text = {}) {
    QCoreApplication::postEvent(e, new QKeyEvent(QEvent::KeyPress, taste, Qt::NoModifier, text));
  }

  QWidget fenster;
  zaehl_flaeche* b = nullptr;
  eingabefeld* e = nullptr;
};

}  // namespace

TEST_F(EscapeAbfrage, EscapeWirdGesehenAnderesNichtZugestellt) {
  klick_einreihen();
  taste_einreihen(Qt::Key_A, "a");
  taste_einreihen(Qt::Key_Escape);
  EXPECT_TRUE(escape_gedrueckt());
  EXPECT_EQ(b->klicks, 0);
  EXPECT_EQ(e->text(), "");
  // Taken once: the next look finds nothing, and the held-back input does not arrive later either.
  EXPECT_FALSE(escape_gedrueckt());
  ereignisse_verarbeiten();
  EXPECT_EQ(b->klicks, 0);
  EXPECT_EQ(e->text(), "");
}

TEST_F(EscapeAbfrage, OhneEscapeKeinHalt) {
  EXPECT_FALSE(escape_gedrueckt());
  klick_einreihen();
  taste_einreihen(Qt::Key_Return);
  EXPECT_FALSE(escape_gedrueckt());
  EXPECT_EQ(b->klicks, 0);
  // Outside the look the same input reaches its control as usual.
  klick_einreihen();
  taste_einreihen(Qt::Key_B, "b");
  ereignisse_verarbeiten();
  EXPECT_EQ(b->klicks, 1);
  EXPECT_EQ(e->text(), "b");
}
