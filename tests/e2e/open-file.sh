#!/usr/bin/env bash
# The viewer's ways to a register in a real X server: a FILE named on the command line; started in a
# folder without Obitra.mrv, the message followed by the Open dialog, through which a register opens;
# started as the launcher starts it (--desktop), the register opened last, else the installed sample; and
# the question before a file that is no register opens.
# Captions are compared with what mrv-tool says for the same file. Screenshots go to the artifacts folder.
#
# usage: open-file.sh MRV_VIEWER MRV_TOOL REGISTER ARTIFACTS_DIR
# Exit 0: passed; 1: failed; 77: skipped because Xvfb, xdotool or import is missing.
set -euo pipefail

if [ $# -ne 4 ]; then
  echo "usage: $0 MRV_VIEWER MRV_TOOL REGISTER ARTIFACTS_DIR" >&2
  exit 2
fi
viewer=$(realpath "$1")
tool=$(realpath "$2")
register=$(realpath "$3")
artifacts=$4


needs="xdotool import"
# shellcheck source=tests/e2e/xvfb-session.sh
source "$(dirname "$0")/xvfb-session.sh"
ok "Xvfb on $display"
mkdir "$work/empty" "$work/other registers"
# The first records alone: a register whose years differ from the whole one's.
other="$work/other registers/short register.mrv"
head -n 3 "$register" >"$other"
other_caption=$("$tool" caption --file "$other")
full_caption=$("$tool" caption --file "$register")
[ "$other_caption" != "$full_caption" ] || fail "the short register has the caption of the whole one"
# A register the user named (command line, the desktop's start, the Open dialog) has its file name after
# the caption.
other_title="$other_caption - short register.mrv"
full_title="$full_caption - $(basename "$register")"
sample_title="$other_caption - Obitra.mrv"


start_viewer() { # start_viewer ARGS...: in the empty folder
  (cd "$work/empty" && exec "$viewer" "$@") >>"$artifacts/viewer.log" 2>&1 &
  viewer_pid=$!
}

end_viewer_with_ctrl_q() { # the Exit shortcut ends the program with status 0
  local win=$1 status=0
  xdotool windowfocus --sync "$win"
  xdotool key ctrl+q
  viewer_ended() { ! running "$viewer_pid"; }
  viewer_should_run=0
  wait_until 30 "end of the viewer after Ctrl+Q" viewer_ended
  wait "$viewer_pid" || status=$?
  viewer_pid=""
  viewer_should_run=1
  [ "$status" -eq 0 ] || fail "the viewer ended with status $status (log: $artifacts/viewer.log)"
}

# ---- a FILE on the command line --------------------------------------------------------------

start_viewer "../other registers/short register.mrv"
wait_until 60 "main window titled '$other_title'" one_visible "$(regex "$other_title")"
win=$(visible_windows "$(regex "$other_title")")
none_visible "$(regex 'Tolvane County Death Records')" || fail "a message box came up for a register that opens"
shot 01-file-argument
ok "mrv-viewer 'other registers/short register.mrv' shows '$other_title'"
end_viewer_with_ctrl_q "$win"
ok "Ctrl+Q ends the viewer"
grep -qF "$work/other registers/short register.mrv" "$XDG_CONFIG_HOME/mrv-viewer/mrv-viewer.conf" ||
  fail "the opened register is not among the recent registers in $XDG_CONFIG_HOME/mrv-viewer/mrv-viewer.conf"
ok "the register is kept among the recent registers, by its absolute path"

# ---- --desktop: the register opened last -----------------------------------------------------

start_viewer --desktop
wait_until 60 "main window titled '$other_title'" one_visible "$(regex "$other_title")"
none_visible "$(regex 'Tolvane County Death Records')" || fail "a message box came up for --desktop"
shot 02-desktop-last-register
ok "mrv-viewer --desktop opens the register opened last: '$other_title'"
end_viewer_with_ctrl_q "$(visible_windows "$(regex "$other_title")")"

# ---- no register: the message, then the Open dialog ------------------------------------------

message_title=$(regex 'Tolvane County Death Records')
empty_caption=$(regex 'Tolvane County Death Records - Brenholm')
open_title=$(regex 'Open Register')
start_viewer
wait_until 60 "message box about Obitra.mrv" one_visible "$message_title"
shot 03-no-register-message
xdotool windowfocus --sync "$(visible_windows "$message_title")"
xdotool key Return
wait_until 30 "Open dialog after the message" one_visible "$open_title"
one_visible "$empty_caption" || fail "no empty main window behind the Open dialog"
shot 04-open-dialog
ok "without Obitra.mrv: the message, then the Open dialog over the empty window"
xdotool windowfocus --sync "$(visible_windows "$open_title")"
xdotool key Escape
wait_until 30 "Open dialog closed" none_visible "$open_title"
win=$(visible_windows "$empty_caption")
[ -n "$win" ] || fail "the empty window went with the cancelled dialog"
ok "cancelled, the dialog leaves the empty window"

# Ctrl+O, the register's path typed into the dialog's file name, Return: the register opens.
xdotool windowfocus --sync "$win"
xdotool key ctrl+o
wait_until 30 "Open dialog after Ctrl+O" one_visible "$open_title"
xdotool windowfocus --sync "$(visible_windows "$open_title")"
xdotool type --delay 20 "$register"
xdotool key Return
wait_until 30 "main window titled '$full_title'" one_visible "$(regex "$full_title")"
none_visible "$open_title" || fail "the Open dialog stayed"
shot 05-opened
ok "Ctrl+O opens $register: '$full_title'"
end_viewer_with_ctrl_q "$(visible_windows "$(regex "$full_title")")"

# ---- --desktop with nothing opened yet: the installed sample; a text file is questioned ------

mkdir -p "$work/data home/mrv-viewer" "$work/fresh config"
cp "$other" "$work/data home/mrv-viewer/Obitra.mrv"
(cd "$work/empty" && XDG_CONFIG_HOME="$work/fresh config" XDG_DATA_HOME="$work/data home" exec "$viewer" \
  --desktop) >>"$artifacts/viewer.log" 2>&1 &
viewer_pid=$!
wait_until 60 "main window titled '$sample_title'" one_visible "$(regex "$sample_title")"
none_visible "$message_title" || fail "a message box came up for the sample"
win=$(visible_windows "$(regex "$sample_title")")
shot 06-desktop-sample
ok "mrv-viewer --desktop with no register opened yet shows the installed sample: '$sample_title'"

printf 'Dear cousin,\nthe register you asked for\nis at the courthouse.\n' >"$work/letter.txt"
xdotool windowfocus --sync "$win"
xdotool key ctrl+o
wait_until 30 "Open dialog after Ctrl+O" one_visible "$open_title"
xdotool windowfocus --sync "$(visible_windows "$open_title")"
xdotool type --delay 20 "$work/letter.txt"
xdotool key Return
wait_until 30 "the question about letter.txt" one_visible "$message_title"
shot 07-not-a-register
xdotool windowfocus --sync "$(visible_windows "$message_title")"
xdotool key Return
wait_until 30 "the question answered" none_visible "$message_title"
one_visible "$(regex "$sample_title")" || fail "Return on the question opened letter.txt"
! grep -qF letter.txt "$work/fresh config/mrv-viewer/mrv-viewer.conf" ||
  fail "the declined letter.txt is among the recent registers"
ok "a letter chosen in the Open dialog is questioned; Return (Cancel) keeps the register on view"
end_viewer_with_ctrl_q "$win"
echo "screenshots: $artifacts"
