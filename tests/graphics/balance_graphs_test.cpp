// The soil-water graph windows on the ScriptFrame: a reserve window worked
// out by hand from its records, the windows of each code, their reuse, and
// the graph data dump.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "drawing_log.h"
#include "frame/script/script_frame.h"
#include "graphics/balance_graphs.h"
#include "graphics/bar_chart.h"

using namespace zorval;
using namespace zorval::test;

namespace {

// The test runs in a folder of its own, where the dump is written.
class OwnFolder {
 public:
  OwnFolder() {
    static int count = 0;
    previous_ = std::filesystem::current_path();
    path_ = std::filesystem::temp_directory_path() /
            ("zorval_graphs_" + std::to_string(::getpid()) + "_" + std::to_string(++count));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    std::filesystem::current_path(path_);
  }
  ~OwnFolder() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
  }
  std::vector<std::string> lines(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::filesystem::path previous_, path_;
};

struct Graphs {
  OwnFolder folder;
  ScriptFrame frame;
  Runtime rt{frame};
  GRAPH_SCALE scale;
  std::unique_ptr<BalanceGraphs> graphs = std::make_unique<BalanceGraphs>();
  std::unique_ptr<CURVE_POINTS> points = std::make_unique<CURVE_POINTS>();
  std::unique_ptr<PERIOD_LINES> lines = std::make_unique<PERIOD_LINES>();
  std::unique_ptr<OBSERVATIONS> obs = std::make_unique<OBSERVATIONS>();
  int32_t flag = 0;

  void reserve(float day, float r) {
    const int32_t i = ++points->NPT1;
    points->DIAX(i) = day, points->R0X(i) = r;
  }
  void moisture(float day, float hum, float acp, float eta, float raz, float pp) {
    const int32_t i = ++points->NPT2;
    points->DIAXHU(i) = day, points->HUMRX(i) = hum, points->ACPX(i) = acp;
    points->ETAPX(i) = eta, points->RAZX(i) = raz, points->PPX(i) = pp;
  }
  void line(int32_t day, float ru, float rfu, float cc = 0, float hl = 0, float ce = 0) {
    const int32_t k = ++lines->NPERL;
    lines->NPERIODOS(k) = day, lines->DESRU(k) = ru, lines->DESRFU(k) = rfu;
    lines->DESCC(k) = cc, lines->DESHLRFU(k) = hl, lines->DESCE(k) = ce;
  }
  void observe(double day, double hum, double reserveMm) {
    const int32_t i = ++obs->NOBS;
    obs->XOBS(i) = day, obs->YOBS(i) = hum, obs->YOBSR(i) = reserveMm;
  }
  void draw(int32_t code, int32_t janela = 0, int32_t nx = 400, int32_t ny = 215) {
    GRAFIC_REQUEST request{code, janela, nx, ny};
    graphs->GRAFIC(rt, scale, request, *points, *lines, "teste", flag, *obs);
  }
  int window(int unit) const { return rt.units.windowOfUnit(unit); }
  std::vector<Drawn> drawn(int unit) const { return readLog(frame.graphicsLog(window(unit))); }

