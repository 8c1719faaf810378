#pragma once
// The irrigation warning of one or more plots: each plot's reserve as a box
// filled up to the reserve, against its field capacity, its
// readily-available-water limit and its two management levels, or the same
// values as curves over the days of a forecast; the advice lines under it.

#include <cstdint>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "graphics/graph_scale.h"

namespace zorval {

// Modes of the warning chart.
inline constexpr int32_t kWarningOnePlot = 1;     // one box, the first plot
inline constexpr int32_t kWarningPlots = 2;       // one box per plot, side by side
inline constexpr int32_t kWarningCurves = 3;      // the values as curves over their days
inline constexpr int32_t kWarningPlotsWeek = 4;   // as 2 over the days' range, 7-day title, smallest font

// The title switch that gives the plain title.
inline constexpr int32_t kWarningPlainTitle = 1;

// Advice lines under the chart: 4, or 5 in modes 3 and 4.
inline constexpr int32_t kWarningLines = 4;
inline constexpr int32_t kWarningLinesWithDays = 5;

// The values of the chart, one entry per plot (or per value in mode 3), in mm;
// the first NP of each are used.
struct WARNING_VALUES {
  int32_t NP = 0;
  std::vector<float> RESERVA;  // the soil water reserve
  std::vector<float> RLESS;    // the readily-available-water limit
  std::vector<float> RMAX;     // the reserve at field capacity
  std::vector<float> RLSUPER;  // upper management level, "nsg"
  std::vector<float> RLINFER;  // lower management level, "nig"
  std::vector<int32_t> IDIA, IMES;  // the date of each value, for its label
  std::vector<int32_t> IX_VAL;      // day numbers (modes 3 and 4); made relative to the smallest
};

// The date label of a box or a day: (I2,1X,A3), the day and the month's name.
std::string warningDateLabel(int32_t day, int32_t month);

// The values of one plot, as one element of WARNING_VALUES holds them.
struct WARNING_BOX {
  float RMAX = 0;     // the reserve at field capacity
  float RLESS = 0;    // the readily-available-water limit
  float RESERVA = 0;  // the soil water reserve
  float RLSUPER = 0;  // upper management level, "nsg"
  float RLINFER = 0;  // lower management level, "nig"
};

// One plot's box between XL and XR: its outline in magenta up to RMAX, the
// reserve across it and the box filled below it (red under RLESS, yellow
// under RLINFER, blue otherwise), the lines of RLESS and RMAX reaching a
// tenth of the box beyond it and of RLSUPER and RLINFER two tenths, each
// labelled at its end; LABEL (the date) above the box, and below it the
// reserve less RLESS, (F6.1), which LABEL receives.
void AVISODEREGA(Frame& frame, const GRAPH_SCALE& scale, double XL, double XR, const WARNING_BOX& box,
                 std::string& LABEL);

// Draws the warning chart in a new window of 450 x 300 pixels on IUNIT (the
// window there before is closed), with the advice lines CONSREG under it,
// and makes the screen window active again. IX_VAL is made relative.
void AVISOS(Runtime& rt, GRAPH_SCALE& scale, int32_t IUNIT, WARNING_VALUES& values,
            const std::vector<std::string>& CONSREG, int32_t MODO, int32_t ITITULO);

}  // namespace zorval
