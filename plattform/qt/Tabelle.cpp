// The string grid on QTableWidget: no header sections, fixed cells as grey items, an editor on the current cell.
#include "plattform/qt/Tabelle.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace zadov {

namespace {

QColor farbe_qt(rgb_farbe f) { return QColor(QRgb(0xFF000000u | (f & 0xFFFFFFu))); }

// The cell editor: hands each typed character to the grid's key handler first. It follows the edits' focus
// rule, so that the first click into a cell from elsewhere selects its text as a move of the cursor does.
class zellen_editor : public markierende_zeile {
 public:
  zellen_editor(QWidget* eltern, tabelle* grid) : markierende_zeile(eltern), grid_(grid) {
    setFrame(false);
    grid->editor_gemacht(this);
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (grid_->zeichen_verarbeiten(e)) return;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
    markierende_zeile::keyPressEvent(e);
  }

 private:
  tabelle* grid_;
};

class zellen_delegat : public QStyledItemDelegate {
 public:
  explicit zellen_delegat(tabelle* grid) : QStyledItemDelegate(grid), grid_(grid) {}
  QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem&, const QModelIndex&) const override {
    return new zellen_editor(eltern, grid_);
  }
  // A cell is entered with its text selected, as the old grid's in-place editor did: what the user types
  // replaces the value instead of being appended to it.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    QStyledItemDelegate::setEditorData(editor, index);
    if (auto* e = dynamic_cast<markierende_zeile*>(editor)) e->vom_programm_markiert();
  }
  // Only Enter takes the typed text, through the grid's key handler, which writes the cell itself: an editor
  // that closes otherwise (the focus gone elsewhere, the cursor moved) leaves its cell as it was.
  void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
  // Enter belongs to the grid's key handler; the delegate would commit and close the editor on its own. Tab
  // takes the grid's own way through its cells and out of it.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        grid_->zeichen_verarbeiten(k);
        return true;
      }
      const bool zurueck =
          k->key() == Qt::Key_Backtab || (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier));
      if ((k->key() == Qt::Key_Tab || zurueck) && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        grid_->tab_taste(!zurueck);
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(o, e);
  }

 private:
  tabelle* grid_;
};

}  // namespace

tabelle::tabelle(QWidget* eltern) : steuerelement<QTableWidget>(eltern) {
  eingabe_pruefung_vor_klick(nullptr, false);  // makes sure the edit checks are wired
  // The grid takes the focus on a click itself, after the focused edit's check has passed (viewportEvent).
  setFocusPolicy(Qt::TabFocus);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setDefaultSectionSize(64);
  verticalHeader()->setDefaultSectionSize(24);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setItemDelegate(new zellen_delegat(this));
  setColumnCount(5);
  setRowCount(5);
  zellen_anlegen();
  connect(this, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) { editor_oeffnen(); });
  show();
}

void tabelle::zellen_anlegen() {
  for (int z = 0; z < rowCount(); ++z)
    for (int s = 0; s < columnCount(); ++s) {
      QTableWidgetItem* it = item(z, s);
      if (!it) {
        it = new QTableWidgetItem;
        setItem(z, s, it);
      }
      const bool fest = ist_fest(s, z);
      it->setFlags(fest ? Qt::ItemIsEnabled : (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable));
      it->setBackground(farbe_qt(fest ? fest_farbe_ : zell_farbe_));
      it->setForeground(farbe_qt(fest ? 0x000000 : zell_schrift_));
    }
}

void tabelle::spalten_setzen(int n) {
  setColumnCount(n);
  zellen_anlegen();
}

void tabelle::zeilen_setzen(int n) {
  setRowCount(n);
  zellen_anlegen();
}

void tabelle::feste_setzen(int feste_spalten, int feste_zeilen) {
  feste_spalten_ = feste_spalten;
  feste_zeilen_ = feste_zeilen;
  zellen_anlegen();
}

void tabelle::spaltenbreite_setzen(int spalte, int breite) { setColumnWidth(spalte, breite); }

void tabelle::standard_spaltenbreite_setzen(int breite) {
  horizontalHeader()->setDefaultSectionSize(breite);
  for (int s = 0; s < columnCount(); ++s) setColumnWidth(s, breite);
}

