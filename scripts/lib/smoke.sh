# Sourced by the black-box smoke runs of the windowed programs: run on a private X server,
# start the real binary, wait for a window, do something until the program ends, and expect
# status 0. Every wait is bounded. The caller sets SMOKE_NAME (the prefix of its messages).
# shellcheck shell=bash
. "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

# smoke_on_private_x SCRIPT ARGS...: runs the script again on a private X server of its own,
# at most 90 seconds, unless it runs there already.
smoke_on_private_x() {
  if [ -z "${SMOKE_INSIDE:-}" ]; then
    exec env SMOKE_INSIDE=1 timeout 90 "${XVFB_RUN[@]}" "$@"
  fi
  export QT_QPA_PLATFORM=xcb
}

# smoke_start PROGRAM ARGS...: starts the program in the background, its output kept.
smoke_start() {
  smoke_log=$(mktemp)
  "$@" >"$smoke_log" 2>&1 &
  smoke_pid=$!
}

smoke_fail() {
  echo "$SMOKE_NAME: $*" >&2
  kill "$smoke_pid" 2>/dev/null || true
  sleep 1
  kill -9 "$smoke_pid" 2>/dev/null || true
  echo "--- program output ---" >&2
  cat "$smoke_log" >&2
  exit 1
}

# smoke_window TITLE_REGEX WHAT: the id of the visible window so titled; fails after 30 s.
smoke_window() {
  local window
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1 || true)
  [ -n "$window" ] || smoke_fail "the window $2 did not appear"
  echo "$window"
}

# smoke_until_end WHAT COMMAND...: runs the command (a click, a key) until the program ends,
# at most five times, each followed by five seconds of waiting; then expects status 0.
smoke_until_end() {
  local what=$1 status="" attempt
  shift
  for attempt in 1 2 3 4 5; do
    "$@" || true
    for _ in $(seq 1 20); do
      if ! kill -0 "$smoke_pid" 2>/dev/null; then
        set +e
        wait "$smoke_pid"
        status=$?
        set -e
        break 2
      fi
      sleep 0.25
    done
  done
  [ -n "$status" ] || smoke_fail "the program did not end after $what"
  if [ "$status" -ne 0 ]; then
    echo "$SMOKE_NAME: the program ended with status $status" >&2
    cat "$smoke_log" >&2
    exit 1
  fi
}
