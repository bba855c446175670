#!/usr/bin/env bash
# Times mrv-tool against sqlite3 doing the same import and ordering as whole processes, runs the
# window's start-up benchmark, measures peak memory, and prints a Markdown table of medians.
#
#   bench/compare.sh            (MRV_BENCH_RUNS=N for the hyperfine runs, default 10)
#
# Builds Release with the benchmarks into build-bench/; the hyperfine exports are kept in
# build-bench/compare/.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
out="$build/compare"
runs=${MRV_BENCH_RUNS:-10}
startup_runs=${MRV_STARTUP_RUNS:-5}
locale=en_US

# ---- tools ----------------------------------------------------------------------------------
"$root/scripts/install-deps.sh" bench

# ---- build ----------------------------------------------------------------------------------
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMRV_BUILD_BENCH=ON -DMRV_BUILD_GUI=ON \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target mrv-tool mrv-gen startup-bench register-bench bench-registers
tool="$build/tool/mrv-tool"
startup="$build/bench/startup-bench"
registers="$build/bench/registers"
# A register of a million records for the memory and first-paint figures (not kept by the build).
million="$registers/register-1000000.mrv"
[ -f "$million" ] || "$build/data/mrv-gen" --records 1000000 --seed 18921915 --out "$million"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"

# ---- the registers as CSV for sqlite3 -------------------------------------------------------
# The register is Windows-1252; sqlite3 wants UTF-8. (-c drops the five bytes the code page leaves
# undefined, which the generator does not write anyway.)
# The dialects differ, which is fine for timing but means sqlite3 sees a slightly different table:
# our reader ends an unquoted column at any blank and skips the blanks after a comma, while sqlite's
# CSV import keeps blanks as part of the column and takes a quote after a blank as an ordinary
# character. The register writes ", " between columns, so sqlite3's columns carry a leading blank,
# and a quoted column holding a comma splits in two there (sqlite3 warns "extras ignored" on those
# few lines). Both still read one row per record and sort every row.
columns="book,page,line,surname,given,race,sex,age,father,mother,married,birthplace,occupation,"
columns+="month,day,year,deathplace,cause,duration,interment,intermentdate,recorddate,notes1,notes2"
sizes=(65535 200000)
for n in "${sizes[@]}"; do
  iconv -c -f CP1252 -t UTF-8 "$registers/register-$n.mrv" >"$tmp/register-$n.csv"
  # The table is created first, so .import reads the first line as data, not as a header.
  {
    echo "CREATE TABLE r($columns);"
    echo ".import --csv '$tmp/register-$n.csv' r"
  } >"$tmp/import-$n.sql"
  # Letters: the name order of every record, then the first position of each initial (26 lines out,
  # like mrv-tool letters).
  {
    cat "$tmp/import-$n.sql"
    echo "SELECT letter, min(pos) FROM (SELECT upper(substr(surname, 1, 1)) AS letter,"
    echo "  row_number() OVER (ORDER BY surname || ' ' || given COLLATE NOCASE) - 1 AS pos FROM r)"
    echo "  GROUP BY letter ORDER BY letter;"
  } >"$tmp/letters-$n.sql"
  # Records by name, then by father: two sorts, every record printed once, TAB-separated.
  {
    cat "$tmp/import-$n.sql"
    echo "CREATE TEMP TABLE byname AS SELECT * FROM r ORDER BY surname || ' ' || given COLLATE NOCASE;"
    echo ".mode tabs"
    echo "SELECT * FROM byname ORDER BY father COLLATE NOCASE;"
  } >"$tmp/records-$n.sql"
  # Both sides must have read every record, or the timings compare different work.
  got=$({ cat "$tmp/import-$n.sql"; echo "SELECT count(*) FROM r;"; } | sqlite3 :memory: 2>/dev/null | tail -1)
  mine=$("$tool" records --file "$registers/register-$n.mrv" --locale "$locale" | wc -l)
  if [ "$got" != "$n" ] || [ "$mine" != "$n" ]; then
    echo "compare.sh: records read from register-$n: sqlite3 $got, mrv-tool $mine, expected $n" >&2
    exit 1
  fi
done

