#!/usr/bin/env bash
# Checks that the options every target compiles with suit clang 14 too, which refuses an option it does not
# know under -Werror: configures a clang build beside the g++ one and compiles, for each target, its
# precompiled header and one source file. The whole clang build is the README's line; this check costs a
# minute instead of a second build.
set -euo pipefail
cd "$(dirname "$0")/.."
ordner=build-clang-pruefung
command -v clang++-14 >/dev/null 2>&1 || { echo "clang++-14 fehlt: apt-get install clang-14" >&2; exit 1; }
cmake -S . -B "$ordner" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null

# The first object file of each target, from ninja's list of what it builds (moc's files left aside).
mapfile -t objekte < <(ninja -C "$ordner" -t targets all \
  | sed -n 's/^\([^ :]*CMakeFiles\/[^/]*\.dir\/[^:]*\.cpp\.o\): .*/\1/p' | grep -v '_autogen/' \
  | awk -F'CMakeFiles/' '{ split($2, teil, "/"); if (!(teil[1] in gesehen)) { gesehen[teil[1]] = 1; print } }')
ziele=$(printf '%s\n' "${objekte[@]}" | sed 's/.*CMakeFiles\/\([^/]*\)\.dir\/.*/\1/' | sort | tr '\n' ' ')
[ ${#objekte[@]} -ge 5 ] || { echo "clang-Prüfung: nur ${#objekte[@]} Ziele gefunden ($ziele)" >&2; exit 1; }

# Each object's own compiler call (and its target's precompiled header first), taken from ninja without the
# libraries it would build before them for moc.
cd "$ordner"
: > pruefung.log
for objekt in "${objekte[@]}"; do
  kopf="${objekt%%.dir/*}.dir/cmake_pch.hxx.pch"
  aufrufe=()
  ninja -t query "$kopf" >/dev/null 2>&1 && aufrufe+=("$(ninja -t commands "$kopf" | tail -n 1)")
  aufrufe+=("$(ninja -t commands "$objekt" | tail -n 1)")
  for aufruf in "${aufrufe[@]}"; do
    if ! bash -c "$aufruf" >> pruefung.log 2>&1; then
      grep -E 'error' pruefung.log | head -20 >&2
      echo "clang-Prüfung: $objekt übersetzt nicht mit clang++-14 (ganzes Protokoll: $ordner/pruefung.log)" >&2
      exit 1
    fi
  done
done
echo "clang-Prüfung: ${#objekte[@]} Ziele übersetzen mit clang++-14 ($ziele)"
