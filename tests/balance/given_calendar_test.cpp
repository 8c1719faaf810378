// One stretch of the balance under a given calendar (schemes 3 and 4): depths
// in mm, as a fraction of RU and as refills, on a full root zone, on the first
// stage day and below the limit, against hand computations, with the lines of
// the results report and the water of the stretch:
//   rain + irrigation + capillary rise - ETa - percolation = change of reserve.
//
// Unless a case says otherwise: one soil layer of 100 mm/m, roots at 0.5 m (RU
// 50 mm), limit 25 mm, both constant, no soil below the roots, stage dates on
// days 1 and 31 of a water year that starts in January 2001, the stretch from
// day 1 to day 11.

#include "balance/given_calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "balance_test_support.h"
#include "common/calendar.h"
#include "common/screen.h"
#include "frame/script/script_frame.h"

namespace zorval {
namespace {

struct Given {
  int32_t day;
  float amount;
};

class GivenCalendar : public ::testing::Test {
 protected:
  GivenCalendar() : points(std::make_unique<CURVE_POINTS>()), sink{*points, context, 0} {
    profile.IDADSO = 1;
    profile.NCAMAD = 1;
    profile.PROFI(1) = 0.0f;
    profile.PROFF(1) = 1.0f;
    profile.RU(1) = 100.0f;
    NFASE = 2;
    JULAN(1) = 1;
    JULAN(2) = 31;
    PROFRA(1) = PROFRA(2) = 0.5f;
    points->NPT1 = 1;
    MUDREF(1, tables, 2001);
  }
  void SetUp() override {
    ASSERT_EQ(rt.units.open(kResultsReportUnit, "", FileStatus::Scratch), IoStatus::Ok);
  }

  std::vector<std::string> report() {
    std::vector<std::string> out;
    std::string record;
    rt.units.rewind(kResultsReportUnit);
    while (rt.units.readRecord(kResultsReportUnit, record) == IoStatus::Ok) out.push_back(record);
    return out;
  }

  static IRRIGATION_CALENDAR calendarOf(const std::vector<Given>& given) {
    IRRIGATION_CALENDAR c;
    c.NREGPR = static_cast<int32_t>(given.size());
    for (int32_t i = 1; i <= c.NREGPR; ++i) {
      c.NDREGA(i) = given[static_cast<std::size_t>(i - 1)].day;
      c.VOLUME(i) = given[static_cast<std::size_t>(i - 1)].amount;
    }
    return c;
  }

  // Runs one stretch and checks that its water closes; returns the end reserve.
  float run(const IRRIGATION_CALENDAR& calendar, float R0, int32_t KFLAG, float ETM, float P = 0.0f,
            float RU = 50.0f, float L = 25.0f) {
    PeriodStretch s;
    s.DIA0 = 1;
    s.DIA1 = 11;
    s.lines = BalanceLines{1, RU, 0.0f, L, 0.0f};
    s.ETM = ETM;
    s.P = P;
    s.TAXSAI = ETM - P;
    s.rain = P;
    s.RUTILlast = RU;
    state = ReserveState{R0, 0.0f, KFLAG, L, 0.0f};
    totals = WaterTotals{};
    pass = GivenCalendarPass{};
    BALPRO(s, calendar, tables, state, totals, pass, sink);

    EXPECT_NEAR(state.X, 10.0f, 1e-4f);
    const float percolation = totals.SSAVIT + totals.EXCESS;
    // The refills bring water that no depth counts: a term of its own.
    EXPECT_NEAR(P * 10.0f + pass.SVOL + pass.refillWater + totals.ASCCAP - totals.SEASON_ETA - percolation,
                state.R0 - R0, kWaterTolerance)
        << "the water of the stretch does not close";
    float applied = 0.0f;
    for (int32_t i = 1; i <= calendar.NREGPR; ++i) applied += pass.VOLAPL(i);
    EXPECT_NEAR(applied, pass.SVOL, 1e-4f);
    return state.R0;
  }

