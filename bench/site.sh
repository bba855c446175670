#!/usr/bin/env bash
# The published site and the printed index at size: mrv-tool publish on generated registers of 200,000
# and 1,000,000 records (time, CPU, peak memory, the site's size beside the register's, as it lies and as
# gzip would send it), the searches of site-bench.mjs in Debian's Chromium on the 1,000,000-record site,
# and mrv-tool index --pdf on both registers. Prints Markdown tables for the README, each measure beside
# its limit.
#
#   bench/site.sh            (MRV_BENCH_RUNS=N for the browser's runs of each search, default 5;
#                            MRV_JOBS=N for the build's jobs, default all cores)
#
# Builds Release with the benchmarks into build-bench/, as bench/compare.sh does.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
runs=${MRV_BENCH_RUNS:-5}
locale=en_US

"$root/scripts/install-deps.sh" bench
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMRV_BUILD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "${MRV_JOBS:-$(nproc)}" --target mrv-tool bench-registers
tool="$build/tool/mrv-tool"
registers="$build/bench/registers"
million="$registers/register-1000000.mrv"
[ -f "$million" ] || "$build/data/mrv-gen" --records 1000000 --seed 18921915 --out "$million"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
measure() { # wall seconds, CPU seconds (user + system) and peak resident set (MB) of a command
  if ! /usr/bin/time -o "$tmp/time" -f '%e %U %S %M' "$@" >/dev/null 2>"$tmp/err"; then
    echo "failed: $* ($(cat "$tmp/err"))" >&2
    exit 1
  fi
  awk '{ printf "%.1f %.1f %.0f\n", $1, $2 + $3, $4 / 1024 }' "$tmp/time"
}
met() { awk -v a="$1" -v b="$2" 'BEGIN { print (a < b) ? "yes" : "no" }'; }
# The bytes a web host sends when it compresses every file with gzip.
gzipped() { find "$1" -type f -print0 | xargs -0 -n 200 -P 2 sh -c 'for f; do gzip -6 -c "$f" | wc -c; done' sh | awk '{ s += $1 } END { print s }'; }

echo "| measure | records | wall (s) | CPU (s) | peak RSS (MB) | limit | met |"
echo "|---|---:|---:|---:|---:|---:|---|"
declare -A site_size site_gzip reg_size files
for n in 200000 1000000; do
  reg="$registers/register-$n.mrv"
  site="$tmp/site-$n"
  measure "$tool" publish --file "$reg" --locale "$locale" --out "$site" >"$tmp/m"
  read -r wall cpu rss <"$tmp/m"
  limit=""
  [ "$n" = 1000000 ] && limit=20
  echo "| mrv-tool publish | $n | $wall | $cpu | $rss | ${limit:+< $limit s} | ${limit:+$(met "$wall" "$limit")} |"
  reg_size[$n]=$(stat -c %s "$reg")
  site_size[$n]=$(du -sb "$site" | cut -f1)
  site_gzip[$n]=$(gzipped "$site")
  files[$n]=$(find "$site" -type f | wc -l)
  [ "$n" = 1000000 ] || rm -rf "$site"
done
for n in 200000 1000000; do
  reg="$registers/register-$n.mrv"
  measure "$tool" index --by surname --file "$reg" --locale "$locale" --pdf "$tmp/index-$n.pdf" >"$tmp/m"
  read -r wall cpu rss <"$tmp/m"
  pages=$(pdfinfo "$tmp/index-$n.pdf" | awk '/^Pages:/ { print $2 }')
  limit=$([ "$n" = 200000 ] && echo 15 || echo 60)
  echo "| mrv-tool index --by surname --pdf ($pages pages) | $n | $wall | $cpu | $rss | < $limit s | $(met "$wall" "$limit") |"
done
echo
echo "| site | records | register (MB) | site (MB) | site / register | site gzipped (MB) | gzipped / register | files | limit | met |"
echo "|---|---:|---:|---:|---:|---:|---:|---:|---:|---|"
for n in 200000 1000000; do
  awk -v n="$n" -v r="${reg_size[$n]}" -v s="${site_size[$n]}" -v g="${site_gzip[$n]}" -v f="${files[$n]}" 'BEGIN {
    printf "| published site | %d | %.1f | %.1f | %.2f | %.1f | %.2f | %d | < 1.5 | %s |\n",
      n, r / 1e6, s / 1e6, s / r, g / 1e6, g / r, f, (s / r < 1.5) ? "yes" : "no" }'
done
echo
mkdir -p "$tmp/node"
cp "$root/tests/site/package.json" "$root/tests/site/package-lock.json" "$root/bench/site-bench.mjs" "$tmp/node/"
(cd "$tmp/node" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null &&
  node site-bench.mjs --site "$tmp/site-1000000" --chromium "${MRV_CHROMIUM:-$(command -v chromium)}" --runs "$runs")
echo
echo "Load average before: $load_before; after: $(cut -d' ' -f1-3 /proc/loadavg). A typical surname search:"
echo "limit 200 ms, and under 100 KB read (gzip)."
