#!/usr/bin/env bash
# Checks the layering rule, that every production header has a test, and the checks themselves, installs
# what is missing, builds ZADOV, checks that every target's options suit clang too, runs the whole test suite
# and then the window tests once more as one process in shuffled order (a test that leaves a window or a
# setting behind fails there). ZADOV_TEST_SAAT=n repeats the order of an earlier run; a failed shuffled run
# prints the command that repeats it.
set -euo pipefail
cd "$(dirname "$0")/.."
werkzeuge/schichten_pruefen.sh
werkzeuge/schichten_pruefen_test.sh
werkzeuge/koepfe_pruefen.sh
werkzeuge/koepfe_pruefen_test.sh
werkzeuge/dateistand_pruefen_test.sh
ZADOV_MIT_CLANG=1 werkzeuge/einrichten.sh
werkzeuge/clang_pruefen.sh
ctest --test-dir build --no-tests=error --output-on-failure -j "$(nproc)"

saat="${ZADOV_TEST_SAAT:-$((RANDOM % 99999 + 1))}"
echo "Fenstertests als ein Prozess, gemischt mit --gtest_random_seed=$saat (ZADOV_TEST_SAAT=$saat wiederholt die Reihenfolge)"
if ! (cd build/tests && QT_QPA_PLATFORM="offscreen:configfile=$PWD/../../tests/fenster/bildschirm.json" ./zadov_fenster_tests --gtest_shuffle --gtest_random_seed="$saat" --gtest_brief=1); then
  echo "Die gemischten Fenstertests scheitern mit der Saat $saat; dieselbe Reihenfolge wiederholt:" >&2
  echo "  (cd build/tests && QT_QPA_PLATFORM=\"offscreen:configfile=\$PWD/../../tests/fenster/bildschirm.json\" ./zadov_fenster_tests --gtest_shuffle --gtest_random_seed=$saat --gtest_brief=1)" >&2
  exit 1
fi
