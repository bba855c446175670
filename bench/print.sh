#!/usr/bin/env bash
# A print list of a million records in the real window (print-bench, offscreen): "Add all matches to
# print list", the same again, and the print preview of its 500,000 pages: the time to its first page,
# to the last page and one back, the pages it drew, and the memory the window holds before the preview,
# with it open and after it. Prints a Markdown table for the README.
#
#   bench/print.sh
#
# Builds Release with the benchmarks into build-bench/, as bench/compare.sh does.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
locale=en_US

"$root/scripts/install-deps.sh" bench

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMRV_BUILD_BENCH=ON -DMRV_BUILD_GUI=ON \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target print-bench mrv-gen
registers="$build/bench/registers"
million="$registers/register-1000000.mrv"
mkdir -p "$registers"
[ -f "$million" ] || "$build/data/mrv-gen" --records 1000000 --seed 18921915 --out "$million"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
QT_QPA_PLATFORM=offscreen "$build/bench/print-bench" --register "$million" --locale "$locale" \
  >"$tmp/print.tsv" 2>"$tmp/print.err" || { cat "$tmp/print.err" >&2; exit 1; }
value() { awk -F'\t' -v k="$1" '$1 == k { printf "%.1f", $2 }' "$tmp/print.tsv"; }
count() { awk -F'\t' -v k="$1" '$1 == k { printf "%d", $2 }' "$tmp/print.tsv"; }

echo
echo "print-bench on $(nproc) cores, --locale $locale, one run. Load average before: $load_before;"
echo "after: $(cut -d' ' -f1-3 /proc/loadavg)."
echo
echo "| measure | print list | value |"
echo "|---|---:|---:|"
list=$(count print_list)
echo "| Add all matches to print list (ms) | $list | $(value add_all_ms) |"
echo "| Add all matches again, nothing added (ms) | $list | $(value add_all_again_ms) |"
echo "| preview: its first page on the screen (ms) | $list | $(value preview_first_page_ms) |"
echo "| preview: to the last page (ms) | $list | $(value preview_last_page_ms) |"
echo "| preview: one page back (ms) | $list | $(value preview_page_turn_ms) |"
echo "| preview: pages drawn, of $(count preview_pages) | $list | $(count preview_pages_drawn) |"
echo "| window resident memory before the preview (MB) | $list | $(value rss_before_preview_mb) |"
echo "| the same at the preview's last page (MB) | $list | $(value preview_at_last_page_rss_mb) |"
echo "| the same after the preview (MB) | $list | $(value rss_after_preview_mb) |"
