#!/usr/bin/env bash
# Refuses writable file-scope state of a window unit that the window tests' fixture does not put back.
# Reads the symbol tables of the compiled objects of the window units' folders (hauptfenster/, darstellung/,
# stabilitaet/, reglerentwurf/, identifikation/, umrechnung/, their *_kern files included, and the Qt layer
# plattform/qt/) and takes every variable (an object or a thread-local one) in writable storage (.data, .bss
# and their thread-local kin; not .data.rel.ro, which is constant once loaded). Each must be one of:
#   - a global of the headers' list (the generated startzustand_liste.inc), which the fixture keeps and puts back,
#     or a constant a header declares extern const;
#   - made known in its own file with ZADOV_DATEISTAND(name) (plattform/Dateistand.h), in code, not in a comment,
#     under its name as seen from its namespace (a class's static member with its class); a function's static
#     cannot be made known so;
#   - a constant of a built-in type at namespace scope (const bool angemeldet = ...(...)), which may be
#     computed while the program starts but never changes after;
#   - listed in tests/fenster/dateistand_konstant.txt as "konstant" (then its definition in the file says const)
#     or as "start" (made once while the program starts and never changed after; the line says why), or as
#     "fixture" (the fixture puts it back by a step of its own; the line says which). A function's static is
#     listed as function()::name.
# The compiler's own variables are left aside by their kind: the ABI's special names (the guard of a function's
# static, _ZGV...) and names in the implementation's reserved space, which no program may declare (the
# exception personality's DW.ref.*, a sanitizer's tables such as __unnamed_N or __sancov_*).
#   werkzeuge/dateistand_pruefen.sh <source root> <generated list> <objects...>
set -euo pipefail
quelle="$1"
liste_inc="$2"
shift 2
ausnahmen="$quelle/tests/fenster/dateistand_konstant.txt"
ordner='hauptfenster|darstellung|stabilitaet|reglerentwurf|identifikation|umrechnung|plattform/qt'
skalar='(bool|char|signed|unsigned|short|int|long|float|double|std::size_t|size_t|std::u?int[0-9]+_t)'

fehler=0
gesehen=""
melden() {
  echo "dateistand_pruefen: $1" >&2
  fehler=1
}

# The file without its comments, so that a name written in a comment counts for nothing.
ohne_kommentare() {
  awk '{
    zeile = $0; aus = ""
    while (zeile != "") {
      if (im_block) {
        e = index(zeile, "*/"); if (!e) { zeile = ""; break }
        zeile = substr(zeile, e + 2); im_block = 0; continue
      }
      z = index(zeile, "//"); b = index(zeile, "/*")
      if (!z && !b) { aus = aus zeile; break }
      if (z && (!b || z < b)) { aus = aus substr(zeile, 1, z - 1); break }
      aus = aus substr(zeile, 1, b - 1); zeile = substr(zeile, b + 2); im_block = 1
    }
    print aus
  }' "$1"
}

# Every variable in writable storage: file, binding, section, name (demangled at the end, for it may hold
# blanks). readelf gives, object by object, the sections' names and flags by number, then the symbols with
# their type (OBJECT, TLS), binding and section.
symbole() {
  local obj datei
  local -a objekte=() dateien=()
  for obj in "$@"; do
    [[ "$obj" =~ /($ordner)/([^/]+)\.o$ ]] || continue
    datei="${BASH_REMATCH[1]}/${BASH_REMATCH[2]}"
    [ -f "$quelle/$datei" ] || continue
    objekte+=("$obj")
    dateien+=("$datei")
  done
  [ ${#objekte[@]} -gt 0 ] || return 0
  readelf -W -S -s "${objekte[@]}" | awk -v namen="${dateien[*]}" '
    BEGIN { split(namen, datei, " ") }
    /^File: / { nr++; delete schreibbar; next }
    /^There are .* section headers/ && nr == 0 { nr = 1 }
    /^ *\[ *[0-9]+\] / {
      zeile = $0; sub(/^ *\[ */, "", zeile); split(zeile, f, /[] ]+/)
      # [Nr] Name Type Address Off Size ES Flg Lk Inf Al: the flags are the field before the last three.
      n = split(zeile, g, / +/)
      if (g[n - 3] ~ /W/ && f[2] ~ /^\.t?(data|bss)(\.|$)/ && f[2] !~ /^\.data\.rel\.ro/) schreibbar[f[1]] = f[2]
      next
    }
    $1 ~ /^[0-9]+:$/ && ($4 == "OBJECT" || $4 == "TLS") && NF >= 8 && ($7 in schreibbar) {
      name = $8
      # What the program can declare: a mangled variable (_ZN, _ZL, _ZZ, _Z<length>) or a plain identifier.
      if (name !~ /^_Z[NLZ0-9]/ && (name !~ /^[A-Za-z][A-Za-z0-9_]*$/ || name ~ /__/)) next
      print datei[nr], $5, schreibbar[$7], name
    }' | c++filt
}

# The headers' globals and the constants they declare extern const, read once.
declare -A global=()
while read -r n; do global[$n]=1; done < <(sed -nE 's/^  STARTZUSTAND_VARIABLE\(([A-Za-z_0-9]+)\) \\$/\1/p' "$liste_inc")
extern_konstanten="$(cat "$quelle"/{hauptfenster,darstellung,stabilitaet,reglerentwurf,identifikation,umrechnung,plattform/qt}/*.h 2>/dev/null |
  grep -E 'extern[[:space:]]+(const|constexpr)' || true)"
declare -A liste=()
while read -r d n a _; do
  case "$d" in "" | "#"*) continue ;; esac
  liste["$d $n"]="$a"
