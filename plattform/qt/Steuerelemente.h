// Controls at fixed positions on a window: panel, label, button, edit, radio group, combo box, status bar, timer.
//
// Every control is made with its parent (formular::flaeche() or a panel) and placed in the parent's pixels.
// Common routines (steuerelement<>): platzieren, position_setzen, groesse_setzen, links, oben, breite, hoehe,
// enthaelt, zeigen, sofort_zeigen, sofort_zeichnen, verbergen, sichtbar_setzen, ist_sichtbar, ist_verborgen,
// nach_vorn, fokussieren, freigeben, ist_frei, farbe_setzen, schrift_setzen, schriftfarbe_setzen.
// Classes: panel, beschriftung, knopf, eingabefeld, radiogruppe, auswahlliste, statusleiste, zeitgeber.
// Making a control at its place with its text and handler: panel_anlegen, balken_anlegen, beschriftung_anlegen,
// knopf_anlegen, eingabefeld_anlegen, radiogruppe_anlegen, auswahlliste_anlegen.
// Free routines: eingabe_pruefung_vor_klick, text_im_feld, knopf_grundfarbe, elemente_verbergen,
// elemente_freigeben, tab_reihenfolge, beschriftungen_von.
//
// The edit check: an eingabefeld's beim_verlassen runs when the focus moves from it to another control of the
// same window (Tab, Enter, a click, the program). When it returns false the focus goes back to the field.
// A click on a button, radio item, combo box or menu item first runs the check of the focused edit; a failed
// check cancels that click and the focus stays in the edit. A cancel button (verwirft_eingabe) skips it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "plattform/qt/Leinwand.h"

class QRadioButton;

namespace zadov {

// Runs the check of the focused edit before a click on ziel (a control, or the formular for a menu item).
// Returns false when the check failed: the click must not happen, the focus stays in the edit.
// nimmt_fokus: the clicked control takes the focus afterwards (so the edit's departure is already checked).
bool eingabe_pruefung_vor_klick(QWidget* ziel, bool nimmt_fokus);
// The focused edit of ziel's window is left for ziel without its check: its entry is being thrown away.
void eingabe_verwerfen_vor_klick(QWidget* ziel);

// Writes a text into a field of n characters of the canvas's current font with its cell's top-left at (x, y).
// The field (n digit widths, or the text's width when that is more) is cleared first in the brush colour, or
// the window colour while the brush is clear, so that no tail of a longer text written there before remains.
void text_im_feld(leinwand& c, int x, int y, int zeichen, const std::string& text);

// Sets background colour / font and text colour of any widget (palette roles of the control kinds).
void widget_farbe_setzen(QWidget* w, rgb_farbe farbe);
void widget_schrift_setzen(QWidget* w, const schrift_daten& schrift);
void widget_schriftfarbe_setzen(QWidget* w, rgb_farbe farbe);

// What all controls share: placement in the parent's pixels, visibility, enabling, colour and font.
template <class Basis>
class steuerelement : public Basis {
 public:
  using Basis::Basis;
  void platzieren(int links, int oben, int breite, int hoehe) { this->setGeometry(links, oben, breite, hoehe); }
  void position_setzen(int links, int oben) { this->move(links, oben); }
  void groesse_setzen(int breite, int hoehe) { this->resize(breite, hoehe); }
  void zeigen() { this->setVisible(true); }
  // Shown and painted at once: progress during long work, when no paint event is handled until the work ends.
  void sofort_zeigen() {
    this->setVisible(true);
    this->repaint();
  }
  // Painted at once with its current state (a text just set during long work).
  void sofort_zeichnen() { this->repaint(); }
  void verbergen() { this->setVisible(false); }
  void sichtbar_setzen(bool sichtbar) { this->setVisible(sichtbar); }
  bool ist_sichtbar() const { return this->isVisible(); }
  // Hidden by the program itself, whatever its window shows (a control on a hidden window is not verborgen).
  bool ist_verborgen() const { return this->isHidden(); }
  int links() const { return this->x(); }
  int oben() const { return this->y(); }
  int breite() const { return this->width(); }
  int hoehe() const { return this->height(); }
  // Whether the point (x, y) in the parent's pixels lies on the control.
  bool enthaelt(int x, int y) const { return this->geometry().contains(QPoint(x, y)); }
  // In front of its siblings (a panel opened over others, an edit over its group).
  void nach_vorn() { this->raise(); }
  // Keyboard focus into the control, as the program moves it.
  void fokussieren() { this->setFocus(Qt::OtherFocusReason); }
  void freigeben(bool frei = true) { this->setEnabled(frei); }
  bool ist_frei() const { return this->isEnabled(); }
  void farbe_setzen(rgb_farbe farbe) { widget_farbe_setzen(this, farbe); }
  // Font by family, pitch, colour and pixel height (names mapped as for the canvas).
  void schrift_setzen(const schrift_daten& schrift) { widget_schrift_setzen(this, schrift); }
  void schriftfarbe_setzen(rgb_farbe farbe) { widget_schriftfarbe_setzen(this, farbe); }
};

// A panel: a raised frame in its own colour holding nested controls, with an optional caption in its middle.
class panel : public steuerelement<QFrame> {
 public:
  explicit panel(QWidget* eltern, const std::string& titel = "");
  void titel_setzen(const std::string& titel);
  std::string titel() const { return titel_; }
  // Width of the raised edge in pixels (0: flat).
  void rand_setzen(int breite);

