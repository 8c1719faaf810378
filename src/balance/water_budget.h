#pragma once
// The season water budget (block 11 of the results report): the supplied and
// lost volumes with the efficiency of a given calendar, or the monthly
// requirements with the season total; then the water of the irrigation period
// from its start to its end. The season total goes to column 38 of CONSUM in
// every call, quiet or not.

#include <cstdint>

#include "balance/records_season.h"
#include "balance/requirement_tables.h"
#include "common/runtime.h"

namespace zorval {

// The totals of the pass that the budget prints, mm.
struct SeasonBudget {
  float SVOL = 0.0f;        // given depths applied
  float EXCESS = 0.0f;      // lost below the root zone by irrigations
  float SSAVIT = 0.0f;      // lost below the root zone by rain
  float SOMP = 0.0f;        // rain
  float ASCCAP = 0.0f;      // capillary rise
  float SEASON_ETA = 0.0f;  // actual evapotranspiration
  float R00 = 0.0f;         // reserve on the first stage date
  float R0 = 0.0f;          // reserve at the season's end
  float RFUTIL1 = 0.0f;     // readily-available limit on the first stage date
  float RMIN0 = 0.0f;       // the limit line of the last stretch: RMIN0 + DECLBA x X at the end
  float DECLBA = 0.0f;
  float X = 0.0f;
  float RUTIL1 = 0.0f;      // available water of the root zone on the first stage date
  float RUTILlast = 0.0f;   // and on the last
  float HUMINI = 0.0f;      // fill fraction of the soil below the first root zone
};

// Irrigation efficiency, %: the share of the supplied water that stayed in
// the root zone; nothing supplied has no efficiency (the line shows "-").
// Returns false when SVOL is 0.
bool irrigationEfficiency(float SVOL, float EXCESS, float& efficiency);

// Writes block 11 when the pass is not quiet (ctx.ISEQUE = 0); in daily runs
// outside scheme 3 adds the monthly sums to tables.SOMT; always stores SOMT in
// column 38 (set for a single crop, added to in a sequence).
void PART1(Runtime& rt, const SeasonBudget& budget, RequirementTables& tables,
           const RequirementContext& ctx, SEASON_REQUIREMENTS& requirements);

}  // namespace zorval