# ---- whole processes under hyperfine --------------------------------------------------------
# Other work on the machine skews every figure below; the load is printed with the table.
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
median() { # median seconds of command number $2 (0-based) in hyperfine CSV $1
  awk -F, -v row="$(($2 + 2))" 'NR == row { print $4 }' "$1"
}
time_pair() { # name, size, mrv-tool command, sqlite3 command
  local name=$1 n=$2
  local r=$runs
  if [ "$n" -ge 200000 ]; then r=$(((runs + 1) / 2)); fi
  hyperfine --style basic --runs "$r" --warmup 1 \
    --export-json "$out/$name-$n.json" --export-csv "$out/$name-$n.csv" \
    -n "mrv-tool $name $n" "$3" -n "sqlite3 $name $n" "$4" >"$tmp/hyperfine-$name-$n.log"
}
for n in "${sizes[@]}"; do
  reg="$registers/register-$n.mrv"
  time_pair letters "$n" "'$tool' letters --file '$reg' --locale $locale >/dev/null" \
    "sqlite3 :memory: <'$tmp/letters-$n.sql' >/dev/null 2>&1"
  time_pair records "$n" "'$tool' records --order name,father --file '$reg' --locale $locale >/dev/null" \
    "sqlite3 :memory: <'$tmp/records-$n.sql' >/dev/null 2>&1"
done

