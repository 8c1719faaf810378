#!/bin/sh
# Writes a corpus of whole-program run scripts, one run each, over the stored
# dates at the edges of a crop's calendar: each reader of a dated file (the
# crop's harvest, a scheme's first and later irrigation, a restriction's
# start and end in periods and as an interval, a capillary-rise rate after
# the sowing day's) x the sowing day (1/03, 15/03 and 1/05 on Beja's files
# from January, 1/10 on files from October) x the edge date (28/02, 29/02,
# 30/02, 30/04, 31/04, 30/09, 31/09) x one year (1997) and a series
# (1996-1999). Compare two builds over it with
#   scripts/compare_reports.sh <before> <after> <folder>
# Usage: gen_date_corpus.sh <folder> (made afresh; the data files are taken
# from the scenario fixtures).
set -eu
out=${1:?usage: gen_date_corpus.sh <folder>}
here=$(cd "$(dirname "$0")/.." && pwd)
fixtures=$here/tests/scenarios/scripts
rm -rf "$out" && mkdir -p "$out/data"
cp "$fixtures/calendario_bordas.d/beja_ET0.txt" "$fixtures/calendario_bordas.d/beja_PRE.txt" \
  "$fixtures/calendario_bordas.d/out_ET0.txt" "$fixtures/calendario_bordas.d/out_PRE.txt" \
  "$fixtures/calendario_bordas.d/franco_SOL.txt" "$fixtures/calendario_bordas.d/sequeiro_ESQ.txt" \
  "$fixtures/ajuda_ficheiros.d/pleno_ESQ.txt" "$out/data/"

# A date as the program writes one, (I2,'/',I2): "dd/mm" -> " d/ m".
stored() { printf '%2d/%2d' "${1%/*}" "${1#*/}"; }

# A crop of constant Kc 0.95 (kind 3) from $2 to $3, in the file $1.
crop() {
  printf '    3    2   A   F   \n%s\n%s\n  40.00  40.00\n   0.30   0.30\n   0.00\n 5\n   0.95   0.95\n' \
    "$(stored "$2")" "$(stored "$3")" > "$1"
}

# The run script $1 of the command file $2: a click for every pause, the
# frequency question of a series whose season fills its calendar ($3 = 1)
# answered "no", and back to the first menu.
script() {
  {
    printf '# a run of %s\n' "$2"
    printf 'click 5 5\nclick "Opção 3"\nclick "Opção 2: Códigos armazenados num ficheiro de comando"\n'
    printf 'click "<aqui>"\ntype %s\nclick "<SIM>"\n' "$2"
    for _ in 1 2 3 4 5 6; do printf 'click 1 1\n'; done
    if [ "$3" = 1 ]; then
      printf 'click "Opção 2: Não"\n'
      for _ in 1 2 3 4; do printf 'click 1 1\n'; done
    fi
    # a series names a date its season does not take in each year it holds for
    if [ "$4" = series ]; then for _ in 1 2 3 4; do printf 'click 1 1\n'; done; fi
    if [ "$4" = series ]; then printf 'click "Opção 3: Volta ao menu inicial"\n'; else printf 'click "Opção 9"\n'; fi
    printf 'click "Opção 7"\n'
  } > "$1"
}

edges="28/2 29/2 30/2 30/4 31/4 30/9 31/9"
# sowing, station, the day before the sowing (a season of a whole year)
for sowing in "1/3 beja 28/2" "15/3 beja 28/2" "1/5 beja 30/4" "1/10 out 30/9"; do
  set -- $sowing
  sown=$1 station=$2 whole=$3
  tag=$(echo "$sown" | tr '/' '_')
  crop "$out/data/w$tag""_CUL.txt" "$sown" "$whole"
  for edge in $edges; do
    e=$(echo "$edge" | tr '/' '_')
    crop "$out/data/h$tag""x$e""_CUL.txt" "$sown" "$edge"
    printf '3\n1.0 0.7 0\n 1\n%s\n 30.0\n' "$(stored "$edge")" > "$out/data/f$tag""x$e""_ESQ.txt"
    printf '3\n1.0 0.7 0\n 2\n%s\n 30.0\n%s\n 30.0\n' "$(stored "$sown")" "$(stored "$edge")" \
      > "$out/data/l$tag""x$e""_ESQ.txt"
    printf '2\n1\n%s\n%s\n50\n' "$(stored "$edge")" "$(stored "$whole")" > "$out/data/ps$tag""x$e""_RES.txt"
    printf '2\n1\n%s\n%s\n50\n' "$(stored "$sown")" "$(stored "$edge")" > "$out/data/pe$tag""x$e""_RES.txt"
    printf '1\n10\n%s\n%s\n' "$(stored "$edge")" "$(stored "$whole")" > "$out/data/is$tag""x$e""_RES.txt"
    printf '1\n10\n%s\n%s\n' "$(stored "$sown")" "$(stored "$edge")" > "$out/data/ie$tag""x$e""_RES.txt"
    printf '2\n%2d\t%2d\t0.5\n%2d\t%2d\t2.0\n' "${sown%/*}" "${sown#*/}" "${edge%/*}" "${edge#*/}" \
      > "$out/data/c$tag""x$e""_ASC.txt"
    # The harvest on the edge date fills the calendar when it is its last
    # day or the one before.
    full=0
    case "$sown:$edge" in
      1/3:28/2 | 1/3:29/2 | 1/3:30/2 | 1/5:30/4 | 1/5:31/4 | 1/10:30/9 | 1/10:31/9) full=1 ;;
    esac
    for years in 1997 1996-1999; do
      y=$(echo "$years" | tr -d '-')
      # code, crop, scheme, restriction, capillary rise
      for run in "st h$tag""x$e pleno N N" "sf w$tag f$tag""x$e N N" "sl w$tag l$tag""x$e N N" \
        "rs w$tag pleno ps$tag""x$e N" "re w$tag pleno pe$tag""x$e N" \
        "is w$tag pleno is$tag""x$e N" "ie w$tag pleno ie$tag""x$e N" "ca w$tag sequeiro N c$tag""x$e"; do
        set -- $run
        code=$1$tag"x"$e"y"$y
        printf '%s\n' "$code" "$2" franco "$station" "$station" "$code" "$years" "$3" "$4" "$5" \
          > "$out/data/$code""_REG.txt"
        question=0
        if [ "$years" != 1997 ] && [ "${sown%/*}" = 1 ]; then
          if [ "$1" = st ]; then question=$full; else question=1; fi
        fi
        kind=single
        [ "$years" = 1997 ] || kind=series
        script "$out/$code.txt" "$code" "$question" "$kind"
      done
    done
  done
done
# Every script runs in a folder holding every data file.
for s in "$out"/*.txt; do ln -s data "${s%.txt}.d"; done
echo "$(ls "$out"/*.txt | wc -l) scripts in $out"
