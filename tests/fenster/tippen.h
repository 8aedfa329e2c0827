// Typing as a student types: each key to whatever holds the focus, as it is, with nothing selected first.
//
// Public routines: tippen, tippen_und_enter, enter_bis, tab_bis, zelle_klicken.
#pragma once

#include <string>

#include <QApplication>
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

// A click into cell (spalte, zeile) of the grid where the student sees it: on the open editor when the cell
// shows one, else on the grid's viewport.
inline bool zelle_klicken(tabelle& g, int spalte, int zeile) {
  QWidget* v = g.viewport();
  const QPoint mitte = g.visualRect(g.model()->index(zeile, spalte)).center();
  QWidget* ziel = v->childAt(mitte);
  if (ziel == nullptr) return steuer_klicken(v, mitte.x(), mitte.y());
  const QPoint p = ziel->mapFrom(v, mitte);
  return steuer_klicken(ziel, p.x(), p.y());
}

}  // namespace zadov::test
