#!/usr/bin/env bash
# mrv-limit and mrv-tool letters print the same letter bar: on the bundled register, every fixture and
# generated registers (one read in a single part, larger ones in a part per core), in two locales.
#
#   limit-letters.sh MRV_LIMIT MRV_TOOL MRV_GEN WORK_DIR TEST_DATA_DIR BUNDLED_REGISTER
set -euo pipefail
limit=$1 tool=$2 gen=$3 work=$4 data=$5 bundled=$6
mkdir -p "$work"
"$gen" --records 3000 --seed 11 --out "$work/limit-3000.mrv"
"$gen" --records 70000 --seed 18921915 --out "$work/limit-70000.mrv"
failed=0
for register in "$bundled" "$data"/*.mrv "$work/limit-3000.mrv" "$work/limit-70000.mrv"; do
  for locale in en_US de_DE; do
    if ! diff <("$limit" --file "$register" --locale "$locale") \
      <("$tool" letters --file "$register" --locale "$locale" 2>/dev/null) >"$work/limit-diff.txt"; then
      echo "different letters for $register ($locale):"
      cat "$work/limit-diff.txt"
      failed=1
    fi
  done
done
exit $failed
