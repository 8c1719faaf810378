#include "balance/report_lines.h"

#include "common/records_soil.h"
#include "common/screen.h"

namespace zorval {

void CQUADR(Runtime& rt, int32_t MENUGR, int32_t IDADSO, int32_t ISEQUE) {
  if (ISEQUE != 0) return;
  switch (MENUGR) {
    case 3:
      SALTAS(rt);
      rt.units.write(kResultsReportUnit, GIVEN_CALENDAR_TITLE_LAYOUT);
      if (IDADSO == kSoilAvailableWater)
        rt.units.write(kResultsReportUnit, GIVEN_CALENDAR_HEADER_KIND1_LAYOUT);
      else if (IDADSO == kSoilPercentVolume)
        rt.units.write(kResultsReportUnit, GIVEN_CALENDAR_HEADER_KIND2_LAYOUT);
      else
        rt.units.write(kResultsReportUnit, GIVEN_CALENDAR_HEADER_KIND3_LAYOUT);
      break;
    case 1:
    case 2:
      SALTAS(rt);
      rt.units.write(kResultsReportUnit, REQUIREMENT_HEADER_LAYOUT);
      break;
    case 6:
      SALTAS(rt);
      rt.units.write(kResultsReportUnit, GLOBAL_REQUIREMENT_HEADER_LAYOUT);
      break;
    default:  // 4 and 5: no table of their own
      break;
  }
}

void ESCREV(Runtime& rt, int32_t IDADSO, int32_t day, int32_t month, int32_t IREG, float depth,
            float excess, float reserve, float RU, float RAZZ, float moisture) {
  if (IREG == 16 || IREG == 31 || IREG == 46) CQUADR(rt, 3, IDADSO, 0);
  // A root zone without available water is empty whatever it holds.
  const float percentOfRU = RU > 0.0f ? 100.0f * reserve / RU : 0.0f;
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
