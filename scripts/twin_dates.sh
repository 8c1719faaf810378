#!/usr/bin/env bash
# The twin check of stored dates: a date that the program says counts as
# another day D (or as the end of the crop's calendar) runs exactly as D
# written out, and the stand-alone file work reads a file exactly when a run
# of its crop does. For every combination of the table
#   reader: stages, Kc points, cuts, scheme of given dates, restriction
#     periods, interval restriction, capillary rise in its two layouts
#     (day, month and G on a line; the date on a line of its own), observed
#     soil moisture
#   x place of the date in its file: first, later, last or only entry of a
#     list; start or end of a range (a restriction); the second of three
#     cuts, between the 1st of its month and the 1st (around1) or the 2nd
#     (around2) of the next, where it may count on to its neighbour's day
#   x sowing: 1/03, 15/03, 1/05, 31/01, 31/12, 29/02, 28/02, 15/02 on files
#     from January; 1/10 on files from October; each harvested on its
#     calendar's last day; and, for Kc points and a lone or first cut, 1/03
#     harvested 31/10 and 1/05 harvested 30/09, before the calendar's end
#     (written "1/3~31/10")
#   x years: 1996, 1997, 2000, the series 1996-1999 (not for the
#     observations, offered after each year's graphs)
#   x date: 28/02 29/02 30/02 31/02 30/04 31/04 31/06 30/09 31/09 31/11
#   x time step of the climate files: monthly, ten-day, daily
# it writes the files of a run holding the date and runs zorval-script on
# them. From the table itself it works out the day D the date runs as, as
# the calendar of each year and the placing of the date in its file give it
# (a day past its month's end counted on into the next month, 29/02 in a
# year without it too; one counted on past the calendar's end, where the
# date follows another, on the calendar's last day; a lone cut counted on to
# the sowing day or before it, on a crop whose season runs to the
# calendar's last day, there too), not from the screen. Where D is another
# day than the date, it writes the same files with D and runs them: where
# one of the two runs is refused and the other runs, the combination fails;
# where both run, a line on the screen that names the date must name D, and
# it compares
# what the two runs left (the reports and every other file written), their
# last screens and the lines their text screen showed at any wait, byte for
# byte, but for the lines that name the date counted on and for the date as
# its file holds it (written as D in the comparison). The stand-alone file
# work of the irrigation files and of the crop files reads the same file: it
# must not refuse a file that a run reads, and (over the whole table) not
# read one that every run refuses.
#
# Combinations where no twin is run are counted apart: the date is a day of
# every year run (its refusal, if any, is the refusal of a date written
# out), or a series runs it as different days in different years (no one
# file is their twin; each year is a combination of its own). Where the
# date and its twin are both refused, the combination passes. The
# stages and the Kc points have no "only entry" (a crop has two stage dates
# at least, a list of Kc points two points), and the interval restriction
# has only the start and the end of its window (the periods of a
# restriction file are a list: first, later, last).
#
# Usage: twin_dates.sh [-a] [-c COMBINATION]... [-l FILE] [-s] [-j JOBS] [-k DIR] ZORVAL_SCRIPT
#   -a       the whole table (also with ZORVAL_TWIN_ALL=1); otherwise a fixed
#            sample of it, the same on every machine: every 241st combination
#            (every Nth with ZORVAL_TWIN_STRIDE=N)
#   -c COMB  this combination only, its folders kept (reader:place:sowing:
#            years:date:step, as in "cut:only:1/10:1996-1999:30/2:d"; steps
#            m monthly, x ten-day, d daily); -c may be given again
#   -l FILE  the combinations of FILE, one a line, as the sample runs them
#   -s       the run of each date only, no twin and no file work: the
#            verdict is "ran" or "stopped" with its exit status, to set the
#            table run by one build beside the same run by another
#   -j JOBS  runs side by side (default 4; a run mostly waits)
#   -k DIR   work in DIR and keep it (default: a temporary folder, removed
#            when every combination passes)
# Prints each failure, with its folder, and the counts; exits 1 on a failure.
set -u
export LC_ALL=C
self=$(realpath "${BASH_SOURCE[0]}")
here=$(cd "$(dirname "$self")/.." && pwd)
fixtures=$here/tests/scenarios/scripts

