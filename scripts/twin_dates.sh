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
#     list; start or end of a range (a restriction); the entry after one on
#     the sowing day (sow); between the 1st of its month and the 1st
#     (around1) or the 2nd (around2) of the next (a restriction's period
#     ending on the date, the next one starting there), where it may count
#     on to its neighbour's day. So entries meet by counting on at sowing
#     (sow; a capillary rate, a stage or a restriction's end after the
#     sowing: later, rend), mid-season (around1, around2) and harvest (a
#     later entry before one on the harvest day, the calendar's last)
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
# it compares what the two runs left (the reports and every other file written), their
# last screens and the lines their text screen showed at any wait, byte for
# byte, but for the lines that name the date counted on and for the date as
# its file holds it (written as D in the comparison). The stand-alone file
# work of the irrigation files and of the crop files reads the same file: it
# must not refuse a file that a run reads, and (over the whole table) not
# read one that every run refuses.
#
# A run counts only where it ended in one of the program's own ways: its
# end (status 0) or its orderly stop (a small status) with the reason on
# the screen; a signal, the scripted frame's own statuses (250 to 253), a
# sanitizer's report in the output, or a combination left without a verdict
# fails the check as unjudged, and so does a date that runs as another day
# with no line naming it. Combinations where no twin is run are counted
# apart: the date is a day of every year run (its refusal, if any, is the
# refusal of a date written out), or a series runs it as different days in
# different years (no one file is their twin; each year is a combination
# of its own). Where the date and its twin are both refused, the
# combination passes. The stages and the Kc points have no "only entry" (a
# crop has two stage dates at least, a list of Kc points two points), and
# the interval restriction has only the start and the end of its window
# (the periods of a restriction file are a list: first, later, last). The
# observations keep their four places and the entry after one on the
# sowing day.
#
# Usage: twin_dates.sh [-a] [-c COMBINATION]... [-l FILE] [-s] [-n] [-j JOBS] [-k DIR] ZORVAL_SCRIPT
#   -a       the whole table (also with ZORVAL_TWIN_ALL=1); otherwise a fixed
#            sample of it, the same on every machine: every 277th combination
#            (every Nth with ZORVAL_TWIN_STRIDE=N)
#   -c COMB  this combination only, its folders kept (reader:place:sowing:
#            years:date:step, as in "cut:only:1/10:1996-1999:30/2:d"; steps
#            m monthly, x ten-day, d daily); -c may be given again
#   -l FILE  the combinations of FILE, one a line, as the sample runs them
#   -s       the run of each date only, no twin and no file work: the
#            verdict is "ran" or "stopped" with its exit status, to set the
#            table run by one build beside the same run by another
#   -n       print the combinations the other options choose, one a line,
#            and run nothing (no ZORVAL_SCRIPT needed)
#   -j JOBS  runs side by side (default 4; a run mostly waits)
#   -k DIR   work in DIR and keep it (default: a temporary folder, removed
#            when every combination passes)
# Prints each failure, with its folder, and the counts of the verdicts, their
# sum against the table's size; exits 1 on a failure.
set -u
export LC_ALL=C
self=$(realpath "${BASH_SOURCE[0]}")
here=$(cd "$(dirname "$self")/.." && pwd)
fixtures=$here/tests/scenarios/scripts

readers="stage kcpt cut esq res int asc1 asc2 obs"
places_of() {
  case $1 in
    stage) places="first later last" ;;
    kcpt) places="first later last sow around1 around2" ;;
    cut | esq) places="first later last only sow around1 around2" ;;
    res) places="first later last rstart rend around1 around2" ;;
    int) places="rstart rend" ;;
    asc1 | asc2) places="first later last only around1 around2" ;;
    *) places="first later last only sow" ;;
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
stride=${ZORVAL_TWIN_STRIDE:-277}  # 37 over the 120 inner ones: see tests/scenarios/CMakeLists.txt

# The days of month $1 in year $2 (every year divisible by 4 has 29 February).
month_days() {
  case $1 in
    2) if (($2 % 4 == 0)); then echo 29; else echo 28; fi ;;
    4 | 6 | 9 | 11) echo 30 ;;
    *) echo 31 ;;
  esac
}

