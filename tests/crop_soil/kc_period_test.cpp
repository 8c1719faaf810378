#include "crop_soil/kc_period.h"
#include "crop_soil/kc_daily.h"
#include "common/capillary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/calendar.h"
#include "common/runtime.h"
#include "frame/program_stop.h"
#include "frame/script/script_frame.h"
#include "kc_test_support.h"

using namespace zorval;
using namespace zorval::kc_test;

namespace {

// Reference month January, common year: April ends on day 120, May 151,
// June 181, July 212, August 243, September 273, October 304.
class DccultMonthly : public ::testing::Test {
 protected:
  SeriesArray build(const std::vector<DayKc>& points, int32_t IPRINI, int32_t IPRFIM) {
    const CROP_PARAMETERS crop = cropWithPoints(cal_, points);
    SeriesArray DKC = filledWith(-1.0f);
    DCCULT(rt_, TIME_STEP{1, IPRINI, IPRFIM}, kcPoints(crop), cal_, DKC);
    return DKC;
  }

  CALENDAR_TABLES cal_ = waterYear(1, 2001, 1);
  ScriptFrame frame_;
  Runtime rt_{frame_};
};

struct Expected {
  int32_t period;
  float kc;
};

void expectPeriods(const SeriesArray& DKC, const std::vector<Expected>& expected) {
  for (const Expected& e : expected) EXPECT_NEAR(DKC(e.period), e.kc, 1e-5) << "period " << e.period;
}

}  // namespace

TEST_F(DccultMonthly, StagePointsOfAnAnnualCrop) {
  // 15/04 0.4, 15/05 0.4, 15/06 1.1, 31/08 1.1, 10/10 0.6.
  const std::vector<DayKc> points = {{105, 0.4f}, {135, 0.4f}, {166, 1.1f}, {243, 1.1f}, {283, 0.6f}};
  FArray<int32_t, 6> stages;
  stages(1) = 105;
  stages(2) = 283;
  int32_t IPRINI = 0, IPRFIM = 0;
  DEFPER(1, cal_, 2, stages, IPRINI, IPRFIM);
  ASSERT_EQ(IPRINI, 4);
  ASSERT_EQ(IPRFIM, 10);
  const FArray<int32_t, 36> isomaBefore = cal_.ISOMA;
  const SeriesArray DKC = build(points, IPRINI, IPRFIM);
  // April: 0.4 all along. May: 0.4 x 15 days, then 135..151 on the rising line
  //   (Kc(151) = 0.4 + 0.7 x 16/31 = 0.76129): (0.4 + 0.76129)/2 x 16 = 9.29032;
  //   15.29032 / 31 = 0.49324.
  // June: (0.76129 + 1.1)/2 x 15 + 1.1 x 15 = 30.45968; / 30 = 1.01532.
  // July and August: 1.1. September: (1.1 + Kc(273) = 0.725)/2 = 0.9125.
  // October, up to the last point: (0.725 + 0.6)/2 = 0.6625.
  expectPeriods(DKC, {{4, 0.4f}, {5, 0.49324f}, {6, 1.01532f}, {7, 1.1f}, {8, 1.1f}, {9, 0.9125f}, {10, 0.6625f}});
  EXPECT_EQ(DKC(3), -1.0f) << "before the season nothing is written";
  EXPECT_EQ(DKC(11), -1.0f) << "after the season nothing is written";
  EXPECT_EQ(cal_.ISOMA, isomaBefore);
}

