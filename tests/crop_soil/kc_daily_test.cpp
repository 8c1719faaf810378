#include "crop_soil/kc_daily.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/calendar.h"
#include "kc_test_support.h"

using namespace zorval;
using namespace zorval::kc_test;

namespace {

constexpr float kMarker = -1.0f;

SeriesArray daily(const CALENDAR_TABLES& cal, const std::vector<DayKc>& points) {
  const CROP_PARAMETERS crop = cropWithPoints(cal, points);
  SeriesArray DKC = filledWith(kMarker);
  DCDIA(kcPoints(crop), cal, DKC);
  return DKC;
}

struct DayValue {
  int32_t day;
  float kc;
};

void expectDays(const SeriesArray& DKC, const std::vector<DayValue>& expected) {
  for (const DayValue& e : expected) EXPECT_NEAR(DKC(e.day), e.kc, 1e-5) << "day " << e.day;
}

}  // namespace

TEST(DCDIA, StraightLinesBetweenThePoints) {
  const CALENDAR_TABLES cal = waterYear(1, 2001, 31);
  const SeriesArray DKC = daily(cal, {{100, 0.4f}, {130, 1.1f}, {200, 1.1f}, {230, 0.6f}});
  expectDays(DKC, {{99, kMarker}, {100, 0.4f}, {115, 0.75f}, {129, 0.4f + 0.7f * 29.0f / 30.0f}, {130, 1.1f},
                   {165, 1.1f}, {200, 1.1f}, {215, 0.85f}, {230, 0.6f}, {231, kMarker}});
}

TEST(DCDIA, TwoPointsOnOneDayStepUp) {
  const CALENDAR_TABLES cal = waterYear(1, 2001, 31);
  // A step from 0.3 to 0.8 on day 120; then up to 1.1 on day 150.
  const SeriesArray DKC = daily(cal, {{100, 0.2f}, {120, 0.3f}, {120, 0.8f}, {150, 1.1f}});
  expectDays(DKC, {{110, 0.25f}, {119, 0.295f}, {120, 0.8f}, {135, 0.95f}, {150, 1.1f}});
  // Steps on the first and on the last day.
  const SeriesArray ends = daily(cal, {{100, 0.2f}, {100, 0.5f}, {130, 0.8f}, {130, 0.1f}});
  expectDays(ends, {{99, kMarker}, {100, 0.5f}, {110, 0.6f}, {130, 0.1f}, {131, kMarker}});
}

TEST(DCDIA, FirstPointOnDayOne) {
  const CALENDAR_TABLES cal = waterYear(1, 2001, 31);
  const SeriesArray DKC = daily(cal, {{1, 0.5f}, {31, 0.8f}});
  expectDays(DKC, {{1, 0.5f}, {16, 0.65f}, {31, 0.8f}, {32, kMarker}});
}

TEST(DCDIA, DatesOfAWaterYearStartingInOctober) {
  // 15/11 and 15/12 in an October water year are days 46 and 76.
  const CALENDAR_TABLES cal = waterYear(10, 2001, 31);
  CROP_PARAMETERS crop;
  crop.NCORTE = 2;
  crop.IDCORT(1) = 15;
  crop.IMCORT(1) = 11;
  crop.RKC(1) = 0.5f;
  crop.IDCORT(2) = 15;
  crop.IMCORT(2) = 12;
  crop.RKC(2) = 1.1f;
  SeriesArray DKC = filledWith(kMarker);
  DCDIA(kcPoints(crop), cal, DKC);
  expectDays(DKC, {{45, kMarker}, {46, 0.5f}, {61, 0.8f}, {76, 1.1f}, {77, kMarker}});
}

TEST(DCDIA, CapillaryRiseRates) {
  const CALENDAR_TABLES cal = waterYear(1, 2004, 31);
  CAPILLARY_RISE rise;
  rise.NDIAC = 3;
  struct Rate {
    int32_t day, month;
    float rate;
  };
  // Days 61, 91 and 121 of a leap year.
  const std::vector<Rate> rates = {{1, 3, 2.0f}, {31, 3, 4.0f}, {30, 4, 1.0f}};
  int32_t k = 0;
  for (const Rate& r : rates) {
    ++k;
    rise.IDASC(k) = r.day;
    rise.IMASC(k) = r.month;
    rise.RASC(k) = r.rate;
  }
  DCDIA(ratePoints(rise), cal, rise.GES);
  expectDays(rise.GES, {{60, 0.0f}, {61, 2.0f}, {76, 3.0f}, {91, 4.0f}, {106, 2.5f}, {121, 1.0f}, {122, 0.0f}});
}

