// Seasons worked out by hand, the mends of the root front and of the
// ten-day column of a given depth, and the edge cases of the driver.

#include <cmath>
#include <cstdio>
#include <sstream>

#include "common/text_field.h"
#include "frame/encoding.h"
#include "frame/program_stop.h"
#include "season_files.h"
#include "season_fixture.h"

namespace zorval::testing_balance {
namespace {

// The same daily file with one day of one month holding its own value.
std::string oneDayDailyFile(float value, int day, int month, float dayValue) {
  std::string file = dailyClimateFile(value);
  // Records of 12 cells of 7 characters after a header of three lines.
  std::size_t at = 0;
  for (int line = 0; line < 3 + day - 1; ++line) at = file.find('\n', at) + 1;
  char cell[16];
  std::snprintf(cell, sizeof cell, "%7.2f", dayValue);
  file.replace(at + 7 * static_cast<std::size_t>(month - 1), 7, cell);
  return file;
}

// A monthly climate file of one year from the given month position on.
std::string monthlyFile(const std::vector<float>& values, int firstMonth = 1) {
  std::ostringstream out;
  out << "    1\n    1   " << firstMonth << "   " << (firstMonth + 10) % 12 + 1 << "\n2001\n";
  char cell[16];
  for (float v : values) {
    std::snprintf(cell, sizeof cell, "%7.2f", v);
    out << cell;
  }
  out << "\n";
  return out.str();
}

// The hand-computed seasons: stage dates 01/01, 11/01, 21/01, roots of 0.5 m
// in a soil of 100 mm/m (RU 50 mm), p 50 % (limit 25 mm), Kc 1, no rain.
class HandSeason : public SeasonTest {
 protected:
  void SetUp() override {
    SeasonTest::SetUp();
    write("mao_CUL.txt",
          "    1    3   A   B   C   \n 1/ 1\n11/ 1\n21/ 1\n  50.00  50.00  50.00\n"
          "   0.50   0.50   0.50\n   1.00\n 1\n 2\n 1/ 1\n21/ 1\n   1.00   1.00\n");
    write("cem_SOL.txt", " 1\n 1\n   0.00   1.00 100.00\n");
    write("zero_PRE.txt", dailyClimateFile(0.0f));
  }
  // The climate files hold one year: the reader says so and pauses.
  SeasonSetup setup(const std::string& et0, const std::string& scheme) {
    frame_.click(1, 1);
    SeasonSetup s;
    s.crop = "mao";
    s.soil = "cem";
    s.et0 = et0;
    s.rain = "zero";
    s.scheme = scheme;
    s.years = "2001";
    s.output = "mao_TODOS";
    return s;
  }
  // The records of a block after the driver's first line.
  std::vector<std::string> block(const std::string& type) const {
    auto r = records("mao_TODOS_" + type + ".txt");
    return std::vector<std::string>(r.begin() + 1, r.end());
  }
};

TEST_F(HandSeason, GivenCalendarBlocksByteForByte) {
  // ETm 1.5 mm/day, 15 mm on 06/01: on day 6 the reserve is 42.5 mm and takes
  // 7.5 mm of the 15, the rest percolates; 11/01: 42.5; 21/01: 27.5.
  write("um5_ET0.txt", dailyClimateFile(1.5f));
  write("mao3_ESQ.txt", "3\n1.0 0.0 0\n1\n 6/ 1\n      15.00\n");
  driver_.run(setup("um5", "mao3"));
  const std::string tabs = "\t       \t       \t       \t       \t       \t   50.0";
  EXPECT_EQ(block("FAS"),
            (std::vector<std::string>{
                " POR FASES",
                "      Períodos\t  Regas\tExcesso\t   SETc\t   SETm\t   SPre\t  Var_R\t   Sasc",
                std::string(14, ' ') + tabs,
                "  1/ 1 a 11/ 1\t   15.0\t    7.5\t   15.0\t   15.0\t    0.0\t   42.5\t    0.0",
                " 11/ 1 a 21/ 1\t    0.0\t    0.0\t   15.0\t   15.0\t    0.0\t   27.5\t    0.0",
                 " Total período\t   15.0\t    7.5\t   30.0\t   30.0\t    0.0\t  -22.5\t    0.0",
                ""}));
  EXPECT_EQ(block("MES"),
            (std::vector<std::string>{
                " POR MESES",
                "         Meses\t  Regas\tExcesso\t   SETc\t   SETm\t   SPre\t  Var_R\t   Sasc",
                std::string(14, ' ') + tabs,
                "           JAN\t   15.0\t    7.5\t   30.0\t   30.0\t    0.0\t   27.5\t    0.0",
                 " Total período\t   15.0\t    7.5\t   30.0\t   30.0\t    0.0\t  -22.5\t    0.0",
                ""}));
}

TEST_F(HandSeason, ARefillSetsTheReserveToRUAndIsNoIrrigation) {
  // ETm 1.5 mm/day, a refill on 06/01: the reserve, 42.5 mm there, is set to
  // RU (50 mm) with no depth, no line and no peak; 11/01: 50 - 7.5 = 42.5;
  // 21/01: 27.5. The 7.5 mm it brought are in no column of the reports: the
  // season's water closes with them as a term of their own,
  // 0 + 7.5 - 30 = 27.5 - 50.
  write("um5_ET0.txt", dailyClimateFile(1.5f));
  write("encher1_ESQ.txt", "3\n1.0 0.0 0\n1\n 6/ 1\n      -1.00\n");
  const auto years = driver_.run(setup("um5", "encher1"));
  ASSERT_EQ(years.size(), 1u);
  const SEASON_SUMS& w = years[0].outcome.sums;
  EXPECT_FLOAT_EQ(w.irrigation, 0.0f);
  EXPECT_NEAR(w.refill, 7.5f, 1e-4f);
  EXPECT_NEAR(w.finalWater, 27.5f, 1e-4f);
  EXPECT_NEAR(seasonClosureResidual(w), 0.0f, closureTolerance(20));
  const auto fas = block("FAS");
  ASSERT_EQ(fas.size(), 7u);
  EXPECT_EQ(fas[3], "  1/ 1 a 11/ 1\t    0.0\t    0.0\t   15.0\t   15.0\t    0.0\t   42.5\t    0.0");
  EXPECT_EQ(fas[4], " 11/ 1 a 21/ 1\t    0.0\t    0.0\t   15.0\t   15.0\t    0.0\t   27.5\t    0.0");
  EXPECT_EQ(fas[5], " Total período\t    0.0\t    0.0\t   30.0\t   30.0\t    0.0\t  -22.5\t    0.0");
  const auto mes = block("MES");
  ASSERT_EQ(mes.size(), 6u);
  EXPECT_EQ(mes[3], "           JAN\t    0.0\t    0.0\t   30.0\t   30.0\t    0.0\t   27.5\t    0.0");
  bool supplied = false;
  for (const std::string& line : records("mao_TODOS_SAI.txt")) {
    EXPECT_EQ(line.find("ª rega"), std::string::npos) << line;
    if (line.find("Volume fornecido no período de rega ------------->    0.0 mm") != std::string::npos)
      supplied = true;
  }
  EXPECT_TRUE(supplied);
}

TEST_F(HandSeason, MaximumYieldBlockByteForByte) {
  // ETm 4 mm/day: the reserve meets the limit after 6.25 days and is filled
  // back to 50 mm (25 mm) at days 7.25, 13.5 and 19.75; 11/01: 50 - 4 x 3.75
  // = 35; 21/01: 50 - 4 x 1.25 = 45.
  write("quatro_ET0.txt", dailyClimateFile(4.0f));
  write("mao1_ESQ.txt", "1\n1.0 0.0 0\n");
  driver_.run(setup("quatro", "mao1"));
  const auto fas = block("FAS");
  ASSERT_EQ(fas.size(), 7u);
  EXPECT_EQ(fas[3], "  1/ 1 a 11/ 1\t   25.0\t    0.0\t   40.0\t   40.0\t    0.0\t   35.0\t    0.0");
  EXPECT_EQ(fas[4], " 11/ 1 a 21/ 1\t   50.0\t    0.0\t   40.0\t   40.0\t    0.0\t   45.0\t    0.0");
  EXPECT_EQ(fas[5], " Total período\t   75.0\t    0.0\t   80.0\t   80.0\t    0.0\t   -5.0\t    0.0");
  const auto mes = block("MES");
  ASSERT_EQ(mes.size(), 6u);
  EXPECT_EQ(mes[3], "           JAN\t   75.0\t    0.0\t   80.0\t   80.0\t    0.0\t   45.0\t    0.0");
}

TEST_F(HandSeason, SchemeAboveTwentyWritesWhatItsSchemeWrites) {
  write("um5_ET0.txt", dailyClimateFile(1.5f));
  write("mao3_ESQ.txt", "3\n1.0 0.0 0\n1\n 6/ 1\n      15.00\n");
  driver_.run(setup("um5", "mao3"));
  const auto plain = records("mao_TODOS_FAS.txt");
  SeasonSetup s = setup("um5", "mao3");
  s.schemeOverride = 23;
  frame_.click(1, 1);
  driver_.run(s);
  EXPECT_EQ(records("mao_TODOS_FAS.txt"), plain);
}

TEST_F(HandSeason, RefillPairHoldsTheReserveWithoutCountingWater) {
  // Two refills in a row (05/01 and 15/01) hold the reserve on RU between
  // them while ETm is charged: each stage misses (rain - ETm) x its held days.
  write("um5_ET0.txt", dailyClimateFile(1.5f));
  write("encher_ESQ.txt", "3\n1.0 0.0 0\n2\n 5/ 1\n      -1.00\n15/ 1\n      -1.00\n");
  const auto years = driver_.run(setup("um5", "encher"));
  ASSERT_EQ(years.size(), 1u);
  const auto blocks = readBlocks(records("mao_TODOS_FAS.txt"));
  ASSERT_EQ(blocks.size(), 1u);
  const auto& b = blocks[0];
  ASSERT_EQ(b.rows.size(), 2u);
  auto residual = [](const TableLine& l, float before) {
    return l.values[0] + l.values[4] + l.values[6] - l.values[2] - l.values[1] - (l.values[5] - before);
  };
  // The first refill brings back the 4 days of ETm since the full start
  // (01/01 to 05/01), no irrigation; the second finds the reserve on RU.
  const float rain = 0.0f, ETm = 1.5f;
  EXPECT_NEAR(residual(b.rows[0], b.initialWater), (rain - ETm) * (4.0f + 6.0f), 0.11f);  // held 05/01 to 11/01
  EXPECT_NEAR(residual(b.rows[1], b.rows[0].values[5]), (rain - ETm) * 4.0f, 0.11f);  // to 15/01
  // The season's water closes with the refills' water as a term of its own.
  const SEASON_SUMS& w = years[0].outcome.sums;
  EXPECT_FLOAT_EQ(w.irrigation, 0.0f);
  EXPECT_NEAR(w.refill, ETm * (4.0f + 6.0f + 4.0f), 1e-3f);
  EXPECT_NEAR(seasonClosureResidual(w), 0.0f, closureTolerance(20));
}

// A daily season of 22/01 to 11/02 with its stage date on 01/02: the month
// table must count the last day of January, and the irrigation given on it,
// in January, so that its rows match the stage rows and the requirement of
// the report. RU 50 mm, limit 25 mm, Kc 1, no rain, full at the start.
TEST_F(HandSeason, LastDayOfAMonthStaysInItsMonth) {
  write("fim_CUL.txt",
        "    1    3   A   B   C   \n22/ 1\n 1/ 2\n11/ 2\n  50.00  50.00  50.00\n"
        "   0.50   0.50   0.50\n   1.00\n 1\n 2\n22/ 1\n11/ 2\n   1.00   1.00\n");
  struct Case {
    const char* name;
    float ET0;
    const char* scheme;
    const char* january;  // Regas .. Sasc of January and of the first stage
    const char* february;
    const char* total;
  };
  const Case cases[] = {
      // 9 days at 1.5 mm leave 36.5 mm on 31/01; the 15 mm given at its start
      // fill the 50 mm and 1.5 mm percolate; 48.5 mm on 01/02, 33.5 on 11/02.
      {"given depth on 31/01", 1.5f, "3\n1.0 0.0 0\n1\n31/ 1\n      15.00\n",
       "\t   15.0\t    1.5\t   15.0\t   15.0\t    0.0\t   48.5\t    0.0",
       "\t    0.0\t    0.0\t   15.0\t   15.0\t    0.0\t   33.5\t    0.0",
       "\t   15.0\t    1.5\t   30.0\t   30.0\t    0.0\t  -16.5\t    0.0"},
      // 2.6 mm/day: the limit is met 25 / 2.6 = 9.6 days after each filling,
      // on 31/01 (day 31.6) and on 10/02 (day 41.2), 25 mm each; 1.0 and
      // 2.0 mm used since by 01/02 and 11/02.
      {"computed irrigation on 31/01", 2.6f, "1\n1.0 0.0 0\n",
       "\t   25.0\t    0.0\t   26.0\t   26.0\t    0.0\t   49.0\t    0.0",
       "\t   25.0\t    0.0\t   26.0\t   26.0\t    0.0\t   48.0\t    0.0",
       "\t   50.0\t    0.0\t   52.0\t   52.0\t    0.0\t   -2.0\t    0.0"},
  };
  for (const Case& c : cases) {
    write("fim_ET0.txt", dailyClimateFile(c.ET0));
    write("fim_ESQ.txt", c.scheme);
    SeasonSetup s = setup("fim", "fim");
    s.crop = "fim";
    driver_.run(s);
    const auto mes = block("MES");
    ASSERT_EQ(mes.size(), 7u) << c.name;
    EXPECT_EQ(mes[3], std::string("           JAN") + c.january) << c.name;
    EXPECT_EQ(mes[4], std::string("           FEV") + c.february) << c.name;
    EXPECT_EQ(mes[5], std::string(" Total período") + c.total) << c.name;
    const auto fas = block("FAS");
    ASSERT_EQ(fas.size(), 7u) << c.name;
    EXPECT_EQ(fas[3], std::string(" 22/ 1 a  1/ 2") + c.january) << c.name;
    EXPECT_EQ(fas[4], std::string("  1/ 2 a 11/ 2") + c.february) << c.name;
  }
}

// A season without ET0 still charges the crop 0.01 mm a day, the least
// evapotranspiration the balance allows (it divides by ETm), and nothing more:
// every day from the first stage date up to the day before the last one is
// charged once with Kc x its own ET0. Season 01/01 to 21/01, 20 days, Kc 1,
// no rain, full 50 mm reserve that stays above its 25 mm limit.
TEST_F(HandSeason, SeasonWithoutET0ChargesOnlyTheLeastRate) {
  struct Case {
    const char* name;
    int day;       // the one day of January with ET0 3 mm (0: none)
    float ETm;     // 3 mm on that day + 0.01 mm on each of the others
  };
  const Case cases[] = {
      {"ET0 0 every day", 0, 20 * 0.01f},
      {"3 mm on the first stage date", 1, 3.0f + 19 * 0.01f},
      {"3 mm on 10/01", 10, 3.0f + 19 * 0.01f},
      {"3 mm on 20/01, the last day charged", 20, 3.0f + 19 * 0.01f},
      {"3 mm on the last stage date, which ends the season", 21, 20 * 0.01f},
  };
  write("seco_ESQ.txt", "5\n1.0 0.0 0\n");
  for (const Case& c : cases) {
    write("nulo_ET0.txt", c.day == 0 ? dailyClimateFile(0.0f) : oneDayDailyFile(0.0f, c.day, 1, 3.0f));
    const auto years = driver_.run(setup("nulo", "seco"));
    ASSERT_EQ(years.size(), 1u) << c.name;
    EXPECT_NEAR(years[0].totals.SEASON_ETM, c.ETm, 1e-4f) << c.name;
    EXPECT_NEAR(years[0].outcome.sums.ETa, c.ETm, 1e-4f) << c.name;
    EXPECT_NEAR(years[0].outcome.R0, 50.0f - c.ETm, 1e-4f) << c.name;
  }
}

// Scheme 5 writes no FAS or MES; its water adds up in the season sums.
class NoIrrigation : public SeasonTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoIrrigation, SeasonSumsAddUp) {
  SeasonSetup s;
  s.et0 = s.rain = GetParam();
  s.scheme = "sequeiro";
  s.capillary = "constante";
  s.output = std::string("seq") + GetParam() + "_TODOS";
  s.years = std::string(GetParam()) == "beja_dia" ? "2019" : "1995";
  const auto years = driver_.run(s);
  ASSERT_EQ(years.size(), 1u);
  EXPECT_FALSE(exists(s.output + "_FAS.txt"));
  EXPECT_FALSE(exists(s.output + "_MES.txt"));
  const SEASON_SUMS& w = years[0].outcome.sums;
  EXPECT_GT(w.capillaryRise, 0.0f);
  EXPECT_LT(w.ETa, w.ETm);
  EXPECT_NEAR(w.rain + w.capillaryRise - w.ETa - w.percolationRain - w.percolationIrrigation,
              w.finalWater - w.initialWater, closureTolerance(366));
  EXPECT_EQ(w.irrigation, 0.0f);
}
INSTANTIATE_TEST_SUITE_P(ThreeSteps, NoIrrigation, ::testing::Values("beja_dia", "beja_dec", "beja"));

// The root front: a month-long stage interval in which the roots go from 0.3
// to 0.6 m through layers bottomed at 0.4 and 0.5 m of different water.
TEST_F(SeasonTest, RootFrontCrossingTwoLayersInOneStretch) {
  write("raiz_CUL.txt",
        "    1    4   A   B   C   D   \n31/ 1\n28/ 2\n31/ 3\n30/ 4\n  50.00  50.00  50.00  50.00\n"
        "   0.30   0.30   0.60   0.60\n   1.00\n 1\n 2\n31/ 1\n30/ 4\n   0.80   0.80\n");
  write("camadas_SOL.txt",
        " 1\n 3\n   0.00   0.40 100.00\n   0.40   0.50 200.00\n   0.50   1.00  50.00\n");
  write("raiz_ET0.txt", monthlyFile({2, 2, 3, 4, 5, 6, 7, 7, 5, 3, 2, 2}));
  write("raiz_PRE.txt", monthlyFile({60, 50, 40, 30, 20, 5, 0, 0, 20, 60, 70, 80}));
  write("seco_ESQ.txt", "5\n1.0 0.5 0\n");
  write("datas1_ESQ.txt", "3\n1.0 0.5 0\n1\n15/ 3\n      20.00\n");
  for (const char* scheme : {"seco", "datas1"}) {
    SCOPED_TRACE(scheme);
    SeasonSetup s;
    s.crop = "raiz";
    s.soil = "camadas";
    s.et0 = s.rain = "raiz";
    s.scheme = scheme;
    s.years = "2001";
    s.output = "raiz_TODOS";
    frame_.click(1, 1);
    const auto years = driver_.run(s);
    ASSERT_EQ(years.size(), 1u);
    // RUTIL: 0.3 m: 30 mm; 0.6 m: 40 + 20 + 5 = 65 mm.
    EXPECT_NEAR(years[0].RUend, 65.0f, 1e-3);
    EXPECT_NEAR(years[0].RU1, 30.0f, 1e-3);
    // The final total water is the reserve alone: RU reached RUTIL(NFASE).
    EXPECT_NEAR(years[0].outcome.sums.finalWater, years[0].outcome.R0, 0.01f);
    const SEASON_SUMS& w = years[0].outcome.sums;
    EXPECT_NEAR(w.rain + w.irrigation + w.capillaryRise - w.ETa - w.percolationRain -
                    w.percolationIrrigation,
                w.finalWater - w.initialWater, closureTolerance(90));
    if (std::string(scheme) == "datas1") {
      const auto blocks = readBlocks(records("raiz_TODOS_FAS.txt"));
      ASSERT_EQ(blocks.size(), 1u);
      float before = blocks[0].initialWater;
      for (const auto& l : blocks[0].rows) {
        // Seven printed values, each rounded to 0.05 mm.
        EXPECT_NEAR(l.values[0] + l.values[4] + l.values[6] - l.values[2] - l.values[1],
                    l.values[5] - before, closureTolerance(90) + 7 * 0.05f)
            << l.label;
        before = l.values[5];
      }
    }
  }
}

// With a water year from October, a depth given on 12 July lands in column
// 29: July is month 10 of that year, second ten-day period.
TEST_F(SeasonTest, GivenDepthInTheColumnOfTheWaterYear) {
  write("out_CUL.txt",
        "    1    2   A   F   \n 1/ 6\n31/ 8\n  50.00  50.00\n   0.50   0.50\n   1.00\n 1\n 2\n 1/ 6\n31/ 8\n   1.00   1.00\n");
  write("out_ET0.txt", monthlyFile({2, 2, 2, 3, 4, 5, 6, 7, 7, 5, 3, 2}, 10));
  write("out_PRE.txt", monthlyFile({80, 90, 90, 70, 60, 40, 20, 5, 0, 0, 20, 50}, 10));
  write("julho_ESQ.txt", "3\n0.5 0.5 0\n1\n12/ 7\n      30.00\n");
  SeasonSetup s;
  s.crop = "out";
  s.soil = "franco";
  s.et0 = s.rain = "out";
  s.scheme = "julho";
  s.years = "2001";
  s.output = "out";
  frame_.click(1, 1);
  const auto years = driver_.run(s);
  ASSERT_EQ(years.size(), 1u);
  EXPECT_EQ(driver_.calendar.MESINI, 10);
  EXPECT_FLOAT_EQ(years[0].row(29), 30.0f);
  EXPECT_FLOAT_EQ(years[0].row(20), 0.0f);
}

// The driver's edge cases.
TEST_F(SeasonTest, OutputCodeNamesTheGraphs) {
  for (const auto& [codeGiven, expected] :
       std::vector<std::pair<std::string, std::string>>{{"N", "graf_zorval"}, {"n", "graf_zorval"},
                                                        {"no", "no"}}) {
    SeasonSetup s;
    s.output = codeGiven;
    const auto years = driver_.run(s);
    ASSERT_EQ(years.size(), 1u);
    EXPECT_EQ(std::string(trimRight(years[0].outcome.graphBaseName)), expected);
  }
}

TEST_F(SeasonTest, DeepestRootZoneIsTheSoilBottom) {
  // milho roots reach 1.0 m; arenoso ends at 0.9 m, argiloso at 1.0 m.
  SeasonSetup s;
  s.soil = "arenoso";
  EXPECT_FLOAT_EQ(driver_.run(s)[0].outcome.PROFLI, 0.9f);
  s.soil = "argiloso";
  EXPECT_FLOAT_EQ(driver_.run(s)[0].outcome.PROFLI, 1.0f);
}

TEST_F(SeasonTest, QuietFinalCallFillsResultsWithoutReportOrPoints) {
  SeasonSetup s;
  s.years = "1995-1996";
  s.output = "quieto_TODOS";
  const auto years = driver_.run(s);
  ASSERT_EQ(years.size(), 2u);
  EXPECT_EQ(driver_.points.NPT1, 0);
  EXPECT_EQ(readBlocks(records("quieto_TODOS_FAS.txt")).size(), 2u);
  for (const auto& y : years) {
    EXPECT_GT(y.outcome.R0, 0.0f);
    EXPECT_GT(y.totals.SEASON_ETM, 0.0f);
    EXPECT_GT(y.outcome.sums.irrigation, 0.0f);
  }
  // Nothing of the balance reached the report.
  for (const auto& r : records("quieto_TODOS_SAI.txt")) EXPECT_TRUE(trimRight(r).empty()) << r;
  // A single year that is not quiet stores curve points.
  s.years = "1995";
  driver_.run(s);
  EXPECT_GT(driver_.points.NPT1, 1);
}

TEST_F(SeasonTest, InitialKcPassStopsAtTheSecondStageDate) {
  SeasonSetup s;
  s.et0 = s.rain = "beja_dec";
  s.output = "kc_TODOS";
  s.IKCINI = 0;
  const auto early = driver_.run(s);
  ASSERT_EQ(early.size(), 1u);
  // The pass ends after the stretch that reaches 10/05: no FAS, MES nor IRR line.
  EXPECT_EQ(records("kc_TODOS_FAS.txt").size(), 1u);
  EXPECT_EQ(records("kc_TODOS_MES.txt").size(), 1u);
  EXPECT_TRUE(records("kc_TODOS_IRR.txt").empty());
  const auto& r = early[0].outcome;
  // Every computed irrigation of the initial stage is in the totals.
  EXPECT_GT(r.scalars.NREGASINI, 0);
  EXPECT_NEAR(r.scalars.SOMREGASINI, r.sums.irrigation, 1e-3);
  // The final run of the same season gets the same stage 1.
  s.IKCINI = kFinalRun;
  const auto full = driver_.run(s);
  const auto blocks = readBlocks(records("kc_TODOS_FAS.txt"));
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_NEAR(blocks[0].rows[0].values[0], r.scalars.SOMREGASINI, 0.05f);
  EXPECT_NEAR(blocks[0].rows[0].values[5], r.sums.finalWater, 0.05f);
}

TEST_F(SeasonTest, SecondCropOfASequenceAddsToTheRequirementRow) {
  SeasonSetup s;
  s.scheme = "datas";
  s.output = "seq";
  const auto first = driver_.run(s);
  float sumFirst = 0.0f;
  for (int32_t c = 1; c <= 36; ++c) sumFirst += first[0].row(c);
  EXPECT_GT(sumFirst, 0.0f);
  // The same crop balanced again as the second of the year adds its depths.
  s.ISECUL = 2;
  s.ISEC = 2;
  s.keepRequirements = true;
  const auto second = driver_.run(s);
  for (int32_t c = 1; c <= 36; ++c) EXPECT_FLOAT_EQ(second[0].row(c), 2.0f * first[0].row(c)) << c;
  // A single crop clears the row first.
  s.ISECUL = 1;
  s.ISEC = 1;
  const auto again = driver_.run(s);
  for (int32_t c = 1; c <= 36; ++c) EXPECT_FLOAT_EQ(again[0].row(c), first[0].row(c)) << c;
}

// A stage of no days never reaches a division: the balance stops in order,
// naming the crop (the crop reader refuses such a crop before).
TEST_F(SeasonTest, EmptyStageIsAnOrderlyStop) {
  SeasonSetup s;
  s.output = "vazia";
  driver_.run(s);
  CROP_PARAMETERS crop = driver_.crop;
  crop.NFASE = 3;
  crop.JULAN(1) = crop.JULAN(2);
  crop.JULAN(3) = crop.JULAN(1) + 30;
  KC_SERIES kc;
  CLIMATE_SERIES climate;
  CAPILLARY_RISE rise;
  SCHEME_HEADER header;
  header.MENUGR = kSchemeNoIrrigation;
  SCHEME_THRESHOLDS thresholds;
  WATER_RESTRICTIONS restrictions;
  TIME_STEP step = driver_.timeStep;
  step.IPRINI = 1;
  step.IPRFIM = 12;
  const SeasonData data{crop, driver_.soil, driver_.limits, kc, climate, rise, driver_.calendar, step,
                        header, thresholds, driver_.irrigations, restrictions};
  SeasonCall call;
  call.CODCUL = "milho";
  SeasonBlocks blocks{driver_.requirements, driver_.totals, driver_.points, driver_.lines};
  SeasonOutcome outcome;
  EXPECT_THROW(BALHID(rt_, data, call, blocks, outcome), ProgramStop);
  EXPECT_TRUE(frame_.showsText(frame_.activeWindow(), "milho"));
}

}  // namespace
}  // namespace zorval::testing_balance

