#include "graphics/balance_graphs.h"

#include <algorithm>
#include <vector>

#include "graphics/curves.h"

namespace zorval {

namespace {

constexpr int kDumpUnit = 88;
constexpr const char* kDumpFile = "grafico_dbl.txt";

constexpr const char* kFontFewMonths = "t'Times New Roman'h14w8pvb";
constexpr const char* kFontManyMonths = "t'Times New Roman'h12w7pvb";
// Below this many month ticks the larger font still fits the month names.
constexpr int32_t kBigTicksForSmallFont = 9;

// The windows of a code, in the order they are drawn.
enum GraphWindow { kReserveWindow = 1, kMoistureWindow = 2, kVariablesWindow = 3 };

const char* windowTitle(int window) {
  switch (window) {
    case kReserveWindow: return "Balanco hidrico (mm)";
    case kMoistureWindow: return "Balanco hidrico (% humidade)";
    default: return "Variáveis do balanço hídrico";
  }
}

// Where the window after this one goes: the first three tile the frame's
// window area, and the record keeps the last setting for the next season.
struct Place {
  int16_t x, y;
};
constexpr Place kPlaceAfter[] = {{300, 1}, {1, 400}, {300, 400}};

}  // namespace

bool BalanceGraphs::holdsOwnWindow(const Runtime& rt, int unit) const {
  const auto it = ownWindows_.find(unit);
  return it != ownWindows_.end() && rt.units.isOpen(unit) && rt.units.windowOfUnit(unit) == it->second &&
         rt.frame.isWindowOpen(it->second);
}

int BalanceGraphs::setUpWindow(Runtime& rt, GRAPH_SCALE& scale, int unit, const std::string& title,
                               int32_t NXPIXEL, int32_t NYPIXEL, int32_t flag) {
  Frame& frame = rt.frame;
  // The position record is read as pixels of the frame's window area, kept
  // inside it; its size of 0 asks for the window's own size.
  const auto place = [&](int win, int32_t width, int32_t height) {
    frame.setWindowGeometry(win, std::max<int>(position_.x, 0), std::max<int>(position_.y, 0),
                            position_.width > 0 ? position_.width : width,
                            position_.height > 0 ? position_.height : height);
  };

  int win = -1;
  if (flag == 1 && holdsOwnWindow(rt, unit)) {
    // Only the window left here by the last graph is reused; any other
    // (the bar window, one the user closed) is replaced by a new one.
    win = rt.units.windowOfUnit(unit);
    const WindowConfig now = frame.windowConfig(win);
    place(win, now.pixelsX, now.pixelsY);
    frame.setActiveWindow(win);
    frame.setBackgroundColor(kWhite);
    frame.clearScreen();
    scale.NXWIN = static_cast<int16_t>(now.pixelsX);
    scale.NYWIN = static_cast<int16_t>(now.pixelsY);
  } else {
    WindowConfig config;
    config.pixelsX = graphWindowSide(NXPIXEL);
    config.pixelsY = graphWindowSide(NYPIXEL);
    if (rt.units.isOpen(unit)) rt.units.close(unit);
    rt.units.openWindow(unit, title);
    win = rt.units.windowOfUnit(unit);
    ownWindows_[unit] = win;
    place(win, config.pixelsX, config.pixelsY);
    frame.setActiveWindow(win);
    if (!frame.setWindowConfig(win, config)) frame.setWindowConfig(win, config);
    // A new window is painted white, as the bar window is: a fresh window
    // holds no blue, so the fill covers all of it.
    frame.setColor(kWhite);
    frame.floodFill(0, 0, kBlue);
    frame.setColor(kBlack);
    frame.setTextColor(kBlack);
    frame.setBackgroundColor(kWhite);
    scale.NXWIN = static_cast<int16_t>(config.pixelsX);
    scale.NYWIN = static_cast<int16_t>(config.pixelsY);
  }
  frame.remapPalette(std::vector<Rgb>(scale.COLORS.begin(), scale.COLORS.end()));
  const WindowConfig now = frame.windowConfig(win);
  if (now.textRows > 0 && now.textCols > 0)
    frame.setTextArea(1, 1, static_cast<int16_t>(now.textRows), static_cast<int16_t>(now.textCols));
  return win;
}

void BalanceGraphs::writeDump(Runtime& rt) const {
  // The reserve graph's data, for whoever wants to plot it elsewhere; a dump
  // that cannot be written is not worth a message.
  if (rt.units.open(kDumpUnit, kDumpFile, FileStatus::Replace) != IoStatus::Ok) return;
  rt.units.write(kDumpUnit, "(I5)", data_.NUM1);
  for (int32_t i = 1; i <= data_.NUM1; ++i) rt.units.write(kDumpUnit, "(F6.1,F6.1)", data_.XRES(i), data_.YRES(i));
  rt.units.write(kDumpUnit, "(I5)", data_.NUM2);
  for (int32_t k = 1; k <= data_.NUM2; ++k)
    rt.units.write(kDumpUnit, "(F6.1,F6.1,F6.1)", data_.XCCLRO(k), data_.YCC(k), data_.YLRO(k));
  rt.units.close(kDumpUnit);
}

void BalanceGraphs::drawGraph(Runtime& rt, GRAPH_SCALE& scale, int window, int32_t IKFLAG,
                              const OBSERVATIONS& obs, bool standardUnits) {
  Frame& frame = rt.frame;
  PLOT_DATA& d = data_;
  const bool observed = IKFLAG == kGraficObservations;
  const int32_t NOBS = observed ? std::clamp(obs.NOBS, 0, kMaxObservations) : 0;

  // Ranges.
  if (window != kReserveWindow && observed) {
    for (int32_t i = 1; i <= NOBS; ++i) {
      d.YMA = std::max(d.YMA, obs.YOBS(i));
      d.XMA = std::max(d.XMA, obs.XOBS(i));
    }
  }
  if (window == kVariablesWindow) {
    d.YMA = d.YMA1;
    d.YMI = 0;
  }
  DEFINEYTICKS(d.YMA, d.YMI, yticks_);
  DEFINEXTICKS(d.MESI, d.XMA, d.XMI, xticks_, d.IANO);
  // The moisture window reaches every observation, beyond its ticks if need be.
  if (window == kMoistureWindow && observed && standardUnits) {
    for (int32_t i = 1; i <= NOBS; ++i) {
      d.YMA = std::max(d.YMA, obs.YOBS(i));
      d.YMI = std::min(d.YMI, obs.YOBS(i));
    }
  }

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

  // A margin of a fifth of each range around the plot, and three tenths
  // below it for the month names; y grows upwards.
  const float kSide = 0.2F;
  const float kBelow = 0.3F;
  const double left = d.XMI - kSide * (d.XMA - d.XMI);
  const double right = d.XMA + kSide * (d.XMA - d.XMI);
  const double bottom = d.YMI - kBelow * (d.YMA - d.YMI);
  const double top = d.YMA + kSide * (d.YMA - d.YMI);
  const float DIFX = static_cast<float>(right - left);
  const float DIFY = static_cast<float>(top - bottom);
  frame.setWindowCoords(true, left, bottom, right, top);
  scale.XESC = static_cast<float>(scale.NXWIN) / DIFX;
  scale.YESC = static_cast<float>(scale.NYWIN) / DIFY;

  // Colours by index: 1 red, 2 green, 4 blue, 5 magenta.
  FArray<PLOT_SERIES, kMaxSeries> series;
  int32_t NSERIES = 0;
  int32_t ILEGENDA = 0;
  const auto add = [&](PLOT_SERIES s) { series(++NSERIES) = s; };
  switch (window) {
    case kReserveWindow:
      add(PLOT_SERIES(d.NUM2, d.XCCLRO, d.YCC, 5, 0));
      add(PLOT_SERIES(d.NUM2, d.XCCLRO, d.YLRO, 5, 0));
      add(PLOT_SERIES(d.NUM1, d.XRES, d.YRES, 4, 0));
      if (observed) add(PLOT_SERIES(NOBS, obs.XOBS, obs.YOBSR, 1, 1));
      break;
    case kMoistureWindow:
      add(PLOT_SERIES(d.NUM2, d.XCCLRO, d.YCC, 5, 0));
      add(PLOT_SERIES(d.NUM2, d.XCCLRO, d.YLRO, 5, 0));
      add(PLOT_SERIES(d.NUM2, d.XCCLRO, d.YCE, 5, 0));
      add(PLOT_SERIES(d.NUM1, d.XRES, d.YRES, 4, 0));
      if (observed) add(PLOT_SERIES(NOBS, obs.XOBS, obs.YOBS, 1, 1));
      break;
    default:
      add(PLOT_SERIES(d.NUM1, d.XRES, d.YASCAP, 1, 0));
      add(PLOT_SERIES(d.NUM1, d.XRES, d.YETA, 4, 0));
      add(PLOT_SERIES(d.NUM1, d.XRES, d.YETM, 2, 0));
      add(PLOT_SERIES(d.NUM1, d.XRES, d.YP, 5, 0));
      ILEGENDA = 1;
      break;
  }
  GRAF(frame, NSERIES, d.XMA, d.YMA, d.XMI, d.YMI, series, ILEGENDA);

  GRAFYTICKS(frame, scale, d.XMI, DIFX, yticks_, 8);
  GRAFXTICKS(frame, scale, d.YMI, DIFY, xticks_);

  if (window == kVariablesWindow) {
    TEXTO(frame, scale, d.IANO, d.XCCLRO(std::max(d.NUM2, 1)), d.YMI + d.YMA / 8, d.YMI + 2 * d.YMA / 8,
          d.YMI + 3 * d.YMA / 8, d.YMI + 4 * d.YMA / 8, d.XMI, d.XMA, d.YMI, d.YMA, kVariablesGraph);
  } else if (d.NUM2 > 0) {
    TEXTO(frame, scale, d.IANO, d.XCCLRO(d.NUM2), d.YCC(d.NUM2), d.YLRO(d.NUM2), d.YCE(d.NUM2), 0, d.XMI,
          d.XMA, d.YMI, d.YMA, window == kReserveWindow ? kReserveGraph : kMoistureGraph);
  } else {
    // No period line to label: the labels stand at the right end of the axis.
    TEXTO(frame, scale, d.IANO, d.XMA, d.YMI, d.YMI, d.YMI, 0, d.XMI, d.XMA, d.YMI, d.YMA,
          window == kReserveWindow ? kReserveGraph : kMoistureGraph);
  }
}

void BalanceGraphs::GRAFIC(Runtime& rt, GRAPH_SCALE& scale, int32_t NXPIXEL, int32_t NYPIXEL, CURVE_POINTS& points,
                           const PERIOD_LINES& lines, const std::string& /*NOME*/, int32_t IKFLAG,
                           int32_t& GRAFBAR_WINDOW_OPEN, int32_t JANELA, const OBSERVATIONS& obs) {
  int windows = 0;
  if (IKFLAG == kGraficReserve) windows = 1;
  if (IKFLAG == kGraficMoisture || IKFLAG == kGraficObservations) windows = 3;
  if (windows == 0) return;
  // A season without period lines is drawn over its points; with no point
  // either there is nothing to draw.
  if (lines.NPERL <= 0 && (points.NPT1 <= 0 || (windows == 3 && points.NPT2 <= 0))) return;

  const int base = JANELA == 0 ? kGraphWindowUnit : JANELA;
  for (int window = kReserveWindow; window <= windows; ++window) {
    setUpWindow(rt, scale, base + window - 1, windowTitle(window), NXPIXEL, NYPIXEL, GRAFBAR_WINDOW_OPEN);
    position_.x = kPlaceAfter[window - 1].x;
    position_.y = kPlaceAfter[window - 1].y;
    if (window == kReserveWindow) {
      LEDBL(points, lines, data_);
      writeDump(rt);
    } else {
      LEDHU(points, lines, data_);
    }
    drawGraph(rt, scale, window, IKFLAG, obs, JANELA == 0);
  }
  rt.frame.setActiveWindow(kScreenWindow);
  rt.frame.focusWindow(kScreenWindow);
  GRAFBAR_WINDOW_OPEN = 1;
}

}  // namespace zorval
