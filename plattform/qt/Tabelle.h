// The string grid: cells addressed (column, row) from the top-left, fixed rows and columns, in-place editing.
//
// Public routines (class tabelle): spalten_setzen, zeilen_setzen, spalten, zeilen, feste_setzen,
// spaltenbreite_setzen, standard_spaltenbreite_setzen, zeilenhoehe_setzen, zelle, zelle_setzen,
// spalte, zeile, zelle_waehlen, bearbeitbar, ohne_rollbalken, fest_farbe_setzen, zellen_farben_setzen, editor, tab_taste;
// the key handler bei_taste and the handler bei_verlassen.
#pragma once

#include <functional>
#include <string>

#include <QPointer>
#include <QTableWidget>

#include "plattform/qt/Steuerelemente.h"

class QLineEdit;

namespace zadov {

// A grid of text cells. Rows and columns count from 0 and include the fixed ones (shown grey, never edited).
// While editing is on, the current cell always shows its editor; zelle() reads what is typed there.
// bei_taste sees every character typed into the grid as its character code (Enter 13) before the cell does;
// setting it to 0 drops the character. Typed text is taken into the cell before the handler runs.
// A click into the grid first runs the check of the focused edit; a failed check cancels the click.
// Only Enter takes what is typed into the cell: a cell left otherwise (Tab, a click elsewhere, the window
// closing) keeps its text, and bei_verlassen lets the window write its stored values back into its cells.
// Tab and Shift+Tab go through the ordinary cells in reading order and from the last (first) of them on to the
// next (previous) control of the window.
class tabelle : public steuerelement<QTableWidget> {
 public:
  explicit tabelle(QWidget* eltern);

  void spalten_setzen(int n);
  void zeilen_setzen(int n);
  int spalten() const { return columnCount(); }
  int zeilen() const { return rowCount(); }
  void feste_setzen(int feste_spalten, int feste_zeilen);
  void spaltenbreite_setzen(int spalte, int breite);
  void standard_spaltenbreite_setzen(int breite);
  void zeilenhoehe_setzen(int hoehe);
  void fest_farbe_setzen(rgb_farbe farbe);
  // Background and text colour of the ordinary cells.
  void zellen_farben_setzen(rgb_farbe hintergrund, rgb_farbe schrift);

  std::string zelle(int spalte, int zeile) const;
  void zelle_setzen(int spalte, int zeile, const std::string& text);
  int spalte() const { return currentColumn(); }
  int zeile() const { return currentRow(); }
  // Makes (spalte, zeile) the current cell (its editor opens when editing is on).
  void zelle_waehlen(int spalte, int zeile);
  void bearbeitbar(bool an);
  // Without scroll bars: the grid shows all its cells in its rectangle.
  void ohne_rollbalken();
  // Texts longer than their cell are neither shortened with "…" nor wrapped.
  void ohne_kuerzen();
  void zelle_rechtsbuendig(int spalte, int zeile);
  // The open editor of the current cell (nullptr when none is open).
  QLineEdit* editor() const;

  std::function<void(int& zeichen)> bei_taste;
  // Runs when a cell's editor closes other than in bei_taste's Enter: the student has left the cell without
  // Enter, and what he typed there (or a refused text the handler left him to mend) is not taken.
  std::function<void()> bei_verlassen;

  // Called by the cell editor for Tab (vor) and Shift+Tab: the next ordinary cell, after the last one the
  // next control of the window.
  void tab_taste(bool vor);

  // Called by the cell editor: one typed character; returns true when it is dropped.
  bool zeichen_verarbeiten(QKeyEvent* e);
  // Called by the cell editor when it is made: it takes the cells' colours.
  void editor_gemacht(QLineEdit* e);
  // Qt's public edit slot, beside the override below.
  using steuerelement<QTableWidget>::edit;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool viewportEvent(QEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  // The editor already open on the cell is the edit asked for: after Tab has moved the cursor, the grid has
  // opened the new cell's editor itself, and Qt's own request for it would fail with a warning.
  bool edit(const QModelIndex& index, EditTrigger ausloeser, QEvent* ereignis) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hinweis) override;
  // Tab on the grid itself (no editor open) goes the cells' way as well.
  bool focusNextPrevChild(bool vor) override;

 private:
  void zellen_anlegen();
  void editor_oeffnen();
  void editor_farben_setzen();
  bool ist_fest(int spalte, int zeile) const { return spalte < feste_spalten_ || zeile < feste_zeilen_; }
  // The control Tab reaches from the grid forwards (vor) or backwards, none when there is no other.
  QWidget* nachbar_im_fenster(bool vor) const;
  // The next (previous) ordinary cell made current; false after the last (before the first).
  bool tab_taste_im_gitter(bool vor);

  QPointer<QLineEdit> editor_;
  int feste_spalten_ = 1;
  int feste_zeilen_ = 1;
  bool bearbeitbar_ = false;
  bool im_enter_ = false;  // bei_taste is handling Enter: its own moves and boxes close editors
  rgb_farbe fest_farbe_ = 0xC0C0C0;
  rgb_farbe zell_farbe_ = 0xFFFFFF;
  rgb_farbe zell_schrift_ = 0x000000;
};

}  // namespace zadov
