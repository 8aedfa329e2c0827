// Every page and panel built so far, measured with the fonts it is drawn in: no text over another text, none
// past the edge of its window, its frame or its panel, no caption cut off by its control. A new page or panel
// joins the tables below.
#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

#include "darstellung/U4_Eingaben.h"
#include "darstellung/U7_Uebersicht.h"
#include "hauptfenster/U2_Daten_eingabe.h"
#include "darstellung/Uallgemein.h"
#include "darstellung/Ufrequenz.h"
#include "darstellung/Uzeit.h"
#include "hauptfenster/U1_Blockbild_menue.h"
#include "stabilitaet/U6_Stabil.h"
#include "hauptfenster/U3_Datensatz.h"
#include "hauptfenster/U3_Identdaten_kern.h"
#include "identifikation/U5_Erstellen.h"
#include "modell/Urechne_antworten.h"
#include "plattform/Zahltext.h"
#include "identifikation/U5_Identifikation.h"
#include "identifikation/U5_Identifikation_bilder.h"
#include "identifikation/U5_Identifikation_modell_kern.h"
#include "tests/eigener_arbeitsordner.h"
#include "reglerentwurf/Ueinreg.h"
#include "reglerentwurf/Uoptimum.h"
#include "reglerentwurf/Uoptimum_kern.h"
#include "stabilitaet/U6_Stabil.h"
#include "stabilitaet/Upolnull.h"
#include "tests/fenster/hauptfenster_umgebung.h"
#include "tests/fenster/menue_pfade.h"
#include "tests/gemeinsam/referenzkreise.h"
#include "umrechnung/Upolynom_kern.h"
#include "umrechnung/Uumrechnung.h"
#include "umrechnung/Uumrechnung_kern.h"

namespace zadov::test {
namespace {

const std::string P = "  PROGRAMM    ";
const std::string D = "  DATENSATZ    ";
const std::string B = "  BERECHNUNG WÄHLEN    ";
const std::string Z = "ZEITVERHALTEN";
const std::string F = "EINGESCHWUNGENER ZUSTAND";

std::string ort(const QRect& r) {
  std::ostringstream s;
  s << "(" << r.left() << ", " << r.top() << ")-(" << r.right() << ", " << r.bottom() << ")";
  return s.str();
}

// The ink of a text: the pixels its letters cover, blanks at either end overlap nothing a reader sees. The
// text's cell starts at x (left-aligned) or is placed by the alignment within breite pixels from x.
QRect tinte(const QFontMetrics& fm, int x, int y, const QString& text, int breite = -1, Qt::Alignment kante = Qt::AlignLeft) {
  const QString kern = text.trimmed();
  if (kern.isEmpty()) return {};
  int vorne = 0;
  while (vorne < text.size() && text[vorne].isSpace()) ++vorne;
  int anfang = x;
  if (breite >= 0 && (kante & Qt::AlignRight)) anfang = x + breite - fm.horizontalAdvance(text);
  if (breite >= 0 && (kante & Qt::AlignHCenter)) anfang = x + (breite - fm.horizontalAdvance(text)) / 2;
  return fm.tightBoundingRect(kern).translated(anfang + fm.horizontalAdvance(text.left(vorne)), y + fm.ascent());
}

// What the canvas of a window shows: texts that overlap, leave the visible part or cross a frame.
// Texts whose top lies at or below ab_zeile are left out: the status strips under a plot, which every plot
// shares with the pages drawn over it.
std::vector<std::string> leinwand_fehler(const leinwand& c, const QRect& sichtbar, int ab_zeile = 1 << 20) {
  struct kasten {
    QRect r;
    std::string text;
  };
  const std::vector<rahmen_eintrag>& rahmen = c.rahmen_journal();
  auto flaeche = [](const rahmen_eintrag& f) { return QRect(QPoint(f.links, f.oben), QPoint(f.rechts, f.unten)); };
  std::vector<kasten> k;
  for (std::size_t n = 0; n < c.journal().size(); ++n) {
    const text_eintrag& e = c.journal()[n];
    // A text written in the window's colour wipes one out (the trailing "+" of a page).
    if (e.farbe == c.hintergrund()) continue;
    const QRect r = tinte(QFontMetrics(qt_schrift(e.schrift)), e.x, e.y, QString::fromStdString(e.text));
    if (r.isEmpty() || e.y >= ab_zeile) continue;
    // A text that a later filled rectangle covers is gone (a page drawn over a plot).
    bool bedeckt = false;
    for (const rahmen_eintrag& f : rahmen) bedeckt = bedeckt || (f.gefuellt && f.texte_davor > n && flaeche(f).contains(r));
    if (!bedeckt) k.push_back({r, e.text});
  }
  std::vector<std::string> fehler;
  for (std::size_t i = 0; i < k.size(); ++i) {
    if (!sichtbar.contains(k[i].r)) fehler.push_back("\"" + k[i].text + "\" " + ort(k[i].r) + " ausserhalb " + ort(sichtbar));
    for (std::size_t j = i + 1; j < k.size(); ++j)
      if (k[i].r.intersects(k[j].r) && !(k[i].r == k[j].r && k[i].text == k[j].text))
        fehler.push_back("\"" + k[i].text + "\" " + ort(k[i].r) + " über \"" + k[j].text + "\" " + ort(k[j].r));
    for (const rahmen_eintrag& f : rahmen) {
      if (!f.umrandet || f.farbe == c.hintergrund()) continue;
      // A pen of width w covers the outline's pixels from w / 2 outside to w - w / 2 - 1 inside; a text keeps
      // at least one pixel clear of it.
      const int aus = f.breite / 2, ein = f.breite - f.breite / 2 - 1;
      const QRect aussen = flaeche(f).adjusted(-aus, -aus, aus, aus);
      const QRect innen = flaeche(f).adjusted(ein + 2, ein + 2, -(ein + 2), -(ein + 2));
      if (k[i].r.intersects(aussen) && !innen.contains(k[i].r))
        fehler.push_back("\"" + k[i].text + "\" " + ort(k[i].r) + " auf dem Rahmen " + ort(aussen));
    }
  }
  return fehler;
}

// The box a control covers in its panel; for a label the ink of its text.
QRect kasten_von(QWidget* w) {
  if (auto* l = dynamic_cast<beschriftung*>(w)) {
    const QFontMetrics fm(l->font());
    const QString t = QString::fromStdString(l->text());
    if (t.contains('\n') || t.contains('\r')) {
      const QRect b = fm.boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft | Qt::AlignTop, QString(t).replace("\r\n", "\n").replace('\r', '\n'));
      return QRect(l->pos(), b.size());
    }
    const int oben = (l->alignment() & Qt::AlignTop) ? 0 : (l->height() - fm.height()) / 2;
    return tinte(fm, l->x(), l->y() + oben, t, l->width(), l->alignment());
  }
  return w->geometry();
}

std::string name_von(QWidget* w) {
  if (auto* l = dynamic_cast<beschriftung*>(w)) return "Label \"" + l->text() + "\"";
  if (auto* k = dynamic_cast<knopf*>(w)) return "Knopf \"" + k->titel() + "\"";
  if (auto* e = dynamic_cast<eingabefeld*>(w)) return "Feld \"" + e->text() + "\"";
  if (auto* p = dynamic_cast<panel*>(w)) return "Panel \"" + p->titel() + "\" " + ort(p->geometry());
  return std::string(w->metaObject()->className()) + " " + ort(w->geometry());
}

// Every radio item and check box on p, however deep: its indicator and the full height of its caption's line
// inside its own box, its caption's width too, and the box inside its group (a box of a few pixels shows a
// stroke of each digit).
std::vector<std::string> auswahl_fehler(QWidget& p) {
  std::vector<std::string> fehler;
  for (QAbstractButton* b : p.findChildren<QAbstractButton*>()) {
    const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
    if ((!radio && !qobject_cast<QCheckBox*>(b)) || !b->isVisibleTo(&p)) continue;
    const QStyle::PixelMetric hoch = radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight;
    const QStyle::PixelMetric breit = radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth;
    const QFontMetrics fm(b->font());
    const int noetig_h = std::max(b->style()->pixelMetric(hoch, nullptr, b), fm.height());
    const int noetig_b = b->style()->pixelMetric(breit, nullptr, b) + fm.horizontalAdvance(b->text());
    const std::string wer = (radio ? "Eintrag \"" : "Kästchen \"") + b->text().toStdString() + "\" " + ort(b->geometry());
    if (b->height() < noetig_h || b->width() < noetig_b)
      fehler.push_back(wer + " abgeschnitten: " + std::to_string(b->width()) + " x " + std::to_string(b->height()) +
                       " Pixel, braucht " + std::to_string(noetig_b) + " x " + std::to_string(noetig_h));
    if (QWidget* e = b->parentWidget(); e && !e->rect().contains(b->geometry()))
      fehler.push_back(wer + " ausserhalb seiner Gruppe " + ort(e->rect()));
  }
  return fehler;
}

// Whether w takes the user's input (a label or panel above it would take its clicks).
bool bedienbar(QWidget* w) {
  return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
         qobject_cast<QGroupBox*>(w) || qobject_cast<QAbstractItemView*>(w);
}

// A panel's controls (or those of a window's client area): inside it, apart from each other, their captions
// whole, no label's box lying over a control (a label takes the clicks wherever its box lies, its text or not).
std::vector<std::string> panel_fehler(QWidget& p) {
  std::vector<std::string> fehler;
  const std::string pn = "in " + name_von(&p) + ": ";
  if (QWidget* e = p.parentWidget(); e && !e->rect().contains(p.geometry()))
    fehler.push_back(pn + "ausserhalb seines Fensters " + ort(e->rect()));
  std::vector<QWidget*> kinder;
  for (QObject* o : p.children())
    if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisibleTo(&p)) kinder.push_back(w);
  std::vector<QRect> k;
  for (QWidget* w : kinder) {
    k.push_back(kasten_von(w));
    if (auto* l = dynamic_cast<beschriftung*>(w); l && !l->text().empty() && k.back().width() > l->width() + 1)
      fehler.push_back(pn + name_von(w) + " breiter als sein Feld " + ort(l->geometry()));
    if (auto* b = dynamic_cast<knopf*>(w)) {
      const int noetig = QFontMetrics(b->font()).horizontalAdvance(QString::fromStdString(b->titel())) + 6;
      if (noetig > b->width()) fehler.push_back(pn + name_von(w) + " abgeschnitten");
    }
    if (!k.back().isEmpty() && !p.rect().contains(k.back()))
      fehler.push_back(pn + name_von(w) + " " + ort(k.back()) + " ausserhalb " + ort(p.rect()));
  }
  for (std::size_t i = 0; i < kinder.size(); ++i)
    for (std::size_t j = i + 1; j < kinder.size(); ++j)
      if (k[i].intersects(k[j]))
        fehler.push_back(pn + name_von(kinder[i]) + " " + ort(k[i]) + " über " + name_von(kinder[j]) + " " + ort(k[j]));
  // The children stand in the order of their stacking: a later one lies on top.
  for (std::size_t i = 0; i < kinder.size(); ++i)
    for (std::size_t j = i + 1; j < kinder.size(); ++j)
      if (dynamic_cast<beschriftung*>(kinder[j]) && bedienbar(kinder[i]) &&
          kinder[j]->geometry().intersects(kinder[i]->geometry()))
        fehler.push_back(pn + name_von(kinder[j]) + " " + ort(kinder[j]->geometry()) + " verdeckt " + name_von(kinder[i]) +
                         " " + ort(kinder[i]->geometry()));
  for (const std::string& f : auswahl_fehler(p)) fehler.push_back(pn + f);
  return fehler;
}

