#pragma once
// The soil water balance of the root zone of one crop over its season, from
// the first stage date to the last, for one year (or the mean year) of climate
// data, under one irrigation scheme, with optional water restrictions and
// capillary rise. The only entry into the balance: the main program calls it
// once for each crop of each year of a run, and before that, for a monthly or
// ten-day run whose crop asks for an automatic initial-stage Kc, up to 20
// quiet times as the passes of its Kc iteration (IKCINI 0 to 19).

#include <cstdint>
#include <functional>
#include <string>

#include "balance/calendar_search.h"
#include "balance/curve_points.h"
#include "balance/period_balance.h"
#include "balance/period_lines.h"
#include "balance/records_season.h"
#include "balance/season_graphs.h"
#include "irrigation/water_restrictions.h"
#include "climate/records_climate.h"
#include "common/records_calendar.h"
#include "common/records_capillary.h"
#include "common/records_soil.h"
#include "common/run_units.h"
#include "common/runtime.h"
#include "crop_soil/kc_series.h"
#include "crop_soil/records_crop.h"
#include "irrigation/records_irrigation.h"

namespace zorval {

// The result files the balance writes to (common/run_units.h) are opened by
// the caller, which also writes the first line of each block, before the call.

// The graph base name when the output code is "n" or "N".
inline constexpr const char* DEFAULT_GRAPH_NAME = "graf_zorval";

// The records the balance reads, lent for the call; none of them is written.
struct SeasonData {
  const CROP_PARAMETERS& crop;             // NFASE, JULAN, PROFRA, RENDOP, RKY
  const SOIL_PROFILE& soil;                // layers, IDADSO
  const STAGE_WATER_LIMITS& limits;        // RUTIL, RFUTIL per stage date
  const KC_SERIES& kc;                     // DKC per period of the time step
  const CLIMATE_SERIES& climate;           // ET0 and PRECIP per period, mm/day
  const CAPILLARY_RISE& capillary;         // GES per period and the switch IASCAP (1 = on)
  const CALENDAR_TABLES& calendar;         // IDIAS, IDEC, ISOMA, MES, MBIS, MESINI
  const TIME_STEP& timeStep;               // ITEMPO, IPRINI, IPRFIM
  const SCHEME_HEADER& scheme;             // MENUGR (above 20: minus 20), HUMINI, NATEFI, RKLOC
  const SCHEME_THRESHOLDS& thresholds;     // criteria per stage interval and the depth rule
  const IRRIGATION_CALENDAR& irrigations;  // given calendar of schemes 3 and 4; never written
  const WATER_RESTRICTIONS& restrictions;  // copied at entry: the volumes are used up on the copy
};

using SearchPassSeen = std::function<void(const IRRIGATION_CALENDAR&, float)>;

// The call's own settings.
struct SeasonCall {
  int32_t IANO = 0;         // year of the run (curve points, irrigation list)
  int32_t IANK = 1;         // row of CONSUM for this year, 1 to 100
  int32_t ISEQUE = 0;       // in/out: 1 = quiet (no report line, curve point nor graph)
  int32_t IKCINI = kFinalRun;  // pass of the initial-Kc iteration; below 20 the call stops
                               // at the second stage date
  int32_t ISECUL = 1;       // crops in the year's sequence; 1 clears the CONSUM row
  int32_t ISEC = 1;         // this crop's place in the sequence
  int32_t ITODOS = 0;       // 1 = write the FAS, MES and IRR files
  int32_t ISAI = 1;         // report destination: the results report
  float R00 = 0.0f;         // reserve of the root zone on JULAN(1), mm
  std::string CODFIC;       // the run's output code
  std::string CODCUL;       // the crop's code, named if the crop cannot be balanced
  // The period balance of the computed schemes; a test may stand in for it.
  ComputedPeriodBalance computedPeriod = BALSOL;
  // Where the season's graphs go; none: no graph is drawn.
  SeasonGraphTarget* graphs = nullptr;
  // Scheme 4: told the calendar and the loss of each search pass, in order
  // (a test records them); none: nothing is told.
  SearchPassSeen searchPassSeen;
  // Scheme 4: how often the search shows its progress and asks whether to go
  // on; a test may give it a clock of its own.
  SearchPacing searchPacing;
  // Scheme 4: false runs every search pass over the whole season, for the
  // benchmark to time what the passes from the stored state save.
  bool searchFromStoredState = true;
};

// What the call returns.
struct SeasonOutcome {
  float R0 = 0.0f;          // reserve at the season's end (after an iteration pass: on JULAN(2))
  float PROFLI = 0.0f;      // deepest root zone of the season, limited by the soil, m
  float CAUDA0 = 0.0f;      // in/out: largest peak flow of the year's crops so far, l/s/ha
  int32_t MGRAF = 0;        // 1 once a scheme-4 optimisation chose its dates
  SEASON_RESULT_SCALARS scalars;  // QUEBRA, SOMREGASINI/NREGASINI (in/out)
  SEASON_SUMS sums;         // the water of the last pass
  std::string graphBaseName;  // CODFIC, or "graf_zorval" for "n" and "N"
};

// The blocks the balance writes for the rest of the program.
struct SeasonBlocks {
  SEASON_REQUIREMENTS& requirements;  // row IANK of CONSUM and SOM_REG_DIA
  SEASON_TOTALS& totals;              // ETa, ETm and their ratio
  CURVE_POINTS& points;               // curve points of the last pass that was not quiet
  PERIOD_LINES& lines;                // the water-limit lines of the season
};

// One call: set-up, the passes over the season, the end-of-season results.
// A pass that stops advancing (the last guard, step_guard.h) is reported on
// the screen with the crop, the year and the day, and BalanceStalled goes on
// to the caller, which closes the run.
void BALHID(Runtime& rt, const SeasonData& data, SeasonCall& call, SeasonBlocks& blocks,
            SeasonOutcome& outcome);

}  // namespace zorval