# The day the date x runs as in year y, as d/m into P, worked out from the
# combination by the rules of docs/ARCHITECTURE.md's table of facts decided
# in one place, each named after the row it checks:
#   "the calendar: month lengths, leap years" (month_days): x itself where it
#     is a day of that year, 29/02 of a year without it counted on as every
#     other day past its month's end, to the day it counts on to in the next
#     month;
#   "the crop's own calendar (from the month its first date runs in)": the
#     month the sowing runs in (29/02 counted on to 01/03 in a year without
#     it), or, where the date is the first stage date itself, its own month;
#   "the day of an entry of a dated list" (placeListDate, listPlace,
#     cutPlace): a date counted on into the calendar's first month that
#     follows another in its file (a later or last entry, the end of a
#     range, a cut between two others, an entry after one on the sowing day)
#     lies past the calendar's end, on its last day; a lone cut that counts
#     on to the sowing day or before it follows too, where the harvest is
#     the calendar's last day. But a date that follows the sowing written
#     before it in the same month, where the sowing itself counts on into
#     the calendar's first month (30/02 after a sowing 29/02 in a year
#     without it), counts on after the sowing, as the sowing does: 02/03
#     ("a later Kc point or cut written after a counted-on sowing in its
#     month", followingPlace: the stages before the harvest and a
#     range's end too);
#   "the calendar capillary rates are placed on: the one their first rate
#     begins" (rate_list_place).
placed_in_year() {  # placed_in_year <reader> <place> <sowing> <harvest> <year> <x d/m>
  local reader=$1 place=$2 sow=$3 h=$4 y=$5 x=$6
  local xd=${x%/*} xm=${x#*/} len cd cm first sd sm lm follows=0 afterSowing=0
  len=$(month_days "$xm" "$y")
  if ((xd <= len)); then P=$x; return; fi
  cd=$((xd - len)) cm=$((xm % 12 + 1))
  case $reader in asc1 | asc2) rate_list_place "$place" "$sow" "$h" "$y" "$x"; return ;; esac
  sd=${sow%/*} sm=${sow#*/}
  if ((sd > $(month_days "$sm" "$y"))); then
    # the sowing counts on too: a date of its month written after it
    # follows it there
    ((sm == xm && xd > sd)) && afterSowing=1
    sd=$((sd - $(month_days "$sm" "$y"))) sm=$((sm % 12 + 1))
  fi
  first=$sm
  [ "$reader:$place" = stage:first ] && first=$cm
  lm=$(((first + 10) % 12 + 1))
  case $reader:$place in
    res:first | res:later) follows=0 ;;
    *:later | *:last | *:rend | *:around* | *:sow) follows=1 ;;
    cut:only)
      if ((cm == first && cd <= sd)) && [ "$h" = "$(month_days "$lm" "$y")/$lm" ]; then follows=1; fi ;;
  esac
  # the entries written right after the sowing: a stage before the harvest
  # and the end of a range (a restriction's period or window) after the
  # sowing day, any entry after an entry on it; the harvest closes the
  # season, at the calendar's end
  case $reader:$place in
    stage:later | res:rend | int:rend | *:sow) ;;
    *) afterSowing=0 ;;
  esac
  if ((cm == first && follows && !afterSowing)); then P=$(month_days "$lm" "$y")/$lm; else P=$cd/$cm; fi
}

# The day a capillary rate x counted on past its month's end runs as in
# year y, into P, by "the calendar capillary rates are placed on: the one
# their first rate begins" (rateListStart) and "the day of an entry of a
# dated list" (placeListDate, listPlace): the list's calendar begins in the
# month its first rate runs in, whatever the crop's season (rates 1/02,
# 31/02, 1/03 of a crop sown 1/03 lie on a calendar from February, where
# 31/02 of 1996 is 02/03, after 01/03: the list is out of order, as its
# twin 1/02, 02/03, 1/03 is). The first rate (first, only) runs as the day
# it counts on to, in that calendar's first month; every other rate (no
# Kc point's exception after a counted-on sowing: 30/02 after a first rate
# 29/02 of 1997 lies past the end) counted on into that first month lies
# past the calendar's end, on its last day, and elsewhere runs as the day it
# counts on to.
rate_list_place() {  # rate_list_place <place> <sowing> <harvest> <year> <x d/m>: sets P
  local place=$1 y=$4 x=$5 xd=${5%/*} xm=${5#*/} rd rm first lm cd cm
  rate_dates "$place" "$2" "$3" "$x"
  rd=${rates%%/*} rm=${rates%% *} rm=${rm#*/}
  first=$rm
  ((rd > $(month_days "$rm" "$y"))) && first=$((rm % 12 + 1))
  lm=$(((first + 10) % 12 + 1))
  cd=$((xd - $(month_days "$xm" "$y"))) cm=$((xm % 12 + 1))
  case $place in
    first | only) P=$cd/$cm ;;
    *) if ((cm == first)); then P=$(month_days "$lm" "$y")/$lm; else P=$cd/$cm; fi ;;
  esac
}

