// The program's state kept and put back: the global variables by the generated list, the windows' choices by
// walking their controls.
#include "tests/fenster/startzustand.h"

#include <QApplication>
#include <QObject>
#include <QSignalBlocker>
#include <QWidget>

#include <memory>
#include <type_traits>
#include <utility>

#include "plattform/Dateistand.h"
#include "plattform/qt/Steuerelemente.h"
#include "plattform/qt/Tabelle.h"
#include "startzustand_liste.inc"

namespace zadov::test {

namespace {

template <class T>
void aufnehmen(T& v, std::vector<globaler_stand::variable>& variablen) {
  using W = std::remove_cvref_t<T>;
  // The windows and controls live from the start to the end of the program; their pointers never change.
  if constexpr (!std::is_pointer_v<W> && !std::is_base_of_v<QObject, W>) {
    // On the heap, and kept for the next copy: the curve store alone is eleven megabytes.
    auto kopie = std::make_shared<W>(v);
    variablen.push_back({[&v, kopie] { *kopie = v; }, [&v, kopie] { v = *kopie; }});
  }
}

template <class S>
std::vector<std::string> eintraege(const S& s) {
  std::vector<std::string> e;
  for (int i = 0; i < s.anzahl(); ++i) e.push_back(s.eintrag(i));
  return e;
}

}  // namespace

globaler_stand::globaler_stand() {
#define STARTZUSTAND_VARIABLE(name) aufnehmen(name, variablen_);
  STARTZUSTAND_VARIABLEN
#undef STARTZUSTAND_VARIABLE
  // The units' variables of their own files (a build step refuses one that is not made known).
  for (const dateistand_eintrag& e : dateistand_eintraege()) {
    dateistand_kopie k = e.kopie_anlegen();
    variablen_.push_back({std::move(k.merken), std::move(k.herstellen)});
  }
}

void globaler_stand::merken() {
  for (const variable& v : variablen_) v.merken();
}

void globaler_stand::herstellen() const {
  for (const variable& v : variablen_) v.herstellen();
}

fenster_stand::fenster_stand() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    for (auswahlliste* l : w->findChildren<auswahlliste*>()) listen_.push_back({l, eintraege(*l), l->index()});
    for (radiogruppe* g : w->findChildren<radiogruppe*>()) gruppen_.push_back({g, eintraege(*g), g->index()});
    for (tabelle* t : w->findChildren<tabelle*>()) raster_.push_back({t, t->zeile(), t->spalte()});
  }
}

void fenster_stand::herstellen() const {
  for (const liste& l : listen_) {
    if (!l.l) continue;
    if (eintraege(*l.l) != l.eintraege) l.l->eintraege_setzen(l.eintraege);
    l.l->index_setzen(l.index);
  }
  for (const gruppe& g : gruppen_) {
    if (!g.g) continue;
    // New buttons only when the items differ: a group's buttons may be the sender of a click in handling.
    if (eintraege(*g.g) != g.eintraege) g.g->eintraege_setzen(g.eintraege);
    g.g->still_setzen(g.index);
  }
  for (const raster& r : raster_) {
    if (!r.t || (r.t->zeile() == r.zeile && r.t->spalte() == r.spalte)) continue;
    // Silently, as the other choices: the grid's own handler would open the cell's editor.
    const QSignalBlocker still(r.t.data());
    r.t->setCurrentCell(r.zeile, r.spalte);
  }
}

}  // namespace zadov::test
