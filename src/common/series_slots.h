#pragma once
// The length of every per-time-step series of a season (Kc, ET0, rain,
// capillary rise): 12 months, 36 ten-day periods, or the days of a climate
// year (12 months of 31 slots) with room to spare.

#include <cstdint>

namespace zorval {

inline constexpr int32_t kSeriesSlots = 376;

}  // namespace zorval
