// The form base: a top-level window with a fixed client area, its canvas, menu bar, activation and input handlers.
//
// Public routines (class formular): klient_groesse_setzen, klient_breite, klient_hoehe, rahmen_position_setzen,
// hauptfenster_decken, titel_setzen, titel, farbe_setzen, farbe, eigner, modal_zum_eigner, ist_gesperrt,
// sperrendes_formular, zeigen, verbergen, nach_vorne, nach_vorne_still, ist_sichtbar, ist_aktiv, freigeben,
// ist_frei, zeiger_verbergen, zeiger_wiederherstellen, flaeche,
// zeichenflaeche, menue, fokus_weiter, fokus_zurueck; the handlers bei_aktivierung, bei_schliessen, bei_taste,
// bei_maus_druck, bei_maus_bewegung, bei_maus_loslassen; static hauptformular, aktives_formular.
// Free routines: formular_von, virtuelle_taste.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCursor>
#include <QMargins>
#include <QPoint>
#include <QWidget>

#include "plattform/qt/Hauptmenue.h"
#include "plattform/qt/Leinwand.h"

class QMenuBar;
class QKeyEvent;

namespace zadov {

class formular;

enum class maus_taste { links, rechts, mitte };

// The client area below the menu bar: shows the canvas and is the parent of every control of the window.
// Its coordinates are the client pixels that all layouts use.
class klient_flaeche : public QWidget {
 public:
  klient_flaeche(formular* form, QWidget* eltern);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  formular* form_;
};

// A window of the program. The first formular made is the main window. Client size, caption and colour are
// set by the window's code; the frame follows the client area and the menu bar.
//
// Owner: a secondary window is owned by the main window (one taskbar entry, kept above its owner). A window
// made modal to its owner blocks the owner while it is shown: the owner's menu, canvas and controls take no
// input (ist_gesperrt), and a switch to the owner brings the modal window forward instead.
//
// Activation: bei_aktivierung runs when the window becomes the active one of our windows: on its first
// showing, on zeigen or nach_vorne of a window that was not active, when a hidden window hands the activation
// back, and when the user switches to it from another of our windows. It runs inside the call that caused it
// (as on the old desktop) and never because a message box closed, nor for nach_vorne_still, the program's own
// call that brings a window forward to draw in it. Showing a hidden window starts it with a cleared canvas, as
// a window shown anew on the old desktop had nothing drawn on it: its page is drawn after showing.
class formular : public QWidget {
 public:
  // eigner: the owning window (nullptr for the main window and for windows of their own).
  formular(int klient_breite, int klient_hoehe, formular* eigner = nullptr);
  ~formular() override;

  // Fixed client area (below the menu bar); the window's frame follows.
  void klient_groesse_setzen(int breite, int hoehe);
  int klient_breite() const;
  int klient_hoehe() const;
  // Position of the frame's top-left corner on the screen (may be negative). Until the window manager has
  // given the window its frame, the frame's size is unknown: the position is applied again once it is known.
  void rahmen_position_setzen(int links, int oben);
  // A page that covers the main window (its owner): the client area as large as the main window's client area
  // and menu bar together (less this window's own menu bar), the frame where the main window's frame stands.
  void hauptfenster_decken();

  void titel_setzen(const std::string& titel);
  std::string titel() const;
  // Window colour: background of the client area and the colour the canvas is cleared to.
  void farbe_setzen(rgb_farbe farbe);
  rgb_farbe farbe() const { return farbe_; }

  formular* eigner() const { return eigner_; }
  // Modal to the owner while shown (set while the window is hidden; it applies from its next showing).
  void modal_zum_eigner(bool an);
  // A modal window of ours (or a message box) is shown and waits for input: this window takes none.
  bool ist_gesperrt() const;
  // The shown modal formular that blocks this window (nullptr when none does).
  formular* sperrendes_formular() const;

