// Bar charts painted by the Qt frame (offscreen): the pixels of the window's
// image where the hand-computed chart puts its bars, its blank space and its
// axes, and the legend boxes of a chart of a year beside the mean. The grabs
// are saved as PNG beside the test.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <cmath>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "frame/qt/qt_frame.h"
#include "graphics/bar_chart.h"
#include "qt_app.h"

using namespace zorval;

namespace {

// The pixel of a point of the chart of days 1 to 32 and values 0 to 20: the
// window spans x -5.2 to 38.2 and y -4 to 24 over 400 x 215 pixels, y up.
QPoint pixelOf(double x, double y) {
  const double px = (x + 5.2) / 43.4 * 399;
  const double py = 214 - (y + 4) / 28 * 214;
  return {static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py))};
}

QRgb at(const QImage& image, double x, double y) { return image.pixel(pixelOf(x, y)) & 0xFFFFFF; }

constexpr QRgb kBlueRgb = 0x0000FF;
constexpr QRgb kWhiteRgb = 0xFFFFFF;
constexpr QRgb kBlackRgb = 0x000000;
constexpr QRgb kMagentaRgb = 0xFF00FF;

struct QtChart {
  QtFrame frame;
  Runtime rt{frame};
  GRAPH_SCALE scale;
  BarChart bars;
  int32_t flag = 0;

  QImage draw(int32_t type, const std::vector<float>& y, const std::vector<float>& second, const char* png) {
    const std::vector<float> x = {1, 11, 21, 32};
    bars.GRAFBAR(rt, scale, 400, 215, BAR_SERIES{1, 4, 2001, x, y, second, type, 5, "Barras"}, flag);
    QImage image = frame.windowImage(rt.units.windowOfUnit(kGraphWindowUnit)).convertToFormat(QImage::Format_RGB32);
    const QString path = QStringLiteral(ZORVAL_TEST_OUTPUT_DIR "/") + QString::fromLatin1(png);
    EXPECT_TRUE(image.save(path, "PNG"));
    EXPECT_GT(QFileInfo(path).size(), 0);
    return image;
  }
};

TEST(BarChartQt, TheHandComputedChartInPixels) {
  test::ensureQtApp();
  QtChart c;
  const QImage image = c.draw(kBarsGlobal, {10, 20, 15, 0}, {10, 20, 15, 0}, "bar_chart_global.png");
  ASSERT_EQ(image.size(), QSize(400, 215));
  EXPECT_EQ(at(image, 16, 10), kBlueRgb);      // the centre of the second bar
  EXPECT_EQ(at(image, 6, 5), kBlueRgb);        // and of the first
  EXPECT_EQ(at(image, 16, 22.5), kWhiteRgb);   // above the bars
  EXPECT_EQ(at(image, 36, 10), kWhiteRgb);     // right of them: no legend
  // Down the middle of the second bar, the first colour met is its outline.
  QRgb first = kWhiteRgb;
  for (int row = pixelOf(16, 22).y(); row <= pixelOf(16, 18).y() && first == kWhiteRgb; ++row)
    first = image.pixel(pixelOf(16, 0).x(), row) & 0xFFFFFF;
  EXPECT_EQ(first, kMagentaRgb);
  // The axes are black where no bar stands on them: the y axis above the
  // first bar, the x axis's big tick under its end.
  EXPECT_EQ(at(image, 1, 15), kBlackRgb);
  EXPECT_EQ(at(image, 32, -0.3), kBlackRgb);
}

TEST(BarChartQt, YearBesideTheMeanWithItsLegend) {
  test::ensureQtApp();
  QtChart c;
  const QImage image = c.draw(kBarsWithYear, {10, 20, 15, 0}, {4, 8, 2, 0}, "bar_chart_year.png");
  EXPECT_EQ(at(image, 3.5, 2), kMagentaRgb);  // the year's half of the first period
  EXPECT_EQ(at(image, 8.5, 5), kBlueRgb);     // the mean's half
  EXPECT_EQ(at(image, 33.24, 21.6), kBlueRgb);     // the "Media" box
  EXPECT_EQ(at(image, 33.24, 18.4), kMagentaRgb);  // the year's box
}

}  // namespace