  // The handler sees every mouse press that reaches the panel itself, at (x, y) in its pixels, before the
  // panel does, also while it is disabled; true takes the press. Qt hands a press on a disabled control to
  // its parent, so the panel sees those too.
  void bei_druck_setzen(std::function<bool(int x, int y)> bei_druck);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::string titel_;
};

// A label: plain text in the parent's colour (opaque unless made transparent); sizes itself to its text
// unless automatische_groesse is switched off.
class beschriftung : public steuerelement<QLabel> {
 public:
  explicit beschriftung(QWidget* eltern, const std::string& text = "");
  void text_setzen(const std::string& text);
  std::string text() const { return text_; }
  void automatische_groesse(bool an);
  void durchsichtig(bool an);
  // The text colour also while disabled (schriftfarbe_setzen leaves a disabled control the style's grey).
  void textfarbe_immer(rgb_farbe farbe);

 private:
  std::string text_;
  bool automatisch_ = true;
};

// A push button; bei_klick runs on a click after the focused edit's check has passed.
class knopf : public steuerelement<QPushButton> {
 public:
  explicit knopf(QWidget* eltern, const std::string& titel = "");
  void titel_setzen(const std::string& titel);
  std::string titel() const { return titel_; }
  // Whether Tab stops at the button (it takes the focus on a click either way).
  void tab_stopp(bool an);
  // Keyboard focus into the button (its edit predecessor runs its check); Enter then presses it. The
  // button shows its focus frame, as after Tab, so that the user sees where Enter goes.
  void fokussieren();
  // The button pressed by a key (Escape for the way back): as a click, the focused edit's check first; false
  // when the button is hidden or disabled or the check refused.
  bool druecken();
  // A cancel button: its click throws the entry of the focused edit away, so that edit's check does not run
  // (a refused text need not be repaired to be discarded); a press released off the button changes nothing.
  void verwirft_eingabe(bool an) { verwirft_eingabe_ = an; }
  // Where the focused button draws its dotted frame: inside its face, clear of its caption.
  QRect fokus_rahmen() const;

  std::function<void()> bei_klick;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  // Enter on the focused button presses it, as the old desktop's buttons do.
  void keyPressEvent(QKeyEvent* e) override;
  // The focused button draws its focus frame however the focus came (the style draws one only after Tab).
  void paintEvent(QPaintEvent* e) override;

