#pragma once
// The P-ETc consultation of the base data: precipitation minus crop
// evapotranspiration over the irrigation season of a crop, in one year or in
// the mean year, as a table in the results window and as a bar graph, on the
// climate, crop and crop coefficients the run set-up has read. Nothing of it
// is written to a file.

#include "common/runtime.h"
#include "shell/run_state.h"

namespace zorval {

// The unit of the table while it is shown: a scratch file.
inline constexpr int kRainDeficitUnit = 22;

// The table of the season's periods (one line per month, ten-day period or
// day: its bounds, P, ETc, P - ETc in mm per period, ET0 in mm/day and Kc),
// for the daily step with the P - ETc of each crop stage after it, shown in
// the results window; then the bars of P - ETc, titled with the year or the
// mean year.
void rainDeficitTable(Runtime& rt, RUN_STATE& state);

}  // namespace zorval
