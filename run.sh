#!/usr/bin/env bash
# Installs what is missing, builds the program alone (release, no tests) and
# starts it in the user's own working copy of examples/, kept outside the
# source tree: $XDG_DATA_HOME/zorval/dados (~/.local/share/zorval/dados by
# default). The copy is made from examples/ when it is missing and never
# written over afterwards, so the user's files and results stay there.
set -euo pipefail
src="$(cd "$(dirname "$0")" && pwd)"
cd "$src"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zorval
data="${XDG_DATA_HOME:-$HOME/.local/share}/zorval/dados"
if [ ! -d "$data" ]; then
  mkdir -p "$(dirname "$data")"
  cp -R "$src/examples" "$data.tmp.$$"
  mv "$data.tmp.$$" "$data"
  echo "Pasta de dados criada a partir de examples/: $data"
fi
cd "$data"
exec "$src/build/release/src/app/zorval"
