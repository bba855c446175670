#!/usr/bin/env bash
# The windows beside the main window in a real X server with a window manager (openbox), as a user opens
# them with their keys: Find Person, Related Records, Marks and Statistics all open on screens of 1280 x 800,
# 1600 x 1000 and 1920 x 1080, none over the main window, none over another; all
# closed, the main window is back where it started. Then the keys under an open menu, F1's manual and the
# caption of a register named on the command line. Screenshots of every stage go to the artifacts folder.
#
# usage: windows.sh MRV_VIEWER MRV_TOOL REGISTER ARTIFACTS_DIR
# Exit 0: passed; 1: failed; 77: skipped because Xvfb, openbox, xdotool, xwininfo, xprop or xclip is
# missing.
set -euo pipefail

if [ $# -ne 4 ]; then
  echo "usage: $0 MRV_VIEWER MRV_TOOL REGISTER ARTIFACTS_DIR" >&2
  exit 2
fi
viewer=$(realpath "$1")
tool=$(realpath "$2")
register=$(realpath "$3")
artifacts=$4

needs="openbox xdotool xwininfo xprop xclip import"
# shellcheck source=tests/e2e/xvfb-session.sh
source "$(dirname "$0")/xvfb-session.sh"
cp "$register" "$work/Obitra.mrv"
cd "$work"
export XDG_DATA_HOME="$work/data"

wm_pid=""
# session WIDTHxHEIGHT [ARGUMENTS]: the screen resized, a fresh openbox and a fresh viewer on it.
session() {
  [ -n "$viewer_pid" ] && { kill "$viewer_pid" 2>/dev/null || true; wait "$viewer_pid" 2>/dev/null || true; }
  [ -n "$wm_pid" ] && { kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; }
  viewer_pid=""
  xdotool getdisplaygeometry >/dev/null
  # Xvfb serves one screen size; a second server per size keeps the sessions apart.
  if [ "$(xdotool getdisplaygeometry | tr ' ' x)" != "$1" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    local n=${display#:}
    Xvfb "$display" -screen 0 "${1}x24" -nolisten tcp -noreset >>"$artifacts/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_until 20 "Xvfb $1" xvfb_serves "$n"
  fi
  rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
  openbox >"$artifacts/openbox.log" 2>&1 &
  wm_pid=$!
  sleep 1
  shift
  "$viewer" "$@" >"$artifacts/viewer.log" 2>&1 &
  viewer_pid=$!
  wait_until 60 "visible main window" one_visible '^Tolvane County Death Records'
  main=$(visible_windows '^Tolvane County Death Records')
  sleep 0.5
}

on_main() { # on_main KEY: the key, typed in the main window
  xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
  sleep 0.3
  xdotool key "$1"
}

# A window's frame, the window manager's borders and title bar included, as "X Y W H" (xwininfo gives the
# client area, _NET_FRAME_EXTENTS the frame around it; xdotool's position is off under a reparenting
# window manager).
geometry() {
  local x y w h left right top bottom
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((x - ${left:-0})) $((y - ${top:-0})) $((w + ${left:-0} + ${right:-0})) $((h + ${top:-0} + ${bottom:-0}))"
}

# covers "X Y W H" "X Y W H": the two frames meet.
covers() {
  local ax ay aw ah bx by bw bh
  read -r ax ay aw ah <<<"$1"
  read -r bx by bw bh <<<"$2"
  [ $ax -lt $((bx + bw)) ] && [ $bx -lt $((ax + aw)) ] && [ $ay -lt $((by + bh)) ] && [ $by -lt $((ay + ah)) ]
}

titles=("Find Person" "Related Records" "Marks - Tolvane County Death Records" "Statistics - Tolvane County Death Records")
keys=(ctrl+f ctrl+r ctrl+m ctrl+i)

for screen in 1280x800 1600x1000 1920x1080; do
  session "$screen"
  home=$(geometry "$main")
  ids=()
  for i in 0 1 2 3; do
    on_main "${keys[$i]}"
    wait_until 30 "${titles[$i]} on $screen" one_visible "$(regex "${titles[$i]}")"
    ids+=("$(visible_windows "$(regex "${titles[$i]}")")")
    sleep 0.5
  done
  sleep 1
  shot "all-four-$screen"
  read -r sw sh < <(xdotool getdisplaygeometry)
  main_now=$(geometry "$main")
  for i in 0 1 2 3; do
    g=$(geometry "${ids[$i]}")
    read -r x y w h <<<"$g"
    { [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ]; } ||
      fail "$screen: ${titles[$i]} at $g leaves the screen"
    covers "$g" "$main_now" && fail "$screen: ${titles[$i]} at $g covers the main window at $main_now"
    for j in $(seq $((i + 1)) 3); do
      covers "$g" "$(geometry "${ids[$j]}")" && fail "$screen: ${titles[$i]} and ${titles[$j]} overlap"
    done
  done
  ok "$screen: the four windows on the screen beside the main window, none over another"
  for i in 3 2 1 0; do
    xdotool windowactivate --sync "${ids[$i]}" >/dev/null 2>&1 || true
    sleep 0.3
    xdotool key Escape
    wait_until 20 "${titles[$i]} closed" none_visible "$(regex "${titles[$i]}")"
  done
  sleep 0.5
  read -r hx hy _ <<<"$home"
  read -r nx ny _ <<<"$(geometry "$main")"
  [ "$hx $hy" = "$nx $ny" ] || fail "$screen: the main window at $nx,$ny once all are closed, not back at $hx,$hy"
  ok "$screen: all closed, the main window is back at $hx,$hy"
done

# ---- keys under an open menu, the manual, the caption -------------------------------------------
session 1600x1000 "$work/Obitra.mrv"
caption=$(xdotool getwindowname "$main")
[ "$caption" = "$("$tool" caption --file "$work/Obitra.mrv") - Obitra.mrv" ] ||
  fail "a register named on the command line gives the caption '$caption'"
ok "caption of a named register: $caption"

"$tool" copy --order name --position 0 >"$artifacts/first.expected"
on_main alt+f
sleep 0.5
xdotool key Right Right Left Down End
sleep 0.3
shot menu-open
xdotool key Escape Escape Escape
sleep 0.5
printf '' | xclip -i -selection clipboard >/dev/null 2>&1
on_main ctrl+c
clipboard_to() { xclip -o -selection clipboard >"$1" 2>/dev/null && [ -s "$1" ]; }
wait_until 20 "clipboard text" clipboard_to "$artifacts/first.copied"
cmp -s "$artifacts/first.expected" "$artifacts/first.copied" ||
  fail "the arrow keys under the open File menu moved the record"
ok "Left, Right, Down and End under an open menu leave the record where it is"

on_main F1
wait_until 30 "the manual" one_visible '^Manual - Tolvane County Death Records$'
sleep 0.5
shot manual
ok "F1 opens the manual"
