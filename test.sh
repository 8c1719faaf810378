#!/usr/bin/env bash
# Installs what is missing, builds the debug program (AddressSanitizer and UBSan)
# and runs every test; then builds the release program, the build ./run.sh gives
# users, and runs every test again there, so that both builds are held to the
# same tests.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh tests
export QT_QPA_PLATFORM=offscreen
for preset in debug release; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --test-dir "build/$preset" --output-on-failure -j "$(nproc)"
done
