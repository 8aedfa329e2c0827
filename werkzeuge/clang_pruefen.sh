#!/usr/bin/env bash
# Checks that the options every source compiles with suit clang 14 too, which refuses an option it does not
# know under -Werror, and that clang's objects of the window units pass the file-scope check: configures a
# clang build beside the g++ one and compiles, for each target, its precompiled header and one source file of
# each set of options the target's files compile with (an option set on one file shows as a set of its own);
# the window units' files (those werkzeuge/dateistand_pruefen.sh reads) are all compiled, at -O0, and the check
# runs over them. The whole clang build is the README's line; this check costs a fraction of a second build.
#   werkzeuge/clang_pruefen.sh [build folder [target...]]   (default: build-clang-pruefung, every target)
set -euo pipefail
cd "$(dirname "$0")/.."
quelle=$(pwd)
ordner="${1:-build-clang-pruefung}"
shift $(($# > 0 ? 1 : 0))
nur_ziele=" $* "
command -v clang++-14 >/dev/null 2>&1 || { echo "clang++-14 fehlt: apt-get install clang-14" >&2; exit 1; }
cmake -S . -B "$ordner" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cd "$ordner"

# The window folders (the layers fenster and qt of werkzeuge/quellordner.txt), whose objects the file-scope
# check reads.
# shellcheck source=werkzeuge/pfade.sh
source "$quelle/werkzeuge/pfade.sh"
mapfile -t fenster < <(fensterordner "$quelle")
[ ${#fenster[@]} -gt 0 ] || exit 1
fenster_ordner="$(IFS='|'; echo "${fenster[*]}")"
# Every compiler call of the targets' own sources (moc's files left aside), their unity sources (test files
# compiled together; sorted after the files compiled one by one, so that a set of options is tried on a single
# file where there is one) and precompiled headers, from ninja's compilation database: output, then the call.
# Taken from there, not built through ninja, which would build the libraries first for moc.
mapfile -t eintraege < <(ninja -t compdb | awk '
  /^    "command": "/ { befehl = substr($0, 17); sub(/",?$/, "", befehl); gsub(/\\"/, "\"", befehl); gsub(/\\\\/, "\\", befehl) }
  /^    "output": "/ {
    ausgabe = substr($0, 16); sub(/",?$/, "", ausgabe)
    if (befehl != "" && ausgabe ~ /CMakeFiles\/[^\/]*\.dir\/.*(\.cpp\.o|\.cxx\.o|cmake_pch\.hxx\.pch)$/ && ausgabe !~ /_autogen\//)
      print (ausgabe ~ /\/Unity\//) "\t" ausgabe "\t" befehl
  }' | LC_ALL=C sort | cut -f 2-)
[ ${#eintraege[@]} -ge 5 ] || { echo "clang-Prüfung: nur ${#eintraege[@]} Übersetzungen gefunden" >&2; exit 1; }

# One call per target and set of options (the call with its object, source and dependency file taken out),
# and every window unit's.
declare -A gesehen=()
kopf_aufrufe=()
aufrufe=()
fenster_objekte=()
ziele=""
# The window library's files and the core's window units are compiled at -O0, the library's precompiled header
# with them (clang refuses a header made at another level): the file-scope check wants their variables, which
# -O0 keeps every one of under its own name (optimisation may drop, fold or split one, never make a new one of
# the source's), and an option clang does not know fails at any level; -O0 takes about half the time of -O2.
for eintrag in "${eintraege[@]}"; do
  objekt="${eintrag%%$'\t'*}"
  aufruf="${eintrag#*$'\t'}"
  ziel="${objekt%%.dir/*}"
  ziel="${ziel##*/}"
  [ "$nur_ziele" = "  " ] || [[ "$nur_ziele" == *" $ziel "* ]] || continue
  [ "$ziel" = zadov_fenster ] && aufruf+=" -O0"
  if [[ "$objekt" == *cmake_pch.hxx.pch ]]; then
    kopf_aufrufe+=("$aufruf")
    continue
  fi
  if [ -z "${gesehen[$ziel]:-}" ]; then
    gesehen[$ziel]=1
    ziele+="$ziel "
  fi
  if [[ "$ziel" =~ ^zadov_(kern|fenster)$ && "$objekt" =~ \.dir/($fenster_ordner)/[^/]+\.cpp\.o$ ]]; then
    fenster_objekte+=("$objekt")
    [ "$ziel" = zadov_kern ] && aufruf+=" -O0"
    aufrufe+=("$aufruf")
    continue
  fi
  art="$ziel $(sed -E 's/ -o [^ ]+//; s/ -c [^ ]+//; s/ -M[FT] [^ ]+//g' <<<"$aufruf")"
  [ -n "${gesehen[$art]:-}" ] && continue
  gesehen[$art]=1
  aufrufe+=("$aufruf")
done

# The list of the headers' globals, which the file-scope check reads and the window tests' start state includes,
# made by its own command: through ninja it would wait for the libraries.
if [ ${#fenster_objekte[@]} -gt 0 ] || [[ " $ziele " == *" zadov_fenster_tests "* ]]; then
  bash -c "$(ninja -t commands tests/startzustand_liste.inc | tail -n 1)" >/dev/null
fi

# The precompiled headers first, then the objects, as many at once as there are processors.
: >pruefung.log
fehlgeschlagen=0
uebersetzen() {
  local liste="$1"
  [ -s "$liste" ] || return 0
  tr '\n' '\0' <"$liste" |
    xargs -0 -n 1 -P "$(nproc)" bash -c 'eval "$1" >>pruefung.log 2>&1 || { echo "$1" >>fehler.log; exit 1; }' _ ||
    fehlgeschlagen=1
}
rm -f fehler.log
printf '%s\n' "${kopf_aufrufe[@]}" >pch.txt
printf '%s\n' "${aufrufe[@]}" >objekte.txt
uebersetzen pch.txt
[ "$fehlgeschlagen" = 0 ] && uebersetzen objekte.txt
if [ "$fehlgeschlagen" != 0 ]; then
  grep -E 'error' pruefung.log | head -20 >&2
  sed -E 's/.* -c ([^ ]+).*/clang-Prüfung: \1 übersetzt nicht mit clang++-14/' fehler.log | sort -u >&2
  echo "clang-Prüfung: ganzes Protokoll in $ordner/pruefung.log" >&2
  exit 1
fi

if [ ${#fenster_objekte[@]} -gt 0 ]; then
  "$quelle/werkzeuge/dateistand_pruefen.sh" "$quelle" tests/startzustand_liste.inc "${fenster_objekte[@]}"
fi
echo "clang-Prüfung: $((${#kopf_aufrufe[@]} + ${#aufrufe[@]})) Übersetzungen mit clang++-14 (${#fenster_objekte[@]} Fenstereinheiten geprüft; $ziele)"
