#pragma once
// The end of each crop of a run and the end of a run of several years or
// crops: the crop's line of the series table, the mean year of the irrigation
// list, the series summary, and the bars of the requirements of a year.

#include <cstdint>
#include <string>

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
// year's lines are kept, and written under the heading with the second's, or
// with the summary when no other year runs). The last crop of a year keeps
// what the summary takes from the years run (YEARS_RUN).
void recordCropInSeries(Runtime& rt, const RUN_PLAN& plan, RUN_DATA& data);

// After the last year of a series of several years, or where it stopped:
// the "ANO MÉDIO" block of the irrigation list, the daily irrigation averaged
// over the years run, from the first stage date of the first crop to the end
// of the season (of the sequence).
void meanYearIrrigationList(Runtime& rt, RUN_DATA& data);

// The series summary of the years run (or of the one year of a sequence): a
// series that kept one year writes its table too; the years left out and
// the year the series stopped in are named, and the tables, the mean year
// and the frequencies are over the years run.
void seriesSummary(Runtime& rt, const RUN_PLAN& plan, RUN_DATA& data);

// Whether a series that writes its report stops part-way having run at
// least one year to its end, and is not summed up yet.
bool seriesStoppedAfterAYear(const RUN_DATA& data);

// The series stops in the current year with `code` (0: left for the main
// menu): that year and the later ones are not run, and what it had begun is
// dropped from the daily sums of the years run.
void stopSeries(RUN_DATA& data, int32_t code);

// The years run, as the report names them: "2001, 2002".
std::string yearsRunText(const RUN_DATA& data);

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
  int32_t februaryDays = 0;  // the season's February, on the axis too
};

// The bars of row `row` of the requirement matrix for year IRANO, against
// the mean year's row.
REQUIREMENT_BARS requirementBars(const RUN_DATA& data, int32_t row, int32_t IRANO);

}  // namespace zorval
