#pragma once
// What every graph of the program shares: the nine graph colours, the scale of
// the graph window drawn last, and the unit of the graph window.

#include <cstdint>

#include "common/graph_window.h"
#include "frame/farray.h"
#include "frame/frame.h"

namespace zorval {

// The graph colours by index: 1 red, 2 green, 3 yellow, 4 blue, 5 magenta,
// 6 cyan, 7 grey, 8 black, 9 white.
inline constexpr int32_t kCoresCount = 9;
Rgb CORES(int32_t index);

// The bar window and the first soil-water window share this unit: whichever
// draws next replaces what the other left there.
inline constexpr int32_t kGraphWindowUnit = 66;
// The season's requirement bars, when the balance draws them beside its
// soil-water graphs, have a window of their own: both are seen.
inline constexpr int32_t kSeasonBarsUnit = 65;

// No graph window is asked of the frame wider or taller than
// kMaxGraphWindowSide, whatever size it is given.
constexpr int32_t graphWindowSide(int32_t pixels) { return pixels > kMaxGraphWindowSide ? kMaxGraphWindowSide : pixels; }

// The extent of a plot in window coordinates: the axes run from XMI to XMA
// and from YMI to YMA, the margins lie outside.
struct PLOT_RANGE {
  double XMI = 0;
  double XMA = 0;
  double YMI = 0;
  double YMA = 0;
};

// The graph window drawn last, as its set-up left it; the tick, text and bar
// routines place their texts by it.
struct GRAPH_SCALE {
  float XESC = 0;       // pixels per window unit along x
  float YESC = 0;       // pixels per window unit along y
  float ALTFONTE = 0;   // height of the graph font, pixels
  float LARGFONTE = 0;  // width of the graph font, pixels
  // The palette installed in the graph windows. Nothing assigns its entries,
  // so every one is black, and the y ticks drawn in entry 8 are black.
  FArray<Rgb, 16> COLORS{};
  int16_t NXWIN = 0;  // width of the graph window as configured, pixels
  int16_t NYWIN = 0;  // height, pixels
};

}  // namespace zorval