TEST(DCDIA, FewerThanTwoPointsWriteNothing) {
  const CALENDAR_TABLES cal = waterYear(1, 2001, 31);
  const SeriesArray DKC = daily(cal, {{100, 0.4f}});
  EXPECT_EQ(DKC, filledWith(kMarker));
}

// --- Multi-cut forage crops ----------------------------------------------------

namespace {

// A meadow irrigated from the first to the last day number, cut on the given
// days, with Kc 0.5 at the start, 0.8 at the end, 0.4 just after a cut and
// 1.1 on a cut day.
CROP_PARAMETERS meadow(const CALENDAR_TABLES& cal, int32_t first, int32_t last, const std::vector<int32_t>& cuts) {
  std::vector<DayKc> cutDays;
  for (int32_t d : cuts) cutDays.push_back({d, 0.0f});
  CROP_PARAMETERS crop = cropWithPoints(cal, cutDays);
  crop.ICULT = kCropMeadow;
  crop.IESCCC = kKcCuts;
  crop.NFASE = 2;
  crop.JULAN(1) = first;
  crop.JULAN(2) = last;
  crop.RKC(1) = 0.5f;
  crop.RKC(2) = 0.8f;
  crop.RKC(3) = 0.4f;
  crop.RKC(4) = 1.1f;
  return crop;
}

SeriesArray cutSeries(const CALENDAR_TABLES& cal, const CROP_PARAMETERS& crop, int32_t ITEMPO, int32_t IPRINI,
                      int32_t IPRFIM) {
  SeriesArray DKC = filledWith(kMarker);
  DCPRAD(TIME_STEP{ITEMPO, IPRINI, IPRFIM}, crop, cal, DKC);
  return DKC;
}

}  // namespace

TEST(DCPRAD, DailyRisesToEachCutAndDropsAfterIt) {
  const CALENDAR_TABLES cal = waterYear(1, 2001, 31);
  const SeriesArray DKC = cutSeries(cal, meadow(cal, 100, 260, {150, 200}), 31, 100, 260);
  expectDays(DKC, {{99, kMarker},
                   {100, 0.5f},
                   {125, 0.8f},  // 0.5 + 0.6 x 25/50
                   {150, 1.1f},
                   {151, 0.4f + 0.7f / 50.0f},
                   {175, 0.75f},
                   {200, 1.1f},
                   {230, 0.6f},  // 0.4 + 0.4 x 30/60
                   {260, 0.8f},
                   {261, kMarker}});
}

TEST(DCPRAD, DailyWithoutCuts) {
  const CALENDAR_TABLES cal = waterYear(1, 2001, 31);
  const SeriesArray DKC = cutSeries(cal, meadow(cal, 100, 260, {}), 31, 100, 260);
  expectDays(DKC, {{100, 0.5f}, {180, 0.65f}, {260, 0.8f}});
}

TEST(DCPRAD, DailyPassesOverACutBeforeTheSeason) {
  const CALENDAR_TABLES cal = waterYear(1, 2001, 31);
  const SeriesArray DKC = cutSeries(cal, meadow(cal, 100, 260, {80, 150}), 31, 100, 260);
  expectDays(DKC, {{100, 0.5f}, {125, 0.8f}, {150, 1.1f}, {151, 0.4f + 0.4f / 110.0f}, {260, 0.8f}});
}

