#include "common/capillary.h"

#include <algorithm>

#include "common/calendar.h"
#include "common/dates.h"
#include "common/soil_water.h"

namespace zorval {

namespace {

// The dated rates with the day each lies on, on the scale the fitting walks.
using RateDays = FArray<int32_t, 38>;

// Removes the first `count` rates; the later ones move to the front.
void dropFront(CAPILLARY_RISE& rise, RateDays& days, int32_t count) {
  if (count <= 0) return;
  for (int32_t k = 1; k <= rise.NDIAC - count; ++k) {
    rise.IDASC(k) = rise.IDASC(k + count);
    rise.IMASC(k) = rise.IMASC(k + count);
    rise.RASC(k) = rise.RASC(k + count);
    days(k) = days(k + count);
  }
  rise.NDIAC -= count;
}

void insertFront(CAPILLARY_RISE& rise, RateDays& days, int32_t day, int32_t month, float rate, int32_t onScale) {
  for (int32_t k = rise.NDIAC; k >= 1; --k) {
    rise.IDASC(k + 1) = rise.IDASC(k);
    rise.IMASC(k + 1) = rise.IMASC(k);
    rise.RASC(k + 1) = rise.RASC(k);
    days(k + 1) = days(k);
  }
  rise.IDASC(1) = day;
  rise.IMASC(1) = month;
  rise.RASC(1) = rate;
  days(1) = onScale;
  ++rise.NDIAC;
}

// The date a stage day runs as, or the date as written where the calendar
// has none for it.
DayAndMonth seasonDayRunsAs(int32_t dayNumber, int32_t day, int32_t month, const CALENDAR_TABLES& cal,
                            CALENDAR_START start) {
  const DayAndMonth runsAs = placedDayRunsAs(dayNumber, cal, start);
  return runsAs.month > 0 ? runsAs : DayAndMonth{day, month};
}

void noRiseInSeason(CAPILLARY_RISE& rise) {
  for (int32_t k = 1; k <= rise.NDIAC; ++k) rise.RASC(k) = 0.0f;
}

}  // namespace

CALENDAR_START rateListStart(const CAPILLARY_RISE& rise) { return {rise.IDASC(1), rise.IMASC(1)}; }

PLACED_LIST placeRates(const CAPILLARY_RISE& rise, int32_t count, const CALENDAR_TABLES& cal, CALENDAR_START start,
                       int32_t upTo) {
  return placeDatedList(std::span<const int32_t>(rise.IDASC.begin(), rise.IDASC.end()),
                        std::span<const int32_t>(rise.IMASC.begin(), rise.IMASC.end()), count, cal, start,
                        ListEnd::Open, {}, upTo);
}

std::vector<int32_t> datedRateDays(const CAPILLARY_RISE& rise, int32_t count, const CALENDAR_TABLES& cal,
                                   CALENDAR_START start, int32_t& firstDay) {
  const int32_t yearLength = calendarYearLength(cal);
  const PLACED_LIST placed = placeRates(rise, count, cal, start);
  firstDay = placed.days.empty() ? 0 : placed.days.front();
  std::vector<int32_t> days;
  for (const int32_t onCalendar : placed.days) {
    const int32_t day = onCalendar - firstDay;
    days.push_back(day < 0 ? day + yearLength : day);
  }
  return days;
}

int32_t DEFASC(CAPILLARY_RISE& rise, const CALENDAR_TABLES& cal, const FArray<int32_t, 6>& JULAN,
               const FArray<int32_t, 6>& ID, const FArray<int32_t, 6>& IMF, int32_t NFASE) {
  const int32_t yearLength = calendarYearLength(cal);
  // The dates lie on the list's own calendar, from its first rate, as the
  // reader checked their order: one counted on past its end (29/02 in a year
  // without it after a first rate 1/03) lies on its last day, as a Kc point
  // does, and gives the rise a date on that day gives; 29/02 after 15/01 is
  // 1 March, as a rate written 01/03.
  const CALENDAR_START start = rateListStart(rise);
  int32_t firstDated = 0;
  const std::vector<int32_t> placed = datedRateDays(rise, rise.NDIAC, cal, start, firstDated);
  // From here on each rate carries the date it runs as (30/02 counted on to
  // 2 March, 31/04 after 1/05 on the calendar's last day): the fitting may
  // put a rate of its own in front of the list, and a date counted on must
  // not change its place with it. The run then goes on as for the file with
  // those dates written out, echo included.
  const PLACED_LIST onCalendar = placeRates(rise, rise.NDIAC, cal, start);
  for (int32_t k = 1; k <= rise.NDIAC; ++k) {
    const DayAndMonth runsAs = dateOfPlacedDay(onCalendar.days[static_cast<std::size_t>(k - 1)], cal, start);
    if (runsAs.month == 0) continue;
    rise.IDASC(k) = runsAs.day;
    rise.IMASC(k) = runsAs.month;
  }

  // The days are counted from the first dated day, and the dated days follow
  // the file's order around the year: a list that crosses the start of the
  // water year (rates in calendar order in a year from October, say) goes on
  // behind the year's end. A season that lies wholly before the first dated
  // day comes after it, a year later; a season that begins before it starts
  // on a day below 0. A rate on a stage date falls on its stage day.
  RateDays days{};
  for (int32_t k = 1; k <= rise.NDIAC; ++k) days(k) = placed[static_cast<std::size_t>(k - 1)];
  // A rate the fitting puts on the season's first or last day carries the
  // date that day runs as, as every other rate does (a sowing 29/02 in a
  // year without it: 1/03).
  const DayAndMonth sowing = seasonDayRunsAs(JULAN(1), ID(1), IMF(1), cal, {ID(1), IMF(1)});
  const DayAndMonth harvest = seasonDayRunsAs(JULAN(NFASE), ID(NFASE), IMF(NFASE), cal, {ID(1), IMF(1)});
  const int32_t yearOn = JULAN(NFASE) < firstDated ? yearLength : 0;
  const int32_t seasonStart = JULAN(1) - firstDated + yearOn;
  const int32_t seasonEnd = JULAN(NFASE) - firstDated + yearOn;

  // The season's start: the rate on the first stage day, or one interpolated
  // between the rates around it.
  bool startFound = false;
  bool dataBeginAfterStart = false;
  int32_t previousDay = 0;
  for (int32_t k = 1; k <= rise.NDIAC; ++k) {
    const int32_t day = days(k);
    if (day < seasonStart) {
      previousDay = day;
      continue;
    }
    if (day == seasonStart) {
      dropFront(rise, days, k - 1);
      startFound = true;
    } else if (k == 1) {
      dataBeginAfterStart = true;
    } else {
      rise.RASC(k - 1) = INTERI(rise.RASC(k - 1), rise.RASC(k), previousDay, day, seasonStart);
      rise.IDASC(k - 1) = sowing.day;
      rise.IMASC(k - 1) = sowing.month;
      days(k - 1) = seasonStart;
      dropFront(rise, days, k - 2);
      startFound = true;
    }
    break;
  }

  if (!startFound) {
    // No dated day inside the season: the data begin on or after its last
    // stage day, or every dated day lies before its start.
    if (!dataBeginAfterStart || days(1) >= seasonEnd) {
      noRiseInSeason(rise);
      return 0;
    }
    insertFront(rise, days, sowing.day, sowing.month, 0.0f, seasonStart);
  }

  // The season's end: the rate on the last stage day, one interpolated
  // between the rates around it, or 0 when no rate reaches it.
  previousDay = seasonStart;
  for (int32_t v = 1; v <= rise.NDIAC; ++v) {
    const int32_t day = days(v);
    if (day < seasonEnd) {
      previousDay = day;
      continue;
    }
    rise.NDIAC = v;
    if (day != seasonEnd) {
      rise.RASC(v) = INTERI(rise.RASC(v - 1), rise.RASC(v), previousDay, day, seasonEnd);
      rise.IDASC(v) = harvest.day;
      rise.IMASC(v) = harvest.month;
    }
    return 1;
  }
  ++rise.NDIAC;
  rise.IDASC(rise.NDIAC) = harvest.day;
  rise.IMASC(rise.NDIAC) = harvest.month;
  rise.RASC(rise.NDIAC) = 0.0f;
  return 1;
}

}  // namespace zorval
