#!/usr/bin/env bash
# Installs what is missing, builds the debug program (AddressSanitizer and UBSan)
# and runs every test; then builds the release program, the build ./run.sh gives
# users, and runs every test again there, so that both builds are held to the
# same tests.
#
# A CTest test of a GoogleTest executable runs a test suite (or a part of a long
# one) in one process; after each build's run, the number of test cases the
# processes ran is added up from their output and printed.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh tests
export QT_QPA_PLATFORM=offscreen

# Adds up the cases the test executables list (the first line of each
# executable's test file) and the GoogleTest summaries in the log of a CTest run.
count_cases() {
  listed=$(find "build/$1/tests" -name '*_groups.cmake' -exec head -n 1 {} + |
           LC_ALL=C awk '/^# [0-9]+ test cases of / { n += $2 } END { print n + 0 }')
  LC_ALL=C awk -v build="$1" -v listed="$listed" '
    # The output of each CTest test follows its "N/M Testing: NAME" line; the
    # tests named NAME:xcb are the runs on X.
    /^[0-9]+\/[0-9]+ Testing: / { onX_test = ($3 ~ /:xcb$/) }
    /^\[==========\] [0-9]+ tests? from [0-9]+ test suites? ran/ {
      if (onX_test) onX += $2; else { ran += $2; processes++ }
    }
    /^\[  PASSED  \] [0-9]+ tests?\./ { passed += $4 }
    /^\[  SKIPPED \] [0-9]+ tests?, listed below/ { skipped += $4 }
    /^\[  FAILED  \] [0-9]+ tests?, listed below/ { failed += $4 }
    END {
      printf "%s build: %d test cases listed, %d ran in %d GoogleTest processes, %d more on X: %d passed, %d skipped, %d failed\n",
             build, listed, ran, processes, onX, passed, skipped, failed
    }' "build/$1/Testing/Temporary/LastTest.log"
}

# Processes side by side slow one another down, and a machine with a virtual
# processor's dear page faults counts it in their CPU time: on half the cores
# (two at least) the debug tests take some 15 s longer than on three quarters
# of them, for a sixth less CPU time, and a clean debug build takes 75 s
# longer than on all of them (ninja's default), for a fifth less.
jobs=$(( $(nproc) / 2 ))
if [ "$jobs" -lt 2 ]; then jobs=2; fi

# Both builds are configured at once; each takes a few seconds on one core.
cmake --preset debug >/dev/null &
configure=$!
cmake --preset release >/dev/null
wait "$configure"

for preset in debug release; do
  cmake --build --preset "$preset" -j "$jobs"
  status=0
  ctest --test-dir "build/$preset" --output-on-failure -j "$jobs" || status=$?
  count_cases "$preset"
  if [ "$preset" = debug ] && [ "$status" -eq 0 ]; then
    # The libraries compile their files in batches: no name of a file's own
    # may meet another file's of its batch or hide the C library's
    # (scripts/unity_names.py, its own check on two small files first).
    python3 scripts/unity_names.py --self-test && python3 scripts/unity_names.py build/debug || status=$?
  fi
  if [ "$status" -ne 0 ]; then exit "$status"; fi
done
