#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a normal build and once under
# AddressSanitizer and UndefinedBehaviorSanitizer; runs the fuzzers for a bounded time; builds the Debian
# package from an optimised build and checks it. Every build treats warnings as errors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/install-deps.sh" test
jobs=$(nproc)

# Every C++ file is formatted as .clang-format says.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

# The builds are those of CMakePresets.json (build/, build-asan/, build-fuzz/, build-release/).
cmake --preset debug -DMRV_WERROR=ON >/dev/null
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"

cmake --preset asan -DMRV_WERROR=ON >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

# The fuzzers: the file reader with the import, the name and date rules, the GEDCOM writer, the
# mark-file reader and the import of transcriptions, each for a bounded time.
cmake --preset fuzz -DMRV_WERROR=ON >/dev/null
cmake --build --preset fuzz -j "$jobs"
fuzz_seconds=${MRV_FUZZ_SECONDS:-30}
for target in import names gedcom marks transcription; do
  corpus=$(mktemp -d)
  cp "$root/tests/fuzz/corpus/$target/"* "$corpus/"
  echo "Fuzzing $target for ${fuzz_seconds}s"
  ASAN_OPTIONS=detect_leaks=1 "$root/build-fuzz/tests/fuzz/fuzz_$target" -max_total_time="$fuzz_seconds" \
    -max_len=8192 -print_final_stats=0 "$corpus" 2>"$corpus/log" || { tail -40 "$corpus/log"; exit 1; }
  tail -1 "$corpus/log"
  rm -rf "$corpus"
done

# The Debian package, from the optimised build users get: lintian's verdict, the control fields, the
# hardening, and the files where the desktop looks for them. The benchmarks are built with it (not run,
# and without their registers), so that they keep compiling; they install nothing.
cmake --preset release -DMRV_WERROR=ON -DMRV_BUILD_BENCH=ON >/dev/null
cmake --build --preset release -j "$jobs"
bash "$root/tests/install/check-package.sh" "$root/build-release"