# ---- the window's start-up ------------------------------------------------------------------
# Several runs of startup-bench per size; each measure's median is reported.
declare -A startup
for n in "${sizes[@]}" 1000000; do
  : >"$out/startup-$n.tsv"
  r=$startup_runs
  [ "$n" -ge 1000000 ] && r=1
  for _ in $(seq 1 "$r"); do
    QT_QPA_PLATFORM=offscreen "$startup" --register "$registers/register-$n.mrv" --locale "$locale" \
      >>"$out/startup-$n.tsv" 2>"$tmp/startup.err" || { cat "$tmp/startup.err" >&2; exit 1; }
  done
  for key in first_record_ms first_paint_ms tab_father_ms tab_name_ms date_walk_ms peak_rss_mb \
    person_find_ms peak_rss_after_find_mb; do
    startup[$key-$n]=$(awk -F'\t' -v k="$key" '$1 == k { print $2 }' "$out/startup-$n.tsv" | sort -g |
      awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
  done
done

# ---- peak memory ----------------------------------------------------------------------------
peak_kb() { # peak resident set of a command, in kB
  /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ { print $2 }'
}
big="$registers/register-200000.mrv"
mem_tool=$(peak_kb "$tool" records --order name,father --file "$big" --locale "$locale")
mem_sqlite=$(peak_kb sh -c "sqlite3 :memory: <'$tmp/records-200000.sql' 2>/dev/null")
mem_million=$(peak_kb "$tool" letters --file "$million" --locale "$locale")
mem_search_million=$(peak_kb "$tool" search --anywhere fever --file "$million" --locale "$locale")

# ---- the person search (Google Benchmark, in-process) -----------------------------------------
"$build/bench/register-bench" --benchmark_filter='BM_PersonSearch/records:200000' --benchmark_format=csv \
  >"$out/person-search.csv" 2>/dev/null
search_max=$(awk -F, 'NR > 1 && $1 ~ /BM_PersonSearch/ { ms = $3 + 0; if (ms > max) max = ms } END { print max + 0 }' \
  "$out/person-search.csv")
# Surname patterns of every shape on 70,000 records: the slowest of them.
"$build/bench/register-bench" --benchmark_filter='BM_PersonPattern' --benchmark_format=csv \
  >"$out/person-pattern.csv" 2>/dev/null
pattern_max=$(awk -F, 'NR > 1 && $1 ~ /BM_PersonPattern/ { ms = $3 + 0; if (ms > max) max = ms } END { print max + 0 }' \
  "$out/person-pattern.csv")

# ---- related records (Google Benchmark, in-process; memory of the first use at 1,000,000) -----
"$build/bench/register-bench" --benchmark_filter='BM_Related.*/records:200000' --benchmark_format=csv \
  >"$out/related.csv" 2>/dev/null
related_us=$(awk -F, 'NR > 1 && $1 ~ /BM_RelatedPerRecord/ { print $3 + 0 }' "$out/related.csv")
related_build_ms=$(awk -F, 'NR > 1 && $1 ~ /BM_RelatedIndexBuild/ { print $3 + 0 }' "$out/related.csv")
mem_related_million=$(peak_kb "$tool" related --position 0 --file "$million" --locale "$locale")
mem_caption_million=$(peak_kb "$tool" caption --file "$million" --locale "$locale")

# ---- the table ------------------------------------------------------------------------------
ms() { awk -v s="$1" 'BEGIN { printf "%.1f", s * 1000 }'; }
one() { awk -v v="$1" 'BEGIN { printf "%.1f", v }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v < t) ? "yes" : "no" }'; }

echo
echo "Medians on $(nproc) cores; mrv-tool and startup-bench with --locale $locale; hyperfine $runs runs"
echo "(half as many on 200,000), startup-bench $startup_runs runs. Load average before: $load_before;"
echo "after: $(cut -d' ' -f1-3 /proc/loadavg)."
echo
echo "| measure | records | mrv (ms) | sqlite3 (ms) | mrv / sqlite3 |"
echo "|---|---:|---:|---:|---:|"
for name in letters records; do
  for n in "${sizes[@]}"; do
    csv="$out/$name-$n.csv"
    a=$(median "$csv" 0)
    b=$(median "$csv" 1)
    label="mrv-tool letters vs import + ORDER BY name"
    [ "$name" = records ] && label="mrv-tool records --order name,father vs import + ORDER BY name, father"
    echo "| $label | $n | $(ms "$a") | $(ms "$b") | $(ratio "$a" "$b") |"
  done
done
echo
echo "| measure | records | median | target | met |"
echo "|---|---:|---:|---:|---|"
for n in "${sizes[@]}"; do
  t_first=200 t_father=20
  if [ "$n" -ge 200000 ]; then t_first=600 t_father=40; fi
  v=${startup[first_record_ms-$n]}
  echo "| start-up to first record, offscreen (ms) | $n | $(one "$v") | < $t_first | $(verdict "$v" "$t_first") |"
  v=${startup[tab_father_ms-$n]}
  echo "| tab change Name to Father, first time (ms) | $n | $(one "$v") | < $t_father | $(verdict "$v" "$t_father") |"
  v=${startup[tab_name_ms-$n]}
  echo "| tab change Father to Name, collation kept (ms) | $n | $(one "$v") | | |"
  v=${startup[date_walk_ms-$n]}
  echo "| date search walk over every record (ms) | $n | $(one "$v") | < 2 | $(verdict "$v" 2) |"
  v=${startup[peak_rss_mb-$n]}
  if [ "$n" -ge 200000 ]; then
    echo "| window peak RSS (MB) | $n | $(one "$v") | < 150 | $(verdict "$v" 150) |"
  else
    echo "| window peak RSS (MB) | $n | $(one "$v") | | |"
  fi
done
echo "| first paint of the window (ms) | 1000000 | $(one "${startup[first_paint_ms-1000000]}") | | |"
echo "| window peak RSS (MB) | 1000000 | $(one "${startup[peak_rss_mb-1000000]}") | | |"
v=${startup[peak_rss_after_find_mb-1000000]}
echo "| window peak RSS after a first Find Person, Anywhere \"fever\" (MB) | 1000000 | $(one "$v") | < 500 |" \
  "$(verdict "$v" 500) |"
echo "| that first Find Person, index included (ms) | 1000000 | $(one "${startup[person_find_ms-1000000]}") | | |"
echo "| mrv-tool search --anywhere fever peak RSS (MB) | 1000000 | $(mb "$mem_search_million") | < 500 |" \
  "$(verdict "$(mb "$mem_search_million")" 500) |"
echo "| mrv-tool letters peak RSS (MB) | 1000000 | $(mb "$mem_million") | < 600 | $(verdict "$(mb "$mem_million")" 600) |"
a=$(median "$out/letters-65535.csv" 0)
b=$(median "$out/letters-65535.csv" 1)
echo "| mrv-tool letters / sqlite3 import + ORDER BY | 65535 | $(ratio "$a" "$b") | <= 0.3 |" \
  "$(awk -v r="$(ratio "$a" "$b")" 'BEGIN { print (r <= 0.3) ? "yes" : "no" }') |"
echo "| person search, slowest of 11 kinds of criteria (ms) | 200000 | $(one "$search_max") | < 50 | $(verdict "$search_max" 50) |"
echo "| surname pattern, slowest of 10 shapes (ms) | 70000 | $(one "$pattern_max") | < 50 | $(verdict "$pattern_max" 50) |"
related_ms=$(awk -v us="$related_us" 'BEGIN { printf "%.3f", us / 1000 }')
echo "| related records of one record, mean (ms) | 200000 | $related_ms | < 1 | $(verdict "$related_ms" 1) |"
echo "| related records' index, built on first use (ms) | 200000 | $(one "$related_build_ms") | | |"
echo "| mrv-tool related peak RSS above mrv-tool caption (MB) | 1000000 |" \
  "$(mb "$((mem_related_million - mem_caption_million))") | | |"
echo "| mrv-tool records --order name,father peak RSS (MB) | 200000 | $(mb "$mem_tool") | < 300 |" \
  "$(verdict "$(mb "$mem_tool")" 300) |"
echo "| sqlite3 import + two ORDER BYs peak RSS (MB) | 200000 | $(mb "$mem_sqlite") | | |"
