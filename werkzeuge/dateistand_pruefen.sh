#!/usr/bin/env bash
# Refuses writable file-scope state of a window unit that the window tests' fixture does not put back.
# Reads the symbol tables of the compiled objects of the window units' folders (hauptfenster/, darstellung/,
# stabilitaet/, reglerentwurf/, identifikation/, umrechnung/, their *_kern files included) and takes every
# object in writable storage (.data, .bss and their thread-local kin; not .data.rel.ro, which is constant once
# loaded). Each must be one of:
#   - a global of the headers' list (the generated startzustand_liste.inc), which the fixture keeps and puts back,
#     or a constant a header declares extern const;
#   - made known in its own file with ZADOV_DATEISTAND(name) (plattform/Dateistand.h), which the fixture puts back;
#   - listed in tests/fenster/dateistand_konstant.txt as "konstant" (then its definition in the file says const)
#     or as "start" (made once while the program starts and never changed after; the line says why), or as
#     "fixture" (the fixture puts it back by a step of its own; the line says which).
#   werkzeuge/dateistand_pruefen.sh <source root> <generated list> <objects...>
set -euo pipefail
quelle="$1"
liste_inc="$2"
shift 2
ausnahmen="$quelle/tests/fenster/dateistand_konstant.txt"
ordner='hauptfenster|darstellung|stabilitaet|reglerentwurf|identifikation|umrechnung'

fehler=0
gesehen=""
melden() {
  echo "dateistand_pruefen: $1" >&2
  fehler=1
}

for obj in "$@"; do
  [[ "$obj" =~ /($ordner)/([^/]+)\.o$ ]] || continue
  datei="${BASH_REMATCH[1]}/${BASH_REMATCH[2]}"
  [ -f "$quelle/$datei" ] || continue
  # objdump -t: address, flags (l/g/u/w and O for an object), section, size, name.
  while read -r bindung abschnitt name; do
    anzeige=$(c++filt <<<"$name")
    # The compiler's own: the guard of a function-local static (it goes with its variable), the reference to
    # the exception personality.
    case "$anzeige" in "guard variable for "* | DW.ref.*) continue ;; esac
    # The last component of the name, without template arguments, ABI tags or a function-local prefix.
    kurz=$(sed -E 's/\[abi:[^]]*\]//g; s/<.*>//; s/.*:://' <<<"$anzeige")
    [ "$kurz" = dateistand_angemeldet ] && continue
    if [ "$bindung" != l ]; then
      grep -qxF "  STARTZUSTAND_VARIABLE($kurz) \\" "$liste_inc" && continue
      # A constant a header declares (extern const): the list leaves it out, as it never changes.
      grep -Eqs "extern[[:space:]]+(const|constexpr)[^;(]*[^A-Za-z_0-9]$kurz([^A-Za-z_0-9]|$)" \
        "$quelle"/{hauptfenster,darstellung,stabilitaet,reglerentwurf,identifikation,umrechnung}/*.h && continue
    fi
    if grep -Eq "ZADOV_DATEISTAND\($kurz\)" "$quelle/$datei"; then continue; fi
    art=$(awk -v d="$datei" -v n="$kurz" '$1 == d && $2 == n {print $3; exit}' "$ausnahmen")
    [ -n "$art" ] && gesehen+="$datei $kurz"$'\n'
    case "$art" in
      konstant)
        grep -Eq "(^|[^A-Za-z_])(const|constexpr)[^;=(]*[^A-Za-z_0-9]$kurz([^A-Za-z_0-9]|$)" "$quelle/$datei" ||
          melden "$datei: $kurz steht in tests/fenster/dateistand_konstant.txt als konstant, ist dort aber nicht const definiert"
        continue ;;
      start | fixture) continue ;;
    esac
    melden "$datei: $anzeige ($abschnitt) ist Zustand der Datei, den die Fenstertests nicht zurücksetzen.
  Ändert er sich im Lauf: am Ende von $datei (in namespace zadov, nach der Definition)
    namespace { [[maybe_unused]] const bool dateistand_angemeldet = dateistand_anmelden({ZADOV_DATEISTAND($kurz)}); }
  mit #include \"plattform/Dateistand.h\" (weitere Variablen derselben Datei in dieselbe Liste).
  Ist er konstant: const oder constexpr davor, und die Zeile  $datei $kurz konstant  in tests/fenster/dateistand_konstant.txt.
  Wird er nur beim Start gefüllt: die Zeile  $datei $kurz start <warum>  dort."
  done < <(objdump -t "$obj" | awk '$3 == "O" && $4 ~ /^\.(t?data|t?bss)/ && $4 !~ /^\.data\.rel\.ro/ {print $2, $4, $NF}')
done

# A line of the list whose variable is gone is a stale excuse: name it, so the list stays the list of today.
while read -r datei kurz _; do
  case "$datei" in "" | "#"*) continue ;; esac
  grep -qxF "$datei $kurz" <<<"$gesehen" ||
    melden "tests/fenster/dateistand_konstant.txt: $datei $kurz gibt es nicht mehr (die Zeile entfernen)"
done <"$ausnahmen"
exit "$fehler"