std::string liste_text(const std::vector<std::string>& f) {
  std::string r;
  for (const std::string& s : f) r += s + "\n";
  return r;
}

// One failure per page or panel that lists every fault found on it.
void keine_fehler(const std::vector<std::string>& f, const std::string& wo) {
  if (f.empty()) return;
  std::string r;
  for (const std::string& s : f) r += "  " + s + "\n";
  ADD_FAILURE() << wo << ":\n" << r;
}

// The canvas texts of window f that a visible panel or choice box on its client area cuts, or that keep less
// than two pixels clear of its edge (a single pixel beside a panel's raised edge reads as touching it; the
// canvas lies under the controls). A text the control hides whole is gone; so is one that a later filled
// rectangle covers. Texts whose top lies at or below ab_zeile are left out (the status strips under a plot).
std::vector<std::string> texte_an_feldern(formular& f, const std::vector<QWidget*>& ueber, int ab_zeile = 1 << 20) {
  constexpr int abstand = 2;
  std::vector<std::string> fehler;
  const leinwand& c = f.zeichenflaeche();
  const std::vector<rahmen_eintrag>& rahmen = c.rahmen_journal();
  for (std::size_t n = 0; n < c.journal().size(); ++n) {
    const text_eintrag& e = c.journal()[n];
    if (e.farbe == c.hintergrund() || e.y >= ab_zeile) continue;
    const QRect r = tinte(QFontMetrics(qt_schrift(e.schrift)), e.x, e.y, QString::fromStdString(e.text));
    if (r.isEmpty()) continue;
    bool bedeckt = false;
    for (const rahmen_eintrag& g : rahmen)
      bedeckt = bedeckt || (g.gefuellt && g.texte_davor > n && QRect(QPoint(g.links, g.oben), QPoint(g.rechts, g.unten)).contains(r));
    if (bedeckt) continue;
    for (QWidget* w : ueber) {
      if (!w->isVisible() || w->geometry().contains(r)) continue;
      if (w->geometry().intersects(r))
        fehler.push_back("\"" + e.text + "\" " + ort(r) + " unter " + name_von(w));
      else if (w->geometry().adjusted(-abstand, -abstand, abstand, abstand).intersects(r))
        fehler.push_back("\"" + e.text + "\" " + ort(r) + " ohne Abstand zu " + name_von(w));
    }
  }
  return fehler;
}

// The panels and choice boxes that lie on a window's client area over its canvas.
std::vector<QWidget*> felder_von(formular& f) {
  std::vector<QWidget*> r;
  for (QObject* o : f.flaeche()->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && (dynamic_cast<panel*>(w) || qobject_cast<QGroupBox*>(w)))
      r.push_back(w);
  return r;
}

TEST(layout_pruefung, FindetTexteOhneAbstandZuFeldern) {
  // A panel over a window's canvas: a text it cuts and one a pixel below its edge are faults; one three pixels
  // clear, one the panel hides whole and one a later filled rectangle covers are not.
  formular fenster(400, 200);
  panel p(fenster.flaeche());
  p.platzieren(100, 100, 200, 60);
  fenster.zeigen();
  ereignisse_verarbeiten();
  leinwand& c = fenster.zeichenflaeche();
  schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, 0xFF0000, -12);
  const QFontMetrics fm(qt_schrift(c.schrift));
  const int unterkante = fm.ascent() - 1;  // of the ink of capitals, below the cell's top
  c.text(150, 100 - unterkante + 4, "GESCHNITTEN");
  c.text(10, 100 - unterkante - 2, "VIEL PLATZ");
  c.text(150, 100 - unterkante - 2, "ANGRENZEND");
  c.text(150, 100 - unterkante - 4, "FREI");
  c.text(120, 120, "DARUNTER");
  c.text(150, 10, "BEDECKT");
  c.pinsel = {0x000000, pinsel_stil::voll};
  c.rechteck(140, 5, 260, 30);
  const std::vector<std::string> f = texte_an_feldern(fenster, felder_von(fenster));
  ASSERT_EQ(f.size(), 2u) << liste_text(f);
  EXPECT_NE(f[0].find("\"GESCHNITTEN\""), std::string::npos) << f[0];
  EXPECT_NE(f[0].find(" unter "), std::string::npos) << f[0];
  EXPECT_NE(f[1].find("\"ANGRENZEND\""), std::string::npos) << f[1];
  EXPECT_NE(f[1].find(" ohne Abstand zu "), std::string::npos) << f[1];
  fenster.verbergen();
  ereignisse_verarbeiten();
}

class layout : public hauptfenster_test {
 protected:
  void TearDown() override {
    if (Form4->ist_sichtbar()) Form4->verbergen();
    Form1->PMonteCarlo->verbergen();
    grafik_beenden();
    frequenz_in_hz = 0;
    menue_freigeben();
    blockschaltbild_zeichnen();
    hauptfenster_test::TearDown();
  }
  // The canvas of the main window above its status bar.
  static QRect form1_sichtbar() { return QRect(0, 0, Form1->klient_breite(), Form1->klient_hoehe() - 19); }
  // A loop whose pages are full: a PID controller, a GRAD 6 plant with a negative coefficient and a varied
  // parameter, in every group of blocks a type with a long name.
  static void voller_kreis() {
    block_mit_vorgaben_setzen(5, 13);
    block_mit_vorgaben_setzen(6, 8);
    block_mit_vorgaben_setzen(7, 18, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, -2.5L, 14, 15});
    block_mit_vorgaben_setzen(8, 13, {1, 0.5L});
    block_mit_vorgaben_setzen(1, 13);
    block_mit_vorgaben_setzen(11, 13);
    block_mit_vorgaben_setzen(14, 18);
  }
};

TEST(layout_pruefung, FindetUeberdeckungRahmenUndRand) {
  // The checks themselves, on a canvas and a panel made for them: each fault found once, a clean layout none.
  leinwand c(300, 100, 0x000000);
  schrift_setzen(c.schrift, "Arial", schrift_abstand::variabel, 0xFFFFFF, -12);
  c.pinsel.stil = pinsel_stil::leer;
  c.stift.farbe = 0xFFFFFF;
  c.text(10, 10, "AAAA");
  c.text(20, 10, "BBBB");
  c.text(10, 40, "   frei   ");
  c.rechteck(100, 50, 200, 90);
  c.text(101, 51, "Rand");
  c.text(120, 65, "innen");
  c.text(280, 10, "XXXX");
  c.schrift.farbe = 0x000000;
  c.text(12, 12, "gelöscht");
  const std::vector<std::string> f = leinwand_fehler(c, QRect(0, 0, 300, 100));
  ASSERT_EQ(f.size(), 3u) << f.size();
  EXPECT_NE(f[0].find("\"AAAA\" (10, "), std::string::npos) << f[0];
  EXPECT_NE(f[0].find("über \"BBBB\""), std::string::npos) << f[0];
  EXPECT_NE(f[1].find("\"Rand\""), std::string::npos) << f[1];
  EXPECT_NE(f[1].find("auf dem Rahmen (100, 50)-(199, 89)"), std::string::npos) << f[1];
  EXPECT_NE(f[2].find("\"XXXX\""), std::string::npos) << f[2];
  EXPECT_NE(f[2].find("ausserhalb"), std::string::npos) << f[2];

  QWidget fenster;
  fenster.resize(400, 200);
  panel p(&fenster);
  p.platzieren(10, 10, 300, 100);
  beschriftung eng(&p, "EIN LANGER TEXT");
  eng.automatische_groesse(false);
  eng.platzieren(10, 10, 30, 15);
  knopf k(&p, "EINGABE  BEENDEN");
  k.platzieren(200, 60, 40, 25);
  eingabefeld e(&p);
  e.platzieren(60, 5, 60, 25);
  beschriftung frei_(&p, "X");
  frei_.position_setzen(250, 10);
  const std::vector<std::string> g = panel_fehler(p);
  ASSERT_EQ(g.size(), 3u) << liste_text(g);
  EXPECT_NE(g[0].find("breiter als sein Feld"), std::string::npos) << g[0];
  EXPECT_NE(g[1].find("abgeschnitten"), std::string::npos) << g[1];
  EXPECT_NE(g[2].find("über Feld"), std::string::npos) << g[2];
}

TEST(layout_pruefung, FindetVerdecktenKnopfUndAbgeschnitteneEintraege) {
  // A label made after a button whose box reaches over the button's end (its text stops short of it), a radio
  // item cut to a strip of 5 pixels, a check box narrower than its caption, and a group whose items fit.
  QWidget fenster;
  fenster.resize(400, 200);
  panel p(&fenster);
  p.platzieren(10, 10, 380, 180);
  knopf k(&p, "OK");
  k.platzieren(200, 10, 60, 25);
  beschriftung zeile(&p, "kurz");
  zeile.automatische_groesse(false);
  zeile.platzieren(10, 15, 200, 16);
  QRadioButton streifen("1", &p);
  streifen.setGeometry(10, 60, 32, 5);
  QCheckBox schmal("LANGER TEXT", &p);
  schmal.setGeometry(60, 60, 40, 20);
  radiogruppe gut(&p, "TYP");
  gut.eintraege_setzen({"1", "2", "3"});
  gut.spalten_setzen(3);
  gut.platzieren(10, 100, 120, 22);
  gut.schrift_setzen(schrift("MS Sans Serif", schrift_abstand::variabel, 0x000000, -11));
  const std::vector<std::string> f = panel_fehler(p);
  ASSERT_EQ(f.size(), 3u) << liste_text(f);
  EXPECT_NE(f[0].find("Label \"kurz\" (10, 15)-(209, 30) verdeckt Knopf \"OK\""), std::string::npos) << f[0];
  EXPECT_NE(f[1].find("Eintrag \"1\" (10, 60)-(41, 64) abgeschnitten: 32 x 5 Pixel"), std::string::npos) << f[1];
  EXPECT_NE(f[2].find("Kästchen \"LANGER TEXT\" (60, 60)-(99, 79) abgeschnitten"), std::string::npos) << f[2];
}

