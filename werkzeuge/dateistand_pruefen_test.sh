#!/usr/bin/env bash
# Self-test of werkzeuge/dateistand_pruefen.sh on a small unit compiled here: the unit with its variables made
# known, listed or declared passes; then a leak of each kind is planted (an unnamed namespace's variable, a
# static one, a function's static, a global no header declares) and each is refused under its name, as are a
# "konstant" line for a variable that is not const and a line whose variable is gone. A window unit's variable
# outside the window folders stays silent.
set -euo pipefail
# shellcheck source=werkzeuge/selbsttest.sh
source "$(dirname "$0")/selbsttest.sh"

mkdir -p "$kopie/werkzeuge" "$kopie/plattform" "$kopie/stabilitaet" "$kopie/modell" "$kopie/tests/fenster" \
  "$kopie/obj/stabilitaet" "$kopie/obj/modell"
cp "$quelle/werkzeuge/dateistand_pruefen.sh" "$kopie/werkzeuge/"
cp "$quelle/plattform/Dateistand.h" "$kopie/plattform/"
cxx="${CXX:-c++}"

cat >"$kopie/stabilitaet/Probe.h" <<'KOPF'
#pragma once
#include <string>
namespace zadov {
extern int bekannt_global;
extern const std::string kopf_text;
}  // namespace zadov
KOPF
# The unit as it passes; @LECK@ is where a plant goes.
cat >"$kopie/probe_vorlage.cpp" <<'QUELLE'
#include "stabilitaet/Probe.h"

#include <string>
#include <vector>

#include "plattform/Dateistand.h"

namespace zadov {
int bekannt_global = 0;
const std::string kopf_text = "KOPF";
namespace {
int angemeldet = 0;
const std::string konstanter_text = "KONSTANT";
std::vector<int> beim_start;
}  // namespace
@LECK@
int probe(int x) {
  angemeldet += x;
  bekannt_global += x;
  beim_start.push_back(x);
  return static_cast<int>(konstanter_text.size() + kopf_text.size()) + @NUTZUNG@0;
}
namespace {
[[maybe_unused]] const bool dateistand_angemeldet = dateistand_anmelden({ZADOV_DATEISTAND(angemeldet)});
}  // namespace
}  // namespace zadov
QUELLE
echo '  STARTZUSTAND_VARIABLE(bekannt_global) \' >"$kopie/liste.inc"
liste_vorgabe='stabilitaet/Probe.cpp konstanter_text konstant
stabilitaet/Probe.cpp beim_start start  filled at the start'

# Builds the probe with the plant ($1: declaration, $2: its use in probe()) and, with $3, a variable in
# modell/; writes the list ($4, or the default) and runs the check: sets ausgabe and rc.
probe_pruefen() {
  local leck="$1" nutzung="$2" modell="${3:-}" liste="${4:-$liste_vorgabe}"
  sed -e "s|@LECK@|$leck|" -e "s|@NUTZUNG@|$nutzung|" "$kopie/probe_vorlage.cpp" >"$kopie/stabilitaet/Probe.cpp"
  printf '%s\n' "$liste" >"$kopie/tests/fenster/dateistand_konstant.txt"
  "$cxx" -std=c++20 -O2 -c -I"$kopie" -o "$kopie/obj/stabilitaet/Probe.cpp.o" "$kopie/stabilitaet/Probe.cpp"
  local objekte=("$kopie/obj/stabilitaet/Probe.cpp.o")
  if [ -n "$modell" ]; then
    printf 'namespace { int kern_zaehler = 0; }\nint kern(int x) { return kern_zaehler += x; }\n' >"$kopie/modell/Kern.cpp"
    "$cxx" -std=c++20 -O2 -c -o "$kopie/obj/modell/Kern.cpp.o" "$kopie/modell/Kern.cpp"
    objekte+=("$kopie/obj/modell/Kern.cpp.o")
  fi
  rc=0
  ausgabe="$(bash "$kopie/werkzeuge/dateistand_pruefen.sh" "$kopie" "$kopie/liste.inc" "${objekte[@]}" 2>&1)" || rc=$?
}

# Passes: what is made known, listed or declared; a variable of the core's folders.
probe_pruefen "" "" modell
[ "$rc" -eq 0 ] && [ -z "$ausgabe" ] || scheitern "die Probe ohne Leck fällt durch: $ausgabe"

# Plants: declaration | its use | the name the refusal shows.
faelle=(
  'namespace { int leck = 0; }|(leck += x) + |zadov::(anonymous namespace)::leck'
  'static std::string leck_text;|(leck_text += "x", 0) + |zadov::leck_text'
  'int\& zaehler() { static int z = 0; return z; }|(zaehler() += x) + |zadov::zaehler()::z'
  'int leck_global = 0;|(leck_global += x) + |zadov::leck_global'
)
for fall in "${faelle[@]}"; do
  IFS='|' read -r leck nutzung erwartet <<<"$fall"
  probe_pruefen "$leck" "$nutzung"
  [ "$rc" -ne 0 ] || scheitern "das Leck »$leck« geht durch"
  grep -qF "stabilitaet/Probe.cpp: $erwartet " <<<"$ausgabe" || scheitern "das Leck »$leck« wird nicht als $erwartet gemeldet"
  grep -qF "ZADOV_DATEISTAND(" <<<"$ausgabe" || scheitern "die Meldung zu »$leck« sagt nicht, was zu tun ist"
  [ "$(grep -c 'ist Zustand der Datei' <<<"$ausgabe")" -eq 1 ] || scheitern "zu »$leck« wird mehr gemeldet: $ausgabe"
done

# A "konstant" line for a variable that is not const, and a line whose variable is gone.
probe_pruefen "" "" "" "stabilitaet/Probe.cpp konstanter_text konstant
stabilitaet/Probe.cpp beim_start konstant"
grep -qF "beim_start steht in tests/fenster/dateistand_konstant.txt als konstant" <<<"$ausgabe" ||
  scheitern "eine nicht konstante Variable geht als konstant durch"
probe_pruefen "" "" "" "$liste_vorgabe
stabilitaet/Probe.cpp verschwunden konstant"
grep -qF "stabilitaet/Probe.cpp verschwunden gibt es nicht mehr" <<<"$ausgabe" || scheitern "eine veraltete Zeile bleibt ungenannt"

selbsttest_ende
