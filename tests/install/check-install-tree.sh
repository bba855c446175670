#!/usr/bin/env bash
# Installs the build into an empty prefix and checks the tree a desktop reads (check-layout.sh), and that
# the install taught the MIME database and the desktop-file cache the register's file type.
#
# usage: check-install-tree.sh SOURCE_DIR BUILD_DIR BINDIR DATADIR MANDIR PROJECT_VERSION
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=tests/install/require-tools.sh
. "$here/require-tools.sh"
# shellcheck source=tests/install/check-layout.sh
. "$here/check-layout.sh"
# The cmake that configured the build, when CTest passes it.
cmake=${CMAKE_COMMAND:-cmake}
require_tools "$cmake" xmllint od gzip update-mime-database update-desktop-database

src=$1
build=$2
version=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
bin="$prefix/$3"
share="$prefix/$4"
man="$prefix/$5"

# DESTDIR would stage the files and skip the cache updates checked below.
if ! env -u DESTDIR "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  echo "FAIL: cmake --install $build (are mrv-viewer and mrv-tool built?)" >&2
  exit 1
fi
check_layout

# The rebuilt database, not just our file, must know the type by its file name.
grep -Eq "^[0-9]+:$type:\*\.mrv(:|$)" "$share/mime/globs2" 2>/dev/null ||
  fail "the installed MIME database does not map *.mrv to $type"
grep -Eq "^$type=(.*;)?${app_id//./\\.}\.desktop;" "$share/applications/mimeinfo.cache" 2>/dev/null ||
  fail "the installed desktop-file cache does not open $type with $app_id.desktop"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed; the install log:" >&2
  cat "$work/install.log" >&2
  exit 1
fi
echo "Installed tree complete: $prefix (removed)"
