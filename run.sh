#!/usr/bin/env bash
# Installs what is missing, builds the release program and starts it in examples/.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
cd examples
if [ -x ../build/release/src/app/zorval ]; then
  exec ../build/release/src/app/zorval
else
  echo "zorval is not built yet: only the libraries and tests exist so far."
fi
