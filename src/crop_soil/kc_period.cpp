#include "crop_soil/kc_period.h"

#include <algorithm>

#include "common/calendar.h"
#include "common/runtime.h"
#include "common/soil_water.h"
#include "frame/program_stop.h"

namespace zorval {

namespace {

// The straight line through points a and b, also beyond them.
float lineAt(const POINT_DAYS& p, int32_t a, int32_t b, int32_t day) {
  return INTERI(p.RKC(a), p.RKC(b), p.JULAN(a), p.JULAN(b), day);
}

[[noreturn]] void stopPointsUsedUp(Runtime& rt) {
  rt.units.write(kScreenUnit, "(A)", std::string(kPointsUsedUpText));
  throw ProgramStop(kKcFailureStop);
}

[[noreturn]] void stopTimeStep(Runtime& rt) {
  rt.units.write(kScreenUnit, kTimeStepErrorLayout);
  throw ProgramStop(kKcFailureStop);
}

}  // namespace

void DCCULT(Runtime& rt, const TIME_STEP& step, const DATED_POINTS& points, const CALENDAR_TABLES& cal,
            SeriesArray& DKC) {
  POINT_DAYS p;
  loadPointDays(points, cal, p);
  const int32_t last = p.count;
  // J is the next point not yet passed; the first period starts on the
  // segment from point 1 to point 2.
  int32_t J = 2;
  for (int32_t I = step.IPRINI; I <= step.IPRFIM; ++I) {
    // The readers let no such list through; this stays as the last guard.
    if (J > last) stopPointsUsedUp(rt);
    const bool firstPeriod = I == step.IPRINI;
    const int32_t B = I == 1 ? 0 : cal.ISOMA(I - 1);
    // The season ends on the last point's day, not at the end of its period.
    const int32_t E = I == step.IPRFIM ? p.JULAN(last) : cal.ISOMA(I);
    // The Kc of a period is applied to the season's days in it only, so the
    // mean is taken over those days: from the first point in the first period.
    const int32_t start = firstPeriod ? p.JULAN(1) : B;
    if (J != last && p.JULAN(J) < E) {
      // Points inside the period: the exact integral of the broken line, one
      // trapezoid from point to point.
      int32_t t0 = firstPeriod ? p.JULAN(J - 1) : B;
      float k0 = firstPeriod ? p.RKC(J - 1) : lineAt(p, J - 1, J, B);
      float sum = 0.0f;
      while (J <= last && p.JULAN(J) < E) {
        sum += (k0 + p.RKC(J)) / 2.0f * static_cast<float>(p.JULAN(J) - t0);
        t0 = p.JULAN(J);
        k0 = p.RKC(J);
        ++J;
      }
      // The rest of the period lies on the segment leaving the last point
      // inside it (past the last point, on the line through the last two).
      const int32_t a = std::min(J - 1, last - 1);
      const float atEnd = lineAt(p, a, a + 1, E);
      sum += (k0 + atEnd) / 2.0f * static_cast<float>(E - t0);
      DKC(I) = sum / static_cast<float>(E - start);
    } else {
      // The whole period lies on one segment: the mean of its two end values.
      DKC(I) = (lineAt(p, J - 1, J, start) + lineAt(p, J - 1, J, E)) / 2.0f;
    }
    // A point on the period's last day belongs to this period.
    while (J < last && p.JULAN(J) == E) ++J;
  }
}

void DTEMPO(Runtime& rt, int32_t IT1, const CALENDAR_TABLES& cal, const FArray<int32_t, 6>& JULAN,
            const TIME_STEP& target, SeriesArray& DKC) {
  const int32_t ITEMPO = target.ITEMPO;
  if (IT1 == ITEMPO) return;
  if (ITEMPO != kMonthlyStep && ITEMPO != kTenDayStep && ITEMPO != kDailyStep) stopTimeStep(rt);
  // The crop file keeps per-period coefficients monthly or per ten-day period
  // only; any other stored step would not fit the work table.
  if (IT1 != kMonthlyStep && IT1 != kTenDayStep) stopTimeStep(rt);

  const int32_t storedPeriods = IT1 * 12;
  FArray<float, 36> work;
  for (int32_t k = 1; k <= storedPeriods; ++k) work(k) = DKC(k);

  if (ITEMPO == kDailyStep) {
    int32_t J = 1;
    while (J < storedPeriods && JULAN(1) > cal.ISOMA(J)) ++J;
    for (int32_t I = target.IPRINI; I <= target.IPRFIM; ++I) {
      DKC(I) = work(J);
      if (I == cal.ISOMA(J)) ++J;
    }
    for (int32_t I = 1; I < target.IPRINI; ++I) DKC(I) = 0.0f;
  } else if (ITEMPO == kMonthlyStep) {
    for (int32_t m = 1; m <= 12; ++m) {
      // Only the ten-day periods of the season hold a coefficient; the others
      // read 0 and do not count.
      float sum = 0.0f;
      int32_t count = 0;
      for (int32_t k = tenDayIndex(m, 1); k <= tenDayIndex(m, 3); ++k) {
        if (work(k) > 0.0f) {
          sum += work(k);
          ++count;
        }
      }
      DKC(m) = count > 0 ? sum / static_cast<float>(count) : 0.0f;
    }
  } else {
    for (int32_t m = 1; m <= 12; ++m) {
      for (int32_t k = tenDayIndex(m, 1); k <= tenDayIndex(m, 3); ++k) DKC(k) = work(m);
    }
  }
}

}  // namespace zorval
