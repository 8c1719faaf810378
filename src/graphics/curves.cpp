#include "graphics/curves.h"

#include <algorithm>
#include <string>

#include "common/layout.h"
#include "common/text_field.h"

namespace zorval {

namespace {

// The part of a series its arrays can hold: a count above the declared size
// draws what the arrays have, never past them.
int32_t pointsOf(const PLOT_SERIES& s) {
  const auto held = static_cast<int32_t>(std::min(s.X.size(), s.Y.size()));
  return std::min(s.N, held);
}

}  // namespace

void GRAF(Frame& frame, int32_t NSERIES, double XMA, double YMA, double XMI, double YMI,
          const FArray<PLOT_SERIES, kMaxSeries>& series, int32_t ILEGENDA) {
  frame.setColor(CORES(8));
  frame.moveTo(XMI, YMI);
  frame.lineTo(XMA, YMI);
  frame.moveTo(XMI, YMI);
  frame.lineTo(XMI, YMA);

  const float spacing = static_cast<float>(0.125 * (YMA - YMI));
  const int32_t count = std::clamp(NSERIES, 0, kMaxSeries);
  for (int32_t k = 1; k <= count; ++k) {
    const PLOT_SERIES& s = series(k);
    frame.setColor(CORES(s.IC));
    if (ILEGENDA == 1) {
      const double yleg = YMI + k * static_cast<double>(spacing);
      frame.moveTo(XMA, yleg);
      frame.lineTo(XMA + 0.03 * (XMA - XMI), yleg);
    }
    const int32_t n = pointsOf(s);
    if (n < 1) continue;
    if (s.IMARCA > 0) {
      // 0.5375 is 215/400, the height over the width of the default graph
      // window, in which these dots are round.
      double hx = 0.012 * 0.5375 * (XMA - XMI);
      double hy = 0.012 * (YMA - YMI);
      if (k == 1 || k == 6) hx = hy = 0.05 * (XMA - XMI);
      for (int32_t i = 1; i <= n; ++i) {
        const double x = s.X[static_cast<std::size_t>(i - 1)];
        const double y = s.Y[static_cast<std::size_t>(i - 1)];
        frame.ellipse(true, x - hx, y - hy, x + hx, y + hy);
      }
    } else {
      frame.moveTo(s.X[0], s.Y[0]);
      for (int32_t i = 2; i <= n; ++i)
        frame.lineTo(s.X[static_cast<std::size_t>(i - 1)], s.Y[static_cast<std::size_t>(i - 1)]);
    }
  }
}

void TEXTO(Frame& frame, const GRAPH_SCALE& scale, int32_t IANOX, const LABEL_PLACES& labels, const PLOT_RANGE& range,
           int32_t ICODE) {
  const auto [XLAB, YLAB1, YLAB2, YLAB3, YLAB4] = labels;
  const auto [XMI, XMA, YMI, YMA] = range;
  const double h = 0.5 * scale.ALTFONTE / scale.YESC;
  const double rx = XMA - XMI;
  auto width = [&](const std::string& text) { return frame.textWidth(text) / scale.XESC; };
  auto textAt = [&](double x, double y, const std::string& text) {
    frame.moveTo(x, y);
    frame.drawText(text);
  };

  if (IANOX > 1900 && IANOX < 3000) {
    static const Layout yearLayout = Layout::parse("('(',I4,')')");
    const OutItem items[] = {OutItem(IANOX)};
    frame.setColor(kBlue);
    textAt(XMA, 1.08 * YMA, formatRecords(yearLayout, items).records.at(0));
  }

  std::string title, unit;
  switch (ICODE) {
    case kReserveGraph: title = "Reserva util de água no solo"; unit = "(mm)"; break;
    case kMoistureGraph: title = "% de humidade do solo"; unit = "(%)"; break;
    case kVariablesGraph: title = "     Variaveis do balanço hídrico"; unit = "(mm/dia)"; break;
    case kReservePctGraph: title = "% da reserva utilizavel do solo"; unit = "(%)"; break;
    default: return;  // a graph of no known type has only its year
  }
  const bool lineLabels = ICODE != kVariablesGraph;

  // The variables' title is centred by its letters, without its leading blanks.
  const double w = width(std::string(trimBlanks(title)));
  double x = lineLabels ? XMI + 0.5 * (rx - w - 0.1 * rx) : XMI + 0.5 * (rx - w);
  double y = YMA + 0.1 * (YMA - YMI);
  if (lineLabels) {
    // A legend line of the main curve, then the title: the two are centred.
    frame.setColor(kBlue);
    frame.moveTo(x, y);
    frame.lineTo(x + 0.1 * rx, y);
    x += 0.1 * rx;
  }
  frame.setColor(kBlack);
  y += h;
  textAt(x, y, title);
  textAt(XMI - width(unit), y, unit);

  if (!lineLabels) {
    const double xn = XMA + 0.035 * rx;
    frame.setColor(CORES(1));
    textAt(xn, YLAB1 + h, "Ascap");
    frame.setColor(CORES(4));
    textAt(xn, YLAB2 + h, "ETc");
    frame.setColor(CORES(2));
    textAt(xn, YLAB3 + h, "ETm");
    frame.setColor(CORES(5));
    textAt(xn, YLAB4 + h, "Pre");
    frame.setColor(kWhite);
    return;
  }
  frame.setColor(CORES(5));
  textAt(XLAB, YLAB1 + h, "CC");
  textAt(XLAB, YLAB2 + h, "LRFU");
  if (ICODE == kMoistureGraph) textAt(XLAB, YLAB3 + h, "CE");
}

}  // namespace zorval
