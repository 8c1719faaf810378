#include "graphics/balance_graphs.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "common/text_field.h"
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

// The size the forecast windows are drawn for.
constexpr int32_t kDefaultGraphWidth = 400;
constexpr int32_t kDefaultGraphHeight = 215;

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
    // It keeps its place and size: the user may have put it where it is.
    win = rt.units.windowOfUnit(unit);
    const WindowConfig now = frame.windowConfig(win);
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

bool BalanceGraphs::planOf(int32_t& IKFLAG, Plan& plan) {
  plan = Plan{};
  if (IKFLAG > kGraficLevelsBase) {
    // The two levels ride on the code: its thousands and the rest.
    plan.levels = true;
    plan.level1 = IKFLAG / kGraficLevelsBase;
    plan.level2 = IKFLAG % kGraficLevelsBase;
    IKFLAG = kGraficReservePct;
  }
  const auto add = [&](int window) { plan.windows[plan.count++] = window; };
  switch (IKFLAG) {
    case kGraficReserve: add(kReserveWindow); break;
    case kGraficMoisture:
    case kGraficObservations:
      add(kReserveWindow), add(kMoistureWindow), add(kVariablesWindow);
      if (IKFLAG == kGraficObservations) plan.observations = kGraficObservations;
      break;
    case kGraficMoistureOnly: add(kMoistureWindow); break;
    case kGraficReservePct:
      add(kReserveWindow);
      plan.reserveTitleCode = kReservePctGraph;
      break;
    case kGraficObservedReserve:
      add(kReserveWindow);
      plan.observations = kGraficObservedReserve;
      break;
    default: return false;
  }
  for (int k = 0; k < plan.count; ++k) plan.titles[k] = windowTitle(plan.windows[k]);
  return true;
}

