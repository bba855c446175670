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
app_id=$(basename "$metainfo" .metainfo.xml)
if ! messages=$(desktop-file-validate "$dir/$app_id.desktop" 2>&1) || [ -n "$messages" ]; then
  echo "FAIL: desktop-file-validate $app_id.desktop" >&2
  echo "$messages" >&2
  status=1
fi

# Any issue, down to an info, fails.
if ! appstreamcli validate --no-net --strict "$metainfo"; then
  echo "FAIL: appstreamcli validate $app_id.metainfo.xml" >&2
  status=1
fi

if ! xmllint --noout "$dir/mrv-viewer.mime.xml" "$svg"; then
  echo "FAIL: xmllint on the MIME type or the SVG icon" >&2
  status=1
fi

[ "$status" -eq 0 ] && echo "The launcher, the metainfo, the MIME type and the SVG icon are valid."
exit "$status"
