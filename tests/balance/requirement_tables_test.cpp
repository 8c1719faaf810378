// The ten-day requirement lines, the ten-day columns of CONSUM and the
// monthly sums of daily, ten-day and monthly runs.

#include "balance/requirement_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/season_results_steps.h"
#include "report_fixture.h"

namespace zorval {
namespace {

using Lines = std::vector<std::string>;

struct Irrigation {
  int32_t dayNumber;
  float depth;
};

class RequirementTablesTest : public ReportFiles {
 protected:
  // Fills the row with 9 so that the columns a run sets to 0 show.
  void markRow() {
    for (int32_t c = 1; c <= kRequirementColumns; ++c) req_.CONSUM(1, c) = 9.0f;
  }
  // A daily run: each irrigation is the only one of its day, a period of its own.
  void startPass(int32_t firstDay) {
    startRequirementCall(tables_);
    startRequirementPass(tables_, cal_, firstDay);
  }
  void daily(const RequirementContext& ctx, const std::vector<Irrigation>& irrigations) {
    for (const Irrigation& i : irrigations) {
      PeriodIrrigationList list;
      list.NCONT = 1;
      list.NODIRE(1) = i.dayNumber;
      list.REGA(1) = i.depth;
      requirementPeriodEnd(rt_, tables_, ctx, req_, list, i.dayNumber, false);
    }
  }
  // A period of a ten-day or monthly run with its irrigations.
  void periodEnd(const RequirementContext& ctx, int32_t firstDay,
                 const std::vector<Irrigation>& irrigations, bool last = false) {
    PeriodIrrigationList list;
    for (const Irrigation& i : irrigations) {
      ++list.NCONT;
      list.NODIRE(list.NCONT) = i.dayNumber;
      list.REGA(list.NCONT) = i.depth;
    }
    requirementPeriodEnd(rt_, tables_, ctx, req_, list, firstDay, last);
  }
  float column(int32_t c) const { return req_.CONSUM(1, c); }

