#!/usr/bin/env bash
# The published site and the printed index at size: mrv-tool publish on generated registers of 200,000
# and 1,000,000 records on two cores (taskset -c 0,1; time, CPU, peak memory), the site's size beside
# the register's (also for the bundled register; as it lies and as gzip would send it) and what it is
# made of (the record pages: each record's values, its citation and their markup; the search's data),
# the searches of site-bench.mjs in Debian's Chromium on the 1,000,000-record site (time, files and bytes
# read), and mrv-tool index --pdf on both registers. Prints Markdown tables for the README, each measure
# beside its limit.
#
#   bench/site.sh            (MRV_BENCH_RUNS=N for the browser's runs of each search, default 5;
#                            MRV_JOBS=N for the build's jobs, default all cores)
#
# Builds Release with the benchmarks into build-bench/ (or MRV_BENCH_BUILD), as bench/compare.sh does.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${MRV_BENCH_BUILD:-$root/build-bench}  # elsewhere where the disk has no room
runs=${MRV_BENCH_RUNS:-5}
locale=en_US

"$root/scripts/install-deps.sh" bench
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMRV_BUILD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "${MRV_JOBS:-$(nproc)}" --target mrv-tool bench-registers
tool="$build/tool/mrv-tool"
registers="$build/bench/registers"
million="$registers/register-1000000.mrv"
[ -f "$million" ] || "$build/data/mrv-gen" --records 1000000 --seed 18921915 --out "$million"
tmp=$(mktemp -d)  # TMPDIR=/dev/shm where the disk has no room for a site of a million records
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

echo "mrv-tool publish on 2 cores (taskset -c 0,1); mrv-tool index on all."
echo
echo "| measure | records | wall (s) | CPU (s) | peak RSS (MB) | limit | met |"
echo "|---|---:|---:|---:|---:|---:|---|"
declare -A reg_of=([3000]="$root/data/Obitra.mrv" [200000]="$registers/register-200000.mrv" [1000000]="$million")
for n in 3000 200000 1000000; do
  measure taskset -c 0,1 "$tool" publish --file "${reg_of[$n]}" --locale "$locale" --out "$tmp/site-$n" >"$tmp/m"
  read -r wall cpu rss <"$tmp/m"
  limit=""
  [ "$n" = 1000000 ] && limit=20
  [ "$n" = 3000 ] || echo "| mrv-tool publish | $n | $wall | $cpu | $rss | ${limit:+< $limit s} | ${limit:+$(met "$wall" "$limit")} |"
done
for n in 200000 1000000; do
  reg="${reg_of[$n]}"
  measure "$tool" index --by surname --file "$reg" --locale "$locale" --pdf "$tmp/index-$n.pdf" >"$tmp/m"
  read -r wall cpu rss <"$tmp/m"
  pages=$(pdfinfo "$tmp/index-$n.pdf" | awk '/^Pages:/ { print $2 }')
  limit=$([ "$n" = 200000 ] && echo 15 || echo 60)
  echo "| mrv-tool index --by surname --pdf ($pages pages) | $n | $wall | $cpu | $rss | < $limit s | $(met "$wall" "$limit") |"
  rm -f "$tmp/index-$n.pdf"
done
echo
echo "| site | records | register (MB) | site (MB) | site / register | site gzipped (MB) | gzipped / register | files | limit | met |"
echo "|---|---:|---:|---:|---:|---:|---:|---:|---:|---|"
for n in 3000 200000 1000000; do
  awk -v n="$n" -v r="$(stat -c %s "${reg_of[$n]}")" -v s="$(du -sb "$tmp/site-$n" | cut -f1)" \
      -v g="$(gzipped "$tmp/site-$n")" -v f="$(find "$tmp/site-$n" -type f | wc -l)" 'BEGIN {
    printf "| published site | %d | %.1f | %.1f | %.2f | %.1f | %.2f | %d | < 1.5 | %s |\n",
      n, r / 1e6, s / 1e6, s / r, g / 1e6, g / r, f, (s / r < 1.5) ? "yes" : "no" }'
done
echo
# What the site is made of, in bytes a record and as a part of the register's size: of the record pages,
# the records' values (as the page writes them), their citations, and the markup around them (a row and
# its cells, the head and foot of a page); the search's data (every file under data/); the rest.
echo "| bytes a record | records | register | record pages | values | citation | markup | search data | rest |"
echo "|---|---:|---:|---:|---:|---:|---:|---:|---:|"
for n in 3000 200000 1000000; do
  python3 - "$tmp/site-$n" "$n" "$(stat -c %s "${reg_of[$n]}")" <<'PY'
import os, re, sys
site, n, register = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
def size(folder):
    return sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(os.path.join(site, folder)) for f in fs)
pages = values = citations = 0
for name in os.listdir(os.path.join(site, "records")):
    html = open(os.path.join(site, "records", name), "rb").read()
    pages += len(html)
    for row in re.findall(rb"<tr id=r[0-9]+>\n(.*?)(?=<tr|<tbody|\n</table)", html, re.S):
        cells = row.split(b"<td>")[1:]
        citations += len(cells[0])
        values += sum(len(c) for c in cells[1:])
total = size("")
data = size("data")
per = lambda b: "%.0f (%.2f)" % (b / n, b / register)
print("| per record (share of the register) | %d | %.0f | %s | %s | %s | %s | %s | %s |" % (
    n, register / n, per(pages), per(values), per(citations), per(pages - values - citations), per(data),
    per(total - pages - data)))
PY
  [ "$n" = 1000000 ] || rm -rf "$tmp/site-$n"
done
echo
mkdir -p "$tmp/node"
cp "$root/tests/site/package.json" "$root/tests/site/package-lock.json" "$root/bench/site-bench.mjs" "$tmp/node/"
(cd "$tmp/node" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null &&
  node site-bench.mjs --site "$tmp/site-1000000" --chromium "${MRV_CHROMIUM:-$(command -v chromium)}" --runs "$runs")
echo
echo "Load average before: $load_before; after: $(cut -d' ' -f1-3 /proc/loadavg). A typical surname search:"
echo "limit 200 ms, and under 100 KB read (gzip)."
