#!/usr/bin/env bash
# Runs a test program on a screen of its own with a real window manager:
# starts Xvfb on a free display, openbox on it, runs the command there with
# Qt's X11 platform, and ends both again. Several can run at once (ctest -j):
# each Xvfb picks its own display.
#
#     tests/with_window_manager.sh PROGRAM [ARGUMENTS...]
#
# The exit code is the program's; 1 when the screen or the window manager
# could not be started.
set -uo pipefail

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
finish() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

# Waits up to ten seconds for a file to hold something.
wait_for() {
  for _ in $(seq 1 200); do
    [ -s "$1" ] && return 0
    sleep 0.05
  done
  return 1
}

# Xvfb writes the number of the display it took once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
if ! wait_for "$work/display"; then
  echo "with_window_manager: Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"

# openbox runs its start-up command once it manages the screen.
HOME="$work" openbox --sm-disable --startup "touch $work/managed" >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 1 200); do
  [ -e "$work/managed" ] && break
  sleep 0.05
done
if [ ! -e "$work/managed" ]; then
  echo "with_window_manager: openbox did not start" >&2
  cat "$work/openbox.log" >&2
  exit 1
fi

# Qt keeps its runtime files in a folder of the user's own; this one goes
# with the screen. The screen has no session bus, and none is to be looked
# for on it (the bus library would try to start one for the display).
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS="disabled:" QT_QPA_PLATFORM=xcb "$@"
status=$?
exit "$status"
