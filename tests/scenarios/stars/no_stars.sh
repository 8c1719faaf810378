#!/bin/sh
# The example runs (stars/exemplos.txt) on a copy of examples/, as it is and
# with one cell of an input changed to the largest or smallest value its
# reader accepts (and with every month of the run's rain at its limit):
# every run ends well, and no file the runs write (results
# reports, result files, requirement and scenario files, converted climate
# files, files made from the databases) holds an asterisk, the mark of a
# number too wide for its field.
# A third argument names the one variant to run (each is a test of its own,
# so that they run side by side); without it every variant runs.
set -u
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
examples=$2
only=${3:-}
work=${TMPDIR:-/tmp}/zorval_stars_$$
fail=0
ran=0

# variant NAME FILE SED-EXPRESSION
variant() {
  name=$1
  if [ -n "$only" ] && [ "$name" != "$only" ]; then return; fi
  ran=$((ran + 1))
  dir=$work/$name
  rm -rf "$dir" && mkdir -p "$dir" && cp -R "$examples"/. "$dir"/ || exit 1
  if [ $# -ge 3 ]; then
    before=$(cksum < "$dir/$2")
    sed -i "$3" "$dir/$2"
    if [ "$before" = "$(cksum < "$dir/$2")" ]; then
      echo "$name: the change left $2 as it was"
      fail=1
      return
    fi
  fi
  # The inputs dated before the mark, what the runs write after it.
  find "$dir" -type f -exec touch -d '2 minutes ago' {} +
  touch -d '1 minute ago' "$dir/.inicio"
  (cd "$dir" && "$exe" "$here/exemplos.txt" > .saida 2>&1)
  status=$?
  if [ "$status" != 0 ]; then
    echo "$name: exit status $status"
    tail -n 20 "$dir/.saida"
    fail=1
  fi
  written=$(cd "$dir" && find . -maxdepth 1 -type f -newer .inicio ! -name '.saida' | sort)
  if [ -z "$written" ]; then
    echo "$name: no file written"
    fail=1
  fi
  [ -n "${ZORVAL_STARS_LIST:-}" ] && echo "$name:" $written
  for f in $written; do
    if grep -a -q '\*' "$dir/$f"; then
      echo "$name: $f holds a field of asterisks:"
      grep -a -n '\*' "$dir/$f" | head -n 5
      fail=1
    fi
  done
  rm -rf "$dir"
}

variant exemplos
# Climate of 1995, July (column 7 of the first row): ET0 0 and 15 mm/day, rain
# at the monthly record.
variant et0_15 beja_ET0.txt '4s/   6\.02 /  15.00 /'
variant et0_0 beja_ET0.txt '4s/   6\.02 /   0.00 /'
variant chuva_9400 beja_PRE.txt '4s/    3\.9 / 9400.0 /'
# Every month of 1995 to 1997 at the monthly record: a season's rain and its
# losses pass 9999.9 mm.
variant chuva_toda beja_PRE.txt '4,6s/[0-9]*\.[0-9]/9400.0/g'
# Crops: Kc 3.2, roots at 10 m, p 100 %, Ky 3.
variant kc_3.2 milho_CUL.txt '0,/   1\.20/s//   3.20/'
variant raizes_10 milho_CUL.txt '/^   0\.10/s/   1\.00$/  10.00/'
variant p_100 milho_CUL.txt '/^  50\.00/s/  60\.00$/ 100.00/'
variant ky_3 milho_CUL.txt 's/^   1\.25$/   3.00/'
variant kc_feijao_3.2 feijao_CUL.txt '$s/   1\.10   1\.10/   3.20   1.10/'
# Soil: 1000 mm/m on the first layer, a last layer down to 10 m.
variant ru_1000 franco_SOL.txt 's/^   0\.00   0\.30 150\.00$/   0.00   0.30 1000.00/'
variant fundo_10 franco_SOL.txt 's/^   0\.60   1\.20 110\.00$/   0.60  10.00 110.00/'
# Daily files converted: ET0 15 mm/day and rain 1900 mm on 1 January 2019.
variant dia_et0_15 beja_dia_ET0.txt '4s/^   0\.98/  15.00/'
variant dia_chuva_1900 beja_dia_PRE.txt '4s/^   0\.00/1900.00/'
# A scenario crop needing 1000 mm in a ten-day period.
variant frq_1000 milho_FRQ.txt '4s/  10\.0/1000.0/'
# Databases: a Kc of 3.2, (75 - 1) x 10 x 1.35 = 999 mm/m of available water.
variant bas_kc_3.2 culturas_BAS.txt '/^\tCoeficiente cultural/s/\t1,1\t/\t3,2\t/'
variant bas_ru_1000 solos_BAS.txt 's/^2\t0,3\t\t34\t19\t1,35/2\t0,3\t\t75\t1\t1,35/'

if [ "$ran" = 0 ]; then
  echo "no variant named $only"
  fail=1
fi
rm -rf "$work"
exit $fail
