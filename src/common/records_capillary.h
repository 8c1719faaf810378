#pragma once
// Capillary rise from the water table: none, one constant rate, or dated rates.

#include <cstdint>

#include "frame/farray.h"

namespace zorval {

// A file holds at most 36 dated rates; fitting them to the crop season may
// add a rate at the start and one at the end, hence two spare entries.
inline constexpr int32_t kMaxDatedRatesInFile = 36;

struct CAPILLARY_RISE {
  int32_t IASCAP = 0;          // 1 the run uses capillary rise; 0 none; -1 the file holds none
  int32_t NDIAC = 0;           // dated rates; 0 = one constant rate in RASC(1)
  FArray<int32_t, 38> IDASC{}; // day of the month of each rate
  FArray<int32_t, 38> IMASC{}; // calendar month of each rate
  FArray<float, 38> RASC{};    // rate on each date (mm/day)
  FArray<float, 376> GES{};    // rate per time step of the season (mm/day)
};

}  // namespace zorval
