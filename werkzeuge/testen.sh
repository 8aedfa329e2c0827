#!/usr/bin/env bash
# Checks the layering rule and the headers' include graph, that every production header has a test, and these
# checks themselves (bash and the base system's tools only, so they run before anything is installed);
# installs what is missing and builds ZADOV; checks that every target's options suit clang too and that clang's
# objects of the window units pass the file-scope check; runs the core tests and benchmarks' tests through ctest
# and the window tests once, as one process in shuffled order (a test that leaves a window or a setting behind
# fails there), with the self-tests of the file-scope and clang checks beside them. ZADOV_TEST_SAAT=n repeats
# the order of an earlier run; a failed shuffled run prints the command that repeats it.
set -euo pipefail
cd "$(dirname "$0")/.."
werkzeuge/schichten_pruefen.sh
werkzeuge/schichten_pruefen_test.sh
werkzeuge/koepfe_pruefen.sh
werkzeuge/koepfe_pruefen_test.sh
ZADOV_MIT_CLANG=1 werkzeuge/einrichten.sh
werkzeuge/clang_pruefen.sh
# The window tests are left to the shuffled run below, which runs each of them once.
ctest --test-dir build --no-tests=error --output-on-failure -j "$(nproc)" -LE fenster

# The self-tests of the two object checks compile small units of their own: they run beside the window tests,
# which keep one processor busy, and what they print follows the window tests' report.
selbsttest_ausgabe="$(mktemp)"
trap 'rm -f "$selbsttest_ausgabe"' EXIT
(werkzeuge/dateistand_pruefen_test.sh && werkzeuge/clang_pruefen_test.sh) >"$selbsttest_ausgabe" 2>&1 &
selbsttests=$!
selbsttests_abwarten() {
  local rc=0
  wait "$selbsttests" || rc=$?
  cat "$selbsttest_ausgabe"
  [ "$rc" = 0 ] || echo "Die Selbsttests von werkzeuge/dateistand_pruefen.sh und werkzeuge/clang_pruefen.sh scheitern (oben)." >&2
  return "$rc"
}

saat="${ZADOV_TEST_SAAT:-$((RANDOM % 99999 + 1))}"
echo "Fenstertests als ein Prozess, gemischt mit --gtest_random_seed=$saat (ZADOV_TEST_SAAT=$saat wiederholt die Reihenfolge)"
if ! (cd build/tests && QT_QPA_PLATFORM="offscreen:configfile=$PWD/../../tests/fenster/bildschirm.json" ./zadov_fenster_tests --gtest_shuffle --gtest_random_seed="$saat" --gtest_brief=1); then
  echo "Die gemischten Fenstertests scheitern mit der Saat $saat; dieselbe Reihenfolge wiederholt:" >&2
  echo "  (cd build/tests && QT_QPA_PLATFORM=\"offscreen:configfile=\$PWD/../../tests/fenster/bildschirm.json\" ./zadov_fenster_tests --gtest_shuffle --gtest_random_seed=$saat --gtest_brief=1)" >&2
  selbsttests_abwarten || true
  exit 1
fi
selbsttests_abwarten