done <"$ausnahmen"

# The name as seen from the namespace zadov, without ABI tags and template arguments; a function's static as
# function()::name. One pass over all: file|binding|section|shown name|name.
namen() {
  awk -F'|' '{print $4}' "$1" | sed -E 's/\[abi:[^]]*\]//g; s/\(anonymous namespace\):://g; s/zadov:://g
    :vorlage
    s/<[^<>]*>//g; t vorlage
    :klammer
    s/\([^()]*\)/@/g; t klammer
    s/@( const)?/()/g' | paste -d'|' "$1" -
}
tabelle="$(mktemp)"
trap 'rm -f "$tabelle"' EXIT
symbole "$@" | sed -E 's/^([^ ]+) ([^ ]+) ([^ ]+) /\1|\2|\3|/' >"$tabelle"

code_datei=""
while IFS='|' read -r datei bindung abschnitt anzeige voll; do
  kurz="${voll##*::}"
  in_funktion=0
  [[ "$voll" == *"()::"* ]] && in_funktion=1
  # A library's inline or template variable, made (weak or unique) in every unit that uses its header (a cached
  # Qt meta type).
  [[ ("$bindung" == WEAK || "$bindung" == UNIQUE) && "$anzeige" != zadov::* ]] && continue
  if [ "$bindung" != LOCAL ]; then
    if [ "$in_funktion" = 0 ]; then
      [ -n "${global[$kurz]:-}" ] && continue
      # A constant a header declares (extern const): the list leaves it out, as it never changes.
      grep -Eq "extern[[:space:]]+(const|constexpr)[^;(]*[^A-Za-z_0-9]$kurz([^A-Za-z_0-9]|$)" <<<"$extern_konstanten" && continue
    fi
  fi
  if [ "$datei" != "$code_datei" ]; then
    code=$(ohne_kommentare "$quelle/$datei")
    code_datei="$datei"
    angemeldet=" $(grep -oE 'ZADOV_DATEISTAND\([[:space:]]*[A-Za-z_0-9:]+[[:space:]]*\)' <<<"$code" |
      sed -E 's/ZADOV_DATEISTAND\([[:space:]]*(::)?//; s/[[:space:]]*\)$//' | tr '\n' ' ' || true)"
  fi
  if [ "$in_funktion" = 0 ]; then
    # Made known under its name, or under the end of it that its namespace leaves.
    treffer=0
    for n in $angemeldet; do
      if [[ "$voll" == "$n" || "$voll" == *"::$n" ]]; then treffer=1; break; fi
    done
    [ "$treffer" = 1 ] && continue
    grep -Eq "(^|[^A-Za-z_0-9])(const[[:space:]]+$skalar|$skalar[[:space:]]+const|constexpr[[:space:]]+$skalar)[[:space:]a-z]*[[:space:]]$kurz[[:space:]]*[={]" <<<"$code" &&
      continue
  fi
  art="${liste["$datei $voll"]:-}"
  eintrag="$voll"
  if [ -z "$art" ] && [ "$in_funktion" = 0 ] && [ "$kurz" != "$voll" ]; then
    art="${liste["$datei $kurz"]:-}"
    eintrag="$kurz"
  fi
  [ -n "$art" ] && gesehen+="$datei $eintrag"$'\n'
  case "$art" in
    konstant)
      grep -Eq "(^|[^A-Za-z_])(const|constexpr)[^;=(]*[^A-Za-z_0-9]$kurz([^A-Za-z_0-9]|$)" <<<"$code" ||
        melden "$datei: $voll steht in tests/fenster/dateistand_konstant.txt als konstant, ist dort aber nicht const definiert"
      continue ;;
    start | fixture) continue ;;
  esac
  if [ "$in_funktion" = 1 ]; then
    melden "$datei: $anzeige ($abschnitt) ist Zustand der Datei, den die Fenstertests nicht zurücksetzen.
  Eine statische Variable einer Funktion kann nicht angemeldet werden: sie gehört in die Datei (namespace { ... })
  und wird dort mit ZADOV_DATEISTAND($kurz) angemeldet, oder sie steht, wenn sie konstant oder nur beim Start gefüllt ist,
  als  $datei $voll konstant|start <warum>  in tests/fenster/dateistand_konstant.txt."
    continue
  fi
  melden "$datei: $anzeige ($abschnitt) ist Zustand der Datei, den die Fenstertests nicht zurücksetzen.
  Ändert er sich im Lauf: am Ende von $datei (in namespace zadov, nach der Definition)
    namespace { [[maybe_unused]] const bool dateistand_angemeldet = dateistand_anmelden({ZADOV_DATEISTAND($voll)}); }
  mit #include \"plattform/Dateistand.h\" (weitere Variablen derselben Datei in dieselbe Liste).
  Ist er konstant: const oder constexpr davor, und die Zeile  $datei $voll konstant  in tests/fenster/dateistand_konstant.txt.
  Wird er nur beim Start gefüllt: die Zeile  $datei $voll start <warum>  dort."
done < <(namen "$tabelle")

# A line of the list whose variable is gone is a stale excuse: name it, so the list stays the list of today.
while read -r datei name _; do
  case "$datei" in "" | "#"*) continue ;; esac
  grep -qxF "$datei $name" <<<"$gesehen" ||
    melden "tests/fenster/dateistand_konstant.txt: $datei $name gibt es nicht mehr (die Zeile entfernen)"
done <"$ausnahmen"
exit "$fehler"
