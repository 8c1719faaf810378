#!/usr/bin/env bash
# Tests of the twin check of stored dates itself (scripts/twin_dates.py):
# with a stand-in in place of zorval-script (stand_in.sh), a run that ends
# in none of the program's own ways, a refusal of another file than the one
# under test, or an end that read no file under test must fail the check,
# with a line naming the combination and what ended it, and a proper end or
# refusal must pass, but for a refusal of a file the table says must run (a
# plain file, or the twin of a date counted on whose file is plain); a
# series leaving out every year or a year in which its files are plain, a
# run that ends with no report or without a row for a year run, and a
# sowing written 29/02 run on the year before fail; a
# stride of 0, a table of no combinations and a sample that compares no twin
# fail; a stand-in that refuses every run for the file under test fails the
# release build's sample; and the fixed samples CTest runs must reach every
# reader and every year set of the table.
# Usage: twin_check_test.sh <twin_dates.py> [STRIDE]...
set -u
check=$1
shift
# The interpreter itself, once: a version manager's python3 can take a
# second or more to find it, at every one of the check's many starts here.
python=$(python3 -c 'import sys; print(sys.executable)') || exit 1
check() { "$python" "$check" "$@"; }
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
stand_in=$here/stand_in.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# A combination whose date is a day of its year (no twin), and one whose
# date counts on to another day (30/02 of 1997 as 02/03: a twin is run).
plain=stage:first:1/3:1996:28/2:m
counted=cut:only:1/3:1997:30/2:m
# A capillary rate on a day of its year.
plainrate=asc1:first:1/3:1996:28/2:m

