#!/usr/bin/env bash
# Makes the Debian package from an optimised build tree, as `cpack -G DEB` does for a user, and checks it
# as a distribution would: lintian reports no error and no warning; dpkg-shlibdeps named the libraries and
# the package names the platform plugin the window loads; the programs are stripped and hardened; and,
# unpacked with dpkg -x, it holds the tree a desktop reads (check-layout.sh) and none of the caches that
# the system's own triggers build.
#
# usage: check-package.sh BUILD_DIR    (a Release tree with mrv-viewer and mrv-tool built)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/install/require-tools.sh
. "$here/require-tools.sh"
# shellcheck source=tests/install/check-layout.sh
. "$here/check-layout.sh"
require_tools cpack lintian dpkg-deb dpkg-shlibdeps readelf xmllint od gzip man

src=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd)
# The version the build was made with, from the header the programs print it from.
version=$(sed -n 's/^#define MRV_VERSION "\(.*\)"$/\1/p' "$build/generated/ProjectVersion.h" 2>/dev/null || true)
[ -n "$version" ] || { echo "FAIL: $build/generated/ProjectVersion.h gives no version" >&2; exit 1; }
grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt" ||
  { echo "FAIL: $build is no Release tree (cmake --preset release)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! (cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack -G DEB in $build" >&2
  exit 1
fi
deb="$work/out/mrv-viewer_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { cat "$work/cpack.log" >&2; echo "FAIL: cpack made no $(basename "$deb")" >&2; exit 1; }

# ---- lintian: the informational tags are shown, errors and warnings fail --------------------------
# The overridden tags are shown too (O:), with the package's reason; they do not count, and lintian's
# exit status would, so the verdict is read from its lines.
status=0
lintian --display-info --show-overrides "$deb" >"$work/lintian.log" 2>&1 || status=$?
cat "$work/lintian.log"
[ "$status" -le 1 ] || fail "lintian could not check $(basename "$deb") (exit status $status)"
if grep -q '^[EW]: ' "$work/lintian.log"; then
  fail "lintian finds errors or warnings in $(basename "$deb")"
fi

# ---- what the package says of itself --------------------------------------------------------------
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = mrv-viewer ] || fail "the package is named '$(field Package)', not mrv-viewer"
[ "$(field Version)" = "$version" ] || fail "the package's version is '$(field Version)', not $version"
depends=", $(field Depends),"
# The scan of the linked libraries ran (names compared by their beginning: "libqt6core6t64" is one too)...
for library in libc6 libqt6core6 libqt6widgets6 libicu; do
  [[ $depends == *", $library"* ]] || fail "Depends lacks $library, which the programs link: $depends"
done
# ...and the platform plugin, which Qt loads and no scan sees, comes with the package that holds it here.
if plugin=$(dpkg -S '*/qt6/plugins/platforms/libqxcb.so' 2>/dev/null | cut -d: -f1 | head -n 1) &&
  [ -n "$plugin" ]; then
  [[ $depends == *", $plugin"[\ ,]* ]] || fail "Depends lacks $plugin, which holds the X11 platform plugin"
else
  fail "no installed package holds the X11 platform plugin libqxcb.so (scripts/install-deps.sh installs it)"
fi

# Qt's own dialogs speak the window's language through Qt's catalogues, which apt brings along.
[[ ", $(field Recommends)," == *", qt6-translations-l10n,"* ]] ||
  fail "Recommends lacks qt6-translations-l10n, Qt's catalogues for its dialogs: $(field Recommends)"

# ---- the files, unpacked as dpkg would install them -----------------------------------------------
root="$work/root"
dpkg -x "$deb" "$root"
bin="$root/usr/bin"
share="$root/usr/share"
man="$share/man"
check_layout

# The window's translations are built into the program: Qt resources, whose names are UTF-16 (each
# character after a NUL byte).
for language in es de; do
  name=$(printf 'mrv-viewer_%s[.]qm' "$language" | sed 's/[^][]\|\[[.]]/\\x00&/g')
  LC_ALL=C grep -qaP "$name" "$bin/mrv-viewer" ||
    fail "mrv-viewer carries no translation mrv-viewer_$language.qm"
done

for program in "$bin"/*; do
  name=$(basename "$program")
  readelf -S "$program" | grep -q '\.symtab' && fail "$name is not stripped"
  readelf -h "$program" | grep -q 'Type:[[:space:]]*DYN' || fail "$name is not position-independent"
  readelf -lW "$program" | grep -q GNU_RELRO || fail "$name has no RELRO segment"
  readelf -dW "$program" | grep -Eq '\((FLAGS|FLAGS_1)\).*\bNOW\b' || fail "$name is not bound immediately"
done

# The system's triggers build these from the installed files; a package that carried them would
# overwrite the whole system's.
for cache in mime/mime.cache mime/globs2 applications/mimeinfo.cache icons/hicolor/icon-theme.cache; do
  [ ! -e "$share/$cache" ] || fail "the package carries /usr/share/$cache, which the system's triggers build"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed; the package's files:" >&2
  dpkg-deb --contents "$deb" >&2
  exit 1
fi
echo "$(basename "$deb"): lintian clean, layout complete, stripped and hardened."
