/*
 * Writes the result-table headers and the lines of given irrigations to the results report. CQUADR
 * picks a header by scheme and, for a given calendar, by soil kind; ESCREV writes one irrigation
 * per call and goes back to CQUADR to repeat the header in a long list. Only CQUADR tests for a
 * quiet pass, so ESCREV must be called in writing passes alone.
 */
#include "balance/report_lines.h"

#include "common/records_soil.h"
#include "common/screen.h"
#include "irrigation/records_irrigation.h"

namespace zorval {

void CQUADR(Runtime& rt, int32_t MENUGR, int32_t IDADSO, int32_t ISEQUE) {
  if (ISEQUE != 0) return;
  switch (MENUGR) {
    case kSchemeFixedDates:
      SALTAS(rt);
      rt.units.write(kResultsReportUnit, GIVEN_CALENDAR_TITLE_LAYOUT);
      if (IDADSO == kSoilAvailableWater)
        rt.units.write(kResultsReportUnit, GIVEN_CALENDAR_HEADER_KIND1_LAYOUT);
      else if (IDADSO == kSoilPercentVolume)
        rt.units.write(kResultsReportUnit, GIVEN_CALENDAR_HEADER_KIND2_LAYOUT);
      else
        rt.units.write(kResultsReportUnit, GIVEN_CALENDAR_HEADER_KIND3_LAYOUT);
      break;
    case kSchemeMaximumYield:
    case kSchemeThresholds:
      SALTAS(rt);
      rt.units.write(kResultsReportUnit, REQUIREMENT_HEADER_LAYOUT);
      break;
    case kSchemeGlobalNeeds:
      SALTAS(rt);
      rt.units.write(kResultsReportUnit, GLOBAL_REQUIREMENT_HEADER_LAYOUT);
      break;
    default:  // optimal calendar and no irrigation: no table of their own
      break;
  }
}

void ESCREV(Runtime& rt, int32_t IDADSO, const IRRIGATION_LINE& line) {
  const int32_t IREG = line.IREG, day = line.day, month = line.month;
  const float depth = line.depth, excess = line.excess, reserve = line.reserve, RU = line.RU;
  const float RAZZ = line.RAZZ, moisture = line.moisture;
  // With the header written at the start, this gives blocks of 15 lines up to number 45. Passing 0
  // for ISEQUE makes CQUADR write whatever the pass.
  if (IREG == 16 || IREG == 31 || IREG == 46) CQUADR(rt, kSchemeFixedDates, IDADSO, 0);
  // A root zone without available water is empty whatever it holds.
  const float percentOfRU = RU > 0.0f ? 100.0f * reserve / RU : 0.0f;
  // I2 holds numbers up to 99; from 100 on the wide layouts are needed.
  const bool wide = IREG >= 100;
  if (IDADSO <= kSoilAvailableWater)
    rt.units.write(kResultsReportUnit,
                   wide ? IRRIGATION_LINE_KIND1_WIDE_LAYOUT : IRRIGATION_LINE_KIND1_LAYOUT, IREG,
                   day, month, depth, excess, reserve, RAZZ, percentOfRU);
  else
    rt.units.write(kResultsReportUnit, wide ? IRRIGATION_LINE_WIDE_LAYOUT : IRRIGATION_LINE_LAYOUT,
                   IREG, day, month, depth, excess, reserve, RAZZ, percentOfRU, moisture);
}

}  // namespace zorval