# mode | combination | options | passes (1) or fails (0) | a line the output must hold
cases=(
  "ends|$counted||1|^same cut only 1/3 1997 30/2 m as=2/3"
  "refuses|$plain||1|^refused stage first 1/3 1996 28/2 m status=14 .*why=Datas das fases"
  # A date counted on whose twin is no plain file (stages 1/03, 28/02,
  # 28/02): both refused pass. The twin of the lone cut, 02/03 of a crop
  # sown 1/03, is plain, and must run.
  "refuses|stage:later:1/3:1997:30/2:m||1|^both-refused stage later 1/3 1997 30/2 m as=28/2 status=14"
  "refuses|$counted||0|^FAILS: must-run-refused cut only 1/3 1997 30/2 m as=2/3 status=14 .*with its twin, whose file is plain"
  # A plain file (days of every year run, in order, inside the season, no
  # two on one day) refused for its own reason fails, for every reader; an
  # entry on the harvest day (28/02) lies inside the season.
  "ownfile|cut:last:1/3:1996:30/9:m||0|^FAILS: must-run-refused cut last 1/3 1996 30/9 m status=14 .*file=crop why=Datas das fases"
  "ownfile|stage:later:1/3:1996:30/9:m||0|^FAILS: must-run-refused stage later 1/3 1996 30/9 m status=14 .*file=crop"
  "ownfile|kcpt:later:1/3:1996:30/9:m||0|^FAILS: must-run-refused kcpt later 1/3 1996 30/9 m status=14 .*file=crop"
  "ownfile|esq:later:1/3:1996:30/9:m||0|^FAILS: must-run-refused esq later 1/3 1996 30/9 m status=14 .*file=scheme why=Datas de rega"
  "ownfile|esq:sow:1/3:1996:30/9:m||0|^FAILS: must-run-refused esq sow 1/3 1996 30/9 m status=14 .*file=scheme"
  "ownfile|res:later:1/3:1996:30/9:m||0|^FAILS: must-run-refused res later 1/3 1996 30/9 m status=14 .*file=restriction why=Períodos"
  "ownfile|int:rend:1/3:1996:30/9:m||0|^FAILS: must-run-refused int rend 1/3 1996 30/9 m status=14 .*file=restriction"
  "ownfile|obs:later:1/3:1996:30/9:m||0|^FAILS: must-run-refused obs later 1/3 1996 30/9 m status=14 .*file=observations"
  "ownfile|asc1:later:1/3:1996:30/9:m||0|^FAILS: must-run-refused asc1 later 1/3 1996 30/9 m status=0,options-asked-again .*file=capillary"
  "ownfile|asc2:later:1/3:1996:30/9:m||0|^FAILS: must-run-refused asc2 later 1/3 1996 30/9 m status=0,options-asked-again .*file=capillary"
  "ownfile|esq:first:1/3:1997:31/6:m||0|^FAILS: must-run-refused esq first 1/3 1997 31/6 m as=1/7 .*with its twin, whose file is plain"
  # Files that are no plain file may be refused: an entry outside the
  # season (a lone cut 28/02 of a crop sown 1/05 and harvested 30/09), two
  # entries on one day (cuts 15/05, 28/02, 28/02), entries out of order
  # (capillary rates 28/02, 15/08, 15/11 of a crop sown 1/03), a Kc curve
  # that does not end on the harvest (points 1/09, 30/09, 2/10 of a crop
  # harvested 30/04).
  "ownfile|cut:only:1/5~30/9:1996:28/2:m||1|^refused cut only 1/5~30/9 1996 28/2 m status=14 "
  "ownfile|cut:later:15/3:1996:28/2:m||1|^refused cut later 15/3 1996 28/2 m status=14 "
  "ownfile|asc1:first:1/3:1996:28/2:m||1|^refused asc1 first 1/3 1996 28/2 m status=0,options-asked-again "
  "ownfile|kcpt:around2:1/5:1996:30/9:m||1|^refused kcpt around2 1/5 1996 30/9 m status=14 "
  "refuses|$plain|-s|1|^stopped stage first .* status=14 file=crop why=Datas"
  "options|$plainrate||1|^refused asc1 first .* status=0,options-asked-again .*why=Datas fora de ordem: 15/07 e 30/04"
  "optionslost|$plainrate||0|^FAILS: unjudged asc1 first .*went another way than its script.*\\(251\\)"
  # A refusal counts only where it names the file under test: the capillary
  # rise file refused is another file for a stage date, the climate file for
  # every reader.
  "options|$plain||0|^FAILS: unjudged stage first .*stopped for another file than the one under test \\(qq_CUL.txt\\): ERRO ! na leitura do ficheiro c/ os valores do potencial de ascensão capilar: qq: Datas fora de ordem"
  "otherfile|$plain||0|^FAILS: unjudged stage first 1/3 1996 28/2 m status=14: the run stopped for another file than the one under test \\(qq_CUL.txt\\): ERRO ! na leitura do ficheiro da evapotranspiração: est: Valor impossível"
  "otherfile|$counted||0|^FAILS: unjudged cut only 1/3 1997 30/2 m status=14: the run stopped for another file"
  "otherfile|$plain|-s|0|^FAILS: unjudged stage first .*stopped for another file"
  "noread|$counted||0|^FAILS: unjudged cut only 1/3 1997 30/2 m status=0: the run ended without reading the file under test \\(qq_CUL.txt\\)"
  "silent|$counted||0|^FAILS: unnamed cut only 1/3 1997 30/2 m as=2/3, no line names it"
  # Cuts 1/02, 29/02, 1/03 over 1996-1999: 29/02 is a day of 1996 and meets
  # 1/03 in the other years, which the series leaves out, named: no year
  # run counts it on, and no line need name it. Where a year run counts
  # the date on (30/02, 1/03 in 1996), a line must, years left out or not.
  "leftout|cut:around1:1/5:1996-1999:29/2:m||1|^per-year cut around1 1/5 1996-1999 29/2 m status=0 named=none left-out=1997,1998,1999"
  "silent|cut:around1:1/5:1996-1999:29/2:m||0|^FAILS: unnamed cut around1 1/5 1996-1999 29/2 m as=per-year, no line names it"
  "leftout|cut:around1:1/5:1996-1999:30/2:m||0|^FAILS: unnamed cut around1 1/5 1996-1999 30/2 m as=per-year, no line names it"
  # A harvest past the calendar's end (31/02 of 1997 on a calendar from
  # March, a Kc curve ending on it) lies on the day after 28/02: no date
  # writes it, so no twin runs, and its two rows must name 28/02, the
  # calendar's last day of the year run (29/02 in 1996). A run that names
  # no line, or the calendar's last day as the harvest itself, fails; a
  # refusal fails where the files with 28/02 written are plain. In a series
  # (30/02 of 1996-1999: after 29/02, then after 28/02) a line must name it.
  "harvest|kcpt:last:1/3:1997:31/2:m||1|^past-end kcpt last 1/3 1997 31/2 m as=after 28/2 named=after 28/2"
  "harvest|stage:last:1/3:1997:30/2:x||1|^past-end stage last 1/3 1997 30/2 x as=after 28/2 named=after 28/2"
  "harvest|stage:last:1/3:1996-1999:30/2:m||1|^per-year stage last 1/3 1996-1999 30/2 m status=0 named=after 28/2"
  "silent|kcpt:last:1/3:1997:31/2:m||0|^FAILS: unnamed kcpt last 1/3 1997 31/2 m as=after 28/2, no line names it"
  "silent|stage:last:1/3:1996-1999:30/2:m||0|^FAILS: unnamed stage last 1/3 1996-1999 30/2 m as=per-year, no line names it"
  "oldend|kcpt:last:1/3:1997:31/2:m||0|^FAILS: misnamed kcpt last 1/3 1997 31/2 m as=after 28/2 named=28/2"
  "harvest|stage:last:1/3:1996:30/2:m||0|^FAILS: misnamed stage last 1/3 1996 30/2 m as=after 29/2 named=after 28/2"
  "refuses|kcpt:last:1/3:1997:31/2:m||0|^FAILS: must-run-refused kcpt last 1/3 1997 31/2 m as=after 28/2 status=14 .*with the calendar's last day are plain"
  # A series must run every year in which its files are plain (cuts 15/05
  # and 30/09 of a crop sown 1/03: every year of 1996-1999), and some year:
  # a series that leaves every year out runs nothing of the date.
  "ends|cut:last:1/3:1996-1999:30/9:m||1|^plain cut last 1/3 1996-1999 30/9 m"
  "leftout|cut:last:1/3:1996-1999:30/9:m||0|^FAILS: left-out cut last 1/3 1996-1999 30/9 m status=0: 1997, 1998, 1999 left out, where every date"
  "allout|cut:last:1/3:1996-1999:30/9:m||0|^FAILS: left-out cut last 1/3 1996-1999 30/9 m status=0: every year of the series is left out, none runs"
  "allout|cut:around1:1/5:1996-1999:29/2:m||0|^FAILS: left-out cut around1 1/5 1996-1999 29/2 m status=0: every year of the series is left out"
  # A run that ends leaves a report with a row for each year run: one that
  # leaves none fails, and two such runs, of the date and its twin, never
  # compare equal; nor does a series table without its last year's row.
  "empty|$counted||0|^FAILS: unreported cut only 1/3 1997 30/2 m status=0: the run ended and left no report"
  "norow|cut:last:1/3:1996-1999:30/9:m||0|^FAILS: unreported cut last 1/3 1996-1999 30/9 m status=0: the report's rows name 1996 1997 1998 where the run ran 1996 1997 1998 1999"
  # A crop sown 29/02 and harvested 28/02, 1997: sown 01/03/1997, it runs as
  # its twin sown 1/03 in the copies' year 1998. A build that runs the
  # sowing written 29/02 in the season of the year before fails.
  "season|stage:first:29/2:1997:29/2:x||1|^same stage first 29/2 1997 29/2 x as=1/3"
  "yearbefore|stage:first:29/2:1997:29/2:x||0|^FAILS: differs stage first 29/2 1997 29/2 x as=1/3"
  # The February slice: sown 29/02 and harvested 29/02, 2003 runs from
  # 01/03/2003 to 28/02/2004 and takes 29/02/2004, a day of the copies'
  # year, as its harvest: no line names the harvest, and one worked on the
  # sowing's February ("conta como o fim do calendário, 28/02") fails; so
  # does one naming so a harvest 29/02 of the copies' 2004 (sown 30/02), or
  # a harvest 30/02 past the end (sown 29/02, 1997, its second stage 15/07),
  # which must be named as lying after the copies' last day.
  "february|stage:first:29/2~29/2:2003:29/2:m||1|^named stage first 29/2~29/2 2003 29/2 m as=1/3 named=1/3"
  "febold|stage:first:29/2~29/2:2003:29/2:m||0|^FAILS: misnamed stage first 29/2~29/2 2003 29/2 m status=0: the line .*conta como o fim do calendário, 28/02\" names 28/2, where the run takes 1/3 \(2003\)"
  "february|stage:first:29/2~29/2:2003:30/2:x||1|^same stage first 29/2~29/2 2003 30/2 x as=2/3"
  "febold|stage:first:29/2~29/2:2003:30/2:x||0|^FAILS: misnamed stage first 29/2~29/2 2003 30/2 x status=0: the line .* names 28/2, where the run takes the date as written \(2003\)"
  "february|stage:first:15/7~30/2:1997:29/2:d||1|^same stage first 15/7~30/2 1997 29/2 d as=1/3"
  "febold|stage:first:15/7~30/2:1997:29/2:d||0|^FAILS: misnamed stage first 15/7~30/2 1997 29/2 d status=0: the line .* names 28/2, where the run takes after 28/2 \(1997\)"
  "mute|$plain||0|^FAILS: unjudged stage first .*a stop \\(status 14\\) without its reason on the screen"
  "crash|$plain||0|^FAILS: unjudged stage first .*killed by signal 11 \\(status 139\\)"
  "crash|$plain|-s|0|^FAILS: unjudged stage first .*killed by signal 11"
  "dry|$plain||0|^FAILS: unjudged stage first .*the script ran dry while the program waited \\(250\\)"
  "lost|$counted||0|^FAILS: unjudged cut only .*went another way than its script.*\\(251\\)"
  "badline|$plain||0|^FAILS: unjudged stage first .*could not be read \\(252\\)"
  "uncaught|$plain||0|^FAILS: unjudged stage first .*did not catch \\(253\\): internal error: FArray"
  "asan|$plain||0|^FAILS: unjudged stage first .*status=1: a sanitizer report: ==4242==ERROR: AddressSanitizer"
  "ubsan|$counted||0|^FAILS: unjudged cut only .*a sanitizer report: .*runtime error: signed integer overflow"
  "twincrash|$counted||0|^FAILS: unjudged cut only 1/3 1997 30/2 m as=2/3 status=14, its twin's status=139: the twin: killed by signal 11"
  "workcrash|$plain||0|^FAILS: unjudged stage first .*the file work ended with status 139"
  "noverdict|$plain||0|^FAILS: no-verdict stage first 1/3 1996 28/2 m the combination has no verdict"
  "noverdict|$plain||0|^FAILS: the runs' driver: a worker of the runs ended with signal 9"
  "vanish|$plain||0|^FAILS: no-verdict stage first 1/3 1996 28/2 m the combination has no verdict"
  # The day D a capillary rate runs as (the twin written with it, both
  # refused as the program refuses a capillary rise file): the
  # rates lie on the calendar their first rate begins, whatever the crop's
  # season; the first rate runs as the day it counts on to, a later one
  # counted on into that calendar's first month on its last day.
  # Rates 1/02, 31/02, 1/03 of a crop sown 1/03: a calendar from February,
  # 31/02 of 1996 is 29/02 + 2 = 02/03 (not the crop calendar's 29/02).
  "options|asc1:around1:1/3:1996:31/2:d||1|^both-refused asc1 around1 1/3 1996 31/2 d as=2/3 "
  # Rates 1/04, 31/04, 2/05 of a crop sown 1/05: from April, 31/04 is 01/05.
  "options|asc2:around2:1/5:1997:31/4:m||1|^both-refused asc2 around2 1/5 1997 31/4 m as=1/5 "
  # Rates 29/02, 30/02, 31/01 of 1997: the first is 01/03 and opens a
  # calendar from March; 30/02 follows it there, on 02/03, as a Kc point
  # follows a sowing counted on in its month.
  "options|asc2:later:29/2:1997:30/2:m||1|^both-refused asc2 later 29/2 1997 30/2 m as=2/3 "
  # Rates 29/02, 29/02, 31/01 of 1997: both 01/03, a step in the rise; so
  # are Kc points 29/02, 29/02, 28/02 of a crop sown 29/02 (a step in the
  # curve), and a restriction window 29/02 to 29/02 is one day, 01/03 (no
  # line names it here: the stand-in names only 30/02).
  "refuses|kcpt:sow:29/2:1997:29/2:m||1|^both-refused kcpt sow 29/2 1997 29/2 m as=1/3 "
  "silent|int:rend:29/2:1997:29/2:x||0|^FAILS: unnamed int rend 29/2 1997 29/2 x as=1/3, no line names it"
  "options|asc1:later:29/2:1997:29/2:d||1|^both-refused asc1 later 29/2 1997 29/2 d as=1/3 "
  # Rates 29/02, 31/02, 31/01 of 1996: 29/02 is a day, and opens a calendar
  # from February; 31/02 (02/03) lies in its second month.
  # Their twin (rates 29/02, 02/03, 31/01) is plain: refused, it fails.
  "options|asc1:later:29/2:1996:31/2:x||0|^FAILS: must-run-refused asc1 later 29/2 1996 31/2 x as=2/3 "
  # Rates 31/12, 31/04, 31/11 of a crop sown 31/12, 1997: from December;
  # 31/04 is 01/05 (the calendar's sixth month).
  # (Its twin, rates 31/12, 01/05, 30/11, is plain.)
  "options|asc2:later:31/12:1997:31/4:m||0|^FAILS: must-run-refused asc2 later 31/12 1997 31/4 m as=1/5 "
  # Rates 30/02, 15/08, 15/11 of 1997: the first rate counts on, to 02/03
  # (its twin is plain).
  "options|asc1:first:1/3:1997:30/2:x||0|^FAILS: must-run-refused asc1 first 1/3 1997 30/2 x as=2/3 "
)
n=0
for c in "${cases[@]}"; do
  IFS='|' read -r mode comb opts passes line <<< "$c"
  n=$((n + 1))
  out=$work/out$n.txt
  ZORVAL_STAND_IN=$mode check $opts -j 1 -k "$work/case$n" -c "$comb" "$stand_in" > "$out" 2>&1
  status=$?
  if [ "$passes" = 1 ] && [ "$status" != 0 ]; then
    echo "FAIL: $mode on $comb $opts: the check fails (status $status) where it must pass"; failed=1
  elif [ "$passes" = 0 ] && [ "$status" != 1 ]; then
    echo "FAIL: $mode on $comb $opts: the check ends with status $status where it must fail (1)"; failed=1
  fi
  if ! grep -E -q "$line" "$out"; then
    echo "FAIL: $mode on $comb $opts: no line matches: $line"; failed=1
  fi
  [ "$failed" = 1 ] && { sed 's/^/    /' "$out"; failed=2; }
  echo "$mode $comb $opts: status $status"