TEST_F(DccultMonthly, FirstPeriodIsTheMeanOverTheSeasonsDaysInIt) {
  // Season from 15/04; second point on 25/04, inside April.
  // April: 0.3 -> 0.5 over 105..115 = 4; 115..120 towards 1.1 on 15/05
  //   (Kc(120) = 0.65): (0.5 + 0.65)/2 x 5 = 2.875; 6.875 over the 15 days
  //   from 15/04 = 0.458333 (not 6.875 / 30).
  // May: Kc(120) 0.65 -> 1.1 on 135: 13.125; then 1.1 x 16 = 17.6; 30.725 / 31.
  const SeriesArray DKC = build({{105, 0.3f}, {115, 0.5f}, {135, 1.1f}, {181, 1.1f}}, 4, 6);
  expectPeriods(DKC, {{4, 6.875f / 15.0f}, {5, 30.725f / 31.0f}, {6, 1.1f}});

  // The same season with its second point in May: the mean of the line
  // between 15 and 30 April: (0.3 + 0.45)/2.
  const SeriesArray later = build({{105, 0.3f}, {125, 0.5f}, {181, 1.1f}}, 4, 6);
  EXPECT_NEAR(later(4), 0.375f, 1e-6);
}

TEST_F(DccultMonthly, SeasonStartingInPeriodOne) {
  // January from day 10: 0.2 -> 0.6 over 10..20 = 4, then 0.6 x 11 = 6.6;
  // 10.6 over the 21 days from the first point.
  const SeriesArray DKC = build({{10, 0.2f}, {20, 0.6f}, {59, 0.6f}}, 1, 2);
  expectPeriods(DKC, {{1, 10.6f / 21.0f}, {2, 0.6f}});
}

TEST_F(DccultMonthly, SeasonInsideOnePeriod) {
  // 05/05 to 25/05 with a point on 15/05: (0.4 + 0.8)/2 x 10 + (0.8 + 0.6)/2 x 10
  // = 13 over the 20 days of the season.
  const SeriesArray DKC = build({{125, 0.4f}, {135, 0.8f}, {145, 0.6f}}, 5, 5);
  expectPeriods(DKC, {{5, 0.65f}});
}

TEST_F(DccultMonthly, LastPeriodEndsAtTheLastPoint) {
  // A point inside October: from 30/09 (Kc(273) = 1.1 - 0.3 x 30/35) to 05/10
  // and on to 10/10: ((0.842857 + 0.8)/2 x 5 + (0.8 + 0.6)/2 x 5) / 10.
  const SeriesArray DKC = build({{243, 1.1f}, {278, 0.8f}, {283, 0.6f}}, 8, 10);
  const float kc273 = 1.1f - 0.3f * 30.0f / 35.0f;
  expectPeriods(DKC, {{10, ((kc273 + 0.8f) / 2.0f * 5.0f + 3.5f) / 10.0f}});
}

TEST_F(DccultMonthly, PointsOnAPeriodsLastDayAndSeveralInside) {
  // Points on 05/05 and 20/05 inside May, and one on 31/05, its last day.
  // April: 0.4 at 105 to Kc(120) = 0.55: 0.475.
  // May: (0.55 + 0.6)/2 x 5 + (0.6 + 1.0)/2 x 15 + (1.0 + 1.2)/2 x 11 = 26.975; / 31.
  // June goes on from the point of 31/05: 1.2.
  const SeriesArray DKC = build({{105, 0.4f}, {125, 0.6f}, {140, 1.0f}, {151, 1.2f}, {181, 1.2f}}, 4, 6);
  expectPeriods(DKC, {{4, 0.475f}, {5, 26.975f / 31.0f}, {6, 1.2f}});
}

TEST_F(DccultMonthly, TwoPointsOnOneDayMakeAStep) {
  // 0.4 until 10/05, then 0.9: May = (0.4 x 10 + 0.9 x 21) / 31.
  const SeriesArray DKC = build({{105, 0.4f}, {130, 0.4f}, {130, 0.9f}, {181, 0.9f}}, 4, 6);
  expectPeriods(DKC, {{4, 0.4f}, {5, 22.9f / 31.0f}, {6, 0.9f}});
}

