#!/usr/bin/env bash
# Checks the layering of the sources: the GUI-free core includes no Qt header and no window unit.
#
# Core files: everything in modell/, plattform/ outside plattform/qt/, and every file named *_kern.h or
# *_kern.cpp. The rule:
#   - a core file includes no Qt header (<Q...>);
#   - modell/ includes only modell/ and plattform/ (not plattform/qt/);
#   - every other core file includes only core headers (no window unit, nothing of plattform/qt/).
# Prints each offending include as file:line and fails; silent and successful when the tree keeps the rule.
# An optional argument names the source root (default: the tree this script lies in).
set -euo pipefail
wurzel="${1:-$(dirname "$0")/..}"
cd "$wurzel"

ordner=(modell plattform hauptfenster darstellung stabilitaet reglerentwurf identifikation umrechnung programm)
fehler=0
muster='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"]'

melden() {
  echo "$1: $2" >&2
  fehler=1
}

ist_kern() {
  case "$1" in
    plattform/qt/*) return 1 ;;
    modell/* | plattform/*) return 0 ;;
    *_kern.h | *_kern.cpp) return 0 ;;
  esac
  return 1
}

while IFS= read -r datei; do
  ist_kern "$datei" || continue
  nr=0
  while IFS= read -r zeile; do
    nr=$((nr + 1))
    [[ "$zeile" =~ $muster ]] || continue
    art="${BASH_REMATCH[1]}"
    ziel="${BASH_REMATCH[2]}"
    if [ "$art" = "<" ]; then
      [[ "$ziel" == Q* ]] && melden "$datei:$nr" "Qt-Kopf im GUI-freien Kern: <$ziel>"
      continue
    fi
    case "$datei" in
      modell/*)
        case "$ziel" in
          plattform/qt/*) melden "$datei:$nr" "modell/ bindet die Qt-Schicht ein: \"$ziel\"" ;;
          modell/* | plattform/*) ;;
          *) melden "$datei:$nr" "modell/ bindet nur modell/ und plattform/ ein, nicht \"$ziel\"" ;;
        esac
        ;;
      *)
        ist_kern "$ziel" || melden "$datei:$nr" "Kerndatei bindet eine Fenstereinheit ein: \"$ziel\""
        ;;
    esac
  done < "$datei"
done < <(find "${ordner[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort)

if [ "$fehler" -ne 0 ]; then
  echo "Schichtenregel verletzt." >&2
  exit 1
fi
