// Block 11 of the results report and the season total of CONSUM.

#include "balance/water_budget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"

namespace zorval {
namespace {

using Lines = std::vector<std::string>;

// Lines are compared whole, so the leading and trailing spaces count. The title serves both as an
// expected line and as the anchor from which the budget lines are counted.
const std::string kBudgetTitle = " VARIAÇÃO DOS VOLUMES HIDRICOS DURANTE O PERIODO DE REGA: ";

// GoogleTest builds a new fixture for each test, so sums put in tables_ by one test don't reach
// the next.
class WaterBudgetTest : public ReportFiles {
 protected:
  // The hand-computed daily season of scheme 1: RU 50 mm (constant roots),
  // limit 25 mm, reserve 50 mm at the start and 45 mm at the end, ETa 80 mm.
  static SeasonBudget handSeason() {
    SeasonBudget b;
    b.R00 = 50.0f;
    // The easily usable reserve is what stands above the limit: 50 - 25 = 25 mm at the start, with
    // RFUTIL1, and 45 - 25 = 20 mm at the end, with RMIN0.
    b.R0 = 45.0f;
    b.RFUTIL1 = 25.0f;
    b.RMIN0 = 25.0f;
    b.DECLBA = 0.0f;
    b.X = 1.0f;
    // Equal first and last values mean no root growth, so the report gives the starting reserve on
    // one line instead of two.
    b.RUTIL1 = 50.0f;
    b.RUTILlast = 50.0f;
    b.SEASON_ETA = 80.0f;
    return b;
  }
  // Returns the index of the first line equal to the whole text, or lines.size() when there is
  // none. Callers test against the size for presence or absence before they use the index for
  // offsets.
  static size_t find(const Lines& lines, const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == text) return i;
    return lines.size();
  }
  RequirementTables tables_;
};

TEST_F(WaterBudgetTest, HandComputedSchemeOneSeason) {
  // 75 mm closes the hand-made season: 50 + 75 - 80 = 45 mm, the reserve at the end.
  tables_.SOMM(1) = 75.0f;
  PART1(rt_, handSeason(), tables_, context(31), req_);
  const Lines expected = {
      "", "", "", "", "",
      " NECESSIDADES DE REGA MENSAIS :", "",
      " JAN ===>  75.0 mm",
      "", " Volume consumido no período de rega :   75.0 mm",
      "", "", "", "", "",
      kBudgetTitle,
      " Reserva facilmente utilizável no inicio da rega ->   25.0 mm",
      " Reserva facilmente utilizável no final da rega -->   20.0 mm",
      "", " Reserva utilizável no inicio do período de rega ->   50.0 mm",
      " Reserva utilizável no final da rega ------------->   45.0 mm",
      "", " Volume perdido por excesso de água na rega ------>    0.0 mm",
      "", " Precipitação acumulada durante o período de rega->    0.0 mm",
      "     \"       em execsso   \"     \"   \"     \"   \"  ->    0.0 mm",
      "", " Evapotransp. acumulada durante o período de rega->   80.0 mm",
      "", " Ascensão capilar durante o período de rega ------>    0.0 mm"};
  Lines got = report();
  // The whole report is compared, so an extra, lost or moved line fails, blank ones included.
  EXPECT_EQ(got, expected);
  EXPECT_EQ(req_.CONSUM(1, 38), 75.0f);
  // The test sets only SOMM; in this daily run PART1 itself adds the months into SOMT.
  EXPECT_EQ(tables_.SOMT, 75.0f);
}

struct EfficiencyCase {
  float SVOL, EXCESS;
  std::string line;
};

// Scheme 3: supplied, lost and efficiency; nothing supplied shows a dash.
TEST_F(WaterBudgetTest, GivenCalendarEfficiency) {
  const std::vector<EfficiencyCase> cases = {
      {100.0f, 20.0f, " Eficiência de rega ------------------------------>   80.0 %"},
      {0.0f, 0.0f, " Eficiência de rega ------------------------------>      - %"},
  };
  // Both cases write to the same report, which is read once after the loop. The first gives (100 -
  // 20) / 100 = 80 %; the second would divide by zero, hence the dash.
  for (const EfficiencyCase& c : cases) {
    SeasonBudget b = handSeason();
    b.SVOL = c.SVOL;
    b.EXCESS = c.EXCESS;
    PART1(rt_, b, tables_, context(31, 3), req_);
  }
  const Lines got = report();
  // The efficiency line anchors the block around it. The later search starts here, past the lost
  // line just above, so it can only match the repeated one in the budget.
  size_t at = find(got, cases[0].line);
  ASSERT_LT(at, got.size());
  EXPECT_EQ(got[at - 3], "");
  EXPECT_EQ(got[at - 2], " Volume fornecido no período de rega ------------->  100.0 mm");
  EXPECT_EQ(got[at - 1], " Volume perdido por excesso de água na rega ------>   20.0 mm");
  EXPECT_EQ(got[at + 1], "");
  // The lost line stands again in the budget.
  EXPECT_LT(find(Lines(got.begin() + static_cast<long>(at), got.end()),
                 " Volume perdido por excesso de água na rega ------>   20.0 mm"),
            got.size() - at);
  EXPECT_LT(find(got, cases[1].line), got.size());
}

// June 60 mm and July 90 mm of a water year from October: months 9 and 10.
TEST_F(WaterBudgetTest, MonthLinesAndSeasonTotal) {
  // With October as month 1, January is month 4, June month 9 and July month 10. The names printed
  // must follow this shifted calendar.
  MUDREF(10, cal_, 2001);
  tables_.SOMM(9) = 60.0f;
  tables_.SOMM(10) = 90.0f;
  PART1(rt_, handSeason(), tables_, context(31), req_);
  const Lines got = report();
  const size_t at = find(got, " NECESSIDADES DE REGA MENSAIS :");
  ASSERT_LT(at + 5, got.size());
  // June stands directly after the title and its blank line, so the eight earlier months, whose
  // sums are zero, get no line.
  EXPECT_EQ(got[at + 2], " JUN ===>  60.0 mm");
  EXPECT_EQ(got[at + 3], " JUL ===>  90.0 mm");
  EXPECT_EQ(got[at + 5], " Volume consumido no período de rega :  150.0 mm");
  EXPECT_EQ(req_.CONSUM(1, 38), 150.0f);
}

// Ten-day and monthly runs hold the season's sum already.
TEST_F(WaterBudgetTest, TenDayRunKeepsItsSeasonSum) {
  tables_.SOMM(1) = 75.0f;
  // SOMT is filled beforehand, as such a run would leave it. Adding SOMM again would give 150 mm
  // instead of 75.
  tables_.SOMT = 75.0f;
  PART1(rt_, handSeason(), tables_, context(3, 1, 1), req_);
  EXPECT_EQ(req_.CONSUM(1, 38), 75.0f);
}

TEST_F(WaterBudgetTest, RootsThatGrowGiveTwoStartLines) {
  SeasonBudget b = handSeason();
  b.RUTIL1 = 20.0f;
  b.RUTILlast = 120.0f;
  // The layers the roots have yet to reach hold (120 - 20) x 0.5 = 50 mm at the start, shown apart
  // from the 10 mm of the surface layer.
  b.HUMINI = 0.5f;
  b.R00 = 10.0f;
  b.RFUTIL1 = 12.0f;  // the reserve starts below the limit
  b.R0 = 30.0f;
  b.RMIN0 = 40.0f;    // and ends below it
  PART1(rt_, b, tables_, context(31, 5), req_);
  const Lines got = report();
  const size_t at = find(got, kBudgetTitle);
  ASSERT_LT(at + 6, got.size());
  // 10 - 12 and 30 - 40 are both negative; the easily usable reserve is shown as 0 and not below.
  EXPECT_EQ(got[at + 1], " Reserva facilmente utilizável no inicio da rega ->    0.0 mm");
  EXPECT_EQ(got[at + 2], " Reserva facilmente utilizável no final da rega -->    0.0 mm");
  EXPECT_EQ(got[at + 4], " Reserva utilizável no inicio (cam. superficial) ->   10.0 mm");
  EXPECT_EQ(got[at + 5], " Reserva utilizável no inicio (cam. inferiores) -->   50.0 mm");
  EXPECT_EQ(got[at + 6], " Reserva utilizável no final da rega ------------->   30.0 mm");
  // Scheme 5 has the budget only.
  EXPECT_EQ(find(got, " NECESSIDADES DE REGA MENSAIS :"), got.size());
}

TEST_F(WaterBudgetTest, QuietCallStoresTheTotalOnly) {
  // An old value in the slot shows that the first crop overwrites it: the result is 30, not 35.
  req_.CONSUM(1, 38) = 5.0f;
  tables_.SOMM(2) = 30.0f;
  PART1(rt_, handSeason(), tables_, context(31, 1, 1), req_);
  EXPECT_EQ(req_.CONSUM(1, 38), 30.0f);
  // A second crop adds its season to the first's.
  RequirementTables second;
  // The second crop has tables of its own, so its 20 mm is added to the stored 30 through CONSUM
  // alone.
  second.SOMM(4) = 20.0f;
  PART1(rt_, handSeason(), second, context(31, 1, 1, 2), req_);
  EXPECT_EQ(req_.CONSUM(1, 38), 50.0f);
  // Neither quiet call may write a line to the report.
  EXPECT_EQ(report(), Lines{});
}

}  // namespace
}  // namespace zorval
