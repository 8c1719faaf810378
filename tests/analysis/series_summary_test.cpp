// The series summary: the yearly tables, the mean year and the frequency
// analysis, in the results report and in the series needs file, on series
// computed by hand.

#include "analysis/series_summary.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/calendar.h"
#include "common/run_units.h"
#include "common/runtime.h"
#include "common/tab_reader.h"
#include "frame/script/script_frame.h"

namespace zorval {
namespace {

using Lines = std::vector<std::string>;

const std::string kSevenEmpty[7] = {"", "", "", "", "", "", ""};

class SeriesSummaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("zorval_series_" + std::to_string(::getpid()) + "_" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    MUDREF(1, cal_, 2001);  // January first: MAI, JUN, JUL are months 5, 6, 7
    ASSERT_EQ(rt_.units.open(kResultsReportUnit, path("t_SAI.txt"), FileStatus::New), IoStatus::Ok);
    // Every column a value of its own, so that a column read or written by
    // mistake shows.
    for (int32_t i = 1; i <= kRequirementRows; ++i)
      for (int32_t c = 1; c <= kRequirementColumns; ++c) req_.CONSUM(i, c) = kUntouched;
    SOMM_.fill(kUntouched);
  }
  void TearDown() override {
    rt_.units.close(kResultsReportUnit);
    rt_.units.close(kSeriesNeedsUnit);
    std::filesystem::remove_all(dir_);
  }

