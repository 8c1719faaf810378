#include "graphics/bar_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/layout.h"
#include "common/text_field.h"

namespace zorval {

namespace {

// A bar or a legend box: its outline, then a fill from its centre up to it.
void box(Frame& frame, double x1, double y1, double x2, double y2, Rgb outline, Rgb fill) {
  frame.setColor(outline);
  frame.rectangle(false, x1, y1, x2, y2);
  frame.setColor(fill);
  frame.floodFill(x1 + 0.5 * (x2 - x1), y1 + 0.5 * (y2 - y1), outline);
}

// Where the window's units fall in its pixels, to tell a bar that holds an
// outline and a fill from one of a pixel or two.
struct PixelGrid {
  double x0 = 0, y0 = 0, perX = 0, perY = 0;
  int column(double x) const { return static_cast<int>(std::lround((x - x0) * perX)); }
  int row(double y) const { return static_cast<int>(std::lround((y - y0) * perY)); }
};

// A bar of the chart. A bar holds its outline and a fill from its centre
// only where there are pixels inside the outline: a daily bar one or two
// pixels wide would be all outline, and its centre would fall on it or past
// it, where a fill runs over the whole window. Such a bar is painted whole in
// its fill colour. A bar of no height is its outline along the axis where
// that line is wide enough to show; a narrower one shows nothing (a day
// without rain).
void bar(Frame& frame, const PixelGrid& grid, double x1, double y1, double x2, double y2, Rgb outline, Rgb fill) {
  const int wide = std::abs(grid.column(x2) - grid.column(x1));
  const int tall = std::abs(grid.row(y2) - grid.row(y1));
  if (y1 == y2 && wide < 3) return;
  if (wide >= 3 && (tall >= 3 || y1 == y2)) {
    box(frame, x1, y1, x2, y2, outline, fill);
    return;
  }
  frame.setColor(fill);
  frame.rectangle(true, x1, y1, x2, y2);
}

// A legend box with its text hanging from the box's lower-left corner.
void legendBox(Frame& frame, double x1, double y1, double x2, double y2, Rgb color, const std::string& text) {
  box(frame, x1, y1, x2, y2, color, color);
  frame.moveTo(x1, y1);
  frame.drawText(text);
}

std::string yearI4(int32_t year) {
  static const Layout layout = Layout::parse("(I4)");
  const OutItem items[] = {OutItem(year)};
  return formatRecords(layout, items).records.at(0);
}

constexpr const char* kFontFewMonths = "t'Times New Roman'h14w8pvb";
constexpr const char* kFontManyMonths = "t'Times New Roman'h12w7pvb";
// Below this many big ticks the larger font still fits the month names.
constexpr int32_t kBigTicksForSmallFont = 9;

}  // namespace

int32_t barChartType(int32_t ICODE) { return ICODE >= 1 && ICODE <= 5 ? ICODE : kBarsMean; }

void GBAR(Frame& frame, const PLOT_RANGE& range, const BAR_POINTS& bars, int32_t ICODE, int32_t IANO) {
  const auto [XMI, XMA, YMI, YMA] = range;
  const auto& [NPONTOS, X1, Y1, Y2, IC1, IC2] = bars;
  const int32_t type = barChartType(ICODE);
  frame.setColor(CORES(8));
  frame.moveTo(XMI, YMI);
  frame.lineTo(XMA, YMI);
  frame.moveTo(XMI, YMI);
  frame.lineTo(XMI, YMA);
  frame.setColor(CORES(IC1));

  // Bar i needs point i + 1 to close it; the arrays bound the count.
  long count = std::min<long>(NPONTOS - 1, static_cast<long>(X1.size()) - 1);
  count = std::min<long>(count, static_cast<long>(Y1.size()));
  if (type == kBarsWithYear) count = std::min<long>(count, static_cast<long>(Y2.size()));
  // The window spans a fifth of each range beyond it (GRAFBAR's coordinates),
  // its edges on its first and last pixels.
  PixelGrid grid;
  {
    const WindowConfig cfg = frame.windowConfig(frame.activeWindow());
    const double spanX = 1.4 * (XMA - XMI), spanY = 1.4 * (YMA - YMI);
    grid.x0 = XMI - 0.2 * (XMA - XMI);
    grid.y0 = YMI - 0.2 * (YMA - YMI);
    grid.perX = spanX > 0 ? (std::max(cfg.pixelsX, 1) - 1) / spanX : 0;
    grid.perY = spanY > 0 ? (std::max(cfg.pixelsY, 1) - 1) / spanY : 0;
  }
  Rgb lastFill = CORES(IC1);
  for (long i = 0; i < count; ++i) {
    double left = X1[static_cast<std::size_t>(i)];
    const double right = X1[static_cast<std::size_t>(i + 1)];
    if (type == kBarsWithYear) {
      const double middle = left + 0.5 * (right - left);
      bar(frame, grid, left, 0, middle, Y2[static_cast<std::size_t>(i)], CORES(IC1), CORES(IC1));
      left = middle;
    }
    const double height = Y1[static_cast<std::size_t>(i)];
    const Rgb outline = type == kBarsWithYear || type == kBarsMean ? CORES(IC2) : CORES(IC1);
    Rgb fill = CORES(IC2);
    if (type == kBarsBalance) fill = height >= 0 ? CORES(2) : CORES(1);
    bar(frame, grid, left, 0, right, height, outline, fill);
    lastFill = fill;
  }

  const double rx = XMA - XMI;
  const double ry = YMA - YMI;
  const double bx1 = XMA + 0.02 * rx, bx2 = XMA + 0.06 * rx;
  const double upper1 = YMA + 0.06 * ry, upper2 = YMA + 0.1 * ry;
  const double lower1 = YMA - 0.1 * ry, lower2 = YMA - 0.06 * ry;
  if (type == kBarsWithYear || type == kBarsMean) legendBox(frame, bx1, upper1, bx2, upper2, lastFill, "Media");
  if (type == kBarsBalance) {
    legendBox(frame, bx1, upper1, bx2, upper2, CORES(1), "Deficit");
    legendBox(frame, bx1, lower1, bx2, lower2, CORES(2), "S_Avit");
  }
  if (type == kBarsWithYear || type == kBarsOneYear)
    legendBox(frame, bx1, lower1, bx2, lower2, type == kBarsWithYear ? CORES(IC1) : CORES(IC2), yearI4(IANO));
}

void RECTA(Frame& frame, double XA, double YA, double XB, double YB) {
  frame.setColor(CORES(4));
  frame.moveTo(XA, YA);
  frame.lineTo(XB, YB);
}

void BarChart::GRAFBAR(Runtime& rt, GRAPH_SCALE& scale, int32_t NXPIXEL, int32_t NYPIXEL, const BAR_SERIES& chart,
                       int32_t& IFLAGBAR) {
  const auto& [IFIRST, ILAST, IANO, XRES4, YRES4, YBAR4, ICODE, MESI, TITULO, februaryDays] = chart;
  Frame& frame = rt.frame;
  const int32_t type = barChartType(ICODE);

  // The elements asked for that the arrays hold, at most kMaxBars.
  const long first = std::max<int32_t>(IFIRST, 1);
  long last = std::min<long>(ILAST, static_cast<long>(std::min(XRES4.size(), YRES4.size())));
  last = std::min(last, first + kMaxBars - 1);
  const int32_t n = static_cast<int32_t>(std::max(0L, last - first + 1));
  for (int32_t j = 1; j <= n; ++j) {
    const auto from = static_cast<std::size_t>(first - 1 + j - 1);
    XRES(j) = XRES4[from];
    YRES(j) = YRES4[from];
    YBAR(j) = from < YBAR4.size() ? YBAR4[from] : 0.0;
  }

  // One bar window at a time: the last one, or whatever holds its unit, goes.
  const bool redrawn = IFLAGBAR == 1;
  if (IFLAGBAR == 1) {
    rt.units.close(unit_);
    IFLAGBAR = 0;
  }
  config_.pixelsX = graphWindowSide(NXPIXEL);
  config_.pixelsY = graphWindowSide(NYPIXEL);
  if (rt.units.isOpen(unit_)) rt.units.close(unit_);
  rt.units.openWindow(unit_, std::string(trimRight(TITULO)));
  const int win = rt.units.windowOfUnit(unit_);

  // The position request is read as pixels of the frame's window area, kept
  // inside it; a size of 0 asks for the configured size. A chart drawn anew
  // over the open bar window keeps that window's place.
  const PositionRequest request = redrawn ? placed_ : position_;
  frame.setWindowGeometry(win, std::max<int>(request.x, 0), std::max<int>(request.y, 0),
                          request.width > 0 ? request.width : config_.pixelsX,
                          request.height > 0 ? request.height : config_.pixelsY);
  placed_ = request;
  position_ = PositionRequest{0, 300, 1, 0, 0};
  frame.setActiveWindow(win);
  if (!frame.setWindowConfig(win, config_)) frame.setWindowConfig(win, config_);
  scale.NXWIN = static_cast<int16_t>(config_.pixelsX);
  scale.NYWIN = static_cast<int16_t>(config_.pixelsY);

  // A fresh window holds no blue, so the fill paints all of it white.
  frame.remapPalette(std::vector<Rgb>(scale.COLORS.begin(), scale.COLORS.end()));
  frame.setColor(kWhite);
  frame.floodFill(1, 1, kBlue);
  frame.setColor(kBlack);
  frame.setTextColor(kBlack);
  frame.setBackgroundColor(kWhite);

  double YMA = 0, YMI = 20000, XMA = 0, XMI = 20000;
  for (int32_t j = 1; j <= n; ++j) {
    YMA = std::max(YMA, YRES(j));
    YMI = std::min(YMI, YRES(j));
    if (type == kBarsWithYear) YMA = std::max(YMA, YBAR(j));
    XMA = std::max(XMA, XRES(j));
    XMI = std::min(XMI, XRES(j));
  }
  // The bars stand on 0 and the axis starts there, but for the balance chart,
  // whose axis starts at its smallest value.
  if (type != kBarsBalance) YMI = 0.0;

  DEFINEYTICKS(YMA, YMI, yticks_);
  DEFINEXTICKS(MESI, XMA, XMI, xticks_, IANO, februaryDays);

  frame.initFonts();
  if (xticks_.NXGTICKS < kBigTicksForSmallFont) {
    frame.selectFont(kFontFewMonths);
    scale.ALTFONTE = 14;
    scale.LARGFONTE = 8;
  } else {
    frame.selectFont(kFontManyMonths);
    scale.ALTFONTE = 12;
    scale.LARGFONTE = 7;
  }

  // A margin of a fifth of each range around the plot, y growing upwards.
  const double rx = XMA - XMI;
  const double ry = YMA - YMI;
  frame.setWindowCoords(true, XMI - 0.2 * rx, YMI - 0.2 * ry, XMA + 0.2 * rx, YMA + 0.2 * ry);
  const float DIFX = static_cast<float>(1.4 * rx);
  const float DIFY = static_cast<float>(1.4 * ry);
  scale.XESC = static_cast<float>(scale.NXWIN) / DIFX;
  scale.YESC = static_cast<float>(scale.NYWIN) / DIFY;

  GBAR(frame, PLOT_RANGE{XMI, XMA, YMI, YMA},
       BAR_POINTS{n, std::span<const double>(XRES.begin(), XRES.size()),
                  std::span<const double>(YRES.begin(), YRES.size()),
                  std::span<const double>(YBAR.begin(), YBAR.size()), 5, 4},
       type, IANO);
  GRAFYTICKS(frame, scale, XMI, DIFX, yticks_, 8);
  GRAFXTICKS(frame, scale, YMI, DIFY, xticks_);

  frame.setActiveWindow(kScreenWindow);
  frame.focusWindow(kScreenWindow);
  IFLAGBAR = 1;
}

}  // namespace zorval
