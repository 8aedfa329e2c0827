// The program's state kept and put back: every global variable of the program and every variable the units
// keep in their own files, and every window's lists, choices and grid cursors; the window tests begin each test
// from the state the start left, the random walk checks on a copy.
//
// Public: globaler_stand (the variables), fenster_stand (the combo boxes, radio groups and grids of every window).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QPointer>

namespace zadov {
class auswahlliste;
class radiogruppe;
class tabelle;
}  // namespace zadov

namespace zadov::test {

// A copy of every global variable the program's headers declare (a build step lists them, so a new global is
// kept without being named here) and of every variable a unit keeps in its own file (made known by the unit,
// plattform/Dateistand.h; the build refuses one that is not), taken when it is made. Windows, controls and the
// pointers to them are made once at the start and are not copied. merken() takes the copy again, into the same
// storage; herstellen() writes it back and keeps it for the next time.
class globaler_stand {
 public:
  globaler_stand();
  void merken();
  void herstellen() const;

  struct variable {
    std::function<void()> merken, herstellen;
  };

 private:
  std::vector<variable> variablen_;
};

// The items and the choice of every combo box and radio group in every window, and the current cell of every
// grid. herstellen() puts them back silently, as the program sets a control without a user's click: no handler
// runs.
class fenster_stand {
 public:
  fenster_stand();
  void herstellen() const;

 private:
  struct liste {
    QPointer<auswahlliste> l;
    std::vector<std::string> eintraege;
    int index;
  };
  struct gruppe {
    QPointer<radiogruppe> g;
    std::vector<std::string> eintraege;
    int index;
  };
  struct raster {
    QPointer<tabelle> t;
    int zeile, spalte;
  };
  std::vector<liste> listen_;
  std::vector<gruppe> gruppen_;
  std::vector<raster> raster_;
};

}  // namespace zadov::test
