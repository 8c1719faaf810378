#!/usr/bin/env python3
"""The twin check of stored dates.

A date that the program says counts as another day D (or as the end of the
crop's calendar) runs exactly as D written out, and the stand-alone file
work reads a file exactly when a run of its crop does. For every combination
of the table (below: reader x place of the date in its file x sowing x years
x date x time step of the climate files) it writes the files of a run
holding the date and runs zorval-script on them. From the table itself it
works out the day D the date runs as, as the calendar of each year and the
placing of the date in its file give it (placed_in_year: each placing rule
written once there), never from the screen nor from the program's own
placing code. Where D is another day than the date, it writes the same files
with D and runs them: where one of the two runs is refused and the other
runs, the combination fails; where both run, a line on the screen that
names the date must name D, and it compares what the two runs left (the
reports and every other file written), their last screens and the lines
their text screen showed at any wait, byte for byte, but for the lines that
name the date counted on and for the date as its file holds it (written as D
in the comparison). The stand-alone file work of the irrigation files and of
the crop files reads the same file: it must not refuse a file that a run
reads, and (over the whole table) not read one that every run refuses.

A run counts only where it ended in one of the program's own ways and
judged the file under test (the file of the reader: the crop file of the
stages, Kc points and cuts, the scheme, the restrictions, the capillary
rise, the observations): its end (status 0) having read that file, or its
orderly stop (a small status) naming that file, with the reason on the
screen. A stop naming another file (an unreadable climate file, the crop of
a capillary rise run), a run that ends without reading the file under test,
a signal, the scripted frame's own statuses (250 to 253), a sanitizer's
report in the output, a run that does not end in its time, or a combination
left without a verdict fails the check as unjudged; so does a date that
runs as another day with no line naming it. Combinations where no twin is
run are counted apart: the date is a day of every year run (its refusal, if
any, is the refusal of a date written out), or a series runs it as different
days in different years (no one file is their twin; each year is a
combination of its own; a year the series leaves out, named on its screen,
runs no date, and where every year run has the date as a day no line need
name it). A harvest counted on past the calendar's end lies on the day
after the calendar's last day, which no date writes, so it has no twin
either: a line must name it ("a colheita fica" / "a seguir a DD/MM, último
dia do calendário", DD/MM the calendar's last day of the year run), and it
must run where its files with that last day written are plain. Where the
date and its twin are both refused, the
combination passes, but where the twin is a plain file. The table says which
files must run (plain_fault): a plain file, whose dates are all days of every
year run, its stages each after the one before, the reader's entries inside
the season and each after the one before (no two on one day), a Kc curve
ending on the harvest. A refusal of a plain file, or of the twin of a date
counted on where that twin is a plain file, fails the check. A series must
run every year in which its files are plain, and some year: one that leaves
out such a year, or every year, fails. A run that ends must leave its report
with a row for each year it ran (the year's "Ano" line; a row of the series
table for each year not left out): one without fails, so that two runs that
left nothing never compare equal. A sample, the
whole table or a list that compares no twin (no date counted on that ran
beside its twin) fails, as it has judged nothing of what it is for. A table
of no combinations fails, and a stride below 1 is refused with its reason.

Usage: twin_dates.py [-a] [-f] [-c COMBINATION]... [-l FILE] [-s] [-n] [-j JOBS] [-k DIR] ZORVAL_SCRIPT
  -a       the whole table, the February slice in it (also with
           ZORVAL_TWIN_ALL=1); otherwise a fixed
           sample of it, the same on every machine: every 277th combination
           (every Nth with ZORVAL_TWIN_STRIDE=N, N at least 1) and the
           February sowings counted on whose season crosses the year's end
           (CROSSING_FEBRUARY)
  -f       the February slice of the table only (FEBRUARY_HARVESTS: sowings
           15/02 to 31/02 x harvests 28/02, 29/02, 30/02, of crops of two
           stages and of three x 1995 to 2004 alone and 1995-2004, 1996-1999
           x each time step)
  -c COMB  this combination only, its folders kept (reader:place:sowing:
           years:date:step, as in "cut:only:1/10:1996-1999:30/2:d"; steps
           m monthly, x ten-day, d daily); -c may be given again
  -l FILE  the combinations of FILE, one a line, as the sample runs them
  -s       the run of each date only, no twin and no file work: the
           verdict is "ran" or "stopped" with its exit status, to set the
           table run by one build beside the same run by another
  -n       print the combinations the other options choose, one a line,
           and run nothing (no ZORVAL_SCRIPT needed)
  -j JOBS  runs side by side (default 4; a run mostly waits)
  -k DIR   work in DIR and keep it (default: a temporary folder, removed
           when every combination passes)
Prints each failure, with its folder, and the counts of the verdicts, their
sum against the table's size; exits 1 on a failure, 2 on wrong options.
"""

import getopt
import os
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.dirname(os.path.realpath(__file__)))
FIXTURES = os.path.join(HERE, "tests", "scenarios", "scripts", "calendario_bordas.d")
SELF = os.path.realpath(__file__)
ENC = {"encoding": "utf-8", "errors": "surrogateescape"}

# ------------------------------------------------------------------ the table
# Each reader: the places its date may take in its file, the kind of file a
# refusal of it names, and the file under test. The stages and the Kc points
# have no "only entry" (a crop has two stage dates at least, a list of Kc
# points two points), and the interval restriction has only the start and
# the end of its window (the periods of a restriction file are a list: first,
# later, last). Places: first, later, last or only entry of a list; start or
# end of a range (a restriction); the entry after one on the sowing day
# (sow); between the 1st of its month and the 1st (around1) or the 2nd
# (around2) of the next (a restriction's period ending on the date, the next
# one starting there), where it may count on to its neighbour's day. So
# entries meet by counting on at sowing (sow; a capillary rate, a stage or a
# restriction's end after the sowing: later, rend), mid-season (around1,
# around2) and harvest (a later entry before one on the harvest day, the
# calendar's last).
LIST_PLACES = ("first", "later", "last", "only", "sow", "around1", "around2")
READERS = {
    "stage": (("first", "later", "last"), "crop", "qq_CUL.txt"),
    "kcpt": (("first", "later", "last", "sow", "around1", "around2"), "crop", "qq_CUL.txt"),
    "cut": (LIST_PLACES, "crop", "qq_CUL.txt"),
    "esq": (LIST_PLACES, "scheme", "qq_ESQ.txt"),
    "res": (("first", "later", "last", "rstart", "rend", "around1", "around2"), "restriction", "qq_RES.txt"),
    "int": (("rstart", "rend"), "restriction", "qq_RES.txt"),
    # capillary rise in its two layouts: day, month and G on a line; the
    # date on a line of its own
    "asc1": (("first", "later", "last", "only", "around1", "around2"), "capillary", "qq_ASC.txt"),
    "asc2": (("first", "later", "last", "only", "around1", "around2"), "capillary", "qq_ASC.txt"),
    "obs": (("first", "later", "last", "only", "sow"), "observations", "qq_OBS.txt"),
}
# Sowings on files from January, and 1/10 on files from October; each is
# harvested on its calendar's last day (the last day of the month before).
SOWINGS = {"1/3": "28/2", "15/3": "28/2", "1/5": "30/4", "31/1": "31/12", "31/12": "30/11",
           "1/10": "30/9", "29/2": "28/2", "28/2": "31/1", "15/2": "31/1"}
# Where the crop file is not the file under test, its crop must run in every
# year: a crop sown 29/02 runs on a calendar from February in a year with
# 29 February, where 28/02 lies before the sowing; it is harvested on that
# calendar's last day, which a year without it runs a month before its end.
HARVESTS_ELSEWHERE = {"29/2": "31/1"}
# Crops harvested before their calendar's end ("sowing~harvest"): for the Kc
# points, and for a lone or first cut.
EARLY_HARVESTS = ("1/3~31/10", "1/5~30/9")
EARLY_HARVEST_READERS = ("kcpt:", "cut:first", "cut:only")
YEARSETS = ("1996", "1997", "2000", "1996-1999")
DATES = ("28/2", "29/2", "30/2", "31/2", "30/4", "31/4", "31/6", "30/9", "31/9", "31/11")
STEPS = ("m", "x", "d")  # monthly, ten-day, daily
# The sample: every 277th combination by hand; the CTest samples take 637 and
# 1237 (see tests/scenarios/CMakeLists.txt): 37 left over the 120 inner
# combinations (year sets x dates x time steps) of each reader, place and
# sowing.
DEFAULT_STRIDE = 277
# Every sample holds the February sowings counted on into March whose season
# crosses the year's end: each runs that year's season, on copies from March
# whose year is named by the February they hold, and its twin sown on the
# day written out runs as the next year. A build that runs them on the year
# before differs from the twin. Sown 29/02 and harvested 28/02 (the token
# 29/2) or 31/01 (28/2), sown 30/02 and harvested 31/01 (15/2) or 28/02,
# 1997, each time step.
CROSSING_FEBRUARY = ("stage:first:29/2:1997:29/2:x", "stage:first:28/2:1997:29/2:m",
                     "stage:first:15/2:1997:30/2:d", "stage:first:29/2:1997:30/2:m")


# The February slice (-f, and part of -a): crops sown in February (15/02 to
# 31/02, the first stage date under test) and harvested on 28/02, 29/02 or
# 30/02, H: of two stages (the sowing token "29/2~H"), harvested in the same
# February where the harvest is written after the sowing's day, in the next
# where it is written on it or before it; of three stages, the second 15/07
# ("15/7~H"), harvested in the next February; in each year of the files
# alone and in two series, at each time step. Besides the verdict of the
# sowing's date, every line that names the sowing or the harvest counted on
# must name the day the run takes in its year (february_days): a line worked
# on another February than the season's (a harvest 29/02 said to count as
# 28/02 where the season's February has 29 days) fails as "misnamed".
FEBRUARY_HARVESTS = ("29/2~28/2", "29/2~29/2", "29/2~30/2", "15/7~28/2", "15/7~29/2", "15/7~30/2")