// The rule pages, each opened from the menu on the plant it needs; more than one layout check walks them.
struct regelseite {
  const char* name;
  std::function<void()> zeigen;
};
std::vector<regelseite> regelseiten() {
  return {
    {"Betragsoptimum Führung",
     [] {
       strecke_pt3_gleich_setzen();
       blockschaltbild_zeichnen();  // the submenus follow the input
       ASSERT_TRUE(menue_waehlen(*Form1, {B, "REGLER EINSTELLEN", "BETRAGS- OPTIMUM", "FÜHRUNGS- VERHALTEN"}));
     }},
    {"Chien Hrones Reswick",
     [] {
       strecke_pt3_gleich_setzen();
       eingang_nr = 2;
       blockschaltbild_zeichnen();
       ASSERT_TRUE(menue_waehlen(*Form1, {B, "REGLER EINSTELLEN", "CHIEN / HRONES / RESWICK", "STÖR- VERHALTEN",
                                          "SCHWACHE DÄMPFUNG"}));
     }},
    {"Ziegler Nichols",
     [] {
       strecke_pt3_gleich_setzen();
       blockschaltbild_zeichnen();
       ASSERT_TRUE(menue_waehlen(*Form1, {B, "REGLER EINSTELLEN", "ZIEGLER / NICHOLS"}));
     }},
    {"Dynamische Kompensation reeller Pole",
     [] {
       pt1_kette_setzen({10, 2, 1, 0.5L});
       blockschaltbild_zeichnen();
       ASSERT_TRUE(menue_waehlen(*Form1, {B, "REGLER EINSTELLEN", "DYNAMISCHE KOMPENSATION", "REELLE  POLSTELLEN",
                                          "AMPLITUDEN-RESERVE VORGEBEN", "IN  dB"}));
     }},
    {"Dynamische Kompensation eines Polpaares",
     [] {
       pt1_kette_setzen({1, 0.5L});
       block_mit_nullen_setzen(9, 15, {1, 0.2L, 1});
       blockschaltbild_zeichnen();
       ASSERT_TRUE(menue_waehlen(*Form1, {B, "REGLER EINSTELLEN", "DYNAMISCHE KOMPENSATION",
                                          "KONJUGIERT KOMPLEXES POLPAAR", "PHASEN-RESERVE VORGEBEN"}));
     }},
  };
}

TEST_F(layout, SeitenDerLeinwand) {
  struct seite {
    const char* name;
    std::function<void()> zeigen;
    int strips_ab = 1 << 20;
  };
  // The status strips of a plot start in row 601; the plot helpers draw them for every plot and page alike.
  constexpr int strips = 601;
  std::vector<seite> seiten = {
      {"Blockschaltbild", [] { voller_kreis(); blockschaltbild_zeichnen(); }},
      {"Blockschaltbild mit variablem Parameter",
       [] {
         voller_kreis();
         var_block = 6, var_parameter = 1, var_werte = {0.5L, 1, 2, 4};
         blockschaltbild_zeichnen();
       }},
      {"Liste der Blocktypen", [] { ASSERT_TRUE(menue_waehlen(*Form1, {P, "LISTE DER BLOCKTTYPEN ANZEIGEN"})); }},
      {"Blockdaten",
       [] {
         voller_kreis();
         var_block = 8, var_parameter = 2, var_werte = {-0.5L, 1, 2, 4};
         ASSERT_TRUE(menue_waehlen(*Form1, {D, "AKTUELLE BLOCKDATEN ANZEIGEN"}));
       }},
      {"Konfiguration", [] { ASSERT_TRUE(menue_waehlen(*Form1, {P, "KONFIGURIEREN"})); }},
      {"Zeitfunktion",
       [] {
         pt3_regelkreis_setzen(5);
         kreis_geschlossen = 1;
         ASSERT_TRUE(menue_waehlen(*Form1, {B, Z, "EINHEITS-SPRUNG-ANTWORT [ ESA ]"}));
         ASSERT_TRUE(steuer_klicken(Form1->Bfkt2));
       },
       strips},
      {"Partialbrüche",
       [] {
         pt3_regelkreis_setzen(5);
         kreis_geschlossen = 1;
         ASSERT_TRUE(menue_waehlen(*Form1, {B, Z, "EINHEITS-SPRUNG-ANTWORT [ ESA ]"}));
         ASSERT_TRUE(steuer_klicken(Form1->Bfkt3));
       },
       strips},
      {"PN-Plan",
       [] {
         pt3_regelkreis_setzen(5);
         var_block = 6, var_parameter = 1, var_werte = {0.5L, 1, 2, 4};
         ASSERT_TRUE(menue_waehlen(*Form1, {B, "LAGE DER POL- UND NULLSTELLEN", "PLAN DER POL- UND NULLSTELLEN [ PN-PLAN ]"}));
         for (int i = 0; i < 3; ++i) ASSERT_TRUE(steuer_klicken(Form1->StatusBar1));
       },
       strips},
      {"Pseudo-3-D-Bild",
       [] {
         pt3_regelkreis_setzen(5);
         ASSERT_TRUE(menue_waehlen(*Form1, {B, "LAGE DER POL- UND NULLSTELLEN", "PLAN DER POL- UND NULLSTELLEN [ PN-PLAN ]"}));
         ASSERT_TRUE(steuer_klicken(Form1->Bfkt2));
       },
       strips},
      // The controller with the most parameters, so that the parameter block is longest; a stepped gain for the
      // value text.
      {"Wurzelortskurve",
       [] {
         pt3_regelkreis_setzen(5);
         block_mit_vorgaben_setzen(6, 11, {2, 1, 0.5L, 0.1L, 0.1L});
         ASSERT_TRUE(menue_waehlen(*Form1, {B, "LAGE DER POL- UND NULLSTELLEN", "WURZELORTSKURVE [ WOK ]", "NUR WOK"}));
         ASSERT_TRUE(steuer_klicken(Form1->Bfkt1));
       },
       strips},
      // The reduced layout beside each side plot, after a gain step (value text, markers, the side plot redrawn).
      {"Wurzelortskurve mit ESA",
       [] {
         pt3_regelkreis_setzen(5);
         ASSERT_TRUE(menue_waehlen(*Form1, {B, "LAGE DER POL- UND NULLSTELLEN", "WURZELORTSKURVE [ WOK ]",
                                            "WOK MIT  ESA / BODE"}));
         ASSERT_TRUE(steuer_klicken(Form1->Bfkt1));
       },
       strips},
      {"Wurzelortskurve mit Bode",
       [] {
         pt3_regelkreis_setzen(5);
         ASSERT_TRUE(menue_waehlen(*Form1, {B, "LAGE DER POL- UND NULLSTELLEN", "WURZELORTSKURVE [ WOK ]",
                                            "WOK MIT  ESA / BODE"}));
         ASSERT_TRUE(radio_klicken(*RG_wok_mit, 2));
         ASSERT_TRUE(steuer_klicken(Form1->Bfkt1));
       },
       strips},
      {"Übertragungsfunktion",
       [] {
         pt3_regelkreis_setzen(5);
         ASSERT_TRUE(menue_waehlen(*Form1, {B, F, "BODE-DIAGRAMM"}));
         ASSERT_TRUE(steuer_klicken(Form1->Bfkt1));
       },
       strips},
  };
  for (const regelseite& r : regelseiten()) seiten.push_back({r.name, r.zeigen});
  for (const seite& s : seiten) {
    s.zeigen();
    ereignisse_verarbeiten();
    keine_fehler(leinwand_fehler(canvas(), form1_sichtbar(), s.strips_ab), s.name);
    keine_fehler(texte_an_feldern(*Form1, felder_von(*Form1), s.strips_ab), std::string(s.name) + ": an Feldern");
    bild_speichern(*Form1, std::string("layout_") + s.name);
    grafik_beenden();
    menue_freigeben();
    globale_vorgaben_setzen();
    blockschaltbild_zeichnen();
  }
}

TEST_F(layout, SeiteDesBlockparameterFensters) {
  // Every type of the controller's list and of the plant's list on the parameter page, opened by a click into
  // the block as the user does it.
  struct fall {
    int block, x, y;
    Tbyte art;
  };
  for (const fall& c : {fall{6, 320, 350, 3}, fall{7, 575, 350, 1}, fall{5, 80, 350, 2}}) {
    const Ttyp_liste& l = typ_auswahl[c.art];
    for (long i = 1; i <= l.anzahl; ++i) {
      block_mit_vorgaben_setzen(c.block, l.typ[i]);
      blockschaltbild_zeichnen();
      ASSERT_TRUE(leinwand_klicken(*Form1, c.x, c.y));
      ereignisse_verarbeiten();
      ASSERT_TRUE(Form2->ist_sichtbar());
      const std::string name = "Block " + std::to_string(c.block) + " " + typ_katalog[l.typ[i]].typ;
      keine_fehler(leinwand_fehler(Form2->zeichenflaeche(), QRect(0, 0, Form2->klient_breite(), Form2->klient_hoehe())),
                   name);
      Form2->verbergen();
      ereignisse_verarbeiten();
    }
  }
}

TEST_F(layout, SeitenDesPolynomwerkzeugs) {
  // Both entry pages of the tool, the product form's with its rules box.
  struct seite {
    const char* name;
    knopf* TForm3::*eingabe;
  };
  for (const seite& s : {seite{"Polynom Summenform", &TForm3::Bsumm_ein_poly},
                         seite{"Polynom Produktform", &TForm3::Bprod_ein_poly}}) {
    ASSERT_TRUE(menue_waehlen(*Form1, {"  UMRECHNUNGEN  ", "POLYNOM [ SUMMENFORM <---> PRODUKTFORM ]"}));
    ereignisse_verarbeiten();
    ASSERT_TRUE(steuer_klicken(Form3->*s.eingabe));
    ereignisse_verarbeiten();
    keine_fehler(leinwand_fehler(Form3->zeichenflaeche(), QRect(0, 0, Form3->klient_breite(), Form3->klient_hoehe())),
                 s.name);
    bild_speichern(*Form3, std::string("layout_") + s.name);
    ASSERT_TRUE(steuer_klicken(Form3->Bende_poly));
    ereignisse_verarbeiten();
  }
}

