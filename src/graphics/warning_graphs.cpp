#include "graphics/warning_graphs.h"

#include <algorithm>
#include <string_view>

#include "common/layout.h"
#include "common/text_field.h"
#include "graphics/curves.h"
#include "graphics/ticks.h"

namespace zorval {

namespace {

constexpr Rgb kMagenta{255, 0, 255};

constexpr int32_t kWindowWidth = 450;
constexpr int32_t kWindowHeight = 300;

constexpr std::string_view kMonthNames = "JanFevMarAbrMaiJunJulAgoSetOutNovDez";

// The box of each plot: where the first starts, its width and the gap to the
// next; one larger box when there is a single plot.
struct BoxRow {
  double start, width, gap;
};
constexpr BoxRow kOneBox{35, 20, 20};
constexpr BoxRow kBoxes{5, 7, 13};

// The values of a day drawn a little into its day, as the boxes of a day are.
constexpr double kDayOffset = 0.7;

int32_t valuesUsed(const WARNING_VALUES& v) {
  std::size_t held = std::min({v.RESERVA.size(), v.RLESS.size(), v.RMAX.size(), v.RLSUPER.size(),
                               v.RLINFER.size(), v.IDIA.size(), v.IMES.size()});
  return std::clamp(v.NP, 0, static_cast<int32_t>(held));
}

void textAt(Frame& frame, double x, double y, const std::string& text) {
  frame.moveTo(x, y);
  frame.drawText(text);
}

void line(Frame& frame, double x1, double y1, double x2, double y2) {
  frame.moveTo(x1, y1);
  frame.lineTo(x2, y2);
}

// Opened anew each time, white, with black drawing and text, as the balance
// windows are.
void openWarningWindow(Runtime& rt, GRAPH_SCALE& scale, int32_t unit, const std::string& title) {
  Frame& frame = rt.frame;
  rt.units.close(unit);
  rt.units.openWindow(unit, title);
  const int win = rt.units.windowOfUnit(unit);
  frame.setActiveWindow(win);
  WindowConfig config;
  config.pixelsX = kWindowWidth;
  config.pixelsY = kWindowHeight;
  if (!frame.setWindowConfig(win, config)) frame.setWindowConfig(win, config);
  frame.setColor(kWhite);
  frame.floodFill(0, 0, kBlue);
  frame.setColor(kBlack);
  frame.setTextColor(kBlack);
  frame.setBackgroundColor(kWhite);
  scale.NXWIN = static_cast<int16_t>(config.pixelsX);
  scale.NYWIN = static_cast<int16_t>(config.pixelsY);
  frame.remapPalette(std::vector<Rgb>(scale.COLORS.begin(), scale.COLORS.end()));
}

}  // namespace

std::string warningDateLabel(int32_t day, int32_t month) {
  // A month outside the year has no name: its label shows the day alone.
  const std::string name = month >= 1 && month <= 12
                               ? std::string(kMonthNames.substr(static_cast<std::size_t>(3 * (month - 1)), 3))
                               : std::string("   ");
  return format("(I2,1X,A3)", day, name);
}

void AVISODEREGA(Frame& frame, const GRAPH_SCALE& scale, double XL, double XR, const WARNING_BOX& box,
                 std::string& LABEL) {
  const auto [RMAX, RLESS, RESERVA, RLSUPER, RLINFER] = box;
  const double w = XR - XL;
  const double h = 0.5 * scale.ALTFONTE / scale.YESC;
  const auto width = [&](const std::string& text) { return frame.textWidth(text) / scale.XESC; };

  // The sides reach the reserve when it stands above field capacity, so that
  // the fill below it stays inside the box.
  const double top = std::max(RMAX, RESERVA);
  frame.setColor(kMagenta);
  frame.moveTo(XL, top);
  frame.lineTo(XL, 0);
  frame.lineTo(XR, 0);
  frame.lineTo(XR, top);
  line(frame, XL, RESERVA, XR, RESERVA);

  Rgb fill = CORES(4);
  if (RESERVA < RLINFER) fill = CORES(3);
  if (RESERVA < RLESS) fill = CORES(1);
  frame.setColor(fill);
  frame.floodFill(XL + 0.5 * w, 0.5 * RESERVA, kMagenta);

  frame.setColor(kMagenta);
  const double near = XR + 0.1 * w;
  const double far = XR + 0.2 * w;
  line(frame, XR, 0, near, 0);
  line(frame, XL, RLESS, near, RLESS);
  line(frame, XL, RMAX, near, RMAX);
  line(frame, XL, RLSUPER, far, RLSUPER);
  line(frame, XL, RLINFER, far, RLINFER);
  textAt(frame, near, 0 + h, "CE");
  textAt(frame, near, RLESS + h, "Lrfu");
  textAt(frame, near, RMAX + h, "CC");
  textAt(frame, far, RLSUPER + h, "nsg");
  textAt(frame, far, RLINFER + h, "nig");

  // The date over the box and what the reserve holds above the limit under
  // it, each centred on the box.
  frame.setColor(kBlack);
  const double middle = XL + 0.5 * w;
  textAt(frame, middle - 0.5 * width(LABEL), RMAX + 0.15 * RMAX, LABEL);
  LABEL = format("(F6.1)", RESERVA - RLESS);
  textAt(frame, middle - 0.5 * width(LABEL), -0.07 * RMAX, LABEL);
}

void AVISOS(Runtime& rt, GRAPH_SCALE& scale, int32_t IUNIT, WARNING_VALUES& values,
            const std::vector<std::string>& CONSREG, int32_t MODO, int32_t ITITULO) {
  Frame& frame = rt.frame;
  const bool overDays = MODO == kWarningCurves || MODO == kWarningPlotsWeek;
  const int32_t NP = valuesUsed(values);

  std::string title = "AVISO DE REGA";
  if (ITITULO != kWarningPlainTitle)
    title = overDays ? "AVISO DE REGA - Previsão a 7 dias" : "AVISO DE REGA - Previsão a 5 dias";
  openWarningWindow(rt, scale, IUNIT, title);

  // The days counted from the first.
  const int32_t days = overDays ? std::min(NP, static_cast<int32_t>(values.IX_VAL.size())) : 0;
  if (days > 0) {
    const int32_t first = *std::min_element(values.IX_VAL.begin(), values.IX_VAL.begin() + days);
    for (int32_t i = 0; i < days; ++i) values.IX_VAL[static_cast<std::size_t>(i)] -= first;
  }
  const auto day = [&](int32_t i) { return values.IX_VAL[static_cast<std::size_t>(i - 1)]; };

  // Ranges: the x room of the boxes, or the days; y from 0 to the largest
  // field capacity, to whole ticks.
  double XMI = 0, XMA = 100;
  if (overDays) {
    int32_t last = 0;
    for (int32_t i = 1; i <= days; ++i) last = std::max(last, day(i));
    XMA = last + 1;
  }
  double YMI = 0, YMA = 0;
  for (int32_t i = 1; i <= NP; ++i)
    YMA = std::max(YMA, static_cast<double>(values.RMAX[static_cast<std::size_t>(i - 1)]));
  const double RMAXTOP = YMA;
  Y_TICKS yticks;
  DEFINEYTICKS(YMA, YMI, yticks);

  // A tenth of the x range each side; three tenths above and seven below, for
  // the labels and the advice lines.
  const double rx = XMA - XMI, ry = YMA - YMI;
  const double left = XMI - 0.1 * rx, right = XMA + 0.1 * rx;
  const double bottom = YMI - 0.7 * ry, top = YMA + 0.3 * ry;
  const float DIFX = static_cast<float>(right - left);
  const float DIFY = static_cast<float>(top - bottom);
  frame.initFonts();
  if (MODO == kWarningOnePlot) {
    frame.selectFont("t'Times New Roman'h14w8pvb");
    scale.ALTFONTE = 14, scale.LARGFONTE = 8;
  } else if (MODO == kWarningPlotsWeek) {
    frame.selectFont("t'Times New Roman'h10w6pvb");
    scale.ALTFONTE = 10, scale.LARGFONTE = 6;
  } else {
    frame.selectFont("t'Times New Roman'h12w7pvb");
    scale.ALTFONTE = 12, scale.LARGFONTE = 7;
  }
  frame.setWindowCoords(true, left, bottom, right, top);
  scale.XESC = static_cast<float>(scale.NXWIN) / DIFX;
  scale.YESC = static_cast<float>(scale.NYWIN) / DIFY;
  const double h = 0.5 * scale.ALTFONTE / scale.YESC;
  const auto width = [&](const std::string& text) { return frame.textWidth(text) / scale.XESC; };

  GRAFYTICKS(frame, scale, XMI, DIFX, yticks, 8);
  frame.setColor(CORES(8));
  line(frame, XMI, YMI, XMI, YMA);

  const auto at = [&](const std::vector<float>& v, int32_t i) { return v[static_cast<std::size_t>(i - 1)]; };
  if (MODO != kWarningCurves) {
    const BoxRow row = MODO == kWarningOnePlot ? kOneBox : kBoxes;
    const int32_t boxes = MODO == kWarningOnePlot ? std::min(NP, 1) : NP;
    for (int32_t i = 1; i <= boxes; ++i) {
      if (at(values.RESERVA, i) <= 0) continue;
      std::string label = warningDateLabel(values.IDIA[static_cast<std::size_t>(i - 1)],
                                           values.IMES[static_cast<std::size_t>(i - 1)]);
      const double xl = row.start + (i - 1) * (row.width + row.gap);
      const WARNING_BOX box{at(values.RMAX, i), at(values.RLESS, i), at(values.RESERVA, i), at(values.RLSUPER, i),
                            at(values.RLINFER, i)};
      AVISODEREGA(frame, scale, xl, xl + row.width, box, label);
    }
  } else if (days > 0) {
    std::vector<double> x(static_cast<std::size_t>(days));
    std::vector<double> r(x.size()), cc(x.size()), lrfu(x.size()), nsg(x.size()), nig(x.size());
    for (int32_t i = 1; i <= days; ++i) {
      const auto k = static_cast<std::size_t>(i - 1);
      x[k] = day(i) + kDayOffset;
      r[k] = at(values.RESERVA, i), cc[k] = at(values.RMAX, i), lrfu[k] = at(values.RLESS, i);
      nsg[k] = at(values.RLSUPER, i), nig[k] = at(values.RLINFER, i);
    }
    // The reserve in blue, field capacity and the limit in magenta as on the
    // balance graphs, the management levels in green.
    FArray<PLOT_SERIES, kMaxSeries> series;
    series(1) = PLOT_SERIES(days, x, r, 4, 0);
    series(2) = PLOT_SERIES(days, x, cc, 5, 0);
    series(3) = PLOT_SERIES(days, x, lrfu, 5, 0);
    series(4) = PLOT_SERIES(days, x, nsg, 2, 0);
    series(5) = PLOT_SERIES(days, x, nig, 2, 0);
    GRAF(frame, 5, XMA, YMA, XMI, YMI, series, 0);
    const std::size_t last = x.size() - 1;
    frame.setColor(CORES(5));
    textAt(frame, x[last], cc[last] + h, "CC");
    textAt(frame, x[last], lrfu[last] + h, "Lrfu");
    frame.setColor(CORES(2));
    textAt(frame, x[0] - width("nsg"), nsg[0] + h, "nsg");
    textAt(frame, x[0] - width("nig"), nig[0] + h, "nig");

    // A tick under the axis where each day begins, and the day's date
    // between it and the next day's, but for the last day.
    frame.setColor(CORES(8));
    const int32_t lastDay = day(days);
    for (int32_t i = 1; i <= days; ++i) {
      if (i > 1 && day(i) == day(i - 1)) continue;
      line(frame, day(i), YMI, day(i), YMI - 0.018 * ry);
      if (day(i) == lastDay) continue;
      const std::string label = warningDateLabel(values.IDIA[static_cast<std::size_t>(i - 1)],
                                                 values.IMES[static_cast<std::size_t>(i - 1)]);
      textAt(frame, day(i) + 0.5 * (1 - width(label)), YMI - 0.015 * DIFY, label);
    }
  }

  // The advice under the chart: its first line in red, the others in black,
  // half a line apart more after the first.
  const double lineHeight = 2 * h;
  const int32_t lines = std::min<int32_t>(overDays ? kWarningLinesWithDays : kWarningLines,
                                          static_cast<int32_t>(CONSREG.size()));
  double y = YMI - 0.25 * ry;
  for (int32_t k = 1; k <= lines; ++k) {
    frame.setColor(k == 1 ? CORES(1) : CORES(8));
    textAt(frame, left, y, std::string(trimRight(CONSREG[static_cast<std::size_t>(k - 1)])));
    y -= k == 1 ? 1.5 * lineHeight : lineHeight;
  }
  if (MODO != kWarningCurves) {
    // The name of the figures under the boxes, on their line.
    frame.setColor(CORES(8));
    textAt(frame, left, YMI - 0.07 * RMAXTOP, "R-Lrfu=");
  }
  frame.setActiveWindow(kScreenWindow);
}

}  // namespace zorval