readers="stage kcpt cut esq res int asc1 asc2 obs"
places_of() {
  case $1 in
    stage) places="first later last" ;;
    kcpt) places="first later last" ;;
    cut) places="first later last only around1 around2" ;;
    res) places="first later last rstart rend" ;;
    int) places="rstart rend" ;;
    *) places="first later last only" ;;
  esac
}
sowings="1/3 15/3 1/5 31/1 31/12 1/10 29/2 28/2 15/2"
# Crops harvested before their calendar's end: for the Kc points, and for a
# lone or first cut.
sowings_of() {  # sowings_of <reader> <place>
  case $1:$2 in
    kcpt:* | cut:first | cut:only) sows="$sowings 1/3~31/10 1/5~30/9" ;;
    *) sows=$sowings ;;
  esac
}
yearsets="1996 1997 2000 1996-1999"
dates="28/2 29/2 30/2 31/2 30/4 31/4 31/6 30/9 31/9 31/11"
steps="m x d"  # monthly, ten-day, daily
stride=${ZORVAL_TWIN_STRIDE:-241}

# The days of month $1 in year $2 (every year divisible by 4 has 29 February).
month_days() {
  case $1 in
    2) if (($2 % 4 == 0)); then echo 29; else echo 28; fi ;;
    4 | 6 | 9 | 11) echo 30 ;;
    *) echo 31 ;;
  esac
}

# The day the date x runs as in year y, as d/m into P, worked out from the
# combination: x itself where it is a day of that year; otherwise the day it
# counts on to in the next month, but where that is the first month of the
# crop's calendar (the month its first stage date runs in) and the date
# follows another in its file (a later or last entry, the end of a range),
# it lies past the calendar's end, on its last day. A lone cut that counts
# on to the sowing day or before it follows too, where the harvest is the
# calendar's last day.
placed_in_year() {  # placed_in_year <reader> <place> <sowing> <harvest> <year> <x d/m>
  local reader=$1 place=$2 sow=$3 h=$4 y=$5 x=$6
  local xd=${x%/*} xm=${x#*/} len cd cm first sd sm lm follows=0
  len=$(month_days "$xm" "$y")
  if ((xd <= len)); then P=$x; return; fi
  cd=$((xd - len)) cm=$((xm % 12 + 1))
  sd=${sow%/*} sm=${sow#*/}
  if ((sd > $(month_days "$sm" "$y"))); then sd=$((sd - $(month_days "$sm" "$y"))) sm=$((sm % 12 + 1)); fi
  first=$sm
  [ "$reader:$place" = stage:first ] && first=$cm
  lm=$(((first + 10) % 12 + 1))
  case $reader:$place in
    res:first | res:later) follows=0 ;;
    *:later | *:last | *:rend | cut:around*) follows=1 ;;
    cut:only)
      if ((cm == first && cd <= sd)) && [ "$h" = "$(month_days "$lm" "$y")/$lm" ]; then follows=1; fi ;;
  esac
  if ((cm == first && follows)); then P=$(month_days "$lm" "$y")/$lm; else P=$cd/$cm; fi
}

# The day D the date runs as over the years of the combination, into D: the
# date itself (every year has it), one day, or "per-year" where years differ.
placed_day() {  # placed_day <reader> <place> <sowing token> <years> <x d/m>
  local sow=${3%~*} h y first=""
  harvest_of "$3"
  h=$harvest
  local ys=$4
  case $ys in *-*) ys=$(seq -s ' ' "${4%-*}" "${4#*-}") ;; esac
  D=""
  for y in $ys; do
    placed_in_year "$1" "$2" "$sow" "$h" "$y" "$5"
    if [ -z "$first" ]; then first=$P; elif [ "$P" != "$first" ]; then D=per-year; return; fi
  done
  D=$first
}

# The harvest of a sowing token: the calendar's last day (the last day of
# the month before the sowing), or the one written after "~".
harvest_of() {  # harvest_of <sowing token>: sets harvest
  case $1 in
    *~*) harvest=${1#*~} ;;
    1/3 | 15/3 | 29/2) harvest=28/2 ;; 1/5) harvest=30/4 ;; 31/1) harvest=31/12 ;; 31/12) harvest=30/11 ;;
    1/10) harvest=30/9 ;; 28/2 | 15/2) harvest=31/1 ;;
  esac
}

# A date as the program writes one, (I2,'/',I2), into the variable $1.
stored() { printf -v "$1" '%2d/%2d' "${2%/*}" "${2#*/}"; }
# The same in two digits each, as the screen writes it.
twodigit() { printf -v "$1" '%02d/%02d' "${2%/*}" "${2#*/}"; }