  // A season of 2001 from 1 March (day 60 of a January axis) to 30 April,
  // on a soil given by field capacity and wilting point.
  void season() {
    points->IANOX = 2001, points->MESIX = 3;
    reserve(60, 80), reserve(75, 60), reserve(90, 90), reserve(120, 70);
    moisture(60, 28, 0.5F, 3, 1, 0);
    moisture(75, 24, 0.5F, 4, 0.8F, 10);
    moisture(90, 29, 0.5F, 5, 1, 0);
    moisture(120, 26, 0.5F, 4, 0.8F, 2);
    line(60, 80, 40, 30, 24, 15);
    line(91, 100, 50, 30, 24, 15);
    line(120, 120, 60, 30, 24, 15);
  }
};

std::vector<Drawn> coloured(const std::vector<Drawn>& all, const std::string& kind, Rgb c) {
  std::vector<Drawn> out;
  for (const Drawn& d : all)
    if (d.kind == kind && d.color == c) out.push_back(d);
  return out;
}

// The first placement of a window, "x y width height".
std::string firstGeometry(const std::vector<Drawn>& all) {
  for (const Drawn& d : all)
    if (d.kind == "geometry") return d.text;
  return "";
}

TEST(Grafic, TheReserveWindowWorkedOutByHand) {
  Graphs g;
  g.points->IANOX = 2001, g.points->MESIX = 2;
  g.reserve(32, 50), g.reserve(40.5F, 42.3F), g.reserve(60, 30);
  g.line(32, 50, 25);
  g.line(60, 50, 25);
  g.draw(kGraficReserve);

  ASSERT_TRUE(g.rt.units.isOpen(66));
  EXPECT_FALSE(g.rt.units.isOpen(67));
  EXPECT_FALSE(g.rt.units.isOpen(68));
  EXPECT_EQ(g.frame.windowTitle(g.window(66)), "Balanco hidrico (mm)");
  const auto all = g.drawn(66);
  EXPECT_EQ(firstGeometry(all), "0 0 400 215");
  const auto fills = only(all, "fill");
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills[0].color, kWhite);
  EXPECT_EQ(fills[0].border, kBlue);
  const auto fonts = only(all, "font");
  ASSERT_EQ(fonts.size(), 1u);
  EXPECT_EQ(fonts[0].text, "t'Times New Roman'h14w8pvb");

  // x 32 to 60 (February 2001), y 0 to 50: a fifth of each range aside, three
  // tenths below: x 32 - 5.6 to 60 + 5.6, y 0 - 15 to 50 + 10.
  const auto coords = only(all, "coords");
  ASSERT_EQ(coords.size(), 1u);
  EXPECT_EQ(coords[0].text, "up");
  const double expected[] = {26.4, -15, 65.6, 60};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(coords[0].v[i], expected[i], kTol) << i;
  EXPECT_NEAR(g.scale.XESC, 400 / 39.2, 1e-4);
  EXPECT_NEAR(g.scale.YESC, 215 / 75.0, 1e-4);

  // The y ticks every 5 from 5 to 50, labelled in (I4).
  for (int v = 5; v <= 50; v += 5) {
    std::ostringstream label;
    label.width(4);
    label << v;
    EXPECT_NE(findText(all, label.str()), nullptr) << v;
    // across the axis at x 32, half a hundredth of 39.2 each side
    EXPECT_TRUE(hasLine(all, kBlack, 32 - 0.196, v, 32 + 0.196, v)) << v;
  }
  EXPECT_EQ(findText(all, "  55"), nullptr);
  // Month ticks at 32 (on the axis) and 60; ten-day ticks at 42 and 52,
  // down from the axis by 0.018 and 0.006 of the 75 units of height.
  EXPECT_TRUE(hasLine(all, kBlack, 60, 0, 60, -1.35));
  EXPECT_TRUE(hasLine(all, kBlack, 42, 0, 42, -0.45));
  EXPECT_TRUE(hasLine(all, kBlack, 52, 0, 52, -0.45));
  // "Fev" centred between 32 and 60: 46 less half of 24 pixels / XESC.
  const Drawn* fev = findText(all, "Fev");
  ASSERT_NE(fev, nullptr);
  EXPECT_NEAR(fev->v[0], 44.824, kTol);
  EXPECT_NEAR(fev->v[1], -1.125, kTol);

  // The steps of the available water and of the limit in magenta, the
  // reserve in blue through its three points.
  EXPECT_TRUE(hasLine(all, kMagenta, 32, 50, 60, 50));
  EXPECT_TRUE(hasLine(all, kMagenta, 32, 25, 60, 25));
  EXPECT_TRUE(hasLine(all, kBlue, 32, 50, 40.5, 42.3));
  EXPECT_TRUE(hasLine(all, kBlue, 40.5, 42.3, 60, 30));

