#pragma once
// What a run reads and computes: the calendar of its climate year, its time
// step, the soil and the water limits of the crop stages, the capillary rise,
// the crop, climate and irrigation data of the current crop (SIMULATION_RUN)
// and the requirement rows of its years. The main program owns them from run
// to run; the run's computations take them by reference.

#include <cstdint>

#include "balance/records_season.h"
#include "common/records_calendar.h"
#include "common/records_capillary.h"
#include "common/records_soil.h"
#include "run/run_records.h"

namespace zorval {

struct RUN_DATA {
  CALENDAR_TABLES calendar;
  TIME_STEP timeStep;
  SOIL_PROFILE soil;
  STAGE_WATER_LIMITS stageLimits;
  CAPILLARY_RISE capillary;
  SEASON_REQUIREMENTS requirements;  // requirement rows of the years and daily sums of a series
  SIMULATION_RUN run;
  int32_t IKCINI = kFinalRun;        // pass of the initial-stage Kc iteration; kFinalRun the final run
};

}  // namespace zorval
