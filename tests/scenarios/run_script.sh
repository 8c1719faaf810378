#!/bin/sh
# Runs zorval-script on a script in a fresh start folder and checks its exit
# status and output. In the script: "# status N" is the status it must end
# with; every "# shows TEXT" line is a text its printed windows must hold;
# every "# file NAME TEXT" line names a file the run must have left in the
# start folder, holding TEXT when one is given (plain ASCII, any line);
# every "# nofile NAME" line names a file the run must not have left there.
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
cd / && rm -rf "$dir"
exit $fail
