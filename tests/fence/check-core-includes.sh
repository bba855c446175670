#!/usr/bin/env bash
# Fails when a core library's source or header pulls in a header of Qt Widgets, Qt Gui or Qt Print
# Support, and names each such file with the first forbidden header it reaches.
#
#   check-core-includes.sh CXX FOLDER FLAGS [FOLDER FLAGS...]
#
# FLAGS is a file of the library's -I and -D options, one a line, as the build gives them.
set -uo pipefail

if [ $# -lt 3 ] || [ $(($# % 2)) -ne 1 ]; then
  echo "usage: $0 CXX FOLDER FLAGS [FOLDER FLAGS...]" >&2
  exit 2
fi
cxx=$1
shift
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One line per file: the flags file, then the file.
while [ $# -gt 0 ]; do
  folder=$1 flags=$2
  shift 2
  find "$folder" -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' \) -printf "$flags\t%p\n" | sort
done >"$tmp/files"

check() {
  local flags=$1 file=$2 deps
  if ! deps=$("$cxx" -std=c++20 "@$flags" -x c++ -M "$file" 2>&1); then
    printf '%s does not compile:\n%s\n' "$file" "$deps"
    return 1
  fi
  local bad
  bad=$(tr ' \\' '\n\n' <<<"$deps" | grep -m1 -E '/(QtWidgets|QtGui|QtPrintSupport)/')
  if [ -n "$bad" ]; then
    printf '%s includes %s\n' "$file" "$bad"
    return 1
  fi
}
export -f check
export cxx

count=$(wc -l <"$tmp/files")
if ! tr '\t' '\n' <"$tmp/files" | xargs -d '\n' -n 2 -P 4 bash -c 'check "$0" "$1"'; then
  echo "A core library must not use widgets, painting or printing: that belongs in app/." >&2
  exit 1
fi
echo "$count files of the core libraries use Qt Core (and Qt Sql) alone."
