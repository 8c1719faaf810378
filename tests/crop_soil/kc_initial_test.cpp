/*
 * Checks the estimate of Kc for the initial stage against values worked out by hand. TABELA reads
 * a table by wetting interval and evaporative demand, and CORRKCINI builds on such readings,
 * choosing or blending them by wetting depth and soil. COMECA_KCINI derives the interval from the
 * initial soil water and stores a first estimate in the crop, while VALMEDINI gives the mean or
 * sum of a period series over one stage. The tests share no state except the tables from
 * initialKcTables().
 */
#include "crop_soil/kc_initial.h"

#include <gtest/gtest.h>

#include <vector>

#include "kc_test_support.h"

using namespace zorval;
using namespace zorval::kc_test;

// Depths between 10 and 40 mm blend the light and heavy values linearly: 25 mm gives a weight of
// (25 - 10) / 30 = 0.5, so 0.29 and 0.67 make 0.48. Between table nodes both directions are
// interpolated: 3 days at 3.25 gives 0.995 and 0.685 on the two rows, and 0.84 halfway.
TEST(CORRKCINI, TableValuesAndInterpolation) {
  struct Case {
    float interval, depth, et0, soil, expected;
    const char* why;
  };
  const std::vector<Case> cases = {
      {4.0f, 5.0f, 3.0f, 50.0f, 0.72f, "light table, row 4 days, column 3.0"},
      {4.0f, 5.0f, 3.0f, 20.0f, 0.72f, "the soil does not matter for light wettings"},
      {7.0f, 25.0f, 5.0f, 50.0f, 0.48f, "halfway between light 0.29 and heavy 0.67 (other soils)"},
      {7.0f, 25.0f, 5.0f, 20.0f, 0.35f, "halfway between light 0.29 and heavy 0.41 (sandy)"},
      {3.0f, 5.0f, 3.25f, 50.0f, 0.84f, "rows 2 and 4 days: (1.03 + 0.96)/2 and (0.72 + 0.65)/2, halfway"},
      {0.5f, 5.0f, 3.0f, 50.0f, 1.21f, "the line through the 1- and 2-day rows, extended"},
      {1.0f, 5.0f, 9.5f, 50.0f, 0.80f, "the 8.5 to 9.0 segment, extended"},
      {4.0f, 45.0f, 3.0f, 20.0f, 0.88f, "heavy wetting, sandy soil"},
      {4.0f, 45.0f, 3.0f, 50.0f, 1.08f, "heavy wetting, other soils"},
      {4.0f, 10.0f, 3.0f, 50.0f, 0.72f, "exactly 10 mm is the light value"},
      {4.0f, 40.0f, 3.0f, 50.0f, 1.08f, "exactly 40 mm is the heavy value"},
      {4.0f, 40.0f, 3.0f, 29.9f, 0.88f, "a soil value below 30 is sandy"},
      {4.0f, 40.0f, 3.0f, 30.0f, 1.08f, "30 is not"},
      {20.0f, 5.0f, 0.5f, 50.0f, 1.00f, "the last row, first column"},
      {10.0f, 50.0f, 9.0f, 50.0f, 0.32f, "heavy, other soils, row 10 days, last column"},
      {15.0f, 5.0f, 2.0f, 50.0f, 0.365f, "between the 10- and 20-day rows: (0.48 + 0.25)/2"},
  };
  for (const Case& c : cases) {
    // CORRKCINI can write to its interval argument, so it gets a copy that can be compared with
    // the case afterwards.
    float interval = c.interval;
    EXPECT_NEAR(CORRKCINI(interval, c.depth, c.et0, c.soil), c.expected, 1e-5) << c.why;
    // Up to and including 20 days the interval must come back unchanged.
    EXPECT_EQ(interval, c.interval) << c.why;
  }
}

