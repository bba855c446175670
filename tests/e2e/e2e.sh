#!/usr/bin/env bash
# The viewer in a real X server, driven as a user drives it: keys and clicks arrive through XTEST, the
# clipboard is read back with xclip and compared byte for byte with what mrv-tool prints for the same
# register in the same order. Screenshots of every stage go to the artifacts folder.
#
# usage: e2e.sh MRV_VIEWER MRV_TOOL REGISTER ARTIFACTS_DIR
# Exit 0: passed; 1: failed; 77: skipped because Xvfb, xdotool or xclip is missing.
set -euo pipefail

if [ $# -ne 4 ]; then
  echo "usage: $0 MRV_VIEWER MRV_TOOL REGISTER ARTIFACTS_DIR" >&2
  exit 2
fi
viewer=$(realpath "$1")
tool=$(realpath "$2")
register=$(realpath "$3")
artifacts=$4

if ! command -v import >/dev/null; then
  echo "FAIL: import (imagemagick) is not installed; scripts/install-deps.sh installs it" >&2
  exit 1
fi

needs="xdotool xclip"
# shellcheck source=tests/e2e/xvfb-session.sh
source "$(dirname "$0")/xvfb-session.sh"
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
ok "Xvfb on $display (${screen_w}x${screen_h})"

# ---- the viewer ----------------------------------------------------------------------------
cp "$register" "$work/Obitra.mrv"
cd "$work"

records=$("$tool" records | wc -l)
[ "$records" -ge 15 ] || fail "the fixture register needs at least 15 records, it has $records"
last=$((records - 1))

"$viewer" >"$artifacts/viewer.log" 2>&1 &
viewer_pid=$!

visible_window() { # visible_window TITLE_REGEX: prints the id of the one visible window so titled
  local ids
  ids=$(xdotool search --onlyvisible --name "$1" 2>/dev/null) || return 1
  [ "$(wc -l <<<"$ids")" -eq 1 ] && echo "$ids"
}
has_visible_window() { visible_window "$1" >/dev/null; }

wait_until 60 "visible main window" has_visible_window '^Tolvane County Death Records'
win=$(visible_window '^Tolvane County Death Records')
xdotool windowfocus --sync "$win"

# Client-area coordinates of the design become window coordinates below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$win")" # X Y WIDTH HEIGHT
win_x=$X win_y=$Y win_w=$WIDTH win_h=$HEIGHT
[ "$win_w" -eq 601 ] || fail "window width $win_w, designed client width 601"
[ "$win_h" -gt 544 ] || fail "window height $win_h leaves no room for the menu bar above the 601 x 544 client area"
menu_h=$((win_h - 544))
{ [ "$win_x" -eq $(((screen_w - win_w) / 2)) ] && [ "$win_y" -eq $(((screen_h - win_h) / 2)) ]; } ||
  fail "window at $win_x,$win_y, not centred on the ${screen_w}x${screen_h} screen"
ok "window $win_w x $win_h at $win_x,$win_y: client 601 x 544 below a menu bar of $menu_h, centred"

caption=$(xdotool getwindowname "$win")
expected_caption=$("$tool" caption)
[ "$caption" = "$expected_caption" ] || fail "caption '$caption', expected '$expected_caption'"
ok "caption: $caption"
# On X11, desktops match a window to its launcher by the window's class (its StartupWMClass).
xdotool search --class '^mrv-viewer$' | grep -qx "$win" || fail "the window's class is not mrv-viewer"
ok "window class mrv-viewer, as the launcher's StartupWMClass"

click() { # click X Y (client coordinates of the design)
  xdotool mousemove --window "$win" "$1" $(($2 + menu_h)) click 1
}

shot() {
  import -window root "$artifacts/$1.png"
}
shot 01-start

# ---- the clipboard ---------------------------------------------------------------------------

clipboard_is_empty() {
  [ -z "$(xclip -o -selection clipboard 2>/dev/null)" ]
}

clipboard_to() { # clipboard_to FILE: true once the clipboard holds a text, which FILE then has
  xclip -o -selection clipboard >"$1" 2>/dev/null && [ -s "$1" ]
}

# expect_copy NAME ORDER POSITION [KEY]: after the copy key (ctrl+c unless given), the clipboard holds
# exactly what mrv-tool copies for POSITION of the register sorted by ORDER, line ends included.
expect_copy() {
  local name=$1 order=$2 position=$3 key=${4:-ctrl+c}
  "$tool" copy --order "$order" --position "$position" >"$artifacts/$name.expected"
  # A stale text must not pass: the clipboard is emptied first, and the copy has to fill it again.
  printf '' | xclip -i -selection clipboard >/dev/null 2>&1
  wait_until 20 "empty clipboard before $name" clipboard_is_empty
  xdotool key "$key"
  wait_until 20 "clipboard text after $key ($name)" clipboard_to "$artifacts/$name.copied"
  if ! cmp -s "$artifacts/$name.expected" "$artifacts/$name.copied"; then
    diff <(cat -A "$artifacts/$name.expected") <(cat -A "$artifacts/$name.copied") >&2 || true
    fail "$name: $key copied other bytes than 'mrv-tool copy --order $order --position $position'"
  fi
  ok "$name: $key copies record $position of order $order ($(sed -n 6p "$artifacts/$name.copied" | tr -d '\r'))"
}

# ---- keys ------------------------------------------------------------------------------------

order=name
expect_copy start-ctrl-c "$order" 0
xdotool key End
expect_copy end "$order" "$last"
xdotool key Home
expect_copy home "$order" 0
xdotool key Left
expect_copy left-at-first "$order" 0
xdotool key ctrl+Right
expect_copy ctrl-right "$order" 10
expect_copy ctrl-shift-c "$order" 10 ctrl+shift+c
xdotool key Right
expect_copy right "$order" 11
xdotool key ctrl+Left
expect_copy ctrl-left "$order" 1
xdotool key Down
expect_copy down "$order" 2
xdotool key Up
expect_copy up "$order" 1
xdotool key ctrl+Down
expect_copy ctrl-down "$order" 11
xdotool key ctrl+Down
expect_copy ctrl-down-clamped "$order" "$last"
xdotool key ctrl+Up
expect_copy ctrl-up "$order" $((last - 10))
xdotool key Right
expect_copy right-at-last-minus-9 "$order" $((last - 9))

# ---- tabs ------------------------------------------------------------------------------------

# PageControl1 stands at 29,437 of the client area. Its tab bar is one row of seven tabs as wide as their
# captions; the points below lie inside each tab with the design's fonts. The pages begin 29 pixels
# below the control's top, 2 right of its left edge.
pc_x=29 pc_y=437
page_x=$((pc_x + 2)) page_y=$((pc_y + 29))
tab_names=(Name "Date of Death" Book/Page Father Mother "Place of Death" Interment)
tab_keys=(name death page father mother place interment)
tab_x=(25 98 189 257 310 391 481)
# The caption label of each tab's key field (left, top), which turns green while its tab is active.
key_left=(110 59 199 107 105 53 32)
key_top=(33 187 7 79 97 205 276)
active_tab=0

caption_is_green() { # caption_is_green LEFT TOP: some pixels of the label's text are green
  local green
  green=$(import -silent -window "$win" -crop "40x16+$1+$(($2 + menu_h))" +repage png:- |
    convert png:- -fx '(g - r > 0.25 && g - b > 0.25) ? 1 : 0' -format '%[fx:maxima]' info:)
  [ "$green" = 1 ]
}

# The tab change lets pending events run before it sorts, so a key sent right after the click could be
# handled before the new order exists. Its end is visible: the new key field turns green, the old one not.
tab_change_done() {
  caption_is_green "${key_left[$1]}" "${key_top[$1]}" && ! caption_is_green "${key_left[$2]}" "${key_top[$2]}"
}

choose_tab() { # choose_tab INDEX SHOT
  local index=$1
  click $((pc_x + tab_x[index])) $((pc_y + 14))
  wait_until 20 "green key field of the ${tab_names[index]} tab" tab_change_done "$index" "$active_tab"
  active_tab=$index
  order="$order,${tab_keys[index]}"
  shot "$2"
  expect_copy "tab-${tab_keys[index]}" "$order" 0
}

caption_is_green "${key_left[0]}" "${key_top[0]}" || fail "the Name field is not green at start"

choose_tab 1 02-tab-date-of-death

# Date search with month, day and year "Any": the first press finds the first record, the next one
# continues behind it.
hits=$("$tool" find-date --month Any --day Any --year Any --presses 2 --order "$order")
first_hit=$(sed -n 1p <<<"$hits" | cut -f2)
second_hit=$(sed -n 2p <<<"$hits" | cut -f2)
[ "$(sed -n 1p <<<"$hits" | cut -f1,3)" = $'hit\tFind next' ] || fail "mrv-tool find-date: $hits"
click $((page_x + 316 + 47)) $((page_y + 28 + 12)) # btnDeathDate
expect_copy find-first "$order" "$first_hit"
click $((page_x + 316 + 47)) $((page_y + 28 + 12))
expect_copy find-next "$order" "$second_hit"
[ "$second_hit" -gt "$first_hit" ] || fail "the second Find did not continue behind the first hit"
shot 03-date-search

choose_tab 2 04-tab-book-page
choose_tab 3 05-tab-father
choose_tab 4 06-tab-mother
choose_tab 5 07-tab-place-of-death
choose_tab 6 08-tab-interment
choose_tab 0 09-tab-name

# ---- letter bar --------------------------------------------------------------------------------

# Panel2 on the Name page: 26 buttons 19 pixels wide, the centre of "A" 28 right of the page's left and
# 31 below its top.
letter_target() { # letter_target LETTER: the letter's target position, or "-"
  "$tool" letters | awk -F '\t' -v l="$1" '$1 == l { print $2 }'
}
click_letter() {
  local index=$(($(printf '%d' "'$1") - 65))
  click $((page_x + 28 + 19 * index)) $((page_y + 31))
}

# G's first surname is written with bytes of Windows-1252 beyond ASCII (é, è, curly quotes): the
# clipboard carries them as UTF-8, as mrv-tool prints them.
target=$(letter_target G)
[ "$target" != - ] || fail "the fixture register has no surname with G"
click_letter G
expect_copy letter-G "$order" "$target"
grep -q 'Hélène' "$artifacts/letter-G.copied" || fail "letter G: the fixture's Hélène is not on the clipboard"
target=$(letter_target M)
[ "$target" != - ] || fail "the fixture register has no surname with M"
click_letter M
expect_copy letter-M "$order" "$target"
shot 10-letter-M
# A letter without surnames stays disabled: its click moves nothing.
[ "$(letter_target Q)" = - ] || fail "the fixture register should have no surname with Q"
click_letter Q
expect_copy letter-Q-disabled "$order" "$target"

# ---- About window ------------------------------------------------------------------------------

about_title='^About Tolvane County Death Records$'
# "About" by its mnemonic: the menu bar holds File, Edit, Search and About, so a click's place would
# depend on the fonts.
xdotool windowfocus --sync "$win"
xdotool key alt+a
wait_until 20 "visible About window" has_visible_window "$about_title"
about=$(visible_window "$about_title")
eval "$(xdotool getwindowgeometry --shell "$about")"
{ [ "$WIDTH" -eq 535 ] && [ "$HEIGHT" -eq 311 ]; } || fail "About window ${WIDTH}x$HEIGHT, designed 535 x 311"
# Centred across the screen; its top lies half the main window's frame-and-menu height below the main
# window's top.
{ [ "$X" -eq $((screen_w / 2 - 535 / 2)) ] && [ "$Y" -eq $((win_y + menu_h / 2)) ]; } ||
  fail "About window at $X,$Y, expected $((screen_w / 2 - 535 / 2)),$((win_y + menu_h / 2))"
ok "About window 535 x 311 at $X,$Y"
shot 11-about

about_gone() { ! has_visible_window "$about_title" && ! xdotool search --name "$about_title" >/dev/null 2>&1; }
xdotool windowfocus --sync "$about"
xdotool key Escape
wait_until 20 "About window closed by Escape" about_gone
ok "Escape closes the About window"
xdotool windowfocus --sync "$win"
expect_copy after-about "$order" "$target"

# Opened again, it is a fresh window at the same place.
xdotool windowfocus --sync "$win"
xdotool key alt+a
wait_until 20 "visible About window (second opening)" has_visible_window "$about_title"
about=$(visible_window "$about_title")
eval "$(xdotool getwindowgeometry --shell "$about")"
{ [ "$X" -eq $((screen_w / 2 - 535 / 2)) ] && [ "$Y" -eq $((win_y + menu_h / 2)) ]; } ||
  fail "About window opened again at $X,$Y"
xdotool windowfocus --sync "$about"
xdotool key Escape
wait_until 20 "About window closed by Escape (second opening)" about_gone
ok "the About window opens again at the same place and closes with Escape"

# ---- Find Person -------------------------------------------------------------------------------

# Ctrl+F opens the Find window with the cursor in the surname field; "fisher" sounds like Fischer
# (F260). The first Enter finds and puts the first match current in the table, the second shows it in
# the main window, whose copy must then be that record in the current order.
find_title='^Find Person$'
xdotool windowfocus --sync "$win"
xdotool key ctrl+f
wait_until 20 "visible Find window" has_visible_window "$find_title"
find_win=$(visible_window "$find_title")
[ "$find_win" != "$win" ] || fail "the Find window is not a window of its own"
xdotool type --delay 30 fisher
xdotool key Tab s Return Return
found=$("$tool" search --order "$order" --surname fisher --match sounds | cut -f1)
[ "$(wc -l <<<"$found")" -eq 1 ] && [ -n "$found" ] || fail "mrv-tool search: '$found'"
shot 12-find-person
xdotool windowfocus --sync "$win"
expect_copy find-person "$order" "$found"
xdotool windowfocus --sync "$find_win"
xdotool key Escape
find_gone() { ! has_visible_window "$find_title"; }
wait_until 20 "Find window closed by Escape" find_gone
ok "Escape closes the Find window"
xdotool windowfocus --sync "$win"

# ---- Close -------------------------------------------------------------------------------------

xdotool windowfocus --sync "$win"
click $((495 + 37)) $((405 + 14)) # btnClose, below Print
viewer_should_run=0
viewer_ended() { ! running "$viewer_pid"; }
wait_until 30 "end of the viewer after Close" viewer_ended
status=0
wait "$viewer_pid" || status=$?
viewer_pid=""
[ "$status" -eq 0 ] || fail "the viewer ended with status $status after Close (log: $artifacts/viewer.log)"
ok "Close ends the viewer with status 0"
echo "screenshots and clipboard texts: $artifacts"