void tabelle::zeilenhoehe_setzen(int hoehe) {
  verticalHeader()->setDefaultSectionSize(hoehe);
  for (int z = 0; z < rowCount(); ++z) setRowHeight(z, hoehe);
}

void tabelle::fest_farbe_setzen(rgb_farbe farbe) {
  fest_farbe_ = farbe;
  zellen_anlegen();
}

void tabelle::zellen_farben_setzen(rgb_farbe hintergrund, rgb_farbe schrift) {
  zell_farbe_ = hintergrund;
  zell_schrift_ = schrift;
  zellen_anlegen();
  editor_farben_setzen();
}

void tabelle::editor_gemacht(QLineEdit* e) {
  editor_ = e;
  editor_farben_setzen();
}

// The editor draws the typed text as its cell draws its text, not in the window's colours: a window whose text
// colour is the cells' background would hide what is typed.
void tabelle::editor_farben_setzen() {
  if (!editor_) return;
  QPalette pal = editor_->palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(g, QPalette::Base, farbe_qt(zell_farbe_));
    pal.setColor(g, QPalette::Window, farbe_qt(zell_farbe_));
    pal.setColor(g, QPalette::Text, farbe_qt(zell_schrift_));
  }
  editor_->setPalette(pal);
}

QLineEdit* tabelle::editor() const { return state() == QAbstractItemView::EditingState ? editor_.data() : nullptr; }

std::string tabelle::zelle(int spalte, int zeile) const {
  if (spalte == currentColumn() && zeile == currentRow() && state() == QAbstractItemView::EditingState) {
    if (QLineEdit* e = editor()) return e->text().toStdString();
  }
  const QTableWidgetItem* it = item(zeile, spalte);
  return it ? it->text().toStdString() : std::string();
}

void tabelle::zelle_setzen(int spalte, int zeile, const std::string& text) {
  QTableWidgetItem* it = item(zeile, spalte);
  if (!it) return;
  it->setText(QString::fromStdString(text));
  if (spalte == currentColumn() && zeile == currentRow() && state() == QAbstractItemView::EditingState)
    if (QLineEdit* e = editor()) {
      // The program writes the current cell only when it has taken an entry or redraws the page: the editor
      // shows the new text selected, so the next keys replace it.
      e->setText(QString::fromStdString(text));
      if (auto* z = dynamic_cast<markierende_zeile*>(e)) z->vom_programm_markiert();
    }
}

void tabelle::zelle_waehlen(int spalte, int zeile) {
  if (ist_fest(spalte, zeile)) return;
  setCurrentCell(zeile, spalte);
  editor_oeffnen();
}

