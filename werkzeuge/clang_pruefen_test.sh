#!/usr/bin/env bash
# Self-test of werkzeuge/clang_pruefen.sh on a copy of the tree: an option only g++ knows is planted on the last
# source file of the benchmarks (not the file the check compiled for the whole target before), and the check,
# run on that target, fails and names that file and no other.
set -euo pipefail
# shellcheck source=werkzeuge/selbsttest.sh
source "$(dirname "$0")/selbsttest.sh"

kopie_anlegen 1 clang_pruefen.sh dateistand_pruefen.sh
cp "$quelle/CMakeLists.txt" "$kopie/"

letzte="$(cd "$kopie/bench" && find . -maxdepth 1 -name '*.cpp' | LC_ALL=C sort | tail -n 1)"
letzte="${letzte#./}"
[ -n "$letzte" ] || scheitern "bench/ hat keine Quelle"
cat >>"$kopie/bench/CMakeLists.txt" <<PFLANZE
set_source_files_properties(\${CMAKE_CURRENT_SOURCE_DIR}/$letzte PROPERTIES COMPILE_OPTIONS "-fno-tree-vrp")
PFLANZE

rc=0
ausgabe="$(bash "$kopie/werkzeuge/clang_pruefen.sh" "$kopie/build-clang" zadov_bench 2>&1)" || rc=$?
[ "$rc" -ne 0 ] || scheitern "die g++-Option auf bench/$letzte geht durch"
grep -qF "clang-Prüfung: $kopie/bench/$letzte übersetzt nicht mit clang++-14" <<<"$ausgabe" ||
  scheitern "bench/$letzte wird nicht genannt"
[ "$(grep -c 'übersetzt nicht' <<<"$ausgabe")" -eq 1 ] || scheitern "mehr als die eine Datei wird genannt"

selbsttest_ende
