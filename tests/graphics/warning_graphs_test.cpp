// The irrigation-warning chart on the ScriptFrame: one plot's box worked out
// by hand, the boxes of several plots, the curves over the days of a
// forecast, and the fill of a box by where its reserve stands.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing_log.h"
#include "frame/script/script_frame.h"
#include "graphics/warning_graphs.h"

using namespace zorval;
using namespace zorval::test;

namespace {

constexpr Rgb kYellow{255, 255, 0};

struct Warning {
  ScriptFrame frame;
  Runtime rt{frame};
  GRAPH_SCALE scale;
  WARNING_VALUES values;
  std::vector<std::string> lines = {"Regar amanha", "Dotacao 30 mm", "Parcela 1", "Linha 4", "Linha 5", "Linha 6"};

  void plot(float reserve, float rless, float rmax, float rlsuper, float rlinfer, int32_t day, int32_t month,
            int32_t dayNumber = 0) {
    ++values.NP;
    values.RESERVA.push_back(reserve), values.RLESS.push_back(rless), values.RMAX.push_back(rmax);
    values.RLSUPER.push_back(rlsuper), values.RLINFER.push_back(rlinfer);
    values.IDIA.push_back(day), values.IMES.push_back(month), values.IX_VAL.push_back(dayNumber);
  }
  std::vector<Drawn> draw(int32_t mode, int32_t titleSwitch, int32_t unit = 50) {
    AVISOS(rt, scale, unit, values, lines, mode, titleSwitch);
    return readLog(frame.graphicsLog(rt.units.windowOfUnit(unit)));
  }
};

void expectText(const std::vector<Drawn>& all, const std::string& text, Rgb color, double x, double y) {
  const Drawn* t = findText(all, text);
  ASSERT_NE(t, nullptr) << text;
  EXPECT_EQ(t->color, color) << text;
  EXPECT_NEAR(t->v[0], x, kTol) << text;
  EXPECT_NEAR(t->v[1], y, kTol) << text;
}

TEST(Avisos, OnePlotWorkedOutByHand) {
  Warning w;
  w.plot(40, 50, 100, 80, 60, 5, 7);
  const auto all = w.draw(kWarningOnePlot, 0);
  const int win = w.rt.units.windowOfUnit(50);
  EXPECT_EQ(w.frame.windowTitle(win), "AVISO DE REGA - Previsão a 5 dias");
  EXPECT_EQ(only(all, "config")[0].text, "450 x 300");
  EXPECT_EQ(only(all, "fill")[0].color, kWhite);
  EXPECT_EQ(only(all, "font")[0].text, "t'Times New Roman'h14w8pvb");
  EXPECT_EQ(w.frame.activeWindow(), kScreenWindow);

  // x 0 to 100 with a tenth each side; y 0 to 100 (ticks of 10), three
  // tenths above, seven below: 120 x 200 units in 450 x 300 pixels.
  const auto v = only(all, "coords")[0].v;
  const double expected[] = {-10, -70, 110, 130};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(v[i], expected[i], kTol) << i;
  EXPECT_NEAR(w.scale.XESC, 3.75, 1e-5);
  EXPECT_NEAR(w.scale.YESC, 1.5, 1e-5);
  // The y axis at x 0 with its ticks every 10, 0.6 across it.
  EXPECT_TRUE(hasLine(all, kBlack, 0, 0, 0, 100));
  EXPECT_TRUE(hasLine(all, kBlack, -0.6, 50, 0.6, 50));
  EXPECT_NE(findText(all, " 100"), nullptr);

  // The box from 35 to 55, open at the top, and the reserve across it.
  EXPECT_TRUE(hasLine(all, kMagenta, 35, 100, 35, 0));
  EXPECT_TRUE(hasLine(all, kMagenta, 35, 0, 55, 0));
  EXPECT_TRUE(hasLine(all, kMagenta, 55, 0, 55, 100));
  EXPECT_TRUE(hasLine(all, kMagenta, 35, 40, 55, 40));
  // 40 mm is under the limit of 50: red, from the middle of what is filled.
  const auto fills = only(all, "fill");
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[1].color, kRed);
  EXPECT_EQ(fills[1].border, kMagenta);
  EXPECT_NEAR(fills[1].v[0], 45, kTol);
  EXPECT_NEAR(fills[1].v[1], 20, kTol);
  // The levels: a tenth of the box (2) past it for 0, the limit and field
  // capacity, two tenths (4) for the management levels.
  EXPECT_TRUE(hasLine(all, kMagenta, 55, 0, 57, 0));
  EXPECT_TRUE(hasLine(all, kMagenta, 35, 50, 57, 50));
  EXPECT_TRUE(hasLine(all, kMagenta, 35, 100, 57, 100));
  EXPECT_TRUE(hasLine(all, kMagenta, 35, 80, 59, 80));
  EXPECT_TRUE(hasLine(all, kMagenta, 35, 60, 59, 60));
  // Labels centred on their lines: half of 14 pixels is 4.667 units.
  const double h = 7 / 1.5;
  expectText(all, "CE", kMagenta, 57, h);
  expectText(all, "Lrfu", kMagenta, 57, 50 + h);
  expectText(all, "CC", kMagenta, 57, 100 + h);
  expectText(all, "nsg", kMagenta, 59, 80 + h);
  expectText(all, "nig", kMagenta, 59, 60 + h);
  // The date over the box at 1.15 x 100 and 40 - 50 under it at 0.07 x 100,
  // both 6 characters of 8 pixels (12.8 units) centred on 45.
  expectText(all, " 5 Jul", kBlack, 38.6, 115);
  expectText(all, " -10.0", kBlack, 38.6, -7);
  expectText(all, "R-Lrfu=", kBlack, -10, -7);

