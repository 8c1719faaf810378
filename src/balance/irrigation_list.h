#pragma once
// The irrigation list <code>_IRR.txt (unit 99): one TAB-separated line per
// computed irrigation of the final run, for a spreadsheet; and the daily sums
// SOM_REG_DIA of a series, from which the main program lists the mean year.

#include <cstdint>

#include "balance/period_balance.h"
#include "balance/records_season.h"
#include "common/records_calendar.h"
#include "common/run_units.h"
#include "common/runtime.h"

namespace zorval {

// One computed irrigation: day, month, year and depth (mm).
void writeIrrigationListLine(Runtime& rt, int32_t day, int32_t month, int32_t IANO, float depth);

// The day of the 365-day mean year on which an irrigation of `dayNumber` is
// summed. In a year whose February has 29 days, 29 February joins 28 February
// and every later day moves back one, so each depth keeps its calendar date;
// earlier days, and every day of a common year, stay.
int32_t meanYearDay(int32_t dayNumber, const CALENDAR_TABLES& calendar);

// Adds a depth to the daily sums on its mean-year day.
void addToDailySums(SEASON_REQUIREMENTS& requirements, const CALENDAR_TABLES& calendar,
                    int32_t dayNumber, float depth);

// What the irrigations of a stretch go to besides the balance.
struct IrrigationListContext {
  const CALENDAR_TABLES& calendar;
  int32_t MENUGR = 1;   // scheme in use: lines and sums for 1, 2 and 6 only
  int32_t IANO = 0;     // year written on the lines
  bool finalRun = true; // IKCINI = 20
  int32_t ITODOS = 0;   // 1 = the list file is written
};

// The computed irrigations NCONT0 + 1 .. NCONT of a stretch: their list lines
// (with the extra files) and their daily sums, both in the final run only.
void listStretchIrrigations(Runtime& rt, const IrrigationListContext& ctx,
                            const PeriodIrrigationList& list, int32_t NCONT0,
                            SEASON_REQUIREMENTS& requirements);

}  // namespace zorval
