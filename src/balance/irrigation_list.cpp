/*
 * Lists a stretch's new irrigations and adds them to the daily sums, using the true day number for
 * the printed date and the mean-year day for the sum.
 */
#include "balance/irrigation_list.h"

#include "common/calendar.h"
#include "irrigation/records_irrigation.h"

namespace zorval {

void writeIrrigationListLine(Runtime& rt, int32_t day, int32_t month, int32_t IANO, float depth) {
  rt.units.write(kIrrigationListUnit, "(I2,A1,I2,A1,I4,A1,F6.1)", day, '\t', month, '\t', IANO,
                 '\t', depth);
}

int32_t meanYearDay(int32_t dayNumber, const CALENDAR_TABLES& calendar) {
  if (calendar.IDIAS(calendar.MBIS) != 29) return dayNumber;
  const int32_t february29 = JULIAN(29, 2, calendar);
  // With 29 February at day 60, days 59 and 60 both give 59, and day 61 gives 60.
  return dayNumber >= february29 ? dayNumber - 1 : dayNumber;
}

void addToDailySums(SEASON_REQUIREMENTS& requirements, const CALENDAR_TABLES& calendar,
                    int32_t dayNumber, float depth) {
  // Depths accumulate on a shared day; nothing here clears them.
  requirements.SOM_REG_DIA(meanYearDay(dayNumber, calendar)) += depth;
}

void listStretchIrrigations(Runtime& rt, const IrrigationListContext& ctx,
                            const PeriodIrrigationList& list, int32_t NCONT0,
                            SEASON_REQUIREMENTS& requirements) {
  if (ctx.MENUGR != kSchemeMaximumYield && ctx.MENUGR != kSchemeThresholds && ctx.MENUGR != kSchemeGlobalNeeds)
    return;
  // The passes of the initial-Kc iteration repeat the initial stage: only the
  // final run's irrigations are the year's.
  if (!ctx.finalRun) return;
  // Starting past NCONT0 keeps earlier stretches from being counted twice: 3 and 5 take entries 4
  // and 5.
  for (int32_t i = NCONT0 + 1; i <= list.NCONT; ++i) {
    if (ctx.ITODOS == 1) {
      int32_t day = 0, month = 0;
      INVJUL(day, month, list.NODIRE(i), ctx.calendar);
      writeIrrigationListLine(rt, day, month, ctx.IANO, list.REGA(i));
    }
    // Outside the ITODOS test, so the sums grow even when no line is written.
    addToDailySums(requirements, ctx.calendar, list.NODIRE(i), list.REGA(i));
  }
}

}  // namespace zorval
