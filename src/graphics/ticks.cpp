#include "graphics/ticks.h"

#include <cmath>
#include <string_view>

#include "common/calendar.h"
#include "common/layout.h"

namespace zorval {

namespace {

// A whole number in the layout (I4); one too wide fills the field with '*'.
std::string labelI4(double value) {
  static const Layout layout = Layout::parse("(I4)");
  const bool fits = std::abs(value) < 1e6;
  const int32_t v = fits ? static_cast<int32_t>(value) : 99999;
  const OutItem items[] = {OutItem(v)};
  return formatRecords(layout, items).records.at(0);
}

// The steps tried after 35 when a range needs more ticks than the arrays
// hold: 50, 100, 200, 250, 500, 1000, 2000, 2500, 5000, ...
double nextStep(double step) {
  if (step < 50) return 50;
  double decade = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
  const double mantissa = step / decade;
  if (mantissa < 1.5) return 2 * decade;
  if (mantissa < 2.25) return 2.5 * decade;
  if (mantissa < 3.75) return 5 * decade;
  return 10 * decade;
}

// The first step of the table, by the width of the range.
double tableStep(float range) {
  if (range > 300) return 35;
  if (range > 250) return 30;
  if (range > 200) return 25;
  if (range > 150) return 20;
  if (range > 100) return 15;
  if (range > 50) return 10;
  if (range > 30) return 5;
  if (range > 10) return 2;
  return 1;
}

// Lays the ticks out with one step; false when they would not fit the arrays.
bool layTicks(double step, double yma, double& ymi, Y_TICKS& t, double& top) {
  double k = 0;
  if (ymi < 0) {
    bool reached = false;
    for (int pass = 1; pass <= 30; ++pass) {
      k -= step;
      if (k < ymi) {
        ymi = k;
        k -= step;
        reached = true;
        break;
      }
    }
    if (!reached) k = -30 * step;
  } else {
    k = std::trunc(ymi);
  }
  int32_t n = 0;
  do {
    if (n == kMaxYTicks) return false;
    ++n;
    k += step;
    t.YTICK(n) = k;
    t.YLABEL(n) = labelI4(k);
  } while (!(k >= yma));
  t.NYTICKS = n;
  top = k;
  return true;
}

}  // namespace

void DEFINEYTICKS(double& YMA, double& YMI, Y_TICKS& ticks) {
  const float range = static_cast<float>(YMA - YMI);
  // Beyond 665 units the table's steps need more than 20 ticks; the step then
  // grows until the ticks fit. A range no step can cover (not a number) keeps
  // the 20 ticks of the largest step tried.
  constexpr double kLargestStep = 1e15;
  for (double step = tableStep(range);; step = nextStep(step)) {
    double ymi = YMI, top = YMA;
    const bool fits = layTicks(step, YMA, ymi, ticks, top);
    if (fits || step >= kLargestStep) {
      if (!fits) {
        ticks.NYTICKS = kMaxYTicks;
        top = ticks.YTICK(kMaxYTicks);
      }
      YMI = ymi;
      YMA = top;
      return;
    }
  }
}

void DEFINEXTICKS(int32_t MESI, double& XMA, double& XMI, X_TICKS& ticks, int32_t IANO, int32_t februaryDays) {
  // Ten-day periods of a calendar year from January, and the month lengths.
  FArray<float, 36> IDEC{};
  FArray<int32_t, 12> IMES{};
  for (int32_t m = 1; m <= 12; ++m) {
    IMES(m) = m == 2 && februaryDays > 0 ? februaryDays : daysInMonth(m, IANO);
    for (int32_t k = 1; k <= kTenDaysPerMonth; ++k)
      IDEC(tenDayIndex(m, k)) = static_cast<float>(tenDayLength(k, IMES(m)));
  }
  constexpr std::string_view kNames = "JanFevMarAbrMaiJunJulAgoSetOutNovDez";

  ticks.NXPTICKS = 0;
  ticks.NXGTICKS = 1;

  // The month holding XMI. A minimum past the end of the calendar year lies
  // in no month; the axis then starts at December.
  int32_t first = 12;
  int32_t end = 0;
  for (int32_t m = 1; m <= 12; ++m) {
    end += IMES(m);
    if (end > XMI) {
      first = m;
      break;
    }
  }
  int32_t before = 0;
  for (int32_t m = 1; m < first; ++m) before += IMES(m);
  double D = before + 1;
  ticks.XTICKG(1) = D;

  int32_t K = tenDayIndex(MESI, 1) - 1;
  int32_t L = MESI - 1;
  for (int32_t month = 1; month <= kMaxAxisMonths; ++month) {
    L = L == 12 ? 1 : L + 1;
    ticks.XLABEL(month) = kNames.substr(static_cast<std::size_t>(3 * (L - 1)), 3);
    for (int32_t period = 1; period <= 3; ++period) {
      K = K == 36 ? 1 : K + 1;
      D += IDEC(K);
      if (period < 3) {
        ++ticks.NXPTICKS;
        ticks.XTICKP(ticks.NXPTICKS) = D;
      } else {
        ++ticks.NXGTICKS;
        ticks.XTICKG(ticks.NXGTICKS) = D;
      }
    }
    if (D >= XMA) {
      XMA = D;
      XMI = ticks.XTICKG(1);
      return;
    }
  }
}

void GRAFYTICKS(Frame& frame, const GRAPH_SCALE& scale, double XMI, float DIFX, const Y_TICKS& ticks,
                int32_t ICOLOR) {
  const double digit = frame.textWidth("8") / scale.XESC;
  frame.setColor(scale.COLORS(ICOLOR));
  const double left = XMI - 0.005 * DIFX;
  const double right = XMI + 0.005 * DIFX;
  const double halfFont = 0.5 * scale.ALTFONTE / scale.YESC;
  for (int32_t i = 1; i <= ticks.NYTICKS; ++i) {
    frame.moveTo(left, ticks.YTICK(i));
    frame.lineTo(right, ticks.YTICK(i));
    // The label ends one digit's width left of the tick; it hangs from its
    // top, so half a font height up centres it on the tick.
    const double width = frame.textWidth(ticks.YLABEL(i)) / scale.XESC;
    frame.moveTo(left - width - digit, ticks.YTICK(i) + halfFont);
    frame.drawText(ticks.YLABEL(i));
  }
}

void GRAFXTICKS(Frame& frame, const GRAPH_SCALE& scale, double YMI, float DIFY, const X_TICKS& ticks) {
  frame.setColor(kBlack);
  for (int32_t i = 1; i <= ticks.NXPTICKS; ++i) {
    frame.moveTo(ticks.XTICKP(i), YMI);
    frame.lineTo(ticks.XTICKP(i), YMI - 0.006 * DIFY);
  }
  // The first big tick lies on the y axis.
  for (int32_t i = 2; i <= ticks.NXGTICKS; ++i) {
    frame.moveTo(ticks.XTICKG(i), YMI);
    frame.lineTo(ticks.XTICKG(i), YMI - 0.018 * DIFY);
  }
  for (int32_t i = 1; i <= ticks.NXGTICKS - 1; ++i) {
    const double width = frame.textWidth(ticks.XLABEL(i)) / scale.XESC;
    frame.moveTo(ticks.XTICKG(i) + 0.5 * (ticks.XTICKG(i + 1) - ticks.XTICKG(i) - width), YMI - 0.015 * DIFY);
    frame.drawText(ticks.XLABEL(i));
  }
}

}  // namespace zorval