  ScriptFrame frame;
  Runtime rt{frame};
  SOIL_PROFILE profile;
  int32_t NFASE = 0;
  FArray<int32_t, 6> JULAN;
  FArray<float, 6> PROFRA;
  SoilCropContext context{rt, profile, NFASE, JULAN, PROFRA};
  std::unique_ptr<CURVE_POINTS> points;
  CurveSink sink;
  CALENDAR_TABLES tables;
  ReserveState state;
  WaterTotals totals;
  GivenCalendarPass pass;
};

TEST_F(GivenCalendar, DepthInMillimetres) {
  // 50 - 1.5 x 5 = 42.5 on day 6; 15 mm overfill RU by 7.5, which percolate;
  // 50 - 1.5 x 5 = 42.5 at the end.
  const float R = run(calendarOf({{6, 15.0f}}), 50.0f, 0, 1.5f);
  EXPECT_NEAR(R, 42.5f, kWaterTolerance);
  EXPECT_NEAR(totals.EXCESS, 7.5f, kWaterTolerance);
  EXPECT_NEAR(totals.SEASON_ETA, 15.0f, kWaterTolerance);
  EXPECT_FLOAT_EQ(pass.SVOL, 15.0f);
  EXPECT_EQ(pass.IREG, 2);
  EXPECT_EQ(report(), std::vector<std::string>{
                          "  1ª rega  6/ 1      15.0      7.5     42.5       1.00      85.0"});
}

TEST_F(GivenCalendar, FractionOfRUAndRefill) {
  struct Case {
    const char* name;
    float amount;
    float depth;  // 42.5 mm held on day 6
    float Rend;
    std::vector<std::string> lines;
    float refill = 0.0f;  // water brought to RU without a depth
  };
  const Case cases[] = {
      // 0.9 x 50 = 45: 2.5 mm
      {"fraction above the reserve", 0.9f, 2.5f, 37.5f,
       {"  1ª rega  6/ 1       2.5      0.0     42.5       1.00      85.0"}},
      // 0.8 x 50 = 40 < 42.5: nothing, no line
      {"fraction below the reserve", 0.8f, 0.0f, 35.0f, {}},
      // a fraction of 1.0 refills to RU
      {"fraction 1.0", 1.0f, 7.5f, 42.5f,
       {"  1ª rega  6/ 1       7.5      0.0     42.5       1.00      85.0"}},
      // a refill sets the reserve to RU: no depth, no line, no peak; the
      // 50 - 42.5 = 7.5 mm it brings are kept apart for the season's water
      {"refill", -1.0f, 0.0f, 42.5f, {}, 7.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(rt.units.open(kResultsReportUnit, "", FileStatus::Scratch), IoStatus::Ok);
    const IRRIGATION_CALENDAR calendar = calendarOf({{6, c.amount}});
    EXPECT_NEAR(run(calendar, 50.0f, 0, 1.5f), c.Rend, kWaterTolerance);
    EXPECT_NEAR(pass.VOLAPL(1), c.depth, kWaterTolerance);
    EXPECT_NEAR(pass.SVOL, c.depth, kWaterTolerance);
    EXPECT_NEAR(pass.refillWater, c.refill, kWaterTolerance);
    EXPECT_FLOAT_EQ(pass.REGA0, c.depth);
    EXPECT_EQ(pass.IREG, 2);
    EXPECT_EQ(report(), c.lines);
    // The calendar keeps what was given: a second pass works the depth out again.
    EXPECT_FLOAT_EQ(calendar.VOLUME(1), c.amount);
    run(calendar, 50.0f, 0, 1.5f);
    EXPECT_NEAR(pass.VOLAPL(1), c.depth, kWaterTolerance);
  }
}

TEST_F(GivenCalendar, OnAFullRootZone) {
  // Rain 5 mm/day over ETm 1 keeps the root zone at RU (4 mm/day percolate):
  // the 10 mm given on day 6 go whole below, and the line shows RU before.
  const float R = run(calendarOf({{6, 10.0f}}), 50.0f, 0, 1.0f, 5.0f);
  EXPECT_NEAR(R, 50.0f, kWaterTolerance);
  EXPECT_NEAR(totals.EXCESS, 10.0f, kWaterTolerance);
  EXPECT_NEAR(totals.SSAVIT, 40.0f, kWaterTolerance);
  EXPECT_EQ(report(), std::vector<std::string>{
                          "  1ª rega  6/ 1      10.0     10.0     50.0       1.00     100.0"});
}

TEST_F(GivenCalendar, OnTheFirstStageDay) {
  // 20 mm held under a limit of 25: applied before any depletion with the
  // ratio 20 / 25; 30 mm then fall at 2 mm/day for 10 days.
  const float R = run(calendarOf({{1, 10.0f}}), 20.0f, 1, 2.0f);
  EXPECT_EQ(report(), std::vector<std::string>{
                          "  1ª rega  1/ 1      10.0      0.0     20.0       0.80      40.0"});
  // From 30 the limit is met after 2.5 days, then 7.5 days below it.
  EXPECT_NEAR(R, 25.0f * std::exp(-2.0f * 7.5f / 25.0f), kWaterTolerance);
}

TEST_F(GivenCalendar, InsideAStretchBelowTheLimit) {
  // From 30 at 5 mm/day the limit is met on day 2; below it R = 25 exp(-0.2 t).
  // Day 5 is reached in the sub-step that ends on day 5.1, where the 20 mm are
  // given. The ratio is the mean over that sub-step (a point was stored on
  // the whole day 5): exp(-0.6) (1 - exp(-0.02)) / 0.02.
  const float before = 25.0f * std::exp(-0.2f * 3.1f);
  const float after = before + 20.0f;
  const float xLimit = 4.1f + (after - 25.0f) / 5.0f;
  const float R = run(calendarOf({{5, 20.0f}}), 30.0f, 0, 5.0f);
  EXPECT_NEAR(R, 25.0f * std::exp(-0.2f * (10.0f - xLimit)), kWaterTolerance);
  EXPECT_NEAR(before, 13.4486f, 1e-3f);
  EXPECT_EQ(report(), std::vector<std::string>{
                          "  1ª rega  5/ 1      20.0      0.0     13.4       0.54      26.9"});
}

TEST_F(GivenCalendar, PeakRate) {
  // Consecutive days: the first depth over one day.
  run(calendarOf({{3, 10.0f}, {4, 12.0f}}), 50.0f, 0, 5.0f);
  EXPECT_FLOAT_EQ(pass.CAUDAL, 10.0f);
  EXPECT_FLOAT_EQ(pass.RPONT1, 3.0f);
  EXPECT_FLOAT_EQ(pass.RPONT2, 4.0f);

  // Two on one day count as one (no interval of 0): 15 mm over 2 days.
  ASSERT_EQ(rt.units.open(kResultsReportUnit, "", FileStatus::Scratch), IoStatus::Ok);
  run(calendarOf({{3, 10.0f}, {3, 5.0f}, {5, 6.0f}}), 50.0f, 0, 5.0f);
  EXPECT_FLOAT_EQ(pass.CAUDAL, 7.5f);
  EXPECT_FLOAT_EQ(pass.RPONT1, 3.0f);
  EXPECT_FLOAT_EQ(pass.RPONT2, 5.0f);
  EXPECT_NEAR(totals.EXCESS, 5.0f, kWaterTolerance);  // 40 + 10 + 5 over 50
  const std::vector<std::string> lines = report();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "  1ª rega  3/ 1      10.0      0.0     40.0       1.00      80.0");
  EXPECT_EQ(lines[1], "  2ª rega  3/ 1       5.0      5.0     50.0       1.00     100.0");
  EXPECT_EQ(lines[2], "  3ª rega  5/ 1       6.0      0.0     40.0       1.00      80.0");
}

TEST_F(GivenCalendar, AfterTheLastIrrigationAndInAQuietPass) {
  // Days past the calendar: the stretch runs to its end without water, and a
  // quiet pass writes no line.
  sink.ISEQUE = 1;
  const float R = run(calendarOf({{6, 15.0f}}), 50.0f, 0, 1.5f);
  EXPECT_NEAR(R, 42.5f, kWaterTolerance);
  EXPECT_TRUE(report().empty());
  EXPECT_EQ(givenIrrigationDay(calendarOf({{6, 15.0f}}), 2, 31), 32);
}

TEST_F(GivenCalendar, MoistureOnASoilOfFieldCapacity) {
  // 30 % and 10 % by volume: RU 100 mm at 0.5 m; 85 mm on day 6 are a mean
  // moisture of 10 + 85 / (10 x 0.5) = 27 %.
  profile.IDADSO = 2;
  profile.CC(1) = 30.0f;
  profile.CE(1) = 10.0f;
  profile.RU(1) = 200.0f;
  run(calendarOf({{6, 15.0f}}), 100.0f, 0, 3.0f, 0.0f, 100.0f, 50.0f);
  EXPECT_EQ(report(), std::vector<std::string>{"  1ª rega  6/ 1      15.0      0.0     85.0       "
                                               "1.00      85.0      27.0"});
}

}  // namespace
}  // namespace zorval
