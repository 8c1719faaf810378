#!/bin/sh
# Runs zorval-script on a script in a fresh start folder and checks its exit
# status and output. In the script: "# status N" is the status it must end
# with; every "# shows TEXT" line is a text its printed windows must hold;
# every "# file NAME TEXT" line names a file the run must have left in the
# start folder, holding TEXT when one is given (plain ASCII, any line); every
# "# nofile NAME" line names a file the run must not have left there; every
# "# lacks NAME TEXT" line names a file the run must have left holding no line
# with TEXT; every "# same NAME OTHER TEXT" line names two files whose first
# lines holding TEXT are the same (plain ASCII); every
# "# budget NAME" line names a results report whose water budget must close:
# supplied (or consumed, as maximum-yield runs name it) + rain + capillary
# rise - ETa - losses = final - initial reserve,
# within the rounding of its eight printed values (0.05 mm each); every
# "# closes NAME" line names a per-stage or per-month file each of whose blocks
# closes: on each stage or month line, Regas + SPre + Sasc - SETc - Excesso is
# the change of Var_R from the line before (the initial-water record for the
# first), and on the total line it is the total's Var_R, within
# max(0.5 mm, 0.2 % of the block's SETm) and 0.05 mm for each printed value.
set -u
exe=$1
script=$2
dir=${TMPDIR:-/tmp}/zorval_script_$$
rm -rf "$dir" && mkdir -p "$dir" || exit 1
fixture=${script%.txt}.d
if [ -d "$fixture" ]; then cp -R "$fixture"/. "$dir"/; fi
cd "$dir" || exit 1
"$exe" "$script" > out.txt 2>&1
status=$?
cat out.txt
fail=0
want=$(sed -n 's/^# status \([0-9]*\).*/\1/p' "$script" | head -n 1)
if [ "$status" != "${want:-0}" ]; then
  echo "exit status $status, expected ${want:-0}"
  fail=1
fi
sed -n 's/^# shows //p' "$script" > wanted.txt
while IFS= read -r text; do
  if ! grep -qF -- "$text" out.txt; then
    echo "missing in the output: $text"
    fail=1
  fi
done < wanted.txt
sed -n 's/^# file //p' "$script" > files.txt
while IFS= read -r line; do
  name=${line%% *}
  text=${line#"$name"}
  text=${text# }
  if [ ! -f "$name" ]; then
    echo "missing file: $name"
    fail=1
  elif [ -n "$text" ] && ! grep -qF -- "$text" "$name"; then
    echo "$name does not hold: $text"
    fail=1
  fi
done < files.txt
sed -n 's/^# nofile //p' "$script" > nofiles.txt
while IFS= read -r name; do
  if [ -e "$name" ]; then
    echo "file left that should not be: $name"
    fail=1
  fi
done < nofiles.txt
sed -n 's/^# lacks //p' "$script" > lacks.txt
while IFS= read -r line; do
  name=${line%% *}
  text=${line#"$name "}
  if [ ! -f "$name" ]; then
    echo "missing file: $name"
    fail=1
  elif grep -qF -- "$text" "$name"; then
    echo "$name holds what it should not: $text"
    fail=1
  fi
done < lacks.txt
sed -n 's/^# same //p' "$script" > same.txt
while IFS= read -r line; do
  name=${line%% *}
  rest=${line#"$name "}
  other=${rest%% *}
  text=${rest#"$other "}
  one=$(LC_ALL=C grep -a -F -m 1 -- "$text" "$name" 2>/dev/null)
  two=$(LC_ALL=C grep -a -F -m 1 -- "$text" "$other" 2>/dev/null)
  if [ -z "$one" ] || [ "$one" != "$two" ]; then
    echo "$name and $other differ on: $text"
    echo "  $one"
    echo "  $two"
    fail=1
  fi
done < same.txt
sed -n 's/^# budget //p' "$script" > budgets.txt
while IFS= read -r name; do
  if ! LC_ALL=C awk '
      function value(line) { sub(/ mm.*$/, "", line); n = split(line, f, " "); return f[n] + 0 }
      /Volume fornecido no per/ || /Volume consumido no per/ { supplied = value($0) }
      /VARIA/ { inside = 1 }
      inside && /Reserva utiliz/ && !/facilmente/ && /no inicio/ { start += value($0) }
      inside && /Reserva utiliz/ && !/facilmente/ && /no final/ { end = value($0); seen = 1 }
      inside && /Volume perdido por excesso/ { lost = value($0) }
      inside && /acumulada durante o per/ && /Precipita/ { rain = value($0) }
      inside && /em execsso/ { rainLost = value($0) }
      inside && /Evapotransp. acumulada/ { eta = value($0) }
      inside && /capilar durante/ { rise = value($0); inside = 0 }
      END {
        r = supplied + rain + rise - eta - lost - rainLost - (end - start)
        printf "budget: %.1f + %.1f + %.1f - %.1f - %.1f - %.1f - (%.1f - %.1f) = %.2f\n", supplied, rain, rise, eta, lost, rainLost, end, start, r
        exit !(seen && r <= 0.4 && r >= -0.4)
      }' "$name"; then
    echo "$name: the water budget does not close"
    fail=1
  fi
done < budgets.txt
sed -n 's/^# closes //p' "$script" > closes.txt
while IFS= read -r name; do
  if [ ! -f "$name" ]; then
    echo "missing file: $name"
    fail=1
  elif ! LC_ALL=C awk -F '\t' '
      function check(what, got, want, values) {
        lines++
        if ((got - want > tol + 0.05 * values) || (want - got > tol + 0.05 * values)) {
          printf "%s: %s gives %.1f, the soil water changed by %.1f\n", FILENAME, what, got, want
          bad = 1
        }
      }
      # The initial-water record: only its Var_R column is filled.
      NF >= 7 && $2 ~ /^ *$/ && $7 ~ /[0-9]/ { previous = $7 + 0; n = 0; blocks++; next }
      NF == 8 && $2 ~ /^ *-?[0-9.]+$/ {
        flow = $2 + $6 + $8 - $4 - $3
        if ($1 ~ /Total/) {
          tol = 0.002 * $5; if (tol < 0.5) tol = 0.5
          for (k = 1; k <= n; k++) check(label[k], got[k], want[k], 7)
          check($1, flow, $7 + 0, 6)
          n = 0
        } else {
          n++; label[n] = $1; got[n] = flow; want[n] = $7 - previous; previous = $7 + 0
        }
      }
      END {
        printf "%s: %d blocks, %d lines checked\n", FILENAME, blocks, lines
        exit !(blocks > 0 && lines > blocks && !bad)
      }' "$name"; then
    echo "$name: a block does not close"
    fail=1
  fi
done < closes.txt
cd / && rm -rf "$dir"
exit $fail
