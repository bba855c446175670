#!/usr/bin/env bash
# Installs the Debian 12 packages a task needs, skipping those already installed.
#
#   scripts/install-deps.sh run           building and running the viewer (run.sh, with a display)
#   scripts/install-deps.sh run-headless  the same, plus what run.sh uses without a display: Xvfb to
#                                         run the viewer in, xdotool to wait for its window, ImageMagick
#                                         to take the screenshot
#   scripts/install-deps.sh [test]        all that, plus every test tool (test.sh) and what making and
#                                         checking the Debian package needs
#   scripts/install-deps.sh bench         all that, plus what the benchmark scripts time and measure with
#                                         (bench/compare.sh, bench/gedcom.sh)
#
# As root it runs apt-get itself, otherwise through sudo when sudo works without a password prompt.
# Failing both, it prints the missing packages and the command that installs them, and exits 1.
set -euo pipefail

run_packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-svg-dev libgl-dev libicu-dev
  # The window's translations: lupdate and lrelease, and the CMake functions that run them; Qt's own
  # catalogues, which put its dialogs (files, printing, the buttons of message boxes) in the same language.
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  # The research marks: Qt's SQLite driver (Qt SQL itself comes with qt6-base-dev) and xxHash, which
  # names a register by its content.
  libqt6sql6-sqlite libxxhash-dev
  fonts-liberation fonts-wine fonts-comic-neue fonts-dejavu-extra
  # The page images: TIFF scans through Qt's image plugins, a PDF a book through Qt PDF.
  qt6-image-formats-plugins qt6-pdf-dev
)
headless_packages=(xvfb xdotool imagemagick)
test_packages=(
  clang libclang-rt-14-dev libgtest-dev googletest libbenchmark-dev
  xauth xclip poppler-utils clang-format
  # The window manager the real-window tests run the viewer under (the Page Image window's tests, the
  # windows' layout), and xwininfo and xprop to see where it put them.
  openbox x11-utils
  # The install tests: the validators, and the MIME database that must learn the register's type.
  desktop-file-utils appstream libxml2-utils shared-mime-info
  # The package and its checks: cpack's dependency scan, lintian, and man for the manual-page test.
  dpkg-dev lintian man-db
  # The GEDCOM export's tests: real importers read what mrv-tool gedcom writes.
  gramps libgedcom-perl
  # The published site's test: Debian's Chromium, driven from Node by playwright-core (npm).
  chromium nodejs
  # The import's tests: spreadsheets made and read by LibreOffice.
  libreoffice-calc-nogui
)
# npm comes with Debian's nodejs as a package of its own, and inside some other builds of Node.
command -v npm >/dev/null || test_packages+=(npm)

bench_packages=(hyperfine sqlite3 time)

case ${1:-test} in
  run) packages=("${run_packages[@]}") ;;
  run-headless) packages=("${run_packages[@]}" "${headless_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${headless_packages[@]}" "${test_packages[@]}") ;;
  bench) packages=("${run_packages[@]}" "${headless_packages[@]}" "${test_packages[@]}" "${bench_packages[@]}") ;;
  *)
    echo "usage: $0 [run|run-headless|test|bench]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  sudo=(sudo)
else
  install="apt-get install -y --no-install-recommends ${missing[*]}"
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "This script is not root and cannot use sudo without a password. Install them with:" >&2
  if command -v sudo >/dev/null; then
    echo "  sudo apt-get update && sudo $install" >&2
  else
    echo "  su -c 'apt-get update && $install'" >&2
  fi
  echo "then run this again." >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
# env, because sudo drops the caller's environment.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
