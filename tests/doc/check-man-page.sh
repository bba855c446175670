#!/usr/bin/env bash
# A program's manual page and its --help name the same things: the subcommands, the options (long,
# and short ones of one letter) and the values an option takes ("--match begins|exact|sounds|pattern").
# Whatever one side names and the other does not fails the test, named one to a line, so that a new
# subcommand, option or value is documented in the same change. groff's warnings fail it too, as they
# would in lintian's check of the package.
#
# usage: check-man-page.sh PROGRAM MANUAL_PAGE SOURCE
#   MANUAL_PAGE is the page as built, SOURCE the file to edit (named in the messages).
set -euo pipefail
program=$1
page=$2
source=$3
name=$(basename "$program")
for tool in man grep sort comm; do
  command -v "$tool" >/dev/null || {
    echo "FAIL: $tool is not installed (scripts/test.sh installs it)" >&2
    exit 1
  }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$program" --help >"$work/help" 2>"$work/help.err"; then
  cat "$work/help.err" >&2
  echo "FAIL: $name --help did not succeed" >&2
  exit 1
fi
# Wide lines, no hyphenation at line ends: each name stays whole on one line.
LC_ALL=C.UTF-8 MANWIDTH=250 MAN_KEEP_FORMATTING= man --warnings -E UTF-8 -l "$page" >"$work/page" \
  2>"$work/page.err" || true
if [ -s "$work/page.err" ] || [ ! -s "$work/page" ]; then
  echo "FAIL: $source does not format cleanly:" >&2
  cat "$work/page.err" >&2
  exit 1
fi

# The names a text gives, one a line: "option --x", "option -x", "value --x word", "subcommand word".
# The subcommands are the first words of the lines that follow a "subcommands:" line in --help (indented
# by two columns: a deeper line continues the one above), and the tags of the SUBCOMMANDS section of
# the manual page (the lines indented by exactly seven columns).
matches() { grep -oP "$1" "$2" || true; } # a text may well name no short option
names() { # TEXT_FILE KIND(help|page)
  matches '(?<![\w-])--[a-z][a-z0-9-]*' "$1" | sed 's/^/option /'
  matches '(?<![\w-])-[a-zA-Z](?![\w-])' "$1" | sed 's/^/option /'
  matches '(?<![\w-])--[a-z][a-z0-9-]* [a-z][a-z0-9-]*(\|[a-z][a-z0-9-]*)+' "$1" |
    while read -r option values; do
      tr '|' '\n' <<<"$values" | sed "s/^/value $option /"
    done
  if [ "$2" = help ]; then
    awk '/^subcommands:/ { inside = 1; next } inside && !/^ / { inside = 0 }
         inside && /^  [^ ]/ { print "subcommand " $1 }' "$1"
  else
    awk '/^[A-Z]/ { inside = ($0 == "SUBCOMMANDS"); next }
         inside && /^       [^ ]/ { print "subcommand " $1 }' "$1"
  fi
}
names "$work/help" help | sort -u >"$work/help.names"
names "$work/page" page | sort -u >"$work/page.names"

status=0
if [ ! -s "$work/help.names" ]; then
  echo "FAIL: found nothing in $name --help; has its layout changed?" >&2
  status=1
fi
if missing=$(comm -23 "$work/help.names" "$work/page.names") && [ -n "$missing" ]; then
  echo "FAIL: $source does not document what $name --help lists:" >&2
  sed 's/^/  /' <<<"$missing" >&2
  status=1
fi
if extra=$(comm -13 "$work/help.names" "$work/page.names") && [ -n "$extra" ]; then
  echo "FAIL: $source documents what $name --help does not list (gone, or misspelt?):" >&2
  sed 's/^/  /' <<<"$extra" >&2
  status=1
fi
[ "$status" -eq 0 ] && echo "$source and $name --help name the same $(wc -l <"$work/help.names") things."
exit "$status"
