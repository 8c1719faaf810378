#!/usr/bin/env bash
# Installs what is missing, builds the debug program (AddressSanitizer and UBSan)
# and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh tests
cmake --preset debug >/dev/null
cmake --build --preset debug
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/debug --output-on-failure -j "$(nproc)"