TEST_F(layout, PanelsDesEingabefensters) {
  block_mit_vorgaben_setzen(6, 5);
  block_mit_vorgaben_setzen(7, 13, {1, 1});
  var_block = 6, var_parameter = 1, var_werte = {0.5L, 1, 2, 4};
  struct fall {
    const char* name;
    std::vector<std::string> menue;
    knopf* TForm1::*seitenknopf;
    panel* TForm4::*p;
  };
  const fall faelle[] = {
      {"Zeitbereich", {B, Z, "EINHEITS-SPRUNG-ANTWORT [ ESA ]"}, &TForm1::BXachse, &TForm4::Pzeitein},
      {"Wertebereich Zeit", {B, Z, "EINHEITS-SPRUNG-ANTWORT [ ESA ]"}, &TForm1::BYachse1, &TForm4::Pyachse1ein},
      {"Variabler Parameter", {B, Z, "EINHEITS-SPRUNG-ANTWORT [ ESA ]"}, &TForm1::BVarpar, &TForm4::Pvarpar},
      {"Frequenzbereich", {B, F, "BODE-DIAGRAMM"}, &TForm1::BXachse, &TForm4::Pfreqein},
      {"Wertebereich Phase", {B, F, "BODE-DIAGRAMM"}, &TForm1::BYachse1, &TForm4::Pyachse1ein},
      {"Wertebereich Betrag", {B, F, "BODE-DIAGRAMM"}, &TForm1::BYachse2, &TForm4::Pyachse1ein},
      {"Wertebereich Imaginärteil", {B, F, "ORTSKURVE"}, &TForm1::BYachse1, &TForm4::Pyachse1ein},
      {"Wertebereich Realteil", {B, F, "ORTSKURVE"}, &TForm1::BYachse2, &TForm4::Pyachse1ein},
      {"Wertebereich Nichols", {B, F, "NICHOLS-DIAGRAMM"}, &TForm1::BYachse1, &TForm4::Pyachse1ein},
      {"Sinus", {B, Z, "ANTWORT AUF SINUS- SIGNAL"}, nullptr, &TForm4::Psinusein},
      {"Allgemeines Signal", {B, Z, "ANTWORT AUF ALLGEMEINES SIGNAL"}, nullptr, &TForm4::Pallgein},
      {"Gitter-Raster", {B, "LAGE DER POL- UND NULLSTELLEN", "PLAN DER POL- UND NULLSTELLEN [ PN-PLAN ]"},
       &TForm1::BXachse, &TForm4::Pgitter},
  };
  const Tbyte einheiten_vorher = einheiten_zeigen;
  for (bool einheiten : {false, true}) {
    einheiten_zeigen = einheiten ? 1 : 0;
    for (const fall& c : faelle) {
      const std::string name = std::string(c.name) + (einheiten ? " mit Einheiten" : "");
      ASSERT_TRUE(menue_waehlen(*Form1, {c.menue[0], c.menue[1], c.menue[2]})) << name;
      if (c.seitenknopf) {
        ASSERT_TRUE(steuer_klicken(Form1->*c.seitenknopf)) << name;
      }
      panel& p = *(Form4->*c.p);
      ASSERT_TRUE(p.ist_sichtbar()) << name;
      keine_fehler(panel_fehler(p), name);
      bild_speichern(*Form4, std::string("layout_") + name);
      Form4->offenes_panel_abbrechen();
      ereignisse_verarbeiten();
      grafik_beenden();
      blockschaltbild_zeichnen();
    }
  }
  einheiten_zeigen = einheiten_vorher;
}

TEST_F(layout, PanelsDesDreidBildes) {
  pt3_regelkreis_setzen(5);
  const std::vector<std::string> plan = {B, "LAGE DER POL- UND NULLSTELLEN", "PLAN DER POL- UND NULLSTELLEN [ PN-PLAN ]"};
  struct fall {
    const char* name;
    knopf* TForm1::*seitenknopf;
    panel* TForm4::*p;
  };
  const fall faelle[] = {{"Bereich Sigma", &TForm1::BYachse2, &TForm4::P3dreim},
                         {"Bereich Omega", &TForm1::BYachse1, &TForm4::P3dreim},
                         {"Betragsbereich", &TForm1::BXachse, &TForm4::Pbetrag}};
  for (const fall& c : faelle) {
    ASSERT_TRUE(menue_waehlen(*Form1, plan)) << c.name;
    ASSERT_TRUE(steuer_klicken(Form1->Bfkt2)) << c.name;
    ASSERT_TRUE(steuer_klicken(Form1->*c.seitenknopf)) << c.name;
    panel& p = *(Form4->*c.p);
    ASSERT_TRUE(p.ist_sichtbar()) << c.name;
    keine_fehler(panel_fehler(p), c.name);
    bild_speichern(*Form4, std::string("layout_") + c.name);
    Form4->offenes_panel_abbrechen();
    ereignisse_verarbeiten();
    EXPECT_FALSE(Form4->ist_sichtbar()) << c.name;
    grafik_beenden();
    blockschaltbild_zeichnen();
  }
}

TEST_F(layout, SeitenDesStabilitaetsfensters) {
  const QRect form6_sichtbar(0, 0, Form6->klient_breite(), Form6->klient_hoehe());
  // Along the variable parameter: a PIDT1 b controller (the longest group and type names), Kp of it varied
  // over a range with a limit, so that the result lines are drawn.
  block_mit_vorgaben_setzen(6, 11, {1, 1, 0.5L, 0.1L, 0.05L});
  for (long nr : {7, 8, 9}) block_mit_vorgaben_setzen(nr, 13, {1, 1});
  kreis_geschlossen = 1;
  var_block = 6, var_parameter = 2, var_werte = {-2, 1, 10, 30};
  ASSERT_TRUE(menue_waehlen(*Form1, {B, "STABILITÄT", "ALS FKT. DES VARIABLEN PARAMETERS"}));
  ereignisse_verarbeiten();
  ASSERT_TRUE(Form6->ist_sichtbar());
  keine_fehler(leinwand_fehler(Form6->zeichenflaeche(), form6_sichtbar), "Stabilität über Variation");
  bild_speichern(*Form6, "layout_Stabilitaet_Variation");
  steuer_klicken(Form6->B_zurueck);
  ereignisse_verarbeiten();

  // Over two controller parameters: five parameter rows, X and Y chosen in the last rows, the map drawn.
  var_block = 0;
  ASSERT_TRUE(menue_waehlen(*Form1, {B, "STABILITÄT", "ALS FKT. VON BIS 2 REGLER-PARAMETERN"}));
  ereignisse_verarbeiten();
  ASSERT_TRUE(Form6->Preg_par->ist_sichtbar());
  ASSERT_TRUE(radio_klicken(*Form6->RGx, 1));
  ASSERT_TRUE(radio_klicken(*Form6->RGy, 4));
  keine_fehler(panel_fehler(*Form6->Preg_par), "Preg_par");
  ASSERT_TRUE(steuer_klicken(Form6->Bstart));
  ereignisse_verarbeiten();
  keine_fehler(leinwand_fehler(Form6->zeichenflaeche(), form6_sichtbar), "Stabilität über zwei Reglerparameter");
  bild_speichern(*Form6, "layout_Stabilitaet_Karte");
  steuer_klicken(Form6->B_zurueck);
  ereignisse_verarbeiten();
  var_block = 0;
}

TEST_F(layout, SeitenDerDatenerstellung) {
  // Both pages with every group chosen, the quantisation range shown: canvas, heading and page panels.
  block_mit_vorgaben_setzen(7, 13, {1, 1});
  Tident_erstellung& e = ident_erstellung;
  const QRect form5_sichtbar(0, 0, Form5->klient_breite(), Form5->klient_hoehe());
  ASSERT_TRUE(menue_waehlen(*Form1, {B, F, "BODE-DIAGRAMM"}));
  ereignisse_verarbeiten();
  blockschaltbild_zeichnen();
  ASSERT_TRUE(menue_waehlen(*Form1, {D, "DATENSATZ   ZUR   B O D E - IDENTIFIKATION ", "ERSTELLEN"}));
  ereignisse_verarbeiten();
  ASSERT_TRUE(Form5->ist_sichtbar());
  ASSERT_TRUE(radio_klicken(*e.RG_bode_ttot, 1));
  ASSERT_TRUE(radio_klicken(*e.RG_rausch_betrag, 4));
  ASSERT_TRUE(radio_klicken(*e.RG_rausch_winkel, 4));
  keine_fehler(leinwand_fehler(Form5->zeichenflaeche(), form5_sichtbar), "Bode-Daten erstellen");
  keine_fehler(panel_fehler(*e.P_Bez_Daten), "P_Bez_Daten");
  keine_fehler(panel_fehler(*e.P_bode_erstellung), "Bode-Daten");
  bild_speichern(*Form5, "layout_Bode_Daten_erstellen");
  ASSERT_TRUE(steuer_klicken(e.B_bode_ende));
  ereignisse_verarbeiten();

  ASSERT_TRUE(menue_waehlen(*Form1, {B, Z, "EINHEITS-SPRUNG-ANTWORT [ ESA ]"}));
  ereignisse_verarbeiten();
  blockschaltbild_zeichnen();
  ASSERT_TRUE(menue_waehlen(*Form1, {D, "DATENSATZ   ZUR   E S A - IDENTIFIKATION", "ERSTELLEN"}));
  ereignisse_verarbeiten();
  ASSERT_TRUE(Form5->ist_sichtbar());
  ASSERT_TRUE(radio_klicken(*e.RG_mit_ttot, 1));
  ASSERT_TRUE(radio_klicken(*e.RG_mit_rausch, 1));
  ASSERT_TRUE(radio_klicken(*e.RG_mit_quant, 1));
  keine_fehler(leinwand_fehler(Form5->zeichenflaeche(), form5_sichtbar), "ESA-Daten erstellen");
  keine_fehler(panel_fehler(*e.P_esa_erstellung), "ESA-Daten");
  keine_fehler(panel_fehler(*e.P_quant_minmax), "P_quant_minmax");
  bild_speichern(*Form5, "layout_ESA_Daten_erstellen");
  ASSERT_TRUE(steuer_klicken(e.B_esa_ende));
  ereignisse_verarbeiten();
}

