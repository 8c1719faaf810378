#pragma once
// The results of a season that the balance hands on while it runs and after
// its last event: the irrigation list file, the daily sums of a series, the
// requirement tables per ten-day period and month, the season water budget,
// the yield loss and the peak flow, and the graphs. The season loop calls
// these at fixed points; each works on the call's state.

#include <cstdint>

#include "balance/season_run.h"

namespace zorval {

// After the stretch of event K of the final run, when the next event begins a
// climate period: the requirement tables take the period's irrigations (the
// ten-day columns of CONSUM, SOMM, SOMT and the report lines).
void requirementsAtPeriodEnd(SeasonRun& run, int32_t K);

// After the last event of a pass that is not a search pass: the graph lines
// of the water limits, the closing ten-day line of a daily run, the season
// water budget, ETa/ETm, the yield loss QUEBRA, the peak flow with CAUDA0 and
// the columns 37 and 38 of CONSUM, and their report lines unless quiet.
void endOfSeasonResults(SeasonRun& run);

// Then the graphs of the season and the observed-moisture evaluation, unless quiet.
void seasonGraphs(SeasonRun& run);

}  // namespace zorval
