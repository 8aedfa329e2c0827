// Run-time services of the window layer: the hourglass cursor, the busy guard and the screen's size and dpi.
//
// Public routines: sanduhr_ein, sanduhr_aus, sanduhr_an, class beschaeftigt, bildschirm_breite,
// bildschirm_hoehe, bildschirm_dpi_x, bildschirm_vorgeben, bildschirm_vorgabe_aufheben, escape_gedrueckt.
#pragma once

class QWidget;

namespace zadov {

// The hourglass over all windows of the program. Both calls are idempotent: a second sanduhr_ein does not
// stack, one sanduhr_aus always brings the ordinary cursor back.
void sanduhr_ein();
void sanduhr_aus();
bool sanduhr_an();

// Busy feedback for work that runs inside one event handler: while the guard lives the hourglass is on and the
// busy panel (if any) is shown in front of its siblings, painted at once, since no paint event is handled
// before the work ends. Leaving the scope in any way (done, refused, failed) restores both as they were.
class beschaeftigt {
 public:
  explicit beschaeftigt(QWidget* panel = nullptr);
  ~beschaeftigt();
  beschaeftigt(const beschaeftigt&) = delete;
  beschaeftigt& operator=(const beschaeftigt&) = delete;

 private:
  QWidget* panel_;
  bool panel_war_sichtbar_ = false;
  bool sanduhr_war_an_;
};

// The screen the program runs on (primary screen), or the values a test has set.
int bildschirm_breite();
int bildschirm_hoehe();
// Horizontal logical pixels per inch.
int bildschirm_dpi_x();
// Tests: pretend a screen of this size and dpi until bildschirm_vorgabe_aufheben.
void bildschirm_vorgeben(int breite, int hoehe, int dpi_x);
void bildschirm_vorgabe_aufheben();

// Inside a long handler: whether Escape was pressed since the handler began (a stop request). Takes the
// pending input of the program's windows and looks only for Escape: every other key, click, wheel turn and
// close request, and every tick of a zeitgeber, is dropped, not delivered, so that no handler of the program
// runs meanwhile; windows are still painted.
bool escape_gedrueckt();

}  // namespace zadov
