#include "et0/et0_tables.h"

#include <gtest/gtest.h>

#include <cmath>

#include "et0_test_support.h"

namespace zorval {
namespace {

TEST(Nebulo, CoverToRelativeInsolation) {
  const struct { float cover; int32_t scale; double insolation; } cases[] = {
      {5.5f, 1, 0.525},    // halfway between 0.55 and 0.50
      {0.0f, 1, 0.95},     // clear sky
      {10.0f, 1, 0.00},    // overcast, the table's last entry
      {2.25f, 1, 0.7875},  // 0.80 - 0.25 x (0.80 - 0.75)
      {9.9f, 1, 0.015},    // 0.15 - 0.9 x 0.15
      {8.0f, 2, 0.00},     // overcast in eighths
      {0.0f, 2, 0.95},
      {3.0f, 0, 0.65},     // any scale other than 1 is eighths
      {6.5f, 2, 0.225},    // 0.30 - 0.5 x 0.15
      // Outside the table: a clear sky below 0, an overcast one past the end.
      {11.0f, 1, 0.00},
      {-1.0f, 1, 0.95},
      {9.0f, 2, 0.00},
      {-0.5f, 2, 0.95},
      {NAN, 1, 0.95},
  };
  for (const auto& c : cases) {
    float insolation = -1.0f;
    NEBULO(c.cover, insolation, c.scale);
    EXPECT_NEAR(insolation, c.insolation, 1e-6) << c.cover << " with scale " << c.scale;
  }
}

TEST(Smtbcr, EqualMonthsShareTheYear) {
  // Twelve equal day lengths over 365 days: each day is 100 / 365 of the year.
  const MonthLengths nmes = commonYear();
  PeriodValues rmedh;
  rmedh.fill(12.0f);
  PeriodValues p;
  SMTBCR(nmes, tenDayPeriods(nmes), rmedh, 1, 12, p);
  for (int32_t m = 1; m <= 12; ++m) EXPECT_NEAR(p(m), 100.0 / 365.0, 1e-6) << m;
  EXPECT_NEAR(p(1), 0.274, 5e-4);
}

TEST(Smtbcr, PercentagesOfAnyYearAddUpTo100) {
  // A day length that swings through the year; the daily percentages times
  // the days they stand for make the whole year.
  const MonthLengths nmes = commonYear();
  const TenDayLengths ndias = tenDayPeriods(nmes);
  PeriodValues rmedh;
  for (int32_t i = 1; i <= 372; ++i) rmedh(i) = 12.0f + 3.5f * std::sin(static_cast<float>(i) * 0.37f);
  const struct { int32_t step; int32_t months; } runs[] = {{1, 12}, {3, 12}, {31, 12}, {1, 7}, {3, 5}, {31, 2}};
  for (const auto& r : runs) {
    PeriodValues p;
    SMTBCR(nmes, ndias, rmedh, r.step, r.months, p);
    double sum = 0.0;
    for (int32_t i = 1; i <= r.step * r.months; ++i) {
      const double weight = r.step == 1 ? nmes(i) : r.step == 3 ? ndias(i) : 1.0;
      sum += static_cast<double>(p(i)) * weight;
    }
    EXPECT_NEAR(sum, 100.0, 1e-3) << "step " << r.step << ", " << r.months << " months";
  }
}

TEST(Smtbcr, NoDaytimeHoursGiveNoShare) {
  const MonthLengths nmes = commonYear();
  PeriodValues rmedh;
  PeriodValues p;
  p.fill(-1.0f);
  SMTBCR(nmes, tenDayPeriods(nmes), rmedh, 3, 12, p);
  for (int32_t i = 1; i <= 36; ++i) EXPECT_EQ(p(i), 0.0f) << i;
  // Thirteen months of days would run past the array: it is filled to its end.
  rmedh.fill(10.0f);
  EXPECT_NO_THROW(SMTBCR(nmes, tenDayPeriods(nmes), rmedh, 31, 13, p));
  EXPECT_NEAR(p(372), 10.0 / 3720.0 * 100.0, 1e-6);  // 372 days of 10 hours
}

TEST(Coftor, DayAndMonthLengthsAgainstTwelveHoursAndThirtyDays) {
  MonthLengths nmes = commonYear();
  MonthlyValues rmedh;
  rmedh.fill(12.0f);
  rmedh(4) = 12.0f;   // April: a 12-hour day over 30 days is the unit
  rmedh(7) = 14.0f;   // July: 14 / 12 x 31 / 30 = 1.2055556
  rmedh(12) = 9.0f;   // December: 9 / 12 x 31 / 30 = 0.775
  rmedh(1) = 9.5f;    // January: 9.5 / 12 x 31 / 30 = 0.81805556
  MonthlyValues coef;
  COFTOR(12, 1, rmedh, nmes, coef);
  EXPECT_NEAR(coef(4), 1.0, 1e-6);
  EXPECT_NEAR(coef(7), 1.2055556, 1e-6);
  EXPECT_NEAR(coef(2), 12.0 / 12.0 * 28.0 / 30.0, 1e-6);
  // Two months from December: December, then the next year's January.
  coef.fill(-1.0f);
  COFTOR(2, 12, rmedh, nmes, coef);
  EXPECT_NEAR(coef(1), 0.775, 1e-6);
  EXPECT_NEAR(coef(2), 0.81805556, 1e-6);
  EXPECT_EQ(coef(3), -1.0f);
  // More than a year of months stops at the table's twelve.
  EXPECT_NO_THROW(COFTOR(14, 1, rmedh, nmes, coef));
}

}  // namespace
}  // namespace zorval