  std::string path(const char* name) const { return (dir_ / name).string(); }
  void openNeeds() {
    ASSERT_EQ(rt_.units.open(kSeriesNeedsUnit, path("t_FRQ.txt"), FileStatus::New), IoStatus::Ok);
  }
  Lines fileLines(const char* name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    Lines out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  Lines report() {
    rt_.units.close(kResultsReportUnit);
    return fileLines("t_SAI.txt");
  }
  Lines needs() { return fileLines("t_FRQ.txt"); }

  // Row i of CONSUM: the ten-day periods 13 to 21 (every other period 0),
  // the peak flow and the season requirement.
  void setYear(int32_t i, const std::vector<float>& periods13to21, float flow, float annual) {
    for (int32_t c = 1; c <= 36; ++c) req_.CONSUM(i, c) = 0.0f;
    for (std::size_t k = 0; k < periods13to21.size(); ++k)
      req_.CONSUM(i, 13 + static_cast<int32_t>(k)) = periods13to21[k];
    req_.CONSUM(i, kPeakFlowColumn) = flow;
    req_.CONSUM(i, kSeasonTotalColumn) = annual;
  }

  // The series of the hand computation: 2001 to 2004, the season from 15 May
  // to 5 July, so periods 13 to 21 are shown and 14 to 19 are in season.
  // 2002 and 2004 are the same year: equal flows and equal season
  // requirements, which keep the order of their years.
  void fourYears() {
    setYear(1, {0, 12.5f, 30.0f, 28.0f, 41.5f, 35.0f, 10.2f, 0, 0}, 0.52f, 157.2f);
    setYear(2, {0, 0.0f, 25.0f, 30.0f, 40.0f, 38.5f, 0.0f, 0, 0}, 0.61f, 133.5f);
    setYear(3, {0, 20.0f, 35.2f, 33.1f, 45.0f, 42.0f, 15.3f, 0, 0}, 0.45f, 190.6f);
    setYear(4, {0, 0.0f, 25.0f, 30.0f, 40.0f, 38.5f, 0.0f, 0, 0}, 0.61f, 133.5f);
  }
  SERIES_WINDOW window(int32_t IIANO, int32_t IFANO) const {
    return SERIES_WINDOW{IIANO, IFANO, 5, 7, 15, 5, {}};
  }
  void run(const SERIES_WINDOW& w, int32_t ISAI = kSummaryToReport) {
    RESSEQ(rt_, w, req_, cal_.MES, ISAI, SOMM_, path("t_FRQ.txt"));
  }

  static constexpr float kUntouched = 7777.0f;
  std::filesystem::path dir_;
  ScriptFrame frame_;
  Runtime rt_{frame_};
  CALENDAR_TABLES cal_;
  SEASON_REQUIREMENTS req_;
  FArray<float, 12> SOMM_{};
};

// The report of the four years, line by line from the layouts. The cells of
// periods 13, 20 and 21 are marks; the mean of a period is the sum of the
// four years over 4 (every year has every period 14 to 19 in season), 0 out
// of season:
//   c14 (12.5 + 0 + 20 + 0) / 4 = 8.125     c15 (30 + 25 + 35.2 + 25) / 4 = 28.8
//   c16 (28 + 30 + 33.1 + 30) / 4 = 30.275  c17 (41.5 + 40 + 45 + 40) / 4 = 41.625
//   c18 (35 + 38.5 + 42 + 38.5) / 4 = 38.5  c19 (10.2 + 0 + 15.3 + 0) / 4 = 6.375
// months: MAI 36.925, JUN 110.4, JUL 6.375; year 153.7.
// Frequencies 100 i / 5; mm/day = l/s/ha / 0.11574: 0.45 -> 3.888,
// 0.52 -> 4.493, 0.61 -> 5.270.
Lines fourYearReport() {
  const std::string rule = " -------------------------";  // 7 + 3 x 6 hyphens
  const std::string months = "           MAI   JUN   JUL";
  Lines r = {" NECESSIDADES DECENDIAIS E MENSAIS (mm) PARA A SÉRIE 2001/2004", "", rule, months, rule};
  const Lines years[4] = {
      {" 2001", " 1º dec.    -   28.0  10.2", " 2º dec.  12.5  41.5    - ", " 3º dec.  30.0  35.0    - ",
       " Mensal   42.5 104.5  10.2"},
      {" 2002", " 1º dec.    -   30.0   0.0", " 2º dec.   0.0  40.0    - ", " 3º dec.  25.0  38.5    - ",
       " Mensal   25.0 108.5   0.0"},
      {" 2003", " 1º dec.    -   33.1  15.3", " 2º dec.  20.0  45.0    - ", " 3º dec.  35.2  42.0    - ",
       " Mensal   55.2 120.1  15.3"},
      {" 2004", " 1º dec.    -   30.0   0.0", " 2º dec.   0.0  40.0    - ", " 3º dec.  25.0  38.5    - ",
       " Mensal   25.0 108.5   0.0"},
  };
  for (int k = 0; k < 4; ++k) {
    if (k > 0) r.insert(r.end(), {"", ""});
    r.insert(r.end(), years[k].begin(), years[k].end());
  }
  r.insert(r.end(), std::begin(kSevenEmpty), std::end(kSevenEmpty));
  r.insert(r.end(), {" NECESSIDADES DECENDIAIS E MENSAIS (mm) EM ANO MÉDIO ", "", rule, months, rule, "",
                     " 1º dec.   0.0  30.3   6.4", " 2º dec.   8.1  41.6   0.0", " 3º dec.  28.8  38.5   0.0", "",
                     " Mensal   36.9 110.4   6.4", " Consumo médio anual = 153.7 mm"});
  r.insert(r.end(), std::begin(kSevenEmpty), std::end(kSevenEmpty));
  r.insert(r.end(), {"                  ANALISE FREQUENCIAL ",
                     "     SÉRIES DAS NECESSIDADES ANUAIS E DO CAUDAL DE PONTA ", "", "",
                     " ------------------------------------------- ----------------------",
                     "  FREQUENCIA  |NECESSIDADES NO PERÍODO DE PONTA | NECESSIDADES ANUAIS",
                     "              |         Caudal           Ano    |    Consumo    Ano ",
                     "     (%)      |   (l/s/ha)  (mm/dia)            |      (mm)        ",
                     " ------------------------------------------------------------------",
                     "     20.0     |     0.45      3.9       2003    |     133.50   2002",
                     "     40.0     |     0.52      4.5       2001    |     133.50   2004",
                     "     60.0     |     0.61      5.3       2002    |     157.20   2001",
                     "     80.0     |     0.61      5.3       2004    |     190.60   2003"});
  return r;
}

Lines fourYearNeeds() {
  return {"NECESSIDADES DECENDIAIS DE REGA",
          "\tMAI\tJUN\tJUL\t",
          " 2001",
          " 1º dec.\t    - \t  28.0\t  10.2",
          " 2º dec.\t  12.5\t  41.5\t    - ",
          " 3º dec.\t  30.0\t  35.0\t    - ",
          " 2002",
          " 1º dec.\t    - \t  30.0\t   0.0",
          " 2º dec.\t   0.0\t  40.0\t    - ",
          " 3º dec.\t  25.0\t  38.5\t    - ",
          " 2003",
          " 1º dec.\t    - \t  33.1\t  15.3",
          " 2º dec.\t  20.0\t  45.0\t    - ",
          " 3º dec.\t  35.2\t  42.0\t    - ",
          " 2004",
          " 1º dec.\t    - \t  30.0\t   0.0",
          " 2º dec.\t   0.0\t  40.0\t    - ",
          " 3º dec.\t  25.0\t  38.5\t    - ",
          " Ano médio\t",
          " 1º dec.\t   0.0\t  30.3\t   6.4",
          " 2º dec.\t   8.1\t  41.6\t   0.0",
          " 3º dec.\t  28.8\t  38.5\t   0.0",
          " Mensal\t  36.9\t 110.4\t   6.4\t 153.7",
          "\t\t",
          "ANÁLISE FREQUENCIAL DAS NECESSIDADES DE REGA",
          "Frequência\tCaudal fictício contínuo\t\t\tNecessidades anuais",
          "(%)\t(l/s/ha)\t(mm/dia)\tano\t(mm)\tano",
          "    20.0\t    0.45\t    3.89\t2003\t  133.50\t2002",
          "    40.0\t    0.52\t    4.49\t2001\t  133.50\t2004",
          "    60.0\t    0.61\t    5.27\t2002\t  157.20\t2001",
          "    80.0\t    0.61\t    5.27\t2004\t  190.60\t2003"};
}

TEST_F(SeriesSummaryTest, FourYearsGiveTheHandComputedReportAndNeedsFile) {
  fourYears();
  openNeeds();
  run(window(2001, 2004));

  EXPECT_EQ(report(), fourYearReport());
  EXPECT_FALSE(rt_.units.isOpen(kSeriesNeedsUnit));  // closed by the summary
  EXPECT_EQ(needs(), fourYearNeeds());

  // The mean year in row 5, the months of the season only; 37 and 38 as they were.
  const float mean[9] = {0.0f, 8.125f, 28.8f, 30.275f, 41.625f, 38.5f, 6.375f, 0.0f, 0.0f};
  for (int32_t c = 13; c <= 21; ++c) EXPECT_NEAR(req_.CONSUM(5, c), mean[c - 13], 1e-4f) << "column " << c;
  for (int32_t c : {1, 12, 22, 36, kPeakFlowColumn, kSeasonTotalColumn})
    EXPECT_EQ(req_.CONSUM(5, c), kUntouched) << "column " << c;
  for (int32_t c = 1; c <= kRequirementColumns; ++c) EXPECT_EQ(req_.CONSUM(6, c), kUntouched);

  // SOMM: the mean year's months, cleared elsewhere.
  for (int32_t m = 1; m <= 12; ++m) {
    const float expected = m == 5 ? 36.925f : m == 6 ? 110.4f : m == 7 ? 6.375f : 0.0f;
    EXPECT_NEAR(SOMM_(m), expected, 1e-4f) << "month " << m;
  }
}

TEST_F(SeriesSummaryTest, NeedsFileThatCouldNotBeCreatedIsNamedAndTheReportIsWhole) {
  fourYears();
  // No unit 54: the caller could not create the file of its output code.
  RESSEQ(rt_, window(2001, 2004), req_, cal_.MES, kSummaryToReport, SOMM_, "SERIE_FRQ.txt");

  EXPECT_EQ(report(), fourYearReport());
  EXPECT_FALSE(std::filesystem::exists(dir_ / "t_FRQ.txt"));
  const Lines screen = frame_.screenLines(kScreenWindow);
  ASSERT_FALSE(screen.empty());
  EXPECT_EQ(screen.back(), " ERRO ! Não foi possível escrever o ficheiro: SERIE_FRQ.txt");
}

// The folder of the needs file goes away before the file is closed, so its
// records cannot be put on disk: the file is named on the screen.
TEST_F(SeriesSummaryTest, NeedsFileThatCannotBeWrittenAtCloseIsNamed) {
  fourYears();
  std::filesystem::create_directories(dir_ / "gone");
  ASSERT_EQ(rt_.units.open(kSeriesNeedsUnit, path("gone/t_FRQ.txt"), FileStatus::New), IoStatus::Ok);
  std::filesystem::remove_all(dir_ / "gone");
  RESSEQ(rt_, window(2001, 2004), req_, cal_.MES, kSummaryToReport, SOMM_, "SERIE_FRQ.txt");

  EXPECT_FALSE(rt_.units.isOpen(kSeriesNeedsUnit));
  EXPECT_EQ(report(), fourYearReport());
  const Lines screen = frame_.screenLines(kScreenWindow);
  ASSERT_FALSE(screen.empty());
  EXPECT_EQ(screen.back(), " ERRO ! Não foi possível escrever o ficheiro: SERIE_FRQ.txt");
}

// The file as the project scenarios read it back: the months from line 2,
// then per year a line that reads as a number and three lines of cells whose
// fields after the label are the ten-day values, a mark reading as no number;
// the year list ends at " Ano médio".
TEST_F(SeriesSummaryTest, NeedsFileReadsBackAsTheScenariosReadIt) {
  fourYears();
  openNeeds();
  run(window(2001, 2004));
  const Lines lines = needs();
  ASSERT_GE(lines.size(), 2u);

  const std::string& months = lines[1];
  EXPECT_EQ(std::count(months.begin() + 1, months.end(), '\t'), 3);
  EXPECT_EQ(months.substr(1, months.find('\t', 1) - 1), "MAI");

  constexpr int kUnit = 89;
  ASSERT_EQ(rt_.units.open(kUnit, path("t_FRQ.txt"), FileStatus::Old), IoStatus::Ok);
  std::string line;
  ASSERT_EQ(rt_.units.readRecord(kUnit, line), IoStatus::Ok);
  ASSERT_EQ(rt_.units.readRecord(kUnit, line), IoStatus::Ok);
  const CELL_LINE_FORMAT format{'\t', 20, 0};
  const float M = kCellNotNumber;
  const float expected[4][3][3] = {
      {{M, 28.0f, 10.2f}, {12.5f, 41.5f, M}, {30.0f, 35.0f, M}},
      {{M, 30.0f, 0.0f}, {0.0f, 40.0f, M}, {25.0f, 38.5f, M}},
      {{M, 33.1f, 15.3f}, {20.0f, 45.0f, M}, {35.2f, 42.0f, M}},
      {{M, 30.0f, 0.0f}, {0.0f, 40.0f, M}, {25.0f, 38.5f, M}},
  };
  int years = 0;
  for (;;) {
    ASSERT_EQ(rt_.units.readRecord(kUnit, line), IoStatus::Ok);
    int32_t year = 0;
    if (rt_.units.readFreeFrom(line, year) != IoStatus::Ok) break;
    ASSERT_LT(years, 4);
    EXPECT_EQ(year, 2001 + years);
    for (int d = 0; d < 3; ++d) {
      FArray<float, 13> V{};
      FArray<std::string, 13> VCAR{};
      int32_t status = -1, NF = 0;
      LELINHACAR_N(rt_, kUnit, 13, format, slice(V, 1, 13), slice(VCAR, 1, 13), status, NF);
      ASSERT_EQ(status, kLineRead);
      ASSERT_EQ(NF, 4) << "year " << year << ", ten-day " << d + 1;
      for (int m = 0; m < 3; ++m) EXPECT_NEAR(V(m + 2), expected[years][d][m], 1e-4f);
    }
    ++years;
  }
  EXPECT_EQ(years, 4);
  EXPECT_EQ(line, " Ano médio\t");
  rt_.units.close(kUnit);
}

struct FrequencyCase {
  const char* name;
  int32_t years;
  int32_t rank;
  const char* frequency;  // F8.1 of 100 rank / (years + 1)
};

// F(i) = 100 i / (N + 1), the Weibull plotting position.
TEST_F(SeriesSummaryTest, FrequenciesAreWeibullPositions) {
  const FrequencyCase cases[] = {
      {"two years, first", 2, 1, "    33.3"},   // 33.33
      {"two years, second", 2, 2, "    66.7"},   // 66.67
      {"four years, first", 4, 1, "    20.0"},
      {"four years, last", 4, 4, "    80.0"},
      {"three years, second", 3, 2, "    50.0"},
  };
  for (const FrequencyCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    for (int32_t i = 1; i <= c.years; ++i)
      setYear(i, {0, 1, 1, 1, 1, 1, 1, 0, 0}, 0.1f * static_cast<float>(i), 100.0f * static_cast<float>(i));
    openNeeds();
    run(window(2001, 2000 + c.years));
    const Lines lines = needs();
    ASSERT_GE(lines.size(), static_cast<std::size_t>(c.years));
    const std::string& row = lines[lines.size() - static_cast<std::size_t>(c.years - c.rank) - 1];
    EXPECT_EQ(row.substr(0, 8), c.frequency);
  }
}

// A crop sequence in one year: the short heading, the month heading and the
// year block; no mean year, no frequencies, no needs file and no message.
TEST_F(SeriesSummaryTest, OneYearGivesOnlyItsBlock) {
  fourYears();
  const SEASON_REQUIREMENTS before = req_;
  run(window(2003, 2003));

  const std::string rule = " -------------------------";
  const Lines expected = {" NECESSIDADES DECENDIAIS E MENSAIS (mm) ",
                          rule,
                          "           MAI   JUN   JUL",
                          rule,
                          " 2003",
                          " 1º dec.    -   28.0  10.2",
                          " 2º dec.  12.5  41.5    - ",
                          " 3º dec.  30.0  35.0    - ",
                          " Mensal   42.5 104.5  10.2"};
  EXPECT_EQ(report(), expected);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "t_FRQ.txt"));
  EXPECT_TRUE(frame_.screenLines(kScreenWindow).empty());
  // The year's own months; no mean year, so the matrix is as it was.
  for (int32_t m = 1; m <= 12; ++m) {
    const float expectedSum = m == 5 ? 42.5f : m == 6 ? 104.5f : m == 7 ? 10.2f : 0.0f;
    EXPECT_NEAR(SOMM_(m), expectedSum, 1e-4f) << "month " << m;
  }
  EXPECT_TRUE(req_.CONSUM == before.CONSUM);
}

