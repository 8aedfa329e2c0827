#!/usr/bin/env bash
# Checks the layering of the sources by the folder list werkzeuge/quellordner.txt (which CMake reads too).
#
# Core files: every file of a "kern" folder (modell/, plattform/) and every file named *_kern.h or *_kern.cpp.
# Window units: the files of "fenster" and "programm" folders (their *_kern files included). The rules:
#   - a core file includes no Qt header (<Q...>, <qxyz.h>);
#   - a file of a "kern" folder includes only files of "kern" folders (modell/ thus modell/ and plattform/);
#   - every other core file includes only core files;
#   - plattform/ (the Qt layer plattform/qt/ too) includes nothing of modell/;
#   - the Qt layer includes no window unit;
#   - stabilitaet/, reglerentwurf/, identifikation/ and umrechnung/ include from hauptfenster/ only
#     hauptfenster/U1_Rueckkehr.h and its GUI-free *_kern.h headers (and, for now, the includes of the table
#     rueckkehr_ausnahmen);
#   - darstellung/ includes from hauptfenster/ only the includes of the table darstellung_ausnahmen;
#   - darstellung/ includes no window header of the four subsystem folders, only their *_kern.h headers (and,
#     for now, the includes of the table darstellung_teilsystem_ausnahmen);
#   - none of the four subsystem folders includes a window header of another, only its *_kern.h headers (and,
#     for now, the includes of the table quer_ausnahmen);
#   - a header named *_teile.h (the building blocks a unit's own files share) is included only by the files of
#     its unit group: the files of its folder whose name is the unit's or begins with it and "_", the unit being
#     the shortest leading part of the header's name, cut at an underscore, that names a .h or .cpp of the
#     folder (modell/Urechne_antworten_teile.h: modell/Urechne.h, modell/Urechne_zeit.cpp, …);
#   - the files under tests/ and bench/ include no *_teile.h header (they are checked for this rule alone);
#   - the production headers' includes form no cycle (a header reaching itself through others);
#   - every folder that holds sources is listed.
# An include is resolved as the compiler finds it: "x" beside the including file first, then from the top of
# the tree, <x> from the top of the tree; "." and ".." are resolved, and a path that leaves the tree is an error.
# Prints each offending include as file:line and fails; silent and successful when the tree keeps the rules.
# An exception that no include uses any more is named on stderr (the check still passes): strike it.
# An optional argument names the source root (default: the tree this script lies in).
set -euo pipefail
# shellcheck source=werkzeuge/pfade.sh
source "$(dirname "$0")/pfade.sh"
baum_betreten "$@"

# What these four folders may include from hauptfenster/ besides hauptfenster/U1_Rueckkehr.h and the GUI-free
# *_kern.h headers: nothing today. A line is file, then the header it includes; keep the table empty.
rueckkehr_ausnahmen=(
)

# The includes by which darstellung/ reaches the main window. File, then the header it includes.
darstellung_ausnahmen=(
  "darstellung/Uallgemein.cpp          hauptfenster/U1_Blockbild.h"
  "darstellung/Uallgemein.cpp          hauptfenster/U1_Rueckkehr.h"
  "darstellung/Uallgemein.cpp          hauptfenster/U2_Daten_eingabe.h"
  "darstellung/Uallgemein.cpp          hauptfenster/Ublockbild.h"
  "darstellung/Ucursor.cpp             hauptfenster/U1_Blockbild.h"
  "darstellung/U7_Uebersicht.cpp       hauptfenster/U1_Blockbild_menue_kern.h"
  "darstellung/U7_Uebersicht_regler.cpp hauptfenster/U2_Daten_eingabe_kern.h"
  "darstellung/U7_Uebersicht_kern.cpp  hauptfenster/U2_Daten_eingabe_kern.h"
  "darstellung/Ufrequenz_uefkt.cpp     hauptfenster/U1_Blockbild_menue_kern.h"
  "darstellung/Uzeit_seiten.cpp        hauptfenster/U1_Blockbild_menue_kern.h"
  "darstellung/U4_Eingaben_kern.cpp    hauptfenster/U2_Daten_eingabe_kern.h"
  "darstellung/U4_Wertebereich_kern.cpp hauptfenster/U2_Daten_eingabe_kern.h"
)

# The includes by which darstellung/ reaches a subsystem's window. File, then the header it includes; the
# plot helpers are to reach a subsystem only through the view table and hooks, so the table is to go.
darstellung_teilsystem_ausnahmen=(
)

