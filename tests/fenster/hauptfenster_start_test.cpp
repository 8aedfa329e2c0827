// The application starts headless on the configured screen.
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

TEST(Bildschirm, OffscreenMitKonfigurierterGroesse) {
  QScreen* s = QGuiApplication::primaryScreen();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->geometry().width(), 1280);
  EXPECT_EQ(s->geometry().height(), 1024);
  EXPECT_DOUBLE_EQ(s->logicalDotsPerInchX(), 96.0);
}
