// Properties of the Kc builders over random seasons and points (fixed seed):
// the per-period Kc is the mean of the daily Kc curve over the season's days
// in each period, so Kc(period) x days sums to the curve's integral; and with
// at most three points inside a period the general integration gives what the
// point-by-point rules give.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "common/calendar.h"
#include "common/runtime.h"
#include "common/soil_water.h"
#include "crop_soil/kc_daily.h"
#include "crop_soil/kc_period.h"
#include "frame/script/script_frame.h"
#include "kc_test_support.h"

using namespace zorval;
using namespace zorval::kc_test;

namespace {

struct RandomSeason {
  int32_t referenceMonth = 1;
  int32_t year = 2001;
  std::vector<DayKc> points;  // first on the season's first day, last on its last
};

// A season of 2 to 300 days somewhere in the water year, with 2 to 20 points
// on distinct days; one season in three crowds its inner points into two
// weeks, so that many fall inside one period.
RandomSeason randomSeason(std::mt19937& rng) {
  RandomSeason s;
  s.referenceMonth = std::uniform_int_distribution<int32_t>(1, 12)(rng);
  s.year = std::uniform_int_distribution<int32_t>(0, 1)(rng) == 0 ? 2001 : 2004;
  const CALENDAR_TABLES cal = waterYear(s.referenceMonth, s.year, 1);
  const int32_t days = yearLength(cal);
  const int32_t first = std::uniform_int_distribution<int32_t>(1, days - 2)(rng);
  const int32_t last = std::uniform_int_distribution<int32_t>(first + 2, std::min(days, first + 300))(rng);
  const int32_t inner = std::uniform_int_distribution<int32_t>(0, std::min(18, last - first - 1))(rng);
  int32_t low = first + 1;
  int32_t high = last - 1;
  if (std::uniform_int_distribution<int32_t>(0, 2)(rng) == 0 && high - low > 14) {
    low = std::uniform_int_distribution<int32_t>(low, high - 14)(rng);
    high = low + 14;
  }
  std::set<int32_t> innerDays;
  const int32_t wanted = std::min(inner, high - low + 1);
  while (static_cast<int32_t>(innerDays.size()) < wanted) {
    innerDays.insert(std::uniform_int_distribution<int32_t>(low, high)(rng));
  }
  std::uniform_real_distribution<float> kc(0.1f, 1.3f);
  s.points.push_back({first, kc(rng)});
  for (int32_t d : innerDays) s.points.push_back({d, kc(rng)});
  s.points.push_back({last, kc(rng)});
  return s;
}

TIME_STEP seasonPeriods(const CALENDAR_TABLES& cal, int32_t ITEMPO, const RandomSeason& s) {
  FArray<int32_t, 6> stages;
  stages(1) = s.points.front().day;
  stages(2) = s.points.back().day;
  TIME_STEP step{ITEMPO, 0, 0};
  DEFPER(ITEMPO, cal, 2, stages, step.IPRINI, step.IPRFIM);
  return step;
}

// The integral of the broken line through the points, from day a to day b,
// summed from the daily values (exact: the points fall on whole days).
double dailyIntegral(const SeriesArray& daily, int32_t a, int32_t b) {
  double sum = 0.0;
  for (int32_t d = a; d < b; ++d) sum += (static_cast<double>(daily(d)) + daily(d + 1)) / 2.0;
  return sum;
}

// The Kc per period by the point-by-point rules: at most three points inside
// a period, the first period divided by the season's days in it.
std::vector<float> pointByPoint(const CALENDAR_TABLES& cal, const TIME_STEP& step, const std::vector<DayKc>& pts) {
  const int32_t N = static_cast<int32_t>(pts.size());
  std::vector<int32_t> julan(static_cast<size_t>(N) + 5, 0);
  std::vector<float> rkc(static_cast<size_t>(N) + 5, 0.0f);
  for (int32_t k = 1; k <= N; ++k) {
    julan[k] = pts[k - 1].day;
    rkc[k] = pts[k - 1].kc;
  }
  const auto kc = [&](int32_t a, int32_t b, int32_t t) { return INTERI(rkc[a], rkc[b], julan[a], julan[b], t); };
  const auto T = [&](int32_t a, int32_t b) { return (rkc[a] + rkc[b]) / 2.0f * static_cast<float>(julan[b] - julan[a]); };
  std::vector<float> dkc(37, 0.0f);
  int32_t J = 2;
  for (int32_t I = step.IPRINI; I <= step.IPRFIM; ++I) {
    const bool first = I == step.IPRINI;
    const int32_t E = I == step.IPRFIM ? julan[N] : cal.ISOMA(I);
    const int32_t B = I == 1 ? 0 : cal.ISOMA(I - 1);
    if (julan[J] < E && J != N) {
      const float firstPiece =
          first ? T(J - 1, J) : (kc(J - 1, J, B) + rkc[J]) / 2.0f * static_cast<float>(julan[J] - B);
      float S = 0.0f;
      if (julan[J + 1] < E && julan[J + 2] < E) {
        S = firstPiece + T(J, J + 1) + T(J + 1, J + 2) +
            static_cast<float>(E - julan[J + 2]) * (rkc[J + 2] + kc(J + 2, J + 3, E)) / 2.0f;
        J += 3;
      } else if (julan[J + 1] < E) {
        S = firstPiece + T(J, J + 1) + static_cast<float>(E - julan[J + 1]) * (rkc[J + 1] + kc(J + 1, J + 2, E)) / 2.0f;
        J += julan[J + 2] == E ? 3 : 2;
      } else {
        S = firstPiece + static_cast<float>(E - julan[J]) * (rkc[J] + kc(J, J + 1, E)) / 2.0f;
        J += 1;
      }
      dkc[I] = S / static_cast<float>(first ? E - julan[1] : E - B);
    } else {
      const int32_t S0 = first ? julan[1] : B;
      dkc[I] = (kc(J - 1, J, S0) + kc(J - 1, J, E)) / 2.0f;
      if (julan[J] == E && J < N) J += 1;
    }
  }
  return dkc;
}

// Most points in one period of the season, from its start (a point on the
// previous period's last day may still be waiting there) to before its end.
int32_t crowdedPeriod(const CALENDAR_TABLES& cal, const TIME_STEP& step, const std::vector<DayKc>& pts) {
  int32_t most = 0;
  for (int32_t I = step.IPRINI; I <= step.IPRFIM; ++I) {
    const int32_t B = I == 1 ? 0 : cal.ISOMA(I - 1);
    const int32_t E = cal.ISOMA(I);
    const auto inside = std::count_if(pts.begin(), pts.end(), [&](const DayKc& p) { return B <= p.day && p.day < E; });
    most = std::max(most, static_cast<int32_t>(inside));
  }
  return most;
}

constexpr int kSeasons = 400;

}  // namespace

