// The soil-water graph windows painted by the Qt frame (offscreen), code 5,
// from the records of a season whose root zone grows on a soil given by field
// capacity and wilting point. The grabs of the three windows are saved as PNG
// beside the test.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "common/runtime.h"
#include "frame/qt/qt_frame.h"
#include "grab_colours.h"
#include "graphics/balance_graphs.h"
#include "qt_app.h"

using namespace zorval;
using namespace zorval::test;

namespace {

constexpr QRgb kRedRgb = 0xFF0000;

// 1 March to 29 June 2001 (days 60 to 180 of a January axis), roots from
// 0.3 m to 0.9 m in a soil of 30 % at field capacity and 15 % at the wilting
// point: 150 mm of available water per metre, half of it readily available.
// Each day the crop takes 5 mm, four fifths of its ETm; 40 mm of irrigation come when the reserve
// falls under the limit, capped by what the root zone holds.
struct Season {
  std::unique_ptr<CURVE_POINTS> points = std::make_unique<CURVE_POINTS>();
  std::unique_ptr<PERIOD_LINES> lines = std::make_unique<PERIOD_LINES>();
  std::unique_ptr<OBSERVATIONS> obs = std::make_unique<OBSERVATIONS>();

  static double depth(double day) { return 0.3 + 0.6 * (day - 60) / 120; }

  Season() {
    CURVE_POINTS& p = *points;
    p.IANOX = 2001, p.MESIX = 3;
    for (int32_t day = 60; day <= 180; day += 10) {
      const int32_t k = ++lines->NPERL;
      const float ru = static_cast<float>(150 * depth(day));
      lines->NPERIODOS(k) = day, lines->DESRU(k) = ru, lines->DESRFU(k) = ru / 2;
      lines->DESCC(k) = 30, lines->DESHLRFU(k) = 22.5F, lines->DESCE(k) = 15;
    }
    double reserve = 150 * depth(60);
    for (int32_t day = 60; day <= 180; ++day) {
      const double ru = 150 * depth(day);
      reserve -= 5;
      if (reserve < ru / 2) reserve = std::min(reserve + 40, ru);
      const int32_t i = ++p.NPT1;
      p.DIAX(i) = static_cast<float>(day), p.R0X(i) = static_cast<float>(reserve);
      p.NPT2 = i;
      p.DIAXHU(i) = static_cast<float>(day);
      p.HUMRX(i) = static_cast<float>(15 + reserve / (depth(day) * 1000) * 100);
      p.ACPX(i) = 0.5F, p.ETAPX(i) = 5, p.RAZX(i) = 0.8F, p.PPX(i) = day % 30 == 0 ? 12 : 0;
    }
    // One observation on day 100: 70 mm, 24 % in a root zone of 0.5 m.
    obs->NOBS = 1;
    obs->XOBS(1) = 100, obs->YOBS(1) = 24, obs->YOBSR(1) = 70;
  }
};

// Whether a pixel of the colour lies within `r` pixels of (x, y).
bool colourNear(const QImage& image, double x, double y, QRgb colour, int r = 3) {
  const int cx = static_cast<int>(std::lround(x)), cy = static_cast<int>(std::lround(y));
  for (int py = cy - r; py <= cy + r; ++py)
    for (int px = cx - r; px <= cx + r; ++px)
      if (image.valid(px, py) && (image.pixel(px, py) & 0xFFFFFF) == colour) return true;
  return false;
}

int count(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == colour) ++n;
  return n;
}

TEST(BalanceGraphsQt, CodeFiveOnAGrowingRootZone) {
  test::ensureQtApp();
  QtFrame frame;
  Runtime rt(frame);
  GRAPH_SCALE scale;
  auto graphs = std::make_unique<BalanceGraphs>();
  Season s;
  int32_t flag = 0;
  GRAFIC_REQUEST request{kGraficObservations, 0, 400, 215};
  graphs->GRAFIC(rt, scale, request, *s.points, *s.lines, "teste", flag, *s.obs);

  QImage images[3];
  const char* names[] = {"balance_reserve.png", "balance_moisture.png", "balance_variables.png"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(names[k]);
    images[k] = frame.windowImage(rt.units.windowOfUnit(66 + k)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(images[k].size(), QSize(400, 215));
    const QString path = QStringLiteral(ZORVAL_TEST_OUTPUT_DIR "/") + QString::fromLatin1(names[k]);
    EXPECT_TRUE(images[k].save(path, "PNG"));
    EXPECT_GT(QFileInfo(path).size(), 0);
    // A white window: its corners, and most of it.
    EXPECT_EQ(images[k].pixel(1, 1) & 0xFFFFFF, kWhiteRgb);
    EXPECT_EQ(images[k].pixel(398, 213) & 0xFFFFFF, kWhiteRgb);
    EXPECT_GT(count(images[k], kWhiteRgb), 400 * 215 * 3 / 4);
    EXPECT_LT(count(images[k], kMagentaRgb), 400 * 215 / 10);
    EXPECT_GT(count(images[k], kBlueRgb), 100);  // the reserve, the moisture, ETa
  }

  // Window 1 spans x 35.6 to 206.4 (days 60 to 182, a fifth aside) and y
  // -40.5 to 162 (0 to 135 mm); the observation of 70 mm on day 100 is a red
  // dot at pixel (150.8, 97.7).
  EXPECT_TRUE(colourNear(images[0], (100 - 35.6) / 170.8 * 400, (162 - 70) / 202.5 * 215, kRedRgb));
  // Window 2: y 7.6 to 34.6 (13 to 31 %); 24 % on day 100 at (150.8, 84.4).
  EXPECT_TRUE(colourNear(images[1], (100 - 35.6) / 170.8 * 400, (34.6 - 24) / 27 * 215, kRedRgb));
  // The blue reserve curve on day 100 (its 70-odd mm there are no fixed pixel,
  // but the curve crosses that column).
  bool blueColumn = false;
  const int column = static_cast<int>(std::lround((100 - 35.6) / 170.8 * 400));
  for (int y = 0; y < 215; ++y) blueColumn = blueColumn || (images[0].pixel(column, y) & 0xFFFFFF) == kBlueRgb;
  EXPECT_TRUE(blueColumn);
  EXPECT_EQ(flag, 1);
}

}  // namespace