# ---------------------------------------------------------------- the data
# Beja's monthly files (January to December, 1995-2004) and their copy from
# October; the ten-day and daily files are spread from them: ET0 the month's
# value on each of its days, the month's rain in two falls (days 5 and 20,
# ten-day periods 1 and 2). A daily block holds -77 on every day that does
# not exist (29/02 unless the block's year is divisible by 4).
make_climate() {  # make_climate <folder>
  local c=$1 cal kind
  mkdir -p "$c"
  cp "$fixtures/calendario_bordas.d/beja_ET0.txt" "$c/m_jan_ET0.txt"
  cp "$fixtures/calendario_bordas.d/beja_PRE.txt" "$c/m_jan_PRE.txt"
  cp "$fixtures/calendario_bordas.d/out_ET0.txt" "$c/m_oct_ET0.txt"
  cp "$fixtures/calendario_bordas.d/out_PRE.txt" "$c/m_oct_PRE.txt"
  for cal in jan oct; do
    mkdir -p "$c/m_$cal" "$c/x_$cal" "$c/d_$cal"
    for kind in ET0 PRE; do
      mv "$c/m_${cal}_$kind.txt" "$c/m_$cal/est_$kind.txt"
      spread "$c/m_$cal/est_$kind.txt" 3 $kind > "$c/x_$cal/est_$kind.txt"
      spread "$c/m_$cal/est_$kind.txt" 31 $kind > "$c/d_$cal/est_$kind.txt"
    done
  done
  cp "$fixtures/calendario_bordas.d/franco_SOL.txt" "$c/franco_SOL.txt"
  # a soil given by its field capacity and wilting point: the observations
  # of moisture are offered on it
  printf ' 2\n 2\n   0.00   0.40  34.00  18.00\n   0.40   1.00  36.00  21.00\n' > "$c/argila_SOL.txt"
  printf '1\n1.0 1.0 0\n' > "$c/pleno_ESQ.txt"
  printf '5\n1.0 0.7 365\n' > "$c/sequeiro_ESQ.txt"
}
spread() {  # spread <monthly file> <step 3|31> <ET0|PRE>
  awk -v step="$2" -v kind="$3" '
    NR == 1 { next }
    NR == 2 { years = $1; first = $2; next }
    NR == 3 { year0 = $1; next }
    { row++; for (c = 1; c <= NF; c++) v[row, c] = $c; ncol = NF }
    END {
      printf "%5d\n%5d%5d%5d\n", step, years, first, (first + 10) % 12 + 1
      split("31 29 31 30 31 30 31 31 30 31 30 31", len, " ")
      for (y = 1; y <= years; y++) {
        printf "%4d\n", year0 + y - 1
        rows = step == 3 ? 3 : 31
        for (r = 1; r <= rows; r++) {
          line = ""
          for (c = 1; c <= ncol; c++) {
            m = (first + c - 2) % 12 + 1
            x = v[y, c]
            if (step == 3) {
              val = kind == "ET0" ? x : (r < 3 ? x / 2 : 0)
            } else {
              n = len[m]
              if (m == 2 && (year0 + y - 1) % 4 != 0) n = 28
              if (r > n) val = -77
              else val = kind == "ET0" ? x : ((r == 5 || r == 20) ? x / 2 : 0)
            }
            line = line sprintf("%7.2f", val)
          }
          print line
        }
      }
    }' "$1"
}

