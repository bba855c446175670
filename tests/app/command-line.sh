#!/bin/bash
# The viewer's command line at its edges: --help and --version to a full device say so and exit 1, and
# what reaches stderr, from the viewer (an unknown option it quotes) or from Qt (a platform name it
# quotes), has its control characters escaped, so none of them reaches the terminal; without a display
# it says so and exits 1.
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

# No display to open a window on: a message and exit 1, never SIGABRT; each way several times over, as a
# signal might come one time in many.
free_display=99
while [ -e "/tmp/.X11-unix/X$free_display" ]; do free_display=$((free_display + 1)); done
for setting in "DISPLAY= QT_QPA_PLATFORM=xcb" "DISPLAY=:$free_display QT_QPA_PLATFORM=xcb" \
               "DISPLAY= QT_QPA_PLATFORM=bogus" "DISPLAY= QT_QPA_PLATFORM="; do
    for _ in 1 2 3 4 5; do
        err=$(env $setting "$viewer" 2>&1 >/dev/null)
        rc=$?
        [ "$rc" -eq 1 ] || { fail "$setting: exit $rc"; break; }
        [[ $err == *"mrv-viewer: cannot open a window: no display could be used"* ]] ||
            { fail "$setting: '$err'"; break; }
    done
done

exit $failed