TEST_F(DccultMonthly, FourPointsInsideOnePeriodAreAllIntegrated) {
  // May from Kc(120) = 0.475: (0.475 + 0.5)/2 x 5 + (0.5 + 0.7)/2 x 5
  //   + (0.7 + 0.9)/2 x 10 + (0.9 + 1.0)/2 x 5 + 1.0 x 6 = 24.1875; / 31.
  const SeriesArray DKC =
      build({{105, 0.4f}, {125, 0.5f}, {130, 0.7f}, {140, 0.9f}, {145, 1.0f}, {181, 1.0f}}, 4, 6);
  expectPeriods(DKC, {{5, 24.1875f / 31.0f}, {6, 1.0f}});
}

TEST_F(DccultMonthly, CapillaryRiseRatesAlongAStraightLine) {
  // 2.0 mm/day on 15/04 and 4.0 on 10/10: each month takes the line's value
  // at the middle of its days in the season.
  CAPILLARY_RISE rise;
  rise.NDIAC = 2;
  rise.IDASC(1) = 15;
  rise.IMASC(1) = 4;
  rise.RASC(1) = 2.0f;
  rise.IDASC(2) = 10;
  rise.IMASC(2) = 10;
  rise.RASC(2) = 4.0f;
  DCCULT(rt_, TIME_STEP{1, 4, 10}, ratePoints(rise), cal_, rise.GES);
  for (int32_t I = 4; I <= 10; ++I) {
    const float start = I == 4 ? 105.0f : static_cast<float>(cal_.ISOMA(I - 1));
    const float end = I == 10 ? 283.0f : static_cast<float>(cal_.ISOMA(I));
    EXPECT_NEAR(rise.GES(I), 2.0f + 2.0f * ((start + end) / 2.0f - 105.0f) / 178.0f, 1e-5) << I;
  }
}

TEST_F(DccultMonthly, PointsUsedUpBeforeTheSeasonEndsStopTheProgram) {
  // The last point lies in May, but the season is said to run into June.
  try {
    build({{105, 0.4f}, {125, 0.8f}, {140, 1.0f}}, 4, 6);
    FAIL() << "no stop";
  } catch (const ProgramStop& stop) {
    EXPECT_NE(stop.code(), 0);
  }
  const std::vector<std::string> expected = {"ERRO NA SUB ROTINA DCCULT (J>NCORTE)"};
  EXPECT_EQ(frame_.screenLines(kScreenWindow), expected);
}

TEST_F(DccultMonthly, FewerThanTwoPointsStopTheProgram) {
  for (const std::vector<DayKc>& points : {std::vector<DayKc>{}, std::vector<DayKc>{{105, 0.4f}}}) {
    EXPECT_THROW(build(points, 4, 4), ProgramStop) << points.size() << " points";
  }
}

TEST(DCCULT, TenDayPeriods) {
  // Ten-day periods of a January water year, common year: period 11 is days
  // 101..110, 14 is 131..140.
  ScriptFrame frame;
  Runtime rt(frame);
  const CALENDAR_TABLES cal = waterYear(1, 2001, 3);
  const CROP_PARAMETERS crop =
      cropWithPoints(cal, {{105, 0.4f}, {135, 0.4f}, {166, 1.1f}, {243, 1.1f}, {283, 0.6f}});
  SeriesArray DKC = filledWith(-1.0f);
  DCCULT(rt, TIME_STEP{3, 11, 28}, kcPoints(crop), cal, DKC);
  // 11: 0.4 from the first point. 14: 0.4 x 5, then up to Kc(140) =
  // 0.4 + 0.7 x 5/31: (0.4 + Kc(140))/2 x 5. 16 (01/06..10/06, 152..161): on
  // the rise, (Kc(151) + Kc(161))/2. 24 (233..243): 1.1. 28 (274..283), up to the last
  // point: (Kc(273) = 0.725 + 0.6)/2.
  const float kc140 = 0.4f + 0.7f * 5.0f / 31.0f;
  const float kc151 = 0.4f + 0.7f * 16.0f / 31.0f;
  const float kc161 = 0.4f + 0.7f * 26.0f / 31.0f;
  expectPeriods(DKC, {{11, 0.4f},
                      {14, (2.0f + (0.4f + kc140) / 2.0f * 5.0f) / 10.0f},
                      {16, (kc151 + kc161) / 2.0f},
                      {24, 1.1f},
                      {28, 0.6625f}});
  EXPECT_EQ(DKC(10), -1.0f);
  EXPECT_EQ(DKC(29), -1.0f);
}