# The includes by which one subsystem reaches another's window. File, then the header it includes; the
# table is to go.
quer_ausnahmen=(
  "umrechnung/Uumrechnung_seiten.cpp   stabilitaet/U6_Stabil.h"
  "umrechnung/Uumrechnung.cpp          stabilitaet/U6_Stabil.h"
)

fehler=0
melden() {
  echo "$1: $2" >&2
  fehler=1
}

# The folder list: folder -> layer.
declare -A schicht=()
[ -f "$liste" ] || { echo "$liste fehlt." >&2; exit 1; }
nr=0
while IFS= read -r zeile || [ -n "$zeile" ]; do
  nr=$((nr + 1))
  [[ "$zeile" =~ ^[[:space:]]*(#|$) ]] && continue
  if [[ "$zeile" =~ ^([^[:space:]]+)[[:space:]]+(kern|qt|fenster|programm|pruefung)[[:space:]]*$ ]]; then
    schicht["${BASH_REMATCH[1]}"]="${BASH_REMATCH[2]}"
  else
    melden "$liste:$nr" "unlesbare Zeile \"$zeile\""
  fi
done < "$liste"

# An exception holds for its own rule only: the key is the table's name, the file and the header.
declare -A ausnahme=() benutzt=()
# ausnahmen_lesen TABLE LINE...: enters the lines of the table named.
ausnahmen_lesen() {
  local tabelle="$1" a d z
  shift
  for a in "$@"; do
    read -r d z <<< "$a"
    ausnahme["$tabelle $d $z"]=1
  done
}
ausnahmen_lesen rueckkehr_ausnahmen "${rueckkehr_ausnahmen[@]}"
ausnahmen_lesen darstellung_ausnahmen "${darstellung_ausnahmen[@]}"
ausnahmen_lesen darstellung_teilsystem_ausnahmen "${darstellung_teilsystem_ausnahmen[@]}"
ausnahmen_lesen quer_ausnahmen "${quer_ausnahmen[@]}"

# Succeeds when table $1 lists the include of header $3 by file $2, and marks that exception used.
ausnahme_gilt() {
  if [ -n "${ausnahme["$1 $2 $3"]:-}" ]; then
    benutzt["$1 $2 $3"]=1
    return 0
  fi
  return 1
}

# Every folder with sources is listed (a "pruefung" folder covers its subfolders); build trees are skipped.
oben=()
for o in */; do
  o="${o%/}"
  [[ "$o" == build* || -f "$o/CMakeCache.txt" ]] && continue
  [ "${schicht[$o]:-}" = pruefung ] && continue
  oben+=("$o")
done
for f in *.h *.cpp; do
  [ -f "$f" ] && melden "$f" "Quelldatei außerhalb der Ordner von $liste"
done
if [ ${#oben[@]} -gt 0 ]; then
  while IFS= read -r o; do
    [ -n "${schicht[$o]:-}" ] || melden "$o/" "Ordner mit Quellen fehlt in $liste"
  done < <(find "${oben[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%h\n' | sort -u)
fi

# The sources to check: the files directly in the listed folders outside "pruefung".
dateien=()
for o in "${!schicht[@]}"; do
  [ "${schicht[$o]}" = pruefung ] && continue
  [ -d "$o" ] || continue
  while IFS= read -r f; do dateien+=("$f"); done < <(find "$o" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \))
done
# The tests and benchmarks with their subfolders, for the rule of the *_teile.h headers.
for o in "${!schicht[@]}"; do
  [ "${schicht[$o]}" = pruefung ] && [ -d "$o" ] || continue
  while IFS= read -r f; do dateien+=("$f"); done < <(find "$o" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \))
done
# The includes of one production header by another: file|header|file:line, for the search for cycles.
kanten=()

set -f
# Sets art to the layer of the file at path p ("" when no listed folder holds it) and kern to 1 for a core file.
einordnen() {
  local p="$1" o
  o="${p%/*}"
  [ "$o" = "$p" ] && o=.
  art="${schicht[$o]:-}"
  if [ -z "$art" ] && [ "${schicht[${p%%/*}]:-}" = pruefung ]; then art=pruefung; fi
  kern=0
  case "$art" in
    kern) kern=1 ;;
    fenster | programm) if [[ "$p" == *_kern.h || "$p" == *_kern.cpp ]]; then kern=1; fi ;;
  esac
  return 0
}

# Sets gruppe to the unit whose files may include the *_teile.h header at path $1 (see the rule above); the
# name before "_teile" when no leading part names a file of the folder.
teile_gruppe() {
  local ordner="${1%/*}" stamm teil="" stueck
  stamm="${1##*/}"
  stamm="${stamm%_teile.h}"
  gruppe="$stamm"
  local IFS=_
  for stueck in $stamm; do
    teil="${teil:+${teil}_}$stueck"
    if [ -f "$ordner/$teil.h" ] || [ -f "$ordner/$teil.cpp" ]; then
      gruppe="$teil"
      return 0
    fi
  done
  return 0
}

# Succeeds when the file at path $1 belongs to unit $3 of folder $2.
in_gruppe() {
  local name="${1##*/}"
  name="${name%.*}"
  [ "${1%/*}" = "$2" ] && [[ "$name" == "$3" || "$name" == "$3"_* ]]
}

muster='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"]'
if [ ${#dateien[@]} -gt 0 ]; then
  while IFS= read -r treffer; do
    datei="${treffer%%:*}"
    rest="${treffer#*:}"
    nr="${rest%%:*}"
    zeile="${rest#*:}"
    [[ "$zeile" =~ $muster ]] || continue
    klammer="${BASH_REMATCH[1]}"
    ziel="${BASH_REMATCH[2]}"
    ort="$datei:$nr"
    if [ "$klammer" = '<' ]; then geschrieben="<$ziel>"; else geschrieben="\"$ziel\""; fi
    einordnen "$datei"
    d_art="$art" d_kern="$kern" d_ordner="${datei%/*}"

    # Where the compiler finds the header: beside the file ("..." only), else from the top of the tree.
    pfad="" neben="" im_baum=0
    if [ "$klammer" = '"' ] && normieren "$d_ordner/$ziel"; then
      neben="$norm"
      im_baum=1
      [ -f "$neben" ] && pfad="$neben"
    fi
    if [ -z "$pfad" ] && normieren "$ziel"; then
      im_baum=1
      einordnen "$norm"
      [ -n "$art" ] && pfad="$norm"
    fi
    if [ -z "$pfad" ] && [ -n "$neben" ]; then
      einordnen "$neben"
      [ -n "$art" ] && pfad="$neben"
    fi
    if [ "$im_baum" = 0 ]; then
      [ "$d_art" = pruefung ] && continue
      melden "$ort" "Pfad verlässt den Quellbaum: $geschrieben"
      continue
    fi
    if [ -z "$pfad" ]; then
      # A header of the system or of a library.
      if [ "$d_kern" = 1 ] && [[ "$ziel" == Q* || "$ziel" =~ ^q[a-z0-9_]*\.h$ ]]; then
        melden "$ort" "Qt-Kopf im GUI-freien Kern: $geschrieben"
      fi
      continue
    fi
    einordnen "$pfad"
    z_art="$art" z_kern="$kern"
    zeige="$geschrieben"
    if [ "$pfad" != "$ziel" ]; then zeige="$zeige (= $pfad)"; fi

    if [[ "$pfad" == *_teile.h ]]; then
      teile_gruppe "$pfad"
      in_gruppe "$datei" "${pfad%/*}" "$gruppe" ||
        melden "$ort" "$zeige gehört zu den Dateien von ${pfad%/*}/$gruppe: nur sie binden ihn ein"
    fi
    [ "$d_art" = pruefung ] && continue
    [[ "$datei" == *.h && "$pfad" == *.h && "$z_art" != pruefung ]] && kanten+=("$datei|$pfad|$ort")
    if [[ "$datei" == plattform/* && "$pfad" == modell/* ]]; then
      melden "$ort" "plattform/ bindet nichts aus modell/ ein: $zeige"
      continue
    fi
    if [ "$d_art" = qt ] && [[ "$z_art" == fenster || "$z_art" == programm ]]; then
      melden "$ort" "Qt-Schicht bindet eine Fenstereinheit ein: $zeige"
      continue
    fi
    if [ "$d_art" = kern ] && [ "$z_art" != kern ]; then
      if [ "$z_art" = qt ]; then
        melden "$ort" "GUI-freier Kern bindet die Qt-Schicht ein: $zeige"
      else
        melden "$ort" "$d_ordner/ bindet nur Ordner des Kerns ein, nicht $zeige"
      fi
      continue
    fi
    if [ "$d_kern" = 1 ] && [ "$z_kern" != 1 ]; then
      case "$z_art" in
        qt) melden "$ort" "Kerndatei bindet die Qt-Schicht ein: $zeige" ;;
        fenster | programm) melden "$ort" "Kerndatei bindet eine Fenstereinheit ein: $zeige" ;;
        *) melden "$ort" "Kerndatei bindet nur Kerndateien ein, nicht $zeige" ;;
      esac
      continue
    fi
    z_ordner="${pfad%%/*}"
    if [ "$z_ordner" = hauptfenster ]; then
      case "$d_ordner" in
        stabilitaet | reglerentwurf | identifikation | umrechnung)
          [ "$pfad" = hauptfenster/U1_Rueckkehr.h ] && continue
          [[ "$pfad" == hauptfenster/*_kern.h ]] && continue
          ausnahme_gilt rueckkehr_ausnahmen "$datei" "$pfad" ||
            melden "$ort" "$d_ordner/ bindet aus hauptfenster/ nur hauptfenster/U1_Rueckkehr.h und Kernköpfe ein, nicht $zeige"
          ;;
        darstellung)
          ausnahme_gilt darstellung_ausnahmen "$datei" "$pfad" ||
            melden "$ort" "darstellung/ bindet hauptfenster/ nur über die Ausnahmen dieses Skripts ein, nicht $zeige"
          ;;
      esac
      continue
    fi
    # A window header of a subsystem: from darstellung/ or another subsystem only its *_kern.h headers.
    case "$z_ordner" in
      stabilitaet | reglerentwurf | identifikation | umrechnung) ;;
      *) continue ;;
    esac
    [ "$z_kern" = 1 ] && continue
    case "$d_ordner" in
      darstellung)
        ausnahme_gilt darstellung_teilsystem_ausnahmen "$datei" "$pfad" ||
          melden "$ort" "darstellung/ bindet aus $z_ordner/ nur Kernköpfe (*_kern.h) ein, keinen Fensterkopf wie $zeige"
        ;;
      stabilitaet | reglerentwurf | identifikation | umrechnung)
        [ "${d_ordner%%/*}" = "$z_ordner" ] && continue
        ausnahme_gilt quer_ausnahmen "$datei" "$pfad" ||
          melden "$ort" "$d_ordner/ bindet aus $z_ordner/ nur Kernköpfe (*_kern.h) ein, keinen Fensterkopf wie $zeige"
        ;;
    esac
  done < <(grep -HnE '^[[:space:]]*#[[:space:]]*include' "${dateien[@]}" | LC_ALL=C sort -t: -k1,1 -k2,2n)
fi

# The cycles: the strongly connected parts of the headers' include graph (Tarjan's algorithm); every include
# within one part, a header's include of itself too, closes a cycle and is named with the part's headers.
if [ ${#kanten[@]} -gt 0 ]; then
  while IFS='|' read -r ort kopf teil; do
    melden "$ort" "$kopf schließt einen Kreis der Köpfe ($teil): ein Kopf bindet sich über die anderen selbst ein"
  done < <(printf '%s\n' "${kanten[@]}" | awk -F'|' '
    { n[$1]++; ziel[$1, n[$1]] = $2; ort[$1, n[$1]] = $3; knoten[$1] = 1; knoten[$2] = 1 }
    function besuch(v,   i, w) {
      nr[v] = zaehler; tief[v] = zaehler; zaehler++
      stapel[++sp] = v; auf[v] = 1
      for (i = 1; i <= n[v]; i++) {
        w = ziel[v, i]
        if (!(w in nr)) { besuch(w); if (tief[w] < tief[v]) tief[v] = tief[w] }
        else if (auf[w] && nr[w] < tief[v]) tief[v] = nr[w]
      }
      if (tief[v] == nr[v]) {
        teile++
        do { w = stapel[sp--]; auf[w] = 0; teil[w] = teile; namen[teile] = namen[teile] (namen[teile] == "" ? "" : ", ") w } while (w != v)
      }
    }
    END {
      for (v in knoten) if (!(v in nr)) besuch(v)
      for (v in n) for (i = 1; i <= n[v]; i++) if (teil[v] == teil[ziel[v, i]]) print ort[v, i] "|" ziel[v, i] "|" namen[teil[v]]
    }' | LC_ALL=C sort)
fi

for a in "${!ausnahme[@]}"; do
  [ -n "${benutzt[$a]:-}" ] && continue
  read -r tabelle d z <<< "$a"
  echo "Hinweis: Ausnahme ohne Include, aus der Tabelle streichen: $d -> $z ($tabelle)" >&2
done

if [ "$fehler" -ne 0 ]; then
  echo "Schichtenregel verletzt." >&2
  exit 1
fi
