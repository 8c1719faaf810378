#!/usr/bin/env bash
# Runs a command on Qt's X platform (xcb) under an X server of its own: an
# Xvfb of 1400 x 1000 pixels on a free display, ended with the command. The
# desktop tests that place, raise and scroll windows run this way besides
# offscreen, for the offscreen platform is not a window system: what a user
# sees on X is what these runs check. A machine without a display (CI, a
# fresh Debian) needs only the package xvfb (scripts/install-deps.sh tests).
#
# With --wm first, the window manager openbox runs on that display too, as
# it does for users: the frame then takes its place and size when the window
# manager gives them, later than it asks for them (package openbox, also
# installed by scripts/install-deps.sh tests). Both end with the command, and
# with this script when it is stopped (a time-out).
#
# Under load, as CI may run it (three busy loops per core), with
# scripts/under-load.sh, all of it on the cores you give it, so that a
# shared machine keeps the rest:
#
#     taskset -c 6,7 scripts/under-load.sh scripts/on-xvfb.sh --wm \
#         build/debug/tests/frame/qt/test_frame_qt --gtest_filter='Seeds/QtFrameSequences.*/0'
#     taskset -c 6,7 scripts/under-load.sh ctest --preset debug -R ':xcb$' -j2
#
# The Xvfb, the window manager, the test and the loops then share those
# cores; the loops end with the command, also when it fails or is stopped.
set -euo pipefail
wm=""
if [ "${1:-}" = "--wm" ]; then
  wm=openbox
  shift
fi
for tool in Xvfb $wm; do
  if ! command -v "$tool" >/dev/null; then
    echo "on-xvfb.sh: $tool is not installed (scripts/install-deps.sh tests installs it)" >&2
    exit 1
  fi
done
dir=$(mktemp -d)
xvfb="" manager="" command=""
finish() {
  for pid in $command $manager $xvfb; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$dir"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP
mkfifo "$dir/display"
# Xvfb picks a free display and writes its number to the descriptor given.
Xvfb -displayfd 3 -screen 0 1400x1000x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
xvfb=$!
if ! read -r -t 30 number <"$dir/display"; then
  echo "on-xvfb.sh: Xvfb did not start:" >&2
  cat "$dir/log" >&2
  exit 1
fi
export DISPLAY=":$number"
if [ -n "$wm" ]; then
  # openbox runs its --startup command once it manages the display.
  mkfifo "$dir/managing"
  openbox --sm-disable --startup "sh -c 'echo managing >\"$dir/managing\"'" >"$dir/wm.log" 2>&1 &
  manager=$!
  if ! read -r -t 30 _ <"$dir/managing"; then
    echo "on-xvfb.sh: openbox did not start:" >&2
    cat "$dir/wm.log" >&2
    exit 1
  fi
fi
export QT_QPA_PLATFORM=xcb
# In the background, so that a signal ends it and the servers at once.
"$@" &
command=$!
status=0
wait "$command" || status=$?
command=""
exit "$status"