def february_stages(x, token):
    """The stage dates of a crop of the February slice sown x: the sowing and
    the harvest ("29/2~H"), or the sowing, 15/07 and the harvest ("15/7~H",
    a season that always runs into the next February)."""
    h = dm(token.split("~")[1])
    return [x, h] if token.startswith("29/2~") else [x, (15, 7), h]
FEBRUARY_SOWINGS = tuple(f"{d}/2" for d in range(15, 32))
FEBRUARY_YEARSETS = tuple(str(y) for y in range(1995, 2005)) + ("1995-2004", "1996-1999")
FILES_LAST_YEAR = 2004  # the climate files hold 1995-2004


def february_slice():
    for harvest in FEBRUARY_HARVESTS:
        for years in FEBRUARY_YEARSETS:
            for date in FEBRUARY_SOWINGS:
                for step in STEPS:
                    yield f"stage:first:{harvest}:{years}:{date}:{step}"


def in_february_slice(reader, place, sowing, years, date):
    return (reader, place) == ("stage", "first") and sowing in FEBRUARY_HARVESTS and \
        years in FEBRUARY_YEARSETS and date in FEBRUARY_SOWINGS


def sowings_of(reader, place):
    sows = list(SOWINGS)
    if any(f"{reader}:{place}".startswith(k) for k in EARLY_HARVEST_READERS):
        sows += EARLY_HARVESTS
    return sows


def table():
    """Every combination, in the table's fixed order: the year sets, dates and
    time steps innermost, so that a stride steps through them."""
    for reader, (places, _, _) in READERS.items():
        for place in places:
            for sowing in sowings_of(reader, place):
                for years in YEARSETS:
                    # The observations are offered after each year's graphs:
                    # a series would answer four times; its years are in the
                    # table.
                    if reader == "obs" and "-" in years:
                        continue
                    for date in DATES:
                        for step in STEPS:
                            yield f"{reader}:{place}:{sowing}:{years}:{date}:{step}"


def parse_combination(text):
    """The fields of a combination, or a ValueError naming what is wrong."""
    fields = text.split(":")
    if len(fields) != 6:
        raise ValueError(f"{text}: a combination is reader:place:sowing:years:date:step")
    reader, place, sowing, years, date, step = fields
    if in_february_slice(reader, place, sowing, years, date) and step in STEPS:
        return fields
    if reader not in READERS:
        raise ValueError(f"{text}: no reader {reader} (one of {' '.join(READERS)})")
    if place not in READERS[reader][0]:
        raise ValueError(f"{text}: the reader {reader} has no place {place}")
    if sowing not in sowings_of(reader, place):
        raise ValueError(f"{text}: no sowing {sowing} for {reader}:{place}")
    if years not in YEARSETS or (reader == "obs" and "-" in years):
        raise ValueError(f"{text}: no years {years} for {reader}")
    if date not in DATES:
        raise ValueError(f"{text}: no date {date}")
    if step not in STEPS:
        raise ValueError(f"{text}: no time step {step}")
    return fields


# ----------------------------------------------------------------- the dates
# A date is a pair (day, month); "d/m" in the combinations.
def dm(text):
    d, m = text.split("/")
    return int(d), int(m)


def text_of(date):
    if past_end(date):
        return f"after {date[1]}/{date[2]}"
    return f"{date[0]}/{date[1]}"


# A harvest that lies past the calendar's end lies on the day after its last
# day, which no date can write: ("after", d, m), d/m the calendar's last day.
AFTER = "after"


def after(last):
    return (AFTER, last[0], last[1])


def past_end(day):
    return isinstance(day, tuple) and len(day) == 3 and day[0] == AFTER


def stored(date):
    """A date as the program writes one, (I2,'/',I2)."""
    return "%2d/%2d" % date


def two_digit(date):
    """A date as the screen writes it."""
    return "%02d/%02d" % date


def month_days(month, year):
    """The days of a month of a year: every year divisible by 4 has 29
    February (the years run lie in 1995-2004)."""
    if month == 2:
        return 29 if year % 4 == 0 else 28
    return 30 if month in (4, 6, 9, 11) else 31


def next_month(month):
    return month % 12 + 1


def last_month(first):
    """The last month of a calendar of twelve from `first`."""
    return (first + 10) % 12 + 1


def counted_on(date, year):
    """The day a date counts on to in the next month, or the date itself where
    it is a day of the year (29/02 of a year without it counted on as every
    other day past its month's end)."""
    d, m = date
    days = month_days(m, year)
    return date if d <= days else (d - days, next_month(m))


def harvest_of(reader, sowing_token):
    """The harvest of a sowing token: the calendar's last day, or the one
    written after "~"."""
    if "~" in sowing_token:
        return dm(sowing_token.split("~")[1])
    if READERS[reader][1] != "crop" and sowing_token in HARVESTS_ELSEWHERE:
        return dm(HARVESTS_ELSEWHERE[sowing_token])
    return dm(SOWINGS[sowing_token])


def sowing_of(sowing_token):
    return dm(sowing_token.split("~")[0])


# ---------------------------------------------------------- the lists written
# The other dates of a list are the 15th of the second, fifth and eighth
# month of the season, and the harvest day after a later entry; around1 and
# around2 put the date between the 1st of its month (the month of the
# combination's own date, in its twin too) and the 1st or 2nd of the next.
def season_points(sowing):
    month = sowing[1]
    return tuple((15, (month + k) % 12 + 1) for k in (1, 4, 7))


def list_dates(place, sowing, harvest, x, around):
    """The list of dated entries most readers write, x at its place."""
    m1, m2, m3 = season_points(sowing)
    am = around[1]
    return {
        "first": [x, m2, m3],
        "later": [m1, x, harvest],
        "last": [m1, m2, x],
        "only": [x],
        "sow": [sowing, x, m2],
        "around1": [(1, am), x, (1, next_month(am))],
        "around2": [(1, am), x, (2, next_month(am))],
    }.get(place, [])


def rate_dates(place, sowing, harvest, x, around):
    """The dates of the capillary rates of a combination, in their order: the
    file written and the list whose first rate opens the rates' calendar."""
    _, m2, m3 = season_points(sowing)
    if place == "first":
        return [x, m2, m3]
    if place == "later":
        return [sowing, x, harvest]
    if place == "last":
        return [sowing, m2, x]
    return list_dates(place, sowing, harvest, x, around)


# ---------------------------------------------------------- the placing rules
# The day a date written in a file runs as in a year, worked out from the
# calendar and the date's place in its file. Each rule is written once, here.
#
# 1. The calendar: a date that is a day of the year is itself; one past its
#    month's end (29/02 of a year without it too) counts on into the next
#    month (counted_on).
# 2. The list's calendar runs twelve months from the month its opening entry
#    runs in: the crop's sowing (29/02 counted on to 01/03 in a year without
#    it); the first stage date where the date is that one; the first rate of
#    a list of capillary rates, whatever the crop's season (rates 1/02,
#    31/02, 1/03 of a crop sown 1/03 lie on a calendar from February).
# 3. An entry follows the entry before it: one counted on into the
#    calendar's first month that follows another lies past the calendar's
#    end, on its last day. But where the entry before it was written in the
#    same month, on its day or before it, and counted on too, it counts on
#    with that one (30/02 after 29/02 of 1997: 02/03), capillary rates as
#    every other list; on the day of the entry before it, it meets it there
#    (29/02 after a sowing or a first rate 29/02 of 1997: 01/03, a step in
#    the Kc curve or in the rise, a range of one day). A lone cut that
#    counts on to the sowing day or before it follows the sowing, where the
#    season runs to the calendar's last day. The first entry of a list opens
#    it (no entry before it), and so do a restriction period's start and the
#    first of several periods.
# 4. The harvest closes the season: counted on past the calendar's end
#    (29/02, 30/02 or 31/02 of 1997 on a calendar from March), it lies on the
#    day after the calendar's last, the season running to that last day
#    included; no date can be written for it (after(last)), and so neither
#    can its twin. A Kc curve ending on the harvest (its last point the last
#    stage date) ends there with it. But a harvest written in the sowing's
#    month after the sowing's day, every stage before it in that month, lies
#    in the sowing's year on the day it counts on to (30/02 after 29/02 of
#    1997: 02/03, a season of one day).
# 5. The year: a crop whose first stage date, written in February, counts on
#    to March in the year run and whose season crosses the year's end (its
#    stage dates turn back in the year, or its harvest is written in
#    February on or before the sowing's day) runs that year's season on
#    copies of the climate files from March, whose year is named by the
#    February it holds: its twin sown on the day written out is run as the
#    next year (twin_years).
def opening_month(reader, place, sowing, harvest, year, x):
    """The first month of the calendar the date is placed on (rule 2)."""
    if reader in ("asc1", "asc2"):
        rates = rate_dates(place, sowing, harvest, x, x)
        return counted_on(rates[0], year)[1]
    if (reader, place) == ("stage", "first"):
        return counted_on(x, year)[1]
    return counted_on(sowing, year)[1]


def entry_before(reader, place, sowing, harvest, x):
    """The entry written right before the date in its file, where it can have
    been counted on (only the sowing, a day 29 to 31, can), or None: a stage
    before the harvest, the end of a range after the sowing day, any entry
    after an entry on it, and the capillary rate after the first rate on the
    sowing day."""
    if (reader, place) in (("stage", "later"), ("res", "rend"), ("int", "rend")) or place == "sow":
        return sowing
    if reader in ("asc1", "asc2") and place == "later":
        return rate_dates(place, sowing, harvest, x, x)[0]
    return None


