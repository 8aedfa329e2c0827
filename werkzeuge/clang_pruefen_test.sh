#!/usr/bin/env bash
# Self-test of werkzeuge/clang_pruefen.sh on a copy of the tree: an option only g++ knows is planted on the last
# source file of the benchmarks (not the file the check compiled for the whole target before), and the check,
# run on that target, fails and names that file and no other. Then a window folder that only the copy's folder
# list werkzeuge/quellordner.txt names gets a core file with file-scope state, and the check, run on the core
# library, refuses that state and nothing else.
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

mkdir -p "$kopie/neufenster"
echo "neufenster      fenster" >>"$kopie/werkzeuge/quellordner.txt"
cat >"$kopie/neufenster/Neu_kern.cpp" <<'QUELLE'
namespace zadov {
namespace {
int neu_leck = 0;
}  // namespace
int neu_probe(int x) { return neu_leck += x; }
}  // namespace zadov
QUELLE
rc=0
ausgabe="$(bash "$kopie/werkzeuge/clang_pruefen.sh" "$kopie/build-clang" zadov_kern 2>&1)" || rc=$?
[ "$rc" -ne 0 ] || scheitern "der Zustand von neufenster/Neu_kern.cpp geht durch"
grep -qF "neufenster/Neu_kern.cpp: zadov::(anonymous namespace)::neu_leck (" <<<"$ausgabe" ||
  scheitern "der Zustand eines Fensterordners, den nur werkzeuge/quellordner.txt nennt, wird nicht gemeldet"
[ "$(grep -c '^dateistand_pruefen: ' <<<"$ausgabe")" -eq 1 ] || scheitern "mehr als der eine Zustand wird gemeldet"

selbsttest_ende
