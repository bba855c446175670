#!/usr/bin/env bash
# File > Export as GEDCOM... in a real X server, through the real Save dialog: the file the window writes
# is the file mrv-tool gedcom writes for the same records, and the real importers read it (importers.sh:
# the Perl Gedcom module, and Gramps where it is installed). Screenshots go to the artifacts folder.
#
# usage: export-gedcom.sh MRV_VIEWER MRV_TOOL GEDCOM_CHECK REGISTER ARTIFACTS_DIR
# Exit 0: passed; 1: failed; 77: skipped because Xvfb, xdotool or import is missing.
set -euo pipefail

if [ $# -ne 5 ]; then
  echo "usage: $0 MRV_VIEWER MRV_TOOL GEDCOM_CHECK REGISTER ARTIFACTS_DIR" >&2
  exit 2
fi
viewer=$(realpath "$1")
tool=$(realpath "$2")
check=$(realpath "$3")
register=$(realpath "$4")
artifacts=$5
importers="$(dirname "$(realpath "$0")")/../gedcom/importers.sh"


needs="xdotool import"
# shellcheck source=tests/e2e/xvfb-session.sh
source "$(dirname "$0")/xvfb-session.sh"
ok "Xvfb on $display"

exists() { [ -s "$1" ]; }

# The register in a folder of its own, the viewer started there; both date the file on 1970-01-01.
export SOURCE_DATE_EPOCH=0
mkdir "$work/register" "$work/trees"
cp "$register" "$work/register/Obitra.mrv"
caption=$(cd "$work/register" && "$tool" caption)
(cd "$work/register" && exec "$viewer") >"$artifacts/viewer.log" 2>&1 &
viewer_pid=$!
wait_until 60 "main window titled '$caption'" one_visible "$(regex "$caption")"
win=$(visible_windows "$(regex "$caption")")

save_title=$(regex 'Export as GEDCOM')
# export_to PATH: File > Export as GEDCOM... by the keyboard; the whole register is the only set of
# records there is, so the Save dialog comes at once. PATH replaces the suggested name; Return saves.
export_to() {
  xdotool windowfocus --sync "$win"
  xdotool key alt+f
  sleep 0.3
  xdotool key g
  wait_until 30 "Save dialog titled 'Export as GEDCOM'" one_visible "$save_title"
  xdotool windowfocus --sync "$(visible_windows "$save_title")"
  xdotool key ctrl+a
  xdotool type --delay 10 "$1"
}

# The register's own path, typed in the Save dialog: refused with a message naming it, the dialog stays
# for another name, and the register is the bytes it was.
reg="$work/register/Obitra.mrv"
before=$(sha256sum <"$reg")
message_title=$(regex 'Tolvane County Death Records')
export_to "$reg"
xdotool key Return
wait_until 30 "the message refusing the register" one_visible "$message_title"
shot 01-register-refused
xdotool windowfocus --sync "$(visible_windows "$message_title")"
xdotool key Return
wait_until 30 "the message gone" none_visible "$message_title"
one_visible "$save_title" || fail "the Save dialog closed on the register's own name"
[ "$(sha256sum <"$reg")" = "$before" ] || fail "the register changed"
[ "$(ls -A "$work/register")" = Obitra.mrv ] || fail "more than the register in its folder: $(ls -A "$work/register")"
ok "the register itself is refused and stays as it was"

ged="$work/trees/window.ged"
xdotool windowfocus --sync "$(visible_windows "$save_title")"
xdotool key ctrl+a
xdotool type --delay 10 "$ged"
shot 02-save-dialog
xdotool key Return
wait_until 120 "the window's file $ged" exists "$ged"
wait_until 30 "the Save dialog gone" none_visible "$save_title"
shot 03-saved
(cd "$work/register" && "$tool" gedcom --order name) >"$work/tool.ged"
cmp "$ged" "$work/tool.ged" || fail "the window's file differs from mrv-tool gedcom --order name"
ok "File > Export as GEDCOM... writes what mrv-tool gedcom writes ($(grep -c ' INDI' "$ged") people)"
[ "$(ls -A "$work/trees")" = window.ged ] || fail "more than the file in its folder: $(ls -A "$work/trees")"
[ "$(sha256sum <"$reg")" = "$before" ] || fail "the register changed"

xdotool windowfocus --sync "$win"
xdotool key ctrl+q
viewer_should_run=0
wait "$viewer_pid" || fail "the viewer ended with status $?"
viewer_pid=""

# The real importers on the window's file (each skips itself where it is not installed, fails under CI).
for importer in perl gramps; do
  status=0
  bash "$importers" "$importer" "$tool" "$check" "$register" --exported "$ged" || status=$?
  case $status in
    0) ok "$importer imports the window's file" ;;
    77) echo "SKIP: $importer" ;;
    *) fail "$importer does not import the window's file" ;;
  esac
done
echo "screenshots: $artifacts"