  // The year at (XMA, 1.08 YMA), in blue.
  const Drawn* year = findText(all, "(2001)");
  ASSERT_NE(year, nullptr);
  EXPECT_EQ(year->color, kBlue);
  EXPECT_NEAR(year->v[0], 60, kTol);
  EXPECT_NEAR(year->v[1], 54, kTol);
  // Title: 28 characters of 8 pixels = 21.952 units; x = 32 + (28 - 21.952 -
  // 2.8) / 2 = 33.624 at y 55, after a legend line of 2.8; half a font
  // height is 7 / YESC = 2.442.
  EXPECT_TRUE(hasLine(all, kBlue, 33.624, 55, 36.424, 55));
  const Drawn* title = findText(all, "Reserva util de água no solo");
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->v[0], 36.424, kTol);
  EXPECT_NEAR(title->v[1], 57.442, kTol);
  const Drawn* unit = findText(all, "(mm)");
  ASSERT_NE(unit, nullptr);
  EXPECT_NEAR(unit->v[0], 32 - 32 / (400 / 39.2), kTol);  // 28.864
  EXPECT_NEAR(unit->v[1], 57.442, kTol);
  const Drawn* cc = findText(all, "CC");
  const Drawn* lrfu = findText(all, "LRFU");
  ASSERT_NE(cc, nullptr);
  ASSERT_NE(lrfu, nullptr);
  EXPECT_EQ(cc->color, kMagenta);
  EXPECT_EQ(lrfu->color, kMagenta);
  EXPECT_NEAR(cc->v[0], 60, kTol);
  EXPECT_NEAR(cc->v[1], 52.442, kTol);
  EXPECT_NEAR(lrfu->v[1], 27.442, kTol);
  EXPECT_EQ(findText(all, "CE"), nullptr);

  EXPECT_EQ(g.folder.lines("grafico_dbl.txt"),
            (std::vector<std::string>{"    3", "  32.0  50.0", "  40.5  42.3", "  60.0  30.0", "    2",
                                      "  32.0  50.0  25.0", "  60.0  50.0  25.0"}));
  EXPECT_EQ(g.frame.activeWindow(), kScreenWindow);
  EXPECT_EQ(g.flag, 1);
}

TEST(Grafic, ThreeWindowsPlacedInTurnAndTheirSeries) {
  Graphs g;
  g.season();
  g.draw(kGraficMoisture);
  const char* titles[] = {"Balanco hidrico (mm)", "Balanco hidrico (% humidade)", "Variáveis do balanço hídrico"};
  const char* places[] = {"0 0 400 215", "300 1 400 215", "1 400 400 215"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(g.rt.units.isOpen(66 + k));
    EXPECT_EQ(g.frame.windowTitle(g.window(66 + k)), titles[k]);
    EXPECT_EQ(firstGeometry(g.drawn(66 + k)), places[k]);
    EXPECT_EQ(only(g.drawn(66 + k), "fill")[0].color, kWhite);
  }
  EXPECT_EQ(g.frame.activeWindow(), kScreenWindow);
  EXPECT_EQ(g.flag, 1);

  // x 60 to 121 (1 May) on every window.
  const double xma = 121;
  // Window 1: two magenta steps (2 segments each), the blue reserve (3).
  const auto w1 = g.drawn(66);
  EXPECT_TRUE(hasLine(w1, kMagenta, 60, 80, 91, 100));
  EXPECT_TRUE(hasLine(w1, kMagenta, 91, 50, 120, 60));
  EXPECT_TRUE(hasLine(w1, kBlue, 90, 90, 120, 70));
  EXPECT_TRUE(coloured(w1, "ellipse", kRed).empty());
  // Window 2: field capacity, limit and wilting point in magenta; moisture in blue.
  const auto w2 = g.drawn(67);
  EXPECT_TRUE(hasLine(w2, kMagenta, 60, 30, 91, 30));
  EXPECT_TRUE(hasLine(w2, kMagenta, 60, 24, 91, 24));
  EXPECT_TRUE(hasLine(w2, kMagenta, 91, 15, 120, 15));
  EXPECT_TRUE(hasLine(w2, kBlue, 60, 28, 75, 24));
  EXPECT_NE(findText(w2, "CE"), nullptr);
  EXPECT_NE(findText(w2, "% de humidade do solo"), nullptr);
  // Window 3: capillary rise red, ETa blue, ETm green (ETa / ratio), rain magenta.
  const auto w3 = g.drawn(68);
  EXPECT_TRUE(hasLine(w3, kRed, 60, 0.5, 75, 0.5));
  EXPECT_TRUE(hasLine(w3, kBlue, 60, 3, 75, 4));
  EXPECT_TRUE(hasLine(w3, kGreen, 60, 3, 75, 5));
  EXPECT_TRUE(hasLine(w3, kMagenta, 60, 0, 75, 10));
  // Legend lines right of the plot on window 3 only.
  const auto legendLines = [&](const std::vector<Drawn>& all) {
    int n = 0;
    for (const Drawn& d : only(all, "line"))
      if (std::abs(d.v[0] - xma) < kTol && d.v[2] > xma + kTol && std::abs(d.v[1] - d.v[3]) < kTol) ++n;
    return n;
  };
  EXPECT_EQ(legendLines(w1), 0);
  EXPECT_EQ(legendLines(w2), 0);
  EXPECT_EQ(legendLines(w3), 4);
  EXPECT_NE(findText(w3, "     Variaveis do balanço hídrico"), nullptr);
  const struct {
    const char* name;
    Rgb color;
  } names[] = {{"Ascap", kRed}, {"ETc", kBlue}, {"ETm", kGreen}, {"Pre", kMagenta}};
  double below = -1e9;
  for (const auto& n : names) {
    const Drawn* t = findText(w3, n.name);
    ASSERT_NE(t, nullptr) << n.name;
    EXPECT_EQ(t->color, n.color) << n.name;
    EXPECT_GT(t->v[1], below) << n.name;  // one above the other, in this order
    below = t->v[1];
  }

  // The next season's first window goes where the last setting says.
  g.flag = 0;
  g.draw(kGraficReserve);
  EXPECT_EQ(firstGeometry(g.drawn(66)), "300 400 400 215");
}

