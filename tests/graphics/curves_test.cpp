// The curve plot and the texts of a soil-water graph, read back from the
// ScriptFrame's graphics log and compared with positions worked out by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing_log.h"
#include "frame/script/script_frame.h"
#include "graphics/curves.h"

using namespace zorval;
using namespace zorval::test;

namespace {

constexpr Rgb kCyan{0, 255, 255};

// Six series of three points each, every one in its own colour.
struct Fixture {
  FArray<double, 3> x{}, y{};
  FArray<PLOT_SERIES, kMaxSeries> series;
  Fixture() {
    x(1) = 10, x(2) = 20, x(3) = 30;
    y(1) = 5, y(2) = 15, y(3) = 25;
    for (int32_t k = 1; k <= kMaxSeries; ++k) series(k) = PLOT_SERIES(3, x, y, k, 0);
  }
};

bool drawnIn(const std::vector<Drawn>& all, Rgb c) {
  for (const Drawn& d : all)
    if ((d.kind == "line" || d.kind == "ellipse") && d.color == c) return true;
  return false;
}

TEST(Graf, AxesThenTheFirstNSeriesOnly) {
  ScriptFrame frame;
  Fixture f;
  GRAF(frame, 4, 200, 100, 0, 0, f.series, 0);
  const auto drawn = readLog(frame.graphicsLog(kScreenWindow));
  const auto lines = only(drawn, "line");
  // Axes in black from (XMI, YMI) along x and up y, then two segments per series.
  ASSERT_EQ(lines.size(), 2u + 4u * 2u);
  EXPECT_EQ(lines[0].v, (std::vector<double>{0, 0, 200, 0}));
  EXPECT_EQ(lines[1].v, (std::vector<double>{0, 0, 0, 100}));
  EXPECT_EQ(lines[0].color, kBlack);
  EXPECT_EQ(lines[2].v, (std::vector<double>{10, 5, 20, 15}));
  EXPECT_EQ(lines[3].v, (std::vector<double>{20, 15, 30, 25}));
  EXPECT_EQ(lines[2].color, kRed);
  EXPECT_EQ(lines[9].color, kBlue);  // series 4, colour 4
  // Series 5 and 6 have points, and still nothing of them is drawn.
  EXPECT_FALSE(drawnIn(drawn, kMagenta));
  EXPECT_FALSE(drawnIn(drawn, kCyan));
}

TEST(Graf, OnePointAndNoPoint) {
  Fixture f;
  f.series(1).N = 1;               // a line of one point: nothing visible
  f.series(2) = PLOT_SERIES(1, f.x, f.y, 2, 1);  // a dot
  f.series(3).N = 0;               // nothing but its legend line
  ScriptFrame frame;
  GRAF(frame, 3, 200, 100, 0, 0, f.series, 1);
  const auto drawn = readLog(frame.graphicsLog(kScreenWindow));
  const auto lines = only(drawn, "line");
  const auto dots = only(drawn, "ellipse");
  // Two axes and three legend lines; no segment of a series.
  ASSERT_EQ(lines.size(), 2u + 3u);
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_EQ(dots[0].color, kGreen);
  EXPECT_TRUE(dots[0].filled);
  EXPECT_EQ(lines[4].color, (Rgb{255, 255, 0}));  // the legend line of the empty series 3
}

TEST(Graf, LegendLinesStandAtEighthsOfTheRange) {
  Fixture f;
  for (int32_t k = 1; k <= 4; ++k) f.series(k).N = 0;
  ScriptFrame frame;
  GRAF(frame, 4, 300, 96, 100, 16, f.series, 1);
  const auto lines = only(readLog(frame.graphicsLog(kScreenWindow)), "line");
  ASSERT_EQ(lines.size(), 2u + 4u);
  // A range of 80 above 16: 26, 36, 46, 56; each 0.03 x 200 = 6 long from 300.
  for (int k = 1; k <= 4; ++k) {
    const Drawn& l = lines[static_cast<std::size_t>(1 + k)];
    EXPECT_DOUBLE_EQ(l.v[1], 16 + 10 * k);
    EXPECT_DOUBLE_EQ(l.v[3], 16 + 10 * k);
    EXPECT_DOUBLE_EQ(l.v[0], 300);
    EXPECT_DOUBLE_EQ(l.v[2], 306);
  }
}

TEST(Graf, DotSizesBySeries) {
  Fixture f;
  for (int32_t k = 1; k <= 6; ++k) f.series(k) = PLOT_SERIES(1, f.x, f.y, k, 1);
  ScriptFrame frame;
  GRAF(frame, 6, 200, 100, 0, 0, f.series, 0);
  const auto dots = only(readLog(frame.graphicsLog(kScreenWindow)), "ellipse");
  ASSERT_EQ(dots.size(), 6u);
  // Series 2 to 5: 0.012 x 0.5375 x 200 = 1.29 across, 0.012 x 100 = 1.2 up;
  // series 1 and 6: 0.05 x 200 = 10 both ways. The dot is centred on (10, 5).
  for (std::size_t k = 0; k < 6; ++k) {
    const double hx = (k == 0 || k == 5) ? 10 : 1.29;
    const double hy = (k == 0 || k == 5) ? 10 : 1.2;
    SCOPED_TRACE("series " + std::to_string(k + 1));
    EXPECT_NEAR(dots[k].v[0], 10 - hx, 1e-9);
    EXPECT_NEAR(dots[k].v[2], 10 + hx, 1e-9);
    EXPECT_NEAR(dots[k].v[1], 5 - hy, 1e-9);
    EXPECT_NEAR(dots[k].v[3], 5 + hy, 1e-9);
  }
}

TEST(Graf, ACountBeyondTheArraysDrawsWhatTheyHold) {
  Fixture f;
  f.series(1).N = 5600;
  ScriptFrame frame;
  GRAF(frame, 1, 200, 100, 0, 0, f.series, 0);
  EXPECT_EQ(only(readLog(frame.graphicsLog(kScreenWindow)), "line").size(), 2u + 2u);
}

// Texts on a scale of 2 pixels per day and 4 per unit in a font 8 wide and 14
// high: a character is 4 days wide, half the font height is 1.75 units.
struct TextFixture {
  ScriptFrame frame;
  GRAPH_SCALE scale;
  TextFixture() {
    frame.selectFont("t'Times New Roman'h14w8pvb");
    scale.XESC = 2;
    scale.YESC = 4;
    scale.ALTFONTE = 14;
  }
  std::vector<Drawn> draw(int32_t year, int32_t code) {
    TEXTO(frame, scale, year, LABEL_PLACES{290, 80, 50, 20, 40}, PLOT_RANGE{60, 300, 0, 100}, code);
    return readLog(frame.graphicsLog(kScreenWindow));
  }
};

TEST(Texto, YearInBlueAboveTheRightEndWhenItIsAYear) {
  for (int32_t year : {1995, 1901, 2999}) {
    TextFixture t;
    const auto drawn = t.draw(year, kReserveGraph);
    std::string label = "(";
    label += std::to_string(year);
    label += ")";
    const Drawn* y = findText(drawn, label);
    ASSERT_NE(y, nullptr) << year;
    EXPECT_EQ(y->color, kBlue);
    EXPECT_DOUBLE_EQ(y->v[0], 300);
    EXPECT_DOUBLE_EQ(y->v[1], 108);
  }
  for (int32_t year : {1900, 3000, 0}) {
    TextFixture t;
    for (const Drawn& d : only(t.draw(year, kReserveGraph), "text")) {
      if (d.text != "(mm)") {
        EXPECT_NE(d.text.front(), '(') << year << ": " << d.text;
      }
    }
  }
}

TEST(Texto, ReserveGraphTitleLegendLineAndLineLabels) {
  TextFixture t;
  const auto drawn = t.draw(2001, kReserveGraph);
  // The title is 28 characters, 112 days; the plot 240 days, the legend line
  // a tenth of it: the line starts at 60 + (240 - 112 - 24) / 2 = 112, at
  // 100 + 10 = 110.
  const auto lines = only(drawn, "line");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].color, kBlue);
  EXPECT_EQ(lines[0].v, (std::vector<double>{112, 110, 136, 110}));
  const Drawn* title = findText(drawn, "Reserva util de água no solo");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->color, kBlack);
  EXPECT_DOUBLE_EQ(title->v[0], 136);
  EXPECT_DOUBLE_EQ(title->v[1], 111.75);
  const Drawn* unit = findText(drawn, "(mm)");
  ASSERT_NE(unit, nullptr);
  EXPECT_DOUBLE_EQ(unit->v[0], 60 - 16);
  EXPECT_DOUBLE_EQ(unit->v[1], 111.75);
  const Drawn* cc = findText(drawn, "CC");
  const Drawn* lrfu = findText(drawn, "LRFU");
  ASSERT_NE(cc, nullptr);
  ASSERT_NE(lrfu, nullptr);
  EXPECT_EQ(cc->color, kMagenta);
  EXPECT_EQ(lrfu->color, kMagenta);
  EXPECT_DOUBLE_EQ(cc->v[0], 290);
  EXPECT_DOUBLE_EQ(cc->v[1], 81.75);
  EXPECT_DOUBLE_EQ(lrfu->v[1], 51.75);
  EXPECT_EQ(findText(drawn, "CE"), nullptr);
}

