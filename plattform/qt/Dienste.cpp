// Hourglass and screen services.
#include "plattform/qt/Dienste.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace zadov {

namespace {
bool sanduhr = false;
bool vorgabe = false;
int vorgabe_breite = 0, vorgabe_hoehe = 0, vorgabe_dpi = 0;
}  // namespace

void sanduhr_ein() {
  if (sanduhr) return;
  sanduhr = true;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void sanduhr_aus() {
  if (!sanduhr) return;
  sanduhr = false;
  QGuiApplication::restoreOverrideCursor();
}

bool sanduhr_an() { return sanduhr; }

beschaeftigt::beschaeftigt(QWidget* panel) : panel_(panel), sanduhr_war_an_(sanduhr) {
  sanduhr_ein();
  if (panel_ == nullptr) return;
  panel_war_sichtbar_ = panel_->isVisible();
  panel_->raise();
  panel_->show();
  panel_->repaint();
}

beschaeftigt::~beschaeftigt() {
  if (panel_ != nullptr && !panel_war_sichtbar_) panel_->hide();
  if (!sanduhr_war_an_) sanduhr_aus();
}

int bildschirm_breite() {
  if (vorgabe) return vorgabe_breite;
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() : 0;
}

int bildschirm_hoehe() {
  if (vorgabe) return vorgabe_hoehe;
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 0;
}

int bildschirm_dpi_x() {
  if (vorgabe) return vorgabe_dpi;
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? int(std::lround(s->logicalDotsPerInchX())) : 96;
}

void bildschirm_vorgeben(int breite, int hoehe, int dpi_x) {
  vorgabe = true;
  vorgabe_breite = breite;
  vorgabe_hoehe = hoehe;
  vorgabe_dpi = dpi_x;
}

void bildschirm_vorgabe_aufheben() { vorgabe = false; }

namespace {

// Holds back everything that could run a handler of the program while the pending events are taken: only
// paint and layout events pass; an Escape key press is noted.
class escape_sieb : public QObject {
 public:
  bool gesehen = false;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) gesehen = true;
        return true;
      case QEvent::Paint:
      case QEvent::UpdateRequest:
      case QEvent::UpdateLater:
      case QEvent::LayoutRequest:
      case QEvent::Expose:
      case QEvent::Resize:
      case QEvent::Move:
      case QEvent::PolishRequest:
      case QEvent::Polish:
      case QEvent::DeferredDelete:
      // The release of the press that started the handler: the button must not stay drawn pressed.
      case QEvent::MouseButtonRelease:
        return false;
      default:
        return true;
    }
  }
};

}  // namespace

bool escape_gedrueckt() {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return false;
  escape_sieb sieb;
  app->installEventFilter(&sieb);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  app->removeEventFilter(&sieb);
  return sieb.gesehen;
}

}  // namespace zadov
