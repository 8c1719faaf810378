#pragma once
// The results of a season once its last event is handled: the graph lines of
// the water limits, the closing ten-day line of a daily run, the season water
// budget, ETa/ETm, the yield loss, the peak-period flow and its report lines.
// The values the caller relies on (QUEBRA, the ratio, CAUDA0, columns 37 and
// 38) are made in every pass that gets here, quiet or not; report lines only
// when the pass is not quiet.

#include <cstdint>

#include "balance/period_balance.h"
#include "balance/period_lines.h"
#include "balance/records_season.h"
#include "balance/requirement_tables.h"
#include "balance/season_events.h"
#include "balance/water_budget.h"
#include "common/records_calendar.h"
#include "common/records_soil.h"
#include "common/runtime.h"
#include "crop_soil/records_crop.h"
#include "frame/farray.h"

namespace zorval {

// Root depths of the period lines that the season loop keeps (m).
inline constexpr int32_t kLineDepthSlots = 376;
using LineDepths = FArray<float, kLineDepthSlots>;

// Number of stage intervals in which the root depth changes.
int32_t rootGrowthIntervals(const CROP_PARAMETERS& crop);

// Mean moisture (%) of the root zone at its three levels: field capacity
// (water RU), the readily-available limit (water RFU) and the wilting point.
// A root zone thinner than 1e-5 m takes the top layer's values, its limit at
// the fraction 1 - p of the way from the wilting point, p = RENDOP(1) %.
struct LineMoisture {
  float DESCC = 0.0f;
  float DESHLRFU = 0.0f;
  float DESCE = 0.0f;
};
LineMoisture lineMoisture(const SOIL_PROFILE& soil, const CROP_PARAMETERS& crop, float depth,
                          float RU, float RFU);

// Step 1: the days and moisture members of lines 1..NL (made by the season
// loop) and the lines of the stage dates after the root growth. Only for a
// pass that is not quiet.
void completePeriodLines(PERIOD_LINES& lines, int32_t NL, const SeasonEvents& events,
                         const LineDepths& DESPRO, const CROP_PARAMETERS& crop,
                         const SOIL_PROFILE& soil, const STAGE_WATER_LIMITS& limits, float PROFLI);

// Step 2: a daily run with computed irrigations registers one more, in the
// ten-day period after the season's end, which writes the open line and
// fills the rest of its month.
void closeDailyRequirementTable(Runtime& rt, RequirementTables& tables,
                                const RequirementContext& ctx, SEASON_REQUIREMENTS& requirements,
                                int32_t lastStageDay, int32_t NREGTOT);

// Step 3: the screen title of a given calendar of 12 to 15, 27 to 30 or 42
// to 45 irrigations.
void announceGivenIrrigations(Runtime& rt, int32_t MENUGR, int32_t NREGPR);

// A yield loss as a fraction, at most 1: no crop loses more than its whole
// yield, however dry its season and however large its Ky.
inline float wholeYieldAtMost(float loss) { return loss < 1.0f ? loss : 1.0f; }

// Yield loss, Ky x (1 - ETa/ETm), FAO-33: a fraction, at most 1; 0 for Ky of
// 0 or less.
float yieldLoss(float RKY, float ratio);

// Ten-day period (1..36 of the water year) with the largest requirement per
// day among first..last, the earlier one kept on ties; rate gets that
// requirement per day (0 when every period is 0, then the first period).
int32_t peakTenDayPeriod(const SEASON_REQUIREMENTS& requirements, int32_t IANK,
                         const CALENDAR_TABLES& calendar, int32_t first, int32_t last,
                         float& rate);

// 1 mm/day = 10 m3/ha/day = 0.11574 l/s/ha.
inline constexpr float kMmPerDayToLitresPerSecondPerHectare = 0.11574f;

// What the end of the season reads of the pass.
struct SeasonEndInputs {
  const CROP_PARAMETERS& crop;          // NFASE, JULAN, PROFRA, RENDOP, RKY
  const SOIL_PROFILE& soil;
  const STAGE_WATER_LIMITS& limits;
  const SeasonEvents& events;           // days of the lines
  const LineDepths& DESPRO;             // root depth of each line
  int32_t NL = 1;                       // lines made over the pass, line 1 included
  float PROFLI = 0.0f;                  // deepest root zone, limited by the soil
  int32_t NREGTOT = 0;                  // computed irrigations of the season
  int32_t NREGPR = 0;                   // given irrigations (scheme 3)
  int32_t NATEFI = 0;                   // days before the last stage date without irrigation
  float DOTVOL = 0.0f;                  // depth rule value: 0.9 rule 4, 1 scheme 6
  IrrigationPeak peak;                  // CAUDAL, IPONT1/2, RPONT1/2, REGANT of the pass
  SeasonBudget budget;                  // the totals of block 11
};

// What the end of the season writes: the requirement row, the season's
// totals, the water-limit lines, the yield loss, and the year's largest flow
// so far (in and out).
struct SeasonEndOutputs {
  SEASON_REQUIREMENTS& requirements;
  SEASON_TOTALS& totals;
  PERIOD_LINES& lines;
  float& QUEBRA;
  float& CAUDA0;
};

// Steps 1 to 10, in their order.
void seasonEndResults(Runtime& rt, const SeasonEndInputs& in, RequirementTables& tables,
                      const RequirementContext& ctx, SeasonEndOutputs out);

}  // namespace zorval