namespace zorval::testing_balance {
namespace {

float seasonResidual(const SEASON_SUMS& w) {
  return w.rain + w.irrigation + w.capillaryRise + w.refill - w.ETa - w.percolationRain -
         w.percolationIrrigation - (w.finalWater - w.initialWater);
}

// Growing roots: past the last layer RU stops at the soil bottom; with a dry
// soil below the roots (fill fraction 0) they bring no water in.
TEST_F(SeasonTest, RootsPastTheSoilAndDrySoilBelow) {
  write("seco0_ESQ.txt", "1\n0.8 0.0 0\n");
  struct Case {
    const char* soil;
    const char* scheme;
  } cases[] = {{"arenoso", "maxrend"}, {"argiloso", "seco0"}, {"arenoso", "seco0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.soil) + " " + c.scheme);
    SeasonSetup s;
    s.et0 = s.rain = "beja_dia";
    s.years = "2019";
    s.soil = c.soil;
    s.scheme = c.scheme;
    s.output = "raizes";
    const auto years = driver_.run(s);
    ASSERT_EQ(years.size(), 1u);
    const SEASON_SUMS& w = years[0].outcome.sums;
    EXPECT_NEAR(w.finalWater, years[0].outcome.R0, 0.01f);
    EXPECT_NEAR(seasonResidual(w), 0.0f, closureTolerance(366));
    if (std::string(c.scheme) == "seco0") {
      EXPECT_FLOAT_EQ(w.initialWater, 0.8f * years[0].RU1);
    }
  }
}

}  // namespace
}  // namespace zorval::testing_balance