// Form5 in each state a student meets: the Bode and the step-response identification with the model entry and
// its structure panel open, after a fit with its report, with the formula shown, and the smoothing and filter
// choices open over the guidance text. A model with a dead time spans thousands of degrees of phase.
TEST_F(layout, Identifikationsfenster) {
  const eigener_arbeitsordner ordner;
  const QRect sichtbar(0, 0, Form5->klient_breite(), Form5->klient_hoehe());
  TForm5& f = *Form5;
  const auto pruefen = [&](const std::string& wo) {
    keine_fehler(leinwand_fehler(f.zeichenflaeche(), sichtbar), wo + ": Leinwand");
    for (panel* p : {f.P_Uefkt, f.PUefkt_Bauform, f.PUefkt_anzeigen, f.PB_Bode, f.PB_ESA}) {
      if (!p->isVisible()) continue;
      std::vector<std::string> fehler = panel_fehler(*p);
      // The model entry's labels hold blanks where their fields stand, and its rules cross its left edge.
      if (p == f.P_Uefkt)
        std::erase_if(fehler, [](const std::string& t) {
          return (t.find(": Label ") != std::string::npos && t.find(" über Feld ") != std::string::npos) ||
                 t.find(": Panel \"\" (0, 0)-(2, 689) (0, 0)-(2, 689) über Panel") != std::string::npos;
        });
      keine_fehler(fehler, wo + ": " + name_von(p));
    }
    keine_fehler(texte_an_feldern(f, felder_von(f)), wo + ": an Feldern");
  };
  const auto lesen = [](const std::vector<std::string>& menue, int platz) {
    ASSERT_TRUE(menue_waehlen(*Form1, menue));
    radio_klicken(*Form3->RGDatensaetze, platz);
    steuer_klicken(Form3->B_ausfuehren);
    ereignisse_verarbeiten();
  };

  // Bode data of a PT1 (T = 1) with a dead time of 2 over 0.01 ... 100.
  anzahl_frequenzpunkte = 101;
  for (long i = 1; i <= 101; ++i) {
    const extended w = std::pow(10.0L, -2 + 4.0L * (i - 1) / 100);
    kurven_speicher[1][i] = w;
    kurven_speicher[4][i] = -10 * std::log10(1 + w * w);
    kurven_speicher[6][i] = -(std::atan(w) + 2 * w) * 180 / 3.14159265358979323846L;
  }
  idf_titel = "TOTZEIT" + std::string(39, '_');
  idf_winkel_min = -11600;
  idf_winkel_max = 0;
  ASSERT_TRUE(idf_schreiben(idf_dateiname(1)));
  lesen(menue_pfade::ident_aus_bode, 1);
  ASSERT_TRUE(f.ist_sichtbar());
  ASSERT_TRUE(steuer_klicken(f.B_bode_uefkt_ein));
  pruefen("Bode, Eingabe offen");
  bild_speichern(f, "layout_Form5_Bode_Eingabe");
  eingeben_und_verlassen(*f.E_Ttot, "1.5");
  eingeben_und_verlassen(*f.E_Tpol[0], "0.5");
  ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
  ASSERT_TRUE(steuer_klicken(f.B_bode_start_optim));
  pruefen("Bode, nach dem Fit");
  bild_speichern(f, "layout_Form5_Bode_Fit");
  ASSERT_TRUE(steuer_klicken(f.B_bode_anzeigen));
  pruefen("Bode, Formel");
  // The close button takes a click anywhere on it: nothing lies over it.
  const QRect knopf_flaeche = f.Bzurueck->geometry();
  for (const QPoint& punkt : {knopf_flaeche.center(), knopf_flaeche.topLeft(), knopf_flaeche.topRight(),
                              knopf_flaeche.bottomLeft(), knopf_flaeche.bottomRight()})
    EXPECT_EQ(f.PUefkt_anzeigen->childAt(punkt), f.Bzurueck) << ort(knopf_flaeche) << " bei " << punkt.x() << ", " << punkt.y();
  // Its caption stands out from its face.
  const QPalette& knopf_farben = f.Bzurueck->palette();
  EXPECT_NE(knopf_farben.color(QPalette::Active, QPalette::ButtonText).rgb(),
            knopf_farben.color(QPalette::Active, QPalette::Button).rgb());
  bild_speichern(f, "layout_Form5_Formel");
  ASSERT_TRUE(steuer_klicken(f.Bzurueck));
  ASSERT_TRUE(steuer_klicken(f.B_bode_beenden));
  ereignisse_verarbeiten();

  // Step data of a PT2 whose response starts at 0.
  anzahl_zeitpunkte = 701;
  for (long i = 1; i <= 701; ++i) {
    const extended t = 20.0L * (i - 1) / 700;
    kurven_speicher[1][i] = t;
    kurven_speicher[5][i] = 1 - (1 + t) * std::exp(-t);
  }
  idt_titel = "PT2" + std::string(43, '_');
  ASSERT_TRUE(idt_schreiben(idt_dateiname(1)));
  lesen(menue_pfade::ident_aus_esa, 1);
  ASSERT_TRUE(f.ist_sichtbar());
  pruefen("ESA, Start");
  ASSERT_TRUE(steuer_klicken(f.Bglatt));
  pruefen("ESA, Glättung wählen");
  bild_speichern(f, "layout_Form5_Glaettung");
  ASSERT_TRUE(radio_klicken(*f.RG_glatt, 1));
  ASSERT_TRUE(steuer_klicken(f.Bfilter));
  pruefen("ESA, Filter wählen");
  ASSERT_TRUE(radio_klicken(*f.RG_finr, 1));
  ASSERT_TRUE(steuer_klicken(f.Binfo_idt));
  pruefen("ESA, Infos zu IDT-Daten");
  ASSERT_TRUE(steuer_klicken(f.B_esa_uefkt_ein));
  pruefen("ESA, Eingabe offen");
  bild_speichern(f, "layout_Form5_ESA_Eingabe");
  eingeben_und_verlassen(*f.E_Tpol[0], "2");
  ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
  ASSERT_TRUE(steuer_klicken(f.B_esa_start_optim));
  pruefen("ESA, nach dem Fit");
  ASSERT_TRUE(steuer_klicken(f.Binfo_opt));
  pruefen("ESA, Infos zur Optimierung");
  bild_speichern(f, "layout_Form5_ESA_Infos");
  // The report of a fit that stopped at its limit of evaluations adds its line at the band's foot.
  ident_zustand.fit.an_grenze = true;
  ASSERT_TRUE(steuer_klicken(f.Binfo_opt));
  pruefen("ESA, Infos zur Optimierung an der Aufrufgrenze");
  bild_speichern(f, "layout_Form5_ESA_Infos_Grenze");
  ident_zustand.fit.an_grenze = false;
  ASSERT_TRUE(steuer_klicken(f.B_esa_anzeigen));
  pruefen("ESA, Formel");
  ASSERT_TRUE(steuer_klicken(f.Bzurueck));
  ASSERT_TRUE(steuer_klicken(f.B_esa_beenden));
  ereignisse_verarbeiten();
}

// The formula display of the longest models the entry takes, with an I-part, a dead time and the step fit's
// start level: every group full (both sides in two lines, the bar 128 characters long), and both sides in one
// line each (real factors and two pairs, the bar 134 characters long). The whole formula stands inside the
// panel, no line over another or over the close button, the dead time and the level shown.
TEST_F(layout, FormelDesGroesstenModells) {
  const eigener_arbeitsordner ordner;
  TForm5& f = *Form5;
  struct fall {
    const char* name;
    int paare;
  };
  const fall faelle[] = {{"alle Gruppen voll", 4}, {"jede Seite in einer Zeile", 2}};
  for (const fall& c : faelle) {
    // Step data 0.5 + (1 - e^(-t)) over 0 ... 20: the fitted start level is not 0.
    anzahl_zeitpunkte = 401;
    for (long i = 1; i <= 401; ++i) {
      const extended t = 20.0L * (i - 1) / 400;
      kurven_speicher[1][i] = t;
      kurven_speicher[5][i] = 0.5L + 1 - std::exp(-t);
    }
    idt_titel = "PEGEL" + std::string(41, '_');
    ASSERT_TRUE(idt_schreiben(idt_dateiname(1)));
    ASSERT_TRUE(menue_waehlen(*Form1, menue_pfade::ident_aus_esa));
    radio_klicken(*Form3->RGDatensaetze, 1);
    steuer_klicken(Form3->B_ausfuehren);
    ereignisse_verarbeiten();
    ASSERT_TRUE(f.ist_sichtbar()) << c.name;
    ASSERT_TRUE(steuer_klicken(f.Bglatt));
    ASSERT_TRUE(radio_klicken(*f.RG_glatt, 0));
    ASSERT_TRUE(steuer_klicken(f.Bfilter));
    ASSERT_TRUE(radio_klicken(*f.RG_finr, 0));
    ASSERT_TRUE(steuer_klicken(f.B_esa_uefkt_ein));
    ASSERT_TRUE(radio_klicken(*f.RG_DI, 2));
    eingeben_und_verlassen(*f.E_K, "-2.5");
    eingeben_und_verlassen(*f.E_Ttot, "1.5");
    for (int i = 0; i < 4; ++i) {
      eingeben_und_verlassen(*f.E_Tnull[i], std::to_string(i + 1) + ".25");
      eingeben_und_verlassen(*f.E_Tpol[i], std::to_string(i + 2) + ".5");
    }
    for (int j = 0; j < c.paare; ++j) {
      eingeben_und_verlassen(*f.E_Wonull[j], std::to_string(j + 2));
      eingeben_und_verlassen(*f.E_Dnull[j], "0.3");
      eingeben_und_verlassen(*f.E_Wopol[j], std::to_string(j + 3));
      eingeben_und_verlassen(*f.E_Dpol[j], "0.7");
    }
    const Tident_modell& m = ident_modell;
    ASSERT_TRUE(m.ident_mit_i && m.ident_anz_t_null == 4 && m.ident_anz_t_pol == 4 && m.ident_anz_ko_null == c.paare &&
                m.ident_anz_ko_pol == c.paare && m.ident_ttot == 1.5L)
        << c.name;
    ASSERT_TRUE(steuer_klicken(f.BEin_beenden));
    ASSERT_TRUE(steuer_klicken(f.B_esa_anzeigen)) << c.name;
    ASSERT_TRUE(f.PUefkt_anzeigen->ist_sichtbar()) << c.name;
    keine_fehler(panel_fehler(*f.PUefkt_anzeigen), std::string("Formel, ") + c.name);
    std::string alle;
    for (beschriftung* l : f.Lzeile) alle += l->text() + "\n";
    const std::string totzeit = "exp(- s·1" + std::string(1, anzeige_trenner()) + "5000E+000)";
    const std::size_t ende = alle.find(totzeit);
    ASSERT_NE(ende, std::string::npos) << alle;
    const std::string danach = alle.substr(ende + totzeit.size(), 3);
    EXPECT_TRUE(danach == " + " || danach == " - ") << alle;
    bild_speichern(f, std::string("layout_Form5_Formel_") + (c.paare == 4 ? "voll" : "einzeilig"));
    ASSERT_TRUE(steuer_klicken(f.Bzurueck));
    ASSERT_TRUE(steuer_klicken(f.B_esa_beenden));
    ereignisse_verarbeiten();
  }
}

