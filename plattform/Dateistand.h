// The state the program's units keep in variables of their own files (an unnamed namespace, a static), made
// known by name: the window tests keep it after the start and put it back before every test, as they do with
// the globals the headers declare. The build refuses a window unit's writable file-scope variable that is
// neither made known here nor listed as constant (werkzeuge/dateistand_pruefen.sh).
//
// Public routines:
//   dateistand_anmelden(eintraege)  adds a unit's variables (while the program's statics are initialised)
//   dateistand_eintraege()          all of them, in the order they were made known
//   dateistand_variable(d, n, v)    the entry of the variable v named n in the file d
//   ZADOV_DATEISTAND(v)             the entry of v under its own name and file
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace zadov {

// A copy of one variable: merken() takes it again, herstellen() writes it back.
struct dateistand_kopie {
  std::function<void()> merken, herstellen;
};

struct dateistand_eintrag {
  const char* datei;
  const char* name;
  std::function<dateistand_kopie()> kopie_anlegen;
};

// Always true: the value initialises a unit's constant, so that the entries are made before main() runs.
bool dateistand_anmelden(std::vector<dateistand_eintrag> eintraege);
const std::vector<dateistand_eintrag>& dateistand_eintraege();

namespace dateistand_intern {
// Arrays element by element (a built-in array cannot be assigned).
template <class T>
void zuweisen(T& ziel, const T& quelle) {
  if constexpr (std::is_array_v<T>) {
    for (std::size_t i = 0; i < std::extent_v<T>; ++i) zuweisen(ziel[i], quelle[i]);
  } else {
    ziel = quelle;
  }
}
template <class T>
struct halter {
  T wert;
};
}  // namespace dateistand_intern

template <class T>
dateistand_eintrag dateistand_variable(const char* datei, const char* name, T& v) {
  return {datei, name, [&v] {
            // On the heap and kept for the next copy, as the globals' copies are.
            auto kopie = std::make_shared<dateistand_intern::halter<T>>();
            dateistand_intern::zuweisen(kopie->wert, v);
            return dateistand_kopie{[&v, kopie] { dateistand_intern::zuweisen(kopie->wert, v); },
                                    [&v, kopie] { dateistand_intern::zuweisen(v, kopie->wert); }};
          }};
}

}  // namespace zadov

#define ZADOV_DATEISTAND(v) ::zadov::dateistand_variable(__FILE__, #v, v)