// A season inside one month, 12 to 28 June: periods 17 and 18 in season,
// 16 out. Every line has one cell; the needs file's monthly line holds the
// month, a TAB and the year.
TEST_F(SeriesSummaryTest, SeasonWithinOneMonth) {
  setYear(1, {0, 0, 0, 4.0f, 6.0f, 8.0f, 0, 0, 0}, 0.3f, 14.0f);
  setYear(2, {0, 0, 0, 2.0f, 10.0f, 20.0f, 0, 0, 0}, 0.2f, 30.0f);
  openNeeds();
  RESSEQ(rt_, SERIES_WINDOW{2001, 2002, 6, 6, 12, 28, {}}, req_, cal_.MES, kSummaryToReport, SOMM_, path("t_FRQ.txt"));

  const Lines r = report();
  const Lines head = {" NECESSIDADES DECENDIAIS E MENSAIS (mm) PARA A SÉRIE 2001/2002",
                      "",
                      " -------------",
                      "           JUN",
                      " -------------",
                      " 2001",
                      " 1º dec.    - ",
                      " 2º dec.   6.0",
                      " 3º dec.   8.0",
                      " Mensal   18.0"};  // all three periods: 4 + 6 + 8
  ASSERT_GE(r.size(), head.size());
  EXPECT_EQ(Lines(r.begin(), r.begin() + static_cast<long>(head.size())), head);
  // Mean year: c16 out of season 0.0, c17 (6 + 10) / 2 = 8, c18 (8 + 20) / 2 = 14.
  const Lines mean = {" 1º dec.   0.0", " 2º dec.   8.0", " 3º dec.  14.0", "", " Mensal   22.0",
                      " Consumo médio anual =  22.0 mm"};
  auto at = std::find(r.begin(), r.end(), " 1º dec.   0.0");
  ASSERT_NE(at, r.end());
  EXPECT_EQ(Lines(at, at + 6), mean);

  const Lines n = needs();
  EXPECT_EQ(n[1], "\tJUN\t");
  EXPECT_EQ(n[3], " 1º dec.\t    - ");
  auto monthly = std::find(n.begin(), n.end(), " Mensal\t  22.0\t  22.0");
  EXPECT_NE(monthly, n.end());
  EXPECT_NEAR(SOMM_(6), 22.0f, 1e-5f);
}

