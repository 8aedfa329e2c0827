#!/usr/bin/env bash
# Installs the Debian 12 packages ZADOV needs that are missing, then configures and builds it: every target,
# or only the targets named as arguments (werkzeuge/einrichten.sh zadov builds the program alone). With
# ZADOV_MIT_CLANG=1 (the test script's setting) it installs clang 14 as well, for the check of the clang build.
set -euo pipefail
cd "$(dirname "$0")/.."

pakete=(qt6-base-dev qt6-translations-l10n libgl1-mesa-dev xvfb xauth fonts-liberation2
        libgtest-dev libgmock-dev libbenchmark-dev cmake ninja-build g++)
[ "${ZADOV_MIT_CLANG:-0}" = 1 ] && pakete+=(clang-14)
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  als_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Es fehlen Pakete, und ohne root-Rechte und ohne sudo kann dieses Skript sie nicht installieren." >&2
      echo "Bitte als root ausführen:" >&2
      echo "  apt-get update && apt-get install -y --no-install-recommends ${fehlend[*]}" >&2
      echo "und danach dieses Skript noch einmal starten." >&2
      exit 1
    fi
    als_root=(sudo)
  fi
  echo "Installiere: ${fehlend[*]}"
  "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${fehlend[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
if [ $# -gt 0 ]; then
  cmake --build build -j "$(nproc)" --target "$@"
else
  cmake --build build -j "$(nproc)"
fi
