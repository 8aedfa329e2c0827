#!/usr/bin/env bash
# Smoke run of the real program under Xvfb with a window manager (openbox): start, the two information boxes,
# the block-parameter window opened by a click on a block, Alt+Tab, Escape; a screenshot after each step and
# the frame positions of the windows in ablauf.txt. Usage: werkzeuge/rauchprobe.sh [output folder]
set -euo pipefail
cd "$(dirname "$0")/.."
wurzel=$(pwd)
ausgabe=$(realpath -m "${1:-build/rauchprobe}")

if [ "${RAUCHPROBE_INNEN:-}" != 1 ]; then
  # Its extras beyond what the build needs; installed here, as the test suite does not need them.
  pakete=(xvfb xauth openbox imagemagick xdotool x11-utils)
  fehlend=()
  for p in "${pakete[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
  done
  if [ ${#fehlend[@]} -gt 0 ]; then
    echo "Installiere: ${fehlend[*]}"
    als_root=()
    [ "$(id -u)" -eq 0 ] || als_root=(sudo)
    "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${fehlend[@]}"
  fi
  werkzeuge/einrichten.sh zadov
  rm -rf "$ausgabe"
  mkdir -p "$ausgabe"
  RAUCHPROBE_INNEN=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$0" "$ausgabe"
fi

protokoll="$ausgabe/ablauf.txt"
: >"$protokoll"
notiz() { echo "$*" | tee -a "$protokoll"; }
bild() {
  sleep 1
  import -window root "$ausgabe/$1.png"
  notiz "Bild $1.png"
}
# Client area and frame of a window. The frame is the window manager's parent window of the client: xwininfo
# of the client id gives the client even with -frame (that flag only acts on a window picked with the mouse),
# and xdotool getwindowgeometry adds the decoration's offset once more (client 129,148 comes out as 130,168).
geometrie() { xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x","y" "w"x"h}'; }
lage() {
  local id=$1 name=$2 eltern
  eltern=$(xwininfo -tree -id "$id" 2>/dev/null | awk '/Parent window id/{print $4}') || true
  notiz "$name: Klient $(geometrie "$id") Rahmen $(geometrie "$eltern") Ränder $(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed 's/.*= //')"
}
aktiv() { xdotool getactivewindow getwindowname 2>/dev/null || echo "(keins)"; }
# The first visible window whose name matches, once it exists (xdotool's own --sync gives up when a window
# vanishes under its search, as the information box does).
warte_auf() {
  local id=""
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  notiz "kein Fenster '$1' erschienen"
  return 1
}
# Window manager hints of a window: owner (transient for) and modal state.
hinweise() { notiz "$2: $(xprop -id "$1" WM_TRANSIENT_FOR _NET_WM_STATE 2>/dev/null | tr '\n' ' ')"; }

openbox >/dev/null 2>&1 &
wm=$!
# The program starts once the window manager runs: a window mapped while openbox is still starting is taken
# over by it half-way, and the first box then stayed unmapped and unanswerable.
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.2
done
arbeit=$(mktemp -d)
cd "$arbeit"
"$wurzel/build/zadov" >"$ausgabe/zadov.log" 2>&1 &
programm=$!
trap 'kill $programm $wm 2>/dev/null || true; rm -rf "$arbeit"' EXIT

# In a fresh folder the start shows two information boxes, one after the other: ZADOV.CON cannot be opened,
# then the start box. Enter answers each; the next one is waited for once the previous one has gone.
box_beantworten() {
  local box=$1 bildname=$2
  bild "$bildname"
  xdotool windowactivate --sync "$box" key Return
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^Information$" 2>/dev/null | grep -qx "$box" || return 0
    sleep 0.2
  done
  notiz "die Box $bildname ging auf Enter nicht zu"
  return 1
}
box_beantworten "$(warte_auf "^Information$")" 1a_start_ohne_konfiguration
box_beantworten "$(warte_auf "^Information$")" 1b_start_information
haupt=$(warte_auf "UHR$")
bild 2_blockschaltbild
notiz "aktiv: $(aktiv)"
lage "$haupt" Form1

# A click into plant block 1 (client 575, 350 below the menu bar) opens the block-parameter window.
xdotool mousemove --window "$haupt" 575 372 click 1
sleep 1
seite=$(xdotool getactivewindow)
bild 3_form2_offen
notiz "aktiv: $(aktiv)"
lage "$seite" Form2
lage "$haupt" Form1
hinweise "$seite" Form2
notiz "Form1 ist $(printf '0x%x' "$haupt")"

# Alt+Tab: the main window is blocked while Form2 waits; Form2 must stay in front and in charge.
xdotool key alt+Tab
bild 4_nach_alt_tab
notiz "aktiv nach Alt+Tab: $(aktiv)"
xdotool key alt+Tab
sleep 0.5
# A click on the main window's menu bar (visible only if Form2 did not cover it) must do nothing.
xdotool mousemove --window "$haupt" 60 8 click 1
bild 5_klick_aufs_menue
notiz "aktiv nach dem Klick: $(aktiv)"

# Escape closes Form2 as "Eingabe  beenden" does; the main window must stand where it stood.
xdotool windowactivate --sync "$seite" 2>/dev/null || true
xdotool key Escape
bild 6_nach_escape
notiz "aktiv nach Escape: $(aktiv)"
lage "$haupt" Form1

# Once more: the second opening lands on the main window's frame again.
xdotool mousemove --window "$haupt" 575 372 click 1
sleep 1
bild 7_form2_zweites_mal
lage "$(xdotool getactivewindow)" Form2
xdotool key Escape
sleep 1
lage "$haupt" Form1
notiz "fertig"
