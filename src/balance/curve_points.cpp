/*
 * Restarts the season's stored curves, then extends the reserve curve point by point, NPT1 being
 * its last filled index.
 */
#include "balance/curve_points.h"

#include "common/records_soil.h"

namespace zorval {

void startCurvePoints(CURVE_POINTS& points, int32_t year, int32_t firstMonth, int32_t NFASE,
                      int32_t IDADSO, float firstDay, float R00, int32_t februaryDays) {
  points.IANOX = year;
  points.februaryDaysX = februaryDays;
  points.MESIX = firstMonth;
  points.NFASE = NFASE;
  points.graphCut = false;
  points.NPT1 = 1;
  points.DIAX(1) = firstDay;
  points.R0X(1) = R00;
  // For other soils NPT2 keeps the value it had before the call.
  if (IDADSO > kSoilAvailableWater) points.NPT2 = 1;
}

void appendReservePoint(CURVE_POINTS& points, float T, float R) {
  // Tested before the increment, so NPT1 is not raised past the limit.
  if (points.NPT1 >= CURVE_POINT_LIMIT) {
    points.graphCut = true;
    return;
  }
  ++points.NPT1;
  points.DIAX(points.NPT1) = T;
  points.R0X(points.NPT1) = R;
}

}  // namespace zorval
