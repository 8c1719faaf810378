// Bar charts recorded by the ScriptFrame. The first chart is worked out by
// hand in full: four points at days 1, 11, 21 and 32 from May of 2001, of
// heights 10, 20, 15 and 0, in a window of 400 x 215 pixels.
//   y: 0 to 20, step 2 (range above 10), ticks 2 to 20;
//   x: day 1 lies in January, so the axis starts at day 1; from May the
//      periods are 10, 10 and 11 days: small ticks 11 and 21, big tick 32;
//   window: x from 1 - 0.2 x 31 = -5.2 to 32 + 6.2 = 38.2, y from -4 to 24;
//      43.4 days and 28 units wide, 400 / 43.4 = 9.2166 and 215 / 28 = 7.6786
//      pixels per unit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/runtime.h"
#include "drawing_log.h"
#include "frame/script/script_frame.h"
#include "graphics/bar_chart.h"

using namespace zorval;
using namespace zorval::test;

namespace {

struct Chart {
  ScriptFrame frame;
  Runtime rt{frame};
  GRAPH_SCALE scale;
  BarChart bars;
  int32_t flag = 0;

  // Draws a chart and returns what its window's log holds.
  std::vector<Drawn> draw(int32_t type, std::vector<float> x, std::vector<float> y, std::vector<float> second = {},
                          int32_t mesi = 5, int32_t year = 2001, const std::string& title = "Barras") {
    if (second.empty()) second = y;
    bars.GRAFBAR(rt, scale, 400, 215,
                 BAR_SERIES{1, static_cast<int32_t>(x.size()), year, x, y, second, type, mesi, title}, flag);
    return readLog(frame.graphicsLog(window()));
  }
  int window() const { return rt.units.windowOfUnit(kGraphWindowUnit); }
};

std::vector<Drawn> borders(const std::vector<Drawn>& all) {
  std::vector<Drawn> out;
  for (const Drawn& d : only(all, "rect"))
    if (!d.filled) out.push_back(d);
  return out;
}

void expectNear(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], kTol) << "value " << i;
}

TEST(BarChart, TheHandComputedChart) {
  Chart c;
  const auto drawn = c.draw(kBarsGlobal, {1, 11, 21, 32}, {10, 20, 15, 0}, {}, 5, 2001,
                            "Necessidades Globais de Rega (mm)");
  const int win = c.window();
  ASSERT_GE(win, 0);
  EXPECT_EQ(c.frame.windowTitle(win), "Necessidades Globais de Rega (mm)");

  // The window: configured, then painted white by a fill bounded by blue.
  const auto configs = only(drawn, "config");
  ASSERT_EQ(configs.size(), 1u);
  EXPECT_EQ(configs[0].text, "400 x 215");
  const auto fills = only(drawn, "fill");
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills[0].color, kWhite);
  EXPECT_EQ(fills[0].border, kBlue);

  const auto fonts = only(drawn, "font");
  ASSERT_EQ(fonts.size(), 1u);
  EXPECT_EQ(fonts[0].text, "t'Times New Roman'h14w8pvb");
  const auto coords = only(drawn, "coords");
  ASSERT_EQ(coords.size(), 1u);
  EXPECT_EQ(coords[0].text, "up");
  expectNear(coords[0].v, {-5.2, -4, 38.2, 24});

  // Axes in black.
  const auto lines = only(drawn, "line");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].color, kBlack);
  expectNear(lines[0].v, {1, 0, 32, 0});
  expectNear(lines[1].v, {1, 0, 1, 20});

  // Three bars on 0, outlined magenta and filled blue from their centres;
  // no legend box.
  const auto boxes = borders(drawn);
  ASSERT_EQ(boxes.size(), 3u);
  const std::vector<std::vector<double>> bars = {{1, 0, 11, 10}, {11, 0, 21, 20}, {21, 0, 32, 15}};
  const std::vector<std::vector<double>> centres = {{6, 5}, {16, 10}, {26.5, 7.5}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(boxes[i].color, kMagenta);
    expectNear(boxes[i].v, bars[i]);
    const Drawn& fill = fills[i + 1];
    EXPECT_EQ(fill.color, kBlue);
    EXPECT_EQ(fill.border, kMagenta);
    expectNear(fill.v, centres[i]);
  }
  EXPECT_EQ(fills.size(), 4u);

  // y ticks 2 to 20 across the axis, 0.005 x 43.4 = 0.217 each side; labels
  // of four characters (32 pixels, 3.472 days) end a digit (0.868) left of
  // the tick, 7 / 7.6786 = 0.9116 above it.
  std::vector<Drawn> yticks, xticks;
  for (std::size_t i = 2; i < lines.size(); ++i) (lines[i].v[0] == lines[i].v[2] ? xticks : yticks).push_back(lines[i]);
  ASSERT_EQ(yticks.size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) {
    const double y = 2.0 * static_cast<double>(i + 1);
    expectNear(yticks[i].v, {0.783, y, 1.217, y});
    EXPECT_EQ(yticks[i].color, kBlack);
    const std::string label = (i + 1 < 5 ? "   " : "  ") + std::to_string(2 * (i + 1));
    const Drawn* t = findText(drawn, label);
    ASSERT_NE(t, nullptr) << label;
    EXPECT_NEAR(t->v[0], 0.783 - 3.472 - 0.868, kTol);
    EXPECT_NEAR(t->v[1], y + 0.9116, kTol);
  }
  // Small ticks 0.006 x 28 = 0.168 down, the big tick 0.504; "Mai" (24
  // pixels, 2.604 days) centred between 1 and 32, 0.42 under the axis.
  ASSERT_EQ(xticks.size(), 3u);
  expectNear(xticks[0].v, {11, 0, 11, -0.168});
  expectNear(xticks[1].v, {21, 0, 21, -0.168});
  expectNear(xticks[2].v, {32, 0, 32, -0.504});
  const Drawn* may = findText(drawn, "Mai");
  ASSERT_NE(may, nullptr);
  EXPECT_NEAR(may->v[0], 15.198, kTol);
  EXPECT_NEAR(may->v[1], -0.42, kTol);
  EXPECT_EQ(only(drawn, "text").size(), 11u);

  EXPECT_NEAR(c.scale.XESC, 9.2166, kTol);
  EXPECT_NEAR(c.scale.YESC, 7.6786, kTol);
  EXPECT_EQ(c.scale.ALTFONTE, 14);
  EXPECT_EQ(c.scale.LARGFONTE, 8);
  EXPECT_EQ(c.scale.NXWIN, 400);
  EXPECT_EQ(c.scale.NYWIN, 215);

  // Back to the screen window; the bar window stays open.
  EXPECT_EQ(c.frame.activeWindow(), kScreenWindow);
  EXPECT_EQ(c.frame.graphicsLog(kScreenWindow).back(), "focus");
  EXPECT_TRUE(c.frame.isWindowOpen(win));
  EXPECT_EQ(c.flag, 1);
}

