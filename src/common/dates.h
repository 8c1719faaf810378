#pragma once
// Dates typed or stored as a day and a month separated by any non-digit
// character ("27/07"), and the first line of a crop file.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/calendar.h"
#include "common/records_calendar.h"
#include "frame/farray.h"

namespace zorval {

struct Runtime;

// Reader statuses.
inline constexpr int32_t kDateValid = 0;
inline constexpr int32_t kDateInvalid = 1;       // malformed, out of range or outside the season
inline constexpr int32_t kDateEndOfDates = 2;    // a blank reply while the caller's day was 0
inline constexpr int32_t kDateBlankReply = 3;    // a blank keyboard line

// Parses a day and a month from a date line (80 columns, of which the first
// 79 count; a shorter text reads as blank-padded). Returns 0 for a valid date,
// 1 otherwise. Day and month are written as far as they are read: a line with
// a single number writes the day only.
int32_t LEDAT(std::string_view line, int32_t& day, int32_t& month);

// A date of a stored file (crop, scheme, restriction, capillary rise,
// observed moisture), as every reader of the program's files takes it: a
// reader takes each date with readStoredDate and places it on its calendar
// with placeDate.
struct STORED_DATE {
  int32_t status = kDateValid;  // kDateValid, or kDateInvalid with `why`
  bool countedOn = false;       // a day past its month's end, named on the screen
  std::string why;              // why the line is no date, for the reader's message
};

// A stored date line (its first 80 characters, parsed as LEDAT parses one):
// day 1 to 31 and month 1 to 12, in any month, as the file formats define
// them; a line that is no date leaves day and month as they were and says
// why. The calendar of the year run counts a day past its month's end on
// into the next month (31/04 is 1 May, 31/09 is 1 October), and a line on
// the screen names the date, the file (`fileWhat`, such as "do ficheiro da
// cultura") and the day it runs as; with `fileWhat` empty no line is written
// (a file whose own reader names it later). Each line is shown once in a run
// (COUNTED_ON_LINES); `countedOn` is set when one was kept for the file's
// note: the reader then calls pauseForCountedOn once the file is read, which
// shows the note.
// 29/02 in a year without it (February's length taken from `cal` when it
// is built) is counted on and named alike: it runs as 1 March, or as the
// calendar's end where it is placed past it.
// A layout that holds the day and the month as numbers gives them as read;
// they are taken alike.
// With `placing` given the line names the day the date is placed on
// (placeDate): a date placed past the calendar's end names that end.
struct DATE_PLACING;
STORED_DATE readStoredDate(Runtime& rt, std::string_view line, const CALENDAR_TABLES& cal, std::string_view fileWhat,
                           int32_t& day, int32_t& month, const DATE_PLACING* placing = nullptr);
STORED_DATE readStoredDate(Runtime& rt, int32_t day, int32_t month, const CALENDAR_TABLES& cal,
                           std::string_view fileWhat, const DATE_PLACING* placing = nullptr);

// The line that names a stored date counted on in the calendar `cal` (as
// readStoredDate shows it: "A data 30/02 do ficheiro da cultura não existe:
// conta como 01/03"), or empty for a day of its month there. A dialogue
// that keeps a date its file holds names it with the same words.
std::string countedOnText(int32_t day, int32_t month, const CALENDAR_TABLES& cal, std::string_view fileWhat,
                          const DATE_PLACING* placing = nullptr);

// The screen rows of a counted-on line: a line too long for one row (the
// harvest that lies after the calendar's last day) holds its break.
std::vector<std::string> countedOnRows(const std::string& line);

// The length of `month` a stored date is counted on from: February's of
// `cal` when it is built, the longest of the month otherwise (29 days for
// February: a file read with no year known has every day).
int32_t storedMonthLength(int32_t month, const CALENDAR_TABLES& cal);

// Whether a stored date is counted on in the calendar `cal`: a day past its
// month's end there (30/02, 31/04, or 29/02 in a year without it).
bool storedDateCountsOn(int32_t day, int32_t month, const CALENDAR_TABLES& cal);

// Keeps `line` for the note of the counted-on lines of the file being read
// (once a run), for a date a reader takes otherwise than as written; true
// when it was kept: the caller then calls pauseForCountedOn.
bool showCountedOnLine(Runtime& rt, const std::string& line);

// The note of a file's counted-on lines, on as many screens as they take
// (showPaged), one pause per screen; the next file's lines start afresh.
void pauseForCountedOn(Runtime& rt);

// A new run shows its counted-on lines again, and so does each reading of a
// file outside a run.
void forgetCountedOn(Runtime& rt);

// A file refused after some of its counted-on lines were kept: they are not
// shown, and the next file's lines start afresh, without the wait (the
// refusal has its own); a later read of the file names them again.
void dropCountedOnScreen(Runtime& rt);

// The first date of the calendar a stored date is placed on: a crop's first
// stage date as its file holds it (31/09 runs as 1 October). The calendar
// begins in the month that date runs in and ends a year later; with month 0
// it is the water year itself.
struct CALENDAR_START {
  int32_t day = 0;
  int32_t month = 0;
};

// Where a stored date stands in its list, which says what a date counted on
// past the calendar's last day means there (a range of a file is a list of
// two: its start opens it, its end follows it). A date that opens its list
// runs as the day it counts on to, in the calendar's first days: a range
// starts at or before its end. A date that follows another lies after the
// calendar's last day: a later entry never comes before an earlier one, and
// a range that ends there runs to the calendar's end.
enum class DatePlace {
  FirstEntry,
  LaterEntry,
};

// The place of entry k of a list of n dates: the first opens the list (a
// list of one entry too), every other follows.
DatePlace listPlace(int32_t k, int32_t n);

// The place of cut k of a crop's n cuts (day/month), on the calendar `cal`
// of the crop that begins at `start` (its sowing) and ends at `harvest` (its
// last stage date): as an entry of a list, but a lone cut that a day past
// its month's end counts on to the sowing day, or before it, of a crop whose
// season runs to the calendar's last day would cut nothing there: it lies
// past the calendar's end, on that last day (31/04 alone for a lucerne sown
// 1/05 and harvested 30/04 cuts on 30/04). Where the season ends before the
// calendar does, the last day is no day of the season and the cut runs as
// the day it counts on to (31/04 alone for a crop sown 1/05 and harvested
// 30/09 cuts on 1/05, as a cut written 1/05). The first of several cuts
// opens the list, as every first entry does.
DatePlace cutPlace(int32_t day, int32_t month, int32_t k, int32_t n, const CALENDAR_TABLES& cal,
                   CALENDAR_START start, DayAndMonth harvest);

// How a dated list ends, which says where its last entry lies.
enum class ListEnd {
  Open,       // every entry after the first follows the one before it
  OnHarvest,  // the last entry closes the season as the harvest does (the
              // stage dates, a Kc curve that ends on the harvest)
  Cuts,       // a crop's cuts: a lone cut is placed by cutPlace
};

// Whether a date at `place` opens its list.
constexpr bool opensItsFile(DatePlace place) { return place == DatePlace::FirstEntry; }

// The calendar a reader places its dates on and the place of the date read,
// for the line that names a counted-on date by the day it runs as.
struct DATE_PLACING {
  CALENDAR_START start{};
  DatePlace place = DatePlace::FirstEntry;
  // The date closes the season (the harvest, the end of a Kc curve on it):
  // counted on past the calendar's end, it lies on the day after its last.
  bool closesSeason = false;
};

// A dated list placed on its calendar (beginning at `start`): the day number
// of each entry and its place, which the line naming a counted-on entry
// reads (countedOnText through placing), so that the line names the day the
// run uses.
struct PLACED_LIST {
  CALENDAR_START start{};
  std::vector<int32_t> days;
  std::vector<DatePlace> places;
  int32_t closingEntry = 0;  // the entry that closes the season, if any

