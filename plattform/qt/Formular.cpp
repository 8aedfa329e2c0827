// The form base: client area, canvas display, activation bookkeeping, key preview and close requests.
#include "plattform/qt/Formular.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "plattform/Dateistand.h"
#include "plattform/qt/Hauptmenue.h"

namespace zadov {

namespace {

std::vector<formular*> alle_formulare;        // in the order they were made; the first is the main window
std::vector<formular*> aktivierungs_folge;    // most recently activated last
formular* aktives = nullptr;                  // whose activation handler ran last
bool abgleich_geplant = false;
const formular* box_ueber = nullptr;          // the window that gave the activation to a box of its own

// The platform reports activations late, also the echoes of the program's own calls (which have run their
// handlers already). Once its pending reports are delivered, the window it holds active is compared with
// ours: a difference is the user's switch to another of our windows. A message box is no formular.
void aktivierung_abgleichen() {
  if (abgleich_geplant) return;
  abgleich_geplant = true;
  QMetaObject::invokeMethod(
      qApp,
      [] {
        abgleich_geplant = false;
        auto* f = dynamic_cast<formular*>(QApplication::activeWindow());
        if (!f || !f->isVisible()) return;
        // A switch to a blocked window brings the window forward that blocks it, also when that one is still the
        // active one of ours (its handler does not run again).
        if (formular* sperre = f->sperrendes_formular()) {
          sperre->nach_vorne();
          return;
        }
        if (f != aktives) f->nach_vorne();
      },
      Qt::QueuedConnection);
}

// Key preview: hands every key pressed in a formular to its handler before the focused control sees it.
class tasten_vorschau : public QObject {
 public:
  bool eventFilter(QObject* ziel, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !ziel->isWidgetType()) return false;
    QWidget* w = static_cast<QWidget*>(ziel);
    // The event travels up the parents when a widget ignores it: look at it once, at its first receiver.
    QWidget* fokus = QApplication::focusWidget();
    if (fokus ? w != fokus : !w->isWindow()) return false;
    formular* form = formular_von(w);
    if (!form || !form->bei_taste) return false;
    int taste = virtuelle_taste(static_cast<QKeyEvent*>(e));
    if (taste == 0) return false;
    form->bei_taste(taste);
    return taste == 0;
  }
};

void tasten_vorschau_einrichten() {
  static tasten_vorschau* filter = nullptr;
  if (filter) return;
  filter = new tasten_vorschau;
  qApp->installEventFilter(filter);
}

// The offscreen platform knows no stacking order (and says so for every raise).
void nach_oben(QWidget* w) {
  if (QGuiApplication::platformName() != "offscreen") w->raise();
}

maus_taste taste_von(Qt::MouseButton b) {
  if (b == Qt::RightButton) return maus_taste::rechts;
  if (b == Qt::MiddleButton) return maus_taste::mitte;
  return maus_taste::links;
}

}  // namespace

klient_flaeche::klient_flaeche(formular* form, QWidget* eltern) : QWidget(eltern), form_(form) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void klient_flaeche::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  form_->zeichenflaeche().zeigen_auf(p, e->rect());
}

void klient_flaeche::mousePressEvent(QMouseEvent* e) {
  if (form_->bei_maus_druck) form_->bei_maus_druck(taste_von(e->button()), e->position().toPoint().x(), e->position().toPoint().y());
}

void klient_flaeche::mouseMoveEvent(QMouseEvent* e) {
  if (form_->bei_maus_bewegung) form_->bei_maus_bewegung(e->position().toPoint().x(), e->position().toPoint().y());
}

void klient_flaeche::mouseReleaseEvent(QMouseEvent* e) {
  if (form_->bei_maus_loslassen) form_->bei_maus_loslassen(taste_von(e->button()), e->position().toPoint().x(), e->position().toPoint().y());
}

// An owned window is of the dialog type: only then does Qt tell an X11 window manager its owner
// (WM_TRANSIENT_FOR), which keeps it above the owner and out of the task bar, as owned windows were.
formular::formular(int klient_breite, int klient_hoehe, formular* eigner)
    : QWidget(eigner, (eigner ? Qt::Dialog : Qt::Window) | Qt::MSWindowsFixedSizeDialogHint),
      eigner_(eigner),
      leinwand_(klient_breite, klient_hoehe, 0xF0F0F0),
      klient_breite_(klient_breite),
      klient_hoehe_(klient_hoehe) {
  tasten_vorschau_einrichten();
  alle_formulare.push_back(this);
  // The old desktop's window font, inherited by every control that sets none of its own.
  setFont(qt_schrift({"MS Sans Serif", schrift_abstand::standard, 0x000000, -11, false}));
  flaeche_ = new klient_flaeche(this, this);
  // The first showing gives the focus to the client area, not to the first edit: keys typed on the canvas
  // reach the window's key handler and no field.
  flaeche_->setFocus(Qt::OtherFocusReason);
  leinwand_.anzeige_setzen(flaeche_);
  farbe_setzen(farbe_);
  anordnen();
}