TEST(BarChart, TwoCallsLeaveOneWindowTitledByTheSecond) {
  Chart c;
  // The first window is placed at the frame's corner, at its configured
  // size; a chart drawn anew over it keeps its place.
  const auto placed = [&c] { return only(readLog(c.frame.graphicsLog(c.window())), "geometry").at(0).text; };
  c.draw(kBarsGlobal, {1, 11, 21}, {5, 6, 0}, {}, 5, 2001, "Primeiro");
  EXPECT_EQ(placed(), "0 0 400 215");
  c.draw(kBarsGlobal, {1, 11, 21}, {5, 6, 0}, {}, 5, 2001, "Segundo");
  EXPECT_EQ(placed(), "0 0 400 215");
  int bars = 0;
  for (int w : c.frame.openWindows()) {
    EXPECT_NE(c.frame.windowTitle(w), "Primeiro");
    if (c.frame.windowTitle(w) == "Segundo") ++bars;
  }
  EXPECT_EQ(bars, 1);
  EXPECT_EQ(c.frame.closedTitles(), std::vector<std::string>{"Primeiro"});
  EXPECT_EQ(c.flag, 1);
  // A window some other use left on the unit goes too, even with the flag at 0.
  c.flag = 0;
  c.draw(kBarsGlobal, {1, 11, 21}, {5, 6, 0}, {}, 5, 2001, "Terceiro");
  // Not drawn over an open bar window: the place after the first one.
  EXPECT_EQ(placed(), "300 1 400 215");
  EXPECT_EQ(c.frame.closedTitles().back(), "Segundo");
  EXPECT_EQ(c.frame.openWindows().size(), 2u);
}

TEST(BarChart, BarsAreOneFewerThanPoints) {
  Chart c;
  EXPECT_EQ(borders(c.draw(kBarsGlobal, {1, 11}, {5, 3})).size(), 1u);
  // One point: the axes and, for a chart of the mean, its legend box only.
  Chart d;
  const auto drawn = d.draw(kBarsMean, {1}, {5});
  EXPECT_EQ(borders(drawn).size(), 1u);
  EXPECT_NE(findText(drawn, "Media"), nullptr);
  EXPECT_EQ(only(drawn, "line")[0].color, kBlack);
}