TEST(KcProperty, PeriodKcTimesSeasonDaysIsTheIntegralOfTheDailyCurve) {
  for (const int32_t ITEMPO : {1, 3}) {
    std::mt19937 rng(20240611u + static_cast<unsigned>(ITEMPO));
    for (int n = 0; n < kSeasons; ++n) {
      const RandomSeason s = randomSeason(rng);
      const CALENDAR_TABLES cal = waterYear(s.referenceMonth, s.year, ITEMPO);
      const TIME_STEP step = seasonPeriods(cal, ITEMPO, s);
      const CROP_PARAMETERS crop = cropWithPoints(cal, s.points);
      ScriptFrame frame;
      Runtime rt(frame);
      SeriesArray perPeriod = filledWith(0.0f);
      DCCULT(rt, step, kcPoints(crop), cal, perPeriod);
      SeriesArray daily = filledWith(0.0f);
      DCDIA(kcPoints(crop), cal, daily);

      const int32_t first = s.points.front().day;
      const int32_t last = s.points.back().day;
      double weighted = 0.0;
      for (int32_t I = step.IPRINI; I <= step.IPRFIM; ++I) {
        const int32_t start = I == step.IPRINI ? first : cal.ISOMA(I - 1);
        const int32_t end = I == step.IPRFIM ? last : cal.ISOMA(I);
        const int32_t days = end - start;
        weighted += static_cast<double>(perPeriod(I)) * days;
        if (days > 0) {
          EXPECT_NEAR(perPeriod(I), dailyIntegral(daily, start, end) / days, 1e-4)
              << "step " << ITEMPO << ", season " << n << ", period " << I;
        }
      }
      const double integral = dailyIntegral(daily, first, last);
      EXPECT_NEAR(weighted, integral, 0.005 * integral) << "step " << ITEMPO << ", season " << n;
    }
  }
}

