// Typing as a student types: each key to whatever holds the focus, as it is, with nothing selected first.
//
// Public routines: tippen, tippen_und_enter, enter_bis, tab_bis, feld_klicken, zelle_klicken, zelle_erreichen.
#pragma once

#include <string>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "plattform/qt/Tabelle.h"
#include "tests/fenster/Testtreiber.h"

namespace zadov::test {

// The Qt key of a typed character: digits and letters by their code (letters upper case), signs by theirs.
inline int taste_von(char c) {
  if (c >= 'a' && c <= 'z') return Qt::Key_A + (c - 'a');
  return static_cast<unsigned char>(c);
}

// The keys of the text to the focused widget, one after the other; the field keeps what it showed.
inline void tippen(const std::string& text) {
  for (const char c : text) taste_druecken(taste_von(c), std::string(1, c));
}

inline void tippen_und_enter(const std::string& text) {
  tippen(text);
  taste_druecken(Qt::Key_Return);
}

// Enter (or Tab) pressed in the focused field until the focus reaches ziel, at most a dozen times; false when
// it never does. The fields passed keep their texts, as a student's Enter leaves them.
inline bool taste_bis(int taste, const QWidget* ziel) {
  for (int i = 0; i < 12; ++i) {
    if (QApplication::focusWidget() == ziel) return true;
    taste_druecken(taste);
  }
  return QApplication::focusWidget() == ziel;
}
inline bool enter_bis(const QWidget* ziel) { return taste_bis(Qt::Key_Return, ziel); }
inline bool tab_bis(const QWidget* ziel) { return taste_bis(Qt::Key_Tab, ziel); }

// A student's click at point p of the control, false when its window is blocked by a modal one. Before the press
// the focus goes as Qt gives it for a press from the window system: to the first of the control and its parents
// that is enabled, under the point and takes the focus by a click, with the reason of a click; the walk stops at
// the window or at a parent that holds the focus. Then the press and the release.
inline bool feld_klicken(QWidget* w, QPoint p) {
  if (const formular* f = formular_von(w); f != nullptr && f->ist_gesperrt()) return false;
  QPoint lokal = p;
  for (QWidget* z = w; z != nullptr; z = z->parentWidget()) {
    QWidget* ziel = z->focusProxy() ? z->focusProxy() : z;
    if (z->isEnabled() && z->rect().contains(lokal) && (ziel->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
      z->setFocus(Qt::MouseFocusReason);
      break;
    }
    if (z->isWindow() || ziel->hasFocus()) break;
    lokal += z->pos();
  }
  const QPointF ort(p);
  const QPointF global(w->mapToGlobal(p));
  QMouseEvent druck(QEvent::MouseButtonPress, ort, ort, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &druck);
  QMouseEvent los(QEvent::MouseButtonRelease, ort, ort, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &los);
  ereignisse_verarbeiten();
  return true;
}

// A click into cell (spalte, zeile) of the grid where the student sees it: on the open editor when the cell
// shows one, else on the grid's viewport.
inline bool zelle_klicken(tabelle& g, int spalte, int zeile) {
  QWidget* v = g.viewport();
  const QPoint mitte = g.visualRect(g.model()->index(zeile, spalte)).center();
  QWidget* ziel = v->childAt(mitte);
  if (ziel == nullptr) return feld_klicken(v, mitte);
  return feld_klicken(ziel, ziel->mapFrom(v, mitte));
}

// The cell reached as a student reaches it: the keys go there already when its editor holds the focus, else a
// click into it brings them. False when the click is refused.
inline bool zelle_erreichen(tabelle& g, int spalte, int zeile) {
  if (g.spalte() == spalte && g.zeile() == zeile && g.editor() != nullptr &&
      QApplication::focusWidget() == g.editor())
    return true;
  return zelle_klicken(g, spalte, zeile);
}

}  // namespace zadov::test