  // The placing of entry k (from 1) for its line; the first entry's for a
  // k the list has not placed.
  DATE_PLACING placing(int32_t k) const {
    const bool placed = k >= 1 && static_cast<std::size_t>(k) <= places.size();
    return {start, placed ? places[static_cast<std::size_t>(k - 1)] : DatePlace::FirstEntry,
            placed && k == closingEntry};
  }
};

// The one placing of a dated list of `n` entries (day(k), month(k), k from
// 0), on the calendar `cal` that begins at `start`. The first entry opens
// the list. Each later one follows the one before it, two on one day being
// allowed (a Kc step): a date counted on past the calendar's end lies after
// its last day, unless it is written in the month of a start that is itself
// counted on, on or after that start, and the day it counts on to comes on
// or after the entry before it: it then runs as that day, as a date that
// opens its list does (a Kc point 30/02 after a point 29/02 of a crop sown
// 29/02 runs as 2/03 in 1997, a second 29/02 as the sowing day; a cut 31/02
// after 15/04 of that crop still lies past the end). The last entry of a
// list that ends on the harvest (`end`: the stage dates, a Kc curve that
// ends the season) closes the season as the harvest does, a later entry
// whatever it follows (a harvest 29/02 after a sowing 1/03 lies on the
// day after the calendar's last in a year without 29 February). A lone cut
// is placed by cutPlace (the crop ending on `harvest`). An entry counted on
// past the calendar's end lies on its last day (placeListDate), the one
// that closes the season on the day after it (placeHarvest). Only the first
// `upTo` entries are placed (all with -1), for a reader that names each
// entry as it reads it: an entry's place depends on the entries before it
// and on `n` only. Every reader of a dated list, its file work and its
// dialogues ask it.
PLACED_LIST placeDatedList(std::span<const int32_t> day, std::span<const int32_t> month, int32_t n,
                           const CALENDAR_TABLES& cal, CALENDAR_START start, ListEnd end,
                           DayAndMonth harvest = {}, int32_t upTo = -1, bool seasonCrossesYearEnd = false);

// Whether a crop's stage dates, as written, cross the year's end: one of
// them is written before the one before it (15/07 then 30/02). A Kc curve
// that ends on the harvest of such a season (`seasonCrossesYearEnd` of
// placeDatedList) ends where the harvest does, a year on.
bool stagesCrossYearEnd(const FArray<int32_t, 6>& ID, const FArray<int32_t, 6>& IMF, int32_t NFASE);

// The day number of a stored date on the calendar of `cal`, for every reader
// of the program's files. A day past its month's end is counted on into the
// next month (31/04 is 1 May, 29/02 is 1 March in a year without it). A date
// so counted on past the last day of the calendar that begins at `start`
// (30/09 for a calendar of October to September) is placed by its place in
// its file: at the day it counts on to, in the calendar's first days, when
// it opens its file or a range (a restriction from 29/02 on a calendar from
// March starts on 1 March); just after the calendar's last day otherwise (a
// range ending 29/02 runs to 28 February, an irrigation there comes after
// harvest). A calendar that begins after the water year's first month ends
// in the next water year: its last days are numbered on from the water
// year's end.
int32_t placeDate(int32_t day, int32_t month, const CALENDAR_TABLES& cal, CALENDAR_START start, DatePlace place);

// The day number of an entry of a dated list (Kc points, cuts, capillary
// rates, observations, irrigations) on the calendar that begins at `start`:
// placed by placeDate, and an entry counted on past the calendar's end lies
// on its last day.
int32_t placeListDate(int32_t day, int32_t month, const CALENDAR_TABLES& cal, CALENDAR_START start, DatePlace place);

// The day number of the harvest, the entry that closes a season (and the
// last point of a Kc curve that ends on it): placed by placeDate, and one
// counted on past the calendar's end lies on the day after its last, so that
// the season runs to that last day (a harvest 31/04 of a crop sown 1/05
// runs the season to 30/04; 29/02 of a year without it, after a sowing
// 1/03, to 28/02).
int32_t placeHarvest(int32_t day, int32_t month, const CALENDAR_TABLES& cal, CALENDAR_START start, DatePlace place);

// The date a stage's day number shows: its date on `cal`, or, for a
// harvest on the day after the calendar's last, the date as the crop file
// writes it (`written`), a number past the calendar's total having no date.
DayAndMonth stageDateShown(int32_t dayNumber, DayAndMonth written, const CALENDAR_TABLES& cal);

// A range of a file (a restriction's window or period) placed on the
// calendar that begins at `start`: a list of two dates (placeDatedList),
// its start opening it and its end following it, so an end counted on past
// the calendar's end is its last day (a range from 1/05 to 31/04 of a crop
// sown 1/05 runs to 30/04, as one to 30/04) and a period from 29/02 to 30/02
// of a crop sown 29/02 runs in a year without 29 February from 1/03 to 2/03,
// as its twin does. Its start lies at or before its end: an end that falls
// before its start on the calendar lies a year on (a range from 1/09 to
// 28/02 on files from January ends in February of the next year, as one to
// 29/02 does). `dates` is the list placed, for the lines of its two dates;
// with `lastDay` 0 (an end not yet read) only the start is placed.
struct PLACED_RANGE {
  int32_t first = 0;
  int32_t last = 0;
  PLACED_LIST dates;
};
PLACED_RANGE placeRange(int32_t firstDay, int32_t firstMonth, int32_t lastDay, int32_t lastMonth,
                        const CALENDAR_TABLES& cal, CALENDAR_START start);

// The day and month a date runs as when placeDate puts it on a day of the
// calendar: a day past the water year's end is shown as its date in the next
// water year. A day past the calendar's end has none (month 0).
DayAndMonth dateOfPlacedDay(int32_t dayNumber, const CALENDAR_TABLES& cal, CALENDAR_START start = {});

// The day and month a date placed by placeDate runs as, for every line that
// shows it (an echo of the file, a line naming a date the season does not
// take): the date of its day on the calendar that begins at `start`, and a
// date placed past that calendar's end runs as its last day, as the line
// that counts it on says. Month 0 when the calendar is not built.
DayAndMonth placedDayRunsAs(int32_t dayNumber, const CALENDAR_TABLES& cal, CALENDAR_START start = {});

// The day and month a crop's first stage date runs as, the first day of its
// season: 31/09 runs as 1/10, 29/02 as 1/03 in a year without it.
DayAndMonth firstStageRunsAs(const CALENDAR_TABLES& cal, CALENDAR_START start);

// The month the calendar that begins at `start` begins in: the month the
// start date runs in (October for 31/09), or the water year's first month.
int32_t calendarFirstMonth(const CALENDAR_TABLES& cal, CALENDAR_START start = {});

// The last day of the calendar that begins at `start`, as placeDate numbers
// it (no bound on a calendar not yet built).
int32_t calendarLastDay(const CALENDAR_TABLES& cal, CALENDAR_START start = {});

// A crop's stage dates placed on `cal`, the first `upTo` of them (all with
// -1): a dated list on the calendar that begins at the first of them, whose
// last entry, the harvest, closes the season (placeDatedList): 30/02 after a
// sowing 29/02 runs in a year without 29 February as 2/03 between them, and
// as the calendar's last day as the harvest. A stage date counted on past
// that calendar's end is its last day: a harvest 31/04 of a crop sown 1/05
// ends the season on 30/04. The line of stage k reads its placing.
PLACED_LIST placeStageDates(const FArray<int32_t, 6>& ID, const FArray<int32_t, 6>& IMF, int32_t NFASE,
                            const CALENDAR_TABLES& cal, int32_t upTo = -1);

// The day numbers of a crop's stage dates on `cal` (its JULAN), as
// placeStageDates places them.
FArray<int32_t, 6> stageDays(const FArray<int32_t, 6>& ID, const FArray<int32_t, 6>& IMF, int32_t NFASE,
                             const CALENDAR_TABLES& cal);

// The year a season's window is decided for: the year named (a number
// standing for the mean year in a mean-year run), the last year of the
// series it begins (0: a year alone) and, for the mean year, the days of its
// February as its calendar has them (0: a year of the files).
struct SEASON_YEAR {
  int32_t year = 0;
  int32_t lastYear = 0;
  int32_t meanYearFebruary = 0;
};

// The window of the season of the year named, from the crop's stage dates.
// The rules, in order:
// - The sowing's February is the year named's (29 days in a leap year), or
//   the mean year's.
// - A first stage date not written in February begins the copies in the
//   month it runs in (31/09: October); the copies' year is the year named.
// - A first stage date written in February is counted on to March where it
//   is past that February's last day (29/02 in 1997, 30/02 in any year).
//   The season runs into the next February where its last stage date is
//   written in February on or before the sowing's day (28/02 after 29/02),
//   or where its stage dates cross the year's end and end in February.
// - A season that runs into the next February begins its copies in March;
//   twelve months hold it only where its sowing is counted on to March (a
//   sowing 29/02/1996 harvested 28/02/1997 fits nowhere: `outside` names it,
//   "de 29/02/1996 a 28/02/1997", the year named and the next).
// - Any other season sown in February begins its copies in February, except
//   a sowing counted on to March in a year run alone, or in a series none of
//   whose later years has the sowing day in its February, which begins them
//   in March.
// - Copies from March that hold the season lie on the copies' year after
//   the one named (`yearShift` 1: the copies name a year by the February at
//   their end), except for the mean year, whose copies' year is its own.
// - The season's February is the copies' year's (the mean year's own).
SEASON_WINDOW seasonWindow(const FArray<int32_t, 6>& ID, const FArray<int32_t, 6>& IMF, int32_t NFASE,
                           SEASON_YEAR named);

bool runsIntoNextFebruary(const FArray<int32_t, 6>& ID, const FArray<int32_t, 6>& IMF, int32_t NFASE);

// A window decided for one year (a series' first) applied to `year`: the
// same copies (first month, shift, whether they hold the season), the
// copies' year and both Februaries of `year`.
SEASON_WINDOW seasonWindowInYear(const SEASON_WINDOW& decided, int32_t year);

// The calendar `cal` of the window `w` beginning in `firstMonth`: the months
// of the copies' year, and the sowing's February beside them where the
// copies lie on the year after the one named (its February at the end the
// next year's), with the years of both Februaries, which the line of a
// February date counted on names (none for a window of no year).
void seasonWindowCalendar(int32_t firstMonth, const SEASON_WINDOW& w, CALENDAR_TABLES& cal);

// The window the lines of a crop's dates are worked on, read in the year of
// `run` (the run's window in the year named, on whose calendar `cal` the
// file is read; its year 0 for none or the mean year; `lastYear` the
// series' last year, 0 for a year alone): `run`, unless the window decided
// for that year puts the season on the copies' year after the one named (a
// sowing 29/02 counted on to March in 2003, harvested in January), which
// copies `cal` does not begin.
SEASON_WINDOW seasonWindowOfCrop(const FArray<int32_t, 6>& ID, const FArray<int32_t, 6>& IMF, int32_t NFASE,
                                 const CALENDAR_TABLES& cal, const SEASON_WINDOW& run, int32_t lastYear);

// The calendar of the window `w` (seasonWindowOfCrop) on the calendar `cal`
// of the year named: `cal` where it already holds the season, the calendar
// of `w` (29/02/2004 a day for the season of 2003, the sowing counting on in
// the February of 2003) where `w` lies on the copies' year after it.
CALENDAR_TABLES seasonCalendar(const CALENDAR_TABLES& cal, const SEASON_WINDOW& w);

// The line of a crop's first stage date counted on to March in the year
// named, where the window puts the season on the copies' year after it: it
// names both years and the day the sowing runs as, "A data 29/02 de 2003
// (ano 2004 das cópias) não existe: conta como 01/03". It stands for the
// crop file's line of that date, once in each year counted on. Empty for
// any other date or window.
std::string sowingOnCopiesLine(const SEASON_WINDOW& w, int32_t day, int32_t month);

// The days of February for a date that counts on with the sowing on `cal`:
// the sowing's February where `cal` was built from a window on the copies'
// year after the one named (its own February, at the end, the next year's),
// `own` (the calendar's February) otherwise.
inline int32_t withSowingFebruary(const CALENDAR_TABLES& cal, int32_t own) {
  return cal.sowingFebruary > 0 ? cal.sowingFebruary : own;
}

// The days of the February a sowing written in February counts on in: the
// sowing's, where the calendar's February is the next year's (copies from
// March), the calendar's own otherwise (29 on a calendar not built).
int32_t sowingFebruaryDays(const CALENDAR_TABLES& cal);

// Why no twelve months of the climate files hold the season of the window's
// year (sown on a day of February of that year, 29/02 in 1996, and running
// into the next February): "O período cultural de 1996 não cabe em doze
// meses: de 29/02/1996 a 28/02/1997"; empty where they do.
std::string seasonOutsideTwelveMonthsFault(const SEASON_WINDOW& w);

// The calendar of a year with 29 February, or of one without it, that
// begins in the month `start` runs in: the crop's own calendar, for a check
// made before the year run is known (or with only its February known).
CALENDAR_TABLES ownCalendar(CALENDAR_START start, bool withLeapDay);

// The crop's own calendar (beginning in the month `start` runs in) with the
// February of the year of `year`: 29 days when that calendar is not built
// (a year with every day).
CALENDAR_TABLES ownCalendarOfYear(CALENDAR_START start, const CALENDAR_TABLES& year);

// The calendar a file's dates are placed on, the one every caller builds:
// the calendar of the year run (`year`) when it is built, and otherwise,
// no year being known, the one with 29 February, beginning in the month the
// crop's first stage date runs in (`start`; none: January).
CALENDAR_TABLES datesCalendar(CALENDAR_START start, const CALENDAR_TABLES* year = nullptr);

// Whether `cal` is the calendar of a year run without 29 February (a
// calendar not built is no year: a file read before its year is known has
// every day). On a calendar whose February at its end is the next year's,
// the year is the sowing's.
bool yearWithoutLeapDay(const CALENDAR_TABLES& cal);

// The words that name a year without 29 February in a refusal that holds
// only there: "em 1997, um ano sem 29 de Fevereiro" with the year given,
// "num ano sem 29 de Fevereiro" without it.
std::string withoutLeapDayText(int32_t year);

// The refusal of two entries of a dated list (`what`: "Datas das fases",
// "Datas de Kc ou de corte", "Datas") that lie on one day of a year without
// 29 February and on two days of a year with it (listOrderFault).
std::string onOneDayText(std::string_view what, int32_t day1, int32_t month1, int32_t day2, int32_t month2,
                         int32_t year = 0);

// The first entry of a dated list that does not follow the one before it:
// `days` are the entries' day numbers in the year run, `withLeapDay` the same
// in a year with 29 February. `entry` is its place (2 to n; 0 when every
// entry follows), and `oneDayWithoutLeapDay` is set when the two lie on one
// day of the year run and on two days of a year with 29 February: written
// in order, only the calendar joins them (29/02 and 01/03, 30/02 and 02/03
// in 1997). Stage dates, Kc points, cuts and capillary rates all ask it, so
// that entries counted on to one day are refused as entries written on it
// are, with the reason that names the year.
struct LIST_ORDER_FAULT {
  int32_t entry = 0;
  bool oneDayWithoutLeapDay = false;
};
// With `oneDayAllowed` (Kc points of codes 1 and 2, capillary rates: a step
// on that day) only an entry before the one before it is a fault.
LIST_ORDER_FAULT listOrderFault(const std::vector<int32_t>& days, const std::vector<int32_t>& withLeapDay,
                                bool oneDayAllowed = false);

// Whether `cal` is built (its months have lengths).
bool calendarBuilt(const CALENDAR_TABLES& cal);

// The days of the water year of `cal`, the sum of its months: 366 with
// 29 February, 365 without, 0 for a calendar not built.
int32_t calendarYearLength(const CALENDAR_TABLES& cal);

// A day and a month as messages write them: "05/06", two digits each.
std::string dayMonthText(int32_t day, int32_t month);

// A keyboard date reply: a blank line gives 3 and leaves day and month as
// they were; any other line is parsed by LEDAT.
int32_t parseKeyboardDate(std::string_view reply, int32_t& day, int32_t& month);

// The unit number that stands for the keyboard in the date readers.
inline constexpr int32_t kKeyboardUnit = 0;

// Reads one date line and parses it. From the keyboard (unit 0, or the
// screen unit) a blank line gives status 3 and leaves day and month as they
// were. From a file unit the end of the file sets the end flag to 1 and leaves
// status, day and month as they were; a unit that cannot be read gives
// status 1. Otherwise the line (its first 80 characters) goes to LEDAT from
// the keyboard, and is read as a stored date (readStoredDate) from a file.
void LEDATAS(Runtime& rt, int32_t unit, int32_t& day, int32_t& month, int32_t& status, int32_t& endFlag);

// The stage day numbers of a crop season, JULAN(1..NFASE), lent for a check.
struct SEASON_STAGES {
  const FArray<int32_t, 6>& JULAN;
  int32_t NFASE = 0;
};

// A season date, read from the keyboard when the screen flag is 1 and
// validated: the day must exist in its month of the water year and lie inside
// the crop season. A blank reply keeps the caller's day and month and
// validates them again, or gives status 2 when the caller's day was 0 (the end
// of the dates). A date that exists gets its day number, even when it lies
// outside the season; then the status is 1 and, with the screen flag 1, the
// warning of VPERID is on the screen.
// With `heldWhat` given (the file a held date comes from, such as "do
// ficheiro da cultura"), a held date kept with a blank reply that the
// calendar counts on (30/02, 31/04: a date its file holds and its reader
// takes) is kept as the day it counts on to, and named on the screen with
// the reader's words (countedOnText); a date typed must still exist.
void LEDIME(Runtime& rt, int32_t& day, int32_t& month, int32_t& status, int32_t& dayNumber,
            const CALENDAR_TABLES& cal, const SEASON_STAGES& season, int32_t screenFlag,
            std::string_view heldWhat = {});

// A season date typed as a reply, validated: a blank reply keeps the caller's
// day and month and validates them again, and gives 2 when the caller's day
// was 0 (the end of the dates). A valid date inside the season writes its day
// number. When the date lies outside the season, `outside` holds the season's
// first and last dates for the warning.
struct SEASON_DATE_REPLY {
  int32_t status = kDateValid;
  SEASON_DATE_CHECK outside;
};
SEASON_DATE_REPLY checkSeasonDateReply(std::string_view reply, int32_t& day, int32_t& month, int32_t& dayNumber,
                                       const CALENDAR_TABLES& cal, const FArray<int32_t, 6>& JULAN,
                                       int32_t NFASE);

// First line of a crop file: the first digit is the crop kind, the second the
// number of stage dates; the letters A to F (either case, in alphabetical
// order) are the stage letters. Returns 0 once as many letters as stage dates
// are read, 1 otherwise.
int32_t LE1ALINHA(std::string_view line, int32_t& ICULT, int32_t& NFASE, FArray<char, 6>& FASE);

}  // namespace zorval
