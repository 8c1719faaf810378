#pragma once
// The plot data of the soil-water graphs, taken from the curve points and the
// period lines of the last balance: LEDBL for the reserve graph, LEDHU for the
// moisture graph and the graph of the balance variables. Neither draws.

#include <cstdint>

#include "common/records_curves.h"
#include "frame/farray.h"

namespace zorval {

inline constexpr int32_t kPlotPoints = CURVE_POINT_LIMIT;  // 5600
inline constexpr int32_t kPlotPeriods = 470;               // filled up to PERIOD_LINE_LIMIT

// The plot arrays of one graph in window coordinates (days along x), with
// their counts, their ranges, and the start month and year of the season.
struct PLOT_DATA {
  FArray<double, kPlotPoints> XRES{}, YRES{};              // the reserve (mm) or moisture (%) curve
  FArray<double, kPlotPoints> YASCAP{}, YETA{}, YETM{}, YP{};  // the balance variables, mm/day
  FArray<double, kPlotPeriods> XCCLRO{}, YCC{}, YLRO{}, YCE{};  // the period lines
  int32_t NUM1 = 0;  // points of the curves
  int32_t NUM2 = 0;  // period lines
  double XMA = 0, YMA = 0, XMI = 0, YMI = 0;
  float YMA1 = 0;    // the largest balance variable
  int32_t MESI = 0;  // month of the first stage date
  int32_t IANO = 0;  // year of the balance
  int32_t februaryDays = 0;  // days of the balance's February (0: IANO's)
};

// The reserve graph: the reserve curve, the available water (YCC) and the
// readily-available-water limit (YLRO) of each period; y from 0.
void LEDBL(const CURVE_POINTS& points, const PERIOD_LINES& lines, PLOT_DATA& d);

// The moisture graph and the balance variables. A missing value (-1) from the
// second point on takes the previous point's; the ratios so repaired are
// written back into RAZX.
void LEDHU(CURVE_POINTS& points, const PERIOD_LINES& lines, PLOT_DATA& d);

}  // namespace zorval