def follows_another(reader, place, sowing, harvest, year, x, first):
    """Whether the date follows another entry in its file, so that it cannot
    open its list's calendar (rule 3)."""
    if reader in ("asc1", "asc2"):
        return place not in ("first", "only")
    if (reader, place) in (("res", "first"), ("res", "later")):
        return False  # a period's start opens its period
    if place in ("later", "last", "rend", "around1", "around2", "sow"):
        return True
    if (reader, place) == ("cut", "only"):
        cd, cm = counted_on(x, year)
        sd, _ = counted_on(sowing, year)
        lm = last_month(first)
        return cm == first and cd <= sd and harvest == (month_days(lm, year), lm)
    return False


def closes_season(reader, place):
    """Whether the date is the harvest: the last stage date, or the last Kc
    point of a curve whose crop is harvested on it (its stages the sowing
    and the date)."""
    return (reader, place) in (("stage", "last"), ("kcpt", "last"))


def placed_in_year(reader, place, sowing, harvest, year, x):
    """The day (d, m) the date x runs as in the year; after(last) for a
    harvest past the calendar's end (rule 4)."""
    day = counted_on(x, year)
    if day == x:
        return x
    first = opening_month(reader, place, sowing, harvest, year, x)
    if day[1] != first or not follows_another(reader, place, sowing, harvest, year, x, first):
        return day
    before = entry_before(reader, place, sowing, harvest, x)
    if before is not None and before[1] == x[1] and before[0] <= x[0] and counted_on(before, year) != before:
        return day  # it follows the entry before it, counted on in its month
    if (reader, place) == ("kcpt", "last") and x[1] == sowing[1] and x[0] > sowing[0]:
        return day  # the harvest in the sowing's month, after it (rule 4)
    lm = last_month(first)
    if closes_season(reader, place):
        return after((month_days(lm, year), lm))  # the harvest past the end (rule 4)
    return (month_days(lm, year), lm)


def twin_years(reader, place, sowing_token, years, x):
    """The years field of the twin of a combination (rule 5): the next year
    where the date is the crop's first stage date, written in February and
    counted on to March in the year run, and the crop's season crosses the
    year's end; the combination's own years otherwise."""
    if (reader, place) != ("stage", "first") or "-" in years or x[1] != 2:
        return years
    year = int(years)
    if counted_on(x, year) == x:
        return years
    harvest = harvest_of(reader, sowing_token)
    stages = [x, season_points(sowing_of(sowing_token))[1], harvest]
    if sowing_token in FEBRUARY_HARVESTS:
        stages = february_stages(x, sowing_token)
    turns_back = any((b[1], b[0]) < (a[1], a[0]) for a, b in zip(stages, stages[1:]))
    if turns_back or (harvest[1] == 2 and harvest[0] <= x[0]):
        return str(year + 1)
    return years


def plain_fault(reader, stages, entries, years):
    """Why the files of a run are no plain file, or "" where they are one: a
    plain file must run. Every date of the crop's stages and of the reader's
    list is a day of every year run (none is counted on), the stages follow
    one another, and the reader's entries, in the order of their file, lie
    inside the season (from the sowing to the harvest, both days included),
    each after the one before it (no two on one day); a Kc curve ends on the
    harvest, its last point the last stage date, as every Kc curve must.
    Positions are those of the crop's calendar, twelve months from the
    sowing's month."""
    for year in years:
        for d in list(stages) + list(entries):
            if counted_on(d, year) != d:
                return f"{text_of(d)} is no day of {year}"
    first = stages[0][1]

    def position(d):
        return (d[1] - first) % 12, d[0]

    def in_order(dates):
        return all(position(a) < position(b) for a, b in zip(dates, dates[1:]))

    if not in_order(stages):
        return "its stage dates are not each after the one before"
    sowing, harvest = position(stages[0]), position(stages[-1])
    outside = [d for d in entries if not sowing <= position(d) <= harvest]
    if outside:
        return f"{text_of(outside[0])} lies outside the season"
    if not in_order(entries):
        return "its entries are not each after the one before"
    if reader == "kcpt" and entries[-1] != stages[-1]:
        return "its Kc curve does not end on the harvest"
    return ""


def years_of(years):
    if "-" in years:
        a, b = years.split("-")
        return list(range(int(a), int(b) + 1))
    return [int(years)]


def placed_day(reader, place, sowing_token, years, x):
    """The day D the date runs as over the years of the combination: the date
    itself (every year has it), one day, or "per-year" where years differ."""
    sowing, harvest = sowing_of(sowing_token), harvest_of(reader, sowing_token)
    days = {placed_in_year(reader, place, sowing, harvest, y, x) for y in years_of(years)}
    return days.pop() if len(days) == 1 else "per-year"


def crosses_year(x, token):
    """Whether a crop of the February slice, sown x, is harvested in the next
    February: its stages turn back in the year, or its harvest is written on
    the sowing's day or before it."""
    stages = february_stages(x, token)
    return len(stages) == 3 or stages[-1][0] <= x[0]


def february_days(x, token, year):
    """The days a crop of the February slice, sown x and harvested h, runs its
    sowing and its harvest as in the year named: (sowing, harvest), the
    harvest None where no season runs. A harvest written after the sowing's
    day lies in the sowing's year, on the day it counts on to (rule 4). One
    written on it or before it lies in the next February: sown on a day of
    that year's February, the crop has no twelve months that hold it (its
    calendar would run from February to January; on one day, its stages
    meet). Counted on into March, it
    runs on the copies from March whose year is named by the February they
    hold, the next year's (rule 5): its harvest is worked on that February,
    a day of it, or past the calendar's end, after its last day (rule 4);
    the files have no copies past their last year."""
    h = february_stages(x, token)[-1]
    sow = counted_on(x, year)
    if not crosses_year(x, token):
        return sow, counted_on(h, year)
    copies = year + 1
    if sow[1] == 2 or copies > FILES_LAST_YEAR:
        return sow, None
    last = month_days(2, copies)
    return sow, (h if h[0] <= last else after((last, 2)))


COUNTED_LINE = re.compile(r"A data (\d\d)/(\d\d)(?: de (\d{4}))?\b.*não existe: (conta como|a colheita fica)")


def february_misnamed(folder, x, token, years, left, ran):
    """Why the lines of a run of the February slice name a day the run does
    not take, or "": each line naming the sowing or the harvest counted on
    ("A data 29/02 de 2003 (ano 2004 das cópias) não existe: conta como
    01/03", "... conta como 28/02", the two rows of a harvest past the
    calendar's end) must name the day february_days gives in the year named
    whose February the line names (the year before it for a harvest in the
    next February), or, where it names none, in a year the run ran. A line
    "conta como" for a date that is a day of the season's year names a day
    the run does not take. Where a run that ended took the harvest past the
    calendar's end, a line must say so."""
    h = february_stages(x, token)[-1]
    lines = read_out(folder)
    ran_years = [y for y in years_of(years) if y not in left]
    harvest_named, texts = False, set()
    for i, line in enumerate(lines):
        m = COUNTED_LINE.search(line)
        if not m:
            continue
        text = (int(m.group(1)), int(m.group(2)))
        if text not in (x, h):
            continue
        texts.add(text)
        if m.group(4) == "conta como":
            words = line.split()
            w = re.match(r"(\d+)/(\d+)", words[-1])
            named = (int(w.group(1)), int(w.group(2))) if w else (0, 0)
        else:
            below = next((b for b in lines[i + 1:i + 3] if b.strip()), "")
            w = re.search(r"^\W*a seguir a (\d+)/(\d+), último dia do calendário\W*$", below)
            named = after((int(w.group(1)), int(w.group(2)))) if w else (0, 0)
            harvest_named = harvest_named or text == h
        # A line names the year of the February its date counts on in: the
        # year named for the sowing, the next one for a harvest in the next
        # February, past the end of the copies' year named by it.
        named_years = ran_years
        if m.group(3):
            named_years = [int(m.group(3)) - (1 if m.group(4) == "a colheita fica" and crosses_year(x, token) else 0)]
        allowed = set()
        for y in named_years:
            sow, harvest = february_days(x, token, y)
            if text == x and sow != x:
                allowed.add(sow)
            if text == h and harvest not in (None, h):
                allowed.add(harvest)
        if named not in allowed:
            takes = " or ".join(sorted(text_of(d) for d in allowed)) or "the date as written"
            return (f"the line \"{line.strip()}\" names {text_of(named)}, where the run takes {takes}"
                    f" ({', '.join(map(str, named_years)) or 'no year run'})")
    if ran and not harvest_named:
        past = [y for y in ran_years if past_end(february_days(x, token, y)[1] or (0, 0))]
        if past:
            return f"no line names the harvest {text_of(h)} past the calendar's end in {past[0]}"
    if ran and h != x and h not in texts:
        other = [y for y in ran_years if february_days(x, token, y)[1] not in (None, h)]
        if other:
            return f"no line names the harvest {text_of(h)} run as another day in {other[0]}"
    return ""


