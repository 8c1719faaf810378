#include "balance/season_results.h"

namespace zorval {

void listComputedIrrigation(SeasonRun& /*run*/, int32_t /*i*/) {}

void addToDailySums(SeasonRun& /*run*/, int32_t /*i*/) {}

void requirementsAtPeriodEnd(SeasonRun& /*run*/, int32_t /*K*/) {}

void endOfSeasonResults(SeasonRun& /*run*/) {}

void seasonGraphs(SeasonRun& /*run*/) {}

}  // namespace zorval
