# shellcheck shell=bash
# Path helpers the checks of the tree source (werkzeuge/schichten_pruefen.sh, werkzeuge/koepfe_pruefen.sh,
# werkzeuge/dateistand_pruefen.sh, werkzeuge/clang_pruefen.sh).

# Enters the source root $1 (default: the tree these tools lie in) and sets liste to its folder list.
baum_betreten() {
  cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" || return 1
  # shellcheck disable=SC2034  # read by the caller
  liste=werkzeuge/quellordner.txt
}

# Sets norm to the path $1 with "." and ".." resolved; fails when the path leaves the tree. Splits at "/"
# alone, so the caller runs with globbing off (set -f).
normieren() {
  local IFS=/ teil
  local -a aus=()
  for teil in $1; do
    case "$teil" in
      '' | .) ;;
      ..)
        [ ${#aus[@]} -gt 0 ] || return 1
        unset 'aus[${#aus[@]}-1]'
        ;;
      *) aus+=("$teil") ;;
    esac
  done
  # shellcheck disable=SC2034  # read by the caller
  norm="${aus[*]}"
}

# Prints the folders of the window units, those of the layers fenster and qt in the folder list of the source
# root $1, one a line; fails when the list is missing or names none.
fensterordner() {
  local ordner art gefunden=0
  [ -f "$1/werkzeuge/quellordner.txt" ] || { echo "$1/werkzeuge/quellordner.txt fehlt" >&2; return 1; }
  while read -r ordner art _; do
    [[ -z "$ordner" || "$ordner" == \#* ]] && continue
    if [[ "$art" == fenster || "$art" == qt ]]; then
      echo "$ordner"
      gefunden=1
    fi
  done <"$1/werkzeuge/quellordner.txt"
  [ "$gefunden" = 1 ] || { echo "$1/werkzeuge/quellordner.txt nennt keinen Fensterordner" >&2; return 1; }
}
