#!/usr/bin/env bash
# Research marks at scale: mrv-tool marks import, list and export of a mark file marking every record of a
# generated register of 1,000,000 records (peak memory and time of each process), mrv-tool marks set on
# a database of 10 and of 100,000 marks (hyperfine), and the real window over the million marks
# (marks-window-bench: Ctrl+D with and without the Marks window, the window opened, a note of a million
# characters shown, the window's peak memory). Prints Markdown tables for the README.
#
#   bench/marks.sh             (MRV_BENCH_RUNS=N for the hyperfine runs, default 10)
#
# Builds Release with the benchmarks into build-bench/, as bench/compare.sh does.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
runs=${MRV_BENCH_RUNS:-10}

"$root/scripts/install-deps.sh" bench

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMRV_BUILD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target mrv-tool mrv-gen marks-window-bench bench-registers
tool="$build/tool/mrv-tool"
window="$build/bench/marks-window-bench"
export QT_QPA_PLATFORM=offscreen
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
measure() { # peak resident set (kB) and elapsed seconds of a command, its output thrown away
  /usr/bin/time -v "$@" 2>&1 >/dev/null |
    awk -F': ' '/Maximum resident set size/ { rss = $2 }
      /Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i] }
      END { print rss, s }'
}
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
under() { awk -v v="$1" -v l="$2" 'BEGIN { print (v < l) ? "yes" : "no" }'; }

# A million records, each marked (records entered twice share one mark).
"$build/data/mrv-gen" --records 1000000 --seed 18921915 --out "$tmp/million.mrv"
"$window" --register "$tmp/million.mrv" --write-mark-file "$tmp/million.csv"
marks=$(($(wc -l <"$tmp/million.csv") - 1))
declare -A rss secs
read -r rss[import] secs[import] < <(measure "$tool" marks import --in "$tmp/million.csv" --file "$tmp/million.mrv" \
  --db "$tmp/million.sqlite")
read -r rss[list] secs[list] < <(measure "$tool" marks list --file "$tmp/million.mrv" --db "$tmp/million.sqlite")
read -r rss[export] secs[export] < <(measure "$tool" marks export --file "$tmp/million.mrv" --db "$tmp/million.sqlite")
read -r rss[caption] secs[caption] < <(measure "$tool" caption --file "$tmp/million.mrv")

# marks set on the 200,000-record register, with 10 and with 100,000 marks in the database.
reg="$build/bench/registers/register-200000.mrv"
"$window" --register "$reg" --write-mark-file "$tmp/200k.csv"
declare -A set_ms
for n in 10 100000; do
  head -n $((n + 1)) "$tmp/200k.csv" >"$tmp/first-$n.csv"
  "$tool" marks import --in "$tmp/first-$n.csv" --file "$reg" --db "$tmp/set-$n.sqlite" >/dev/null
  hyperfine --style basic --runs "$runs" --warmup 1 --export-csv "$tmp/set-$n.txt" \
    "'$tool' marks set --position 7 --status to-do --file '$reg' --db '$tmp/set-$n.sqlite'" >/dev/null
  set_ms[$n]=$(awk -F, 'NR == 2 { printf "%.1f", $4 * 1000 }' "$tmp/set-$n.txt")
done

# The window over the million marks, in a process of its own after the database is made.
mkdir "$tmp/data"
"$window" --register "$tmp/million.mrv" --data "$tmp/data" --prepare >/dev/null 2>&1
"$window" --register "$tmp/million.mrv" --data "$tmp/data" 2>/dev/null >"$tmp/window.txt"
w() { awk -F'\t' -v k="$1" '$1 == k { printf "%.1f", $2 }' "$tmp/window.txt"; }

echo
echo "$(nproc) cores; /usr/bin/time -v for the processes, hyperfine $runs runs (median) for marks set."
echo "Load average before: $load_before; after: $(cut -d' ' -f1-3 /proc/loadavg)."
echo
echo "| measure | marks | peak RSS (MB) | target | met | time (s) |"
echo "|---|---:|---:|---:|---|---:|"
for step in import list export; do
  echo "| mrv-tool marks $step, 1,000,000 records | $marks | $(mb "${rss[$step]}") | < 500 | $(under "$(mb "${rss[$step]}")" 500) | ${secs[$step]} |"
done
echo "| mrv-tool caption, the register alone | | $(mb "${rss[caption]}") | | | ${secs[caption]} |"
echo
echo "| measure | value | target | met |"
echo "|---|---:|---:|---|"
echo "| mrv-tool marks set, 200,000 records, 10 marks (ms) | ${set_ms[10]} | | |"
echo "| mrv-tool marks set, 200,000 records, 100,000 marks (ms) | ${set_ms[100000]} | the same | $(awk -v a="${set_ms[10]}" -v b="${set_ms[100000]}" 'BEGIN { print (b < a * 1.2) ? "yes" : "no" }') |"
echo "| Ctrl+D, Marks window open, 1,000,000 marks (ms, median) | $(w mark_with_marks_window_ms) | < 50 | $(under "$(w mark_with_marks_window_ms)" 50) |"
echo "| Ctrl+D, Marks window open, slowest (ms) | $(w mark_with_marks_window_slowest_ms) | | |"
echo "| Ctrl+D, Marks window closed (ms, median) | $(w mark_ms) | | |"
echo "| first Ctrl+D: the database opened, its marks read (ms) | $(w first_mark_ms) | | |"
echo "| Marks window opened on 1,000,000 marks (ms) | $(w open_marks_window_ms) | | |"
echo "| another program's change taken in, 1,000,000 marks read again (ms) | $(w take_in_outside_change_ms) | | |"
echo "| a record with a note of 1,000,000 characters shown (ms) | $(w show_long_note_ms) | | |"
echo "| the window's peak RSS, 1,000,000 records and marks (MB) | $(w peak_rss_mb) | | |"