 private:
  std::string titel_;
  bool tab_stopp_ = true;
  bool verwirft_eingabe_ = false;
};

// The focus rule of every edit and grid cell: a line that receives the focus by Enter, Tab, the program or a
// first click from elsewhere shows its whole text selected, so that the first key replaces the value; only a
// click into a line that already has the focus places the cursor. A line the program put the focus into (a
// panel's opening, a row opened by its radio, a grid's next cell, the cell a box was about, also when that focus
// arrives only with the window's activation) counts as entered by the student only once he clicks or types
// there: his first click keeps the selection, as a spreadsheet's current cell does. The
// selection runs from the end back to the first character, so that a long text shows its beginning.
class markierende_zeile : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  void ganz_markieren() { setSelection(int(QLineEdit::text().size()), -int(QLineEdit::text().size())); }
  // The whole text selected, and the line not yet entered by the student (the program's focus call).
  void vom_programm_markiert() {
    ganz_markieren();
    vom_programm_ = hasFocus();
    // The focus the program gives a line of a window that is not active (a box has just closed over it) arrives
    // only with the window's activation: the line is then the program's as well.
    fokus_erwartet_ = !vom_programm_;
  }
  // The student's click brought the line (a grid cell's editor opened by the click): the next click is his second.
  void angeklickt() {
    vom_programm_ = false;
    fokus_erwartet_ = false;
  }

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool fokus_durch_klick_ = false;  // the focus came with the press that is about to arrive
  bool vom_programm_ = false;       // the program put the focus here; the student has neither clicked nor typed
  bool klick_markiert_ = false;     // the press now held down brought the focus: its release keeps the selection
  bool fokus_erwartet_ = false;     // selected by the program before the focus it was given has arrived
};

// A single-line edit under the focus rule above; text_setzen on the focused field selects the new text.
// beim_verlassen is the exit check (true: accepted). Enter is consumed: bei_enter runs
// when set, otherwise the focus moves to the next control; either way leaving the field runs the check.
// bei_klick runs after a mouse click into the field that left the focus in it.
class eingabefeld : public steuerelement<markierende_zeile> {
 public:
  explicit eingabefeld(QWidget* eltern, const std::string& text = "");
  void text_setzen(const std::string& text);
  std::string text() const;
  // Maximum number of characters (0: no limit).
  void max_laenge_setzen(int n);
  void nur_lesen(bool an);
  // Keyboard focus into the field, as the program moves it: its text selected, also while its window is
  // not yet active (the focus then arrives when the window is).
  void fokussieren();
  // The focus moves here once the event being handled is done (after the focus change under way).
  void spaeter_fokussieren();
  void alles_markieren() { ganz_markieren(); }
  // The text cursor: the count of characters before it.
  void schreibmarke_setzen(int stelle) { setCursorPosition(stelle); }
  int schreibmarke() const { return cursorPosition(); }

  std::function<bool()> beim_verlassen;
  std::function<void()> bei_enter;
  std::function<void()> bei_klick;
  // Runs after every change of the text by the user (typing, pasting, deleting), never for text_setzen.
  std::function<void()> bei_aenderung;

  // Runs the check now (true when accepted or when there is none); used by the layer and the test driver.
  bool pruefen();
  // Leaves the field for the next control and comes back, as Tab and Shift+Tab would, so that its text goes
  // through the check once; when the check fails the focus simply stays (no second departure). The text the
  // check has just refused, unchanged since, is not checked again: the click that mends it brings no box.
  void kurz_verlassen();
  // Tab and Shift+Tab run the check before the next control is chosen, so that a control the check opens (the
  // row after a list entry) can be the next stop; a refused check keeps the focus, as on every departure.
  void tab_nach_pruefung(bool an) { tab_nach_pruefung_ = an; }

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  friend struct eingabe_pruefer;
  bool abschied_geprueft_ = false;  // the pending departure has already passed its check
  bool tab_nach_pruefung_ = false;
};

// A radio group: a framed box with a caption and items in one or more columns. Selecting another item by
// program (index_setzen) runs bei_klick as a click would; selecting the same item or -1 runs nothing;
// still_setzen never runs it. Every user click on an item runs bei_klick, also on the selected one.
class radiogruppe : public steuerelement<QGroupBox> {
 public:
  explicit radiogruppe(QWidget* eltern, const std::string& titel = "");
  void titel_setzen(const std::string& titel);
  std::string titel() const { return titel_; }
  // Replaces the items (the selection becomes -1).
  void eintraege_setzen(const std::vector<std::string>& eintraege);
  void eintrag_hinzufuegen(const std::string& eintrag);
  // Removes the last item; a selection of it becomes -1.
  void letzten_entfernen();
  void leeren() { eintraege_setzen({}); }
  int anzahl() const { return int(knoepfe_.size()); }
  std::string eintrag(int i) const { return texte_.at(std::size_t(i)); }
  // Replaces the text of item i; selection and layout stay.
  void eintrag_setzen(int i, const std::string& text);
  void spalten_setzen(int spalten);
  int index() const { return index_; }
  void index_setzen(int i);
  void still_setzen(int i);
  // The radio button of item i (for the test driver).
  QRadioButton* knopf_von(int i) const { return knoepfe_.at(std::size_t(i)); }