# The dates of the capillary rates of a combination, in their order, into
# `rates` (blank-separated d/m): the list write_case writes, and the one
# rate_list_place takes its calendar's start from. The date x at its place,
# among the sowing, the harvest and the 15th of the season's fifth and
# eighth months; around1 and around2 between the 1st of the month of
# `around` (the date of the combination, in its twin too) and the 1st or
# 2nd of the next.
rate_dates() {  # rate_dates <place> <sowing d/m> <harvest d/m> <x d/m> [<around d/m>]
  local s=$2 h=$3 x=$4 around=${5:-$4} month=${2#*/} m2 m3 am
  am=${around#*/}
  m2=15/$(( (month + 4) % 12 + 1 )); m3=15/$(( (month + 7) % 12 + 1 ))
  case $1 in
    first) rates="$x $m2 $m3" ;;
    later) rates="$s $x $h" ;;
    last) rates="$s $m2 $x" ;;
    only) rates="$x" ;;
    sow) rates="$s $x $m2" ;;
    around1) rates="1/$am $x 1/$((am % 12 + 1))" ;;
    around2) rates="1/$am $x 2/$((am % 12 + 1))" ;;
  esac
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
    sow) list="$s $x $m2" ;;
    around1) list="1/$xm $x 1/$((xm % 12 + 1))" ;;
    around2) list="1/$xm $x 2/$((xm % 12 + 1))" ;;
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
      case $place in first | sow) list="${list% *} $h" ;; last) stages="$s $x" ;; esac
      set -- $list
      kc=" 2\n $#\n"
      for d in $list; do stored t "$d"; kc="$kc$t\n"; done
      case $# in 1) kc="$kc   0.80\n" ;; *) kc="$kc   0.50   1.10   0.80\n" ;; esac ;;
    cut)
      crophead="    2    2   A   F   "
      case $place in
        first) list="$x $m2" ;; last) list="$m1 $x" ;;
      esac
      set -- $list
      kc=" 3\n $#\n"
      for d in $list; do stored t "$d"; kc="$kc$t\n"; done
      kc="$kc   0.90   0.95   0.40   1.05\n" ;;
    esq)
      case $place in first) list="$x $m2" ;; last) list="$m1 $x" ;; sow) list="$s $x" ;; esac
      set -- $list
      { printf '3\n1.0 0.7 0\n %d\n' $#
        for d in $list; do stored t "$d"; printf '%s\n 30.0\n' "$t"; done; } > "$dir/qq_ESQ.txt"
      scheme=qq ;;
    res)
      case $place in
        rstart) list="$x $h" ;; rend) list="$s $x" ;;
        first) list="$x $m1 $m2 $m3" ;; later) list="$m1 $m2 $x $h" ;; last) list="$m1 $m2 $m3 $x" ;;
        around*) list="$list 10/$((xm % 12 + 1))" ;;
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
      rate_dates "$place" "$s" "$h" "$x" "$around"
      list=$rates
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
run_script() {  # run_script <file> <series 0|1> <ask> <obs 0|1> [<back 0|1>]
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
    if [ "${5:-0}" = 1 ]; then printf 'click "Opção 5: Volta ao menu inicial"\n'
    elif [ "$2" = 1 ]; then printf 'click "Opção 3: Volta ao menu inicial"\n'; else printf 'click "Opção 9"\n'; fi
    printf 'click "Opção 7"\n'
  } > "$1"
}

run_once() {  # run_once <folder> <series> <ask> <obs> [<back>]: leaves out.txt and status
  run_script "$1/script.txt" "$2" "$3" "$4" "${5:-0}"
  cd "$1" && { "$exe" script.txt > out.txt 2>&1; echo $? > status; cd "$OLDPWD"; }
}

