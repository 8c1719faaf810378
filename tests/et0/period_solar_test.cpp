#include "et0/period_solar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "et0/et0_methods.h"
#include "et0_test_support.h"

namespace zorval {
namespace {

::testing::AssertionResult nearSolar(double actual, double expected, double relative = 5e-5, double absolute = 1e-5) {
  if (std::fabs(actual - expected) <= std::max(absolute, relative * std::fabs(expected)))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not " << expected;
}

MonthlyValues everyMonth(float v) {
  MonthlyValues values;
  values.fill(v);
  return values;
}

// Day terms worked by hand (double precision) with the declaration series of
// the period routines and a factor of 1000, divided by 59:
//   15 June, J = 31 + 28 + 31 + 30 + 31 + 15 = 166, at 40° N: delta = 23.27186°,
//     ws = arccos(-tan 40° tan delta) = 1.9400129, N = 2 x 111.154° / 15 = 14.820607 h,
//     Ra = (2/pi) 1000 (ws sin(phi) sin(delta) + cos(phi) cos(delta) sin ws) / 59 = 12.397740
//     (the same as (2/pi) 1000 sin(phi) sin(delta) (ws - tan ws) / 59 there);
//   21 March, J = 80, on the equator: delta = 0.01021°, ws = 90°, N = 12 h,
//     Ra = (2/pi) 1000 cos(delta) / 59 = 10.790165 (where tan ws has no value);
//   at 80° N, 21 December (J 355): polar night, N = 0, Ra = 0;
//            21 June (J 172): polar day, ws = 180°, N = 24 h, Ra = 13.272501.
TEST(Soldia, HandComputedDays) {
  const MonthLengths nmes = commonYear();
  const MonthlyValues v = everyMonth(1000.0f);
  const struct { int32_t month; int32_t day; float latitude; int32_t j; double n; double ra; } cases[] = {
      {6, 15, 40.0f, 166, 14.820607, 12.397740},
      {3, 21, 0.0f, 80, 12.0, 10.790165},
      {12, 21, 80.0f, 355, 0.0, 0.0},
      {6, 21, 80.0f, 172, 24.0, 13.272501},
  };
  for (const auto& c : cases) {
    const auto [ra, n, j] = SOLDIA(v, c.month, c.day, radians(c.latitude), nmes, 1);
    EXPECT_EQ(j, c.j);
    EXPECT_TRUE(nearSolar(n, c.n, 2e-4, 2e-4)) << "J " << c.j;
    EXPECT_TRUE(nearSolar(ra, c.ra, 2e-4, 1e-5)) << "J " << c.j;
  }
}

TEST(Soldia, MonthOffsetAndMonthsPastDecember) {
  // Month 4 of a run from October is calendar January; month 6 from October
  // is the next year's March: 59 + 21 = 80, the equinox of the case above.
  const MonthLengths nmes = commonYear();
  const MonthlyValues v = everyMonth(1000.0f);
  EXPECT_EQ(SOLDIA(v, 4, 10, 0.0f, nmes, 10).J, 10);
  const auto [ra, n, j] = SOLDIA(v, 6, 21, 0.0f, nmes, 10);
  EXPECT_EQ(j, 80);
  EXPECT_TRUE(nearSolar(n, 12.0, 2e-4));
  EXPECT_TRUE(nearSolar(ra, 10.790165, 2e-4));
}

TEST(Soldia, FactorOfTheDayFollowsTheNeighbouringMonths) {
  // On the equator at J 80 the geometry is the same for any factor, so Ra
  // scales with the factor of the day:
  //   1 March, V(2) = 500, V(3) = 1000: 1000 + (500 - 1000) 14 / 31 = 774.19355
  //   15 March: V(3) = 1000
  //   20 December, V(12) = 800, V(1) = 400: 800 + (400 - 800) 5 / 31 = 735.48387
  //   10 January, V(1) = 400, V(12) = 800: 400 + (800 - 400) 5 / 31 = 464.51613
  const MonthLengths nmes = commonYear();
  MonthlyValues v = everyMonth(1000.0f);
  v(1) = 400.0f;
  v(2) = 500.0f;
  v(12) = 800.0f;
  const struct { int32_t month; int32_t day; double factor; } cases[] = {
      {3, 1, 774.19355}, {3, 15, 1000.0}, {12, 20, 735.48387}, {1, 10, 464.51613},
  };
  for (const auto& c : cases) {
    const float ra = SOLDIA(v, c.month, c.day, 0.0f, nmes, 1).RA;
    const float unit = SOLDIA(everyMonth(1.0f), c.month, c.day, 0.0f, nmes, 1).RA;
    EXPECT_TRUE(nearSolar(ra / unit, c.factor, 1e-5)) << c.month << "/" << c.day;
  }
}

TEST(Solmes, MeanOfTheMonthsDays) {
  // June at 40° N with a factor of 1000: the mean over J 152 to 181 of the day
  // terms of the case above gives Ra 12.360108 and N 14.788211 (by hand, day by
  // day in double precision); J out is the month's last day, 181.
  const MonthLengths nmes = commonYear();
  const auto [ra, n, j] = SOLMES(everyMonth(1000.0f), 6, radians(40.0f), nmes, 1);
  EXPECT_TRUE(nearSolar(ra, 12.360108, 2e-4));
  EXPECT_TRUE(nearSolar(n, 14.788211, 2e-4));
  EXPECT_EQ(j, 181);
  // The same June as month 9 of a run from October.
  const auto [ra2, n2, j2] = SOLMES(everyMonth(1000.0f), 9, radians(40.0f), nmes, 10);
  EXPECT_EQ(ra2, ra);
  EXPECT_EQ(n2, n);
  EXPECT_EQ(j2, 181);
}

TEST(Soldec, ThreePeriodsAverageToTheirMonth) {
  // With the factor changing from month to month, the three ten-day means,
  // weighted by their days, are the month's mean: each day carries the factor
  // of its own place in the month whichever mean it enters.
  const MonthLengths nmes = commonYear();
  const TenDayLengths idec = tenDayPeriods(nmes);
  MonthlyValues v;
  const float factors[12] = {300, 420, 610, 790, 930, 1000, 980, 870, 700, 520, 360, 280};
  for (int32_t m = 1; m <= 12; ++m) v(m) = factors[m - 1];
  for (float latitude : {-75.0f, -40.0f, 0.0f, 23.5f, 50.8f, 68.0f, 85.0f}) {
    int32_t firstDay = 0;
    for (int32_t m = 1; m <= 12; ++m) {
      const auto [monthRa, monthN, lastDay] = SOLMES(v, m, radians(latitude), nmes, 1);
      double raSum = 0.0;
      double nSum = 0.0;
      for (int32_t k = 1; k <= 3; ++k) {
        const auto [ra, n, before] = SOLDEC(idec, v, k, radians(latitude), nmes, m);
        EXPECT_EQ(before, firstDay + (k - 1) * 10) << "month " << m << " period " << k;
        raSum += static_cast<double>(ra) * idec(3 * (m - 1) + k);
        nSum += static_cast<double>(n) * idec(3 * (m - 1) + k);
      }
      const std::string where = "latitude " + std::to_string(latitude) + " month " + std::to_string(m);
      EXPECT_TRUE(nearSolar(raSum / nmes(m), monthRa, 1e-4, 1e-4)) << where;
      EXPECT_TRUE(nearSolar(nSum / nmes(m), monthN, 1e-4, 1e-4)) << where;
      firstDay += nmes(m);
      EXPECT_EQ(lastDay, firstDay);
    }
  }
}

// SOLDIA1's own constants, by hand at 50.8° N on day 187:
//   delta = 0.4093 sin(0.01721 x 187 - 1.405), dr = 1 + 0.033 cos(0.0172 x 187)
//   N = 7.64 ws = 16.130051, Ra = 37.6 dr (...) = 41.192658
// against SOLDAV's FAO-56 set: N = 16.104648, Ra = 41.088527.
TEST(Soldia1, OwnConstantsAndSoldavsOlderSet) {
  const float latitude = radians(50.8f);
  float ra = 0.0f;
  float n = 0.0f;
  SOLDIA1(latitude, ra, n, 187, 1);
  EXPECT_TRUE(nearSolar(n, 16.130051));
  EXPECT_TRUE(nearSolar(ra, 41.192658));
  float soldavRa = 0.0f;
  float soldavN = 0.0f;
  SOLDAV(latitude, soldavRa, soldavN, 187, 1);
  EXPECT_TRUE(nearSolar(soldavN, 16.104648));
  EXPECT_TRUE(nearSolar(soldavRa, 41.088527));
  // Method 2 is the older set of SOLDAV: N = 7.6394 ws + 0.1 = 16.228784,
  // Ra = 15.54 (...) / e^2 = 17.031253.
  SOLDIA1(latitude, ra, n, 187, 2);
  SOLDAV(latitude, soldavRa, soldavN, 187, 2);
  EXPECT_TRUE(nearSolar(n, 16.228784));
  EXPECT_TRUE(nearSolar(ra, 17.031253));
  EXPECT_EQ(n, soldavN);
  EXPECT_EQ(ra, soldavRa);
}

// The representative days, and SOLDIA1's terms there at 40° N (method 1, by hand):
//   monthly: J = int((offset + i - 1) 30.42 - 15.23); i 1 -> 15.19 -> 15; i 12 -> 349.81 -> 349
//   ten-day: J = int((offset + i - 1) 10.16 - 5.6); 1 -> 4; 7 -> 65.52 -> 65; 36 -> 360.16 -> 360
//   daily:   J = NMES(1) + ... + NMES(i - 1) + d; 10 March -> 59 + 10 = 69
TEST(Sol, RepresentativeDays) {
  const MonthLengths nmes = commonYear();
  const struct { int32_t step; int32_t i; int32_t offset; int32_t d; int32_t j; double n; double ra; } cases[] = {
      {1, 1, 1, 0, 15, 9.4443177, 14.905949},      {1, 12, 1, 0, 349, 9.1751308, 13.598260},
      {1, 2, 11, 0, 349, 9.1751308, 13.598260},    // month 2 from November is December
      {3, 1, 1, 0, 4, 9.2455970, 13.949507},       {3, 7, 1, 0, 65, 11.255251, 24.719533},
      {3, 36, 1, 0, 360, 9.1647517, 13.564462},    {31, 3, 1, 10, 69, 11.432646, 25.735620},
      {31, 1, 1, 1, 1, 9.2101810, 13.781368},      {31, 2, 1, 28, 59, 10.993224, 23.221543},
  };
  for (const auto& c : cases) {
    const auto [ra, n, j] = SOL(c.step, c.i, radians(40.0f), c.offset, c.d, nmes, 1);
    EXPECT_EQ(j, c.j) << "step " << c.step << " i " << c.i;
    EXPECT_TRUE(nearSolar(n, c.n)) << "J " << c.j;
    EXPECT_TRUE(nearSolar(ra, c.ra)) << "J " << c.j;
  }
}

TEST(Radiac, DailySlotsOfAShortFebruary) {
  const MonthLengths nmes = commonYear();
  SOLAR_PERIODS out;
  PeriodValues& ra = out.RA;
  PeriodValues& n = out.N;
  ra.fill(5.0f);
  n.fill(5.0f);
  RADIAC(radians(40.0f), 31, 2, 1, nmes, 1, out);
  // January's 31 days and February's 28 are days (1 January: N 9.2101810 and
  // Ra 13.781368, 28 February: 10.993224 and 23.221543, by hand as above);
  // slots 29 to 31 of February are not.
  EXPECT_TRUE(nearSolar(n(1), 9.2101810));
  EXPECT_TRUE(nearSolar(ra(1), 13.781368));
  EXPECT_TRUE(nearSolar(n(31 + 28), 10.993224));
  EXPECT_TRUE(nearSolar(ra(31 + 28), 23.221543));
  for (int32_t slot = 1; slot <= 31 + 28; ++slot) {
    EXPECT_GT(n(slot), 9.0f) << slot;
    EXPECT_GT(ra(slot), 13.0f) << slot;
  }
  for (int32_t slot = 31 + 29; slot <= 62; ++slot) {
    EXPECT_EQ(ra(slot), kNoDay) << slot;
    EXPECT_EQ(n(slot), kNoDay) << slot;
  }
  EXPECT_EQ(ra(63), 5.0f);  // past the run's months nothing is written
  EXPECT_EQ(out.J, 59);
  // A run from February: its first month has the short slots.
  RADIAC(radians(40.0f), 31, 1, 2, nmes, 1, out);
  EXPECT_TRUE(nearSolar(n(28), 10.993224));
  for (int32_t slot = 29; slot <= 31; ++slot) EXPECT_EQ(ra(slot), kNoDay) << slot;
}

TEST(Radiac, MonthlyAndTenDaySlotsAndTheArraysEnd) {
  const MonthLengths nmes = commonYear();
  SOLAR_PERIODS out;
  const PeriodValues& ra = out.RA;
  const PeriodValues& n = out.N;
  RADIAC(radians(40.0f), 1, 12, 1, nmes, 1, out);
  EXPECT_TRUE(nearSolar(ra(1), 14.905949));
  EXPECT_TRUE(nearSolar(ra(12), 13.598260));
  EXPECT_EQ(out.J, 349);
  RADIAC(radians(40.0f), 3, 12, 1, nmes, 1, out);
  EXPECT_TRUE(nearSolar(n(7), 11.255251));
  EXPECT_TRUE(nearSolar(ra(36), 13.564462));
  EXPECT_EQ(out.J, 360);
  // Thirteen months of days or 125 months of ten-day periods would run past
  // the 372 slots: the arrays are filled to their end and no further.
  EXPECT_NO_THROW(RADIAC(radians(40.0f), 31, 13, 1, nmes, 1, out));
  EXPECT_NO_THROW(RADIAC(radians(40.0f), 3, 125, 1, nmes, 1, out));
}

// Every latitude from pole to pole, every day of the year: finite values, a
// day length between 0 and 24 hours (a little more for the day routines,
// whose 7.64 and 0.1 put a polar day at 24.002 and 24.1) and no negative
// radiation.
TEST(SolarRoutines, FiniteAtEveryLatitudeAndDay) {
  const MonthLengths nmes = commonYear();
  const TenDayLengths idec = tenDayPeriods(nmes);
  MonthlyValues v;
  for (int32_t m = 1; m <= 12; ++m) v(m) = 300.0f + 60.0f * static_cast<float>(m);
  auto check = [](float ra, float n, double longest, const std::string& where) {
    ASSERT_TRUE(std::isfinite(ra) && std::isfinite(n)) << where;
    ASSERT_GE(ra, 0.0f) << where;
    ASSERT_GE(n, 0.0f) << where;
    ASSERT_LE(n, longest) << where;
  };
  std::vector<float> latitudes;
  for (int32_t degrees = -90; degrees <= 90; ++degrees) latitudes.push_back(radians(static_cast<float>(degrees)));
  latitudes.push_back(1.5707964f);   // pi / 2 rounded up in single precision
  latitudes.push_back(-1.5707964f);
  latitudes.push_back(radians(66.56f));   // the polar circles, where the argument of arccos reaches 1
  latitudes.push_back(radians(-66.56f));
  for (float latitude : latitudes) {
    const std::string at = "latitude " + std::to_string(latitude);
    for (int32_t day = 1; day <= 366; ++day) {
      for (int32_t method : {1, 2}) {
        float ra = 0.0f;
        float n = 0.0f;
        SOLDIA1(latitude, ra, n, day, method);
        check(ra, n, 24.1001, at + " day " + std::to_string(day));
      }
    }
    for (int32_t m = 1; m <= 12; ++m) {
      const SOLAR_VALUES month = SOLMES(v, m, latitude, nmes, 1);
      check(month.RA, month.N, 24.0001, at + " month " + std::to_string(m));
      for (int32_t k = 1; k <= 3; ++k) {
        const SOLAR_VALUES period = SOLDEC(idec, v, k, latitude, nmes, m);
        check(period.RA, period.N, 24.0001, at + " period " + std::to_string(k));
      }
      for (int32_t d = 1; d <= nmes(m); ++d) {
        const SOLAR_VALUES day = SOLDIA(v, m, d, latitude, nmes, 1);
        check(day.RA, day.N, 24.0001, at + " day " + std::to_string(d) + " of month " + std::to_string(m));
      }
    }
    for (int32_t step : {1, 3, 31}) {
      SOLAR_PERIODS out;
      const PeriodValues& ra = out.RA;
      const PeriodValues& n = out.N;
      RADIAC(latitude, step, 12, 1, nmes, 1, out);
      for (int32_t slot = 1; slot <= step * 12; ++slot) {
        if (ra(slot) == kNoDay) continue;
        check(ra(slot), n(slot), 24.1001, at + " step " + std::to_string(step) + " slot " + std::to_string(slot));
      }
    }
  }
}

TEST(SolarRoutines, PolarDayAndNightAtThePoles) {
  // At the north pole the sun is up all day in June and down all day in
  // December, in every routine; at the south pole the other way round.
  const MonthLengths nmes = commonYear();
  const MonthlyValues v = everyMonth(1000.0f);
  for (float pole : {radians(90.0f), 1.5707964f}) {
    const SOLAR_VALUES june = SOLDIA(v, 6, 21, pole, nmes, 1);
    EXPECT_TRUE(nearSolar(june.N, 24.0, 1e-5));
    EXPECT_GT(june.RA, 0.0f);
    const SOLAR_VALUES december = SOLDIA(v, 12, 21, pole, nmes, 1);
    EXPECT_EQ(december.N, 0.0f);
    EXPECT_EQ(december.RA, 0.0f);
    float ra = 0.0f;
    float n = 0.0f;
    SOLDIA1(pole, ra, n, 172, 1);
    EXPECT_TRUE(nearSolar(n, 7.64 * 3.1415927, 1e-5));
    SOLDIA1(-pole, ra, n, 172, 1);
    EXPECT_EQ(n, 0.0f);
    EXPECT_EQ(ra, 0.0f);
  }
}

}  // namespace
}  // namespace zorval

namespace zorval {
namespace {

// Degrees and radians have one home beside the latitude's: a right angle is
// pi / 2, a radian 57.2958 degrees, and the hours of a day from its sunset
// angle (15 degrees an hour, FAO-56 eq. 34: N = 24 ws / pi) 12 at the
// equinox's 90 degrees.
TEST(PeriodSolarAngles, DegreesAndRadiansOfOneHome) {
  EXPECT_FLOAT_EQ(degreesToRadians(90.0f), 1.5707964f);
  EXPECT_NEAR(radiansToDegrees(1.0f), 57.2958f, 1e-4);
  // Elvas' 38.88 N: 38.88 / 180 x 3.1415927 = 0.216 x 3.1415927 = 0.678584.
  EXPECT_NEAR(latitudeRadians(38.88f), 0.678584f, 1e-6);
  EXPECT_NEAR(2.0f * radiansToDegrees(degreesToRadians(90.0f)) / 15.0f, 12.0f, 1e-5);
  for (float d : {-66.5f, -1.0f, 0.0f, 23.45f, 89.9f}) EXPECT_NEAR(radiansToDegrees(degreesToRadians(d)), d, 1e-4);
}

}  // namespace
}  // namespace zorval
