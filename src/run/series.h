#pragma once
// The end of each crop of a run and the end of a run of several years or
// crops: the crop's line of the series table, the mean year of the irrigation
// list, the series summary, and the bars of the requirements of a year.

#include <cstdint>

#include "common/runtime.h"
#include "frame/farray.h"
#include "run/run_data.h"
#include "run/run_plan.h"

namespace zorval {

// Whether the run is a series of several years.
bool multiYear(const RUN_DATA& data);

// The number of years of the run.
int32_t yearsOfRun(const RUN_DATA& data);

// After the final balance run of a crop: the first crop's first stage date
// kept for the series summary and the graphs, and the crop's line of the
// series table of a series of years that writes its results report (the first
// year's lines are kept, and written under the heading with the second's).
void recordCropInSeries(Runtime& rt, const RUN_PLAN& plan, RUN_DATA& data);

// After the last year of a series of several years: the "ANO MÉDIO" block of
// the irrigation list, the daily irrigation averaged over the years, from the
// first stage date of the first crop to the end of the season (of the
// sequence).
void meanYearIrrigationList(Runtime& rt, const RUN_PLAN& plan, RUN_DATA& data);

// The series summary of the years (or of the one year of a sequence).
void seriesSummary(Runtime& rt, const RUN_PLAN& plan, RUN_DATA& data);

// The arguments of one bar graph of the requirements: elements 1 to `count`
// of the positions (count + 1 of them), reference values and bars.
struct REQUIREMENT_BARS {
  int32_t count = 0;
  int32_t IANO = 0;
  FArray<float, 37> positions{};
  FArray<float, 37> reference{};
  FArray<float, 37> bars{};
  int32_t IFLGRAF = 0;
  int32_t MESIGRAF = 1;
};

// The bars of row `row` of the requirement matrix for year IRANO, against
// the mean year's row.
REQUIREMENT_BARS requirementBars(const RUN_DATA& data, int32_t row, int32_t IRANO);

}  // namespace zorval