# ---------------------------------------------------------------- the files
# Writes the files of one combination, with the date $6, into folder $1: the
# crop qq, its command file qq_REG.txt and the reader's file qq_*. The crop
# is sown on the sowing date and harvested on the last day of the month
# before (its calendar's last day), but where its own stage dates are the
# reader. The other dates of a list are the 15th of the second, fifth and
# eighth month of the season, and the harvest day after a later entry.
# The neighbours of the cuts around the date are those of the date of the
# combination (`around`, the date itself when not given), in its twin too.
write_case() {  # write_case <folder> <reader> <place> <sowing> <years> <date> <step> [<around>]
  local dir=$1 reader=$2 place=$3 s=${4%~*} years=$5 x=$6 step=$7 around=${8:-$6}
  local h m1 m2 m3 cal=jan soil=franco scheme=pleno res=N asc=N d t list="" stages n g p r k
  local month=${s#*/} xm=${around#*/}
  harvest_of "$4"
  h=$harvest
  [ "$s" = 1/10 ] && cal=oct
  m1=15/$(( (month + 1) % 12 + 1 )); m2=15/$(( (month + 4) % 12 + 1 )); m3=15/$(( (month + 7) % 12 + 1 ))
  mkdir -p "$dir"
  stages="$s $h"
  local crophead="    3    2   A   F   " kc=' 5\n   0.95   0.95\n'
  case $place in
    first) list="$x $m2 $m3" ;;
    later) list="$m1 $x $h" ;;
    last) list="$m1 $m2 $x" ;;
    only) list="$x" ;;
  esac
  case $reader in
    stage)
      case $place in
        first) stages="$x $m2 $h" ;; later) stages="$s $x $h" ;; last) stages="$s $m2 $x" ;;
      esac
      crophead="    2    3   A   C   F   " kc=' 4\n 0\n   0.90   1.05\n' ;;
    kcpt)
      # the last point lies on the harvest: there the date is the harvest too
      crophead="    1    2   A   F   "
      case $place in first) list="$x $m2 $h" ;; last) stages="$s $x" ;; esac
      set -- $list
      kc=" 2\n $#\n"
      for d in $list; do stored t "$d"; kc="$kc$t\n"; done
      case $# in 1) kc="$kc   0.80\n" ;; *) kc="$kc   0.50   1.10   0.80\n" ;; esac ;;
    cut)
      crophead="    2    2   A   F   "
      case $place in
        first) list="$x $m2" ;; last) list="$m1 $x" ;;
        around1) list="1/$xm $x 1/$((xm % 12 + 1))" ;; around2) list="1/$xm $x 2/$((xm % 12 + 1))" ;;
      esac
      set -- $list
      kc=" 3\n $#\n"
      for d in $list; do stored t "$d"; kc="$kc$t\n"; done
      kc="$kc   0.90   0.95   0.40   1.05\n" ;;
    esq)
      case $place in first) list="$x $m2" ;; last) list="$m1 $x" ;; esac
      set -- $list
      { printf '3\n1.0 0.7 0\n %d\n' $#
        for d in $list; do stored t "$d"; printf '%s\n 30.0\n' "$t"; done; } > "$dir/qq_ESQ.txt"
      scheme=qq ;;
    res)
      case $place in
        rstart) list="$x $h" ;; rend) list="$s $x" ;;
        first) list="$x $m1 $m2 $m3" ;; later) list="$m1 $m2 $x $h" ;; last) list="$m1 $m2 $m3 $x" ;;
      esac
      set -- $list
      { printf '2\n%d\n' $(($# / 2))
        while [ $# -gt 0 ]; do stored p "$1"; stored r "$2"; printf '%s\n%s\n50\n' "$p" "$r"; shift 2; done
      } > "$dir/qq_RES.txt"
      res=qq ;;
    int)
      case $place in rstart) list="$x $h" ;; rend) list="$s $x" ;; esac
      set -- $list
      stored p "$1"; stored r "$2"
      printf '1\n10\n%s\n%s\n' "$p" "$r" > "$dir/qq_RES.txt"
      res=qq ;;
    asc1 | asc2)
      case $place in first) list="$x $m2 $m3" ;; later) list="$s $x $h" ;; last) list="$s $m2 $x" ;; esac
      set -- $list
      { printf ' %d\n' $#
        g=0.5
        for d in $list; do
          if [ "$reader" = asc1 ]; then printf '%2d\t%2d\t%s\n' "${d%/*}" "${d#*/}" $g
          else twodigit t "$d"; printf '%s\n%s\n' "$t" $g; fi
          case $g in 0.5) g=2.0 ;; *) g=1.0 ;; esac
        done; } > "$dir/qq_ASC.txt"
      scheme=sequeiro asc=qq ;;
    obs)
      set -- $list
      { printf '%d\n' $#
        g=25.0
        for d in $list; do twodigit t "$d"; printf '%s\n%s\n' "$t" $g; g=30.0; done; } > "$dir/qq_OBS.txt"
      soil=argila scheme=sequeiro ;;
  esac
  set -- $stages
  n=$#
  { printf '%s\n' "$crophead"
    for d in $stages; do stored t "$d"; printf '%s\n' "$t"; done
    p="" r=""
    for ((k = 0; k < n; k++)); do p="$p  40.00"; r="$r   0.40"; done
    printf '%s\n%s\n   0.00\n' "$p" "$r"
    printf "$kc"; } > "$dir/qq_CUL.txt"
  t=""
  [ "$scheme" = qq ] || t=$climate/${scheme}_ESQ.txt
  ln "$climate/${step}_$cal/est_ET0.txt" "$climate/${step}_$cal/est_PRE.txt" "$climate/${soil}_SOL.txt" $t "$dir/"
  printf '%s\n' "Gemeos" qq "$soil" est est qq "$years" "$scheme" "$res" "$asc" > "$dir/qq_REG.txt"
}