  // The advice: four lines from the left edge, 25 units under the axis, one
  // line (9.333 units) apart and half a line more after the first.
  expectText(all, "Regar amanha", kRed, -10, -25);
  expectText(all, "Dotacao 30 mm", kBlack, -10, -39);
  expectText(all, "Parcela 1", kBlack, -10, -48.333);
  expectText(all, "Linha 4", kBlack, -10, -57.667);
  EXPECT_EQ(findText(all, "Linha 5"), nullptr);
}

TEST(Avisos, PlotsSideBySideEachFilledByItsReserve) {
  Warning w;
  w.plot(70, 50, 100, 80, 60, 1, 8);   // above the lower level: blue
  w.plot(55, 50, 90, 80, 60, 2, 8);    // between the limit and the lower level: yellow
  w.plot(0, 50, 100, 80, 60, 3, 8);    // no reserve: no box
  const auto all = w.draw(kWarningPlots, kWarningPlainTitle);
  EXPECT_EQ(w.frame.windowTitle(w.rt.units.windowOfUnit(50)), "AVISO DE REGA");
  EXPECT_EQ(only(all, "font")[0].text, "t'Times New Roman'h12w7pvb");
  // Boxes 7 wide every 20 from 5.
  EXPECT_TRUE(hasLine(all, kMagenta, 5, 0, 12, 0));
  EXPECT_TRUE(hasLine(all, kMagenta, 25, 0, 32, 0));
  EXPECT_TRUE(hasLine(all, kMagenta, 32, 0, 32, 90));
  EXPECT_FALSE(hasLine(all, kMagenta, 45, 0, 52, 0));
  const auto fills = only(all, "fill");
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[1].color, kBlue);
  EXPECT_NEAR(fills[1].v[0], 8.5, kTol);
  EXPECT_NEAR(fills[1].v[1], 35, kTol);
  EXPECT_EQ(fills[2].color, kYellow);
  EXPECT_NEAR(fills[2].v[0], 28.5, kTol);
  EXPECT_NE(findText(all, " 1 Ago"), nullptr);
  EXPECT_NE(findText(all, " 2 Ago"), nullptr);
  EXPECT_EQ(findText(all, " 3 Ago"), nullptr);
  EXPECT_NE(findText(all, "  20.0"), nullptr);
  EXPECT_NE(findText(all, "   5.0"), nullptr);
  EXPECT_NE(findText(all, "R-Lrfu="), nullptr);
}

