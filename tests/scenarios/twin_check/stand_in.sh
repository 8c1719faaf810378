#!/usr/bin/env bash
# A stand-in for zorval-script, for the tests of the twin check itself
# (twin_check_test.sh): it ends each run as ZORVAL_STAND_IN says, whatever
# its script holds, as the program or the scripted frame would end it.
# A run that ends (0) leaves its report, qq_SAI.txt: its year's "Ano" line
# for one year, a row of the series table for each year a series runs.
#   ends       the program's end (0), a line naming the date counted on
#   silent     the program's end (0), no line naming the date
#   harvest    the program's end (0), the two rows naming a harvest 31/02 or
#              30/02 past the calendar's end, on the day after 28/02
#   oldend     the program's end (0), a line naming a harvest 31/02 or 30/02
#              as counted as the calendar's last day, 28/02
#   leftout    the program's end (0), no line naming the date, the years
#              1997 to 1999 named as left out of the series
#   allout     the program's end (0), every year of the series named as left
#              out, none run
#   empty      the program's end (0), a line naming the date counted on, and
#              no report
#   norow      the program's end (0), a report whose series table lacks the
#              row of the series' last year
#   season     a crop sown 29/02 (29/02 of 1997 counted on to 01/03) or 1/03
#              whose season runs into February: the program's end (0), the
#              line naming the sowing counted on, and the season's first day
#              in the report: 01/03 of the year named where the sowing is
#              written 29/02, of the year before where it is 1/03 (copies
#              from March, whose year is named by the February they hold)
#   yearbefore the same, but a sowing written 29/02 runs the season of the
#              year before, as 1/03 does
#   february   a crop of the February slice (its sowing, 15/07, its harvest):
#              the program's end (0); a sowing past the end of the named
#              year's February named with its year and the copies', as the
#              day it counts on to in March; the harvest worked on the
#              February of the copies' year (the next year where the sowing
#              counts on into March, the year named where it is written in
#              March), named past the calendar's end where that February
#              lacks its day
#   febold     the same, but the harvest worked on the named year's
#              February, named as counted as its last day ("conta como o
#              fim do calendário, 28/02")
#   noread     the program's end (0), a line naming the date counted on, but
#              no file of the run read
#   refuses    the program's orderly stop (14) with its reason on the screen,
#              for the crop file
#   ownfile    the program's orderly stop (14) with its reason on the screen,
#              for the file under test: the reader's file among the run's
#              files (the scheme, the restrictions, the observations; the
#              crop file where there is none of them); a capillary rise file
#              as "options" refuses it
#   otherfile  the program's orderly stop (14) with its reason, but for the
#              climate file (est), not the file under test
#   mute       a stop (14) with no reason on the screen
#   crash      killed by a signal (SIGSEGV) in the middle of its screens
#   dry        the script ran dry while the program waited (250)
#   lost       an expect or a click on a text found nothing (251)
#   badline    a script line it could not read (252)
#   uncaught   an error the program did not catch (253)
#   asan       AddressSanitizer's report, then its end (status 1), after a
#              stop's reason on the screen
#   ubsan      UBSan's "runtime error:" line, and the program's end (0)
#   twincrash  refuses the date's run, and is killed by a signal in the
#              twin's, whose crop file holds the day counted on ( 2/ 3)
#   workcrash  refuses the run; killed by a signal in the file work
#   options    as a command-file run whose capillary rise file cannot be
#              read: the reader's message and reason, then the irrigation
#              options asked again, where the script's next click finds
#              nothing (251); the program's end (0) where the script takes
#              the options' way back
#   optionslost  the same, but 251 whatever the script
#   noverdict  kills the twin check's worker that started it
#   vanish     removes the folder of its combination, where the worker
#              would write the verdict, and ends (0)
# The file work (a script named work.txt) reads the file and waits for a
# click its script does not give (250), as the program's file work does,
# but with workcrash. Where the program would have read its files, the
# stand-in reads them (the check asks whether the file under test was read).
mode=${ZORVAL_STAND_IN:-ends}
[ "$mode" = ownfile ] && [ -e qq_ASC.txt ] && mode=options
screen() { printf '=== window 0:  PROGRAMA ZORVAL  ===\n\n'; printf '%s\n' "$@"; }
# The report of the years run, with the lines given after the years left out.
report() {
  local years out=()
  years=$(sed -n 7p qq_REG.txt)
  if [ "${years#*-}" = "$years" ]; then
    printf ' Ano ===============> %s\n' "$years" > qq_SAI.txt
  else
    for ((y = ${years%-*}; y <= ${years#*-}; y++)); do
      case " $* " in *" $y "*) ;; *) out+=("$y") ;; esac
    done
    printf ' Ano ===============> %s\n' "$years" > qq_SAI.txt
    [ "${#out[@]}" = 0 ] || printf ' %s   qq       ====>   100.00 1000.00 1000.00    1.00\n' "${out[@]}" >> qq_SAI.txt
  fi
}
reason() {
  screen ' ERRO ! na leitura do ficheiro com dados da cultura:' qq '' \
    ' Datas das fases iguais ou fora de ordem: 15/08 e 28/02'
}
if [ "${1:-}" = work.txt ]; then
  screen ' VALORES ARMAZENADOS'
  [ "$mode" = workcrash ] && kill -SEGV $$
  echo 'script: the script ran dry while the program waits for a click'
  exit 250
fi
case $mode in
  noread) ;;
  *) cat qq_*.txt > /dev/null ;;