// Beyond the last table row the interval is cut to 20 instead of extending the line, unlike
// intervals below 1 day, which are extrapolated.
TEST(CORRKCINI, IntervalsAboveTwentyDaysAreCapped) {
  float twenty = 20.0f;
  float longer = 25.0f;
  const float at20 = CORRKCINI(twenty, 5.0f, 3.0f, 50.0f);
  EXPECT_FLOAT_EQ(CORRKCINI(longer, 5.0f, 3.0f, 50.0f), at20);
  EXPECT_FLOAT_EQ(at20, 0.17f);
  EXPECT_EQ(longer, 20.0f) << "the caller's interval is capped too";
}

// On a node the interpolation must return the stored value, whichever neighbour it uses. The loops
// take in the edge rows and columns, where a neighbour exists on one side only.
TEST(TABELA, EveryTableNodeGivesItsOwnValue) {
  const INITIAL_KC_TABLES& t = initialKcTables();
  for (const InitialKcTable* table : {&t.TABA, &t.TABB, &t.TABC}) {
    for (int32_t i = 1; i <= 6; ++i) {
      for (int32_t j = 1; j <= 18; ++j) {
        EXPECT_NEAR(TABELA(*table, t.REG, t.ET0, t.REG(i), t.ET0(j)), (*table)(i, j), 1e-6) << i << ", " << j;
      }
    }
  }
  // Spot checks of the tables themselves: corners and a middle value.
  EXPECT_FLOAT_EQ(t.TABA(6, 18), 0.05f);
  EXPECT_FLOAT_EQ(t.TABB(5, 1), 1.12f);
  // The heavy value 0.67 used above for 7 days at 5.0 mm/day on other soils.
  EXPECT_FLOAT_EQ(t.TABC(4, 10), 0.67f);
  EXPECT_FLOAT_EQ(t.REG(4), 7.0f);
  EXPECT_FLOAT_EQ(t.ET0(18), 9.0f);
}

// Comparing neighbours is enough to order a whole row or column. Equal neighbours are allowed, and
// the two ifs keep the comparison inside the 6 by 18 table.
TEST(TABELA, ValuesFallWithIntervalAndDemand) {
  // Less frequent wetting and higher evaporative demand both dry the surface:
  // no table value rises along a row or down a column.
  const INITIAL_KC_TABLES& t = initialKcTables();
  for (const InitialKcTable* table : {&t.TABA, &t.TABB, &t.TABC}) {
    for (int32_t i = 1; i <= 6; ++i) {
      for (int32_t j = 1; j <= 18; ++j) {
        if (j < 18) {
          EXPECT_GE((*table)(i, j), (*table)(i, j + 1)) << i << ", " << j;
        }
        if (i < 6) {
          EXPECT_GE((*table)(i, j), (*table)(i + 1, j)) << i << ", " << j;
        }
      }
    }
  }
}

TEST(COMECA_KCINI, WettingIntervalFromTheInitialSoilWater) {
  struct Case {
    float PERSEM;
    int32_t INTREG0;
  };
  // The wetter the soil, the shorter the interval. A value on a limit belongs to the longer one:
  // 0.9 gives 2 days, 0.5 gives 6 and 0.4 gives 7.
  const std::vector<Case> cases = {{0.95f, 1}, {0.9f, 2}, {0.85f, 2}, {0.75f, 3}, {0.65f, 4},
                                   {0.55f, 5}, {0.5f, 6}, {0.45f, 6}, {0.4f, 7}, {0.0f, 7}};
  SOIL_PROFILE soil;
  soil.RU(1) = 120.0f;
  SeriesArray et0 = filledWith(3.0f);
  for (const Case& c : cases) {
    // Made anew for each case because COMECA_KCINI overwrites RKC(1) with its estimate, and the
    // next case needs the -3 again.
    CROP_PARAMETERS crop;
    crop.JULAN(1) = 100;
    crop.RKC(1) = -3.0f;
    crop.RKC(2) = 4.0f;
    EXPECT_EQ(COMECA_KCINI(soil, crop, c.PERSEM, et0).INTREG0, c.INTREG0) << c.PERSEM;
  }
}

