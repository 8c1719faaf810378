#pragma once
// The soil water balance of one stretch of the season loop when the
// irrigations are given as a calendar (schemes 3 and 4): each irrigation is
// applied on its day whatever the state of the soil, and the balance moves the
// reserve between them with the closed-form steps.

#include <cstdint>

#include "balance/period_balance.h"
#include "common/records_calendar.h"
#include "frame/farray.h"
#include "irrigation/records_irrigation.h"

namespace zorval {

// What a pass of the season keeps of the given calendar. The calendar itself
// is never written: a depth worked out from a fraction or a refill lives here,
// so that a later pass over the same calendar works it out again.
struct GivenCalendarPass {
  int32_t IREG = 1;        // the next irrigation to apply
  float SVOL = 0.0f;       // sum of the depths applied, mm
  float REGA0 = 0.0f;      // depth of the previous irrigation (its day's total)
  float CAUDAL = 0.0f;     // largest irrigation rate, mm/day
  float RPONT1 = 0.0f;     // day numbers that bound the peak interval
  float RPONT2 = 0.0f;
  float RAZZ = 1.0f;       // ETa/ETm at the last irrigation or sub-step
  FArray<float, kCalendarSlots> VOLAPL{};  // depth applied by each irrigation, mm (0 for a refill)
  // Water the refills brought: a refill sets the reserve to RU, and two in a
  // row hold it there, without counting a depth. No term of the reports
  // holds it; the season's water closes with it (mm).
  float refillWater = 0.0f;
};

// Day number of irrigation i: past the last one (or at a day of 0 or less,
// which ends the list) the day after the last stage date, so that the calendar
// never ends inside the season.
int32_t givenIrrigationDay(const IRRIGATION_CALENDAR& calendar, int32_t i, int32_t lastStageDay);

// One call per stretch: carries the reserve from DIA0 to DIA1 and applies the
// irrigations of the calendar that fall in it. The irrigation lines go to the
// results report unless the curve-point switch is 1 (a quiet pass).
void BALPRO(const PeriodStretch& stretch, const IRRIGATION_CALENDAR& calendar,
            const CALENDAR_TABLES& tables, ReserveState& state, WaterTotals& totals,
            GivenCalendarPass& pass, CurveSink& sink);

// Applies irrigation pass.IREG at the current moment state.X: works out its
// depth (mm; a fraction of RU to fill to; a refill to RU), sends what the root
// zone cannot hold below it, follows the peak and writes the line.
void REGPRO(const PeriodStretch& stretch, const IRRIGATION_CALENDAR& calendar,
            const CALENDAR_TABLES& tables, ReserveState& state, WaterTotals& totals,
            GivenCalendarPass& pass, CurveSink& sink);

}  // namespace zorval