TEST(Avisos, CurvesOverTheDaysOfTheForecast) {
  Warning w;
  w.plot(80, 50, 100, 85, 65, 30, 7, 211);
  w.plot(70, 50, 100, 85, 65, 31, 7, 212);
  w.plot(60, 50, 100, 85, 65, 1, 8, 213);
  const auto all = w.draw(kWarningCurves, 0);
  EXPECT_EQ(w.frame.windowTitle(w.rt.units.windowOfUnit(50)), "AVISO DE REGA - Previsão a 7 dias");
  EXPECT_EQ(w.values.IX_VAL, (std::vector<int32_t>{0, 1, 2}));
  // x 0 to 3 (the last day plus 1), y 0 to 100: 3.6 x 200 units.
  const auto v = only(all, "coords")[0].v;
  const double expected[] = {-0.3, -70, 3.3, 130};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(v[i], expected[i], kTol) << i;
  // Each value 0.7 into its day: the reserve blue, field capacity and the
  // limit magenta, the management levels green.
  EXPECT_TRUE(hasLine(all, kBlue, 0.7, 80, 1.7, 70));
  EXPECT_TRUE(hasLine(all, kBlue, 1.7, 70, 2.7, 60));
  EXPECT_TRUE(hasLine(all, kMagenta, 1.7, 100, 2.7, 100));
  EXPECT_TRUE(hasLine(all, kMagenta, 0.7, 50, 1.7, 50));
  EXPECT_TRUE(hasLine(all, kGreen, 0.7, 85, 1.7, 85));
  EXPECT_TRUE(hasLine(all, kGreen, 1.7, 65, 2.7, 65));
  // Half of 12 pixels at 1.5 pixels a unit is 4; "nsg" is 21 pixels, 0.168 units.
  expectText(all, "CC", kMagenta, 2.7, 104);
  expectText(all, "Lrfu", kMagenta, 2.7, 54);
  expectText(all, "nsg", kGreen, 0.532, 89);
  expectText(all, "nig", kGreen, 0.532, 69);
  // A tick 1.8 down where each day begins; the dates of the first two days
  // (42 pixels, 0.336 units) centred in their day, 3 units under the axis.
  for (int d = 0; d <= 2; ++d) EXPECT_TRUE(hasLine(all, kBlack, d, 0, d, -1.8)) << d;
  expectText(all, "30 Jul", kBlack, 0.332, -3);
  expectText(all, "31 Jul", kBlack, 1.332, -3);
  EXPECT_EQ(findText(all, " 1 Ago"), nullptr);
  // Five advice lines here, and no box figures.
  EXPECT_NE(findText(all, "Linha 5"), nullptr);
  EXPECT_EQ(findText(all, "Linha 6"), nullptr);
  EXPECT_EQ(findText(all, "R-Lrfu="), nullptr);
  EXPECT_TRUE(only(all, "fill").size() == 1u);
}

TEST(Avisos, TheWeekOfBoxesInTheSmallestFont) {
  Warning w;
  w.plot(70, 50, 100, 80, 60, 1, 8, 10);
  w.plot(70, 50, 100, 80, 60, 2, 8, 16);
  const auto all = w.draw(kWarningPlotsWeek, 0);
  EXPECT_EQ(w.frame.windowTitle(w.rt.units.windowOfUnit(50)), "AVISO DE REGA - Previsão a 7 dias");
  EXPECT_EQ(only(all, "font")[0].text, "t'Times New Roman'h10w6pvb");
  EXPECT_NEAR(w.scale.ALTFONTE, 10, 1e-6);
  // x 0 to 7: the days 10 and 16 made 0 and 6.
  const auto v = only(all, "coords")[0].v;
  EXPECT_NEAR(v[0], -0.7, kTol);
  EXPECT_NEAR(v[2], 7.7, kTol);
  EXPECT_TRUE(hasLine(all, kMagenta, 5, 0, 12, 0));
  EXPECT_NE(findText(all, "Linha 5"), nullptr);
}

TEST(Avisos, TheUnitsWindowIsReplaced) {
  Warning w;
  w.plot(70, 50, 100, 80, 60, 1, 8);
  w.draw(kWarningOnePlot, 0);
  const int first = w.rt.units.windowOfUnit(50);
  w.draw(kWarningOnePlot, 0);
  EXPECT_NE(w.rt.units.windowOfUnit(50), first);
  EXPECT_FALSE(w.frame.isWindowOpen(first));
  EXPECT_EQ(w.frame.openWindows().size(), 2u);
}

// The box alone: its fill by where the reserve stands, and sides that reach
// a reserve above field capacity, so the fill stays in the box.
TEST(Avisoderega, FillAndSidesByTheReserve) {
  const struct {
    float reserve;
    Rgb fill;
    double sideTop;
  } cases[] = {
      {49.9F, kRed, 100}, {50, kYellow, 100}, {59.9F, kYellow, 100}, {60, kBlue, 100}, {120, kBlue, 120},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reserve);
    ScriptFrame frame;
    const int win = frame.openWindow("caixa");
    frame.setActiveWindow(win);
    frame.selectFont("t'Times New Roman'h12w7pvb");
    GRAPH_SCALE scale;
    scale.XESC = 2, scale.YESC = 2, scale.ALTFONTE = 12;
    std::string label = "10 Mai";
    AVISODEREGA(frame, scale, 10, 30, WARNING_BOX{100, 50, c.reserve, 80, 60}, label);
    const auto all = readLog(frame.graphicsLog(win));
    const auto fills = only(all, "fill");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].color, c.fill);
    EXPECT_NEAR(fills[0].v[1], c.reserve / 2, kTol);
    EXPECT_TRUE(hasLine(all, kMagenta, 10, c.sideTop, 10, 0));
    EXPECT_TRUE(hasLine(all, kMagenta, 30, 0, 30, c.sideTop));
    // The label comes back holding the reserve less the limit.
    char diff[16];
    std::snprintf(diff, sizeof diff, "%6.1f", c.reserve - 50.0);
    EXPECT_EQ(label, diff);
    EXPECT_NE(findText(all, "10 Mai"), nullptr);
  }
}

}  // namespace
