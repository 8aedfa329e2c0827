#!/usr/bin/env bash
# Self-test of werkzeuge/schichten_pruefen.sh on a copy of the tree: the copy passes; then wrong includes are
# planted (each at the end of a file) and every one is reported at its file and line, includes the rules allow
# stay silent, nothing else is reported, and an unlisted folder and unused exceptions are named.
set -euo pipefail
# shellcheck source=werkzeuge/selbsttest.sh
source "$(dirname "$0")/selbsttest.sh"

# The listed source folders, tests and benchmarks too, and the check.
kopie_anlegen 1 schichten_pruefen.sh

unveraendert_pruefen schichten_pruefen.sh

# Plants: file | include line | what the report says ("-" for an include the rules allow).
faelle=(
  # The nine a newcomer writes.
  'modell/Uglobal.cpp|#include <QString>|Qt-Kopf im GUI-freien Kern'
  'modell/Urechne.cpp|#include "hauptfenster/U1_Blockbild.h"|modell/ bindet nur Ordner des Kerns ein'
  'modell/Urechne_kurven.cpp|#include <stabilitaet/Upolnull.h>|modell/ bindet nur Ordner des Kerns ein'
  'modell/Uglobal.h|#include "../darstellung/Uzeit.h"|(= darstellung/Uzeit.h)'
  'darstellung/Uzeit_kern.cpp|#  include "modell/../darstellung/Uzeit.h"|Kerndatei bindet eine Fenstereinheit ein'
  'plattform/qt/Leinwand.cpp|#include "hauptfenster/U1_Blockbild.h"|Qt-Schicht bindet eine Fenstereinheit ein'
  'plattform/Uhr.cpp|#include "modell/Uglobal.h"|plattform/ bindet nichts aus modell/ ein'
  'plattform/qt/Formular.h|#include <modell/Uglobal.h>|plattform/ bindet nichts aus modell/ ein'
  'optimierung/Uziel_kern.cpp|#include <QWidget>|Qt-Kopf im GUI-freien Kern'
  # Further rules.
  'modell/Urechne.cpp|#include "plattform/qt/Leinwand.h"|GUI-freier Kern bindet die Qt-Schicht ein'
  'modell/Urechne.cpp|#include "../../aussen.h"|Pfad verlässt den Quellbaum'
  'plattform/Zahltext.cpp|#include <qglobal.h>|Qt-Kopf im GUI-freien Kern'
  'hauptfenster/U1_Konfig_kern.cpp|#include <QtCore/QString>|Qt-Kopf im GUI-freien Kern'
  'reglerentwurf/Ueinreg.cpp|#include "hauptfenster/U3_Datensatz.h"|bindet aus hauptfenster/ nur hauptfenster/U1_Rueckkehr.h und Kernköpfe ein'
  'umrechnung/Uumrechnung.cpp|#include <hauptfenster/U1_Blockbild.h>|bindet aus hauptfenster/ nur hauptfenster/U1_Rueckkehr.h und Kernköpfe ein'
  'darstellung/Uzeit.cpp|#include "hauptfenster/U3_Datensatz.h"|darstellung/ bindet hauptfenster/ nur über die Ausnahmen'
  'darstellung/Ucursor_kern.cpp|#include "hauptfenster/U2_Daten_eingabe_kern.h"|darstellung/ bindet hauptfenster/ nur über die Ausnahmen'
  'stabilitaet/Upolnull_kern.cpp|#include "plattform/qt/Leinwand.h"|Kerndatei bindet die Qt-Schicht ein'
  'umrechnung/Uneu_kern.h|#include "tests/gemeinsam/referenzkreise.h"|Kerndatei bindet nur Kerndateien ein'
  # The two lateral ways into a subsystem's window: from the plot helpers, and from another subsystem.
  'darstellung/Uzeit.cpp|#include "stabilitaet/Upolnull.h"|darstellung/ bindet aus stabilitaet/ nur Kernköpfe'
  'darstellung/Ufrequenz.h|#include <reglerentwurf/Uoptimum.h>|darstellung/ bindet aus reglerentwurf/ nur Kernköpfe'
  'identifikation/U5_Identifikation.cpp|#include "reglerentwurf/Uoptimum.h"|identifikation/ bindet aus reglerentwurf/ nur Kernköpfe'
  'reglerentwurf/Uoptimum.cpp|#include "../stabilitaet/Upolnull_wok_teile.h"|reglerentwurf/ bindet aus stabilitaet/ nur Kernköpfe'
  # The building blocks a unit's own files share, from outside that unit: another folder, another unit of the
  # folder, a name that only begins like the unit's.
  'darstellung/Uzeit.cpp|#include "modell/Urechne_antworten_teile.h"|gehört zu den Dateien von modell/Urechne'
  'modell/Umprechne_suche.cpp|#include "Urechne_antworten_teile.h"|gehört zu den Dateien von modell/Urechne'
  'modell/Urechnen_probe.cpp|#include "modell/Urechne_antworten_teile.h"|gehört zu den Dateien von modell/Urechne'
  'modell/Urechne.cpp|#include "Umprechne_nullstelle_teile.h"|gehört zu den Dateien von modell/Umprechne'
  'darstellung/Ufrequenz_uefkt.cpp|#include "Uzeit_teile.h"|gehört zu den Dateien von darstellung/Uzeit'
  'darstellung/U4_Wertebereich_kern.cpp|#include "darstellung/U4_Eingaben_teile.h"|gehört zu den Dateien von darstellung/U4_Eingaben'
  # From the tests and benchmarks, the building blocks of a unit's files too.
  'tests/fenster/tippen.h|#include "darstellung/Uzeit_teile.h"|gehört zu den Dateien von darstellung/Uzeit'
  'bench/fenster/fenster_bench.cpp|#include "../../modell/Urechne_antworten_teile.h"|gehört zu den Dateien von modell/Urechne'
  # A cycle of headers: two that include each other, and one that includes itself.
  'modell/Umprechne.h|#include "modell/Umprechne_suche.h"|schließt einen Kreis der Köpfe (modell/Umprechne'
  'darstellung/Ufrequenz_teile.h|#include "Ufrequenz_teile.h"|schließt einen Kreis der Köpfe (darstellung/Ufrequenz_teile.h)'
  # Allowed.
  'tests/kern/uglobal_test.cpp|#include <QString>|-'
  'bench/neu_bench.cpp|#include "modell/Urechne_antworten.h"|-'
  'modell/Urechne_zeit.cpp|#include "modell/Urechne_antworten_teile.h"|-'
  'modell/Urechne.h|#include "Urechne_antworten_teile.h"|-'
  'modell/Umprechne_vielfachheit.h|#include "modell/Umprechne_nullstelle_teile.h"|-'
  'darstellung/U4_Eingaben_werte.cpp|#include "U4_Eingaben_teile.h"|-'
  'stabilitaet/Upolnull_wok_klein.cpp|#include "stabilitaet/Upolnull_wok_teile.h"|-'
  'modell/Urechne.cpp|#include "Uglobal.h"|-'
  'modell/Urechne.cpp|#include <vector>|-'
  'reglerentwurf/Ueinreg.cpp|#include "hauptfenster/U1_Rueckkehr.h"|-'
  'umrechnung/Upolynom_kern.cpp|#include "hauptfenster/U3_Datensatz_kern.h"|-'
  'hauptfenster/U1_Blockbild.cpp|#include "darstellung/Uzeit.h"|-'
  'darstellung/Uzeit_kern.cpp|#include "modell/Uglobal.h"|-'
  'programm/main.cpp|#include "stabilitaet/U6_Stabil.h"|-'
  'darstellung/Uzeit.cpp|#include "stabilitaet/U6_Stabil_kern.h"|-'
  'identifikation/U5_Identifikation.cpp|#include "reglerentwurf/Uoptimum_kern.h"|-'
  'stabilitaet/Upolnull.cpp|#include "stabilitaet/U6_Stabil.h"|-'
  'hauptfenster/U1_Blockbild.cpp|#include "identifikation/U5_Identifikation.h"|-'
)

