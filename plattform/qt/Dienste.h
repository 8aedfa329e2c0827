// Run-time services of the window layer: the hourglass cursor and the screen's size and horizontal dpi.
//
// Public routines: sanduhr_ein, sanduhr_aus, sanduhr_an, bildschirm_breite, bildschirm_hoehe,
// bildschirm_dpi_x, bildschirm_vorgeben, bildschirm_vorgabe_aufheben.
#pragma once

namespace zadov {

// The hourglass over all windows of the program. Both calls are idempotent: a second sanduhr_ein does not
// stack, one sanduhr_aus always brings the ordinary cursor back.
void sanduhr_ein();
void sanduhr_aus();
bool sanduhr_an();

// The screen the program runs on (primary screen), or the values a test has set.
int bildschirm_breite();
int bildschirm_hoehe();
// Horizontal logical pixels per inch.
int bildschirm_dpi_x();
// Tests: pretend a screen of this size and dpi until bildschirm_vorgabe_aufheben.
void bildschirm_vorgeben(int breite, int hoehe, int dpi_x);
void bildschirm_vorgabe_aufheben();

}  // namespace zadov
