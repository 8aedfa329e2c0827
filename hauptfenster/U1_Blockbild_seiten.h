// The value-axis actions of a plot's side buttons, for the dispatch of the main window.
//
// Public routines:
//   zeit_y_achse        Y axis 1 of a time view: the value-range panel of the time chart, from curve 1
//   frequenz_y_achse1   Y axis 1 of views 2, 3, 4: phase (Bode, Nichols) or imaginary part (Nyquist)
//   frequenz_y_achse2   Y axis 2 of views 2, 3, 4: magnitude in dB (Bode, Nichols) or real part (Nyquist)
// The colour buttons under the block diagram are TForm1::Bbild_invertieren and TForm1::sw_click.
#pragma once

namespace zadov {

void zeit_y_achse();
void frequenz_y_achse1();
void frequenz_y_achse2();

}  // namespace zadov
