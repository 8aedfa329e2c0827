// What the window manager learns of an owned window: Qt names the owner (WM_TRANSIENT_FOR on X11) only for
// windows of the dialog type, and only that keeps an owned window above its owner and out of the task bar.
#include <QWindow>

#include <gtest/gtest.h>

#include "plattform/qt/Formular.h"
#include "tests/fenster/Testtreiber.h"

namespace zadov {
namespace {

class FormularFensterart : public test::fenster_test {};

TEST_F(FormularFensterart, EigenerFensterSindDialogeIhresEigners) {
  formular haupt(300, 200);
  formular seite(300, 200, &haupt);
  formular frei(300, 200);
  haupt.zeigen();
  seite.zeigen();
  frei.zeigen();
  test::ereignisse_verarbeiten();
  EXPECT_EQ(haupt.windowType(), Qt::Window);
  EXPECT_EQ(frei.windowType(), Qt::Window);
  EXPECT_EQ(seite.windowType(), Qt::Dialog);
  ASSERT_NE(seite.windowHandle(), nullptr);
  EXPECT_EQ(seite.windowHandle()->transientParent(), haupt.windowHandle());
  seite.verbergen();
}

}  // namespace
}  // namespace zadov