done
[ "$failed" = 0 ] || failed=1

# A stand-in that refuses every run for another file fails every
# combination of a sample, none of them judged.
out=$work/otherfile.txt
ZORVAL_TWIN_STRIDE=${1:-637} ZORVAL_STAND_IN=otherfile check -j 4 -k "$work/otherfile" "$stand_in" > "$out" 2>&1
status=$?
size=$(ZORVAL_TWIN_STRIDE=${1:-637} check -n | wc -l)
unjudged=$(grep -c '^FAILS: unjudged .*stopped for another file' "$out")
if [ "$status" != 1 ] || [ "$unjudged" != "$size" ] || ! grep -q ' 0 refused with their twins, ' "$out"; then
  echo "FAIL: a sample refused for another file: status $status, $unjudged of $size combinations unjudged"
  tail -n 3 "$out" | sed 's/^/    /'
  failed=1
fi
echo "a sample of $size combinations refused for another file: status $status, $unjudged unjudged"

# A stand-in that refuses every run for the file under test, with its
# reason, fails the release build's sample: each plain file and each plain
# twin of the sample is refused, every other combination is judged, and no
# twin is compared.
out=$work/ownfile.txt
ZORVAL_TWIN_STRIDE=${1:-637} ZORVAL_STAND_IN=ownfile check -j 4 -k "$work/ownfile" "$stand_in" > "$out" 2>&1
status=$?
mustrun=$(grep -c '^FAILS: must-run-refused ' "$out")
others=$(grep '^FAILS: ' "$out" | grep -c -v -e '^FAILS: must-run-refused ' -e '^FAILS: no twin compared: ')
if [ "$status" != 1 ] || [ "$mustrun" = 0 ] || [ "$others" != 0 ] || ! grep -q '^FAILS: no twin compared: ' "$out"; then
  echo "FAIL: a sample refused for the file under test: status $status, $mustrun plain files refused, $others other failures"
  grep '^FAILS: ' "$out" | grep -v '^FAILS: must-run-refused ' | head -n 5 | sed 's/^/    /'
  tail -n 1 "$out" | sed 's/^/    /'
  failed=1