# ------------------------------------------------------------------ the data
def spread(monthly, step, kind):
    """A ten-day (3) or daily (31) file spread from a monthly one: ET0 the
    month's value on each of its days, the month's rain in two falls (days 5
    and 20, ten-day periods 1 and 2). A daily block holds -77 on every day
    that does not exist (29/02 unless the block's year is divisible by 4)."""
    with open(monthly) as f:
        lines = f.read().split("\n")
    years, first = (int(v) for v in lines[1].split()[:2])
    year0 = int(lines[2].split()[0])
    rows = [line.split() for line in lines[3:] if line.strip()]
    out = ["%5d" % step, "%5d%5d%5d" % (years, first, last_month(first))]
    for y in range(years):
        out.append("%4d" % (year0 + y))
        for r in range(1, (3 if step == 3 else 31) + 1):
            line = ""
            for c, value in enumerate(rows[y]):
                month = (first + c - 1) % 12 + 1
                v = float(value)
                if step == 3:
                    val = v if kind == "ET0" else (v / 2 if r < 3 else 0)
                elif r > month_days(month, year0 + y):
                    val = -77
                else:
                    val = v if kind == "ET0" else (v / 2 if r in (5, 20) else 0)
                line += "%7.2f" % val
            out.append(line)
    return "\n".join(out) + "\n"


def make_climate(folder):
    """Beja's monthly files (January to December, 1995-2004) and their copy
    from October, with the ten-day and daily files spread from them; the
    soils and the schemes every combination links."""
    for cal, prefix in (("jan", "beja"), ("oct", "out")):
        for step in ("m", "x", "d"):
            os.makedirs(os.path.join(folder, f"{step}_{cal}"), exist_ok=True)
        for kind in ("ET0", "PRE"):
            monthly = os.path.join(FIXTURES, f"{prefix}_{kind}.txt")
            shutil.copy(monthly, os.path.join(folder, f"m_{cal}", f"est_{kind}.txt"))
            for step, n in (("x", 3), ("d", 31)):
                with open(os.path.join(folder, f"{step}_{cal}", f"est_{kind}.txt"), "w") as f:
                    f.write(spread(monthly, n, kind))
    shutil.copy(os.path.join(FIXTURES, "franco_SOL.txt"), os.path.join(folder, "franco_SOL.txt"))
    # a soil given by its field capacity and wilting point: the observations
    # of moisture are offered on it
    write(os.path.join(folder, "argila_SOL.txt"),
          " 2\n 2\n   0.00   0.40  34.00  18.00\n   0.40   1.00  36.00  21.00\n")
    write(os.path.join(folder, "pleno_ESQ.txt"), "1\n1.0 1.0 0\n")
    write(os.path.join(folder, "sequeiro_ESQ.txt"), "5\n1.0 0.7 365\n")


def write(path, text):
    with open(path, "w", **ENC) as f:
        f.write(text)


# ----------------------------------------------------------------- the files
class CaseFiles:
    """What write_case tells of the files it wrote: why they are no plain file
    ("" where they are one) and the years in which they are."""

    def __init__(self, fault, plain_years):
        self.fault, self.plain_years = fault, plain_years


