#pragma once
// The climate data of a run: the ET0 and precipitation series of the year (or
// mean year) being simulated, and a whole climate file held in memory.

#include <cstdint>
#include <string>
#include <vector>

#include "common/records_calendar.h"
#include "common/series_slots.h"
#include "frame/farray.h"

namespace zorval {

// The value of a climate slot without a value: a day that does not exist, or
// a missing value.
inline constexpr float kNoValue = -77.0f;

// ET0 and precipitation of the simulated year or mean year, per period or day
// of the water year (index 1 = the first period of the reference month), both
// in mm/day; with the positions, counted from the reference month, of the
// first and last months each file holds. Only the periods of those months are
// set by a read; the other slots keep what they held.
struct CLIMATE_SERIES {
  FArray<float, kSeriesSlots> ET0{};
  FArray<float, kSeriesSlots> PRECIP{};
  int32_t NCE1 = 0, NCE2 = 0;  // ET0 file: first and last month positions
  int32_t NCP1 = 0, NCP2 = 0;  // precipitation file: first and last month positions
};

// A climate file in memory: slot by year. Within a year, slot
// (P - 1) x ITEMPO + L holds period L of the P-th month of the series' year;
// year 1 is the first year of the series; -77 where there is no value.
struct CLIMATE_MATRIX {
  static constexpr int32_t kSlots = 372;
  static constexpr int32_t kYears = 100;

  FArray2<float, kSlots, kYears> V{};

  float& operator()(long slot, long year) { return V(slot, year); }
  float operator()(long slot, long year) const { return V(slot, year); }
};

// The choice of years of a run, kept by the main program from call to call of
// the climate reader, with the first year of the ET0 file.
struct CLIMATE_YEARS {
  int32_t IANO = 0;    // the year to read; the mean year is the last common year + 1
  int32_t IAN1 = 0;    // first year of the ET0 file
  int32_t IIANO = 0;   // first year of the choice
  int32_t IFANO = 0;   // last year of the choice
  int32_t ISEQUE = 0;  // 1 while a sequence of years is being run
  int32_t ITERMI = 0;  // 1 = no screens and no questions (years already known)
  // On the copies from a crop's first month: the season's window the copies
  // were made for (seasonWindow), decided in the first year of a series and
  // applied to each of its years (seasonWindowInYear). The copies' year that
  // holds the season of year IANO is IANO + window.yearShift (a sowing 29/02
  // counted on to 01/03 whose season runs into the next February lies in
  // the copies' year of that February). The years asked and named are the
  // seasons'.
  SEASON_WINDOW window;
  // Years of a range asked of which the copies hold no season (29/02 to
  // 31/01 in 2004, on files that end in 2004): named with the years left out.
  std::vector<int32_t> seasonsOutside;
};

}  // namespace zorval
