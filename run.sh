#!/usr/bin/env bash
# Installs what is missing, builds the release program and starts it in examples/,
# the start folder a newcomer gets.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
cd examples
exec ../build/release/src/app/zorval
