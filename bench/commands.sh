#!/usr/bin/env bash
# mrv-tool's one-shot commands as ratios to the limit (bench/limit: mrv-limit, the least program that
# reads the register by the same column rules, keys and collates its names and orders it by name) and
# to the tools a user would pick instead: GNU sort for the listing by name, grep -i counting the lines
# that hold a text. On registers of 70,000, 200,000 and 1,000,000 records, on two cores and on every core of
# the machine. Each round runs the limit, then every command and its peer one after the other, so a
# ratio is taken from runs next to each other; the table gives the median of the rounds' ratios.
#
#   bench/commands.sh     (MRV_COMMANDS_ROUNDS=N rounds, default 5; MRV_COMMANDS_SIZES="70000 ...";
#                          MRV_COMMANDS_TOOL=PATH times another mrv-tool, one built before a change)
#
# Builds Release with the benchmarks into build-bench/ (as bench/startup.sh does).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
rounds=${MRV_COMMANDS_ROUNDS:-5}
sizes=(${MRV_COMMANDS_SIZES:-70000 200000 1000000})
locale=en_US

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMRV_BUILD_BENCH=ON -DBUILD_TESTING=OFF \
  >/dev/null
cmake --build "$build" -j "$(nproc)" --target mrv-tool mrv-gen mrv-limit >/dev/null
tool=${MRV_COMMANDS_TOOL:-$build/tool/mrv-tool}
limit="$build/bench/limit/mrv-limit"
registers="$build/bench/registers"
mkdir -p "$registers"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The commands, and after a "|" the peer that does the like work another way (none: only the limit); a
# peer writes its output to a file (sort is told to write to /dev/null).
commands=(
  "records"
  "records --order name|sort -t, -k4,4 -k5,5 -o /dev/null"
  "search --surname smith"
  "search --anywhere fever|env LC_ALL=C grep -a -i -c fever"
  "related --position 12345"
  "stats --by year"
  "stats --by month"
  "stats --by year-month"
  "stats --by age"
  "stats --by cause"
  "stats --by cause-group"
  "stats --by place"
  "export"
  "export --anywhere fever"
  "gedcom"
  "gedcom --anywhere fever"
)

now_ms() { date +%s%N | awk '{ printf "%.3f", $1 / 1e6 }'; }
# Wall milliseconds of one command, its output thrown away.
wall_ms() {
  local a b
  a=$(now_ms)
  "$@" >/dev/null 2>&1
  b=$(now_ms)
  awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f", b - a }'
}
# The same with the output kept in a file: grep stops at the first match when it writes to /dev/null.
wall_ms_kept() {
  local a b
  a=$(now_ms)
  "$@" >"$tmp/peer.out" 2>&1
  b=$(now_ms)
  awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f", b - a }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

all="0-$(($(nproc) - 1))"
echo "Medians of $rounds rounds; --locale $locale; SOURCE_DATE_EPOCH set. Load average before:" \
  "$(cut -d' ' -f1-3 /proc/loadavg)."
echo
echo "| cores | records | command | ms | / limit | peer | peer ms | / peer |"
echo "|---:|---:|---|---:|---:|---|---:|---:|"
export SOURCE_DATE_EPOCH=1700000000
for cores in 0,1 "$all"; do
  for n in "${sizes[@]}"; do
    reg="$registers/register-$n.mrv"
    [ -f "$reg" ] || "$build/data/mrv-gen" --records "$n" --seed 18921915 --out "$reg"
    # The limit must print what letters prints, or the ratios compare different work.
    if ! cmp -s <(taskset -c "$cores" "$limit" --file "$reg" --locale "$locale") \
      <(taskset -c "$cores" "$tool" letters --file "$reg" --locale "$locale"); then
      echo "commands.sh: mrv-limit and mrv-tool letters differ on $reg" >&2
      exit 1
    fi
    : >"$tmp/rounds"
    for _ in $(seq 1 "$rounds"); do
      line=$(wall_ms taskset -c "$cores" "$limit" --file "$reg" --locale "$locale")
      for entry in "${commands[@]}"; do
        read -r -a args <<<"${entry%%|*}"
        line+=" $(wall_ms taskset -c "$cores" "$tool" "${args[@]}" --file "$reg" --locale "$locale")"
        if [ "$entry" != "${entry#*|}" ]; then
          read -r -a peer <<<"${entry#*|}"
          line+=" $(wall_ms_kept taskset -c "$cores" "${peer[@]}" "$reg")"
        else
          line+=" 0"
        fi
      done
      echo "$line" >>"$tmp/rounds"
    done
    column=2
    for entry in "${commands[@]}"; do
      c=$column p=$((column + 1))
      ms=$(awk -v c="$c" '{ print $c }' "$tmp/rounds" | median)
      ratio=$(awk -v c="$c" '{ print $c / $1 }' "$tmp/rounds" | median)
      if [ "$entry" != "${entry#*|}" ]; then
        peer_ms=$(awk -v p="$p" '{ print $p }' "$tmp/rounds" | median)
        peer_ratio=$(awk -v c="$c" -v p="$p" '{ print $c / $p }' "$tmp/rounds" | median)
        printf '| %s | %s | `%s` | %.0f | %.2f | `%s` | %.0f | %.2f |\n' "$cores" "$n" "${entry%%|*}" "$ms" \
          "$ratio" "${entry#*|}" "$peer_ms" "$peer_ratio"
      else
        printf '| %s | %s | `%s` | %.0f | %.2f | | | |\n' "$cores" "$n" "${entry%%|*}" "$ms" "$ratio"
      fi
      column=$((column + 2))
    done
    l=$(awk '{ print $1 }' "$tmp/rounds" | median)
    printf '| %s | %s | limit (`mrv-limit`) | %.0f | 1.00 | | | |\n' "$cores" "$n" "$l"
  done
done
echo
echo "Load average after: $(cut -d' ' -f1-3 /proc/loadavg)."
