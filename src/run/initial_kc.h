#pragma once
// The soil water a crop starts from when it follows another crop or year, and
// the crop coefficient of its initial stage when the crop file asks for an
// automatic value: the first estimate of a daily run, and the quiet passes of
// the balance over the initial stage that refine it in a monthly or ten-day
// run.

#include <cstdint>
#include <functional>

#include "balance/records_season.h"
#include "common/runtime.h"
#include "run/run_data.h"

namespace zorval {

// A quiet pass of the balance over the initial stage (IKCINI below 20) on the
// run's data. It adds to `counts` the number and depth of the irrigations it
// applied before the second stage date, and leaves the requirement rows and
// season blocks of the run untouched.
using InitialStagePass = std::function<void(Runtime& rt, RUN_DATA& data, int32_t IKCINI,
                                            SEASON_RESULT_SCALARS& counts)>;

// The second or third crop of a sequence (ISEC above 1), and the first crop of
// a later year when the user asked for it (ISEBAL 1), start from the reserve
// the previous balance ended with: PERSEM = HUMINI = R0 / RUT, RUT the
// available water down to the previous root depth, at most 1. A soil that
// held no available water there leaves both as the irrigation data gave them.
void carryOverSoilWater(RUN_DATA& data, int32_t ISEC, int32_t ISEBAL);

// Whether the crop asks for its initial Kc to be typed: an automatic initial
// Kc under scheme type 4 or 6.
bool initialKcTyped(const RUN_DATA& data);

// The Kc of the first two stage dates take the typed initial Kc and the
// automatic Kc is settled: the set-up then rebuilds the Kc series without
// reading the crop file again.
void takeTypedInitialKc(SIMULATION_RUN& run, float RKCPINI);

// The initial Kc of the current crop before its final balance run: the daily
// first estimate, or the iteration with passes of the balance (schemes 1 and
// 2) or the first estimate (other schemes) in a monthly or ten-day run. Leaves
// IKCINI at 20 and VOLPREINI at 0.
void settleInitialKc(Runtime& rt, RUN_DATA& data, const InitialStagePass& pass);

}  // namespace zorval