TEST(Grafic, FlagOneRedrawsTheWindowsItLeft) {
  Graphs g;
  g.season();
  g.draw(kGraficMoisture);
  const int before[] = {g.window(66), g.window(67), g.window(68)};
  const auto closedBefore = g.frame.closedTitles().size();
  g.draw(kGraficMoisture);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(g.window(66 + k), before[k]);
    const auto all = g.drawn(66 + k);
    EXPECT_EQ(only(all, "clear").size(), 1u);
    EXPECT_EQ(only(all, "coords").size(), 2u);  // drawn twice
    // Placed when opened only: drawn again, it stays where it is.
    EXPECT_EQ(only(all, "geometry").size(), 1u);
  }
  EXPECT_EQ(g.frame.closedTitles().size(), closedBefore);
  EXPECT_EQ(g.frame.openWindows().size(), 4u);  // the screen and the three graphs
}

TEST(Grafic, FlagOneAfterABarChartOpensItsOwnWindows) {
  Graphs g;
  g.season();
  auto bars = std::make_unique<BarChart>();
  const std::vector<float> x = {1, 11, 21, 32}, y = {10, 20, 15, 0};
  bars->GRAFBAR(g.rt, g.scale, 400, 215,
                BAR_SERIES{1, 4, 2001, x, y, y, kBarsGlobal, 1, "Necessidades Globais de Rega (mm)"}, g.flag);
  ASSERT_EQ(g.flag, 1);
  const int barWindow = g.window(66);
  g.draw(kGraficMoisture);
  EXPECT_NE(g.window(66), barWindow);
  EXPECT_FALSE(g.frame.isWindowOpen(barWindow));
  const char* titles[] = {"Balanco hidrico (mm)", "Balanco hidrico (% humidade)", "Variáveis do balanço hídrico"};
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(g.rt.units.isOpen(66 + k)) << k;
    EXPECT_EQ(g.frame.windowTitle(g.window(66 + k)), titles[k]);
    EXPECT_EQ(only(g.drawn(66 + k), "fill")[0].color, kWhite) << k;
  }
  // A window the user closed is opened anew as well.
  g.frame.closeWindow(g.window(67));
  g.draw(kGraficMoisture);
  EXPECT_TRUE(g.frame.isWindowOpen(g.window(67)));
  EXPECT_EQ(g.frame.windowTitle(g.window(67)), titles[1]);
}