formular::~formular() {
  std::erase(alle_formulare, this);
  std::erase(aktivierungs_folge, this);
  if (aktives == this) aktives = nullptr;
  leinwand_.anzeige_setzen(nullptr);
}

formular* formular::hauptformular() { return alle_formulare.empty() ? nullptr : alle_formulare.front(); }
formular* formular::aktives_formular() { return aktives; }

void formular::anordnen() {
  const int mh = menue_hoehe();
  if (menue_) menue_->leiste()->setGeometry(0, 0, klient_breite_, mh);
  flaeche_->setGeometry(0, mh, klient_breite_, klient_hoehe_);
  setFixedSize(klient_breite_, klient_hoehe_ + mh);
  leinwand_.groesse_setzen(klient_breite_, klient_hoehe_);
}

void formular::klient_groesse_setzen(int breite, int hoehe) {
  klient_breite_ = breite;
  klient_hoehe_ = hoehe;
  anordnen();
}

int formular::klient_breite() const { return klient_breite_; }
int formular::klient_hoehe() const { return klient_hoehe_; }

QMargins formular::rahmen_raender() const {
  return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

void formular::rahmen_position_setzen(int links, int oben) {
  rahmen_wunsch_ = QPoint(links, oben);
  rahmen_platzieren();
}

// A move places the frame by the margins the platform knows at that moment; before the window manager has
// framed the window they are 0, and the window would end up a title bar's height off its place.
void formular::rahmen_platzieren() {
  raender_beim_platzieren_ = rahmen_raender();
  move(*rahmen_wunsch_);
}

void formular::hauptfenster_decken() {
  formular* haupt = eigner_ ? eigner_ : hauptformular();
  if (!haupt || haupt == this) return;
  klient_groesse_setzen(haupt->klient_breite(), haupt->klient_hoehe() + haupt->menue_hoehe() - menue_hoehe());
  // Where the main window's frame stands now (the user may have moved it), or where it is to stand.
  const QPoint ort = haupt->isVisible() || !haupt->rahmen_wunsch_ ? haupt->frameGeometry().topLeft() : *haupt->rahmen_wunsch_;
  rahmen_position_setzen(ort.x(), ort.y());
}

void formular::titel_setzen(const std::string& titel) { setWindowTitle(QString::fromStdString(titel)); }
std::string formular::titel() const { return windowTitle().toStdString(); }

void formular::farbe_setzen(rgb_farbe farbe) {
  farbe_ = farbe & 0xFFFFFFu;
  leinwand_.hintergrund_setzen(farbe_);
  QPalette pal = flaeche_->palette();
  pal.setColor(QPalette::Window, QColor(QRgb(0xFF000000u | farbe_)));
  flaeche_->setPalette(pal);
}

QWidget* formular::flaeche() { return flaeche_; }

hauptmenue& formular::menue() {
  if (!menue_) {
    menue_ = std::make_unique<hauptmenue>(this);
    anordnen();
  }
  return *menue_;
}

int formular::menue_hoehe() const { return menue_ ? menue_->leiste()->sizeHint().height() : 0; }

void formular::fokus_weiter() { focusNextChild(); }

// focusWidget, not QApplication::focusWidget: a click into the title leaves it there while the slot dialog is
// in front, and the main window gives it back to the title when it is active again. A focus left on a control
// hidden or disabled while the window was not active (a side button, when the block diagram is drawn behind
// the overview) goes too: on activation the platform would hand it on to the next control of the tab chain,
// which may be the title.
void formular::kopf_fokus_abgeben() {
  QWidget* f = focusWidget();
  if (!f || f == flaeche_) return;
  const bool im_kopf = std::find(kopf_felder_.begin(), kopf_felder_.end(), f) != kopf_felder_.end();
  const bool verwaist = !f->isVisibleTo(this) || !f->isEnabledTo(this);
  if (im_kopf || verwaist) flaeche_->setFocus(Qt::OtherFocusReason);
}
void formular::fokus_zurueck() { focusPreviousChild(); }

void formular::modal_zum_eigner(bool an) { setWindowModality(an && eigner_ ? Qt::WindowModal : Qt::NonModal); }

formular* formular::sperrendes_formular() const {
  for (formular* f : alle_formulare) {
    if (f == this || !f->isVisible() || f->windowModality() == Qt::NonModal) continue;
    if (f->windowModality() == Qt::ApplicationModal) return f;
    for (const formular* e = f->eigner_; e; e = e->eigner_)
      if (e == this) return f;
  }
  return nullptr;
}

bool formular::ist_gesperrt() const {
  if (sperrendes_formular()) return true;
  // A message box waits for its answer.
  const QWidget* m = QApplication::activeModalWidget();
  return m && m->window() != this && m->windowModality() == Qt::ApplicationModal;
}

void formular::vorne_markieren() {
  aktives = this;
  std::erase(aktivierungs_folge, this);
  aktivierungs_folge.push_back(this);
}

void formular::aktivieren() {
  if (aktives == this) return;
  vorne_markieren();
  if (bei_aktivierung) bei_aktivierung();
}

void formular::nach_vorne_still() {
  if (!isVisible()) leinwand_.loeschen();
  show();
  nach_oben(this);
  activateWindow();
  vorne_markieren();
}

void formular::zeigen() {
  if (!isVisible()) leinwand_.loeschen();
  show();
  nach_oben(this);
  activateWindow();
  aktivieren();
}

void formular::nach_vorne() {
  if (!isVisible()) return;
  nach_oben(this);
  activateWindow();
  aktivieren();
}

void formular::zeiger_verbergen() {
  zeiger_vorher_ = cursor();
  setCursor(Qt::BlankCursor);
}

void formular::zeiger_wiederherstellen() { setCursor(zeiger_vorher_); }

void formular::verbergen() {
  const bool war_aktiv = aktives == this;
  hide();
  if (!war_aktiv) return;
  aktives = nullptr;
  for (auto it = aktivierungs_folge.rbegin(); it != aktivierungs_folge.rend(); ++it) {
    formular* f = *it;
    if (f != this && f->isVisible()) {
      nach_oben(f);
      f->activateWindow();
      f->aktivieren();
      return;
    }
  }
}

bool formular::event(QEvent* e) {
  // Active again after another window (a window of ours hidden, a click on the frame): a key goes to the
  // client area, not to a header edit. The platform gives the window's focus back after this event, to where
  // it is then. After a box of its own the focus goes back where the box found it: a header edit whose own
  // check showed the box keeps it, with its cursor.
  if (e->type() == QEvent::WindowDeactivate) {
    const auto* box = qobject_cast<const QMessageBox*>(QApplication::activeModalWidget());
    box_ueber = box && box->parentWidget() == this ? this : nullptr;
  }
  if (e->type() == QEvent::WindowActivate) {
    const bool nach_box = box_ueber == this;
    box_ueber = nullptr;
    QWidget* f = focusWidget();
    const bool kopf_behaelt = nach_box && f && f->isVisibleTo(this) && f->isEnabledTo(this) &&
                              std::find(kopf_felder_.begin(), kopf_felder_.end(), f) != kopf_felder_.end();
    if (!kopf_behaelt) kopf_fokus_abgeben();
    aktivierung_abgleichen();
  }
  // The window manager has framed the window (or changed its frame): the frame goes where it was asked for.
  const bool ort_pruefen = e->type() == QEvent::Move || e->type() == QEvent::Show || e->type() == QEvent::WindowActivate;
  if (ort_pruefen && rahmen_wunsch_ && isVisible() && rahmen_raender() != raender_beim_platzieren_) rahmen_platzieren();
  return QWidget::event(e);
}

bool formular::focusNextPrevChild(bool naechstes) {
  QWidget* fokus = QApplication::focusWidget();
  if (fokus && fokus->window() == this && fokus != flaeche_ && (!fokus->isVisible() || !fokus->isEnabled())) {
    flaeche_->setFocus(Qt::OtherFocusReason);
    return true;
  }
  return QWidget::focusNextPrevChild(naechstes);
}

void formular::closeEvent(QCloseEvent* e) {
  if (bei_schliessen && !bei_schliessen()) {
    e->ignore();
    return;
  }
  if (this == hauptformular()) {
    e->accept();
    QCoreApplication::quit();
    return;
  }
  e->ignore();
  verbergen();
}

formular* formular_von(const QWidget* w) { return w ? dynamic_cast<formular*>(w->window()) : nullptr; }

int virtuelle_taste(const QKeyEvent* e) {
  const int k = e->key();
  const bool tastenblock = e->modifiers() & Qt::KeypadModifier;
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return tastenblock ? 96 + (k - Qt::Key_0) : '0' + (k - Qt::Key_0);
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Space: return 32;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

namespace {
[[maybe_unused]] const bool dateistand_angemeldet = dateistand_anmelden(
    {ZADOV_DATEISTAND(alle_formulare), ZADOV_DATEISTAND(aktivierungs_folge), ZADOV_DATEISTAND(aktives),
     ZADOV_DATEISTAND(abgleich_geplant), ZADOV_DATEISTAND(box_ueber)});
}  // namespace

}  // namespace zadov
