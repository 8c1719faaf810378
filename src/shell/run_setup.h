#pragma once
// The set-up of a run once its codes are known: the data-file names, the
// climate year, the crop and the soil, the water limits of the crop stages,
// the stage day numbers, the season's periods and the crop coefficient of
// each period; then the check that the season lies inside the climate year,
// which offers climate files trimmed to the crop's months and starts again on
// them. Which steps a pass runs depends on the element a new balance changed
// (IPABAL) and on the first-crop restart flag.

#include <cstdint>

#include "common/runtime.h"
#include "shell/run_flow.h"
#include "shell/run_state.h"

namespace zorval {

// Stop codes of the set-up.
inline constexpr int32_t kStopKcPerPeriod = 2;
inline constexpr int32_t kStopSoil = 3;
inline constexpr int32_t kStopClimate = 13;
inline constexpr int32_t kStopCrop = 14;
inline constexpr int32_t kStopTrimming = 15;
inline constexpr int32_t kStopClimateBeforeCrop = 16;

// NOMFIC(1..4) from CODCUL, CODSOL, CODEVA and CODPRE, names only.
void buildRunFileNames(Runtime& rt, RUN_STATE& state);

// The set-up from its climate step on, as often as the climate files have to
// be trimmed. Go when the run can go on to its irrigation data; MainMenu when
// the user went back at the year prompt; Stop with the stop code set.
RunFlow RUN_SETUP(Runtime& rt, RUN_STATE& state);

// The Kc of every period of the season built again from the crop's Kc points,
// on the periods the set-up has found: after the initial-stage Kc was typed.
void rebuildKcSeries(Runtime& rt, RUN_STATE& state);

// The incompatibility block of a season that does not lie inside the climate
// year (a crop sequence when ISECUL > 1), with the calendar months of the
// crop (or sequence) and of the rain and ET0 data.
void showSeasonOutsideClimate(Runtime& rt, const RUN_STATE& state, int32_t lastMonth);

}  // namespace zorval