TEST(KcProperty, DailyKcFollowsTheLineAndIntegratesToIt) {
  std::mt19937 rng(20240631u);
  for (int n = 0; n < kSeasons; ++n) {
    const RandomSeason s = randomSeason(rng);
    const CALENDAR_TABLES cal = waterYear(s.referenceMonth, s.year, 31);
    const CROP_PARAMETERS crop = cropWithPoints(cal, s.points);
    SeriesArray daily = filledWith(-1.0f);
    DCDIA(kcPoints(crop), cal, daily);
    // Each day of the season is one period of the daily step: its Kc is the
    // line's value on that day, and Kc x 1 day (half a day at the two ends)
    // sums to the exact integral of the line, segment by segment.
    double exact = 0.0;
    for (size_t k = 0; k + 1 < s.points.size(); ++k) {
      const DayKc& a = s.points[k];
      const DayKc& b = s.points[k + 1];
      exact += (static_cast<double>(a.kc) + b.kc) / 2.0 * (b.day - a.day);
      for (int32_t d = a.day; d <= b.day; ++d) {
        const double line = a.kc + (static_cast<double>(b.kc) - a.kc) * (d - a.day) / (b.day - a.day);
        EXPECT_NEAR(daily(d), line, 1e-5) << "season " << n << ", day " << d;
      }
    }
    double sum = 0.0;
    for (int32_t d = s.points.front().day; d <= s.points.back().day; ++d) sum += daily(d);
    sum -= (static_cast<double>(daily(s.points.front().day)) + daily(s.points.back().day)) / 2.0;
    EXPECT_NEAR(sum, exact, 0.005 * exact) << "season " << n;
    if (s.points.front().day > 1) {
      EXPECT_EQ(daily(s.points.front().day - 1), -1.0f);
    }
    EXPECT_EQ(daily(s.points.back().day + 1), -1.0f);
  }
}

TEST(KcProperty, UpToThreePointsInAPeriodGiveThePointByPointValues) {
  int compared = 0;
  for (const int32_t ITEMPO : {1, 3}) {
    std::mt19937 rng(20240651u + static_cast<unsigned>(ITEMPO));
    for (int n = 0; n < 2 * kSeasons; ++n) {
      const RandomSeason s = randomSeason(rng);
      const CALENDAR_TABLES cal = waterYear(s.referenceMonth, s.year, ITEMPO);
      const TIME_STEP step = seasonPeriods(cal, ITEMPO, s);
      if (crowdedPeriod(cal, step, s.points) > 3) continue;
      ++compared;
      const CROP_PARAMETERS crop = cropWithPoints(cal, s.points);
      ScriptFrame frame;
      Runtime rt(frame);
      SeriesArray perPeriod = filledWith(0.0f);
      DCCULT(rt, step, kcPoints(crop), cal, perPeriod);
      const std::vector<float> expected = pointByPoint(cal, step, s.points);
      for (int32_t I = step.IPRINI; I <= step.IPRFIM; ++I) {
        EXPECT_NEAR(perPeriod(I), expected[I], 1e-6) << "step " << ITEMPO << ", season " << n << ", period " << I;
      }
    }
  }
  EXPECT_GT(compared, kSeasons) << "too few seasons compared";
}
