# shellcheck shell=bash
# The frame the self-tests of the checks source: a copy of the tree, the check run on it, the failures.

quelle="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kopie="$(mktemp -d)"
trap 'rm -rf "$kopie"' EXIT
fehlschlag=0
# The self-test's name for its failure lines.
name="$(basename "$0" .sh)"

# Copies into the copy the top folders of the listed folders (those of tests and benchmarks too when $1 is
# 1) and the named files of werkzeuge/ with the folder list and the path helpers.
kopie_anlegen() {
  local mit_pruefung="$1" ordner art oben datei
  shift
  while read -r ordner art; do
    [[ -z "$ordner" || "$ordner" == \#* ]] && continue
    [[ "$art" == pruefung && "$mit_pruefung" != 1 ]] && continue
    oben="${ordner%%/*}"
    [ -d "$kopie/$oben" ] || cp -r "$quelle/$oben" "$kopie/$oben"
  done < "$quelle/werkzeuge/quellordner.txt"
  mkdir -p "$kopie/werkzeuge"
  for datei in "$@" quellordner.txt pfade.sh; do cp "$quelle/werkzeuge/$datei" "$kopie/werkzeuge/"; done
}

scheitern() {
  echo "$name: $*" >&2
  fehlschlag=1
}

# Runs the check werkzeuge/$1 on the copy; sets ausgabe and rc.
pruefen() {
  rc=0
  ausgabe="$(bash "$kopie/werkzeuge/$1" "$kopie" 2>&1)" || rc=$?
}

# Runs the check werkzeuge/$1 on the copy as it was made: it passes, and says nothing but notes.
unveraendert_pruefen() {
  pruefen "$1"
  [ "$rc" -eq 0 ] || scheitern "die unveränderte Kopie fällt durch: $ausgabe"
  if [ -n "$ausgabe" ] && grep -qv '^Hinweis:' <<< "$ausgabe"; then scheitern "die unveränderte Kopie meldet: $ausgabe"; fi
}

# Ends the self-test: with the check's output and status 1 after any failure.
selbsttest_ende() {
  if [ "$fehlschlag" -ne 0 ]; then
    echo "Ausgabe der Prüfung:" >&2
    echo "$ausgabe" >&2
    exit 1
  fi
}