// The legend places of the chart of the example points: x from 32 + 0.02 x 31
// = 32.62 to 33.86; the upper place y from 20 + 0.06 x 20 = 21.2 to 22, the
// lower from 18 to 18.8.
TEST(BarChart, LegendBoxesByType) {
  const std::vector<float> x = {1, 11, 21, 32}, y = {10, 20, 15, 0}, year = {4, 8, 2, 0};
  for (int32_t type : {kBarsWithYear, kBarsMean}) {
    Chart c;
    const auto drawn = c.draw(type, x, y, year);
    const Drawn* media = findText(drawn, "Media");
    ASSERT_NE(media, nullptr) << type;
    expectNear(media->v, {32.62, 21.2});  // under the box's lower-left corner
    const auto boxes = borders(drawn);
    bool found = false;
    for (const Drawn& b : boxes) {
      if (std::abs(b.v[1] - 21.2) < kTol) {
        found = true;
        expectNear(b.v, {32.62, 21.2, 33.86, 22});
        EXPECT_EQ(b.color, kBlue);
      }
    }
    EXPECT_TRUE(found) << type;
  }
  // The year box: magenta beside the year's bars, blue on a one-year chart.
  for (const auto& [type, color] : {std::pair{kBarsWithYear, kMagenta}, std::pair{kBarsOneYear, kBlue}}) {
    Chart c;
    const auto drawn = c.draw(type, x, y, year);
    const Drawn* label = findText(drawn, "2001");
    ASSERT_NE(label, nullptr) << type;
    expectNear(label->v, {32.62, 18});
    EXPECT_EQ(label->color, color) << type;
    const auto boxes = borders(drawn);
    EXPECT_EQ(boxes.back().color, color);
    expectNear(boxes.back().v, {32.62, 18, 33.86, 18.8});
    EXPECT_EQ(findText(drawn, "Media") != nullptr, type == kBarsWithYear);
  }
  Chart global;
  const auto drawn = global.draw(kBarsGlobal, x, y);
  EXPECT_EQ(borders(drawn).size(), 3u);
  EXPECT_EQ(findText(drawn, "Media"), nullptr);
  EXPECT_EQ(findText(drawn, "2001"), nullptr);
}

TEST(BarChart, YearAndMeanSideBySide) {
  Chart c;
  const auto boxes = borders(c.draw(kBarsWithYear, {1, 11, 21}, {10, 20, 0}, {4, 30, 0}));
  ASSERT_GE(boxes.size(), 4u);
  // The year on the left half in magenta, the mean on the right half in blue.
  expectNear(boxes[0].v, {1, 0, 6, 4});
  EXPECT_EQ(boxes[0].color, kMagenta);
  expectNear(boxes[1].v, {6, 0, 11, 10});
  EXPECT_EQ(boxes[1].color, kBlue);
  expectNear(boxes[2].v, {11, 0, 16, 30});
  // The year's 30 counts for the top of the axis: 0 to 30, step 2.
  const auto lines = only(c.draw(kBarsWithYear, {1, 11, 21}, {10, 20, 0}, {4, 30, 0}), "line");
  expectNear(lines[1].v, {1, 0, 1, 30});
}

TEST(BarChart, BalanceChartColoursAndLegend) {
  Chart c;
  // 10, -5 and 0: y from -6 (step 2, three steps down) to 10.
  const auto drawn = c.draw(kBarsBalance, {1, 11, 21, 32}, {10, -5, 0, 0});
  const auto boxes = borders(drawn);
  ASSERT_EQ(boxes.size(), 5u);
  const auto fills = only(drawn, "fill");
  ASSERT_EQ(fills.size(), 6u);
  EXPECT_EQ(fills[1].color, kGreen);
  EXPECT_EQ(fills[2].color, kRed);
  EXPECT_EQ(fills[3].color, kGreen);
  expectNear(boxes[1].v, {11, 0, 21, -5});
  expectNear(boxes[2].v, {21, 0, 32, 0});  // a 0 is a bar of no height
  for (int i = 0; i < 3; ++i) EXPECT_EQ(boxes[static_cast<std::size_t>(i)].color, kMagenta);
  const Drawn* deficit = findText(drawn, "Deficit");
  const Drawn* surplus = findText(drawn, "S_Avit");
  ASSERT_NE(deficit, nullptr);
  ASSERT_NE(surplus, nullptr);
  EXPECT_EQ(boxes[3].color, kRed);
  EXPECT_EQ(boxes[4].color, kGreen);
  // Range 16: upper place from 10 + 0.96, lower from 10 - 1.6.
  expectNear(deficit->v, {32.62, 10.96});
  expectNear(surplus->v, {32.62, 8.4});
  expectNear(only(drawn, "line")[0].v, {1, -6, 32, -6});
}

TEST(BarChart, BalanceChartOfPositiveValuesStartsAtItsSmallestValue) {
  Chart c;
  // 20 to 60, the closing point too: the axis starts at the smallest value,
  // 20, and runs to 60 (range 40, step 5, from 20 on); the window spans a
  // fifth of the range more each way, 12 to 68. The bars still stand on 0,
  // below the axis.
  const auto drawn = c.draw(kBarsBalance, {1, 11, 21, 32}, {20, 40, 60, 30});
  expectNear(only(drawn, "coords")[0].v, {-5.2, 12, 38.2, 68});
  expectNear(only(drawn, "line")[0].v, {1, 20, 32, 20});
  const auto boxes = borders(drawn);
  ASSERT_GE(boxes.size(), 3u);
  expectNear(boxes[0].v, {1, 0, 11, 20});
}