# ---------------------------------------------------------------- the runs
# The script of a run of qq_REG.txt, with a dump of the windows at every wait
# (the lines of a pause are then seen): `ask` clicks (none when empty) before
# the series' question on the first year's initial water, answered "no"; the
# observations' question answered with the file qq.
run_script() {  # run_script <file> <series 0|1> <ask> <obs 0|1>
  local i n=8
  {
    printf 'click 5 5\nclick "Opção 3"\nclick "Opção 2: Códigos armazenados num ficheiro de comando"\n'
    printf 'click "<aqui>"\ntype qq\nclick "<SIM>"\n'
    if [ -n "$3" ]; then
      for ((i = 0; i < $3; i++)); do printf 'dump\nclick 1 1\n'; done
      printf 'dump\nclick "Opção 2: Não"\n'
    fi
    [ "$2" = 1 ] && n=12
    for ((i = 0; i < n; i++)); do printf 'dump\nclick 1 1\n'; done
    if [ "$4" = 1 ]; then
      printf 'dump\nclick "<SIM>"\nclick "<aqui>"\ntype qq\n'
      for ((i = 0; i < 4; i++)); do printf 'dump\nclick 1 1\n'; done
    fi
    printf 'dump\n'
    if [ "$2" = 1 ]; then printf 'click "Opção 3: Volta ao menu inicial"\n'; else printf 'click "Opção 9"\n'; fi
    printf 'click "Opção 7"\n'
  } > "$1"
}

run_once() {  # run_once <folder> <series> <ask> <obs>: leaves out.txt and status
  run_script "$1/script.txt" "$2" "$3" "$4"
  cd "$1" && { "$exe" script.txt > out.txt 2>&1; echo $? > status; cd "$OLDPWD"; }
}

