#!/usr/bin/env python3
"""Sets the verdicts of the twin table run by one build beside another's.

Each list holds one verdict a combination, as `twin_dates.py -s` gives them
(the file results.txt of its work folder) or as this script's -p prints
them ("COMBINATION ran status=0" or "COMBINATION stopped status=S file=F
why=REASON", sorted). It prints every combination whose verdict changed,
grouped by reader, place and change (ran -> stopped, stopped -> ran, the
reason of a stop changed), the dates of a reason written dd/mm so that one
group holds every date alike, and the combinations one list lacks or left
unjudged.

A date that ran before and is stopped after is acceptable only where its
twin (the same file with the day it runs as written out) is refused too:
-t gives the full twin check of those combinations (`twin_dates.py -l
FILE -k DIR EXE`, then DIR/results.txt; -o writes FILE). A series has no
one twin (its years may run the date as different days): it is acceptable
where one of its years in the table is refused with its twin, for the same
reason (-o lists those years too). Each ran -> stopped whose twin check is
missing, or says otherwise, is named.

Usage: compare_verdicts.py [-t TWIN_RESULTS]... [-o RAN_STOPPED_LIST] [-n SHOWN] BEFORE AFTER
       compare_verdicts.py -p RESULTS      (prints RESULTS as a sorted list)
  -n SHOWN  combinations shown per group (default 5; 0 for all)
Exits 1 where a ran -> stopped is not judged acceptable by its twin, or
where AFTER lacks a verdict or left one unjudged; 2 on wrong options.
"""

import getopt
import os
import re
import sys
from collections import defaultdict

sys.dont_write_bytecode = True  # no cache folder left in the tree
sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
from twin_dates import YEARSETS  # noqa: E402  the table's year sets, in one place

VERDICT_WORDS = ("ran", "stopped", "unjudged", "no-verdict")


def parse(line):
    """(combination, verdict, details) of a verdict line of either form."""
    fields = line.split(" ")
    if fields[0] in VERDICT_WORDS or (fields[0] and ":" not in fields[0]):
        # a line of twin_dates.py: VERDICT READER PLACE SOWING YEARS DATE STEP ...
        return ":".join(fields[1:7]), fields[0], " ".join(fields[7:])
    return fields[0], fields[1], " ".join(fields[2:])


def load(path):
    verdicts = {}
    with open(path, encoding="utf-8", errors="surrogateescape") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.strip() and not line.startswith("("):
                comb, verdict, details = parse(line)
                verdicts[comb] = (verdict, details)
    return verdicts


def reason(details):
    """The reason of a stop, its file first, its dates written dd/mm."""
    m = re.search(r"file=(\S+) why=(.*)", details)
    if not m:
        return details
    return f"{m.group(1)}: " + re.sub(r"\b\d{1,2}/\d{1,2}\b", "dd/mm", re.sub(r"\b(1[89]|20)\d\d\b", "yyyy", m.group(2)))


def status(details):
    m = re.match(r"status=(\S+)", details)
    return m.group(1) if m else details


def years_of(comb):
    """The combinations of the table's single years that a series holds."""
    fields = comb.split(":")
    if "-" not in fields[3]:
        return []
    first, last = (int(y) for y in fields[3].split("-"))
    return [":".join(fields[:3] + [y] + fields[4:]) for y in YEARSETS if "-" not in y and first <= int(y) <= last]


def acceptable(comb, twins):
    """Whether a date that ran before and is stopped now has its twin refused."""
    twin = twins.get(comb, "")
    if twin.startswith("both-refused "):
        return True
    if twin.startswith("per-year ") and " file=" in twin:
        why = reason(twin[twin.index(" file=") + 1:])
        return any(twins.get(y, "").startswith("both-refused ") and
                   reason(twins[y][twins[y].index(" file=") + 1:]) == why for y in years_of(comb))
    return False


def main(argv):
    try:
        opts, rest = getopt.getopt(argv, "t:o:n:p:")
    except getopt.GetoptError as error:
        print(error, file=sys.stderr)
        return 2
    twins, out, shown = {}, "", 5
    for opt, value in opts:
        if opt == "-p":
            for comb, (verdict, details) in sorted(load(value).items()):
                print(f"{comb} {verdict} {details}".rstrip())
            return 0
        if opt == "-t":
            for comb, (verdict, details) in load(value).items():
                twins[comb] = f"{verdict} {details}".rstrip()
        elif opt == "-o":
            out = value
        elif opt == "-n":
            if not value.isdigit():
                print(f"-n {value}: a whole number is needed", file=sys.stderr)
                return 2
            shown = int(value)
    if len(rest) != 2:
        print(__doc__.split("\n\n")[-1], file=sys.stderr)
        return 2
    before, after = load(rest[0]), load(rest[1])

    groups = defaultdict(list)
    for comb in sorted(set(before) | set(after)):
        reader, place = comb.split(":")[:2]
        b, a = before.get(comb), after.get(comb)
        if a is None or a[0] in ("unjudged", "no-verdict"):
            groups[("after without a verdict", reader, place, a[1] if a else "missing")].append(comb)
        elif b is None or b[0] in ("unjudged", "no-verdict"):
            groups[("before without a verdict", reader, place, b[1] if b else "missing")].append(comb)
        elif b[0] == "ran" and a[0] == "stopped":
            groups[("ran -> stopped", reader, place, reason(a[1]))].append(comb)
        elif b[0] == "stopped" and a[0] == "ran":
            groups[("stopped -> ran", reader, place, reason(b[1]))].append(comb)
        elif b[0] == "stopped" and reason(b[1]) != reason(a[1]):
            groups[("stop reason changed", reader, place, f"{reason(b[1])}  =>  {reason(a[1])}")].append(comb)
        elif status(b[1]) != status(a[1]):
            groups[(f"{a[0]}, status changed", reader, place, f"{status(b[1])} => {status(a[1])}")].append(comb)

    faults = 0
    ran_stopped = []
    kinds = defaultdict(int)
    for (kind, reader, place, why), combs in sorted(groups.items()):
        kinds[kind] += len(combs)
        print(f"{kind}: {reader} {place}: {len(combs)}: {why}")
        for comb in combs[:shown or None]:
            line = f"    {comb}"
            if kind == "ran -> stopped":
                line += f"  [twin: {twins.get(comb, 'not checked')}]"
            print(line)
        if kind == "ran -> stopped":
            ran_stopped += combs
            for comb in combs:
                if not acceptable(comb, twins):
                    faults += 1
                    if shown and comb not in combs[:shown]:
                        print(f"    {comb}  [twin: {twins.get(comb, 'not checked')}]")
        elif kind == "after without a verdict":
            faults += len(combs)
    if out:
        with open(out, "w", encoding="utf-8") as f:
            f.write("".join(c + "\n" for c in dict.fromkeys(
                y for comb in ran_stopped for y in [comb] + years_of(comb))))
    print(f"{len(before)} verdicts before, {len(after)} after; changed: " +
          (", ".join(f"{n} {kind}" for kind, n in sorted(kinds.items())) or "none"))
    if faults:
        print(f"FAILS: {faults} combinations: a ran -> stopped whose twin is not refused too, "
              f"or a verdict missing after")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
