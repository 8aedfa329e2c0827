#!/usr/bin/env bash
# Self-test of werkzeuge/dateistand_pruefen.sh on a small unit compiled here, by g++ and, where installed, by
# clang (also with the address and undefined-behaviour sanitizers, whose own tables the check leaves aside): the
# unit with its variables made known, listed or declared passes (a header's global of a namespace inside zadov's
# too), as do its registration constant and a library's template variable; then a leak of each kind is planted
# (an unnamed namespace's variable, a static one, a function's static, a global no header declares, a
# thread-local one, one made known only in a comment, a function's static under the name of a variable made
# known, a global outside the namespace, variables of another namespace or scope under the short name of one
# made known, listed, declared or constant, the outer variable of a name made known inside a namespace) and each
# is refused under its name, as are a variable of the Qt layer and one of a window folder that only the folder
# list werkzeuge/quellordner.txt names, a "konstant" line for a variable that is not const and a line whose
# variable is gone. A variable of the core's folders stays silent.
set -euo pipefail
# shellcheck source=werkzeuge/selbsttest.sh
source "$(dirname "$0")/selbsttest.sh"

mkdir -p "$kopie/werkzeuge" "$kopie/plattform/qt" "$kopie/stabilitaet" "$kopie/modell" "$kopie/neufenster" \
  "$kopie/tests/fenster" "$kopie/obj/stabilitaet" "$kopie/obj/modell" "$kopie/obj/plattform/qt" "$kopie/obj/neufenster"
cp "$quelle/werkzeuge/dateistand_pruefen.sh" "$quelle/werkzeuge/pfade.sh" "$kopie/werkzeuge/"
# The folder list with a window folder of the copy's own, which the check must read from there.
{ cat "$quelle/werkzeuge/quellordner.txt"; echo "neufenster      fenster"; } >"$kopie/werkzeuge/quellordner.txt"
cp "$quelle/plattform/Dateistand.h" "$kopie/plattform/"
# The compilers: g++ always (the install step provides it), clang 14 plain and with sanitizers where installed.
uebersetzer=("${CXX:-c++}")
if command -v clang++-14 >/dev/null 2>&1; then
  uebersetzer+=("clang++-14" "clang++-14 -fsanitize=address,undefined")
elif [ -n "${CI:-}" ]; then
  scheitern "clang++-14 fehlt: die Prüfung der Objekte von clang bleibt ungeprüft"
fi

cat >"$kopie/stabilitaet/Probe.h" <<'KOPF'
#pragma once
#include <string>
namespace zadov {
extern int bekannt_global;
extern const std::string kopf_text;
namespace innen {
extern int innen_global;
}  // namespace innen
}  // namespace zadov
KOPF
# The unit as it passes; @LECK@ is where a plant goes.
cat >"$kopie/probe_vorlage.cpp" <<'QUELLE'
#include "stabilitaet/Probe.h"

#include <string>
#include <vector>

#include "plattform/Dateistand.h"

// A library's template variable, made in every unit that uses it.
namespace bibliothek {
template <class T>
struct zaehler {
  static inline int n = 0;
};
}  // namespace bibliothek

namespace zadov {
int bekannt_global = 0;
const std::string kopf_text = "KOPF";
namespace innen {
int innen_global = 0;
}  // namespace innen
namespace {
int angemeldet = 0;
const std::string konstanter_text = "KONSTANT";
std::vector<int> beim_start;
}  // namespace
@LECK@
int probe(int x) {
  angemeldet += x;
  bekannt_global += x;
  innen::innen_global += x;
  beim_start.push_back(x);
  ++bibliothek::zaehler<int>::n;
  return static_cast<int>(konstanter_text.size() + kopf_text.size()) + @NUTZUNG@0;
}
namespace {
[[maybe_unused]] const bool dateistand_angemeldet = dateistand_anmelden({ZADOV_DATEISTAND(angemeldet)});
}  // namespace
}  // namespace zadov
QUELLE
# The headers' list as the build writes it: a global of a namespace inside zadov's is named through that namespace.
printf '%s\n' 'namespace zadov {' 'using namespace innen;' '}  // namespace zadov' '#define STARTZUSTAND_VARIABLEN \' \
  '  STARTZUSTAND_VARIABLE(bekannt_global) \' '  STARTZUSTAND_VARIABLE(innen_global) \' >"$kopie/liste.inc"