TEST(BarChart, TypeOutsideOneToFiveIsTheChartOfAMean) {
  Chart a, b;
  const auto zero = a.draw(0, {1, 11, 21, 32}, {10, 20, 15, 0});
  const auto two = b.draw(kBarsMean, {1, 11, 21, 32}, {10, 20, 15, 0});
  EXPECT_EQ(a.frame.graphicsLog(a.window()), b.frame.graphicsLog(b.window()));
  EXPECT_NE(findText(zero, "Media"), nullptr);
}

TEST(BarChart, FontByTheNumberOfMonths) {
  // From day 1 of 2001: day 213 closes seven months (8 big ticks), day 244 eight (9).
  Chart seven, eight;
  const auto a = seven.draw(kBarsGlobal, {1, 213}, {5, 0}, {}, 1);
  const auto b = eight.draw(kBarsGlobal, {1, 244}, {5, 0}, {}, 1);
  EXPECT_EQ(only(a, "font")[0].text, "t'Times New Roman'h14w8pvb");
  EXPECT_EQ(seven.scale.ALTFONTE, 14);
  EXPECT_EQ(only(b, "font")[0].text, "t'Times New Roman'h12w7pvb");
  EXPECT_EQ(eight.scale.ALTFONTE, 12);
  EXPECT_EQ(eight.scale.LARGFONTE, 7);
  EXPECT_NE(findText(a, "Jul"), nullptr);
  EXPECT_EQ(findText(a, "Ago"), nullptr);
  EXPECT_NE(findText(b, "Ago"), nullptr);
}

TEST(BarChart, ElementsFromFirstToLastOnly) {
  Chart c;
  const std::vector<float> x = {1, 11, 21, 32, 42}, y = {99, 10, 20, 15, 99};
  c.bars.GRAFBAR(c.rt, c.scale, 400, 215, BAR_SERIES{2, 4, 2001, x, y, y, kBarsGlobal, 5, "Barras"}, c.flag);
  const auto boxes = borders(readLog(c.frame.graphicsLog(c.window())));
  ASSERT_EQ(boxes.size(), 2u);
  expectNear(boxes[0].v, {11, 0, 21, 10});
  // More elements than the arrays hold draw what they hold.
  Chart d;
  d.bars.GRAFBAR(d.rt, d.scale, 400, 215, BAR_SERIES{1, 376, 2001, x, y, y, kBarsGlobal, 5, "Barras"}, d.flag);
  EXPECT_EQ(borders(readLog(d.frame.graphicsLog(d.window()))).size(), 4u);
}

// A daily balance of a year at 400 x 215: about 0.8 pixel a day, so no bar
// holds an outline and a fill inside it. Each bar is painted whole in its
// legend's colour (green from 0 up, red below), and a day of 0 shows nothing;
// no fill from a bar's centre is left to run over the window.
TEST(BarChart, DailyBarsTooNarrowForAnOutlineArePaintedWholeInTheirColour) {
  std::vector<float> x, y;
  for (int d = 1; d <= 366; ++d) {
    x.push_back(static_cast<float>(d));
    y.push_back(d % 3 == 0 ? 0.0f : (d % 3 == 1 ? 4.0f : -6.0f));
  }
  Chart c;
  const auto drawn = c.draw(kBarsBalance, x, y, {}, 10, 2019);
  int green = 0, red = 0;
  for (const Drawn& r : only(drawn, "rect")) {
    if (r.v[0] >= 366) continue;  // the legend boxes, right of the last day
    EXPECT_TRUE(r.filled) << r.v[0];
    const double height = r.v[3];
    EXPECT_EQ(r.color, height > 0 ? kGreen : kRed) << r.v[0];
    EXPECT_NE(height, 0.0) << r.v[0];
    (height > 0 ? green : red)++;
  }
  // Days 1 to 365 open bars: 122 of 4, 122 of -6, 121 of 0.
  EXPECT_EQ(green, 122);
  EXPECT_EQ(red, 122);
  // The window's white, then the two legend boxes: nothing else is filled.
  EXPECT_EQ(only(drawn, "fill").size(), 3u);
}

TEST(Recta, BlueLine) {
  ScriptFrame frame;
  RECTA(frame, 1, 2, 3, 4);
  const auto lines = only(readLog(frame.graphicsLog(kScreenWindow)), "line");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].color, kBlue);
  EXPECT_EQ(lines[0].v, (std::vector<double>{1, 2, 3, 4}));
}

}  // namespace
