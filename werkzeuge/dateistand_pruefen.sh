#!/usr/bin/env bash
# Refuses writable file-scope state of a window unit that the window tests' fixture does not put back.
# Reads the symbol tables of the compiled objects of the window units' folders (the layers fenster and qt of
# werkzeuge/quellordner.txt: the window folders, their *_kern files included, and the Qt layer plattform/qt/)
# and takes every variable (an object or a thread-local one) in writable storage (.data, .bss
# and their thread-local kin; not .data.rel.ro, which is constant once loaded). Each must be one of:
#   - a global of the headers' list (the generated startzustand_liste.inc; in zadov or in a namespace the list
#     names), which the fixture keeps and puts back, or a constant a window folder's header declares extern const
#     in the variable's own namespace;
#   - made known in its own file with ZADOV_DATEISTAND(name) (plattform/Dateistand.h), in code, not in a comment,
#     under its name as seen from the namespace the registration stands in (a class's static member with its
#     class), looked up as the compiler does: from that namespace outwards, the innermost variable of the name
#     is the one made known; a function's static cannot be made known so;
#   - a constant of a built-in type defined at the scope of its namespace (const bool angemeldet = ...(...)),
#     which may be computed while the program starts but never changes after;
#   - listed in tests/fenster/dateistand_konstant.txt under its whole name as the check shows it, as "konstant"
#     (then its definition in its namespace says const) or as "start" (made once while the program starts and
#     never changed after; the line says why), or as "fixture" (the fixture puts it back by a step of its own;
#     the line says which). A function's static is listed as function()::name.
# Names are compared whole, from the namespace zadov, unnamed namespaces left out: a variable of another
# namespace or scope under the same short name is another variable.
# The compiler's own variables are left aside by their kind: the ABI's special names (the guard of a function's
# static, _ZGV...) and names in the implementation's reserved space, which no program may declare (the
# exception personality's DW.ref.*, a sanitizer's tables such as __unnamed_N or __sancov_*).
#   werkzeuge/dateistand_pruefen.sh <source root> <generated list> <objects...>
set -euo pipefail
quelle="$1"
liste_inc="$2"
shift 2
ausnahmen="$quelle/tests/fenster/dateistand_konstant.txt"
# shellcheck source=werkzeuge/pfade.sh
source "$(dirname "$0")/pfade.sh"
mapfile -t fenster < <(fensterordner "$quelle")
[ ${#fenster[@]} -gt 0 ] || exit 1
ordner="$(IFS='|'; echo "${fenster[*]}")"
skalar='(bool|char|signed|unsigned|short|int|long|float|double|std::size_t|size_t|std::u?int[0-9]+_t)'

fehler=0
gesehen=""
melden() {
  echo "dateistand_pruefen: $1" >&2
  fehler=1
}

# A C++ file as its statements at namespace scope, lexed: comments, string and character literals (raw ones too)
# and preprocessor lines taken out, braces followed. Prints
#   A|path|name   for every ZADOV_DATEISTAND(name) in code, with the path of the namespaces it stands in
#   S|path|text   for every statement at namespace scope, up to its ";" or its first "{" (included)
#   L||text       for every line of code, without comments and literals
# A path is the namespaces from outside in, joined by "::", without unnamed ones and without zadov, as the
# variables' names are compared; extern "C" counts as no namespace.
gliedern() {
  awk '
function pfad_von(tiefe,   i, p) {
  p = ""
  for (i = 1; i <= tiefe; i++) if (art[i] == "n" && name[i] != "") p = (p == "" ? name[i] : p "::" name[i])
  return p
}
function raum_name(kopf,   n, teile, i, aus) {
  sub(/^[ \t]*(inline[ \t]+)?namespace[ \t]*/, "", kopf); sub(/[ \t]*$/, "", kopf)
  n = split(kopf, teile, "::"); aus = ""
  for (i = 1; i <= n; i++) if (teile[i] != "" && teile[i] != "zadov") aus = (aus == "" ? teile[i] : aus "::" teile[i])
  return aus
}
BEGIN { tiefe = 0; x_tiefe = 0; satz = ""; im_block = 0; roh = "" }
{
  zeile = $0; n = length(zeile); code = ""; i = 1
  if (!im_block && roh == "" && zeile ~ /^[ \t]*#/) { weiter = (zeile ~ /\\$/); print "L||"; next }
  if (weiter) { weiter = (zeile ~ /\\$/); print "L||"; next }
  while (i <= n) {
    c = substr(zeile, i, 1)
    if (im_block) {
      e = index(substr(zeile, i), "*/"); if (!e) { i = n + 1; break }
      i += e + 1; im_block = 0; continue
    }
    if (roh != "") {
      e = index(substr(zeile, i), ")" roh "\""); if (!e) { i = n + 1; break }
      i += e + length(roh) + 1; roh = ""; code = code "\"\""; if (x_tiefe == 0) satz = satz "\"\""; continue
    }
    z = substr(zeile, i, 2)
    if (z == "//") break
    if (z == "/*") { im_block = 1; i += 2; continue }
    if (c == "R" && substr(zeile, i + 1, 1) == "\"" && (i == 1 || substr(zeile, i - 1, 1) !~ /[A-Za-z_0-9]/ || substr(zeile, i - 2, 2) ~ /^(u8|[^A-Za-z_0-9][uUL])$/)) {
      rest = substr(zeile, i + 2); p = index(rest, "(")
      if (p) { roh = substr(rest, 1, p - 1); i += p + 2; continue }
    }
    if (c == "\"" || c == "\047") {
      j = i + 1
      while (j <= n && substr(zeile, j, 1) != c) j += (substr(zeile, j, 1) == "\\") ? 2 : 1
      c = c c; i = j + 1
    } else {
      if (substr(zeile, i, 17) == "ZADOV_DATEISTAND(" && (i == 1 || substr(zeile, i - 1, 1) !~ /[A-Za-z_0-9]/) &&
          match(substr(zeile, i), /^ZADOV_DATEISTAND\([ \t]*[A-Za-z_0-9:]+[ \t]*\)/)) {
        a = substr(zeile, i + 17, RLENGTH - 18); gsub(/[ \t]/, "", a); sub(/^::/, "", a)
        print "A|" pfad_von(tiefe) "|" a
      }
      i++
    }
    code = code c
    if (c == "{") {
      if (x_tiefe == 0 && satz ~ /^[ \t]*(inline[ \t]+)?namespace[ \t]*[A-Za-z_0-9:]*[ \t]*$/) {
        tiefe++; art[tiefe] = "n"; name[tiefe] = raum_name(satz)
      } else if (x_tiefe == 0 && satz ~ /^[ \t]*extern[ \t]*""[ \t]*$/) {
        tiefe++; art[tiefe] = "n"; name[tiefe] = ""
      } else {
        if (x_tiefe == 0) print "S|" pfad_von(tiefe) "|" satz "{"
        tiefe++; art[tiefe] = "x"; x_tiefe++
      }
      satz = ""
    } else if (c == "}") {
      if (tiefe > 0) { if (art[tiefe] == "x") x_tiefe--; tiefe-- }
      satz = ""
    } else if (x_tiefe == 0) {
      if (c == ";") { print "S|" pfad_von(tiefe) "|" satz ";"; satz = "" }
      else satz = satz c
    }
  }
  if (x_tiefe == 0 && satz != "") satz = satz " "
  print "L||" code
}' "$@"
}

# Whether a statement of the file's structure $1 in the namespace $2 matches the pattern $3.
im_raum() {
  # grep stops at the first match: the reader is not part of a pipeline, whose status would then be its SIGPIPE.
  grep -Eq "$3" < <(awk -F'|' -v raum="$2" '$1 == "S" && $2 == raum { sub(/^S\|[^|]*\|/, ""); print }' <<<"$1")
}

# The objects of the window folders' files, and those files (their paths from the source root).
objekte=()
dateien=()
declare -A geprueft=()
for obj in "$@"; do
  [[ "$obj" =~ /($ordner)/([^/]+)\.o$ ]] || continue
  datei="${BASH_REMATCH[1]}/${BASH_REMATCH[2]}"
  [ -f "$quelle/$datei" ] || continue
  objekte+=("$obj")
  dateien+=("$datei")
  geprueft[$datei]=1
done

# Every variable in writable storage: file, binding, section, name (demangled at the end, for it may hold
# blanks). readelf gives, object by object, the sections' names and flags by number, then the symbols with
# their type (OBJECT, TLS), binding and section.
symbole() {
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

# The headers' globals, in namespace zadov or in a namespace inside it that the list names (using namespace);
# the statements of the window folders' headers, for the constants they declare extern const; read once.
declare -A global=()
while read -r n; do global[$n]=1; done < <(sed -nE 's/^  STARTZUSTAND_VARIABLE\(([A-Za-z_0-9]+)\) \\$/\1/p' "$liste_inc")
mapfile -t global_raeume < <(sed -nE 's/^using namespace ([A-Za-z_0-9:]+);$/\1/p' "$liste_inc")
koepfe=()
for o in "${fenster[@]}"; do
  for k in "$quelle/$o"/*.h; do [ -f "$k" ] && koepfe+=("$k"); done
done
kopf_saetze=""
[ ${#koepfe[@]} -gt 0 ] && kopf_saetze="$(gliedern "${koepfe[@]}" | grep -E '^S\|[^|]*\|.*extern[[:space:]]+(const|constexpr)' || true)"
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
symbole | sed -E 's/^([^ ]+) ([^ ]+) ([^ ]+) /\1|\2|\3|/' >"$tabelle"
# Every variable of each file by its name, for the lookup of the names made known.
declare -A variable=()
while IFS='|' read -r datei _ _ _ voll; do variable["$datei|$voll"]=1; done < <(namen "$tabelle")

# Whether the variable voll of the file datei is a global of the headers' list.
global_der_koepfe() {
  local r
  [ -n "${global[$kurz]:-}" ] || return 1
  [ "$voll" = "$kurz" ] && return 0
  for r in "${global_raeume[@]}"; do [ "$voll" = "$r::$kurz" ] && return 0; done
  return 1
}

# Whether a registration of the file names the variable voll: a name made known in the namespace p is looked up
# from p outwards, and the first namespace with a variable of that name in the file holds the one it names.
angemeldet() {
  local p n kandidat
  while IFS='|' read -r _ p n; do
    while :; do
      kandidat="${p:+$p::}$n"
      [ "$kandidat" = "$voll" ] && return 0
      [ -n "${variable["$datei|$kandidat"]:-}" ] && break
      [ -z "$p" ] && break
      if [[ "$p" == *::* ]]; then p="${p%::*}"; else p=""; fi
    done
  done < <(grep '^A|' <<<"$aufbau" || true)
  return 1
}

# Whether the variable passes without a line of the list: a global or a header's constant, made known, or a
# constant of a built-in type defined in its own namespace. Sets nothing.
zugelassen() {
  [ "$in_funktion" = 1 ] && return 1
  if [ "$bindung" != LOCAL ]; then
    global_der_koepfe && return 0
    # A constant a header declares (extern const): the list leaves it out, as it never changes.
    im_raum "$kopf_saetze" "$raum" "extern[[:space:]]+(const|constexpr)[^;(]*[^A-Za-z_0-9]$kurz([^A-Za-z_0-9]|$)" && return 0
  fi
  angemeldet && return 0
  im_raum "$aufbau" "$raum" "(^|[^A-Za-z_0-9])(const[[:space:]]+$skalar|${skalar}[[:space:]]+const|constexpr[[:space:]]+$skalar)[[:space:]a-z]*[[:space:]]${kurz}[[:space:]]*[={]"
}

# Whether the definition of a variable the list calls konstant says const: in its namespace, or for a
# function's static in the file's code.
als_konstant_definiert() {
  local muster="(^|[^A-Za-z_])(const|constexpr)[^;=(]*[^A-Za-z_0-9]$kurz([^A-Za-z_0-9]|$)"
  if [ "$in_funktion" = 1 ]; then
    grep -Eq "$muster" < <(sed -n 's/^L||//p' <<<"$aufbau")
  else
    im_raum "$aufbau" "$raum" "$muster"
  fi
}

aufbau_datei=""
while IFS='|' read -r datei bindung abschnitt anzeige voll; do
  kurz="${voll##*::}"
  raum=""
  [[ "$voll" == *::* ]] && raum="${voll%::*}"
  in_funktion=0
  [[ "$voll" == *"()::"* ]] && in_funktion=1
  # A library's inline or template variable, made (weak or unique) in every unit that uses its header (a cached
  # Qt meta type).
  [[ ("$bindung" == WEAK || "$bindung" == UNIQUE) && "$anzeige" != zadov::* ]] && continue
  if [ "$datei" != "$aufbau_datei" ]; then
    aufbau="$(gliedern "$quelle/$datei")"
    aufbau_datei="$datei"
  fi
  zugelassen && continue
  art="${liste["$datei $voll"]:-}"
  [ -n "$art" ] && gesehen+="$datei $voll"$'\n'
  case "$art" in
    konstant)
      als_konstant_definiert ||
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

# A line of the list whose variable is gone is a stale excuse: name it, so the list stays the list of today. A
# line of a file whose object was not given (a check of some targets only) is judged only when the file is gone.
while read -r datei name _; do
  case "$datei" in "" | "#"*) continue ;; esac
  [ -n "${geprueft[$datei]:-}" ] || [ ! -f "$quelle/$datei" ] || continue
  grep -qxF "$datei $name" <<<"$gesehen" ||
    melden "tests/fenster/dateistand_konstant.txt: $datei $name gibt es nicht mehr (die Zeile entfernen)"
done <"$ausnahmen"
exit "$fehler"