liste_vorgabe='stabilitaet/Probe.cpp konstanter_text konstant
stabilitaet/Probe.cpp beim_start start  filled at the start'

# Builds the probe with the plants ($1: their declarations, one a line; $2: their uses in probe()) and the
# core's variable in modell/ (with $3 = qt also a variable of the Qt layer and one of the window folder only the
# copy's folder list names); writes the list ($4, or the default) and runs the check: sets ausgabe and rc.
probe_pruefen() {
  local modell="${3:-}" liste="${4:-$liste_vorgabe}"
  LECK="$1" NUTZUNG="$2" awk '/@LECK@/ { print ENVIRON["LECK"]; next } { sub(/@NUTZUNG@/, ENVIRON["NUTZUNG"]); print }' \
    "$kopie/probe_vorlage.cpp" >"$kopie/stabilitaet/Probe.cpp"
  printf '%s\n' "$liste" >"$kopie/tests/fenster/dateistand_konstant.txt"
  printf 'namespace { int kern_zaehler = 0; }\nint kern(int x) { return kern_zaehler += x; }\n' >"$kopie/modell/Kern.cpp"
  printf 'namespace zadov {\nnamespace { int qt_leck = 0; }\nint qt_probe(int x) { return qt_leck += x; }\n}\n' >"$kopie/plattform/qt/Qprobe.cpp"
  printf 'namespace zadov {\nnamespace { int neu_leck = 0; }\nint neu_probe(int x) { return neu_leck += x; }\n}\n' >"$kopie/neufenster/Neu.cpp"
  local objekte=("$kopie/obj/stabilitaet/Probe.cpp.o" "$kopie/obj/modell/Kern.cpp.o")
  [ "$modell" = qt ] && objekte+=("$kopie/obj/plattform/qt/Qprobe.cpp.o" "$kopie/obj/neufenster/Neu.cpp.o")
  local o q
  for o in "${objekte[@]}"; do
    q="${o#"$kopie"/obj/}"
    # shellcheck disable=SC2086  # the compiler with its options
    $cxx -std=c++20 -O2 -c -I"$kopie" -o "$o" "$kopie/${q%.o}"
  done
  rc=0
  ausgabe="$(bash "$kopie/werkzeuge/dateistand_pruefen.sh" "$kopie" "$kopie/liste.inc" "${objekte[@]}" 2>&1)" || rc=$?
}

# Plants: declaration | its use | the name the refusal shows.
faelle=(
  'namespace { int leck = 0; }|(leck += x) + |zadov::(anonymous namespace)::leck'
  'static std::string leck_text;|(leck_text += "x", 0) + |zadov::leck_text'
  'int& zaehler() { static int z = 0; return z; }|(zaehler() += x) + |zadov::zaehler()::z'
  'int leck_global = 0;|(leck_global += x) + |zadov::leck_global'
  'namespace { thread_local int leck_faden = 0; }|(leck_faden += x) + |zadov::(anonymous namespace)::leck_faden'
  'namespace { int im_kommentar = 0; }  // ZADOV_DATEISTAND(im_kommentar)|(im_kommentar += x) + |zadov::(anonymous namespace)::im_kommentar'
  'namespace { /* ZADOV_DATEISTAND(im_block) */ int im_block = 0; }|(im_block += x) + |zadov::(anonymous namespace)::im_block'
  'int& zweiter() { static int angemeldet = 0; return angemeldet; }|(zweiter() += x) + |zadov::zweiter()::angemeldet'
  '}  int leck_aussen = 0;  namespace zadov {|(::leck_aussen += x) + |leck_aussen'
  # A variable of another namespace under the short name of one made known, listed, declared or constant.
  'namespace anderer { int angemeldet = 0; }|(anderer::angemeldet += x) + |zadov::anderer::angemeldet'
  'namespace anderer { std::vector<int> beim_start; }|(anderer::beim_start.push_back(x), 0) + |zadov::anderer::beim_start'
  'namespace anderer { std::string konstanter_text = "ANDERS"; }|(anderer::konstanter_text += "x", 0) + |zadov::anderer::konstanter_text'
  'namespace anderer { int bekannt_global = 0; }|(anderer::bekannt_global += x) + |zadov::anderer::bekannt_global'
  'namespace anderer { int innen_global = 0; }|(anderer::innen_global += x) + |zadov::anderer::innen_global'
  'namespace anderer { std::string kopf_text = "ANDERS"; }|(anderer::kopf_text += "x", 0) + |zadov::anderer::kopf_text'
  'namespace anderer { bool dateistand_angemeldet = false; }|(anderer::dateistand_angemeldet = x > 0) + |zadov::anderer::dateistand_angemeldet'
  # A constant of a function's scope under the name of a variable beside it.
  'int grenze = 0;  int begrenzt(int y) { const int grenze = 3; return y < grenze ? y : grenze; }|(grenze += begrenzt(x)) + |zadov::grenze'
  # Made known inside a namespace, where the name is that namespace's variable, not the outer one.
  'int doppelt = 0;  namespace anderer { int doppelt = 0;  [[maybe_unused]] const bool doppelt_angemeldet = dateistand_anmelden({ZADOV_DATEISTAND(doppelt)}); }|(doppelt += anderer::doppelt += x) + |zadov::doppelt'
)
lecks="" nutzungen=""
for fall in "${faelle[@]}"; do
  IFS='|' read -r leck nutzung _ <<<"$fall"
  lecks+="$leck"$'\n'
  nutzungen+="$nutzung"
