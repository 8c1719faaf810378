#!/bin/sh
# Runs every scenario script with two builds of zorval-script and compares,
# byte for byte, what each run printed and every file it left in its folder.
# Usage: compare_reports.sh <zorval-script before> <zorval-script after> [scripts folder]
# (the scripts folder defaults to tests/scenarios/scripts below the current one)
# Each run starts in the same folder, so that names and paths printed match.
set -u
before=$(realpath "$1")
after=$(realpath "$2")

# Made absolute: each run starts in a folder of its own, where a relative
# path would find no script, and both builds would print the same complaint.
scripts=${3:-$PWD/tests/scenarios/scripts}
[ -d "$scripts" ] || { echo "no scripts folder: $scripts"; exit 2; }
scripts=$(realpath "$scripts")
work=${TMPDIR:-/tmp}/zorval_compare_$$
run=$work/run
mkdir -p "$work/before" "$work/after" || exit 1
one() {  # one <exe> <script> <where to keep>
  rm -rf "$run" && mkdir -p "$run"
  fixture=${2%.txt}.d
  if [ -d "$fixture" ]; then cp -R "$fixture"/. "$run"/; fi
  (cd "$run" && "$1" "$2" > zorval_output.txt 2>&1; echo "exit status $?" >> zorval_output.txt)
  rm -rf "$3" && mv "$run" "$3"
}
differ=0
count=0
for script in "$scripts"/*.txt; do
  name=$(basename "$script" .txt)
  one "$before" "$script" "$work/before/$name"
  one "$after" "$script" "$work/after/$name"
  count=$((count + 1))
  if ! diff -r "$work/before/$name" "$work/after/$name" > "$work/$name.diff" 2>&1; then
    echo "DIFFERS: $name (see $work/$name.diff)"
    differ=$((differ + 1))
  else
    rm -f "$work/$name.diff"
  fi
done
echo "$count scripts run, $differ with differences"
if [ "$differ" -eq 0 ]; then rm -rf "$work"; fi
exit $((differ != 0))
