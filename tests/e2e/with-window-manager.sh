#!/usr/bin/env bash
# Runs a test program of the window in a real X server (Xvfb) under a window manager (openbox), as the
# desktop runs the viewer: windows are framed, placed and activated by the manager. The program's
# screenshots (MRV_ARTIFACTS) and the manager's log go to the artifacts folder.
#
# usage: with-window-manager.sh ARTIFACTS_DIR PROGRAM [ARGUMENT...]
# Exit: the program's; 77 (skipped) when Xvfb, openbox, xdotool or xprop is missing.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 ARTIFACTS_DIR PROGRAM [ARGUMENT...]" >&2
  exit 2
fi
artifacts=$1
shift

needs="openbox xdotool xprop"
# shellcheck source=tests/e2e/xvfb-session.sh
source "$(dirname "$0")/xvfb-session.sh"

openbox --sm-disable >"$artifacts/openbox.log" 2>&1 &
wm_pid=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until 20 "the window manager" wm_running
ok "openbox manages $display"

status=0
MRV_ARTIFACTS=$artifacts "$@" || status=$?
kill "$wm_pid" 2>/dev/null || true
wait "$wm_pid" 2>/dev/null || true
exit $status