  RequirementTables tables_;
};

struct LineCase {
  const char* name;
  int32_t entries;
  Lines expected;
};

TEST_F(RequirementTablesTest, LineTakesFourIrrigationsPerRecord) {
  const std::string e = "     1/ 3->  2.5";  // 4X, I2, "/", I2, "->", F5.1
  const std::vector<LineCase> cases = {
      {"one", 1, {"  MAR  2º" + e}},
      {"four end with a record without entries", 4, {"  MAR  2º" + e + e + e + e, ""}},
      {"five", 5, {"  MAR  2º" + e + e + e + e, "         " + e}},
      {"eight", 8, {"  MAR  2º" + e + e + e + e, "         " + e + e + e + e, ""}},
      {"eleven", 11,
       {"  MAR  2º" + e + e + e + e, "         " + e + e + e + e, "         " + e + e + e}},
  };
  Lines expected;
  for (const LineCase& c : cases) {
    std::vector<int32_t> days(static_cast<std::size_t>(c.entries), 1);
    std::vector<float> depths(static_cast<std::size_t>(c.entries), 2.5f);
    writeRequirementLine(rt_, "MAR", 2, days, 3, depths);
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
  }
  EXPECT_EQ(report(), expected);
}

// 25 mm on 7, 13 and 19 January; the season ends on day 21: the line of the
// first ten-day period is written when the irrigation of day 13 arrives, that
// of the second by the closing registration, followed by the month separator.
TEST_F(RequirementTablesTest, DailyRunClosesPeriodsAsLaterIrrigationsArrive) {
  markRow();
  const RequirementContext ctx = context(31);
  startPass(1);
  daily(ctx, {{7, 25.0f}, {13, 25.0f}, {19, 25.0f}});
  EXPECT_EQ(tables_.NCT, 3);  // 13 and 19 January still open
  closeDailyRequirementTable(rt_, tables_, ctx, req_, 21, 3);
  EXPECT_EQ(report(), (Lines{"  JAN  1º     7/ 1-> 25.0", "  JAN  2º    13/ 1-> 25.0    19/ 1-> 25.0", ""}));
  EXPECT_EQ(column(1), 25.0f);
  EXPECT_EQ(column(2), 50.0f);
  EXPECT_EQ(column(3), 0.0f);
  EXPECT_EQ(column(4), 9.0f);  // past the season
  EXPECT_EQ(tables_.SOMM(1), 75.0f);
  EXPECT_EQ(tables_.IC, 4);
}

// Season from 1 May (day 121 of 2001): 10 mm on 5 June (156), 20 mm on 8 June
// (159), 30 mm on 25 June (176); the season ends on 30 June (181).
TEST_F(RequirementTablesTest, DailySeasonFromMayWithJuneIrrigations) {
  markRow();
  const RequirementContext ctx = context(31);
  startPass(121);
  daily(ctx, {{156, 10.0f}, {159, 20.0f}});
  EXPECT_EQ(column(16), 9.0f);  // nothing closed yet: no line either
  EXPECT_EQ(tables_.NCT, 3);
  daily(ctx, {{176, 30.0f}});
  EXPECT_EQ(column(16), 30.0f);
  closeDailyRequirementTable(rt_, tables_, ctx, req_, 181, 3);
  EXPECT_EQ(report(), (Lines{"  JUN  1º     5/ 6-> 10.0     8/ 6-> 20.0", "  JUN  3º    25/ 6-> 30.0", ""}));
  for (int32_t c : {13, 14, 15, 17}) EXPECT_EQ(column(c), 0.0f) << c;
  EXPECT_EQ(column(18), 30.0f);
  EXPECT_EQ(tables_.SOMM(6), 60.0f);
  EXPECT_EQ(tables_.SOMM(5), 0.0f);
}

// The same season as the second crop of a year: every column adds, none is cleared.
TEST_F(RequirementTablesTest, CropSequenceAddsToTheRow) {
  markRow();
  const RequirementContext ctx = context(31, 1, 0, 2);
  startPass(121);
  daily(ctx, {{156, 10.0f}, {159, 20.0f}, {176, 30.0f}});
  closeDailyRequirementTable(rt_, tables_, ctx, req_, 181, 3);
  for (int32_t c : {13, 14, 15, 17}) EXPECT_EQ(column(c), 9.0f) << c;
  EXPECT_EQ(column(16), 39.0f);
  EXPECT_EQ(column(18), 39.0f);
}

TEST_F(RequirementTablesTest, QuietRunFillsTheRowAndWritesNoLine) {
  const RequirementContext ctx = context(31, 1, 1);
  startPass(1);
  daily(ctx, {{7, 25.0f}, {13, 25.0f}, {19, 25.0f}});
  closeDailyRequirementTable(rt_, tables_, ctx, req_, 21, 3);
  EXPECT_EQ(report(), Lines{});
  EXPECT_EQ(column(1), 25.0f);
  EXPECT_EQ(column(2), 50.0f);
  EXPECT_EQ(tables_.SOMM(1), 75.0f);
}

// Four irrigations in one period, closed by a later one of the same month.
TEST_F(RequirementTablesTest, FourIrrigationsThenRecordWithoutEntries) {
  const RequirementContext ctx = context(31);
  startPass(1);
  daily(ctx, {{2, 5.0f}, {4, 5.0f}, {6, 5.0f}, {8, 5.0f}, {12, 1.0f}});
  EXPECT_EQ(report(), (Lines{"  JAN  1º     2/ 1->  5.0     4/ 1->  5.0     6/ 1->  5.0     8/ 1->  5.0", ""}));
}

// Scheme 6: each line is followed by the period's total, after 13 blanks in
// daily and monthly runs and after one in ten-day runs.
TEST_F(RequirementTablesTest, SchemeSixTotals) {
  const RequirementContext dailyCtx = context(31, 6);
  startPass(1);
  daily(dailyCtx, {{3, 10.0f}, {4, 20.0f}, {15, 1.0f}});
  const RequirementContext tenDayCtx = context(3, 6);
  startPass(1);
  periodEnd(tenDayCtx, 1, {{3, 10.0f}, {4, 20.0f}});
  const RequirementContext monthlyCtx = context(1, 6);
  startPass(1);
  periodEnd(monthlyCtx, 1, {{3, 10.0f}, {4, 20.0f}});
  EXPECT_EQ(report(), (Lines{"  JAN  1º     3/ 1-> 10.0     4/ 1-> 20.0", "             total = 30.0",
                             "  JAN  1º     3/ 1-> 10.0     4/ 1-> 20.0", " total = 30.0",
                             "  JAN  1º     3/ 1-> 10.0     4/ 1-> 20.0", "             total = 30.0",
                             ""}));
}

// Monthly run from 15 January: January without irrigation fills its second
// and third ten-day columns; February has irrigations in its first and
// third periods; March none.
TEST_F(RequirementTablesTest, MonthlyRunSplitsMonthsIntoTenDayPeriods) {
  markRow();
  const RequirementContext ctx = context(1);
  startPass(15);
  EXPECT_EQ(tables_.IC, 2);
  periodEnd(ctx, 15, {});
  EXPECT_EQ(tables_.IC, 4);
  periodEnd(ctx, 32, {{34, 10.0f}, {38, 20.0f}, {56, 30.0f}});
  periodEnd(ctx, 60, {}, true);
  EXPECT_EQ(tables_.IC, 10);
  EXPECT_EQ(report(), (Lines{"  FEV  1º     3/ 2-> 10.0     7/ 2-> 20.0", "  FEV  3º    25/ 2-> 30.0", ""}));
  EXPECT_EQ(column(1), 9.0f);
  const float expected[] = {0, 0, 30, 0, 30, 0, 0, 0};  // columns 2 to 9
  for (int32_t c = 2; c <= 9; ++c) EXPECT_EQ(column(c), expected[c - 2]) << c;
  EXPECT_EQ(tables_.SOMM(2), 60.0f);
  EXPECT_EQ(tables_.SOMT, 60.0f);
}

// Ten-day run from 1 January: 15 mm in January's first period, nothing until
// 20 mm in February's first; the separator stands before February's line
// because January had a requirement.
TEST_F(RequirementTablesTest, TenDayRunSeparatesMonthsWithRequirement) {
  const RequirementContext ctx = context(3);
  startPass(1);
  const int32_t starts[] = {1, 11, 21, 32};
  for (int32_t K = 1; K <= 4; ++K) {
    advanceTenDay(tables_, K == 1 ? 3 : 1, K);
    if (K == 1)
      periodEnd(ctx, starts[K - 1], {{5, 15.0f}});
    else if (K == 4)
      periodEnd(ctx, starts[K - 1], {{36, 20.0f}}, true);
    else
      periodEnd(ctx, starts[K - 1], {});
  }
  EXPECT_EQ(report(), (Lines{"  JAN  1º     5/ 1-> 15.0", "", "  FEV  1º     5/ 2-> 20.0"}));
  const float expected[] = {15, 0, 0, 20};
  for (int32_t c = 1; c <= 4; ++c) EXPECT_EQ(column(c), expected[c - 1]) << c;
  EXPECT_EQ(tables_.SOMM(1), 15.0f);
  EXPECT_EQ(tables_.SOMM(2), 20.0f);
  EXPECT_EQ(tables_.SOMT, 35.0f);
}

// Under scheme 3 the ten-day columns hold the given depths: a ten-day run
// leaves them alone.
TEST_F(RequirementTablesTest, GivenCalendarKeepsItsColumns) {
  markRow();
  const RequirementContext ctx = context(3, 3);
  startPass(1);
  periodEnd(ctx, 1, {});
  EXPECT_EQ(column(1), 9.0f);
}

}  // namespace
}  // namespace zorval