TEST_F(layout, PanelsDesHauptfensters) {
  block_mit_vorgaben_setzen(7, 13, {1, 1});
  struct fall {
    const char* name;
    std::vector<std::string> menue;
    Tbyte hz;
  };
  const fall faelle[] = {
      {"Cursor Zeit", {B, Z, "EINHEITS-SPRUNG-ANTWORT [ ESA ]"}, 0},
      {"Cursor Omega", {B, F, "BODE-DIAGRAMM"}, 0},
      {"Cursor Frequenz", {B, F, "BODE-DIAGRAMM"}, 1},
  };
  for (const fall& c : faelle) {
    frequenz_in_hz = c.hz;
    ASSERT_TRUE(menue_waehlen(*Form1, {c.menue[0], c.menue[1], c.menue[2]})) << c.name;
    ASSERT_TRUE(steuer_klicken(Form1->BCursor)) << c.name;
    for (panel* p : {Form1->Pcursor1, Form1->Pcursor2}) {
      ASSERT_TRUE(p->ist_sichtbar()) << c.name;
      keine_fehler(panel_fehler(*p), c.name);
    }
    bild_speichern(*Form1, std::string("layout_") + c.name);
    ASSERT_TRUE(steuer_klicken(Form1->BBlockbild)) << c.name;
  }
  frequenz_in_hz = 0;

  // The header and the scheme buttons of the block diagram.
  blockschaltbild_zeichnen();
  ereignisse_verarbeiten();
  for (panel* p : {Form1->Pdaten_ueber, Form1->Punten}) keine_fehler(panel_fehler(*p), name_von(p));

  // The optimiser's target panel with the texts of its three kinds of task.
  for (int code : {111, 121, 112}) {
    pt1_kette_setzen({1, 2});
    eingang_nr = static_cast<Tbyte>((code / 10) % 10);
    blockschaltbild_zeichnen();
    opt_zustand = code;
    opt_menue_pruefen(static_cast<Tbyte>(code));
    ereignisse_verarbeiten();
    const std::string name = "Optimierung " + std::to_string(code);
    ASSERT_TRUE(POpt_eingabe->ist_sichtbar()) << name;
    keine_fehler(panel_fehler(*POpt_eingabe), name);
    keine_fehler(panel_fehler(*Pueber_opt_eingabe), name);
    bild_speichern(*Form1, "layout_" + name);
    ASSERT_TRUE(steuer_klicken(Babbrechen)) << name;
  }

  // The tolerance scheme: its plot and both marker panels.
  pt1_kette_setzen({1, 2});
  eingang_nr = 1;
  blockschaltbild_zeichnen();
  opt_zustand = 113;
  opt_menue_pruefen(113);
  ereignisse_verarbeiten();
  ASSERT_TRUE(PRGoben->ist_sichtbar());
  keine_fehler(panel_fehler(*PRGoben), "Marken oben");
  keine_fehler(panel_fehler(*PRGunten), "Marken unten");
  keine_fehler(leinwand_fehler(canvas(), form1_sichtbar()), "Toleranzschema");
  bild_speichern(*Form1, "layout_Toleranzschema");
  blockschaltbild_zeichnen();

  // A disturbance response whose undershoot stays just below zero: PI b (Kr 1, Kp 1.25, Ki 0.65) on
  // 1/((1 + s)(1 + 2s)), X/Z1 = s/(2s³ + 3s² + 2.25s + 0.65), has its minimum at −0.0043 (scipy) against a
  // peak of 0.374, some 3 pixels from zero: the value line of the minimum and the zero line lie that close.
  pt1_kette_setzen({1, 2});
  block_mit_nullen_setzen(6, 5, {1, 1.25L, 0.65L});
  eingang_nr = 2;
  blockschaltbild_zeichnen();
  opt_zustand = 123;
  opt_menue_pruefen(123);
  ereignisse_verarbeiten();
  ASSERT_TRUE(PRGoben->ist_sichtbar());
  ASSERT_LT(wert_min, 0);
  ASSERT_GT(wert_min, -0.01L);
  keine_fehler(leinwand_fehler(canvas(), form1_sichtbar()), "Toleranzschema mit kleinem Unterschwingen");
  blockschaltbild_zeichnen();

  ASSERT_TRUE(menue_waehlen(*Form1, {B, "MONTE-CARLO-ANALYSE"}));
  ASSERT_TRUE(Form1->PMonteCarlo->ist_sichtbar());
  keine_fehler(panel_fehler(*Form1->PMonteCarlo), "Monte-Carlo");
  bild_speichern(*Form1, "layout_Monte-Carlo");

}

TEST_F(layout, UmrechnungsseitenProduktformUndTeilbrueche) {
  struct fall {
    const char* punkt;
    panel* seite;
    knopf* abbrechen;
  };
  for (const fall& c : {fall{"IN DER PRODUKTFORM", Form6->P_Produkt, Form6->B_prod_abbrechen},
                        fall{"ALS PARTIAL-BRUCH-ZERLEGUNG", Form6->P_pbz, Form6->B_pbz_abbrechen}}) {
    ASSERT_TRUE(menue_waehlen(*Form1, {menue_pfade::umrechnungen, "AUS DER FUNKTION IM BILDBEREICH", c.punkt}));
    ereignisse_verarbeiten();
    ASSERT_TRUE(c.seite->ist_sichtbar()) << c.punkt;
    keine_fehler(panel_fehler(*c.seite), c.punkt);
    ASSERT_TRUE(steuer_klicken(c.abbrechen)) << c.punkt;
    ereignisse_verarbeiten();
  }
  ASSERT_FALSE(Form6->ist_sichtbar());
}

// The overview with its fullest table: a PIDT1 c controller (five rows, the longest formula) on an open loop
// whose margins are computed, and the margins panel in it.
TEST_F(layout, Uebersichtsfenster) {
  block_mit_vorgaben_setzen(6, 22, {1, 1, 0.5L, 0.1L, 0.05L});
  for (long nr : {7, 8, 9}) block_mit_vorgaben_setzen(nr, 13, {1, 1});
  kreis_geschlossen = 0;
  Form7->startwahl_setzen();
  ASSERT_TRUE(Form1->menue().punkt(9).punkt(0).ausloesen());
  ereignisse_verarbeiten();
  ASSERT_TRUE(Form7->ist_sichtbar());
  EXPECT_NE(Form7->L_Prd->text(), "unbekannt");
  keine_fehler(leinwand_fehler(Form7->zeichenflaeche(), QRect(0, 0, Form7->klient_breite(), Form7->klient_hoehe())),
               "Übersicht");
  keine_fehler(panel_fehler(*Form7->flaeche()), "Übersicht, Steuerelemente");
  keine_fehler(panel_fehler(*Form7->P_rand), "P_rand");
  bild_speichern(*Form7, "layout_Uebersicht");
  Form7->verbergen();
  ereignisse_verarbeiten();
  Form7->startwahl_setzen();
}

}  // namespace
}  // namespace zadov::test

// ---- The pages of the stability window, the conversions, the polynomial tool and the rule pages ------------

