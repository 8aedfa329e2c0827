// Hourglass and screen services.
#include "plattform/qt/Dienste.h"

#include "plattform/Dateistand.h"
#include "plattform/qt/Steuerelemente.h"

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
// Qt stacks override cursors, so this flag keeps at most one pushed: sanduhr_ein pushes only when
// it is false, and sanduhr_aus pops only when it is true.
bool sanduhr = false;
bool vorgabe = false;
// While vorgabe is true, the bildschirm_* queries return these numbers instead of asking the
// primary screen.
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

// The guard records whether the hourglass was already on. A nested guard therefore leaves it on,
// and only the outermost destructor calls sanduhr_aus.
beschaeftigt::beschaeftigt(QWidget* panel) : panel_(panel), sanduhr_war_an_(sanduhr) {
  sanduhr_ein();
  if (panel_ == nullptr) return;
  // Visibility is taken before show(), so the destructor hides the panel only if this guard made
  // it visible.
  panel_war_sichtbar_ = panel_->isVisible();
  panel_->raise();
  panel_->show();
  // repaint paints at once. An update would wait for an event loop that does not run until the
  // work ends.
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
  // With no primary screen, the width and height give 0 and the dpi falls back to 96.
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

// Holds back the user's input, the close requests and the ticks of the program's timers while the pending
// events are taken, and notes an Escape key press. Everything else passes (painting, layout, activation and
// focus bookkeeping, Qt's own timers), so that the windows keep a consistent state.
class escape_sieb : public QObject {
 public:
  bool gesehen = false;

 protected:
  // Returning true swallows the event. Events that reach the default case pass through to their
  // receivers.
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
        // The Escape press is only noted, then dropped like every other key press.
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) gesehen = true;
        return true;
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::TabletPress:
      case QEvent::TabletMove:
      case QEvent::TabletRelease:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::Close:
        return true;
      case QEvent::Timer:
        // Only ticks of timers named zeitgeber_name are dropped. Qt's own timers keep running.
        return o->objectName() == QLatin1String(zeitgeber_name);
      default:
        return false;
    }
  }
};

}  // namespace

bool escape_gedrueckt() {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return false;
  // The filter lives on the stack and is removed before it goes out of scope. Its flag is read
  // afterwards.
  escape_sieb sieb;
  app->installEventFilter(&sieb);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  app->removeEventFilter(&sieb);
  return sieb.gesehen;
}

namespace {
// The five file-local state variables are registered with dateistand_anmelden during static
// initialisation.
[[maybe_unused]] const bool dateistand_angemeldet =
    dateistand_anmelden({ZADOV_DATEISTAND(sanduhr), ZADOV_DATEISTAND(vorgabe), ZADOV_DATEISTAND(vorgabe_breite),
                         ZADOV_DATEISTAND(vorgabe_hoehe), ZADOV_DATEISTAND(vorgabe_dpi)});
}  // namespace

}  // namespace zadov