esac
case $mode in
  ends | noread) screen ' A data 30/02 do corte não existe: conta como 02/03' ' Fim'; report; exit 0 ;;
  empty) screen ' A data 30/02 do corte não existe: conta como 02/03' ' Fim'; exit 0 ;;
  silent) screen ' Fim'; report; exit 0 ;;
  harvest | oldend)
    # the last stage date: the line after the crop's stages
    date=$(sed -n "$(($(awk 'NR == 1 {print $2}' qq_CUL.txt) + 1))p" qq_CUL.txt | tr -d ' ')
    date=$(printf '%02d/%02d' "${date%/*}" "${date#*/}")
    if [ "$mode" = harvest ]; then
      screen " A data $date do ficheiro da cultura não existe: a colheita fica" \
        ' a seguir a 28/02, último dia do calendário' ' Fim'
    else
      screen " A data $date do ficheiro da cultura não existe: conta como o fim do calendário, 28/02" ' Fim'
    fi
    report; exit 0 ;;
  leftout | allout)
    out="1997 1998 1999"
    [ "$mode" = allout ] && out=$(seq -s ' ' "$(sed -n '7s/-.*//p' qq_REG.txt)" "$(sed -n '7s/.*-//p' qq_REG.txt)")
    for y in $out; do screen " O ano $y fica fora da série; a série continua."; done
    screen ' Fim'; report $out; exit 0 ;;
  norow) screen ' Fim'; report "$(sed -n '7s/.*-//p' qq_REG.txt)"; exit 0 ;;
  season | yearbefore)
    year=$(sed -n 7p qq_REG.txt)
    sown=$((year - 1))
    if [ "$(sed -n 2p qq_CUL.txt)" = "29/ 2" ]; then
      screen ' A data 29/02 do ficheiro da cultura não existe: conta como 01/03'
      [ "$mode" = season ] && sown=$year
    fi
    screen ' Fim'; report
    printf ' Sementeira ========> 01/03/%s\n' "$sown" >> qq_SAI.txt
    exit 0 ;;
  february | febold)
    year=$(sed -n 7p qq_REG.txt)
    feb() { [ $(($1 % 4)) = 0 ] && echo 29 || echo 28; }
    sowing=$(sed -n 2p qq_CUL.txt | tr -d ' ')
    harvest=$(sed -n "$(($(awk 'NR == 1 {print $2}' qq_CUL.txt) + 1))p" qq_CUL.txt | tr -d ' ')
    copies=$year
    if [ "${sowing#*/}" = 2 ] && [ "${sowing%/*}" -gt "$(feb "$year")" ]; then
      copies=$((year + 1))
      screen "$(printf ' A data %02d/02 de %s (ano %s das cópias) não existe: conta como %02d/03' \
        "${sowing%/*}" "$year" "$copies" $((${sowing%/*} - $(feb "$year"))))"
    fi
    [ "$mode" = febold ] && copies=$year
    if [ "${harvest#*/}" = 2 ] && [ "${harvest%/*}" -gt "$(feb "$copies")" ]; then
      if [ "$mode" = february ]; then
        screen "$(printf ' A data %02d/02 do ficheiro da cultura não existe: a colheita fica' "${harvest%/*}")" \
          " a seguir a $(feb "$copies")/02, último dia do calendário"
      else
        screen "$(printf ' A data %02d/02 do ficheiro da cultura não existe: conta como o fim do calendário, %s/02' \
          "${harvest%/*}" "$(feb "$copies")")"
      fi
    fi
    screen ' Fim'; report; exit 0 ;;
  refuses) reason; exit 14 ;;
  ownfile)
    if [ -e qq_ESQ.txt ]; then
      screen ' ERRO ! na leitura do ficheiro c/ o esquema de rega de rega:' qq '' ' Datas de rega fora de ordem: 15/08 e 28/02'
    elif [ -e qq_RES.txt ]; then
      screen ' ERRO ! na leitura do ficheiro c/ restrições na rega:' qq '' ' Períodos fora de ordem: 15/08 e 28/02'
    elif [ -e qq_OBS.txt ]; then
      screen ' ERRO ! na leitura do ficheiro com os valores observados da humidade do solo:' qq '' \
        ' Datas fora de ordem: 15/08 e 28/02'
    else
      reason
    fi
    exit 14 ;;
  otherfile)
    screen ' ERRO ! na leitura do ficheiro da evapotranspiração:' est '' ' Valor impossível no ano 1996'
    exit 14 ;;
  mute) screen ' Fim'; exit 14 ;;
  crash) screen ' Balanço'; kill -SEGV $$ ;;
  dry) screen ' Balanço'; echo 'script: the script ran dry while the program waits for a click'; exit 250 ;;
  lost) screen ' Balanço'; echo 'script: no cell of the active window shows "Opção 9" to click on'; exit 251 ;;
  badline) echo 'script line 3: not a script line: clik 1 1'; exit 252 ;;
  uncaught) screen ' Balanço'; echo 'internal error: FArray index 0 out of 1..12'; exit 253 ;;
  asan)
    reason
    echo '==4242==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x602000000014'
    exit 1 ;;
  ubsan) screen ' Fim'; echo 'src/common/dates.cpp:120:7: runtime error: signed integer overflow'; exit 0 ;;
  twincrash)
    reason
    grep -q ' 2/ 3' qq_CUL.txt && kill -SEGV $$
    exit 14 ;;
  workcrash) reason; exit 14 ;;
  options | optionslost)
    screen ' ERRO ! na leitura do ficheiro c/ os valores do potencial de ascensão capilar:' \
      ' A ascensão capilar não será considerada nesta simulação' qq '' ' Datas fora de ordem: 15/07 e 30/04'
    if [ "$mode" = options ] && grep -q 'Opção 5: Volta ao menu inicial' script.txt; then
      screen ' A) MENU INICIAL'
      exit 0
    fi
    screen ' Opção 1: Os valores já estão armazenados em ficheiro' ' Opção 5: Volta ao menu inicial'
    echo 'script: no cell of the active window shows "Opção 9" to click on'
    exit 251 ;;
  noverdict) kill -KILL "$PPID"; exit 14 ;;
  vanish) rm -rf "$(dirname "$PWD")"; exit 0 ;;
esac
echo "stand_in.sh: no mode $mode" >&2
exit 2