fi
echo "a sample refused for the file under test: status $status, $mustrun plain files refused"

# A sample that compares no twin fails, whatever its verdicts: a date of
# its year refused (stages 28/02, 15/08, 28/02 out of order) and one counted
# on refused with its twin (stages 1/03, 28/02, 28/02), both passing alone;
# with a twin that runs and is the same, the sample passes.
printf '%s\n' "$plain" stage:later:1/3:1997:30/2:m > "$work/notwin.txt"
printf '%s\n' "$plain" "$counted" > "$work/onetwin.txt"
samples=(
  "refuses|notwin|1|^FAILS: no twin compared: of 2 combinations none ran with its twin"
  "ends|onetwin|0| 1 twins the same, "
)
for c in "${samples[@]}"; do
  IFS='|' read -r mode list want line <<< "$c"
  ZORVAL_STAND_IN=$mode check -j 1 -k "$work/$list" -l "$work/$list.txt" "$stand_in" > "$work/$list.out" 2>&1
  status=$?
  if [ "$status" != "$want" ] || ! grep -E -q "$line" "$work/$list.out"; then
    echo "FAIL: $mode on the list $list: status $status where $want is due, with a line matching: $line"
    sed 's/^/    /' "$work/$list.out"
    failed=1
  fi
  echo "$mode on the list $list: status $status"