# Runs the case folder's run in the folder `run` beside it (the twins run in
# the same folder, whose name the screens show), answering the series'
# question on the initial water wherever it comes.
run_case() {  # run_case <folder> <series> <obs>
  local ask dir=$1 run=${1%/*}/run
  rm -rf "$run" && mv "$dir" "$run"
  run_once "$run" "$2" "" "$3"
  local status
  read -r status < "$run/status"
  case $status in
    250 | 251)
      if grep -q "humidade inicial da 1ª cultura" "$run/out.txt"; then
        for ask in 0 1 2 3; do
          run_once "$run" "$2" "$ask" "$3"
          read -r status < "$run/status"
          case $status in 250 | 251) ;; *) break ;; esac
        done
      fi ;;
  esac
  mv "$run" "$dir"
}

# The script of the stand-alone file work reading qq's file of the reader.
work_script() {  # work_script <file> <reader>
  local i
  {
    printf 'click 5 5\nclick "Opção 1"\n'
    case $2 in
      stage | kcpt | cut)
        printf 'click "Opção 1A Ficheiros de dados agronómicos:"\nclick "Opção 1: Ficheiro característico da cultura"\n' ;;
      esq) printf 'click "Opção 3: Ficheiros característicos da rega sobre:"\nclick "Opção 1: Ficheiros com o esquema de rega"\n' ;;
      res | int)
        printf 'click "Opção 3: Ficheiros característicos da rega sobre:"\nclick "Opção 2: Ficheiros com restrições de água para rega"\n' ;;
      asc1 | asc2)
        printf 'click "Opção 3: Ficheiros característicos da rega sobre:"\nclick "Opção 3: Ficheiros com o potencial de ascensão capilar"\n' ;;
    esac
    printf 'click "<ler ficheiro existente>"\nclick "qq"\nclick 7 24\n'
    for ((i = 0; i < 4; i++)); do printf 'dump\nclick 1 1\n'; done
    printf 'dump\n'
  } > "$1"
}
# Reads the reader's file with the file work in a copy of the folder:
# prints "reads" or "refuses".
file_work() {  # file_work <folder> <reader>
  local w=${1%/*}/work f
  mkdir -p "$w"
  for f in "$1"/qq_*; do case $f in *_REG.txt | *_SAI.txt) ;; *) ln "$f" "$w/" ;; esac; done
  work_script "$w/work.txt" "$2"
  cd "$w" && { "$exe" work.txt > out.txt 2>&1; cd "$OLDPWD"; }
  if grep -q "VALORES ARMAZENADOS" "$w/out.txt"; then fw=" work=reads"; else fw=" work=refuses"; fi
}

# The day a date counts as, from its screen line ("A data 30/02 da ascensão
# capilar não existe: conta como 02/03", "... conta como o fim do
# calendário, 30/04"), as d/m; empty when no line names it.
counted_as() {  # counted_as <folder> <date d/m>: sets `d` to the days named, blank-separated
  local t
  twodigit t "$2"
  d=$(awk -v t="A data $t " 'index($0, t) && /não existe: conta como/ {
        n = split($0, w, " "); split(w[n], dm, "/"); day = (dm[1] + 0) "/" (dm[2] + 0)
        if (!(day in seen)) { seen[day] = 1; printf "%s%s", (k++ ? " " : ""), day }
      }' "$1/out.txt")
}

# What a run left and showed, for the comparison with its twin: its exit
# status, every file it wrote (not the inputs), the last screen of every
# window and the lines that the text screen showed at any wait; but the
# lines naming a date counted on, with the date as its files hold it written
# as the day it counts as. The lines shown are a set, taken once the date is
# written as that day: a line the program gives once for each date written
# (an irrigation 29/02 and one 28/02, both on the harvest day of 1997) is
# the one line that its twin, with 28/02 written twice, gives.
seen() {  # seen <folder> <date d/m> <day it counts as d/m>
  local dir=$1 a b c e f files=() status
  stored a "$2"; stored b "$3"; twodigit c "$2"; twodigit e "$3"
  read -r status < "$dir/status"
  for f in "$dir"/*; do
    f=${f##*/}
    [[ $f =~ ^(qq_(CUL|ESQ|RES|ASC|OBS|REG)|est_(ET0|PRE)|[a-z]*_SOL|pleno_ESQ|sequeiro_ESQ)\.txt$|^(script\.txt|out\.txt|status|seen)$ ]] ||
      files+=("$f")
  done
  cd "$dir" && { awk -v a="$a" -v b="$b" -v c="$c" -v e="$e" -v status="$status" '
    # A date is written in a file as the program stores it (I2,"/",I2) and
    # on the text screen in two digits each: where the two are one text
    # (31/11), a line of the text screen takes the screen form of the day
    # counted on (the results window shows the report as it is written).
    function put(line, to, screen) {
      if (line ~ /não existe: conta como/) return
      if (screen) { gsub(c, e, line); gsub(a, b, line) } else { gsub(a, b, line); gsub(c, e, line) }
      if (to) print line | to; else print line
    }
    BEGIN { print "status " status }
    FILENAME != "out.txt" { if (FNR == 1) print "=== file " FILENAME; put($0); next }
    # out.txt: the dumps, one after another; the last one is the last
    # screen. The text screen of each dump gives its lines to the set of
    # lines shown; of a dump that shows a list of files only the lines
    # below the prompt the list answers (a pause shown over a list leaves
    # more of it in sight in one run than in the other, but what the file
    # picked led to, such as the observations outside the season, counts).
    function block() {
      for (j = (list ? (from ? from : nb + 1) : 1); j <= nb; j++) shown[b0[j]] = 1
      nb = 0; list = 0; from = 0
    }
    /^=== window 0:/ { last = 0 }
    { kept[++last] = $0 }
    /^=== window/ { block(); text = ($3 == "0:"); next }
    text && /encontrados na directoria corrente/ { list = 1; from = 0 }
    text && !/^\[text/ && !/^ *$/ && !/Click no mouse para continuar/ {
      line = $0; sub(/ +$/, "", line); b0[++nb] = line
      if (list && !from && line ~ /==>/) from = nb + 1
    }
    END {
      block()
      print "=== last screen"
      for (i = 1; i <= last; i++) {
        if (kept[i] ~ /^=== window/) { split(kept[i], f, " "); screen = (f[3] == "0:") }
        put(kept[i], "", screen)
      }
      print "=== screen lines"
      for (line in shown) put(line, "sort -u", 1)
    }' "${files[@]}" out.txt > seen; cd "$OLDPWD"; }
}

# One combination, given as reader:place:sowing:years:date:step. Writes
# "<verdict> <combination> <detail>" to the file `result` of its folder.
# Verdicts: refused (the run stopped), plain (no line names the date), same
# (the twin's run shows and leaves the same), differs, twin-refused; and
# work-refuses when the file work refuses a file its run read.
one_case() {
  local IFS=: reader place s years x step name dir twin series=0 obs=0 d status fw=""
  set -- $1
  IFS=' '
  reader=$1 place=$2 s=$3 years=$4 x=$5 step=$6
  name="${reader}_${place}_${s//[\/~]/-}_${years}_${x/\//-}_${step}"
  dir=$work/cases/$name/doubt
  twin=$work/cases/$name/twin
  case $years in *-*) series=1 ;; esac
  [ "$reader" = obs ] && obs=1
  rm -rf "$work/cases/$name"
  write_case "$dir" "$reader" "$place" "$s" "$years" "$x" "$step"
  run_case "$dir" "$series" "$obs"
  read -r status < "$dir/status"
  if [ "${status_only:-0}" = 1 ]; then
    if [ "$status" = 0 ]; then d=ran; else d=stopped; fi
    echo "$d $reader $place $s $years $x $step status=$status" > "$work/cases/$name/result"
    rm -rf "$dir"
    return
  fi
  counted_as "$dir" "$x"
  # The file work reads the file without a year: once per file of the
  # table (the monthly 1996 case), and in every case of the sample.
  if [ "$reader" != obs ] && { [ "$all" != 1 ] || [ "$years:$step" = 1996:m ]; }; then
    file_work "$dir" "$reader"
  fi
  local what="$reader $place $s $years $x $step"
  # the line under the first error message: its reason
  local why="" named=${d// /,}
  why=$(awk '/ERRO/ { e = 1; next } e && NF && !/^qq *$/ && !/_.*\.txt/ { sub(/^ +/, ""); print; exit }' "$dir/out.txt")
  placed_day "$reader" "$place" "$s" "$years" "$x"
  if [ "$status" = 0 ] && [ "$fw" = " work=refuses" ]; then
    echo "work-refuses $what the run reads the file, the file work refuses it" > "$work/cases/$name/result"
  elif [ "$D" = "$x" ]; then
    # a day of every year run: no twin; a refusal is that of the date written out
    if [ "$status" != 0 ]; then
      echo "refused $what status=$status$fw why=${why:-?}" > "$work/cases/$name/result"
    else
      echo "plain $what$fw" > "$work/cases/$name/result"
    fi
  elif [ "$D" = per-year ]; then
    # a series whose years run the date as different days: each year is a
    # combination of its own
    echo "per-year $what status=$status named=${named:-none}$fw" > "$work/cases/$name/result"
  elif [ -n "$d" ] && [ "$d" != "$D" ]; then
    echo "misnamed $what as=$D named=$named status=$status$fw" > "$work/cases/$name/result"
  else
    local tstatus
    write_case "$twin" "$reader" "$place" "$s" "$years" "$D" "$step" "$x"
    run_case "$twin" "$series" "$obs"
    read -r tstatus < "$twin/status"
    if [ "$status" != 0 ] && [ "$tstatus" != 0 ]; then
      echo "both-refused $what as=$D status=$status$fw why=${why:-?}" > "$work/cases/$name/result"
    elif [ "$status" != 0 ]; then
      echo "refused-twin-runs $what as=$D status=$status$fw why=${why:-?}" > "$work/cases/$name/result"
    elif [ "$tstatus" != 0 ]; then
      echo "twin-refused $what as=$D status=$tstatus$fw" > "$work/cases/$name/result"
    else
      seen "$dir" "$x" "$D"
      seen "$twin" "$D" "$D"
      if cmp -s "$dir/seen" "$twin/seen"; then
        echo "same $what as=$D$fw" > "$work/cases/$name/result"
      else
        diff "$dir/seen" "$twin/seen" > "$work/cases/$name/seen.diff"
        echo "differs $what as=$D$fw" > "$work/cases/$name/result"
      fi
    fi
  fi
  # a case that holds no failure keeps only its verdict
  read -r status < "$work/cases/$name/result"
  [ "$all" = one ] && return
  case $status in
    same* | plain* | refused* | per-year* | both-refused*) rm -rf "$dir" "$twin" "$work/cases/$name/work" ;;
  esac
}

# ---------------------------------------------------------------- the driver
if [ "${1:-}" = --cases ]; then
  # a batch of combinations, in a worker: --cases <work> <exe> <all> <combination>...
  work=$2 exe=$3 all=$4
  climate=$work/climate
  shift 4
  for c in "$@"; do one_case "$c"; done
  exit 0
fi

all=${ZORVAL_TWIN_ALL:-0}
jobs=4
keep=""
only=()
list=""
export status_only=0
usage="usage: twin_dates.sh [-a] [-c COMBINATION]... [-l FILE] [-s] [-j JOBS] [-k DIR] ZORVAL_SCRIPT"
while getopts "ac:l:sj:k:" opt; do
  case $opt in
    a) all=1 ;;
    c) only+=("$OPTARG") all=one ;;
    l) list=$(realpath "$OPTARG") ;;
    s) status_only=1 ;;
    j) jobs=$OPTARG ;;
    k) keep=$OPTARG ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -eq 1 ] || { echo "$usage" >&2; exit 2; }