# Runs the case folder's run in the folder `run` beside it (the twins run in
# the same folder, whose name the screens show), answering the series'
# question on the initial water wherever it comes. A command-file run whose
# capillary rise file cannot be read shows the reader's message and its
# reason, and asks the irrigation options again, as a run whose codes are
# typed does: the script then takes the options' way back to the main menu
# and ends the program, and the file `asked-again` says so (the judge takes
# that run as the file's refusal).
run_case() {  # run_case <folder> <series> <obs>
  local ask="" dir=$1 run=${1%/*}/run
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
  if [ "$status" = 251 ] && capillary_asked_again "$run/out.txt"; then
    run_once "$run" "$2" "$ask" "$3" 1
    echo "the capillary rise file refused, the irrigation options asked again" > "$run/asked-again"
  fi
  mv "$run" "$dir"
}

# Whether the run's screens show the capillary rise reader's message (its
# file cannot be read: "A ascensão capilar não será considerada nesta
# simulação") and its last screen the irrigation options asked again.
capillary_asked_again() {  # capillary_asked_again <out.txt>
  awk '/=== window 0:/ { last = "" } { last = last "\n" $0 }
       /ascensão capilar não será considerada nesta simulação/ { message = 1 }
       END { exit !(message && index(last, "Os valores já estão armazenados em ficheiro") &&
                    index(last, "Opção 5: Volta ao menu inicial")) }' "$1"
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
# Reads the reader's file with the file work in a copy of the folder: sets
# fw to " work=reads" or " work=refuses", and, where the file work ended in
# another way than waiting for the click its script does not give (the
# script runs dry, 250), `workfault` to what ended it.
file_work() {  # file_work <folder> <reader>
  local w=${1%/*}/work f status class why errfile reason
  mkdir -p "$w"
  for f in "$1"/qq_*; do case $f in *_REG.txt | *_SAI.txt) ;; *) ln "$f" "$w/" ;; esac; done
  work_script "$w/work.txt" "$2"
  cd "$w" && { "$exe" work.txt > out.txt 2>&1; echo $? > status; cd "$OLDPWD"; }
  if grep -q "VALORES ARMAZENADOS" "$w/out.txt"; then fw=" work=reads"; else fw=" work=refuses"; fi
  workfault=""
  if sanitizer_report "$w/out.txt"; then
    workfault="the file work's output holds a sanitizer report: $report"
  else
    read -r status < "$w/status"
    if [ "$status" != 250 ]; then
      judge "$w"
      workfault="the file work ended with status $status, not waiting for a click: ${reason:-the end or a stop of the program}"
    fi
  fi
}

# ---------------------------------------------------------------- the judge
# A run's end is judged before anything it left: only a run that ended (the
# program's own end, status 0) or stopped in order (the program's own stop,
# a small status, with its reason on the screen) can be compared. Anything
# else says nothing about the date, and the combination fails as unjudged:
# a signal (the shell gives 128 + its number), the scripted frame's own
# statuses (250 the script ran dry while the program waited, 251 an expect
# or a click on a text found nothing: the run went another way than the
# script's, 252 a script line it could not read, 253 an error the program
# did not catch), or a sanitizer's report in the output, whatever the
# status (AddressSanitizer and UBSan end the process with status 1, which
# is also a stop's).

# Whether the output $1 holds a sanitizer's report; sets `report` to its
# first line.
sanitizer_report() {  # sanitizer_report <out.txt>
  report=$(grep -a -m 1 -E 'AddressSanitizer|UndefinedBehaviorSanitizer|LeakSanitizer|runtime error:' "$1") || return 1
  report=${report:0:160}
}

# The reason of a stop: the line under the first error message, but its
# file's code and name; and the kind of file the message names (crop,
# scheme, restriction, capillary, other), into `errfile`.
stop_reason() {  # stop_reason <out.txt>: sets `why` and `errfile`
  why=$(awk '/ERRO/ { e = 1; next }
             e && NF && !/^qq *$/ && !/_.*\.txt/ && !/não será considerada nesta simulação/ { sub(/^ +/, ""); print; exit }' "$1")
  errfile=$(awk '/ERRO/ { if (/cultura/) print "crop"; else if (/ascens/) print "capillary"
                          else if (/esquema|oportunidade/) print "scheme"; else if (/restri/) print "restriction"
                          else print "other"; exit }' "$1")
}

# Judges the run in folder $1 (its out.txt and status): sets `class` to ran,
# stop or unjudged, `why` to a stop's reason and `reason` to why a run is
# unjudged.
judge() {  # judge <folder>
  local status
  read -r status < "$1/status"
  class=unjudged why="" reason=""
  stop_reason "$1/out.txt"
  if sanitizer_report "$1/out.txt"; then
    reason="a sanitizer report: $report"
    return
  fi
  case $status in
    0)
      if [ ! -e "$1/asked-again" ]; then class=ran
      elif [ -n "$why" ]; then class=stop
      else reason="the capillary rise file refused without its reason on the screen"
      fi ;;
    250) reason="the script ran dry while the program waited (250)" ;;
    251) reason="the run went another way than its script: an expect or a click on a text found nothing (251)" ;;
    252) reason="a line of the script could not be read (252)" ;;
    253) reason="an error the program did not catch (253): $(grep -a -m 1 '^internal error:' "$1/out.txt")" ;;
    *)
      if ((status >= 1 && status <= 127)); then
        if [ -n "$why" ]; then class=stop; else reason="a stop (status $status) without its reason on the screen"; fi
      elif ((status > 128 && status < 250)); then
        reason="killed by signal $((status - 128)) (status $status)"
      else
        reason="status $status, none of the program's ends"
      fi ;;
  esac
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
    [[ $f =~ ^(qq_(CUL|ESQ|RES|ASC|OBS|REG)|est_(ET0|PRE)|[a-z]*_SOL|pleno_ESQ|sequeiro_ESQ)\.txt$|^(script\.txt|out\.txt|status|seen|asked-again)$ ]] ||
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
# Verdicts that pass: refused (the run stopped in order), plain (no line
# names the date), same (the twin's run shows and leaves the same),
# both-refused, per-year. Verdicts that fail: unjudged (the run of the date,
# of its twin or the file work ended in none of the program's own ways),
# differs, twin-refused, refused-twin-runs, misnamed (a line names another
# day than the placing gives), unnamed (the date runs as another day and no
# line names it), work-refuses (the file work refuses a file its run read).
one_case() {
  local IFS=: reader place s years x step name dir twin series=0 obs=0 d status fw="" workfault=""
  local class why errfile reason result
  set -- $1
  IFS=' '
  reader=$1 place=$2 s=$3 years=$4 x=$5 step=$6
  name="${reader}_${place}_${s//[\/~]/-}_${years}_${x/\//-}_${step}"
  dir=$work/cases/$name/doubt
  twin=$work/cases/$name/twin
  result=$work/cases/$name/result
  case $years in *-*) series=1 ;; esac
  [ "$reader" = obs ] && obs=1
  rm -rf "$work/cases/$name"
  write_case "$dir" "$reader" "$place" "$s" "$years" "$x" "$step"
  run_case "$dir" "$series" "$obs"
  read -r status < "$dir/status"
  local what="$reader $place $s $years $x $step"
  judge "$dir"
  [ -e "$dir/asked-again" ] && status="$status,options-asked-again"
  if [ "${status_only:-0}" = 1 ]; then
    case $class in
      ran) echo "ran $what status=$status" > "$result" ;;
      stop) echo "stopped $what status=$status file=$errfile why=$why" > "$result" ;;
      *) echo "unjudged $what status=$status: $reason" > "$result" ;;
    esac
    [ "$class" = unjudged ] || rm -rf "$dir"
    return
  fi
  if [ "$class" = unjudged ]; then
    echo "unjudged $what status=$status: $reason" > "$result"
    return
  fi
  local dclass=$class dwhy="file=$errfile why=$why"
  counted_as "$dir" "$x"
  placed_day "$reader" "$place" "$s" "$years" "$x"
  # a sowing written as the date is named too, as the first day of its
  # calendar (29/02 as 01/03), and so is an entry on the sowing day: that
  # line is theirs, not the entry's, where the entry runs as another day
  if [ "${s%~*}" = "$x" ] && [ "$years" = "${years%-*}" ]; then
    harvest_of "$s"
    placed_in_year stage first "${s%~*}" "$harvest" "$years" "$x"
    if [ "$P" != "$D" ]; then
      d=$(tr ' ' '\n' <<< "$d" | grep -vx "$P" | tr '\n' ' ')
      d=${d% }
    fi
  fi
  # The file work reads the file without a year: once per file of the
  # table (the monthly 1996 case), and in every case of the sample.
  if [ "$reader" != obs ] && { [ "$all" != 1 ] || [ "$years:$step" = 1996:m ]; }; then
    file_work "$dir" "$reader"
  fi
  local named=${d// /,}
  if [ -n "$workfault" ]; then
    echo "unjudged $what status=$status: $workfault" > "$result"
  elif [ "$dclass" = ran ] && [ "$fw" = " work=refuses" ]; then
    echo "work-refuses $what the run reads the file, the file work refuses it" > "$result"
  elif [ "$D" = "$x" ]; then
    # a day of every year run: no twin; a refusal is that of the date written out
    if [ "$dclass" = stop ]; then
      echo "refused $what status=$status$fw $dwhy" > "$result"
    else
      echo "plain $what$fw" > "$result"
    fi
  elif [ "$D" = per-year ] && [ "$dclass" = ran ] && [ -z "$d" ]; then
    # some year of the series counts the date on: a line names it
    echo "unnamed $what as=per-year, no line names it$fw" > "$result"
  elif [ "$D" = per-year ]; then
    # a series whose years run the date as different days: each year is a
    # combination of its own
    [ "$dclass" = stop ] || dwhy=""
    echo "per-year $what status=$status named=${named:-none}$fw${dwhy:+ $dwhy}" > "$result"
  elif [ -n "$d" ] && [ "$d" != "$D" ]; then
    echo "misnamed $what as=$D named=$named status=$status$fw" > "$result"
  else
    local tstatus
    write_case "$twin" "$reader" "$place" "$s" "$years" "$D" "$step" "$x"
    run_case "$twin" "$series" "$obs"
    read -r tstatus < "$twin/status"
    judge "$twin"
    if [ "$class" = unjudged ]; then
      echo "unjudged $what as=$D status=$status, its twin's status=$tstatus: the twin: $reason" > "$result"
    elif [ "$dclass" = stop ] && [ "$class" = stop ]; then
      echo "both-refused $what as=$D status=$status$fw $dwhy" > "$result"
    elif [ "$dclass" = stop ]; then
      echo "refused-twin-runs $what as=$D status=$status$fw $dwhy" > "$result"
    elif [ "$class" = stop ]; then
      echo "twin-refused $what as=$D status=$tstatus$fw why=$why" > "$result"
    else
      seen "$dir" "$x" "$D"
      seen "$twin" "$D" "$D"
      if ! cmp -s "$dir/seen" "$twin/seen"; then
        diff "$dir/seen" "$twin/seen" > "$work/cases/$name/seen.diff"
        echo "differs $what as=$D named=${named:-none}$fw" > "$result"
      elif [ -z "$d" ]; then
        # the date runs as D, but as a day written out: no line says so
        echo "unnamed $what as=$D, no line names it$fw" > "$result"
      else
        echo "same $what as=$D$fw" > "$result"
      fi
    fi
  fi
  # a case that holds no failure keeps only its verdict
  read -r status < "$result"
  [ "$all" = one ] && return
  case ${status%% *} in
    same | plain | refused | per-year | both-refused) rm -rf "$dir" "$twin" "$work/cases/$name/work" ;;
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
listing=0
usage="usage: twin_dates.sh [-a] [-c COMBINATION]... [-l FILE] [-s] [-n] [-j JOBS] [-k DIR] ZORVAL_SCRIPT"
while getopts "ac:l:snj:k:" opt; do
  case $opt in
    a) all=1 ;;
    c) only+=("$OPTARG") all=one ;;
    l) list=$(realpath "$OPTARG") ;;
    s) status_only=1 ;;
    n) listing=1 ;;
    j) jobs=$OPTARG ;;
    k) keep=$OPTARG ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -eq 1 ] || [ "$listing" = 1 ] || { echo "$usage" >&2; exit 2; }
if [ "$listing" = 1 ]; then
  work=$(mktemp -d) || exit 2
  trap 'rm -rf "$work"' EXIT
else
  exe=$(realpath "$1")
  [ -x "$exe" ] || { echo "no program: $1" >&2; exit 2; }
  if [ -n "$keep" ]; then work=$(realpath -m "$keep"); else work=${TMPDIR:-/tmp}/zorval_twin_$$; fi
  rm -rf "$work" && mkdir -p "$work/cases" || exit 2
fi
climate=$work/climate

# The table, in a fixed order; the sample takes every `stride`th combination.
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
# -n: the combinations the options choose, and no run
if [ "$listing" = 1 ]; then cat "$work/order.txt"; exit 0; fi
make_climate "$climate"
start=$(date +%s)
xargs -a "$work/order.txt" -n 8 -P "$jobs" "$self" --cases "$work" "$exe" "$all"
xstatus=$?
# (the whole table has too many folders for one command line)
find "$work/cases" -name result -exec cat {} + > "$work/results.txt"

# Every combination of the table has its verdict: one that has none (its
# worker died, or wrote nothing) fails, as the runs' driver failing does.
awk 'FILENAME == ARGV[1] { gsub(/:/, " "); want[$0] = 1; next }
     { done[$2 " " $3 " " $4 " " $5 " " $6 " " $7] = 1 }
     END { for (c in want) if (!(c in done)) print "no-verdict " c " the combination has no verdict" }' \
  "$work/order.txt" "$work/results.txt" > "$work/missing.txt"
cat "$work/missing.txt" >> "$work/results.txt"

# Over the whole table, the file work must refuse a file only where a run of
# it refuses it and read it only where some run reads it (a file without a
# year is read on the calendar with 29 February, which some years have). A
# run refused for another file (the crop of a capillary rise file's run)
# says nothing of the file.
if [ "$all" = 1 ]; then
  awk 'BEGIN { split("stage crop kcpt crop cut crop esq scheme res restriction int restriction asc1 capillary asc2 capillary", m, " ")
               for (i = 1; i < 16; i += 2) kind[m[i]] = m[i + 1] }
       $1 == "unjudged" || $1 == "no-verdict" { next }
       { key = $2 " " $3 " " $4 " " $6 }
       / work=/ { w = $0; sub(/.* work=/, "", w); sub(/ .*/, "", w); work[key] = w }
       { stopped = $1 ~ /^(refused|both-refused|refused-twin-runs)$/ || ($1 == "per-year" && / file=/) }
       stopped && index($0, " file=" kind[$2] " ") { refused[key]++; next }
       stopped { next }
       { ran[key]++ }
       END { for (k in work) if (work[k] == "reads" && !ran[k] && refused[k] >= 12)
               print "work-reads " k " every run refuses the file, the file work reads it" }' \
    "$work/results.txt" >> "$work/results.txt"
