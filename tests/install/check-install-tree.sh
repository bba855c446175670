#!/usr/bin/env bash
# Installs the build into an empty prefix and checks the tree a desktop reads: both programs; the
# launcher, and the program, icon and file type it names; every icon size; the file type as the MIME
# database and the desktop-file cache see it; the software-centre entry and what it names; and the
# sample register, which the installed mrv-tool must read.
#
# usage: check-install-tree.sh SOURCE_DIR BUILD_DIR BINDIR DATADIR PROJECT_VERSION
set -euo pipefail
# shellcheck source=tests/install/require-tools.sh
. "$(dirname "$0")/require-tools.sh"
# The cmake that configured the build, when CTest passes it.
cmake=${CMAKE_COMMAND:-cmake}
require_tools "$cmake" xmllint od update-mime-database update-desktop-database

src=$1
build=$2
version=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
bin="$prefix/$3"
share="$prefix/$4"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# DESTDIR would stage the files and skip the cache updates checked below.
if ! env -u DESTDIR "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  echo "FAIL: cmake --install $build (are mrv-viewer and mrv-tool built?)" >&2
  exit 1
fi

for program in mrv-viewer mrv-tool; do
  [ -x "$bin/$program" ] || fail "$bin/$program is missing or not executable"
done

# ---- the launcher and what it names ---------------------------------------------------------------
desktop="$share/applications/mrv-viewer.desktop"
[ -f "$desktop" ] || { fail "$desktop is missing"; exit 1; }
key() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
exec_line=$(key Exec)
[ -x "$bin/${exec_line%% *}" ] || fail "Exec=$exec_line names no installed program"
icon=$(key Icon)
[ -n "$icon" ] || fail "the launcher names no icon"

png_size() { # prints "WIDTH HEIGHT" of a PNG, or nothing when the file is no PNG
  [ "$(od -An -tx1 -N8 "$1" | tr -d ' \n')" = 89504e470d0a1a0a ] || return 0
  echo "$(od -An -tu4 --endian=big -j16 -N4 "$1" | tr -d ' ') $(od -An -tu4 --endian=big -j20 -N4 "$1" | tr -d ' ')"
}
for size in 16 22 24 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/$icon.png"
  if [ ! -f "$png" ]; then
    fail "$png is missing"
  elif [ "$(png_size "$png")" != "$size $size" ]; then
    fail "$png is not a ${size}x${size} PNG (found: $(png_size "$png"))"
  fi
done
svg="$share/icons/hicolor/scalable/apps/$icon.svg"
if [ ! -f "$svg" ]; then
  fail "$svg is missing"
elif [ "$(xmllint --xpath 'local-name(/*)' "$svg")" != svg ]; then
  fail "$svg is not an SVG image"
fi

# ---- the file type --------------------------------------------------------------------------------
mime="$share/mime/packages/mrv-viewer.xml"
type=""
if [ -f "$mime" ]; then
  type=$(xmllint --xpath "string(/*[local-name()='mime-info']/*[local-name()='mime-type']/@type)" "$mime")
  [ -n "$type" ] || fail "$mime declares no MIME type"
else
  fail "$mime is missing"
fi
case ";$(key MimeType)" in
  *";$type;"*) ;;
  *) fail "the launcher's MimeType=$(key MimeType) does not list $type" ;;
esac
# The rebuilt database, not just our file, must know the type by its file name.
grep -Eq "^[0-9]+:$type:\*\.mrv(:|$)" "$share/mime/globs2" 2>/dev/null ||
  fail "the installed MIME database does not map *.mrv to $type"
grep -Eq "^$type=(.*;)?mrv-viewer\.desktop;" "$share/applications/mimeinfo.cache" 2>/dev/null ||
  fail "the installed desktop-file cache does not open $type with mrv-viewer.desktop"

# ---- the software-centre entry --------------------------------------------------------------------
metainfo="$share/metainfo/mrv-viewer.metainfo.xml"
if [ -f "$metainfo" ]; then
  xpath() { xmllint --xpath "$1" "$metainfo"; }
  [ "$(xpath "string(/component/launchable[@type='desktop-id'])")" = mrv-viewer.desktop ] ||
    fail "the metainfo's launchable is not the installed launcher mrv-viewer.desktop"
  [ "$(xpath 'string(/component/id)')" = mrv-viewer ] ||
    fail "the metainfo's id is not the launcher's name, mrv-viewer"
  [ "$(xpath 'string(/component/provides/mediatype)')" = "$type" ] ||
    fail "the metainfo does not provide the media type $type"
  # The binaries it names and those installed are the same set.
  provided=$(for ((i = 1; i <= $(xpath 'count(/component/provides/binary)'); i++)); do
    printf '%s\n' "$(xpath "string(/component/provides/binary[$i])")"
  done | sort)
  installed=$(find "$bin" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort)
  [ "$provided" = "$installed" ] ||
    fail "the metainfo provides binaries [${provided//$'\n'/ }] but $bin holds [${installed//$'\n'/ }]"
  # Releases are listed newest first; the newest is the project's version, missing parts being zeros.
  expected=$version
  while [ "$(tr -cd . <<<"$expected" | wc -c)" -lt 2 ]; do expected="$expected.0"; done
  newest=$(xpath 'string(/component/releases/release[1]/@version)')
  [ "$newest" = "$expected" ] ||
    fail "the newest release in the metainfo is '$newest', the project's version is $version"
else
  fail "$metainfo is missing"
fi

# ---- the sample register --------------------------------------------------------------------------
sample="$share/mrv-viewer/Obitra.mrv"
cmp -s "$sample" "$src/data/Obitra.mrv" || fail "$sample is missing or differs from data/Obitra.mrv"
[ -f "$share/mrv-viewer/README.md" ] || fail "the sample's README.md is missing beside it"
if ! records=$("$bin/mrv-tool" records --file "$sample" 2>"$work/tool.err"); then
  cat "$work/tool.err" >&2
  fail "the installed mrv-tool cannot read the installed sample"
elif [ -z "$records" ]; then
  fail "the installed mrv-tool reads no records from the installed sample"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed; the install log:" >&2
  cat "$work/install.log" >&2
  exit 1
fi
echo "Installed tree complete: $prefix (removed)"
