#!/usr/bin/env bash
# Checks the layering rule, installs what is missing, builds ZADOV and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
werkzeuge/schichten_pruefen.sh
werkzeuge/einrichten.sh
ctest --test-dir build --no-tests=error --output-on-failure -j "$(nproc)"
