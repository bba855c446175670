#!/bin/bash
# Screenshots of the Statistics window, one for each way of counting, on the bundled register:
# docs/images/stats-KIND.png. Runs the viewer under a private Xvfb and drives it with xdotool.
# Usage: scripts/stats-screenshots.sh [VIEWER]   (default build/app/mrv-viewer)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
viewer=$(realpath "${1:-$root/build/app/mrv-viewer}")
out="$root/docs/images"
log=$(mktemp)
display=:$((50 + RANDOM % 400))
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
viewer_pid=""
trap 'kill $viewer_pid $xvfb 2>/dev/null || true; rm -f "$log"' EXIT
export DISPLAY=$display
sleep 2
cd "$root/data"
"$viewer" Obitra.mrv >"$log" 2>&1 &
viewer_pid=$!
for _ in $(seq 60); do xdotool search --name "Tolvane" >/dev/null 2>&1 && break; sleep 1; done
sleep 3
main=$(xdotool search --name "Tolvane" | head -1)
# No window manager: a click and an explicit focus give the main window the keyboard.
xdotool mousemove 700 400 click 1
sleep 1
xdotool windowfocus "$main"
sleep 1
xdotool key ctrl+i
sleep 5
stats=$(xdotool search --name "Statistics" | head -1)
# Wide enough for the years' chart, as it opens where the screen has room.
xdotool windowmove "$stats" 0 0
xdotool windowsize "$stats" 1290 760
sleep 2
xdotool windowfocus "$stats"
sleep 1
xdotool key alt+b # "Count by"
sleep 1
kinds=(year month year-month age cause cause-group place)
for i in "${!kinds[@]}"; do
  if [ "$i" -gt 0 ]; then
    xdotool key Down
    sleep 3
  fi
  shot="$out/stats-${kinds[$i]}.png"
  import -window "$stats" "$shot"
  # A few colours are enough for the bar charts; the grid's shades keep their colours.
  [ "${kinds[$i]}" = year-month ] || convert "$shot" -colors 64 "PNG8:$shot"
  echo "$shot"
done