  std::function<void()> bei_klick;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void anordnen();
  void markieren(int i);
  std::string titel_;
  std::vector<std::string> texte_;
  std::vector<QRadioButton*> knoepfe_;
  int spalten_ = 1;
  int index_ = -1;
};

// A drop-down list to choose from. bei_auswahl runs only for the user's choice, never for index_setzen.
// The mouse wheel changes the choice only while the list has the focus (so never past a focused edit's check).
class auswahlliste : public steuerelement<QComboBox> {
 public:
  explicit auswahlliste(QWidget* eltern);
  void eintraege_setzen(const std::vector<std::string>& eintraege);
  void eintrag_hinzufuegen(const std::string& eintrag);
  int anzahl() const { return count(); }
  std::string eintrag(int i) const { return itemText(i).toStdString(); }
  int index() const { return currentIndex(); }
  void index_setzen(int i);
  std::string text() const { return currentText().toStdString(); }

  std::function<void()> bei_auswahl;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
};

// A status bar of panels (widths from the left; the last panel takes the rest), or one simple text when it
// has no panels. bei_klick runs on a click anywhere on it. am_unteren_rand keeps it at the parent's bottom edge.
class statusleiste : public steuerelement<QWidget> {
 public:
  explicit statusleiste(QWidget* eltern);
  void felder_setzen(const std::vector<int>& breiten);
  int felder() const { return int(breiten_.size()); }
  void text_setzen(int feld, const std::string& text);
  std::string text(int feld) const;
  // Aligned to the parent's bottom edge over its whole width, with the given height.
  void am_unteren_rand(int hoehe);

  std::function<void()> bei_klick;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  std::vector<int> breiten_;
  std::vector<std::string> texte_{""};
  int unten_hoehe_ = 0;
};

// ---- Making controls. Each is made on its parent at its place in the parent's pixels and shown with it;
// the order of making is the order of Tab and of overlap (a later control lies on top).
panel* panel_anlegen(QWidget* eltern, int links, int oben, int breite, int hoehe);
// A flat bar in one colour without an edge: a separator, a fraction line, a frame side.
panel* balken_anlegen(QWidget* eltern, int links, int oben, int breite, int hoehe, rgb_farbe farbe);
// Placed by its top-left corner; its size follows its text.
beschriftung* beschriftung_anlegen(QWidget* eltern, int links, int oben, const std::string& text = "");
knopf* knopf_anlegen(QWidget* eltern, const std::string& titel, int links, int oben, int breite, int hoehe,
                     std::function<void()> bei_klick = {});
eingabefeld* eingabefeld_anlegen(QWidget* eltern, int links, int oben, int breite, int hoehe);
radiogruppe* radiogruppe_anlegen(QWidget* eltern, const std::string& titel, const std::vector<std::string>& eintraege,
                                 int spalten, int links, int oben, int breite, int hoehe);
auswahlliste* auswahlliste_anlegen(QWidget* eltern, const std::vector<std::string>& eintraege, int links, int oben,
                                   int breite, int hoehe);

// The face colour of the style's buttons (panels and groups that stand among buttons take it).
rgb_farbe knopf_grundfarbe();
void elemente_verbergen(std::initializer_list<QWidget*> elemente);
void elemente_freigeben(std::initializer_list<QWidget*> elemente, bool frei);
// Tab and Enter go through the controls in this order.
void tab_reihenfolge(const std::vector<QWidget*>& reihe);
// The labels made directly on eltern.
std::vector<beschriftung*> beschriftungen_von(QWidget* eltern);

// The object name of a zeitgeber's timer.
inline constexpr const char* zeitgeber_name = "zadov_zeitgeber";

// A timer: bei_ablauf runs every intervall milliseconds while it is on. ausloesen runs it once at once (tests).
class zeitgeber {
 public:
  zeitgeber();
  void intervall_setzen(int ms);
  int intervall() const { return timer_.interval(); }
  void einschalten(bool an = true);
  void ausschalten() { einschalten(false); }
  bool ist_an() const { return timer_.isActive(); }
  void ausloesen() {
    if (bei_ablauf) bei_ablauf();
  }

  std::function<void()> bei_ablauf;

 private:
  QTimer timer_;
};

}  // namespace zadov