fi

total=$(grep -c . "$work/order.txt")
count() { grep -c "^$1 " "$work/results.txt"; }
failing='^(unjudged|no-verdict|differs|twin-refused|refused-twin-runs|misnamed|unnamed|work-refuses|work-reads) '
failures=$(grep -Ec "$failing" "$work/results.txt")
grep -E "$failing" "$work/results.txt" | sort |
  while read -r verdict reader place s years x step rest; do
    n="${reader}_${place}_${s//[\/~]/-}_${years}_${x/\//-}_${step}"
    echo "FAILS: $verdict $reader $place $s $years $x $step $rest ($work/cases/$n)"
  done
if [ "$xstatus" != 0 ]; then
  echo "FAILS: the runs' driver (xargs) ended with status $xstatus: a worker failed or was killed"
  failures=$((failures + 1))
fi
verdicts=$(($(wc -l < "$work/results.txt") - $(grep -c -E '^(no-verdict|work-reads) ' "$work/results.txt")))
if [ "$status_only" = 1 ]; then
  echo "$total combinations in $(( $(date +%s) - start )) s, each date run once: $(count ran) ran, $(count stopped) stopped," \
    "$(count unjudged) unjudged, $(count no-verdict) without a verdict"
else
  echo "$total combinations in $(( $(date +%s) - start )) s, $verdicts verdicts: $(count same) twins the same," \
    "$(count both-refused) refused with their twins," \
    "$(count differs) differ, $(count twin-refused) twins refused where the date runs," \
    "$(count refused-twin-runs) refused where the twin runs, $(count misnamed) named as another day," \
    "$(count unnamed) run as another day without a line naming it;" \
    "no twin: $(count plain) days of every year run, $(count refused) of them refused," \
    "$(count per-year) series running the date as a day a year;" \
    "unjudged: $(count unjudged) ended in none of the program's ways, $(count no-verdict) without a verdict;" \
    "file work: $(grep -c ' work=reads' "$work/results.txt") files read, $(grep -c ' work=refuses' "$work/results.txt") refused," \
    "$(count work-refuses) refused where a run reads, $(count work-reads) read where every run refuses"
fi
[ "$all" = one ] && cat "$work/results.txt" && echo "(kept in $work/cases)"
if [ "$failures" = 0 ] && [ -z "$keep" ] && [ "$all" != one ]; then rm -rf "$work"; fi
[ "$failures" = 0 ]
