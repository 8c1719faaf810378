#pragma once
// The list of moments at which something in the season balance changes: a new
// time-step period, a crop stage date, or, while the roots grow, a new day.
// Between two consecutive events the balance moves in closed form.

#include <cstdint>

#include "common/calendar.h"
#include "frame/farray.h"

namespace zorval {

// At most one event a day of the year, and the harvest on the day after the
// calendar's last where it lies past the calendar's end.
inline constexpr int32_t SEASON_EVENT_LIMIT = kLongestYearDays + 1;

// Event codes. 1, 3 and 5 begin a new time-step period; 2 and 3 begin a stage;
// 2 and 4 begin no period. In a daily run every event begins a period.
enum SeasonEventCode : int32_t {
  EVENT_PERIOD = 1,           // a period boundary (daily: a day of constant roots)
  EVENT_STAGE = 2,            // a stage date inside a period
  EVENT_STAGE_AND_PERIOD = 3, // a stage date on a boundary; the first and last stage dates
  EVENT_DAY = 4,              // a day of the daily stretch inside a period
  EVENT_DAY_AND_PERIOD = 5,   // a day of the daily stretch on a boundary (daily: roots growing)
};

struct SeasonEvents {
  FArray<int32_t, SEASON_EVENT_LIMIT> NPERID;  // day number of each event, increasing
  FArray<int32_t, SEASON_EVENT_LIMIT> NCODIG;  // code of each event
  int32_t N = 0;                               // number of events
};

// The season the events are placed in: its NFASE stage dates JULAN and root
// depths PROFRA, the time step, the first period and the last day ISOMA(k)
// of each period k.
struct EVENT_SEASON {
  int32_t NFASE = 0;
  const FArray<int32_t, 6>& JULAN;
  const FArray<float, 6>& PROFRA;
  int32_t ITEMPO = 0;
  int32_t IPRINI = 0;
  const FArray<int32_t, 36>& ISOMA;
};

// Starts the list with the first stage date and adds every day from
// firstDay + 1 to lastDay (never past the last stage date). J is the next stage
// date not yet placed, NPT the period that holds the last day placed.
void PERDIA(const EVENT_SEASON& season, int32_t firstDay, int32_t lastDay, SeasonEvents& events, int32_t& J,
            int32_t& NPT);

// The whole list of a season: day by day in a daily run; in a monthly or
// ten-day run day by day over the first C stage intervals (C = the number of
// intervals over which the root depth changes), then by period boundaries and
// stage dates. ISOMA(k) is the last day of period k.
SeasonEvents buildSeasonEvents(int32_t NFASE, const FArray<int32_t, 6>& JULAN,
                               const FArray<float, 6>& PROFRA, int32_t ITEMPO, int32_t IPRINI,
                               int32_t IPRFIM, const FArray<int32_t, 36>& ISOMA);

}  // namespace zorval