exe=$(realpath "$1")
[ -x "$exe" ] || { echo "no program: $1" >&2; exit 2; }
if [ -n "$keep" ]; then work=$(realpath -m "$keep"); else work=${TMPDIR:-/tmp}/zorval_twin_$$; fi
rm -rf "$work" && mkdir -p "$work/cases" || exit 2
climate=$work/climate
make_climate "$climate"

# The table, in a fixed order; the sample takes every 97th combination.
i=0
[ "$all" = one ] && printf '%s\n' "${only[@]}" > "$work/table.txt"
if [ -n "$list" ] && [ "$all" != one ]; then
  all=0 stride=1
  grep -v '^ *$' "$list" > "$work/table.txt" || { echo "no combination in $list" >&2; exit 2; }
fi
[ "$all" = one ] || [ -n "$list" ] || for reader in $readers; do
  places_of "$reader"
  for place in $places; do
    sowings_of "$reader" "$place"
    for s in $sows; do
      for years in $yearsets; do
        for x in $dates; do
          for step in $steps; do
            # The observations are offered after each year's graphs: a
            # series would answer four times; its years are in the table.
            [ "$reader:$years" = obs:1996-1999 ] && continue
            if [ "$all" = 1 ] || [ $((i % stride)) = 0 ]; then echo "$reader:$place:$s:$years:$x:$step"; fi
            i=$((i + 1))
          done
        done
      done
    done
  done
