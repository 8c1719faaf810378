// The plot data of the soil-water graphs, taken from hand-filled curve points
// and period lines.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "graphics/plot_data.h"

using namespace zorval;

namespace {

struct Records {
  std::unique_ptr<CURVE_POINTS> points = std::make_unique<CURVE_POINTS>();
  std::unique_ptr<PERIOD_LINES> lines = std::make_unique<PERIOD_LINES>();
  std::unique_ptr<PLOT_DATA> data = std::make_unique<PLOT_DATA>();

  // A moisture point: day, moisture, capillary rise, ETa, ratio, rain.
  void moisture(float day, float hum, float acp, float eta, float raz, float pp) {
    const int32_t i = ++points->NPT2;
    points->DIAXHU(i) = day, points->HUMRX(i) = hum, points->ACPX(i) = acp;
    points->ETAPX(i) = eta, points->RAZX(i) = raz, points->PPX(i) = pp;
  }
  // A period line: day, available water, limit (mm), and moistures at field
  // capacity, at the limit and at the wilting point (%).
  void line(int32_t day, float ru, float rfu, float cc, float hl, float ce) {
    const int32_t k = ++lines->NPERL;
    lines->NPERIODOS(k) = day, lines->DESRU(k) = ru, lines->DESRFU(k) = rfu;
    lines->DESCC(k) = cc, lines->DESHLRFU(k) = hl, lines->DESCE(k) = ce;
  }
};

TEST(Ledbl, TheReserveCurveAndItsSteps) {
  Records r;
  r.points->IANOX = 2001, r.points->MESIX = 2;
  const float days[] = {32, 40.5F, 60}, reserve[] = {50, 42.3F, 30};
  for (int i = 0; i < 3; ++i) r.points->DIAX(i + 1) = days[i], r.points->R0X(i + 1) = reserve[i];
  r.points->NPT1 = 3;
  r.line(32, 50, 25, 0, 0, 0);
  r.line(60, 55, 27.5F, 0, 0, 0);
  LEDBL(*r.points, *r.lines, *r.data);
  const PLOT_DATA& d = *r.data;
  EXPECT_EQ(d.NUM1, 3);
  EXPECT_EQ(d.NUM2, 2);
  EXPECT_DOUBLE_EQ(d.XRES(2), 40.5);
  EXPECT_DOUBLE_EQ(d.YRES(2), 42.3F);
  EXPECT_DOUBLE_EQ(d.XCCLRO(2), 60);
  EXPECT_DOUBLE_EQ(d.YCC(2), 55);
  EXPECT_DOUBLE_EQ(d.YLRO(2), 27.5);
  // x from the first to the last line, y from 0 to the largest available water.
  EXPECT_DOUBLE_EQ(d.XMI, 32);
  EXPECT_DOUBLE_EQ(d.XMA, 60);
  EXPECT_DOUBLE_EQ(d.YMI, 0);
  EXPECT_DOUBLE_EQ(d.YMA, 55);
  EXPECT_EQ(d.MESI, 2);
  EXPECT_EQ(d.IANO, 2001);
}

TEST(Ledbl, NoPointsStillGivesTheLinesAndTheRange) {
  Records r;
  r.line(10, 80, 40, 0, 0, 0);
  r.line(100, 120, 60, 0, 0, 0);
  LEDBL(*r.points, *r.lines, *r.data);
  EXPECT_EQ(r.data->NUM1, 0);
  EXPECT_EQ(r.data->NUM2, 2);
  EXPECT_DOUBLE_EQ(r.data->XMI, 10);
  EXPECT_DOUBLE_EQ(r.data->XMA, 100);
  EXPECT_DOUBLE_EQ(r.data->YMA, 120);
}

TEST(PlotData, NoPeriodLineSpansThePoints) {
  Records r;
  const float days[] = {45, 20, 70};
  for (int i = 0; i < 3; ++i) {
    r.points->DIAX(i + 1) = days[i], r.points->R0X(i + 1) = 10;
    r.moisture(days[i], 25, 0, 2, 1, 0);
  }
  r.points->NPT1 = 3;
  LEDBL(*r.points, *r.lines, *r.data);
  EXPECT_DOUBLE_EQ(r.data->XMI, 20);
  EXPECT_DOUBLE_EQ(r.data->XMA, 70);
  LEDHU(*r.points, *r.lines, *r.data);
  EXPECT_DOUBLE_EQ(r.data->XMI, 20);
  EXPECT_DOUBLE_EQ(r.data->XMA, 70);
  EXPECT_EQ(r.data->NUM2, 0);
  // No wilting-point line below 500: the minimum is 500 less the margin.
  EXPECT_DOUBLE_EQ(r.data->YMI, 498);
}

TEST(Ledhu, TheMinimumUnderTheWiltingPointLines) {
  struct Case {
    std::vector<float> wilting;
    double ymi;
  } cases[] = {
      {{12.5F, 14}, 10.5},  // a margin of 2 under the lowest
      {{2.5F, 8}, 2.5},     // 3 or less: no margin
      {{3, 9}, 3},
      {{600, 700}, 498},    // none below 500
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wilting[0]);
    Records r;
    r.moisture(30, 25, 0, 2, 1, 0);
    int32_t day = 30;
    for (float ce : c.wilting) r.line(day += 10, 50, 25, 35, 28, ce);
    LEDHU(*r.points, *r.lines, *r.data);
    EXPECT_DOUBLE_EQ(r.data->YMI, c.ymi);
  }
}

