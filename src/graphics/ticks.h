#pragma once
// The ticks of a graph: whole-unit steps up the y axis, and a day axis of
// months with their ten-day boundaries. The two DEFINE routines work before
// the window coordinates are set, since their results fix the ranges; the two
// GRAF routines draw afterwards, in the active graph window and its font.

#include <cstdint>
#include <string>

#include "frame/farray.h"
#include "frame/frame.h"
#include "graphics/graph_scale.h"

namespace zorval {

inline constexpr int32_t kMaxYTicks = 20;
inline constexpr int32_t kMaxXTicks = 50;
inline constexpr int32_t kMaxAxisMonths = 12;

struct Y_TICKS {
  int32_t NYTICKS = 0;
  FArray<double, kMaxYTicks> YTICK{};
  FArray<std::string, kMaxYTicks> YLABEL{};  // four characters, (I4)
};

struct X_TICKS {
  int32_t NXPTICKS = 0;                   // small ticks, at ten-day boundaries
  int32_t NXGTICKS = 0;                   // big ticks, at month starts
  FArray<double, kMaxXTicks> XTICKP{};
  FArray<double, kMaxXTicks> XTICKG{};
  FArray<std::string, kMaxAxisMonths> XLABEL{};  // label i names the month from big tick i to i + 1
};

// Chooses a whole step for the range, moves YMI down to a step below it when
// it is negative, and YMA up to the first tick at or above it.
void DEFINEYTICKS(double& YMA, double& YMI, Y_TICKS& ticks);

// Lays out at most twelve months from the month holding XMI, named from the
// start month MESI; XMI and XMA become the first days of the first month and
// of the month after the last. February has 29 days when IANO divides by 4,
// or the days given (`februaryDays`: the February of the run's calendar).
void DEFINEXTICKS(int32_t MESI, double& XMA, double& XMI, X_TICKS& ticks, int32_t IANO, int32_t februaryDays = 0);

// The y ticks across the axis at x = XMI, their labels right-aligned a digit's
// width to their left; DIFX is the window's width in x units.
void GRAFYTICKS(Frame& frame, const GRAPH_SCALE& scale, double XMI, float DIFX, const Y_TICKS& ticks,
                int32_t ICOLOR);

// The x ticks down from the axis at y = YMI, each month name centred between
// its big ticks; DIFY is the window's height in y units.
void GRAFXTICKS(Frame& frame, const GRAPH_SCALE& scale, double YMI, float DIFY, const X_TICKS& ticks);

}  // namespace zorval
