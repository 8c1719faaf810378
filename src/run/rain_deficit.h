#pragma once
// Precipitation minus crop evapotranspiration over the irrigation season of a
// crop, in one year or in the mean year, on the climate, crop and crop
// coefficients the run set-up has read: the table of the season's periods,
// the sums of the crop stages of a daily run, and the points of its bar graph.

#include <cstdint>
#include <string>
#include <vector>

#include "frame/farray.h"
#include "run/run_data.h"

namespace zorval {

// The arguments of the bar graph of precipitation minus crop
// evapotranspiration over a season: points 1 to IRCONT of XGRAF (the period
// boundaries as day counts, or the day numbers) and YGRAF (P - ETc, mm).
struct RAIN_DEFICIT_BARS {
  int32_t IRCONT = 0;
  int32_t IANO = 0;
  FArray<float, 376> XGRAF{};
  FArray<float, 376> YGRAF{};
  int32_t ICODE = 0;
  int32_t MESI = 1;
  std::string title;
  int32_t februaryDays = 0;  // the season's February on the axis (0: the February of IANO)
};

// One line of the table: a period from day `from` to day `to` (day counts
// from the start of the water year, or day numbers), its P, ETc and P - ETc
// in mm per period, ET0 in mm/day and Kc.
struct RAIN_DEFICIT_LINE {
  int32_t from = 0, to = 0;
  float P = 0, ETc = 0, ET0 = 0, Kc = 0;
};

struct RAIN_DEFICIT_TABLE {
  std::vector<RAIN_DEFICIT_LINE> lines;
  bool daily = false;
  FArray<float, 6> SOMDEF{};  // a daily run: P - ETc of each crop stage, mm
  RAIN_DEFICIT_BARS bars;     // IRCONT, XGRAF and YGRAF
};

// The table of the season's periods (one line per month, ten-day period or
// day). The season's days of a period the season enters or leaves part-way
// are those the balance counts. Sets the period sums of the calendar (SOMADI)
// for the run's time step.
RAIN_DEFICIT_TABLE rainDeficitTable(RUN_DATA& data);

}  // namespace zorval