done

# A stride of 0 (or none at all) is refused with its reason, and a table of
# no combinations judges nothing: both fail, with and without a program.
: > "$work/empty.txt"
refusals=(
  "ZORVAL_TWIN_STRIDE=0|-n|^ZORVAL_TWIN_STRIDE=0: a whole number of 1 or more is needed"
  "ZORVAL_TWIN_STRIDE=0|$stand_in|^ZORVAL_TWIN_STRIDE=0: a whole number of 1 or more is needed"
  "ZORVAL_TWIN_STRIDE=x|$stand_in|^ZORVAL_TWIN_STRIDE=x: a whole number"
  "ZORVAL_TWIN_STRIDE=637|-l $work/empty.txt $stand_in|^FAILS: the table holds no combination"
  "ZORVAL_TWIN_STRIDE=637|-l $work/empty.txt -n|^FAILS: the table holds no combination"
)
for r in "${refusals[@]}"; do
  IFS='|' read -r env args line <<< "$r"
  # shellcheck disable=SC2086 # the arguments are words
  env "$env" "$python" "$check" $args > "$work/refusal.txt" 2>&1
  status=$?
  if [ "$status" = 0 ] || ! grep -E -q "$line" "$work/refusal.txt"; then
    echo "FAIL: $env $args: status $status where it must fail, with a line matching: $line"
    sed 's/^/    /' "$work/refusal.txt"
    failed=1
  fi
  echo "$env $args: status $status"
