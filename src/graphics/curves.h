#pragma once
// The curves of a graph and their texts: GRAF draws the axes and up to six
// series as lines or dots, TEXTO the year, the title, the unit of the y axis
// and the labels of the lines. Both draw into the active graph window, whose
// font and coordinates the caller has set.

#include <cstdint>
#include <span>

#include "frame/farray.h"
#include "frame/frame.h"
#include "graphics/graph_scale.h"

namespace zorval {

inline constexpr int32_t kMaxSeries = 6;

// One series of a graph: its first N points, in window coordinates.
struct PLOT_SERIES {
  int32_t N = 0;
  std::span<const double> X;  // the caller's arrays, of their declared sizes
  std::span<const double> Y;
  int32_t IC = 8;      // colour, an index into CORES
  int32_t IMARCA = 0;  // 0 a line through the points, above 0 a dot at each

  PLOT_SERIES() = default;
  template <std::size_t N1, std::size_t N2>
  PLOT_SERIES(int32_t n, const FArray<double, N1>& x, const FArray<double, N2>& y, int32_t ic, int32_t imarca)
      : N(n), X(x.begin(), N1), Y(y.begin(), N2), IC(ic), IMARCA(imarca) {}
  PLOT_SERIES(int32_t n, std::span<const double> x, std::span<const double> y, int32_t ic, int32_t imarca)
      : N(n), X(x), Y(y), IC(ic), IMARCA(imarca) {}
};

// Draws the axes and the first NSERIES series; with ILEGENDA 1 a short legend
// line per series right of the plot. The drawing colour is left at the last
// series' colour.
void GRAF(Frame& frame, int32_t NSERIES, double XMA, double YMA, double XMI, double YMI,
          const FArray<PLOT_SERIES, kMaxSeries>& series, int32_t ILEGENDA);

// Graph types of TEXTO.
inline constexpr int32_t kReserveGraph = 1;     // soil water reserve, mm
inline constexpr int32_t kMoistureGraph = 2;    // soil moisture, %
inline constexpr int32_t kVariablesGraph = 3;   // balance variables, mm/day
inline constexpr int32_t kReservePctGraph = 7;  // reserve in % of the available water

// Where TEXTO puts the labels of the lines (x and the height of each line)
// or, on the variables graph, the names of the curves (their heights).
struct LABEL_PLACES {
  double XLAB = 0;
  double YLAB1 = 0;
  double YLAB2 = 0;
  double YLAB3 = 0;
  double YLAB4 = 0;
};

// The texts of a soil-water graph that are not ticks, over the plot `range`.
// IANOX is the year of the balance.
void TEXTO(Frame& frame, const GRAPH_SCALE& scale, int32_t IANOX, const LABEL_PLACES& labels, const PLOT_RANGE& range,
           int32_t ICODE);

}  // namespace zorval