void BalanceGraphs::drawGraph(Runtime& rt, GRAPH_SCALE& scale, int window, const Plan& plan,
                              const OBSERVATIONS& obs) {
  Frame& frame = rt.frame;
  PLOT_DATA& d = data_;
  const bool observed = plan.observations == kGraficObservations;
  const bool observedAsRead = plan.observations == kGraficObservedReserve;
  const int32_t NOBS = plan.observations != 0 ? std::clamp(obs.NOBS, 0, kMaxObservations) : 0;

  // Ranges.
  if (window != kReserveWindow && observed) {
    for (int32_t i = 1; i <= NOBS; ++i) {
      d.YMA = std::max(d.YMA, obs.YOBS(i));
      d.XMA = std::max(d.XMA, obs.XOBS(i));
    }
  }
  // The moisture as read, drawn on the reserve's axis: the axis reaches it
  // before its ticks are laid out.
  if (window == kReserveWindow && observedAsRead) {
    for (int32_t i = 1; i <= NOBS; ++i) {
      d.YMA = std::max(d.YMA, obs.YOBS(i));
      d.YMI = std::min(d.YMI, obs.YOBS(i));
    }
  }
  if (window == kVariablesWindow) {
    d.YMA = d.YMA1;
    d.YMI = 0;
  }
  DEFINEYTICKS(d.YMA, d.YMI, yticks_);
  DEFINEXTICKS(d.MESI, d.XMA, d.XMI, xticks_, d.IANO, d.februaryDays);
  // The moisture window reaches every observation, beyond its ticks if need be.
  if (window == kMoistureWindow && observed && plan.standardUnits) {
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

  // A margin of a fifth of each range around the plot, and more below it
  // for the month names (three tenths; the forecast keeps a fifth); y grows
  // upwards.
  const float kSide = 0.2F;
  const float kBelow = plan.below;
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
  // The two levels run across the periods, or across the axis when there is
  // no period line.
  FArray<double, 2> XLEVEL{}, YLEVEL1{}, YLEVEL2{};
  switch (window) {
    case kReserveWindow:
      add(PLOT_SERIES(d.NUM2, d.XCCLRO, d.YCC, 5, 0));
      add(PLOT_SERIES(d.NUM2, d.XCCLRO, d.YLRO, 5, 0));
      add(PLOT_SERIES(d.NUM1, d.XRES, d.YRES, 4, 0));
      if (observed && plan.reserveObserved) add(PLOT_SERIES(NOBS, obs.XOBS, obs.YOBSR, 1, 1));
      if (observedAsRead) add(PLOT_SERIES(NOBS, obs.XOBS, obs.YOBS, 1, 1));
      if (plan.levels) {
        XLEVEL(1) = d.NUM2 > 0 ? d.XCCLRO(1) : d.XMI;
        XLEVEL(2) = d.NUM2 > 0 ? d.XCCLRO(d.NUM2) : d.XMA;
        YLEVEL1(1) = YLEVEL1(2) = plan.level1;
        YLEVEL2(1) = YLEVEL2(2) = plan.level2;
        add(PLOT_SERIES(2, XLEVEL, YLEVEL1, 2, 0));
        add(PLOT_SERIES(2, XLEVEL, YLEVEL2, 2, 0));
      }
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
  if (window == kReserveWindow && plan.forecast && NPT_ >= 1) {
    // The forecast: a red line through its points, in their order.
    frame.setColor(CORES(1));
    frame.moveTo(XPT(1), YPT(1));
    for (int32_t i = 2; i <= NPT_; ++i) frame.lineTo(XPT(i), YPT(i));
  }

  GRAFYTICKS(frame, scale, d.XMI, DIFX, yticks_, 8);
  GRAFXTICKS(frame, scale, d.YMI, DIFY, xticks_);

  const int32_t titleCode = window == kReserveWindow ? plan.reserveTitleCode : kMoistureGraph;
  const PLOT_RANGE range{d.XMI, d.XMA, d.YMI, d.YMA};
  if (window == kVariablesWindow) {
    TEXTO(frame, scale, d.IANO,
          LABEL_PLACES{d.XCCLRO(std::max(d.NUM2, 1)), d.YMI + d.YMA / 8, d.YMI + 2 * d.YMA / 8,
                       d.YMI + 3 * d.YMA / 8, d.YMI + 4 * d.YMA / 8},
          range, kVariablesGraph);
  } else if (d.NUM2 > 0) {
    TEXTO(frame, scale, d.IANO, LABEL_PLACES{d.XCCLRO(d.NUM2), d.YCC(d.NUM2), d.YLRO(d.NUM2), d.YCE(d.NUM2), 0},
          range, titleCode);
  } else {
    // No period line to label: the labels stand at the right end of the axis.
    TEXTO(frame, scale, d.IANO, LABEL_PLACES{d.XMA, d.YMI, d.YMI, d.YMI, 0}, range, titleCode);
  }
}

void BalanceGraphs::drawWindows(Runtime& rt, GRAPH_SCALE& scale, CURVE_POINTS& points, const PERIOD_LINES& lines,
                                const Plan& plan, int32_t flag, const OBSERVATIONS& obs) {
  for (int k = 0; k < plan.count; ++k) {
    const int window = plan.windows[k];
    setUpWindow(rt, scale, plan.units[k], plan.titles[k], plan.NXPIXEL, plan.NYPIXEL, flag);
    position_.x = kPlaceAfter[window - 1].x;
    position_.y = kPlaceAfter[window - 1].y;
    if (window == kReserveWindow) {
      LEDBL(points, lines, data_);
      writeDump(rt);
    } else {
      LEDHU(points, lines, data_);
    }
    drawGraph(rt, scale, window, plan, obs);
  }
}

void BalanceGraphs::GRAFIC(Runtime& rt, GRAPH_SCALE& scale, GRAFIC_REQUEST& request, CURVE_POINTS& points,
                           const PERIOD_LINES& lines, const std::string& /*NOME*/, int32_t& GRAFBAR_WINDOW_OPEN,
                           const OBSERVATIONS& obs) {
  int32_t& IKFLAG = request.IKFLAG;
  const int32_t JANELA = request.JANELA;
  Plan plan;
  if (!planOf(IKFLAG, plan)) return;
  plan.NXPIXEL = request.NXPIXEL;
  plan.NYPIXEL = request.NYPIXEL;
  plan.standardUnits = JANELA == 0;
  // A season without period lines is drawn over its points; with no point
  // either there is nothing to draw.
  const bool moisture = plan.windows[plan.count - 1] != kReserveWindow;
  if (lines.NPERL <= 0 && (points.NPT1 <= 0 || (moisture && points.NPT2 <= 0))) return;

  const int base = JANELA == 0 ? kGraphWindowUnit : JANELA;
  for (int k = 0; k < plan.count; ++k) plan.units[k] = base + plan.windows[k] - 1;
  const std::string crop(trimRight(request.crop));
  if (JANELA != 0 && !crop.empty())
    for (int k = 0; k < plan.count; ++k) plan.titles[k] += " - " + crop;
  if (IKFLAG == kGraficReservePct) {
    plan.units[0] = kGraficReservePctUnit;
    plan.titles[0] = "Balanco hidrico (% da RU)";
  }
  drawWindows(rt, scale, points, lines, plan, GRAFBAR_WINDOW_OPEN, obs);
  rt.frame.setActiveWindow(kScreenWindow);
  rt.frame.focusWindow(kScreenWindow);
  GRAFBAR_WINDOW_OPEN = 1;
}

void BalanceGraphs::GRAFICPT(Runtime& rt, GRAPH_SCALE& scale, CURVE_POINTS& points, const PERIOD_LINES& lines,
                             const std::string& /*NOME*/, int32_t& IKFLAG, int32_t& GRAFBAR_WINDOW_OPEN,
                             const FORECAST_LINE& forecast) {
  const auto& [NPT, XT, YT, IUNIT] = forecast;
  Plan plan;
  if (!planOf(IKFLAG, plan)) return;
  plan.below = 0.2F;
  plan.forecast = true;

  // Code 5's observations come from their own file, already open; without
  // soil data to turn them into a reserve they go on the moisture window only.
  auto obs = std::make_unique<OBSERVATIONS>();
  if (plan.observations == kGraficObservations) {
    plan.observations = 0;
    if (rt.units.isOpen(kForecastObservationsUnit)) {
      int32_t count = 0;
      if (rt.units.readFree(kForecastObservationsUnit, count) == IoStatus::Ok) {
        count = std::clamp(count, 0, kMaxObservations);
        for (int32_t i = 1; i <= count; ++i) {
          double day = 0, moisture = 0;
          if (rt.units.readFree(kForecastObservationsUnit, day, moisture) != IoStatus::Ok) break;
          obs->NOBS = i;
          obs->XOBS(i) = day;
          obs->YOBS(i) = moisture;
        }
      }
      rt.units.close(kForecastObservationsUnit);
    }
  }
  const bool moistureObserved = obs->NOBS > 0;

  NPT_ = 0;
  const auto held = static_cast<int32_t>(std::min(XT.size(), YT.size()));
  for (int32_t i = 1; i <= std::min({NPT, held, kMaxForecastPoints}); ++i) {
    XPT(i) = XT[static_cast<std::size_t>(i - 1)];
    YPT(i) = YT[static_cast<std::size_t>(i - 1)];
    NPT_ = i;
  }

  const bool moisture = plan.windows[plan.count - 1] != kReserveWindow;
  if (lines.NPERL <= 0 && (points.NPT1 <= 0 || (moisture && points.NPT2 <= 0))) return;

  for (int k = 0; k < plan.count; ++k) {
    switch (plan.windows[k]) {
      case kReserveWindow:
        plan.units[k] = IUNIT;
        plan.titles[k] = IUNIT == kForecastPctUnit       ? "Previsão da próxima rega (%RU)"
                         : IUNIT == kForecastOption3Unit ? "Previsão de rega - opção 3 (%RU)"
                                                         : "Previsão da próxima rega (mm)";
        break;
      case kMoistureWindow:
        plan.units[k] = kGraficMoistureUnit;
        plan.titles[k] = "Previsão da próxima rega (% hum.)";
        break;
      default: plan.units[k] = kGraficVariablesUnit; break;
    }
  }
  // The moisture window of code 5 shows the observations, drawn as GRAFIC's are.
  if (moistureObserved) plan.observations = kGraficObservations;
  plan.reserveObserved = false;

  // The option-3 window is always a new one.
  int32_t flag = GRAFBAR_WINDOW_OPEN;
  if (plan.units[0] == kForecastOption3Unit) {
    rt.units.close(kForecastOption3Unit);
    flag = 0;
  }
  // These windows are laid out, and their texts placed, for the default size.
  plan.NXPIXEL = kDefaultGraphWidth;
  plan.NYPIXEL = kDefaultGraphHeight;
  drawWindows(rt, scale, points, lines, plan, flag, *obs);
  rt.frame.setActiveWindow(kScreenWindow);
  if (!(plan.count == 1 && plan.units[0] == kForecastOption3Unit)) rt.frame.focusWindow(kScreenWindow);
  GRAFBAR_WINDOW_OPEN = 1;
}

}  // namespace zorval
