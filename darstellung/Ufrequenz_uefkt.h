// The page of the loop's overall transfer function over a frequency view, and the way back from a text page.
//
// Public routines:
//   uefkt_zeigen          side button 1 "Ü.-Fkt. anzeigen" of the Bode, Nyquist and Nichols views
//   uefkt_anzeigen        the page itself (sum form and product form of the current loop)
//   textseite_verlassen   the status-bar click's step for a text page over a frequency view
#pragma once

namespace zadov {

// The page over the current view; a failed computation of the loop shows no page and leaves the view as it was.
void uefkt_anzeigen();
// Refused while a parameter is varied, else the page.
void uefkt_zeigen();

// While a text page lies over the view (textseite_aktiv): clears the flag and draws the Bode (2), Nyquist (3)
// or Nichols (4) view again. Otherwise nothing.
void textseite_verlassen();

}  // namespace zadov
