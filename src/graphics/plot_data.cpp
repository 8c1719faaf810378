#include "graphics/plot_data.h"

#include <algorithm>

namespace zorval {

namespace {

constexpr float kNoValue = -1.0F;

// The x range of a graph: from the first to the last period line; a season
// without period lines spans its points instead.
void xRange(PLOT_DATA& d) {
  if (d.NUM2 > 0) {
    d.XMI = d.XCCLRO(1);
    d.XMA = d.XCCLRO(d.NUM2);
    return;
  }
  d.XMI = 0;
  d.XMA = 0;
  for (int32_t i = 1; i <= d.NUM1; ++i) {
    d.XMI = i == 1 ? d.XRES(i) : std::min(d.XMI, d.XRES(i));
    d.XMA = i == 1 ? d.XRES(i) : std::max(d.XMA, d.XRES(i));
  }
}

int32_t periodCount(const PERIOD_LINES& lines) { return std::clamp(lines.NPERL, 0, PERIOD_LINE_LIMIT); }
int32_t pointCount(int32_t n) { return std::clamp(n, 0, CURVE_POINT_LIMIT); }

}  // namespace

void LEDBL(const CURVE_POINTS& points, const PERIOD_LINES& lines, PLOT_DATA& d) {
  d.XMA = 0, d.YMA = 0, d.XMI = 0, d.YMI = 0;
  d.MESI = points.MESIX;
  d.IANO = points.IANOX;
  d.februaryDays = points.februaryDaysX;
  d.NUM1 = pointCount(points.NPT1);
  d.NUM2 = periodCount(lines);
  for (int32_t i = 1; i <= d.NUM1; ++i) {
    d.XRES(i) = points.DIAX(i);
    d.YRES(i) = points.R0X(i);
    d.YMA = std::max(d.YMA, d.YRES(i));
  }
  for (int32_t k = 1; k <= d.NUM2; ++k) {
    d.XCCLRO(k) = lines.NPERIODOS(k);
    d.YCC(k) = lines.DESRU(k);
    d.YLRO(k) = lines.DESRFU(k);
    d.YMA = std::max(d.YMA, d.YCC(k));
  }
  xRange(d);
}

void LEDHU(CURVE_POINTS& points, const PERIOD_LINES& lines, PLOT_DATA& d) {
  d.XMA = 0, d.YMA = 0, d.YMA1 = 0, d.XMI = 0, d.YMI = 500;
  d.MESI = points.MESIX;
  d.IANO = points.IANOX;
  d.februaryDays = points.februaryDaysX;
  d.NUM1 = pointCount(points.NPT2);
  d.NUM2 = periodCount(lines);

  for (int32_t i = 1; i <= d.NUM1; ++i) {
    d.XRES(i) = points.DIAXHU(i);
    d.YRES(i) = points.HUMRX(i);
    d.YASCAP(i) = points.ACPX(i);
    d.YETA(i) = points.ETAPX(i);
    d.YP(i) = points.PPX(i);
    // Where the balance recorded only the reserve, the curves go on level
    // from the point before.
    if (i > 1) {
      if (d.YRES(i) == kNoValue) d.YRES(i) = d.YRES(i - 1);
      if (d.YASCAP(i) == kNoValue) d.YASCAP(i) = d.YASCAP(i - 1);
      if (d.YETA(i) == kNoValue) d.YETA(i) = d.YETA(i - 1);
      if (d.YP(i) == kNoValue) d.YP(i) = d.YP(i - 1);
      if (points.RAZX(i) == kNoValue) points.RAZX(i) = points.RAZX(i - 1);
    }
  }

  // ETm = ETa / (ETa/ETm). A ratio of 0 or below (an empty root zone, or no
  // ratio at the first point) gives no ETm: such a point takes the ETm of
  // the nearest earlier point that has one, or at the start of the season
  // that of the first later one (0 when no point has one), so that the range
  // of the graph stays finite.
  int32_t firstWithRatio = 0;
  for (int32_t i = 1; i <= d.NUM1 && firstWithRatio == 0; ++i)
    if (points.RAZX(i) > 0) firstWithRatio = i;
  const double startETm = firstWithRatio > 0 ? d.YETA(firstWithRatio) / points.RAZX(firstWithRatio) : 0.0;
  for (int32_t i = 1; i <= d.NUM1; ++i) {
    if (points.RAZX(i) > 0)
      d.YETM(i) = d.YETA(i) / points.RAZX(i);
    else
      d.YETM(i) = firstWithRatio > 0 && i > firstWithRatio ? d.YETM(i - 1) : startETm;
  }

  for (int32_t i = 1; i <= d.NUM1; ++i) {
    d.YMA = std::max(d.YMA, d.YRES(i));
    d.YMA1 = std::max({d.YMA1, static_cast<float>(d.YASCAP(i)), static_cast<float>(d.YETA(i)),
                       static_cast<float>(d.YETM(i)), static_cast<float>(d.YP(i))});
  }

  for (int32_t k = 1; k <= d.NUM2; ++k) {
    d.XCCLRO(k) = lines.NPERIODOS(k);
    d.YLRO(k) = lines.DESHLRFU(k);
    d.YCC(k) = lines.DESCC(k);
    d.YCE(k) = lines.DESCE(k);
    d.YMI = std::min(d.YMI, d.YCE(k));
    d.YMA = std::max(d.YMA, d.YCC(k));
  }
  xRange(d);
  // A margin under the wilting-point line.
  if (d.YMI > 3) d.YMI = d.YMI - 2;
}

}  // namespace zorval
