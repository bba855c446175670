#!/usr/bin/env bash
# The window's start-up and mrv-tool letters as ratios to the limit (bench/limit: mrv-limit, the least
# program that prints the same letter bar), on registers of 70,000, 200,000 and 1,000,000 records, on two
# cores and on eight; then the window after start-up (every tab, the first Find Person) and its peak
# memory. Each round runs the limit, letters and the window one after the other, so a ratio is taken
# from runs next to each other; the table gives the median of the rounds' ratios.
#
#   bench/startup.sh            (MRV_STARTUP_ROUNDS=N rounds, default 7; MRV_STARTUP_SIZES="70000 ...")
#
# Builds Release with the benchmarks into build-bench/ (as bench/compare.sh does).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
rounds=${MRV_STARTUP_ROUNDS:-7}
sizes=(${MRV_STARTUP_SIZES:-70000 200000 1000000})
locale=en_US

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMRV_BUILD_BENCH=ON -DMRV_BUILD_GUI=ON \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target mrv-tool mrv-gen mrv-limit startup-bench >/dev/null
tool="$build/tool/mrv-tool"
limit="$build/bench/limit/mrv-limit"
startup="$build/bench/startup-bench"
registers="$build/bench/registers"
mkdir -p "$registers"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

now_ms() { date +%s%N | awk '{ printf "%.3f", $1 / 1e6 }'; }
# Wall milliseconds of one command, its output thrown away.
wall_ms() {
  local a b
  a=$(now_ms)
  "$@" >/dev/null 2>&1
  b=$(now_ms)
  awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f", b - a }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { awk -F'\t' -v k="$1" '$1 == k { print $2 }' "$2"; }

echo "Medians of $rounds rounds; --locale $locale. Load average before: $(cut -d' ' -f1-3 /proc/loadavg)."
echo
echo "| cores | records | limit (ms) | letters (ms) | letters / limit | first record (ms) | first record / limit |"
echo "|---:|---:|---:|---:|---:|---:|---:|"
declare -A first
for cores in 0,1 0-7; do
  for n in "${sizes[@]}"; do
    reg="$registers/register-$n.mrv"
    [ -f "$reg" ] || "$build/data/mrv-gen" --records "$n" --seed 18921915 --out "$reg"
    # The limit must print what letters prints, or the ratios compare different work.
    if ! cmp -s <(taskset -c "$cores" "$limit" --file "$reg" --locale "$locale") \
      <(taskset -c "$cores" "$tool" letters --file "$reg" --locale "$locale"); then
      echo "startup.sh: mrv-limit and mrv-tool letters differ on $reg" >&2
      exit 1
    fi
    : >"$tmp/rounds"
    for _ in $(seq 1 "$rounds"); do
      l=$(wall_ms taskset -c "$cores" "$limit" --file "$reg" --locale "$locale")
      t=$(wall_ms taskset -c "$cores" "$tool" letters --file "$reg" --locale "$locale")
      QT_QPA_PLATFORM=offscreen taskset -c "$cores" "$startup" --register "$reg" --locale "$locale" \
        >"$tmp/startup.tsv" 2>/dev/null
      s=$(field first_record_ms "$tmp/startup.tsv")
      echo "$l $t $s" >>"$tmp/rounds"
      cp "$tmp/startup.tsv" "$tmp/startup-$cores-$n.tsv"
    done
    l=$(awk '{ print $1 }' "$tmp/rounds" | median)
    t=$(awk '{ print $2 }' "$tmp/rounds" | median)
    s=$(awk '{ print $3 }' "$tmp/rounds" | median)
    rt=$(awk '{ print $2 / $1 }' "$tmp/rounds" | median)
    rs=$(awk '{ print $3 / $1 }' "$tmp/rounds" | median)
    first[$cores-$n]=$s
    printf '| %s | %s | %.0f | %.0f | %.2f | %.0f | %.2f |\n' "$cores" "$n" "$l" "$t" "$rt" "$s" "$rs"
  done
done
echo
n=${sizes[-1]}
awk -v a="${first[0-7-$n]}" -v b="${first[0,1-$n]}" -v n="$n" \
  'BEGIN { printf "First record at %d records on 8 cores / on 2 cores: %.2f\n", n, a / b }'
echo
echo "The window on 2 cores at $n records, last round (ms; MB):"
echo
echo "| measure | value |"
echo "|---|---:|"
for key in tab_father_ms tab_name_ms tab_1_ms tab_2_ms tab_4_ms tab_5_ms tab_6_ms tab_0_ms tab_slowest_ms \
  person_find_ms mnuRelatedRecords_ms mnuStatistics_ms peak_rss_mb peak_rss_after_find_mb peak_rss_after_windows_mb; do
  echo "| $key | $(field "$key" "$tmp/startup-0,1-$n.tsv") |"
done
echo
echo "Load average after: $(cut -d' ' -f1-3 /proc/loadavg)."