TEST(Grafic, ObservationsOnTheReserveAndMoistureWindows) {
  Graphs g;
  g.season();
  g.observe(70, 25, 70);
  g.observe(135, 12, 40);  // 15 May, past the last period, under the wilting point
  g.draw(kGraficObservations);
  const auto centres = [](const std::vector<Drawn>& all) {
    std::vector<std::pair<double, double>> c;
    for (const Drawn& d : all)
      if (d.kind == "ellipse" && d.filled && d.color == kRed)
        c.push_back({(d.v[0] + d.v[2]) / 2, (d.v[1] + d.v[3]) / 2});
    return c;
  };
  const auto c1 = centres(g.drawn(66));
  ASSERT_EQ(c1.size(), 2u);
  EXPECT_NEAR(c1[0].first, 70, kTol);
  EXPECT_NEAR(c1[0].second, 70, kTol);
  EXPECT_NEAR(c1[1].second, 40, kTol);
  const auto c2 = centres(g.drawn(67));
  ASSERT_EQ(c2.size(), 2u);
  EXPECT_NEAR(c2[0].second, 25, kTol);
  EXPECT_NEAR(c2[1].first, 135, kTol);
  EXPECT_NEAR(c2[1].second, 12, kTol);
  EXPECT_TRUE(centres(g.drawn(68)).empty());

  // Window 1 keeps 60 to 121 (x 47.8 to 133.2); windows 2 and 3 reach 1 June
  // (152): x 60 - 18.4 to 152 + 18.4.
  const auto c66 = only(g.drawn(66), "coords")[0].v;
  EXPECT_NEAR(c66[0], 47.8, kTol);
  EXPECT_NEAR(c66[2], 133.2, kTol);
  for (int unit : {67, 68}) {
    const auto v = only(g.drawn(unit), "coords")[0].v;
    EXPECT_NEAR(v[0], 41.6, kTol) << unit;
    EXPECT_NEAR(v[2], 170.4, kTol) << unit;
  }
  // The moisture window reaches down to the observation of 12 %. Its ticks
  // were laid out first, every 2 from 13 (15 % wilting point less 2) up to
  // 31; the range 12 to 31 leaves 0.3 x 19 below (without the observation
  // it would be 13 - 0.3 x 18 = 7.6).
  EXPECT_NEAR(only(g.drawn(67), "coords")[0].v[1], 12 - 5.7, kTol);
}

TEST(Grafic, ASequenceOfThreeCropsKeepsEveryWindow) {
  Graphs g;
  g.season();
  for (int32_t place = 1; place <= 3; ++place) {
    g.flag = 0;
    g.draw(kGraficMoisture, 77 + 4 * place);
  }
  for (int unit : {81, 82, 83, 85, 86, 87, 89, 90, 91}) EXPECT_TRUE(g.rt.units.isOpen(unit)) << unit;
  EXPECT_FALSE(g.rt.units.isOpen(66));
  EXPECT_EQ(g.frame.openWindows().size(), 10u);
  EXPECT_EQ(g.frame.windowTitle(g.window(90)), "Balanco hidrico (% humidade)");
}

TEST(Grafic, TheFontFollowsTheMonthsOfTheAxis) {
  // From 1 January: 8 months end on day 244 (9 month ticks), 7 on day 213.
  const struct {
    int32_t lastDay;
    const char* font;
  } cases[] = {{244, "t'Times New Roman'h12w7pvb"}, {213, "t'Times New Roman'h14w8pvb"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastDay);
    Graphs g;
    g.points->IANOX = 2001, g.points->MESIX = 1;
    g.reserve(1, 50), g.reserve(static_cast<float>(c.lastDay), 40);
    g.line(1, 60, 30);
    g.line(c.lastDay - 1, 60, 30);
    g.draw(kGraficReserve);
    const auto fonts = only(g.drawn(66), "font");
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(fonts[0].text, c.font);
  }
}

TEST(Grafic, NothingToDrawAndCodesOfNoGraph) {
  Graphs g;
  g.draw(kGraficMoisture);  // no period line, no point
  EXPECT_EQ(g.frame.openWindows().size(), 1u);
  EXPECT_FALSE(g.folder.exists("grafico_dbl.txt"));
  g.season();
  // 1000 is not above 1000: no levels ride on it.
  for (int32_t code : {0, 3, 4, 8, 24, 1000}) g.draw(code);
  EXPECT_EQ(g.frame.openWindows().size(), 1u);
  EXPECT_EQ(g.flag, 0);
}