TEST(Ledhu, MarkersTakeThePreviousPointAndTheFirstStays) {
  Records r;
  r.moisture(10, 30, 0.5F, 3, 0.75F, 2);
  for (int32_t day : {11, 12, 13}) r.moisture(static_cast<float>(day), -1, -1, -1, -1, -1);
  r.moisture(14, 28, 0.25F, 2, 0.5F, 0);
  r.line(10, 50, 25, 35, 28, 15);
  LEDHU(*r.points, *r.lines, *r.data);
  const PLOT_DATA& d = *r.data;
  for (int32_t i = 2; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(d.YRES(i), 30);
    EXPECT_DOUBLE_EQ(d.YASCAP(i), 0.5);
    EXPECT_DOUBLE_EQ(d.YETA(i), 3);
    EXPECT_DOUBLE_EQ(d.YP(i), 2);
    EXPECT_DOUBLE_EQ(d.YETM(i), 4);  // 3 / 0.75, the previous point's ETm
    EXPECT_FLOAT_EQ(r.points->RAZX(i), 0.75F);  // written back
  }
  EXPECT_DOUBLE_EQ(d.YETM(5), 4);  // 2 / 0.5
  // ETm reaches 4, above ETa, rain and capillary rise.
  EXPECT_FLOAT_EQ(d.YMA1, 4);

  Records first;
  first.moisture(10, -1, -1, -1, 0.5F, -1);
  first.moisture(11, 30, 0.5F, 3, 0.75F, 2);
  first.line(10, 50, 25, 35, 28, 15);
  LEDHU(*first.points, *first.lines, *first.data);
  EXPECT_DOUBLE_EQ(first.data->YRES(1), -1);
  EXPECT_DOUBLE_EQ(first.data->YASCAP(1), -1);
  EXPECT_DOUBLE_EQ(first.data->YETA(1), -1);
  EXPECT_DOUBLE_EQ(first.data->YP(1), -1);
}

TEST(Ledhu, TwoCallsGiveTheSameSeries) {
  Records r;
  r.moisture(10, 30, 0.5F, 3, 0.75F, 2);
  r.moisture(15, -1, -1, 2.5F, -1, -1);
  r.moisture(20, 27, 0, 1, 0.5F, 4);
  r.line(10, 50, 25, 35, 28, 15);
  r.line(20, 60, 30, 36, 29, 16);
  LEDHU(*r.points, *r.lines, *r.data);
  const auto copy = std::make_unique<PLOT_DATA>(*r.data);
  const PLOT_DATA& once = *copy;
  LEDHU(*r.points, *r.lines, *r.data);
  for (int32_t i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r.data->YRES(i), once.YRES(i));
    EXPECT_EQ(r.data->YETM(i), once.YETM(i));
    EXPECT_EQ(r.data->YP(i), once.YP(i));
  }
  EXPECT_DOUBLE_EQ(once.YETM(2), 2.5 / 0.75);  // ETa of its own, the ratio repaired from point 1
  EXPECT_EQ(r.data->YMA, once.YMA);
  EXPECT_EQ(r.data->YMA1, once.YMA1);
}

TEST(Ledhu, NoRatioTakesTheNearestEtmAndTheRangeStaysFinite) {
  Records r;
  r.moisture(10, 30, 0, 3, 0.75F, 0);  // ETm 4
  r.moisture(11, 25, 0, 2, 0.5F, 0);   // ETm 4
  r.moisture(12, 20, 0, 0, 0, 0);      // an empty root zone: ETa 0, ratio 0
  r.moisture(13, 22, 0, 1, 0.2F, 0);   // ETm 5
  r.line(10, 50, 25, 35, 28, 15);
  LEDHU(*r.points, *r.lines, *r.data);
  EXPECT_DOUBLE_EQ(r.data->YETM(3), 4);
  EXPECT_DOUBLE_EQ(r.data->YETM(4), 1 / static_cast<double>(0.2F));
  EXPECT_TRUE(std::isfinite(r.data->YMA1));
  EXPECT_NEAR(r.data->YMA1, 5, 1e-5);

  // At the start of a season begun at 0 % of the available water: the first
  // point with a ratio gives its ETm to those before it; none gives 0.
  Records start;
  start.moisture(10, 15, 0, 0, 0, 0);
  start.moisture(11, 15, 0, 0, 0, 0);
  start.moisture(12, 18, 0, 1.5F, 0.5F, 0);
  start.line(10, 50, 25, 35, 28, 15);
  LEDHU(*start.points, *start.lines, *start.data);
  EXPECT_DOUBLE_EQ(start.data->YETM(1), 3);
  EXPECT_DOUBLE_EQ(start.data->YETM(2), 3);
  Records none;
  none.moisture(10, 15, 0, 0, 0, 0);
  none.moisture(11, 15, 0, 0, 0, 0);
  none.line(10, 50, 25, 35, 28, 15);
  LEDHU(*none.points, *none.lines, *none.data);
  EXPECT_DOUBLE_EQ(none.data->YETM(1), 0);
  EXPECT_DOUBLE_EQ(none.data->YETM(2), 0);
  EXPECT_FLOAT_EQ(none.data->YMA1, 0);
}

}  // namespace
