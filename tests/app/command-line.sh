#!/bin/bash
# The viewer's command line at its edges: --help and --version to a full device say so and exit 1, and
# what reaches stderr, from the viewer (an unknown option it quotes) or from Qt (a platform name it
# quotes), has its control characters escaped, so none of them reaches the terminal.
# Usage: command-line.sh MRV_VIEWER
viewer=$1
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}
export DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM=offscreen

for option in --help --version; do
    err=$("$viewer" "$option" 2>&1 >/dev/full)
    rc=$?
    [ "$rc" -eq 1 ] || fail "$option to a full device: exit $rc"
    [ "$err" = "mrv-viewer: cannot write the output" ] || fail "$option to a full device: '$err'"
done

err=$("$viewer" $'--\e[31mx' 2>&1 >/dev/null)
rc=$?
[ "$rc" -eq 1 ] || fail "an unknown option: exit $rc"
[[ $err == *"mrv-viewer: Unknown option '\\x1b[31mx'."* ]] || fail "an unknown option: '$err'"
[[ $err != *$'\e'* ]] || fail "an unknown option: an escape character reached stderr"

err=$(QT_QPA_PLATFORM=$'offscreen\e[1m' "$viewer" 2>&1 >/dev/null)
[[ $err == *'"offscreen\x1b[1m"'* ]] || fail "a platform name: '$err'"
[[ $err != *$'\e'* ]] || fail "a platform name: an escape character reached stderr"

exit $failed