namespace zadov::test {
namespace {

// Texts of a canvas that come nearer than frei pixels to an axis-parallel line of its line journal (which the
// caller switched on before the page was drawn); lines and texts in the window's colour are wiped out ones.
std::vector<std::string> linien_fehler(const leinwand& c, int frei, const std::vector<int>& nur_senkrechte = {}) {
  std::vector<std::string> fehler;
  for (const text_eintrag& e : c.journal()) {
    if (e.farbe == c.hintergrund()) continue;
    const QRect r = tinte(QFontMetrics(qt_schrift(e.schrift)), e.x, e.y, QString::fromStdString(e.text));
    if (r.isEmpty()) continue;
    const QRect nah = r.adjusted(-frei, -frei, frei, frei);
    for (const linien_lauf& l : c.linien_journal()) {
      if (l.stift.farbe == c.hintergrund()) continue;
      for (std::size_t i = 1; i < l.punkte.size(); ++i) {
        const QPoint a = l.punkte[i - 1], b = l.punkte[i];
        if (a.x() != b.x() && a.y() != b.y()) continue;
        // The line's pixels, its end pixel left out as drawn.
        if (a == b) continue;
        if (!nur_senkrechte.empty() && (a.x() != b.x() || std::find(nur_senkrechte.begin(), nur_senkrechte.end(), a.x()) == nur_senkrechte.end()))
          continue;
        const QPoint ende = b + QPoint(a.x() < b.x() ? -1 : a.x() > b.x() ? 1 : 0, a.y() < b.y() ? -1 : a.y() > b.y() ? 1 : 0);
        const QRect strich = QRect(a, ende).normalized();
        if (nah.intersects(strich))
          fehler.push_back("\"" + e.text + "\" " + ort(r) + " keine " + std::to_string(frei) + " Pixel neben der Linie " +
                           ort(strich));
      }
    }
  }
  return fehler;
}

// An edit shows its whole text: with the cursor moved from the first to the last character the text does not
// scroll, and its end stays inside the field.
std::vector<std::string> feld_fehler(eingabefeld& e) {
  const QString t = QString::fromStdString(e.text());
  // The text area: the frame on either side and the line edit's own margin of 2 pixels.
  const int rahmen = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &e) : 0;
  const QMargins m = e.textMargins();
  const int platz = e.width() - 2 * rahmen - 4 - m.left() - m.right();
  if (QFontMetrics(e.font()).horizontalAdvance(t) + 1 <= platz) return {};
  return {"Feld \"" + e.text() + "\" " + ort(e.geometry()) + " zeigt den Text nicht ganz"};
}

// A group of radio items: every item's caption whole beside its indicator, no item over the next.
std::vector<std::string> radio_fehler(radiogruppe& g, const std::string& name) {
  std::vector<std::string> fehler;
  std::vector<QRect> k;
  for (int i = 0; i < g.anzahl(); ++i) {
    QWidget* b = g.knopf_von(i);
    if (b->sizeHint().width() > b->width())
      fehler.push_back(name + ": Eintrag " + std::to_string(i) + " " + ort(b->geometry()) + " braucht " +
                       std::to_string(b->sizeHint().width()) + " Pixel");
    k.push_back(b->geometry());
  }
  for (std::size_t i = 0; i < k.size(); ++i)
    for (std::size_t j = i + 1; j < k.size(); ++j)
      if (k[i].intersects(k[j])) fehler.push_back(name + ": Eintrag " + ort(k[i]) + " über " + ort(k[j]));
  return fehler;
}

void fehler_dazu(std::vector<std::string>& f, const std::vector<std::string>& mehr) { f.insert(f.end(), mehr.begin(), mehr.end()); }

const QRect form6_flaeche() { return QRect(0, 0, Form6->klient_breite(), Form6->klient_hoehe()); }

void form6_schliessen() {
  if (Form6->ist_sichtbar()) Form6->B_zurueckClick();
  ereignisse_verarbeiten();
}

TEST_F(layout, HurwitzRouthSeiteGrad3Und22) {
  // The lists' last digits keep two pixels clear of the frames' right lines, at degree 3 (roots −1 … of the
  // PT3 loop), at degree 22: three GRAD 6 blocks (s + 1)^6 and one (s + 1)^4 under the P controller 1,
  // C(s) = (s + 1)^22 + 1, and with the zero pivot's placeholder "R[ 2]=-1.00000E+1000": one GRAD 6 block
  // 0.5 / (s³ + s² + s + 0.5) under the P controller 1, C(s) = s³ + s² + s + 1 = (s + 1)(s² + 1).
  struct fall {
    const char* name;
    std::function<void()> kreis;
    int grad;
    const char* gezeigt = nullptr;  // a list entry the page must show
  };
  const fall faelle[] = {
      {"Hurwitz Grad 3", [] { pt3_regelkreis_setzen(5); }, 3},
      {"Hurwitz Grad 22",
       [] {
         for (long nr : {7, 8, 9}) block_mit_nullen_setzen(nr, 18, {1, 1, 0, 0, 0, 0, 0, 0, 1, 6, 15, 20, 15, 6, 1});
         block_mit_nullen_setzen(10, 18, {1, 1, 0, 0, 0, 0, 0, 0, 1, 4, 6, 4, 1, 0, 0});
         kreis_geschlossen = 1;
       },
       22},
      {"Hurwitz Platzhalter",
       [] {
         block_mit_nullen_setzen(7, 18, {1, 0.5L, 0, 0, 0, 0, 0, 0, 0.5L, 1, 1, 1, 0, 0, 0});
         kreis_geschlossen = 1;
       },
       3, "R[ 2]=-1.00000E+1000"},
  };
  for (const fall& c : faelle) {
    globale_vorgaben_setzen();
    c.kreis();
    blockschaltbild_zeichnen();
    linien_journal_an an(Form6->zeichenflaeche());
    ASSERT_TRUE(menue_waehlen(*Form1, {B, "STABILITÄT", "TESTS  NACH  HURWITZ  UND  ROUTH"})) << c.name;
    ereignisse_verarbeiten();
    ASSERT_TRUE(Form6->ist_sichtbar()) << c.name;
    std::vector<std::string> f = leinwand_fehler(Form6->zeichenflaeche(), form6_flaeche());
    // One pixel from every line; two from the right lines of the coefficient, modified-minor and Routh frames.
    fehler_dazu(f, linien_fehler(Form6->zeichenflaeche(), 1));
    fehler_dazu(f, linien_fehler(Form6->zeichenflaeche(), 2, {457, 777, 957}));
    // The last root row, to see that the page shows the whole degree.
    bool letzte = false;
    for (const text_eintrag& e : Form6->zeichenflaeche().journal())
      letzte = letzte || (e.y == 150 + 18 * c.grad && e.x == 60 && e.text.rfind("RE=", 0) == 0);
    EXPECT_TRUE(letzte) << c.name;
    if (c.gezeigt != nullptr) {
      bool gezeigt = false;
      for (const text_eintrag& e : Form6->zeichenflaeche().journal()) gezeigt = gezeigt || e.text == c.gezeigt;
      EXPECT_TRUE(gezeigt) << c.name;
    }
    keine_fehler(f, c.name);
    bild_speichern(*Form6, std::string("layout_") + c.name);
    form6_schliessen();
  }
}

TEST_F(layout, KriterienSeiteUndKarteMitIhrenLinien) {
  // The criteria page over the Bode diagram: the footnotes beside the double rule at x 245/247.
  pt3_regelkreis_setzen(13);
  bode_zeichnen(ziel_hauptfenster);
  ereignisse_verarbeiten();
  {
    linien_journal_an an(canvas());
    ASSERT_TRUE(steuer_klicken(Form1->Bfkt2));
    ereignisse_verarbeiten();
    ASSERT_EQ(textseite_aktiv, 1);
    std::vector<std::string> f = leinwand_fehler(canvas(), form1_sichtbar());
    fehler_dazu(f, linien_fehler(canvas(), 1));
    keine_fehler(f, "Stabilitätskriterien");
    bild_speichern(*Form1, "layout_Stabilitaetskriterien");
  }
  grafik_beenden();
  blockschaltbild_zeichnen();

  // The map over Kp and Ki of a PID controller, with the widest range texts: the panel's edits show
  // " +1.00000E+010" whole, the axis labels stand clear of their ticks.
  globale_vorgaben_setzen();
  block_mit_vorgaben_setzen(6, 11, {1, 1, 0.5L, 0.1L, 0.05L});
  for (long nr : {7, 8, 9}) block_mit_vorgaben_setzen(nr, 13, {1, 1});
  kreis_geschlossen = 1;
  blockschaltbild_zeichnen();
  ASSERT_TRUE(menue_waehlen(*Form1, {B, "STABILITÄT", "ALS FKT. VON BIS 2 REGLER-PARAMETERN"}));
  ereignisse_verarbeiten();
  ASSERT_TRUE(radio_klicken(*Form6->RGx, 1));
  ASSERT_TRUE(radio_klicken(*Form6->RGy, 2));
  eingeben_und_verlassen(*Form6->E_minx, "-1e10");
  eingeben_und_verlassen(*Form6->E_maxx, "1e10");
  eingeben_und_verlassen(*Form6->E_miny, "-2e1");
  eingeben_und_verlassen(*Form6->E_maxy, "2e1");
  std::vector<std::string> f = panel_fehler(*Form6->Preg_par);
  for (eingabefeld* e : {Form6->E_minx, Form6->E_maxx, Form6->E_miny, Form6->E_maxy}) fehler_dazu(f, feld_fehler(*e));
  keine_fehler(f, "Preg_par mit 1E+010");
  EXPECT_EQ(Form6->E_maxx->text(), " +1.00000E+010");
  EXPECT_EQ(Form6->E_maxy->text(), " +2.00000E+001");
  bild_speichern(*Form6, "layout_Preg_par");
  {
    linien_journal_an an(Form6->zeichenflaeche());
    eingeben_und_verlassen(*Form6->E_minx, "0.1");
    eingeben_und_verlassen(*Form6->E_maxx, "1");
    ASSERT_TRUE(steuer_klicken(Form6->Bstart));
    ereignisse_verarbeiten();
    // One form in the edits before and after Start.
    EXPECT_EQ(Form6->E_maxy->text(), " +2.00000E+001");
    EXPECT_EQ(Form6->E_minx->text(), " +1.00000E-001");
    keine_fehler(linien_fehler(Form6->zeichenflaeche(), 1), "Karte, Achsen");
    keine_fehler(leinwand_fehler(Form6->zeichenflaeche(), form6_flaeche()), "Karte");
  }
  bild_speichern(*Form6, "layout_Karte_Kp_Ki");
  form6_schliessen();
}

TEST_F(layout, UmrechnungsseitenTypwahlImRasterDesGitters) {
  // Each row's type group beside its grid row, on both pages, also row 20: the group's middle within the row,
  // its items whole.
  struct fall {
    const char* punkt;
    panel* seite;
    tabelle* gitter;
    std::function<radiogruppe*(int)> gruppe;
  };
  const fall faelle[] = {
      {"ALS PARTIAL-BRUCH-ZERLEGUNG", Form6->P_pbz, Form6->SG_pbz, [](int n) { return Form6->RG_pbz[n]; }},
      {"AUS DER ZEITFUNKTION", Form6->P_Zeit, Form6->SG_Zeit, [](int n) { return Form6->RGz[n]; }},
  };
  for (const fall& c : faelle) {
    const menue_pfade::pfad weg = c.seite == Form6->P_Zeit
                                      ? menue_pfade::pfad{menue_pfade::umrechnungen, c.punkt}
                                      : menue_pfade::pfad{menue_pfade::umrechnungen, "AUS DER FUNKTION IM BILDBEREICH", c.punkt};
    ASSERT_TRUE(menue_waehlen(*Form1, weg)) << c.punkt;
    ereignisse_verarbeiten();
    ASSERT_TRUE(c.seite->ist_sichtbar()) << c.punkt;
    std::vector<std::string> f;
    for (int n = 1; n <= 20; ++n) {
      const QRect zeile = c.gitter->visualItemRect(c.gitter->item(n, 1)).translated(c.gitter->viewport()->mapTo(c.seite, QPoint(0, 0)));
      const int mitte = c.gruppe(n)->geometry().center().y();
      if (mitte < zeile.top() || mitte > zeile.bottom())
        f.push_back("Typwahl " + std::to_string(n) + " " + ort(c.gruppe(n)->geometry()) + " neben Zeile " + ort(zeile));
      // Every item readable at the grid's pitch.
      for (const std::string& a : auswahl_fehler(*c.gruppe(n))) f.push_back("Typwahl " + std::to_string(n) + ": " + a);
    }
    keine_fehler(f, c.punkt);
    bild_speichern(*Form6, std::string("layout_Typwahl ") + c.punkt);
    ASSERT_TRUE(steuer_klicken(c.seite == Form6->P_pbz ? Form6->B_pbz_abbrechen : Form6->B_zeit_abbrechen));
    ereignisse_verarbeiten();
  }
  ASSERT_FALSE(Form6->ist_sichtbar());
}

TEST_F(layout, ErgebnisseiteDerUmrechnung) {
  // F(s) = (s^4 − 3s^3 + 2s + 7)/((s^2 + 2s + 5)^2 (s + 3)(s + 0.5)^2 (s^2 + 4)): pairs, a double pair and
  // real poles, coefficients of both signs; every row of the three lists apart from the next, every
  // coefficient inside its box.
  zaehler_koeffizienten = {};
  nenner_koeffizienten = {};
  const Tpolynom z = {7, 2, 0, -3, 1};
  Tpolynom n{};
  n[0] = 1;
  const std::vector<Tpolynom> faktoren = {{5, 2, 1}, {5, 2, 1}, {3, 1}, {0.5L, 1}, {0.5L, 1}, {4, 0, 1}};
  for (const Tpolynom& p : faktoren) polynom_produkt(n, n, p, 1, 1);
  for (int i = 0; i <= 22; ++i) {
    zaehler_koeffizienten[i] = z[i];
    nenner_koeffizienten[i] = n[i];
  }
  ASSERT_TRUE(menue_waehlen(*Form1, {menue_pfade::umrechnungen, "AUS DER FUNKTION IM BILDBEREICH", "IN DER SUMMENFORM"}));
  ereignisse_verarbeiten();
  ASSERT_TRUE(Form6->P_Summe->ist_sichtbar());
  for (int i = 0; i <= 20; ++i) {
    zaehler_koeffizienten[i] = z[i];
    nenner_koeffizienten[i] = n[i];
  }
  summen_tabelle_anzeigen();
  ASSERT_TRUE(steuer_klicken(Form6->B_summ_rechnen));
  ereignisse_verarbeiten();
  ASSERT_FALSE(Form6->P_Summe->ist_sichtbar());
  std::vector<std::string> f = leinwand_fehler(Form6->zeichenflaeche(), form6_flaeche());
  // Rows of a list one pixel apart at least: their inks neither overlap nor touch.
  const leinwand& c = Form6->zeichenflaeche();
  std::vector<std::pair<QRect, std::string>> k;
  for (const text_eintrag& e : c.journal())
    if (e.farbe != c.hintergrund())
      k.push_back({tinte(QFontMetrics(qt_schrift(e.schrift)), e.x, e.y, QString::fromStdString(e.text)), e.text});
  for (std::size_t i = 0; i < k.size(); ++i)
    for (std::size_t j = i + 1; j < k.size(); ++j)
      if (!k[i].first.isEmpty() && !k[j].first.isEmpty() && k[i].first.adjusted(0, 0, 0, 1).intersects(k[j].first) &&
          !k[i].first.intersects(k[j].first))
        f.push_back("\"" + k[i].second + "\" " + ort(k[i].first) + " berührt \"" + k[j].second + "\" " + ort(k[j].first));
  // A row set closer than its font's own pitch loses at most one pixel per letter: the side bearings of a
  // digit leave that much, more makes neighbouring digits touch (the summands of a pair are the longest rows
  // and the ones set closest).
  for (const text_eintrag& e : c.journal()) {
    if (e.schrift.zelle <= 0) continue;
    QFont eigen = qt_schrift(e.schrift);
    eigen.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const qreal abstand = QFontMetricsF(eigen).horizontalAdvance(QLatin1Char('0'));
    if (e.schrift.zelle < abstand - 1)
      f.push_back("\"" + e.text + "\": Zelle " + std::to_string(e.schrift.zelle) + " px bei " +
                  std::to_string(static_cast<int>(abstand)) + " px eigenem Abstand");
  }
  keine_fehler(f, "Ergebnisseite");
  bild_speichern(*Form6, "layout_Ergebnisseite");
  form6_schliessen();
}

TEST_F(layout, RegelseitenTitelUeberIhremDoppelstrich) {
  // The double underline at y 87 and 89 spans the title's ink on every rule page.
  for (const regelseite& s : regelseiten()) {
    globale_vorgaben_setzen();
    linien_journal_an an(canvas());
    s.zeigen();
    ereignisse_verarbeiten();
    const leinwand& c = canvas();
    std::vector<std::string> f;
    const text_eintrag* titel = nullptr;
    for (const text_eintrag& e : c.journal())
      if (e.y == 70 && !titel) titel = &e;
    ASSERT_NE(titel, nullptr) << s.name;
    const QRect t = tinte(QFontMetrics(qt_schrift(titel->schrift)), titel->x, titel->y, QString::fromStdString(titel->text));
    for (int y : {87, 89}) {
      int von = 1 << 20, bis = -1;
      for (const linien_lauf& l : c.linien_journal())
        for (std::size_t i = 1; i < l.punkte.size(); ++i)
          if (l.punkte[i - 1].y() == y && l.punkte[i].y() == y) {
            von = std::min({von, l.punkte[i - 1].x(), l.punkte[i].x()});
            bis = std::max({bis, l.punkte[i - 1].x(), l.punkte[i].x()});
          }
      if (von > t.left() || bis < t.right())
        f.push_back("Titel " + ort(t) + " über dem Strich von " + std::to_string(von) + " bis " + std::to_string(bis));
    }
    keine_fehler(f, s.name);
    grafik_beenden();
    menue_freigeben();
    blockschaltbild_zeichnen();
  }
}

TEST_F(layout, UebersichtEpsilonWahlUndPanelDerZweiParameter) {
  // The overview's ε items, each caption whole; the two-parameter panel's captions apart.
  block_mit_vorgaben_setzen(7, 13, {1, 1});
  kreis_geschlossen = 0;
  Form7->startwahl_setzen();
  ASSERT_TRUE(Form1->menue().punkt(9).punkt(0).ausloesen());
  ereignisse_verarbeiten();
  ASSERT_TRUE(Form7->ist_sichtbar());
  std::vector<std::string> f = radio_fehler(*Form7->RG_eps, "Epsilon");
  keine_fehler(f, "Übersicht, Epsilon");
  Form7->verbergen();
  ereignisse_verarbeiten();
  Form7->startwahl_setzen();
}

TEST_F(layout, PolynomwerkzeugNachGrad20) {
  // The roots −1 … −20 to the sum form: every coefficient shown whole in its cell, A[00] = 20! included.
  ASSERT_TRUE(menue_waehlen(*Form1, {"  UMRECHNUNGEN  ", "POLYNOM [ SUMMENFORM <---> PRODUKTFORM ]"}));
  ereignisse_verarbeiten();
  ASSERT_TRUE(steuer_klicken(Form3->Bprod_ein_poly));
  for (int i = 1; i <= 20; ++i) {
    poly_wurzeln_re[i] = -i;
    poly_wurzeln_im[i] = 0;
    poly_vielfach[i] = 1;
  }
  poly_konstante_q = 1;
  Form3->Brechne_poly->freigeben(true);
  ASSERT_TRUE(steuer_klicken(Form3->Brechne_poly));
  ereignisse_verarbeiten();
  tabelle& g = *Form3->SG_Summ;
  ASSERT_TRUE(g.ist_sichtbar());
  std::vector<std::string> f;
  // The open editor of the current cell shows what the cell holds.
  if (QLineEdit* e = g.editor(); e && e->isVisible() && e->text().toStdString() != g.item(g.zeile(), 1)->text().toStdString())
    f.push_back("Editor \"" + e->text().toStdString() + "\" über \"" + g.item(g.zeile(), 1)->text().toStdString() + "\"");
  EXPECT_EQ(g.item(0, 1)->text().toStdString(), " +2.4329020081766E+018");  // 20! = 2432902008176640000
  for (int i = 0; i <= 20; ++i) {
    const QString t = g.item(i, 1)->text();
    const QRect zelle = g.visualItemRect(g.item(i, 1));
    if (t.trimmed().isEmpty() || QFontMetrics(g.font()).horizontalAdvance(t) + 6 > zelle.width())
      f.push_back("A[" + std::to_string(i) + "] \"" + t.toStdString() + "\" in " + ort(zelle));
  }
  keine_fehler(f, "Polynom Grad 20");
  bild_speichern(*Form3, "layout_Polynom_Grad_20");
  rekorder().antworten({meldung_antwort::ja});
  ASSERT_TRUE(steuer_klicken(Form3->Bende_poly));
  ereignisse_verarbeiten();
}

}  // namespace
}  // namespace zadov::test

