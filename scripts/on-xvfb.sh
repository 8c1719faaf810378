#!/usr/bin/env bash
# Runs a command on Qt's X platform (xcb) under an X server of its own: an
# Xvfb of 1400 x 1000 pixels on a free display, ended with the command. The
# desktop tests that place, raise and scroll windows run this way besides
# offscreen, for the offscreen platform is not a window system: what a user
# sees on X is what these runs check. A machine without a display (CI, a
# fresh Debian) needs only the package xvfb (scripts/install-deps.sh tests).
set -euo pipefail
if ! command -v Xvfb >/dev/null; then
  echo "on-xvfb.sh: Xvfb is not installed (scripts/install-deps.sh tests installs it)" >&2
  exit 1
fi
dir=$(mktemp -d)
xvfb=""
finish() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap finish EXIT
mkfifo "$dir/display"
# Xvfb picks a free display and writes its number to the descriptor given.
Xvfb -displayfd 3 -screen 0 1400x1000x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
xvfb=$!
if ! read -r -t 30 number <"$dir/display"; then
  echo "on-xvfb.sh: Xvfb did not start:" >&2
  cat "$dir/log" >&2
  exit 1
fi
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb
"$@"