void tabelle::ohne_rollbalken() {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void tabelle::ohne_kuerzen() {
  setTextElideMode(Qt::ElideNone);
  setWordWrap(false);
}

void tabelle::zelle_rechtsbuendig(int spalte, int zeile) {
  if (QTableWidgetItem* z = item(zeile, spalte)) z->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void tabelle::bearbeitbar(bool an) {
  bearbeitbar_ = an;
  editor_oeffnen();
}

void tabelle::editor_oeffnen() {
  const QModelIndex i = currentIndex();
  if (!bearbeitbar_ || !i.isValid() || ist_fest(i.column(), i.row())) return;
  if (state() == QAbstractItemView::EditingState) return;
  edit(i, QAbstractItemView::AllEditTriggers, nullptr);
}

bool tabelle::edit(const QModelIndex& index, EditTrigger ausloeser, QEvent* ereignis) {
  if (state() == QAbstractItemView::EditingState && index == currentIndex() && editor() != nullptr) return true;
  return steuerelement<QTableWidget>::edit(index, ausloeser, ereignis);
}

bool tabelle::zeichen_verarbeiten(QKeyEvent* e) {
  int zeichen = 0;
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
    zeichen = 13;
  else if (!e->text().isEmpty())
    zeichen = e->text().at(0).unicode();
  if (zeichen == 0 || !bei_taste) return false;
  if (zeichen == 13) {
    // Enter confirms what is typed: the cell takes it before the handler reads it.
    if (QLineEdit* ed = editor())
      if (QTableWidgetItem* it = currentItem()) it->setText(ed->text());
  }
  const bool enter = zeichen == 13;
  const bool vorher = im_enter_;
  im_enter_ = im_enter_ || enter;
  bei_taste(zeichen);
  im_enter_ = vorher;
  return zeichen == 0 || enter;
}

void tabelle::closeEditor(QWidget* ed, QAbstractItemDelegate::EndEditHint hinweis) {
  steuerelement<QTableWidget>::closeEditor(ed, hinweis);
  if (!im_enter_ && bei_verlassen) bei_verlassen();
}

void tabelle::tab_taste(bool vor) {
  if (tab_taste_im_gitter(vor)) return;
  if (QWidget* w = nachbar_im_fenster(vor)) w->setFocus(vor ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool tabelle::tab_taste_im_gitter(bool vor) {
  // The ordinary cells in reading order: along the row, then the next row's first ordinary cell.
  int s = currentColumn(), z = currentRow();
  const auto gueltig = [&] { return z >= 0 && z < rowCount() && s >= 0 && s < columnCount(); };
  if (!gueltig()) {
    s = vor ? -1 : columnCount();
    z = vor ? feste_zeilen_ : rowCount() - 1;
  }
  for (;;) {
    s += vor ? 1 : -1;
    if (s >= columnCount()) {
      s = 0;
      ++z;
    } else if (s < 0) {
      s = columnCount() - 1;
      --z;
    }
    if (z < 0 || z >= rowCount()) break;
    if (!ist_fest(s, z) && !isColumnHidden(s) && !isRowHidden(z)) {
      zelle_waehlen(s, z);
      return true;
    }
  }
  return false;
}

// The window's focus chain from the grid on, past the grid's own editor and scroll bars, to the first control
// that Tab stops at and the student can see and use.
QWidget* tabelle::nachbar_im_fenster(bool vor) const {
  const QWidget* fenster = window();
  for (QWidget* w = vor ? nextInFocusChain() : previousInFocusChain(); w != nullptr && w != this;
       w = vor ? w->nextInFocusChain() : w->previousInFocusChain()) {
    if (isAncestorOf(w) || w->window() != fenster || w == fenster) continue;
    if (w->focusProxy() != nullptr || !(w->focusPolicy() & Qt::TabFocus)) continue;
    if (w->isVisible() && w->isEnabled()) return w;
  }
  return nullptr;
}

bool tabelle::focusNextPrevChild(bool vor) {
  tab_taste(vor);
  return true;
}

bool tabelle::viewportEvent(QEvent* e) {
  const bool klick = (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
                     static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
  if (klick) {
    if (!eingabe_pruefung_vor_klick(this, true)) return true;
    setFocus(Qt::MouseFocusReason);
  }
  const bool r = QTableWidget::viewportEvent(e);
  // A click into the current cell moves no cursor, and its editor closed when the focus left the grid: the
  // click opens it again, its text selected as after a move of the cursor. The click was the student's own, so
  // his next click into the cell places the cursor.
  if (klick) {
    editor_oeffnen();
    if (auto* z = dynamic_cast<markierende_zeile*>(editor())) z->angeklickt();
  }
  return r;
}

// Tab into the grid arrives at its current cell, which opens its editor as a move of the cursor does. An editor
// left open while the grid was hidden or without the focus is given the focus itself, so that the keys and the
// selection are where the student sees the cell open.
void tabelle::focusInEvent(QFocusEvent* e) {
  QTableWidget::focusInEvent(e);
  if (e->reason() != Qt::TabFocusReason && e->reason() != Qt::BacktabFocusReason) return;
  // A grid not entered before has no current cell: Tab arrives at its first ordinary cell, Shift+Tab at its last.
  const QModelIndex i = currentIndex();
  if (!i.isValid() || ist_fest(i.column(), i.row())) {
    const bool vor = e->reason() == Qt::TabFocusReason;
    setCurrentIndex(QModelIndex());
    tab_taste_im_gitter(vor);
  }
  editor_oeffnen();
  if (QLineEdit* ed = editor(); ed != nullptr && !ed->hasFocus()) ed->setFocus(e->reason());
}

void tabelle::keyPressEvent(QKeyEvent* e) {
  if (zeichen_verarbeiten(e)) return;
  QTableWidget::keyPressEvent(e);
}

}  // namespace zadov