TEST(COMECA_KCINI, FirstEstimateOfADailyRun) {
  SOIL_PROFILE soil;
  soil.RU(1) = 120.0f;
  // Every other day holds 9.0, so reading demand from any day but the first stage date would show
  // in RET0.
  SeriesArray et0 = filledWith(9.0f);
  et0(100) = 3.0f;  // the first stage day
  CROP_PARAMETERS crop;
  crop.JULAN(1) = 100;
  crop.RKC(1) = -3.0f;  // Pmi 3 mm
  crop.RKC(2) = 4.0f;   // Ndc 4 days
  const INITIAL_KC_START s = COMECA_KCINI(soil, crop, 0.5f, et0);
  EXPECT_FLOAT_EQ(s.VOLPREINI, 3.0f);
  EXPECT_FLOAT_EQ(s.DIASPREINI, 4.0f);
  EXPECT_FLOAT_EQ(s.DOTREG0, 4.5f) << "120 mm/m x 0.15 m x 0.5 / 2";
  EXPECT_FLOAT_EQ(s.CU, 120.0f);
  EXPECT_EQ(s.INTREG0, 6);
  EXPECT_FLOAT_EQ(s.RET0, 3.0f);
  // A light wetting every 6 days at 3.0 mm/day: between 0.72 (4 days) and
  // 0.47 (7 days), two thirds of the way.
  EXPECT_NEAR(s.RKCINI, 0.72f - 0.25f * 2.0f / 3.0f, 1e-5);
  // The estimate replaces the negative depth in the crop, while RKC(2) keeps the number of days.
  EXPECT_FLOAT_EQ(crop.RKC(1), s.RKCINI);
  EXPECT_FLOAT_EQ(crop.RKC(2), 4.0f);
}

// Stage N runs from the day after date N up to and including date N + 1, each day taking its
// period's value. For dates 15 and 40, days 16 to 31 give 16 x 1 and days 32 to 40 give 9 x 2: a
// sum of 34 and a mean of 34 / 25 = 1.36. IPRINI is the period of the first stage date, even when
// N is 2.
TEST(VALMEDINI, StageMeanAndSum) {
  struct Case {
    int32_t ITEMPO, IPRINI, N;
    std::vector<int32_t> stages;
    float expectedMean, expectedSum;
    const char* why;
  };
  // Series value of period p: p / 10 for the ten-day step, p for the monthly one.
  const std::vector<Case> cases = {
      {3, 11, 1, {103, 108}, 1.1f, 5.0f * 1.1f, "inside one ten-day period (101..110)"},
      {1, 1, 1, {15, 40}, (16.0f + 18.0f) / 25.0f, 16.0f + 18.0f, "16 days of January, 9 of February"},
      {1, 4, 1, {105, 200}, 528.0f / 95.0f, 528.0f, "15 x 4 (April) + 31 x 5 + 30 x 6 + 19 x 7 (July)"},
      {1, 4, 1, {120, 140}, 5.0f, 20.0f * 5.0f, "starting on April's last day: all in May"},
      {1, 4, 2, {105, 130, 200}, (21.0f * 5.0f + 19.0f * 7.0f + 30.0f * 6.0f) / 70.0f,
       21.0f * 5.0f + 30.0f * 6.0f + 19.0f * 7.0f, "the second stage, 130 to 200"},
  };
  for (const Case& c : cases) {
    // Built with the case's own step, so that the calendar's periods match the numbering of the
    // series.
    const CALENDAR_TABLES cal = waterYear(1, 2001, c.ITEMPO);
    SeriesArray series;
    for (int32_t p = 1; p <= 36; ++p) series(p) = c.ITEMPO == 3 ? 0.1f * static_cast<float>(p) : static_cast<float>(p);
    FArray<int32_t, 6> JULAN;
    int32_t i = 0;
    for (int32_t d : c.stages) JULAN(++i) = d;
    EXPECT_NEAR(VALMEDINI(c.N, c.IPRINI, JULAN, series, cal, c.ITEMPO, kStageMean), c.expectedMean, 1e-4) << c.why;
    EXPECT_NEAR(VALMEDINI(c.N, c.IPRINI, JULAN, series, cal, c.ITEMPO, kStageSum), c.expectedSum, 1e-3) << c.why;
  }
}
