#!/usr/bin/env bash
# Installs what is missing, builds the program alone (no tests, no benchmarks) and starts it (it needs a display).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "ZADOV braucht eine grafische Oberfläche: DISPLAY ist nicht gesetzt." >&2
  echo "Starten Sie den Befehl in einer Desktop-Sitzung oder unter 'xvfb-run -a'." >&2
  exit 2
fi
werkzeuge/einrichten.sh zadov
mkdir -p arbeit
cd arbeit
exec ../build/zadov