// The longest series: 100 years, the mean year in row 101. The flows fall
// with the years (the last year the smallest), the season requirements rise.
TEST_F(SeriesSummaryTest, HundredYearsPutTheMeanYearInRow101) {
  for (int32_t i = 1; i <= 100; ++i) {
    const float v = static_cast<float>(i);
    setYear(i, {0, v, v, v, v, v, v, 0, 0}, static_cast<float>(101 - i) / 100.0f, 100.0f + v);
  }
  openNeeds();
  run(window(2001, 2100));

  // Mean of 1..100 is 50.5 in every period in season, 0 elsewhere.
  for (int32_t c = 13; c <= 21; ++c)
    EXPECT_NEAR(req_.CONSUM(101, c), c >= 14 && c <= 19 ? 50.5f : 0.0f, 1e-4f) << "column " << c;
  EXPECT_EQ(req_.CONSUM(101, kPeakFlowColumn), kUntouched);
  const Lines n = needs();
  ASSERT_GE(n.size(), 100u);
  // Rank 1: F = 100 / 101 = 0.99; the smallest flow 0.01 l/s/ha (0.0864 mm/day)
  // in 2100, the smallest requirement 101 mm in 2001.
  EXPECT_EQ(n[n.size() - 100], "     1.0\t    0.01\t    0.09\t2100\t  101.00\t2001");
  // Rank 100: F = 10000 / 101 = 99.01; 1 l/s/ha = 8.640 mm/day in 2001, 200 mm in 2100.
  EXPECT_EQ(n.back(), "    99.0\t    1.00\t    8.64\t2001\t  200.00\t2100");
  const Lines r = report();
  EXPECT_EQ(r.back(), "     99.0     |     1.00      8.6       2001    |     200.00   2100");
}

