#!/usr/bin/env bash
# Installs what is missing, builds, and starts the viewer on the bundled register.
# Without a display it runs the viewer under Xvfb, saves a screenshot and prints its path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  "$root/scripts/install-deps.sh" run
  headless=0
else
  "$root/scripts/install-deps.sh" run-headless
  headless=1
fi
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build-release" --target mrv-viewer
viewer="$root/build-release/app/mrv-viewer"

# Started without a register, the viewer reads Obitra.mrv from its working folder.
cd "$root/data"
if [ "$headless" -eq 0 ]; then
  exec "$viewer"
fi

shot="$root/build-release/mrv-viewer.png"
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
viewer_pid=""
trap 'kill $viewer_pid "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 1 50); do
  DISPLAY="$display" xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done
DISPLAY="$display" "$viewer" &
viewer_pid=$!
for _ in $(seq 1 50); do
  DISPLAY="$display" xdotool search --name "Tolvane County" >/dev/null 2>&1 && break
  sleep 0.2
done
sleep 1
DISPLAY="$display" import -window root "$shot"
echo "No display: the viewer ran under Xvfb. Screenshot: $shot"
