#pragma once
// What the season balance leaves behind for the rest of the program: the
// requirement matrix of the years of a run, the season's evapotranspiration
// totals, the single results of a call, and the water sums of a pass.

#include <cstdint>

#include "common/calendar.h"
#include "frame/farray.h"

namespace zorval {

// The pass of the initial-Kc iteration (IKCINI) that is the final run; the
// quiet passes before it count from 0.
inline constexpr int32_t kFinalRun = 20;

// Rows of the requirement matrix: one per year of a series (at most 100) and
// row 101, which only ever holds the mean of a 100-year series.
inline constexpr int32_t kRequirementYears = 100;
inline constexpr int32_t kRequirementRows = kRequirementYears + 1;
// Columns: 36 ten-day periods of the water year, the peak flow, the season total.
inline constexpr int32_t kRequirementColumns = 38;
inline constexpr int32_t kPeakFlowColumn = 37;
inline constexpr int32_t kSeasonTotalColumn = 38;

// Owned by the main program, filled by the balance, read by the series summary.
struct SEASON_REQUIREMENTS {
  // Row IANK, columns 1..36: requirement (mm) of ten-day period
  // 3 x (m - 1) + d, m the month's position in the water year, d its ten-day
  // period; column 37 the year's peak flow (l/s/ha); column 38 the season's
  // total requirement (mm).
  FArray2<float, kRequirementRows, kRequirementColumns> CONSUM{};
  // Per day number of the water year: the scheme-6 irrigation of that day,
  // summed over the years of a series (mm). Cleared by the main program before
  // every run.
  FArray<float, kLongestYearDays> SOM_REG_DIA{};
};

// The season's evapotranspiration, shared with the graphs.
struct SEASON_TOTALS {
  float SEASON_ETA = 0.0f;          // actual crop evapotranspiration (ETc of the report), mm
  float SEASON_ETM = 0.0f;          // maximum crop evapotranspiration, mm
  float SEASON_ETA_ETM = 0.0f;      // their ratio, set at the end of a pass
  int32_t GRAFBAR_WINDOW_OPEN = 0;  // 1 while a graph window may be reused
};

// The single results of a call of the balance.
struct SEASON_RESULT_SCALARS {
  float QUEBRA = 0.0f;       // yield loss, a fraction: Ky x (1 - ETa/ETm)
  float SOMREGASINI = 0.0f;  // depth of the computed irrigations before the second stage date, mm;
                             // added to by every call, cleared only by the caller
  int32_t NREGASINI = 0;     // their number; the same
};

// The water of one pass, mm. Rain + irrigation + capillary rise + refill -
// ETa - percolation = finalWater - initialWater, where the total water is the
// reserve of the root zone and what the soil below it holds, down to the
// deepest root zone of the season.
struct SEASON_SUMS {
  float rain = 0.0f;                   // SOMP: rain over the season
  float irrigation = 0.0f;             // depths applied (computed or given)
  float capillaryRise = 0.0f;          // ASCCAP
  float ETa = 0.0f;                    // actual evapotranspiration
  float ETm = 0.0f;                    // maximum evapotranspiration
  float percolationRain = 0.0f;        // SSAVIT: lost below the profile outside irrigations
  float percolationIrrigation = 0.0f;  // EXCESS: lost below the profile by irrigations
  float initialWater = 0.0f;           // R00 + (RUTIL(NFASE) - RUTIL(1)) x HUMINI
  float finalWater = 0.0f;             // the same at the end of the pass
  float refill = 0.0f;                 // water the refills of a given calendar brought, in no other term
};

}  // namespace zorval