done

# The samples: every reader and every year set, the series among them, and
# the February sowings counted on whose season crosses the year's end (sown
# 29/02 and harvested 28/02, the token 29/2, or 31/01, 28/2; sown 30/02),
# which a build running them on the year before fails.
# (the February slice, part of the whole table, has years and sowings of its
# own, which the samples need not reach)
whole=$(check -a -n | grep -v -x -F -f <(check -f -n))
readers=$(cut -d: -f1 <<< "$whole" | sort -u)
yearsets=$(cut -d: -f4 <<< "$whole" | sort -u)
for stride in "$@"; do
  sample=$(ZORVAL_TWIN_STRIDE=$stride check -n)
  for r in $readers; do
    cut -d: -f1 <<< "$sample" | grep -qx "$r" || { echo "FAIL: the sample of every ${stride}th combination leaves out the reader $r"; failed=1; }
  done
  for y in $yearsets; do
    cut -d: -f4 <<< "$sample" | grep -qx "$y" || { echo "FAIL: the sample of every ${stride}th combination leaves out the years $y"; failed=1; }
  done
  for c in 'stage:first:29/2:1997:29/2:' 'stage:first:28/2:1997:29/2:' 'stage:first:[0-9]+/2:1997:30/2:'; do
    grep -Eq "^$c" <<< "$sample" || { echo "FAIL: the sample of every ${stride}th combination leaves out $c"; failed=1; }
  done
  echo "every ${stride}th combination: $(wc -l <<< "$sample") combinations, readers $(cut -d: -f1 <<< "$sample" | sort -u | tr '\n' ' ')year sets $(cut -d: -f4 <<< "$sample" | sort -u | tr '\n' ' ')"
done
exit "$failed"
