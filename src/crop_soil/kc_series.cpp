#include "crop_soil/kc_series.h"

#include <algorithm>
#include <cstddef>

#include "common/calendar.h"
#include "common/dates.h"

namespace zorval {

namespace {

template <typename T, std::size_t N>
std::span<const T> viewOf(const FArray<T, N>& array) {
  return std::span<const T>(array.begin(), array.end());
}

}  // namespace

DATED_POINTS kcPoints(const CROP_PARAMETERS& crop) {
  return DATED_POINTS{crop.NCORTE,     viewOf(crop.IDCORT), viewOf(crop.IMCORT), viewOf(crop.RKC),
                      {crop.ID(1), crop.IMF(1)}, kcCurveEndsOnHarvest(crop),
                      stagesCrossYearEnd(crop.ID, crop.IMF, crop.NFASE),
                      crop.NFASE >= 1 && crop.NFASE <= 6 ? DayAndMonth{crop.ID(crop.NFASE), crop.IMF(crop.NFASE)}
                                                         : DayAndMonth{}};
}

DATED_POINTS ratePoints(const CAPILLARY_RISE& rise) {
  // Fitted to the season, the rates begin on its first stage date.
  return DATED_POINTS{rise.NDIAC, viewOf(rise.IDASC), viewOf(rise.IMASC), viewOf(rise.RASC),
                      {rise.IDASC(1), rise.IMASC(1)}};
}

void loadPointDays(const DATED_POINTS& points, const CALENDAR_TABLES& cal, POINT_DAYS& days) {
  const long count = points.NCORTE;
  const long room = static_cast<long>(
      std::min({points.IDCORT.size(), points.IMCORT.size(), points.RKC.size(), days.JULAN.size()}));
  if (count > room) throwArrayBound(count, room, "");
  days.count = points.NCORTE;
  // Placed as the reader placed them: a later point follows the one before
  // it, the end of a curve that ends on the harvest lies on it.
  const PLACED_LIST placed = placeDatedList(points.IDCORT, points.IMCORT, points.NCORTE, cal, points.start,
                                            points.lastOnHarvest ? ListEnd::OnHarvest : ListEnd::Open, points.harvest, -1,
                                            points.seasonCrossesYearEnd);
  for (int32_t k = 1; k <= points.NCORTE; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    days.JULAN(k) = placed.days[i];
    days.RKC(k) = points.RKC[i];
  }
}

}  // namespace zorval