TEST(DCPRAD, MonthlyWithCutsOnMonthsLastDays) {
  // Irrigation from 01/04 (91) to 30/09 (273); cuts on 31/05 (151) and 31/07
  // (212). The line starts from 0.5 on day 90.
  const CALENDAR_TABLES cal = waterYear(1, 2001, 1);
  const SeriesArray DKC = cutSeries(cal, meadow(cal, 91, 273, {151, 212}), 1, 4, 9);
  const float kc120 = 0.5f + 0.6f * 30.0f / 61.0f;   // on the way to the first cut
  const float kc181 = 0.4f + 0.7f * 30.0f / 61.0f;   // on the way to the second
  const float kc243 = 0.4f + 0.4f * 31.0f / 61.0f;   // on the way to the end
  EXPECT_NEAR(DKC(4), (0.5f + kc120) / 2.0f, 1e-5);
  // May ends on the cut: the piece after it has no width.
  EXPECT_NEAR(DKC(5), (kc120 + 1.1f) / 2.0f * 31.0f / 31.0f, 1e-5);
  EXPECT_NEAR(DKC(6), (0.4f + kc181) / 2.0f, 1e-5) << "June starts from the minimum on the cut day";
  EXPECT_NEAR(DKC(7), (kc181 + 1.1f) / 2.0f, 1e-5);
  EXPECT_NEAR(DKC(8), (0.4f + kc243) / 2.0f, 1e-5);
  EXPECT_NEAR(DKC(9), (kc243 + 0.8f) / 2.0f, 1e-5);
  EXPECT_EQ(DKC(3), kMarker);
  EXPECT_EQ(DKC(10), kMarker);
}

TEST(DCPRAD, MonthlyLastMonthFollowsTheLinePastTheLastStageDate) {
  // No cut; the season ends on 10/10 (283) but October is averaged to its
  // 31st day along the line from (90, 0.5) to (283, 0.8).
  const CALENDAR_TABLES cal = waterYear(1, 2001, 1);
  const SeriesArray DKC = cutSeries(cal, meadow(cal, 91, 283, {}), 1, 4, 10);
  const float kc273 = 0.5f + 0.3f * 183.0f / 193.0f;
  const float kc304 = 0.5f + 0.3f * 214.0f / 193.0f;
  EXPECT_NEAR(DKC(10), (kc273 + kc304) / 2.0f, 1e-5);
}

TEST(DCPRAD, MonthlyFirstPeriodWithACutIsTheMeanOverTheSeasonsDays) {
  // From 15/04 (105), cut on 25/04 (115), end 30/06 (181). April from day 104:
  // (0.5 + 1.1)/2 x 11, then from the cut at 0.4 towards 0.8 on day 181
  // (Kc(120) = 0.4 + 0.4 x 5/66): (0.4 + Kc(120))/2 x 5; over the 16 days.
  const CALENDAR_TABLES cal = waterYear(1, 2001, 1);
  const SeriesArray DKC = cutSeries(cal, meadow(cal, 105, 181, {115}), 1, 4, 6);
  const float kc120 = 0.4f + 0.4f * 5.0f / 66.0f;
  EXPECT_NEAR(DKC(4), (8.8f + (0.4f + kc120) / 2.0f * 5.0f) / 16.0f, 1e-5);
  const float kc151 = 0.4f + 0.4f * 36.0f / 66.0f;
  EXPECT_NEAR(DKC(5), (kc120 + kc151) / 2.0f, 1e-5);
}

TEST(DCPRAD, TenDayPeriodWithTwoCuts) {
  // Ten-day periods of a January water year; irrigation 01/04 (91) to 30/09
  // (273), cuts on 13/05 (133) and 18/05 (138), both in period 14 (131..140).
  const CALENDAR_TABLES cal = waterYear(1, 2001, 3);
  const SeriesArray DKC = cutSeries(cal, meadow(cal, 91, 273, {133, 138}), 3, 10, 27);
  const float kc130 = 0.5f + 0.6f * 40.0f / 43.0f;
  const float kc140 = 0.4f + 0.4f * 2.0f / 135.0f;  // after the last cut, towards 0.8 on day 273
  const float sum = (kc130 + 1.1f) / 2.0f * 3.0f + (0.4f + 1.1f) / 2.0f * 5.0f + (0.4f + kc140) / 2.0f * 2.0f;
  EXPECT_NEAR(DKC(13), (0.5f + 0.6f * 30.0f / 43.0f + kc130) / 2.0f, 1e-5);
  EXPECT_NEAR(DKC(14), sum / 10.0f, 1e-5);
  EXPECT_NEAR(DKC(27), (0.4f + 0.4f * 125.0f / 135.0f + 0.8f) / 2.0f, 1e-5);
}
