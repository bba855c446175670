#!/usr/bin/env bash
# The published site in Debian's Chromium (see site-test.mjs): installs the pinned npm packages with
# npm ci into WORK, generates a register of 200,000 records, and runs the browser on REGISTER (every check),
# on the small registers QUICK... and on the generated one (the searches through the address, from the
# disk).
#
# usage: site-test.sh MRV_TOOL MRV_GEN WORK REGISTER [QUICK...]
# Chromium is the one on PATH, or MRV_CHROMIUM. Without Chromium, Node or npm the test is skipped (exit
# 77), except under CI, where it fails.
set -euo pipefail
tool=$1
gen=$2
work=$3
register=$4
shift 4
quick=()
for q in "$@"; do quick+=(--quick "$q"); done
here=$(cd "$(dirname "$0")" && pwd)
chromium=${MRV_CHROMIUM:-$(command -v chromium || true)}
missing=()
[ -n "$chromium" ] && [ -x "$chromium" ] || missing+=(chromium)
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "missing: ${missing[*]} (scripts/install-deps.sh test installs them)"
  [ "${CI:-}" = true ] && exit 1
  exit 77
fi
mkdir -p "$work"
cp "$here/package.json" "$here/package-lock.json" "$here/site-test.mjs" "$work/"
cd "$work"
# Playwright's own browsers are never downloaded: the test drives Debian's.
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null
generated="$work/generated-200000.mrv"
[ -s "$generated" ] || "$gen" --records 200000 --seed 7 --out "$generated"
node site-test.mjs --tool "$tool" --work "$work" --chromium "$chromium" "${quick[@]}" --quick "$generated" \
  "$register" "$@" "$generated"
