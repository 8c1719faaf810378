#pragma once
// The crop coefficient per month or ten-day period of a season, from dated
// points, and the change of a per-period series from one time step to
// another.

#include <cstdint>

#include "common/records_calendar.h"
#include "crop_soil/kc_series.h"

namespace zorval {

struct Runtime;

// Failure code of the orderly stops of the Kc builders.
inline constexpr int kKcFailureStop = 1;

// What the screen shows when the points run out before the season does.
inline constexpr const char* kPointsUsedUpText = "ERRO NA SUB ROTINA DCCULT (J>NCORTE) ";

// What the screen shows for a time step the conversion does not know.
inline constexpr const char* kTimeStepErrorLayout =
    "(/, /, /, /, 1X, \"ERRO! Problemas com o passo de tempo na rotina DTEMPO\", /, /, /, /)";

// Kc of each period IPRINI..IPRFIM of a monthly (ITEMPO 1) or ten-day (3) run:
// the mean, over the season's days in the period, of the broken line through
// the points. The first period counts from the first point's day, the last up
// to the last point's day; cal.ISOMA must hold the period ends of the run's
// step. The points must be at least two, in date order, the first on the
// season's first day and the last on its last day; when they run out before
// the season's last period the program stops (kPointsUsedUpText).
void DCCULT(Runtime& rt, const TIME_STEP& step, const DATED_POINTS& points, const CALENDAR_TABLES& cal,
            SeriesArray& DKC);

// Converts DKC, held in the time step IT1 (1 monthly or 3 ten-day), to the
// run's step target.ITEMPO (1, 3 or 31). cal.ISOMA must hold the period ends
// of IT1; of JULAN only the first stage day is read. Equal steps change
// nothing; another step on either side writes kTimeStepErrorLayout and stops.
// - to daily: the days IPRINI..IPRFIM take the value of their period, the days
//   before the season become 0, the days after it keep their values;
// - to monthly: each month takes the mean of its ten-day values above 0, or 0
//   when none is;
// - to ten-day: each ten-day period takes its month's value.
void DTEMPO(Runtime& rt, int32_t IT1, const CALENDAR_TABLES& cal, const FArray<int32_t, 6>& JULAN,
            const TIME_STEP& target, SeriesArray& DKC);

}  // namespace zorval