// A step in the Kc curve (two points on one day) on the monthly and the
// ten-day step, figures by hand. January water year of 2001: April ends on
// day 120, May on 151; ten-day period 13 is days 121..130, 14 is 131..140,
// 15 is 141..150, 18 ends on 181. Day d stands for the stretch from d - 1
// to d, so a step on a period's last day leaves that period at the value
// before the step and the next one from the value after it.
TEST(DCCULT, AStepOnOneDayOnEveryPeriodStep) {
  struct Case {
    const char* name;
    int32_t ITEMPO, IPRINI, IPRFIM;
    std::vector<DayKc> points;
    std::vector<Expected> periods;
  };
  const Case cases[] = {
      {"monthly, a step on May's last day", 1, 4, 6,
       {{105, 0.4f}, {151, 0.4f}, {151, 0.9f}, {181, 0.9f}},
       {{4, 0.4f}, {5, 0.4f}, {6, 0.9f}}},
      // (0.4 x 5 + 1.0 x 5) / 10.
      {"ten-day, a step inside period 14 (day 135)", 3, 11, 18,
       {{105, 0.4f}, {135, 0.4f}, {135, 1.0f}, {181, 1.0f}},
       {{13, 0.4f}, {14, 0.7f}, {15, 1.0f}, {18, 1.0f}}},
      {"ten-day, a step on period 14's last day", 3, 11, 18,
       {{105, 0.4f}, {140, 0.4f}, {140, 1.0f}, {181, 1.0f}},
       {{14, 0.4f}, {15, 1.0f}}},
      // A step up and one down inside May: 0.4 x 5 + 1.0 x 10 + 0.5 x 16, / 31.
      {"monthly, two steps inside May", 1, 4, 6,
       {{105, 0.4f}, {125, 0.4f}, {125, 1.0f}, {135, 1.0f}, {135, 0.5f}, {181, 0.5f}},
       {{4, 0.4f}, {5, 20.0f / 31.0f}, {6, 0.5f}}},
      // The season opens on April's last day with a step: April is that one
      // day, taken on the segment of no width between the two points, whose
      // value there is their mean, (0.3 + 0.8) / 2; May leaves from 0.8.
      {"monthly, a step on the sowing day, April's last", 1, 4, 6,
       {{120, 0.3f}, {120, 0.8f}, {181, 0.8f}},
       {{4, 0.55f}, {5, 0.8f}, {6, 0.8f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptFrame frame;
    Runtime rt(frame);
    const CALENDAR_TABLES cal = waterYear(1, 2001, c.ITEMPO);
    SeriesArray DKC = filledWith(-1.0f);
    DCCULT(rt, TIME_STEP{c.ITEMPO, c.IPRINI, c.IPRFIM}, kcPoints(cropWithPoints(cal, c.points)), cal, DKC);
    expectPeriods(DKC, c.periods);
  }
}

// A step met by counting on is the step written out: the points 1/02,
// 29/02, 1/03, 31/05 (Kc 1.0, 1.0, 0.6, 0.6) of a crop of 1/02 to 31/05 in
// 1997, where 29/02 runs as 1/03, give the series of 1/02, 1/03, 1/03,
// 31/05. By hand, on the calendar of 1997 from January (February ends on
// day 59): February 1.0; March has its first day (59 to 60) at 1.0 and 30
// at 0.6: 19 / 31; April and May 0.6. Daily: 1.0 to day 59, 0.6 from day
// 60 (1 March) on.
TEST(DCCULT, AStepMetByCountingOnIsTheStepWrittenOut) {
  auto crop = [](int32_t secondDay, int32_t secondMonth) {
    CROP_PARAMETERS c;
    c.ICULT = kCropAnnual;
    c.NFASE = 2;
    c.ID(1) = 1, c.IMF(1) = 2, c.ID(2) = 31, c.IMF(2) = 5;
    c.IESCCC = kKcStagePoints;
    c.NCORTE = 4;
    const int32_t days[] = {1, secondDay, 1, 31}, months[] = {2, secondMonth, 3, 5};
    const float kc[] = {1.0f, 1.0f, 0.6f, 0.6f};
    for (int32_t k = 1; k <= 4; ++k) c.IDCORT(k) = days[k - 1], c.IMCORT(k) = months[k - 1], c.RKC(k) = kc[k - 1];
    return c;
  };
  ScriptFrame frame;
  Runtime rt(frame);
  for (const CROP_PARAMETERS& c : {crop(29, 2), crop(1, 3)}) {
    SCOPED_TRACE(c.IDCORT(2));
    const CALENDAR_TABLES monthly = waterYear(1, 1997, 1);
    SeriesArray DKC = filledWith(-1.0f);
    DCCULT(rt, TIME_STEP{1, 2, 5}, kcPoints(c), monthly, DKC);
    expectPeriods(DKC, {{2, 1.0f}, {3, 19.0f / 31.0f}, {4, 0.6f}, {5, 0.6f}});
    const CALENDAR_TABLES daily = waterYear(1, 1997, 31);
    SeriesArray days = filledWith(-1.0f);
    DCDIA(kcPoints(c), daily, days);
    for (const Expected& e : std::vector<Expected>{{31, -1.0f}, {32, 1.0f}, {59, 1.0f}, {60, 0.6f}, {151, 0.6f}})
      EXPECT_NEAR(days(e.period), e.kc, 1e-6) << "day " << e.period;
  }
}

// Capillary rates fitted to the season (DEFASC) and spread over it as Kc
// points are: two rates on one day are a step in the rise, and where the
// season's first period is the step's day alone its rise is taken on the
// segment of no width between them, their mean. Monthly, January water year
// of 1997 (April ends on day 120, May on 151).
TEST(DCCULT, CapillaryRatesOnOneDayAreAStepInTheRise) {
  struct Rate {
    int32_t day, month;
    float rate;
  };
  struct Case {
    const char* name;
    std::vector<Rate> stages, rates;
    int32_t IPRINI, IPRFIM;
    std::vector<Expected> rise;
  };
  const Case cases[] = {
      // 31/04 and 01/05 both 1 May: 2.0 up to it, 4.0 after it. May: its
      // first day (120 to 121) at 2.0, 30 days at 4.0: 122 / 31.
      {"a step on 1 May, met by counting on", {{10, 4, 0}, {19, 7, 0}},
       {{1, 3, 2.0f}, {31, 4, 2.0f}, {1, 5, 4.0f}, {1, 8, 4.0f}}, 4, 7,
       {{4, 2.0f}, {5, 122.0f / 31.0f}, {6, 4.0f}, {7, 4.0f}}},
      // Sown on April's last day, the step on that day: April (1.0 + 3.0) / 2.
      {"a step on the sowing day, April's last", {{30, 4, 0}, {19, 7, 0}},
       {{30, 4, 1.0f}, {30, 4, 3.0f}, {1, 8, 3.0f}}, 4, 7,
       {{4, 2.0f}, {5, 3.0f}, {7, 3.0f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptFrame frame;
    Runtime rt(frame);
    const CALENDAR_TABLES cal = waterYear(1, 1997, 1);
    FArray<int32_t, 6> ID{}, IMF{}, JULAN{};
    int32_t NFASE = 0;
    for (const Rate& s : c.stages) {
      ++NFASE;
      ID(NFASE) = s.day, IMF(NFASE) = s.month, JULAN(NFASE) = JULIAN(s.day, s.month, cal);
    }
    CAPILLARY_RISE rise;
    for (const Rate& r : c.rates) {
      ++rise.NDIAC;
      rise.IDASC(rise.NDIAC) = r.day, rise.IMASC(rise.NDIAC) = r.month, rise.RASC(rise.NDIAC) = r.rate;
    }
    ASSERT_EQ(DEFASC(rise, cal, JULAN, ID, IMF, NFASE), 1);
    DCCULT(rt, TIME_STEP{1, c.IPRINI, c.IPRFIM}, ratePoints(rise), cal, rise.GES);
    expectPeriods(rise.GES, c.rise);
  }
}

// --- Changing the time step of a per-period series ---------------------------

namespace {

struct DtempoFixture : ::testing::Test {
  ScriptFrame frame_;
  Runtime rt_{frame_};
  FArray<int32_t, 6> stages_{};
};

}  // namespace

TEST_F(DtempoFixture, TenDayToMonthlyAveragesTheValuesAboveZero) {
  const CALENDAR_TABLES cal = waterYear(1, 2001, 3);
  SeriesArray DKC = filledWith(0.0f);
  // Month 4: 0.9, 0, 0. Month 5: 0.6, 0.8, 1.0. Month 6: all 0.
  DKC(10) = 0.9f;
  DKC(13) = 0.6f;
  DKC(14) = 0.8f;
  DKC(15) = 1.0f;
  DTEMPO(rt_, 3, cal, stages_, TIME_STEP{1, 4, 5}, DKC);
  EXPECT_FLOAT_EQ(DKC(4), 0.9f);
  EXPECT_FLOAT_EQ(DKC(5), 0.8f);
  EXPECT_EQ(DKC(6), 0.0f) << "nothing to average gives 0";
  EXPECT_EQ(DKC(1), 0.0f);
}

TEST_F(DtempoFixture, MonthlyToTenDayRepeatsTheMonth) {
  const CALENDAR_TABLES cal = waterYear(1, 2001, 1);
  SeriesArray DKC = filledWith(0.0f);
  for (int32_t m = 1; m <= 12; ++m) DKC(m) = 0.1f * static_cast<float>(m);
  DTEMPO(rt_, 1, cal, stages_, TIME_STEP{3, 1, 36}, DKC);
  for (int32_t k = 1; k <= 36; ++k) EXPECT_FLOAT_EQ(DKC(k), 0.1f * static_cast<float>((k + 2) / 3)) << k;
}

TEST_F(DtempoFixture, MonthlyToDailyFromASeasonStartingOnAMonthsLastDay) {
  const CALENDAR_TABLES cal = waterYear(1, 2001, 1);
  SeriesArray DKC = filledWith(7.0f);
  for (int32_t m = 1; m <= 12; ++m) DKC(m) = 0.1f * static_cast<float>(m);
  stages_(1) = 120;  // 30/04
  DTEMPO(rt_, 1, cal, stages_, TIME_STEP{31, 120, 200}, DKC);
  EXPECT_FLOAT_EQ(DKC(120), 0.4f) << "the first day takes its month's value";
  EXPECT_FLOAT_EQ(DKC(121), 0.5f) << "the next day the next month's";
  EXPECT_FLOAT_EQ(DKC(151), 0.5f);
  EXPECT_FLOAT_EQ(DKC(152), 0.6f);
  EXPECT_FLOAT_EQ(DKC(200), 0.7f);
  for (int32_t d = 1; d < 120; ++d) EXPECT_EQ(DKC(d), 0.0f) << "day " << d << " lies before the season";
  EXPECT_EQ(DKC(201), 7.0f) << "days after the season keep their values";
  EXPECT_EQ(DKC(376), 7.0f);
}

TEST_F(DtempoFixture, TenDayToDaily) {
  const CALENDAR_TABLES cal = waterYear(1, 2001, 3);
  SeriesArray DKC = filledWith(0.0f);
  for (int32_t k = 1; k <= 36; ++k) DKC(k) = 0.01f * static_cast<float>(k);
  stages_(1) = 105;
  DTEMPO(rt_, 3, cal, stages_, TIME_STEP{31, 105, 130}, DKC);
  EXPECT_FLOAT_EQ(DKC(105), 0.11f);
  EXPECT_FLOAT_EQ(DKC(110), 0.11f);
  EXPECT_FLOAT_EQ(DKC(111), 0.12f);
  EXPECT_FLOAT_EQ(DKC(121), 0.13f);
  EXPECT_FLOAT_EQ(DKC(130), 0.13f);
  EXPECT_EQ(DKC(104), 0.0f);
}

TEST_F(DtempoFixture, EqualStepsChangeNothing) {
  const CALENDAR_TABLES cal = waterYear(1, 2001, 1);
  SeriesArray DKC = filledWith(0.3f);
  const SeriesArray before = DKC;
  DTEMPO(rt_, 1, cal, stages_, TIME_STEP{1, 4, 10}, DKC);
  EXPECT_EQ(DKC, before);
}

TEST_F(DtempoFixture, UnknownTimeStepsStopTheProgram) {
  const CALENDAR_TABLES cal = waterYear(1, 2001, 1);
  struct Case {
    int32_t stored, target;
  };
  // A target of 2, and a stored step the crop file cannot hold.
  for (const Case c : {Case{1, 2}, Case{31, 1}}) {
    ScriptFrame frame;
    Runtime rt(frame);
    SeriesArray DKC = filledWith(0.3f);
    const SeriesArray before = DKC;
    try {
      DTEMPO(rt, c.stored, cal, stages_, TIME_STEP{c.target, 1, 12}, DKC);
      ADD_FAILURE() << "no stop for " << c.stored << " to " << c.target;
    } catch (const ProgramStop& stop) {
      EXPECT_NE(stop.code(), 0);
    }
    const std::vector<std::string> expected = {"", "", "", "",
                                               " ERRO! Problemas com o passo de tempo na rotina DTEMPO"};
    EXPECT_EQ(frame.screenLines(kScreenWindow), expected);
    EXPECT_EQ(DKC, before);
  }
}

TEST_F(DtempoFixture, TenDayToMonthlyAndBackIsConsistent) {
  SeriesArray tenDay = filledWith(0.0f);
  // A season from the second ten-day period of March to the first of October.
  for (int32_t k = 8; k <= 28; ++k) tenDay(k) = 0.3f + 0.05f * static_cast<float>(k % 7);
  SeriesArray series = tenDay;
  DTEMPO(rt_, 3, waterYear(1, 2001, 3), stages_, TIME_STEP{1, 3, 10}, series);
  const SeriesArray monthly = series;
  DTEMPO(rt_, 1, waterYear(1, 2001, 1), stages_, TIME_STEP{3, 8, 28}, series);
  for (int32_t m = 1; m <= 12; ++m) {
    float sum = 0.0f;
    int32_t count = 0;
    for (int32_t k = 3 * m - 2; k <= 3 * m; ++k) {
      if (tenDay(k) > 0.0f) {
        sum += tenDay(k);
        ++count;
      }
      EXPECT_FLOAT_EQ(series(k), monthly(m)) << k;
    }
    EXPECT_FLOAT_EQ(monthly(m), count > 0 ? sum / static_cast<float>(count) : 0.0f) << m;
  }
  // And monthly to ten-day and back gives the months again.
  DTEMPO(rt_, 3, waterYear(1, 2001, 3), stages_, TIME_STEP{1, 3, 10}, series);
  for (int32_t m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(series(m), monthly(m)) << m;
}
