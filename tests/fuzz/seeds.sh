#!/bin/sh
# Makes the seed corpus of every fuzz target in OUT/<target>/ from the files
# of examples/ and of the test fixtures; targets whose input is more than a
# file get those files joined as the target reads them.
#   seeds.sh SOURCE_DIR OUT
set -eu
src=$(cd "$1" && pwd)
case $2 in /*) out=$2 ;; *) out=$PWD/$2 ;; esac
rm -rf "$out.tmp"
mkdir -p "$out.tmp"
cd "$out.tmp"
mkdir layout freeform tab_lines crop soil climate scheme restriction capillary observed command folder column_data \
  conversions run
ex=$src/examples
fx=$src/tests/scenarios/fixtures/constante
imp=$src/tests/scenarios/scripts/importacao.d
rs=$(printf '\036')
n=0
# A prefix byte picks what the target reads; the seeds take each in turn.
prefixed() {  # target modulus file...
  t=$1 m=$2
  shift 2
  for f in "$@"; do
    [ -f "$f" ] || continue
    n=$((n + 1))
    printf "\\$(printf '%03o' $((n % m)))" > "$t/$(basename "$f")"
    cat "$f" >> "$t/$(basename "$f")"
  done
}
prefixed freeform 6 "$ex"/*.txt "$fx"/*.txt
prefixed tab_lines 8 "$ex"/*_BAS.txt "$imp"/*_BAS.txt
prefixed scheme 13 "$ex"/*_ESQ.txt "$fx"/*_ESQ.txt
for f in "$ex"/*_CUL.txt "$fx"/*_CUL.txt; do cp "$f" crop/; done
for f in "$ex"/*_SOL.txt "$fx"/*_SOL.txt; do cp "$f" soil/; done
for f in "$ex"/*_RES.txt "$fx"/*_RES.txt; do cp "$f" restriction/; done
for f in "$ex"/*_ASC.txt "$fx"/*_ASC.txt; do cp "$f" capillary/; done
for f in "$ex"/*_OBS.txt; do cp "$f" observed/; done
for f in "$ex"/*_REG.txt "$fx"/*_REG.txt; do cp "$f" command/; done
cp "$src"/tests/scenarios/scripts/change_folder.d/diretoria.dat folder/
printf '/tmp\n  800\t  600\n' > folder/tmp.dat
printf '%s\n   50\t   50\n' "$(printf '%0300d' 0)" > folder/long.dat
# The climate target: the years field, the ET0 file, the rain file.
climate() {  # name years et0 pre
  { printf '%s\n%s' "$2" "$rs"; cat "$3"; printf '%s' "$rs"; cat "$4"; } > "climate/$1"
}
climate beja medio "$ex"/beja_ET0.txt "$ex"/beja_PRE.txt
climate beja_dec medio "$ex"/beja_dec_ET0.txt "$ex"/beja_dec_PRE.txt
climate beja_dia medio "$ex"/beja_dia_ET0.txt "$ex"/beja_dia_PRE.txt
climate constante 2001 "$fx"/constante_ET0.txt "$fx"/constante_PRE.txt
climate constante_dec 2001 "$fx"/constante_dec_ET0.txt "$fx"/constante_dec_PRE.txt
climate constante_dia 2001 "$fx"/constante_dia_ET0.txt "$fx"/constante_dia_PRE.txt
climate outubro 2001 "$fx"/outubro_ET0.txt "$fx"/outubro_PRE.txt
# The whole run: crop, soil, ET0, rain, scheme, restriction, capillary rise
# and command file.
run() {  # name crop soil et0 pre scheme restriction capillary command
  name=$1
  shift
  : > "run/$name"
  for f in "$@"; do
    [ -f "$f" ] && cat "$f" >> "run/$name"
    printf '%s' "$rs" >> "run/$name"
  done
}
run exemplo "$ex"/milho_CUL.txt "$ex"/franco_SOL.txt "$ex"/beja_ET0.txt "$ex"/beja_PRE.txt \
  "$ex"/milho_limiares_ESQ.txt "$ex"/intervalo_RES.txt "$ex"/constante_ASC.txt "$src"/tests/fuzz/run_REG.txt
run datas "$ex"/tomate_CUL.txt "$ex"/arenoso_SOL.txt "$ex"/beja_dec_ET0.txt "$ex"/beja_dec_PRE.txt \
  "$ex"/datas_ESQ.txt "$ex"/periodos_RES.txt "$ex"/datado_ASC.txt "$src"/tests/fuzz/run_REG.txt
run diario "$fx"/constante_CUL.txt "$fx"/constante_SOL.txt "$fx"/constante_dia_ET0.txt "$fx"/constante_dia_PRE.txt \
  "$fx"/globais_ESQ.txt "$fx"/intervalo_RES.txt "$fx"/constante_ASC.txt "$src"/tests/fuzz/run_REG.txt
run sequeiro "$ex"/batata_CUL.txt "$ex"/argiloso_SOL.txt "$ex"/beja_ET0.txt "$ex"/beja_PRE.txt \
  "$ex"/sequeiro_ESQ.txt "$ex"/periodos_RES.txt "$ex"/semasc_ASC.txt "$src"/tests/fuzz/run_REG.txt
# The column data: a first byte that gives the time step, the first line
# of data and the column (see fuzz_column_data.cpp), then the file's first
# 80 lines, which cross a year's end from every start the target takes: a
# whole daily export, 20 to 30 KB, would make libFuzzer try inputs that long
# and run six times fewer.
columns() {  # name byte file
  { printf "\\$(printf '%03o' "$2")"; head -n 80 "$3"; } > "column_data/$1"
}
columns estacao 72 "$ex"/estacao_colunas.txt    # daily, line 3, column 5
columns elvas 116 "$ex"/elvas_diarios.txt       # daily, line 2, column 8
columns decendios 70 "$ex"/evora_decendiais.txt # ten-day, line 2, column 5
columns meses 119 "$ex"/evora_mensais.txt       # monthly, line 2, column 8
for f in "$ex"/beja*_ET0.txt "$ex"/beja*_PRE.txt "$fx"/constante*_ET0.txt "$fx"/constante*_PRE.txt; do
  cp "$f" conversions/
done
cp "$src"/tests/fuzz/layouts/* layout/
cd ..
rm -rf "$out"
mv "$out.tmp" "$out"
