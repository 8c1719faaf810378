#pragma once
// The dated irrigations of the calendar schemes typed on the screen: the given
// calendar of type 3 (a first date and a constant interval, or each date; each
// amount a % of RU to be filled or a depth in mm) and the starting calendar of
// type 4 (a first date, at most 10 irrigations, a minimum interval, volumes).

#include <cstdint>

#include "common/records_calendar.h"
#include "common/runtime.h"
#include "frame/farray.h"
#include "irrigation/records_irrigation.h"

namespace zorval {

// The crop season the dates are typed for. JULAN(1) = 0: no crop is known, and
// dates are taken without the tests against the season and without a step back.
struct CALENDAR_SEASON {
  const CALENDAR_TABLES& cal;
  const FArray<int32_t, 6>& JULAN;
  int32_t NFASE = 0;
};

// Storage choice of the dialogues: the calendar is written on the scheme unit.
inline constexpr int32_t kWriteCalendar = 2;

// The given calendar of type 3. IERR 0 confirmed (the slot after the last
// irrigation holds 0); 1 the way back of the first menu. With MENUSL 2 the
// confirmed calendar is written on the scheme unit (ESCPRO), left open.
void PERPRO(Runtime& rt, const CALENDAR_SEASON& season, IRRIGATION_CALENDAR& c, int32_t MENUSL, int32_t& IERR);

// The starting calendar of type 4, as PERPRO.
void PEROPT(Runtime& rt, const CALENDAR_SEASON& season, IRRIGATION_CALENDAR& c, int32_t MENUSL, int32_t& IERR);

}  // namespace zorval
