#!/usr/bin/env bash
# Times mrv-tool import of a transcription of 1,000,000 rows (the export of a generated register, as
# UTF-8 and again as Windows-1252) on two cores, and measures its peak memory, each as a ratio to its
# limit (3 s, 500 MB). Prints a Markdown table for the README.
#
#   bench/import.sh             (MRV_BENCH_RUNS=N for the hyperfine runs, default 5)
#
# Builds Release with the benchmarks into build-bench/, as bench/compare.sh does.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
runs=${MRV_BENCH_RUNS:-5}
rows=1000000
limit_ms=3000
limit_mb=500

"$root/scripts/install-deps.sh" bench

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMRV_BUILD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
# At most six jobs: the machine is shared.
cmake --build "$build" -j "$(( $(nproc) < 6 ? $(nproc) : 6 ))" --target mrv-tool mrv-gen
tool="$build/tool/mrv-tool"
registers="$build/bench/registers"
mkdir -p "$registers"
million="$registers/register-$rows.mrv"
[ -f "$million" ] || "$build/data/mrv-gen" --records "$rows" --seed 18921915 --out "$million"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$tool" export --file "$million" >"$tmp/utf-8.csv"
iconv -f UTF-8 -t CP1252 "$tmp/utf-8.csv" >"$tmp/windows-1252.csv"

# Two cores, as the target says; other work on the machine skews every figure, so the load is printed
# with the table.
cores=(taskset -c 0,1)
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
measure() { # peak resident set (kB) and CPU seconds (user + system) of a command
  /usr/bin/time -v "$@" 2>&1 >/dev/null |
    awk -F': ' '/Maximum resident set size/ { rss = $2 } /User time/ { cpu += $2 } /System time/ { cpu += $2 }
      END { print rss, cpu }'
}
declare -A wall cpu rss size
for encoding in utf-8 windows-1252; do
  csv="$tmp/$encoding.csv"
  size[$encoding]=$(stat -c %s "$csv")
  hyperfine --style basic --runs "$runs" --warmup 1 --export-csv "$tmp/$encoding.times" \
    "${cores[*]} '$tool' import --in '$csv' --out '$tmp/imported.mrv'" >/dev/null
  # The median, counted from the end: the command holds a comma of its own.
  wall[$encoding]=$(awk -F, 'NR == 2 { printf "%.0f", $(NF - 4) * 1000 }' "$tmp/$encoding.times")
  read -r rss[$encoding] cpu[$encoding] < <(measure "${cores[@]}" "$tool" import --in "$csv" --out "$tmp/imported.mrv")
done

echo
echo "mrv-tool import of $rows rows on 2 cores (taskset -c 0,1), hyperfine $runs runs (median)."
echo "Load average before: $load_before; after: $(cut -d' ' -f1-3 /proc/loadavg)."
echo
echo "| transcription | rows | wall (ms) | CPU (ms) | wall / $limit_ms ms | peak RSS (MB) | RSS / $limit_mb MB | met |"
echo "|---|---:|---:|---:|---:|---:|---:|---|"
for encoding in utf-8 windows-1252; do
  awk -v e="$encoding" -v s="${size[$encoding]}" -v n="$rows" -v w="${wall[$encoding]}" -v c="${cpu[$encoding]}" -v r="${rss[$encoding]}" \
    -v lw="$limit_ms" -v lm="$limit_mb" 'BEGIN {
      mb = r / 1024
      printf "| %s CSV, %.0f MB | %d | %d | %.0f | %.2f | %.1f | %.2f | %s |\n", e, s / 1e6, n, w, c * 1000, w / lw, mb,
        mb / lm, (w < lw && mb < lm) ? "yes" : "no"
    }'
done
