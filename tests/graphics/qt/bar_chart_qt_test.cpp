// Bar charts painted by the Qt frame (offscreen): the pixels of the window's
// image where the hand-computed chart puts its bars, its blank space and its
// axes, and the legend boxes of a chart of a year beside the mean. The grabs
// are saved as PNG beside the test.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "common/runtime.h"
#include "frame/qt/qt_frame.h"
#include "grab_colours.h"
#include "graphics/bar_chart.h"
#include "qt_app.h"

using namespace zorval;
using namespace zorval::test;

namespace {

// The pixel of a point of the chart of days 1 to 32 and values 0 to 20: the
// window spans x -5.2 to 38.2 and y -4 to 24 over 400 x 215 pixels, y up.
QPoint pixelOf(double x, double y) {
  const double px = (x + 5.2) / 43.4 * 399;
  const double py = 214 - (y + 4) / 28 * 214;
  return {static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py))};
}

QRgb at(const QImage& image, double x, double y) { return image.pixel(pixelOf(x, y)) & 0xFFFFFF; }

constexpr QRgb kBlackRgb = 0x000000;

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

// A daily rain series of 2019: the x positions 2 to 367 as the climate-file
// graph makes them, rain on the days of `rainy` (value 2 + day % 17 mm), none
// on the others.
struct DailyRain {
  std::vector<float> x, y;
  std::vector<int> days;  // the rainy days, in order
  explicit DailyRain(int rainy) {
    for (int d = 1; d <= 366; ++d) {
      x.push_back(static_cast<float>(d + 1));
      const bool rains = d <= 365 && d % 5 == rainy;
      y.push_back(rains ? static_cast<float>(2 + d % 17) : 0.0f);
      if (rains) days.push_back(d);
    }
  }
  float value(std::size_t k) const { return y[static_cast<std::size_t>(days[k] - 1)]; }
};

// The row of the x axis: the row with the most black pixels.
int axisRow(const QImage& image) {
  int best = 0, most = -1;
  for (int r = 0; r < image.height(); ++r) {
    int n = 0;
    for (int c = 0; c < image.width(); ++c) n += (image.pixel(c, r) & 0xFFFFFF) == kBlackRgb;
    if (n > most) most = n, best = r;
  }
  return best;
}

// The bars of `color` standing on the axis, each a run of columns with its
// height in rows (the colour unbroken from the axis up), from the left. Only
// the bars are read: the legend and its text, wherever the fonts of the
// machine put them, stand off the axis.
std::vector<std::pair<int, int>> barsOf(const QImage& image, QRgb color) {
  const int axis = axisRow(image);
  std::vector<std::pair<int, int>> runs;  // first column, height
  bool inRun = false;
  for (int c = 0; c < image.width(); ++c) {
    int bottom = -1;
    for (int r = axis - 1; r >= std::max(0, axis - 3) && bottom < 0; --r)
      if ((image.pixel(c, r) & 0xFFFFFF) == color) bottom = r;
    int height = 0;
    if (bottom >= 0) {
      int top = bottom;
      while (top > 0 && (image.pixel(c, top - 1) & 0xFFFFFF) == color) --top;
      height = axis - top;
    }
    if (height > 0 && !inRun) runs.push_back({c, height});
    if (height > 0 && inRun) runs.back().second = std::max(runs.back().second, height);
    inRun = height > 0;
  }
  return runs;
}

// Any pixel of `color` in the image.
bool shows(const QImage& image, QRgb color) {
  for (int r = 0; r < image.height(); ++r)
    for (int c = 0; c < image.width(); ++c)
      if ((image.pixel(c, r) & 0xFFFFFF) == color) return true;
  return false;
}

// Each rainy day is one bar of its colour, as tall as its rain against the
// tallest.
void expectRainBars(const QImage& image, QRgb color, const DailyRain& rain) {
  const auto runs = barsOf(image, color);
  ASSERT_EQ(runs.size(), rain.days.size());
  float most = 0;
  int tallest = 0;
  for (std::size_t k = 0; k < rain.days.size(); ++k) {
    most = std::max(most, rain.value(k));
    tallest = std::max(tallest, runs[k].second);
  }
  for (std::size_t k = 0; k < rain.days.size(); ++k)
    EXPECT_NEAR(static_cast<double>(runs[k].second) / tallest, rain.value(k) / most, 0.12) << "day " << rain.days[k];
  // Nothing ran over the window: its corners and most of it stay white.
  EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, kWhiteRgb);
  EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1) & 0xFFFFFF, kWhiteRgb);
  long white = 0;
  for (int r = 0; r < image.height(); ++r)
    for (int c = 0; c < image.width(); ++c) white += (image.pixel(c, r) & 0xFFFFFF) == kWhiteRgb;
  EXPECT_GT(white, 6L * image.width() * image.height() / 10);
}

TEST(BarChartQt, DailyRainOf2019ShowsBlueOnlyWhereItRains) {
  test::ensureQtApp();
  for (const QSize size : {QSize(400, 215), QSize(900, 600)}) {
    SCOPED_TRACE(size.width());
    // The series mean of a rain file: blue bars, the "Media" box.
    {
      QtChart c;
      const DailyRain mean(0);
      c.bars.GRAFBAR(c.rt, c.scale, size.width(), size.height(),
                     BAR_SERIES{1, 366, 2019, mean.x, mean.y, mean.y, kBarsMean, 1, "Valores"}, c.flag);
      const QImage image =
          c.frame.windowImage(c.rt.units.windowOfUnit(kGraphWindowUnit)).convertToFormat(QImage::Format_RGB32);
      ASSERT_EQ(image.size(), size);
      image.save(QStringLiteral(ZORVAL_TEST_OUTPUT_DIR "/bar_chart_daily_mean_%1.png").arg(size.width()), "PNG");
      expectRainBars(image, kBlueRgb, mean);
      EXPECT_FALSE(shows(image, kMagentaRgb));
    }
    // 2019 beside the mean: the year's rain magenta, the mean's blue, each
    // on its own days.
    {
      QtChart c;
      const DailyRain year(0), mean(2);
      c.bars.GRAFBAR(c.rt, c.scale, size.width(), size.height(),
                     BAR_SERIES{1, 366, 2019, year.x, mean.y, year.y, kBarsWithYear, 1, "Valores"}, c.flag);
      const QImage image =
          c.frame.windowImage(c.rt.units.windowOfUnit(kGraphWindowUnit)).convertToFormat(QImage::Format_RGB32);
      image.save(QStringLiteral(ZORVAL_TEST_OUTPUT_DIR "/bar_chart_daily_year_%1.png").arg(size.width()), "PNG");
      expectRainBars(image, kBlueRgb, mean);
      expectRainBars(image, kMagentaRgb, year);
    }
  }
}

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
