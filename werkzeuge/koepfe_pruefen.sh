#!/usr/bin/env bash
# Checks that every production header has a test of its own: some file under tests/ includes it directly.
#
# Production headers are the *.h files directly in the folders of werkzeuge/quellordner.txt outside the
# "pruefung" layer. An include is resolved as the compiler finds it ("x" beside the including file first, then
# from the top of the tree, <x> from the top of the tree, "." and ".." resolved); an include in a comment or
# one that names a header only by a name the compiler would not find there does not count. A header that is
# tested only through another (the building blocks a unit's own files share, a header of bare declarations)
# is listed in the table ohne_direkten_test with the reason. Prints each header without a test and fails;
# silent and successful when every header has one. A listed header that a test includes now, or that is
# gone, is named on stderr (the check still passes): strike it.
# An optional argument names the source root (default: the tree this script lies in).
set -euo pipefail
# shellcheck source=werkzeuge/pfade.sh
source "$(dirname "$0")/pfade.sh"
baum_betreten "$@"

# The headers no test includes, each with the test that reaches it and why that is enough.
ohne_direkten_test=(
  "darstellung/U4_Eingaben_teile.h     the building blocks the files of Form4 share; the Form4 tests through U4_Eingaben.h"
  "darstellung/Ufrequenz_teile.h       the small Bode frame the files of Ufrequenz share; wok_seitenbild_test, wok_klein_test"
  "darstellung/Ufrequenz_uefkt.h       the page behind a frequency view's first side button; bode_diagramm_test"
  "darstellung/Useite.h                drawing a text page; the tests of the pages drawn with it (zeit_seiten_test, stabil_seiten_test)"
  "darstellung/Useite_kern.h           the text page as data, types only; through the _kern headers that build pages"
  "darstellung/Uzeit_seiten.h          the time chart's side pages, behind its side buttons; zeit_seiten_test"
  "darstellung/Uzeit_teile.h           the grid the time chart and its preview share; zeit_verlauf_test, wok_seitenbild_test"
  "hauptfenster/U1_Blockbild_seiten.h  the value-axis side buttons, for Form1's dispatch; wertebereich_panel_test"
  "hauptfenster/U1_Blockbild_zonen.h   the mouse zones over their core U1_Blockbild_zonen_kern; hauptfenster_form2_test clicks them"
  "hauptfenster/U1_MonteCarlo.h        the Monte-Carlo settings panel; montecarlo_test"
  "hauptfenster/U1_Panels.h            the table of Form1's panels, read by the main window's files; layout_test, hauptfenster_fenster_test"
  "hauptfenster/U1_Rueckkehr.h         the way back to the block diagram; through U1_Blockbild_menue.h and Ublockbild.h"
  "modell/Umprechne_nachfuehren.h      a root list followed to a neighbouring polynomial; through Umprechne_wurzelpruefung.h: umprechne_nachfuehren_test"
  "modell/Umprechne_nullstelle_teile.h the building blocks the root finder's units share; through their tests (umprechne_nullstelle_test, umprechne_wurzelpruefung_test, umprechne_nachfuehren_test, nullstellen_haufen_test)"
  "modell/Umprechne_vielfachheit.h     the multiplicity decision and cluster polishing behind MP_NULLSTELLE; nullstellen_vielfach_test, nullstellen_haufen_test"
  "modell/Urechne_antworten_teile.h    the building blocks the five response units share; through their tests (urechne_antworten_test, urechne_zeit_frequenz_test, urechne_frequenzkern_test)"
  "modell/Urechne_frequenzgang.h       the frequency responses; through Urechne_antworten.h: urechne_zeit_frequenz_test, urechne_frequenzkern_test, urechne_frequenzgang_vergleich_test"
  "modell/Urechne_residuen.h           the partial-fraction residues; through Urechne_antworten.h: urechne_antworten_test, urechne_zeit_frequenz_test, urechne_kurven_genau_test"
  "modell/Urechne_zeit.h               the time responses; through Urechne_antworten.h: urechne_zeit_frequenz_test, urechne_zeitverlauf_vergleich_test, urechne_kurven_genau_test"
  "stabilitaet/Upolnull_wok_teile.h    the building blocks of the two root-locus layouts; wok_test, wok_klein_test"
)

fehler=0
[ -f "$liste" ] || { echo "$liste fehlt." >&2; exit 1; }
[ -d tests ] || { echo "tests/ fehlt." >&2; exit 1; }

# The production headers, by the folder list.
declare -A kopf=()
while read -r ordner art rest; do
  [[ -z "$ordner" || "$ordner" == \#* || "$art" == pruefung ]] && continue
  [ -d "$ordner" ] || continue
  while IFS= read -r f; do kopf["$f"]=1; done < <(find "$ordner" -maxdepth 1 -type f -name '*.h' -printf '%p\n')
done < "$liste"

set -f

# The headers the files under tests/ include.
declare -A getestet=()
muster='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"]'
while IFS= read -r treffer; do
  datei="${treffer%%:*}"
  zeile="${treffer#*:}"
  [[ "$zeile" =~ $muster ]] || continue
  klammer="${BASH_REMATCH[1]}"
  ziel="${BASH_REMATCH[2]}"
  if [ "$klammer" = '"' ] && normieren "${datei%/*}/$ziel" && [ -f "$norm" ]; then
    getestet["$norm"]=1
  elif normieren "$ziel" && [ -f "$norm" ]; then
    getestet["$norm"]=1
  fi
done < <(find tests -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) -exec grep -HE '^[[:space:]]*#[[:space:]]*include' {} +)

declare -A gelistet=()
for a in "${ohne_direkten_test[@]}"; do
  read -r k rest <<< "$a"
  gelistet["$k"]=1
  if [ -z "${kopf[$k]:-}" ]; then
    echo "Hinweis: $k gibt es nicht mehr, aus der Tabelle ohne_direkten_test streichen" >&2
  elif [ -n "${getestet[$k]:-}" ]; then
    echo "Hinweis: $k hat einen Test, der ihn einbindet, aus der Tabelle ohne_direkten_test streichen" >&2
  fi
done

while IFS= read -r k; do
  [ -n "$k" ] || continue
  [ -n "${getestet[$k]:-}" ] && continue
  [ -n "${gelistet[$k]:-}" ] && continue
  echo "$k: kein Test bindet diesen Kopf ein (einen Test schreiben oder ihn mit Grund in ohne_direkten_test eintragen)" >&2
  fehler=1
done < <(printf '%s\n' "${!kopf[@]}" | LC_ALL=C sort)

if [ "$fehler" -ne 0 ]; then
  echo "Kopf ohne Test." >&2
  exit 1
fi
