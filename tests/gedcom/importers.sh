#!/usr/bin/env bash
# Exports a register with mrv-tool gedcom and has a real importer read it.
#
#   importers.sh perl|gramps MRV_TOOL GEDCOM_CHECK REGISTER [--long-name | --exported FILE]
#
# perl:   the Perl Gedcom module validates the file against the GEDCOM 5.5.1 grammar.
# gramps: Gramps imports it on the command line (into an empty home folder): its report must say "No errors
#         detected" (Gramps exits 0 even on errors), no date may be left as text (<datestr> in its own
#         format), no one may be named "Infant" or the like or after "See page", and the tree Gramps
#         exports again as GEDCOM must hold the same deaths, burials, causes, citation pages and families
#         (gedcom-check round-trip).
# Both first check the export's lines, pointers and links (gedcom-check structure), which the importers
# check loosely or not at all. --long-name exports a copy of the register under a file name long enough
# for the source record's line to go on in CONC lines on its own, with "@", a line break and letters beyond
# ASCII.
# --exported FILE checks FILE, an export of REGISTER made otherwise (the window's), instead of mrv-tool's.
#
# A missing importer skips the test with exit code 77 and says so; under CI (CI=true) it fails instead,
# since scripts/install-deps.sh test installs both.
set -euo pipefail
kind=$1 tool=$2 check=$3 register=$4 option=${5:-} exported=${6:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

missing() {
  if [ "${CI:-}" = true ]; then
    echo "FAILED: $1 is not installed (scripts/install-deps.sh test installs it)"
    exit 1
  fi
  echo "SKIPPED: $1 is not installed; scripts/install-deps.sh test installs it"
  exit 77
}
case $kind in
  perl) perl -MGedcom -e 1 2>/dev/null || missing "the Perl Gedcom module (libgedcom-perl)" ;;
  gramps) command -v gramps >/dev/null || missing "gramps" ;;
  *) echo "usage: $0 perl|gramps MRV_TOOL GEDCOM_CHECK REGISTER [--long-name | --exported FILE]" >&2; exit 2 ;;
esac

if [ "$option" = --long-name ]; then
  # 249 bytes before the line break ("1 PUBL " and they make 256), 255 in all: the most a name may have.
  name=""
  for _ in 1 2 3 4 5; do name+="Tolvane register @ Brenholm, Müller's copy "; done
  while [ "$(LC_ALL=C; echo ${#name})" -lt 249 ]; do name+="zz "; done
  name=$(LC_ALL=C; echo "${name:0:249}")
  name+=$'\nb.mrv'
  cp "$register" "$work/$name"
  register="$work/$name"
fi

ged="$work/export.ged"
if [ "$option" = --exported ]; then
  cp "$exported" "$ged"
else
  SOURCE_DATE_EPOCH=0 "$tool" gedcom --file "$register" >"$ged"
fi
"$check" structure "$ged"

case $kind in
  perl)
    # The module names the file and line of every problem it finds; validate's result alone decides.
    if ! LC_ALL=C perl -MGedcom -e \
      'exit(Gedcom->new(grammar_version => "5.5.1", gedcom_file => $ARGV[0], read_only => 1)->validate ? 0 : 1)' \
      "$ged" >"$work/perl.log" 2>&1; then
      cat "$work/perl.log"
      echo "FAILED: the Perl Gedcom module does not validate the export of $4"
      exit 1
    fi
    ;;
  gramps)
    # No display: given one (as the window's suites have), Gramps waits on it and never ends.
    mkdir "$work/home"
    if ! HOME="$work/home" env -u DISPLAY -u WAYLAND_DISPLAY \
      gramps -y -q -i "$ged" -e "$work/tree.gramps" -e "$work/back.ged" >"$work/report" 2>&1; then
      cat "$work/report"
      echo "FAILED: gramps ended with an error"
      exit 1
    fi
    if ! grep -q "No errors detected" "$work/report"; then
      cat "$work/report"
      echo "FAILED: Gramps reports problems importing the export of $4"
      exit 1
    fi
    if gzip -dc "$work/tree.gramps" | grep -n -B3 "<datestr" >"$work/datestr"; then
      head -40 "$work/datestr"
      echo "FAILED: Gramps kept dates of the export of $4 as text"
      exit 1
    fi
    # Nobody is called by the words a clerk wrote for a child without a name, nor after a reference.
    if gzip -dc "$work/tree.gramps" |
      grep -n -i -E "<first>(infant|baby|stillborn|unnamed|child|still born|not named|no name)([^a-z]|$)" \
        >"$work/placeholders"; then
      head -20 "$work/placeholders"
      echo "FAILED: Gramps names people of the export of $4 by placeholder words"
      exit 1
    fi
    if gzip -dc "$work/tree.gramps" | grep -n -i -E "<(first|surname|call)[^>]*>[^<]*see +page" >"$work/seepage"; then
      head -20 "$work/seepage"
      echo "FAILED: Gramps names people of the export of $4 after a \"See page\" reference"
      exit 1
    fi
    # The source record's name, cut into CONC and CONT lines, comes back whole.
    if [ "$option" = --long-name ]; then
      publication="Tolvane County Death Records - Brenholm, transcribed register ${name%%$'\n'*}"
      # grep reads all of its input: with -q it could end first, and gzip's broken pipe fail the test.
      if ! gzip -dc "$work/tree.gramps" | grep -F "<spubinfo>$publication" >/dev/null; then
        gzip -dc "$work/tree.gramps" | grep -A1 "<spubinfo>"
        echo "FAILED: Gramps did not read the register's name back whole"
        exit 1
      fi
    fi
    "$check" round-trip "$ged" "$work/back.ged"
    ;;
esac
echo "OK: $kind reads the export of $4 ($(grep -c ' INDI' "$ged") people)"