done

for cxx in "${uebersetzer[@]}"; do
  # Passes: what is made known, listed or declared; a variable of the core's folders.
  probe_pruefen "" ""
  [ "$rc" -eq 0 ] && [ -z "$ausgabe" ] || scheitern "$cxx: die Probe ohne Leck fällt durch: $ausgabe"

  # Every plant and the Qt layer's variable is refused under its name, once, and nothing else is.
  probe_pruefen "$lecks" "$nutzungen" qt
  [ "$rc" -ne 0 ] || scheitern "$cxx: die Probe mit den Lecks geht durch"
  # clang shows the ABI tag of a std::string's name ([abi:cxx11]), g++ does not for a unit's own.
  gemeldet="$(sed 's/\[abi:[^]]*\]//g' <<<"$ausgabe" | grep 'ist Zustand der Datei' || true)"
  for fall in "${faelle[@]}"; do
    IFS='|' read -r leck _ erwartet <<<"$fall"
    [ "$(grep -cF "stabilitaet/Probe.cpp: $erwartet (" <<<"$gemeldet")" -eq 1 ] ||
      scheitern "$cxx: das Leck »$leck« wird nicht (einmal) als $erwartet gemeldet"
  done
  grep -qF "plattform/qt/Qprobe.cpp: zadov::(anonymous namespace)::qt_leck (" <<<"$gemeldet" ||
    scheitern "$cxx: der Zustand der Qt-Schicht geht durch"
  grep -qF "neufenster/Neu.cpp: zadov::(anonymous namespace)::neu_leck (" <<<"$gemeldet" ||
    scheitern "$cxx: der Zustand eines Fensterordners, den nur werkzeuge/quellordner.txt nennt, geht durch"
  [ "$(grep -c . <<<"$gemeldet")" -eq $((${#faelle[@]} + 2)) ] || scheitern "$cxx: mehr gemeldet als die Lecks: $gemeldet"
  [ "$(grep -c 'ZADOV_DATEISTAND(' <<<"$ausgabe")" -ge $((${#faelle[@]} + 2)) ] ||
    scheitern "$cxx: nicht jede Meldung sagt, was zu tun ist"
done

# A "konstant" line for a variable that is not const, and a line whose variable is gone.
cxx="${uebersetzer[0]}"
probe_pruefen "" "" "" "stabilitaet/Probe.cpp konstanter_text konstant
stabilitaet/Probe.cpp beim_start konstant"
grep -qF "beim_start steht in tests/fenster/dateistand_konstant.txt als konstant" <<<"$ausgabe" ||
  scheitern "eine nicht konstante Variable geht als konstant durch"
probe_pruefen "" "" "" "$liste_vorgabe
stabilitaet/Probe.cpp verschwunden konstant"
grep -qF "stabilitaet/Probe.cpp verschwunden gibt es nicht mehr" <<<"$ausgabe" || scheitern "eine veraltete Zeile bleibt ungenannt"

selbsttest_ende
