// The real message boxes as the user sees them: the accents of capitals in the first line are drawn whole, and
// no line is wrapped.
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "plattform/qt/Formular.h"
#include "plattform/qt/Meldungsfenster.h"
#include "tests/fenster/Testtreiber.h"

namespace zadov {
namespace {

using test::ereignisse_verarbeiten;

struct gezeigter_text {
  QImage bild;  // the box's text label as painted
  QFont schrift;
  QColor grund;
};

// Shows the question through the real service and grabs its text label before the box is closed.
gezeigter_text box_zeigen(const std::string& text, const std::string& bild_name) {
  qt_meldungs_dienst dienst;
  gezeigter_text g;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
      g.bild = label->grab().toImage();
      g.schrift = label->font();
      g.grund = label->palette().color(label->backgroundRole());
      QDir().mkpath(ZADOV_BILDER_ORDNER);
      box->grab().save(QString(ZADOV_BILDER_ORDNER) + "/" + QString::fromStdString(bild_name) + ".png");
    }
    box->reject();
  });
  dienst.zeigen(meldung_art::frage, "", text, meldung_antwort::nein);
  return g;
}

// Pixels that differ clearly between two pictures of the same size (the ink one letter adds to another).
int verschiedene_pixel(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64) ++n;
  return n;
}

// The same words drawn with room all round: the reference for what the dots of the umlaut look like.
QImage frei_gezeichnet(const QString& text, const gezeigter_text& g) {
  const QFontMetrics fm(g.schrift);
  QImage bild(fm.horizontalAdvance(text) + 20, 3 * fm.height(), QImage::Format_RGB32);
  bild.fill(g.grund);
  QPainter p(&bild);
  p.setFont(g.schrift);
  p.setPen(Qt::black);
  p.drawText(QPointF(0, fm.height() + fm.ascent()), text);
  return bild;
}

class Meldungsfenster : public test::fenster_test {};

TEST_F(Meldungsfenster, UmlautPunkteDerErstenZeileBleibenStehen) {
  formular haupt(300, 200);
  haupt.zeigen();
  ereignisse_verarbeiten();
  // The delete question starts with its umlaut; the same box with "O" differs from it by the two dots only.
  const std::string rest = "CHTEN SIE DEN DATENSATZ MIT DER    NR.  01  UND DEM KENNTEXT\r\r   > ENDGÜLTIG   L Ö S C H E N <  ?";
  const gezeigter_text mit = box_zeigen("MÖ" + rest, "meldung_umlaut_erste_zeile");
  const gezeigter_text ohne = box_zeigen("MO" + rest, "meldung_ohne_umlaut");
  ASSERT_FALSE(mit.bild.isNull());
  ASSERT_EQ(mit.bild.size(), ohne.bild.size());
  const int punkte = verschiedene_pixel(mit.bild, ohne.bild);
  const int erwartet = verschiedene_pixel(frei_gezeichnet("MÖCHTEN", mit), frei_gezeichnet("MOCHTEN", mit));
  ASSERT_GE(erwartet, 2);  // the font draws the dots at all
  EXPECT_GE(punkte, erwartet);
}

struct gezeigte_zeilen {
  bool gefunden = false;
  QString text;
  int breite = 0;            // of the label's text area
  int hoehe_umbrochen = 0;   // the text laid out as the label lays it out at that width
  int hoehe_unumbrochen = 0;
  int breite_unumbrochen = 0;
};

// Shows the box through the real service and measures its label with the label's own font metrics.
gezeigte_zeilen zeilen_zeigen(meldung_art art, const std::string& text) {
  qt_meldungs_dienst dienst;
  gezeigte_zeilen g;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
      g.gefunden = true;
      g.text = label->text();
      const QRect r = label->contentsRect();
      g.breite = r.width();
      const QFontMetrics fm = label->fontMetrics();
      const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
      g.hoehe_umbrochen = fm.boundingRect(QRect(0, 0, r.width(), 100000), flags, g.text).height();
      const QRect frei = fm.boundingRect(QRect(0, 0, 100000, 100000), int(label->alignment()), g.text);
      g.hoehe_unumbrochen = frei.height();
      g.breite_unumbrochen = frei.width();
    }
    box->reject();
  });
  dienst.zeigen(art, "", text, meldung_antwort::ok);
  return g;
}

TEST_F(Meldungsfenster, BreiteZeilenWerdenNichtUmbrochen) {
  formular haupt(300, 200);
  haupt.zeigen();
  ereignisse_verarbeiten();
  // Lines wider than the box's soft limit, where QMessageBox turns word wrap on, the second indented.
  const std::string lang = "EINE LANGE ZEILE " + std::string(20, '=') + " UND NOCH MEHR WORTE AM ENDE";
  for (const std::string& t : {lang + "\r" + std::string(23, ' ') + lang, lang + "\r\r" + lang}) {
    SCOPED_TRACE(t);
    const gezeigte_zeilen g = zeilen_zeigen(meldung_art::fehler, t);
    ASSERT_TRUE(g.gefunden);
    QString erwartet = QString::fromStdString(t);
    erwartet.replace('\r', '\n');
    EXPECT_EQ(g.text, erwartet);
    EXPECT_LE(g.breite_unumbrochen, g.breite);
    EXPECT_EQ(g.hoehe_umbrochen, g.hoehe_unumbrochen);
  }
}

}  // namespace
}  // namespace zadov