TEST(Texto, MoistureGraphAddsTheWiltingPoint) {
  TextFixture t;
  const auto drawn = t.draw(2001, kMoistureGraph);
  const Drawn* ce = findText(drawn, "CE");
  ASSERT_NE(ce, nullptr);
  EXPECT_EQ(ce->color, kMagenta);
  EXPECT_DOUBLE_EQ(ce->v[1], 21.75);
  EXPECT_NE(findText(drawn, "(%)"), nullptr);
}

TEST(Texto, VariablesGraphCentresItsTitleAndNamesTheCurves) {
  TextFixture t;
  const auto drawn = t.draw(2001, kVariablesGraph);
  EXPECT_TRUE(only(drawn, "line").empty());
  // Placed by its 28 letters (112 days) without its five leading blanks.
  const Drawn* title = findText(drawn, "     Variaveis do balanço hídrico");
  ASSERT_NE(title, nullptr);
  EXPECT_DOUBLE_EQ(title->v[0], 60 + 0.5 * (240 - 112));
  const struct {
    const char* name;
    Rgb color;
    double y;
  } names[] = {{"Ascap", kRed, 80}, {"ETc", kBlue, 50}, {"ETm", kGreen, 20}, {"Pre", kMagenta, 40}};
  for (const auto& n : names) {
    const Drawn* d = findText(drawn, n.name);
    ASSERT_NE(d, nullptr) << n.name;
    EXPECT_EQ(d->color, n.color) << n.name;
    EXPECT_NEAR(d->v[0], 308.4, 1e-9) << n.name;
    EXPECT_DOUBLE_EQ(d->v[1], n.y + 1.75) << n.name;
  }
  EXPECT_EQ(findText(drawn, "CC"), nullptr);
  EXPECT_EQ(t.frame.setColor(kBlack), kWhite);  // left in white
}

}  // namespace
