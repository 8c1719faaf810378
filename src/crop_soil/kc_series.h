#pragma once
// The crop coefficient of every period or day of a season, and the dated
// values the builders turn into such a series: a crop's Kc points or cuts, or
// the dated capillary-rise rates, which the same builders make into the
// rise per period.

#include <cstdint>
#include <span>

#include "common/dates.h"
#include "common/records_calendar.h"
#include "common/records_capillary.h"
#include "common/series_slots.h"
#include "crop_soil/records_crop.h"
#include "frame/farray.h"

namespace zorval {


using SeriesArray = FArray<float, kSeriesSlots>;

// Slot p holds the coefficient of month p (monthly run), of ten-day period p
// (ten-day run) or of day number p (daily run) of the water year. Slots
// outside the season keep what they held; the run clears them to 0 when it
// starts.
struct KC_SERIES {
  SeriesArray DKC{};
};

// Dated values in the order of their dates: value RKC(k) on day IDCORT(k) of
// month IMCORT(k), k = 1..NCORTE. A view: the arrays belong to the caller.
struct DATED_POINTS {
  int32_t NCORTE = 0;
  std::span<const int32_t> IDCORT;
  std::span<const int32_t> IMCORT;
  std::span<const float> RKC;
  // The first date of the calendar the points lie on (the crop's first stage
  // date; none: the water year).
  CALENDAR_START start{};
  // The last point lies on the harvest (a Kc curve that ends the season):
  // it is placed as the harvest is (placeDatedList, ListEnd::OnHarvest).
  bool lastOnHarvest = false;
  // The crop's stage dates cross the year's end as written: a curve ending
  // on the harvest ends a year on (stagesCrossYearEnd).
  bool seasonCrossesYearEnd = false;
  // The harvest as written: the end of a curve on it lies after the
  // calendar's last day where the harvest does (none: as the harvest).
  DayAndMonth harvest{};
};

// The crop's Kc points (or its cut dates with their four coefficients).
DATED_POINTS kcPoints(const CROP_PARAMETERS& crop);

// The dated capillary-rise rates in mm/day.
DATED_POINTS ratePoints(const CAPILLARY_RISE& rise);

// The points as day numbers of the water year with their values, the tables
// every builder fills again at each call.
struct POINT_DAYS {
  int32_t count = 0;
  FArray<int32_t, kSeriesSlots> JULAN{};
  FArray<float, kSeriesSlots> RKC{};
};

// Places the dates with placeDate on the calendar that begins at the points' start, a point
// counted on past its end on its last day. A count beyond the points' arrays is an
// array-bound error, never a read past them.
void loadPointDays(const DATED_POINTS& points, const CALENDAR_TABLES& cal, POINT_DAYS& days);

}  // namespace zorval
