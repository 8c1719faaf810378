#pragma once
// Climate files and the closure tolerance shared by the tests that run whole
// seasons on data written by the test itself.

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "balance/records_season.h"

namespace zorval::testing_balance {

// A daily climate file of the common year 2001, January to December: the value
// of day d is value(d, month) (months 1..12); the day that does not exist holds -77.
template <typename Value>
std::string dailyClimateFile(Value value) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::ostringstream out;
  out << " 31\n    1    1   12\n 2001\n";
  char cell[16];
  for (int d = 1; d <= 31; ++d) {
    for (int m = 0; m < 12; ++m) {
      std::snprintf(cell, sizeof cell, "%7.2f", d <= kDays[m] ? static_cast<float>(value(d, m + 1)) : -77.0f);
      out << cell;
    }
    out << "\n";
  }
  return out.str();
}
inline std::string dailyClimateFile(float constant) {
  return dailyClimateFile([constant](int, int) { return constant; });
}

// A ten-day (step 3) or monthly (step 1) climate file of 2001 from January:
// 36 or 12 values, one a period.
inline std::string periodClimateFile(int step, const std::vector<float>& values) {
  std::ostringstream out;
  out << "    " << step << "\n    1    1   12\n2001\n";
  char cell[16];
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::snprintf(cell, sizeof cell, "%7.2f", values[i]);
    out << cell;
    if (i % 12 == 11) out << "\n";
  }
  return out.str();
}

// rain + irrigation + capillary rise + the water the refills brought - ETa -
// percolation - change of stored water, from the season sums.
inline float seasonClosureResidual(const SEASON_SUMS& w) {
  return w.rain + w.irrigation + w.capillaryRise + w.refill - w.ETa - w.percolationRain -
         w.percolationIrrigation - (w.finalWater - w.initialWater);
}

// What single-precision rounding explains in a season's sums: 0.01 mm, and
// 0.01 mm more for every 100 days.
inline float closureTolerance(int days) { return 0.01f + 0.01f * static_cast<float>(days) / 100.0f; }

}  // namespace zorval::testing_balance
