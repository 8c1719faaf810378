#pragma once
// Small tables behind the older ET0 methods: the daily percentage of the
// year's daytime hours (SMTBCR, for Blaney-Criddle), the day-length and
// month-length correction (COFTOR) and the relative insolation of a cloud
// cover (NEBULO).

#include <cstdint>

#include "et0/period_solar.h"

namespace zorval {

// Daily percentage of the year's daytime hours for each of the step x months
// periods, from their mean day lengths RMEDH: RMEDH(i) over the year's total
// of RMEDH times each period's days (NMES for the monthly step, NDIAS for the
// ten-day step, 1 for the daily step), times 100. A period past the end of the
// day tables takes the days of the same period a year earlier; periods past
// the arrays' 372 are not counted. With no daytime hours at all every
// percentage is 0.
void SMTBCR(const MonthLengths& NMES, const TenDayLengths& NDIAS, const PeriodValues& RMEDH, int32_t step,
            int32_t months, PeriodValues& percentages);

// Correction of n months from calendar month `offset`: COEF(i) = RMEDH(m) / 12
// x NMES(m) / 30, m = offset + i - 1 wrapping past December. RMEDH holds the
// monthly mean day lengths (hours) in calendar order; at most 12 months.
void COFTOR(int32_t n, int32_t offset, const MonthlyValues& RMEDH, const MonthLengths& NMES, MonthlyValues& COEF);

// Relative insolation n/N of a cloud cover in tenths (scale 1) or eighths
// (any other scale), read from the table between whole covers. A cover below
// 0 counts as a clear sky and one past the table's end (10 tenths, 8 eighths)
// as an overcast one.
void NEBULO(float cover, float& insolation, int32_t scale);

}  // namespace zorval