// The codes no run passes: the windows each opens, on which units, with
// which titles, and what the reserve window adds.
TEST(Grafic, CodesOfTheOtherGraphsOpenTheirWindows) {
  const struct {
    int32_t code;
    std::vector<int> units;
    std::vector<const char*> titles;
    const char* graphTitle;  // the title drawn in the first window
    int32_t codeAfter;
  } cases[] = {
      {6, {67}, {"Balanco hidrico (% humidade)"}, "% de humidade do solo", 6},
      {7, {69}, {"Balanco hidrico (% da RU)"}, "% da reserva utilizavel do solo", 7},
      {7050, {69}, {"Balanco hidrico (% da RU)"}, "% da reserva utilizavel do solo", 7},
      {25, {66}, {"Balanco hidrico (mm)"}, "Reserva util de água no solo", 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Graphs g;
    g.season();
    GRAFIC_REQUEST request{c.code, 0, 400, 215};
    g.graphs->GRAFIC(g.rt, g.scale, request, *g.points, *g.lines, "teste", g.flag, *g.obs);
    EXPECT_EQ(request.IKFLAG, c.codeAfter);
    EXPECT_EQ(g.frame.openWindows().size(), 1 + c.units.size());
    for (std::size_t k = 0; k < c.units.size(); ++k) {
      ASSERT_TRUE(g.rt.units.isOpen(c.units[k]));
      EXPECT_EQ(g.frame.windowTitle(g.window(c.units[k])), c.titles[k]);
    }
    const auto all = g.drawn(c.units[0]);
    EXPECT_NE(findText(all, c.graphTitle), nullptr);
    EXPECT_EQ(firstGeometry(all), "0 0 400 215");
    EXPECT_EQ(g.flag, 1);
    EXPECT_EQ(g.frame.activeWindow(), kScreenWindow);
    // Every reserve graph leaves its dump; the moisture graph alone does not.
    EXPECT_EQ(g.folder.exists("grafico_dbl.txt"), c.code != 6);
  }
}

TEST(Grafic, LevelsOfACodeAboveAThousandAcrossThePeriods) {
  Graphs g;
  g.season();
  GRAFIC_REQUEST request{7050, 0, 400, 215};
  g.graphs->GRAFIC(g.rt, g.scale, request, *g.points, *g.lines, "teste", g.flag, *g.obs);
  const auto all = g.drawn(69);
  // Seven thousands and fifty: green lines at 7 and 50 from the first period
  // line (day 60) to the last (day 120).
  EXPECT_TRUE(hasLine(all, kGreen, 60, 7, 120, 7));
  EXPECT_TRUE(hasLine(all, kGreen, 60, 50, 120, 50));
  EXPECT_EQ(coloured(all, "line", kGreen).size(), 2u);
  // Code 7 itself draws no level.
  Graphs plain;
  plain.season();
  plain.draw(kGraficReservePct);
  EXPECT_TRUE(coloured(plain.drawn(69), "line", kGreen).empty());
  EXPECT_EQ(findText(plain.drawn(69), "Reserva util de água no solo"), nullptr);
}

TEST(Grafic, ObservedMoistureAsReadOnTheReserveWindow) {
  Graphs g;
  g.season();
  g.observe(70, 25, 999);  // the reserve value is not the one drawn
  g.observe(100, 150, 999);
  g.draw(kGraficObservedReserve);
  const auto all = g.drawn(66);
  std::vector<std::pair<double, double>> centres;
  for (const Drawn& d : all)
    if (d.kind == "ellipse" && d.filled && d.color == kRed)
      centres.push_back({(d.v[0] + d.v[2]) / 2, (d.v[1] + d.v[3]) / 2});
  ASSERT_EQ(centres.size(), 2u);
  EXPECT_NEAR(centres[0].first, 70, kTol);
  EXPECT_NEAR(centres[0].second, 25, kTol);
  EXPECT_NEAR(centres[1].second, 150, kTol);
  // The reserve reaches 120 mm; the observation of 150 widens the axis to it
  // before the ticks: 150 is a tick of 15 (a range of 150 is not above 150),
  // so y runs 0 - 0.3 x 150 to 150 + 0.2 x 150.
  const auto v = only(all, "coords")[0].v;
  EXPECT_NEAR(v[1], -45, kTol);
  EXPECT_NEAR(v[3], 180, kTol);
  EXPECT_NE(findText(all, " 150"), nullptr);
}

// The forecast windows: the first on the unit given, titled by it, 400 x 215
// pixels whatever the graph size, a fifth of margin on every side, and the
// forecast in red.
TEST(Graficpt, TheForecastWindowWorkedOutByHand) {
  Graphs g;
  g.season();
  int32_t code = kGraficReserve;
  const std::vector<double> xt = {100, 110, 120}, yt = {60, 50, 40};
  g.graphs->GRAFICPT(g.rt, g.scale, *g.points, *g.lines, "teste", code, g.flag,
                     FORECAST_LINE{3, xt, yt, kForecastPctUnit});
  ASSERT_TRUE(g.rt.units.isOpen(72));
  EXPECT_EQ(g.frame.openWindows().size(), 2u);
  EXPECT_EQ(g.frame.windowTitle(g.window(72)), "Previsão da próxima rega (%RU)");
  const auto all = g.drawn(72);
  EXPECT_EQ(only(all, "config")[0].text, "400 x 215");
  // x 60 to 121 (1 May), y 0 to 120 (ticks of 15): a fifth of 61 and of 120
  // on every side.
  const auto v = only(all, "coords")[0].v;
  const double expected[] = {47.8, -24, 133.2, 144};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(v[i], expected[i], kTol) << i;
  EXPECT_NEAR(g.scale.XESC, 400 / 85.4, 1e-4);
  EXPECT_NEAR(g.scale.YESC, 215 / 168.0, 1e-4);
  EXPECT_TRUE(hasLine(all, kRed, 100, 60, 110, 50));
  EXPECT_TRUE(hasLine(all, kRed, 110, 50, 120, 40));
  EXPECT_EQ(coloured(all, "line", kRed).size(), 2u);
  EXPECT_NE(findText(all, "Reserva util de água no solo"), nullptr);
  EXPECT_EQ(g.flag, 1);
  EXPECT_EQ(g.frame.activeWindow(), kScreenWindow);
  EXPECT_EQ(only(readLog(g.frame.graphicsLog(kScreenWindow)), "focus").size(), 1u);
}

TEST(Graficpt, TitlesByUnitAndTheWindowsOfEachCode) {
  const struct {
    int32_t code;
    int32_t unit;
    std::vector<int> units;
    std::vector<const char*> titles;
    std::size_t focus;  // focus calls on the screen window
  } cases[] = {
      {1, 70, {70}, {"Previsão de rega - opção 3 (%RU)"}, 0},
      {1, 77, {77}, {"Previsão da próxima rega (mm)"}, 1},
      {7, 72, {72}, {"Previsão da próxima rega (%RU)"}, 1},
      {2, 70, {70, 67, 68},
       {"Previsão de rega - opção 3 (%RU)", "Previsão da próxima rega (% hum.)", "Variáveis do balanço hídrico"}, 1},
      {6, 72, {67}, {"Previsão da próxima rega (% hum.)"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " on " + std::to_string(c.unit));
    Graphs g;
    g.season();
    int32_t code = c.code;
    const std::vector<double> xt = {100, 120}, yt = {60, 40};
    g.graphs->GRAFICPT(g.rt, g.scale, *g.points, *g.lines, "teste", code, g.flag, FORECAST_LINE{2, xt, yt, c.unit});
    EXPECT_EQ(g.frame.openWindows().size(), 1 + c.units.size());
    for (std::size_t k = 0; k < c.units.size(); ++k) {
      ASSERT_TRUE(g.rt.units.isOpen(c.units[k])) << c.units[k];
      EXPECT_EQ(g.frame.windowTitle(g.window(c.units[k])), c.titles[k]);
    }
    EXPECT_EQ(only(readLog(g.frame.graphicsLog(kScreenWindow)), "focus").size(), c.focus);
    // The forecast is drawn in the first window only, and only when it is the reserve.
    EXPECT_EQ(hasLine(g.drawn(c.units[0]), kRed, 100, 60, 120, 40), c.code != 6);
  }
}

TEST(Graficpt, OptionThreeWindowIsAlwaysNew) {
  Graphs g;
  g.season();
  int32_t code = kGraficReserve;
  const std::vector<double> xt = {100}, yt = {60};
  g.graphs->GRAFICPT(g.rt, g.scale, *g.points, *g.lines, "teste", code, g.flag,
                     FORECAST_LINE{1, xt, yt, kForecastOption3Unit});
  const int first = g.window(70);
  ASSERT_EQ(g.flag, 1);
  g.graphs->GRAFICPT(g.rt, g.scale, *g.points, *g.lines, "teste", code, g.flag,
                     FORECAST_LINE{1, xt, yt, kForecastOption3Unit});
  EXPECT_NE(g.window(70), first);
  EXPECT_FALSE(g.frame.isWindowOpen(first));
  // Any other unit is redrawn in place.
  g.graphs->GRAFICPT(g.rt, g.scale, *g.points, *g.lines, "teste", code, g.flag,
                     FORECAST_LINE{1, xt, yt, kForecastPctUnit});
  const int pct = g.window(72);
  g.graphs->GRAFICPT(g.rt, g.scale, *g.points, *g.lines, "teste", code, g.flag,
                     FORECAST_LINE{1, xt, yt, kForecastPctUnit});
  EXPECT_EQ(g.window(72), pct);
}

TEST(Graficpt, ObservationsOfCodeFiveFromTheirFile) {
  Graphs g;
  g.season();
  {
    std::ofstream obs("observado.txt");
    obs << "2\n70 25\n135 12\n";
  }
  ASSERT_EQ(g.rt.units.open(kForecastObservationsUnit, "observado.txt", FileStatus::Old), IoStatus::Ok);
  int32_t code = kGraficObservations;
  const std::vector<double> xt = {100, 120}, yt = {60, 40};
  g.graphs->GRAFICPT(g.rt, g.scale, *g.points, *g.lines, "teste", code, g.flag,
                     FORECAST_LINE{2, xt, yt, kForecastPctUnit});
  EXPECT_FALSE(g.rt.units.isOpen(kForecastObservationsUnit));
  const auto markers = [&](int unit) {
    std::vector<std::pair<double, double>> c;
    for (const Drawn& d : g.drawn(unit))
      if (d.kind == "ellipse" && d.filled && d.color == kRed)
        c.push_back({(d.v[0] + d.v[2]) / 2, (d.v[1] + d.v[3]) / 2});
    return c;
  };
  const auto moisture = markers(67);
  ASSERT_EQ(moisture.size(), 2u);
  EXPECT_NEAR(moisture[0].first, 70, kTol);
  EXPECT_NEAR(moisture[0].second, 25, kTol);
  EXPECT_NEAR(moisture[1].first, 135, kTol);
  EXPECT_NEAR(moisture[1].second, 12, kTol);
  // No soil to turn them into a reserve: the reserve window shows none.
  EXPECT_TRUE(markers(72).empty());
  EXPECT_TRUE(markers(68).empty());
}

TEST(Grafic, NoPeriodLineDrawsOverThePoints) {
  Graphs g;
  g.points->IANOX = 2001, g.points->MESIX = 2;
  g.reserve(35, 40), g.reserve(50, 30);
  g.draw(kGraficReserve);
  ASSERT_TRUE(g.rt.units.isOpen(66));
  // 35 to 50 widens to February, 32 to 60.
  const auto v = only(g.drawn(66), "coords")[0].v;
  EXPECT_NEAR(v[0], 26.4, kTol);
  EXPECT_NEAR(v[2], 65.6, kTol);
  EXPECT_EQ(g.folder.lines("grafico_dbl.txt"),
            (std::vector<std::string>{"    2", "  35.0  40.0", "  50.0  30.0", "    0"}));
}

TEST(Grafic, NoWindowLargerThan4000Pixels) {
  Graphs g;
  g.season();
  g.draw(kGraficReserve, 0, 10000, 300);
  const auto configs = only(g.drawn(66), "config");
  ASSERT_EQ(configs.size(), 1u);
  EXPECT_EQ(configs[0].text, "4000 x 300");
  EXPECT_EQ(g.scale.NXWIN, 4000);
  EXPECT_EQ(firstGeometry(g.drawn(66)), "0 0 4000 300");
}

}  // namespace
