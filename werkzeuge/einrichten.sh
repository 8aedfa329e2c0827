#!/usr/bin/env bash
# Installs the Debian 12 packages ZADOV needs that are missing, then configures and builds it: every target,
# or only the targets named as arguments (werkzeuge/einrichten.sh zadov builds the program alone).
set -euo pipefail
cd "$(dirname "$0")/.."

pakete=(qt6-base-dev qt6-translations-l10n libgl1-mesa-dev xvfb xauth fonts-liberation2
        libgtest-dev libgmock-dev libbenchmark-dev cmake ninja-build g++)
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installiere: ${fehlend[*]}"
  als_root=()
  [ "$(id -u)" -eq 0 ] || als_root=(sudo)
  "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${fehlend[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
if [ $# -gt 0 ]; then
  cmake --build build -j "$(nproc)" --target "$@"
else
  cmake --build build -j "$(nproc)"
fi
