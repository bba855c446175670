#!/usr/bin/env bash
# Prints a checksum of what every mrv-tool subcommand prints (stdout, stderr and exit code) for a set
# of calls on each register given, one line per call. Run it with the mrv-tool built before a change
# and with the one built after, and compare the two listings: a change that must not alter any result
# gives identical listings.
#
#   bench/same-outputs.sh MRV_TOOL REGISTER... > listing.txt
#   diff before.txt after.txt
set -uo pipefail
set -f # calls hold * and ?, never file names

if [ $# -lt 2 ]; then
  echo "usage: $0 MRV_TOOL REGISTER..." >&2
  exit 2
fi
tool=$1
shift
tmp=$(mktemp -d)
# The GEDCOM header is dated by it, so that two runs on different days print the same.
export SOURCE_DATE_EPOCH=1700000000
trap 'rm -rf "$tmp"' EXIT

# Calls without --file and --locale; every call runs once per register. A text of several words is
# quoted as in a shell ("search --anywhere 'not given'"). The marks calls share one database of the
# run, in order: each register's marks are set, listed, exported and cleared.
calls=(
  "records"
  "records --order name"
  "records --order name,father"
  "records --order death"
  "records --order page"
  "records --order name,mother"
  "records --order place"
  "records --order interment"
  "lists"
  "caption"
  "letters"
  "letters --order father"
  "find-date --month Any --day Any --year Any --presses 4"
  "find-date --month March --day Any --year 1900 --presses 3"
  "find-date --month June --day 5 --year Any --presses 3 --order name,death"
  "find-date --month Jnue --day 5 --year 1900"
  "find-date --month Any --day 32 --year 1900"
  "find-date --month Any --day Any --year 1700"
  "go --book 1 --page 7"
  "go --book 2 --page 12 --order name,page"
  "go --book 1 --page 9999"
  "go --book 2 --page -5"
  "find --box father --text Smith"
  "find --box mother --text Unknown"
  "find --box place --text Brenholm --order place"
  "find --box interment --text Nowhere"
  "copy --position 0"
  "copy --position 1 --order name,father"
  "cite --position 0"
  "cite --position 2 --order death"
  "related --position 0"
  "related --position 7 --order name,father"
  "related --position 100 --order death"
  "stats --by year"
  "stats --by month --order death"
  "stats --by year-month"
  "stats --by age --surname s"
  "stats --by cause"
  "stats --by cause-group --from 1900"
  "stats --by place"
  "search --surname s --order name"
  "search --surname smith --match sounds --from 1890 --to 1900"
  "search --surname m*r --match pattern --order name,death"
  "search --surname miller --match exact"
  "search --given ann --place creek"
  "search --parent john --order father"
  "search --interment cem --cause fever"
  "search --anywhere 18"
  "search --from 1900"
  "search --surname smith --match exact --order name"
  "search --surname schroeder --match dm --order name"
  "search --surname *son? --match pattern --order death"
  "search --surname ********er --match pattern"
  "search --given 'mary ann'"
  "search --given william --variants --order name"
  "search --parent 'john smith'"
  "search --parent m\xc3\xbcller --order name"
  "search --parent 'unknown (not'"
  "search --place l\xc3\xb6wenthal"
  "search --cause fever --to 1899"
  "search --anywhere fever"
  "search --anywhere e --order name"
  "search --anywhere zq"
  "search --anywhere cem. --order death"
  "search --anywhere jose"
  "search --anywhere jos\xc3\xa9"
  "search --anywhere schroder"
  "search --anywhere ss"
  "search --anywhere \xc3\xb6"
  "search --anywhere ---"
  "search --anywhere 'not given'"
  "search --anywhere 'mary ann' --order name"
  "search --from 1895 --to 1899"
  "search --surname b --given m --from 1895 --to 1910 --parent an --place twp --cause e --anywhere cem"
  "stats --by cause --anywhere fever"
  "search --parent 'william meyer' --variants"
  "search --given hattie --parent 'wm smith' --variants --order name"
  "search --surname obrien"
  "search --surname 'van buren' --match exact"
  "search --surname mc* --match pattern"
  "search --surname oehler"
  "search --from 18?? --to 18??"
  "search --from 190- --to 1905"
  "search --age-from 0 --age-to 1 --order name"
  "search --age-from 65 --sex f"
  "search --sex m --from 1900 --order death"
  "stats --by place --sex f"
  "stats --by month --age-to 4"
  "related --position 50 --order name"
  "related --position 1"
  "related --position 2999 --order father"
  "related --position 12345 --order place"
  "related --position 199999"
  "related --position 999999 --order name"
  "stats --by age"
  "stats --by cause-group"
  "stats --by year-month --surname m"
  "stats --by cause --order name"
  "stats --by place --from 1900 --to 1905"
  "stats --by year --anywhere fever"
  "stats --by age --cause consumption"
  "search --anywhere 1892"
  "search --anywhere 0101"
  "search --anywhere 18920101"
  "search --anywhere 'jan 5'"
  "search --anywhere 'lehmann, f'"
  "search --anywhere smith,"
  "search --anywhere '\"'"
  "search --anywhere jr"
  "search --anywhere '*'"
  "search --anywhere ' '"
  "search --anywhere ,"
  "search --anywhere twp. --given john"
  "search --anywhere fever --order name"
  "search --anywhere ed --surname b --from 1900"
  "search --anywhere \xc3\x9f"
  "search --anywhere ae"
  "search --anywhere \xc3\xa6"
  "export --protect-formulas"
  "export --anywhere e"
  "export --anywhere \xc3\x9f --protect-formulas"
  "export --anywhere 'mary ann' --surname b"
  "gedcom --anywhere 'not given'"
  "gedcom --anywhere jr"
  "gedcom --anywhere cem --from 1900"
  "stats --by place --anywhere cem --order name"
  "stats --by age --anywhere '*'"
  "stats --by cause-group --anywhere \xc3\xb6 --order death"
  "stats --by year-month --anywhere ,"
  "export --anywhere fever"
  "gedcom --anywhere fever --order death"
  "export"
  "export --order name,place"
  "export --surname b --order name"
  "gedcom"
  "gedcom --surname s --order name"
  "marks list --db \$tmp/marks.sqlite"
  "marks set --position 3 --star yes --status to-do --note 'order it' --db \$tmp/marks.sqlite"
  "marks set --book 1 --page 2 --line 1 --status confirmed --db \$tmp/marks.sqlite"
  "marks list --order name --db \$tmp/marks.sqlite"
  "marks list --status to-do --db \$tmp/marks.sqlite"
  "marks export --db \$tmp/marks.sqlite"
  "marks clear --position 3 --db \$tmp/marks.sqlite"
  "marks list --db \$tmp/marks.sqlite"
)

for register in "$@"; do
  for entry in "${calls[@]}"; do
    call=$(printf '%b' "$entry")
    eval "args=($call)"
    "$tool" "${args[@]}" --file "$register" --locale en_US >"$tmp/out" 2>"$tmp/err"
    rc=$?
    printf '%s %s %s\t%s %s\n' "$(sha256sum <"$tmp/out" | cut -c1-16)" \
      "$(sed -e "s|$tool|mrv-tool|g" -e "s|$tmp|TMP|g" "$tmp/err" | sha256sum | cut -c1-16)" "$rc" "$(basename "$register")" "$call"
  done
  # The import of the register's own export: the guessed profile, then the register it writes and the
  # report (the register's checksum stands in for stdout, which import leaves empty).
  "$tool" export --file "$register" >"$tmp/export.csv"
  "$tool" import --in "$tmp/export.csv" --guess >"$tmp/out" 2>"$tmp/err"
  rc=$?
  printf '%s %s %s\t%s %s\n' "$(sha256sum <"$tmp/out" | cut -c1-16)" "$(sha256sum <"$tmp/err" | cut -c1-16)" "$rc" \
    "$(basename "$register")" "import --guess of the export"
  rm -f "$tmp/imported.mrv"
  "$tool" import --in "$tmp/export.csv" --out "$tmp/imported.mrv" >"$tmp/out" 2>"$tmp/err"
  rc=$?
  printf '%s %s %s\t%s %s\n' "$(sha256sum <"$tmp/imported.mrv" | cut -c1-16)" "$(sha256sum <"$tmp/err" | cut -c1-16)" \
    "$rc" "$(basename "$register")" "import of the export"
done