# An exception whose include goes: the first include of hauptfenster/ in darstellung/, made a comment.
treffer="$(cd "$kopie" && grep -nE '^#include "hauptfenster/' darstellung/*.cpp | head -n 1)" || true
if [ -n "$treffer" ]; then
  alt_datei="${treffer%%:*}"
  alt_nr="${treffer#*:}"
  alt_nr="${alt_nr%%:*}"
  alt_kopf="${treffer#*\"}"
  alt_kopf="${alt_kopf%\"*}"
  sed -i "${alt_nr}s|^#include|// #include|" "$kopie/$alt_datei"
fi

# Exceptions of the two lateral rules that no include uses.
sed -i -e '/^darstellung_teilsystem_ausnahmen=($/a\  "darstellung/Uzeit.cpp stabilitaet/U6_Stabil.h"' \
  -e '/^quer_ausnahmen=($/a\  "umrechnung/Uumrechnung.cpp identifikation/U5_Identifikation.h"' "$kopie/werkzeuge/schichten_pruefen.sh"
tot=("darstellung/Uzeit.cpp -> stabilitaet/U6_Stabil.h" "umrechnung/Uumrechnung.cpp -> identifikation/U5_Identifikation.h")

# The new folder the newcomer listed, and one nobody listed.
mkdir -p "$kopie/optimierung" "$kopie/neu"
printf '// Objective of the optimiser.\n' > "$kopie/optimierung/Uziel_kern.cpp"
printf 'optimierung     fenster\n' >> "$kopie/werkzeuge/quellordner.txt"
printf '// A unit in a folder the list does not name.\n#include <QWidget>\n' > "$kopie/neu/Uneu.cpp"

