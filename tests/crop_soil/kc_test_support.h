#pragma once
// Small builders shared by the Kc tests: a water-year calendar and dated
// points given as day numbers.

#include <cstdint>
#include <vector>

#include "common/calendar.h"
#include "crop_soil/kc_series.h"
#include "crop_soil/records_crop.h"

namespace zorval::kc_test {

struct DayKc {
  int32_t day;  // day number of the water year
  float kc;
};

// The calendar of the water year starting on the reference month, with
// ISOMA for the time step.
inline CALENDAR_TABLES waterYear(int32_t referenceMonth, int32_t year, int32_t ITEMPO) {
  CALENDAR_TABLES cal;
  MUDREF(referenceMonth, cal, year);
  SOMADI(cal, ITEMPO);
  return cal;
}

inline int32_t yearLength(const CALENDAR_TABLES& cal) {
  int32_t days = 0;
  for (int32_t m = 1; m <= 12; ++m) days += cal.IDIAS(m);
  return days;
}

// A crop whose Kc points are given as day numbers; the dates are written as
// day and month, as the crop file holds them.
inline CROP_PARAMETERS cropWithPoints(const CALENDAR_TABLES& calendar, const std::vector<DayKc>& points) {
  CALENDAR_TABLES cal = calendar;
  CROP_PARAMETERS crop;
  crop.NCORTE = static_cast<int32_t>(points.size());
  int32_t k = 0;
  for (const DayKc& p : points) {
    ++k;
    INVJUL(crop.IDCORT(k), crop.IMCORT(k), p.day, cal);
    crop.RKC(k) = p.kc;
  }
  return crop;
}

// A series whose every slot holds the marker, to see which slots a builder
// writes.
inline SeriesArray filledWith(float marker) {
  SeriesArray series;
  series.fill(marker);
  return series;
}

}  // namespace zorval::kc_test