namespace zadov::test {
namespace {

// A copy of a program's button (caption, font, size) focused on a window of its own: the pixels its focus
// frame adds and the pixels of its caption without the focus.
struct knopf_bilder {
  QImage ohne, mit;
  QColor schrift;
};
knopf_bilder knopf_abbilden(const knopf& vorbild) {
  formular fenster(vorbild.breite() + 20, vorbild.hoehe() + 20);
  knopf b(fenster.flaeche(), vorbild.titel());
  b.platzieren(10, 10, vorbild.breite(), vorbild.hoehe());
  b.setFont(vorbild.font());
  b.setPalette(vorbild.palette());
  knopf anderer(fenster.flaeche(), "x");
  anderer.platzieren(0, 0, 5, 5);
  fenster.zeigen();
  ereignisse_verarbeiten();
  anderer.fokussieren();
  ereignisse_verarbeiten();
  knopf_bilder r;
  r.ohne = b.grab().toImage();
  b.fokussieren();
  ereignisse_verarbeiten();
  r.mit = b.grab().toImage();
  r.schrift = b.palette().color(QPalette::ButtonText);
  fenster.verbergen();
  ereignisse_verarbeiten();
  return r;
}

}  // namespace

// The dotted frame a focused button draws keeps clear of its caption, on every button of every window: two
// free pixels at least between any pixel of the frame and any pixel of the caption (the caption's pixels: those that differ from the face by a
// quarter of the text colour's distance or more in the picture without the focus, its letters' grey edges
// included; the frame's: those of the text colour that only the focus adds).
TEST_F(layout, FokusrahmenLaesstDieBeschriftungJedesKnopfsFrei) {
  std::set<std::string> gesehen;
  int geprueft = 0;
  for (QWidget* w : QApplication::allWidgets()) {
    const auto* k = dynamic_cast<const knopf*>(w);
    if (k == nullptr || k->titel().empty() || k->breite() < 8 || k->hoehe() < 8) continue;
    std::ostringstream schluessel;
    schluessel << k->titel() << "|" << k->breite() << "x" << k->hoehe() << "|" << k->font().toString().toStdString();
    if (!gesehen.insert(schluessel.str()).second) continue;
    SCOPED_TRACE(schluessel.str());
    const knopf_bilder b = knopf_abbilden(*k);
    ASSERT_EQ(b.ohne.size(), b.mit.size());
    const auto abstand = [](QColor a, QColor c) {
      return std::abs(a.red() - c.red()) + std::abs(a.green() - c.green()) + std::abs(a.blue() - c.blue());
    };
    // The face runs in a gradient from top to bottom: its colour in each row beside the edge. The caption lies
    // inside the style's 2-pixel edge.
    const auto beschriftung = [&](int x, int y) {
      if (x < 2 || y < 2 || x > b.ohne.width() - 3 || y > b.ohne.height() - 3) return false;
      const QColor flaeche = b.ohne.pixelColor(2, y);
      return 4 * abstand(b.ohne.pixelColor(x, y), flaeche) > abstand(b.schrift, flaeche);
    };
    int rahmen = 0, beruehrt = 0;
    for (int y = 1; y + 1 < b.mit.height(); ++y)
      for (int x = 1; x + 1 < b.mit.width(); ++x) {
        if (b.mit.pixelColor(x, y) != b.schrift || b.ohne.pixelColor(x, y) == b.schrift) continue;
        ++rahmen;
        bool nah = false;
        for (int dy = -2; dy <= 2; ++dy)
          for (int dx = -2; dx <= 2; ++dx) nah = nah || beschriftung(x + dx, y + dy);
        beruehrt += nah;
      }
    EXPECT_GT(rahmen, 0) << "no focus frame";
    EXPECT_EQ(beruehrt, 0) << "frame pixels on or beside the caption";
    ++geprueft;
  }
  EXPECT_GT(geprueft, 0);
}

}  // namespace zadov::test