def write_case(folder, climate, reader, place, sowing_token, years, x, step, around=None):
    """Writes the files of one combination, with the date x, into the folder:
    the crop qq, its command file qq_REG.txt and the reader's file qq_*. The
    crop is sown on the sowing date and harvested on its harvest, but where
    its own stage dates are the reader. Returns why the files are no plain
    file (plain_fault), "" where they must run, and the years run in which
    they are plain (plain_fault of that year alone): a series must run
    those."""
    around = around or x
    s, h = sowing_of(sowing_token), harvest_of(reader, sowing_token)
    cal = "oct" if s == (1, 10) else "jan"
    soil, scheme, res, asc = "franco", "pleno", "N", "N"
    m1, m2, _ = season_points(s)
    os.makedirs(folder, exist_ok=True)
    stages = [s, h]
    crophead, kc = "    3    2   A   F   ", " 5\n   0.95   0.95\n"
    dates = list_dates(place, s, h, x, around)
    listed = None  # the reader's dated entries in their file's order, where they are not `dates`
    if (reader, place) == ("stage", "first") and sowing_token in FEBRUARY_HARVESTS:  # its twin too
        stages = february_stages(x, sowing_token)
        if len(stages) == 3:
            crophead, kc = "    2    3   A   C   F   ", " 4\n 0\n   0.90   1.05\n"
        listed = stages
    elif reader == "stage":
        stages = {"first": [x, m2, h], "later": [s, x, h], "last": [s, m2, x]}[place]
        listed = stages
        crophead, kc = "    2    3   A   C   F   ", " 4\n 0\n   0.90   1.05\n"
    elif reader == "kcpt":
        # the last point lies on the harvest: there the date is the harvest too
        crophead = "    1    2   A   F   "
        if place in ("first", "sow"):
            dates = dates[:-1] + [h]
        elif place == "last":
            stages = [s, x]
        kc = f" 2\n {len(dates)}\n" + "".join(stored(d) + "\n" for d in dates)
        kc += "   0.80\n" if len(dates) == 1 else "   0.50   1.10   0.80\n"
    elif reader == "cut":
        crophead = "    2    2   A   F   "
        dates = {"first": [x, m2], "last": [m1, x]}.get(place, dates)
        kc = f" 3\n {len(dates)}\n" + "".join(stored(d) + "\n" for d in dates)
        kc += "   0.90   0.95   0.40   1.05\n"
    elif reader == "esq":
        dates = {"first": [x, m2], "last": [m1, x], "sow": [s, x]}.get(place, dates)
        write(os.path.join(folder, "qq_ESQ.txt"),
              "3\n1.0 0.7 0\n %d\n" % len(dates) + "".join(stored(d) + "\n 30.0\n" for d in dates))
        scheme = "qq"
    elif reader == "res":
        m3 = season_points(s)[2]
        dates = {"rstart": [x, h], "rend": [s, x], "first": [x, m1, m2, m3], "later": [m1, m2, x, h],
                 "last": [m1, m2, m3, x]}.get(place, dates + [(10, next_month(around[1]))])
        text = "2\n%d\n" % (len(dates) // 2)
        for k in range(0, len(dates), 2):
            text += f"{stored(dates[k])}\n{stored(dates[k + 1])}\n50\n"
        write(os.path.join(folder, "qq_RES.txt"), text)
        res = "qq"
    elif reader == "int":
        start, end = {"rstart": [x, h], "rend": [s, x]}[place]
        listed = [start, end]
        write(os.path.join(folder, "qq_RES.txt"), f"1\n10\n{stored(start)}\n{stored(end)}\n")
        res = "qq"
    elif reader in ("asc1", "asc2"):
        listed = rate_dates(place, s, h, x, around)
        text = " %d\n" % len(rate_dates(place, s, h, x, around))
        for k, d in enumerate(rate_dates(place, s, h, x, around)):
            g = ("0.5", "2.0")[k] if k < 2 else "1.0"
            text += "%2d\t%2d\t%s\n" % (d[0], d[1], g) if reader == "asc1" else f"{two_digit(d)}\n{g}\n"
        write(os.path.join(folder, "qq_ASC.txt"), text)
        scheme, asc = "sequeiro", "qq"
    elif reader == "obs":
        text = "%d\n" % len(dates)
        for k, d in enumerate(dates):
            text += f"{two_digit(d)}\n{'25.0' if k == 0 else '30.0'}\n"
        write(os.path.join(folder, "qq_OBS.txt"), text)
        soil, scheme = "argila", "sequeiro"
    n = len(stages)
    crop = crophead + "\n" + "".join(stored(d) + "\n" for d in stages)
    crop += "  40.00" * n + "\n" + "   0.40" * n + "\n   0.00\n" + kc
    write(os.path.join(folder, "qq_CUL.txt"), crop)
    links = [f"{step}_{cal}/est_ET0.txt", f"{step}_{cal}/est_PRE.txt", f"{soil}_SOL.txt"]
    if scheme != "qq":
        links.append(f"{scheme}_ESQ.txt")
    for link in links:
        os.link(os.path.join(climate, link), os.path.join(folder, os.path.basename(link)))
    write(os.path.join(folder, "qq_REG.txt"),
          "\n".join(["Gemeos", "qq", soil, "est", "est", "qq", years, scheme, res, asc]) + "\n")
    entries = dates if listed is None else listed
    return CaseFiles(plain_fault(reader, stages, entries, years_of(years)),
                     {y for y in years_of(years) if not plain_fault(reader, stages, entries, [y])})


# ------------------------------------------------------------------ the runs
RUN_TIMEOUT = 600  # seconds; a run that takes longer is stopped, unjudged


def run_script(path, series, ask, obs, back=False):
    """The script of a run of qq_REG.txt, with a dump of the windows at every
    wait (the lines of a pause are then seen): `ask` clicks (none when None)
    before the series' question on the first year's initial water, answered
    "no"; the observations' question answered with the file qq."""
    lines = ['click 5 5', 'click "Opção 3"', 'click "Opção 2: Códigos armazenados num ficheiro de comando"',
             'click "<aqui>"', 'type qq', 'click "<SIM>"']
    if ask is not None:
        lines += ['dump', 'click 1 1'] * ask + ['dump', 'click "Opção 2: Não"']
    lines += ['dump', 'click 1 1'] * (12 if series else 8)
    if obs:
        lines += ['dump', 'click "<SIM>"', 'click "<aqui>"', 'type qq'] + ['dump', 'click 1 1'] * 4
    lines.append('dump')
    if back:
        # a series left after a year has run says so on a screen of its own
        lines += ['click "Opção 5: Volta ao menu inicial"', 'dump', 'click 1 1']
    elif series:
        lines.append('click "Opção 3: Volta ao menu inicial"')
    else:
        lines.append('click "Opção 9"')
    lines.append('click "Opção 7"')
    write(path, "\n".join(lines) + "\n")


class Context:
    def __init__(self, work, exe, mode, atime):
        self.work, self.exe, self.mode, self.atime = work, exe, mode, atime
        self.climate = os.path.join(work, "climate")


def execute(ctx, folder, script):
    """Runs the program on a script in the folder: leaves out.txt and status
    (the shell's status: 128 + the signal's number where a signal ended it;
    "timeout" where it did not end in its time)."""
    with open(os.path.join(folder, "out.txt"), "wb") as out:
        try:
            proc = subprocess.run([ctx.exe, script], cwd=folder, stdout=out, stderr=subprocess.STDOUT,
                                  stdin=subprocess.DEVNULL, timeout=RUN_TIMEOUT)
            status = str(proc.returncode if proc.returncode >= 0 else 128 - proc.returncode)
        except subprocess.TimeoutExpired:
            status = "timeout"
    write(os.path.join(folder, "status"), status + "\n")
    return status


def run_once(ctx, folder, reader, series, ask, obs, back=False):
    """One run; where the file system keeps access times, the file `read` says
    whether the run read the file under test."""
    run_script(os.path.join(folder, "script.txt"), series, ask, obs, back)
    under_test = os.path.join(folder, READERS[reader][2])
    if ctx.atime:
        os.utime(under_test, (0, os.stat(under_test).st_mtime))
    status = execute(ctx, folder, "script.txt")
    if ctx.atime:
        read = os.path.exists(under_test) and os.stat(under_test).st_atime > 0
        write(os.path.join(folder, "read"), ("yes" if read else "no") + "\n")
    return status


def read_status(folder):
    with open(os.path.join(folder, "status")) as f:
        return f.read().strip()


def read_out(folder, name="out.txt"):
    with open(os.path.join(folder, name), **ENC) as f:
        return f.read().split("\n")


def run_case(ctx, folder, reader, series, obs):
    """Runs the case folder's run in the folder `run` beside it (the twins run
    in the same folder, whose name the screens show), answering the series'
    question on the initial water wherever it comes. A command-file run whose
    capillary rise file cannot be read shows the reader's message and its
    reason, and asks the irrigation options again, as a run whose codes are
    typed does: the script then takes the options' way back to the main menu
    and ends the program, and the file `asked-again` says so (the judge takes
    that run as the file's refusal)."""
    run = os.path.join(os.path.dirname(folder), "run")
    shutil.rmtree(run, ignore_errors=True)
    os.rename(folder, run)
    ask = None
    status = run_once(ctx, run, reader, series, None, obs)
    if status in ("250", "251") and any("humidade inicial da 1ª cultura" in line for line in read_out(run)):
        # a first year left out of the series adds its screens before it
        for ask in range(8):
            status = run_once(ctx, run, reader, series, ask, obs)
            if status not in ("250", "251"):
                break
    if status == "251" and capillary_asked_again(read_out(run)):
        run_once(ctx, run, reader, series, ask, obs, back=True)
        write(os.path.join(run, "asked-again"),
              "the capillary rise file refused, the irrigation options asked again\n")
    os.rename(run, folder)


def last_screen(lines):
    """The lines of the last dump: from its window 0 on."""
    start = 0
    for i, line in enumerate(lines):
        if line.startswith("=== window 0:"):
            start = i
    return lines[start:]


def years_left_out(folder):
    """The years a series run left out, each named on its screen: a year
    whose crop the series leaves out ("O ano 1997 fica fora da série"), or
    a year or range of years the copies of the files hold no season of
    ("Sem campanha nos ficheiros: 2004 (a de 2004 acaba depois dos dados)")."""
    left = set()
    for line in read_out(folder):
        left.update(int(y) for y in re.findall(r"O ano (\d{4}) fica fora da s", line))
        m = re.search(r"Sem campanha nos ficheiros: (\d{4})(?:-(\d{4}))?", line)
        if m:
            left.update(range(int(m.group(1)), int(m.group(2) or m.group(1)) + 1))
    return left


REPORT = "qq_SAI.txt"


def report_rows(folder, years):
    """The years a run's report names: the year of its "Ano" line for one
    year, the years of the rows of its series table (a year, the crop's
    code, an arrow) for a series; None where the run left no report."""
    if not os.path.isfile(os.path.join(folder, REPORT)):
        return None
    lines = read_out(folder, REPORT)
    if "-" in years:
        pattern = re.compile(r"\s*(\d{4})\s+qq\s+====>")
    else:
        pattern = re.compile(r"\s*Ano =+> (\S+)")
    return [m.group(1) for m in map(pattern.match, lines) if m]


def run_faults(folder, verdict, years, left, files):
    """What a run lost, as (verdict, why), or None. A series must run every
    year in which its files are plain (files.plain_years), and some year: a
    year left out is a year its report lacks. A run that ended must leave a
    report with a row for each year it ran, in order, and no other: a run that
    leaves none has shown nothing of the date, and its twin's empty run would
    compare equal with it."""
    if "-" in years and left:
        if set(years_of(years)) <= left:
            return "left-out", "every year of the series is left out, none runs"
        plain = sorted(left & files.plain_years)
        if plain:
            return "left-out", (f"{', '.join(map(str, plain))} left out, where every date of the files is a "
                                f"day of it, in order, inside the season: {MUST_RUN}")
    if verdict.cls != "ran":
        return None
    rows = report_rows(folder, years)
    run = [str(y) for y in years_of(years) if y not in left] if "-" in years else [years]
    if rows is None:
        return "unreported", f"the run ended and left no report ({REPORT})"
    if rows != run:
        return "unreported", (f"the report's rows name {' '.join(rows) or 'no year'} where the run ran "
                              f"{' '.join(run)}: a row for each year run")
    return None


def capillary_asked_again(lines):
    """Whether the run's screens show the capillary rise reader's message (its
    file cannot be read) and its last screen the irrigation options asked
    again."""
    message = any("ascensão capilar não será considerada nesta simulação" in line for line in lines)
    last = "\n".join(last_screen(lines))
    return message and "Os valores já estão armazenados em ficheiro" in last and \
        "Opção 5: Volta ao menu inicial" in last


def work_script(path, reader):
    """The script of the stand-alone file work reading qq's file of the reader."""
    lines = ['click 5 5', 'click "Opção 1"']
    if READERS[reader][1] == "crop":
        lines += ['click "Opção 1A Ficheiros de dados agronómicos:"',
                  'click "Opção 1: Ficheiro característico da cultura"']
    else:
        lines.append('click "Opção 3: Ficheiros característicos da rega sobre:"')
        lines.append({"scheme": 'click "Opção 1: Ficheiros com o esquema de rega"',
                      "restriction": 'click "Opção 2: Ficheiros com restrições de água para rega"',
                      "capillary": 'click "Opção 3: Ficheiros com o potencial de ascensão capilar"'}
                     [READERS[reader][1]])
    lines += ['click "<ler ficheiro existente>"', 'click "qq"', 'click 7 24'] + ['dump', 'click 1 1'] * 4
    lines.append('dump')
    write(path, "\n".join(lines) + "\n")


def file_work(ctx, folder, reader):
    """Reads the reader's file with the file work in a copy of the folder:
    returns (" work=reads" or " work=refuses", and what ended the file work
    where it ended in another way than waiting for the click its script does
    not give (the script runs dry, 250), or "")."""
    w = os.path.join(os.path.dirname(folder), "work")
    os.makedirs(w, exist_ok=True)
    for name in sorted(os.listdir(folder)):
        if name.startswith("qq_") and name not in ("qq_REG.txt", "qq_SAI.txt"):
            os.link(os.path.join(folder, name), os.path.join(w, name))
    work_script(os.path.join(w, "work.txt"), reader)
    status = execute(ctx, w, "work.txt")
    out = read_out(w)
    fw = " work=reads" if any("VALORES ARMAZENADOS" in line for line in out) else " work=refuses"
    report = sanitizer_report(out)
    if report:
        return fw, f"the file work's output holds a sanitizer report: {report}"
    if status != "250":
        verdict = judge(w, None)
        return fw, (f"the file work ended with status {status}, not waiting for a click: "
                    f"{verdict.reason or 'the end or a stop of the program'}")
    return fw, ""


# ----------------------------------------------------------------- the judge
# A run's end is judged before anything it left: only a run that ended (the
# program's own end, status 0) having read the file under test, or stopped in
# order (the program's own stop, a small status) naming that file with its
# reason on the screen, can be compared. Anything else says nothing about the
# date, and the combination fails as unjudged: a stop for another file, a
# signal (the shell gives 128 + its number), the scripted frame's own
# statuses (250 the script ran dry while the program waited, 251 an expect or
# a click on a text found nothing: the run went another way than the
# script's, 252 a script line it could not read, 253 an error the program did
# not catch), a run that does not end in its time, or a sanitizer's report in
# the output, whatever the status (AddressSanitizer and UBSan end the process
# with status 1, which is also a stop's).
SANITIZER = re.compile(r"AddressSanitizer|UndefinedBehaviorSanitizer|LeakSanitizer|runtime error:")


def sanitizer_report(lines):
    for line in lines:
        if SANITIZER.search(line):
            return line[:160]
    return ""


def file_kind(message):
    """The kind of file an error message names."""
    if "cultura" in message:
        return "crop"
    if "ascens" in message:
        return "capillary"
    if re.search("esquema|oportunidade", message):
        return "scheme"
    if "restri" in message:
        return "restriction"
    if "observados" in message:
        return "observations"
    return "other"


class Stop:
    """The first error message of a run's screens: the kind of file it names,
    the file it names (its code, qq, or its name, qq_ASC.txt; "" where no line
    names one) and the
    reason (the first other line under it, but the capillary rise's "not
    considered")."""

    def __init__(self, lines):
        self.kind, self.code, self.why, self.message = "", "", "", ""
        for i, line in enumerate(lines):
            if "ERRO" not in line:
                continue
            self.message = line.strip()
            self.kind = file_kind(line)
            for below in lines[i + 1:]:
                if "ERRO" in below:
                    continue
                named = re.fullmatch(r"(qq|qq_[A-Z]+\.txt) *", below.strip())
                if named:
                    self.code = self.code or named.group(1)
                    continue
                if not below.strip() or re.search(r"_.*\.txt", below) or \
                        "não será considerada nesta simulação" in below:
                    continue
                if not self.code and re.fullmatch(r"[a-z][a-z0-9]* *", below.strip()) and not self.why:
                    self.code = below.strip()  # another file's code (est, franco, ...)
                    continue
                self.why = below.strip()
                break
            return


class Verdict:
    def __init__(self, cls, why="", errfile="", reason=""):
        self.cls, self.why, self.errfile, self.reason = cls, why, errfile, reason


def judge(folder, reader):
    """Judges the run in the folder (its out.txt and status): ran, stop or
    unjudged, with a stop's reason and the kind of file it names, or why the
    run is unjudged. Without a reader (the file work) a stop for any file is
    a stop."""
    status = read_status(folder)
    lines = read_out(folder)
    stop = Stop(lines)
    report = sanitizer_report(lines)
    if report:
        return Verdict("unjudged", stop.why, stop.kind, f"a sanitizer report: {report}")
    asked_again = os.path.exists(os.path.join(folder, "asked-again"))
    stopped = False
    if status == "0" and not asked_again:
        if reader and read_flag(folder) == "no":
            return Verdict("unjudged", stop.why, stop.kind,
                           f"the run ended without reading the file under test ({READERS[reader][2]})")
        return Verdict("ran", stop.why, stop.kind)
    if status == "0":
        if not stop.why:
            return Verdict("unjudged", "", stop.kind,
                           "the capillary rise file refused without its reason on the screen")
        stopped = True
    elif status == "timeout":
        return Verdict("unjudged", reason=f"the run did not end in {RUN_TIMEOUT} s and was stopped")
    elif status in ("250", "251", "252", "253"):
        return Verdict("unjudged", stop.why, stop.kind, {
            "250": "the script ran dry while the program waited (250)",
            "251": "the run went another way than its script: an expect or a click on a text found nothing (251)",
            "252": "a line of the script could not be read (252)",
            "253": "an error the program did not catch (253): "
                   + next((line for line in lines if line.startswith("internal error:")), ""),
        }[status])
    elif 1 <= int(status) <= 127:
        if not stop.why:
            return Verdict("unjudged", "", stop.kind, f"a stop (status {status}) without its reason on the screen")
        stopped = True
    elif 128 < int(status) < 250:
        return Verdict("unjudged", stop.why, stop.kind, f"killed by signal {int(status) - 128} (status {status})")
    else:
        return Verdict("unjudged", stop.why, stop.kind, f"status {status}, none of the program's ends")
    assert stopped
    if reader and (stop.kind != READERS[reader][1] or stop.code not in ("qq", READERS[reader][2])):
        return Verdict("unjudged", stop.why, stop.kind,
                       f"the run stopped for another file than the one under test ({READERS[reader][2]}): "
                       f"{stop.message} {stop.code or '(no file named)'}: {stop.why}")
    return Verdict("stop", stop.why, stop.kind)


def read_flag(folder):
    path = os.path.join(folder, "read")
    if not os.path.exists(path):
        return "unknown"
    with open(path) as f:
        return f.read().strip()


def counted_as(folder, x):
    """The days a date counts as, from its screen lines ("A data 30/02 da
    ascensão capilar não existe: conta como 02/03", "... conta como o fim do
    calendário, 30/04"), in their order, without repeats. A harvest past the
    calendar's end is named on two rows ("A data 29/02 do ficheiro da
    cultura não existe: a colheita fica" / "a seguir a 28/02, último dia do
    calendário"): it counts as after(28/02); a first row whose second is not
    that counts as (0, 0), a day no date runs as."""
    t = f"A data {two_digit(x)} "
    days = []
    lines = read_out(folder)
    for i, line in enumerate(lines):
        day = None
        if t in line and "não existe: conta como" in line:
            words = line.split()
            m = re.match(r"(\d+)/(\d+)", words[-1]) if words else None
            day = (int(m.group(1)), int(m.group(2))) if m else (0, 0)
        elif t in line and line.rstrip().endswith("não existe: a colheita fica"):
            below = next((b for b in lines[i + 1:i + 3] if b.strip()), "")
            m = re.search(r"^\W*a seguir a (\d+)/(\d+), último dia do calendário\W*$", below)
            day = after((int(m.group(1)), int(m.group(2)))) if m else (0, 0)
        if day is not None and day not in days:
            days.append(day)
    return days


# What a run left and showed, for the comparison with its twin: its exit
# status, every file it wrote (not the inputs), the last screen of every
# window and the lines that the text screen showed at any wait; but the lines
# naming a date counted on, with the date as its files hold it written as the
# day it counts as. The lines shown are a set, taken once the date is written
# as that day: a line the program gives once for each date written (an
# irrigation 29/02 and one 28/02, both on the harvest day of 1997) is the one
# line that its twin, with 28/02 written twice, gives.
INPUTS = re.compile(r"^(qq_(CUL|ESQ|RES|ASC|OBS|REG)|est_(ET0|PRE)|[a-z]*_SOL|pleno_ESQ|sequeiro_ESQ)\.txt$"
                    r"|^(script\.txt|out\.txt|status|seen|asked-again|read)$")


def seen(folder, x, day):
    a, b, c, e = stored(x), stored(day), two_digit(x), two_digit(day)

    # A date is written in a file as the program stores it (I2,"/",I2) and on
    # the text screen in two digits each: where the two are one text (31/11),
    # a line of the text screen takes the screen form of the day counted on
    # (the results window shows the report as it is written).
    def put(line, screen):
        if "não existe: conta como" in line:
            return None
        if re.search(r"a seguir a \d\d/\d\d, último dia do calendário", line):
            return line  # it names the calendar's last day, not the date (29/02 beside a sowing 29/02)
        if re.search(r"rega --> dia [ \d]\d/[ \d]\d ", line):
            # the echo of a scheme shows each date as its file writes it, which
            # a twin writes otherwise; the day given is in the irrigation table
            return re.sub(r"(rega --> dia )[ \d]\d/[ \d]\d", r"\g<1>##/##", line)
        if screen:
            return line.replace(c, e).replace(a, b)
        return line.replace(a, b).replace(c, e)

    out = ["status " + read_status(folder)]
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if INPUTS.match(name) or not os.path.isfile(path):
            continue
        lines = read_out(folder, name)
        if lines and lines[-1] == "":
            lines.pop()
        for k, line in enumerate(lines):
            if k == 0:
                out.append("=== file " + name)
            kept = put(line, False)
            if kept is not None:
                out.append(kept)
    # out.txt: the dumps, one after another; the last one is the last screen.
    # The text screen of each dump gives its lines to the set of lines shown;
    # of a dump that shows a list of files only the lines below the prompt the
    # list answers (a pause shown over a list leaves more of it in sight in
    # one run than in the other, but what the file picked led to, such as the
    # observations outside the season, counts).
    lines = read_out(folder)
    if lines and lines[-1] == "":
        lines.pop()
    shown = set()
    block, listing, prompt, text = [], False, None, False

    def close_block():
        if listing:
            shown.update(block[prompt:] if prompt is not None else [])
        else:
            shown.update(block)

    for line in lines:
        if line.startswith("=== window"):
            close_block()
            block, listing, prompt = [], False, None
            fields = line.split()
            text = len(fields) > 2 and fields[2] == "0:"
            continue
        if text and "encontrados na directoria corrente" in line:
            listing, prompt = True, None
        if text and not line.startswith("[text") and line.strip(" ") != "" and \
                "Click no mouse para continuar" not in line:
            block.append(line.rstrip(" "))
            if listing and prompt is None and "==>" in line:
                prompt = len(block)
    close_block()
    out.append("=== last screen")
    screen = False
    for line in last_screen(lines):
        if line.startswith("=== window"):
            fields = line.split()
            screen = len(fields) > 2 and fields[2] == "0:"
        kept = put(line, screen)
        if kept is not None:
            out.append(kept)
    out.append("=== screen lines")
    out += sorted({kept for kept in (put(line, True) for line in shown) if kept is not None})
    return "\n".join(out) + "\n"


# ------------------------------------------------------------ a combination
# Verdicts that pass: refused (the run stopped in order), plain (no line names
# the date), same (the twin's run shows and leaves the same), both-refused,
# per-year, past-end (a harvest past the calendar's end, no twin, its line
# naming the calendar's last day), named (a February sowing counted on whose
# twin cannot keep its harvest: written alike, or in the same February; every
# line naming the day run).
# Verdicts that fail: unjudged (the run of the date, of its twin or
# the file work ended in none of the program's own ways, or judged another
# file), differs, twin-refused, refused-twin-runs, misnamed (a line names
# another day than the placing gives), unnamed (the date runs as another day
# and no line names it), work-refuses (the file work refuses a file its run
# read), must-run-refused (a plain file, or the twin of a date counted on
# whose file is plain, refused: plain_fault says which files must run),
# left-out (a series, of the date or of its twin, leaves out every year, or
# a year in which its files are plain), unreported (a run that ended left no
# report, or one without a row for each year it ran).
PASSING = ("same", "plain", "refused", "per-year", "both-refused", "past-end", "named")
FAILING = ("unjudged", "no-verdict", "differs", "twin-refused", "refused-twin-runs", "misnamed", "unnamed",
           "work-refuses", "work-reads", "must-run-refused", "left-out", "unreported")
# Why a refused plain file fails (plain_fault): its dates are days of every
# year run, in order, inside the season, no two on one day.
MUST_RUN = "a file of days of every year run, in order, inside the season, must run"


def case_name(comb):
    reader, place, s, years, x, step = comb.split(":")
    return f"{reader}_{place}_{re.sub('[/~]', '-', s)}_{years}_{x.replace('/', '-')}_{step}"


def year_asked_again(folder, reader, place, s, years, x):
    """Whether a single year of the February slice whose season the files do
    not hold (its copies' year past their last) was named so and the year
    asked again: the program's answer to a year outside the files."""
    if not in_february_slice(reader, place, s, years, text_of(x)) or "-" in years:
        return False
    if february_days(x, s, int(years))[1] is not None:
        return False
    lines = read_out(folder)
    return any(f"Sem campanha nos ficheiros: {years} " in line for line in lines) and \
        any("Escolha um ano para realizar o balanço" in line for line in last_screen(lines))


def one_case(ctx, comb):
    reader, place, s, years, x_text, step = parse_combination(comb)
    x = dm(x_text)
    name = case_name(comb)
    base = os.path.join(ctx.work, "cases", name)
    folder, twin = os.path.join(base, "doubt"), os.path.join(base, "twin")
    series, obs = "-" in years, reader == "obs"
    what = f"{reader} {place} {s} {years} {x_text} {step}"
    shutil.rmtree(base, ignore_errors=True)
    files = write_case(folder, ctx.climate, reader, place, s, years, x, step)
    fault = files.fault
    run_case(ctx, folder, reader, series, obs)
    status = read_status(folder)
    verdict = judge(folder, reader)
    if os.path.exists(os.path.join(folder, "asked-again")):
        status += ",options-asked-again"
    if ctx.mode == "status":
        if verdict.cls == "ran":
            result = f"ran {what} status={status}"
        elif verdict.cls == "stop":
            result = f"stopped {what} status={status} file={verdict.errfile} why={verdict.why}"
        else:
            result = f"unjudged {what} status={status}: {verdict.reason}"
        if verdict.cls != "unjudged":
            shutil.rmtree(folder)
        return result
    if verdict.cls == "unjudged" and status == "251" and year_asked_again(folder, reader, place, s, years, x):
        # the February slice's year whose season the files do not hold: the
        # program names it and asks another year, where the script has none
        return f"refused {what} status={status}: no season of {years} in the files, another year asked"
    if verdict.cls == "unjudged":
        return f"unjudged {what} status={status}: {verdict.reason}"
    dclass, dwhy = verdict.cls, f"file={verdict.errfile} why={verdict.why}"
    left = years_left_out(folder)
    lost = run_faults(folder, verdict, years, left, files)
    if lost:
        return f"{lost[0]} {what} status={status}: {lost[1]}"
    named = counted_as(folder, x)
    day = placed_day(reader, place, s, years, x)
    february = in_february_slice(reader, place, s, years, x_text)
    if february:
        h = harvest_of(reader, s)
        wrong = february_misnamed(folder, x, s, years, left, dclass == "ran")
        if wrong:
            return f"misnamed {what} status={status}: {wrong}"
        if dclass == "stop" and all(february_days(x, s, y)[1] is None for y in years_of(years)):
            # no year has a season the files hold: nothing runs, the date's
            # files and its twin's alike
            return f"refused {what} status={status} {dwhy}"
        if h == x:
            # a harvest written as the sowing is named by lines of its own
            harvests = {february_days(x, s, y)[1] for y in years_of(years)}
            named = [d for d in named if d not in harvests]
    # a sowing written as the date is named too, as the first day of its
    # calendar (29/02 as 01/03), and so is an entry on the sowing day: that
    # line is theirs, not the entry's, where the entry runs as another day
    sowing = sowing_of(s)
    if sowing == x and "-" not in years:
        own = placed_in_year("stage", "first", sowing, harvest_of(reader, s), int(years), x)
        if own != day:
            named = [d for d in named if d != own]
    # The file work reads the file without a year: once per file of the
    # table (the monthly 1996 case), and in every case of the sample.
    fw, workfault = "", ""
    if reader != "obs" and (ctx.mode != "all" or (years, step) == ("1996", "m")):
        fw, workfault = file_work(ctx, folder, reader)
    named_text = ",".join(text_of(d) for d in named)
    day_text = day if day == "per-year" else text_of(day)
    if workfault:
        return f"unjudged {what} status={status}: {workfault}"
    if dclass == "ran" and fw == " work=refuses":
        return f"work-refuses {what} the run reads the file, the file work refuses it"
    if day == x:
        # a day of every year run: no twin; a refusal is that of the date written out
        if dclass == "stop":
            if not fault:
                return f"must-run-refused {what} status={status}{fw} {dwhy}: {MUST_RUN}"
            return f"refused {what} status={status}{fw} {dwhy}"
        return f"plain {what}{fw}"
    if day == "per-year":
        # the years a series leaves out, each named with its reason, do not
        # run the date: where every year run has it as a day, no line names it
        sowing_token_harvest = harvest_of(reader, s)
        days_run = {placed_in_year(reader, place, sowing, sowing_token_harvest, y, x)
                    for y in years_of(years) if y not in left}
        if left and days_run == {x}:
            return f"per-year {what} status={status} named={named_text or 'none'} left-out=" + \
                ",".join(str(y) for y in sorted(left)) + fw + (f" {dwhy}" if dclass == "stop" else "")
        if dclass == "ran" and not named:
            # some year of the series counts the date on: a line names it
            return f"unnamed {what} as=per-year, no line names it{fw}"
        # a series whose years run the date as different days: each year is
        # a combination of its own
        return f"per-year {what} status={status} named={named_text or 'none'}{fw}" + \
            (f" {dwhy}" if dclass == "stop" else "")
    if february and (h == x or not crosses_year(x, s)):
        # a sowing counted on and its harvest written alike (the twin, sown
        # on the day written out, would write the harvest so too), or a
        # harvest of the same February, which a sowing written in March
        # would put in the next: no twin; the lines (february_misnamed)
        # judge the run
        if dclass == "stop":
            return f"refused {what} as={day_text} status={status}{fw} {dwhy}"
        if not named:
            return f"unnamed {what} as={day_text}, no line names it{fw}"
        return f"named {what} as={day_text} named={named_text}{fw}"
    if past_end(day):
        # the harvest past the calendar's end: no date writes it, no twin
        # runs; where the files written with the calendar's last day would be
        # plain, the harvest must run
        if dclass == "stop":
            last_fault = write_case(twin, ctx.climate, reader, place, s, years, day[1:], step, x).fault
            if not last_fault:
                return (f"must-run-refused {what} as={day_text} status={status}{fw} {dwhy}, where its files "
                        f"with the calendar's last day are plain: {MUST_RUN}")
            return f"refused {what} as={day_text} status={status}{fw} {dwhy}"
        if not named:
            return f"unnamed {what} as={day_text}, no line names it{fw}"
        if named != [day]:
            return f"misnamed {what} as={day_text} named={named_text} status={status}{fw}"
        return f"past-end {what} as={day_text} named={named_text}{fw}"
    if named and named != [day]:
        return f"misnamed {what} as={day_text} named={named_text} status={status}{fw}"
    tyears = twin_years(reader, place, s, years, x)
    twin_files = write_case(twin, ctx.climate, reader, place, s, tyears, day, step, x)
    twin_fault = twin_files.fault
    run_case(ctx, twin, reader, series, obs)
    tstatus = read_status(twin)
    tverdict = judge(twin, reader)
    if tverdict.cls == "unjudged":
        return (f"unjudged {what} as={day_text} status={status}, its twin's status={tstatus}: "
                f"the twin: {tverdict.reason}")
    lost = run_faults(twin, tverdict, tyears, years_left_out(twin), twin_files)
    if lost:
        return f"{lost[0]} {what} as={day_text} status={status}, its twin's status={tstatus}: the twin: {lost[1]}"
    if dclass == "stop" and tverdict.cls == "stop":
        if not twin_fault:
            return (f"must-run-refused {what} as={day_text} status={status}{fw} {dwhy}, with its twin, "
                    f"whose file is plain: {MUST_RUN}")
        return f"both-refused {what} as={day_text} status={status}{fw} {dwhy}"
    if dclass == "stop":
        return f"refused-twin-runs {what} as={day_text} status={status}{fw} {dwhy}"
    if tverdict.cls == "stop":
        return f"twin-refused {what} as={day_text} status={tstatus}{fw} why={tverdict.why}"
    mine, theirs = seen(folder, x, day), seen(twin, day, day)
    if tyears != years:
        # the year the twin's run names (its report's "Ano" line, the
        # graphs' titles) is the year the date's run names
        named_year = lambda line: "Ano " in line or "(%s)" % tyears in line
        theirs = "\n".join(re.sub(r"\b%s\b" % tyears, years, line) if named_year(line) else line
                           for line in theirs.split("\n"))
    write(os.path.join(folder, "seen"), mine)
    write(os.path.join(twin, "seen"), theirs)
    if mine != theirs:
        diff = subprocess.run(["diff", os.path.join(folder, "seen"), os.path.join(twin, "seen")],
                              capture_output=True, text=True, **ENC).stdout
        write(os.path.join(base, "seen.diff"), diff)
        return f"differs {what} as={day_text} named={named_text or 'none'}{fw}"
    if not named:
        # the date runs as D, but as a day written out: no line says so
        return f"unnamed {what} as={day_text}, no line names it{fw}"
    return f"same {what} as={day_text}{fw}"


def worker(args):
    """A batch of combinations: --cases <work> <exe> <mode> <atime> <combination>...
    Each verdict goes to the file `result` of its combination's folder."""
    work, exe, mode, atime = args[:4]
    ctx = Context(work, exe, mode, atime == "1")
    for comb in args[4:]:
        try:
            result = one_case(ctx, comb)
        except Exception as error:  # the check's own fault: that combination is unjudged
            fields = " ".join(comb.split(":"))
            result = f"unjudged {fields} status=none: the check itself failed: {type(error).__name__}: {error}"
        base = os.path.join(work, "cases", case_name(comb))
        if not os.path.isdir(base):
            continue  # its folder is gone: the driver counts it without a verdict
        write(os.path.join(base, "result"), result + "\n")
        # a case that holds no failure keeps only its verdict
        if mode != "one" and result.split(" ", 1)[0] in PASSING:
            for sub in ("doubt", "twin", "work", "run"):
                shutil.rmtree(os.path.join(base, sub), ignore_errors=True)
    return 0


# ---------------------------------------------------------------- the driver
def atime_kept(folder):
    """Whether the file system of the folder records a read in a file's access
    time once it is set back (relatime and strictatime do; noatime does not)."""
    probe = os.path.join(folder, "atime_probe")
    write(probe, "probe\n")
    os.utime(probe, (0, os.stat(probe).st_mtime))
    with open(probe) as f:
        f.read()
    kept = os.stat(probe).st_atime > 0
    os.remove(probe)
    return kept


def usage(message):
    print(message, file=sys.stderr)
    print("usage: twin_dates.py [-a] [-f] [-c COMBINATION]... [-l FILE] [-s] [-n] [-j JOBS] [-k DIR] ZORVAL_SCRIPT",
          file=sys.stderr)
    sys.exit(2)


def whole_number(name, text):
    if not re.fullmatch(r"[0-9]+", text.strip()) or int(text) < 1:
        usage(f"{name}={text}: a whole number of 1 or more is needed")
    return int(text)


def main(argv):
    if argv[:1] == ["--cases"]:
        return worker(argv[1:])
    try:
        opts, rest = getopt.getopt(argv, "afc:l:snj:k:")
    except getopt.GetoptError as error:
        usage(str(error))
    mode = "all" if os.environ.get("ZORVAL_TWIN_ALL", "0") == "1" else "sample"
    jobs, keep, only, listfile, status_only, listing, february_only = 4, "", [], "", False, False, False
    for opt, value in opts:
        if opt == "-a":
            mode = "all"
        elif opt == "-f":
            mode, february_only = "all", True
        elif opt == "-c":
            only.append(value)
            mode = "one"
        elif opt == "-l":
            listfile = value
        elif opt == "-s":
            status_only = True
        elif opt == "-n":
            listing = True
        elif opt == "-j":
            jobs = whole_number("-j", value)
        elif opt == "-k":
            keep = value
    if len(rest) != 1 and not listing:
        usage("one ZORVAL_SCRIPT is needed")
    stride = whole_number("ZORVAL_TWIN_STRIDE", os.environ.get("ZORVAL_TWIN_STRIDE", str(DEFAULT_STRIDE)))

    # The table, in a fixed order; the sample takes every `stride`th
    # combination.
    if mode == "one":
        combinations = only
    elif listfile:
        mode = "sample"
        try:
            with open(listfile) as f:
                combinations = [line.strip() for line in f if line.strip()]
        except OSError as error:
            usage(f"-l {listfile}: {error.strerror}")
    elif mode == "all":
        # The whole table runs in a scattered order, so that a run stopped
        # early has covered all of it evenly.
        whole = list(february_slice()) if february_only else list(table()) + list(february_slice())
        numbered = list(enumerate(whole, 1))
        combinations = [c for _, c in sorted(numbered, key=lambda nc: ((nc[0] * 7919) % 100003, nc[1]))]
    else:
        combinations = [c for i, c in enumerate(table()) if i % stride == 0]
        combinations += [c for c in CROSSING_FEBRUARY if c not in combinations]
    for comb in combinations:
        try:
            parse_combination(comb)
        except ValueError as error:
            usage(str(error))
    if not combinations:
        print("FAILS: the table holds no combination: nothing is judged")
        return 1
    if listing:
        print("\n".join(combinations))
        return 0
    if status_only:
        mode = "status" if mode != "one" else "one"
    exe = os.path.realpath(rest[0])
    if not (os.path.isfile(exe) and os.access(exe, os.X_OK)):
        usage(f"no program: {rest[0]}")
    work = os.path.realpath(keep) if keep else os.path.join(os.environ.get("TMPDIR", "/tmp"),
                                                            f"zorval_twin_{os.getpid()}")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "cases"))
    write(os.path.join(work, "order.txt"), "\n".join(combinations) + "\n")
    make_climate(os.path.join(work, "climate"))
    atime = atime_kept(work)
    if not atime:
        print("note: this file system keeps no access times: whether a run read its file under test is not checked")
    # -s with -c runs the status only too
    worker_mode = "status" if status_only else mode
    start = time.time()
    driver_faults = []
    batches = [combinations[k:k + 8] for k in range(0, len(combinations), 8)]
    running = []
    while batches or running:
        while batches and len(running) < jobs:
            batch = batches.pop(0)
            proc = subprocess.Popen([sys.executable, SELF, "--cases", work, exe, worker_mode,
                                     "1" if atime else "0"] + batch)
            running.append((proc, batch))
        time.sleep(0.05)
        for proc, batch in list(running):
            if proc.poll() is not None:
                running.remove((proc, batch))
                if proc.returncode != 0:
                    how = f"signal {-proc.returncode}" if proc.returncode < 0 else f"status {proc.returncode}"
                    driver_faults.append(f"a worker of the runs ended with {how} ({batch[0]} and "
                                         f"{len(batch) - 1} more)")
    results = []
    for comb in combinations:
        path = os.path.join(work, "cases", case_name(comb), "result")
        if os.path.exists(path):
            with open(path, **ENC) as f:
                results.append(f.read().rstrip("\n"))
        else:
            # Every combination of the table has its verdict: one that has none
            # (its worker died, or wrote nothing) fails.
            results.append(f"no-verdict {' '.join(comb.split(':'))} the combination has no verdict")
    if mode == "all":
        results += work_reads(results)
    write(os.path.join(work, "results.txt"), "\n".join(results) + "\n")

    def count(verdict):
        return sum(1 for r in results if r.split(" ", 1)[0] == verdict)

    failing = sorted(r for r in results if r.split(" ", 1)[0] in FAILING)
    for r in failing:
        fields = r.split(" ")
        comb = ":".join(fields[1:7])
        print(f"FAILS: {r} ({os.path.join(work, 'cases', case_name(comb))})")
    for fault in driver_faults:
        print(f"FAILS: the runs' driver: {fault}: a worker failed or was killed")
    failures = len(failing) + len(driver_faults)
    # A sample or the whole table compares the runs of dates counted on with
    # their twins': one that compares none has not judged what it is for.
    compared = count("same") + count("differs")
    if mode != "one" and not status_only and compared == 0:
        print(f"FAILS: no twin compared: of {len(combinations)} combinations none ran with its twin")
        failures += 1
    total = len(combinations)
    took = int(time.time() - start)
    verdicts = len(results) - count("no-verdict") - count("work-reads")
    if status_only:
        print(f"{total} combinations in {took} s, each date run once: {count('ran')} ran, {count('stopped')} stopped, "
              f"{count('unjudged')} unjudged, {count('no-verdict')} without a verdict")
    else:
        print(f"{total} combinations in {took} s, {verdicts} verdicts: {count('same')} twins the same, "
              f"{count('both-refused')} refused with their twins, "
              f"{count('differs')} differ, {count('twin-refused')} twins refused where the date runs, "
              f"{count('refused-twin-runs')} refused where the twin runs, {count('misnamed')} named as another day, "
              f"{count('unnamed')} run as another day without a line naming it, "
              f"{count('must-run-refused')} refused where the file or its twin is plain and must run, "
              f"{count('left-out')} series leaving out a year that must run or every year, "
              f"{count('unreported')} ended without a report row for each year run; "
              f"no twin: {count('plain')} days of every year run, {count('refused')} of them refused, "
              f"{count('per-year')} series running the date as a day a year, "
              f"{count('past-end')} harvests past the calendar's end, "
              f"{count('named')} February sowings without a twin, their lines judged; "
              f"unjudged: {count('unjudged')} ended in none of the program's ways or judged another file, "
              f"{count('no-verdict')} without a verdict; "
              f"file work: {sum(' work=reads' in r for r in results)} files read, "
              f"{sum(' work=refuses' in r for r in results)} refused, "
              f"{count('work-refuses')} refused where a run reads, {count('work-reads')} read where every run refuses")
    if mode == "one":
        print("\n".join(results))
        print(f"(kept in {os.path.join(work, 'cases')})")
    if failures == 0 and not keep and mode != "one":
        shutil.rmtree(work, ignore_errors=True)
    return 0 if failures == 0 else 1


def work_reads(results):
    """Over the whole table, the file work must read a file only where some
    run reads it (a file without a year is read on the calendar with 29
    February, which some years have): a file every run of it refuses, in
    twelve runs at least, must not be read."""
    work, ran, refused = {}, {}, {}
    for r in results:
        fields = r.split(" ")
        if fields[0] in ("unjudged", "no-verdict"):
            continue
        key = " ".join(fields[1:4] + fields[5:6])
        m = re.search(r" work=(\S+)", r)
        if m:
            work[key] = m.group(1)
        stopped = fields[0] in ("refused", "both-refused", "refused-twin-runs", "must-run-refused") or \
            (fields[0] == "per-year" and " file=" in r)
        if stopped and f" file={READERS[fields[1]][1]} " in r:
            refused[key] = refused.get(key, 0) + 1
        elif not stopped:
            ran[key] = ran.get(key, 0) + 1
    return [f"work-reads {key} every run refuses the file, the file work reads it"
            for key, w in sorted(work.items()) if w == "reads" and not ran.get(key) and refused.get(key, 0) >= 12]


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