erwartet=()
for fall in "${faelle[@]}"; do
  IFS='|' read -r datei zeile meldung <<< "$fall"
  f="$kopie/$datei"
  # A file the tree no longer holds is made: its folder and name alone decide its rules.
  mkdir -p "$(dirname "$f")"
  touch "$f"
  [ -z "$(tail -c 1 "$f")" ] || echo >> "$f"
  echo "$zeile" >> "$f"
  erwartet+=("$datei:$(wc -l < "$f")|$zeile|$meldung")
done

# The cycle's other include, which the check names as well.
rueckweg="$(grep -nF '#include "modell/Umprechne.h"' "$kopie/modell/Umprechne_suche.h" | head -n 1)"
[ -n "$rueckweg" ] || scheitern "modell/Umprechne_suche.h bindet modell/Umprechne.h nicht mehr ein: die Kreisprobe braucht einen neuen Kreis"
erwartet+=("modell/Umprechne_suche.h:${rueckweg%%:*}|#include \"modell/Umprechne.h\"|schließt einen Kreis der Köpfe (modell/Umprechne")

pruefen schichten_pruefen.sh
[ "$rc" -eq 1 ] || scheitern "die Kopie mit falschen Includes besteht (Status $rc)"
for e in "${erwartet[@]}"; do
  IFS='|' read -r ort zeile meldung <<< "$e"
  gemeldet="$(grep -F "$ort: " <<< "$ausgabe" || true)"
  if [ "$meldung" = - ]; then
    [ -z "$gemeldet" ] || scheitern "erlaubtes $zeile gemeldet: $gemeldet"
  elif [ -z "$gemeldet" ]; then
    scheitern "nicht gemeldet: $ort $zeile"
  elif ! grep -qF -- "$meldung" <<< "$gemeldet"; then
    scheitern "$ort $zeile falsch gemeldet: $gemeldet"
  fi
done
grep -qF "neu/: Ordner mit Quellen fehlt" <<< "$ausgabe" || scheitern "der ungelistete Ordner neu/ wird nicht gemeldet"
if [ -n "$treffer" ]; then
  grep -qF "Hinweis: Ausnahme ohne Include, aus der Tabelle streichen: $alt_datei -> $alt_kopf" <<< "$ausgabe" ||
    scheitern "die unbenutzte Ausnahme $alt_datei -> $alt_kopf wird nicht genannt"
fi
for t in "${tot[@]}"; do
  grep -qF "Hinweis: Ausnahme ohne Include, aus der Tabelle streichen: $t" <<< "$ausgabe" ||
    scheitern "die unbenutzte Ausnahme $t wird nicht genannt"
done
# Nothing is reported beyond the plants, the folder and the closing line.
while IFS= read -r z; do
  case "$z" in
    "Schichtenregel verletzt." | "neu/: "* | "Hinweis: "*) continue ;;
  esac
  bekannt=0
  # A cycle a plant closes is named at each of its includes.
  if [[ "$z" =~ schließt\ einen\ Kreis\ der\ Köpfe\ \(([^\)]*)\) ]]; then
    for e in "${erwartet[@]}"; do
      ort="${e%%|*}"
      [[ ", ${BASH_REMATCH[1]}, " == *", ${ort%:*}, "* ]] && bekannt=1
    done
  fi
  for e in "${erwartet[@]}"; do
    [[ "$z" == "${e%%|*}: "* ]] && bekannt=1
  done
  [ "$bekannt" = 1 ] || scheitern "unerwartete Meldung: $z"
done <<< "$ausgabe"

selbsttest_ende
