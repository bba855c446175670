#!/bin/bash
# Screenshots of the main window and the windows beside it, for the README and the manual: docs/images/main-window.png,
# find-window.png, print-list.png, help-window.png and windows-1280x800.png (Find Person, Related Records,
# Marks and Statistics open together on a 1280 x 800 screen). Runs the viewer on the bundled register
# under private Xvfb servers with the openbox window manager, and drives it with xdotool.
# With --language es or de, the same in Spanish or German (the viewer in that locale), each file named
# for the language (main-window-es.png), and besides them the Related Records, Marks and Statistics
# windows alone, for the manual in that language.
# Usage: scripts/window-screenshots.sh [--language es|de] [VIEWER]   (default build/app/mrv-viewer)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
language=""
if [ "${1:-}" = --language ]; then
  language=$2
  shift 2
fi
viewer=$(realpath "${1:-$root/build/app/mrv-viewer}")
out="$root/docs/images"
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8 DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb
unset LANGUAGE LC_MESSAGES
# The main window by its caption, in the viewer's language; a file's name says the language; the Find
# window's "Add all matches to print list" by its letter in that language.
caption='^Tolvane County'
suffix=""
locale=C.UTF-8
add_all=alt+h
case $language in
  "") ;;
  es) locale=es_ES.UTF-8 caption='^Defunciones del condado' suffix=-es add_all=alt+o ;;
  de) locale=de_DE.UTF-8 caption='^Sterberegister' suffix=-de add_all=alt+a ;;
  *) echo "usage: $0 [--language es|de] [VIEWER]" >&2; exit 2 ;;
esac
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_SCALE_FACTOR WAYLAND_DISPLAY

# session WIDTHxHEIGHT: a fresh X server with openbox, and the viewer on the bundled register in it.
session() {
  kill "${pids[@]}" 2>/dev/null || true
  wait 2>/dev/null || true
  pids=()
  local n
  for n in $(seq 120 160); do [ -e "/tmp/.X$n-lock" ] || break; done
  Xvfb ":$n" -screen 0 "${1}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY=":$n"
  for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
  rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
  (cd "$root/data" && LC_ALL=$locale exec "$viewer" >"$work/viewer.log" 2>&1) &
  pids+=($!)
  for _ in $(seq 100); do xdotool search --onlyvisible --name "$caption" >/dev/null 2>&1 && break; sleep 0.1; done
  sleep 1
  main=$(xdotool search --onlyvisible --name "$caption" | head -1)
}
on_main() { # on_main KEY...: the keys, typed in the main window
  xdotool windowactivate --sync "$main"
  sleep 0.3
  xdotool key "$@"
  sleep 1.2
}
frame_of() { # frame_of WINDOW: the window with the window manager's frame, as WxH+X+Y
  local id=$1 parent
  parent=$(xwininfo -children -id "$id" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  # openbox reparents the window into its frame, a child of the root.
  xwininfo -id "$parent" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{printf "%dx%d+%d+%d", w, h, x, y}'
}
shot() { # shot NAME [GEOMETRY]: the screen, or the part of it GEOMETRY names
  local file="$out/$1$suffix.png"
  if [ $# -gt 1 ]; then import -window root -crop "$2" +repage "$file"; else import -window root "$file"; fi
  echo "$file"
}

# The main window alone, and the Find window beside it with a search made.
session 1600x1000
shot main-window "$(frame_of "$main")"
on_main ctrl+f
xdotool type --delay 30 "smith"
xdotool key Return
sleep 1.5
xdotool key Down
sleep 1
shot find-window

# The print list window: the Smiths on the list, through the Find window.
session 1600x1000
on_main ctrl+f
xdotool type --delay 30 "smith"
xdotool key Return
sleep 1.5
xdotool key "$add_all" # "Add all matches to print list"
sleep 0.5
xdotool key Escape
on_main ctrl+l
shot print-list

# The manual.
session 1600x1000
on_main F1
shot help-window

# All four windows on a small screen.
session 1280x800
for key in ctrl+f ctrl+r ctrl+m ctrl+i; do on_main "$key"; done
shot windows-1280x800

shots=(main-window find-window print-list help-window windows-1280x800)
if [ -n "$language" ]; then
  # The windows the manual shows alone: each beside the main window, with the frame the window
  # manager gave it and the main window's.
  for window in related-window:ctrl+r marks:ctrl+m stats-year:ctrl+i; do
    session 1600x1000
    if [ "${window%%:*}" = related-window ]; then
      # A record with relatives: Carter, Florence, the fourth Carter the Find window lists.
      on_main ctrl+f
      xdotool type --delay 30 "carter"
      xdotool key Return
      sleep 1.5
      xdotool key --delay 200 Down Down Down Down
      sleep 1
      xdotool key Escape
    fi
    on_main "${window#*:}"
    sleep 1
    beside=$(xdotool getactivewindow)
    shot "${window%%:*}" "$(frame_of "$beside")"
    shots+=("${window%%:*}")
  done
fi
for f in "${shots[@]}"; do
  convert "$out/$f$suffix.png" -colors 128 "PNG8:$out/$f$suffix.png"
done
