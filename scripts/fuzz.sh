#!/usr/bin/env bash
# Long fuzzing runs with libFuzzer, over the fuzz targets of tests/fuzz.
#
#   scripts/fuzz.sh [-runs=N] [-time=SECONDS] [-jobs=J] [TARGET...]
#
# Installs Debian's clang and libclang-rt-dev when missing, builds the targets
# with clang, libFuzzer, AddressSanitizer and UBSan in build/fuzz, and runs
# the targets named (every one when none is) J at a time (default 2), each for
# N inputs (default 1000000; the whole run, "run", 100000) or until SECONDS
# have passed (default: no bound). Each target's corpus grows in
# build/fuzz/corpus/TARGET, started from the seeds of examples/ and the test
# fixtures; an input that crashes, hangs (10 s, the whole run 60 s), leaks or
# trips a sanitizer is written to build/fuzz/findings/TARGET/, and the run's
# log to build/fuzz/logs/TARGET.log, whose last lines give the inputs run.
#
# clang takes no execution character set but UTF-8, and the program's texts
# are Windows-1252 bytes: the build compiles a copy of the sources converted
# to Windows-1252 (build/fuzz-src), whose literals clang keeps byte for byte.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
runs="" time="" jobs=2 targets=()
for a in "$@"; do
  case "$a" in
    -runs=*) runs=${a#-runs=} ;;
    -time=*) time=${a#-time=} ;;
    -jobs=*) jobs=${a#-jobs=} ;;
    -*) echo "fuzz.sh: unknown option $a" >&2; exit 2 ;;
    *) targets+=("$a") ;;
  esac
done
if [ ${#targets[@]} -eq 0 ]; then
  targets=(layout freeform tab_lines crop soil climate scheme restriction capillary observed command folder column_data
    conversions run)
fi

scripts/install-deps.sh fuzz

src=build/fuzz-src
rm -rf "$src.tmp"
mkdir -p "$src.tmp/tests"
cp -R CMakeLists.txt src "$src.tmp/"
cp -R tests/fuzz "$src.tmp/tests/"
find "$src.tmp" -name '*.cpp' -o -name '*.h' | while read -r f; do
  iconv -f UTF-8 -t CP1252 "$f" > "$f.cp1252"
  mv "$f.cp1252" "$f"
done
# Only the files that changed are put in the copy, so that the build stays
# incremental.
mkdir -p "$src"
(cd "$src.tmp" && find . -type f) | while read -r f; do
  if ! cmp -s "$src.tmp/$f" "$src/$f"; then
    mkdir -p "$(dirname "$src/$f")"
    cp "$src.tmp/$f" "$src/$f"
  fi
done
(cd "$src" && find . -type f) | while read -r f; do
  [ -e "$src.tmp/$f" ] || rm -f "$src/$f"
done
rm -rf "$src.tmp"

out=$root/build/fuzz
CC=clang CXX=clang++ cmake -S "$src" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZORVAL_FUZZ=ON -DZORVAL_SANITIZE=ON -DZORVAL_QT=OFF >/dev/null
cmake --build "$out" --target $(printf 'fuzz_%s ' "${targets[@]}")

tests/fuzz/seeds.sh "$root" "$out/seeds"
mkdir -p "$out/logs"
run_one() {
  t=$1
  n=${runs:-$([ "$t" = run ] && echo 100000 || echo 1000000)}
  mkdir -p "$out/corpus/$t" "$out/findings/$t"
  [ -n "$(ls -A "$out/corpus/$t")" ] || cp "$out/seeds/$t"/* "$out/corpus/$t"/
  flags=() dirs=("$out/corpus/$t")  # new inputs go to the first folder
  [ -d "tests/fuzz/regressions/$t" ] && dirs+=("tests/fuzz/regressions/$t")
  [ -n "$time" ] && flags+=(-max_total_time="$time")
  hang=$([ "$t" = run ] && echo 60 || echo 10)
  if "$out/tests/fuzz/fuzz_$t" -runs="$n" -timeout="$hang" -rss_limit_mb=4096 -print_final_stats=1 \
       -artifact_prefix="$out/findings/$t/" "${flags[@]}" "${dirs[@]}" > "$out/logs/$t.log" 2>&1; then
    echo "$t: $(grep -E '^stat::number_of_executed_units' "$out/logs/$t.log" | awk '{print $2}') inputs, no finding"
  else
    echo "$t: FINDING, see $out/logs/$t.log and $out/findings/$t/"
    return 1
  fi
}
export -f run_one
export out runs time
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
