#include "crop_soil/kc_daily.h"

#include <algorithm>

#include "common/calendar.h"
#include "common/dates.h"
#include "common/soil_water.h"

namespace zorval {

void DCDIA(const DATED_POINTS& points, const CALENDAR_TABLES& cal, SeriesArray& DKC) {
  POINT_DAYS p;
  loadPointDays(points, cal, p);
  const int32_t last = p.count;
  if (last < 2) return;
  int32_t J = 1;
  int32_t d = 0;
  bool started = false;
  for (int32_t m = 1; m <= 12; ++m) {
    for (int32_t dayOfMonth = 1; dayOfMonth <= cal.IDIAS(m); ++dayOfMonth) {
      ++d;
      for (;;) {
        // Points sharing this day: the coefficient steps to the last of them.
        while (J < last && d == p.JULAN(J) && d == p.JULAN(J + 1)) {
          started = true;
          DKC(d) = p.RKC(J);
          ++J;
        }
        if (J < last && p.JULAN(J) <= d && d < p.JULAN(J + 1)) {
          started = true;
          DKC(d) = d == p.JULAN(J) ? p.RKC(J) : INTERI(p.RKC(J), p.RKC(J + 1), p.JULAN(J), p.JULAN(J + 1), d);
          break;
        }
        if (!started) break;  // before the first point
        if (J < last - 1) {
          ++J;  // past the end of this segment: try the next one on the same day
          continue;
        }
        DKC(d) = p.RKC(last);  // the last point's day ends the series
        return;
      }
    }
  }
}

namespace {

// The broken line of a cut crop past the cut index k0: up to the next cut's
// maximum, or after the last cut to the value at the end of the season.
struct LineEnd {
  int32_t day;
  float value;
};

LineEnd nextTarget(const CROP_PARAMETERS& crop, const FArray<int32_t, kSeriesSlots>& LDIA, int32_t k) {
  if (k <= crop.NCORTE) return {LDIA(k), crop.RKC(4)};
  return {crop.JULAN(crop.NFASE), crop.RKC(2)};
}

}  // namespace

void DCPRAD(const TIME_STEP& step, const CROP_PARAMETERS& crop, const CALENDAR_TABLES& cal, SeriesArray& DKC) {
  const int32_t cuts = crop.NCORTE;
  if (cuts < 0 || cuts > kMaxKcPoints) throwArrayBound(cuts, kMaxKcPoints, "");
  FArray<int32_t, kSeriesSlots> LDIA;
  const PLACED_LIST placed = placeKcDates(crop, cal);
  for (int32_t k = 1; k <= cuts; ++k) LDIA(k) = placed.days[static_cast<std::size_t>(k - 1)];
  const int32_t firstDay = crop.JULAN(1);

  if (step.ITEMPO >= kDailyStep) {
    int32_t K = 1;  // the next cut
    // A cut dated before the season has nothing to do with it.
    while (K <= cuts && LDIA(K) < firstDay) ++K;
    for (int32_t I = step.IPRINI; I <= step.IPRFIM; ++I) {
      if (K <= cuts && I <= LDIA(K)) {
        // Rising towards the maximum on the next cut day, from the start of
        // the season or from the minimum left by the previous cut.
        const bool afterCut = K > 1 && LDIA(K - 1) >= firstDay;
        const int32_t fromDay = afterCut ? LDIA(K - 1) : firstDay;
        const float fromValue = afterCut ? crop.RKC(3) : crop.RKC(1);
        DKC(I) = INTERI(fromValue, crop.RKC(4), fromDay, LDIA(K), I);
        if (I == LDIA(K)) ++K;
      } else {
        const bool afterCut = cuts > 0 && LDIA(cuts) >= firstDay;
        const int32_t fromDay = afterCut ? LDIA(cuts) : firstDay;
        const float fromValue = afterCut ? crop.RKC(3) : crop.RKC(1);
        DKC(I) = INTERI(fromValue, crop.RKC(2), fromDay, crop.JULAN(crop.NFASE), I);
      }
    }
    return;
  }

  // Day d stands for the interval from d - 1 to d, so the season's line starts
  // on the day before the first stage date.
  int32_t IDIA0 = firstDay - 1;
  float RKC0 = crop.RKC(1);
  int32_t K0 = 1;
  while (K0 <= cuts && LDIA(K0) < firstDay) ++K0;
  for (int32_t I = step.IPRINI; I <= step.IPRFIM; ++I) {
    const int32_t E = cal.ISOMA(I);
    int32_t K1 = K0;
    while (K1 <= cuts && LDIA(K1) <= E) ++K1;
    float RKC1 = 0.0f;
    if (K1 == K0) {
      const LineEnd to = nextTarget(crop, LDIA, K0);
      RKC1 = INTERI(RKC0, to.value, IDIA0, to.day, E);
      DKC(I) = (RKC0 + RKC1) / 2.0f;
    } else {
      float sum = (RKC0 + crop.RKC(4)) / 2.0f * static_cast<float>(LDIA(K0) - IDIA0);
      for (int32_t k = K0 + 1; k <= K1 - 1; ++k) {
        sum += (crop.RKC(3) + crop.RKC(4)) / 2.0f * static_cast<float>(LDIA(k) - LDIA(k - 1));
      }
      const LineEnd to = nextTarget(crop, LDIA, K1);
      RKC1 = INTERI(crop.RKC(3), to.value, LDIA(K1 - 1), to.day, E);
      sum += (crop.RKC(3) + RKC1) / 2.0f * static_cast<float>(E - LDIA(K1 - 1));
      // The mean over the days integrated: the whole period, or in the first
      // period the season's days in it, since the Kc is applied to those only.
      DKC(I) = sum / static_cast<float>(E - IDIA0);
    }
    RKC0 = RKC1;
    K0 = K1;
    IDIA0 = E;
  }
}

}  // namespace zorval
