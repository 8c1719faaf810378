#!/usr/bin/env bash
# Runs a command with three times its cores kept busy, as a loaded machine
# (CI, several builds side by side) runs the desktop tests: three busy loops
# for each core this script may run on, started before the command and
# ended with it, also when it fails or is stopped. The loops take the cores
# the script is given, so that a shared machine keeps the rest:
#
#     taskset -c 6,7 scripts/under-load.sh scripts/on-xvfb.sh --wm build/debug/tests/frame/qt/test_frame_qt ...
#
# runs the Xvfb, the window manager, the test and six loops on cores 6 and 7.
# ZORVAL_BUSY_PER_CORE gives another number of loops per core.
set -euo pipefail
if [ $# -eq 0 ]; then
  echo "usage: under-load.sh command [argument...]" >&2
  exit 2
fi
cores=$(nproc)
count=$((cores * ${ZORVAL_BUSY_PER_CORE:-3}))
loops=() command=""
finish() {
  # The command's process group: what it started (CTest's tests, an Xvfb)
  # ends with it.
  if [ -n "$command" ]; then
    kill -- "-$command" 2>/dev/null || true
    wait "$command" 2>/dev/null || true
  fi
  for pid in "${loops[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP
for ((k = 0; k < count; ++k)); do
  bash -c 'while :; do :; done' &
  loops+=($!)
done
echo "under-load.sh: $count busy loops on $cores cores" >&2
# In a process group of its own (job control), ended whole when stopped.
set -m
"$@" &
command=$!
set +m
status=0
wait "$command" || status=$?
command=""
exit "$status"
