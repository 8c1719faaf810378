#pragma once
// Extraterrestrial radiation Ra and day length N for whole months, ten-day
// periods and days: the period routines SOLMES, SOLDEC and SOLDIA, which
// weight each day by a monthly radiation factor, and the day routines SOLDIA1,
// SOL and RADIAC, which follow SOLDAV's equations with their own constants.
//
// Single precision throughout, no state between calls. Latitudes in radians,
// north positive. Every sunset hour angle comes from sunsetHourAngle, so polar
// days and nights give finite values (N = 24 or 0) at any latitude and day.

#include <cstdint>

#include "frame/farray.h"

namespace zorval {

using MonthlyValues = FArray<float, 12>;      // one value per calendar month (V, RMEDH, COEF)
using MonthLengths = FArray<int32_t, 12>;     // NMES: days of each calendar month
using TenDayLengths = FArray<int32_t, 36>;    // IDEC, NDIAS: days of each ten-day period of the year
using PeriodValues = FArray<float, 372>;      // one value per month, ten-day period or day slot (12 x 31)

// What a solar routine gives for a day, or as the mean over a period.
struct SOLAR_VALUES {
  float RA = 0.0f;  // extraterrestrial radiation, in the routine's unit
  float N = 0.0f;   // day length, hours
  int32_t J = 0;    // a day of the year, as the routine says
};

// What RADIAC gives for every period of a run: Ra and N by slot, and the day
// of the year of the last one.
struct SOLAR_PERIODS {
  PeriodValues RA;
  PeriodValues N;
  int32_t J = 0;
};

// Mean Ra (mm/day) and mean day length N (hours) over the days of month M of
// the run (calendar month M + offset - 1, a month past December being the next
// year's), each day with its own radiation
// factor from V. J is the day of the year of the month's last day.
SOLAR_VALUES SOLMES(const MonthlyValues& V, int32_t M, float latitude, const MonthLengths& NMES, int32_t offset);

// Ra (mm/day) and day length N (hours) of day d of month M of the run
// (calendar month M + offset - 1); J is that day's day of the year.
SOLAR_VALUES SOLDIA(const MonthlyValues& V, int32_t M, int32_t d, float latitude, const MonthLengths& NMES,
                    int32_t offset);

// Mean Ra (mm/day) and mean day length N (hours) over the days of ten-day
// period k (1 to 3) of calendar month M, IDEC giving the days of each period
// of the year. J is the day of the year before the period's first day.
SOLAR_VALUES SOLDEC(const TenDayLengths& IDEC, const MonthlyValues& V, int32_t k, float latitude,
                    const MonthLengths& NMES, int32_t M);

// As SOLDAV, Ra in MJ m-2 day-1 and N in hours of day J, but method 1 with
// its own constants (delta = 0.4093 sin(0.01721 J - 1.405), N = 7.64 ws,
// Ra = 37.6 dr (...)); any other method is SOLDAV's older set.
void SOLDIA1(float latitude, float& RA, float& N, int32_t J, int32_t method);

// Ra and N (as SOLDIA1) of the representative day of period or month i: the
// middle of calendar month offset + i - 1 for the monthly step, the middle of
// ten-day period offset + i - 1 for the ten-day step, and day d of month i for
// the daily step. J is that day of the year.
SOLAR_VALUES SOL(int32_t step, int32_t i, float latitude, int32_t offset, int32_t d, const MonthLengths& NMES,
                 int32_t method);

// The slot value of a day that its month does not have.
inline constexpr float kNoDay = -77.0f;

// Ra and N of every period of a run of `months` months from calendar month
// `offset`: one slot per month or ten-day period, or, for the daily step, 31
// slots per month with kNoDay where the month has no such day. Slots past the
// run, or past the arrays' 372, are not written.
void RADIAC(float latitude, int32_t step, int32_t months, int32_t offset, const MonthLengths& NMES, int32_t method,
            SOLAR_PERIODS& out);

}  // namespace zorval
