// Test driver: synthetic mouse and key events through the application, as the user would make them.
#include "tests/fenster/Testtreiber.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "plattform/qt/Hauptmenue.h"
#include "tests/fenster/tippen.h"

namespace zadov::test {

namespace {
// Only rechts and mitte are mapped explicitly; links and any other value fall through to
// Qt::LeftButton.
Qt::MouseButton qt_knopf(maus_taste t) {
  return t == maus_taste::rechts ? Qt::RightButton : t == maus_taste::mitte ? Qt::MiddleButton : Qt::LeftButton;
}

// Local and window positions are the same point, and the global one comes from mapToGlobal. Only a
// press lists its button among the held buttons, and a move names no button at all. sendEvent
// delivers the event synchronously, so the widget's handler has finished when this returns.
void maus_senden(QWidget* w, QEvent::Type art, QPoint p, Qt::MouseButton knopf) {
  const QPointF lokal(p);
  const QPointF global(w->mapToGlobal(p));
  const Qt::MouseButtons gedrueckt = art == QEvent::MouseButtonPress ? Qt::MouseButtons(knopf) : Qt::NoButton;
  QMouseEvent e(art, lokal, lokal, global, art == QEvent::MouseMove ? Qt::NoButton : knopf, gedrueckt,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// A widget for which formular_von finds no formular counts as not blocked.
bool gesperrt(const QWidget* w) {
  const formular* f = formular_von(w);
  return f != nullptr && f->ist_gesperrt();
}

// Press and release as the platform delivers them: the press gives the focus by the widget's policy first.
bool klick(QWidget* w, QPoint p) {
  // A blocked window is refused before the focus is touched, so a refused click leaves the widget
  // unchanged.
  if (gesperrt(w)) return false;
  if (w->focusPolicy() & Qt::ClickFocus) w->setFocus(Qt::MouseFocusReason);
  maus_senden(w, QEvent::MouseButtonPress, p, Qt::LeftButton);
  maus_senden(w, QEvent::MouseButtonRelease, p, Qt::LeftButton);
  // Focus handlers and repaints queued by the press and release have run by the time the caller
  // inspects the result.
  ereignisse_verarbeiten();
  return true;
}
}  // namespace

// Each round first delivers posted events, then processes the rest. Work that a handler posts in
// one round is delivered in the next, so chains of queued calls are followed for five rounds, and
// anything later stays pending.
void ereignisse_verarbeiten() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

bool menue_waehlen(formular& form, const std::vector<std::string>& pfad) {
  menue_eintrag* e = form.menue().pfad(pfad);
  // An unknown caption path returns false without processing any events.
  if (!e) return false;
  // Events are processed whatever ausloesen reports.
  const bool ok = e->ausloesen();
  ereignisse_verarbeiten();
  return ok;
}

bool menue_waehlen(formular& form, std::initializer_list<std::string> pfad) {
  return menue_waehlen(form, std::vector<std::string>(pfad));
}

// No events are processed here; leinwand_klicken does that only after the release.
bool leinwand_maus(formular& form, int x, int y, bool druecken, maus_taste taste) {
  if (form.ist_gesperrt()) return false;
  maus_senden(form.flaeche(), druecken ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, QPoint(x, y),
              qt_knopf(taste));
  return true;
}

bool leinwand_klicken(formular& form, int x, int y, maus_taste taste) {
  if (form.ist_gesperrt()) return false;
  // The blocked check above ensures neither press nor release goes out. The check inside
  // leinwand_maus repeats it.
  leinwand_maus(form, x, y, true, taste);
  leinwand_maus(form, x, y, false, taste);
  ereignisse_verarbeiten();
  return true;
}

bool maus_bewegen(formular& form, int x, int y) {
  if (form.ist_gesperrt()) return false;
  // A move carries no held button and processes no events.
  maus_senden(form.flaeche(), QEvent::MouseMove, QPoint(x, y), Qt::NoButton);
  return true;
}

bool steuer_klicken(QWidget* w) { return klick(w, w->rect().center()); }
bool steuer_klicken(QWidget* w, int x, int y) { return klick(w, QPoint(x, y)); }

bool radio_klicken(radiogruppe& g, int i) {
  QRadioButton* b = g.knopf_von(i);
  // x = 8 lies near the left edge, at the indicator. A button 24 pixels high is hit at (8, 12).
  return klick(b, QPoint(8, b->height() / 2));
}

bool auswahl_waehlen(auswahlliste& l, int i) {
  if (gesperrt(&l) || !l.isVisible() || !l.isEnabled()) return false;
  // The order of refusals is blocked, hidden or disabled first, then the focused edit's check;
  // only after both does the focus move.
  if (!eingabe_pruefung_vor_klick(&l, true)) return false;
  l.setFocus(Qt::MouseFocusReason);
  // The drop-down list sets the item and reports the user's choice, as a click into it does.
  l.setCurrentIndex(i);
  // setCurrentIndex alone signals nothing when i is already current. Emitting activated runs the
  // choice handler in every case, as a user's pick does.
  Q_EMIT l.activated(i);
  ereignisse_verarbeiten();
  return true;
}

void taste_druecken(int qt_taste, const std::string& text) {
  QWidget* ziel = QApplication::focusWidget();
  // With no focused widget, the active window takes the key. With neither, nothing is sent and no
  // events are processed.
  if (!ziel) ziel = QApplication::activeWindow();
  if (!ziel) return;
  const QString t = QString::fromStdString(text);
  QKeyEvent druck(QEvent::KeyPress, qt_taste, Qt::NoModifier, t);
  QApplication::sendEvent(ziel, &druck);
  QKeyEvent los(QEvent::KeyRelease, qt_taste, Qt::NoModifier, t);
  // The release goes to whichever widget holds the focus after the press, since a key such as Tab
  // can move it.
  if (QWidget* jetzt = QApplication::focusWidget()) QApplication::sendEvent(jetzt, &los);
  ereignisse_verarbeiten();
}

void eintippen(QWidget* w, const std::string& text) {
  // The student who sees the focus in the field just types; else his click brings it there.
  if (QApplication::focusWidget() != w) feld_klicken(w, w->rect().center());
  for (QChar c : QString::fromStdString(text)) {
    // Letters and digits go as their upper-case code, which matches the Qt key codes: 'a' gives
    // Qt::Key_A (65) with text "a". Other characters use their Unicode value.
    const int k = c.isLetterOrNumber() ? c.toUpper().unicode() : c.unicode();
    taste_druecken(k, QString(c).toStdString());
  }
}

void eingeben_und_verlassen(eingabefeld& feld, const std::string& text) {
  eintippen(&feld, text);
  taste_druecken(Qt::Key_Tab);
}

steuer_zustand zustand(QWidget* w) {
  // The casts are not exclusive. For a widget that matches several, the last match sets text and
  // index.
  steuer_zustand z{w->isVisible(), w->isEnabled(), w->hasFocus(), "", -1};
  if (auto* e = qobject_cast<QLineEdit*>(w)) z.text = e->text().toStdString();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) z.text = b->text().toStdString();
  if (auto* l = qobject_cast<QLabel*>(w)) z.text = l->text().toStdString();
  if (auto* c = qobject_cast<QComboBox*>(w)) {
    z.text = c->currentText().toStdString();
    z.index = c->currentIndex();
  }
  if (auto* g = dynamic_cast<radiogruppe*>(w)) {
    z.index = g->index();
    z.text = g->index() >= 0 ? g->eintrag(g->index()) : "";
  }
  if (auto* s = dynamic_cast<statusleiste*>(w)) z.text = s->text(0);
  return z;
}

std::string bild_speichern(QWidget& fenster, const std::string& name) {
  // mkpath also succeeds when the folder already exists.
  QDir().mkpath(ZADOV_BILDER_ORDNER);
  const std::string pfad = std::string(ZADOV_BILDER_ORDNER) + "/" + name + ".png";
  fenster.grab().save(QString::fromStdString(pfad));
  return pfad;
}

void dialog_spaeter_beantworten(const std::string& knopf, gesehener_dialog* gesehen) {
  // A zero-delay timer fires only once an event loop runs, here the modal box's own loop. If no
  // QMessageBox is then the active modal widget, nothing happens and gefunden stays false. gesehen
  // must stay alive until then.
  QTimer::singleShot(0, [knopf, gesehen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    gesehen->gefunden = true;
    gesehen->titel = box->windowTitle().toStdString();
    gesehen->text = box->text().toStdString();
    if (box->defaultButton()) gesehen->vorgabe = box->defaultButton()->text().toStdString();
    QAbstractButton* ziel = nullptr;
    for (QAbstractButton* b : box->buttons()) {
      gesehen->knoepfe.push_back(b->text().toStdString());
      // With duplicate captions the last match is clicked. With no match the box is rejected, as
      // closing it would be.
      if (b->text().toStdString() == knopf) ziel = b;
    }
    if (ziel)
      ziel->click();
    else
      box->reject();
  });
}

std::vector<std::string> fenster_test::meldungs_texte() const {
  std::vector<std::string> t;
  for (const auto& e : meldungen.rekorder.eintraege) t.push_back(e.text);
  return t;
}

std::vector<linien_lauf> linien_laeufe(const leinwand& c, rgb_farbe farbe, int breite) {
  std::vector<linien_lauf> r;
  for (const linien_lauf& l : c.linien_journal())
    if (l.stift.farbe == farbe && (breite <= 0 || l.stift.breite == breite)) r.push_back(l);
  return r;
}

}  // namespace zadov::test
