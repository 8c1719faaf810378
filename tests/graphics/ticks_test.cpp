// Tick tables: steps, ranges, labels and the day axis, worked out by hand
// from the step table and the calendar; then the ticks as drawn.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing_log.h"
#include "frame/script/script_frame.h"
#include "graphics/ticks.h"

using namespace zorval;
using namespace zorval::test;

namespace {

struct YCase {
  double yma, ymi;        // the range given
  double newYma, newYmi;  // the range returned
  int32_t n;              // ticks
  double step;
  std::string firstLabel, lastLabel;
};

TEST(DefineYTicks, StepTableAndItsWidening) {
  const std::vector<YCase> cases = {
      {87.3, 0, 90, 0, 9, 10, "  10", "  90"},
      {37, -12.5, 40, -15, 12, 5, " -15", "  40"},
      {300, 0, 300, 0, 10, 30, "  30", " 300"},        // 300 is not above 300
      {301, 0, 315, 0, 9, 35, "  35", " 315"},
      {20, 3.7, 21, 3.7, 9, 2, "   5", "  21"},         // first tick one step above the whole part
      {700, 0, 700, 0, 20, 35, "  35", " 700"},         // 20 ticks still fit
      {720, 0, 750, 0, 15, 50, "  50", " 750"},         // step 35 would make 21
      {664.5, -0.5, 700, -50, 16, 50, " -50", " 700"},  // -35 to 665 would be 21
      // 30 steps of 35, 50, ... 500 do not reach -10000 within 20 ticks;
      // 1000 does, and -11000 is too wide for four characters.
      {10, -10000, 1000, -11000, 13, 1000, "****", "1000"},
      {0, 0, 1, 0, 1, 1, "   1", "   1"},
  };
  for (const YCase& c : cases) {
    SCOPED_TRACE("range " + std::to_string(c.ymi) + " to " + std::to_string(c.yma));
    double yma = c.yma, ymi = c.ymi;
    Y_TICKS t;
    DEFINEYTICKS(yma, ymi, t);
    EXPECT_DOUBLE_EQ(yma, c.newYma);
    EXPECT_DOUBLE_EQ(ymi, c.newYmi);
    ASSERT_EQ(t.NYTICKS, c.n);
    for (int32_t i = 2; i <= t.NYTICKS; ++i) EXPECT_DOUBLE_EQ(t.YTICK(i) - t.YTICK(i - 1), c.step);
    EXPECT_DOUBLE_EQ(t.YTICK(t.NYTICKS), c.newYma);
    EXPECT_EQ(t.YLABEL(1), c.firstLabel);
    EXPECT_EQ(t.YLABEL(t.NYTICKS), c.lastLabel);
  }
}

// Whatever the range, the ticks fit their 20 places, the top tick is the new
// maximum at or above the old one, and the minimum only moves down.
TEST(DefineYTicks, EveryRangeFitsTwentyTicks) {
  for (double low : {0.0, 3.3, -0.5, -7.0, -120.0, -2000.0, -99999.0}) {
    for (double width = 0.5; width < 2e6; width *= 1.37) {
      double yma = low + width, ymi = low;
      Y_TICKS t;
      DEFINEYTICKS(yma, ymi, t);
      SCOPED_TRACE(std::to_string(low) + " + " + std::to_string(width));
      ASSERT_GE(t.NYTICKS, 1);
      ASSERT_LE(t.NYTICKS, kMaxYTicks);
      EXPECT_DOUBLE_EQ(yma, t.YTICK(t.NYTICKS));
      EXPECT_GE(yma, low + width);
      EXPECT_LE(ymi, low);
      EXPECT_GE(t.YTICK(1), ymi);
      if (low >= 0) {
        EXPECT_GT(t.YTICK(1), low);
      }
    }
  }
}

struct XCase {
  int32_t mesi, year;
  double xmi, xma;
  std::vector<double> big, small;
  std::vector<std::string> labels;
  double newXmi, newXma;
};

TEST(DefineXTicks, MonthsAndTenDayPeriods) {
  const std::vector<XCase> cases = {
      // February from day 32: 10 + 10 + 8 days in 2001, 9 in 2000.
      {2, 2001, 32, 120, {32, 60, 91, 121}, {42, 52, 70, 80, 101, 111}, {"Fev", "Mar", "Abr"}, 32, 121},
      {2, 2000, 32, 120, {32, 61, 92, 122}, {42, 52, 71, 81, 102, 112}, {"Fev", "Mar", "Abr"}, 32, 122},
      // A minimum inside January goes back to day 1; a maximum on the first
      // day of a month stops the axis there.
      {1, 2001, 15, 32, {1, 32}, {11, 21}, {"Jan"}, 1, 32},
      // A minimum past the end of the year starts the axis at December.
      {12, 2001, 370, 380, {335, 366, 397}, {345, 355, 376, 386}, {"Dez", "Jan"}, 335, 397},
  };
  for (const XCase& c : cases) {
    SCOPED_TRACE("start month " + std::to_string(c.mesi) + ", year " + std::to_string(c.year));
    double xma = c.xma, xmi = c.xmi;
    X_TICKS t;
    DEFINEXTICKS(c.mesi, xma, xmi, t, c.year);
    ASSERT_EQ(t.NXGTICKS, static_cast<int32_t>(c.big.size()));
    ASSERT_EQ(t.NXPTICKS, static_cast<int32_t>(c.small.size()));
    for (std::size_t i = 0; i < c.big.size(); ++i) EXPECT_DOUBLE_EQ(t.XTICKG(i + 1), c.big[i]);
    for (std::size_t i = 0; i < c.small.size(); ++i) EXPECT_DOUBLE_EQ(t.XTICKP(i + 1), c.small[i]);
    for (std::size_t i = 0; i < c.labels.size(); ++i) EXPECT_EQ(t.XLABEL(i + 1), c.labels[i]);
    EXPECT_DOUBLE_EQ(xmi, c.newXmi);
    EXPECT_DOUBLE_EQ(xma, c.newXma);
  }
}

// The February given (the run's, on copies whose February is the next
// year's) stands for the year's: 28 days in 2000, 29 in 2001.
TEST(DefineXTicks, TheRunsFebruaryWhereGiven) {
  const struct {
    int32_t year, february;
    std::vector<double> big;
  } cases[] = {{2000, 28, {32, 60, 91, 121}}, {2001, 29, {32, 61, 92, 122}}, {2000, 0, {32, 61, 92, 122}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + ", February " + std::to_string(c.february));
    double xma = 120, xmi = 32;
    X_TICKS t;
    DEFINEXTICKS(2, xma, xmi, t, c.year, c.february);
    ASSERT_EQ(t.NXGTICKS, static_cast<int32_t>(c.big.size()));
    for (std::size_t i = 0; i < c.big.size(); ++i) EXPECT_DOUBLE_EQ(t.XTICKG(i + 1), c.big[i]);
    EXPECT_DOUBLE_EQ(xma, c.big.back());
  }
}

TEST(DefineXTicks, ThirteenMonthsAreCutAfterTwelve) {
  double xma = 400, xmi = 1;
  X_TICKS t;
  DEFINEXTICKS(1, xma, xmi, t, 2001);
  EXPECT_EQ(t.NXGTICKS, 13);
  EXPECT_EQ(t.NXPTICKS, 24);
  EXPECT_DOUBLE_EQ(t.XTICKG(13), 366);  // 1 January of the next year
  EXPECT_EQ(t.XLABEL(1), "Jan");
  EXPECT_EQ(t.XLABEL(12), "Dez");
  // Twelve months do not reach day 400: the range keeps its values.
  EXPECT_DOUBLE_EQ(xma, 400);
  EXPECT_DOUBLE_EQ(xmi, 1);
}

// The ticks as drawn, on a scale of 10 pixels per day and 5 per unit, in a
// font 8 pixels wide and 14 high.
TEST(GrafTicks, PlacesTicksAndLabelsByTheScale) {
  ScriptFrame frame;
  frame.selectFont("t'Times New Roman'h14w8pvb");
  GRAPH_SCALE scale;
  scale.XESC = 10;
  scale.YESC = 5;
  scale.ALTFONTE = 14;

  double yma = 20, ymi = 0;
  Y_TICKS yt;
  DEFINEYTICKS(yma, ymi, yt);  // 2, 4, ..., 20
  double xma = 120, xmi = 32;
  X_TICKS xt;
  DEFINEXTICKS(2, xma, xmi, xt, 2001);

  GRAFYTICKS(frame, scale, 32, 100.0f, yt, 8);
  GRAFXTICKS(frame, scale, 0, 50.0f, xt);
  const auto drawn = readLog(frame.graphicsLog(kScreenWindow));
  const auto lines = only(drawn, "line");
  const auto texts = only(drawn, "text");

  // y tick 1 at 2: from 32 - 0.5 to 32 + 0.5; its label "   2" is 3.2 days
  // wide and ends a digit (0.8) left of the tick, 7 / 5 above it.
  ASSERT_EQ(lines.size(), 10u + 6u + 3u);
  EXPECT_DOUBLE_EQ(lines[0].v[0], 31.5);
  EXPECT_DOUBLE_EQ(lines[0].v[2], 32.5);
  EXPECT_DOUBLE_EQ(lines[0].v[1], 2);
  EXPECT_EQ(lines[0].color, kBlack);  // the palette's entry 8
  ASSERT_EQ(texts.size(), 10u + 3u);
  EXPECT_EQ(texts[0].text, "   2");
  EXPECT_NEAR(texts[0].v[0], 31.5 - 3.2 - 0.8, 1e-9);
  EXPECT_NEAR(texts[0].v[1], 2 + 1.4, 1e-9);
  EXPECT_EQ(texts[9].text, "  20");

  // Small ticks 0.3 long, big ticks 0.9, the first big tick not drawn.
  EXPECT_DOUBLE_EQ(lines[10].v[0], 42);
  EXPECT_NEAR(lines[10].v[3], -0.3, 1e-6);
  EXPECT_DOUBLE_EQ(lines[16].v[0], 60);
  EXPECT_NEAR(lines[16].v[3], -0.9, 1e-6);
  EXPECT_DOUBLE_EQ(lines[18].v[0], 121);
  // "Fev" is 2.4 days wide, centred between 32 and 60, 0.75 under the axis.
  EXPECT_EQ(texts[10].text, "Fev");
  EXPECT_NEAR(texts[10].v[0], 32 + 0.5 * (28 - 2.4), 1e-4);
  EXPECT_NEAR(texts[10].v[1], -0.75, 1e-6);
  EXPECT_EQ(texts[12].text, "Abr");
  EXPECT_NEAR(texts[12].v[0], 91 + 0.5 * (30 - 2.4), 1e-4);
}

}  // namespace