  // Shows the window in front and activates it (see the activation rules above).
  void zeigen();
  // Hides the window; when it was the active one, the most recently active visible window is activated.
  void verbergen();
  // Brings a visible window to the front and activates it.
  void nach_vorne();
  // Shows the window (a hidden one with a cleared canvas), brings it to the front and makes it the active one
  // of our windows without running its activation handler.
  void nach_vorne_still();
  bool ist_sichtbar() const { return isVisible(); }
  bool ist_aktiv() const { return aktives_formular() == this; }
  // A window not enabled takes no input; its controls show disabled.
  void freigeben(bool frei = true) { setEnabled(frei); }
  bool ist_frei() const { return isEnabled(); }
  // The mouse pointer hidden over the window (while a picture is drawn) and given back as it was before.
  void zeiger_verbergen();
  void zeiger_wiederherstellen();

  // Parent for the window's controls (client coordinates).
  QWidget* flaeche();
  leinwand& zeichenflaeche() { return leinwand_; }
  // The main menu; the menu bar is made on first use and takes its height from the client area's top.
  hauptmenue& menue();
  int menue_hoehe() const;

  // Tab and Shift+Tab: the focus to the next or previous control of the window.
  void fokus_weiter();
  void fokus_zurueck();
  // The header edits of the window (title, date, heading): a view drawn by a menu item or a status-bar click
  // never leaves the focus in one of them, so a key typed on the view changes nothing the user saves.
  void kopf_felder_setzen(std::vector<QWidget*> felder) { kopf_felder_ = std::move(felder); }
  // The window's focus (also while another window is active) out of a header edit, or off a control hidden
  // or disabled since, into the client area. Runs after a menu item and a status-bar click, and whenever the
  // window becomes active after another window; the end of a box of its own leaves a header edit its focus.
  void kopf_fokus_abgeben();

  std::function<void()> bei_aktivierung;
  // Close request from the platform (frame button, Alt+F4): return false to keep the window open.
  // Without a handler the window closes; a closed secondary window is hidden, closing the main window ends the program.
  std::function<bool()> bei_schliessen;
  // Key preview: every key pressed in this window reaches this handler first, as a virtual key code
  // (see virtuelle_taste); setting it to 0 consumes the key.
  std::function<void(int& taste)> bei_taste;
  std::function<void(maus_taste, int x, int y)> bei_maus_druck;
  std::function<void(int x, int y)> bei_maus_bewegung;
  std::function<void(maus_taste, int x, int y)> bei_maus_loslassen;

  static formular* hauptformular();
  // The window whose activation handler ran last (nullptr before the first showing).
  static formular* aktives_formular();

  // Called by the layer: lays out menu bar and client area after a change of either.
  void anordnen();

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  // Tab moves the focus on; a focused control that is hidden or disabled hands it to the client area, never
  // to the next edit (which would take it as a Tab and select its whole text).
  bool focusNextPrevChild(bool naechstes) override;

 private:
  void aktivieren();
  void vorne_markieren();
  void rahmen_platzieren();
  QMargins rahmen_raender() const;

  formular* eigner_;
  std::optional<QPoint> rahmen_wunsch_;
  QMargins raender_beim_platzieren_;
  leinwand leinwand_;
  klient_flaeche* flaeche_;
  std::unique_ptr<hauptmenue> menue_;
  rgb_farbe farbe_ = 0xF0F0F0;
  QCursor zeiger_vorher_;
  int klient_breite_;
  int klient_hoehe_;
  std::vector<QWidget*> kopf_felder_;
};

// The formular a widget belongs to (nullptr for other windows such as message boxes).
formular* formular_von(const QWidget* w);
// The old desktop's virtual key code of a key event: letters and digits as their ASCII upper-case codes,
// Enter 13, Esc 27, Tab 9, Backspace 8, Space 32, arrows 37 ... 40, keypad digits 96 ... 105, F1 ... F12 112 ... 123;
// 0 for keys without a code.
int virtuelle_taste(const QKeyEvent* e);

}  // namespace zadov
