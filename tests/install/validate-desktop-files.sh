#!/usr/bin/env bash
# The launcher, the software-centre entry, the file type and the SVG icon, each checked by the tool
# desktops and software centres go by. Warnings fail too: they are tomorrow's rejections.
#
# usage: validate-desktop-files.sh DESKTOP_DIR METAINFO SVG_ICON
#   METAINFO is the metainfo as the build fills it in.
set -euo pipefail
# shellcheck source=tests/install/require-tools.sh
. "$(dirname "$0")/require-tools.sh"
require_tools desktop-file-validate appstreamcli xmllint
dir=$1
metainfo=$2
svg=$3
status=0

# desktop-file-validate exits 0 on warnings and hints, so any message at all counts as a failure.
if ! messages=$(desktop-file-validate "$dir/mrv-viewer.desktop" 2>&1) || [ -n "$messages" ]; then
  echo "FAIL: desktop-file-validate mrv-viewer.desktop" >&2
  echo "$messages" >&2
  status=1
fi

# The id stays the launcher's name, mrv-viewer, not a reverse domain name: the program gives that name
# as its desktop file name (its Wayland app id), so the id, the launcher's file name and the program
# change together or not at all. Those two notes are accepted; any other issue, down to an info, fails.
if ! appstreamcli validate --no-net --strict \
  --override=cid-desktopapp-is-not-rdns=pedantic,cid-contains-hyphen=pedantic \
  "$metainfo"; then
  echo "FAIL: appstreamcli validate mrv-viewer.metainfo.xml" >&2
  status=1
fi

if ! xmllint --noout "$dir/mrv-viewer.mime.xml" "$svg"; then
  echo "FAIL: xmllint on the MIME type or the SVG icon" >&2
  status=1
fi

[ "$status" -eq 0 ] && echo "The launcher, the metainfo, the MIME type and the SVG icon are valid."
exit "$status"
