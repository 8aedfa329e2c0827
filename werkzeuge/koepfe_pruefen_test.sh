#!/usr/bin/env bash
# Self-test of werkzeuge/koepfe_pruefen.sh on a copy of the tree: the copy passes; then headers are planted
# with and without a test that includes them, and every one without is reported, those with stay silent,
# nothing else is reported, and the entries of the table that no longer hold are named.
set -euo pipefail
# shellcheck source=werkzeuge/selbsttest.sh
source "$(dirname "$0")/selbsttest.sh"

# Plants: new header | file that includes it ("-" for none) | include line | reported (1) or silent (0).
faelle=(
  'umrechnung/Uneu.h|-|-|1'
  'darstellung/Ueins.h|darstellung/Uzeit.cpp|#include "darstellung/Ueins.h"|1'
  'stabilitaet/Uzwei.h|bench/zweit_bench.cpp|#include "stabilitaet/Uzwei.h"|1'
  'modell/Udrei.h|tests/kern/drei_test.cpp|// #include "modell/Udrei.h"|1'
  'reglerentwurf/Uvier.h|tests/fenster/vier_test.cpp|#include "Uvier.h"|1'
  'identifikation/Ufuenf.h|tests/fenster/wok_test.cpp|#include "../../identifikation/Ufuenf.h"|0'
  'hauptfenster/Usechs.h|tests/gemeinsam/referenzkreise.h|#include <hauptfenster/Usechs.h>|0'
  'plattform/qt/Usieben.h|tests/kern/sieben_test.cpp|#  include "plattform/./qt/Usieben.h"|0'
  'umrechnung/Ugelistet.h|-|-|0'
)

# The listed folders (tests and benchmarks too) and the check.
kopie_anlegen 1 koepfe_pruefen.sh

unveraendert_pruefen koepfe_pruefen.sh

# The plants in the copy.
for fall in "${faelle[@]}"; do
  IFS='|' read -r kopf datei zeile gemeldet <<< "$fall"
  printf '// A planted header.\n#pragma once\n' > "$kopie/$kopf"
  [ "$datei" = - ] && continue
  f="$kopie/$datei"
  touch "$f"
  [ -z "$(tail -c 1 "$f")" ] || echo >> "$f"
  echo "$zeile" >> "$f"
done
# A test's own header is no production header.
printf '// A helper of the tests.\n#pragma once\n' > "$kopie/tests/kern/hilfe.h"

# Table entries: one that holds (the planted Ugelistet.h), one for a header that is gone, one for a header a
# test includes.
sed -i -e '/^ohne_direkten_test=($/a\
  "umrechnung/Ugelistet.h   planted\"\
  "modell/Uweg.h            planted\"\
  "plattform/Zahltext.h     planted\"' "$kopie/werkzeuge/koepfe_pruefen.sh"

pruefen koepfe_pruefen.sh
[ "$rc" -eq 1 ] || scheitern "die Kopie mit Köpfen ohne Test besteht (Status $rc)"
for fall in "${faelle[@]}"; do
  IFS='|' read -r kopf datei zeile gemeldet <<< "$fall"
  if grep -qF "$kopf: kein Test bindet diesen Kopf ein" <<< "$ausgabe"; then
    [ "$gemeldet" = 1 ] || scheitern "$kopf gemeldet, obwohl $datei ihn mit $zeile einbindet"
  else
    [ "$gemeldet" = 0 ] || scheitern "$kopf nicht gemeldet ($datei: $zeile)"
  fi
done
grep -qF "Hinweis: modell/Uweg.h gibt es nicht mehr" <<< "$ausgabe" ||
  scheitern "der Eintrag für das fehlende modell/Uweg.h wird nicht genannt"
grep -qF "Hinweis: plattform/Zahltext.h hat einen Test" <<< "$ausgabe" ||
  scheitern "der Eintrag für das getestete plattform/Zahltext.h wird nicht genannt"
# Nothing is reported beyond the plants, the notes and the closing line.
while IFS= read -r z; do
  case "$z" in
    "Kopf ohne Test." | "Hinweis: "*) continue ;;
  esac
  bekannt=0
  for fall in "${faelle[@]}"; do
    kopf="${fall%%|*}"
    [[ "$fall" == *'|1' && "$z" == "$kopf: "* ]] && bekannt=1
  done
  [ "$bekannt" = 1 ] || scheitern "unerwartete Meldung: $z"
done <<< "$ausgabe"

selbsttest_ende
