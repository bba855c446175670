#!/usr/bin/env bash
# Times the family-tree export: mrv-tool gedcom as a whole process (reading and importing the register,
# then writing the GEDCOM file to /dev/null) on generated registers of 65,535 and 200,000 records, its
# peak memory beside mrv-tool records on the same register, and the export alone in-process
# (gedcom-bench). Prints a Markdown table for the README.
#
#   bench/gedcom.sh             (MRV_BENCH_RUNS=N for the hyperfine runs, default 5)
#
# Builds Release with the benchmarks into build-bench/, as bench/compare.sh does.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
runs=${MRV_BENCH_RUNS:-5}
locale=en_US

"$root/scripts/install-deps.sh" bench

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMRV_BUILD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target mrv-tool gedcom-bench bench-registers
tool="$build/tool/mrv-tool"
registers="$build/bench/registers"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Other work on the machine skews every figure; the load is printed with the table.
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
measure() { # peak resident set (kB) and CPU seconds (user + system) of a command
  /usr/bin/time -v "$@" 2>&1 >/dev/null |
    awk -F': ' '/Maximum resident set size/ { rss = $2 } /User time/ { cpu += $2 } /System time/ { cpu += $2 }
      END { print rss, cpu }'
}
declare -A wall cpu rss rss_records bytes
for n in 65535 200000; do
  reg="$registers/register-$n.mrv"
  hyperfine --style basic --runs "$runs" --warmup 1 --export-csv "$tmp/gedcom-$n.csv" \
    "'$tool' gedcom --file '$reg' --locale $locale >/dev/null" >/dev/null
  wall[$n]=$(awk -F, 'NR == 2 { printf "%.0f", $4 * 1000 }' "$tmp/gedcom-$n.csv")
  read -r rss[$n] cpu[$n] < <(measure "$tool" gedcom --file "$reg" --locale "$locale")
  read -r rss_records[$n] _ < <(measure "$tool" records --file "$reg" --locale "$locale")
  bytes[$n]=$("$tool" gedcom --file "$reg" --locale "$locale" | wc -c)
done
"$build/bench/gedcom-bench" --benchmark_filter='BM_GedcomExportOnly/records:200000' --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true --benchmark_format=csv >"$tmp/alone.csv" 2>/dev/null
alone=$(awk -F, '$1 ~ /_median/ { printf "%.0f ms (CPU %.0f ms)", $3, $4 }' "$tmp/alone.csv")

mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
echo
echo "mrv-tool gedcom on $(nproc) cores, --locale $locale, hyperfine $runs runs (median). Load average before:"
echo "$load_before; after: $(cut -d' ' -f1-3 /proc/loadavg)."
echo
echo "| records | GEDCOM (MB) | wall (ms) | CPU (ms) | target | met | peak RSS (MB) | records' peak RSS (MB) |"
echo "|---:|---:|---:|---:|---:|---|---:|---:|"
for n in 65535 200000; do
  c=$(awk -v s="${cpu[$n]}" 'BEGIN { printf "%.0f", s * 1000 }')
  target="" met=""
  if [ "$n" = 200000 ]; then
    target="< 2000"
    met=$(awk -v v="${wall[$n]}" 'BEGIN { print (v < 2000) ? "yes" : "no" }')
  fi
  echo "| $n | $(awk -v b="${bytes[$n]}" 'BEGIN { printf "%.1f", b / 1e6 }') | ${wall[$n]} | $c | $target | $met |" \
    "$(mb "${rss[$n]}") | $(mb "${rss_records[$n]}") |"
done
echo
echo "The export alone, in-process (gedcom-bench, median of 3): $alone for 200,000 records."
