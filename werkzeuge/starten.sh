#!/usr/bin/env bash
# Installs what is missing (xvfb included), builds the program alone (no tests, no benchmarks) and starts it in
# arbeit/. Without a display it runs under xvfb-run on a virtual display of its own, where nothing is seen,
# until Ctrl+C ends it; it says both.
set -euo pipefail
cd "$(dirname "$0")/.."
werkzeuge/einrichten.sh zadov
mkdir -p arbeit
cd arbeit
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Keine grafische Oberfläche (DISPLAY ist nicht gesetzt): ZADOV läuft unter 'xvfb-run -a' auf einem" >&2
  echo "unsichtbaren Bildschirm, von dem nichts zu sehen ist. Strg+C beendet das Programm." >&2
  echo "Zum Ansehen in einer Desktop-Sitzung starten." >&2
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ../build/zadov
fi
exec ../build/zadov
