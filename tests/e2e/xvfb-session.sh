# Sourced by the real-window suites: the folders, the clean-up, the helpers and a private X server.
#
# Before sourcing, a suite sets `artifacts` (the folder for screenshots and logs). Afterwards it has
# `work` (a temporary folder, removed at the end), `display` (the X server's, exported as DISPLAY) and
# `viewer_pid` (to set when it starts the viewer, which is then ended with the server). While
# `viewer_should_run` is 1, waiting fails at once when the viewer has ended. `needs` names the programs
# the suite cannot run without besides Xvfb: a missing one skips the suite (exit 77).

for program in Xvfb ${needs:-}; do
  if ! command -v "$program" >/dev/null; then
    echo "SKIP: $program is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

rm -rf "$artifacts"
mkdir -p "$artifacts"
artifacts=$(realpath "$artifacts")
work=$(mktemp -d)
xvfb_pid=""
viewer_pid=""
viewer_should_run=1
display=""

cleanup() {
  local status=$?
  set +e
  if [ $status -ne 0 ] && [ -n "$display" ]; then
    import -window root "$artifacts/failure.png" >/dev/null 2>&1 || true
    echo "screenshot at failure: $artifacts/failure.png" >&2
  fi
  if [ -n "$viewer_pid" ]; then
    kill "$viewer_pid" 2>/dev/null
    wait "$viewer_pid" 2>/dev/null
  fi
  # The clipboard owners that xclip leaves behind end with the server.
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$work"
  exit $status
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP PIPE

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

ok() {
  echo "ok - $*"
}

# The windows on the screen by title (a regular expression; regex TEXT makes one that matches TEXT
# exactly), and a screenshot into the artifacts folder.
visible_windows() { # visible_windows TITLE_REGEX: the ids of the visible windows so titled
  xdotool search --onlyvisible --name "$1" 2>/dev/null || true
}
one_visible() { [ "$(visible_windows "$1" | grep -c .)" -eq 1 ]; }
none_visible() { [ -z "$(visible_windows "$1")" ]; }
shot() { import -window root "$artifacts/$1.png"; }
regex() { printf '^%s$' "$(sed 's/[][().*^$+?{}|\\]/\\&/g' <<<"$1")"; }

# running PID: the process exists and has not ended (an ended child stays a zombie until waited for).
running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}

# wait_until SECONDS WHAT COMMAND...: polls COMMAND until it succeeds; fails naming WHAT after SECONDS.
wait_until() {
  local limit=$1 what=$2
  shift 2
  local end=$((SECONDS + limit))
  until "$@"; do
    if [ -n "$viewer_pid" ] && [ "$viewer_should_run" = 1 ] && ! running "$viewer_pid"; then
      fail "the viewer ended while waiting for $what (log: $artifacts/viewer.log)"
    fi
    [ $SECONDS -lt $end ] || fail "no $what after ${limit}s"
    sleep 0.05
  done
}

xvfb_serves() {
  DISPLAY=":$1" xdotool getdisplaygeometry >/dev/null 2>&1
}

# The first display from :70 to :99 that no other server holds. A run that loses the race for a display
# sees its server end, or finds the lock file naming another server, and tries the next one. The server
# must not reset when its last client leaves, or the viewer could connect while the readiness probe's
# departure resets it.
start_xvfb() {
  local n end
  for n in $(seq 70 99); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$artifacts/xvfb.log" 2>&1 &
    xvfb_pid=$!
    end=$((SECONDS + 20))
    until xvfb_serves "$n"; do
      running "$xvfb_pid" || break
      [ $SECONDS -lt $end ] || fail "Xvfb :$n did not start (log: $artifacts/xvfb.log)"
      sleep 0.05
    done
    if running "$xvfb_pid" && [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$xvfb_pid" ]; then
      display=":$n"
      return
    fi
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  fail "no free X display from :70 to :99"
}

start_xvfb
export DISPLAY=$display

# The viewer and mrv-tool share one locale, so they collate alike. No session bus: without one, D-Bus
# would try to start its own daemon for the X display, which would outlive the test. The settings (the
# recent registers) go to the test's own folder, not the user's.
export LC_ALL=C.UTF-8
export DBUS_SESSION_BUS_ADDRESS=disabled:
export XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
mkdir -m 700 "$XDG_RUNTIME_DIR"