done > "$work/table.txt"
# The whole table runs in a scattered order, so that a run stopped early
# has covered all of it evenly.
if [ "$all" = 1 ]; then
  awk '{ printf "%d %s\n", (NR * 7919) % 100003, $0 }' "$work/table.txt" | sort -n | cut -d' ' -f2 > "$work/order.txt"
else
  cp "$work/table.txt" "$work/order.txt"
fi
start=$(date +%s)
xargs -a "$work/order.txt" -n 8 -P "$jobs" "$self" --cases "$work" "$exe" "$all"
# (the whole table has too many folders for one command line)
find "$work/cases" -name result -exec cat {} + > "$work/results.txt"

# Over the whole table, the file work must refuse a file only where a run of
# it refuses it and read it only where some run reads it (a file without a
# year is read on the calendar with 29 February, which some years have).
if [ "$all" = 1 ]; then
  awk '{ key = $2 " " $3 " " $4 " " $6 }
       / work=/ { w = $0; sub(/.* work=/, "", w); work[key] = w }
       { stopped = $1 ~ /^(refused|both-refused|refused-twin-runs)$/ || ($1 == "per-year" && / status=[1-9]/) }
       stopped { refused[key]++ } !stopped { ran[key]++ }
       END { for (k in work) if (work[k] == "reads" && !ran[k] && refused[k] >= 12)
               print "work-reads " k " every run refuses the file, the file work reads it" }' \
    "$work/results.txt" >> "$work/results.txt"
fi

total=$(wc -l < "$work/table.txt")
count() { grep -c "^$1 " "$work/results.txt"; }
failing='^(differs|twin-refused|refused-twin-runs|misnamed|work-refuses|work-reads) '
failures=$(grep -Ec "$failing" "$work/results.txt")
grep -E "$failing" "$work/results.txt" | sort |
  while read -r verdict reader place s years x step rest; do
    n="${reader}_${place}_${s//[\/~]/-}_${years}_${x/\//-}_${step}"
    echo "FAILS: $verdict $reader $place $s $years $x $step $rest ($work/cases/$n)"
  done
if [ "$status_only" = 1 ]; then
  echo "$total combinations in $(( $(date +%s) - start )) s, each date run once: $(count ran) ran, $(count stopped) stopped"
else
  echo "$total combinations in $(( $(date +%s) - start )) s: $(count same) twins the same," \
    "$(count both-refused) refused with their twins," \
    "$(count differs) differ, $(count twin-refused) twins refused where the date runs," \
    "$(count refused-twin-runs) refused where the twin runs, $(count misnamed) named as another day;" \
    "no twin: $(count plain) days of every year run, $(count refused) of them refused," \
    "$(count per-year) series running the date as a day a year;" \
    "file work: $(grep -c ' work=' "$work/results.txt") files read, $(count work-refuses) refused where a run reads," \
    "$(count work-reads) read where every run refuses"
fi
[ "$all" = one ] && cat "$work/results.txt" && echo "(kept in $work/cases)"
if [ "$failures" = 0 ] && [ -z "$keep" ] && [ "$all" != one ]; then rm -rf "$work"; fi
[ "$failures" = 0 ]
