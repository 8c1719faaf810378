#include "common/dates.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "common/numparse.h"
#include "common/runtime.h"
#include "common/screen.h"
#include "common/text_field.h"

namespace zorval {

namespace {

// The counted-on lines a screen shows before the count of the others: each
// takes two rows from the top of a cleared screen, and the screen keeps room
// for the count and the click prompt.

// Only the first 79 columns of a date line count.
constexpr int kColumns = 79;

char columnOf(std::string_view line, int column) {
  return static_cast<std::size_t>(column) <= line.size() ? line[static_cast<std::size_t>(column) - 1] : ' ';
}

bool allBlank(std::string_view text) {
  for (char c : text)
    if (c != ' ') return false;
  return true;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether day/month is a day of the water year: a month of the calendar and
// a day within that month's length in this year (29/02 only in a leap year).
bool existsInWaterYear(int32_t day, int32_t month, const CALENDAR_TABLES& cal) {
  if (month < 1 || month > 12) return false;
  return day > 0 && day <= cal.IDIAS(CONVME(cal.MESINI, month));
}

// A date line is 80 characters; anything past them is not part of it.
std::string_view dateLine(std::string_view line) { return line.substr(0, 80); }

}  // namespace

int32_t LEDAT(std::string_view line, int32_t& day, int32_t& month) {
  int first = 0;
  for (int c = 1; c <= kColumns && first == 0; ++c)
    if (columnOf(line, c) != ' ') first = c;
  if (first == 0) return kDateInvalid;
  int last = 0;
  for (int c = kColumns; c >= 1 && last == 0; --c)
    if (columnOf(line, c) != ' ') last = c;

  // A date needs a separator after its first character: "2707" and "27" are
  // not dates, "/27/07" is.
  bool separated = false;
  for (int c = first + 1; c <= last; ++c)
    if (!isDecimalDigit(columnOf(line, c))) separated = true;
  if (!separated) return kDateInvalid;

  // Non-digits separate; one or two digits make a number ("123/4" is 12 and
  // then 3). The first number is the day, the second the month; what follows
  // the month is not read ("15/4/95", "27.07.2001").
  int values = 0;
  for (int c = 1; c <= kColumns && values < 2; ++c) {
    const char ch = columnOf(line, c);
    if (!isDecimalDigit(ch)) continue;
    int32_t value = ch - '0';
    if (c < kColumns && isDecimalDigit(columnOf(line, c + 1))) {
      value = value * 10 + (columnOf(line, c + 1) - '0');
      ++c;
    }
    if (values == 0)
      day = value;
    else
      month = value;
    ++values;
  }
  // A day with no month ("27/") is not a date, whatever month the caller held.
  if (values < 2) return kDateInvalid;
  if (month < 1 || month > 12) return kDateInvalid;
  // 31/04 or 30/02 is no day of any year; 29/02 is left to the calendar of
  // the run, which knows whether its February has it.
  if (day < 1 || day > longestMonth(month)) return kDateInvalid;
  return kDateValid;
}

namespace {

// A stored date's day and month: day 1 to 31 and month 1 to 12, whatever the
// month's length. Returns 0 for such a date, 1 otherwise, leaving day and
// month as they were.
int32_t parseStoredLine(std::string_view line, int32_t& day, int32_t& month) {
  // LEDAT refuses only a day past its month's end once both numbers are read
  // into fresh values; such a day is a date here.
  int32_t d = 0, m = 0;
  const int32_t status = LEDAT(line, d, m);
  if (status != kDateValid && !(d >= 1 && d <= 31 && m >= 1 && m <= 12)) return kDateInvalid;
  day = d;
  month = m;
  return kDateValid;
}

// The text of a line that is no date, as a message shows it.
std::string shownLine(std::string_view line) {
  std::string text(line.substr(0, std::min<std::size_t>(line.size(), 20)));
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\t')) text.pop_back();
  std::size_t first = text.find_first_not_of(" \t");
  return first == std::string::npos ? std::string() : text.substr(first);
}

// What a counted-on date runs as, for its line: the day it counts on to,
// or, for a date placed past the calendar's end, that end, the harvest
// lying on the day after it.
std::string runsAsText(int32_t day, int32_t month, int32_t length, const CALENDAR_TABLES& cal,
                       const DATE_PLACING* placing) {
  const std::string countedTo = dayMonthText(day - length, wrapMonth(month + 1));
  if (placing == nullptr || calendarYearLength(cal) <= 0) return "conta como " + countedTo;
  const int32_t last = calendarLastDay(cal, placing->start);
  if (placeDate(day, month, cal, placing->start, placing->place) <= last) return "conta como " + countedTo;
  const DayAndMonth end = dateOfPlacedDay(last, cal, placing->start);
  if (placing->closesSeason)
    return "a colheita fica\na seguir a " + dayMonthText(end.day, end.month) + ", último dia do calendário";
  return "conta como o fim do calendário, " + dayMonthText(end.day, end.month);
}

}  // namespace

int32_t storedMonthLength(int32_t month, const CALENDAR_TABLES& cal) {
  const bool februaryKnown = cal.MBIS >= 1 && cal.MBIS <= 12 && cal.IDIAS(cal.MBIS) > 0;
  return month == 2 && februaryKnown ? cal.IDIAS(cal.MBIS) : longestMonth(month);
}

bool storedDateCountsOn(int32_t day, int32_t month, const CALENDAR_TABLES& cal) {
  return month >= 1 && month <= 12 && day > storedMonthLength(month, cal);
}

STORED_DATE readStoredDate(Runtime& rt, int32_t day, int32_t month, const CALENDAR_TABLES& cal,
                           std::string_view fileWhat, const DATE_PLACING* placing) {
  STORED_DATE out;
  if (day < 1 || day > 31 || month < 1 || month > 12) {
    out.status = kDateInvalid;
    out.why = dayMonthText(day, month) + " não é uma data (dia 1 a 31, mês 1 a 12)";
    return out;
  }
  if (fileWhat.empty()) return out;
  const std::string line = countedOnText(day, month, cal, fileWhat, placing);
  if (!line.empty()) out.countedOn = showCountedOnLine(rt, line);
  return out;
}

std::string countedOnText(int32_t day, int32_t month, const CALENDAR_TABLES& cal, std::string_view fileWhat,
                          const DATE_PLACING* placing) {
  // 29/02 in a year without it is counted on and named as 30/02 or 31/04
  // is: the calendar of the year has no such day.
  if (month < 1 || month > 12) return {};
  // A date that opens its list (no placing given: the first) or counts on
  // with the one that does counts in the sowing's February.
  const bool withTheSowing = placing == nullptr || opensItsFile(placing->place);
  const int32_t own = storedMonthLength(month, cal);
  const int32_t length = month == 2 && withTheSowing ? withSowingFebruary(cal, own) : own;
  if (day <= length) return {};
  // A February date counts on in some years and not in others: its line
  // names the year whose February it counts on in, so that each year of a
  // series that counts it on names it once.
  const int32_t year = withTheSowing && cal.sowingFebruary > 0 ? cal.sowingFebruaryYear : cal.februaryYear;
  const std::string inYear = month == 2 && year > 0 ? " de " + std::to_string(year) : "";
  return "A data " + dayMonthText(day, month) + inYear + " " + std::string(fileWhat) + " não existe: " +
         runsAsText(day, month, length, cal, placing);
}

std::vector<std::string> countedOnRows(const std::string& line) { return splitAt(line, '\n'); }

bool showCountedOnLine(Runtime& rt, const std::string& line) {
  COUNTED_ON_LINES& lines = rt.countedOn;
  if (!lines.shown.insert(line).second) return false;
  lines.pending.push_back(line);
  return true;
}

void pauseForCountedOn(Runtime& rt) {
  COUNTED_ON_LINES& lines = rt.countedOn;
  // The lines of a file on cleared screens, each after an empty row, as many
  // screens as they take: none is written over rows an earlier screen left.
  std::vector<std::string> shown;
  for (const std::string& line : lines.pending) {
    if (!shown.empty()) shown.emplace_back();
    for (const std::string& row : countedOnRows(line)) shown.push_back(" " + row);
  }
  if (shown.empty()) {
    ENTER(rt);
  } else {
    showPaged(rt, [&rt] { SALTA(rt); }, shown);
  }
  lines.pending.clear();
}

void forgetCountedOn(Runtime& rt) { rt.countedOn = COUNTED_ON_LINES{}; }

void dropCountedOnScreen(Runtime& rt) {
  // Lines never paused on were never read: a later read of the file (the
  // next year of a series) names them again.
  for (const std::string& line : rt.countedOn.pending) rt.countedOn.shown.erase(line);
  rt.countedOn.pending.clear();
}

STORED_DATE readStoredDate(Runtime& rt, std::string_view line, const CALENDAR_TABLES& cal, std::string_view fileWhat,
                           int32_t& day, int32_t& month, const DATE_PLACING* placing) {
  int32_t d = 0, m = 0;
  if (parseStoredLine(dateLine(line), d, m) != kDateValid) {
    STORED_DATE out;
    out.status = kDateInvalid;
    const std::string text = shownLine(line);
    out.why = (text.empty() ? std::string("Uma linha em branco") : "\"" + text + "\"") +
              " não é uma data dd/mm (dia 1 a 31, mês 1 a 12)";
    return out;
  }
  day = d;
  month = m;
  return readStoredDate(rt, day, month, cal, fileWhat, placing);
}

namespace {

int32_t monthLength(const CALENDAR_TABLES& cal, int32_t month) { return cal.IDIAS(monthPosition(month, cal.MESINI)); }

// The length of a month for a date that opens its list or counts on with
// the date that does (the sowing): the February it is written in is the
// sowing's, which a calendar from March may not hold.
int32_t openingMonthLength(const CALENDAR_TABLES& cal, int32_t month) {
  return month == 2 ? withSowingFebruary(cal, monthLength(cal, 2)) : monthLength(cal, month);
}

bool isMonth(int32_t month) { return month >= 1 && month <= 12; }

}  // namespace

DatePlace listPlace(int32_t k, int32_t /*n*/) { return k <= 1 ? DatePlace::FirstEntry : DatePlace::LaterEntry; }

int32_t calendarFirstMonth(const CALENDAR_TABLES& cal, CALENDAR_START start) {
  if (!isMonth(start.month)) return cal.MESINI;
  return start.day > openingMonthLength(cal, start.month) ? wrapMonth(start.month + 1) : start.month;
}

int32_t placeDate(int32_t day, int32_t month, const CALENDAR_TABLES& cal, CALENDAR_START start, DatePlace place) {
  if (!isMonth(month)) return JULIAN(day, month, cal);
  const int32_t length = opensItsFile(place) ? openingMonthLength(cal, month) : monthLength(cal, month);
  // A calendar not yet built has no month ends to count on from.
  if (length <= 0 || day <= length) return JULIAN(day, month, cal);
  const int32_t next = wrapMonth(month + 1);
  if (opensItsFile(place) || next != calendarFirstMonth(cal, start)) return JULIAN(day - length, next, cal);
  return calendarLastDay(cal, start) + 1;
}

DatePlace cutPlace(int32_t day, int32_t month, int32_t k, int32_t n, const CALENDAR_TABLES& cal,
                   CALENDAR_START start, DayAndMonth harvest) {
  if (n != 1 || !isMonth(month)) return listPlace(k, n);
  // On the crop's own calendar, where its harvest follows its sowing.
  const CALENDAR_TABLES own = ownCalendarOfYear(start, cal);
  if (day <= monthLength(own, month)) return listPlace(k, n);
  const int32_t sowing = placeDate(start.day, start.month, own, start, DatePlace::FirstEntry);
  if (placeDate(day, month, own, start, DatePlace::FirstEntry) > sowing) return DatePlace::FirstEntry;
  const int32_t last = calendarLastDay(own, start);
  const bool seasonToCalendarEnd =
      placeListDate(harvest.day, harvest.month, own, start, DatePlace::LaterEntry) >= last;
  return seasonToCalendarEnd ? DatePlace::LaterEntry : DatePlace::FirstEntry;
}

int32_t placeListDate(int32_t day, int32_t month, const CALENDAR_TABLES& cal, CALENDAR_START start, DatePlace place) {
  return std::min(placeDate(day, month, cal, start, place), calendarLastDay(cal, start));
}

int32_t placeHarvest(int32_t day, int32_t month, const CALENDAR_TABLES& cal, CALENDAR_START start, DatePlace place) {
  const int32_t placed = placeDate(day, month, cal, start, place);
  if (!calendarBuilt(cal)) return placed;
  return std::min(placed, calendarLastDay(cal, start) + 1);
}

DayAndMonth stageDateShown(int32_t dayNumber, DayAndMonth written, const CALENDAR_TABLES& cal) {
  if (calendarBuilt(cal) && dayNumber > calendarYearLength(cal)) return written;
  return dateOf(cal, dayNumber);
}

PLACED_LIST placeDatedList(std::span<const int32_t> day, std::span<const int32_t> month, int32_t n,
                           const CALENDAR_TABLES& cal, CALENDAR_START start, ListEnd end, DayAndMonth harvest,
                           int32_t upTo, bool seasonCrossesYearEnd) {
  PLACED_LIST list;
  list.start = start;
  // The last entry closes the season: the harvest itself, or the end of a
  // Kc curve on it, which lies after the calendar's last day where the
  // harvest does.
  const bool harvestAfterTheEnd =
      !isMonth(harvest.month) ||
      placeDate(harvest.day, harvest.month, cal, start, DatePlace::LaterEntry) > calendarLastDay(cal, start);
  if (end == ListEnd::OnHarvest && harvestAfterTheEnd) list.closingEntry = n;
  const auto room = static_cast<int32_t>(std::min(day.size(), month.size()));
  const int32_t count = std::min({upTo < 0 ? n : upTo, n, room});
  for (int32_t k = 1; k <= count; ++k) {
    const int32_t d = day[static_cast<std::size_t>(k - 1)];
    const int32_t m = month[static_cast<std::size_t>(k - 1)];
    DatePlace place = DatePlace::LaterEntry;
    if (end == ListEnd::Cuts && n == 1) {
      place = cutPlace(d, m, k, n, cal, start, harvest);
    } else if (k <= 1) {
      place = DatePlace::FirstEntry;
    } else {
      // A later entry follows the one before it. Counted on past the
      // calendar's end it lies after its last day, unless it is written in
      // the month of a start that is itself counted on, on or after that
      // start, and on or after the entry before it once counted on: a second
      // 29/02 after a sowing 29/02 is the sowing day, as its twin 01/03
      // after 01/03. The harvest closes the season: written after the
      // sowing's day in its month, every entry before it written in that
      // month before it, it lies in the sowing's year, on the day it counts
      // on to (30/02 after 29/02 is 02/03 in 1997, a season of one day);
      // written on or before the sowing's day, or after a date of a later
      // month (the season crossed the year's end), a year on, at the
      // calendar's end when counted on past it. A Kc curve that ends on the
      // harvest ends there too.
      const bool harvest = end == ListEnd::OnHarvest && k == n;
      const int32_t countedTo = placeDate(d, m, cal, start, DatePlace::FirstEntry);
      const bool pastTheEnd = countedTo != placeDate(d, m, cal, start, DatePlace::LaterEntry);
      bool inTheSowingsMonth = !seasonCrossesYearEnd;
      for (int32_t j = 1; harvest && j < k; ++j)
        inTheSowingsMonth = inTheSowingsMonth && month[static_cast<std::size_t>(j - 1)] == m &&
                            day[static_cast<std::size_t>(j - 1)] < d;
      const bool fromStartInItsMonth =
          m == start.month && (harvest ? d > start.day && inTheSowingsMonth : d >= start.day);
      if (pastTheEnd && fromStartInItsMonth && countedTo >= list.days.back()) place = DatePlace::FirstEntry;
    }
    list.places.push_back(place);
    list.days.push_back(k == list.closingEntry ? placeHarvest(d, m, cal, start, place)
                                               : placeListDate(d, m, cal, start, place));
  }
  return list;
}

PLACED_RANGE placeRange(int32_t firstDay, int32_t firstMonth, int32_t lastDay, int32_t lastMonth,
                        const CALENDAR_TABLES& cal, CALENDAR_START start) {
  const int32_t day[] = {firstDay, lastDay};
  const int32_t month[] = {firstMonth, lastMonth};
  PLACED_RANGE range;
  range.dates = placeDatedList(day, month, 2, cal, start, ListEnd::Open, {}, lastDay == 0 ? 1 : -1);
  range.first = range.dates.days.front();
  range.last = range.dates.days.back();
  if (range.last < range.first) range.last += calendarYearLength(cal);
  return range;
}

int32_t calendarLastDay(const CALENDAR_TABLES& cal, CALENDAR_START start) {
  // A calendar not yet built bounds no day.
  if (calendarYearLength(cal) <= 0) return std::numeric_limits<int32_t>::max();
  return JULIAN(1, calendarFirstMonth(cal, start), cal) - 1 + calendarYearLength(cal);
}

DayAndMonth dateOfPlacedDay(int32_t dayNumber, const CALENDAR_TABLES& cal, CALENDAR_START start) {
  DayAndMonth d;
  const int32_t year = calendarYearLength(cal);
  if (year <= 0 || dayNumber < 1 || dayNumber > calendarLastDay(cal, start) || dayNumber > 2 * year) return d;
  INVJUL(d.day, d.month, dayNumber > year ? dayNumber - year : dayNumber, cal);
  return d;
}

DayAndMonth placedDayRunsAs(int32_t dayNumber, const CALENDAR_TABLES& cal, CALENDAR_START start) {
  return dateOfPlacedDay(std::min(dayNumber, calendarLastDay(cal, start)), cal, start);
}

DayAndMonth firstStageRunsAs(const CALENDAR_TABLES& cal, CALENDAR_START start) {
  DayAndMonth d{start.day, start.month};
  if (!isMonth(start.month)) return d;
  const int32_t length = openingMonthLength(cal, start.month);
  if (length > 0 && start.day > length) d = {start.day - length, wrapMonth(start.month + 1)};
  return d;
}

PLACED_LIST placeStageDates(const FArray<int32_t, 6>& ID, const FArray<int32_t, 6>& IMF, int32_t NFASE,
                            const CALENDAR_TABLES& cal, int32_t upTo) {
  return placeDatedList(std::span<const int32_t>(ID.begin(), ID.end()), std::span<const int32_t>(IMF.begin(), IMF.end()),
                        std::min(NFASE, 6), cal, {ID(1), IMF(1)}, ListEnd::OnHarvest, {}, upTo);
}

FArray<int32_t, 6> stageDays(const FArray<int32_t, 6>& ID, const FArray<int32_t, 6>& IMF, int32_t NFASE,
                             const CALENDAR_TABLES& cal) {
  FArray<int32_t, 6> days{};
  const PLACED_LIST placed = placeStageDates(ID, IMF, NFASE, cal);
  for (std::size_t i = 0; i < placed.days.size(); ++i) days(static_cast<long>(i + 1)) = placed.days[i];
  return days;
}

bool stagesCrossYearEnd(const FArray<int32_t, 6>& ID, const FArray<int32_t, 6>& IMF, int32_t NFASE) {
  for (int32_t k = 2; k <= std::min(NFASE, 6); ++k)
    if (IMF(k) < IMF(k - 1) || (IMF(k) == IMF(k - 1) && ID(k) < ID(k - 1))) return true;
  return false;
}

bool runsIntoNextFebruary(const FArray<int32_t, 6>& ID, const FArray<int32_t, 6>& IMF, int32_t NFASE) {
  const int32_t n = std::min(NFASE, 6);
  if (n < 2 || IMF(1) != 2 || IMF(n) != 2) return false;
  return ID(n) <= ID(1) || stagesCrossYearEnd(ID, IMF, NFASE);
}

SEASON_WINDOW seasonWindow(const FArray<int32_t, 6>& ID, const FArray<int32_t, 6>& IMF, int32_t NFASE,
                           SEASON_YEAR named) {
  const bool meanYear = named.meanYearFebruary > 0;
  SEASON_WINDOW w;
  w.year = named.year;
  w.sowingFebruaryYear = named.year;
  w.sowingFebruaryDays = meanYear ? named.meanYearFebruary : daysInMonth(2, named.year);
  if (IMF(1) != 2) {
    // Only February's length differs from year to year.
    CALENDAR_TABLES months;
    MUDREF(1, months, named.year);
    w.firstMonth = isMonth(IMF(1)) ? calendarFirstMonth(months, {ID(1), IMF(1)}) : 0;
  } else {
    const bool countedOn = ID(1) > w.sowingFebruaryDays;
    if (!runsIntoNextFebruary(ID, IMF, NFASE)) {
      // A sowing counted on to March begins its copies in March, so that no
      // date written in February falls in the copies' year before the
      // sowing; a series with a year whose February has the sowing day
      // keeps copies from February, where each of its years lies.
      bool sowingDayInAYear = false;
      for (int32_t later = named.year + 1; later <= named.lastYear; ++later)
        sowingDayInAYear = sowingDayInAYear || ID(1) <= daysInMonth(2, later);
      w.firstMonth = countedOn && !meanYear && !sowingDayInAYear ? 3 : 2;
    } else {
      w.firstMonth = 3;
      w.fits = countedOn;
    }
    if (w.firstMonth == 3 && w.fits && !meanYear) w.yearShift = 1;
  }
  w.copyYear = w.year + w.yearShift;
  w.seasonFebruaryDays = meanYear ? w.sowingFebruaryDays : daysInMonth(2, w.copyYear);
  if (!w.fits) {
    const int32_t n = std::min(NFASE, 6);
    w.outside = "de " + dayMonthText(ID(1), IMF(1)) + "/" + std::to_string(w.year) + " a " +
                dayMonthText(ID(n), IMF(n)) + "/" + std::to_string(w.year + 1);
  }
  return w;
}

SEASON_WINDOW seasonWindowInYear(const SEASON_WINDOW& decided, int32_t year) {
  SEASON_WINDOW w = decided;
  w.year = year;
  w.copyYear = year + w.yearShift;
  w.sowingFebruaryYear = year;
  w.sowingFebruaryDays = daysInMonth(2, year);
  w.seasonFebruaryDays = daysInMonth(2, w.copyYear);
  return w;
}

void seasonWindowCalendar(int32_t firstMonth, const SEASON_WINDOW& w, CALENDAR_TABLES& cal) {
  MUDREF(firstMonth, cal, w.copyYear);
  cal.sowingFebruary = w.yearShift != 0 ? w.sowingFebruaryDays : 0;
  cal.sowingFebruaryYear = w.yearShift != 0 ? w.sowingFebruaryYear : 0;
  cal.februaryYear = w.year > 0 ? w.copyYear : 0;
}

SEASON_WINDOW seasonWindowOfCrop(const FArray<int32_t, 6>& ID, const FArray<int32_t, 6>& IMF, int32_t NFASE,
                                 const CALENDAR_TABLES& cal, const SEASON_WINDOW& run, int32_t lastYear) {
  if (run.year <= 0 || !calendarBuilt(cal) || run.yearShift != 0) return run;
  const SEASON_WINDOW w = seasonWindow(ID, IMF, NFASE, {run.year, lastYear, 0});
  if (!w.fits || w.yearShift == 0 || w.firstMonth == cal.MESINI) return run;
  // Copies are made for a season that crosses the end of the year of
  // `cal`: its last stage date in a month of it before March, where the
  // sowing runs (29/02 to 31/10 runs on the year named).
  const int32_t last = std::min(NFASE, 6);
  if (last < 2 || !isMonth(IMF(last)) || CONVME(cal.MESINI, IMF(last)) >= CONVME(cal.MESINI, 3)) return run;
  return w;
}

CALENDAR_TABLES seasonCalendar(const CALENDAR_TABLES& cal, const SEASON_WINDOW& w) {
  if (w.yearShift == 0 || cal.sowingFebruary > 0) return cal;
  CALENDAR_TABLES season;
  seasonWindowCalendar(cal.MESINI, w, season);
  return season;
}

std::string sowingOnCopiesLine(const SEASON_WINDOW& w, int32_t day, int32_t month) {
  if (w.year <= 0 || w.yearShift == 0 || month != 2 || day <= w.sowingFebruaryDays) return {};
  CALENDAR_TABLES season;
  seasonWindowCalendar(3, w, season);
  const DayAndMonth sowing = firstStageRunsAs(season, {day, month});
  return "A data " + dayMonthText(day, month) + " de " + std::to_string(w.year) + " (ano " +
         std::to_string(w.copyYear) + " das cópias) não existe: conta como " + dayMonthText(sowing.day, sowing.month);
}

int32_t sowingFebruaryDays(const CALENDAR_TABLES& cal) {
  const bool built = cal.MBIS >= 1 && cal.MBIS <= 12 && cal.IDIAS(cal.MBIS) > 0;
  return withSowingFebruary(cal, built ? cal.IDIAS(cal.MBIS) : longestMonth(2));
}

std::string seasonOutsideTwelveMonthsFault(const SEASON_WINDOW& w) {
  if (w.fits) return {};
  return "O período cultural de " + std::to_string(w.year) + " não cabe em doze meses: " + w.outside;
}

CALENDAR_TABLES ownCalendar(CALENDAR_START start, bool withLeapDay) {
  const int32_t year = withLeapDay ? kLeapStandInYear : kCommonStandInYear;
  CALENDAR_TABLES own;
  MUDREF(1, own, year);
  MUDREF(calendarFirstMonth(own, start), own, year);
  return own;
}

int32_t calendarYearLength(const CALENDAR_TABLES& cal) {
  int32_t days = 0;
  for (int32_t i = 1; i <= 12; ++i) days += cal.IDIAS(i);
  return days;
}

bool calendarBuilt(const CALENDAR_TABLES& cal) { return calendarYearLength(cal) > 0; }

bool yearWithoutLeapDay(const CALENDAR_TABLES& cal) {
  if (cal.sowingFebruary > 0) return cal.sowingFebruary != 29;
  return calendarBuilt(cal) && cal.MBIS >= 1 && cal.MBIS <= 12 && cal.IDIAS(cal.MBIS) != 29;
}

CALENDAR_TABLES ownCalendarOfYear(CALENDAR_START start, const CALENDAR_TABLES& year) {
  return ownCalendar(start, !yearWithoutLeapDay(year));
}

std::string withoutLeapDayText(int32_t year) {
  return year > 0 ? "em " + std::to_string(year) + ", um ano sem 29 de Fevereiro" : "num ano sem 29 de Fevereiro";
}

std::string onOneDayText(std::string_view what, int32_t day1, int32_t month1, int32_t day2, int32_t month2,
                         int32_t year) {
  return std::string(what) + " no mesmo dia " + withoutLeapDayText(year) + ": " + dayMonthText(day1, month1) +
         " e " + dayMonthText(day2, month2);
}

LIST_ORDER_FAULT listOrderFault(const std::vector<int32_t>& days, const std::vector<int32_t>& withLeapDay,
                                bool oneDayAllowed) {
  LIST_ORDER_FAULT fault;
  for (std::size_t k = 1; k < days.size(); ++k) {
    if (days[k] > days[k - 1] || (oneDayAllowed && days[k] == days[k - 1])) continue;
    fault.entry = static_cast<int32_t>(k + 1);
    fault.oneDayWithoutLeapDay =
        days[k] == days[k - 1] && k < withLeapDay.size() && withLeapDay[k] > withLeapDay[k - 1];
    return fault;
  }
  return fault;
}

CALENDAR_TABLES datesCalendar(CALENDAR_START start, const CALENDAR_TABLES* year) {
  if (year != nullptr && calendarBuilt(*year)) return *year;
  return ownCalendar(start, true);
}

std::string dayMonthText(int32_t day, int32_t month) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d", day, month);
  return text;
}

int32_t parseKeyboardDate(std::string_view reply, int32_t& day, int32_t& month) {
  if (allBlank(reply.substr(0, 80))) return kDateBlankReply;
  return LEDAT(reply, day, month);
}

SEASON_DATE_REPLY checkSeasonDateReply(std::string_view reply, int32_t& day, int32_t& month, int32_t& dayNumber,
                                       const CALENDAR_TABLES& cal, const FArray<int32_t, 6>& JULAN,
                                       int32_t NFASE) {
  SEASON_DATE_REPLY result;
  const int32_t read = parseKeyboardDate(reply, day, month);
  if (read == kDateInvalid) {
    result.status = kDateInvalid;
    return result;
  }
  if (day == 0) {
    result.status = kDateEndOfDates;
    return result;
  }
  if (!existsInWaterYear(day, month, cal)) {
    result.status = kDateInvalid;
    return result;
  }
  dayNumber = JULIAN(day, month, cal);
  result.outside = checkSeasonDate(dayNumber, JULAN, NFASE, cal);
  result.status = result.outside.IERR;
  return result;
}

void LEDATAS(Runtime& rt, int32_t unit, int32_t& day, int32_t& month, int32_t& status, int32_t& endFlag) {
  endFlag = 0;
  std::string line;
  if (unit == kKeyboardUnit || unit == kScreenUnit) {
    rt.units.readRecord(kScreenUnit, line);
    status = parseKeyboardDate(dateLine(line), day, month);
    return;
  }
  const IoStatus read = rt.units.readRecord(unit, line);
  if (read == IoStatus::End) {
    endFlag = 1;
    return;
  }
  // A unit that is not open has no date to give.
  if (read == IoStatus::Error) {
    status = kDateInvalid;
    return;
  }
  // A line of a file is a stored date, read as every reader of the files
  // reads one; no line names it here.
  status = readStoredDate(rt, line, CALENDAR_TABLES{}, "", day, month).status;
}

void LEDIME(Runtime& rt, int32_t& day, int32_t& month, int32_t& status, int32_t& dayNumber,
            const CALENDAR_TABLES& cal, const SEASON_STAGES& season, int32_t screenFlag,
            std::string_view heldWhat) {
  const FArray<int32_t, 6>& JULAN = season.JULAN;
  const int32_t NFASE = season.NFASE;
  status = kDateValid;
  bool kept = false;
  if (screenFlag == 1) {
    int32_t read = kDateValid;
    int32_t endFlag = 0;
    LEDATAS(rt, kKeyboardUnit, day, month, read, endFlag);
    if (read == kDateInvalid) {
      status = kDateInvalid;
      return;
    }
    // Only a blank reply over a caller's day of 0 leaves the day at 0.
    if (day == 0) {
      status = kDateEndOfDates;
      return;
    }
    kept = read == kDateBlankReply;
  }
  // A held date its file holds, counted on by the calendar, is kept as the
  // day it counts on to (JULIAN counts a day past its month's end on), as
  // its reader took it, and the screen says so.
  if (kept && !heldWhat.empty() && day <= 31 && storedDateCountsOn(day, month, cal)) {
    rt.units.write(kScreenUnit, "(/, 1X, A)", countedOnText(day, month, cal, heldWhat));
    dayNumber = JULIAN(day, month, cal);
    status = VPERID(rt, dayNumber, JULAN, NFASE, cal, screenFlag);
    return;
  }
  if (!existsInWaterYear(day, month, cal)) {
    status = kDateInvalid;
    return;
  }
  dayNumber = JULIAN(day, month, cal);
  status = VPERID(rt, dayNumber, JULAN, NFASE, cal, screenFlag);
}

int32_t LE1ALINHA(std::string_view line, int32_t& ICULT, int32_t& NFASE, FArray<char, 6>& FASE) {
  int digits = 0;
  int letters = 0;
  for (int c = 1; c <= kColumns; ++c) {
    const char ch = columnOf(line, c);
    if (isDecimalDigit(ch)) {
      if (digits == 0) ICULT = ch - '0';
      if (digits == 1) NFASE = ch - '0';
      ++digits;
      continue;
    }
    const char letter = upper(ch);
    if (letter < 'A' || letter > 'F') continue;
    // A seventh letter has no place, and letters must follow the alphabet.
    if (letters == 6) return 1;
    if (letters > 0 && letter <= upper(FASE(letters))) return 1;
    FASE(++letters) = ch;
    if (letters == NFASE) return 0;
  }
  return 1;
}

}  // namespace zorval
