#pragma once
// Bar charts over the days of the water year, each in the one bar window of
// the program. GRAFBAR prepares the window, the ranges, the font and the
// coordinates; GBAR draws the axes, the bars and the legend boxes.

#include <cstdint>
#include <span>
#include <string>

#include "common/records_bars.h"
#include "common/runtime.h"
#include "frame/farray.h"
#include "frame/frame.h"
#include "graphics/graph_scale.h"
#include "graphics/ticks.h"

namespace zorval {

// Chart types.
inline constexpr int32_t kBarsWithYear = 1;    // the chosen year (magenta) beside the mean (blue)
inline constexpr int32_t kBarsMean = 2;        // the mean, blue; legend "Media"
inline constexpr int32_t kBarsOneYear = 3;     // one year, blue in magenta; legend with the year
inline constexpr int32_t kBarsGlobal = 4;      // blue in magenta, no legend
inline constexpr int32_t kBarsBalance = 5;     // green at 0 or more, red below; "Deficit", "S_Avit"

inline constexpr int32_t kMaxBars = 470;  // elements of a chart

// The chart type a code is drawn as: a code outside 1 to 5 (the mean year of
// a series comes as 0) is drawn as the chart of a mean.
int32_t barChartType(int32_t ICODE);

// The points of a bar chart as GBAR draws them, and their colours.
struct BAR_POINTS {
  int32_t NPONTOS = 0;           // points; bar i needs point i + 1 to close it
  std::span<const double> X1;    // x of each point
  std::span<const double> Y1;    // height of the main series
  std::span<const double> Y2;    // height of the second series (chart type 1)
  int32_t IC1 = 5;               // index into CORES: the outline and the second series
  int32_t IC2 = 4;               // index into CORES: the main series
};

// Draws the axes over `range`, the bars between consecutive points (bar i
// from X1(i) to X1(i + 1), based at 0) and the legend boxes of the chart type.
void GBAR(Frame& frame, const PLOT_RANGE& range, const BAR_POINTS& bars, int32_t ICODE, int32_t IANO);

// A blue straight line in the active graph window.
void RECTA(Frame& frame, double XA, double YA, double XB, double YB);

// The bar window and what it keeps from one chart to the next: its
// configuration record and its position request.
class BarChart {
 public:
  // The bar window is opened on `unit`.
  explicit BarChart(int32_t unit = kGraphWindowUnit) : unit_(unit) {}

  // Draws elements IFIRST to ILAST (counted from 1) of the three series of
  // `chart` in a new bar window of NXPIXEL x NYPIXEL pixels titled TITULO,
  // closing the one IFLAGBAR says is open; fills `scale`; sets IFLAGBAR to 1
  // and gives the focus back to the screen window, the bar window staying open.
  void GRAFBAR(Runtime& rt, GRAPH_SCALE& scale, int32_t NXPIXEL, int32_t NYPIXEL, const BAR_SERIES& chart,
               int32_t& IFLAGBAR);

 private:
  struct PositionRequest {
    int16_t kind = 0, x = 0, y = 0, height = 0, width = 0;
  };
  int32_t unit_;
  WindowConfig config_;
  PositionRequest position_;
  // The request the open bar window was placed by: a chart drawn anew over
  // it takes the same place rather than jumping.
  PositionRequest placed_;
  FArray<double, kMaxBars> XRES{}, YRES{}, YBAR{};
  Y_TICKS yticks_;
  X_TICKS xticks_;
};

}  // namespace zorval