// The screen mode writes the tables to the screen window with pauses: after
// three years under the month heading, and before the frequency analysis.
// The report and the needs file are left alone.
TEST_F(SeriesSummaryTest, ScreenModeShowsTheTablesWithPauses) {
  fourYears();
  openNeeds();
  frame_.expect("2001/2004");
  frame_.expect(" 2003");
  frame_.click(1, 1);  // after the third year
  frame_.expect("           MAI   JUN   JUL");
  frame_.expect(" 2004");
  frame_.expect(" 3º dec.  28.8  38.5   0.0");
  frame_.click(1, 1);  // before the frequency analysis
  run(window(2001, 2004), kSummaryToScreen);

  EXPECT_EQ(frame_.pendingEvents(), 0u);
  EXPECT_TRUE(report().empty());
  EXPECT_TRUE(rt_.units.isOpen(kSeriesNeedsUnit));
  rt_.units.close(kSeriesNeedsUnit);
  EXPECT_TRUE(needs().empty());
  const Lines screen = frame_.screenLines(kScreenWindow);
  const Lines rows = {"     20.0     |     0.45      3.9       2003    |     133.50   2002",
                      "     80.0     |     0.61      5.3       2004    |     190.60   2003"};
  EXPECT_NE(std::find(screen.begin(), screen.end(), rows[0]), screen.end());
  EXPECT_NE(std::find(screen.begin(), screen.end(), rows[1]), screen.end());
}

}  // namespace
}  // namespace zorval
