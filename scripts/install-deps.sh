#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing when they are all
# there (the fonts the windows ask for are among them, for running and for
# testing). With the argument "tests", also what the tests use (pdftotext reads
# back the text of printed pages; mold links the test executables quickly;
# Xvfb gives the desktop tests an X server of their own, for their runs on
# Qt's X platform, scripts/on-xvfb.sh, and openbox a window manager on it,
# as users have; the replayed window sequences ask the X server through
# libxcb the size the window manager gave the frame; python3 runs
# scripts/unity_names.py, the check of the names the compiled batches share);
# with "fuzz", clang and its runtime
# libraries with libFuzzer, for the long fuzzing runs of scripts/fuzz.sh only.
set -euo pipefail
# fonts-liberation gives the faces the windows ask for ("Times New Roman",
# "Courier") in metric-compatible form, so that graphs and reports look
# alike, and measure alike, on every machine.
packages=(cmake ninja-build g++ pkg-config libgtest-dev googletest qt6-base-dev libgl-dev
          qt6-translations-l10n fonts-liberation)
if [ "${1:-}" = "tests" ]; then packages+=(poppler-utils mold xvfb openbox libxcb1-dev python3); fi
if [ "${1:-}" = "fuzz" ]; then packages+=(clang libclang-rt-dev); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi
