#!/usr/bin/env bash
# Renders the launcher icons and the window's own icon from the SVG emblem. Run it after changing the
# SVG and commit the PNGs: the build uses them as they are and needs no SVG renderer.
#
#   app/icons/render-icons.sh        (needs rsvg-convert: apt-get install librsvg2-bin)
set -euo pipefail
icons=$(cd "$(dirname "$0")" && pwd)
svg="$icons/hicolor/scalable/apps/mrv-viewer.svg"

if ! command -v rsvg-convert >/dev/null; then
  echo "rsvg-convert is missing; install it with: apt-get install --no-install-recommends librsvg2-bin" >&2
  exit 1
fi

for size in 16 22 24 32 48 64 128 256; do
  dir="$icons/hicolor/${size}x${size}/apps"
  mkdir -p "$dir"
  rsvg-convert --width "$size" --height "$size" --format png --output "$dir/mrv-viewer.png" "$svg"
done
# The window's icon (compiled into the program) is the 32 px rendering.
cp "$icons/hicolor/32x32/apps/mrv-viewer.png" "$icons/mrv-viewer.png"
echo "Rendered the icons from $svg"
